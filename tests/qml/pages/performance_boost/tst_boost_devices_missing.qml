import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The System tweaks tab where this system's facilities answer but find nothing to act on: no
// network adapter whose driver has Energy-Efficient Ethernet, no graphics card of NVIDIA's
// library or the amdgpu driver. Each card says so, and its switch is not offered.
TestCase {
    id: tc

    name: "BoostDevicesMissing"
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
        BoostTestbench.useAdapterDrivers([{ name: "enp2s0", hasEee: false, enabled: false }]);
        BoostTestbench.useAmdgpuCard(false);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_01_eachCardSaysWhatWasNotFound_data() {
        return [
            { tag: "network power saving", key: "disableEnergyEffEthernet",
              reason: "None of this computer's network adapters has Energy-Efficient Ethernet." },
            { tag: "graphics card", key: "enableGpuHighPerformance",
              reason: "No graphics card here can be tuned: neither an NVIDIA card with its driver's "
                      + "management library (libnvidia-ml.so.1) nor a card of AMD's amdgpu driver was found." }
        ];
    }

    function test_01_eachCardSaysWhatWasNotFound(data) {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        tryVerify(function () { return !tab.getCheckPermission(data.key); }, 10000, "not offered");
        const card = flow.card(data.key);
        flow.page.scrollPageTo(card);
        shell.waitForIdle();
        const info = flow.find("settingInfo", card);
        tryVerify(function () { return info.visible && info.glyph.title === data.reason; }, 10000,
                  "the card's glyph holds the reason");
        // The user reads it where the glyph points.
        mouseMove(info, info.width / 2, info.height / 2);
        const tooltip = flow.find("settingInfoTooltip", card);
        tryVerify(function () { return tooltip.visible; }, 5000, "the reason shows on hover");
        compare(tooltip.title, data.reason);
        shell.savePicture("performance_boost", "tweaks_not_found_" + data.key);
        // Nothing can be switched, nothing was asked of the system, and nothing says it was.
        const toggle = flow.toggleOf(data.key);
        verify(!toggle.enabled);
        verify(!toggle.checked);
        mouseClick(toggle);
        wait(200);
        verify(!toggle.checked);
        compare(BoostTestbench.adapterChanges(), []);
        verify(!ZodAvevaController.enableGpuHighPerformance);
        compare(BoostTestbench.errorDialogs(), []);
    }
}
