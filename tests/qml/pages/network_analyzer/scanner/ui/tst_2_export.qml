import QtQuick
import QtTest
import velquor
import ScannerTest
import VelquorTest
import "../../../../support"
import "scanner.js" as S

// The export of a shown result to a PNG: the header band and the watermark over the composition,
// the masked connection details, cancelling, and a place that cannot be written.
TestCase {
    id: tc

    name: "ScannerExport"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property string folder: ""

    function initTestCase() {
        shell.start();
        shell.login();
        tc.folder = ScannerTest.scratchFolder("exports", false);
        verify(tc.folder !== "");
    }

    function cleanupTestCase() {
        ScannerTest.setStoredHistory("");
        shell.stop();
    }

    function one(name) {
        var found = S.findAll(shell.pagesLoader.item, name);
        return found.length > 0 ? found[0] : null;
    }

    function openScanner(history) {
        ScannerTest.setStoredHistory(JSON.stringify(history));
        // Left for the account page, which is quicker to build and draw than the home page; the
        // analyzer page then replaces it on the stack as it would the home page.
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        shell.main.currentTabIndexDiagnosticsPage = 1;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return tc.one("scannerTab") !== null; }, shell.patience);
        // Every card filled, no loading sweep left.
        tryVerify(function () { return tc.one("gradeImage") !== null && tc.one("gradeImage").status === Image.Ready; },
                  shell.patience);
        shell.waitForIdle();
        return tc.one("scannerTab");
    }

    function texts() {
        return VelquorTest.visibleTexts(shell.main);
    }

    // Chooses `path` in the export's dialog, as a user would, and waits for the export to end.
    function exportTo(tab, path) {
        mouseClick(tc.one("exportButton"));
        verify(tab.isSaving, "saving from the dialog's opening on");
        verify(tc.one("exportOverlay").visible, "the composition is drawn while the dialog is open");
        var dialog = tc.one("saveResultToFile");
        dialog.currentFile = ScannerTest.urlOf(path);
        dialog.accept();
        tryVerify(function () { return !tab.isSaving && tab.watermarkUrl === ""; }, shell.patience, "the export ends");
    }

    function test_1_thePictureHasItsBandAndWatermark() {
        var tab = tc.openScanner(S.history(2));
        var path = tc.folder + "/result.png";
        ScannerTest.remove(path);
        var completed = function () { return tc.texts().indexOf("Export completed!") >= 0; };
        verify(!completed());
        tc.exportTo(tab, path);
        tryVerify(completed, shell.patience, "success once the file is written");
        verify(ScannerTest.exists(path));
        var rect = tc.one("resultsPageRect");
        var size = ScannerTest.imageSize(path);
        var ratio = size.width / rect.width;
        verify(ratio >= 1, "at least the item's size");
        compare(Math.round(size.height / ratio), Math.round(86 + rect.height));
        // The header band: its fill at the left, below it the page's background between cards.
        compare(ScannerTest.pixel(path, Math.round(8 * ratio), Math.round(60 * ratio)), "#ff111317");
        compare(tc.one("savedImage").source.toString(), "", "nothing left loaded");
        verify(!tc.one("exportOverlay").visible);

        // The same composition captured here, unwatermarked: the file matches it in its upper
        // left and differs in its lower right, where the emblem lies.
        var plain = tc.folder + "/plain.png";
        tab.isSaving = true;
        shell.waitForIdle();
        // The band holds its texts and the word mark at its natural size, all inside its 86 px
        // and clear of its edges; the logo stands at the right end.
        var band = tc.one("exportOverlay");
        var logo = tc.one("exportHeaderLogo");
        compare(logo.width, 117);
        compare(logo.height, 27);
        var logoAt = logo.mapToItem(band, 0, 0);
        fuzzyCompare(logoAt.x + logo.width, band.width - 24, 1, "logo at the right margin");
        fuzzyCompare(logoAt.y + logo.height / 2, 43, 1, "logo centred in the band");
        var bandTexts = S.findAll(band, "exportHeaderTitle").concat(S.findAll(band, "exportHeaderSubtitle"));
        compare(bandTexts.length, 2);
        for (var t = 0; t < bandTexts.length; ++t) {
            var textAt = bandTexts[t].mapToItem(band, 0, 0);
            verify(textAt.y >= 24 - 6 && textAt.y + bandTexts[t].height <= 86 - 24 + 6,
                   bandTexts[t].text + " inside the band at " + textAt.y);
            verify(textAt.x + bandTexts[t].width < logoAt.x, bandTexts[t].text + " left of the logo");
        }
        var grabbed = false;
        tc.one("exportOverlay").grabToImage(function (result) { grabbed = result.saveToFile(plain); });
        tryVerify(function () { return grabbed; }, shell.patience);
        tab.isSaving = false;
        var w = size.width, h = size.height;
        compare(ScannerTest.differingShare(path, plain, 0, 0, Math.floor(w * 0.1), Math.floor(h * 0.45), 2), 0,
                "upper left untouched");
        verify(ScannerTest.differingShare(path, plain, Math.floor(w * 0.75), Math.floor(h * 0.55),
                                          Math.floor(w * 0.25), Math.floor(h * 0.45), 0) > 0.05,
               "the watermark over the lower right");
        compare(ScannerTest.differingShare(path, plain, Math.floor(w * 0.75), 0, Math.floor(w * 0.25),
                                           Math.floor(h * 0.45), 2), 0, "only the lower half carries it");
        ScannerTest.remove(plain);

        // Exported twice to one file: the second picture, watermarked once, as a fresh file is.
        var fresh = tc.folder + "/fresh.png";
        tc.exportTo(tab, fresh);
        tc.exportTo(tab, path);
        compare(ScannerTest.differingShare(path, fresh, 0, 0, w, h, 1), 0);
        shell.savePicture("network_analyzer", "scanner_export");
        // The saved file itself beside the window's picture, to be looked at.
        tc.exportTo(tab, VelquorTest.artifactsDir("pages/network_analyzer") + "/scanner_export_file.png");
    }

    function test_2_personalDetailsAreMasked() {
        // Two scans at the same time with different connections, each shown as the newest.
        var first = S.entry(0, { isp: "First provider with a long name", ip: "203.0.113.77", country: "Atlantis",
                                 networkInterface: { name: "wlan-secret", device: "Device A" } });
        var second = S.entry(0, { isp: "B", ip: "2001:db8::99", country: "Elsewhere",
                                  networkInterface: { name: "e", device: "Device B" } });
        var paths = [tc.folder + "/first.png", tc.folder + "/second.png"];
        var entries = [first, second];
        for (var i = 0; i < 2; ++i) {
            var tab = tc.openScanner([entries[i]]);
            compare(tc.one("providerInfo").value, entries[i].isp, "the page itself shows the real value");
            tc.exportTo(tab, paths[i]);
        }
        var size = ScannerTest.imageSize(paths[0]);
        var ratio = size.width / tc.one("resultsPageRect").width;
        // Real values would differ by whole glyphs; only the text's smoothing may vary a little.
        compare(ScannerTest.differingShare(paths[0], paths[1], 0, Math.round(86 * ratio), size.width,
                                           Math.round(136 * ratio), 24), 0,
                "the masked connection cards agree: " + JSON.stringify(ScannerTest.differingBox(paths[0], paths[1])));
        var masked = S.findAll(tc.one("exportMaskedLastResult"), "lastResultValue");
        compare(S.texts(masked), ["********", "****", "***.*.***.*", "********** - ******"]);
        compare(tc.one("exportHeading").text, "Last result");
    }

    function test_3_cancelWritesNothing() {
        var tab = tc.openScanner(S.history(1));
        var before = tc.texts().filter(function (t) { return t === "Export completed!"; }).length;
        mouseClick(tc.one("exportButton"));
        verify(tab.isSaving);
        var dialog = tc.one("saveResultToFile");
        dialog.reject();
        tryVerify(function () { return !tab.isSaving; }, shell.patience);
        verify(!tc.one("exportOverlay").visible);
        compare(tc.texts().filter(function (t) { return t === "Export completed!"; }).length, before);
    }

    function test_4_aPlaceThatCannotBeWritten() {
        var tab = tc.openScanner(S.history(1));
        var readOnly = ScannerTest.scratchFolder("read-only", true);
        // Root writes anywhere: a folder that does not exist refuses the file then.
        var target = ScannerTest.refusesWrites(readOnly) ? readOnly + "/result.png" : readOnly + "/missing/result.png";
        tc.exportTo(tab, target);
        tryVerify(function () { return tc.texts().indexOf("Export failed") >= 0; }, shell.patience, "a warning");
        verify(!ScannerTest.exists(target));
        verify(!tab.isSaving);
        verify(!tc.one("exportOverlay").visible);
    }
}
