import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import AnalyzerTest
import ToolsTest
import VelquorTest
import "../../../../support"
import "tools.js" as T

// Real runs from the tools tab, through the start button and the page's choice of interface, to
// loopback targets: Ping over the simulated ICMP echo, TCPing to a listener of the suite and to
// a closed port, a continuous run stopped by the user, a name the resolver does not know, and
// MTR to one hop and along a scripted route whose table is saved as text.
TestCase {
    id: tc

    name: "ToolsRuns"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var tab: null
    property var impl: null
    property var picker: null

    readonly property var toastNames: ["tools-test-error", "tools-test-invalid-host", "tools-test-completed", "mtr-file-saved",
                                       "mtr-file-not-saved"]

    function initTestCase() {
        shell.start();
        shell.login();
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return T.one(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        tc.tab = T.one(shell.pagesLoader.item, "toolsTab");
        tc.impl = T.one(tc.tab, "toolsImpl");
        tc.picker = T.one(tc.tab, "testPicker");
        // The shortest intervals keep the runs short.
        ScannerController.pingIntervalMs = 500;
        ScannerController.tcpPingIntervalMs = 500;
        ScannerController.mtrIntervalMs = 500;
    }

    function cleanupTestCase() {
        ToolsTest.clearRoute();
        AnalyzerTest.setNetworkInterfaces([]);
        ScannerController.resetPingIntervalMs();
        ScannerController.resetTcpPingIntervalMs();
        ScannerController.resetMtrIntervalMs();
        ScannerController.resetTcpPort();
        shell.stop();
    }

    function init() {
        ToolsTest.clearTrackedEvents();
        // A reason stays until it is closed, and a close asked before it is on screen (its entry
        // registers a turn later) does not cancel it: the close is asked again until all are gone.
        tryVerify(function () {
            for (var i = 0; i < tc.toastNames.length; ++i)
                Snackbar.close(tc.toastNames[i]);
            return tc.toasts().length === 0;
        }, shell.patience, "toasts gone");
    }

    function cleanup() {
        if (tc.impl.isRunning || tc.impl.mtrIsRunning)
            ScannerController.stop();
        tryVerify(function () { return !tc.impl.isRunning && !tc.impl.mtrIsRunning; }, shell.patience);
        tryCompare(ScannerController, "currentTest", ScannerController.NoTest, shell.patience);
    }

    function toasts() {
        return ToolsTest.snackbarEntries(Snackbar).filter(function (e) {
            return tc.toastNames.indexOf(e.name) >= 0;
        }).map(function (e) { return e.name; });
    }

    function events() {
        return ToolsTest.trackedEvents();
    }

    function eventsOf(event) {
        return tc.events().filter(function (e) { return e.event === event; });
    }

    // The program's interfaces, which the scanner binds its tests to.
    function setInterfaces(list) {
        verify(AnalyzerTest.setNetworkInterfaces(list));
    }

    function startButton() {
        return T.one(tc.tab, "startButton");
    }

    function clickTab(tool) {
        mouseClick(T.one(tc.tab, "toolTab" + tool));
        compare(tc.impl.currentToolIndex, tool);
    }

    function pressStart() {
        var button = tc.startButton();
        tryVerify(function () { return button.enabled; }, shell.patience, "Start is enabled");
        mouseClick(button);
    }

    function test_01_pingOfFourProbes() {
        tc.clickTab(ToolsTab.Ping);
        var tabEvents = tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOL_TAB_CLICKED);
        compare(tabEvents.length, 1);
        compare(tabEvents[0].props.tool_name, "Ping");
        tc.picker.host = "127.0.0.1";
        tc.picker.pingCount = "4";
        tc.pressStart();
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        compare(ScannerController.selectedInterfaceMac, "", "no active interface: the default one");
        compare(tc.impl.selectedInterface, null);
        compare(T.one(tc.tab, "startButtonLabel").text, "Stop");
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience, "the run ends");
        var lines = T.lines(tc.impl.pingRawOutput);
        compare(lines[0], "PING 127.0.0.1 (127.0.0.1) 32(60) bytes of data.");
        for (var i = 1; i <= 4; ++i) {
            verify(new RegExp("^40 bytes from 127\\.0\\.0\\.1: icmp_seq=" + i + " ttl=\\d+ time=\\d+ ms$").test(lines[i]),
                   lines[i]);
        }
        compare(lines[5], "");
        compare(lines[6], "--- 127.0.0.1 ping statistics ---");
        compare(lines[7], "4 packets transmitted, 4 received, 0% packet loss");
        verify(/^rtt min\/avg\/max = \d+\/\d+\/\d+ ms$/.test(lines[8]), lines[8]);
        compare(tc.impl.pingChartData.length, 4);
        compare(tc.impl.pingBannerText, "Host 127.0.0.1 is reachable");
        compare(tc.impl.pingConnectionStatus.state, "ok");
        compare(tc.impl.pingStatsModel[0].value, "4/4");
        tryVerify(function () { return tc.toasts().indexOf("tools-test-completed") >= 0; });
        var starts = tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_START_USED);
        compare(starts.length, 1);
        compare(starts[0].props.is_continuous, false);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_STOP_USED).length, 0);
        // The view shows what the tab holds.
        var view = T.one(tc.tab, "pingTool");
        verify(view.hasResult);
        compare(T.one(view, "bannerText").text, "Host 127.0.0.1 is reachable");
        verify(T.one(tc.tab, "interfaceBar").visible);
        compare(T.one(tc.tab, "startButtonLabel").text, "Start");
        // The status dot of a real run stands between the title and the latency.
        var title = T.one(view, "statusTitleText");
        var dot = T.one(view, "statusDot");
        var latency = T.one(view, "latencyText");
        verify(dot.visible);
        waitForRendering(view);
        var dotLeft = dot.mapToItem(title.parent, 0, 0).x;
        verify(dotLeft >= title.x + title.implicitWidth,
               "the dot starts at " + dotLeft + ", over the title \"" + title.text + "\"");
        verify(dot.mapToItem(latency, dot.width, 0).x <= 0, "the dot stands before the latency");
        // The interface bar has room for the provider's whole name.
        var provider = T.one(tc.tab, "providerNameText");
        verify(provider.text !== "" && provider.text !== "-", "a provider is named");
        verify(!provider.truncated, "the provider's name is cut: " + provider.text);
    }

    function test_02_tcpingToAListenerAndToAClosedPort() {
        tc.clickTab(ToolsTab.TCPing);
        var port = ToolsTest.listenTcp();
        verify(port > 0);
        ScannerController.tcpPort = port;
        tc.picker.host = "127.0.0.1";
        tc.picker.pingCount = "4";
        tc.pressStart();
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        compare(tc.impl.tcpBannerText, "Port " + port + " is open!");
        compare(tc.impl.tcpConnectionStatus.port, port);
        compare(T.lines(tc.impl.tcpRawOutput)[1].indexOf("Reply from 127.0.0.1:" + port + " time="), 0);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_COMPLETE_USED).length, 1);
        tryVerify(function () { return tc.toasts().indexOf("tools-test-completed") >= 0; });

        tc.init();
        var closed = ToolsTest.closedTcpPort();
        ScannerController.tcpPort = closed;
        tc.pressStart();
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        compare(tc.impl.tcpBannerText, "Port " + closed + " is unreachable!");
        compare(tc.impl.tcpConnectionStatus.state, "closed");
        tryVerify(function () { return tc.toasts().indexOf("tools-test-error") >= 0; });
        compare(tc.toasts().indexOf("tools-test-completed"), -1);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_COMPLETE_USED).length, 1);
        ScannerController.resetTcpPort();
    }

    function test_03_aContinuousRunStoppedByTheUser() {
        tc.clickTab(ToolsTab.Ping);
        tc.picker.host = "127.0.0.1";
        tc.picker.pingCount = "0";
        tc.pressStart();
        tryVerify(function () { return tc.impl.pingSamplesProcessed >= 3; }, shell.patience, "three samples");
        compare(tc.impl.pingBannerText, "Pinging 127.0.0.1… (continuous)");
        compare(tc.impl.pingChartWindowMs, 60000);
        mouseClick(tc.startButton());
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        compare(tc.impl.pingBannerText, "Pinging 127.0.0.1… (continuous)", "the live state stays");
        compare(tc.impl.pingFooterText, "Press Stop to end the test.");
        verify(tc.impl.pingStopRequested, "a finish without result leaves the flag");
        wait(100);
        compare(tc.toasts(), []);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_STOP_USED).length, 1);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_START_USED)[0].props.is_continuous, true);
        tc.picker.pingCount = "4";
    }

    function test_04_aNameTheResolverDoesNotKnow() {
        tc.clickTab(ToolsTab.Ping);
        tc.picker.host = "no-such-host.example";
        var shownBefore = tc.impl.pingRawOutput;
        tc.pressStart();
        tryVerify(function () { return tc.toasts().indexOf("tools-test-invalid-host") >= 0; }, shell.patience);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        verify(AnalyzerTest.resolvedNames().indexOf("no-such-host.example") >= 0, "asked the program's resolver");
        compare(tc.impl.pingRawOutput, shownBefore, "the view keeps what it showed");
        compare(tc.toasts().indexOf("tools-test-error"), -1);
        // A name it knows is pinged at its address.
        tc.init();
        verify(AnalyzerTest.setHostAddresses("loop.example", ["127.0.0.1"]));
        tc.picker.host = "loop.example";
        tc.pressStart();
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        compare(tc.impl.pingBannerText, "Host 127.0.0.1 is reachable");
        tc.picker.host = "127.0.0.1";
    }

    function mtrTool() {
        return T.one(tc.tab, "mtrTool");
    }

    function test_05_mtrToLoopbackIsOneHop() {
        tc.clickTab(ToolsTab.MTR);
        verify(!T.one(tc.tab, "interfaceBar").visible || tc.mtrTool().hasRows);
        tc.picker.mtrServer = "127.0.0.1";
        tc.pressStart();
        tryVerify(function () { return tc.impl.mtrIsRunning; }, shell.patience);
        tryVerify(function () { return tc.mtrTool() && tc.mtrTool().hasRows; }, shell.patience, "a row");
        compare(T.one(tc.tab, "startButtonLabel").text, "Stop");
        verify(!T.one(tc.tab, "serverIpDomainField").enabled);
        verify(!T.one(tc.mtrTool(), "copyButton").enabled, "no export while running");
        var rows = tc.mtrTool().normalizeRows(tc.impl.mtrHops);
        compare(rows.length, 1);
        compare(rows[0].latencyText, "Low");
        verify(T.one(tc.tab, "interfaceBar").visible);
        // Switching tools stops nothing, and the button follows the tool shown.
        tc.clickTab(ToolsTab.Ping);
        compare(T.one(tc.tab, "startButtonLabel").text, "Start");
        verify(tc.impl.mtrIsRunning);
        tc.clickTab(ToolsTab.MTR);
        tryVerify(function () { return tc.mtrTool() && tc.mtrTool().hasRows; }, shell.patience, "rows back");
        compare(T.one(tc.tab, "startButtonLabel").text, "Stop");
        mouseClick(tc.startButton());
        tryVerify(function () { return !tc.impl.mtrIsRunning; }, shell.patience);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_START_USED).length, 1);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_STOP_USED).length, 1);
        wait(100);
        compare(tc.toasts(), []);
    }

    function test_06_aRouteOfSeveralHops() {
        verify(ToolsTest.setRoute([
            { ip: "127.0.0.2", kind: "exceeded", delay: 5 },
            { ip: "", kind: "silent" },
            { ip: "127.0.0.3", kind: "exceeded", delay: 60 },
            { ip: "127.0.0.4", kind: "exceeded", delay: 130 }
        ], 20));
        tc.clickTab(ToolsTab.MTR);
        tc.picker.mtrServer = "127.0.0.9";
        mouseClick(T.one(tc.tab, "refreshBtn"));
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_MTR_REFRESH_CLICKED).length, 1);
        tryVerify(function () { return tc.impl.mtrIsRunning; }, shell.patience);
        // The silent hop's probes have timed out at least once.
        tryVerify(function () {
            var rows = tc.mtrTool() ? tc.mtrTool().normalizeRows(tc.impl.mtrHops) : [];
            return rows.length === 5 && rows[1].sent > 1 && rows[1].received === 0 && rows[3].received > 0;
        }, shell.patience, "five hops with counts");
        var rows = tc.mtrTool().normalizeRows(tc.impl.mtrHops);
        compare(rows.map(function (r) { return r.latencyText; }), ["Low", "Unresponsive", "Medium", "High", "Low"]);
        compare(rows[1].host, "No response from host");
        compare(rows[1].loss, "100.00%");
        var tags = T.findAll(tc.mtrTool(), "mtrLatencyText").filter(function (t) { return t.text !== ""; });
        verify(tags.length >= 5, "a tag a row");
        mouseClick(tc.startButton());
        tryVerify(function () { return !tc.impl.mtrIsRunning; }, shell.patience);

        // Saving the table: the button opens the platform's save dialog and the file is named in
        // it.
        var tool = tc.mtrTool();
        verify(T.one(tool, "copyButton").enabled);
        var path = ToolsTest.tempPath("mtr") + "/hops.txt";
        mouseClick(T.one(tool, "copyButton"));
        tryVerify(function () { return VelquorTest.shownFileDialogTitle() === "Save MTR results"; }, 5000,
                  "the dialog shows");
        verify(VelquorTest.pickInFileDialog(path), "the dialog takes the name and closes");
        tryVerify(function () { return ToolsTest.fileExists(path); }, shell.patience);
        var text = ToolsTest.readFile(path);
        compare(text, tool.buildMtrTxt());
        var lines = T.lines(text);
        compare(lines[0], "Velquor MTR statistics tool");
        compare(lines[1], "Interface: " + tool.interfaceName);
        compare(lines.length, 10 + 5 + 1);
        compare(lines[9].indexOf("No response from host - 100.00% |"), 2 + 46 - "No response from host".length);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_RESULTS_COPY).length, 1);
        // The confirmation is the view's own entry; its action shows the folder.
        var entry = T.one(tool, "fileSavedEntry");
        tryVerify(function () { return entry.registered; }, shell.patience, "the confirmation shows");
        ToolsTest.clearOpenedUrls();
        compare(entry.savedFileFolderPath, ToolsTest.fileUrl(ToolsTest.tempPath("mtr")));
        entry.ctaClickHandler();
        compare(ToolsTest.openedUrls(), [ToolsTest.fileUrl(ToolsTest.tempPath("mtr"))]);

        // Saved again onto a device that takes no byte (a link to /dev/full, which the dialog
        // asks to replace): no confirmation, and the page says why.
        var full = ToolsTest.tempPath("mtr") + "/full.txt";
        verify(ToolsTest.linkFile("/dev/full", full));
        tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf("File saved successfully.") < 0; },
                  shell.patience, "the first confirmation went with its action");
        ToolsTest.clearTrackedEvents();
        mouseClick(T.one(tool, "copyButton"));
        tryVerify(function () { return VelquorTest.shownFileDialogTitle() === "Save MTR results"; }, 5000,
                  "the dialog shows again");
        ToolsTest.answerNextQuestionYes();
        ignoreWarning(new RegExp("Failed to export MTR results to: "));
        verify(VelquorTest.pickInFileDialog(full), "the dialog takes the name and closes");
        tryVerify(function () {
            return VelquorTest.visibleTexts(shell.main).indexOf("The MTR results could not be saved: No space left on device") >= 0;
        }, shell.patience, "the failure shows with its reason");
        var texts = VelquorTest.visibleTexts(shell.main);
        verify(texts.indexOf("File not saved") >= 0, texts.join(" | "));
        verify(texts.indexOf("File saved successfully.") < 0, "no confirmation of a save that did not happen");
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_RESULTS_COPY).length, 0);
        ToolsTest.removeFile(full);
        ToolsTest.clearRoute();
    }

    function test_07_theInterfaceChoice_data() {
        return [
            { tag: "one record", interfaces: [
                { index: 4, name: "wlan0", device: "Wireless", macAddress: "02:00:00:00:00:04", isp: "<b>Isp</b> One",
                  publicIPv4: "198.51.100.4", address: "127.0.0.1", metric: 20 }],
              mac: "02:00:00:00:00:04", name: "wlan0", provider: "<b>Isp</b> One" },
            { tag: "one record without MAC", interfaces: [
                { index: 5, name: "eth1", device: "Wired", macAddress: "", isp: "Isp Two",
                  publicIPv4: "198.51.100.5", address: "127.0.0.1", metric: 10 }],
              mac: "", name: "eth1", provider: "Isp Two" },
            { tag: "a long provider name", interfaces: [
                { index: 6, name: "enp0s31f6", device: "Wired", macAddress: "02:00:00:00:00:06",
                  isp: "Loopback Networks of the Testbed", publicIPv4: "198.51.100.6", address: "127.0.0.1",
                  metric: 10 }],
              mac: "02:00:00:00:00:06", name: "enp0s31f6", provider: "Loopback Networks of the Testbed" }
        ];
    }

    function test_07_theInterfaceChoice(data) {
        tc.setInterfaces(data.interfaces);
        tryVerify(function () { return AppController.activeInterfacesModel.length === 1; }, shell.patience);
        tc.clickTab(ToolsTab.Ping);
        tc.picker.host = "127.0.0.1";
        tc.picker.pingCount = "4";
        tc.pressStart();
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        compare(ScannerController.selectedInterfaceMac, data.mac);
        compare(tc.impl.selectedInterface.name, data.name);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_INTERFACE_SELECT_CONFIG).length, 1);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        compare(T.one(tc.tab, "interfaceNameText").text, data.name);
        compare(T.one(tc.tab, "providerNameText").text, data.provider);
        compare(T.one(tc.tab, "providerNameText").textFormat, Text.PlainText);
        // The bar has room for both names: neither is cut short.
        verify(!T.one(tc.tab, "interfaceNameText").truncated, "the interface name is elided");
        verify(!T.one(tc.tab, "providerNameText").truncated, "the provider name is elided");
        tc.setInterfaces([]);
        tryVerify(function () { return AppController.activeInterfacesModel.length === 0; }, shell.patience);
    }

    function test_08_twoRecordsAskThroughTheDrawer() {
        tc.setInterfaces([
            { index: 4, name: "wlan0", device: "Wireless", macAddress: "02:00:00:00:00:04", isp: "Isp A",
              publicIPv4: "198.51.100.4", address: "127.0.0.1", metric: 20 },
            { index: 5, name: "eth0", device: "Wired", macAddress: "02:00:00:00:00:05", isp: "Isp B",
              publicIPv4: "198.51.100.5", address: "127.0.0.1", metric: 10 }]);
        tryVerify(function () { return AppController.activeInterfacesModel.length === 2; }, shell.patience);
        tc.clickTab(ToolsTab.TCPing);
        ScannerController.tcpPort = ToolsTest.listenTcp();
        tc.picker.host = "127.0.0.1";
        tc.pressStart();
        var loader = T.one(shell.pagesLoader.item, "interfacesPopupLoader");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the drawer asks");
        verify(!tc.impl.isRunning, "nothing runs before the choice");
        var drawer = loader.item;
        var chosen = drawer.interfacesData[1];
        drawer.interfaceSelected(chosen);
        tryVerify(function () { return tc.impl.isRunning; }, shell.patience);
        compare(ScannerController.selectedInterfaceMac, chosen.macAddress);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_INTERFACE_SELECT_CONFIG).length, 1);
        tryVerify(function () { return !tc.impl.isRunning; }, shell.patience);
        tryVerify(function () { return !loader.active; }, shell.patience);
        ScannerController.resetTcpPort();
        tc.setInterfaces([]);
        tryVerify(function () { return AppController.activeInterfacesModel.length === 0; }, shell.patience);
    }

    function test_09_leavingTheTabStopsItsRuns() {
        tc.clickTab(ToolsTab.Ping);
        tc.picker.host = "127.0.0.1";
        tc.picker.pingCount = "0";
        tc.pressStart();
        tryVerify(function () { return tc.impl.pingSamplesProcessed >= 1; }, shell.patience);
        tc.impl.currentToolIndex = ToolsTab.MTR;
        tc.picker.mtrServer = "127.0.0.1";
        tc.impl.startStopMtrTest();
        verify(tc.impl.mtrIsRunning);
        shell.main.currentTabIndexDiagnosticsPage = 0;
        mouseClick(T.one(shell.pagesLoader.item, "analyzerTab0"));
        tryVerify(function () { return !tc.impl.isRunning && !tc.impl.mtrIsRunning; }, shell.patience);
        wait(100);
        compare(tc.toasts(), [], "no toast for a stop by leaving");
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_STOP_USED).length, 0);
        ToolsTest.clearTrackedEvents();
        mouseClick(T.one(shell.pagesLoader.item, "analyzerTab3"));
        tryVerify(function () { return tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_CONTENT_VIEWED).length === 1; });
        tc.picker.pingCount = "4";
    }

    // A route trace that has shown its hops and then ends in an error warns as any failed run:
    // here the echo answers came from another host than the target (the trace ends without a
    // route to it), and the Ping's stop beside it, which ends every run of the controller, ends
    // the trace too.
    function test_10_anMtrErrorAfterItsRowsWarns() {
        verify(ToolsTest.setRoute([{ ip: "127.0.0.2", kind: "exceeded", delay: 5 },
                                   { ip: "127.0.0.5", kind: "answer", delay: 5 }], 1));
        try {
            tc.clickTab(ToolsTab.MTR);
            tc.picker.mtrServer = "127.0.0.9";
            tc.pressStart();
            tryVerify(function () { return tc.impl.mtrIsRunning; }, shell.patience);
            tryVerify(function () {
                var rows = tc.mtrTool() ? tc.mtrTool().normalizeRows(tc.impl.mtrHops) : [];
                return rows.length >= 2 && rows[0].received > 0;
            }, shell.patience, "the hops show");
            tc.clickTab(ToolsTab.Ping);
            tc.picker.host = "127.0.0.1";
            tc.picker.pingCount = "0";
            tc.pressStart();
            tryVerify(function () { return tc.impl.pingSamplesProcessed >= 1; }, shell.patience);
            mouseClick(tc.startButton());
            tryVerify(function () { return !tc.impl.isRunning && !tc.impl.mtrIsRunning; }, shell.patience);
            tryVerify(function () { return tc.toasts().indexOf("tools-test-error") >= 0; }, shell.patience,
                      "the trace's failure is told: " + tc.toasts());
            tc.clickTab(ToolsTab.MTR);
            verify(tc.mtrTool().hasRows, "the hops stay");
        } finally {
            tc.picker.pingCount = "4";
            ToolsTest.clearRoute();
        }
    }
}
