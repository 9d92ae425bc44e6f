import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The System tweaks tab where this system's facilities find the devices they act on: a network
// adapter whose driver has Energy-Efficient Ethernet, and a graphics card of the amdgpu driver
// (its sysfs files in a stand-in tree). Each switch is offered and changes the device, and a
// refusal of the device's driver is shown with its reason and leaves the switch as it was.
TestCase {
    id: tc

    name: "BoostDevices"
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
        // This system's facilities stand in before the program makes its controllers.
        BoostTestbench.clearErrorDialogs();
        BoostTestbench.useAdapterDrivers([{ name: "enp3s0", hasEee: true, enabled: true },
                                          { name: "enp4s0", hasEee: false, enabled: false }]);
        BoostTestbench.useAmdgpuCard(true);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function init() {
        BoostTestbench.clearErrorDialogs();
    }

    function cleanup() {
        BoostTestbench.refuseAdapterChanges("");
        flow.closeDialogs();
    }

    function clickSwitch(key) {
        flow.page.scrollPageTo(flow.card(key));
        shell.waitForIdle();
        flow.click(flow.toggleOf(key));
    }

    function confirm(key) {
        const dialog = flow.find("confirmationDialog", flow.card(key));
        tryVerify(function () { return dialog.opened; }, 5000, "the confirmation opens");
        flow.click(flow.find("rightButton", dialog.footer));
    }

    function settled(key) {
        const toggle = flow.toggleOf(key);
        tryVerify(function () { return !toggle._loading; }, 10000, "no spinner left on " + key);
    }

    // Each card is offered with no reason against it, and its switch changes the device and
    // gives it back.
    function test_01_theSwitchesChangeTheDevicesTheSystemFound() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        tryVerify(function () { return tab.getCheckPermission("enableGpuHighPerformance"); }, 10000,
                  "the card of the amdgpu driver is offered");
        verify(tab.getCheckPermission("disableEnergyEffEthernet"), "the adapter is offered");
        for (const key of ["enableGpuHighPerformance", "disableEnergyEffEthernet"]) {
            verify(!flow.find("settingInfo", flow.card(key)).visible, key + " has no reason shown");
            verify(flow.toggleOf(key).enabled, key + " can be switched");
        }

        tc.clickSwitch("enableGpuHighPerformance");
        tryCompare(ZodAvevaController, "enableGpuHighPerformance", true, 10000);
        tryVerify(function () { return BoostTestbench.amdgpuFile("power1_cap") === "255000000"; }, 10000,
                  "the power cap at the card's highest");
        // The profile writes the card's files one after the other: each is waited for.
        tryVerify(function () {
            return BoostTestbench.amdgpuFile("power_dpm_force_performance_level") === "manual";
        }, 10000, "the performance level set by hand");
        tc.settled("enableGpuHighPerformance");
        tc.clickSwitch("enableGpuHighPerformance");
        tryCompare(ZodAvevaController, "enableGpuHighPerformance", false, 10000);
        tryVerify(function () { return BoostTestbench.amdgpuFile("power1_cap") === "203000000"; }, 10000,
                  "the driver's default power cap");
        tryVerify(function () {
            return BoostTestbench.amdgpuFile("power_dpm_force_performance_level") === "auto";
        }, 10000, "the performance level back with the driver");

        tc.clickSwitch("disableEnergyEffEthernet");
        tc.confirm("disableEnergyEffEthernet");
        tryCompare(ZodAvevaController, "disableEnergyEffEthernet", true, 10000);
        tc.settled("disableEnergyEffEthernet");
        tryVerify(function () { return flow.toggleOf("disableEnergyEffEthernet").checked; }, 5000,
                  "the switch shows it off");
        // Only the adapter whose driver has the feature is switched.
        compare(BoostTestbench.adapterChanges(), ["enp3s0 off"]);
        compare(BoostTestbench.errorDialogs(), []);
    }

    // The driver refuses the user: the dialog names what the change takes, and the switch stays.
    function test_02_aRefusalIsShownWithItsReason() {
        flow.open(0);
        const reason = "Switching Energy-Efficient Ethernet of enp3s0 needs administrator rights "
                + "(CAP_NET_ADMIN): the helper is not running";
        BoostTestbench.refuseAdapterChanges(reason);
        const before = !!ZodAvevaController.disableEnergyEffEthernet;
        tc.clickSwitch("disableEnergyEffEthernet");
        tc.confirm("disableEnergyEffEthernet");
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "an error dialog");
        compare(BoostTestbench.errorDialogs()[0],
                "Cannot switch state: Failed to switch Energy Efficient Ethernet state\n\n" + reason);
        tryVerify(function () { return flow.texts().some(text => text.indexOf(reason) >= 0); }, 5000,
                  "the window shows the reason");
        tc.settled("disableEnergyEffEthernet");
        compare(!!ZodAvevaController.disableEnergyEffEthernet, before);
        compare(flow.toggleOf("disableEnergyEffEthernet").checked, before, "the switch as before");
    }

    function test_03_aCardThatRefusesTheProfileFallsBackAndSaysWhy() {
        flow.open(0);
        BoostTestbench.refuseAmdgpuWrites();
        tc.clickSwitch("enableGpuHighPerformance");
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "an error dialog");
        const dialog = BoostTestbench.errorDialogs()[0];
        verify(dialog.indexOf("Cannot switch state: The graphics card's gaming profile was not applied.") === 0,
               dialog);
        verify(dialog.indexOf("Failed to raise the power cap") > 0, dialog);
        tryCompare(ZodAvevaController, "enableGpuHighPerformance", false, 10000);
        tc.settled("enableGpuHighPerformance");
        verify(!flow.toggleOf("enableGpuHighPerformance").checked, "the switch fell back");
    }
}
