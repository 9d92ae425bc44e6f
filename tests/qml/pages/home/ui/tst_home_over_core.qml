import QtQuick
import QtTest
import velquor
import VelquorTest
import HomeUiTest
import "../../../support"

// The home page in the real shell over the program's core logged in to the testbed.
TestCase {
    id: tc

    name: "HomeOverCore"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        verify(HomeUi.setHardware(23, 3600, 1500, 64, 16303, 6032), "the simulated hardware is set up");
        shell.start();
        SysMonController.enabled = true;
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function page() {
        return shell.pagesLoader.item;
    }

    // Scrolls the page so that `item` is in view, for a click on it.
    function bringIntoView(item) {
        var flick = page().flickable;
        flick.contentY = Math.max(0, item.mapToItem(flick.contentItem, 0, 0).y - 100);
        shell.waitForIdle();
    }

    function goHome() {
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function test_01_hardwareCardsShowTheMonitor() {
        goHome();
        verify(HomeUi.monitorRunning(SysMonController));
        var cpu = shell.find("cpuInfoCard");
        tryCompare(cpu, "hardwareUsage", 23);
        compare(cpu.hardwareName, "Sim CPU 3000");
        compare(cpu.hardwareFrequency, "3600");
        tryCompare(shell.find("gpuInfoCard"), "hardwareUsage", 64);
        var ram = shell.find("ramInfoCard");
        tryCompare(ram, "hardwareTotal", 16303);
        compare(ram.hardwareUsage, 63);
        verify(shell.find("yourComputer").visible);
    }

    function test_02_tenVisitsLeaveTheMonitorStopped() {
        for (var i = 0; i < 10; ++i) {
            goHome();
            verify(HomeUi.monitorRunning(SysMonController), "running on visit " + i);
            shell.navigate("views/Help/Help", "Help");
            verify(!HomeUi.monitorRunning(SysMonController), "stopped after visit " + i);
        }
    }

    function test_03_hardwareHiddenWhileDisabled() {
        SysMonController.enabled = false;
        goHome();
        verify(!shell.find("yourComputer").visible);
        verify(!HomeUi.monitorRunning(SysMonController));
        SysMonController.enabled = true;
        verify(shell.find("yourComputer").visible);
        shell.navigate("views/Help/Help", "Help");
    }

    function test_04_generalSettingsLink() {
        goHome();
        var link = shell.find("generalSettingsLink");
        bringIntoView(link);
        mouseClick(link);
        shell.waitForPage("GeneralSettings");
        compare(shell.pagesLoader.pageStack.map(function (e) { return e.pageName; }),
                ["Login", "LoadingScreen", "GeneralSettings"]);
    }

    function test_05_latestAddedNewestFirst() {
        goHome();
        var games = page().games;
        var names = [];
        for (var row = 0; row < games.rowCount(); ++row)
            names.push(games.data(games.index(row, 0), games.Name || 258));
        compare(names, ["Rule Arena", "Relay Arena", "Demo Arena"]);
    }
}
