import QtQuick
import QtQuick.Layouts
import QtCharts
import QtQuick.Controls.Basic
import RttChartController
import velquor

// Live round-trip times of one or more monitored targets over a scrolling time axis. The private
// controller owns the time window and refills each series from its sample source; the chart
// only reads the points. Dragging scrolls through the history, hovering publishes the pointer
// position for the caller's tooltip rows, a marker shows the latest value and the legend toggles
// select the lines of one colour.
ColumnLayout {
    id: root

    // Time runs to the right in every language: the chart, its legend and its controls keep
    // their order.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    property alias titleText: _header.text
    property bool autoscroll: true
    property var legendModel: []
    property int selectedLegendIndex: -1
    property string lastMetric: "all"
    property string lastValueText: ""
    property real lastValueNum: NaN
    property point hoverMousePos: Qt.point(-1, -1)
    property string hoverTimeText: ""
    property var tooltipItems: []
    property real tooltipAnchorY: -1
    readonly property real _lastPingScreenY: {
        const area = chartView.plotArea;
        const mid = area.y + area.height / 2;
        if (isNaN(root.lastValueNum) || controller.yAxisMax <= controller.yAxisMin || area.height <= 0)
            return mid;
        const t = (root.lastValueNum - controller.yAxisMin) / (controller.yAxisMax - controller.yAxisMin);
        const y = area.y + (1 - t) * area.height;
        return Math.min(Math.max(y, area.y), area.y + area.height);
    }
    readonly property real _scatterStrip: 27
    // Read once, not on every pointer move: each read of the setting goes to the settings store.
    readonly property string _language: AppController.applicationLanguage

    function _series() {
        const list = [];
        for (let i = 0; i < chartView.count; ++i)
            list.push(chartView.series(i));
        return list;
    }

    function createSeries(type, name, data_source, series_type) {
        const series = chartView.createSeries(type, name, xAxis, yAxis);
        // An hour of samples is redrawn whenever the window moves: where the scene graph runs on
        // OpenGL, lines and markers are drawn by the graphics card, which keeps a new sample and
        // a scrolled frame cheap (the chart library's own drawing rebuilds and strokes every
        // line's path on each move).
        if (chartView.GraphicsInfo.api === GraphicsInfo.OpenGL
                && (type === ChartView.SeriesTypeLine || type === ChartView.SeriesTypeScatter))
            series.useOpenGL = true;
        controller.addSeries(series, data_source,
                             series_type === undefined ? RttChartController.Generic : series_type);
        return series;
    }

    function removeAllSeries() {
        chartView.removeAllSeries();
        controller.removeAllSeries();
    }

    function removeSeries(series) {
        chartView.removeSeries(series);
    }

    function removeFilteredSeries(name) {
        for (let i = chartView.count - 1; i >= 0; --i) {
            const series = chartView.series(i);
            if (series.name === name && String(series.metric).startsWith("filtered"))
                chartView.removeSeries(series);
        }
    }

    function ifSeriesExist(name) {
        return root._series().some(series => series.name === name);
    }

    function findSeriesByMetric(name, metric) {
        const found = root._series().find(series => series.name === name && series.metric === metric);
        return found === undefined ? null : found;
    }

    function showHideSeries(name, metric) {
        if (metric === undefined)
            metric = "keepLast";
        if (metric !== "keepLast")
            root.lastMetric = metric;
        const all = root._series();
        for (const series of all)
            series.visible = false;
        for (const series of all) {
            if (series.name === name && (root.lastMetric === "all" || series.metric === root.lastMetric))
                series.visible = true;
        }
    }

    function setTimeframe(timeframe) {
        controller.visibleDatapoints = timeframe;
    }

    function scrollToTheNewest() {
        controller.scrollRight(controller.xAxisMax.getTime());
    }

    function seriesCount() {
        return chartView.count;
    }

    // The point of `series` nearest to `targetX` (the first of equals). The controller fills
    // every series in time order, so a binary search finds it: the pointer moves over hundreds
    // of points a line, and each read of a point crosses into the chart library.
    function nearestPointByX(series, targetX) {
        const count = series ? series.count : 0;
        if (count === 0)
            return null;
        let low = 0;
        let high = count;
        while (low < high) {
            const middle = (low + high) >> 1;
            if (series.at(middle).x < targetX)
                low = middle + 1;
            else
                high = middle;
        }
        let index = low;
        let best = low < count ? series.at(low) : null;
        if (low > 0) {
            const before = series.at(low - 1);
            if (!best || Math.abs(before.x - targetX) <= Math.abs(best.x - targetX)) {
                index = low - 1;
                best = before;
            }
        }
        while (index > 0 && series.at(index - 1).x === best.x)
            best = series.at(--index);
        return best;
    }

    function nearestPoint(series, pixelPos) {
        if (!series || series.count === 0)
            return null;
        const value = chartView.mapToValue(pixelPos, series);
        const point = root.nearestPointByX(series, value.x);
        if (!point)
            return null;
        const position = chartView.mapToPosition(point, series);
        const tolerance = series.markerSize / 2;
        if (Math.abs(position.x - pixelPos.x) <= tolerance && Math.abs(position.y - pixelPos.y) <= tolerance)
            return { point: point, screenY: position.y };
        return null;
    }

    function nearestLineData(pixelPos) {
        const targetMs = chartView.mapToValue(pixelPos).x;
        root.hoverTimeText = Scripts.formatTimestampWithLocale(targetMs / 1000, root._language, true);
        const rows = [];
        for (const series of root._series()) {
            if (!series.visible || series.type !== ChartView.SeriesTypeLine)
                continue;
            const candidate = root.nearestPointByX(series, targetMs);
            if (!candidate || Math.abs(candidate.x - targetMs) >= 10 * chartView.msecPerPixel)
                continue;
            const lost = candidate.y <= 0;
            rows.push({
                color: series.color,
                value: lost ? -1 : Math.round(candidate.y),
                unit: lost ? qsTr("Loss") : "ms"
            });
        }
        return rows;
    }

    function applyFilteredSeriesVisibility() {
        if (root.selectedLegendIndex < 0)
            return;
        const wanted = root.legendModel[root.selectedLegendIndex].color;
        for (const series of root._series()) {
            if (series.type === ChartView.SeriesTypeLine)
                series.visible = Qt.colorEqual(series.color, wanted);
        }
    }

    spacing: 0

    onLegendModelChanged: root.selectedLegendIndex = -1

    RttChartController {
        id: controller

        objectName: "controller"
        autoscroll: root.autoscroll && !chartMouseArea.dragging
        // Both ends of a moving window in one step: the chart lays its lines out once per new
        // sample rather than once for each end.
        timeAxis: xAxis
        frameAxis: xFrame
    }

    RowLayout {
        id: _headerAndCustomLegendRow

        spacing: 8
        Layout.margins: 24
        Layout.bottomMargin: 0
        Layout.alignment: Qt.AlignVCenter

        Text {
            id: _header

            objectName: "header"
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 500
            elide: Text.ElideRight
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }

        Row {
            objectName: "legendToggles"
            spacing: 8
            visible: root.legendModel.length > 0

            Repeater {
                model: root.legendModel

                delegate: VQToggleButtonSmall {
                    required property int index
                    required property var modelData

                    objectName: "legendToggle"
                    labelText: modelData.text
                    dotColor: modelData.color
                    checked: root.selectedLegendIndex === index || root.selectedLegendIndex < 0
                    onClicked: {
                        root.selectedLegendIndex = root.selectedLegendIndex === index ? -1 : index;
                        root.applyFilteredSeriesVisibility();
                    }
                }
            }
        }
    }

    ChartView {
        id: chartView

        readonly property real numMsecVisible: controller.xAxisMax - controller.xAxisMin
        readonly property real msecPerPixel: chartView.numMsecVisible / chartView.width

        objectName: "chartView"
        Layout.fillWidth: true
        Layout.fillHeight: true
        // No drop shadow: the background is transparent, so the shadow drew nothing, yet
        // blurred the whole chart's picture again whenever a sample moved a line.
        backgroundColor: "transparent"
        antialiasing: true
        animationOptions: ChartView.NoAnimation
        legend.visible: false

        // The time range of the lines, hidden: the chart lays out and draws a shown axis' labels
        // again whenever its range moves, which a live window's does every second. The frame axis
        // stands in its place and shows its labels.
        DateTimeAxis {
            id: xAxis

            objectName: "xAxis"
            visible: false
            // The controller sets both ends itself (its timeAxis): bindings to its ends would
            // convert each end to a script date and back on every new sample for nothing.
            // Hidden, the chart still writes and lays out its labels at each move of its range,
            // as rich text: they are empty, and as few as the chart takes.
            format: ""
            tickCount: 2
        }

        // The time axis as it is seen (the controller's frameAxis): its range moves only when a
        // label is to read otherwise, and its ticks and labels stay where they were drawn.
        DateTimeAxis {
            id: xFrame

            objectName: "xFrame"
            format: controller.visibleDatapoints <= 1 ? "hh:mm:ss" : "hh:mm"
            tickCount: Math.max(2, Math.floor(chartView.plotArea.width / 70))
            labelsColor: "#878D97"
            color: "#242933"
            gridVisible: false
            labelsFont.family: "Ubuntu"
            labelsFont.pixelSize: resizeAspectRatio < 1 ? 11 : 12
        }

        ValuesAxis {
            id: yAxis

            objectName: "yAxis"
            min: controller.yAxisMin
            max: controller.yAxisMax
            // Whole milliseconds, evenly spaced: the ticks sit on multiples of a step of 1, 2 or 5
            // times a power of ten, at most five of them. A fixed count would split a range such
            // as 0 to 6.3 at 1.6, 3.2 and 4.7, which "%d" labels 1, 3 and 4.
            readonly property real wholeStep: {
                // Five ticks or fewer: a step longer than a fifth of the range.
                var least = (controller.yAxisMax - controller.yAxisMin) / 5;
                var power = 1;
                while (power * 10 <= least)
                    power *= 10;
                var steps = [1, 2, 5, 10];
                for (var i = 0; i < steps.length; ++i) {
                    if (steps[i] * power > least)
                        return steps[i] * power;
                }
                return 10 * power;
            }

            tickType: ValueAxis.TicksDynamic
            tickAnchor: 0
            tickInterval: yAxis.wholeStep
            labelFormat: "%d"
            labelsColor: "#878D97"
            color: "#242933"
            gridVisible: false
            labelsFont.family: "Ubuntu"
            labelsFont.pixelSize: resizeAspectRatio < 1 ? 11 : 12
        }

        MouseArea {
            id: chartMouseArea

            property int mouse_start_x: -1
            property bool dragging: chartMouseArea.mouse_start_x >= 0
            readonly property bool canDrag: controller.canScrollLeft || controller.canScrollRight
            readonly property int mouse_scaling: 1
            property int hoverX: -1
            property int hoverY: -1

            objectName: "chartMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            hoverEnabled: true
            preventStealing: true
            cursorShape: chartMouseArea.dragging ? Qt.ClosedHandCursor
                                                 : (chartMouseArea.canDrag && chartMouseArea.containsMouse)
                                                   ? Qt.OpenHandCursor : Qt.ArrowCursor

            onPressed: function(mouse) {
                if (!chartMouseArea.canDrag)
                    return;
                chartMouseArea.mouse_start_x = mouse.x;
            }
            onPositionChanged: function(mouse) {
                chartMouseArea.hoverX = mouse.x;
                chartMouseArea.hoverY = mouse.y;
                if ((mouse.buttons & Qt.LeftButton) && chartMouseArea.mouse_start_x >= 0) {
                    const step = (chartMouseArea.mouse_start_x - mouse.x) / chartMouseArea.mouse_scaling;
                    controller.scrollRight(step * chartView.msecPerPixel);
                    chartMouseArea.mouse_start_x = mouse.x;
                }
                if (!chartMouseArea.dragging)
                    root.hoverMousePos = Qt.point(chartMouseArea.hoverX, chartMouseArea.hoverY);
            }
            onReleased: chartMouseArea.mouse_start_x = -1
            onExited: {
                chartMouseArea.hoverX = -1;
                chartMouseArea.hoverY = -1;
                root.hoverMousePos = Qt.point(-1, -1);
            }
        }

        Item {
            id: lastValueMarker

            objectName: "lastValueMarker"
            height: 24
            width: Math.max(49, _lastPingText.implicitWidth + 16)
            x: chartView.width - 24 - lastValueMarker.width
            y: Math.min(Math.max(root._lastPingScreenY - lastValueMarker.height - 8, chartView.plotArea.y),
                        chartView.plotArea.y + chartView.plotArea.height - lastValueMarker.height)
            visible: !liveButton.shouldShow && !chartMouseArea.dragging && !isNaN(root.lastValueNum)

            Rectangle {
                width: 8
                height: 8
                rotation: 45
                color: "#191D24"
                border.width: 1
                border.color: "#242933"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -4
            }

            Rectangle {
                id: body

                anchors.fill: parent
                radius: 4
                color: "#191D24"
                border.width: 1
                border.color: "#242933"
            }

            Rectangle {
                width: 10
                height: 2
                color: "#191D24"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
            }

            Text {
                id: _lastPingText

                objectName: "lastValueText"
                anchors.centerIn: parent
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 12
                text: root.lastValueText !== "" ? root.lastValueText + " ms" : ""
            }
        }

        Rectangle {
            id: _crosshair

            objectName: "crosshair"
            width: 1
            color: "#313741"
            x: chartMouseArea.hoverX
            y: _hoverTooltip.visible ? Math.max(chartView.plotArea.y, _hoverTooltip.y + _hoverTooltip.height)
                                     : chartView.plotArea.y
            height: chartView.plotArea.y + chartView.plotArea.height - _crosshair.y
            visible: chartMouseArea.hoverX >= chartView.plotArea.x
                     && chartMouseArea.hoverX <= chartView.plotArea.x + chartView.plotArea.width
                     && !chartMouseArea.dragging
        }

        Item {
            id: _hoverTooltip

            objectName: "hoverTooltip"
            visible: chartMouseArea.hoverX >= 0 && !chartMouseArea.dragging && root.tooltipItems.length > 0
            width: _tipRect.width
            height: _tipRect.height
            x: Math.max(Math.min(chartMouseArea.hoverX - _hoverTooltip.width / 2,
                                 chartView.plotArea.x + chartView.plotArea.width - _hoverTooltip.width),
                        chartView.plotArea.x)
            y: root.tooltipAnchorY >= 0 ? Math.max(root.tooltipAnchorY - _hoverTooltip.height - 8, 0)
                                        : Math.max(chartView.plotArea.y - _hoverTooltip.height - 4, 0)

            Rectangle {
                id: _tipRect

                implicitWidth: _tipColumn.width + 16
                implicitHeight: _tipColumn.height + 12
                width: implicitWidth
                height: implicitHeight
                radius: 4
                color: "#191D24"
                border.width: 1
                border.color: "#242933"

                Column {
                    id: _tipColumn

                    anchors.centerIn: parent
                    spacing: 4

                    Text {
                        objectName: "hoverTime"
                        text: root.hoverTimeText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 11
                    }

                    Repeater {
                        // The number of rows, not the rows: every pointer move hands over new
                        // rows, and rows that follow their entry in place are not remade.
                        model: root.tooltipItems.length

                        delegate: Row {
                            required property int index
                            readonly property var modelData: root.tooltipItems[index] || ({})

                            spacing: 6

                            Rectangle {
                                width: 8
                                height: 8
                                radius: 4
                                color: modelData.color
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Text {
                                objectName: "tooltipRowText"
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                text: modelData.value >= 0 ? modelData.value + " " + modelData.unit
                                                           : modelData.unit
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: liveButton

            readonly property bool shouldShow: controller.canScrollRight && !chartMouseArea.dragging

            objectName: "liveButton"
            width: 28
            height: 28
            radius: 14
            border.width: 1
            border.color: "#2A2F3A"
            color: liveButtonMouse.containsMouse ? "#242933" : "#191D24"
            opacity: liveButton.shouldShow ? 1 : 0
            visible: liveButton.opacity > 0
            x: chartView.plotArea.x + chartView.plotArea.width - liveButton.width
            y: chartView.plotArea.y + (chartView.plotArea.height - 2 * root._scatterStrip - liveButton.height) / 2

            Behavior on color {
                ColorAnimation {
                    duration: 120
                }
            }

            Behavior on opacity {
                NumberAnimation {
                    duration: 180
                    easing.type: Easing.InOutQuad
                }
            }

            Text {
                anchors.centerIn: parent
                text: "\uf054"
                font.family: main.fontAwesome
                font.pixelSize: 14
                color: "#EBECED"
            }

            MouseArea {
                id: liveButtonMouse

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.scrollToTheNewest()
            }
        }
    }
}
