import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The System tweaks tab's mode buttons while a tweak waits for another process: a network
// adapter whose driver has Energy-Efficient Ethernet answers only once let go, as a driver behind
// a helper that hangs.
TestCase {
    id: tc

    name: "BoostModeSwitch"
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

    // The window's thread, seen from inside: it ticks while it answers.
    Timer {
        id: ticker

        property int ticks: 0

        interval: 20
        repeat: true
        onTriggered: ++ticker.ticks
    }

    function initTestCase() {
        BoostTestbench.clearErrorDialogs();
        BoostTestbench.useAdapterDrivers([{ name: "enp3s0", hasEee: true, enabled: true }]);
        BoostTestbench.useAmdgpuCard(false);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        BoostTestbench.stallAdapterChanges(false);
        BoostTestbench.refusePowerPlanActivation(false);
        shell.stop();
    }

    // High performance by its button while the adapter's change waits: the change runs off the
    // window's thread, whose timer ticks on while the mode buttons and cards wait, and the mode
    // and the restart notice are worked out once the writes have ended; Default goes back.
    function test_01_highPerformanceWaitsForAStalledAdapterOffTheWindowsThread() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        tryVerify(function () { return tab.getCheckPermission("disableEnergyEffEthernet"); }, 10000,
                  "the adapter is offered");
        compare(tab.activeMode, "default");
        shell.main.needsRestartToast = false;
        const buttons = flow.find("buttonsRow");
        BoostTestbench.stallAdapterChanges(true);
        try {
            flow.click(flow.find("highPerformanceButton"));
            const dialog = flow.find("dialogNetworkConfirmation");
            tryVerify(function () { return dialog.opened; }, 5000, "the network warning opens");
            flow.click(flow.find("rightButton", dialog.footer));
            tryVerify(function () { return BoostTestbench.stalledAdapterChanges() === 1; }, 10000,
                      "the adapter's change waits");
            ticker.ticks = 0;
            ticker.start();
            tryVerify(function () { return ticker.ticks >= 5; }, 5000,
                      "the window's timer ticks while the change waits");
            compare(BoostTestbench.stalledAdapterChanges(), 1, "the change ended before the ticks");
            verify(tab.switching);
            const progress = flow.find("modeSwitchProgress");
            verify(progress.visible, "the tab shows where the switch is");
            verify(progress.text.indexOf("Turn off Network power-saving") >= 0, progress.text);
            // The cards show what the switch has done so far, and take no click of their own.
            verify(flow.toggleOf("disableWinPerfCounters").checked, "a switched tweak shows off");
            verify(!flow.toggleOf("disableCoreParking").checked, "a tweak not reached yet shows on");
            mouseClick(flow.toggleOf("quickKeys"));
            compare(ZodAvevaController.pendingWrites, 1, "a card's click started a write");
            verify(!ZodAvevaController.quickKeys);
            shell.savePage("performance_boost", "mode_switch_waiting");
            verify(!buttons.enabled, "the mode buttons take another switch");
            compare(tab.activeMode, "default", "the mode was worked out before the writes ended");
            verify(!shell.main.needsRestartToast, "a restart asked for before the writes ended");
        } finally {
            ticker.stop();
            BoostTestbench.stallAdapterChanges(false);
        }
        tryCompare(tab, "activeMode", "highPerformance", 20000);
        verify(!tab.switching);
        verify(buttons.enabled);
        verify(shell.main.needsRestartToast, "counters, cores and last access need a restart");
        compare(BoostTestbench.adapterChanges(), ["enp3s0 off"]);
        compare(BoostTestbench.errorDialogs(), []);

        flow.click(flow.find("defaultButton"));
        tryCompare(tab, "activeMode", "default", 20000);
        verify(!tab.switching);
        compare(BoostTestbench.adapterChanges(), ["enp3s0 off", "enp3s0 on"]);
        shell.main.needsRestartToast = false;
        shell.main.closeToasts();
    }

    // The page is left while the adapter's change waits: the switch goes on to its end without
    // the page, a page opened meanwhile shows it under way, the tweaks after the waiting one are
    // switched, the restart notice comes for them, and the notice that the window shows wherever
    // the user is names the tweak the system refused, with its reason.
    function test_02_leavingThePageDuringAHeldWriteFinishesTheSwitch() {
        flow.open(0);
        let tab = flow.find("systemTweaksTab");
        compare(tab.activeMode, "default");
        shell.main.needsRestartToast = false;
        shell.main.closeToasts();
        BoostTestbench.clearErrorDialogs();
        BoostTestbench.refusePowerPlanActivation(true);
        BoostTestbench.stallAdapterChanges(true);
        try {
            flow.click(flow.find("highPerformanceButton"));
            const dialog = flow.find("dialogNetworkConfirmation");
            tryVerify(function () { return dialog.opened; }, 5000, "the network warning opens");
            flow.click(flow.find("rightButton", dialog.footer));
            tryVerify(function () { return BoostTestbench.stalledAdapterChanges() === 1; }, 10000,
                      "the adapter's change waits");
            shell.navigate("views/Profile/Profile", "Profile", undefined, true);
            verify(PerformanceModeSwitch.running, "the switch went with the page");
            // Back on the page, the new tab shows the switch under way and takes no other.
            flow.open(0);
            tab = flow.find("systemTweaksTab");
            verify(tab.switching);
            verify(!flow.find("buttonsRow").enabled);
            shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        } finally {
            BoostTestbench.stallAdapterChanges(false);
        }
        tryVerify(function () { return !PerformanceModeSwitch.running; }, 20000, "the switch ends");
        verify(ZodAvevaController.disableEnergyEffEthernet, "the waiting change took");
        for (const key of ["disableGameBar", "disableCoreParking", "disableNtfsLastAccess", "disableWindowsSearch"])
            verify(ZodAvevaController[key], key + " after the waiting change was never written");
        verify(!ZodAvevaController.enableUltimatePerfPlan);
        verify(shell.main.needsRestartToast, "what switched needs a restart");
        flow.waitForTextWith(["Ultimate performance mode: Failed to optimize Power Plan"], 10000);
        verify(flow.shows("High performance: not every tweak was switched on"));

        BoostTestbench.refusePowerPlanActivation(false);
        flow.closeDialogs();
        flow.open(0);
        tab = flow.find("systemTweaksTab");
        compare(tab.activeMode, "custom");
        flow.click(flow.find("defaultButton"));
        tryVerify(function () { return !PerformanceModeSwitch.running; }, 20000, "the switch back ends");
        tryCompare(tab, "activeMode", "default");
        shell.main.needsRestartToast = false;
        shell.main.closeToasts();
    }
}
