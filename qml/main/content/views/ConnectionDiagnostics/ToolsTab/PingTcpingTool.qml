import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import Velquor.LayeringSystem
import velquor

// One Ping or TCPing test as the tools tab keeps it: an empty state until a result exists, then
// a status card (verdict, latency, statistics) beside a results card that shows either the raw
// output, copied on a click, or the latency chart with its loss bars, panning and hover. A pure
// view: every input is bound by the tab, requests go out as signals.
ColumnLayout {
    id: root

    property int toolIndex: -1
    property bool hasResult: false
    property bool canStart: true
    property string emptyTitle: ""
    property string emptyDescription: ""
    property string emptyActionText: ""
    property string statusTitle: ""
    property var connectionStatus
    property string latencyText: ""
    property string bannerText: ""
    property var statsModel
    property string footerText: ""
    property string resultsTitle: ""
    property int viewMode: 0
    property string rawResultsText: ""

    property string statusState: root.connectionStatus ? String(root.connectionStatus.state) : ""
    readonly property color statusAccentColor: root.statusState === "ok" ? "#22EBA3"
                                             : root.statusState === "unstable" ? "#EED80E"
                                             : root.statusState === "closed" ? "#EB8322" : "#EBECED"
    readonly property color statusAccentBackground: root.statusState === "ok" ? Qt.rgba(34 / 255, 235 / 255, 163 / 255, 0.1)
                                                  : root.statusState === "unstable" ? Qt.rgba(238 / 255, 216 / 255, 14 / 255, 0.1)
                                                  : root.statusState === "closed" ? Qt.rgba(235 / 255, 131 / 255, 34 / 255, 0.16)
                                                  : "transparent"
    readonly property color statusMetricColor: root.statusState === "closed" ? "#EB8322" : "#EBECED"
    readonly property string resolvedEmptyActionText: root.canStart
                                                      ? root.emptyActionText
                                                      : (root.emptyActionText || "").replace(/<[^>]*>/g, "")

    // --- chart inputs and state ----------------------------------------------------------------
    property var chartData: []
    property int chartExpectedPointCount: 0
    property int chartIntervalMs: 1000
    property real chartWindowMs: 0
    property real chartVisibleMinutes: 1
    property bool chartAutoscroll: true
    property bool chartHasStats: false
    property int chartAvgMs: 0
    property int chartMinMs: 0
    property int chartMaxMs: 0
    property int maxVisibleXTicks: 6
    property real xAxisMinMs: 0
    property real xAxisMaxMs: 0
    property real yAxisMax: 1
    property string shownRawText: ""
    // The points the line and the bars show, and the sequence number of the first: a point's
    // number stays as points before it are dropped, so a bar keeps its delegate.
    property var appliedData: []
    property real firstSeq: 0
    property real shownBarsFirstSeq: 0
    property real shownBarsEndSeq: 0
    readonly property real barHalfMs: Math.max(1, root.chartIntervalMs * 0.495)
    // Where sequence number 0 would sit on the time axis; the bars are laid out from it.
    readonly property real barsOriginMs: root.appliedData.length > 0
                                         ? root.appliedData[0].t - root.firstSeq * root.chartIntervalMs : 0
    readonly property real pxPerMs: chartView.plotArea.width / Math.max(1, root.xAxisMaxMs - root.xAxisMinMs)
    readonly property alias barsModel: barsModel
    // Set while a report moves both ends of the range: the bars follow once, at the end.
    property bool placingRange: false
    property bool xAxisRangeStale: false
    // Where the line's first point sits, and the highest latency of the run's kept points.
    property real shownLineFirstMs: NaN
    property real highestLatency: 0
    property int hoverXPos: -1
    property string hoverTimeText: ""
    property var hoverTooltipItems: []

    readonly property int totalChartPoints: root.chartExpectedPointCount > 1
                                            ? root.chartExpectedPointCount
                                            : Array.isArray(root.chartData) && root.chartData.length > 1
                                              ? root.chartData.length : 2
    readonly property int visiblePointCount: Math.max(2, Math.min(root.maxVisibleXTicks, root.totalChartPoints))
    readonly property real effectiveWindowMs: {
        var base = root.chartWindowMs > 0 ? root.chartWindowMs : root.chartVisibleMinutes * 60 * 1000;
        if (root.chartExpectedPointCount <= 0)
            return base;
        var span = Math.max(root.chartIntervalMs, (root.visiblePointCount - 1) * root.chartIntervalMs);
        return root.totalChartPoints > root.visiblePointCount ? Math.min(base, span) : base;
    }
    readonly property int xAxisTickCount: Math.max(2, root.visiblePointCount)
    readonly property string xAxisFormat: root.chartIntervalMs < 1000 ? "hh:mm:ss.zzz" : "hh:mm:ss"
    readonly property real liveToleranceMs: Math.max(2, 1.5 * root.chartIntervalMs)
    readonly property bool isAtLive: !Array.isArray(root.chartData) || root.chartData.length === 0
                                     || root.chartData[root.chartData.length - 1].t - root.xAxisMaxMs
                                        <= root.liveToleranceMs

    component StatLabel: Text {
        color: "#8B9099"
        font.family: "Ubuntu"
        font.pixelSize: 13
        font.weight: 400
    }

    component StatValue: Text {
        property int value: 0

        text: root.chartHasStats && value > 0 ? value + " ms" : "-"
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 13
        font.weight: 600
    }

    component StatDivider: Rectangle {
        implicitWidth: 1
        implicitHeight: 14
        color: "#2A2F3A"
    }

    component LegendEntry: RowLayout {
        id: legendEntry

        property alias swatch: swatchLoader.sourceComponent
        property string label: ""

        spacing: 6
        Layout.fillWidth: true

        Loader {
            id: swatchLoader
        }

        Text {
            id: legendLabel

            objectName: "legendLabel"
            Layout.fillWidth: true
            // Whole pixels: the layout rounds a fractional width down, which would cut a letter.
            Layout.preferredWidth: Math.ceil(implicitWidth)
            text: legendEntry.label
            elide: Text.ElideRight
            color: "#8B9099"
            font.family: "Ubuntu"
            font.pixelSize: 13
            font.weight: 400

            HoverHandler {
                id: legendHover
            }

            VelquorToolTip {
                title: legendLabel.text
                visible: legendHover.hovered && legendLabel.truncated
            }
        }
    }

    signal startRequested(int toolIndex)
    signal viewModeRequested(int mode)

    function hasPoints() {
        return Array.isArray(root.chartData) && root.chartData.length > 0;
    }

    function halfInterval() {
        return Math.max(1, root.chartIntervalMs / 2);
    }

    function totalWindow() {
        return root.effectiveWindowMs + root.chartIntervalMs;
    }

    // A report's points applied as what they changed: a report that keeps the previous points
    // (the same point objects, some dropped at the front) and adds some at the end appends those
    // to the line and the bars; anything else rebuilds both.
    function updateChart() {
        var points = root.hasPoints() ? root.chartData : [];
        var previous = root.appliedData;
        var dropped = root.droppedSince(previous, points);
        if (dropped < 0)
            root.rebuildChart(points);
        else
            root.extendChart(points, dropped, points.length - (previous.length - dropped));
    }

    // How many points `points` dropped at the front of `previous`, -1 when it is not `previous`
    // cut at the front and extended at the end.
    function droppedSince(previous, points) {
        if (!Array.isArray(previous) || previous.length === 0 || points.length === 0)
            return -1;
        var last = previous[previous.length - 1];
        for (var k = points.length - 1; k >= 0; --k) {
            if (points[k] !== last)
                continue;
            var dropped = previous.length - 1 - k;
            return dropped >= 0 && points[0] === previous[dropped] ? dropped : -1;
        }
        return -1;
    }

    function latencyOf(point) {
        var latency = point.latencyMs === null || point.latencyMs === undefined ? 0 : point.latencyMs;
        return latency > 0 ? latency : 0;
    }

    function rebuildChart(points) {
        root.appliedData = points;
        root.firstSeq = 0;
        barsModel.clear();
        latencySeries.clear();
        root.shownBarsFirstSeq = 0;
        root.shownBarsEndSeq = 0;
        root.shownLineFirstMs = NaN;
        if (points.length === 0) {
            root.highestLatency = 0;
            root.hideHoverTooltip();
            root.yAxisMax = 1;
            var now = Date.now();
            root.xAxisMaxMs = now;
            root.xAxisMinMs = now - root.effectiveWindowMs;
            root.applyXAxisRange();
            return;
        }
        root.highestLatency = root.highestOf(points, 0, points.length);
        root.followLatest(points);
    }

    function highestOf(points, from, to) {
        var highest = 0;
        for (var i = from; i < to; ++i)
            highest = Math.max(highest, root.latencyOf(points[i]));
        return highest;
    }

    function extendChart(points, dropped, added) {
        var previous = root.appliedData;
        var highest = root.highestLatency;
        // The highest point may have left; only then is the whole run looked at again.
        if (root.highestOf(previous, 0, dropped) >= highest && dropped > 0)
            highest = root.highestOf(points, 0, points.length);
        else
            highest = Math.max(highest, root.highestOf(points, points.length - added, points.length));
        root.appliedData = points;
        root.firstSeq += dropped;
        root.highestLatency = highest;
        root.followLatest(points);
    }

    // The range follows the newest point unless the user holds it elsewhere; the y axis takes
    // the highest latency shown or of the run.
    function followLatest(points) {
        root.placingRange = true;
        var earliest = points[0].t;
        var latest = points[points.length - 1].t;
        var half = root.halfInterval();
        var total = root.totalWindow();
        var mayFollow = root.chartAutoscroll && !chartMouseArea.dragging;
        if (root.xAxisMinMs === 0 && root.xAxisMaxMs === 0) {
            root.xAxisMinMs = earliest - half;
            root.xAxisMaxMs = root.xAxisMinMs + total;
        } else if (mayFollow && root.isScrolledToEnd(latest)) {
            root.xAxisMaxMs = latest + half;
            root.xAxisMinMs = root.xAxisMaxMs - total;
        }
        root.clampXAxisToDataRange();
        root.placingRange = false;
        root.refreshShownBars();
        root.applyXAxisRange();
        root.yAxisMax = Math.max(5, Math.max(root.chartMaxMs, 1, root.highestLatency) + 1);
    }

    // The axis takes the range once both ends have moved: a change of either end alone would lay
    // the whole line out again.
    function applyXAxisRange() {
        root.xAxisRangeStale = false;
        SeriesPoints.setRange(xAxis, root.xAxisMinMs, root.xAxisMaxMs);
    }

    function rangeMoved() {
        if (root.placingRange)
            return;
        root.refreshShownBars();
        if (!root.xAxisRangeStale) {
            root.xAxisRangeStale = true;
            Qt.callLater(root.applyXAxisRange);
        }
    }

    // The bars that have a delegate and the points of the line: those within one range's width
    // either side of the range, a contiguous run of sequence numbers. A run keeps up to 3,600
    // points of which about a hundred show; moving the range or a new point adds and removes
    // bars and points at the ends only, so the delegates of the other bars stay as they are and
    // the chart lays out only what can show.
    function refreshShownBars() {
        var points = Array.isArray(root.appliedData) ? root.appliedData : [];
        var lo = 0;
        var hi = -1;
        if (points.length > 0) {
            var margin = root.totalWindow();
            var step = Math.max(1, root.chartIntervalMs);
            var earliest = points[0].t;
            lo = Math.max(0, Math.ceil((root.xAxisMinMs - margin - root.barHalfMs - earliest) / step));
            hi = Math.min(points.length - 1,
                          Math.floor((root.xAxisMaxMs + margin + root.barHalfMs - earliest) / step));
        }
        var from = root.firstSeq + lo;
        var end = Math.max(from, root.firstSeq + hi + 1);
        var shownFrom = root.shownBarsFirstSeq;
        var shownEnd = root.shownBarsEndSeq;
        var bar = function (seq) {
            return { seq: seq, isLoss: points[seq - root.firstSeq].packetLoss > 0 };
        };
        var latency = function (seq) { return root.latencyOf(points[seq - root.firstSeq]); };
        var dropFront = 0;
        var dropBack = 0;
        if (end === from || end <= shownFrom || from >= shownEnd) {
            dropFront = shownEnd - shownFrom;
            barsModel.clear();
            shownFrom = shownEnd = from;
        }
        if (from > shownFrom) {
            dropFront = from - shownFrom;
            barsModel.remove(0, dropFront);
            shownFrom = from;
        }
        if (end < shownEnd) {
            dropBack = shownEnd - end;
            barsModel.remove(end - shownFrom, dropBack);
            shownEnd = end;
        }
        var before = [];
        var beforeYs = [];
        for (var s = from; s < shownFrom; ++s) {
            before.push(bar(s));
            beforeYs.push(latency(s));
        }
        if (before.length > 0)
            barsModel.insert(0, before);
        var after = [];
        var afterYs = [];
        for (var t = Math.max(shownEnd, from); t < end; ++t) {
            after.push(bar(t));
            afterYs.push(latency(t));
        }
        if (after.length > 0)
            barsModel.append(after);
        // The line sits on the grid of the run's first point, which moves when points drop.
        var firstMs = points.length > 0 ? points[0].t + (from - root.firstSeq) * root.chartIntervalMs : 0;
        if (dropFront > 0 || dropBack > 0 || before.length > 0 || after.length > 0
                || firstMs !== root.shownLineFirstMs) {
            SeriesPoints.slideOnGrid(latencySeries, dropFront, dropBack, beforeYs, afterYs, firstMs,
                                     root.chartIntervalMs);
            root.shownLineFirstMs = firstMs;
        }
        root.shownBarsFirstSeq = from;
        root.shownBarsEndSeq = end;
    }

    // The raw output shown while its card is, changed by what differs: a report adds lines at
    // the end (and a long run drops some at the start), and laying out only those keeps a
    // thousand-line output cheap to update.
    function syncRawText() {
        var wanted = rawCard.visible ? root.rawResultsText : "";
        var shown = root.shownRawText;
        if (wanted === shown)
            return;
        if (shown.length > 0 && wanted.length > shown.length && wanted.startsWith(shown)) {
            rawText.insert(rawText.length, wanted.substring(shown.length));
            root.shownRawText = wanted;
            return;
        }
        var head = wanted.substring(0, Math.min(wanted.length, 80));
        var cut = head.length > 0 ? shown.indexOf(head, 1) : -1;
        for (var tries = 0; cut > 0 && tries < 64; ++tries) {
            var kept = shown.length - cut;
            if (wanted.length >= kept && wanted.substring(0, kept) === shown.substring(cut)) {
                rawText.remove(0, cut);
                rawText.insert(rawText.length, wanted.substring(kept));
                root.shownRawText = wanted;
                return;
            }
            cut = shown.indexOf(head, cut + 1);
        }
        rawText.text = wanted;
        root.shownRawText = wanted;
    }

    function clampXAxisToDataRange() {
        if (!root.hasPoints())
            return;
        var earliest = root.chartData[0].t;
        var latest = root.chartData[root.chartData.length - 1].t;
        var half = root.halfInterval();
        var total = root.totalWindow();
        if (latest - earliest <= root.effectiveWindowMs) {
            root.xAxisMinMs = earliest - half;
            root.xAxisMaxMs = root.xAxisMinMs + total;
            return;
        }
        if (root.xAxisMaxMs > latest + half) {
            root.xAxisMaxMs = latest + half;
            root.xAxisMinMs = root.xAxisMaxMs - total;
        }
        if (root.xAxisMinMs < earliest - half) {
            root.xAxisMinMs = earliest - half;
            root.xAxisMaxMs = root.xAxisMinMs + total;
        }
    }

    function isScrolledToEnd(latestMs) {
        if (!latestMs || isNaN(latestMs))
            return true;
        return Math.abs(root.xAxisMaxMs - latestMs) <= root.liveToleranceMs;
    }

    function snapToLive() {
        if (!root.hasPoints())
            return;
        root.chartAutoscroll = true;
        root.xAxisMaxMs = root.chartData[root.chartData.length - 1].t + root.halfInterval();
        root.xAxisMinMs = root.xAxisMaxMs - root.totalWindow();
        root.clampXAxisToDataRange();
        root.updateChart();
    }

    function updateHoverTooltip(mouseX, mouseY) {
        root.hoverXPos = mouseX;
        var count = latencySeries.count;
        if (!root.hasPoints() || count === 0) {
            root.hoverTooltipItems = [];
            return;
        }
        if (root.xAxisRangeStale)
            root.applyXAxisRange();
        var targetMs = chartView.mapToValue(Qt.point(mouseX, mouseY), latencySeries).x;
        root.hoverTimeText = new Date(targetMs).toLocaleTimeString(Qt.locale(), "hh:mm:ss");
        // The points sit on a regular grid from the first: the nearest is found by index, the
        // earlier one winning a tie, as a scan from the first point would choose.
        var first = latencySeries.at(0).x;
        var step = root.chartIntervalMs;
        var index = 0;
        if (count > 1 && step > 0) {
            var pos = (targetMs - first) / step;
            index = Math.max(0, Math.min(count - 1, Math.floor(pos)));
            if (index + 1 < count && Math.abs(first + (index + 1) * step - targetMs)
                    < Math.abs(first + index * step - targetMs))
                index = index + 1;
        }
        var y = latencySeries.at(index).y;
        var loss = y <= 0;
        root.hoverTooltipItems = [{
            color: "#8B5CF6",
            value: loss ? -1 : Math.round(y),
            unit: loss ? qsTr("Loss") : "ms"
        }];
    }

    function hideHoverTooltip() {
        root.hoverXPos = -1;
        root.hoverTooltipItems = [];
    }

    onChartDataChanged: root.updateChart()
    onRawResultsTextChanged: root.syncRawText()
    Component.onCompleted: root.syncRawText()
    onXAxisMinMsChanged: root.rangeMoved()
    onXAxisMaxMsChanged: root.rangeMoved()
    onChartExpectedPointCountChanged: root.rebuildChart(root.hasPoints() ? root.chartData : [])
    onChartIntervalMsChanged: root.rebuildChart(root.hasPoints() ? root.chartData : [])
    onChartVisibleMinutesChanged: root.rebuildChart(root.hasPoints() ? root.chartData : [])
    onChartWindowMsChanged: root.rebuildChart(root.hasPoints() ? root.chartData : [])

    spacing: 24
    Layout.fillWidth: true
    Layout.fillHeight: true

    Rectangle {
        id: emptyState

        objectName: "emptyState"
        visible: !root.hasResult
        radius: 8
        color: "#111317"
        Layout.fillWidth: true
        Layout.preferredHeight: main.resizeAspectRatio >= 1 ? 431 : 431 * 0.66

        EmptyStateComponent {
            objectName: "pingEmptyState"
            anchors.centerIn: parent
            width: parent.width
            iconSource: "\uf6ff"
            noResultText: root.emptyTitle
            textNotFound: root.emptyDescription
            auxTextNotFound: root.resolvedEmptyActionText
            onLinkActivatedAction: {
                if (root.canStart)
                    root.startRequested(root.toolIndex);
            }
        }
    }

    RowLayout {
        visible: root.hasResult
        spacing: 24
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            id: leftCard

            objectName: "leftCard"
            radius: 12
            color: "#121417"
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 20

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        objectName: "statusTitleText"
                        text: root.statusTitle
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.weight: 600
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    // The row places the dot by a size of its own that does not change when the
                    // dot shows or hides; the dot itself, shown after the row was laid out, was
                    // left at the row's corner over the title.
                    Item {
                        implicitWidth: 8
                        implicitHeight: 8
                        Layout.alignment: Qt.AlignVCenter

                        Rectangle {
                            id: statusDot

                            objectName: "statusDot"
                            anchors.fill: parent
                            radius: width / 2
                            color: root.statusAccentColor
                            visible: root.statusState !== ""
                        }
                    }

                    Text {
                        objectName: "latencyText"
                        text: root.latencyText
                        textFormat: Text.PlainText
                        color: root.statusMetricColor
                        font.pixelSize: 18
                        font.weight: 600
                    }
                }

                Rectangle {
                    objectName: "statusBanner"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    radius: 20
                    color: root.statusAccentBackground

                    Row {
                        anchors.centerIn: parent
                        spacing: 10

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf21e"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: root.statusAccentColor
                        }

                        Text {
                            objectName: "bannerText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.bannerText
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: 600
                            color: root.statusAccentColor
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 14

                    // By count: a report that changes the values keeps the rows.
                    Repeater {
                        model: Array.isArray(root.statsModel) ? root.statsModel.length : 0

                        RowLayout {
                            required property int index
                            readonly property var modelData: Array.isArray(root.statsModel)
                                                             && index < root.statsModel.length
                                                             ? root.statsModel[index] : ({})

                            objectName: "statsRow"
                            Layout.fillWidth: true

                            Text {
                                objectName: "statsLabel"
                                text: modelData.label
                                textFormat: Text.PlainText
                                color: "#8B9099"
                                font.pixelSize: 14
                            }

                            Item {
                                Layout.fillWidth: true
                            }

                            Text {
                                objectName: "statsValue"
                                text: modelData.value
                                textFormat: Text.PlainText
                                color: root.statusMetricColor
                                font.pixelSize: 14
                                font.weight: 600
                            }
                        }
                    }
                }

                Item {
                    Layout.fillHeight: true
                }

                Text {
                    objectName: "footerText"
                    Layout.fillWidth: true
                    text: root.footerText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: "#8B9099"
                    font.pixelSize: 14
                }
            }
        }

        Rectangle {
            id: rightCard

            objectName: "rightCard"
            radius: 12
            color: "#121417"
            Layout.preferredWidth: 820 * main.resizeAspectRatio
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 16

                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        text: root.resultsTitle
                        color: "#EBECED"
                        font.pixelSize: 15
                        font.weight: 600
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    Repeater {
                        model: [{ mode: 0, glyph: "\uf03a" }, { mode: 1, glyph: "\uf201" }]

                        Rectangle {
                            required property var modelData

                            objectName: "viewButton" + modelData.mode
                            implicitWidth: 32
                            implicitHeight: 32
                            radius: 6
                            border.width: 1
                            border.color: "#2A2F3A"
                            color: root.viewMode === modelData.mode ? "#1B1E22" : "transparent"

                            Text {
                                anchors.centerIn: parent
                                text: modelData.glyph
                                font.family: main.fontAwesome
                                font.pixelSize: 14
                                color: "#EBECED"
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.viewModeRequested(modelData.mode)
                            }
                        }
                    }
                }

                Rectangle {
                    id: rawCard

                    property bool hovered: false

                    objectName: "rawCard"
                    visible: root.viewMode === 0
                    onVisibleChanged: root.syncRawText()
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: 8
                    clip: true
                    color: rawCard.hovered ? "#242933" : "#111317"

                    Behavior on color {
                        ColorAnimation {
                            duration: 120
                        }
                    }

                    HoverHandler {
                        id: hoverHandler

                        cursorShape: Qt.PointingHandCursor
                        onHoveredChanged: rawCard.hovered = hoverHandler.hovered
                    }

                    ScrollView {
                        id: rawScrollView

                        anchors.fill: parent
                        anchors.margins: 24
                        clip: true
                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                        ScrollBar.vertical.policy: ScrollBar.AsNeeded

                        TextEdit {
                            id: rawText

                            objectName: "rawText"
                            width: rawScrollView.width
                            textFormat: TextEdit.PlainText
                            readOnly: true
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            wrapMode: TextEdit.Wrap
                        }
                    }

                    MouseArea {
                        objectName: "copyArea"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            Snackbar.show("ping-result-copied", Snackbar.success,
                                          qsTr("Result copied to clipboard."), "");
                            rawText.selectAll();
                            rawText.copy();
                            rawText.deselect();
                            if (root.toolIndex === ToolsTab.Ping)
                                TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_RESULTS_COPY);
                            else
                                TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_RESULTS_COPY);
                        }
                    }

                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 36
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        opacity: rawCard.hovered ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 120
                            }
                        }

                        Text {
                            text: "\uf0c5"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: "#EBECED"
                        }

                        Text {
                            text: qsTr("Copy")
                            font.pixelSize: 14
                            font.weight: 500
                            color: "#EBECED"
                        }
                    }
                }

                Rectangle {
                    id: chart

                    objectName: "chartCard"
                    visible: root.viewMode === 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: 8
                    color: "#0E1013"
                    clip: true

                    // Bars laid out while the card was hidden had no plot to measure: lay them
                    // out again once it shows.
                    onVisibleChanged: {
                        if (chart.visible)
                            Qt.callLater(root.rebuildChart, root.hasPoints() ? root.chartData : []);
                    }

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 12

                        Item {
                            id: chartClip

                            objectName: "chartClip"
                            clip: true
                            // Time runs to the right in every language.
                            LayoutMirroring.enabled: false
                            LayoutMirroring.childrenInherit: true
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            ChartView {
                                id: chartView

                                objectName: "chartView"
                                anchors.fill: parent
                                backgroundColor: "transparent"
                                dropShadowEnabled: false
                                antialiasing: true
                                clip: true
                                animationOptions: ChartView.NoAnimation
                                legend.visible: false
                                margins.top: 12
                                margins.right: 12
                                margins.left: 26
                                margins.bottom: 20

                                DateTimeAxis {
                                    id: xAxis

                                    // Both ends at once, by applyXAxisRange().
                                    Component.onCompleted: root.applyXAxisRange()
                                    format: root.xAxisFormat
                                    tickCount: root.xAxisTickCount
                                    lineVisible: true
                                    color: "#242933"
                                    gridVisible: false
                                    labelsColor: "#878D97"
                                    labelsFont.family: "Ubuntu"
                                    labelsFont.pixelSize: 11
                                }

                                ValuesAxis {
                                    id: yAxis

                                    readonly property real axisTop: root.yAxisMax > 5 ? root.yAxisMax : 5

                                    min: 0
                                    max: yAxis.axisTop
                                    tickCount: Math.max(5, Math.min(7, Math.ceil(yAxis.axisTop / 4) + 1))
                                    labelFormat: "%d"
                                    color: "#242933"
                                    gridVisible: false
                                    minorGridVisible: false
                                    labelsColor: "#878D97"
                                    labelsFont.family: "Ubuntu"
                                    labelsFont.pixelSize: 11
                                }

                                LineSeries {
                                    id: latencySeries

                                    axisX: xAxis
                                    axisY: yAxis
                                    width: 1
                                    color: "#8B5CF6"
                                    pointsVisible: false
                                }

                                MouseArea {
                                    id: chartMouseArea

                                    property bool dragging: false
                                    property real pressMouseX: 0
                                    property real pressMinMs: 0
                                    property real pressMaxMs: 0

                                    function inPlotArea(px, py) {
                                        var area = chartView.plotArea;
                                        return px >= area.x && px <= area.x + area.width
                                                && py >= area.y && py <= area.y + area.height;
                                    }

                                    objectName: "chartMouseArea"
                                    anchors.fill: parent
                                    acceptedButtons: Qt.LeftButton
                                    hoverEnabled: true
                                    preventStealing: true
                                    cursorShape: chartMouseArea.dragging ? Qt.ClosedHandCursor : Qt.PointingHandCursor

                                    onPressed: function (mouse) {
                                        if (!chartMouseArea.inPlotArea(mouse.x, mouse.y))
                                            return;
                                        chartMouseArea.dragging = true;
                                        chartMouseArea.pressMouseX = mouse.x;
                                        chartMouseArea.pressMinMs = root.xAxisMinMs;
                                        chartMouseArea.pressMaxMs = root.xAxisMaxMs;
                                    }
                                    onPositionChanged: function (mouse) {
                                        if (chartMouseArea.dragging && (mouse.buttons & Qt.LeftButton)) {
                                            var shift = (chartMouseArea.pressMaxMs - chartMouseArea.pressMinMs)
                                                    * (mouse.x - chartMouseArea.pressMouseX)
                                                    / Math.max(1, chartView.plotArea.width);
                                            root.xAxisMinMs = chartMouseArea.pressMinMs - shift;
                                            root.xAxisMaxMs = chartMouseArea.pressMaxMs - shift;
                                            root.clampXAxisToDataRange();
                                            root.hideHoverTooltip();
                                        } else if (chartMouseArea.inPlotArea(mouse.x, mouse.y)) {
                                            root.updateHoverTooltip(mouse.x, mouse.y);
                                        } else {
                                            root.hideHoverTooltip();
                                        }
                                    }
                                    onReleased: chartMouseArea.dragging = false
                                    onCanceled: chartMouseArea.dragging = false
                                    onExited: root.hideHoverTooltip()
                                }
                            }

                            ListModel {
                                id: barsModel
                            }

                            // The bars sit on a strip laid out in time from barsOriginMs, so that
                            // when the range moves only the strip does; the plot clips them.
                            Item {
                                objectName: "barsClip"
                                x: chartView.plotArea.x
                                y: chartView.plotArea.y
                                width: chartView.plotArea.width
                                height: chartView.plotArea.height
                                clip: true

                                Item {
                                    id: barsStrip

                                    x: Math.round((root.barsOriginMs - root.xAxisMinMs) * root.pxPerMs)
                                    width: parent.width
                                    height: parent.height

                                    Repeater {
                                        id: barsRepeater

                                        model: barsModel

                                        Rectangle {
                                            required property real seq
                                            required property bool isLoss

                                            readonly property color accentColor: isLoss ? "#EB8322" : "#22EBA3"
                                            readonly property real centerMs: seq * root.chartIntervalMs

                                            objectName: "chartBar"
                                            x: Math.round((centerMs - root.barHalfMs) * root.pxPerMs + 1)
                                            width: Math.max(0, Math.round((centerMs + root.barHalfMs) * root.pxPerMs - 1) - x)
                                            y: barsStrip.height - 14 - 4
                                            height: 14
                                            radius: 0
                                            antialiasing: true
                                            visible: width > 0
                                            color: Qt.rgba(accentColor.r, accentColor.g, accentColor.b, 0.3)

                                            Rectangle {
                                                anchors.left: parent.left
                                                anchors.right: parent.right
                                                anchors.top: parent.top
                                                height: 2
                                                color: parent.accentColor
                                            }
                                        }
                                    }
                                }
                            }

                            Rectangle {
                                id: _crosshair

                                readonly property real lineTop: _hoverTooltip.visible ? _hoverTooltip.y + _hoverTooltip.height
                                                                                  : chartView.plotArea.y

                                objectName: "crosshair"
                                width: 1
                                color: "#313741"
                                visible: root.hoverXPos >= 0 && !chartMouseArea.dragging
                                x: root.hoverXPos
                                y: _crosshair.lineTop
                                height: Math.max(0, chartView.plotArea.y + chartView.plotArea.height - _crosshair.lineTop)
                            }

                            Rectangle {
                                id: liveButton

                                readonly property bool shouldShow: root.hasResult && root.hasPoints()
                                                                   && !root.isAtLive && !chartMouseArea.dragging

                                objectName: "liveButton"
                                width: 28
                                height: 28
                                radius: 14
                                border.width: 1
                                border.color: "#2A2F3A"
                                color: liveButtonMouse.containsMouse ? "#242933" : "#191D24"
                                opacity: liveButton.shouldShow ? 1 : 0
                                visible: liveButton.opacity > 0
                                x: chartView.plotArea.x + chartView.plotArea.width - 28 - 12
                                y: chartView.plotArea.y + (chartView.plotArea.height - 28) / 2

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
                                    onClicked: root.snapToLive()
                                }
                            }

                            Item {
                                id: _hoverTooltip

                                objectName: "hoverTooltip"
                                width: _tipRect.implicitWidth
                                height: _tipRect.implicitHeight
                                visible: root.hoverXPos >= 0 && !chartMouseArea.dragging
                                         && root.hoverTooltipItems.length > 0
                                y: chartView.plotArea.y
                                x: Math.max(chartView.plotArea.x,
                                            Math.min(root.hoverXPos - width / 2,
                                                     chartView.plotArea.x + chartView.plotArea.width - width))

                                Rectangle {
                                    id: _tipRect

                                    anchors.fill: parent
                                    radius: 4
                                    color: "#191D24"
                                    border.width: 1
                                    border.color: "#242933"
                                    implicitWidth: _tipColumn.implicitWidth + 16
                                    implicitHeight: _tipColumn.implicitHeight + 12

                                    Column {
                                        id: _tipColumn

                                        anchors.centerIn: parent
                                        spacing: 4

                                        Text {
                                            text: root.hoverTimeText
                                            color: "#878D97"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 11
                                        }

                                        Repeater {
                                            model: root.hoverTooltipItems

                                            Row {
                                                required property var modelData

                                                spacing: 6

                                                Rectangle {
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    width: 8
                                                    height: 8
                                                    radius: 4
                                                    color: modelData.color
                                                }

                                                Text {
                                                    objectName: "hoverValueText"
                                                    text: modelData.value >= 0 ? modelData.value + " " + modelData.unit
                                                                               : modelData.unit
                                                    color: "#EBECED"
                                                    font.family: "Ubuntu"
                                                    font.pixelSize: 12
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 12
                            Layout.bottomMargin: 12
                            spacing: 16

                            RowLayout {
                                spacing: 10

                                StatLabel {
                                    text: qsTr("Avg.")
                                }

                                StatValue {
                                    objectName: "chartAvgValue"
                                    value: root.chartAvgMs
                                }

                                StatDivider {}

                                StatLabel {
                                    text: qsTr("Min.")
                                }

                                StatValue {
                                    objectName: "chartMinValue"
                                    value: root.chartMinMs
                                }

                                StatDivider {}

                                StatLabel {
                                    text: qsTr("Max.")
                                }

                                StatValue {
                                    objectName: "chartMaxValue"
                                    value: root.chartMaxMs
                                }
                            }

                            Item {
                                Layout.fillWidth: true
                            }

                            RowLayout {
                                id: legend

                                spacing: 12
                                Layout.fillWidth: true
                                Layout.maximumWidth: legend.implicitWidth

                                LegendEntry {
                                    label: qsTr("Latency (ms)")
                                    swatch: Rectangle {
                                        width: 12
                                        height: 2
                                        radius: 1
                                        color: "#8B5CF6"
                                    }
                                }

                                LegendEntry {
                                    label: qsTr("Uptime")
                                    swatch: Rectangle {
                                        width: 8
                                        height: 8
                                        radius: 2
                                        color: "#22EBA3"
                                        opacity: 0.4
                                    }
                                }

                                LegendEntry {
                                    label: qsTr("Packet loss")
                                    swatch: Rectangle {
                                        width: 8
                                        height: 8
                                        radius: 2
                                        color: "#EB8322"
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
