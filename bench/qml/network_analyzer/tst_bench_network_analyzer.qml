import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import AnalyzerTest
import AnalyzerBench
import "../../../tests/qml/support"
import "../../../tests/qml/pages/network_analyzer/ui/analyzer.js" as Find

// The real-time monitoring tab's and its log popup's figures, printed as "FIGURE <name> <value>
// <unit>" lines: the tab with its three targets holding 30 minutes of samples each in the
// 30-minute frame (a healthy second adds to every series of each target), and the log popup
// over 10,000 lines.
TestCase {
    id: tc

    name: "AnalyzerFigures"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
        patience: 180000
    }

    readonly property int samples: 1800
    readonly property int logLines: 10000
    property double endMs: 0

    // Each figure in ms comes with its ratio to the frame floor taken before the test.
    function figure(name, value, unit) {
        FrameFloor.figure(name, value, unit, 3).forEach(function (line) { console.log(line); });
    }

    function init() {
        FrameFloor.measure().forEach(function (line) { console.log(line); });
    }

    function median(values) {
        var sorted = values.slice().sort(function (a, b) { return a - b; });
        return sorted[Math.floor(sorted.length / 2)];
    }

    function percentile(values, p) {
        var sorted = values.slice().sort(function (a, b) { return a - b; });
        return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
    }

    // Marks a measured phase for `perf report --time` (perf record -k CLOCK_MONOTONIC).
    function phase(name, edge) {
        console.log("PHASE " + name + " " + edge + " " + AnalyzerBench.monotonicSeconds().toFixed(6));
    }

    function report(name, values, unit) {
        tc.figure(name + "_median", tc.median(values), unit);
        tc.figure(name + "_p90", tc.percentile(values, 0.9), unit);
        tc.figure(name + "_max", Math.max.apply(null, values), unit);
    }

    function one(name) {
        var found = Find.onPageAndPopups(shell, name);
        return found.length > 0 ? found[0] : null;
    }

    function targets() {
        var selected = DiagnosticsController.selectedInterface;
        return [selected.internetServer, selected.gatewayServer, selected.awsServer];
    }

    function initTestCase() {
        shell.start();
        shell.login();
        verify(AnalyzerTest.setNetworkInterfaces([
            { index: 2, name: "eth0", device: "Wired adapter", macAddress: "02:00:00:00:00:01",
              isp: "First ISP", publicIPv4: "198.51.100.1", address: "127.0.0.1", metric: 10 }
        ], DiagnosticsController));
        var hosts = [];
        var table = DiagnosticsController.internetHosts;
        for (var i = 0; i < table.length; ++i)
            hosts.push({ name: table[i].name, primaryIp: "127.0.0.3", secondaryIp: "127.0.0.4" });
        verify(AnalyzerTest.setInternetHosts(DiagnosticsController, hosts));
        // A region chosen: its cloud host is monitored too.
        DiagnosticsController.awsEndpoint = "ec2.us-east-1.amazonaws.com";
        verify(AnalyzerTest.setHostAddresses(DiagnosticsController.awsEndpoint, ["127.0.0.7"]));
        verify(AnalyzerTest.setEchoDelays({ "*": 5 }));

        shell.main.currentTabIndexDiagnosticsPage = 0;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        mouseClick(tc.one("powerButton"));
        tryVerify(function () { return DiagnosticsController.enabled && DiagnosticsController.selectedInterface; },
                  shell.patience);
        var internet = DiagnosticsController.selectedInterface.internetServer;
        tryVerify(function () { return internet.lastPing > 0; }, shell.patience, "monitoring answers");
        // From here on only the figures add samples.
        verify(AnalyzerBench.quietServers(DiagnosticsController) >= 3);
        tc.endMs = Date.now();
        AnalyzerBench.fillSeconds(tc.targets(), tc.samples, tc.endMs);
        var frames = tc.one("timeframeComboBox");
        frames.currentIndex = 3;
        shell.waitForIdle();
        compare(tc.one("realTimeTab").selectedServer.periodMinutes, 30);
    }

    function cleanupTestCase() {
        DiagnosticsController.enabled = false;
        AnalyzerTest.setEchoDelays({});
        AnalyzerTest.setNetworkInterfaces([], DiagnosticsController);
        shell.stop();
    }

    // The most points a series of the chart holds.
    function chartPoints() {
        var list = tc.one("rttChart")._series();
        var most = 0;
        for (var i = 0; i < list.length; ++i)
            most = Math.max(most, list[i].count);
        return most;
    }

    function test_1_newSecondOnEachTarget() {
        var chart = tc.one("rttChart");
        var targetButtons = ["targetButton0", "targetButton1", "awsButtonArea"];
        for (var t = 0; t < targetButtons.length; ++t) {
            mouseClick(tc.one(targetButtons[t]));
            shell.waitForIdle();
            tc.figure("monitoring_points_per_series_target" + t, tc.chartPoints(), "points");
            var handled = [];
            var withFrame = [];
            for (var i = 0; i < 120; ++i) {
                tc.endMs += 1000;
                var ms = AnalyzerBench.addSecond(tc.targets(), tc.endMs);
                handled.push(ms);
                withFrame.push(ms + AnalyzerBench.nextFrame(chart));
            }
            tc.report("monitoring_new_second_target" + t, handled, "ms");
            // The processor time of the handling alone (all threads), averaged: wall times on a
            // loaded machine also hold the waits for a core.
            // The GUI thread's share is the page's work with the chart's painting; the rest is
            // the scene graph's render thread and the rasteriser.
            tc.phase("new_second_target" + t, "start");
            var cpu = VelquorTest.processCpuMs();
            var gui = AnalyzerBench.guiCpuMs();
            for (var j = 0; j < 200; ++j) {
                tc.endMs += 1000;
                AnalyzerBench.addSecond(tc.targets(), tc.endMs);
            }
            tc.figure("monitoring_new_second_cpu_target" + t, (VelquorTest.processCpuMs() - cpu) / 200, "ms");
            tc.figure("monitoring_new_second_gui_cpu_target" + t, (AnalyzerBench.guiCpuMs() - gui) / 200, "ms");
            tc.phase("new_second_target" + t, "end");
            tc.report("monitoring_new_second_and_frame_target" + t, withFrame, "ms");
        }
        mouseClick(tc.one("targetButton0"));
    }

    function test_2_hoverFrames() {
        var area = Find.findAll(tc.one("rttChart"), "chartMouseArea")[0];
        verify(area);
        var times = [];
        tc.phase("hover", "start");
        var cpu = VelquorTest.processCpuMs();
        var gui = AnalyzerBench.guiCpuMs();
        for (var i = 0; i < 240; ++i) {
            // Back and forth over the plot, a few pixels a step.
            var step = i % 120;
            var x = 40 + (i < 120 ? step : 119 - step) * (area.width - 80) / 120;
            times.push(AnalyzerBench.hoverFrame(area, x, area.height / 2));
        }
        // The processor time of a move and its frame (all threads), averaged.
        tc.figure("monitoring_hover_frame_cpu", (VelquorTest.processCpuMs() - cpu) / 240, "ms");
        tc.figure("monitoring_hover_frame_gui_cpu", (AnalyzerBench.guiCpuMs() - gui) / 240, "ms");
        tc.phase("hover", "end");
        // The same window drawn again with nothing changed: what a frame costs the scene graph
        // and the rasteriser alone, the floor under the hover's figure.
        var idleCpu = VelquorTest.processCpuMs();
        var idleGui = AnalyzerBench.guiCpuMs();
        for (var k = 0; k < 240; ++k)
            AnalyzerBench.nextFrame(area);
        tc.figure("monitoring_idle_frame_cpu", (VelquorTest.processCpuMs() - idleCpu) / 240, "ms");
        tc.figure("monitoring_idle_frame_gui_cpu", (AnalyzerBench.guiCpuMs() - idleGui) / 240, "ms");
        tc.report("monitoring_hover_frame", times, "ms");
        mouseMove(area, -10, -10);
    }

    function test_3_logPopup() {
        var server = DiagnosticsController.selectedInterface.internetServer;
        var base = Math.floor(Date.now() / 1000) - tc.logLines;
        var batch = [];
        for (var i = 0; i < tc.logLines; ++i) {
            batch.push({ time: base + i, message: "Spike detected (" + (100 + i % 50) + " ms)", kind: 3 });
            if (batch.length === 500) {
                AnalyzerTest.logLinesAt(server, batch);
                batch = [];
            }
        }
        compare(server.log.length, tc.logLines);

        var openings = [];
        var openingsCpu = [];
        var toOpened = [];
        // Frame to frame while the popup slides in: the slide's own length (its animation's) is
        // no frame cost, each of its frames is.
        var slideFrames = [];
        var slideCosts = { gui: [], render: [], process: [] };
        var lastSwap = 0;
        function swapped() {
            var now = VelquorTest.nowNs();
            if (lastSwap !== 0)
                slideFrames.push((now - lastSwap) / 1e6);
            lastSwap = now;
        }
        for (var k = 0; k < 5; ++k) {
            var loader = tc.one("logsPopup");
            var start = 0;
            var created = 0;
            var createdCpu = 0;
            // The first frame whose scene was taken with the popup made and shown: one already on
            // its way when the click came is drawn without it.
            const frame = FrameCosts.firstFrameWith(shell.main, function () {
                start = VelquorTest.nowNs();
                var cpuStart = VelquorTest.processCpuMs();
                mouseClick(tc.one("viewLogsButton"));
                created = VelquorTest.nowNs();
                createdCpu = VelquorTest.processCpuMs() - cpuStart;
            }, function () {
                return loader.item !== null && loader.item.visible;
            }, shell.patience);
            verify(loader.item, "the popup was made");
            verify(frame.ms !== undefined, "a frame with the popup");
            tc.figure("log_popup_create_cpu_" + k, createdCpu, "ms");
            openings.push(frame.ms);
            openingsCpu.push(frame.cpu);
            lastSwap = 0;
            shell.main.frameSwapped.connect(swapped);
            FrameCosts.start(shell.main);
            // FrameCosts.waitUntil handles each frame of the slide the moment it comes, where
            // TestCase's tryVerify handles events in rounds with 10 ms sleeps between them.
            verify(FrameCosts.waitUntil(function () { return loader.item && loader.item.opened; }, shell.patience));
            shell.main.frameSwapped.disconnect(swapped);
            var costs = FrameCosts.stop();
            slideCosts.gui = slideCosts.gui.concat(costs.gui);
            slideCosts.render = slideCosts.render.concat(costs.render);
            slideCosts.process.push(costs.process);
            toOpened.push((VelquorTest.nowNs() - start) / 1e6);
            tc.figure("log_popup_create_" + k, (created - start) / 1e6, "ms");
            compare(tc.one("statisticsListView").count, tc.logLines);
            if (k < 4) {
                loader.item.close();
                tryVerify(function () { return !loader.active; }, shell.patience);
            }
        }
        tc.report("log_popup_open_first_frame", openings, "ms");
        tc.report("log_popup_open_first_frame_cpu", openingsCpu, "ms");
        tc.report("log_popup_open_slid_in", toOpened, "ms");
        tc.report("log_popup_slide_frame", slideFrames, "ms");
        tc.figure("log_popup_slide_gui_cpu_median", tc.median(slideCosts.gui), "ms");
        tc.figure("log_popup_slide_render_cpu_median", tc.median(slideCosts.render), "ms");
        // Every thread's, the software rasteriser's workers included, per frame of the slide.
        tc.figure("log_popup_slide_process_cpu_median", tc.median(slideCosts.process), "ms");

        var list = tc.one("statisticsListView");
        var lines = [];
        var linesWithFrame = [];
        var next = Math.floor(Date.now() / 1000);
        for (var n = 0; n < 200; ++n) {
            var t0 = VelquorTest.nowNs();
            AnalyzerTest.logLinesAt(server, [{ time: next + n, message: "High ping detected (" + n + " ms)", kind: 0 }]);
            var t1 = VelquorTest.nowNs();
            lines.push((t1 - t0) / 1e6);
            AnalyzerBench.nextFrame(list);
            linesWithFrame.push((VelquorTest.nowNs() - t0) / 1e6);
        }
        compare(list.count, tc.logLines, "the oldest lines left");
        tc.phase("new_line", "start");
        var cpuLines = VelquorTest.processCpuMs();
        var guiLines = AnalyzerBench.guiCpuMs();
        for (var m = 0; m < 500; ++m)
            AnalyzerTest.logLinesAt(server, [{ time: next + 200 + m, message: "High ping detected (" + m + " ms)", kind: 0 }]);
        tc.figure("log_popup_new_line_cpu", (VelquorTest.processCpuMs() - cpuLines) / 500, "ms");
        tc.figure("log_popup_new_line_gui_cpu", (AnalyzerBench.guiCpuMs() - guiLines) / 500, "ms");
        tc.phase("new_line", "end");
        tc.report("log_popup_new_line", lines, "ms");
        tc.report("log_popup_new_line_and_frame", linesWithFrame, "ms");
        tc.one("logsPopup").item.close();
        tryVerify(function () { return !tc.one("logsPopup").active; }, shell.patience);
    }
}
