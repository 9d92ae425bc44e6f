import QtQuick
import QtTest
import velquor
import AnalyzerTest
import "../../../support"
import "analyzer.js" as Find

// Real-time monitoring over the real diagnostics controller on the simulated platform: one
// interface on 127.0.0.1, the Internet hosts pointed at 127.0.0.3/.4 (ICMP through the simulated
// echo, whose delay per source the cases set), the cloud region's name resolved by the
// simulated resolver to 127.0.0.7 with a TCP listener on port 443. Nothing leaves loopback.
TestCase {
    id: tc

    name: "Monitoring"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property bool cloudListens: false

    function initTestCase() {
        shell.start();
        shell.login();
        verify(AnalyzerTest.setNetworkInterfaces([
            { index: 2, name: "eth0 <b>x</b>", device: "Wired adapter", macAddress: "02:00:00:00:00:01",
              isp: "First ISP", publicIPv4: "198.51.100.1", address: "127.0.0.1", metric: 10 }
        ], DiagnosticsController));
        // The host table keeps its names (the settings' keys); every address is local.
        var hosts = [];
        var table = DiagnosticsController.internetHosts;
        for (var i = 0; i < table.length; ++i)
            hosts.push({ name: table[i].name, primaryIp: "127.0.0.3", secondaryIp: "127.0.0.4" });
        verify(AnalyzerTest.setInternetHosts(DiagnosticsController, hosts));
        verify(AnalyzerTest.setHostAddresses(DiagnosticsController.awsEndpoint, ["127.0.0.7"]));
        // Port 443 needs root; without it the cloud target just loses its probes.
        tc.cloudListens = AnalyzerTest.listenTcp("127.0.0.7", 443);
        verify(AnalyzerTest.setEchoDelays({ "*": 5 }));
    }

    function cleanupTestCase() {
        DiagnosticsController.enabled = false;
        AnalyzerTest.setEchoDelays({});
        AnalyzerTest.setNetworkInterfaces([], DiagnosticsController);
        shell.stop();
    }

    function all(name) {
        return Find.onPageAndPopups(shell, name);
    }

    function one(name) {
        var found = tc.all(name);
        return found.length > 0 ? found[0] : null;
    }

    function shown(name) {
        return Find.visibleOnes(tc.all(name));
    }

    function openTab() {
        shell.main.currentTabIndexDiagnosticsPage = 0;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        return tc.one("realTimeTab");
    }

    function internet() {
        var selected = DiagnosticsController.selectedInterface;
        return selected ? selected.internetServer : null;
    }

    function logHas(server, start) {
        var lines = server ? server.log : [];
        for (var i = 0; i < lines.length; ++i) {
            if (String(lines[i].message).indexOf(start) === 0)
                return true;
        }
        return false;
    }

    function logText(server) {
        var lines = server ? server.log : [];
        var out = [];
        for (var i = 0; i < lines.length; ++i)
            out.push(lines[i].message);
        return out.join(" | ");
    }

    // The most points any series of the chart holds.
    function chartPoints() {
        var list = tc.one("rttChart")._series();
        var most = 0;
        for (var i = 0; i < list.length; ++i)
            most = Math.max(most, list[i].count);
        return most;
    }

    function test_01_offWritesNoSetting() {
        var endpointBefore = DiagnosticsController.awsEndpoint;
        tc.openTab();
        verify(tc.one("monitoringOffPanel").visible);
        verify(!tc.one("monitoringHeader").visible);
        verify(!DiagnosticsController.enabled);
        shell.savePage("network_analyzer", "monitoring_off");
        compare(DiagnosticsController.awsEndpoint, endpointBefore);
        // Both pickers show the region the controller reads (the list's first while none is
        // stored).
        var picker = tc.one("tabRegionPicker");
        verify(picker.currentIndex >= 0);
    }

    function test_02_onFillsTheChartForEachTargetAndFrame() {
        tc.openTab();
        mouseClick(tc.one("powerButton"));
        tryVerify(function () { return DiagnosticsController.enabled; });
        verify(tc.one("monitoringHeader").visible);
        tryVerify(function () { var s = tc.internet(); return s && s.lastPing > 0; }, shell.patience,
                  "the Internet target answers");
        compare(tc.one("ipAddressValue").text, DiagnosticsController.selectedInterface.publicIpAddress);
        tryVerify(function () { return tc.chartPoints() > 0; }, shell.patience, "the chart has points");
        shell.savePage("network_analyzer", "monitoring_on_internet");

        var frames = tc.one("timeframeComboBox");
        var targets = [0, 2];
        for (var t = 0; t < targets.length; ++t) {
            var button = targets[t] === 2 ? tc.one("awsButtonArea") : tc.one("targetButton" + targets[t]);
            mouseClick(button);
            compare(tc.one("realTimeTab").selectedServerIndex, targets[t]);
            for (var f = 0; f < frames.count; ++f) {
                frames.currentIndex = f;
                shell.waitForIdle();
                compare(tc.one("realTimeTab").selectedServer.periodMinutes, [1, 5, 15, 30][f]);
                if (targets[t] === 0 || tc.cloudListens)
                    tryVerify(function () { return tc.chartPoints() > 0; }, shell.patience,
                              "points for target " + targets[t] + " frame " + f);
            }
            frames.currentIndex = 0;
        }
        if (tc.cloudListens)
            tryVerify(function () { return DiagnosticsController.selectedInterface.awsServer.lastPing >= 0
                                           && DiagnosticsController.selectedInterface.awsServer.avgPing >= 0; });
        shell.savePage("network_analyzer", "monitoring_on_cloud");
        mouseClick(tc.one("targetButton1"));
        shell.savePage("network_analyzer", "monitoring_on_gateway");
        mouseClick(tc.one("targetButton0"));
    }

    function test_03_latencyAndLossReachTheLogAndTheHealth() {
        tc.openTab();
        verify(DiagnosticsController.enabled);
        var server = tc.internet();
        tryVerify(function () { return server.latencyHealth === DiagnosticsController.MetricHealth.Good; },
                  shell.patience);
        verify(AnalyzerTest.setEchoDelays({ "*": 260 }));
        tryVerify(function () { return tc.logHas(server, "Spike detected"); }, shell.patience,
                  "a spike: " + tc.logText(server) + " last " + server.lastPing + " same " + (server === tc.internet()));
        tryVerify(function () { return tc.logHas(server, "High ping detected"); }, shell.patience, "high ping");
        compare(server.latencyHealth, DiagnosticsController.MetricHealth.Bad);
        verify(server.health === 2 || server.health === 3, "unstable or critical: " + server.health);
        var badges = tc.shown("metricBadge");
        verify(badges.length > 0);
        shell.savePage("network_analyzer", "monitoring_high_ping");

        verify(AnalyzerTest.setEchoDelays({ "*": -1 }));
        tryVerify(function () { return server.packetLossHealth === DiagnosticsController.MetricHealth.Bad; },
                  shell.patience, "loss graded");
        verify(server.lostPackets > 0);
        verify(server.health === 2 || server.health === 3);
        // Five losses within six seconds make a burst, which the log reports, and its end.
        tryVerify(function () { return tc.logHas(server, "Packets: Sent = "); }, shell.patience, "a loss burst");
        verify(AnalyzerTest.setEchoDelays({ "*": 5 }));
        tryVerify(function () { return tc.logHas(server, "Packet loss stopped"); }, shell.patience);
        shell.savePage("network_analyzer", "monitoring_after_loss");
    }

    function test_04_logPopupFilters() {
        tc.openTab();
        var server = tc.internet();
        mouseClick(tc.one("viewLogsButton"));
        tryVerify(function () { var l = tc.one("logsPopup"); return l.item && l.item.opened; });
        verify(shell.main.overlay);
        tryVerify(function () { return tc.shown("logRow").length > 0; });
        // Outside names and log lines show as written.
        var messages = tc.all("logMessage");
        for (var i = 0; i < messages.length; ++i)
            compare(messages[i].textFormat, Text.PlainText);
        var values = tc.all("dataRowValue");
        verify(Find.texts(values).indexOf("eth0 <b>x</b>") >= 0, Find.texts(values));

        mouseClick(tc.one("filterButton"));
        tryVerify(function () { return tc.one("filterPopup").opened; });
        shell.savePage("network_analyzer", "monitoring_log_filter");
        var cases = [
            { chips: ["packetLossChip"], onlyLoss: true, count: 1 },
            { chips: [], onlyLoss: false, count: 0 }
        ];
        for (var c = 0; c < cases.length; ++c) {
            tc.one("packetLossChip").isSelected = cases[c].chips.indexOf("packetLossChip") >= 0;
            mouseClick(tc.one("doneFilterButton"));
            tryVerify(function () { return !tc.one("filterPopup").opened; });
            compare(server.onlyPacketLoss, cases[c].onlyLoss);
            compare(server.filterNumber, cases[c].count, "filters counted, case " + c);
            compare(tc.one("filterBadge").visible, cases[c].count > 0);
            if (cases[c].onlyLoss) {
                tryVerify(function () {
                    var rows = tc.shown("logMessage");
                    return rows.every(function (row) { return row.text.indexOf("Packet") === 0; });
                }, shell.patience, "only the loss lines");
            }
            mouseClick(tc.one("filterButton"));
            tryVerify(function () { return tc.one("filterPopup").opened; });
        }
        mouseClick(tc.one("clearFilterButton"));
        verify(!tc.one("packetLossChip").isSelected);
        verify(!tc.one("rangeMessage").visible);
        mouseClick(tc.one("doneFilterButton"));

        // Closing resets the server's filter.
        tc.one("logsPopup").item.close();
        tryVerify(function () { return !tc.one("logsPopup").active; });
        verify(!shell.main.overlay);
        compare(server.filterNumber, 0);
        verify(!server.onlyPacketLoss);
    }

    function test_05_settingsPopupShowsTheSameRegion() {
        tc.openTab();
        // The cloud target's settings hold the region picker.
        mouseClick(tc.one("awsButtonArea"));
        mouseClick(tc.one("monitoringSettingsButton"));
        tryVerify(function () { var l = tc.one("settingsPopup"); return l.item && l.item.opened; });
        verify(shell.main.overlay);
        var inPopup = null;
        tryVerify(function () { inPopup = tc.one("settingsRegionPicker"); return inPopup !== null; });
        // The picker sits beside the protocol box, half the row each.
        var slot = tc.one("hostAWS");
        var protocolBox = tc.one("comboProtocol");
        tryVerify(function () { return slot.width > 0 && Math.abs(slot.width - protocolBox.width) <= 1; }, shell.patience,
                  "two halves: " + slot.width + " and " + protocolBox.width);
        verify(slot.x >= protocolBox.x + protocolBox.width);
        verify(!protocolBox.enabled, "the cloud target is measured over TCP only");
        compare(inPopup.currentIndex, tc.one("tabRegionPicker").currentIndex);
        compare(inPopup.currentText, tc.one("tabRegionPicker").currentText);
        shell.savePage("network_analyzer", "monitoring_settings");
        tc.one("settingsPopup").item.close();
        tryVerify(function () { return !tc.one("settingsPopup").active; });
        verify(!shell.main.overlay);
        mouseClick(tc.one("targetButton0"));
    }

    function test_06_offKeepsTheDataAndOnStartsAfresh() {
        tc.openTab();
        var server = tc.internet();
        var answeredBefore = server.avgPing;
        verify(answeredBefore > 0);
        mouseClick(tc.one("turnOffButton"));
        tryVerify(function () { return !DiagnosticsController.enabled; });
        verify(tc.one("monitoringOffPanel").visible);
        compare(server.avgPing, answeredBefore, "the last session's values stay");
        mouseClick(tc.one("powerButton"));
        tryVerify(function () { return DiagnosticsController.enabled; });
        tryVerify(function () { var s = tc.internet(); return s && s.lastPing > 0; }, shell.patience);
        verify(tc.logHas(tc.internet(), "Monitoring started"));
        verify(!tc.logHas(tc.internet(), "High ping detected"), "a fresh session's log");
    }
}
