import QtQuick
import QtTest
import TrafficShaperModel
import velquor
import VelquorTest
import ShaperTest
import "../../../support"

// The traffic shaper page's pictures, saved under build/test-artifacts/pages/traffic-shaper/: the
// off state, the drawer's steps (introduction, a running test with its gauges, completed, failed
// with the manual entry), the working view with optimized-first and other rows, custom sliders,
// both tabs and their empty states, the sort menu.
TestCase {
    id: tc

    name: "TourTrafficShaper"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    readonly property string normalSpeedAnswers: "{\"config\":0,\"lists\":0,\"latency\":0,\"upload\":0}"

    readonly property string page: "traffic-shaper"

    function initTestCase() {
        shell.start();
        shell.login();
        ShaperTest.layOutProcesses([
            { pid: 20, parent: 1, path: "/games/arena/arena", product: "Arena" },
            { pid: 30, parent: 1, path: "/apps/bulk/bulk", product: "Bulk Downloader" },
            { pid: 31, parent: 1, path: "/apps/chat/chat", product: "Chat <b>app</b>" },
            { pid: 50, parent: 1, path: "" },
            { pid: 51, parent: 1, path: "" },
            { pid: 60, parent: 1, path: "/apps/one/twin", product: "Twin" },
            { pid: 61, parent: 1, path: "/apps/two/twin", product: "Twin" }
        ]);
        verify(ShaperTest.useTestbedSpeedService(ScannerController));
    }

    function cleanupTestCase() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.stop();
    }

    function openPage() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper");
    }

    function clickWhenShown(name) {
        tryVerify(function () {
            const item = shell.find(name);
            return item !== null && item.visible && item.width > 0;
        }, shell.patience, name + " shows");
        shell.waitForIdle();
        mouseClick(shell.find(name));
    }

    function drawer() {
        const loader = shell.find("bandwidthDrawer");
        return loader && loader.item ? loader.item : null;
    }

    // The last speed test error, named when a test that should complete fails.
    property string speedtestError: ""

    Connections {
        target: ScannerController

        function onErrorOccurred(test, error) {
            if (test === ScannerController.Speedtest)
                tc.speedtestError = error;
        }
    }

    function drawerItem(name) {
        return tc.drawer() ? shell.findByObjectName(tc.drawer().contentItem, name) : null;
    }

    function test_1_offAndTheDrawer() {
        TrafficShaperController.enabled = false;
        tc.openPage();
        shell.savePage(tc.page, "off");
        mouseClick(shell.find("powerButton"));
        verify(TrafficShaperController.enabled, "limits exist: on at once");
        tc.clickWhenShown("buttonRunSpeedTest");
        tryVerify(function () { return tc.drawer() && tc.drawer().opened; }, shell.patience);
        wait(300);
        shell.savePicture(tc.page, "drawer-introduction_r100");
        // A refused configuration fails the test at its start; the retry then runs normally.
        verify(ShaperTest.setSpeedAnswers("{\"config\":500}"));
        mouseClick(tc.drawerItem("startTestBtn"));
        tryVerify(function () { return tc.drawer().isTestFinished; }, shell.patience);
        verify(tc.drawer().testFailed, "a refused configuration fails the test");
        mouseClick(tc.drawerItem("inaccurateDataMouseArea"));
        const entry = tc.drawerItem("pageLoader").item;
        entry.manualDownload = "200";
        entry.manualUpload = "0";
        wait(400);
        shell.savePicture(tc.page, "drawer-failed-manual_r100");
        verify(ShaperTest.setSpeedAnswers(tc.normalSpeedAnswers));
        tc.speedtestError = "";
        mouseClick(tc.drawerItem("retryButton"));
        tryVerify(function () { return tc.drawer().isTestRunning; }, shell.patience, "a measuring phase");
        tryVerify(function () { return tc.drawerItem("gauge_downloadSpeedCurrent").currentValue > 0; }, shell.patience);
        shell.savePicture(tc.page, "drawer-running_r100");
        tryVerify(function () { return tc.drawer().isTestFinished; }, shell.patience);
        verify(!tc.drawer().testFailed, "the retried test completes: error '" + tc.speedtestError
               + "', download " + ScannerController.speedtestDownloadSpeed + " upload "
               + ScannerController.speedtestUploadSpeed);
        wait(300);
        shell.savePicture(tc.page, "drawer-completed_r100");
        shell.setScale(0.75);
        shell.savePicture(tc.page, "drawer-completed_r75");
        shell.setScale(1);
        entry.manualDownload = "";
        entry.manualUpload = "";
        mouseClick(tc.drawerItem("startTestBtn"));
        tryVerify(function () { return tc.drawer() === null; }, shell.patience);
        verify(TrafficShaperController.enabled);
    }

    function test_2_theWorkingView() {
        verify(ShaperTest.attachFlowControls());
        verify(ShaperTest.connectEndpoint(11, 30));
        tc.openPage();
        tryVerify(function () { return shell.find("row_Bulk Downloader") !== null; }, shell.patience);
        shell.findByObjectName(shell.find("row_Bulk Downloader"), "priorityBox").activated(2);
        shell.findByObjectName(shell.find("row_Arena"), "priorityBox").activated(0);
        wait(500);
        shell.savePage(tc.page, "running-processes");
        mouseClick(shell.find("btnPriorities"));
        wait(300);
        shell.savePage(tc.page, "my-priorities");
        mouseClick(shell.find("sortButton"));
        tryVerify(function () { return shell.find("popupFilters").opened; });
        wait(200);
        shell.savePicture(tc.page, "sort-menu_r100");
        keyClick(Qt.Key_Escape);
        shell.find("popupFilters").close();
        mouseClick(shell.find("btnRunning"));
        const search = shell.find("textFieldSearchProcess");
        search.text = "no such program";
        wait(300);
        shell.savePage(tc.page, "search-empty");
        search.text = "";
        TrafficShaperController.model.sourceModel.resetRules();
        mouseClick(shell.find("btnPriorities"));
        wait(300);
        shell.savePage(tc.page, "my-priorities-empty");
        mouseClick(shell.find("btnRunning"));
        ShaperTest.disconnectEndpoint(11);
    }
}
