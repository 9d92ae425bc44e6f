import QtQuick
import QtTest
import velquor
import AnalyzerTest
import Velquor.LayeringSystem
import VelquorTest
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
        ]));
        // The host table keeps its names (the settings' keys); every address is local.
        var hosts = [];
        var table = DiagnosticsController.internetHosts;
        for (var i = 0; i < table.length; ++i)
            hosts.push({ name: table[i].name, primaryIp: "127.0.0.3", secondaryIp: "127.0.0.4" });
        verify(AnalyzerTest.setInternetHosts(DiagnosticsController, hosts));
        // The region a case chooses (the list's first).
        verify(AnalyzerTest.setHostAddresses("ec2.us-east-1.amazonaws.com", ["127.0.0.7"]));
        // Port 443 needs root; without it the cloud target just loses its probes.
        tc.cloudListens = AnalyzerTest.listenTcp("127.0.0.7", 443);
        verify(AnalyzerTest.setEchoDelays({ "*": 5 }));
    }

    function cleanupTestCase() {
        DiagnosticsController.enabled = false;
        AnalyzerTest.setEchoDelays({});
        AnalyzerTest.setNetworkInterfaces([]);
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

    function test_01_offShowsAndStoresTheFirstRegion() {
        tc.openTab();
        verify(tc.one("monitoringOffPanel").visible);
        verify(!tc.one("monitoringHeader").visible);
        verify(!DiagnosticsController.enabled);
        shell.savePage("network_analyzer", "monitoring_off");
        // A picker that finds no stored region gives the setting the list's first: the region
        // the picker shows is the one monitored, and the one stored.
        var picker = tc.one("tabRegionPicker");
        compare(picker.currentIndex, 0);
        compare(DiagnosticsController.awsEndpoint, "ec2.us-east-1.amazonaws.com");
        compare(AnalyzerTest.storedAwsEndpoint(), "ec2.us-east-1.amazonaws.com");
    }

    function test_02_onFillsTheChartForEachTargetAndFrame() {
        tc.openTab();
        mouseClick(tc.one("powerButton"));
        tryVerify(function () { return DiagnosticsController.enabled; });
        // The region the picker shows is the one probed; choosing another probes that one.
        compare(DiagnosticsController.awsEndpoint, "ec2.us-east-1.amazonaws.com");
        mouseClick(tc.one("awsButtonArea"));
        tc.choose(tc.one("tabRegionPicker"), 0);
        compare(DiagnosticsController.awsEndpoint, "ec2.us-east-1.amazonaws.com");
        mouseClick(tc.one("targetButton0"));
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

    // A target that never answered has no last round trip: the chart shows none, not "0 ms".
    function test_03a_aSilentTargetShowsNoLastRoundTrip() {
        tc.openTab();
        DiagnosticsController.enabled = false;
        verify(AnalyzerTest.setEchoDelays({ "*": -1 }));
        DiagnosticsController.enabled = true;
        tryVerify(function () { var s = tc.internet(); return s && s.lostPackets >= 2; }, shell.patience,
                  "the target stays silent");
        compare(tc.internet().packetLossPerc, 100);
        compare(tc.one("realTimeTab").selectedServer, tc.internet());
        compare(tc.one("rttChart").lastValueText, "");
        compare(tc.one("lastValueText").text, "");
        verify(AnalyzerTest.setEchoDelays({ "*": 5 }));
        tryVerify(function () { return tc.internet().lastPing > 0; }, shell.patience, "the target answers again");
        tryCompare(tc.one("lastValueText"), "text", tc.internet().lastPing + " ms", shell.patience);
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

    // Chooses row `index` of a combo box the way a user does: opens its list and clicks the row.
    function choose(box, index) {
        mouseClick(box);
        tryVerify(function () { return box.popup.opened; }, shell.patience, "the list of " + box.objectName + " opens");
        var list = box.popup.contentItem;
        list.positionViewAtIndex(index, ListView.Contain);
        var row = null;
        tryVerify(function () { row = list.itemAtIndex(index); return row !== null && row.visible; }, shell.patience);
        mouseClick(row);
        tryVerify(function () { return !box.popup.visible; }, shell.patience, "the list of " + box.objectName + " closes");
    }

    function indexOfHost(box, name) {
        var entries = box.model;
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].name === name)
                return i;
        }
        return -1;
    }

    function countOf(list, text) {
        return list.filter(function (entry) { return entry === text; }).length;
    }

    function closeSettingsToasts() {
        // A close asked before a notice is on screen does not cancel it: asked until none is left.
        tryVerify(function () {
            Snackbar.close("realtime-settings-updated");
            Snackbar.close("realtime-settings-error");
            var texts = VelquorTest.visibleTexts(shell.main);
            return texts.indexOf("Settings updated!") < 0 && texts.indexOf("Something went wrong!") < 0;
        }, shell.patience, "no settings toast left");
    }

    function test_07_settingsChangesAreConfirmedOrWarned() {
        tc.openTab();
        mouseClick(tc.one("targetButton0"));
        mouseClick(tc.one("monitoringSettingsButton"));
        tryVerify(function () { var l = tc.one("settingsPopup"); return l.item && l.item.opened; }, shell.patience);
        var protocolBox = tc.one("comboProtocol");
        var hostBox = tc.one("comboInetHost1");
        var timer = tc.one("settingTimer");
        compare(protocolBox.currentText, "ICMP");
        var host1 = DiagnosticsController.internetHost1;
        var host2 = DiagnosticsController.internetHost2;
        var otherHost = "";
        for (var h = 0; h < hostBox.model.length; ++h) {
            if (hostBox.model[h].name !== host1 && hostBox.model[h].name !== host2) {
                otherHost = hostBox.model[h].name;
                break;
            }
        }
        verify(otherHost !== "", "a third anycast host to choose");

        // The controller confirms a change by its signal during the write; the value already in
        // force, picked again, is no change: nothing is written, and nothing waits for a
        // confirmation that would not come.
        var success = "Settings updated!";
        var warning = "Something went wrong!";
        var cases = [
            { box: protocolBox, index: 2, read: "internetProtocol", value: DiagnosticsController.Protocol.Icmp, toast: "" },
            { box: protocolBox, index: 0, read: "internetProtocol", value: DiagnosticsController.Protocol.Tcp, toast: success },
            { box: protocolBox, index: 2, read: "internetProtocol", value: DiagnosticsController.Protocol.Icmp, toast: success },
            { box: hostBox, index: tc.indexOfHost(hostBox, host1), read: "internetHost1", value: host1, toast: "" },
            { box: hostBox, index: tc.indexOfHost(hostBox, otherHost), read: "internetHost1", value: otherHost, toast: success },
            { box: hostBox, index: tc.indexOfHost(hostBox, host1), read: "internetHost1", value: host1, toast: success }
        ];
        for (var i = 0; i < cases.length; ++i) {
            var c = cases[i];
            tc.closeSettingsToasts();
            tc.choose(c.box, c.index);
            compare(DiagnosticsController[c.read], c.value, "case " + i);
            if (c.toast === "") {
                verify(!timer.running, "nothing waits for a confirmation, case " + i);
                var quiet = VelquorTest.visibleTexts(shell.main);
                compare(tc.countOf(quiet, warning), 0, "no warning, case " + i);
                compare(tc.countOf(quiet, success), 0, "no success, case " + i);
                continue;
            }
            if (c.toast === success)
                verify(!timer.running, "the confirmation stopped the timer, case " + i);
            tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(c.toast) >= 0; },
                      shell.patience, c.toast + ", case " + i);
            var texts = VelquorTest.visibleTexts(shell.main);
            compare(tc.countOf(texts, c.toast), 1, "one toast, case " + i);
            compare(tc.countOf(texts, c.toast === success ? warning : success), 0, "no other toast, case " + i);
            if (c.toast === success)
                verify(texts.indexOf("Changes to protocol or hosts have been applied.") >= 0, texts);
            else
                verify(texts.indexOf("We couldn't apply your changes. Try again or contact support.") >= 0, texts);
        }
        tc.closeSettingsToasts();
        tc.one("settingsPopup").item.close();
        tryVerify(function () { return !tc.one("settingsPopup").active; });
        verify(!shell.main.overlay);
    }

    function minuteText(t) {
        return Qt.formatDateTime(new Date(t * 1000), "dd/MM/yyyy HH:mm");
    }

    function chooseMinute(boxName, t) {
        var box = tc.one(boxName);
        var entries = box.model;
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].time === tc.minuteText(t)) {
                tc.choose(box, i);
                compare(box.displayText, tc.minuteText(t));
                return;
            }
        }
        fail("no choice " + tc.minuteText(t) + " in " + boxName + ": " + JSON.stringify(entries));
    }

    function openFilter() {
        mouseClick(tc.one("filterButton"));
        tryVerify(function () { return tc.one("filterPopup").opened; }, shell.patience);
    }

    function applyFilter() {
        mouseClick(tc.one("doneFilterButton"));
        tryVerify(function () { return !tc.one("filterPopup").opened; }, shell.patience);
    }

    // The rows of the log list, in list order.
    function listedMessages() {
        var list = tc.one("statisticsListView");
        var out = [];
        for (var i = 0; i < list.count; ++i)
            out.push(list.model.get(i).message);
        return out;
    }

    function test_08_logFilterByMinutes() {
        tc.openTab();
        mouseClick(tc.one("targetButton0"));
        var server = tc.internet();
        // Lines of three minutes of a past day, beside the session's own ones of today.
        var t0 = 1704104100;
        verify(AnalyzerTest.logLinesAt(server, [
            { time: t0 + 5, message: "Filter line A", kind: 0 },
            { time: t0 + 40, message: "Packets: Sent = 5, Received = 0, Lost = 5 (100% loss)", kind: 1 },
            { time: t0 + 60, message: "Filter line B", kind: 0 },
            { time: t0 + 150, message: "Filter line C", kind: 3 }
        ]));
        mouseClick(tc.one("viewLogsButton"));
        tryVerify(function () { var l = tc.one("logsPopup"); return l.item && l.item.opened; }, shell.patience);
        var list = tc.one("statisticsListView");
        // Lines of the session may still come: the list follows the server's log.
        var listsTheLog = function () { return list.count === server.log.length; };
        tryVerify(listsTheLog, shell.patience, "every line listed");
        verify(!tc.one("filterBadge").visible);
        tc.openFilter();

        // Pending ranges: an inverted one shows the message and holds "Done" back; the server
        // and the list stay as they are.
        var ranges = [
            { from: t0 + 150, to: t0 + 5, valid: false },
            { from: t0 + 60, to: t0 + 150, valid: true },
            { from: t0 + 5, to: t0 + 5, valid: true },
            { from: t0 + 150, to: t0 + 60, valid: false }
        ];
        for (var r = 0; r < ranges.length; ++r) {
            tc.chooseMinute("timeFromBox", ranges[r].from);
            tc.chooseMinute("timeToBox", ranges[r].to);
            compare(tc.one("rangeMessage").visible, !ranges[r].valid, "message, range " + r);
            compare(tc.one("doneFilterButton").enabled, ranges[r].valid, "Done, range " + r);
            compare(server.filterNumber, 0, "nothing applied, range " + r);
            tryVerify(listsTheLog, shell.patience, "the list unchanged, range " + r);
        }
        mouseClick(tc.one("doneFilterButton"));
        verify(tc.one("filterPopup").opened, "a disabled Done applies nothing");
        compare(server.logFromTimestamp, 0);

        // "Clear all" resets the pending choice only.
        mouseClick(tc.one("clearFilterButton"));
        verify(!tc.one("rangeMessage").visible);
        verify(tc.one("doneFilterButton").enabled);
        compare(tc.one("timeFromBox").displayText, "");
        compare(tc.one("timeToBox").displayText, "");
        compare(server.filterNumber, 0);

        // Applied: the server's four properties, the badge and the rows.
        var applied = [
            { from: t0 + 5, to: t0 + 5, lossChip: false, count: 2, logFrom: t0, logTo: t0 + 59,
              messages: ["Filter line A", "Packets: Sent = 5, Received = 0, Lost = 5 (100% loss)"] },
            { lossChip: true, count: 3, logFrom: t0, logTo: t0 + 59,
              messages: ["Packets: Sent = 5, Received = 0, Lost = 5 (100% loss)"] },
            { clear: true, count: 0, logFrom: 0, logTo: 0 },
            { from: t0 + 60, count: 1, logFrom: t0 + 60, logTo: 0 }
        ];
        for (var a = 0; a < applied.length; ++a) {
            var c = applied[a];
            if (!tc.one("filterPopup").opened)
                tc.openFilter();
            if (c.clear)
                mouseClick(tc.one("clearFilterButton"));
            if (c.from !== undefined)
                tc.chooseMinute("timeFromBox", c.from);
            if (c.to !== undefined)
                tc.chooseMinute("timeToBox", c.to);
            if (c.lossChip !== undefined && tc.one("packetLossChip").isSelected !== c.lossChip)
                mouseClick(tc.one("packetLossChip"));
            tc.applyFilter();
            compare(server.logFromTimestamp, c.logFrom, "from, case " + a);
            compare(server.logToTimestamp, c.logTo, "to, case " + a);
            compare(server.onlyPacketLoss, !!c.lossChip, "loss, case " + a);
            verify(!server.onlyPingSuccessful);
            compare(server.filterNumber, c.count, "count, case " + a);
            compare(tc.one("filterBadge").visible, c.count > 0, "badge, case " + a);
            if (c.count > 0)
                compare(tc.one("filterBadgeText").text, String(c.count));
            tryVerify(listsTheLog, shell.patience, "the list follows the filter, case " + a);
            if (c.messages)
                tryVerify(function () { return JSON.stringify(tc.listedMessages()) === JSON.stringify(c.messages); },
                          shell.patience, "rows, case " + a + ": " + JSON.stringify(tc.listedMessages()));
            var lines = server.log;
            for (var l = 0; l < lines.length; ++l) {
                verify(c.logFrom === 0 || lines[l].time >= c.logFrom, lines[l].message);
                verify(c.logTo === 0 || lines[l].time <= c.logTo, lines[l].message);
            }
        }
        // From 10:16 on: the later lines of that day and the session's lines of today.
        var from = server.log.map(function (line) { return line.message; });
        verify(from.indexOf("Filter line A") < 0 && from.indexOf("Filter line B") >= 0
               && from.indexOf("Filter line C") >= 0, from);
        verify(from.indexOf("Monitoring started") >= 0, from);

        // Closing resets the server's filter.
        tc.one("logsPopup").item.close();
        tryVerify(function () { return !tc.one("logsPopup").active; });
        compare(server.filterNumber, 0);
        compare(server.logFromTimestamp, 0);
        compare(server.logToTimestamp, 0);
    }

    // The side panels close with the large x mark, which the icon font (or the program's own
    // beside it) draws.
    function test_09_thePanelsCloseWithTheLargeXMark() {
        tc.openTab();
        var surfaces = [
            { open: "viewLogsButton", loader: "logsPopup", close: "logsCloseButton" },
            { open: "monitoringSettingsButton", loader: "settingsPopup", close: "settingsCloseButton" }
        ];
        for (var i = 0; i < surfaces.length; ++i) {
            var s = surfaces[i];
            mouseClick(tc.one(s.open));
            tryVerify(function () { var l = tc.one(s.loader); return l.item && l.item.opened; }, shell.patience);
            compare(tc.one(s.close).children[0].text, "\ue59b", s.close);
            tc.one(s.loader).item.close();
            tryVerify(function () { return !tc.one(s.loader).active; }, shell.patience);
        }
        var codes = VelquorTest.iconCodePoints(["views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml",
                                                "views/ConnectionDiagnostics/RealTimeTab/SettingsRealTimePopup.qml"]);
        verify(codes.indexOf("e59b") >= 0, codes);
        verify(codes.indexOf("f00d") < 0, codes);
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, ["e59b"]), []);
    }

    QtObject {
        id: figures

        property int avgPingForPeriod: 20
        property int avgJitterForPeriod: 2
        property real packetLossPercForPeriod: 0
        property int spikes: 0
        property int latencyHealth: DiagnosticsController.MetricHealth.Good
        property int packetLossHealth: DiagnosticsController.MetricHealth.Good
        property int jitterHealth: DiagnosticsController.MetricHealth.Good
        property int spikesHealth: DiagnosticsController.MetricHealth.Good
        property int health: 1
    }

    // The health rows change their figures every second: they follow them in place, since rows
    // remade inside the panel's column while it lays them out were read after deletion.
    function test_10_healthRowsFollowTheirFiguresInPlace() {
        var tab = tc.openTab();
        var panel = tc.one("healthPanel");
        verify(panel);
        panel.serverStatistic = figures;
        var rows = Find.findAll(panel, "metricRow");
        compare(rows.length, 4);
        var steps = [
            { set: { avgPingForPeriod: 180, latencyHealth: DiagnosticsController.MetricHealth.Bad }, row: 0, text: "180 ms" },
            { set: { packetLossPercForPeriod: 12.5 }, row: 1, text: "12.5%" },
            { set: { avgJitterForPeriod: 40 }, row: 2, text: "40 ms" },
            { set: { spikes: 7, spikesHealth: DiagnosticsController.MetricHealth.Unknown }, row: 3, text: "7" }
        ];
        for (var i = 0; i < steps.length; ++i) {
            for (var key in steps[i].set)
                figures[key] = steps[i].set[key];
            var now = Find.findAll(panel, "metricRow");
            compare(now.length, 4, "step " + i);
            for (var r = 0; r < 4; ++r)
                verify(now[r] === rows[r], "row " + r + " kept, step " + i);
            compare(Find.findAll(rows[steps[i].row], "metricValue")[0].text, steps[i].text, "step " + i);
        }
        verify(Qt.colorEqual(Find.findAll(rows[0], "metricBadge")[0].color, "#EB8322"));
        verify(Qt.colorEqual(Find.findAll(rows[3], "metricBadge")[0].color, "#878D97"));
        // Laid out after the changes: every row has its place in the column.
        shell.waitForIdle();
        for (var k = 1; k < 4; ++k)
            verify(rows[k].y > rows[k - 1].y, "row " + k + " below the one before");
        panel.serverStatistic = Qt.binding(function () { return tab.selectedServer; });
    }

    // Once the server's log is full every new line pushes the oldest out: the open panel lists
    // exactly the server's lines in order, and offers exactly their minutes, however many lines
    // have passed through.
    function test_11_theOpenLogFollowsAFullLog() {
        tc.openTab();
        mouseClick(tc.one("targetButton0"));
        var server = tc.internet();
        var limit = 30;
        verify(AnalyzerTest.setLogLimit(server, limit));
        var t0 = 1704104100;
        var next = 0;
        var add = function (count) {
            var batch = [];
            for (var i = 0; i < count; ++i, ++next)
                batch.push({ time: t0 + next * 20, message: "Full log line " + next, kind: next % 4 });
            verify(AnalyzerTest.logLinesAt(server, batch));
        };
        add(limit);
        mouseClick(tc.one("viewLogsButton"));
        tryVerify(function () { var l = tc.one("logsPopup"); return l.item && l.item.opened; }, shell.patience);
        // The filter's minute choices show while its panel is open.
        tc.openFilter();
        var checkpoints = [1, 9, 500, 530, 1100];
        for (var c = 0; c < checkpoints.length; ++c) {
            add(checkpoints[c]);
            var lines = server.log;
            compare(lines.length, limit);
            var messages = lines.map(function (line) { return line.message; });
            compare(JSON.stringify(tc.listedMessages()), JSON.stringify(messages), "rows after " + next + " lines");
            var minutes = [];
            for (var l = 0; l < lines.length; ++l) {
                var text = tc.minuteText(lines[l].time);
                if (minutes.indexOf(text) < 0)
                    minutes.push(text);
            }
            var offered = tc.one("timeFromBox").model.map(function (entry) { return entry.time; });
            compare(JSON.stringify(offered), JSON.stringify(minutes), "minutes after " + next + " lines");
        }
        tc.one("logsPopup").item.close();
        tryVerify(function () { return !tc.one("logsPopup").active; });
        verify(AnalyzerTest.setLogLimit(server, 10000));
    }

    // The session figures of the open log panel change with every answer: its boxes and their
    // rows follow them in place rather than being remade inside their row.
    function test_12_theLogPanelsFiguresFollowInPlace() {
        tc.openTab();
        mouseClick(tc.one("targetButton0"));
        var server = tc.internet();
        mouseClick(tc.one("viewLogsButton"));
        tryVerify(function () { var l = tc.one("logsPopup"); return l.item && l.item.opened; }, shell.patience);
        var boxes = [tc.one("sessionLeftBox"), tc.one("sessionRightBox")];
        var values = tc.all("dataRowValue");
        compare(values.length, 6);
        var highest = server.maxPing;
        verify(AnalyzerTest.setEchoDelays({ "*": 300 }));
        tryVerify(function () { return server.maxPing > highest; }, shell.patience,
                  "a higher ping: " + server.maxPing);
        tryVerify(function () { return tc.all("dataRowValue")[3].text === String(server.maxPing); }, shell.patience);
        verify(tc.one("sessionLeftBox") === boxes[0] && tc.one("sessionRightBox") === boxes[1], "the boxes stay");
        var now = tc.all("dataRowValue");
        for (var i = 0; i < values.length; ++i)
            verify(now[i] === values[i], "row " + i + " stays");
        verify(AnalyzerTest.setEchoDelays({ "*": 5 }));
        tc.one("logsPopup").item.close();
        tryVerify(function () { return !tc.one("logsPopup").active; });
    }

    // Every glyph the tab and its two panels write is one the shipped icon fonts draw (the solid
    // font, or our own font in its place): none shows as a box, the log's filter mark included.
    function test_13_glyphsAreDrawn() {
        var names = ["RealTimeMonitoringTab", "ButtonSelectServer", "ComboBoxAmazonServer",
                     "HealthMonitoringPanel", "LogsPopup", "SettingsRealTimePopup"];
        var files = [];
        for (var i = 0; i < names.length; ++i)
            files.push("views/ConnectionDiagnostics/RealTimeTab/" + names[i] + ".qml");
        var codes = VelquorTest.iconCodePoints(files);
        var needed = ["e17c", "e59b"];
        for (var n = 0; n < needed.length; ++n)
            verify(codes.indexOf(needed[n]) >= 0, needed[n] + " among " + codes.join(","));
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }

    // The visible items below `item` (its own children, not popups) whose box reaches outside
    // `frame`, as "name x,y wxh" texts.
    function outsideOf(frame, item, out) {
        var found = out || [];
        var children = item.children || [];
        for (var i = 0; i < children.length; ++i) {
            var child = children[i];
            if (!child.visible || child.width <= 0 || child.height <= 0)
                continue;
            var at = child.mapToItem(frame, 0, 0);
            if (at.x < -0.5 || at.y < -0.5 || at.x + child.width > frame.width + 0.5
                    || at.y + child.height > frame.height + 0.5) {
                found.push((child.objectName || String(child).split("(")[0]) + " " + at.x.toFixed(1) + ","
                           + at.y.toFixed(1) + " " + child.width.toFixed(1) + "x" + child.height.toFixed(1));
            }
            tc.outsideOf(frame, child, found);
        }
        return found;
    }

    // The session block holds its title, its start row and both boxes with their rows inside its
    // border at both window sizes; the panel's title keeps its margin from the top and the
    // events frame below the block ends inside the window.
    function test_14_theSessionBlockHoldsItsContent() {
        tc.openTab();
        mouseClick(tc.one("targetButton0"));
        mouseClick(tc.one("viewLogsButton"));
        tryVerify(function () { var l = tc.one("logsPopup"); return l.item && l.item.opened; }, shell.patience);
        tryVerify(function () { return tc.all("dataRowValue").length === 6; }, shell.patience);
        var sizes = [1, 0.75];
        for (var i = 0; i < sizes.length; ++i) {
            var r = sizes[i];
            shell.setScale(r);
            var popup = tc.one("logsPopup").item;
            var block = tc.one("sessionBlock");
            var boxes = [tc.one("sessionLeftBox"), tc.one("sessionRightBox")];
            tryVerify(function () { return popup.height === shell.main.height; }, shell.patience);
            // Never lower than its own least height.
            verify(block.height >= (r < 1 ? 220 : 250), "block " + block.height + " at " + r);
            compare(tc.outsideOf(block, block), [], "inside the block at " + r);
            for (var b = 0; b < boxes.length; ++b) {
                verify(boxes[b].height > 0);
                compare(tc.outsideOf(boxes[b], boxes[b]), [], "inside box " + b + " at " + r);
            }
            var header = tc.one("logsHeader");
            verify(header.mapToItem(popup.contentItem, 0, 0).y >= 24 * r - 0.5,
                   "the title " + header.mapToItem(popup.contentItem, 0, 0).y + " below the top at " + r);
            var events = tc.one("logsArea");
            var bottom = events.mapToItem(popup.contentItem, 0, events.height).y;
            verify(events.height > 100 * r, "an events frame of " + events.height + " at " + r);
            verify(events.height <= 445 * r - 24 + 0.5, "events " + events.height + " at " + r);
            verify(bottom + 24 * r <= popup.height + 0.5,
                   "events end at " + bottom + " of " + popup.height + " at " + r);
            verify(block.mapToItem(popup.contentItem, 0, block.height).y <= events.mapToItem(popup.contentItem, 0, 0).y,
                   "the block ends above the events at " + r);
        }
        shell.setScale(1);
        tc.one("logsPopup").item.close();
        tryVerify(function () { return !tc.one("logsPopup").active; });
    }

    // The log panel's surface is opaque inside its rounded corners: the window looks as it does
    // with the surface blended whole, at both sizes (the small one puts the panel between
    // pixels), the panel open and halfway in.
    function test_15_theLogPanelLooksAsWithItsSurfaceBlendedWhole_data() {
        return [
            { tag: "large", scale: 1 },
            { tag: "small", scale: 0.75 }
        ];
    }

    function test_15_theLogPanelLooksAsWithItsSurfaceBlendedWhole(data) {
        tc.openTab();
        if (!DiagnosticsController.enabled) {
            mouseClick(tc.one("powerButton"));
            tryVerify(function () { return DiagnosticsController.enabled; }, shell.patience);
        }
        shell.setScale(data.scale);
        mouseClick(tc.one("viewLogsButton"));
        tryVerify(function () { var l = tc.one("logsPopup"); return l.item && l.item.opened; }, shell.patience);
        var popup = tc.one("logsPopup").item;
        var core = shell.findByObjectName(popup.background, "panelSurfaceCore");
        verify(core && core.visible, "the surface's opaque inside");
        var open = popup.x;
        var places = [open, open + 688 / 2 + 0.5];
        for (var i = 0; i < places.length; ++i) {
            popup.x = places[i];
            // The figures behind and on the panel follow the monitoring every second: a pair
            // taken across a change differs there, so pairs are taken until one falls between
            // two changes. A surface that looks otherwise differs in every pair.
            var apart = -1;
            for (var attempt = 0; attempt < 30 && apart !== 0; ++attempt) {
                shell.waitForIdle();
                var before = VelquorTest.windowImage(shell.main);
                core.visible = false;
                shell.waitForIdle();
                var blended = VelquorTest.windowImage(shell.main);
                core.visible = true;
                // Blending rounds a colour by one step now and then.
                apart = VelquorTest.pixelsApart(before, blended, 2, 0);
            }
            verify(apart >= 0, "pictures compared at x " + places[i]);
            compare(apart, 0, "pixels apart at x " + places[i]);
        }
        popup.x = open;
        popup.close();
        tryVerify(function () { return !tc.one("logsPopup").active; }, shell.patience);
        shell.setScale(1);
    }

    // A stored region that the list no longer holds is replaced by the first region as the
    // picker comes: what the tab shows ("N. Virginia") is what the monitoring probes.
    function test_16_aRegionTheListLacksGivesWayToTheFirst() {
        var first = "ec2.us-east-1.amazonaws.com";
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        DiagnosticsController.awsEndpoint = "ec2.xx-gone-1.amazonaws.com";
        compare(AnalyzerTest.storedAwsEndpoint(), "ec2.xx-gone-1.amazonaws.com");
        tc.openTab();
        mouseClick(tc.one("awsButtonArea"));
        var picker = tc.one("tabRegionPicker");
        tryVerify(function () { return picker.visible; });
        compare(picker.currentIndex, 0);
        compare(shell.findByObjectName(picker, "regionPickerText").text, "N. Virginia / us-east-1");
        compare(DiagnosticsController.awsEndpoint, first, "the monitoring's host is the one shown");
        compare(AnalyzerTest.storedAwsEndpoint(), first);
        mouseClick(tc.one("targetButton0"));
    }
}
