import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// What the window draws: its rounded corners with and without the blurred copy, and a glyph for
// every icon code point the shell writes.
TestCase {
    id: tc

    name: "Pixels"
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
        shell.main.blur = false;
        shell.stop();
    }

    function alpha(x, y) {
        var pixel = VelquorTest.windowPixel(shell.main, x, y);
        return parseInt(pixel.substring(1, 3), 16);
    }

    function checkCorners() {
        var w = shell.main.width;
        var h = shell.main.height;
        // Outside a 20 px radius at each corner nothing is drawn; well inside it, the page is.
        var corners = [[1, 1], [w - 2, 1], [1, h - 2], [w - 2, h - 2]];
        for (var i = 0; i < corners.length; ++i)
            compare(alpha(corners[i][0], corners[i][1]), 0, "corner " + corners[i]);
        compare(alpha(25, 25), 255);
        compare(alpha(w - 26, h - 26), 255);
    }

    function test_roundedWindow() {
        shell.waitForIdle();
        checkCorners();
    }

    function test_blurredCopyKeepsTheCorners() {
        shell.main.blur = true;
        tryVerify(function () { return shell.find("multiEffectLoader").status === Loader.Ready; });
        shell.waitForIdle();
        checkCorners();
        shell.main.blur = false;
    }

    function test_everyShellIconHasAGlyph() {
        var files = ["Main.qml", "PagesLoader.qml", "DialogQueue.qml", "components/Velquor_Page.qml",
                     "views/Shared/Navbar.qml", "views/Shared/Sidebar.qml", "views/Shared/SidebarModelDelegate.qml",
                     "views/LoadingScreen/LoadingScreen.qml"];
        var codes = VelquorTest.iconCodePoints(files);
        verify(codes.length >= 20, "the shell's icons: " + codes);
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }
}
