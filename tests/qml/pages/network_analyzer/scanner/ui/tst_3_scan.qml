import QtQuick
import QtTest
import velquor
import ScannerTest
import VelquorTest
import "../../../../support"
import "scanner.js" as S

// Scans for real: the connection-scan drawer's speed test against the testbed's speed service
// (the history kept at twenty, the result on the results page, the finish modal the first time
// only, a failing service, Cancel), and the running modal over a whole scan of loopback targets.
TestCase {
    id: tc

    name: "ScannerScan"
    when: windowShown

    // Every resource of the speed service answers normally again (one left out keeps its status).
    readonly property string normalSpeedAnswers: "{\"config\":0,\"lists\":0,\"latency\":0,\"upload\":0}"

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
        verify(ScannerTest.useTestbedSpeedService(ScannerController));
    }

    function cleanupTestCase() {
        ScannerTest.setSpeedAnswers(tc.normalSpeedAnswers);
        ScannerTest.setStoredHistory("");
        shell.stop();
    }

    function page() {
        return shell.pagesLoader.item;
    }

    function one(name) {
        var found = S.findAll(shell.pagesLoader.item, name);
        return found.length > 0 ? found[0] : null;
    }

    function openScanner(history) {
        ScannerTest.setStoredHistory(history === undefined ? "" : JSON.stringify(history));
        // Left for the account page, which is quicker to build and draw than the home page; the
        // analyzer page then replaces it on the stack as it would the home page.
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        shell.main.currentTabIndexDiagnosticsPage = 1;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return tc.one("scannerTab") !== null; }, shell.patience);
        shell.waitForIdle();
        return tc.page();
    }

    function drawer() {
        var loader = tc.one("scannerBandwidthDrawer");
        return loader ? loader.item : null;
    }

    function inDrawer(name) {
        return shell.findByObjectName(tc.drawer().contentItem, name);
    }

    // "Run scanner", then the drawer's start (through the interface list when it has one).
    function startScan() {
        var button = tc.one("runScannerButton");
        tryVerify(function () { return button.visible && button.enabled && !shell.main.overlay; }, shell.patience);
        // The first page of a run may still be settling under the pointer: click again while
        // no drawer came.
        var opened = function () { return tc.drawer() && tc.drawer().opened; };
        for (var attempt = 0; attempt < 3 && !opened(); ++attempt) {
            mouseClick(button);
            for (var waited = 0; waited < 10000 && !opened(); waited += 50)
                wait(50);
        }
        tryVerify(opened, shell.patience);
        verify(tc.one("resultsPage").scannerRunning, "the results wait while the drawer is open");
        mouseClick(tc.inDrawer("startTestBtn"));
        if (tc.drawer().numberOfTabs === 3) {
            var list = tc.inDrawer("pageMid_scanner");
            shell.waitForIdle();
            mouseClick(list.itemAtIndex(0));
        }
        tryVerify(function () { return ScannerController.currentTest === ScannerController.Speedtest; }, shell.patience);
    }

    function finishScan() {
        tryVerify(function () { return tc.drawer().isTestFinished; }, shell.patience, "the speed test ends");
        verify(!tc.drawer().testFailed, "the testbed's service measures");
        mouseClick(tc.inDrawer("startTestBtn"));
        tryVerify(function () { return tc.drawer() === null; }, shell.patience, "View results closes the drawer");
    }

    function test_1_aScanKeepsTwentyAndShowsTheNewest() {
        var seeded = S.history(20);
        var analyzer = tc.openScanner(seeded);
        AppController.resetScannerModalShownFlag();
        var finishedResults = [];
        var onFinished = function (test, report) {
            if (test === ScannerController.Speedtest)
                finishedResults.push(report.result);
        };
        ScannerController.finished.connect(onFinished);
        tc.startScan();
        tc.finishScan();
        ScannerController.finished.disconnect(onFinished);
        compare(finishedResults.length, 1);
        var stored = ScannerController.getSpeedtestHistory();
        compare(stored.length, 20, "still twenty");
        compare(stored[0].timestamp, seeded[1].timestamp, "the oldest dropped");
        verify(stored[19].result.downloadSpeed > 0);
        var results = tc.one("resultsPage");
        compare(results.speedTestJsonData.downloadSpeed, stored[19].result.downloadSpeed, "the new scan on show");
        compare(results.historyData.length, 20);
        compare(analyzer.scannerTabState, "resultsPage");
        verify(!results.scannerRunning);
        tryCompare(tc.one("lastResultHeading"), "text", "Last result");
        verify(analyzer.showScannerFinishModal, "the first scan invites to share");
        verify(AppController.scannerModalShownFlag);
        var modal = tc.one("scannerFinishModalLoader");
        tryVerify(function () { return modal.item && modal.item.opened; }, shell.patience);
        mouseClick(S.findAll(modal.item.contentItem, "finishModalClose")[0]);
        tryVerify(function () { return !analyzer.showScannerFinishModal; }, shell.patience);

        // The next scan does not ask again; the history popup lists it first.
        tc.startScan();
        tc.finishScan();
        verify(!analyzer.showScannerFinishModal);
        stored = ScannerController.getSpeedtestHistory();
        compare(stored.length, 20);
        compare(stored[0].timestamp, seeded[2].timestamp);
        // The button itself is clicked in the results suite; the closing drawer may still hold
        // the pointer here.
        verify(tc.one("viewHistoryButton").enabled);
        tc.one("scannerTab").viewHistoryClicked();
        var popupLoader = tc.one("scannerHistoryPopup");
        tryVerify(function () { return popupLoader.item && popupLoader.item.opened; }, shell.patience);
        compare(popupLoader.item.historyData[0].timestamp, stored[19].timestamp, "newest first");
        compare(popupLoader.item.historyData[19].timestamp, stored[0].timestamp);
        popupLoader.item.close();
        tryVerify(function () { return !popupLoader.active; }, shell.patience);
    }

    // After an older scan was opened from the history, a new scan shows under its own heading,
    // date, provider and location: the connection card follows the scan on show.
    function test_1_aNewScanAfterAnOlderOneShowsItsOwnDetails() {
        var seeded = S.history(3);
        var analyzer = tc.openScanner(seeded);
        AppController.scannerModalShownFlag = true;
        mouseClick(tc.one("viewHistoryButton"));
        var popup = tc.one("scannerHistoryPopup");
        tryVerify(function () { return popup.item && popup.item.opened; }, shell.patience);
        mouseClick(S.findAll(popup.item.contentItem, "historyViewArea")[2]);
        tryVerify(function () { return !popup.active; }, shell.patience, "the popup goes");
        tryCompare(tc.one("lastResultHeading"), "text", "Result from history");
        compare(tc.one("providerInfo").value, "Provider 0", "the oldest scan on show");

        tc.startScan();
        tc.finishScan();
        var stored = ScannerController.getSpeedtestHistory();
        var newest = stored[stored.length - 1];
        verify(newest.timestamp !== seeded[0].timestamp);
        var results = tc.one("resultsPage");
        tryVerify(function () { return !results.scannerRunning; }, shell.patience);
        shell.savePage("network_analyzer", "scanner_new_scan_after_history");
        compare(results.speedTestJsonData.downloadSpeed, newest.result.downloadSpeed, "the new scan's speeds");
        compare(tc.one("lastResultHeading").text, "Last result");
        compare(results.selectedHistory.timestamp, newest.timestamp, "the new scan's connection details");
        var shown = function (value) {
            return value === undefined || value === null || value === "" ? "-" : String(value);
        };
        compare(tc.one("providerInfo").value, shown(newest.isp));
        compare(tc.one("locationInfo").value, shown(newest.country));
        compare(tc.one("lastResultDate").text,
                Scripts.formatTimestampWithLocale(newest.timestamp, AppController.applicationLanguage, true));
    }

    function test_2_aFailingServiceLeavesNoResult() {
        var analyzer = tc.openScanner(S.history(2));
        verify(ScannerTest.setSpeedAnswers("{\"config\":500}"));
        var order = [];
        var onFinished = function (test) { if (test === ScannerController.Speedtest) order.push("finished"); };
        var onError = function (test) { if (test === ScannerController.Speedtest) order.push("error"); };
        ScannerController.finished.connect(onFinished);
        ScannerController.errorOccurred.connect(onError);
        tc.startScan();
        tryVerify(function () { return tc.drawer().isTestFinished && tc.drawer().testFailed; }, shell.patience);
        ScannerController.finished.disconnect(onFinished);
        ScannerController.errorOccurred.disconnect(onError);
        compare(order, ["finished", "error"]);
        var results = tc.one("resultsPage");
        compare(results.speedTest, false);
        compare(results.speedTestJsonData, undefined);
        compare(ScannerController.getSpeedtestHistory().length, 2, "nothing stored");
        verify(ScannerTest.setSpeedAnswers(tc.normalSpeedAnswers));
        mouseClick(tc.inDrawer("cancelButton"));
        tryVerify(function () { return tc.drawer() === null; }, shell.patience);
        // The drawer's end shows the newest stored scan again.
        compare(analyzer.scannerTabState, "resultsPage");
        compare(results.speedTestJsonData.downloadSpeed, 101);
    }

    function test_3_cancelStopsTheTestAndStoresNothing() {
        var analyzer = tc.openScanner([]);
        compare(analyzer.scannerTabState, "initialPage");
        tc.startScan();
        verify(tc.one("resultsPageRect").visible, "the results area waits in its running look");
        mouseClick(tc.inDrawer("cancelButton"));
        tryVerify(function () { return tc.drawer() === null; }, shell.patience);
        tryCompare(ScannerController, "currentTest", ScannerController.NoTest, shell.patience);
        compare(ScannerController.getSpeedtestHistory().length, 0);
        compare(analyzer.scannerTabState, "initialPage");
        verify(tc.one("emptyState").visible);
        shell.savePage("network_analyzer", "scanner_empty");
    }

    function modal() {
        var loader = tc.one("scannerRunningModal");
        return loader ? loader.item : null;
    }

    function inModal(name) {
        var found = S.findAll(tc.modal().contentItem, name);
        return found.length > 0 ? found[0] : null;
    }

    // Raises the page's running flag with these tests chosen; the modal starts the scan.
    function runModal(flags) {
        var analyzer = tc.page();
        analyzer.dnsTest = flags[0];
        analyzer.pingTest = flags[1];
        analyzer.speedTest = flags[2];
        analyzer.mtrTest = flags[3];
        analyzer.isScannerRunning = true;
        tryVerify(function () { return tc.modal() && tc.modal().opened; }, shell.patience);
        return tc.modal();
    }

    // With no targets of its own the scan measures the program's hosts: the DNS step looks the
    // service's host up (the testbed's "localhost"), the ping and the route trace (no game
    // routed) go to the monitoring's first Internet host, the run's loopback resolver.
    function test_4_aScanMeasuresTheProgramsOwnHosts() {
        verify(ScannerTest.answerDnsOnLoopback(ScannerController, "localhost"));
        var analyzer = tc.openScanner(S.history(1));
        var done = {};
        var errors = [];
        var onDone = function (test, report) { done[test] = report; };
        var onError = function (test, error) { errors.push(error); };
        ScannerController.testDone.connect(onDone);
        ScannerController.errorOccurred.connect(onError);
        var dialog = tc.runModal([true, true, false, true]);
        tryVerify(function () { return dialog.atFinalStep; }, 60000, "the scan ends");
        ScannerController.testDone.disconnect(onDone);
        ScannerController.errorOccurred.disconnect(onError);
        compare(errors, []);
        verify(!dialog.scannerFailed);
        compare(tc.inModal("scanTitle").text, "Scanner completed");
        var dns = done[ScannerController.Dns].result;
        verify(dns && dns.servers.length > 0, JSON.stringify(done[ScannerController.Dns]));
        verify(done[ScannerController.Ping].result !== undefined);
        verify(done[ScannerController.Mtr].result !== undefined);
        verify(ScannerTest.echoTargets().indexOf("127.0.77.53") >= 0, ScannerTest.echoTargets());
        verify(ScannerTest.dnsQueries().indexOf("localhost") >= 0, ScannerTest.dnsQueries());
        mouseClick(tc.inModal("scanViewResultsButton"));
        tryVerify(function () { return !analyzer.isScannerRunning && tc.modal() === null; }, shell.patience);
        tryCompare(ScannerController, "currentTest", ScannerController.NoTest, shell.patience);
    }

    function test_5_runningModalFollowsAWholeScan() {
        verify(ScannerTest.setScanTargets(ScannerController, "", "127.0.0.1", "127.0.0.1", 1500));
        var cases = [
            { tag: "ping and route", flags: [false, true, false, true], titles: ["Checking Protocol Latency",
              "Analyzing Data Routing", "Scanner completed"], failed: false },
            { tag: "a step without target", flags: [true, true, false, true], titles: [], failed: true },
            { tag: "nothing chosen", flags: [false, false, false, false], titles: ["Scanner completed"], failed: false }
        ];
        for (var i = 0; i < cases.length; ++i) {
            var c = cases[i];
            var analyzer = tc.openScanner(S.history(1));
            var titles = [];
            var errors = [];
            var onError = function (test, error) { errors.push(error); };
            ScannerController.errorOccurred.connect(onError);
            var dialog = tc.runModal(c.flags);
            compare(dialog.filteredSteps.length, c.flags.filter(function (f) { return f; }).length + 1, c.tag);
            var title = tc.inModal("scanTitle");
            var record = function () {
                if (titles[titles.length - 1] !== title.text)
                    titles.push(title.text);
            };
            title.textChanged.connect(record);
            record();
            tryVerify(function () { return dialog.atFinalStep; }, shell.patience, c.tag + ": the scan ends");
            title.textChanged.disconnect(record);
            ScannerController.errorOccurred.disconnect(onError);
            compare(dialog.scannerFailed, c.failed, c.tag + ": " + JSON.stringify(errors));
            var button = tc.inModal("scanViewResultsButton");
            verify(button.enabled, c.tag);
            verify(!tc.inModal("scanCancelButton").visible, c.tag);
            compare(tc.inModal("viewResultsButtonText").text, c.failed ? "Close" : "View results", c.tag);
            if (c.failed) {
                compare(title.text, "Scanner failed!");
                shell.savePage("network_analyzer", "scanner_running_failed");
            } else {
                compare(titles, c.titles, c.tag);
                compare(tc.inModal("scanDetails").text, "Check out your results now");
                tryCompare(tc.inModal("scanBar"), "width", 440, shell.patience);
            }
            mouseClick(button);
            tryVerify(function () { return !analyzer.isScannerRunning && tc.modal() === null; }, shell.patience, c.tag);
            verify(!shell.main.overlay);
            tryCompare(ScannerController, "currentTest", ScannerController.NoTest, shell.patience);
        }
    }

    function test_6_runningModalCancel() {
        verify(ScannerTest.setScanTargets(ScannerController, "", "127.0.0.1", "127.0.0.1", 60000));
        var analyzer = tc.openScanner(S.history(1));
        var dialog = tc.runModal([false, true, false, true]);
        compare(tc.inModal("scanBar").width >= 0, true);
        tryCompare(tc.inModal("scanBar"), "width", 440 / 3 - 440 / 3 / 2, shell.patience, "the bar ends mid-cell");
        shell.savePage("network_analyzer", "scanner_running");
        mouseClick(tc.inModal("scanCancelButton"));
        tryVerify(function () { return tc.modal() === null; }, shell.patience);
        compare(analyzer.scannerTabState, "initialPage");
        verify(!analyzer.isScannerRunning);
        tryCompare(ScannerController, "currentTest", ScannerController.NoTest, shell.patience);
        // The scan is over: another one may start (and, with nothing chosen, ends at once).
        var startedAgain = false;
        tryVerify(function () {
            if (!startedAgain)
                startedAgain = ScannerController.start(false, false, false, false);
            return startedAgain;
        }, shell.patience);
    }
}
