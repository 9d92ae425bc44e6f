import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import GradientBrushHelper
import RttChartController
import velquor

// The real-time monitoring tab: switches the diagnostics controller's live monitoring on and off
// and, while it is on, shows one interface's internet, gateway and cloud-region targets: a row
// to choose the target (with health badges, the cloud region, the settings and the time frame),
// the health panel and the latency chart with its period statistics. All measuring is the
// controller's; the tab keeps only which interface and which target are in view.
ColumnLayout {
    id: root

    property int selectedInterfaceIndex: 0
    property string selectedServerName: "internetServer"
    readonly property int selectedServerIndex: serversButtonGroup.checkedIndex
    readonly property var selectedServer: {
        var list = DiagnosticsController ? DiagnosticsController.interfaces : null;
        if (!list || root.selectedInterfaceIndex < 0 || root.selectedInterfaceIndex >= list.length)
            return undefined;
        var entry = list[root.selectedInterfaceIndex];
        return entry ? entry[root.selectedServerName] : undefined;
    }

    // The health of a target on the controller's selected interface, -1 when it has none.
    function targetHealth(propertyName) {
        var selected = DiagnosticsController.selectedInterface;
        var server = selected ? selected[propertyName] : null;
        return server ? server.health : -1;
    }

    function badgeVisibleFor(propertyName) {
        var health = root.targetHealth(propertyName);
        return health === VQHealthStatus.Status.Critical || health === VQHealthStatus.Status.Unstable
                || health === VQHealthStatus.Status.Unknown;
    }

    function badgeColorFor(propertyName) {
        var health = root.targetHealth(propertyName);
        if (health === VQHealthStatus.Status.Critical)
            return "#EB8322";
        if (health === VQHealthStatus.Status.Unstable)
            return "#EED80E";
        return "#878D97";
    }

    function selectedRecord() {
        return impl.serverData[root.selectedServerIndex];
    }

    // The user picked a target of the row (the cloud one included).
    function selectTarget(index) {
        var record = impl.serverData[index];
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_TAB_CLICKED,
                           { tab_name: record.serverName });
        serversButtonGroup.checkedIndex = index;
        root.selectedServerName = record.serverPropertyName;
        if (!rttChart.ifSeriesExist(record.serverName))
            rttChart.showSeries();
        rttChart.showHideSeries(record.serverName);
    }

    function turnOn() {
        DiagnosticsController.enabled = true;
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_MONITORING_START_USED);
        serversButtonGroup.checkedIndex = 0;
        root.selectedServerName = "internetServer";
        rttChart.showHideSeries(impl.serverData[serversButtonGroup.checkedIndex].serverName, "all");
    }

    function turnOff() {
        DiagnosticsController.enabled = false;
        if (!DiagnosticsController.enabled)
            rttChart.removeAllSeries();
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_MONITORING_STOP_USED);
    }

    function openLogs() {
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_PANEL_LOGS_VIEWED);
        main.overlay = true;
        logsPopup.requiredProp = {
            diagnosticsSever: root.selectedServer,
            interfaceData: DiagnosticsController.interfaces[root.selectedInterfaceIndex],
            serverName: root.selectedRecord().serverName
        };
        logsPopup.active = true;
    }

    function openSettings() {
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_PANEL_SETTINGS_VIEWED);
        settingsPopup.active = true;
        settingsPopup.item.selectedServer = root.selectedRecord();
        var entry = DiagnosticsController.interfaces[root.selectedInterfaceIndex];
        if (entry)
            settingsPopup.item.gatewayIp = entry.gatewayIpAddress;
    }

    function pickInterface(index) {
        root.selectedInterfaceIndex = index;
        DiagnosticsController.selectedInterface = DiagnosticsController.interfaces[index];
        rttChart.showSeries();
        var entry = DiagnosticsController.interfaces[index];
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_INTERFACE_CHANGE_CONFIG,
                           { network_interface: entry && entry.name !== null && entry.name !== undefined
                                                ? entry.name : "" });
    }

    spacing: 24

    onSelectedServerChanged: {
        var server = root.selectedServer;
        if (server === undefined || server === null)
            return;
        var minutes = timeframeComboBox ? timeframeComboBox.currentValue : undefined;
        server.periodMinutes = minutes ? minutes : 1;
        var name = root.selectedRecord().serverName;
        if (!rttChart.ifSeriesExist(name))
            rttChart.showSeries();
        else
            rttChart.basePacketLossSeries = rttChart.findSeriesByMetric(name, "packetLoss");
        rttChart.scrollToTheNewest();
    }

    onVisibleChanged: {
        if (root.visible)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_TAB_VIEWED);
    }

    Component.onCompleted: {
        var list = DiagnosticsController.interfaces;
        if (list && list.length > 0)
            DiagnosticsController.selectedInterface = list[root.selectedInterfaceIndex];
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_TAB_VIEWED);
    }

    Connections {
        target: DiagnosticsController

        function onInterfacesChanged() {
            var list = DiagnosticsController.interfaces;
            var selected = DiagnosticsController.selectedInterface;
            var found = false;
            if (selected) {
                for (var i = 0; i < list.length; ++i) {
                    if (list[i] === selected) {
                        root.selectedInterfaceIndex = i;
                        found = true;
                        break;
                    }
                }
            }
            if (!found) {
                if (list.length > 0)
                    DiagnosticsController.selectedInterface = list[0];
                root.selectedInterfaceIndex = 0;
            }
            rttChart.showSeries();
        }
    }

    GradientBrushHelper {
        id: brushHelper
    }

    QtObject {
        id: impl

        readonly property var serverData: [
            { serverName: qsTr("Internet"), color: "#9F22EB", server: "www.google.com", pingMethod: "ICMP",
              visible: true, serverPropertyName: "internetServer" },
            { serverName: qsTr("Gateway"), color: "#4083FF", server: "gateway", pingMethod: "ICMP",
              visible: true, serverPropertyName: "gatewayServer" },
            { serverName: qsTr("Amazon AWS"), color: "#EB229B", server: "amazonaws.com", pingMethod: "TCP",
              visible: true, serverPropertyName: "awsServer" }
        ]
        readonly property bool isInternetServer: impl.serverData[root.selectedServerIndex]
                                                 && impl.serverData[root.selectedServerIndex].serverPropertyName
                                                    === "internetServer"
    }

    component TruncatedText: Text {
        id: truncated

        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        maximumLineCount: 1

        MouseArea {
            objectName: truncated.objectName + "MA"
            anchors.fill: parent
            hoverEnabled: true
            enabled: truncated.truncated
            acceptedButtons: Qt.NoButton
            cursorShape: truncated.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor

            VelquorToolTip {
                title: AnalyzerText.forAutoText(truncated.text)
                visible: parent.containsMouse && truncated.truncated
            }
        }
    }

    Rectangle {
        id: _headerRect

        objectName: "monitoringHeader"
        visible: DiagnosticsController.enabled
        radius: 8
        color: "#111317"
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 8

            TruncatedText {
                id: serverMonitoringText

                objectName: "serverMonitoringText"
                text: qsTr("Monitor your internet service")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                // Whole: the address and the free space beside it give way first.
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                Layout.rightMargin: 16
            }

            TurnOffButton {
                objectName: "turnOffButton"
                visible: DiagnosticsController.enabled
                Layout.rightMargin: -8
                onClicked: root.turnOff()
            }

            Text {
                id: ipAddressText

                text: qsTr("IP address ")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 500
                Layout.leftMargin: 32 * resizeAspectRatio
                Layout.alignment: Qt.AlignVCenter
            }

            TruncatedText {
                id: ipAddressValue

                objectName: "ipAddressValue"
                text: {
                    var selected = DiagnosticsController.selectedInterface;
                    var address = selected ? selected.publicIpAddress : undefined;
                    return address === null || address === undefined ? "" : address;
                }
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 500
                Layout.fillWidth: true
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Button {
                id: viewLogsButton

                objectName: "viewLogsButton"
                enabled: DiagnosticsController.enabled
                contentItem: null
                Layout.fillHeight: true
                Layout.preferredWidth: viewLogsButtonText.contentWidth + 28 * resizeAspectRatio
                Layout.rightMargin: 24

                background: Rectangle {
                    id: viewLogsOuter

                    radius: 4
                    color: "transparent"
                    border.color: "#313741"
                    opacity: viewLogsButton.enabled && viewLogsButton.pressed ? 0.6 : 1

                    Rectangle {
                        anchors.fill: parent
                        z: viewLogsOuter.z - 1
                        radius: 4
                        color: "#242933"
                        border.color: "#313741"
                        opacity: viewLogsButton.enabled && viewLogsButton.hovered ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 200
                            }
                        }
                    }

                    Text {
                        id: viewLogsButtonText

                        anchors.centerIn: parent
                        text: qsTr("View logs")
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 16 * resizeAspectRatio
                        color: viewLogsButton.enabled ? "#EBECED" : "#313741"
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: root.openLogs()
            }

            Rectangle {
                width: 1
                color: "#242933"
                visible: _comboInterfaces.visible
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.rightMargin: 8
            }

            VQComboBoxWide {
                id: _comboInterfaces

                objectName: "interfacePicker"
                visible: DiagnosticsController.enabled && MultiInternetController.enableMultiInternet
                model: DiagnosticsController.interfaces
                textRole: "name"
                currentIndex: root.selectedInterfaceIndex
                displayText: {
                    var list = DiagnosticsController.interfaces;
                    var entry = list && currentIndex >= 0 && currentIndex < list.length ? list[currentIndex] : null;
                    return entry && entry.name ? entry.name : "";
                }
                popup.width: _comboInterfaces.width + 20
                Layout.fillHeight: true
                Layout.preferredWidth: 180 * resizeAspectRatio
                Layout.minimumWidth: 180 * resizeAspectRatio

                onActivated: function (index) {
                    root.pickInterface(index);
                }
            }
        }
    }

    Rectangle {
        id: contentRect

        objectName: "monitoringContent"
        visible: DiagnosticsController.enabled
        radius: 8
        color: "#111317"
        Layout.fillWidth: true
        Layout.preferredHeight: DiagnosticsController.enabled ? 430 : 92 * resizeAspectRatio

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 24

            RowLayout {
                objectName: "targetSelectorRow"
                spacing: 16
                Layout.fillWidth: true
                Layout.preferredHeight: 44

                ButtonGroup {
                    id: serversButtonGroup

                    property int checkedIndex: 0

                    exclusive: true
                }

                // The buttons stand in a positioner: a layout that loses a repeated item while it
                // arranges can read it after it is gone.
                Row {
                    id: serversButtonRow

                    objectName: "serversButtonRow"
                    spacing: 16
                    Layout.fillHeight: true

                    Repeater {
                        id: serversButtonRepeater

                        model: impl.serverData

                        delegate: ButtonSelectServer {
                            id: targetButton

                            required property int index
                            required property var modelData

                            objectName: "targetButton" + targetButton.index
                            serverName: targetButton.modelData.serverName
                            checked: targetButton.index === serversButtonGroup.checkedIndex
                            visible: targetButton.modelData.visible && targetButton.index !== 2
                            badgeVisible: root.badgeVisibleFor(targetButton.modelData.serverPropertyName)
                            badgeColor: root.badgeColorFor(targetButton.modelData.serverPropertyName)
                            ButtonGroup.group: serversButtonGroup
                            width: Math.min(targetButton.buttonWidth, 250 * resizeAspectRatio)
                            height: serversButtonRow.height

                            VelquorToolTip {
                                hoverTarget: targetButton
                                title: targetButton.modelData.serverName
                                showTooltip: targetButton.width >= 250 * resizeAspectRatio
                            }

                            onClicked: root.selectTarget(targetButton.index)

                            Component.onCompleted: {
                                if (targetButton.checked)
                                    rttChart.showHideSeries(targetButton.modelData.serverName);
                            }
                        }
                    }
                }

                Rectangle {
                    id: awsCombinedWrapper

                    objectName: "awsCombinedWrapper"
                    visible: impl.serverData[2].visible
                    radius: 4
                    clip: true
                    color: wrapperHover.hovered ? "#242933" : "#191D24"
                    border.width: 1
                    border.color: serversButtonGroup.checkedIndex === 2 ? "#22EBA3" : "transparent"
                    Layout.preferredWidth: awsCombinedRow.implicitWidth
                    Layout.fillHeight: true

                    HoverHandler {
                        id: wrapperHover

                        cursorShape: Qt.PointingHandCursor
                    }

                    RowLayout {
                        id: awsCombinedRow

                        anchors.fill: parent
                        spacing: 0

                        Item {
                            id: awsButtonArea

                            readonly property bool hasBadge: root.badgeVisibleFor(impl.serverData[2].serverPropertyName)
                            readonly property string badgeColor: root.badgeColorFor(impl.serverData[2].serverPropertyName)

                            objectName: "awsButtonArea"
                            Layout.preferredWidth: Math.ceil(32 * resizeAspectRatio + awsButtonLabel.implicitWidth + 4
                                                             + (awsButtonArea.hasBadge ? 8 * resizeAspectRatio + 18 : 0))
                            Layout.fillHeight: true

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 16 * resizeAspectRatio
                                anchors.rightMargin: 16 * resizeAspectRatio
                                spacing: 0

                                Text {
                                    id: awsButtonLabel

                                    objectName: "awsButtonLabel"
                                    text: impl.serverData[2].serverName
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.weight: 700
                                    font.pixelSize: Math.floor(14 * resizeAspectRatio)
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Item {
                                    visible: awsButtonArea.hasBadge
                                    Layout.preferredWidth: 8 * resizeAspectRatio
                                    Layout.preferredHeight: 1
                                }

                                VQBadgeIcon {
                                    objectName: "awsButtonBadge"
                                    visible: awsButtonArea.hasBadge
                                    icon: "\uf06a"
                                    color: awsButtonArea.badgeColor
                                    Layout.preferredWidth: 18
                                    Layout.preferredHeight: 18
                                    Layout.alignment: Qt.AlignVCenter
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.selectTarget(2)
                            }

                            VelquorToolTip {
                                hoverTarget: awsButtonArea
                                title: impl.serverData[2].serverName
                                showTooltip: awsButtonLabel.truncated
                            }
                        }

                        Rectangle {
                            width: 1
                            color: wrapperHover.hovered ? "#191D24" : "#242933"
                            visible: serversButtonGroup.checkedIndex === 2
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            Layout.topMargin: 6
                            Layout.bottomMargin: 6
                        }

                        ComboBoxAmazonServer {
                            id: amazonServersCombobox

                            objectName: "tabRegionPicker"
                            transparentBackground: true
                            currentIndex: amazonServersCombobox.amazonServersCurrentIndex
                            visible: serversButtonGroup.checkedIndex === 2
                            Layout.preferredWidth: 260
                            Layout.fillHeight: true
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: settingsButton

                    objectName: "monitoringSettingsButton"
                    text: "\uf085"
                    font.family: main.fontAwesome
                    font.weight: 700
                    font.pixelSize: 16
                    palette.buttonText: "#EBECED"
                    enabled: DiagnosticsController.enabled
                    Layout.preferredWidth: 52
                    Layout.fillHeight: true

                    background: Rectangle {
                        radius: 4
                        color: settingsButton.hovered ? "#191D24" : "transparent"
                        border.color: "#313741"
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    onClicked: root.openSettings()
                }

                Rectangle {
                    width: 1
                    height: 24
                    color: "#242933"
                    Layout.alignment: Qt.AlignVCenter
                }

                VQComboBoxWide {
                    id: timeframeComboBox

                    objectName: "timeframeComboBox"
                    model: [
                        { label: qsTr("1 min"), value: 1 },
                        { label: qsTr("5 min"), value: 5 },
                        { label: qsTr("15 min"), value: 15 },
                        { label: qsTr("30 min"), value: 30 }
                    ]
                    textRole: "label"
                    valueRole: "value"
                    enabled: DiagnosticsController.enabled
                    Layout.preferredWidth: 108
                    Layout.fillHeight: true

                    onActivated: function (index) {
                        TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_INTERVAL_CHANGE_CONFIG,
                                           { refresh_interval: timeframeComboBox.model[index].value });
                    }
                    onCurrentValueChanged: {
                        rttChart.setTimeframe(timeframeComboBox.currentValue);
                        if (root.selectedServer)
                            root.selectedServer.periodMinutes = timeframeComboBox.currentValue;
                    }
                }
            }

            RowLayout {
                spacing: 24
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: -10

                HealthMonitoringPanel {
                    objectName: "healthPanel"
                    serverStatistic: root.selectedServer
                    Layout.preferredWidth: 350 * resizeAspectRatio
                    Layout.fillHeight: true
                }

                Rectangle {
                    id: chartFrame

                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: "#242933"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    RttChart {
                        id: rttChart

                        property var basePacketLossSeries: null

                        function showSeries() {
                            rttChart.removeAllSeries();
                            var record = impl.serverData[root.selectedServerIndex];
                            var internet = record.serverPropertyName === "internetServer";
                            var server = root.selectedServer;
                            if (!server)
                                return;
                            var line = rttChart.createSeries(ChartView.SeriesTypeLine, record.serverName,
                                                             server.source);
                            line.color = record.color;
                            line.width = 1;
                            line.metric = "latency";
                            if (internet && server.server2Available) {
                                var second = rttChart.createSeries(ChartView.SeriesTypeLine, record.serverName,
                                                                   server.source2);
                                second.color = "#FAAD3F";
                                second.width = 1;
                                second.metric = "latency";
                            }
                            rttChart.basePacketLossSeries = rttChart.createScatterSeries(
                                        record.serverName,
                                        internet ? server.aggregatePacketLossSource : server.packetLossSource,
                                        RttChartController.PacketLoss, "packetLoss", "#EB8322");
                            rttChart.createScatterSeries(record.serverName,
                                                         internet ? server.aggregateUptimeSource : server.uptimeSource,
                                                         RttChartController.Uptime, "uptime", "#22EBA3");
                        }

                        function clearFilteredSeries() {
                            rttChart.removeFilteredSeries(impl.serverData[0].serverName);
                        }

                        function createScatterSeries(name, source, type, metric, brushColor) {
                            var series = rttChart.createSeries(ChartView.SeriesTypeScatter, name, source, type);
                            series.metric = metric;
                            series.markerShape = ScatterSeries.MarkerShapeRectangle;
                            series.markerSize = 27;
                            series.borderWidth = 0;
                            series.borderColor = "transparent";
                            if (brushColor !== undefined) {
                                // A series drawn through OpenGL ignores a texture brush and
                                // fills its markers with the series colour alone.
                                series.useOpenGL = false;
                                series.color = brushColor;
                                series.brush = brushHelper.gradientBrush(10, 27, 3, brushColor);
                            }
                            return series;
                        }

                        function _standardSource(kind) {
                            var server = root.selectedServer;
                            if (!server)
                                return undefined;
                            if (impl.isInternetServer)
                                return kind === "loss" ? server.aggregatePacketLossSource : server.aggregateUptimeSource;
                            return kind === "loss" ? server.packetLossSource : server.uptimeSource;
                        }

                        function getPacketLossSource() {
                            var server = root.selectedServer;
                            if (impl.isInternetServer && rttChart.selectedLegendIndex >= 0) {
                                if (!server)
                                    return undefined;
                                return rttChart.selectedLegendIndex === 0 ? server.packetLossPercSource
                                                                          : server.packetLossPercSource2;
                            }
                            return rttChart._standardSource("loss");
                        }

                        function getUptimeSource() {
                            var server = root.selectedServer;
                            if (impl.isInternetServer && rttChart.selectedLegendIndex >= 0) {
                                if (!server)
                                    return undefined;
                                return rttChart.selectedLegendIndex === 0 ? server.uptimeSource
                                                                          : server.uptimeSource2;
                            }
                            return rttChart._standardSource("uptime");
                        }

                        function _valueAt(source, time, tolerance) {
                            return source && typeof source.valueAt === "function" ? source.valueAt(time, tolerance) : -1;
                        }

                        objectName: "rttChart"
                        titleText: qsTr("Latency chart")
                        width: chartFrame.width
                        height: chartFrame.height
                        visible: DiagnosticsController.enabled
                        legendModel: impl.isInternetServer
                                     ? [{ color: impl.serverData[0].color, text: DiagnosticsController.internetHost1 },
                                        { color: "#FAAD3F", text: DiagnosticsController.internetHost2 }]
                                     : []
                        lastValueText: {
                            var server = root.selectedServer;
                            // Nothing answered: no last round trip to show.
                            if (!server || server.packetLossPerc >= 100)
                                return "";
                            var value;
                            if (!impl.isInternetServer || rttChart.selectedLegendIndex < 0)
                                value = server.lastPing;
                            else if (rttChart.selectedLegendIndex === 0)
                                value = server.lastPingHost1;
                            else if (rttChart.selectedLegendIndex === 1)
                                value = server.lastPingHost2;
                            return value === undefined || value === null ? "" : String(value);
                        }
                        lastValueNum: parseFloat(rttChart.lastValueText)

                        onSelectedLegendIndexChanged: {
                            var name = impl.serverData[root.selectedServerIndex].serverName;
                            rttChart.clearFilteredSeries();
                            var index = rttChart.selectedLegendIndex;
                            if (index >= 0) {
                                var tag = "filtered" + index;
                                rttChart.createScatterSeries(name, rttChart.getPacketLossSource(),
                                                             RttChartController.PacketLoss, tag, "#EB8322");
                                rttChart.createScatterSeries(name, rttChart.getUptimeSource(),
                                                             RttChartController.Uptime, tag, "#22EBA3");
                                rttChart.showHideSeries(name, tag);
                            } else {
                                rttChart.showHideSeries(name, "all");
                            }
                        }

                        onHoverMousePosChanged: {
                            var position = rttChart.hoverMousePos;
                            if (position.x < 0) {
                                rttChart.tooltipItems = [];
                                rttChart.tooltipAnchorY = -1;
                                return;
                            }
                            var hit = rttChart.nearestPoint(rttChart.basePacketLossSeries, position);
                            if (!hit) {
                                rttChart.tooltipItems = rttChart.nearestLineData(position);
                                rttChart.tooltipAnchorY = -1;
                                return;
                            }
                            var time = hit.point.x;
                            var minutes = timeframeComboBox.currentValue ? timeframeComboBox.currentValue : 1;
                            var tolerance = 550 * minutes;
                            var server = root.selectedServer;
                            var rows = [];
                            var record = impl.serverData[root.selectedServerIndex];
                            if (rttChart.selectedLegendIndex !== 1)
                                rows.push({ color: record.color, unit: "%",
                                            value: rttChart._valueAt(server ? server.packetLossPercSource : null,
                                                                     time, tolerance) });
                            if (impl.isInternetServer && server && server.server2Available
                                    && rttChart.selectedLegendIndex !== 0)
                                rows.push({ color: "#FAAD3F", unit: "%",
                                            value: rttChart._valueAt(server.packetLossPercSource2, time, tolerance) });
                            rttChart.tooltipItems = rows;
                            rttChart.tooltipAnchorY = hit.screenY;
                            rttChart.hoverTimeText = Scripts.formatTimestampWithLocale(time / 1000,
                                                                                       rttChart._language, true);
                        }

                        Component.onCompleted: {
                            if (root.selectedServer && !rttChart.ifSeriesExist(impl.serverData[root.selectedServerIndex].serverName))
                                rttChart.showSeries();
                        }

                        RowLayout {
                            id: chartCaption

                            objectName: "chartCaption"
                            visible: DiagnosticsController.enabled
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 30
                            Layout.topMargin: -8
                            Layout.bottomMargin: 24
                            Layout.maximumHeight: 16

                            component CaptionText: Text {
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                verticalAlignment: Text.AlignVCenter
                                Layout.fillHeight: true
                            }

                            component PeriodValue: CaptionText {
                                required property string statName

                                readonly property int value: {
                                    var server = root.selectedServer;
                                    var read = server ? server[statName] : undefined;
                                    return read === undefined || read === null ? -1 : read;
                                }

                                objectName: statName
                                color: "#EBECED"
                                visible: root.selectedServer !== null && root.selectedServer !== undefined
                                text: value >= 0 ? qsTr("%1 ms").arg(value) : "\u2014"
                            }

                            component CaptionDivider: Rectangle {
                                color: "#242933"
                                Layout.preferredWidth: 1
                                Layout.fillHeight: true
                                Layout.leftMargin: 8
                            }

                            component KeyText: Text {
                                id: keyText

                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                color: "#EBECED"
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                Layout.fillHeight: true

                                MouseArea {
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    enabled: keyText.truncated
                                    acceptedButtons: Qt.NoButton
                                    cursorShape: keyText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor

                                    VelquorToolTip {
                                        title: keyText.text
                                        visible: parent.containsMouse && keyText.truncated
                                    }
                                }
                            }

                            CaptionText {
                                text: qsTr("Avg.")
                                color: "#878D97"
                                Layout.leftMargin: 24
                            }

                            PeriodValue {
                                statName: "avgPingForPeriod"
                            }

                            CaptionDivider {}

                            CaptionText {
                                text: qsTr("Min.")
                                color: "#878D97"
                                Layout.leftMargin: 8
                            }

                            PeriodValue {
                                statName: "minPingForPeriod"
                            }

                            CaptionDivider {}

                            CaptionText {
                                text: qsTr("Max.")
                                color: "#878D97"
                                Layout.leftMargin: 8
                            }

                            PeriodValue {
                                statName: "maxPingForPeriod"
                            }

                            Item {
                                Layout.fillWidth: true
                            }

                            Button {
                                id: latencyIcon

                                background: null
                                icon.source: "qrc:/qt/qml/velquor/content/assets/images/icons/chart-latency.svg"
                                icon.width: 16
                                icon.height: 2
                                icon.color: "#EBECED"
                                Layout.preferredWidth: 32
                                Layout.alignment: Qt.AlignVCenter
                            }

                            KeyText {
                                id: latencyText

                                text: qsTr("Latency (ms)")
                            }

                            Rectangle {
                                width: 10
                                height: 16
                                radius: 2
                                color: "#1A22EBA3"
                                clip: true
                                Layout.preferredWidth: 10
                                Layout.preferredHeight: 16
                                Layout.leftMargin: 12
                                Layout.alignment: Qt.AlignVCenter

                                Rectangle {
                                    width: parent.width
                                    height: 1
                                    color: "#22EBA3"
                                }
                            }

                            KeyText {
                                id: uptimeText

                                text: qsTr("Uptime")
                                Layout.leftMargin: 5
                            }

                            Rectangle {
                                width: 10
                                height: 16
                                radius: 2
                                color: "#1AEB8322"
                                clip: true
                                Layout.preferredWidth: 10
                                Layout.preferredHeight: 16
                                Layout.leftMargin: 12
                                Layout.alignment: Qt.AlignVCenter

                                Rectangle {
                                    width: parent.width
                                    height: 1
                                    color: "#EB8322"
                                }
                            }

                            KeyText {
                                id: packetLossText

                                text: qsTr("Packet loss")
                                Layout.leftMargin: 5
                                Layout.rightMargin: 4
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                Layout.maximumWidth: implicitWidth
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "monitoringOffPanel"
        visible: !DiagnosticsController.enabled
        radius: 8
        color: "#111317"
        Layout.fillWidth: true
        Layout.preferredHeight: resizeAspectRatio < 1 ? 375 : 550

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 16

            VQPowerRoundButton {
                objectName: "powerButton"
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.turnOn()
            }

            Text {
                text: qsTr("Click to turn on Real-time Monitoring")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 500
                Layout.topMargin: 8
                Layout.alignment: Qt.AlignHCenter
            }

            Text {
                text: qsTr("See your connection quality live and detect issues instantly.")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
