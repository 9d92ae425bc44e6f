import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// "Reduce keyboard input time" on a Wayland desktop that keeps its key repeat neither in GNOME's
// settings nor in KDE's: the card says so, and a click changes nothing.
TestCase {
    id: tc

    name: "BoostQuickKeysElsewhere"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    BoostFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    function initTestCase() {
        BoostTestbench.useKeyboardOfOtherWaylandDesktop();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_01_theCardSaysWhatThisDesktopLacks() {
        flow.open(0);
        const card = flow.card("quickKeys");
        flow.page.scrollPageTo(card);
        shell.waitForIdle();
        const toggle = flow.toggleOf("quickKeys");
        verify(!toggle.enabled);
        const info = flow.find("settingInfo", card);
        verify(info.visible);
        compare(info.glyph.title, "This Wayland desktop keeps its key repeat neither in GNOME's settings nor in KDE's, where a program could change it: set the keyboard's repeat delay and rate in the desktop's own settings.");
        mouseMove(info, info.width / 2, info.height / 2);
        tryVerify(function () { return flow.find("settingInfoTooltip", card).visible; }, 5000, "the reason shows on hover");
        shell.savePicture("performance_boost", "tweaks_quick_keys_other_wayland_desktop");
        mouseClick(toggle);
        wait(200);
        verify(!toggle.checked);
        verify(!ZodAvevaController.quickKeys);
    }
}
