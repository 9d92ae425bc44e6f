import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// A graphics card switched on in an earlier run: its driver forgot the profile with the
// computer's restart, and the apply at this start is refused. The switch reads off and the window
// says why, as for a switch refused by a click.
TestCase {
    id: tc

    name: "BoostGpuStartup"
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
        BoostTestbench.useAmdgpuCard(true);
        BoostTestbench.refuseAmdgpuWrites();
        BoostTestbench.setStoredGpuHighPerformance(true);
        shell.start();
    }

    function cleanupTestCase() {
        flow.closeDialogs();
        shell.stop();
    }

    function test_aProfileRefusedAtStartIsNotShownInForce() {
        // The login by hand: the harness's own closes the dialogs the start brings up.
        tryVerify(function () { return LoginController.isLoginInProgress() === false; }, shell.patience);
        verify(LoginController.startLogin(VelquorTest.demoEmail, VelquorTest.demoPassword, false));
        shell.waitForPage("HomePage");
        const modal = shell.find("modalDialogForErrorInterface");
        let shown = "";
        tryVerify(function () {
            if (!modal.active)
                return false;
            if (modal.bodyText.indexOf("gaming profile was not applied") >= 0) {
                shown = modal.headerText + ": " + modal.bodyText;
                return true;
            }
            // Another of the start's dialogs comes first.
            if (modal.item)
                modal.item.close();
            return false;
        }, 20000, "the window shows the refusal");
        verify(shown.indexOf("Cannot switch state: The graphics card's gaming profile was not applied.") === 0, shown);
        verify(shown.indexOf("Failed to raise the power cap") > 0, shown);
        compare(BoostTestbench.errorDialogs().filter(text => text.indexOf("gaming profile") >= 0).length, 1);
        shell.dismissStartupPrompts();

        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        tryVerify(function () { return tab.getCheckPermission("enableGpuHighPerformance"); }, 10000,
                  "the card of the amdgpu driver is offered");
        tryCompare(ZodAvevaController, "enableGpuHighPerformance", false, 10000);
        verify(!BoostTestbench.storedGpuHighPerformance(), "the stored switch follows what is in force");
        flow.page.scrollPageTo(flow.card("enableGpuHighPerformance"));
        verify(!flow.toggleOf("enableGpuHighPerformance").checked, "the switch reads off");
    }
}
