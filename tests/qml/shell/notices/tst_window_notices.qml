import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The window's own notices in the table of notices, each in the system's state it answers: the
// machine's connectivity lost (the simulated tables without an internet route) and other
// products' drivers running on the simulated system (a packet-capture driver, a security
// product's network filter). The user's step is the window's own (a click, a start and sign-in
// after which the window checks the system); the notice shows and carries what the system answered, and the
// step it stands for does not happen.
TestCase {
    id: tc

    name: "WindowNotices"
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
    }

    function cleanupTestCase() {
        VelquorTest.setMachineOnline(true);
        shell.stop();
    }

    function online(on) {
        verify(VelquorTest.setMachineOnline(on), "the simulated machine goes " + (on ? "online" : "offline"));
        tryVerify(function () { return AppController.hasInternetConnection === on; }, shell.patience,
                  "the program sees the machine " + (on ? "online" : "offline"));
    }

    function service(name, running) {
        verify(VelquorTest.setServiceRunning(name, running), name + (running ? " runs" : " stops"));
    }

    // Starts the window anew and signs in: the window checks the system's drivers once, when
    // the network map of its first sign-in is ready. The prompts it raises are heard by the spy
    // before the harness closes them.
    function startAgain() {
        shell.stop();
        shell.start();
        shell.login();
    }

    // The program's start as the window meets it: the window first, then the core's start (here
    // the start that follows a sign-out, under the new window), then the sign-in. The core finds
    // the conflicting drivers at its start and the window shows them after its first network map.
    function startCoreUnderNewWindow() {
        shell.root.destroy();
        shell.root = null;
        wait(0);
        shell.start();
        LoginController.logout(false);
        tryVerify(function () { return !TrafficShaperController.enabled; }, shell.patience,
                  "the core's new start turns the shaper off");
        shell.login();
    }

    function clickTutorial() {
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        const button = shell.find("startGuidedTourButton");
        verify(button && button.visible, "the connection page offers its tutorial");
        mouseClick(button);
    }

    // How each name's answer is refused: `refuse` puts the system in the state, `act` is the
    // user's step, `restore` gives the state back; `carries` the reason where the state injects
    // one of its own; `unless` what the step would have done had the system allowed it.
    readonly property var ways: ({
        "packet-filter-conflict": [
            { state: "another product's packet-capture driver runs",
              refuse: function () {
                  verify(VelquorTest.setFlowFilterDriver(true), "the flow-filter driver runs");
                  tc.service("WinDivert", true);
              },
              act: tc.startAgain,
              restore: function () { tc.service("WinDivert", false); } }
        ],
        "shaper-disabled-for-conflict": [
            { state: "a security product's network filter runs",
              refuse: function () {
                  verify(VelquorTest.setFlowFilterDriver(true), "the flow-filter driver runs");
                  verify(TrafficShaperController.setLimitsFromBandwidth(20000, 20000));
                  TrafficShaperController.enabled = true;
                  tryVerify(function () { return TrafficShaperController.enabled; }, shell.patience, "the shaper runs");
                  tc.service("DrWebLwf", true);
              },
              act: tc.startCoreUnderNewWindow,
              restore: function () { tc.service("DrWebLwf", false); } }
        ],
        "guided-tour-no-internet": [
            { state: "the machine is offline",
              refuse: function () { tc.online(false); },
              act: tc.clickTutorial,
              unless: function () {
                  const tour = shell.find("guidedTourModalLoader");
                  return (tour && tour.active) || shell.main.isTutorialStarted ? "the tour starts" : "";
              },
              restore: function () { tc.online(true); } }
        ],
        "no-internet": [
            { state: "the machine goes offline",
              refuse: function () {},
              act: function () { tc.online(false); },
              restore: function () { tc.online(true); } }
        ]
    })

    function test_eachNoticeFollowsTheSystem_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_window_notices");
        verify(table.length > 0, "the table has the window's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name] || [null];
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: table[r].name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    function test_eachNoticeFollowsTheSystem(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        shell.navigate("views/HomePage/HomePage", "HomePage");
        way.refuse();
        spy.clear();
        try {
            way.act();
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows");
            const carries = way.carries || row.reason;
            const notice = spy.named(row.name, row.type)[0];
            verify((notice.title + "\n" + notice.text).indexOf(carries) >= 0,
                   "the notice carries \"" + carries + "\": " + notice.title + " / " + notice.text);
            compare(spy.named(row.name, "success").length, 0, "and no success of its name");
            if (way.unless)
                compare(way.unless(), "", "the step did not happen");
        } finally {
            way.restore();
            spy.closeAll(tc);
            shell.dismissStartupPrompts();
            shell.navigate("views/HomePage/HomePage", "HomePage");
        }
    }
}
