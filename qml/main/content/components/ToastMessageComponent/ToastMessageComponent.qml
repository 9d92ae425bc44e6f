import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The toast that stays until it is closed: icon glyph, bold message, grey second line, optional
// action button and a close glyph. Its texts come by default from the main window's loader
// `toastMessage`.
Rectangle {
    id: rectangleMessage

    property string message: toastMessage.message
    property string auxMessage: toastMessage.auxMessage
    property string buttonMessage: toastMessage.buttonMessage
    property string iconSource: toastMessage.iconSource
    property string iconColor: "#EBECED"
    property string borderColor: "transparent"
    property bool isNoInternetToast: false

    signal buttonAction()
    signal buttonClose()

    color: "#621010"
    radius: 4
    border.width: 1
    border.color: rectangleMessage.borderColor
    implicitHeight: resizeAspectRatio < 1 ? 92 : 108

    RowLayout {
        id: rowLayout

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 24

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Layout.leftMargin: icon.width + 22

            Label {
                id: messageLabel

                objectName: "message"
                text: rectangleMessage.message
                color: "#FFFFFF"
                linkColor: messageLabel.color
                wrapMode: Text.WordWrap
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                font.styleName: "Bold"
                Layout.fillWidth: true
                Layout.topMargin: 12
                onLinkHovered: function(link) {
                    messageLabel.linkColor = link !== "" ? "#808d82" : messageLabel.color;
                }

                Text {
                    id: icon

                    objectName: "icon"
                    text: rectangleMessage.iconSource !== "" ? rectangleMessage.iconSource : ""
                    visible: rectangleMessage.iconSource !== ""
                    color: rectangleMessage.iconColor
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    anchors.right: messageLabel.left
                    anchors.rightMargin: 16
                    anchors.top: messageLabel.top
                    anchors.topMargin: 2
                }

                MouseArea {
                    objectName: "linkCursorArea"
                    anchors.fill: parent
                    visible: rectangleMessage.message.indexOf("http") !== -1
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: messageLabel.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                 : Qt.ArrowCursor
                }
            }

            Label {
                id: auxMessageLabel

                objectName: "auxMessage"
                text: rectangleMessage.auxMessage
                color: "#878D97"
                wrapMode: Text.WordWrap
                font.family: "Ubuntu"
                font.pixelSize: 14
                Layout.fillWidth: true
                Layout.bottomMargin: 12
            }
        }

        Button {
            id: buttonAction

            objectName: "actionButton"
            text: rectangleMessage.buttonMessage
            padding: 10
            font.family: "Ubuntu"
            font.pointSize: 10
            font.bold: true
            palette.buttonText: "#FFFFFF"
            Layout.preferredHeight: 44
            Layout.rightMargin: 10
            visible: rectangleMessage.buttonMessage !== ""
                     && !(rectangleMessage.isNoInternetToast && pagesLoader.currentPage === "Help")
            onClicked: rectangleMessage.buttonAction()

            background: Rectangle {
                radius: 4
                color: rectangleMessage.color
                border.width: 1
                border.color: "#FFFFFF"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Rectangle {
            objectName: "separator"
            color: "#313741"
            Layout.preferredWidth: 1
            Layout.preferredHeight: 0.7 * buttonAction.height
            Layout.alignment: Qt.AlignVCenter
            visible: buttonAction.visible && !rectangleMessage.isNoInternetToast
        }

        Text {
            objectName: "closeGlyph"
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 22
            Layout.rightMargin: 15
            Layout.alignment: Qt.AlignVCenter
            visible: !rectangleMessage.isNoInternetToast

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                enabled: !main.isTutorialRunning
                onClicked: rectangleMessage.buttonClose()
            }
        }
    }
}
