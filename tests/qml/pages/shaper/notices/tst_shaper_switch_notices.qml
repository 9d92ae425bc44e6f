import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../../support"

// The traffic shaper's power button in the table of notices: turning it on is the shaper's own
// answer, refused where a security product's network filter runs on the simulated system while
// no flow-filter driver redirects the traffic (the page's conflict card is only for the
// flow-filter driver, so the button is offered). The user clicks the button; the shaper stays
// off and the page says why.
TestCase {
    id: tc

    name: "TrafficShaperSwitchNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    function initTestCase() {
        shell.start();
        shell.login();
        // Limits measured before, so that the button turns shaping on instead of measuring first.
        verify(TrafficShaperController.setLimitsFromBandwidth(20000, 20000));
    }

    function cleanupTestCase() {
        VelquorTest.setServiceRunning("DrWebLwf", false);
        shell.stop();
    }

    function openPage() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper");
    }

    function clickPower() {
        tc.openPage();
        const button = shell.find("powerButton");
        verify(button && button.visible && button.enabled, "the page offers its power button");
        mouseClick(button);
    }

    // How each name's answer is refused: `refuse` puts the system in the state, `act` is the
    // user's step, `restore` gives the state back.
    readonly property var ways: ({
        "traffic-shaper-refused": [
            { state: "a security product's network filter runs, no flow-filter driver",
              refuse: function () {
                  TrafficShaperController.enabled = false;
                  tryVerify(function () { return !TrafficShaperController.enabled; }, shell.patience, "the shaper is off");
                  verify(VelquorTest.setFlowFilterDriver(false), "no flow-filter driver");
                  verify(VelquorTest.setServiceRunning("DrWebLwf", true), "the filter runs");
              },
              act: tc.clickPower,
              restore: function () {
                  verify(VelquorTest.setServiceRunning("DrWebLwf", false));
                  verify(VelquorTest.setFlowFilterDriver(true));
              } }
        ]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_shaper_switch_notices");
        verify(table.length > 0, "the table has the button's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name] || [null];
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: table[r].name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    function test_eachNoticeFollowsItsAnswer(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        way.refuse();
        spy.clear();
        try {
            way.act();
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows");
            const notice = spy.named(row.name, row.type)[0];
            verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                   "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            verify(!TrafficShaperController.enabled, "the shaper stays off");
        } finally {
            way.restore();
            spy.closeAll(tc);
            shell.navigate("views/HomePage/HomePage", "HomePage");
        }
    }
}
