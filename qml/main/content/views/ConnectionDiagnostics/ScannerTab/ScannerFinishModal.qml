import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The one-time invitation after the first finished scan: share the result, with one action that
// starts the scanner tab's export.
Popup {
    id: scannerFinishModal

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape
    // Escape reaches a popup only while it has the focus.
    focus: true
    padding: 0
    implicitWidth: 600 * resizeAspectRatio
    implicitHeight: 600 * resizeAspectRatio

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    onOpened: TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_SHARE_CLICKED)

    background: Rectangle {
        color: "#111317"
        radius: 8
        clip: true

        Image {
            id: bgImage

            anchors.fill: parent
            source: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/finishModalBanner.png"
            fillMode: Image.PreserveAspectCrop
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 100 * resizeAspectRatio
                Layout.leftMargin: 45 * resizeAspectRatio
                Layout.rightMargin: 45 * resizeAspectRatio
                Layout.bottomMargin: 40 * resizeAspectRatio

                // The headline is drawn up into the line above by the room its face leaves
                // over its capitals, at most 15 × f: a face with less room never overlaps.
                FontMetrics {
                    id: headlineMetrics

                    font: headline.font
                }

                Text {
                    objectName: "finishModalShare"
                    text: qsTr("Share on social media.")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: Font.Light
                    font.pixelSize: 20 * resizeAspectRatio
                    Layout.alignment: Qt.AlignLeft
                    Layout.bottomMargin: -Math.max(0, Math.min(15 * resizeAspectRatio,
                                                               headlineMetrics.ascent
                                                               + headlineMetrics.tightBoundingRect(headline.text).y))
                }

                Text {
                    id: headline

                    objectName: "finishModalHeadline"
                    text: qsTr("SHOW IT OFF!")
                    color: "#FFFFFF"
                    font.family: "Organetto Bold Ext"
                    // The headline face is a bold one; its stand-in is drawn at its bold weight.
                    font.weight: Font.Bold
                    font.pixelSize: 46 * resizeAspectRatio
                    Layout.alignment: Qt.AlignLeft
                }

                ColumnLayout {
                    id: bullets

                    // Made anew with the language: the rows are made by count and each reads its
                    // entry, so that no row is remade while the column lays them out.
                    readonly property var lines: [{
                            "question": qsTr("Great stats?"),
                            "answer": qsTr("Flex it!")
                        }, {
                            "question": qsTr("Connection issues?"),
                            "answer": qsTr("Let your friends know!")
                        }, {
                            "question": qsTr("Unstable gameplay?"),
                            "answer": qsTr("Optimize with Velquor!")
                        }]

                    spacing: 12

                    Repeater {
                        model: bullets.lines.length

                        RowLayout {
                            id: bulletRow

                            required property int index
                            readonly property var modelData: bullets.lines[index]

                            spacing: 4

                            Text {
                                objectName: "finishModalQuestion"
                                text: "\u2022 " + bulletRow.modelData.question
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.weight: Font.Light
                                font.pixelSize: 20 * resizeAspectRatio
                            }

                            Text {
                                text: bulletRow.modelData.answer
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.weight: Font.DemiBold
                                font.pixelSize: 20 * resizeAspectRatio
                            }
                        }
                    }
                }

                Button {
                    id: exportResult

                    objectName: "finishModalExport"
                    Layout.alignment: Qt.AlignLeft
                    Layout.topMargin: 35 * resizeAspectRatio
                    Layout.preferredHeight: 44
                    Layout.preferredWidth: exportButtonRowLayout.implicitWidth + 36

                    background: Rectangle {
                        id: rectangleExport

                        radius: 4
                        color: exportResult.hovered ? "#EC4046" : "#F52929"

                        RowLayout {
                            id: exportButtonRowLayout

                            anchors.fill: parent
                            anchors.topMargin: 10
                            anchors.rightMargin: 14
                            anchors.bottomMargin: 10
                            anchors.leftMargin: 14
                            spacing: 8

                            Text {
                                id: exportButtonIcon

                                text: "\uf33d"
                                color: "#EBECED"
                                font.family: main.fontAwesome
                                font.weight: 600
                                font.pixelSize: 16
                                Layout.alignment: Qt.AlignCenter
                            }

                            Text {
                                id: exportButtonText

                                text: qsTr("Export result")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.weight: 600
                                font.pixelSize: 16
                                Layout.alignment: Qt.AlignCenter
                            }
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    onClicked: {
                        TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_SHARE_USED);
                        scannerTab.openSaveDialog();
                        scannerFinishModal.close();
                    }
                }

                Item {
                    Layout.fillHeight: true
                }
            }
        }

        // The close glyph over the banner's top right corner.
        Text {
            objectName: "finishModalClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 20
            anchors.rightMargin: 20
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(20 * resizeAspectRatio, 16)

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_MODAL_SHARE_DISMISS_CLICKED);
                    scannerFinishModal.close();
                }
            }
        }
    }
}
