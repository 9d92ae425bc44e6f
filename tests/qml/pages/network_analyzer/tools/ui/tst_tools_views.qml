import QtQuick
import QtTest
import VelquorFrames
import Velquor.LayeringSystem
import velquor
import ToolsTest
import VelquorTest
import "../../../../support"
import "tools.js" as T
import "../../../../support/lookups.js" as Lookups

// The tools tab's views given plain values: the Ping/TCPing panels and chart, the MTR table
// with its rows, levels and text export, and the settings dialog's checks; then the dialog
// wired to the stored settings through the real tab.
TestCase {
    id: tc

    name: "ToolsViews"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    // What the views read of the main window, for those made here.
    QtObject {
        id: main

        property real resizeAspectRatio: 1
        readonly property string fontAwesome: shell.main ? shell.main.fontAwesome : ""
        property bool overlay: false
    }

    Component {
        id: pingToolComponent

        PingTcpingTool {
            width: 1400
            height: 424
        }
    }

    Component {
        id: mtrToolComponent

        MTRTool {
            width: 1400
        }
    }

    Component {
        id: settingsComponent

        SettingsPopup {}
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        ScannerController.resetPingIntervalMs();
        ScannerController.resetTcpPingIntervalMs();
        ScannerController.resetMtrIntervalMs();
        ScannerController.resetMtrPingSize();
        ScannerController.resetTcpPort();
        shell.stop();
    }

    function init() {
        main.resizeAspectRatio = 1;
        ToolsTest.clearTrackedEvents();
    }

    function eventsOf(event) {
        return ToolsTest.trackedEvents().filter(function (e) { return e.event === event; });
    }

    function makePing(props) {
        var view = createTemporaryObject(pingToolComponent, shell.main.contentItem, props || {});
        verify(view);
        return view;
    }

    // --- Ping/TCPing panels ---------------------------------------------------------------------

    function test_01_statusColours_data() {
        return [
            { tag: "ok", state: "ok", accent: "#22eba3", metric: "#ebeced", dot: true },
            { tag: "unstable", state: "unstable", accent: "#eed80e", metric: "#ebeced", dot: true },
            { tag: "closed", state: "closed", accent: "#eb8322", metric: "#eb8322", dot: true },
            { tag: "empty", state: "", accent: "#ebeced", metric: "#ebeced", dot: false },
            { tag: "OK in capitals", state: "OK", accent: "#ebeced", metric: "#ebeced", dot: true }
        ];
    }

    function test_01_statusColours(data) {
        var view = tc.makePing({ hasResult: true, connectionStatus: { state: data.state },
                                 statsModel: [{ label: "Average ping", value: "3 ms" }] });
        compare(String(view.statusAccentColor), data.accent);
        compare(String(view.statusMetricColor), data.metric);
        compare(T.one(view, "statusDot").visible, data.dot);
        compare(String(T.one(view, "statsValue").color), data.metric);
        if (data.state === "closed")
            compare(view.statusAccentBackground.a.toFixed(2), "0.16");
        if (data.state === "")
            compare(view.statusAccentBackground.a, 0);
        var unset = tc.makePing({ hasResult: true });
        compare(unset.statusState, "");
    }

    // As a run shows its first result: the status dot appears beside the latency, clear of the
    // title.
    function test_01_statusDotBesideTheLatency() {
        var view = tc.makePing({});
        waitForRendering(view);
        view.statsModel = [{ label: "Average ping", value: "1 ms" }];
        view.connectionStatus = { state: "ok" };
        view.hasResult = true;
        var title = T.one(view, "statusTitleText");
        var dot = T.one(view, "statusDot");
        var latency = T.one(view, "latencyText");
        tryVerify(function () { return dot.visible && dot.width === 8; }, 5000, "the dot shows at its size");
        waitForRendering(view);
        var dotLeft = dot.mapToItem(title, 0, 0).x;
        verify(dotLeft >= title.width, "the dot starts at " + dotLeft + ", over the title of width " + title.width);
        verify(dot.mapToItem(latency, dot.width, 0).x <= 0, "the dot stands before the latency");
        var dotMiddle = dot.mapToItem(title, 0, dot.height / 2).y;
        verify(dotMiddle > 0 && dotMiddle < title.height, "the dot is on the title's line, at " + dotMiddle);
    }

    function test_02_emptyStateAndItsLink() {
        var view = tc.makePing({ toolIndex: ToolsTab.Ping, canStart: false,
                                 emptyActionText: "Ready to start? <a href='start'>Start test</a>" });
        verify(T.one(view, "emptyState").visible);
        compare(view.resolvedEmptyActionText, "Ready to start? Start test");
        var starts = [];
        view.startRequested.connect(function (tool) { starts.push(tool); });
        T.one(view, "pingEmptyState").linkActivatedAction();
        compare(starts, [], "no start while it may not");
        view.canStart = true;
        compare(view.resolvedEmptyActionText, "Ready to start? <a href='start'>Start test</a>");
        T.one(view, "pingEmptyState").linkActivatedAction();
        compare(starts, [ToolsTab.Ping]);
        view.canStart = false;
        view.emptyActionText = "a > b &amp; <i>c</i> <";
        compare(view.resolvedEmptyActionText, "a > b &amp; c <", "tags go, entities and a lone < stay");
        compare(T.one(view, "emptyState").height, 431);
        main.resizeAspectRatio = 0.75;
        tryCompare(T.one(view, "emptyState"), "height", 431 * 0.66);
    }

    function test_03_viewButtonsAndCopy() {
        var view = tc.makePing({ toolIndex: -1, hasResult: true, viewMode: 0,
                                 rawResultsText: "Pinging 127.0.0.1:\nReply from 127.0.0.1:443 time=3ms\n" });
        var modes = [];
        view.viewModeRequested.connect(function (m) { modes.push(m); });
        mouseClick(T.one(view, "viewButton1"));
        mouseClick(T.one(view, "viewButton0"));
        mouseClick(T.one(view, "viewButton0"));
        compare(modes, [1, 0, 0], "every click asks, also for the mode shown");
        verify(T.one(view, "rawCard").visible && !T.one(view, "chartCard").visible);
        view.viewMode = 7;
        verify(!T.one(view, "rawCard").visible && !T.one(view, "chartCard").visible);
        view.viewMode = 0;
        ToolsTest.setClipboardText("before");
        mouseClick(T.one(view, "copyArea"));
        tryVerify(function () { return ToolsTest.clipboardText() === view.rawResultsText; }, 5000,
                  "the whole text on the clipboard");
        compare(T.one(view, "rawText").selectedText, "");
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_RESULTS_COPY).length, 1, "not Ping: TCPing's event");
        var names = ToolsTest.snackbarEntries(Snackbar).map(function (e) { return e.name; });
        verify(names.indexOf("ping-result-copied") >= 0);
        wait(300);
        mouseClick(T.one(view, "copyArea"));
        names = ToolsTest.snackbarEntries(Snackbar).filter(function (e) { return e.name === "ping-result-copied"; });
        compare(names.length, 1, "one toast for two copies");
        view.toolIndex = ToolsTab.Ping;
        mouseClick(T.one(view, "copyArea"));
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_RESULTS_COPY).length, 1);
        verify(T.one(view, "rawText").textFormat === TextEdit.PlainText);
    }

    // --- chart ----------------------------------------------------------------------------------

    function points(count, start, rtt) {
        var list = [];
        for (var i = 0; i < count; ++i) {
            var r = typeof rtt === "function" ? rtt(i) : rtt;
            list.push({ t: start + i * 1000, latencyMs: r, packetLoss: r === null ? 1 : 0 });
        }
        return list;
    }

    function test_04_chartSpans_data() {
        return [
            { tag: "continuous", expected: 0, window: 60000, interval: 1000, total: 2, visible: 2, span: 60000 },
            { tag: "four probes", expected: 4, window: 3000, interval: 1000, total: 4, visible: 4, span: 3000 },
            { tag: "ten probes", expected: 10, window: 9000, interval: 1000, total: 10, visible: 6, span: 5000 },
            { tag: "half a second", expected: 4, window: 1500, interval: 500, total: 4, visible: 4, span: 1500 }
        ];
    }

    function test_04_chartSpans(data) {
        var view = tc.makePing({ hasResult: true, viewMode: 1, chartExpectedPointCount: data.expected,
                                 chartWindowMs: data.window, chartIntervalMs: data.interval });
        compare(view.totalChartPoints, data.total);
        compare(view.visiblePointCount, data.visible);
        compare(view.effectiveWindowMs, data.span);
        compare(view.xAxisFormat, data.interval < 1000 ? "hh:mm:ss.zzz" : "hh:mm:ss");
        // No points: the span ends now, the axis runs to 5.
        var before = Date.now();
        view.updateChart();
        verify(view.xAxisMaxMs >= before);
        compare(view.xAxisMaxMs - view.xAxisMinMs, data.span);
        compare(view.yAxisMax, 1);
        compare(view.barsModel.count, 0);
    }

    function test_05_chartRangeAndAxis() {
        var T0 = 1700000000000;
        var view = tc.makePing({ hasResult: true, viewMode: 1, chartExpectedPointCount: 0,
                                 chartWindowMs: 60000, chartIntervalMs: 1000, chartMaxMs: 18 });
        view.chartData = [{ t: T0, latencyMs: 10, packetLoss: 0 }];
        compare(view.xAxisMinMs, T0 - 500);
        compare(view.xAxisMaxMs, T0 + 60500);
        compare(view.yAxisMax, 19);
        // Ten probes of a counted run: the first six show until the seventh comes, then it follows.
        view.chartExpectedPointCount = 10;
        view.chartWindowMs = 9000;
        view.chartData = tc.points(6, T0, 3);
        compare(view.xAxisMinMs, T0 - 500);
        compare(view.xAxisMaxMs - view.xAxisMinMs, 6000);
        view.chartData = tc.points(7, T0, 3);
        compare(view.xAxisMaxMs, T0 + 6000 + 500);
        compare(view.yAxisMax, 19, "the run's maximum counts");
        view.chartMaxMs = 3;
        view.chartData = tc.points(7, T0, function (i) { return i === 3 ? null : 2; });
        compare(view.yAxisMax, 5);
        var losses = 0;
        for (var b = 0; b < view.barsModel.count; ++b)
            losses += view.barsModel.get(b).isLoss ? 1 : 0;
        compare(losses, 1);
        compare(view.barHalfMs * 2, 990);
    }

    // A continuous run whose kept points slide: each report drops the oldest point and adds one.
    // The line and the bars must show what a chart built afresh from the same points shows, and
    // the bars that stay keep their delegates.
    function test_05_chartAfterTheWindowSlides() {
        var T0 = 1700000000000;
        var lossAt = function (i) { return i % 7 === 3; };
        var point = function (i) {
            // Timestamps a little off the grid, as real probes are.
            return { t: T0 + i * 1000 + (i * 37) % 90, latencyMs: lossAt(i) ? null : 10 + i % 11,
                     packetLoss: lossAt(i) ? 1 : 0 };
        };
        var view = tc.makePing({ hasResult: true, viewMode: 1, chartExpectedPointCount: 0,
                                 chartWindowMs: 60000, chartIntervalMs: 1000 });
        var kept = [];
        for (var i = 0; i < 200; ++i)
            kept.push(point(i));
        view.chartData = kept;
        Frames.waitForFrame(view);
        var plot = T.one(view, "chartView").plotArea;
        var barOf = function (seq) {
            return T.findAll(view, "chartBar").filter(function (bar) { return bar.seq === seq; })[0];
        };
        var staying = barOf(view.firstSeq + 195);
        verify(staying, "a bar near the newest point has a delegate");
        var next = 200;
        for (var slide = 0; slide < 5; ++slide) {
            kept = kept.slice(1);
            kept.push(point(next++));
            view.chartData = kept;
        }
        compare(view.firstSeq, 5);
        compare(barOf(view.firstSeq + 190), staying, "the delegate of a bar that stays is kept");
        Frames.waitForFrame(view);
        var linePoints = function () {
            var series = T.one(view, "chartView").series(0);
            var out = [];
            for (var p = 0; p < series.count; ++p)
                out.push([series.at(p).x, series.at(p).y]);
            return out;
        };
        // The line holds the probes around the range, each on the grid of the first kept probe.
        var checkLine = function () {
            var line = linePoints();
            verify(line.length > 60 && line.length < kept.length, line.length + " points on the line");
            for (var p = 0; p < line.length; ++p) {
                var index = Math.round((line[p][0] - kept[0].t) / 1000);
                compare(line[p][0], kept[0].t + index * 1000);
                compare(line[p][1], kept[index].latencyMs === null ? 0 : kept[index].latencyMs);
            }
            verify(line[0][0] <= view.xAxisMinMs, "from before the range");
            verify(line[line.length - 1][0] >= Math.min(view.xAxisMaxMs, kept[0].t + (kept.length - 1) * 1000),
                   "to its end or the newest probe");
            return line;
        };
        var slid = checkLine();
        // Every bar inside the plot sits over its probe and has its probe's colour.
        var checkBars = function () {
            var bars = T.findAll(view, "chartBar");
            var inside = 0;
            for (var b = 0; b < bars.length; ++b) {
                var bar = bars[b];
                var index = bar.seq - view.firstSeq;
                verify(index >= 0 && index < kept.length, "bar " + bar.seq + " belongs to a kept point");
                compare(bar.isLoss, kept[index].packetLoss > 0);
                var atMs = kept[0].t + index * 1000;
                var expected = plot.x + (atMs - view.xAxisMinMs) / (view.xAxisMaxMs - view.xAxisMinMs) * plot.width;
                var left = bar.mapToItem(T.one(view, "chartView"), 0, 0).x;
                if (left < plot.x || left + bar.width > plot.x + plot.width)
                    continue;
                ++inside;
                verify(Math.abs(left + bar.width / 2 - expected) <= 1.5,
                       "bar " + bar.seq + " at " + (left + bar.width / 2) + ", its probe at " + expected);
            }
            verify(inside >= 50, inside + " bars inside the plot");
        };
        checkBars();
        // The same points built afresh (other objects): the same line.
        view.chartData = kept.map(function (p) { return { t: p.t, latencyMs: p.latencyMs, packetLoss: p.packetLoss }; });
        compare(view.firstSeq, 0);
        compare(linePoints(), slid);
        Frames.waitForFrame(view);
        checkBars();
        // A pan back in time brings the older bars, placed as well.
        view.chartAutoscroll = false;
        view.xAxisMinMs -= 90000;
        view.xAxisMaxMs -= 90000;
        Frames.waitForFrame(view);
        checkBars();
        checkLine();
    }

    function test_06_dragLiveButtonAndHover() {
        var T0 = 1700000000000;
        var view = tc.makePing({ hasResult: true, viewMode: 1, chartExpectedPointCount: 10,
                                 chartWindowMs: 9000, chartIntervalMs: 1000 });
        view.chartData = tc.points(10, T0, function (i) { return i === 4 ? null : 10 + i; });
        Frames.waitForFrame(view);
        var area = T.one(view, "chartMouseArea");
        var plot = T.one(view, "chartView").plotArea;
        verify(plot.width > 100, "the plot is laid out");
        compare(view.xAxisMaxMs, T0 + 9500, "following the newest");
        // Drag right by half the plot: half a range back in time.
        var y = plot.y + plot.height / 2;
        var x0 = plot.x + plot.width / 2;
        mousePress(area, x0, y);
        mouseMove(area, x0 + plot.width / 4, y);
        mouseMove(area, x0 + plot.width / 2 - 1, y);
        var width = view.xAxisMaxMs - view.xAxisMinMs;
        mouseRelease(area, x0 + plot.width / 2 - 1, y);
        compare(width, 6000, "the range keeps its width");
        verify(view.xAxisMaxMs < T0 + 9500 - 1500, "held away from the newest");
        verify(!view.isAtLive);
        tryCompare(T.one(view, "liveButton"), "opacity", 1);
        // Past the first probe the left edge stops half an interval before it.
        mousePress(area, plot.x + 5, y);
        mouseMove(area, plot.x + plot.width - 5, y);
        mouseRelease(area, plot.x + plot.width - 5, y);
        compare(view.xAxisMinMs, T0 - 500);
        // New reports leave it where it is.
        view.chartData = tc.points(10, T0, 12);
        compare(view.xAxisMinMs, T0 - 500);
        mouseClick(T.one(view, "liveButton"));
        compare(view.xAxisMaxMs, T0 + 9500);
        tryCompare(T.one(view, "liveButton"), "visible", false);
        // Hover halfway between the probes at 5 s and 6 s: the earlier one.
        var atMs = T0 + 5500;
        var px = plot.x + (atMs - view.xAxisMinMs) / (view.xAxisMaxMs - view.xAxisMinMs) * plot.width;
        view.updateHoverTooltip(px, y);
        compare(view.hoverTooltipItems.length, 1);
        compare(view.hoverTooltipItems[0].value, 12);
        compare(view.hoverTooltipItems[0].unit, "ms");
        // A lost probe reads Loss.
        view.chartData = tc.points(10, T0, function (i) { return i === 8 ? null : 10; });
        var lossPx = plot.x + (T0 + 8000 - view.xAxisMinMs) / (view.xAxisMaxMs - view.xAxisMinMs) * plot.width;
        view.updateHoverTooltip(lossPx, y);
        compare(view.hoverTooltipItems[0].value, -1);
        compare(view.hoverTooltipItems[0].unit, "Loss");
        // A press outside the plot starts no drag.
        mousePress(area, 2, 2);
        verify(!area.dragging);
        mouseRelease(area, 2, 2);
        view.hideHoverTooltip();
        compare(view.hoverXPos, -1);
    }

    function test_07_chartStatistics() {
        var view = tc.makePing({ hasResult: true, viewMode: 1, chartHasStats: true, chartAvgMs: 23,
                                 chartMinMs: 0, chartMaxMs: 40 });
        compare(T.one(view, "chartAvgValue").text, "23 ms");
        compare(T.one(view, "chartMinValue").text, "-");
        view.chartHasStats = false;
        compare(T.one(view, "chartMaxValue").text, "-");
    }

    // --- MTR ------------------------------------------------------------------------------------

    function makeMtr(props) {
        var view = createTemporaryObject(mtrToolComponent, shell.main.contentItem, props || {});
        verify(view);
        return view;
    }

    function test_08_hopRows_data() {
        return [
            { tag: "placeholder dropped", hop: { ip: "", host: "", sent: 0, recv: 0, rtt: 0, error: 1 }, row: null },
            { tag: "null hop dropped", hop: null, row: null },
            { tag: "silent hop", hop: { sent: 10, recv: 0 },
              row: { host: "No response from host", latency: 3, latencyText: "Unresponsive", loss: "100.00%", received: 0, average: 0 } },
            { tag: "silent with address", hop: { ip: "10.0.0.1", sent: 10, recv: 0 },
              row: { host: "10.0.0.1", latency: 3, loss: "100.00%" } },
            { tag: "name wins", hop: { ip: "10.0.0.1", host: "r1.example", sent: 3, recv: 2, rtt: 49 },
              row: { host: "r1.example", latency: 0, latencyText: "Low", loss: "33.33%" } },
            { tag: "50 is medium", hop: { ip: "a", sent: 1, recv: 1, rtt: 50 }, row: { latency: 1, latencyText: "Medium", loss: "0.00%" } },
            { tag: "119 is medium", hop: { ip: "a", sent: 1, recv: 1, rtt: 119 }, row: { latency: 1 } },
            { tag: "120 is high", hop: { ip: "a", sent: 1, recv: 1, rtt: 120 }, row: { latency: 2, latencyText: "High" } },
            { tag: "zero average with replies", hop: { ip: "a", sent: 2, recv: 2, rtt: 0 }, row: { latency: 0 } },
            { tag: "negative average", hop: { ip: "a", sent: 2, recv: 2, rtt: -3 }, row: { latency: -1, latencyText: "-" } },
            { tag: "more received than sent", hop: { ip: "a", sent: 2, recv: 5, rtt: 1 }, row: { loss: "0.00%" } },
            { tag: "nothing sent", hop: { ip: "a", sent: 0, recv: 0 }, row: { loss: "0.00%", latency: 0 } },
            { tag: "ten and nine", hop: { ip: "a", sent: 10, recv: 9, rtt: 55, minRtt: 48, maxRtt: 70, lastRtt: 52 },
              row: { loss: "10.00%", best: 48, average: 55, worst: 70, last: 52 } },
            { tag: "other key names", hop: { ip: "a", sent: 4, received: 4, average: 7, best: 6, worst: 9, last: 8 },
              row: { received: 4, average: 7, best: 6, worst: 9, last: 8 } },
            { tag: "no address, no name, data", hop: { sent: 2, recv: 2, rtt: 5 }, row: { host: "-" } },
            { tag: "markup in a name", hop: { host: "<b>r</b>", ip: "a", sent: 1, recv: 1 }, row: { host: "<b>r</b>" } }
        ];
    }

    function test_08_hopRows(data) {
        var view = tc.makeMtr();
        var rows = view.normalizeRows([data.hop]);
        if (data.row === null) {
            compare(rows.length, 0);
            return;
        }
        compare(rows.length, 1);
        for (var key in data.row)
            compare(rows[0][key], data.row[key], key);
        compare(Object.keys(rows[0]).sort(), ["average", "best", "host", "last", "latency", "latencyText",
                                              "loss", "received", "sent", "worst"]);
        compare(view.normalizeRows("not a list"), []);
    }

    readonly property var exampleHops: [
        {}, { ip: "192.168.0.1", host: "192.168.0.1", sent: 10, recv: 10, rtt: 1, minRtt: 1, maxRtt: 3, lastRtt: 1 },
        { ip: "", host: "", sent: 10, recv: 0 },
        { ip: "10.20.30.40", host: "10.20.30.40", sent: 10, recv: 9, rtt: 55, minRtt: 48, maxRtt: 70, lastRtt: 52 }
    ]

    function test_09_theTextExport() {
        var view = tc.makeMtr({ interfaceName: "Ethernet", providerName: "Telecom XYZ" });
        view.model = tc.exampleHops;
        compare(view.buildMtrTxt(),
                "Velquor MTR statistics tool\n" +
                "Interface: Ethernet\n" +
                "Provider: Telecom XYZ\n" +
                "\n" +
                "|-------------------------------------------------------------------------------------------------|\n" +
                "|                                     Velquor MTR statistics                                      |\n" +
                "|                                           Host -    % | Sent | Recv | Best | Avrg | Wrst | Last |\n" +
                "|-------------------------------------------------------------------------------------------------|\n" +
                "|                                    192.168.0.1 - 0.00% |   10 |   10 |    1 |    1 |    3 |    1 |\n" +
                "|                          No response from host - 100.00% |   10 |    0 |    0 |    0 |    0 |    0 |\n" +
                "|                                    10.20.30.40 - 10.00% |   10 |    9 |   48 |   55 |   70 |   52 |\n" +
                "|_________________________________________________________________________________________________|\n" +
                "   Velquor Diagnostics - MTR export\n");
        var lines = T.lines(view.buildMtrTxt());
        [4, 5, 6, 7, 11].forEach(function (i) { compare(lines[i].length, 99, "line " + i); });
        compare([8, 9, 10].map(function (i) { return lines[i].length; }), [100, 102, 101]);
        view.model = [{ ip: "x".repeat(50), sent: 1, recv: 1 }];
        compare(T.lines(view.buildMtrTxt())[8].length, 99 + 1 + 4, "a long name is written whole");
        view.model = [];
        compare(T.lines(view.buildMtrTxt()).length, 11, "no rows: frame only");
        verify(/^mtr_results_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.txt$/.test(view.defaultMtrFilename()));
    }

    function test_10_rowsInPlaceAndCellsByTheirOwnColumn() {
        var view = tc.makeMtr();
        view.model = tc.exampleHops;
        var epoc = view.rowsEpoc;
        Frames.waitForFrame(view);
        var table = T.one(view, "mtrTable");
        compare(table.rows, 3);
        view.model = [{}, { ip: "a", host: "a", sent: 20, recv: 20, rtt: 2, minRtt: 1, maxRtt: 4, lastRtt: 3 },
                      { ip: "b", host: "b", sent: 20, recv: 10, rtt: 60 },
                      { ip: "c", host: "c", sent: 20, recv: 20, rtt: 130 }];
        compare(view.rowsEpoc, epoc + 1);
        tryVerify(function () {
            var texts = T.findAll(view, "mtrNumericText").map(function (t) { return t.text; });
            return texts.indexOf("50.00%") >= 0;
        }, 5000, "overwritten in place");
        // Every numeric cell shows the field of its own column, also after reuse.
        var fields = ["loss", "sent", "received", "best", "average", "worst", "last"];
        var cells = T.findAll(view, "mtrCell").filter(function (c) { return c.visible && c.column >= 2; });
        verify(cells.length >= 14);
        for (var i = 0; i < cells.length; ++i) {
            var text = T.one(cells[i], "mtrNumericText").text;
            var rowData = view.normalizeRows(view.model)[cells[i].row];
            compare(text, String(rowData[fields[cells[i].column - 2]]), "row " + cells[i].row + " column " + cells[i].column);
        }
        var tags = T.findAll(view, "mtrLatencyTag").filter(function (t) { return t.visible; });
        var high = tags.filter(function (t) { return T.one(t, "mtrLatencyText").text === "High"; });
        compare(high.length, 1);
        compare(String(high[0].tagTextColor), "#eb8322");
        // Three rows, then one: the surplus goes.
        view.model = [{}, { ip: "z", sent: 1, recv: 1 }];
        tryCompare(table, "rows", 1);
        verify(view.hasRows);
        view.model = "nothing";
        verify(!view.hasRows);
        compare(view.implicitHeight, 0);
    }

    function test_11_columnWidths_data() {
        return [
            { tag: "wide large", ratio: 1, width: 1300, widths: [320, 140, 110, 110, 120, 120, 160, 100, 100] },
            { tag: "narrow large", ratio: 1, width: 1000, widths: [250, 109, 85, 85, 93, 93, 125, 78, 78] },
            { tag: "wide small", ratio: 0.75, width: 1110, widths: [260, 130, 100, 100, 110, 110, 140, 80, 80] },
            { tag: "narrow with a floor of 60", ratio: 1, width: 700, widths: [175, 76, 60, 60, 65, 65, 87, 60, 60] }
        ];
    }

    function test_11_columnWidths(data) {
        main.resizeAspectRatio = data.ratio;
        var view = tc.makeMtr({ width: data.width + 48 });
        view.model = tc.exampleHops;
        var table = T.one(view, "mtrTable");
        tryCompare(table, "width", data.width);
        var widths = [];
        for (var c = 0; c < 9; ++c)
            widths.push(table.columnWidthProvider(c));
        compare(widths, data.widths);
    }

    function test_12_emptyAndLoadingFaces() {
        var view = tc.makeMtr({ canStart: false });
        var starts = 0;
        view.startRequested.connect(function () { ++starts; });
        var empty = T.one(view, "mtrEmptyState");
        verify(empty && empty.visible);
        compare(empty.auxTextNotFound, "Ready? Start test");
        empty.linkActivatedAction();
        compare(starts, 0);
        view.canStart = true;
        empty.linkActivatedAction();
        compare(starts, 1);
        view.isRunning = true;
        verify(view.isLoading);
        verify(T.one(view, "mtrLoadingState").visible);
        verify(!T.one(view, "mtrEmptyState").visible);
        empty.linkActivatedAction();
        compare(starts, 1, "not while running");
        view.model = tc.exampleHops;
        verify(!view.isLoading);
        tryVerify(function () { return T.one(view, "mtrEmptyState") === null; }, 5000, "the empty face is unloaded");
        verify(T.one(view, "mtrTableLayout").visible);
        verify(!T.one(view, "copyButton").enabled);
        view.interfaceName = "<i>eth0</i>";
        compare(T.one(view, "mtrInterfaceName").textFormat, Text.PlainText);
    }

    function test_13_aSaveThatCannotWrite() {
        var view = tc.makeMtr();
        view.model = tc.exampleHops;
        var folder = ToolsTest.tempPath("locked");
        verify(ToolsTest.makeReadOnlyFolder(folder));
        var dialog = T.one(view, "exportTxtDialog");
        ignoreWarning(new RegExp("Failed to export MTR results to: "));
        dialog.file = ToolsTest.fileUrl(folder + "/x/hops.txt");
        dialog.accepted();
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_RESULTS_COPY).length, 0);
        compare(T.one(view, "fileSavedEntry").savedFileFolderPath, "");
    }

    // --- settings dialog ------------------------------------------------------------------------

    function makeSettings(flags) {
        var popup = createTemporaryObject(settingsComponent, shell.main.contentItem, flags || {});
        verify(popup);
        return popup;
    }

    function test_14_parseNumber_data() {
        return [
            { tag: "0500", value: "0500", n: 500 },
            { tag: "12a", value: "12a", n: 12 },
            { tag: "a12", value: "a12", n: NaN },
            { tag: "-7", value: "-7", n: -7 },
            { tag: "4.9", value: "4.9", n: 4 },
            { tag: "number 0", value: 0, n: NaN },
            { tag: "blanks", value: "  42  ", n: 42 },
            { tag: "null", value: null, n: NaN },
            { tag: "400 digits", value: "9".repeat(400), n: NaN }
        ];
    }

    function test_14_parseNumber(data) {
        var popup = tc.makeSettings();
        var n = popup.parseNumber(data.value);
        if (isNaN(data.n))
            verify(isNaN(n), String(n));
        else
            compare(n, data.n);
        compare(popup.normalizeValue("0800x", 1000, 500), "800");
        compare(popup.normalizeValue("300", 1000, 500), "1000", "below the minimum: the fallback");
    }

    function test_15_messages_data() {
        return [
            { tag: "mtr defaults", flags: { isMtr: true, showPingSize: true }, interval: "1000", size: "64", message: "" },
            { tag: "499", flags: { showPingSize: false }, interval: "499", message: "Interval should be at least 500ms" },
            { tag: "500", flags: { showPingSize: false }, interval: "500", message: "" },
            { tag: "4000", flags: { showPingSize: false }, interval: "4000", message: "" },
            { tag: "4001", flags: { showPingSize: false }, interval: "4001", message: "Interval should be lower than 4000ms" },
            { tag: "12a", flags: { showPingSize: false }, interval: "12a", message: "Please enter a valid interval in milliseconds." },
            { tag: "+600", flags: { showPingSize: false }, interval: "+600", message: "Please enter a valid interval in milliseconds." },
            { tag: "600.5", flags: { showPingSize: false }, interval: "600.5", message: "Please enter a valid interval in milliseconds." },
            { tag: "blanks", flags: { showPingSize: false }, interval: "   ", message: "Please enter a valid interval in milliseconds." },
            { tag: "padded 600", flags: { showPingSize: false }, interval: " 600 ", message: "" },
            { tag: "size 0", flags: { isMtr: true, showPingSize: true }, interval: "1000", size: "0", message: "Ping size should be at least 1 B" },
            { tag: "size 1473", flags: { isMtr: true, showPingSize: true }, interval: "1000", size: "1473", message: "Ping size should be lower than 1472 B" },
            { tag: "hidden size", flags: { showPingSize: false }, interval: "1000", size: "x", message: "" },
            { tag: "two at once", flags: { isMtr: true, showPingSize: true }, interval: "100", size: "0",
              message: "Interval should be at least 500ms\nand Ping size should be at least 1 B" },
            { tag: "custom empty port", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "custom", interval: "1000", port: "", message: "Please enter a port number." },
            { tag: "port 0", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "custom", interval: "1000", port: "0", message: "Port must be a number between 1 and 65535." },
            { tag: "port 65536", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "custom", interval: "1000", port: "65536", message: "Port must be a number between 1 and 65535." },
            { tag: "port 80a", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "custom", interval: "1000", port: "80a", message: "Port must be a number between 1 and 65535." },
            { tag: "port 65535", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "custom", interval: "1000", port: "65535", message: "" },
            { tag: "auto ignores the port", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "auto", interval: "1000", port: "junk", message: "" },
            { tag: "interval and port", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "custom", interval: "", port: "",
              message: "Please enter a valid interval in milliseconds.\nand Please enter a port number." }
        ];
    }

    function test_15_messages(data) {
        var popup = tc.makeSettings(data.flags);
        popup.intervalMs = data.interval;
        if (data.size !== undefined)
            popup.pingSizeBytes = data.size;
        if (data.port !== undefined)
            popup.tcpPort = data.port;
        if (data.mode !== undefined)
            popup.portMode = data.mode;
        compare(popup.validationMessage, data.message);
        popup.open();
        tryVerify(function () { return popup.opened; });
        compare(T.one(popup, "validationWarning").visible, data.message !== "");
        compare(T.one(popup, "rightButton").enabled, data.message === "");
        popup.close();
    }

    function test_16_loadValuesAndChanges() {
        var popup = tc.makeSettings({ isTcp: true, showPingSize: false, showTcpPort: true });
        popup.loadValues(1000, 64, 0);
        compare(popup.portMode, "auto");
        compare(popup.tcpPort, "");
        verify(!popup.hasChanges);
        popup.loadValues(1000, 64, 8080);
        compare(popup.portMode, "custom");
        compare(popup.tcpPort, "8080");
        verify(!popup.hasChanges);
        popup.portMode = "auto";
        verify(popup.hasChanges);
        popup.portMode = "custom";
        popup.tcpPort = "8081";
        verify(popup.hasChanges);
        var mtr = tc.makeSettings({ isMtr: true, showPingSize: true });
        mtr.loadValues(300, 0, -1);
        compare(mtr.intervalMs, "1000");
        compare(mtr.pingSizeBytes, "64");
        compare(mtr.portMode, "auto");
        mtr.loadValues("abc", 64, 0);
        compare(mtr.intervalMs, "1000");
        mtr.loadValues(600, 64, 0);
        mtr.intervalMs = "0600";
        verify(mtr.hasChanges, "texts, not numbers");
    }

    function test_17_rowsHeightsAndClosing_data() {
        return [
            { tag: "ping", flags: { showPingSize: false }, mode: "auto", height: 218 },
            { tag: "mtr", flags: { isMtr: true, showPingSize: true }, mode: "auto", height: 282 },
            { tag: "tcping auto", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "auto", height: 282 },
            { tag: "tcping custom", flags: { isTcp: true, showPingSize: false, showTcpPort: true }, mode: "custom", height: 346 }
        ];
    }

    function test_17_rowsHeightsAndClosing(data) {
        var popup = tc.makeSettings(data.flags);
        popup.loadValues(1000, 64, data.mode === "custom" ? 8080 : 0);
        popup.open();
        tryVerify(function () { return popup.opened; });
        tryCompare(popup, "height", data.height);
        popup.intervalMs = "12a";
        tryCompare(popup, "height", data.height + 72);
        if (data.flags.showTcpPort) {
            var combo = T.one(popup, "portModeCombo");
            compare(combo.currentIndex, data.mode === "custom" ? 1 : 0);
            combo.currentIndex = 1 - combo.currentIndex;
            combo.activated(combo.currentIndex);
            compare(popup.portMode, data.mode === "custom" ? "auto" : "custom");
        }
        var lefts = 0, rights = 0;
        popup.leftButtonClicked.connect(function () { ++lefts; });
        popup.rightButtonClicked.connect(function () { ++rights; });
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return !popup.visible; });
        compare([lefts, rights], [0, 0]);
        compare(popup.intervalMs, "1000", "the loaded values come back");
        compare(popup.portMode, data.mode);
        if (data.flags.showTcpPort)
            compare(T.one(popup, "portModeCombo").currentIndex, data.mode === "custom" ? 1 : 0);
    }

    function test_18_buttonsAndKeys() {
        var popup = tc.makeSettings({ showPingSize: false });
        popup.loadValues(1000, 64, 0);
        var rights = 0, lefts = 0;
        popup.rightButtonClicked.connect(function () { ++rights; });
        popup.leftButtonClicked.connect(function () { ++lefts; });
        VelquorTest.activate(shell.main);
        popup.open();
        tryVerify(function () { return popup.opened; });
        var right = T.one(popup, "rightButton");
        var left = T.one(popup, "leftButton");
        tryVerify(function () { return right.activeFocus; }, 5000, "Done has the focus");
        VelquorTest.keyClick(shell.main, Qt.Key_Tab);
        verify(left.activeFocus);
        VelquorTest.keyClick(shell.main, Qt.Key_Tab);
        verify(right.activeFocus);
        VelquorTest.keyClick(shell.main, Qt.Key_Return);
        compare(rights, 0, "Return does nothing");
        VelquorTest.keyClick(shell.main, Qt.Key_Enter);
        compare(rights, 1);
        popup.intervalMs = "x";
        verify(!right.enabled);
        left.forceActiveFocus();
        VelquorTest.keyClick(shell.main, Qt.Key_Tab);
        verify(left.activeFocus, "a disabled Done takes no focus");
        mouseClick(right);
        compare(rights, 1);
        VelquorTest.keyClick(shell.main, Qt.Key_Enter);
        compare(lefts, 1);
        popup.buttonLeftText = "";
        verify(!left.visible);
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return !popup.visible; });
        compare(popup.intervalMs, "1000");
    }

    function test_00_everyGlyphIsInTheIconFont() {
        var codes = VelquorTest.iconCodePoints([
            "views/ConnectionDiagnostics/ToolsTab/ToolsTab.qml",
            "views/ConnectionDiagnostics/ToolsTab/PingTcpingTool.qml",
            "views/ConnectionDiagnostics/ToolsTab/MTRTool.qml",
            "views/ConnectionDiagnostics/ToolsTab/SettingsPopup.qml"]);
        verify(codes.length >= 10, codes);
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }

    // --- the dialog wired to the stored settings -----------------------------------------------

    function test_19_doneAndClearAllThroughTheTab() {
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return T.one(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        var tab = T.one(shell.pagesLoader.item, "toolsTab");
        var impl = T.one(tab, "toolsImpl");
        var popup = T.one(tab, "toolsSettingsPopup");

        impl.currentToolIndex = ToolsTab.MTR;
        mouseClick(T.one(tab, "settingsBtn"));
        tryVerify(function () { return popup.opened; });
        verify(!shell.main.overlay, "the dialog dims the window itself");
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_PANEL_SETTINGS_VIEWED).length, 1);
        compare([popup.intervalMs, popup.pingSizeBytes], ["1000", "64"]);
        popup.intervalMs = "100";
        popup.rightButtonClicked();
        verify(popup.opened, "Done with a message stores nothing");
        compare(ScannerController.mtrIntervalMs, 1000);
        popup.intervalMs = "750";
        popup.pingSizeBytes = "128";
        popup.rightButtonClicked();
        tryVerify(function () { return !popup.visible; });
        verify(!shell.main.overlay);
        compare([ScannerController.mtrIntervalMs, ScannerController.mtrPingSize], [750, 128]);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_SETTINGS_SAVED_SUBMIT).length, 1);

        impl.currentToolIndex = ToolsTab.TCPing;
        mouseClick(T.one(tab, "pingSettingsBtn"));
        tryVerify(function () { return popup.opened; });
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_PANEL_SETTINGS_VIEWED).length, 1, "no event here");
        compare(popup.portMode, "auto");
        popup.portMode = "custom";
        popup.tcpPort = "8443";
        popup.intervalMs = "600";
        popup.rightButtonClicked();
        tryVerify(function () { return !popup.visible; });
        compare([ScannerController.tcpPingIntervalMs, ScannerController.tcpPort, ScannerController.mtrPingSize], [600, 8443, 128]);
        compare(tc.eventsOf(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_SETTINGS_SAVED_SUBMIT).length, 1);
        mouseClick(T.one(tab, "pingSettingsBtn"));
        tryVerify(function () { return popup.opened; });
        compare([popup.portMode, popup.tcpPort], ["custom", "8443"]);
        popup.portMode = "auto";
        popup.rightButtonClicked();
        tryVerify(function () { return !popup.visible; });
        compare(ScannerController.tcpPort, 0, "auto stores no port");

        impl.currentToolIndex = ToolsTab.Ping;
        mouseClick(T.one(tab, "pingSettingsBtn"));
        tryVerify(function () { return popup.opened; });
        popup.intervalMs = "2000";
        popup.rightButtonClicked();
        tryVerify(function () { return !popup.visible; });
        compare(ScannerController.pingIntervalMs, 2000);

        mouseClick(T.one(tab, "pingSettingsBtn"));
        tryVerify(function () { return popup.opened; });
        popup.intervalMs = "junk";
        popup.leftButtonClicked();
        tryVerify(function () { return !popup.visible; });
        compare([ScannerController.pingIntervalMs, ScannerController.tcpPingIntervalMs,
                 ScannerController.mtrIntervalMs, ScannerController.mtrPingSize, ScannerController.tcpPort],
                [1000, 1000, 1000, 64, 0]);
    }

    // A value below the floor is stored as written and announced as it reads.
    function test_20_theMtrIntervalAnnouncesWhatItReads() {
        var announced = [];
        var handler = function (value) { announced.push(value); };
        ScannerController.mtrIntervalMsChanged.connect(handler);
        ScannerController.mtrIntervalMs = 200;
        ScannerController.mtrIntervalMsChanged.disconnect(handler);
        compare(announced, [500]);
        compare(ScannerController.mtrIntervalMs, 500);
        ScannerController.resetMtrIntervalMs();
    }

    // The dialog as a user meets it through the tab, by the pointer and the keyboard: the close
    // glyph and Done close it, typing reaches a field, the port list opens and a pick in it shows
    // the custom port, and the window behind is dimmed, not blacked out.
    function test_21_clickedAndTypedThroughTheTab() {
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return T.one(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        var tab = T.one(shell.pagesLoader.item, "toolsTab");
        var impl = T.one(tab, "toolsImpl");
        var popup = T.one(tab, "toolsSettingsPopup");
        impl.currentToolIndex = ToolsTab.Ping;
        var gear = T.one(tab, "pingSettingsBtn");
        shell.waitForIdle();

        var behind = VelquorTest.windowPixel(shell.main, 40, shell.main.height - 40);
        mouseClick(gear);
        tryVerify(function () { return popup.opened; });
        shell.waitForIdle();
        var dimmed = VelquorTest.windowPixel(shell.main, 40, shell.main.height - 40);
        verify(dimmed !== behind, "the window behind is dimmed");
        verify(dimmed !== "#ff000000", "the window behind is not black: " + dimmed);

        mouseClick(T.one(popup, "settingsCloseArea"));
        tryVerify(function () { return !popup.visible; }, 5000, "the close glyph closes it");
        verify(!shell.main.overlay);

        mouseClick(gear);
        tryVerify(function () { return popup.opened; });
        var field = T.one(popup, "intervalText");
        mouseClick(field);
        tryVerify(function () { return field.activeFocus; }, 5000, "a click gives the field the focus");
        VelquorTest.keyClick(shell.main, Qt.Key_A, Qt.ControlModifier);
        VelquorTest.typeText(shell.main, "1500");
        compare(popup.intervalMs, "1500", "typing reaches the field");
        mouseClick(T.one(popup, "rightButton"));
        tryVerify(function () { return !popup.visible; }, 5000, "Done closes it");
        compare(ScannerController.pingIntervalMs, 1500);

        impl.currentToolIndex = ToolsTab.TCPing;
        mouseClick(gear);
        tryVerify(function () { return popup.opened; });
        var combo = T.one(popup, "portModeCombo");
        mouseClick(combo);
        tryVerify(function () { return combo.popup.opened; }, 5000, "the port list opens");
        var list = combo.popup.contentItem;
        tryVerify(function () { return list.itemAtIndex(1) !== null; });
        mouseClick(list.itemAtIndex(1));
        tryCompare(popup, "portMode", "custom");
        var port = T.one(popup, "tcpPortText");
        tryVerify(function () { return port.visible; });
        tryVerify(function () { return !combo.popup.visible; }, 5000, "the list closes on the pick");
        // The dialog grows by the new row and centres itself again: click once it stands still.
        shell.clickSettled(port, function () { return port.activeFocus; }, "the custom port takes the focus");
        VelquorTest.typeText(shell.main, "8443");
        compare(popup.tcpPort, "8443");
        shell.waitForIdle();
        mouseClick(T.one(popup, "rightButton"));
        tryVerify(function () { return !popup.visible; }, 5000, "Done stores the custom port");
        compare(ScannerController.tcpPort, 8443);
        ScannerController.resetPingIntervalMs();
        ScannerController.resetTcpPort();
    }

    // The channels of a "#aarrggbb" pixel.
    function channels(pixel) {
        return [1, 3, 5, 7].map(function (at) { return parseInt(pixel.substr(at, 2), 16); });
    }

    // Opened by a click, the dialog dims the window behind with its own layer alone, "#000000" at
    // 0.6: the window's cover stays down, no other layer lies over the window, and each pixel
    // behind keeps 0.4 of its colour (a second layer would take it further down).
    function test_22_oneLayerDimsBehindTheDialog() {
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return T.one(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        var tab = T.one(shell.pagesLoader.item, "toolsTab");
        var impl = T.one(tab, "toolsImpl");
        var popup = T.one(tab, "toolsSettingsPopup");
        impl.currentToolIndex = ToolsTab.Ping;
        var gear = T.one(tab, "pingSettingsBtn");
        shell.waitForIdle();

        // Points beside the dialog: the page's frame, its texts and the side bar; none in the
        // window's lower right, where notices that earlier cases raised stay above every popup.
        var points = [];
        var gearAt = gear.mapToItem(shell.main.contentItem, gear.width / 2, gear.height / 2);
        points.push([Math.round(gearAt.x), Math.round(gearAt.y)]);
        for (var x = 40; x < shell.main.width; x += 200) {
            points.push([x, 40]);
            if (x < shell.main.width / 2)
                points.push([x, shell.main.height - 40]);
        }
        var behind = points.map(function (p) { return VelquorTest.windowPixel(shell.main, p[0], p[1]); });

        mouseClick(gear);
        tryVerify(function () { return popup.opened; });
        shell.waitForIdle();
        shell.savePicture("network_analyzer_tools", "settings_dialog_dimmed");

        verify(!shell.main.overlay, "the window's cover stays down");
        verify(!T.one(shell.main, "overlayLoader").active);
        verify(!shell.main.blur, "nor is the window blurred");

        // Over the window in the popups' layer: the dialog, and the one rectangle that dims.
        var layer = popup.background.parent.parent;
        var dimmings = Lookups.itemsUnder(layer).filter(function (item) {
            return item.visible && item.color !== undefined && item.color.a > 0
                    && item.width >= shell.main.width && item.height >= shell.main.height;
        });
        compare(dimmings.length, 1, "one layer dims the window: " + dimmings);
        compare(dimmings[0].objectName, "settingsDimmingLayer", "the dialog's own");
        var dimming = dimmings[0];
        compare(String(dimming.color), "#000000");
        compare(dimming.opacity, 0.6);
        compare(dimming.parent.objectName, "settingsDimming");
        compare(dimming.parent.opacity, 1);
        compare([dimming.width, dimming.height], [shell.main.width, shell.main.height]);

        var bright = 0;
        for (var n = 0; n < points.length; ++n) {
            var was = tc.channels(behind[n]);
            var now = tc.channels(VelquorTest.windowPixel(shell.main, points[n][0], points[n][1]));
            for (var c = 1; c < 4; ++c) {
                bright = Math.max(bright, was[c]);
                verify(Math.abs(now[c] - 0.4 * was[c]) <= 3,
                       "at " + points[n] + " " + behind[n] + " is dimmed to 0.4 of itself, not to "
                       + VelquorTest.windowPixel(shell.main, points[n][0], points[n][1]));
            }
        }
        verify(bright >= 60, "a point bright enough to tell one layer from two: " + bright);

        mouseClick(T.one(popup, "settingsCloseArea"));
        tryVerify(function () { return !popup.visible; }, 5000);
        verify(!shell.main.overlay);
    }
}
