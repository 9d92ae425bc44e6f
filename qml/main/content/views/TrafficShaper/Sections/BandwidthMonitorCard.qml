import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The bandwidth monitor: total download and upload against the measured bandwidth, as whole
// Mbps and as usage bars, when and how the bandwidth was set, and the way to measure it again.
Rectangle {
    id: card

    required property bool shaperEnabled
    required property real currentDownload
    required property real currentUpload
    required property real downloadBandwidth
    required property real uploadBandwidth
    required property bool limitsFromSpeedtest
    required property real limitsSetTimestamp

    readonly property string basedOnText: card.limitsSetTimestamp > 0
        ? (card.limitsFromSpeedtest ? qsTr("Based on speed test on %1") : qsTr("Manually set on %1"))
          .arg(Qt.formatDateTime(new Date(card.limitsSetTimestamp * 1000), "dd/MM/yy - hh:mm"))
        : ""

    signal runSpeedTestClicked()

    function mbps(kbps) {
        const value = Number(kbps);
        return isFinite(value) ? Math.round(value / 1000) : 0;
    }

    objectName: "bandwidthMonitorCard"
    radius: 8
    color: "#111317"
    // No height of its own: the health card beside it sets the row's (144), and what the
    // content needs beyond it is cut off.
    clip: true

    ColumnLayout {
        id: cardColumn

        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            spacing: 16

            Text {
                text: qsTr("Bandwidth monitor")
                color: "#EBECED"
                font.pixelSize: 16
                font.bold: true
            }

            VQHelpTooltip {
                visible: resizeAspectRatio < 1
                Layout.alignment: Qt.AlignVCenter
                font.pixelSize: 16
                tooltip: card.basedOnText
            }

            Rectangle {
                visible: resizeAspectRatio === 1
                Layout.preferredWidth: 1
                Layout.preferredHeight: 18
                color: "#242933"
            }

            Text {
                id: textBasedOn

                objectName: "textBasedOn"
                visible: card.limitsSetTimestamp > 0 && resizeAspectRatio === 1
                text: card.basedOnText
                color: "#878D97"
                font.pixelSize: 14
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: buttonRunSpeedTest

                objectName: "buttonRunSpeedTest"
                visible: card.shaperEnabled
                Layout.alignment: Qt.AlignRight
                onClicked: card.runSpeedTestClicked()

                HoverHandler {
                    id: buttonRunSpeedTestHandler

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    id: rectangleRunSpeedTest

                    implicitWidth: runSpeedTestText.implicitWidth + 48
                    implicitHeight: 44
                    radius: 4
                    border.width: 1
                    border.color: "#313741"
                    color: buttonRunSpeedTestHandler.hovered ? "#191D24" : "transparent"

                    Behavior on color {
                        ColorAnimation { duration: 100 }
                    }

                    RowLayout {
                        id: refreshButtonRowLayout

                        anchors.fill: parent
                        spacing: 8

                        Text {
                            id: refreshButtonIcon

                            Layout.leftMargin: 12
                            Layout.alignment: Qt.AlignVCenter
                            text: "\ue630"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                        }

                        Text {
                            id: runSpeedTestText

                            padding: 6
                            text: qsTr("Run speed test")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 500
                        }
                    }
                }

                contentItem: Item {}
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Text {
                id: iconDownload

                text: "\uf063"
                color: "#555C68"
                font.family: main.fontAwesome
                font.pixelSize: 14
            }

            ColumnLayout {
                id: currentDownloadColumn

                spacing: 6
                Layout.preferredWidth: 80

                Text {
                    objectName: "currentDownloadText"
                    text: qsTr("%1 Mbps").arg(card.mbps(card.currentDownload))
                    color: "#EBECED"
                    font.pixelSize: 14
                    font.weight: 600
                }
                Text {
                    objectName: "downloadBandwidthText"
                    text: qsTr("%1 Mbps").arg(card.mbps(card.downloadBandwidth))
                    color: "#878D97"
                    font.pixelSize: 12
                }
            }

            UsageMeter {
                id: downloadProgressHeader

                objectName: "downloadProgressHeader"
                Layout.preferredWidth: 342
                Layout.preferredHeight: 24
                Layout.fillWidth: true
                currentUsage: card.currentDownload
                totalBandwidth: card.downloadBandwidth
                fill: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#261D38" }
                    GradientStop { position: 1; color: "#5B2085" }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                id: iconUpload

                text: "\uf062"
                color: "#555C68"
                font.family: main.fontAwesome
                font.pixelSize: 14
            }

            ColumnLayout {
                id: currentUploadColumn

                spacing: 6
                Layout.preferredWidth: 80
                Layout.rightMargin: -10

                Text {
                    objectName: "currentUploadText"
                    text: qsTr("%1 Mbps").arg(card.mbps(card.currentUpload))
                    color: "#EBECED"
                    font.pixelSize: 14
                    font.weight: 600
                }
                Text {
                    objectName: "uploadBandwidthText"
                    text: qsTr("%1 Mbps").arg(card.mbps(card.uploadBandwidth))
                    color: "#878D97"
                    font.pixelSize: 12
                }
            }

            UsageMeter {
                id: uploadProgressHeader

                objectName: "uploadProgressHeader"
                Layout.preferredWidth: 342
                Layout.preferredHeight: 24
                Layout.fillWidth: true
                currentUsage: card.currentUpload
                totalBandwidth: card.uploadBandwidth
                fill: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#2F1D31" }
                    GradientStop { position: 1; color: "#80205E" }
                }
            }
        }
    }
}
