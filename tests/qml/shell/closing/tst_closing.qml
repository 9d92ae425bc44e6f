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

    function test_closeWithoutTrayOrSurveyShutsDown() {
        shell.start();
        shell.login();
        verify(!shell.main.trayAvailable, "no system tray under the test display");
        verify(shell.main.npsCloseSurvey === null, "the feed offers no survey");
        GeneralSettingsController.minimizeVelquor = true;
        shell.main.close();
        // The close neither hid the window nor waited for a survey: the shutdown's busy overlay.
        var busy = shell.find("blurComponent");
        tryVerify(function () { return busy.active && busy.statusText === "Closing Velquor"; });
        verify(!shell.find("npsCloseModalLoader").active);
        verify(shell.main.visible);
    }
}
