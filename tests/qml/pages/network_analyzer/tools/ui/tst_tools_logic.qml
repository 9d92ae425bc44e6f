import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import ToolsTest
import "../../../../support"
import "tools.js" as T

// The tools tab's own logic on the real tab of the analyzer page: the host and count checks
// against the fields' own checks, how a Ping or TCPing report becomes the view state (verdicts,
// statistics, raw output, chart points, the bounds of a continuous run), the interface bar's
// texts and which toast an error or an ending gives.
TestCase {
    id: tc

    name: "ToolsLogic"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var tab: null
    property var impl: null
    property var picker: null

    readonly property var toastNames: ["tools-test-error", "tools-test-invalid-host", "tools-test-completed"]

    function initTestCase() {
        shell.start();
        shell.login();
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return T.one(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        tc.tab = T.one(shell.pagesLoader.item, "toolsTab");
        tc.impl = T.one(tc.tab, "toolsImpl");
        tc.picker = T.one(tc.tab, "testPicker");
        verify(tc.impl && tc.picker);
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function toasts() {
        return ToolsTest.snackbarEntries(Snackbar).filter(function (e) {
            return tc.toastNames.indexOf(e.name) >= 0;
        }).map(function (e) { return e.name; });
    }

    // A reason stays until it is closed, and a close asked before it is on screen (its entry
    // registers a turn later) does not cancel it: the close is asked again until all are gone.
    function clearToasts() {
        tryVerify(function () {
            for (var i = 0; i < tc.toastNames.length; ++i)
                Snackbar.close(tc.toastNames[i]);
            return tc.toasts().length === 0;
        }, shell.patience, "toasts gone");
    }

    function select(tool) {
        tc.impl.currentToolIndex = tool;
    }

    // The field and the start check agree: the field shows an error exactly when Start is off
    // for the host.
    function test_01_hostChecks_data() {
        var long63 = "a".repeat(63);
        var name253 = [long63, long63, long63, "a".repeat(57)].join(".") + ".com";
        return [
            { tag: "domain", host: "example.com", ok: true },
            { tag: "sub-domain with hyphen", host: "my-host.example.org", ok: true },
            { tag: "ipv4", host: "127.0.0.1", ok: true },
            { tag: "ipv4 part above 255", host: "256.1.1.1", ok: false },
            { tag: "ipv4 leading zero", host: "127.0.0.01", ok: false },
            { tag: "localhost", host: "localhost", ok: true },
            { tag: "LOCALHOST", host: "LOCALHOST", ok: true },
            { tag: "LocalHost", host: "LocalHost", ok: true },
            { tag: "ipv6 loopback", host: "::1", ok: true },
            { tag: "ipv6 full", host: "2001:db8:0:0:0:0:0:1", ok: true },
            { tag: "ipv6 compressed", host: "fe80::1", ok: true },
            { tag: "ipv6 unspecified", host: "::", ok: true },
            { tag: "ipv6 with ipv4 tail", host: "::ffff:192.0.2.1", ok: true },
            { tag: "single colon", host: ":", ok: false },
            { tag: "two groups without compression", host: "1:2", ok: false },
            { tag: "nine groups", host: "1:2:3:4:5:6:7:8:9", ok: false },
            { tag: "two compressions", host: "1::2::3", ok: false },
            { tag: "five-digit group", host: "12345::1", ok: false },
            { tag: "triple colon", host: ":::", ok: false },
            { tag: "zone index", host: "fe80::1%eth0", ok: false },
            { tag: "bad ipv4 tail", host: "::ffff:300.0.0.1", ok: false },
            { tag: "trailing dot", host: "example.com.", ok: false },
            { tag: "single label", host: "example", ok: false },
            { tag: "one-letter last label", host: "example.c", ok: false },
            { tag: "label starting with hyphen", host: "-bad.example.com", ok: false },
            { tag: "space inside", host: "exa mple.com", ok: false },
            { tag: "blanks around", host: "  example.com  ", ok: true },
            { tag: "empty", host: "", ok: false },
            { tag: "blanks only", host: "   ", ok: false },
            { tag: "253 characters", host: name253, ok: true },
            { tag: "254 characters", host: "b" + name253, ok: false }
        ];
    }

    function test_01_hostChecks(data) {
        compare(tc.impl.isRunning, false);
        var fields = [{ tool: ToolsTab.Ping, field: "hostField", prop: "host" },
                      { tool: ToolsTab.MTR, field: "serverIpDomainField", prop: "mtrServer" }];
        for (var i = 0; i < fields.length; ++i) {
            tc.select(fields[i].tool);
            tc.picker[fields[i].prop] = data.host;
            var field = T.one(tc.tab, fields[i].field);
            field.validateNow();
            compare(tc.impl.isCurrentHostInputValid(), data.ok, fields[i].field + " start check");
            compare(tc.impl.canStartCurrentTest(), data.ok, fields[i].field + " Start");
            compare(field.error, !data.ok, fields[i].field + " error shown");
            compare(T.one(tc.tab, "startButton").enabled, data.ok, "the button follows");
        }
        tc.picker.host = "127.0.0.1";
        tc.picker.mtrServer = "127.0.0.1";
    }

    function test_02_countChecks_data() {
        return [
            { tag: "0 continuous", count: "0", error: false, ok: true },
            { tag: "00", count: "00", error: false, ok: true },
            { tag: "3", count: "3", error: true, ok: false },
            { tag: "4", count: "4", error: false, ok: true },
            { tag: "04", count: "04", error: false, ok: true },
            { tag: "0004", count: "0004", error: false, ok: true },
            { tag: "12 with blanks", count: " 12 ", error: false, ok: true },
            { tag: "01 matches the field but is one probe", count: "01", error: false, ok: false },
            { tag: "-1", count: "-1", error: true, ok: false },
            { tag: "abc", count: "abc", error: true, ok: false },
            { tag: "1e3", count: "1e3", error: true, ok: false },
            { tag: "4.5", count: "4.5", error: true, ok: false },
            { tag: "empty", count: "", error: true, ok: false }
        ];
    }

    function test_02_countChecks(data) {
        tc.select(ToolsTab.Ping);
        tc.picker.host = "127.0.0.1";
        tc.picker.pingCount = data.count;
        var field = T.one(tc.tab, "pingCountField");
        field.validateNow();
        compare(field.error, data.error, "field error");
        compare(tc.impl.isCurrentPingCountValid(), data.ok, "count check");
        compare(tc.impl.canStartCurrentTest(), data.ok, "Start");
        tc.select(ToolsTab.MTR);
        verify(tc.impl.isCurrentPingCountValid(), "MTR has no count");
        tc.picker.pingCount = "4";
    }

    function test_03_anEmptiedCountBecomesFour() {
        tc.select(ToolsTab.Ping);
        var field = T.one(tc.tab, "pingCountField");
        field.text = "   ";
        field.editingFinished();
        compare(tc.picker.pingCount, "4");
        verify(!field.error);
    }

    function reset(isTcp, count) {
        if (isTcp) {
            tc.impl.tcpChartExpectedPointCount = count;
            tc.impl.tcpStopRequested = false;
        } else {
            tc.impl.pingChartExpectedPointCount = count;
            tc.impl.pingStopRequested = false;
        }
        tc.impl.resetPingViewState(isTcp);
    }

    function test_04_firstReportAndFinalOfAPingRun() {
        tc.reset(false, 4);
        var first = T.pingResult(0, [12]);
        tc.impl.applyPingViewUpdate(first, { result: first }, false, false);
        // As this system's ping prints it: the payload, the packet with its IP and ICMP
        // headers, and each answer's ICMP length.
        compare(tc.impl.pingRawOutput, "PING 127.0.0.1 (127.0.0.1) 32(60) bytes of data.\n"
                + "40 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=12 ms\n");
        compare(tc.impl.pingChartData.length, 1);
        compare(tc.impl.pingLatencyText, "12 ms");
        compare(tc.impl.pingBannerText, "Pinging 127.0.0.1…");
        compare(tc.impl.pingFooterText, "");
        compare(tc.impl.pingConnectionStatus.state, "ok");
        compare(tc.impl.pingConnectionStatus.port, null);
        verify(tc.impl.pingHasResult);
        var firstPoints = tc.impl.pingChartData;

        var last = T.pingResult(0, [12, 14, -1, 10]);
        tc.impl.applyPingViewUpdate(last, { result: last }, false, true);
        verify(tc.impl.pingChartData !== firstPoints, "a new array for every report");
        compare(tc.impl.pingChartData.length, 4);
        compare(tc.impl.pingSamplesProcessed, 4);
        compare(T.lines(tc.impl.pingRawOutput), [
            "PING 127.0.0.1 (127.0.0.1) 32(60) bytes of data.",
            "40 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=12 ms",
            "40 bytes from 127.0.0.1: icmp_seq=2 ttl=64 time=14 ms",
            "no answer yet for icmp_seq=3",
            "40 bytes from 127.0.0.1: icmp_seq=4 ttl=64 time=10 ms",
            "",
            "--- 127.0.0.1 ping statistics ---",
            "4 packets transmitted, 3 received, 25% packet loss",
            "rtt min/avg/max = 10/12/14 ms"]);
        compare(tc.impl.pingConnectionStatus.state, "unstable");
        compare(tc.impl.pingBannerText, "Host 127.0.0.1 is reachable");
        compare(tc.impl.pingFooterText, "The host is reachable, but there was some packet loss during the test.");
        compare(tc.impl.pingStatsModel.map(function (r) { return r.label + "=" + r.value; }), [
            "Packets sent / received=4/3", "Packets lost=1", "Failure=25%", "Average ping=12 ms",
            "Lowest ping=10 ms", "Highest ping=14 ms"]);
        compare(tc.impl.pingChartData[2].latencyMs, null);
        compare(tc.impl.pingChartData[2].packetLoss, 1);
        compare(tc.impl.pingChartData[2].ttl, "-");
        compare(tc.impl.pingChartData[1].ttl, 64);
        verify(tc.impl.pingChartHasStats);
        compare([tc.impl.pingChartAvgMs, tc.impl.pingChartMinMs, tc.impl.pingChartMaxMs], [12, 10, 14]);
    }

    function test_05_tcpingWithoutPortUses443() {
        tc.reset(true, 4);
        var r = T.pingResult(1, [3, 4, 5, 6]);
        tc.impl.applyPingViewUpdate(r, { result: r }, true, false);
        compare(tc.impl.tcpBannerText, "Probing port 443 on 127.0.0.1…");
        compare(T.lines(tc.impl.tcpRawOutput)[0], "Pinging 127.0.0.1:");
        compare(T.lines(tc.impl.tcpRawOutput)[1], "Reply from 127.0.0.1:443 time=3ms");
        compare(tc.impl.tcpConnectionStatus.port, 443);
        tc.impl.applyPingViewUpdate(r, { result: r }, true, true);
        compare(tc.impl.tcpBannerText, "Port 443 is open!");
        compare(tc.impl.tcpConnectionStatus.state, "ok");
        compare(tc.impl.tcpFooterText, "All sent packets were received and there was no loss.");
        var withPort = T.pingResult(1, [3], { port: 8080 });
        tc.reset(true, 0);
        tc.impl.applyPingViewUpdate(withPort, { result: withPort }, true, false);
        compare(tc.impl.tcpBannerText, "Probing port 8080 on 127.0.0.1… (continuous)");
        compare(tc.impl.tcpFooterText, "Press Stop to end the test.");
    }

    // The final verdicts by replies and stop flag.
    function test_06_finalVerdicts_data() {
        return [
            { tag: "ping all replies", tcp: false, rtts: [1, 1, 1, 1], stop: false, state: "ok",
              banner: "Host 127.0.0.1 is reachable" },
            { tag: "ping none", tcp: false, rtts: [-1, -1, -1, -1], stop: false, state: "closed",
              banner: "Host 127.0.0.1 is unreachable!" },
            { tag: "ping none after stop", tcp: false, rtts: [-1, -1], stop: true, state: "",
              banner: "Ping stopped" },
            { tag: "ping some after stop", tcp: false, rtts: [2, -1], stop: true, state: "unstable",
              banner: "Host 127.0.0.1 is reachable" },
            { tag: "tcping none", tcp: true, rtts: [-1, -1, -1, -1], stop: false, state: "closed",
              banner: "Port 443 is unreachable!" },
            { tag: "tcping none after stop", tcp: true, rtts: [-1], stop: true, state: "",
              banner: "TCPing stopped" },
            { tag: "tcping three of four", tcp: true, rtts: [1, -1, 1, 1], stop: false,
              state: "unstable", banner: "Port 443 is open!" }
        ];
    }

    function test_06_finalVerdicts(data) {
        tc.reset(data.tcp, 4);
        if (data.tcp)
            tc.impl.tcpStopRequested = data.stop;
        else
            tc.impl.pingStopRequested = data.stop;
        var r = T.pingResult(data.tcp ? 1 : 0, data.rtts);
        var st = tc.impl.pingFinalState(r, data.tcp);
        compare(st.state, data.state);
        compare(st.banner, data.banner);
        if (r.received === 0) {
            tc.impl.applyPingViewUpdate(r, { result: r }, data.tcp, true);
            var prefix = data.tcp ? "tcp" : "ping";
            compare(tc.impl[prefix + "LatencyText"], "-");
            compare(tc.impl[prefix + "StatsModel"].slice(3).map(function (row) { return row.value; }), ["-", "-", "-"]);
            compare(tc.impl[prefix + "StatsModel"][2].value, "100%");
            verify(!tc.impl[prefix + "ChartHasStats"]);
            compare(tc.impl[prefix + "ConnectionStatus"].latency_ms, null);
        }
        tc.impl.pingStopRequested = false;
        tc.impl.tcpStopRequested = false;
    }

    function test_07_aContinuousRunKeepsItsLastPointsAndLines() {
        tc.reset(false, 0);
        var rtts = [];
        for (var i = 0; i < 3601; ++i)
            rtts.push(i % 7 === 0 ? -1 : 5);
        var r = T.pingResult(0, rtts);
        tc.impl.applyPingViewUpdate(r, { result: r }, false, false);
        compare(tc.impl.pingChartData.length, 3600);
        compare(tc.impl.pingChartData[0].t, r.samples[1].timestamp, "the first point went");
        compare(tc.impl.pingSamplesProcessed, 3601);
        var pieces = T.lines(tc.impl.pingRawOutput);
        compare(pieces.length, 1000);
        compare(pieces[999], "");
        verify(pieces[0].indexOf("PING ") < 0, "the header went");
        // One more sample converts only that one.
        rtts.push(9);
        var next = T.pingResult(0, rtts);
        tc.impl.applyPingViewUpdate(next, { result: next }, false, false);
        compare(tc.impl.pingChartData.length, 3600);
        compare(tc.impl.pingChartData[3599].latencyMs, 9);
        compare(T.lines(tc.impl.pingRawOutput)[998], "40 bytes from 127.0.0.1: icmp_seq=3602 ttl=64 time=9 ms");
        compare(tc.impl.pingSamplesProcessed, 3602);
    }

    function test_08_sampleTimes() {
        var now = Date.now();
        var seconds = tc.impl.chartPointFromSample({ rtt: 1, ttl: 64, timestamp: 1700000000 });
        compare(seconds.t, 1700000000000);
        var ms = tc.impl.chartPointFromSample({ rtt: 1, ttl: 64, timestamp: 1700000000123 });
        compare(ms.t, 1700000000123);
        var edge = tc.impl.chartPointFromSample({ rtt: 1, ttl: 64, timestamp: 9999999999 });
        compare(edge.t, 9999999999000, "9999999999 is still seconds");
        var none = tc.impl.chartPointFromSample({ rtt: 1, ttl: 64 });
        verify(none.t >= now && none.t <= Date.now() + 1000, "no time: now");
        compare(seconds.xLabel, Qt.formatTime(new Date(1700000000000), "hh:mm:ss"));
        var lost = tc.impl.chartPointFromSample(null);
        compare(lost.latencyMs, null);
        compare(lost.uptime, 0);
    }

    function test_09_finalReportsThatBringNoSample() {
        tc.reset(false, 4);
        var r = T.pingResult(0, [1, 2, 3, 4]);
        tc.impl.applyPingViewUpdate(r, { result: r }, false, false);
        var before = tc.impl.pingRawOutput;
        tc.impl.applyPingViewUpdate(r, { result: r }, false, true);
        compare(tc.impl.pingRawOutput, before + tc.impl.pingFooterBlock(r), "only the statistics");
        // A new run whose final report has no sample at all keeps what was shown.
        tc.reset(false, 4);
        var shown = tc.impl.pingRawOutput;
        var points = tc.impl.pingChartData;
        var empty = T.pingResult(0, []);
        tc.impl.applyPingViewUpdate(empty, { result: empty }, false, true);
        compare(tc.impl.pingRawOutput, shown);
        compare(tc.impl.pingChartData.length, points.length);
        compare(tc.impl.pingBannerText, "Host 127.0.0.1 is unreachable!", "the rest is updated");
    }

    function test_10_interfaceBarTexts_data() {
        return [
            { tag: "nothing", iface: null, mtrName: "", mtrIsp: "", current: "", tool: ToolsTab.Ping,
              badge: "Primary network", name: "-", provider: "-" },
            { tag: "primary", iface: { name: "eth0", device: "Wired", isp: "Isp A", priority: 1 },
              mtrName: "", mtrIsp: "", current: "", tool: ToolsTab.Ping,
              badge: "Primary network", name: "eth0", provider: "Isp A" },
            { tag: "secondary by device", iface: { name: "", device: "Wired", isp: "", priority: 2 },
              mtrName: "", mtrIsp: "", current: "", tool: ToolsTab.TCPing,
              badge: "Secondary network", name: "Wired", provider: "-" },
            { tag: "no priority", iface: { name: "wlan0" }, mtrName: "", mtrIsp: "", current: "Isp R",
              tool: ToolsTab.Ping, badge: "Primary network", name: "wlan0", provider: "Isp R" },
            { tag: "mtr learnt", iface: { name: "wlan0", isp: "Isp I" }, mtrName: "eth9", mtrIsp: "Isp M",
              current: "Isp C", tool: ToolsTab.MTR, badge: "Primary network", name: "eth9", provider: "Isp M" },
            { tag: "learnt names only for mtr", iface: { name: "wlan0", isp: "Isp I" }, mtrName: "eth9",
              mtrIsp: "Isp M", current: "", tool: ToolsTab.Ping, badge: "Primary network",
              name: "wlan0", provider: "Isp I" }
        ];
    }

    function test_10_interfaceBarTexts(data) {
        tc.impl.selectedInterface = data.iface;
        tc.impl.mtrInterfaceName = data.mtrName;
        tc.impl.mtrProviderName = data.mtrIsp;
        tc.impl.currentProviderName = data.current;
        tc.select(data.tool);
        compare(tc.impl.activeBadgeText, data.badge);
        compare(tc.impl.activeInterfaceName, data.name);
        compare(tc.impl.activeProviderName, data.provider);
        tc.impl.selectedInterface = null;
        tc.impl.mtrInterfaceName = "";
        tc.impl.mtrProviderName = "";
        tc.impl.currentProviderName = "";
    }

    function test_11_aReportTeachesTheInterfaceAndProvider() {
        tc.impl.selectedInterface = { name: "eth0", isp: "Isp A", priority: 1 };
        tc.impl.updateInterfaceInfo({ isp: "", networkInterface: { name: "", device: "dev1", isp: "Isp B", priority: 2 } });
        compare(tc.impl.mtrInterfaceName, "dev1");
        compare(tc.impl.mtrProviderName, "Isp B");
        compare(tc.impl.currentProviderName, "Isp B");
        compare(tc.impl.selectedInterface.priority, 2);
        tc.impl.updateInterfaceInfo({ isp: "Report Isp" });
        compare(tc.impl.mtrProviderName, "Report Isp");
        compare(tc.impl.mtrInterfaceName, "dev1", "the interface stays");
        tc.impl.selectedInterface = null;
        tc.impl.mtrInterfaceName = "";
        tc.impl.mtrProviderName = "";
        tc.impl.currentProviderName = "";
    }

    // Which toast an error gives, by its text and the run's flags.
    function test_12_errorToasts_data() {
        return [
            { tag: "lookup failed", test: ScannerController.Ping, running: true, text: "Host x.example lookup failed: Host not found", toast: "tools-test-invalid-host" },
            { tag: "dns timeout", test: ScannerController.Ping, running: true, text: "DNS resolution timed out", toast: "tools-test-invalid-host" },
            { tag: "route", test: ScannerController.Ping, running: true, text: "No ROUTE to target", toast: "tools-test-invalid-host" },
            { tag: "other", test: ScannerController.Ping, running: true, text: "Socket error", toast: "tools-test-error" },
            { tag: "no text", test: ScannerController.Ping, running: true, text: undefined, toast: "tools-test-error" },
            { tag: "nothing running", test: ScannerController.Ping, running: false, text: "Host lookup failed", toast: "" },
            { tag: "after a ping stop", test: ScannerController.Ping, running: true, pingStop: true, text: "DNS resolution timed out", toast: "" },
            { tag: "speed test kind takes the ping path", test: ScannerController.Speedtest, running: true, text: "broken", toast: "tools-test-error" },
            { tag: "mtr", test: ScannerController.Mtr, mtrRunning: true, text: "Host lookup failed", toast: "tools-test-error" },
            { tag: "mtr after stop", test: ScannerController.Mtr, mtrRunning: true, mtrStop: true, text: "x", toast: "" },
            { tag: "mtr not running", test: ScannerController.Mtr, mtrRunning: false, text: "x", toast: "" }
        ];
    }

    function test_12_errorToasts(data) {
        tc.clearToasts();
        tc.impl.isRunning = !!data.running;
        tc.impl.pingStopRequested = !!data.pingStop;
        tc.impl.mtrIsRunning = !!data.mtrRunning;
        tc.impl.mtrStopRequested = !!data.mtrStop;
        tc.impl.onErrorOccurred(data.test, data.text);
        if (data.toast === "") {
            wait(0);
            compare(tc.toasts(), []);
        } else {
            tryVerify(function () { return tc.toasts().indexOf(data.toast) >= 0; }, shell.patience, data.toast);
        }
        verify(!tc.impl.isRunning && !tc.impl.pingStopRequested && !tc.impl.tcpStopRequested);
        verify(!tc.impl.mtrIsRunning && !tc.impl.mtrStopRequested);
    }

    function test_13_aFailedRunsFinishBeforeItsError() {
        // The controller reports the finish of a test that failed before the error itself.
        tc.clearToasts();
        tc.impl.isRunning = true;
        tc.impl.onPingTestFinished({});
        verify(!tc.impl.isRunning, "Start shows again at once");
        tc.impl.onErrorOccurred(ScannerController.Ping, "Host nowhere.example lookup failed: Host not found");
        tryVerify(function () { return tc.toasts().indexOf("tools-test-invalid-host") >= 0; });
        // Once that turn of the event loop is over, a stray error finds nothing running.
        tc.clearToasts();
        tc.impl.isRunning = true;
        tc.impl.onPingTestFinished({});
        wait(0);
        wait(0);
        tc.impl.onErrorOccurred(ScannerController.Ping, "Host lookup failed");
        wait(50);
        compare(tc.toasts(), []);
    }

    function test_14_mtrEndings_data() {
        return [
            { tag: "ended by itself with rows", stop: false, hops: [{}, { ip: "127.0.0.1", sent: 1, recv: 1 }], toast: "" },
            { tag: "ended by itself without rows", stop: false, hops: [], toast: "tools-test-error" },
            { tag: "stopped", stop: true, hops: [], toast: "" }
        ];
    }

    function test_14_mtrEndings(data) {
        tc.clearToasts();
        tc.impl.mtrIsRunning = true;
        tc.impl.mtrStopRequested = data.stop;
        tc.impl.onMtrTestUpdated({ result: { hops: data.hops } });
        tc.impl.onMtrTestFinished();
        verify(!tc.impl.mtrIsRunning && !tc.impl.mtrStopRequested);
        if (data.toast === "") {
            wait(50);
            compare(tc.toasts(), []);
        } else {
            tryVerify(function () { return tc.toasts().indexOf(data.toast) >= 0; });
        }
        tc.impl.onMtrTestUpdated({ result: null });
        compare(tc.impl.mtrHops, []);
    }

    function test_15_tabNames() {
        compare([0, 1, 2].map(tc.impl.getTabName), ["MTR", "Ping", "TCPing"]);
        ignoreWarning(/Unknown tool index: 7/);
        compare(tc.impl.getTabName(7), "");
    }
}
