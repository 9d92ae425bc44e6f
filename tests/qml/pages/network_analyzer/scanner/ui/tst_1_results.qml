import QtQuick
import QtTest
import velquor
import ScannerTest
import VelquorTest
import "../../../../support"
import "scanner.js" as S

// The scanner tab over a stored history: its views, the result cards from a table of reports,
// the activity and grade tables, the connection card's fallbacks, the history popup's order and
// the one-time finish modal.
TestCase {
    id: tc

    name: "ScannerResults"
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

    function page() {
        return shell.pagesLoader.item;
    }

    function one(name) {
        var found = S.findAll(shell.pagesLoader.item, name);
        return found.length > 0 ? found[0] : null;
    }

    // A fresh analyzer page on the Scanner tab over this stored history (an array or raw text).
    function openScanner(history) {
        ScannerTest.setStoredHistory(typeof history === "string" ? history : JSON.stringify(history));
        // Left for the account page, which is quicker to build and draw than the home page; the
        // analyzer page then replaces it on the stack as it would the home page.
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        shell.main.currentTabIndexDiagnosticsPage = 1;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return tc.one("scannerTab") !== null; }, shell.patience);
        return tc.page();
    }

    // Shows a result on the results page as a loaded entry would.
    function show(result) {
        var results = tc.one("resultsPage");
        results.speedTestJsonData = result;
        results.speedTestResultsLoaded = true;
        results.speedTest = true;
        return results;
    }

    // Every glyph the tab, its cards and its dialogs write is one the shipped icon fonts draw (the
    // solid font, or our own font in its place): none shows as a box.
    function test_0_glyphsAreDrawn() {
        const names = ["ScannerTab", "ResultsPage", "CardTitleBar", "LastResultInfos", "ResultsLoadingAnimation",
                       "ScannerRunningModal", "ScannerHistoryPopup", "ScannerFinishModal"];
        const files = ["views/ConnectionDiagnostics/Diagnostics.qml"];
        for (let i = 0; i < names.length; ++i)
            files.push("views/ConnectionDiagnostics/ScannerTab/" + names[i] + ".qml");
        const codes = VelquorTest.iconCodePoints(files);
        for (const needed of ["f33d", "f475", "f476", "f626", "e5df"])
            verify(codes.indexOf(needed) >= 0, needed + " among " + codes.join(","));
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }

    function test_1_viewsFollowTheStoredHistory() {
        var cases = [
            { tag: "nothing stored", stored: "", state: "initialPage", empty: true },
            { tag: "not an array", stored: "{\"result\":{}}", state: "initialPage", empty: true },
            { tag: "broken text", stored: "[{", state: "initialPage", empty: true },
            { tag: "three scans", stored: S.history(3), state: "resultsPage", empty: false }
        ];
        for (var i = 0; i < cases.length; ++i) {
            var c = cases[i];
            var analyzer = tc.openScanner(c.stored);
            compare(analyzer.scannerTabState, c.state, c.tag);
            compare(tc.one("emptyState").visible, c.empty, c.tag);
            compare(tc.one("resultsPageRect").visible, !c.empty, c.tag);
            compare(tc.one("viewHistoryButton").enabled, !c.empty, c.tag);
            compare(tc.one("exportButton").enabled, !c.empty, c.tag);
        }
        // The newest stored scan is the one on show.
        var results = tc.one("resultsPage");
        compare(results.speedTestJsonData.downloadSpeed, 102);
        compare(results.selectedHistory.isp, "Provider 2");
        tryCompare(tc.one("lastResultHeading"), "text", "Last result");
        shell.savePage("network_analyzer", "scanner_results");
    }

    // Scrolled down the results, the page offers the floating "Export result" button, 60 px in
    // from the right and bottom edges of what the page shows, whole inside the window, in both
    // window sizes.
    function test_1_floatingExportStaysInTheWindow_data() {
        return [{ tag: "large", scale: 1 }, { tag: "small", scale: 0.75 }];
    }

    function test_1_floatingExportStaysInTheWindow(data) {
        shell.setScale(data.scale);
        try {
            var analyzer = tc.openScanner(S.history(3));
            compare(analyzer.scannerTabState, "resultsPage");
            var flick = analyzer.flickable;
            tryVerify(function () { return flick.contentHeight - flick.height > 230; }, shell.patience,
                      "the results scroll: " + flick.contentHeight + " in " + flick.height);
            flick.contentY = flick.contentHeight - flick.height;
            var loader = tc.one("saveScannerResultToFile");
            tryVerify(function () { return loader.active && loader.item !== null; }, shell.patience,
                      "the floating button shows");
            shell.waitForIdle();
            var window = shell.main;
            var box = S.findAll(loader.item, "exportButtonBox")[0];
            verify(box, "the button's box");
            var corner = box.mapToItem(null, box.width, box.height);
            var origin = box.mapToItem(null, 0, 0);
            verify(origin.x >= 0 && origin.y >= 0 && corner.x <= window.width && corner.y <= window.height,
                   "the button lies from " + origin.x + "," + origin.y + " to " + corner.x + "," + corner.y
                   + " in " + window.width + "x" + window.height);
            var shown = flick.mapToItem(null, flick.width, flick.height);
            compare(Math.round(corner.y), Math.round(Math.min(shown.y, window.height) - 60), "60 px above the page's bottom");
            shell.savePicture("network_analyzer", "scanner_results_floating_export_r" + Math.round(data.scale * 100));
        } finally {
            shell.setScale(1);
        }
    }

    function test_2_speedCardsFromReports() {
        tc.openScanner(S.history(1));
        var cases = [
            { tag: "full", result: { downloadSpeed: 54.5, uploadSpeed: 10.25, downloadVolume: 0, uploadVolume: 245.37,
                                     bufferbloat: { noloadRtt: 18, downloadRtt: 38, uploadRtt: 210, downloadJitter: 1.5, uploadJitter: 2 } },
              gauge: [54, 55], upGauge: [10, 10], down: ["0.00 MB", "38.00 ms", "1.50 ms"], up: ["245.37 MB", "210.00 ms", "2.00 ms"],
              latency: ["18 ms", "38 ms", "210 ms"] },
            { tag: "no bufferbloat", result: { downloadSpeed: 300, uploadSpeed: 40, downloadVolume: 80.125, uploadVolume: 9 },
              gauge: [300, 300], upGauge: [40, 40], down: ["80.13 MB", "", ""], up: ["9.00 MB", "", ""], latency: ["", "", ""] },
            { tag: "speed missing", result: { uploadSpeed: "fast", bufferbloat: { noloadRtt: 0, downloadRtt: 0, uploadRtt: 0 } },
              gauge: [0, 0], upGauge: [0, 0], down: ["", "0.00 ms", ""], up: ["", "0.00 ms", ""], latency: ["0 ms", "0 ms", "0 ms"] }
        ];
        for (var i = 0; i < cases.length; ++i) {
            var c = cases[i];
            tc.show(c.result);
            var gauge = tc.one("scannerDownloadGaugeChart");
            tryVerify(function () { return tc.one("scannerDownloadGaugeChart") !== null; });
            gauge = tc.one("scannerDownloadGaugeChart");
            verify(gauge.currentValue >= c.gauge[0] && gauge.currentValue <= c.gauge[1], c.tag + ": " + gauge.currentValue);
            verify(gauge.isTestFinished);
            var upGauge = tc.one("scannerUploadGaugeChart");
            verify(upGauge.currentValue >= c.upGauge[0] && upGauge.currentValue <= c.upGauge[1], c.tag);
            var downStats = tc.one("scannerDownloadStats");
            compare([downStats.dataUsedValue, downStats.pingValue, downStats.jitterValue], c.down, c.tag);
            var upStats = tc.one("scannerUploadStats");
            compare([upStats.dataUsedValue, upStats.pingValue, upStats.jitterValue], c.up, c.tag);
            var latency = ["noLoadLabelValue", "underLoadDownloadLabelValue", "underLoadUploadLabelValue"].map(function (n) {
                return tc.one(n).text;
            });
            compare(latency, c.latency, c.tag);
            // Labels stay when their values are empty.
            var items = tc.one("scannerDownloadStats").children;
            compare([items[0].label, items[1].label, items[2].label], ["Data Used:", "Average Ping:", "Jitter:"]);
        }
    }

    function test_3_activityTable() {
        tc.openScanner(S.history(1));
        var check = "\uf00c";
        var cases = [
            { tag: "download at the web bound", dl: 2, ul: 1, idle: 10, load: 10,
              ideal: ["!", check, "!", "!", "!"], loaded: ["!", check, "!", "!", "!"] },
            { tag: "audio at 0.1", dl: 0.1, ul: 0.1, idle: 10, load: 10,
              ideal: ["!", "!", "!", "!", "!"], loaded: ["!", "!", "!", "!", "!"] },
            { tag: "fast but slow to answer", dl: 30, ul: 1, idle: 600, load: 900,
              ideal: ["!", "!", check, "!", "!"], loaded: ["!", "!", check, "!", "!"] },
            { tag: "gaming suffers under load", dl: 50, ul: 10, idle: 30, load: 80,
              ideal: [check, check, check, check, check], loaded: [check, check, check, check, "!"] },
            { tag: "bounds are strict", dl: 50, ul: 10, idle: 40, load: 400,
              ideal: [check, check, check, check, "!"], loaded: [check, "!", check, "!", "!"] },
            { tag: "zero latency passes", dl: 50, ul: 10, idle: 0, load: 0,
              ideal: [check, check, check, check, check], loaded: [check, check, check, check, check] }
        ];
        for (var i = 0; i < cases.length; ++i) {
            var c = cases[i];
            tc.show({ downloadSpeed: c.dl, uploadSpeed: c.ul,
                      bufferbloat: { noloadRtt: c.idle, downloadRtt: c.load, uploadRtt: 5000 } });
            compare(S.texts(S.findAll(tc.one("activityPerformance"), "idealStatus")), c.ideal, c.tag);
            compare(S.texts(S.findAll(tc.one("activityPerformance"), "loadStatus")), c.loaded, c.tag);
            var cells = S.findAll(tc.one("activityPerformance"), "idealStatus");
            for (var k = 0; k < cells.length; ++k)
                compare(String(cells[k].color), c.ideal[k] === check ? "#22eba3" : "#eb8322", c.tag);
        }
        tc.show({ downloadSpeed: 50, uploadSpeed: 10 });
        compare(S.texts(S.findAll(tc.one("activityPerformance"), "idealStatus")), ["", "", "", "", ""], "no bufferbloat");
        compare(S.texts(S.findAll(tc.one("activityPerformance"), "activityRowText")),
                ["Web browsing", "Audio calls", "4k video streaming", "Video conferencing", "Low latency gaming"]);
    }

    // The table's three columns side by side at their shares of the card's inner width (0.36,
    // 0.32, 0.32), each cell of a row on one line with the others, nothing overlapping.
    function test_3_activityColumnsLineUp() {
        tc.openScanner(S.history(1));
        tc.show({ downloadSpeed: 50, uploadSpeed: 10, bufferbloat: { noloadRtt: 30, downloadRtt: 80, uploadRtt: 90 } });
        var card = tc.one("activityPerformance");
        tryVerify(function () { return S.findAll(card, "loadStatus").length === 5; }, shell.patience);
        var inner = card.width - 48;
        var columns = [
            { header: "activityHeader", cells: "activityRowText", x: 24, width: inner * 0.36 },
            { header: "underIdealHeader", cells: "idealStatus", x: 24 + inner * 0.36, width: inner * 0.32 },
            { header: "underLoadHeader", cells: "loadStatus", x: 24 + inner * 0.68, width: inner * 0.32 }
        ];
        var rowsY = null;
        for (var i = 0; i < columns.length; ++i) {
            var col = columns[i];
            var header = S.findAll(card, col.header)[0];
            tryVerify(function () { return Math.abs(header.mapToItem(card, 0, 0).x - col.x) < 1; }, shell.patience,
                      col.header + " at " + header.mapToItem(card, 0, 0).x + ", expected " + col.x);
            fuzzyCompare(header.width, col.width, 1, col.header);
            var cells = S.findAll(card, col.cells);
            var ys = [];
            for (var k = 0; k < cells.length; ++k) {
                var at = cells[k].mapToItem(card, 0, 0);
                fuzzyCompare(at.x, col.x, 1, col.cells + " " + k);
                fuzzyCompare(cells[k].width, col.width, 1, col.cells + " " + k);
                ys.push(Math.round(at.y));
            }
            if (rowsY === null)
                rowsY = ys;
            compare(ys, rowsY, col.cells + " on the rows of the first column");
        }
        verify(!S.findAll(card, "activityRowText")[0].truncated, "a label that fits is not cut");
    }

    function test_4_gradeTable() {
        tc.openScanner(S.history(1));
        var images = ["gradeAplus", "gradeA", "gradeB", "gradeC", "gradeD", "gradeF"];
        var latencies = [
            { b: 20, d: 24, u: 20, grade: "A+" }, { b: 20, d: 25, u: 20, grade: "A" },
            { b: 20, d: 79, u: 20, grade: "B" }, { b: 20, d: 80, u: 219, grade: "C" },
            { b: 20, d: 60, u: 230, grade: "D" }, { b: 20, d: 420, u: 20, grade: "F" },
            { b: 0, d: 20, u: 20, grade: "" }, { b: 50, d: 20, u: 60, grade: "" }
        ];
        for (var i = 0; i < latencies.length; ++i) {
            var l = latencies[i];
            var grade = ScannerTest.gradeOf(l.b, l.d, l.u);
            compare(grade, l.grade, "latencies " + JSON.stringify(l));
            tc.show({ bufferbloat: { noloadRtt: l.b, downloadRtt: l.d, uploadRtt: l.u, grade: grade } });
            var image = tc.one("gradeImage");
            var empty = tc.one("noGradeBadge");
            if (grade === "") {
                verify(!image.visible && empty.visible, "no grade shows the empty badge");
            } else {
                verify(image.visible && !empty.visible);
                verify(String(image.source).indexOf("/diagnostics/" + images[["A+", "A", "B", "C", "D", "F"].indexOf(grade)] + ".svg") > 0,
                       String(image.source));
                tryCompare(image, "status", Image.Ready);
            }
        }
        var noGrade = [
            { tag: "lower case", data: { bufferbloat: { grade: "a" } } },
            { tag: "missing grade", data: { bufferbloat: { noloadRtt: 1 } } },
            { tag: "no bufferbloat", data: { downloadSpeed: 3 } },
            { tag: "null result", data: null }
        ];
        for (var n = 0; n < noGrade.length; ++n) {
            tc.show(noGrade[n].data);
            verify(tc.one("noGradeBadge").visible, noGrade[n].tag);
            verify(!tc.one("gradeImage").visible, noGrade[n].tag);
        }
    }

    function test_5_connectionCardFallbacks() {
        var entries = [S.entry(0, { isp: "", ip: undefined, country: null, networkInterface: undefined, timestamp: 0 }),
                       S.entry(1, { networkInterface: { name: "", device: "Only device" } }),
                       S.entry(2, { isp: "<b>Markup ISP</b>" })];
        var analyzer = tc.openScanner(entries);
        var expect = function (provider, ip, location, iface) {
            tryCompare(tc.one("providerInfo"), "value", provider);
            compare(tc.one("ipInfo").value, ip);
            compare(tc.one("locationInfo").value, location);
            compare(tc.one("interfaceInfo").value, iface);
        };
        expect("<b>Markup ISP</b>", "198.51.100.2", "Country 2", "eth2");
        var values = S.findAll(tc.one("providerInfo"), "lastResultValue");
        compare(values[0].textFormat, Text.PlainText, "a provider name shows as written");
        analyzer.onHistoryChosen(1);
        tryCompare(tc.one("lastResultHeading"), "text", "Result from history");
        expect("Provider 1", "198.51.100.1", "Country 1", "Only device");
        analyzer.onHistoryChosen(2);
        expect("-", "-", "-", "");
        verify(/^\d\d\/\d\d\/\d{4} - \d\d:\d\d:\d\d$/.test(tc.one("lastResultDate").text), tc.one("lastResultDate").text);
        // Beyond the list: nothing is shown and the card waits.
        analyzer.onHistoryChosen(7);
        compare(tc.one("resultsPage").speedTest, false);
        compare(tc.one("resultsPage").selectedHistory, undefined);
        verify(!tc.one("scannerDownload").visible);
    }

    // Another stored scan chosen from the history shows its speeds at once: the needles stand at
    // the new values, as on cards made for that scan, without turning to them.
    function test_5_anotherScanShowsAtOnce() {
        var analyzer = tc.openScanner(S.history(3));
        // Newest first: index 0 is the scan with the highest speeds.
        var cases = [{ index: 2, speeds: [100, 20] }, { index: 0, speeds: [102, 22] }, { index: 1, speeds: [101, 21] }];
        var names = ["scannerDownloadGaugeChart", "scannerUploadGaugeChart"];
        for (var i = 0; i < cases.length; ++i) {
            analyzer.onHistoryChosen(cases[i].index);
            for (var n = 0; n < names.length; ++n) {
                var tag = "scan " + cases[i].index + ", " + names[n];
                var speed = cases[i].speeds[n];
                var gauge = tc.one(names[n]);
                compare(gauge.currentValue, speed, tag);
                compare(S.findAll(gauge, "valueText")[0].text, speed + " Mbps", tag);
                fuzzyCompare(S.findAll(gauge, "needle")[0].transform[0].angle, 150 + speed / 800 * 240, 0.01, tag);
            }
        }
    }

    // A value too long for the connection card's row ends in an ellipsis within its own pair;
    // the labels and the shorter values beside it stay whole, at both window sizes.
    function test_5_longConnectionDetailsAreElided() {
        var longProvider = "Northern Valleys Regional Broadband Cooperative Telecommunications Provider and Cable Services Limited";
        var longDevice = "Wireless Network Adapter Dual Band Extended Range Controller With A Very Long Vendor Name";
        var cases = [
            { tag: "short values", fields: {}, cut: [] },
            { tag: "long provider", fields: { isp: longProvider }, cut: ["providerInfo"] },
            { tag: "long interface", fields: { networkInterface: { name: longDevice } }, cut: ["interfaceInfo"] },
            { tag: "both long", fields: { isp: longProvider, networkInterface: { name: longDevice } },
              cut: ["interfaceInfo", "providerInfo"] }
        ];
        var names = ["interfaceInfo", "providerInfo", "ipInfo", "locationInfo"];
        var scales = [1, 0.75];
        for (var i = 0; i < cases.length; ++i) {
            var c = cases[i];
            tc.openScanner([S.entry(0, c.fields)]);
            tryVerify(function () { return tc.one("providerInfo") !== null; }, shell.patience);
            for (var k = 0; k < scales.length; ++k) {
                shell.setScale(scales[k]);
                var tag = c.tag + " at " + scales[k];
                var card = tc.one("lastResult");
                var right = 24;
                for (var n = 0; n < names.length; ++n) {
                    var info = tc.one(names[n]);
                    var title = S.findAll(info, "lastResultTitle")[0];
                    var value = S.findAll(info, "lastResultValue")[0];
                    var cut = c.cut.indexOf(names[n]) >= 0;
                    tryVerify(function () { return value.truncated === cut; }, 5000,
                              tag + ": " + names[n] + (cut ? " ends in an ellipsis" : " shows whole"));
                    verify(title.width >= title.implicitWidth - 0.5, tag + ": the label of " + names[n] + " is whole");
                    var left = info.mapToItem(card, 0, 0).x;
                    verify(left >= right - 0.5, tag + ": " + names[n] + " starts after the pair before it");
                    verify(value.x + value.width <= info.width + 0.5, tag + ": the value of " + names[n] + " stays in its pair");
                    right = left + info.width;
                }
                verify(right <= card.width - 24 + 0.5, tag + ": the pairs stay inside the card");
            }
            shell.setScale(1);
        }
        compare(tc.one("providerInfo").value, longProvider, "the value keeps the whole name");
        shell.savePage("network_analyzer", "scanner_long_connection_details");
    }

    function test_6_historyPopupListsNewestFirst() {
        var entries = S.history(3);
        entries[1].isp = "<i>middle</i>";
        var analyzer = tc.openScanner(entries);
        mouseClick(tc.one("viewHistoryButton"));
        var loader = tc.one("scannerHistoryPopup");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        verify(shell.main.overlay);
        var rows = S.findAll(loader.item.contentItem, "ispText");
        compare(S.texts(rows), ["Provider 2", "<i>middle</i>", "Provider 0"]);
        compare(rows[1].textFormat, Text.PlainText);
        shell.savePage("network_analyzer", "scanner_history_popup");
        var eyes = S.findAll(loader.item.contentItem, "historyViewArea");
        mouseClick(eyes[1]);
        tryVerify(function () { return !loader.active; }, shell.patience, "the popup goes");
        verify(!shell.main.overlay);
        compare(analyzer.scannerHistoryResultIndex, 1);
        compare(shell.main.currentTabIndexDiagnosticsPage, 1);
        var results = tc.one("resultsPage");
        compare(results.resultIndex, 1);
        compare(results.speedTestJsonData.downloadSpeed, 101, "the middle scan on the results page");
        compare(results.selectedHistory.isp, "<i>middle</i>");
        tryCompare(tc.one("lastResultHeading"), "text", "Result from history");
        // The popup's own reading of rows and of the failure mark.
        mouseClick(tc.one("viewHistoryButton"));
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        var popup = loader.item;
        compare(popup.anyTestFailed(null), true);
        compare(popup.anyTestFailed([]), true);
        compare(popup.anyTestFailed([{ result: {} }]), true);
        compare(popup.anyTestFailed([{ result: { a: 1 } }]), false);
        compare(popup.anyTestFailed(entries[0]), false, "a stored entry opens");
        mouseClick(S.findAll(popup.contentItem, "historyCloseButton")[0]);
        tryVerify(function () { return !loader.active; }, shell.patience);
        verify(!shell.main.overlay);
    }

    function test_7_testFlagsFromAnEntry() {
        var entries = [S.entry(0, { tests: [{ test: "dns", result: { a: 1 } }, { test: "speedtest", result: { b: 1 } }] }),
                       S.entry(1, { tests: [] }), S.entry(2)];
        var analyzer = tc.openScanner(entries);
        analyzer.dnsTest = true;
        analyzer.speedTest = false;
        analyzer.pingTest = true;
        analyzer.mtrTest = true;
        var flags = function () {
            return [analyzer.dnsTest, analyzer.speedTest, analyzer.pingTest, analyzer.mtrTest];
        };
        // Newest first: index 0 is the entry without a list, index 2 the one with two tests.
        analyzer.onHistoryChosen(0);
        compare(flags(), [true, false, true, true], "an entry without a test list changes nothing");
        analyzer.onHistoryChosen(2);
        compare(flags(), [true, true, false, false]);
        analyzer.onHistoryChosen(1);
        compare(flags(), [false, false, false, false], "an empty list clears them all");
        // Entries whose tests lack results are passed over at creation.
        analyzer.speedTest = false;
        var failing = [S.entry(0), S.entry(1, { tests: [{ test: "dns", result: {} }] }), S.entry(2, { tests: [{ test: "ping" }] })];
        tc.openScanner(failing);
        compare(tc.one("resultsPage").findLastSuccessfulIndex(), 2);
    }

    function test_8_finishModalOnlyOnce() {
        var analyzer = tc.openScanner(S.history(2));
        AppController.resetScannerModalShownFlag();
        compare(AppController.scannerModalShownFlag, false);
        var tab = tc.one("scannerTab");
        tab.onDrawerDone();
        verify(analyzer.showScannerFinishModal);
        verify(AppController.scannerModalShownFlag);
        var loader = tc.one("scannerFinishModalLoader");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        shell.savePage("network_analyzer", "scanner_finish_modal");
        compare(S.texts(S.findAll(loader.item.contentItem, "finishModalQuestion")),
                ["\u2022 Great stats?", "\u2022 Connection issues?", "\u2022 Unstable gameplay?"]);
        // The headline's capitals start below the line above it (its descent included), whatever
        // face draws them.
        var share = S.findAll(loader.item.contentItem, "finishModalShare")[0];
        var headline = S.findAll(loader.item.contentItem, "finishModalHeadline")[0];
        var metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", tc);
        metrics.font = headline.font;
        var capsTop = headline.mapToItem(share.parent, 0, headline.baselineOffset).y
                + metrics.tightBoundingRect(headline.text).y;
        var shareBottom = share.mapToItem(share.parent, 0, share.height).y;
        verify(capsTop >= shareBottom - 0.5, "capitals from " + capsTop + ", the line above ends at " + shareBottom);
        metrics.destroy();
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return !analyzer.showScannerFinishModal; }, shell.patience, "Escape closes it");
        tab.onDrawerDone();
        verify(!analyzer.showScannerFinishModal, "not asked for again");
        wait(0);
        compare(loader.item, null);
    }

    // The finish modal's bullets keep their column through a change of language under the open
    // modal, the page opened anew and the window's size switched to and fro: the bullets' list is
    // made anew with each language, and a column whose rows were remade while it laid them out
    // read a deleted row and ended the program. Each bullet shows its text in the language.
    function test_9_theFinishModalKeepsItsBulletsAcrossLanguagesAndSizes_data() {
        return ["pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN", "ar_SA", "en_US"]
                .map(language => ({ tag: language, language: language }));
    }

    function test_9_theFinishModalKeepsItsBulletsAcrossLanguagesAndSizes(data) {
        const tr = text => "\u2022 " + qsTranslate("ScannerFinishModal", text);
        let analyzer = null;
        try {
            analyzer = tc.openScanner(S.history(2));
            AppController.resetScannerModalShownFlag();
            tc.one("scannerTab").onDrawerDone();
            const loader = tc.one("scannerFinishModalLoader");
            tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
            AppController.applicationLanguage = data.language;
            for (const scale of [0.75, 1, 0.75, 1]) {
                shell.setScale(scale);
                compare(S.texts(S.findAll(loader.item.contentItem, "finishModalQuestion")),
                        ["Great stats?", "Connection issues?", "Unstable gameplay?"].map(tr),
                        "the bullets at " + scale);
            }
        } finally {
            if (analyzer)
                analyzer.showScannerFinishModal = false;
            shell.setScale(1);
            AppController.applicationLanguage = "en_US";
        }
    }
}
