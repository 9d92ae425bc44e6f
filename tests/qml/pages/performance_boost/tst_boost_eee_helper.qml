import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// "Turn off Network power-saving" as a user's program switches it: the kernel refuses the user, so
// the program asks its helper, whose own session switches the adapter over the program's real
// link (the link trusts only root's socket: elsewhere the case skips). The link of an adapter is
// every user's, and the helper switches one only a few times a minute: the change past that bound
// is refused, and the window says so in its own words rather than that the change needs
// administrator rights, which the helper has.
TestCase {
    id: tc

    name: "BoostEeeHelper"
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

    readonly property string key: "disableEnergyEffEthernet"
    // Why the helper's session cannot serve here, if it cannot.
    property string unavailable: ""

    function initTestCase() {
        BoostTestbench.clearErrorDialogs();
        tc.unavailable = BoostTestbench.useHelperAdapterEee("enp3s0");
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function init() {
        if (tc.unavailable !== "")
            skip(tc.unavailable);
        BoostTestbench.clearErrorDialogs();
    }

    function cleanup() {
        flow.closeDialogs();
    }

    function switchOnce() {
        flow.page.scrollPageTo(flow.card(tc.key));
        shell.waitForIdle();
        flow.click(flow.toggleOf(tc.key));
        const dialog = flow.find("confirmationDialog", flow.card(tc.key));
        tryVerify(function () { return dialog.opened; }, 5000, "the confirmation opens");
        flow.click(flow.find("rightButton", dialog.footer));
        const toggle = flow.toggleOf(tc.key);
        tryVerify(function () { return !toggle._loading; }, 10000, "no spinner left");
    }

    function test_01_aChangePastTheHelpersBoundReadsTheHelpersReason() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        tryVerify(function () { return tab.getCheckPermission(tc.key); }, 10000, "the adapter is offered");
        for (let i = 0; i < 4; ++i) {
            const before = !!ZodAvevaController.disableEnergyEffEthernet;
            tc.switchOnce();
            tryCompare(ZodAvevaController, tc.key, !before, 10000);
            compare(BoostTestbench.errorDialogs(), [], "change " + (i + 1) + " is made");
        }
        compare(BoostTestbench.helperAdapterWrites(), 4);

        const before = !!ZodAvevaController.disableEnergyEffEthernet;
        tc.switchOnce();
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "the refusal");
        const reason = "Energy-Efficient Ethernet of enp3s0 was not switched: The adapter's "
                + "Energy-Efficient Ethernet was switched as often as the helper allows (4 changes within "
                + "60 seconds), since each switch may renegotiate the link for every user of this computer: "
                + "try again later.";
        compare(BoostTestbench.errorDialogs()[0],
                "Cannot switch state: Failed to switch Energy Efficient Ethernet state\n\n" + reason);
        tryVerify(function () { return flow.texts().some(text => text.indexOf("as often as the helper allows") >= 0); },
                  5000, "the window shows the reason");
        verify(!flow.texts().some(text => text.indexOf("administrator rights") >= 0));
        shell.savePicture("performance_boost", "tweaks_eee_helper_bound");
        flow.closeDialogs();
        compare(!!ZodAvevaController.disableEnergyEffEthernet, before);
        compare(flow.toggleOf(tc.key).checked, before, "the switch as before");
        compare(BoostTestbench.helperAdapterWrites(), 4);
    }
}
