import QtQuick
import QtTest
import velquor
import Velquor.LayeringSystem
import VelquorTest
import VelquorBoostTest
import "../../support"

// Each notice of the RAM cleaner tab in the table of notices, with the settings' write it
// follows refused: the tab is driven by clicks, its success never shows, and a refusal carries
// the reason.
TestCase {
    id: tc

    name: "BoostNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    BoostFlow {
        id: flow

        shell: shell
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
        shell.stop();
    }

    // The routine as stored before the step, the tab open on it.
    function routine(type) {
        RamOptimizer.routineType = type;
        RamOptimizer.routineCycle = 12;
        flow.open(1);
        shell.waitForIdle();
    }

    function listed() {
        flow.open(1);
        RamOptimizer.clearExceptions();
        verify(RamOptimizer.addExceptions(["/usr/bin/voice-chat"]));
        tryVerify(function () { return flow.findAll(flow.page, "allowListRow").length === 1; }, shell.patience);
    }

    function removeListed() {
        flow.click(flow.find("deleteButton", flow.findAll(flow.page, "allowListRow")[0]));
    }

    function way(before, act, ends) {
        return { state: "the settings refuse their writes", before: before, act: act, ends: ends };
    }

    readonly property var routineRefused: ["ram-routine-updated", "warning"]
    readonly property var listRefused: ["ram-allow-list-updated", "warning"]

    // How each name's answer is refused (see tst_settings_notices.qml).
    readonly property var ways: ({
        "ram-routine-on": [tc.way(() => tc.routine(RamOptimizer.NotSet),
                                  () => flow.click(flow.find("routineEnablerSwitch")), tc.routineRefused)],
        "ram-routine-off": [tc.way(() => tc.routine(RamOptimizer.AppSessionStarted),
                                   () => flow.click(flow.find("routineEnablerSwitch")), tc.routineRefused)],
        "ram-routine-updated": [tc.way(() => tc.routine(RamOptimizer.AppSessionStarted),
                                       () => flow.click(flow.find("radioOptionTwo")), tc.routineRefused)],
        "ram-allow-list-updated": [tc.way(tc.listed, tc.removeListed, tc.listRefused)]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_boost_notices");
        verify(table.length > 0, "the table has this tab's rows");
        const rows = [];
        for (const row of table) {
            for (const found of tc.ways[row.name] || [null])
                rows.push({ tag: row.name + " " + row.type + (found ? " / " + found.state : ""), row: row, way: found });
        }
        return rows;
    }

    function test_eachNoticeFollowsItsAnswer(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        way.before();
        verify(BoostTestbench.refuseRamCleanerWrites(true));
        spy.clear();
        try {
            way.act();
            if (row.type === "success") {
                tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; }, shell.patience,
                          "the step ends with " + way.ends.join(" "));
                compare(spy.named(row.name, "success").map(notice => notice.title), [],
                        "no success where the answer was refused");
            } else {
                tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                          row.name + " " + row.type + " shows");
                const notice = spy.named(row.name, row.type)[0];
                verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                       "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
                compare(spy.named(row.name, "success").length, 0, "and no success of its name");
            }
        } finally {
            verify(BoostTestbench.refuseRamCleanerWrites(false));
            RamOptimizer.routineType = RamOptimizer.NotSet;
            RamOptimizer.clearExceptions();
            spy.closeAll(tc);
            flow.closeDialogs();
        }
    }
}
