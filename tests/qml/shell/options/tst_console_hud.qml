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
        shell.start();
    }

    function cleanupTestCase() {
        shell.stop();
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
        var shown = VelquorTest.visibleTexts(console);
        verify(shown.indexOf("<font color=''>[Info] [ImagesCache] line 19</font>") >= 0, "the newest line shows");
        verify(shown.indexOf("<font color=''>[Info] [ImagesCache] line 14</font>") < 0, "the oldest went");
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
}
