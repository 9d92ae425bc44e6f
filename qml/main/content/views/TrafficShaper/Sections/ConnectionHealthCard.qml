import QtQuick
import QtQuick.Layouts
import velquor

// The connection health card: Stable, or Unstable while the shaping engine reports ping spikes;
// Unknown, and why, while nothing is measured.
Rectangle {
    id: card

    required property bool pingSpikes
    // Why nothing is measured now; empty while it is.
    required property string notMeasuredReason
    readonly property string health: card.notMeasuredReason !== "" ? "unknown"
                                                                   : (card.pingSpikes ? "unstable" : "stable")

    objectName: "healtMonitoring"
    Layout.preferredWidth: 304 * resizeAspectRatio
    Layout.preferredHeight: 144
    radius: 8
    color: "#111317"

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        RowLayout {
            id: contentHealthLyt

            spacing: 8
            Layout.preferredWidth: 144
            Layout.alignment: Qt.AlignHCenter

            Text {
                text: qsTr("Connection health")
                color: "#EBECED"
                font.pixelSize: 16
                font.bold: true
                wrapMode: Text.WordWrap
                Layout.preferredWidth: Math.min(implicitWidth, contentHealthLyt.width - questionMarkIcon.width)
            }

            VQHelpTooltip {
                id: questionMarkIcon

                Layout.preferredWidth: 24
                font.pixelSize: 14
                tooltip: qsTr("Connection health status")
                description: qsTr("1. Stable – Good connection with minor variations\n2. Unstable – Noticeable fluctuations, may affect gameplay\n")
            }
        }

        VQHealthStatus {
            id: healthTag

            objectName: "healthTag"
            Layout.preferredWidth: 256 * resizeAspectRatio
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignHCenter
            healthState: healthTag.getStatusValueFromString(card.health)
        }

        Text {
            objectName: "healthNotMeasured"
            visible: card.notMeasuredReason !== ""
            text: card.notMeasuredReason
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: 256 * resizeAspectRatio
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
