import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../../../support"
import "../core"

// The game page's in-game overlay switch in the real shell over the program's core, for the data
// set's game 36, which the service's configuration names as an overlay game: with the hardware
// monitor off the switch asks first; confirming turns monitoring on, switches the performance
// counters back on and asks the simulated platform for one restart.
TestCase {
    id: tc

    name: "OverlayOverCore"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    GameFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    function initTestCase() {
        shell.start();
        // The overlay supports the data set's game 36 only through the service's configuration.
        const config = JSON.stringify({ data: [{ key: "win_overlay",
                                                 value: JSON.stringify({ overlay_config: [{ apps: [36] }] }) }] });
        compare(GameTest.testbed(VelquorTest.testbedPort, "POST", "/testbed/remote-config", config), 200);
        shell.login();
    }

    function cleanupTestCase() {
        flow.finish();
    }

    function init() {
        flow.clearGame();
        flow.closeSnackbars();
        flow.markSnackbars();
    }

    function test_overlay_switch() {
        SysMonController.enabled = false;
        ZodAvevaController.disableWinPerfCounters = true;
        VelquorTest.clearCoreDialogs();
        flow.openGame(36, "Desert Realm");
        tryVerify(() => GamePageController.supportsOverlay, shell.patience);
        const toggle = flow.part("overlayToggleSwitch");
        verify(toggle.visible);
        const restarts = GameTest.restartRequests();
        // The monitor is off: the switch snaps back and the activation dialog asks.
        flow.click(toggle);
        verify(!toggle.checked);
        const loader = flow.part("modalOverlayConfirm");
        tryVerify(() => loader.active && loader.item && loader.item.opened);
        compare(loader.item.buttonRightText, "Restart PC to apply changes");
        // The counters' tweak by the name this desktop's tweaks tab gives it.
        verify(loader.item.subBodyText.indexOf("\"Turn off performance counters\"") >= 0, loader.item.subBodyText);
        verify(loader.item.subBodyText.indexOf("Windows") < 0, loader.item.subBodyText);
        shell.savePicture("game", "overlay_dialog");
        loader.item.leftButtonClicked();
        tryVerify(() => !loader.active);
        verify(!SysMonController.enabled);
        verify(ZodAvevaController.disableWinPerfCounters);
        compare(GameTest.restartRequests(), restarts);
        verify(!GamePageController.overlayEnabled);
        // Confirmed: monitoring on, counters on again, one restart asked, overlay on.
        flow.click(toggle);
        tryVerify(() => loader.active && loader.item && loader.item.opened);
        loader.item.rightButtonClicked();
        tryVerify(() => !loader.active);
        verify(SysMonController.enabled);
        verify(!ZodAvevaController.disableWinPerfCounters);
        compare(GameTest.restartRequests(), restarts + 1);
        verify(GamePageController.overlayEnabled);
        verify(toggle.checked);
        verify(!shell.main.overlay);
        // With the monitor on, the switch toggles at once.
        flow.click(toggle);
        verify(!GamePageController.overlayEnabled);
        flow.click(toggle);
        verify(GamePageController.overlayEnabled);
        verify(!loader.active);
        compare(GameTest.restartRequests(), restarts + 1);
        GamePageController.overlayEnabled = false;
        SysMonController.enabled = false;
    }
}
