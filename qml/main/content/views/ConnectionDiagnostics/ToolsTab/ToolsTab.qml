import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import Pinger
import velquor

// The analyzer's tools: Ping, TCPing and MTR against a host the user types. The tab checks the
// inputs, starts and stops the runs through ScannerController once the page has settled the
// interface, turns the controller's reports into what the tool views show, and edits the tools'
// stored settings in its settings dialog. All test state lives in `impl`; the views only show it.
Item {
    id: root

    enum TestType {
        MTR,
        Ping,
        TCPing,
        Total
    }

    readonly property int currentToolIndex: impl.currentToolIndex
    property alias selectedInterface: impl.selectedInterface

    // Asks the page to settle the interface of the next run, then to call startTest().
    signal requestInterfacesPopup()

    function requestTestStart() {
        if (impl.currentToolIndex === ToolsTab.MTR && impl.mtrIsRunning) {
            root.startTest();
            return;
        }
        if (impl.currentToolIndex !== ToolsTab.MTR && impl.isRunning) {
            impl.stopPingTest();
            return;
        }
        if (!impl.canStartCurrentTest())
            return;
        impl.selectedInterface = null;
        ScannerController.selectedInterfaceMac = "";
        root.requestInterfacesPopup();
    }

    function startTest() {
        if (impl.currentToolIndex === ToolsTab.MTR)
            impl.startStopMtrTest();
        else
            impl.startPingTest(impl.currentToolIndex);
    }

    implicitHeight: layout.implicitHeight

    onVisibleChanged: {
        if (root.visible) {
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_CONTENT_VIEWED);
            return;
        }
        impl.stopOnLeaving();
    }

    Component.onDestruction: impl.stopOnLeaving()

    QtObject {
        id: impl

        objectName: "toolsImpl"

        // --- control state ---------------------------------------------------------------------
        property int currentToolIndex: ToolsTab.MTR
        property bool isRunning: false
        property bool pingStopRequested: false
        property bool tcpStopRequested: false
        property bool mtrIsRunning: false
        property bool mtrStopRequested: false
        property var mtrHops: []
        property var selectedInterface: null
        property string mtrInterfaceName: ""
        property string mtrProviderName: ""
        property string currentProviderName: ""
        property int pingViewMode: 0
        property int tcpViewMode: 0
        // The controller reports a failed test's finish before its error: a run that has just
        // ended without a result still counts as running for the error that follows it in the
        // same turn of the event loop.
        property bool pingRunJustEnded: false
        // The same for a route trace that ended with rows: the error that follows its finish (no
        // route to the target, say) is the run's failure, told as any other.
        property bool mtrRunJustEnded: false
        // A run that ended without rows, not told yet: the error that ended it may follow.
        property bool mtrEndUntold: false

        // --- Ping and TCPing view state --------------------------------------------------------
        property bool pingHasResult: false
        property var pingConnectionStatus: undefined
        property string pingBannerText: ""
        property string pingFooterText: ""
        property string pingLatencyText: "--"
        property var pingStatsModel: []
        property var pingChartData: []
        property bool pingChartHasStats: false
        property int pingChartAvgMs: 0
        property int pingChartMinMs: 0
        property int pingChartMaxMs: 0
        property int pingChartIntervalMs: 1000
        property int pingChartExpectedPointCount: 4
        property real pingChartWindowMs: 60 * 1000
        property string pingRawOutput: ""
        property int pingSamplesProcessed: 0

        property bool tcpHasResult: false
        property var tcpConnectionStatus: undefined
        property string tcpBannerText: ""
        property string tcpFooterText: ""
        property string tcpLatencyText: "--"
        property var tcpStatsModel: []
        property var tcpChartData: []
        property bool tcpChartHasStats: false
        property int tcpChartAvgMs: 0
        property int tcpChartMinMs: 0
        property int tcpChartMaxMs: 0
        property int tcpChartIntervalMs: 1000
        property int tcpChartExpectedPointCount: 4
        property real tcpChartWindowMs: 60 * 1000
        property string tcpRawOutput: ""
        property int tcpSamplesProcessed: 0

        readonly property int maxContinuousRawLines: 1000
        readonly property int maxContinuousChartPoints: 3600
        readonly property int continuousChartWindowMs: 60 * 1000

        // --- interface bar ---------------------------------------------------------------------
        readonly property string activeBadgeText: {
            var iface = impl.selectedInterface;
            if (iface && iface.priority !== undefined)
                return iface.priority === 1 ? qsTr("Primary network") : qsTr("Secondary network");
            return qsTr("Primary network");
        }
        readonly property string activeInterfaceName: {
            var iface = impl.selectedInterface;
            if (impl.currentToolIndex === ToolsTab.MTR && impl.mtrInterfaceName !== "")
                return impl.mtrInterfaceName;
            if (iface && iface.name)
                return String(iface.name);
            if (iface && iface.device)
                return String(iface.device);
            return "-";
        }
        readonly property string activeProviderName: {
            var iface = impl.selectedInterface;
            if (impl.currentToolIndex === ToolsTab.MTR && impl.mtrProviderName !== "")
                return impl.mtrProviderName;
            if (impl.currentProviderName !== "")
                return impl.currentProviderName;
            if (iface && iface.isp)
                return String(iface.isp);
            return "-";
        }

        // --- inputs ----------------------------------------------------------------------------
        function trimmed(text) {
            return text === undefined || text === null ? "" : String(text).trim();
        }

        function currentHostInput() {
            return impl.trimmed(impl.currentToolIndex === ToolsTab.MTR ? testPicker.mtrServer
                                                                       : testPicker.host);
        }

        function isValidDomain(host) {
            return /^(?=.{1,253}$)(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\.)+[A-Za-z]{2,63}$/
                    .test(String(host));
        }

        function isValidIpv4(host) {
            return /^(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3}$/
                    .test(String(host));
        }

        // An IPv6 address in its text forms: eight groups of one to four hexadecimal digits, or
        // fewer with one "::" standing for the missing ones, the last two groups optionally
        // written as a dotted IPv4 address. No zone index.
        function isValidIpv6(host) {
            var text = String(host);
            if (text.indexOf(":") < 0)
                return false;
            var lastColon = text.lastIndexOf(":");
            var tail = text.substring(lastColon + 1);
            if (tail.indexOf(".") >= 0) {
                if (!impl.isValidIpv4(tail))
                    return false;
                text = text.substring(0, lastColon + 1) + "0:0";
            }
            var halves = text.split("::");
            if (halves.length > 2)
                return false;
            var groups = function (part) { return part === "" ? [] : part.split(":"); };
            var all = groups(halves[0]).concat(halves.length === 2 ? groups(halves[1]) : []);
            for (var i = 0; i < all.length; ++i) {
                if (!/^[0-9A-Fa-f]{1,4}$/.test(all[i]))
                    return false;
            }
            return halves.length === 2 ? all.length <= 7 : all.length === 8;
        }

        // The host rule of both host fields and of the start check.
        function isHostTextValid(text) {
            var host = impl.trimmed(text);
            if (host === "")
                return false;
            if (host.toLowerCase() === "localhost")
                return true;
            if (impl.isValidIpv4(host) || impl.isValidIpv6(host))
                return true;
            return impl.isValidDomain(host);
        }

        function isCurrentHostInputValid() {
            return impl.isHostTextValid(impl.currentHostInput());
        }

        function isCurrentPingCountValid() {
            if (impl.currentToolIndex === ToolsTab.MTR)
                return true;
            var text = impl.trimmed(testPicker.pingCount);
            if (text === "" || !/^\d+$/.test(text))
                return false;
            var n = parseInt(text, 10);
            return n === 0 || n >= 4;
        }

        function canStartCurrentTest() {
            if (impl.currentToolIndex === ToolsTab.MTR)
                return !impl.mtrIsRunning && impl.isCurrentHostInputValid();
            return !impl.isRunning && impl.isCurrentHostInputValid()
                    && impl.isCurrentPingCountValid();
        }

        function getTabName(toolIndex) {
            switch (toolIndex) {
            case ToolsTab.MTR: return qsTr("MTR");
            case ToolsTab.Ping: return qsTr("Ping");
            case ToolsTab.TCPing: return qsTr("TCPing");
            }
            console.warn("Unknown tool index:", toolIndex);
            return "";
        }

        // --- runs ------------------------------------------------------------------------------
        function startPingTest(toolIndex) {
            if (impl.isRunning)
                return;
            var isPing = toolIndex === ToolsTab.Ping;
            var isTcp = toolIndex === ToolsTab.TCPing;
            if (!isPing && !isTcp)
                return;
            impl.resetPingViewState(isTcp);
            var proto = isTcp ? Pinger.Tcp : Pinger.Icmp;
            var count = parseInt(testPicker.pingCount === undefined || testPicker.pingCount === null
                                 ? "" : String(testPicker.pingCount), 10);
            var host = impl.trimmed(testPicker.host);
            if (!isFinite(count) || (count !== 0 && count < 4))
                return;
            var continuous = count === 0;
            var intervalMs = isTcp ? ScannerController.tcpPingIntervalMs
                                   : ScannerController.pingIntervalMs;
            var windowMs = continuous ? impl.continuousChartWindowMs
                                      : Math.max(intervalMs, Math.max(0, count - 1) * intervalMs);
            if (isTcp) {
                impl.tcpStopRequested = false;
                impl.tcpChartIntervalMs = intervalMs;
                impl.tcpChartExpectedPointCount = count;
                impl.tcpChartWindowMs = windowMs;
            } else {
                impl.pingStopRequested = false;
                impl.pingChartIntervalMs = intervalMs;
                impl.pingChartExpectedPointCount = count;
                impl.pingChartWindowMs = windowMs;
            }
            var port = isTcp ? ScannerController.tcpPort : 0;
            impl.pingRunJustEnded = false;
            var ok = ScannerController.startPingTest(proto, host, count, port);
            if (!ok) {
                impl.showTestErrorToast();
                return;
            }
            impl.isRunning = true;
            TrackManager.track(isTcp ? TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_START_USED
                                     : TrackReasons.NETWORK_ANALYZER_TOOLS_PING_START_USED,
                               { is_continuous: continuous });
        }

        function stopPingTest() {
            if (!impl.isRunning)
                return;
            var tool = impl.currentToolIndex;
            if (tool === ToolsTab.Ping)
                impl.pingStopRequested = true;
            else if (tool === ToolsTab.TCPing)
                impl.tcpStopRequested = true;
            else
                return;
            ScannerController.stop();
            TrackManager.track(tool === ToolsTab.Ping
                               ? TrackReasons.NETWORK_ANALYZER_TOOLS_PING_STOP_USED
                               : TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_STOP_USED);
        }

        function startStopMtrTest() {
            if (impl.mtrIsRunning) {
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_STOP_USED);
                impl.mtrStopRequested = true;
                ScannerController.stopMtr();
                impl.mtrIsRunning = false;
                return;
            }
            impl.mtrStopRequested = false;
            impl.mtrRunJustEnded = false;
            impl.mtrHops = [];
            impl.mtrIsRunning = true;
            if (!ScannerController.startMtrTest(impl.currentHostInput())) {
                impl.mtrIsRunning = false;
                impl.showTestErrorToast();
                return;
            }
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_START_USED);
        }

        function stopOnLeaving() {
            if (impl.mtrIsRunning)
                impl.mtrStopRequested = true;
            ScannerController.stop();
        }

        function reportResult(payload) {
            return payload && payload.result ? payload.result : null;
        }

        function onPingTestUpdated(payload) {
            var result = impl.reportResult(payload);
            if (!result)
                return;
            var isTcp = result.protocol === Pinger.Tcp;
            if (!isTcp && result.protocol !== Pinger.Icmp)
                return;
            impl.updateInterfaceInfo(payload);
            impl.applyPingViewUpdate(result, payload, isTcp, false);
        }

        function onPingTestFinished(payload) {
            var result = impl.reportResult(payload) || ({});
            var isTcp = result.protocol === Pinger.Tcp;
            if (!isTcp && result.protocol !== Pinger.Icmp) {
                impl.isRunning = false;
                impl.pingRunJustEnded = true;
                Qt.callLater(impl.forgetEndedRun);
                return;
            }
            var stopRequested = isTcp ? impl.tcpStopRequested : impl.pingStopRequested;
            impl.updateInterfaceInfo(payload);
            impl.applyPingViewUpdate(result, payload, isTcp, true);
            if (!stopRequested) {
                if (!result.received)
                    impl.showTestErrorToast(result.failure);
                else
                    Snackbar.show("tools-test-completed", Snackbar.success, qsTr("Test completed!"), "");
            }
            if (isTcp) {
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_COMPLETE_USED);
                impl.tcpStopRequested = false;
            } else {
                impl.pingStopRequested = false;
            }
            impl.isRunning = false;
        }

        function forgetEndedRun() {
            impl.pingRunJustEnded = false;
        }

        function onMtrTestUpdated(payload) {
            var hops = payload && payload.result ? payload.result.hops : undefined;
            impl.mtrHops = hops ? hops : [];
        }

        function onMtrTestFinished() {
            if (!impl.mtrIsRunning)
                return;
            var wasStopped = impl.mtrStopRequested;
            impl.mtrStopRequested = false;
            impl.mtrIsRunning = false;
            if (wasStopped)
                return;
            if (!impl.mtrHops || impl.mtrHops.length === 0) {
                // An error that ends the run comes just after this end, with its reason: it tells
                // the end then, and only a run that ended without one is told here.
                impl.mtrRunJustEnded = true;
                impl.mtrEndUntold = true;
                Qt.callLater(impl.tellUntoldMtrEnd);
                return;
            }
            impl.mtrRunJustEnded = true;
            Qt.callLater(impl.forgetEndedMtrRun);
        }

        function forgetEndedMtrRun() {
            impl.mtrRunJustEnded = false;
        }

        function tellUntoldMtrEnd() {
            impl.mtrRunJustEnded = false;
            if (!impl.mtrEndUntold)
                return;
            impl.mtrEndUntold = false;
            impl.showTestErrorToast();
        }

        function onErrorOccurred(test, error) {
            if (test === ScannerController.Mtr) {
                var ignoreMtr = impl.mtrStopRequested || !(impl.mtrIsRunning || impl.mtrRunJustEnded);
                impl.mtrIsRunning = false;
                impl.mtrStopRequested = false;
                impl.mtrRunJustEnded = false;
                impl.mtrEndUntold = false;
                if (!ignoreMtr)
                    impl.showTestErrorToast(error);
                return;
            }
            var running = impl.isRunning || impl.pingRunJustEnded;
            var ignore = !running || impl.pingStopRequested || impl.tcpStopRequested;
            impl.isRunning = false;
            impl.pingRunJustEnded = false;
            impl.pingStopRequested = false;
            impl.tcpStopRequested = false;
            if (ignore)
                return;
            var text = (error === undefined || error === null ? "" : String(error)).toLowerCase();
            var hostWords = ["host", "lookup failed", "not found", "dns", "invalid", "route"];
            for (var i = 0; i < hostWords.length; ++i) {
                if (text.indexOf(hostWords[i]) >= 0) {
                    impl.showInvalidHostToast(error);
                    return;
                }
            }
            impl.showTestErrorToast(error);
        }

        function updateInterfaceInfo(payload) {
            var iface = payload && payload.networkInterface ? payload.networkInterface
                                                            : impl.selectedInterface || null;
            if (iface)
                impl.selectedInterface = iface;
            var name = iface && iface.name ? String(iface.name)
                                           : iface && iface.device ? String(iface.device) : "";
            var provider = payload && payload.isp ? String(payload.isp)
                                                  : iface && iface.isp ? String(iface.isp) : "";
            if (name !== "")
                impl.mtrInterfaceName = name;
            if (provider !== "") {
                impl.mtrProviderName = provider;
                impl.currentProviderName = provider;
            }
        }

        // The system's own words (the resolver's, the socket's), where it gave them, come first.
        function withReason(reason, advice) {
            var said = reason === undefined || reason === null ? "" : String(reason);
            return said === "" ? advice : said + "\n" + advice;
        }

        function showInvalidHostToast(reason) {
            Snackbar.show("tools-test-invalid-host", Snackbar.warning, qsTr("Something went wrong!"),
                          impl.withReason(reason, qsTr("The host is incorrect. Please check and try again.")));
        }

        function showTestErrorToast(reason) {
            Snackbar.show("tools-test-error", Snackbar.warning, qsTr("Something went wrong!"),
                          impl.withReason(reason, qsTr("Please try again.")));
        }

        // --- Ping and TCPing presentation ------------------------------------------------------
        function num(value) {
            return value === undefined || value === null ? 0 : Number(value);
        }

        function text(value) {
            return value === undefined || value === null ? "" : String(value);
        }

        function portOf(result) {
            return result.port === undefined || result.port === null ? 443 : result.port;
        }

        function resetPingViewState(isTcp) {
            if (isTcp)
                impl.tcpSamplesProcessed = 0;
            else
                impl.pingSamplesProcessed = 0;
        }

        function statsRows(sent, received, loss, avg, min, max) {
            var ms = function (v) { return received === 0 ? "-" : qsTr("%1 ms").arg(String(v)); };
            return [
                { label: qsTr("Packets sent / received"), value: String(sent) + "/" + String(received) },
                { label: qsTr("Packets lost"), value: String(Math.max(0, sent - received)) },
                { label: qsTr("Failure"), value: qsTr("%1%").arg(String(loss)) },
                { label: qsTr("Average ping"), value: ms(avg) },
                { label: qsTr("Lowest ping"), value: ms(min) },
                { label: qsTr("Highest ping"), value: ms(max) }
            ];
        }

        function pingLiveState(result, isTcp) {
            var received = impl.num(result.received);
            var loss = impl.num(result.packetLossPerc);
            var address = impl.text(result.serverIpAddress);
            var continuous = (isTcp ? impl.tcpChartExpectedPointCount
                                    : impl.pingChartExpectedPointCount) === 0;
            var state = received > 0 ? (loss === 0 ? "ok" : "unstable") : "";
            var banner = isTcp ? qsTr("Probing port %1 on %2…").arg(String(impl.portOf(result))).arg(address)
                               : qsTr("Pinging %1…").arg(address);
            if (continuous)
                banner += qsTr(" (continuous)");
            return {
                state: state,
                banner: banner,
                description: continuous ? qsTr("Press Stop to end the test.") : ""
            };
        }

        function pingFinalState(result, isTcp) {
            var sent = impl.num(result.sent);
            var received = impl.num(result.received);
            var loss = impl.num(result.packetLossPerc);
            var address = impl.text(result.serverIpAddress);
            var port = String(impl.portOf(result));
            var stopRequested = isTcp ? impl.tcpStopRequested : impl.pingStopRequested;
            if (stopRequested && received === 0) {
                return {
                    state: "",
                    banner: isTcp ? qsTr("TCPing stopped") : qsTr("Ping stopped"),
                    description: qsTr("Test was stopped before receiving any reply.")
                };
            }
            if (received === 0) {
                return {
                    state: "closed",
                    banner: isTcp ? qsTr("Port %1 is unreachable!").arg(port)
                                  : qsTr("Host %1 is unreachable!").arg(address),
                    description: qsTr("All sent packets were lost!")
                };
            }
            var reached = isTcp ? qsTr("Port %1 is open!").arg(port)
                                : qsTr("Host %1 is reachable").arg(address);
            if (received === sent && loss === 0) {
                return {
                    state: "ok",
                    banner: reached,
                    description: qsTr("All sent packets were received and there was no loss.")
                };
            }
            return {
                state: "unstable",
                banner: reached,
                description: isTcp
                             ? qsTr("The port is open, but there was some packet loss during the test.")
                             : qsTr("The host is reachable, but there was some packet loss during the test.")
            };
        }

        // The ping's transcript reads as this system's ping prints it: the payload and the
        // packet with its IP and ICMP headers (28 bytes), a line per answer with its ICMP
        // length (8 bytes of header), a line per missing answer, and the statistics.
        function pingHeaderText(result, isTcp) {
            if (isTcp)
                return qsTr("Pinging %1:\n").arg(impl.text(result.serverIpAddress));
            var size = impl.num(result.pingSize);
            return qsTr("PING %1 (%1) %2(%3) bytes of data.\n").arg(impl.text(result.serverIpAddress))
                    .arg(String(size)).arg(String(size + 28));
        }

        // `seq`: the probe's number in the run, from 1.
        function pingSampleLine(result, sample, isTcp, seq) {
            var timedOut = !sample || sample.rtt === undefined || sample.rtt === null
                    || Number(sample.rtt) < 0;
            if (isTcp) {
                if (timedOut)
                    return qsTr("Request timed out.\n");
                return qsTr("Reply from %1:%2 time=%3ms\n").arg(impl.text(result.serverIpAddress))
                        .arg(String(impl.portOf(result))).arg(String(sample.rtt));
            }
            if (timedOut)
                return qsTr("no answer yet for icmp_seq=%1\n").arg(String(seq));
            return qsTr("%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms\n")
                    .arg(String(impl.num(result.pingSize) + 8)).arg(impl.text(result.serverIpAddress))
                    .arg(String(seq)).arg(String(sample.ttl)).arg(String(sample.rtt));
        }

        function pingFooterBlock(result, isTcp) {
            if (!isTcp) {
                return qsTr("\n--- %1 ping statistics ---\n").arg(impl.text(result.serverIpAddress))
                        + qsTr("%1 packets transmitted, %2 received, %3% packet loss\n")
                          .arg(String(result.sent)).arg(String(result.received))
                          .arg(String(result.packetLossPerc))
                        + (impl.num(result.received) > 0
                           ? qsTr("rtt min/avg/max = %1/%2/%3 ms").arg(String(result.minRtt))
                             .arg(String(result.avgRtt)).arg(String(result.maxRtt))
                           : "");
            }
            return qsTr("\nPing statistics for %1:\n").arg(String(result.serverIpAddress))
                    + qsTr("    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),\n")
                      .arg(String(result.sent)).arg(String(result.received))
                      .arg(String(result.sent - result.received)).arg(String(result.packetLossPerc))
                    + qsTr("Approximate round trip times in milliseconds:\n")
                    + qsTr("    Minimum = %1ms, Maximum = %2ms, Average = %3ms")
                      .arg(String(result.minRtt)).arg(String(result.maxRtt))
                      .arg(String(result.avgRtt));
        }

        function chartPointFromSample(sample) {
            var hasReply = !!sample && sample.rtt !== undefined && sample.rtt !== null
                    && Number(sample.rtt) >= 0;
            var ts = sample ? Number(sample.timestamp) : NaN;
            var t = isFinite(ts) && ts > 0 ? (ts > 9999999999 ? ts : ts * 1000) : Date.now();
            var ttl = "-";
            if (hasReply && sample.ttl !== undefined && sample.ttl !== null && Number(sample.ttl) >= 0)
                ttl = sample.ttl;
            return {
                t: t,
                latencyMs: hasReply ? Number(sample.rtt) : null,
                uptime: hasReply ? 1 : 0,
                packetLoss: hasReply ? 0 : 1,
                xLabel: Qt.formatTime(new Date(t), "hh:mm:ss"),
                ttl: ttl
            };
        }

        function applyPingViewUpdate(result, payload, isTcp, isFinal) {
            if (!result)
                return;
            var sent = impl.num(result.sent);
            var received = impl.num(result.received);
            var loss = impl.num(result.packetLossPerc);
            var avg = impl.num(result.avgRtt);
            var min = impl.num(result.minRtt);
            var max = impl.num(result.maxRtt);
            var samples = Array.isArray(result.samples) ? result.samples : [];
            var st = isFinal ? impl.pingFinalState(result, isTcp) : impl.pingLiveState(result, isTcp);
            var processed = isTcp ? impl.tcpSamplesProcessed : impl.pingSamplesProcessed;
            var fresh = processed === 0 && samples.length > 0;
            var continuous = (isTcp ? impl.tcpChartExpectedPointCount
                                    : impl.pingChartExpectedPointCount) === 0;
            var points = fresh ? [] : (isTcp ? impl.tcpChartData : impl.pingChartData).slice();
            var text = fresh ? impl.pingHeaderText(result, isTcp)
                             : (isTcp ? impl.tcpRawOutput : impl.pingRawOutput);
            var lines = [];
            for (var i = processed; i < samples.length; ++i) {
                points.push(impl.chartPointFromSample(samples[i]));
                lines.push(impl.pingSampleLine(result, samples[i], isTcp, i + 1));
            }
            text += lines.join("");
            if (continuous) {
                if (points.length > impl.maxContinuousChartPoints)
                    points = points.slice(points.length - impl.maxContinuousChartPoints);
                text = impl.keepLastPieces(text, impl.maxContinuousRawLines);
            }
            if (isFinal && samples.length > 0)
                text += impl.pingFooterBlock(result, isTcp);
            var status = {
                state: st.state,
                latency_ms: received === 0 ? null : avg,
                loss_percent: loss,
                port: isTcp ? impl.portOf(result) : null
            };
            var rows = impl.statsRows(sent, received, loss, avg, min, max);
            var latency = received === 0 ? "-" : qsTr("%1 ms").arg(String(avg));
            var hasStats = received > 0;
            if (isTcp) {
                impl.tcpConnectionStatus = status;
                impl.tcpChartData = points;
                impl.tcpChartHasStats = hasStats;
                impl.tcpChartAvgMs = hasStats ? avg : 0;
                impl.tcpChartMinMs = hasStats ? min : 0;
                impl.tcpChartMaxMs = hasStats ? max : 0;
                impl.tcpLatencyText = latency;
                impl.tcpBannerText = st.banner;
                impl.tcpStatsModel = rows;
                impl.tcpFooterText = st.description;
                impl.tcpRawOutput = text;
                impl.tcpHasResult = true;
                impl.tcpSamplesProcessed = samples.length;
            } else {
                impl.pingConnectionStatus = status;
                impl.pingChartData = points;
                impl.pingChartHasStats = hasStats;
                impl.pingChartAvgMs = hasStats ? avg : 0;
                impl.pingChartMinMs = hasStats ? min : 0;
                impl.pingChartMaxMs = hasStats ? max : 0;
                impl.pingLatencyText = latency;
                impl.pingBannerText = st.banner;
                impl.pingStatsModel = rows;
                impl.pingFooterText = st.description;
                impl.pingRawOutput = text;
                impl.pingHasResult = true;
                impl.pingSamplesProcessed = samples.length;
            }
        }

        // The text cut to its last `count` line pieces (the piece after the final line feed
        // counts), without splitting a text that is short enough.
        function keepLastPieces(text, count) {
            var at = text.length;
            for (var feeds = 0; feeds < count; ++feeds) {
                if (at <= 0)
                    return text;
                at = text.lastIndexOf("\n", at - 1);
                if (at < 0)
                    return text;
            }
            return text.substring(at + 1);
        }
    }

    Connections {
        target: ScannerController

        function onUpdated(test, payload) {
            if (test === ScannerController.Mtr)
                impl.onMtrTestUpdated(payload);
            else if (test === ScannerController.Ping)
                impl.onPingTestUpdated(payload);
        }

        function onFinished(test, payload) {
            if (test === ScannerController.Ping)
                impl.onPingTestFinished(payload);
            else if (test === ScannerController.Mtr)
                impl.onMtrTestFinished();
        }

        function onErrorOccurred(test, error) {
            impl.onErrorOccurred(test, error);
        }
    }

    // The host rule as the fields' check: the same as the start button's.
    readonly property var _hostValidator: ({
        test: function (text) { return impl.isHostTextValid(text); }
    })

    component InlineTestPicker: Rectangle {
        id: picker

        property alias host: hostField.text
        property alias mtrServer: serverIpDomainField.text
        property alias pingCount: pingCountField.text

        readonly property bool compact: main.resizeAspectRatio < 1
        readonly property bool isMtr: impl.currentToolIndex === ToolsTab.MTR

        radius: 8
        color: "#111317"

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: picker.compact ? 8 : 16

            Text {
                id: chooseTestTitle

                objectName: "chooseTestTitle"
                text: qsTr("Choose your test")
                color: "#EBECED"
                font.pixelSize: 18
                font.weight: 600
                elide: Text.ElideRight
                Layout.maximumWidth: picker.compact ? 140 : 300
                Layout.rightMargin: 8

                HoverHandler {
                    id: chooseTestTitleHover
                }

                VelquorToolTip {
                    title: chooseTestTitle.text
                    visible: chooseTestTitleHover.hovered && chooseTestTitle.truncated
                }
            }

            Repeater {
                model: ToolsTab.Total

                Rectangle {
                    id: tabDelegateRoot

                    required property int index

                    objectName: "toolTab" + index
                    implicitHeight: 44
                    implicitWidth: textLabel.implicitWidth + 32
                    radius: 4
                    color: "#191D24"
                    border.width: 1
                    border.color: tabDelegateRoot.index === impl.currentToolIndex ? "#22EBA3" : "transparent"

                    Text {
                        id: textLabel

                        anchors.centerIn: parent
                        text: impl.getTabName(tabDelegateRoot.index)
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.weight: 600
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOL_TAB_CLICKED,
                                               { tool_name: impl.getTabName(tabDelegateRoot.index) });
                            impl.currentToolIndex = tabDelegateRoot.index;
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: 12

                RowLayout {
                    id: mtrParamsRow

                    visible: picker.isMtr
                    spacing: 12

                    VelquorTextField {
                        id: serverIpDomainField

                        objectName: "serverIpDomainField"
                        labelText: qsTr("Server IP or domain")
                        required: true
                        errorMessage: qsTr("Please enter a valid host.")
                        errorTextWidth: picker.compact ? 220 : 300
                        validatorRegex: root._hostValidator
                        text: "example.com"
                        enabled: !impl.mtrIsRunning
                        implicitHeight: 44
                        Layout.preferredWidth: 200
                        Layout.preferredHeight: 44
                    }

                    Rectangle {
                        implicitWidth: 1
                        implicitHeight: 22
                        color: "#242933"
                    }

                    VQToolButton {
                        id: settingsBtn

                        objectName: "settingsBtn"
                        iconButton: "\uf013"
                        enabled: !impl.mtrIsRunning
                        onClicked: {
                            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_PANEL_SETTINGS_VIEWED);
                            settingsPopup.open();
                        }
                    }

                    VQToolButton {
                        id: refreshBtn

                        objectName: "refreshBtn"
                        iconButton: "\uf021"
                        enabled: !impl.mtrIsRunning
                        onClicked: {
                            if (impl.mtrIsRunning)
                                return;
                            TrackManager.track(TrackReasons.NETWORK_ANALYZER_MTR_REFRESH_CLICKED);
                            impl.startStopMtrTest();
                        }
                    }
                }

                RowLayout {
                    id: pingsParamsRow

                    visible: !picker.isMtr
                    spacing: 12

                    VelquorTextField {
                        id: hostField

                        objectName: "hostField"
                        labelText: qsTr("Host")
                        required: true
                        errorMessage: qsTr("Please enter a valid host.")
                        errorTextWidth: picker.compact ? 220 : 300
                        validatorRegex: root._hostValidator
                        text: "1.1.1.1"
                        enabled: !impl.isRunning
                        implicitHeight: 44
                        Layout.preferredWidth: 200
                        Layout.preferredHeight: 44
                    }

                    VelquorTextField {
                        id: pingCountField

                        objectName: "pingCountField"
                        labelText: qsTr("Ping count")
                        required: true
                        text: "4"
                        errorMessage: qsTr("Use 0 (continuous) or at least 4")
                        validatorRegex: /^(?:0|[4-9]|\d{2,})$/
                        enabled: !impl.isRunning
                        implicitHeight: 44
                        Layout.preferredWidth: 75
                        Layout.preferredHeight: 44
                        onEditingFinished: {
                            if (pingCountField.text.trim() === "") {
                                pingCountField.text = "4";
                                pingCountField.validateNow();
                            }
                        }
                    }

                    Rectangle {
                        implicitWidth: 1
                        implicitHeight: 22
                        color: "#242933"
                    }

                    VQToolButton {
                        id: pingSettingsBtn

                        objectName: "pingSettingsBtn"
                        iconButton: "\uf013"
                        enabled: !impl.isRunning
                        onClicked: settingsPopup.open()
                    }
                }

                InlineStartButton {
                    id: startButton

                    objectName: "startButton"
                    Layout.preferredHeight: 44
                }
            }
        }
    }

    component InlineInterfacePicker: Rectangle {
        id: interfaceBar

        radius: 8
        color: "#111317"

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 8

            Text {
                objectName: "interfaceNameText"
                text: impl.activeInterfaceName
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                elide: Text.ElideRight
                // Its own width, down to a short part when the bar is too narrow for it.
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: Math.min(implicitWidth, 40)
                Layout.rightMargin: 8
            }

            Rectangle {
                id: interfaceBadge

                color: "transparent"
                border.width: 1
                border.color: "#313741"
                radius: 4
                implicitHeight: 22
                implicitWidth: badgeText.implicitWidth + 16
                Layout.rightMargin: 16

                Text {
                    id: badgeText

                    objectName: "interfaceBadgeText"
                    anchors.centerIn: parent
                    text: impl.activeBadgeText
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    font.weight: 500
                }
            }

            Text {
                text: qsTr("Provider:")
                color: "#8B9099"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }

            Text {
                objectName: "providerNameText"
                text: impl.activeProviderName
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 500
                elide: Text.ElideRight
                // The rest of the bar: elided only when the bar has no room left for it.
                Layout.fillWidth: true
            }
        }
    }

    component InlineStartButton: Button {
        id: startButtonRoot

        readonly property bool isMtr: impl.currentToolIndex === ToolsTab.MTR
        readonly property bool isPingOrTcp: impl.currentToolIndex === ToolsTab.Ping
                                            || impl.currentToolIndex === ToolsTab.TCPing
        property bool mtrRunning: testContent.mtrTool ? testContent.mtrTool.isRunning : false
        readonly property bool showStop: (startButtonRoot.isMtr && startButtonRoot.mtrRunning)
                                         || (startButtonRoot.isPingOrTcp && impl.isRunning)

        leftPadding: 14
        rightPadding: 14
        topPadding: 0
        bottomPadding: 0
        implicitHeight: 44
        implicitWidth: contentRow.implicitWidth + startButtonRoot.leftPadding
                       + startButtonRoot.rightPadding + 8
        enabled: startButtonRoot.showStop || impl.canStartCurrentTest()
        contentItem: Item {}

        onClicked: root.requestTestStart()

        HoverHandler {
            id: hhStartButton

            cursorShape: startButtonRoot.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        background: Rectangle {
            implicitHeight: 44
            radius: 4
            color: !startButtonRoot.enabled ? "#242933" : hhStartButton.hovered ? "#EC4046" : "#F52929"
            opacity: startButtonRoot.pressed ? 0.7 : 1

            Behavior on color {
                ColorAnimation {
                    duration: 120
                }
            }

            Behavior on opacity {
                NumberAnimation {
                    duration: 100
                }
            }

            Row {
                id: contentRow

                anchors.centerIn: parent
                spacing: 12

                Text {
                    objectName: "startButtonLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: startButtonRoot.showStop ? qsTr("Stop") : qsTr("Start")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    font.bold: true
                    opacity: startButtonRoot.enabled ? 1 : 0.4
                }

                Text {
                    id: playIcon

                    anchors.verticalCenter: parent.verticalCenter
                    visible: !startButtonRoot.showStop
                    text: "\uf04b"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    opacity: startButtonRoot.enabled ? 1 : 0.4
                }

                Rectangle {
                    objectName: "stopMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: startButtonRoot.showStop
                    width: 16
                    height: 16
                    radius: 8
                    color: "#EBECED"

                    Text {
                        anchors.centerIn: parent
                        text: "\uf04d"
                        color: "#F52929"
                        font.family: main.fontAwesome
                        font.pixelSize: 8
                    }
                }
            }
        }
    }

    component InlineTestContent: Rectangle {
        id: content

        readonly property var mtrTool: mtrLoader.item

        color: "transparent"

        Loader {
            id: mtrLoader

            objectName: "mtrLoader"
            anchors.fill: parent
            visible: impl.currentToolIndex === ToolsTab.MTR
            active: visible

            sourceComponent: MTRTool {
                objectName: "mtrTool"
                canStart: impl.canStartCurrentTest()
                interfaceName: impl.activeInterfaceName
                isRunning: impl.mtrIsRunning
                model: impl.mtrHops
                providerName: impl.activeProviderName
                onStartRequested: root.requestTestStart()
            }
        }

        Loader {
            id: pingLoader

            objectName: "pingLoader"
            anchors.fill: parent
            visible: impl.currentToolIndex === ToolsTab.Ping

            sourceComponent: PingTcpingTool {
                objectName: "pingTool"
                toolIndex: ToolsTab.Ping
                statusTitle: qsTr("Ping status")
                resultsTitle: qsTr("Results")
                emptyTitle: qsTr("No Ping test run yet")
                emptyDescription: qsTr("This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.")
                emptyActionText: qsTr("Ready to start? <a href='start'>Start test</a>")
                chartVisibleMinutes: 1
                chartAutoscroll: true
                canStart: impl.canStartCurrentTest()
                bannerText: impl.pingBannerText
                chartAvgMs: impl.pingChartAvgMs
                chartData: impl.pingChartData
                chartExpectedPointCount: impl.pingChartExpectedPointCount
                chartHasStats: impl.pingChartHasStats
                chartIntervalMs: impl.pingChartIntervalMs
                chartMaxMs: impl.pingChartMaxMs
                chartMinMs: impl.pingChartMinMs
                chartWindowMs: impl.pingChartWindowMs
                connectionStatus: impl.pingConnectionStatus
                footerText: impl.pingFooterText
                hasResult: impl.pingHasResult
                latencyText: impl.pingLatencyText
                rawResultsText: impl.pingRawOutput
                statsModel: impl.pingStatsModel
                viewMode: impl.pingViewMode
                onStartRequested: root.requestTestStart()
                onViewModeRequested: function (mode) {
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_VIEW_TOGGLE_CLICKED,
                                       { view_mode: mode === 0 ? "list" : "chart" });
                    impl.pingViewMode = mode;
                }
            }
        }

        Loader {
            id: tcpingLoader

            objectName: "tcpingLoader"
            anchors.fill: parent
            visible: impl.currentToolIndex === ToolsTab.TCPing

            sourceComponent: PingTcpingTool {
                objectName: "tcpingTool"
                toolIndex: ToolsTab.TCPing
                statusTitle: qsTr("TCPing status")
                resultsTitle: qsTr("Results")
                emptyTitle: qsTr("No TCPing test run yet")
                emptyDescription: qsTr("This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.")
                emptyActionText: qsTr("Ready to start? <a href='start'>Start test</a>")
                chartVisibleMinutes: 1
                chartAutoscroll: true
                canStart: impl.canStartCurrentTest()
                bannerText: impl.tcpBannerText
                chartAvgMs: impl.tcpChartAvgMs
                chartData: impl.tcpChartData
                chartExpectedPointCount: impl.tcpChartExpectedPointCount
                chartHasStats: impl.tcpChartHasStats
                chartIntervalMs: impl.tcpChartIntervalMs
                chartMaxMs: impl.tcpChartMaxMs
                chartMinMs: impl.tcpChartMinMs
                chartWindowMs: impl.tcpChartWindowMs
                connectionStatus: impl.tcpConnectionStatus
                footerText: impl.tcpFooterText
                hasResult: impl.tcpHasResult
                latencyText: impl.tcpLatencyText
                rawResultsText: impl.tcpRawOutput
                statsModel: impl.tcpStatsModel
                viewMode: impl.tcpViewMode
                onStartRequested: root.requestTestStart()
                onViewModeRequested: function (mode) {
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_TCPING_VIEW_TOGGLE_CLICKED,
                                       { view_mode: mode === 0 ? "list" : "chart" });
                    impl.tcpViewMode = mode;
                }
            }
        }
    }

    ColumnLayout {
        id: layout

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 24

        InlineTestPicker {
            id: testPicker

            objectName: "testPicker"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
        }

        InlineInterfacePicker {
            objectName: "interfaceBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 70
            visible: {
                switch (impl.currentToolIndex) {
                case ToolsTab.Ping: return impl.pingHasResult;
                case ToolsTab.TCPing: return impl.tcpHasResult;
                case ToolsTab.MTR: return !!testContent.mtrTool && testContent.mtrTool.hasRows;
                }
                return false;
            }
        }

        InlineTestContent {
            id: testContent

            objectName: "testContent"
            Layout.fillWidth: true
            Layout.bottomMargin: 36
            Layout.preferredHeight: {
                var h = 424 * main.resizeAspectRatio;
                var tool = impl.currentToolIndex;
                if (tool === ToolsTab.MTR && testContent.mtrTool && testContent.mtrTool.hasRows)
                    return Math.max(h, testContent.mtrTool.implicitHeight);
                var hasResult = tool === ToolsTab.Ping ? impl.pingHasResult
                              : tool === ToolsTab.TCPing ? impl.tcpHasResult : false;
                if (main.resizeAspectRatio < 1 && hasResult)
                    return 424;
                return h;
            }
        }
    }

    SettingsPopup {
        id: settingsPopup

        objectName: "toolsSettingsPopup"

        // The dialog dims the window itself: the window's cover stays down.
        onOpenedChanged: {
            if (!settingsPopup.opened)
                return;
            var isMtr = impl.currentToolIndex === ToolsTab.MTR;
            var isTcp = impl.currentToolIndex === ToolsTab.TCPing;
            settingsPopup.isMtr = isMtr;
            settingsPopup.isTcp = isTcp;
            settingsPopup.showPingSize = isMtr;
            settingsPopup.showTcpPort = isTcp;
            var interval = isMtr ? ScannerController.mtrIntervalMs
                         : isTcp ? ScannerController.tcpPingIntervalMs
                                 : ScannerController.pingIntervalMs;
            settingsPopup.loadValues(interval, ScannerController.mtrPingSize, ScannerController.tcpPort);
        }

        onRightButtonClicked: {
            if (settingsPopup.validationMessage !== "")
                return;
            var interval = parseInt(settingsPopup.intervalMs, 10);
            var pingSize = parseInt(settingsPopup.pingSizeBytes, 10);
            var tool = impl.currentToolIndex;
            if (tool === ToolsTab.MTR) {
                ScannerController.mtrPingSize = pingSize;
                ScannerController.mtrIntervalMs = interval;
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_SETTINGS_SAVED_SUBMIT);
            } else if (tool === ToolsTab.TCPing) {
                ScannerController.mtrPingSize = pingSize;
                ScannerController.tcpPingIntervalMs = interval;
                var port = 0;
                if (settingsPopup.portMode === "custom") {
                    var p = impl.trimmed(settingsPopup.tcpPort);
                    var n = parseInt(p, 10);
                    port = p !== "" && isFinite(n) ? n : 0;
                }
                ScannerController.tcpPort = port;
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_SETTINGS_SAVED_SUBMIT);
            } else {
                ScannerController.pingIntervalMs = interval;
            }
            settingsPopup.close();
        }

        onLeftButtonClicked: {
            ScannerController.resetPingIntervalMs();
            ScannerController.resetTcpPingIntervalMs();
            ScannerController.resetMtrIntervalMs();
            ScannerController.resetMtrPingSize();
            ScannerController.resetTcpPort();
            settingsPopup.close();
        }
    }
}
