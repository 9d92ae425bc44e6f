import QtQuick
import QtCharts
import QtQuick.Layouts
import QtTest
import VelquorFrames
import velquor
import KitTest
import ".."

// The ping-details chart with its legend, time-frame selector and interface picker, over the
// chart controller and sample sources fed with fixed times.
KitHarness {
    id: main

    readonly property double t0: Date.UTC(2024, 0, 1, 12, 0, 0)

    // The connection-details object of the page, as far as the chart reads it.
    QtObject {
        id: detailsModel

        property bool usesMultiInternet: false
        property int numActiveNetworkInterfaces: 1
        property QtObject routes: QtObject {
            property var networkInterfaces: ["All", "Ethernet", "Wi-Fi"]
            property int networkInterfaceListIndex: 0
        }

        // Each refresh of the figures, at which the chart draws its new points.
        signal refreshed()
    }

    Component {
        id: chartComponent

        PingDetailsRttChart {
            property var chartPalette: ["#89832E", "#1F35A2"]

            x: 0
            y: 80
            width: 600
            height: 300
        }
    }

    Component { id: generatorComponent; SamplesGenerator {} }

    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        id: testCase

        name: "PingDetailsChart"
        when: windowShown

        function makeChart() {
            const chart = createTemporaryObject(chartComponent, main);
            verify(chart);
            const controller = findChild(chart, "controller");
            TestSupport.pinChartClock(controller, main.t0);
            return chart;
        }

        function generator(seconds, base) {
            const g = createTemporaryObject(generatorComponent, testCase);
            if (seconds > 0)
                TestSupport.addSeconds(g, main.t0, seconds, base);
            return g;
        }

        function lines(chart) {
            const view = findChild(chart, "chartView");
            const list = [];
            for (let i = 0; i < view.count; ++i)
                list.push(view.series(i));
            return list;
        }

        function legendEntries(chart) {
            const legend = findChild(chart, "legend");
            const row = findChild(legend, "legendRow");
            const entries = [];
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].objectName === "legendEntry")
                    entries.push(row.children[i]);
            return entries.sort((a, b) => a.x - b.x);
        }

        function buildLines(chart) {
            const actual = chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator(120, 20));
            actual.color = "#22EBA3";
            const average = chart.createSeries(ChartView.SeriesTypeLine, "Average ping", generator(120, 60));
            average.color = "#EBECED";
            const route = chart.createSeries(ChartView.SeriesTypeLine, "Route 1", generator(120, 100));
            route.color = chart.chartPalette[0];
            return [actual, average, route];
        }

        function init() {
            main.resizeAspectRatio = 1;
            detailsModel.usesMultiInternet = false;
            detailsModel.numActiveNetworkInterfaces = 1;
            detailsModel.routes.networkInterfaces = ["All", "Ethernet", "Wi-Fi"];
            detailsModel.routes.networkInterfaceListIndex = 0;
        }

        function cleanup() {
            mouseMove(main, 1, 1);
        }

        function test_seriesAndLegendStartWithActualPingOnly() {
            const chart = makeChart();
            const made = buildLines(chart);
            compare(lines(chart).length, 3);
            compare(made.map(s => s.visible), [true, false, false]);
            const entries = legendEntries(chart);
            compare(entries.map(e => e.name), ["Actual ping", "Average ping", "Route 1"]);
            compare(entries.map(e => e.checked), [true, false, false]);
            verify(Qt.colorEqual(entries[2].markerColor, "#89832E"));
            verify(made[0].count > 0, "the controller filled the line");
            compare(made[0].color, "#22eba3", "the colour the caller set is drawn");
        }

        function test_legendTogglesLinesAndRange() {
            const chart = makeChart();
            const made = buildLines(chart);
            Frames.waitForFrame(chart);
            const controller = findChild(chart, "controller");
            const entries = legendEntries(chart);
            const onlyActual = controller.yAxisMax;
            verify(onlyActual <= 20 + 7, "range of the visible line: " + onlyActual);
            mouseClick(entries[1]);
            verify(made[1].visible);
            verify(entries[1].checked, "the entry shows its tick");
            verify(Qt.colorEqual(entries[1].color, "#191D24"));
            tryVerify(() => controller.yAxisMax > 60);
            mouseClick(entries[0]);
            verify(!made[0].visible);
            mouseClick(entries[1]);
            tryCompare(controller, "yAxisMax", 1, 1000, "no visible line: 0 to 1");
        }

        // The new points wait for the figures' refresh of the page and are drawn in its frame:
        // the line keeps its points while samples come, and takes them all in one go at the
        // refresh.
        function test_newPointsWaitForTheFiguresRefresh() {
            const chart = makeChart();
            const source = generator(120, 20);
            const actual = chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", source);
            const count = actual.count;
            verify(count > 0);
            const newest = actual.at(count - 1).x;
            const replaced = createTemporaryObject(spyComponent, testCase, { "target": actual, "signalName": "pointsReplaced" });
            TestSupport.addSeconds(source, main.t0 + 3000, 3, 30);
            wait(50);
            compare(actual.count, count, "no point before the refresh");
            compare(actual.at(count - 1).x, newest);
            compare(replaced.count, 0);
            detailsModel.refreshed();
            compare(replaced.count, 1, "the line is laid out once for all its new points");
            verify(actual.at(actual.count - 1).x > newest, "the line reaches the new seconds");
        }

        // Hidden lines hold no points, so that a moving window lays out the shown ones only; a tick
        // in the legend gives a line the points of the window at once, and taking it off again
        // lets them go.
        function test_hiddenLinesGetTheirPointsWhenShown() {
            const chart = makeChart();
            const made = buildLines(chart);
            verify(made[0].count > 0);
            compare([made[1].count, made[2].count], [0, 0]);
            const entries = legendEntries(chart);
            mouseClick(entries[2]);
            compare(made[2].count, made[0].count, "the same seconds as the shown line");
            compare(made[2].at(made[2].count - 1).x, made[0].at(made[0].count - 1).x);
            mouseClick(entries[2]);
            compare(made[2].count, 0);
        }

        // A line added later joins the legend at its end; the entries there stay as they are, ticks
        // included, rather than being made again (a reload adds the actual ping, then the others).
        function test_aLineAddedLaterLeavesTheEntriesThere() {
            const chart = makeChart();
            buildLines(chart);
            const before = legendEntries(chart);
            mouseClick(before[2]);
            const added = chart.createSeries(ChartView.SeriesTypeLine, "Route 2", generator(120, 140));
            verify(!added.visible);
            // The row places the new entry when it lays itself out.
            Frames.waitForFrame(chart);
            const after = legendEntries(chart);
            compare(after.length, 4);
            for (let i = 0; i < before.length; ++i)
                verify(after[i] === before[i], "entry " + i + " is the same item");
            compare(after.map(e => e.checked), [true, false, true, false]);
            compare(after[3].name, "Route 2");
            verify(Qt.colorEqual(after[3].markerColor, "#1F35A2"));
        }

        // A line added hidden has its legend entry at once and its series only once the legend
        // shows it: with the look it was given and the points of the window, kept when it is
        // hidden and shown again.
        function test_aHiddenLineIsMadeWhenTheLegendShowsIt() {
            const chart = makeChart();
            const actual = chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator(120, 20));
            chart.addHiddenLine("Average ping", generator(120, 60), { "color": "#EBECED", "width": 1, "style": Qt.DashLine });
            chart.addHiddenLine("Route 1", generator(120, 100), { "color": chart.chartPalette[0] });
            compare(lines(chart).length, 1, "only the shown line has a series");
            compare(chart.seriesCount(), 3);
            Frames.waitForFrame(chart);
            const entries = legendEntries(chart);
            compare(entries.map(e => e.name), ["Actual ping", "Average ping", "Route 1"]);
            compare(entries.map(e => e.checked), [true, false, false]);
            verify(Qt.colorEqual(entries[2].markerColor, "#89832E"));

            mouseClick(entries[2]);
            let made = lines(chart);
            compare(made.length, 2);
            compare(made[1].name, "Route 1");
            verify(made[1].visible);
            compare(made[1].color, "#89832e");
            compare(made[1].count, actual.count, "the same seconds as the shown line");
            tryVerify(() => findChild(chart, "controller").yAxisMax > 100);

            mouseClick(entries[1]);
            made = lines(chart);
            compare(made.length, 3);
            compare(made[2].name, "Average ping");
            compare([made[2].color, made[2].width, made[2].style], ["#ebeced", 1, Qt.DashLine]);
            verify(entries[1].checked);

            mouseClick(entries[2]);
            verify(!made[1].visible);
            compare(made[1].count, 0);
            mouseClick(entries[2]);
            compare(lines(chart).length, 3, "shown again, the line keeps its series");
            verify(made[1].visible);
            compare(made[1].count, actual.count);

            chart.removeAllSeries();
            compare(chart.seriesCount(), 0);
            compare(legendEntries(chart).length, 0);
        }

        // A line made with a look is drawn in it from its first points; lines added hidden together
        // join the legend after the entries there, in their order, and each is made with its own
        // look when the legend shows it.
        function test_linesAddedTogether() {
            const chart = makeChart();
            const actual = chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator(120, 20),
                                              { "color": "#22EBA3", "width": 3 });
            compare([actual.color, actual.width, actual.visible], ["#22eba3", 3, true]);
            verify(actual.count > 0);
            Frames.waitForFrame(chart);
            const first = legendEntries(chart)[0];
            chart.addHiddenLines([
                { "name": "Average ping", "generator": generator(120, 60), "look": { "width": 1, "style": Qt.DashLine } },
                { "name": "Route 1", "generator": generator(120, 100), "look": { "color": chart.chartPalette[0] } },
                { "name": "Route 2", "generator": generator(120, 140) }
            ]);
            compare(chart.seriesCount(), 4);
            compare(lines(chart).length, 1);
            Frames.waitForFrame(chart);
            const entries = legendEntries(chart);
            verify(entries[0] === first, "the entry there stays the same item");
            compare(entries.map(e => e.name), ["Actual ping", "Average ping", "Route 1", "Route 2"]);
            compare(entries.map(e => e.checked), [true, false, false, false]);

            mouseClick(entries[1]);
            mouseClick(entries[3]);
            const made = lines(chart);
            compare(made.map(s => s.name), ["Actual ping", "Average ping", "Route 2"]);
            compare([made[1].width, made[1].style], [1, Qt.DashLine]);
            verify(made[1].visible && made[2].visible);
            compare(made[2].count, actual.count, "the same seconds as the shown line");
        }

        // A reload lists the lines again through replaceLines: the entries that are listed again
        // stay the same items and only the missing ones are made, with the names and states of a
        // fresh legend (only the actual ping shown, a line shown before is hidden again), and
        // the series are made as before: the shown line at once, the others when shown.
        function test_replaceLinesKeepsTheListedEntries_data() {
            return [
                { tag: "the same lines", names: ["Average ping", "Route 1", "Route 2"], kept: 4 },
                { tag: "a route less", names: ["Average ping", "Route 1"], kept: 3 },
                { tag: "a route more", names: ["Average ping", "Route 1", "Route 2", "Route 3"], kept: 4 },
                { tag: "other routes", names: ["Average ping", "Route 9"], kept: 3 }
            ];
        }

        function test_replaceLinesKeepsTheListedEntries(data) {
            const chart = makeChart();
            const hidden = names => names.map((name, i) => ({ "name": name, "generator": generator(120, 60 + 20 * i),
                                                               "look": { "color": chart.chartPalette[i % 2] } }));
            const shown = () => ({ "name": "Actual ping", "generator": generator(120, 20), "look": { "color": "#22EBA3", "width": 1 } });
            chart.replaceLines(shown(), hidden(["Average ping", "Route 1", "Route 2"]));
            Frames.waitForFrame(chart);
            const before = legendEntries(chart);
            compare(before.map(e => e.name), ["Actual ping", "Average ping", "Route 1", "Route 2"]);
            mouseClick(before[2]);
            compare(lines(chart).length, 2, "the shown route got its series");

            chart.replaceLines(shown(), hidden(data.names));
            Frames.waitForFrame(chart);
            const after = legendEntries(chart);
            compare(after.map(e => e.name), ["Actual ping"].concat(data.names));
            compare(after.map(e => e.checked), after.map((e, i) => i === 0));
            for (let i = 0; i < Math.min(data.kept, after.length); ++i)
                verify(after[i] === before[i], "entry " + i + " is the same item");
            compare(chart.seriesCount(), data.names.length + 1);
            const made = lines(chart);
            compare(made.length, 1, "only the actual ping has a series");
            compare(made[0].name, "Actual ping");
            verify(made[0].visible);
            compare(made[0].color, "#22eba3");
            verify(made[0].count > 0, "the controller filled the new line");

            mouseClick(after[1]);
            compare(lines(chart).length, 2);
            compare(lines(chart)[1].name, "Average ping");
            verify(lines(chart)[1].visible);
            verify(after[1].checked);
        }

        // More routes than the palette has colours: the lines take the palette again from its
        // start, and every legend dot has its line's colour, none the fallback black.
        function test_legendDotsFollowTheLinesPastThePalette() {
            const chart = makeChart();
            const routes = [];
            for (let i = 0; i < 5; ++i)
                routes.push({ "name": "Route " + (i + 1), "generator": generator(120, 60 + 10 * i),
                              "look": { "color": chart.chartPalette[i % chart.chartPalette.length] } });
            chart.replaceLines({ "name": "Actual ping", "generator": generator(120, 20), "look": { "color": "#22EBA3" } },
                               [{ "name": "Average ping", "generator": generator(120, 40),
                                  "look": { "color": "#EBECED", "style": Qt.DashLine } }].concat(routes));
            Frames.waitForFrame(chart);
            const entries = legendEntries(chart);
            compare(entries.length, 7);
            const expected = ["#22EBA3", "#EBECED"].concat(routes.map(route => route.look.color));
            for (let i = 0; i < entries.length; ++i)
                verify(Qt.colorEqual(findChild(entries[i], "marker").color, expected[i]),
                       entries[i].name + "'s dot is " + findChild(entries[i], "marker").color);
        }

        function test_removeAllSeries() {
            const chart = makeChart();
            buildLines(chart);
            chart.removeAllSeries();
            compare(lines(chart).length, 0);
            compare(legendEntries(chart).length, 0);
            compare(findChild(chart, "controller").yAxisMax, 1);
            const again = chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator(10, 5));
            compare(legendEntries(chart).length, 1);
            verify(Qt.colorEqual(legendEntries(chart)[0].markerColor, "#22EBA3"), "colours restart at position 0");
            verify(again.visible);
        }

        function test_dragScrollsByPixelsTimesWindow() {
            const chart = makeChart();
            chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator(300, 20));
            const controller = findChild(chart, "controller");
            const view = findChild(chart, "chartView");
            compare(view.width, 600);
            compare(view.msecPerPixel, 100);
            const right = controller.xAxisMax.getTime();
            compare(right, main.t0, "the window ends at the newest sample");
            const area = findChild(chart, "chartMouseArea");
            mousePress(area, 300, 100);
            verify(!controller.autoscroll, "no following while the button is held");
            mouseMove(area, 310, 100);
            compare(controller.xAxisMax.getTime(), right - 1000, "10 px right: 1000 ms older");
            mouseMove(area, 290, 100);
            compare(controller.xAxisMax.getTime(), main.t0, "back towards the newest, never past it");
            mouseRelease(area, 290, 100);
            verify(controller.autoscroll);
        }

        function test_pressWithoutMoveAndRightButton() {
            const chart = makeChart();
            chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator(300, 20));
            const controller = findChild(chart, "controller");
            const area = findChild(chart, "chartMouseArea");
            const right = controller.xAxisMax.getTime();
            mousePress(area, 300, 100);
            mouseRelease(area, 300, 100);
            compare(controller.xAxisMax.getTime(), right);
            verify(controller.autoscroll);
            mousePress(area, 300, 100, Qt.RightButton);
            verify(controller.autoscroll, "a right press is ignored");
            mouseRelease(area, 300, 100, Qt.RightButton);
            mouseMove(area, 250, 100);
            compare(controller.xAxisMax.getTime(), right, "hovering scrolls nothing");
        }

        function timeMarks(chart) {
            const scale = findChild(chart, "timeScale");
            const marks = [];
            for (let i = 0; i < scale.children.length; ++i)
                if (scale.children[i].objectName === "timeMark")
                    marks.push(scale.children[i]);
            return marks.sort((a, b) => a.x - b.x);
        }

        // The time under the lines is the page's own scale, the chart's time axis hidden: its marks
        // stand at their instants (each label centred on its time over the plot), move with the
        // lines as new seconds come and keep their texts; a longer time frame marks whole minutes.
        function test_timeScaleMarksStandAtTheirInstants() {
            const chart = makeChart();
            verify(!findChild(chart, "timeScale").visible, "no time under a chart without lines");
            const source = generator(120, 20);
            const line = chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", source);
            const controller = findChild(chart, "controller");
            const view = findChild(chart, "chartView");
            verify(!view.axisX(line).visible, "the chart lays out no time labels of its own");
            const scale = findChild(chart, "timeScale");
            verify(scale.visible);
            compare(scale.y, view.plotArea.y + view.plotArea.height, "right under the plot");
            const centreOf = (at) => view.plotArea.x + (at - controller.xAxisMin.getTime())
                                     / (controller.xAxisMax.getTime() - controller.xAxisMin.getTime())
                                     * view.plotArea.width;
            const check = (label) => {
                const marks = timeMarks(chart);
                compare(marks.length, controller.timeMarks.length, label);
                verify(marks.length >= 6, label + ": " + marks.length);
                for (let i = 0; i < marks.length; ++i) {
                    const at = controller.timeMarks[i].at;
                    compare(marks[i].text, Qt.formatTime(new Date(at), "hh:mm:ss"), label);
                    fuzzyCompare(scale.x + marks[i].x + marks[i].width / 2, centreOf(at), 1, label);
                }
                return marks.map(m => m.text);
            };
            const texts = check("at first");
            const newest = controller.timeMarks[texts.length - 1].at;
            const end = controller.xAxisMax.getTime();
            TestSupport.addSeconds(source, main.t0 + 3000, 3, 30);
            wait(50);
            detailsModel.refreshed();
            const moved = controller.xAxisMax.getTime() - end;
            verify(moved >= 1000 && moved < 10000, "the window moved on by " + moved + " ms");
            // Each mark still centred on its instant, over the window moved on: they moved with it.
            const after = check("the window moved on");
            const kept = after.indexOf(texts[texts.length - 1]);
            verify(kept >= 0, "the newest mark is still there");
            compare(controller.timeMarks[kept].at, newest, "at the same instant");

            controller.visibleDatapoints = 5;
            const minutes = timeMarks(chart);
            verify(minutes.length >= 4, minutes.length);
            for (let i = 0; i < minutes.length; ++i)
                compare(minutes[i].text, Qt.formatTime(new Date(controller.timeMarks[i].at), "hh:mm"));

            chart.removeAllSeries();
            verify(!scale.visible, "the time goes with the lines");
        }

        function test_timeFrameSelector() {
            const chart = makeChart();
            chart.createSeries(ChartView.SeriesTypeLine, "Actual ping", generator(3600, 20));
            const controller = findChild(chart, "controller");
            const selector = findChild(chart, "timeFrameSelector");
            compare(selector.displayText, "1 min");
            compare(controller.visibleDatapoints, 1, "the first entry was written once");
            mouseClick(selector);
            tryVerify(() => selector.popup.opened);
            tryCompare(findChild(selector, "chevron"), "rotation", 180);
            const list = selector.popup.contentItem;
            tryVerify(() => list.itemAtIndex(3) !== null);
            compare(list.itemAtIndex(3).height, 48);
            mouseClick(list.itemAtIndex(3));
            tryVerify(() => !selector.popup.visible);
            compare(controller.visibleDatapoints, 30, "minutes, not seconds");
            compare(controller.xAxisMax.getTime() - controller.xAxisMin.getTime(), 30 * 60 * 1000);
            const line = findChild(chart, "chartView").series(0);
            verify(line.count <= 405, "a long window keeps about 400 points: " + line.count);
            verify(line.count >= 300);
        }

        // Without multi internet the picker, its icon and its divider are not even made; once the
        // connection uses it they come, at the right of the row before the time-frame selector,
        // with the choice made before, and they go again with it.
        function test_interfacePickerMadeOnlyWithMultiInternet() {
            const chart = makeChart();
            const pickerParts = ["interfaceComboBox", "multiInternetStatusIcon", "multiInternetToolTip", "interfaceDivider"];
            compare(pickerParts.map(name => findChild(chart, name)), [null, null, null, null]);
            const selector = findChild(chart, "timeFrameSelector");
            verify(selector.visible);
            Frames.waitForFrame(chart);
            const alone = selector.mapToItem(chart, 0, 0);

            detailsModel.routes.networkInterfaceListIndex = 2;
            detailsModel.usesMultiInternet = true;
            const combo = findChild(chart, "interfaceComboBox");
            verify(combo && combo.visible);
            compare(combo.currentIndex, 2, "the choice made before is shown");
            verify(findChild(chart, "multiInternetStatusIcon").visible);
            verify(findChild(chart, "interfaceDivider").visible);
            Frames.waitForFrame(chart);
            const icon = findChild(chart, "multiInternetStatusIcon");
            const divider = findChild(chart, "interfaceDivider");
            const x = item => item.mapToItem(chart, 0, 0).x;
            verify(x(icon) < x(combo) && x(combo) < x(divider) && x(divider) < x(selector), "icon, picker, divider, selector");
            compare(x(selector), alone.x, "the selector keeps its place at the right");
            compare(x(divider) + divider.width + 16, x(selector));
            compare(x(combo) + combo.width + 16, x(divider));

            detailsModel.usesMultiInternet = false;
            // The loader lets its parts go on the next turn of the event loop.
            tryVerify(() => pickerParts.every(name => findChild(chart, name) === null));
            verify(selector.visible);
        }

        function test_interfacePickerStates_data() {
            return [
                { tag: "all and one interface", list: ["All", "Ethernet"], enabled: false, text: "Ethernet", opacity: 0.4 },
                { tag: "all and two", list: ["All", "Ethernet", "Wi-Fi"], enabled: true, text: "All", opacity: 1 },
                { tag: "all alone", list: ["All"], enabled: false, text: "", opacity: 0.4 }
            ];
        }

        function test_interfacePickerStates(data) {
            detailsModel.usesMultiInternet = true;
            detailsModel.routes.networkInterfaces = data.list;
            const chart = makeChart();
            const combo = findChild(chart, "interfaceComboBox");
            verify(combo.visible);
            compare(combo.enabled, data.enabled);
            const text = findChild(combo, "currentSelectionText");
            compare(text.text, data.text);
            compare(text.opacity, data.opacity);
            verify(Qt.colorEqual(combo.background.color, data.enabled ? "#191D24" : "#242933"));
            tryCompare(combo.Layout, "preferredWidth", 154);
        }

        function test_interfacePickerWritesChoice() {
            detailsModel.usesMultiInternet = true;
            detailsModel.routes.networkInterfaceListIndex = 2;
            const chart = makeChart();
            const combo = findChild(chart, "interfaceComboBox");
            compare(combo.currentIndex, 2, "the choice made before is shown again");
            mouseClick(combo);
            tryVerify(() => combo.popup.opened);
            const list = combo.popup.contentItem;
            tryVerify(() => list.itemAtIndex(1) !== null);
            compare(combo.popup.height, 3 * 48);
            mouseClick(list.itemAtIndex(1));
            compare(detailsModel.routes.networkInterfaceListIndex, 1);
        }

        function test_interfaceStatusIcon_data() {
            return [
                { tag: "one active", active: 1, status: "inactive", title: "Multi internet inactive" },
                { tag: "two active", active: 2, status: "active", title: "Multi internet enabled" },
                { tag: "none active", active: 0, status: "active", title: "Multi internet enabled" }
            ];
        }

        function test_interfaceStatusIcon(data) {
            detailsModel.usesMultiInternet = true;
            detailsModel.numActiveNetworkInterfaces = data.active;
            const chart = makeChart();
            const icon = findChild(chart, "multiInternetStatusIcon");
            verify(icon.source.toString().endsWith("solid-globe-circle-" + data.status + ".svg"));
            tryCompare(icon, "status", Image.Ready);
            const tip = findChild(chart, "multiInternetToolTip");
            compare(tip.title, data.title);
            mouseMove(icon, 16, 16);
            tryVerify(() => tip.visible);
        }

        function test_captionScales() {
            main.resizeAspectRatio = 0.75;
            const chart = makeChart();
            compare(findChild(chart, "latencyCaption").font.pixelSize, 11, "14 x 0.75 in whole pixels");
            main.resizeAspectRatio = 1;
        }
    }
}
