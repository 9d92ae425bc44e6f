import QtQuick
import QtTest
import velquor
import ScannerTest
import "../support"

// The network analyzer scanner's pictures: the empty tab, a stored result, the history popup,
// the finish modal and the running modal of a whole scan. The history is seeded in the settings
// store and the scan's steps measure loopback only, so nothing leaves the machine. Saved under
// build/test-artifacts/pages/network_analyzer/.
TestCase {
    id: tc

    name: "TourScanner"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        ScannerTest.setStoredHistory("");
        shell.stop();
    }

    function entry(i) {
        return { timestamp: 1700000000 + i * 3600, isp: "Loopback Provider " + i, city: "", country: "Testland",
                 ip: "198.51.100." + i, networkInterface: { name: "eth0", device: "Wired adapter" },
                 duration: 9000,
                 result: { serverName: "Local", serverCountry: "Testland", serverDistance: 1,
                           downloadSpeed: 312.4 + i, downloadVolume: 245.37, downloadSamples: [],
                           uploadSpeed: 48.9, uploadVolume: 61.2, uploadSamples: [],
                           bufferbloat: { noloadRtt: 18, downloadRtt: 45, uploadRtt: 61 + 40 * i, noloadJitter: 1.2,
                                          downloadJitter: 3.4, uploadJitter: 5.6, grade: ["B", "C", "D"][i % 3] } } };
    }

    function openScanner(history) {
        ScannerTest.setStoredHistory(JSON.stringify(history));
        // Left for the account page, which is quicker to build and draw than the home page; the
        // analyzer page then replaces it on the stack as it would the home page.
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        shell.main.currentTabIndexDiagnosticsPage = 1;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return shell.find("scannerTab") !== null; }, shell.patience);
        return shell.pagesLoader.item;
    }

    function test_1_emptyAndResults() {
        tc.openScanner([]);
        shell.savePage("network_analyzer", "scanner_empty");
        tc.openScanner([tc.entry(0), tc.entry(1), tc.entry(2)]);
        tryVerify(function () { var g = shell.find("gradeImage"); return g && g.status === Image.Ready; }, shell.patience);
        shell.savePage("network_analyzer", "scanner_results");
    }

    function test_2_historyPopup() {
        var analyzer = tc.openScanner([tc.entry(0), tc.entry(1), tc.entry(2)]);
        shell.find("scannerTab").viewHistoryClicked();
        var loader = shell.find("scannerHistoryPopup");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        shell.savePage("network_analyzer", "scanner_history");
        loader.item.close();
        tryVerify(function () { return !loader.active; }, shell.patience);
    }

    function test_3_finishModal() {
        var analyzer = tc.openScanner([tc.entry(0)]);
        analyzer.showScannerFinishModal = true;
        var loader = shell.find("scannerFinishModalLoader");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        shell.savePage("network_analyzer", "scanner_finish_modal");
        loader.item.close();
        tryVerify(function () { return !analyzer.showScannerFinishModal; }, shell.patience);
    }

    function test_4_runningModal() {
        verify(ScannerTest.setScanTargets(ScannerController, "", "127.0.0.1", "127.0.0.1", 60000));
        var analyzer = tc.openScanner([tc.entry(0)]);
        analyzer.pingTest = true;
        analyzer.mtrTest = true;
        analyzer.isScannerRunning = true;
        var loader = shell.find("scannerRunningModal");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        shell.savePage("network_analyzer", "scanner_running");
        loader.item.close();
        ScannerController.stop();
        tryVerify(function () { return !analyzer.isScannerRunning; }, shell.patience);
        tryCompare(ScannerController, "currentTest", ScannerController.NoTest, shell.patience);
    }
}
