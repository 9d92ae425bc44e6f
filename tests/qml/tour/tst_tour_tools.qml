import QtQuick
import QtTest
import velquor
import VelquorTest
import ToolsTest
import "../support"

// The analyzer's tools tab: Ping before a run, while a continuous run goes and when a counted
// run is done (raw output and chart), TCPing to a local listener, the MTR table of a scripted
// route and the settings dialog showing a message. Every target is on loopback. Saved under
// build/test-artifacts/pages/network_analyzer_tools/.
TestCase {
    id: tc

    name: "TourTools"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var tab: null
    property var impl: null
    property var picker: null

    function named(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        var children = item.data || [];
        for (var i = 0; i < children.length; ++i) {
            var found = tc.named(children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function initTestCase() {
        shell.start();
        shell.login();
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return tc.named(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        tc.tab = tc.named(shell.pagesLoader.item, "toolsTab");
        tc.impl = tc.named(tc.tab, "toolsImpl");
        tc.picker = tc.named(tc.tab, "testPicker");
        ScannerController.pingIntervalMs = 500;
        ScannerController.tcpPingIntervalMs = 500;
        ScannerController.mtrIntervalMs = 500;
    }

    function cleanupTestCase() {
        ScannerController.stop();
        ToolsTest.clearRoute();
        ScannerController.resetPingIntervalMs();
        ScannerController.resetTcpPingIntervalMs();
        ScannerController.resetMtrIntervalMs();
        ScannerController.resetTcpPort();
        shell.stop();
    }

    function start() {
        var button = tc.named(tc.tab, "startButton");
        tryVerify(function () { return button.enabled; }, shell.patience);
        mouseClick(button);
    }

    function test_1_ping() {
        tc.impl.currentToolIndex = ToolsTab.Ping;
        tc.picker.host = "127.0.0.1";
        shell.savePage("network_analyzer_tools", "ping_empty");
        tc.picker.pingCount = "0";
        tc.start();
        tryVerify(function () { return tc.impl.pingSamplesProcessed >= 4; }, shell.patience);
        shell.savePage("network_analyzer_tools", "ping_running");
        mouseClick(tc.named(tc.tab, "startButton"));
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        tc.picker.pingCount = "6";
        tc.start();
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        shell.savePage("network_analyzer_tools", "ping_done_raw");
        tc.impl.pingViewMode = 1;
        shell.savePage("network_analyzer_tools", "ping_done_chart");
        tc.impl.pingViewMode = 0;
    }

    function test_2_tcping() {
        tc.impl.currentToolIndex = ToolsTab.TCPing;
        ScannerController.tcpPort = ToolsTest.listenTcp();
        tc.picker.pingCount = "4";
        tc.start();
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        shell.savePage("network_analyzer_tools", "tcping_done");
    }

    function test_3_mtr() {
        verify(ToolsTest.setRoute([
            { ip: "127.0.0.2", kind: "exceeded", delay: 4 },
            { ip: "", kind: "silent" },
            { ip: "127.0.0.3", kind: "exceeded", delay: 62 },
            { ip: "127.0.0.4", kind: "exceeded", delay: 125 }
        ], 18));
        tc.impl.currentToolIndex = ToolsTab.MTR;
        shell.savePage("network_analyzer_tools", "mtr_empty");
        tc.picker.mtrServer = "127.0.0.9";
        tc.start();
        var tool = null;
        tryVerify(function () {
            tool = tc.named(tc.tab, "mtrTool");
            return tool && tool.hasRows && tool.normalizeRows(tc.impl.mtrHops).length === 5
                    && tool.normalizeRows(tc.impl.mtrHops)[1].sent > 1;
        }, shell.patience);
        mouseClick(tc.named(tc.tab, "startButton"));
        tryVerify(function () { return !tc.impl.mtrIsRunning; }, shell.patience);
        shell.savePage("network_analyzer_tools", "mtr_table");
        ToolsTest.clearRoute();
    }

    function test_4_settingsWithAMessage() {
        tc.impl.currentToolIndex = ToolsTab.MTR;
        var popup = tc.named(tc.tab, "toolsSettingsPopup");
        popup.open();
        tryVerify(function () { return popup.opened; }, shell.patience);
        popup.intervalMs = "100";
        popup.pingSizeBytes = "0";
        shell.savePage("network_analyzer_tools", "mtr_settings_error");
        popup.close();
        tryVerify(function () { return !popup.visible; }, shell.patience);
        tc.impl.currentToolIndex = ToolsTab.TCPing;
        popup.open();
        tryVerify(function () { return popup.opened; }, shell.patience);
        popup.portMode = "custom";
        popup.tcpPort = "";
        shell.savePage("network_analyzer_tools", "tcping_settings_error");
        popup.close();
        tryVerify(function () { return !popup.visible; }, shell.patience);
    }
}
