import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Helps a user who met an error to reach support: shows the raw error text, copies it to the
// clipboard and lists the support channels.
Dialog {
    id: dialog

    property string errorDetailsText: ""

    // The error text for the tool tip's title, which reads markup: shown as it reads.
    function _plainTitle(text) {
        return "<span>" + String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/"/g, "&quot;") + "</span>";
    }

    // Only web addresses leave the program; any other link target is ignored.
    function _openLink(link) {
        if (ExternalLinks.isWebLink(link))
            Qt.openUrlExternally(link);
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 760
    height: 440
    closePolicy: Popup.CloseOnEscape

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    background: Rectangle {
        radius: 6
        color: "#111317"

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Label {
                objectName: "intro"
                text: qsTr("You can copy error message below and contact our support team")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: 18
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.margins: 14
                Layout.leftMargin: 24
            }

            Rectangle {
                height: 1
                color: "#242933"
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "messagePanel"
                radius: 10
                color: "#242933"
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.preferredHeight: 142

                RowLayout {
                    id: errorRow

                    anchors.fill: parent
                    anchors.margins: 0
                    anchors.topMargin: 2

                    ColumnLayout {
                        spacing: 10
                        Layout.margins: 16
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Label {
                            text: qsTr("Error message:")
                            color: "#EBECED"
                            font.weight: 600
                            font.pixelSize: 16
                            Layout.fillWidth: true
                        }

                        TextEdit {
                            id: hiddenCopy

                            visible: false
                            text: dialog.errorDetailsText
                        }

                        Text {
                            id: errorText

                            objectName: "errorText"
                            text: dialog.errorDetailsText
                            // Outside text: never markup.
                            textFormat: Text.PlainText
                            color: "#878D97"
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            Layout.preferredWidth: 250

                            VelquorToolTip {
                                objectName: "errorToolTip"
                                title: dialog._plainTitle(dialog.errorDetailsText)
                                visible: errorTextHover.hovered && errorText.truncated
                            }

                            HoverHandler {
                                id: errorTextHover

                                cursorShape: errorTextHover.hovered ? Qt.PointingHandCursor
                                                                    : Qt.ArrowCursor
                            }
                        }
                    }

                    Button {
                        id: copyButton

                        objectName: "copyButton"
                        leftPadding: 14
                        rightPadding: 14
                        Layout.alignment: Qt.AlignRight
                        Layout.leftMargin: 24
                        Layout.rightMargin: 28
                        Layout.preferredHeight: 44
                        onClicked: {
                            hiddenCopy.forceActiveFocus();
                            hiddenCopy.selectAll();
                            hiddenCopy.copy();
                        }

                        background: Rectangle {
                            radius: 6
                            color: copyButton.hovered ? "#191D24" : "transparent"
                        }

                        contentItem: RowLayout {
                            Text {
                                text: "\uf0c5"
                                font.family: main.fontAwesome
                                font.pixelSize: 18
                                color: "#EBECED"
                            }

                            Text {
                                id: copyButtonText

                                text: qsTr("Copy")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.weight: 600
                                font.pixelSize: 16
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                opacity: copyButton.enabled ? 1 : 0.4
                            }
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: 94

                Label {
                    text: qsTr("Our support channels")
                    color: "#EBECED"
                    font.weight: 600
                    font.pixelSize: 16
                }

                ColumnLayout {
                    spacing: 0

                    Text {
                        id: linkChat

                        objectName: "linkChat"
                        textFormat: Text.RichText
                        wrapMode: Text.WrapAnywhere
                        color: "#878D97"
                        font.pixelSize: 16
                        text: qsTr("Discord : <a style=\"color:#878D97;\" href=\"https://discord.gg/velquor\">https://discord.gg/velquor</a>")
                        onLinkActivated: function(link) {
                            dialog._openLink(link);
                        }

                        HoverHandler {
                            acceptedButtons: Qt.NoButton
                            cursorShape: linkChat.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                     : Qt.ArrowCursor
                        }
                    }

                    Label {
                        id: linkSite

                        objectName: "linkSite"
                        textFormat: Text.RichText
                        color: "#878D97"
                        font.pixelSize: 16
                        text: qsTr("Site : <a style=\"color:#878D97;\" href=\"https://www.velquor.com\">https://www.velquor.com</a>")
                        onLinkActivated: function(link) {
                            dialog._openLink(link);
                        }

                        HoverHandler {
                            acceptedButtons: Qt.NoButton
                            cursorShape: linkSite.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                     : Qt.ArrowCursor
                        }
                    }

                    Label {
                        id: linkEmail

                        objectName: "linkEmail"
                        color: "#878D97"
                        font.pixelSize: 16
                        text: qsTr("Email : support@velquor.com")
                    }
                }
            }

            Rectangle {
                height: 1
                color: "#242933"
                Layout.fillWidth: true
                Layout.topMargin: 20
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: 76

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: closeButton

                    objectName: "closeButton"
                    leftPadding: 14
                    rightPadding: 14
                    Layout.preferredWidth: closeButtonText.width + 28
                    Layout.preferredHeight: 44
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: dialog.close()

                    background: Rectangle {
                        radius: 6
                        color: closeButton.hovered ? "#191D24" : "transparent"
                    }

                    contentItem: Text {
                        id: closeButtonText

                        text: qsTr("Ok, close")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: closeButton.enabled ? 1 : 0.4
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
