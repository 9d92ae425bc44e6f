import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// "Ultimate performance mode" left on when the program last ended, on this system's power
// profiles (a stand-in of the daemon on a private bus): the hold ended with that run, and the
// daemon refuses it at this start. The card says so, with the daemon's reason, and its switch
// reads off; the user's click takes the hold, and the notice goes.
TestCase {
    id: tc

    name: "BoostPowerStart"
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
        if (!BoostTestbench.usePowerProfilesDaemon())
            skip("no message bus can start here");
        BoostTestbench.setStoredPowerProfileHeld(true);
        BoostTestbench.refusePowerProfileHolds(true);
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

    function test_aHoldRefusedAtStartIsSaidOnTheCard() {
        flow.open(0);
        const toggle = flow.toggleOf("enableUltimatePerfPlan");
        tryVerify(function () { return toggle.enabled; }, 10000, "offered once the daemon answered");
        const refusal = "Ultimate performance mode was on when Velquor last ran, and the system did not "
                + "hold the performance power profile again at this start. The reason: the system did not "
                + "authorise it.";
        tryVerify(function () { return glyphTitle("enableUltimatePerfPlan") === refusal; }, 10000,
                  "the card says why: " + glyphTitle("enableUltimatePerfPlan"));
        verify(!toggle.checked, "the switch reads off");
        compare(BoostTestbench.powerProfile(), "balanced");
        const info = flow.find("settingInfo", flow.card("enableUltimatePerfPlan"));
        mouseMove(info, info.width / 2, info.height / 2);
        const tooltip = flow.find("settingInfoTooltip", flow.card("enableUltimatePerfPlan"));
        tryVerify(function () { return tooltip.visible; }, 5000, "the reason shows on hover");
        shell.savePicture("performance_boost", "tweaks_power_profile_refused_at_start");

        BoostTestbench.refusePowerProfileHolds(false);
        flow.click(toggle);
        tryVerify(function () { return toggle.checked; }, 10000, "the switch reads on");
        compare(BoostTestbench.powerProfile(), "performance");
        compare(glyphTitle("enableUltimatePerfPlan"), "");
    }
}
