import QtQuick
import QtCharts
import QtTest
import VelquorFrames
import velquor
import KitTest
import RttChartController
import ".."

// The real-time latency chart: series model, time window, live button, drag and hover,
// nearest-point searches, the last-value marker and the legend toggles.
KitHarness {
    id: main

    readonly property double t0: Date.UTC(2024, 0, 1, 12, 0, 0)

    Component {
        id: chartComponent

        RttChart {
            x: 0
            y: 0
            width: 800
            height: 400
            titleText: "Game server"
        }
    }

    Component { id: generatorComponent; SamplesGenerator {} }

    TestCase {
        id: testCase

        name: "RttChart"
        when: windowShown

        function makeChart(props) {
            const chart = createTemporaryObject(chartComponent, main, props || {});
            verify(chart);
            TestSupport.pinChartClock(findChild(chart, "controller"), main.t0);
            Frames.waitForFrame(chart);
            return chart;
        }

        function generator(seconds, base) {
            const g = createTemporaryObject(generatorComponent, testCase);
            if (seconds > 0)
                TestSupport.addSeconds(g, main.t0, seconds, base);
            return g;
        }

        function line(chart, name, metric, colour, seconds, base) {
            const series = chart.createSeries(ChartView.SeriesTypeLine, name, generator(seconds, base));
            series.metric = metric;
            series.color = colour;
            return series;
        }

        function view(chart) {
            return findChild(chart, "chartView");
        }

        function init() {
            main.resizeAspectRatio = 1;
        }

        // A pointer that arrives and moves: the first move only enters the area.
        function hover(item, x, y) {
            mouseMove(item, x - 1, y);
            mouseMove(item, x, y);
        }

        function cleanup() {
            mouseMove(main, 1, 1);
        }

        function test_initialWindow() {
            const chart = makeChart();
            const controller = findChild(chart, "controller");
            compare(controller.xAxisMax.getTime(), main.t0);
            compare(controller.xAxisMin.getTime(), main.t0 - 60000);
            compare(controller.yAxisMin, 0);
            compare(controller.yAxisMax, 1);
            verify(!chart.ifSeriesExist("anything"));
            const probe = chart.createSeries(ChartView.SeriesTypeLine, "probe", generator(0, 0));
            compare(controller.frameAxis.format, "hh:mm:ss");
            // The lines' own axis is hidden and writes no labels: the chart would lay them out
            // again at every move of its range.
            compare(view(chart).axisX(probe).format, "");
            compare(controller.xAxisMax.getTime(), main.t0, "no sample: the window still ends now");
            compare(chart.findSeriesByMetric("a", "latency"), null);
        }

        // The y axis labels whole milliseconds, each once and evenly spaced: a range of 0 to 1
        // reads "0, 1", not "0, 0, 0, 0, 1", and one of 0 to 6.3 reads "0, 2, 4, 6", not
        // "0, 1, 3, 4, 6".
        function test_yAxisTicksAreWholeValues_data() {
            return [
                { tag: "empty chart", base: -1 },
                { tag: "a few ms", base: 0 },
                { tag: "tens of ms", base: 18 },
                { tag: "hundreds of ms", base: 200 },
                { tag: "near a second", base: 995 }
            ];
        }

        function test_yAxisTicksAreWholeValues(data) {
            const chart = makeChart();
            const axis = findChild(chart, "yAxis");
            if (data.base >= 0) {
                line(chart, "far", "latency", "#FAAD3F", 60, data.base);
                tryVerify(() => axis.max > data.base);
            } else {
                compare(axis.max, 1);
            }
            compare(axis.tickType, ValueAxis.TicksDynamic);
            compare(axis.tickAnchor, 0);
            const step = axis.tickInterval;
            const power = Math.pow(10, Math.floor(Math.log10(step) + 1e-9));
            verify([1, 2, 5].indexOf(step / power) >= 0, "a step of 1, 2 or 5 times a power of ten: " + step);
            const ticks = Math.floor((axis.max - axis.min) / step) + 1;
            verify(ticks >= 2 && ticks <= 5, ticks + " ticks of " + step + " over " + axis.min + " to " + axis.max);
            if (step > 1) {
                const finer = [1, 2, 5, 10].map(m => m * power / 10).concat([power, 2 * power, 5 * power])
                        .filter(m => m >= 1 && m < step);
                for (const m of finer)
                    verify(Math.floor((axis.max - axis.min) / m) + 1 > 5, "a finer step " + m + " fits too");
            }
        }

        function test_genericAndMarkerSeries() {
            const chart = makeChart();
            const latency = line(chart, "srv", "latency", "#22EBA3", 60, 20);
            verify(latency.count > 50, "a generic series draws its samples as points");
            verify(latency.at(0).y >= 20);
            const loss = chart.createSeries(ChartView.SeriesTypeScatter, "srv", generator(60, 1),
                                            RttChartController.PacketLoss);
            loss.metric = "packetLoss";
            tryVerify(() => loss.count > 0);
            compare(loss.at(0).y, 0, "markers lie on y = 0");
            compare(findChild(chart, "controller").yAxisMax, 20 + 6 + 1, "markers do not count for the range");
        }

        function test_seriesQueries() {
            const chart = makeChart();
            const a = line(chart, "srv", "latency", "#22EBA3", 10, 20);
            const b = line(chart, "srv", "filtered0", "#EB8322", 10, 20);
            const c = line(chart, "srv", "filtered1", "#EB8322", 10, 20);
            const d = line(chart, "other", "latency", "#4083FF", 10, 20);
            verify(chart.ifSeriesExist("srv"));
            compare(chart.findSeriesByMetric("srv", "filtered1"), c);
            compare(chart.findSeriesByMetric("srv", "uptime"), null);
            chart.removeFilteredSeries("srv");
            compare(view(chart).count, 2);
            compare(chart.findSeriesByMetric("srv", "latency"), a);
            compare(chart.findSeriesByMetric("other", "latency"), d);
        }

        function test_showHideSeries() {
            const chart = makeChart();
            const a = line(chart, "srv", "latency", "#22EBA3", 10, 20);
            const b = line(chart, "srv", "uptime", "#4083FF", 10, 20);
            const c = line(chart, "other", "latency", "#EB8322", 10, 20);
            chart.showHideSeries("srv", "all");
            compare([a.visible, b.visible, c.visible], [true, true, false]);
            chart.showHideSeries("srv", "latency");
            compare([a.visible, b.visible, c.visible], [true, false, false]);
            chart.showHideSeries("other");
            compare([a.visible, b.visible, c.visible], [false, false, true], "keepLast applies latency to other");
            compare(chart.lastMetric, "latency");
        }

        function test_timeframeFormats_data() {
            return [{ tag: "1 min", minutes: 1, format: "hh:mm:ss" },
                    { tag: "5 min", minutes: 5, format: "hh:mm" },
                    { tag: "30 min", minutes: 30, format: "hh:mm" }];
        }

        function test_timeframeFormats(data) {
            const chart = makeChart();
            const series = line(chart, "srv", "latency", "#22EBA3", 3600, 20);
            chart.setTimeframe(data.minutes);
            const controller = findChild(chart, "controller");
            compare(controller.frameAxis.format, data.format);
            compare(controller.xAxisMax.getTime(), main.t0);
            compare(controller.xAxisMax.getTime() - controller.xAxisMin.getTime(), data.minutes * 60000);
        }

        function test_followsNewSamples() {
            const chart = makeChart();
            const g = generator(60, 20);
            const series = chart.createSeries(ChartView.SeriesTypeLine, "srv", g);
            const controller = findChild(chart, "controller");
            TestSupport.addSample(g, main.t0 + 1000, 30);
            tryVerify(() => controller.xAxisMax.getTime() === main.t0 + 1000, 2000, "the window follows");
            verify(!controller.canScrollRight);
        }

        function test_liveButtonAfterScrollBack() {
            const chart = makeChart();
            line(chart, "srv", "latency", "#22EBA3", 300, 20);
            const controller = findChild(chart, "controller");
            const live = findChild(chart, "liveButton");
            verify(!live.visible);
            controller.scrollRight(-30000);
            verify(controller.canScrollRight);
            tryVerify(() => live.opacity === 1);
            const marker = findChild(chart, "lastValueMarker");
            chart.lastValueNum = 25;
            verify(!marker.visible, "the marker gives way to the live button");
            mouseClick(live);
            compare(controller.xAxisMax.getTime(), main.t0, "the right edge on the newest sample");
            tryVerify(() => !live.visible);
            verify(marker.visible);
        }

        function test_dragNeedsHistory() {
            const chart = makeChart();
            line(chart, "srv", "latency", "#22EBA3", 30, 20);
            const area = findChild(chart, "chartMouseArea");
            verify(!area.canDrag, "every sample inside the window");
            mousePress(area, 300, 150);
            verify(!area.dragging);
            hover(area, 320, 150);
            compare(chart.hoverMousePos, Qt.point(320, 150), "hovering goes on");
            mouseRelease(area, 320, 150);
        }

        function test_dragScrollsAndFreezesHover() {
            const chart = makeChart();
            line(chart, "srv", "latency", "#22EBA3", 600, 20);
            const controller = findChild(chart, "controller");
            const area = findChild(chart, "chartMouseArea");
            verify(area.canDrag);
            const perPixel = view(chart).msecPerPixel;
            const right = controller.xAxisMax.getTime();
            hover(area, 400, 150);
            mousePress(area, 400, 150);
            verify(area.dragging);
            compare(area.cursorShape, Qt.ClosedHandCursor);
            mouseMove(area, 500, 150);
            verify(Math.abs(controller.xAxisMax.getTime() - (right - Math.trunc(100 * perPixel))) <= 1,
                   "100 px to the right: older samples");
            compare(chart.hoverMousePos, Qt.point(400, 150), "frozen while dragging");
            verify(!findChild(chart, "crosshair").visible);
            mouseRelease(area, 500, 150);
            verify(!area.dragging);
        }

        function test_exitClearsHover() {
            const chart = makeChart();
            const area = findChild(chart, "chartMouseArea");
            chart.tooltipItems = [{ color: "#22EBA3", value: 20, unit: "ms" }];
            hover(area, 300, 150);
            compare(chart.hoverMousePos, Qt.point(300, 150));
            verify(findChild(chart, "hoverTooltip").visible);
            mouseMove(main, 900, 600);
            compare(chart.hoverMousePos, Qt.point(-1, -1));
            verify(!findChild(chart, "hoverTooltip").visible);
            verify(!findChild(chart, "crosshair").visible);
        }

        // The tooltip's rows over a moving pointer: new rows of the same number change the
        // shown rows in place; a different number of rows shows exactly that many.
        function test_tooltipRowsFollowInPlace() {
            const chart = makeChart();
            const area = findChild(chart, "chartMouseArea");
            const rowTexts = function () {
                const found = [];
                const walk = function (item) {
                    if (item.objectName === "tooltipRowText")
                        found.push(item);
                    for (let i = 0; i < item.children.length; ++i)
                        walk(item.children[i]);
                };
                walk(findChild(chart, "hoverTooltip"));
                return found;
            };
            chart.tooltipItems = [{ color: "#9F22EB", value: 20, unit: "ms" },
                                  { color: "#FAAD3F", value: -1, unit: "Loss" }];
            hover(area, 300, 150);
            verify(findChild(chart, "hoverTooltip").visible);
            const before = rowTexts();
            compare(before.map(function (t) { return t.text; }), ["20 ms", "Loss"]);
            chart.tooltipItems = [{ color: "#9F22EB", value: 31, unit: "ms" },
                                  { color: "#FAAD3F", value: 7, unit: "ms" }];
            const after = rowTexts();
            compare(after.map(function (t) { return t.text; }), ["31 ms", "7 ms"]);
            verify(after[0] === before[0] && after[1] === before[1], "the rows stay");
            chart.tooltipItems = [{ color: "#9F22EB", value: 12, unit: "%" }];
            tryVerify(function () { return rowTexts().length === 1; });
            compare(rowTexts()[0].text, "12 %");
        }

        function test_nearestPointByXPrefersLowerIndex() {
            const chart = makeChart();
            const series = view(chart).createSeries(ChartView.SeriesTypeLine, "manual");
            series.append(1000, 5);
            series.append(3000, 7);
            compare(chart.nearestPointByX(series, 2000).y, 5);
            compare(chart.nearestPointByX(series, 2600).y, 7);
            compare(chart.nearestPointByX(null, 0), null);
        }

        // The nearest point over a series of uneven steps and a repeated time, against a scan
        // of every point: before the first, on points, between them, ties and past the last.
        function test_nearestPointByXMatchesAScan() {
            const chart = makeChart();
            const series = view(chart).createSeries(ChartView.SeriesTypeLine, "uneven");
            const xs = [1000, 1500, 1500, 4000, 4100, 9000, 9001, 20000];
            for (let i = 0; i < xs.length; ++i)
                series.append(xs[i], i);
            const scan = function (target) {
                let best = -1;
                for (let i = 0; i < series.count; ++i) {
                    if (best < 0 || Math.abs(series.at(i).x - target) < Math.abs(series.at(best).x - target))
                        best = i;
                }
                return best;
            };
            const targets = [-5000, 0, 1000, 1249, 1250, 1251, 1500, 2750, 2751, 4050, 4099, 6550,
                             9000, 9000.5, 9001, 14500, 20000, 25000];
            for (const target of targets)
                compare(chart.nearestPointByX(series, target).y, scan(target), "at " + target);
            const single = view(chart).createSeries(ChartView.SeriesTypeLine, "single");
            single.append(500, 3);
            for (const target of [0, 500, 1000])
                compare(chart.nearestPointByX(single, target).y, 3, "one point, at " + target);
            const empty = view(chart).createSeries(ChartView.SeriesTypeLine, "empty");
            compare(chart.nearestPointByX(empty, 0), null);
        }

        function test_nearestLineData() {
            const chart = makeChart();
            const g = generator(0, 0);
            for (let i = 0; i < 60; ++i)
                TestSupport.addSample(g, main.t0 - (59 - i) * 1000, i === 30 ? 0 : 25);
            const series = chart.createSeries(ChartView.SeriesTypeLine, "srv", g);
            series.color = "#22EBA3";
            const target = view(chart).mapToPosition(Qt.point(main.t0 - 29000, 0), series);
            const rows = chart.nearestLineData(target);
            compare(rows.length, 1);
            compare(rows[0].value, -1, "a lost sample");
            compare(rows[0].unit, "Loss");
            verify(chart.hoverTimeText !== "");
            const near = view(chart).mapToPosition(Qt.point(main.t0 - 10000, 25), series);
            compare(chart.nearestLineData(near)[0].value, 25);
            compare(chart.nearestLineData(near)[0].unit, "ms");
            series.visible = false;
            compare(chart.nearestLineData(near), [], "hidden lines give no rows");
        }

        function test_nearestPointTolerance() {
            const chart = makeChart();
            const markers = chart.createSeries(ChartView.SeriesTypeScatter, "srv", generator(60, 1),
                                               RttChartController.PacketLoss);
            markers.markerSize = 10;
            tryVerify(() => markers.count > 0);
            const p = markers.at(Math.floor(markers.count / 2));
            const pos = view(chart).mapToPosition(p, markers);
            const hit = chart.nearestPoint(markers, Qt.point(pos.x + 5, pos.y));
            verify(hit !== null, "exactly the tolerance counts as inside");
            compare(hit.point.x, p.x);
            compare(chart.nearestPoint(markers, Qt.point(pos.x, pos.y - 6)), null);
        }

        function test_lastValueMarker() {
            const chart = makeChart();
            line(chart, "srv", "latency", "#22EBA3", 30, 20);
            const marker = findChild(chart, "lastValueMarker");
            const area = view(chart).plotArea;
            verify(!marker.visible, "NaN hides it");
            chart.lastValueText = "23";
            chart.lastValueNum = 23;
            verify(marker.visible);
            compare(findChild(chart, "lastValueText").text, "23 ms");
            chart.lastValueNum = 10000;
            compare(chart._lastPingScreenY, area.y, "above the range: the plot's top");
            compare(marker.y, area.y);
        }

        function test_legendToggles() {
            const chart = makeChart();
            const a = line(chart, "srv", "latency", "#22EBA3", 10, 20);
            const b = line(chart, "srv", "latency2", "#EB8322", 10, 20);
            chart.legendModel = [{ color: "#22eba3", text: "Host A" }, { color: "#EB8322", text: "Host B" }];
            Frames.waitForFrame(chart);
            const toggles = [];
            const row = findChild(chart, "legendToggles");
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].objectName === "legendToggle")
                    toggles.push(row.children[i]);
            toggles.sort((p, q) => p.x - q.x);
            compare(toggles.length, 2);
            verify(toggles[0].checked && toggles[1].checked, "all look selected while none is");
            mouseClick(toggles[0]);
            compare(chart.selectedLegendIndex, 0);
            verify(a.visible && !b.visible, "colours compared as colours");
            verify(toggles[0].checked && !toggles[1].checked);
            mouseClick(toggles[0]);
            compare(chart.selectedLegendIndex, -1);
            verify(a.visible && !b.visible, "clearing changes no visibility");
            chart.selectedLegendIndex = 1;
            chart.legendModel = [{ color: "#4083FF", text: "Other" }];
            compare(chart.selectedLegendIndex, -1, "a new legend clears the selection");
        }

        // The labels of an axis of the chart, oldest first, as the chart writes them from its range.
        function labelsOf(axis) {
            const start = axis.min.getTime();
            const span = axis.max.getTime() - start;
            const labels = [];
            for (let i = 0; i < axis.tickCount; ++i)
                labels.push(Qt.formatDateTime(new Date(start + i * span / (axis.tickCount - 1)), axis.format));
            return labels;
        }

        // What the time axis would label over the controller's window.
        function windowLabels(controller) {
            const axis = controller.frameAxis;
            return labelsOf({ min: controller.xAxisMin, max: controller.xAxisMax,
                              tickCount: axis.tickCount, format: axis.format });
        }

        // The shown time axis labels each tick with the time of the window there, oldest first,
        // over a window that ends past midnight or a minute, after a scroll and after a new
        // second; its range follows the window only when a label reads otherwise.
        function test_timeLabels_data() {
            const midnight = new Date(2024, 0, 2, 0, 0, 20).getTime();
            return [
                { tag: "one minute over midnight", end: midnight, minutes: 1, scroll: 0,
                  first: "23:59:20", last: "00:00:20" },
                { tag: "one minute over a minute", end: main.t0 + 17000, minutes: 1, scroll: 0,
                  first: "11:59:17", last: "12:00:17" },
                { tag: "scrolled back over midnight", end: midnight, minutes: 1, scroll: -30000,
                  first: "23:58:50", last: "23:59:50" },
                { tag: "thirty minutes over midnight", end: midnight + 60000, minutes: 30, scroll: 0,
                  first: "23:31", last: "00:01" },
                { tag: "five minutes scrolled back", end: main.t0 + 17000, minutes: 5, scroll: -137000,
                  first: "11:53", last: "11:58" }
            ];
        }

        function test_timeLabels(data) {
            const chart = makeChart();
            const controller = findChild(chart, "controller");
            TestSupport.pinChartClock(controller, data.end);
            const g = generator(0, 0);
            TestSupport.addSeconds(g, data.end, 3600, 20);
            const series = chart.createSeries(ChartView.SeriesTypeLine, "srv", g);
            chart.setTimeframe(data.minutes);
            if (data.scroll !== 0)
                controller.scrollRight(data.scroll);
            const frame = controller.frameAxis;
            const time = view(chart).axisX(series);
            verify(frame && frame !== time, "the lines' time axis is not the one shown");
            verify(!time.visible && frame.visible);
            compare(time.format, "", "the hidden axis writes no labels");
            verify(frame.tickCount > 3, frame.tickCount + " ticks");
            let shown = labelsOf(frame);
            compare(shown[0], data.first);
            compare(shown[shown.length - 1], data.last);
            compare(shown, windowLabels(controller));
            compare(controller.timeLabels, shown);

            // A new second moves a live window; the labels follow it, the range only with them.
            const before = frame.min.getTime();
            const start = controller.xAxisMin.getTime();
            const labelsBefore = windowLabels(controller);
            TestSupport.addSample(g, data.end + 1000, 25);
            tryVerify(() => controller.xAxisMin.getTime() === (data.scroll === 0 ? start + 1000 : start));
            shown = labelsOf(frame);
            compare(shown, windowLabels(controller), "after a second");
            compare(frame.min.getTime() !== before, shown.join() !== labelsBefore.join(),
                    "the range moved with a label, and only then");
        }

        // Thirty minutes labelled by the minute, one tick each three minutes: the range of the
        // shown axis moves once a minute, when every label reads the next minute.
        function test_timeLabelsMoveOnceAMinute() {
            const chart = makeChart();
            const controller = findChild(chart, "controller");
            const end = new Date(2024, 0, 2, 0, 0, 0).getTime();
            TestSupport.pinChartClock(controller, end);
            const g = generator(0, 0);
            TestSupport.addSeconds(g, end, 3600, 20);
            chart.createSeries(ChartView.SeriesTypeLine, "srv", g);
            chart.setTimeframe(30);
            const frame = controller.frameAxis;
            frame.tickCount = 11;
            compare(labelsOf(frame), windowLabels(controller));
            const ranges = [frame.min.getTime()];
            for (let s = 1; s <= 61; ++s) {
                TestSupport.addSample(g, end + s * 1000, 25);
                tryVerify(() => controller.xAxisMax.getTime() === end + s * 1000);
                compare(labelsOf(frame), windowLabels(controller), "second " + s);
                if (frame.min.getTime() !== ranges[ranges.length - 1])
                    ranges.push(frame.min.getTime());
            }
            compare(ranges, [end - 1800000, end - 1800000 + 60000]);
            compare(labelsOf(frame)[10], "00:01");
        }

        // A narrower chart has fewer ticks: the shown axis is labelled again for them.
        function test_timeLabelsFollowAResize() {
            const chart = makeChart();
            const controller = findChild(chart, "controller");
            line(chart, "srv", "latency", "#22EBA3", 120, 20);
            const frame = controller.frameAxis;
            Frames.waitForFrame(chart);
            const before = frame.tickCount;
            chart.width = 450;
            tryVerify(() => frame.tickCount < before);
            compare(controller.timeLabels.length, frame.tickCount);
            compare(labelsOf(frame), windowLabels(controller));
            compare(controller.timeLabels, labelsOf(frame));
            compare(labelsOf(frame)[frame.tickCount - 1], Qt.formatDateTime(new Date(main.t0), "hh:mm:ss"));
        }

        function test_removeAllSeriesKeepsWindow() {
            const chart = makeChart();
            line(chart, "srv", "latency", "#22EBA3", 30, 40);
            const controller = findChild(chart, "controller");
            const right = controller.xAxisMax.getTime();
            chart.removeAllSeries();
            compare(view(chart).count, 0);
            compare(controller.yAxisMax, 1);
            compare(controller.xAxisMax.getTime(), right);
        }
    }
}
