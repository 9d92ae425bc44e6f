import QtQuick
import QtQuick.Layouts
import velquor

// The health of the monitored target shown on the chart: an overall tag and the latency,
// packet loss, jitter and spike rows with the chosen period's value and a grade badge each.
// Reads only; without a target it shows its no-data form.
Rectangle {
    id: root

    required property var serverStatistic

    function _read(name) {
        var server = root.serverStatistic;
        if (server === null || server === undefined)
            return undefined;
        var value = server[name];
        return value === null ? undefined : value;
    }

    function metricConfig(mark) {
        if (mark === DiagnosticsController.MetricHealth.Good)
            return { color: "#22EBDF", icon: "\uf058" };
        if (mark === DiagnosticsController.MetricHealth.Bad)
            return { color: "#EB8322", icon: "\uf057" };
        return { color: "#878D97", icon: "\uf056" };
    }

    implicitWidth: 308
    implicitHeight: 356
    radius: 8
    color: "#111317"
    border.width: 1
    border.color: "#242933"

    QtObject {
        id: impl

        readonly property int displayAvgPing: {
            var value = root._read("avgPingForPeriod");
            return value === undefined ? -1 : value;
        }
        readonly property int displayAvgJitter: {
            var value = root._read("avgJitterForPeriod");
            return value === undefined ? -1 : value;
        }
        readonly property real displayPacketLossPerc: {
            var value = root._read("packetLossPercForPeriod");
            return value === undefined ? -1 : value;
        }
        readonly property var rows: {
            var spikes = root._read("spikes");
            return [
                { display: qsTr("Latency"),
                  dataLabel: impl.displayAvgPing >= 0 ? qsTr("%1 ms").arg(impl.displayAvgPing) : "",
                  mark: root._read("latencyHealth") },
                { display: qsTr("Packet loss"),
                  dataLabel: impl.displayPacketLossPerc >= 0
                             ? String(Math.round(impl.displayPacketLossPerc * 100) / 100) + "%" : "",
                  mark: root._read("packetLossHealth") },
                { display: qsTr("Jitter"),
                  dataLabel: impl.displayAvgJitter >= 0 ? qsTr("%1 ms").arg(impl.displayAvgJitter) : "",
                  mark: root._read("jitterHealth") },
                { display: qsTr("Spikes"),
                  dataLabel: spikes === undefined ? "" : String(spikes),
                  mark: root._read("spikesHealth") }
            ];
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                text: qsTr("Connection health")
                color: "#EBECED"
                font.pixelSize: 14
                font.bold: true
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            VQHelpTooltip {
                objectName: "healthHelp"
                tooltip: qsTr("Connection health status")
                description: qsTr("1. Stable \u2013 metrics are steady and within expected ranges.\n"
                                  + "2. Unstable \u2013 occasional spikes/variations; may affect gameplay.\n"
                                  + "3. Critical \u2013 very high latency/packet loss or frequent drops; severe impact.\n"
                                  + "4. Unknown \u2013 not enough data or internet service is down.\n")
                customSpacingLines: 12
                font.pixelSize: 14
                Layout.rightMargin: 8
                Layout.minimumWidth: 24
            }
        }

        VQHealthStatus {
            objectName: "healthTag"
            healthState: {
                var health = root._read("health");
                return health === undefined ? VQHealthStatus.Status.Unknown : health;
            }
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            Layout.topMargin: 8
            Layout.bottomMargin: 8
        }

        Repeater {
            // The number of rows, not the rows: the figures change every second, and a new
            // model would remake the rows inside the column while it lays them out (Qt 6.4's
            // layouts then read a destroyed item). Each row follows its figures in place.
            model: impl.rows.length

            delegate: RowLayout {
                id: metricRow

                required property int index
                readonly property var modelData: impl.rows[metricRow.index]
                readonly property var metricConfig: root.metricConfig(metricRow.modelData.mark)

                objectName: "metricRow"
                Layout.fillWidth: true

                Text {
                    objectName: "metricName"
                    text: metricRow.modelData.display
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.weight: 400
                    font.pixelSize: Math.floor(14 * resizeAspectRatio)
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                Text {
                    objectName: "metricValue"
                    text: metricRow.modelData.dataLabel === null || metricRow.modelData.dataLabel === undefined
                          ? "" : metricRow.modelData.dataLabel
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 500
                    font.pixelSize: Math.floor(14 * resizeAspectRatio)
                    horizontalAlignment: Text.AlignRight
                }

                VQBadgeIcon {
                    objectName: "metricBadge"
                    icon: metricRow.metricConfig.icon
                    color: metricRow.metricConfig.color
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
