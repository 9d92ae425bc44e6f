import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// Closing the window ends the run: with minimise-to-tray on but no tray to hide in, and no
// survey in the feed, the close goes straight on to the shutdown. A suite of its own, since the
// core does not start again after it.
TestCase {
    id: tc

    name: "Closing"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    // The settings page says so first: minimise-to-tray cannot apply here, and why; the close
    // then quits as it says.
    function test_closeWithoutTrayOrSurveyShutsDown() {
        shell.start();
        shell.login();
        verify(!shell.main.trayAvailable, "no system tray under the test display");
        verify(shell.main.npsCloseSurvey === null, "the feed offers no survey");
        GeneralSettingsController.minimizeVelquor = false;
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        const toggle = shell.findByObjectName(shell.find("configLine_minimizeVelquor"), "toggleSwitch");
        shell.clickSettled(toggle, function () { return GeneralSettingsController.minimizeVelquor === true; },
                           "the switch is on");
        const note = shell.find("trayUnavailableNote");
        verify(note !== null && note.visible, "the setting says it cannot apply");
        compare(note.text, "This setting cannot apply here: this desktop shows no system tray (no tray or "
                + "status notifier host runs), so closing the window quits Velquor, after asking while "
                + "games are routed.");
        verify(!note.truncated, "the note is shown whole");
        shell.main.close();
        // The close neither hid the window nor waited for a survey: the shutdown's busy overlay.
        var busy = shell.find("blurComponent");
        tryVerify(function () { return busy.active && busy.statusText === "Closing Velquor"; });
        verify(!shell.find("npsCloseModalLoader").active);
        verify(shell.main.visible);
    }
}
