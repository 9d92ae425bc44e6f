import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"
import "../performance_boost"

// The first of two suites in one program: its bench gives the page an adapter whose driver has
// Energy-Efficient Ethernet, as this system's facilities find it, and the page switches it there.
// The suite after it (tst_boost_page_first.qml) meets a program this bench has left.
TestCase {
    id: tc

    name: "BoostBenchFirst"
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
        // The adapter's driver stands in before the program makes the page's controllers.
        BoostTestbench.clearErrorDialogs();
        BoostTestbench.useAdapterDrivers([{ name: "enp3s0", hasEee: true, enabled: false }]);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // Power-saving that the adapter's driver has off reads as switched off, and switching it
    // back on reaches that driver.
    function test_theSwitchGivesTheDriversAdapterItsPowerSavingBack() {
        const key = "disableEnergyEffEthernet";
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        tryVerify(function () { return tab.getCheckPermission(key); }, 10000, "the adapter is offered");
        tryVerify(function () { return flow.toggleOf(key).checked && !flow.toggleOf(key)._loading; }, 10000,
                  "the switch shows the driver's power-saving off");
        flow.page.scrollPageTo(flow.card(key));
        shell.waitForIdle();
        flow.click(flow.toggleOf(key));
        const dialog = flow.find("confirmationDialog", flow.card(key));
        tryVerify(function () { return dialog.opened; }, 5000, "the confirmation opens");
        flow.click(flow.find("rightButton", dialog.footer));
        tryCompare(ZodAvevaController, key, false, 10000);
        tryVerify(function () { return !flow.toggleOf(key)._loading; }, 10000, "no spinner left");
        compare(BoostTestbench.adapterChanges(), ["enp3s0 on"]);
        compare(BoostTestbench.errorDialogs(), []);
    }
}
