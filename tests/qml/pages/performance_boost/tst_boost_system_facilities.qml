import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The System tweaks tab over this system's own facilities: the power profiles daemon (a
// stand-in on a private bus) behind "Ultimate performance mode", logind (a stand-in too) behind
// the restart the restart notice offers, and a keyboard without an X display behind quick keys.
// Each switch is offered where its facility answers and names the reason where it does not; a
// restart that is refused says why, and nothing says it happened.
TestCase {
    id: tc

    name: "BoostSystemFacilities"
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
        if (!BoostTestbench.usePowerProfilesDaemon() || !BoostTestbench.useLogind())
            skip("no message bus can start here");
        BoostTestbench.useKeyboardWithoutDisplay();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function glyphTitle(key) {
        const card = flow.card(key);
        flow.page.scrollPageTo(card);
        shell.waitForIdle();
        const info = flow.find("settingInfo", card);
        return info.visible ? info.glyph.title : "";
    }

    // The switch holds the performance profile; the user's own pick ends the hold, and the switch
    // follows.
    function test_01_thePowerPlanSwitchHoldsThePerformanceProfile() {
        flow.open(0);
        const toggle = flow.toggleOf("enableUltimatePerfPlan");
        tryVerify(function () { return toggle.enabled; }, 10000, "offered once the daemon answered");
        compare(glyphTitle("enableUltimatePerfPlan"), "");
        verify(!toggle.checked);
        compare(BoostTestbench.powerProfile(), "balanced");
        flow.click(toggle);
        tryVerify(function () { return toggle.checked; }, 10000, "the switch reads on");
        compare(BoostTestbench.powerProfile(), "performance");
        compare(BoostTestbench.powerProfileHolds(), 1);
        shell.savePicture("performance_boost", "tweaks_power_profile_held");

        BoostTestbench.userPicksPowerProfile("power-saver");
        tryVerify(function () { return !toggle.checked; }, 10000, "the user's pick ended the hold");
        compare(BoostTestbench.powerProfile(), "power-saver");
        compare(BoostTestbench.errorDialogs(), []);
    }

    function test_02_withoutItsProfileOrItsDaemonThePowerPlanSaysWhy_data() {
        return [
            { tag: "no performance profile", profiles: ["power-saver", "balanced"], running: true,
              reason: "This computer offers no performance power profile: the power profiles daemon lists only power-saver, balanced." },
            { tag: "no daemon", profiles: ["power-saver", "balanced", "performance"], running: false,
              reason: "The power profiles daemon (power-profiles-daemon), which switches this system's power profiles, is not running: install it, or start it with \"systemctl start power-profiles-daemon\"." }
        ];
    }

    function test_02_withoutItsProfileOrItsDaemonThePowerPlanSaysWhy(data) {
        flow.open(0);
        const toggle = flow.toggleOf("enableUltimatePerfPlan");
        BoostTestbench.offerPowerProfiles(data.profiles);
        BoostTestbench.setPowerProfilesDaemonRunning(data.running);
        tryVerify(function () { return !toggle.enabled; }, 10000, "no longer offered");
        tryVerify(function () { return glyphTitle("enableUltimatePerfPlan") === data.reason; }, 10000,
                  "the card names the reason");
        const info = flow.find("settingInfo", flow.card("enableUltimatePerfPlan"));
        mouseMove(info, info.width / 2, info.height / 2);
        const tooltip = flow.find("settingInfoTooltip", flow.card("enableUltimatePerfPlan"));
        tryVerify(function () { return tooltip.visible; }, 5000, "the reason shows on hover");
        shell.savePicture("performance_boost", "tweaks_power_profile_" + data.tag.replace(/ /g, "_"));
        mouseClick(toggle);
        wait(200);
        verify(!toggle.checked);
        compare(BoostTestbench.powerProfileHolds(), 0);

        // The daemon comes back with its profile: the switch is offered again.
        BoostTestbench.offerPowerProfiles(["power-saver", "balanced", "performance"]);
        BoostTestbench.setPowerProfilesDaemonRunning(true);
        tryVerify(function () { return toggle.enabled; }, 10000, "offered again");
        compare(glyphTitle("enableUltimatePerfPlan"), "");
    }

    function test_03_quickKeysWithoutADisplaySayWhy() {
        flow.open(0);
        const toggle = flow.toggleOf("quickKeys");
        verify(!toggle.enabled);
        compare(glyphTitle("quickKeys"), "There is no X display here whose keyboard repeat could be changed.");
        mouseClick(toggle);
        wait(200);
        verify(!toggle.checked);
        verify(!ZodAvevaController.quickKeys);
    }

    // A tweak that needs a restart offers it; a restart the system refuses says why, and the
    // computer is restarted only where logind allows it.
    function test_04_aRefusedRestartSaysWhy() {
        flow.open(0);
        shell.main.needsRestartToast = false;
        BoostTestbench.setLogindPolkit("denies");
        flow.page.scrollPageTo(flow.card("disableCoreParking"));
        shell.waitForIdle();
        flow.click(flow.toggleOf("disableCoreParking"));
        tryCompare(shell.main, "needsRestartToast", true, 5000, "the restart notice");
        const toast = flow.find("toastMessage");
        tryVerify(function () { return flow.find("actionButton", toast) !== null; }, 10000, "the notice's button");
        flow.click(flow.find("actionButton", toast));
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "the refusal");
        const dialogs = BoostTestbench.errorDialogs();
        compare(dialogs.length, 1);
        compare(dialogs[0], "Failed: Could not restart computer\n\nThe system did not authorise the restart.");
        compare(BoostTestbench.logindReboots(), 1);
        // The window shows it, not only the log.
        tryVerify(function () {
            return flow.texts().some(text => text.indexOf("The system did not authorise the restart.") >= 0);
        }, 10000, "the dialog names the reason");
        shell.savePicture("performance_boost", "tweaks_restart_refused");
        // The restart did not happen: the notice that offers it is back.
        tryVerify(function () { return shell.main.isToastVisible; }, 5000, "the restart notice again");
        compare(toast.message, "Restart your computer to apply the changes");
        compare(BoostTestbench.logindReboots(), 1);
    }

    // A restart the system starts takes the notice away for good: nothing offers it twice.
    function test_05_aStartedRestartTakesItsNoticeAway() {
        flow.closeDialogs();
        flow.open(0);
        shell.main.closeToasts();
        shell.main.needsRestartToast = false;
        BoostTestbench.clearErrorDialogs();
        BoostTestbench.setLogindPolkit("allows");
        const reboots = BoostTestbench.logindReboots();
        flow.page.scrollPageTo(flow.card("disableNtfsLastAccess"));
        shell.waitForIdle();
        flow.click(flow.toggleOf("disableNtfsLastAccess"));
        tryCompare(shell.main, "needsRestartToast", true, 5000, "the restart notice");
        const toast = flow.find("toastMessage");
        tryVerify(function () { return flow.find("actionButton", toast) !== null; }, 10000, "the notice's button");
        flow.click(flow.find("actionButton", toast));
        verify(!shell.main.isToastVisible, "the notice goes as its button is pressed");
        tryVerify(function () { return BoostTestbench.logindReboots() === reboots + 1; }, 10000, "the restart");
        shell.waitForIdle();
        verify(!shell.main.isToastVisible && !shell.main.needsRestartToast, "no notice offers it again");
        compare(BoostTestbench.errorDialogs().length, 0);
    }
}
