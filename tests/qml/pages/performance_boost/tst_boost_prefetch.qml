import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// "Turn off SuperFetch" over this system's prefetch service: Debian's preload daemon under a
// stand-in of systemd's tool, switched by the helper's own session over the program's real link to
// it (the link trusts only root's socket: elsewhere the cases skip). Where preload is not installed
// the card says that no prefetch service runs here; where it is, the card says the switch changes
// a service every user of the computer shares, stops it and keeps it from starting, and gives
// back what was there before. One the administrator had switched off stays off, and the window
// says why.
TestCase {
    id: tc

    name: "BoostPrefetch"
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

    readonly property string key: "disableSuperFetch"
    readonly property string systemWide: "This stops the system's prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program's helper makes the change."

    // Why the helper's session cannot serve here, if it cannot.
    property string unavailable: ""

    function initTestCase() {
        BoostTestbench.clearErrorDialogs();
        tc.unavailable = BoostTestbench.usePrefetchService("absent", false);
        shell.start();
        shell.login();
    }

    function init() {
        if (tc.unavailable !== "")
            skip(tc.unavailable);
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function glyphTitle() {
        const card = flow.card(tc.key);
        flow.page.scrollPageTo(card);
        shell.waitForIdle();
        const info = flow.find("settingInfo", card);
        return info.visible ? info.glyph.title : "";
    }

    function clickToggle(toggle) {
        flow.page.scrollPageTo(flow.card(tc.key));
        shell.waitForIdle();
        flow.click(toggle);
    }

    function test_01_withoutPreloadTheCardSaysNoPrefetchServiceRunsHere() {
        flow.open(0);
        const toggle = flow.toggleOf(tc.key);
        tryVerify(function () {
            return glyphTitle() === "No prefetch service runs here: Debian's preload daemon (preload.service), which this switch would stop, is not installed.";
        }, 10000, "the card names the reason");
        verify(!toggle.enabled);
        shell.savePicture("performance_boost", "tweaks_prefetch_not_installed");
        flow.page.scrollPageTo(flow.card(tc.key));
        mouseClick(toggle);
        wait(200);
        verify(!toggle.checked);
        compare(BoostTestbench.prefetchService(), "absent");
    }

    function test_02_theSwitchStopsPreloadForEveryoneAndGivesItBack() {
        BoostTestbench.setPrefetchService("enabled", true);
        flow.open(0);
        const toggle = flow.toggleOf(tc.key);
        tryVerify(function () { return toggle.enabled; }, 10000, "offered where preload is installed");
        compare(glyphTitle(), tc.systemWide);
        const info = flow.find("settingInfo", flow.card(tc.key));
        mouseMove(info, info.width / 2, info.height / 2);
        tryVerify(function () { return flow.find("settingInfoTooltip", flow.card(tc.key)).visible; }, 5000,
                  "the card says the change is every user's");
        shell.savePicture("performance_boost", "tweaks_prefetch_system_wide");
        verify(!toggle.checked);
        clickToggle(toggle);
        tryVerify(function () { return toggle.checked; }, 10000, "the switch reads on");
        compare(BoostTestbench.prefetchService(), "disabled inactive");
        clickToggle(toggle);
        tryVerify(function () { return !toggle.checked; }, 10000, "the switch reads off");
        compare(BoostTestbench.prefetchService(), "enabled active");
        compare(BoostTestbench.errorDialogs(), []);
    }

    function test_03_aServiceTheAdministratorSwitchedOffStaysOff() {
        BoostTestbench.setPrefetchService("disabled", false);
        BoostTestbench.clearErrorDialogs();
        flow.open(0);
        const toggle = flow.toggleOf(tc.key);
        tryVerify(function () { return toggle.enabled && toggle.checked; }, 10000, "off already");
        clickToggle(toggle);
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "the refusal");
        const dialog = BoostTestbench.errorDialogs()[0];
        // The helper's answer, in the program's words: not the rights the change takes.
        compare(dialog, "Cannot switch state: Failed to switch SuperFetch state\n\n"
                + "Velquor's helper did not make the change: The prefetch service was not switched off "
                + "through Velquor's helper, so there is nothing to give back: it stays as it is.");
        tryVerify(function () {
            return flow.texts().some(text => text.indexOf("so there is nothing to give back") >= 0);
        }, 10000, "the window names the reason");
        verify(!flow.texts().some(text => text.indexOf("administrator rights") >= 0));
        shell.savePicture("performance_boost", "tweaks_prefetch_off_by_the_administrator");
        flow.closeDialogs();
        verify(toggle.checked);
        compare(BoostTestbench.prefetchService(), "disabled inactive");
    }
}
