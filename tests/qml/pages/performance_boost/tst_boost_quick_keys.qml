import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// "Reduce keyboard input time" on a GNOME session on Wayland, through the program's own core: its
// quick keys write GNOME's key repeat settings (a private key-file backend of the bench's), which
// the compositor applies at once, and give the user's own back when switched off. A run that
// ended with the program's repeat in force (a crash) has the user's given back at the next start.
TestCase {
    id: tc

    name: "BoostQuickKeysGnome"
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
        BoostTestbench.clearErrorDialogs();
        if (!BoostTestbench.useGnomeKeyRepeat(true))
            skip("GNOME's keyboard settings (gsettings-desktop-schemas) are not installed here");
        compare(BoostTestbench.gnomeKeyRepeat(), "170 1 on", "the crashed run's repeat in force");
        shell.start();
        shell.login();
        // The core starts again at the logout: its quick keys meet GNOME's settings there.
        shell.stop();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        // The core starts again at the logout, over the simulated keyboard the next suites use.
        BoostTestbench.useSimulatedKeyboard();
        shell.stop();
    }

    function clickToggle(toggle) {
        flow.page.scrollPageTo(flow.card("quickKeys"));
        shell.waitForIdle();
        flow.click(toggle);
    }

    function test_01_theNextStartGaveTheUsersRepeatBack() {
        compare(BoostTestbench.gnomeKeyRepeat(), "400 25 on");
        compare(BoostTestbench.keptKeyRepeat(), "");
    }

    function test_02_theSwitchWritesGnomesRepeatAndGivesTheUsersBack() {
        flow.open(0);
        const toggle = flow.toggleOf("quickKeys");
        tryVerify(function () { return toggle.enabled; }, 10000, "offered on GNOME");
        verify(!toggle.checked);
        clickToggle(toggle);
        tryVerify(function () { return toggle.checked; }, 10000, "the switch reads on");
        compare(BoostTestbench.gnomeKeyRepeat(), "170 1 on");
        compare(BoostTestbench.keptKeyRepeat(), "3,0,400,25,0");
        verify(ZodAvevaController.quickKeys);
        shell.savePicture("performance_boost", "tweaks_quick_keys_gnome_on");
        clickToggle(toggle);
        tryVerify(function () { return !toggle.checked; }, 10000, "the switch reads off");
        compare(BoostTestbench.gnomeKeyRepeat(), "400 25 on");
        compare(BoostTestbench.keptKeyRepeat(), "");
        compare(BoostTestbench.errorDialogs(), []);
    }
}
