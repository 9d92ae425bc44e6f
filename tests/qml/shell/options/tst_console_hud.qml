import QtQuick
import QtTest
import VelquorFrames
import velquor
import VelquorTest
import "../../support"

// The console window of "debug-banners" runs and the overlay HUD of "debug-overlay" runs.
TestCase {
    id: tc

    name: "ConsoleAndHud"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        VelquorTest.recordLog();
        shell.start();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // The console's text as a user reads it, a line each.
    function consoleText() {
        var view = shell.findByObjectName(shell.root.consoleWindow.contentItem, "logList");
        return view.getText(0, view.length).replace(/\u2029/g, "\n");
    }

    function test_consoleReopensForItsFirstLineAndKeepsTheLatest() {
        var console = shell.root.consoleWindow;
        verify(console !== null, "the console exists with debug-banners");
        console.close();
        verify(!console.visible);
        AppController.newLogLine("<font color='orange'>[Warning] [RemoteConfig] first</font>");
        tryVerify(function () { return console.visible; });
        console.close();
        AppController.newLogLine("<font color=''>[Info] [RemoteConfig] second</font>");
        wait(50);
        verify(!console.visible, "closed after its first line, it stays closed");
        console.maxLines = 5;
        for (var i = 0; i < 20; ++i)
            AppController.newLogLine("<font color=''>[Info] [ImagesCache] line " + i + "</font>");
        compare(console.lineCount, 5);
        var shown = tc.consoleText().split("\n");
        compare(shown.length, 5);
        compare(shown[4], "[Info] [ImagesCache] line 19", "the newest line shows");
        compare(shown[0], "[Info] [ImagesCache] line 15", "the oldest went");
        console.maxLines = 5000;
        AppController.newLogLine("<font color='orange'>[Warning] [RemoteConfig] a warning line</font>");
        AppController.newLogLine("<font color='red'>[Error] BannerCarousel an error line</font>");
        AppController.newLogLine("<font color=''>[Info] [ImagesCache] an info line &lt;b&gt;escaped&lt;/b&gt;</font>");
        console.show();
        Frames.waitForFrame(console, 2000);
        verify(VelquorTest.saveWindowImage(console, VelquorTest.artifactsDir("pages/shell") + "/console.png"));
    }

    function test_hudTexts() {
        var hud = shell.hud;
        var texts = function () { return VelquorTest.visibleTexts(hud); };
        hud.show();
        tryVerify(function () { return hud.visible; });
        var shown = texts();
        verify(shown.indexOf(SysMonController.fps > 0 ? SysMonController.fps + " FPS" : "\u2014\u2014 FPS") >= 0, shown);
        verify(shown.indexOf(SysMonController.overlayPing > 0 ? SysMonController.overlayPing + " ms" : "\u2014\u2014 ms") >= 0, shown);
        verify(shown.indexOf("GPU " + SysMonController.gpuUsage + "%") >= 0, shown);
        verify(shown.indexOf("CPU " + SysMonController.cpuUsage + "%") >= 0, shown);
        verify(AppController.debugOverlay());
        hud.hide();
    }

    function test_hudCentresOnTheReportedMonitor() {
        var hud = shell.hud;
        compare(hud.x, Math.trunc(SysMonController.overlayScreenX + SysMonController.overlayScreenWidth / 2 - hud.width / 2));
        compare(hud.y, SysMonController.overlayScreenY + 5);
        compare(hud.height, 35);
        verify(hud.flags & Qt.WindowTransparentForInput);
        verify(hud.flags & Qt.WindowDoesNotAcceptFocus);
        compare(hud.modality, Qt.NonModal);
    }

    // The console's text is the user's to select and copy, across lines, as in any text view.
    function test_consoleSelectsAndCopiesAcrossLines() {
        var console = shell.root.consoleWindow;
        console.maxLines = 5000;
        AppController.newLogLine("<font color=''>[Info] [RemoteConfig] copy me first</font>");
        AppController.newLogLine("<font color='orange'>[Warning] [RemoteConfig] copy me too</font>");
        console.show();
        tryVerify(function () { return console.visible; });
        Frames.waitForFrame(console, 2000);
        var view = shell.findByObjectName(console.contentItem, "logList");
        var lines = tc.consoleText().split("\n");
        var last = lines.length - 1;
        var start = view.positionToRectangle(tc.consoleText().lastIndexOf(lines[last - 1]));
        var end = view.positionToRectangle(tc.consoleText().length);
        mousePress(view, start.x + 1, start.y + start.height / 2);
        mouseMove(view, (start.x + end.x) / 2, (start.y + end.y) / 2 + end.height / 2, -1, Qt.LeftButton);
        mouseMove(view, end.x + 1, end.y + end.height / 2, -1, Qt.LeftButton);
        mouseRelease(view, end.x + 1, end.y + end.height / 2);
        compare(view.selectedText.replace(/\u2029/g, "\n"),
                "[Info] [RemoteConfig] copy me first\n[Warning] [RemoteConfig] copy me too");
        VelquorTest.keyClick(console, Qt.Key_C, Qt.ControlModifier);
        var pasted = Qt.createQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.PlainText }", tc, "pasted");
        pasted.paste();
        compare(pasted.text, "[Info] [RemoteConfig] copy me first\n[Warning] [RemoteConfig] copy me too");
        pasted.destroy();
    }

    // The overlay window's position lines are the log's, at info level: the first position it
    // takes is written with its size and screen.
    function test_hudWritesWhereItStandsAtInfoLevel() {
        var lines = VelquorTest.logLines("[OverlayHud] Position changed to");
        verify(lines.length >= 1, "a position line");
        compare(lines[0].level, 3, "info");
        verify(/\[OverlayHud\] Position changed to -?\d+ -?\d+ size \d+x35 screen (.+ virtual -?\d+ -?\d+ \d+x\d+ dpr [\d.]+|unresolved)$/
               .test(lines[0].text), lines[0].text);
    }
}
