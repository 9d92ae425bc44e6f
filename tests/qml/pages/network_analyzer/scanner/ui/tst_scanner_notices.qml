import QtQuick
import QtTest
import velquor
import Velquor.LayeringSystem
import ScannerTest
import VelquorTest
import "../../../../support"
import "scanner.js" as S

// Each notice of the scanner's export in the table of notices, with the file's write refused by
// the system as a user meets it (a folder that takes no files, or one that is gone): the export
// is chosen in its own dialog, its success never shows, and its refusal says so.
TestCase {
    id: tc

    name: "ScannerNotices"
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
        ScannerTest.setStoredHistory("");
        shell.stop();
    }

    function one(name) {
        const found = S.findAll(shell.pagesLoader.item, name);
        return found.length > 0 ? found[0] : null;
    }

    function openScanner() {
        ScannerTest.setStoredHistory(JSON.stringify(S.history(1)));
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        shell.main.currentTabIndexDiagnosticsPage = 1;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return tc.one("scannerTab") !== null; }, shell.patience);
        tryVerify(function () { return tc.one("gradeImage") !== null && tc.one("gradeImage").status === Image.Ready; },
                  shell.patience);
        shell.waitForIdle();
        return tc.one("scannerTab");
    }

    // The export's own button and dialog, the file chosen at `path`.
    function exportTo(path) {
        const tab = tc.openScanner();
        mouseClick(tc.one("exportButton"));
        const dialog = tc.one("saveResultToFile");
        dialog.currentFile = ScannerTest.urlOf(path);
        dialog.accept();
        tryVerify(function () { return !tab.isSaving && tab.watermarkUrl === ""; }, shell.patience, "the export ends");
    }

    // A folder the system writes no file into; root writes anywhere, so for root one that is gone.
    function refusedPlace() {
        const readOnly = ScannerTest.scratchFolder("notices-read-only", true);
        return ScannerTest.refusesWrites(readOnly) ? readOnly + "/result.png" : readOnly + "/missing/result.png";
    }

    readonly property var refusedWrite: ({
        state: "the system refuses the file's write",
        act: function () { tc.exportTo(tc.refusedPlace()); },
        ends: ["scanner-export-failed", "warning"]
    })

    readonly property var ways: ({
        "scanner-export-completed": [tc.refusedWrite],
        "scanner-export-failed": [tc.refusedWrite]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_scanner_notices");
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
            spy.closeAll(tc);
        }
    }
}
