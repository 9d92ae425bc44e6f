import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The keyboard shortcuts of runs with "enable-shortcuts": the size mode back and forth with the
// stored mode following, the overlay window and the language cycle.
TestCase {
    id: tc

    name: "Shortcuts"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        verify(AppController.isShortcutsEnabled());
    }

    function cleanupTestCase() {
        AppController.applicationLanguage = "en_US";
        shell.stop();
    }

    function press(key, modifiers) {
        VelquorTest.keyClick(shell.main, key, modifiers);
    }

    function test_sizeModeTwice() {
        var first = shell.main.resizeAspectRatio;
        var firstMode = AppController.applicationWindowSize;
        press(Qt.Key_R, Qt.ControlModifier);
        tryVerify(function () { return shell.main.resizeAspectRatio === (first === 1 ? 0.75 : 1); });
        compare(AppController.applicationWindowSize, first === 1 ? 1 : 0);
        press(Qt.Key_R, Qt.ControlModifier);
        tryVerify(function () { return shell.main.resizeAspectRatio === first; });
        compare(AppController.applicationWindowSize, firstMode);
    }

    function test_overlayWindowToggles() {
        verify(!shell.hud.visible);
        press(Qt.Key_O, Qt.ControlModifier);
        tryVerify(function () { return shell.hud.visible; });
        press(Qt.Key_O, Qt.ControlModifier);
        tryVerify(function () { return !shell.hud.visible; });
    }

    function test_languageCycle_data() {
        return [
            { tag: "en_US", from: "en_US", to: "pt_BR" },
            { tag: "vi_VN wraps", from: "vi_VN", to: "en_US" },
            { tag: "ar_SA is not cycled", from: "ar_SA", to: "en_US" }
        ];
    }

    function test_languageCycle(data) {
        AppController.applicationLanguage = data.from;
        compare(shell.main.nextLanguage(data.from), data.to);
        press(Qt.Key_L, Qt.ControlModifier);
        tryCompare(AppController, "applicationLanguage", data.to);
    }
}
