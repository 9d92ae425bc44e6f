import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"
import "../performance_boost"

// The second of two suites in one program (after tst_boost_bench_first.qml, whose bench and
// engine are gone): the page's controllers are made before this suite uses a bench, so they
// must be the program's own, over the simulated system, and not over the adapter drivers the
// bench before stood in with.
TestCase {
    id: tc

    name: "BoostPageFirst"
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

    readonly property string adapterClass:
        "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\0001"

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // The simulated system's adapter keeps its power-saving in its branch of the configuration
    // hive: "0..." off, anything else on.
    function systemPowerSaving() {
        return !BoostTestbench.hiveString("machine", tc.adapterClass, "*EEE").startsWith("0");
    }

    function confirm(key) {
        const dialog = flow.find("confirmationDialog", flow.card(key));
        tryVerify(function () { return dialog.opened; }, 5000, "the confirmation opens");
        flow.click(flow.find("rightButton", dialog.footer));
    }

    // The switch reads the simulated system's adapter, and turning power-saving off writes it
    // there.
    function test_theSwitchFollowsTheProgramsOwnSystem() {
        const key = "disableEnergyEffEthernet";
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        tryVerify(function () { return tab.getCheckPermission(key); }, 10000, "the adapter is offered");
        // Only now a bench: the controllers above were made without one.
        verify(tc.systemPowerSaving(), "the simulated adapter has power-saving on");
        tryVerify(function () { return !flow.toggleOf(key).checked && !flow.toggleOf(key)._loading; }, 10000,
                  "the switch shows the system's power-saving on");
        flow.page.scrollPageTo(flow.card(key));
        shell.waitForIdle();
        flow.click(flow.toggleOf(key));
        tc.confirm(key);
        tryCompare(ZodAvevaController, key, true, 10000);
        tryVerify(function () { return !tc.systemPowerSaving(); }, 10000,
                  "the simulated adapter's power-saving is off");
        compare(BoostTestbench.errorDialogs(), []);
    }
}
