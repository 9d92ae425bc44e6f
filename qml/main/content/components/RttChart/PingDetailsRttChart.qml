import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import RttChartController
import velquor

// Round-trip-time history of one game connection over a sliding time window: the measured ping,
// its average and one line per route, a legend that switches lines on and off, a time-frame
// selector and, for connections over several interfaces, an interface picker. The controller
// owns the window and the points; the user drags the plot to look back in time. The component
// that extends it declares `chartPalette` and reaches `detailsModel` through its scope.
ColumnLayout {
    id: root

    // Time runs to the right in every language: the chart, its legend and its controls keep
    // their order.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    property bool autoscroll: true
    property bool hasOneMiInterfaceActive: detailsModel.numActiveNetworkInterfaces === 1
    property var multiInternetInterfacesModel: detailsModel.routes.networkInterfaces

    // The chart's lines in the legend's order: each a series, or, for a line added hidden that the
    // legend has not shown yet, what makes its series ({ name, generator, look }).
    property var _lines: []
    // Whether the chart holds a series (its count tells no change).
    property bool _hasSeries: false

    // A series of the chart's axes with `look`'s colour, width and style, handed to the controller
    // once it has them, so that the chart draws its points in their look from the start.
    function _makeSeries(type, name, rtt_generator, look, shown) {
        const series = chartView.createSeries(type, name, xAxis, yAxis);
        if (look && look.color !== undefined)
            series.color = look.color;
        if (look && look.width !== undefined)
            series.width = look.width;
        if (look && look.style !== undefined)
            series.style = look.style;
        series.visible = shown;
        controller.addSeries(series, rtt_generator);
        root._hasSeries = true;
        return series;
    }

    // A line with its legend entry, shown at once if it is the actual ping; `look` is optional.
    function createSeries(type, name, rtt_generator, look) {
        const series = root._makeSeries(type, name, rtt_generator, look, name === qsTr("Actual ping"));
        root._lines.push(series);
        legend.addSeries(name);
        return series;
    }

    // A line that starts hidden, with its legend entry: its series is made the first time the
    // legend shows it, with `look`'s colour, width and style. A connection offers a line per route,
    // and each series costs the chart library a legend marker, axes and a layout to make, which the
    // page's first frame would pay for lines that most users never show.
    function addHiddenLine(name, rtt_generator, look) {
        root.addHiddenLines([{ "name": name, "generator": rtt_generator, "look": look }]);
    }

    // Several hidden lines at once ({ name, generator, look } each), their legend entries made in
    // one step.
    function addHiddenLines(lines) {
        const names = [];
        for (const line of lines) {
            root._lines.push({ "name": line.name, "generator": line.generator, "look": line.look || {} });
            names.push(line.name);
        }
        legend.addEntries(names);
    }

    // Shows or hides the line at the legend's `index`, making its series the first time it shows.
    function showLine(index, shown) {
        const line = root._lines[index];
        if (!line)
            return;
        if (line.generator !== undefined) {
            if (shown)
                root._lines[index] = root._makeSeries(ChartView.SeriesTypeLine, line.name, line.generator, line.look, true);
            return;
        }
        line.visible = shown;
    }

    // Replaces every line at once: `shown` ({ name, generator, look }) is made and shown, as
    // createSeries makes it, and the `hidden` ones wait for the legend as addHiddenLines leaves
    // them. The legend's entries stay where the lines are listed again, so that a reload over the
    // same routes makes no entry anew and the next frame draws no new items for them.
    function replaceLines(shown, hidden) {
        controller.removeAllSeries();
        chartView.removeAllSeries();
        const lines = [root._makeSeries(ChartView.SeriesTypeLine, shown.name, shown.generator, shown.look,
                                        shown.name === qsTr("Actual ping"))];
        const names = [shown.name];
        for (const line of hidden) {
            lines.push({ "name": line.name, "generator": line.generator, "look": line.look || {} });
            names.push(line.name);
        }
        root._lines = lines;
        legend.setEntries(names);
    }

    function removeAllSeries() {
        controller.removeAllSeries();
        legend.removeAllSeries();
        chartView.removeAllSeries();
        root._lines = [];
        root._hasSeries = false;
    }

    // The lines the chart offers, whether their series are made yet or not.
    function seriesCount() {
        return root._lines.length;
    }

    // The legend's dot colours for `count` lines: the actual ping's, the average's, then the
    // palette's for the routes, taken again from its start past its end as the lines take them:
    // a route beyond the palette's length has a dot of its line's colour, not the legend's black.
    function legendColors(count) {
        const palette = root.chartPalette || [];
        const colours = ["#22EBA3", "#EBECED"];
        const routes = palette.length > 0 ? Math.max(palette.length, count - colours.length) : 0;
        for (let i = 0; i < routes; ++i)
            colours.push(palette[i % palette.length]);
        return colours;
    }

    spacing: 0

    RttChartController {
        id: controller

        objectName: "controller"
        autoscroll: root.autoscroll && !chartMouseArea.dragging
        // Both ends of a moving window in one step: the lines are laid out once per new sample.
        timeAxis: xAxis
        // Most lines start hidden (only the actual ping shows after each reload): they get their
        // points when the legend shows them, so that a moving window lays out the shown ones only.
        drawsHiddenSeries: false
        // The new points wait for the figures' refresh of each second and are drawn in its frame:
        // the samples come in half-second buckets, and each drew a frame of the window of its own.
        paced: true
    }

    Connections {
        target: detailsModel

        function onRefreshed() {
            controller.drawPending();
        }
    }

    ChartView {
        id: chartView

        readonly property real numMsecVisible: controller.xAxisMax - controller.xAxisMin
        readonly property real msecPerPixel: chartView.numMsecVisible / chartView.width

        objectName: "chartView"
        backgroundColor: "#111317"
        antialiasing: true
        legend.visible: false
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        Layout.topMargin: 24

        // The time range of the lines, hidden: a shown axis lays out and draws its labels again
        // whenever its range moves, which a live window's does every second. The time scale
        // below the plot stands in its place.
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

        ValuesAxis {
            id: yAxis

            objectName: "yAxis"
            min: controller.yAxisMin
            max: controller.yAxisMax
            labelsColor: "#878D97"
            color: "#242933"
            gridVisible: false
        }

        // The time under the lines: the controller's marks, each at its instant, so that they
        // move with the lines; only a mark that comes into the window is written and laid out.
        Item {
            id: timeScale

            readonly property real start: controller.xAxisMin.getTime()
            readonly property real span: chartView.numMsecVisible

            objectName: "timeScale"
            // As the chart's axes, only with a line (an ended connection's chart has none).
            visible: root._hasSeries
            x: chartView.plotArea.x
            y: chartView.plotArea.y + chartView.plotArea.height
            width: chartView.plotArea.width
            // The room the chart keeps under its plot, where a shown axis writes its labels.
            height: chartView.height - timeScale.y

            Rectangle {
                objectName: "timeLine"
                width: timeScale.width
                height: 1
                color: "#242933"
            }

            Repeater {
                model: controller.timeMarks

                delegate: Text {
                    required property var modelData

                    objectName: "timeMark"
                    x: timeScale.span > 0
                       ? Math.round((modelData.at - timeScale.start) / timeScale.span * timeScale.width - width / 2)
                       : 0
                    y: 5
                    text: modelData.text
                    // As the value axis writes its labels.
                    color: yAxis.labelsColor
                    font: yAxis.labelsFont
                }
            }
        }

        MouseArea {
            id: chartMouseArea

            property int mouse_start_x: -1
            readonly property int mouse_scaling: 1
            property bool dragging: chartMouseArea.mouse_start_x >= 0

            objectName: "chartMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            preventStealing: true
            cursorShape: chartMouseArea.mouse_start_x >= 0 ? Qt.ClosedHandCursor : Qt.ArrowCursor

            onPressed: function(mouse) {
                chartMouseArea.mouse_start_x = mouse.x;
            }
            onPositionChanged: function(mouse) {
                if (!(mouse.buttons & Qt.LeftButton) || chartMouseArea.mouse_start_x < 0)
                    return;
                const d = (chartMouseArea.mouse_start_x - mouse.x) / chartMouseArea.mouse_scaling;
                controller.scrollRight(d * chartView.msecPerPixel);
                chartMouseArea.mouse_start_x = mouse.x;
            }
            onReleased: chartMouseArea.mouse_start_x = -1
        }

        RowLayout {
            id: chartCaption

            spacing: 0
            anchors.left: chartView.left
            anchors.leftMargin: 12
            anchors.top: chartView.top
            anchors.topMargin: -4

            Image {
                id: latencyIcon

                source: "qrc:/qt/qml/velquor/content/assets/images/icons/chart-latency-details.svg"
                fillMode: Image.PreserveAspectFit
                Layout.preferredWidth: 12 * resizeAspectRatio
                Layout.leftMargin: 12 * resizeAspectRatio
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                id: latencyText

                objectName: "latencyCaption"
                text: qsTr("Latency (ms)")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14 * resizeAspectRatio
                verticalAlignment: Text.AlignVCenter
                Layout.leftMargin: 5 * resizeAspectRatio
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
            }

            Image {
                id: packetLossIcon

                source: "qrc:/qt/qml/velquor/content/assets/images/icons/chart-packetloss-details.svg"
                fillMode: Image.PreserveAspectFit
                Layout.preferredWidth: 12 * resizeAspectRatio
                Layout.leftMargin: 12 * resizeAspectRatio
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                id: packetLossText

                text: qsTr("Packet loss")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14 * resizeAspectRatio
                verticalAlignment: Text.AlignVCenter
                Layout.leftMargin: 5 * resizeAspectRatio
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
            }
        }

        RowLayout {
            id: controlRow

            property bool showMultiInternetCombobox: detailsModel.usesMultiInternet

            objectName: "controlRow"
            spacing: 16
            anchors.right: chartView.right
            anchors.rightMargin: 30
            anchors.bottom: chartView.top
            anchors.bottomMargin: 24

            // The interface picker, its status icon and its divider are made only for a connection
            // over several interfaces: most use one, and the picker's list and tooltip and the icon
            // would be made with every chart for nothing.
            Loader {
                id: multiInternetControls

                objectName: "multiInternetControls"
                active: controlRow.showMultiInternetCombobox
                visible: active
                Layout.alignment: Qt.AlignVCenter

                sourceComponent: RowLayout {
                    spacing: controlRow.spacing

                    Image {
                        id: statusIcon

                        property string multiInternetStatus: root.hasOneMiInterfaceActive ? "inactive" : "active"

                        objectName: "multiInternetStatusIcon"
                        width: 32
                        height: 32
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        Layout.alignment: Qt.AlignVCenter
                        source: "qrc:/qt/qml/velquor/content/assets/images/icons/solid-globe-circle-"
                                + statusIcon.multiInternetStatus + ".svg"

                        HoverHandler {
                            id: mouseAreaIconLabelDelegateMultiInternet

                            cursorShape: Qt.PointingHandCursor
                        }

                        VelquorToolTip {
                            objectName: "multiInternetToolTip"
                            visible: mouseAreaIconLabelDelegateMultiInternet.hovered
                            title: root.hasOneMiInterfaceActive ? qsTr("Multi internet inactive")
                                                                : qsTr("Multi internet enabled")
                            description: root.hasOneMiInterfaceActive
                                         ? qsTr("Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.")
                                         : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                        }
                    }

                    ComboBox {
                        id: comboBoxNetworkInterface

                        objectName: "interfaceComboBox"
                        model: root.multiInternetInterfacesModel
                        enabled: comboBoxNetworkInterface.count > 2 && detailsModel.usesMultiInternet
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: Math.max(154, Math.min(textMeasurer.width + indicatorIcon.width + 50, 284))

                        Behavior on Layout.preferredWidth {
                            NumberAnimation {
                                duration: 100
                            }
                        }

                        onActivated: function(index) {
                            detailsModel.routes.networkInterfaceListIndex = index;
                        }
                        Component.onCompleted: comboBoxNetworkInterface.currentIndex = detailsModel.routes.networkInterfaceListIndex

                        background: Rectangle {
                            width: comboBoxNetworkInterface.width
                            height: comboBoxNetworkInterface.height
                            radius: 4
                            color: comboBoxNetworkInterface.enabled ? "#191D24" : "#242933"
                        }

                        contentItem: Item {
                            anchors.fill: parent

                            Text {
                                id: currentSelectionText

                                objectName: "currentSelectionText"
                                anchors.left: parent.left
                                anchors.leftMargin: 14
                                anchors.right: parent.right
                                anchors.rightMargin: 52
                                anchors.verticalCenter: parent.verticalCenter
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                elide: Text.ElideRight
                                opacity: comboBoxNetworkInterface.enabled ? 1 : 0.4
                                text: comboBoxNetworkInterface.enabled
                                      ? comboBoxNetworkInterface.currentText
                                      : (root.multiInternetInterfacesModel && root.multiInternetInterfacesModel.length > 1
                                         ? root.multiInternetInterfacesModel[1] : "")
                            }
                        }

                        indicator: Text {
                            id: indicatorIcon

                            text: "\uf078"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                            color: comboBoxNetworkInterface.enabled ? "#EBECED"
                                                                    : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                            anchors.right: comboBoxNetworkInterface.right
                            anchors.rightMargin: 15 * resizeAspectRatioDiagram
                            anchors.verticalCenter: comboBoxNetworkInterface.verticalCenter
                        }

                        delegate: ItemDelegate {
                            id: interfaceRow

                            required property int index
                            required property var modelData

                            width: comboBoxNetworkInterface.width
                            height: 48 * resizeAspectRatioDiagram

                            background: Rectangle {
                                width: interfaceRow.width
                                height: interfaceRow.height
                                radius: 4
                                color: interfaceRow.index === comboBoxNetworkInterface.currentIndex ? "#242933" : "#191D24"

                                RowLayout {
                                    anchors.fill: parent

                                    Text {
                                        text: interfaceRow.modelData
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        elide: Text.ElideRight
                                        verticalAlignment: Text.AlignVCenter
                                        horizontalAlignment: Text.AlignLeft
                                        Layout.leftMargin: 16
                                        Layout.fillWidth: true
                                        Layout.alignment: Qt.AlignVCenter
                                    }

                                    Text {
                                        text: "\uf00c"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 12
                                        color: "#EBECED"
                                        Layout.rightMargin: 14
                                        visible: interfaceRow.index === comboBoxNetworkInterface.currentIndex
                                    }
                                }
                            }

                            contentItem: Item {}

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }

                        popup: Popup {
                            y: comboBoxNetworkInterface.height + 8
                            width: comboBoxNetworkInterface.width
                            height: 48 * comboBoxNetworkInterface.delegateModel.count * resizeAspectRatioDiagram
                            padding: 0

                            background: Rectangle {
                                radius: 4
                                color: "#191D24"
                            }

                            contentItem: ListView {
                                anchors.fill: parent
                                model: comboBoxNetworkInterface.delegateModel
                                currentIndex: comboBoxNetworkInterface.highlightedIndex
                                interactive: false
                                clip: true
                            }
                        }

                        Text {
                            id: textMeasurer

                            visible: false
                            text: comboBoxNetworkInterface.currentText
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Rectangle {
                        objectName: "interfaceDivider"
                        color: "#242933"
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }

            CustomComboboxPingChart {
                id: customCombobox

                objectName: "timeFrameSelector"
                Layout.preferredHeight: 44
            }
        }
    }

    CustomLegend {
        id: legend

        objectName: "legend"
        Layout.preferredWidth: 0.8 * root.width
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignHCenter
        seriesColors: root.legendColors(legend.seriesCount)
        onToggled: function(seriesIndex, seriesName, checked) {
            root.showLine(seriesIndex, checked);
        }
    }
}
