import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import AnalyzerTest
import ToolsTest
import VelquorTest
import "../../../../support"
import "tools.js" as T

// Each notice of the tools' saved results in the table of notices, with the file's write refused
// by the system as a user meets it (a device that takes no byte): the table is saved through its
// own button and the platform's dialog, and the refusal carries the system's reason.
TestCase {
    id: tc

    name: "ToolsNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    property var tab: null
    property var impl: null

    function initTestCase() {
        shell.start();
        shell.login();
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return T.one(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        tc.tab = T.one(shell.pagesLoader.item, "toolsTab");
        tc.impl = T.one(tc.tab, "toolsImpl");
        ScannerController.mtrIntervalMs = 500;
    }

    function cleanupTestCase() {
        ScannerController.resetMtrIntervalMs();
        shell.stop();
    }

    function mtrTool() {
        return T.one(tc.tab, "mtrTool");
    }

    // One hop to loopback, measured and stopped: a table to save.
    function mtrTable() {
        mouseClick(T.one(tc.tab, "toolTab" + ToolsTab.MTR));
        T.one(tc.tab, "testPicker").mtrServer = "127.0.0.1";
        const start = T.one(tc.tab, "startButton");
        tryVerify(function () { return start.enabled; }, shell.patience, "Start is enabled");
        mouseClick(start);
        tryVerify(function () { return tc.impl.mtrIsRunning; }, shell.patience);
        tryVerify(function () { return tc.mtrTool() && tc.mtrTool().hasRows; }, shell.patience, "a row");
        mouseClick(start);
        tryVerify(function () { return !tc.impl.mtrIsRunning; }, shell.patience);
    }

    // Saved onto a link to /dev/full, which the dialog asks to replace.
    function saveOntoFullDevice() {
        const full = ToolsTest.tempPath("mtr-notices") + "/full.txt";
        verify(ToolsTest.linkFile("/dev/full", full));
        mouseClick(T.one(tc.mtrTool(), "copyButton"));
        tryVerify(function () { return VelquorTest.shownFileDialogTitle() === "Save MTR results"; }, 5000,
                  "the dialog shows");
        ToolsTest.answerNextQuestionYes();
        ignoreWarning(new RegExp("Failed to export MTR results to: "));
        verify(VelquorTest.pickInFileDialog(full), "the dialog takes the name and closes");
    }

    readonly property var ways: ({
        "mtr-file-not-saved": [
            { state: "the device takes no byte", before: tc.mtrTable, act: tc.saveOntoFullDevice,
              restore: function () { ToolsTest.removeFile(ToolsTest.tempPath("mtr-notices") + "/full.txt"); } }
        ]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_tools_notices");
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
        spy.clear();
        try {
            way.act();
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows");
            const notice = spy.named(row.name, row.type)[0];
            verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                   "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            verify(VelquorTest.visibleTexts(shell.main).indexOf("File saved successfully.") < 0,
                   "no confirmation of a save that did not happen");
        } finally {
            way.restore();
            spy.closeAll(tc);
        }
    }
}
