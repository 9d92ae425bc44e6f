import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../support"
import "../pages/performance_boost"

// The PC boost page's pictures over the simulated system: the System tweaks tab in each mode with
// its dialogs, the DNS Optimizer tab testing, ranked, failed and without an IPv4 adapter, the RAM
// cleaner idle, cleaning, with its routine on and its allow list empty and filled, its error
// modal, and the add-app drawer on both of its tabs. Saved under
// build/test-artifacts/pages/performance_boost/.
TestCase {
    id: tc

    name: "TourPerformanceBoost"
    when: windowShown

    readonly property string folder: "performance_boost"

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
        BoostTestbench.setNewFeatureFlag(true);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function cleanup() {
        flow.closeDialogs();
    }

    function test_1_systemTweaks() {
        flow.open(0);
        shell.savePage(folder, "tweaks_default");
        flow.click(flow.toggleOf("maxGamesPriority"));
        // The write runs on a worker: the switch shows its spinner until the controller reports.
        shell.savePicture(folder, "tweaks_pending");
        tryCompare(ZodAvevaController, "maxGamesPriority", true);
        tryCompare(flow.find("systemTweaksTab"), "activeMode", "custom");
        shell.savePage(folder, "tweaks_custom");

        flow.click(flow.find("highPerformanceButton"));
        const dialog = flow.find("dialogNetworkConfirmation");
        tryVerify(function () { return dialog.opened; });
        shell.savePicture(folder, "tweaks_high_dialog");
        dialog.rightButtonClicked();
        tryCompare(flow.find("systemTweaksTab"), "activeMode", "highPerformance");
        shell.savePage(folder, "tweaks_high");

        // The card's own confirmation: switching network power saving back on.
        flow.page.scrollPageTo(flow.card("disableEnergyEffEthernet"));
        shell.waitForIdle();
        flow.click(flow.toggleOf("disableEnergyEffEthernet"));
        const confirmation = flow.find("confirmationDialog", flow.card("disableEnergyEffEthernet"));
        tryVerify(function () { return confirmation.opened; });
        shell.savePicture(folder, "tweaks_network_dialog");
        confirmation.leftButtonClicked();
        flow.closeDialogs();
        flow.page.flickable.contentY = 0;
        shell.waitForIdle();
        flow.click(flow.find("defaultButton"));
        tryCompare(flow.find("systemTweaksTab"), "activeMode", "default");
    }

    function test_2_dnsOptimizer() {
        flow.open(2);
        tryVerify(function () { return DnsOptimizer.testRunning; });
        shell.savePicture(folder, "dns_testing");
        tryVerify(function () { return !DnsOptimizer.testRunning; }, 10000);
        shell.waitForIdle();
        shell.savePage(folder, "dns_results");

        // A test that ends without results.
        flow.open(2);
        tryVerify(function () { return DnsOptimizer.testRunning; });
        DnsOptimizer.stopTest();
        tryVerify(function () { return flow.find("dnsErrorState").visible; });
        shell.savePage(folder, "dns_error");

        // No adapter with an IPv4 gateway.
        BoostTestbench.setAdaptersActive(false);
        flow.open(2);
        tryVerify(function () { return flow.find("dnsIpv6OnlyState").visible; });
        shell.savePage(folder, "dns_ipv6_only");
        BoostTestbench.setAdaptersActive(true);
    }

    function test_3_ramCleaner() {
        BoostTestbench.setLastCleanup(Math.floor(Date.now() / 1000) - 3 * 3600);
        flow.open(1);
        shell.savePage(folder, "ram_idle_allow_list_empty");

        flow.click(flow.find("cleanButton", flow.find("ramStatusCard")));
        tryVerify(function () { return flow.find("ramCleanerPopup").opened; });
        shell.savePicture(folder, "ram_cleaning");
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
        tryVerify(function () { return !shell.main.overlay; }, 5000);

        RamOptimizer.routineType = RamOptimizer.AppSessionStarted;
        RamOptimizer.addExceptions(["/opt/games/Arena Shooter/arena-shooter", "/usr/bin/voice-chat"]);
        flow.open(1);
        shell.savePage(folder, "ram_routine_on_allow_list_filled");
        RamOptimizer.routineType = RamOptimizer.NotSet;
        RamOptimizer.removeExceptions(["/opt/games/Arena Shooter/arena-shooter", "/usr/bin/voice-chat"]);

        const modal = flow.find("modalRamCleaner", flow.page);
        modal.active = true;
        tryVerify(function () { return modal.item && modal.item.opened; });
        shell.savePicture(folder, "ram_error_modal");
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return !modal.active; });
    }

    function test_4_addAppDrawer() {
        flow.open(1);
        const loader = flow.find("addAppDrawer", flow.page);
        flow.click(flow.find("addAppButton", flow.page));
        tryVerify(function () { return loader.item && loader.item.opened; });
        tryVerify(function () { return flow.findAll(loader.item, "processRow").length >= 3; }, 10000);
        flow.click(flow.find("processCheckBox", loader.item));
        shell.savePicture(folder, "drawer_running_processes");

        loader.item.isRunningProcessTab = false;
        loader.item.addFileUrl(BoostTestbench.makeFile("tour-tool", true));
        loader.item.addFileUrl(BoostTestbench.makeFile("a program with a rather long name that the card cuts", true));
        shell.waitForIdle();
        shell.savePicture(folder, "drawer_files");
        flow.find("dropZone", loader.item).setHighlighted(true);
        shell.savePicture(folder, "drawer_drop_highlight");
        // A snackbar may lie over the footer.
        loader.item.close();
        tryVerify(function () { return !loader.active; });
    }
}
