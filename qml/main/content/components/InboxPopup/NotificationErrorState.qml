import QtQuick
import QtQuick.Layouts

// What a message view shows in place of a message whose content failed to load: a title and a
// line chosen by the failure's reason, and a "Try again" link. The view decides what a retry does.
ColumnLayout {
    id: root

    property string reason: ""

    signal retryClicked()

    spacing: 16

    QtObject {
        id: impl

        readonly property bool isDeleted: root.reason === "http_client"
        readonly property bool isTimeout: root.reason === "timeout"
        readonly property string titleText: impl.isDeleted ? qsTr("This message its no longer available.")
                                            : impl.isTimeout ? qsTr("We couldn't load this message right now.")
                                            : qsTr("Oops, something went wrong...")
        readonly property string subtitleText: impl.isDeleted ? qsTr("This message have expired or doesn't exists anymore.")
                                               : impl.isTimeout ? qsTr("Please click on \"Try again\" to retry or check our network status.")
                                               : qsTr("At this moment, we're not able to load this notification.")
    }

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 20
        color: "transparent"
        border.width: 1
        border.color: "#313741"
        Layout.alignment: Qt.AlignHCenter

        Text {
            anchors.centerIn: parent
            text: "\uf057"
            color: "#878D97"
            font.family: main.fontAwesome
            font.pixelSize: 16
        }
    }

    Text {
        objectName: "errorTitle"
        text: impl.titleText
        textFormat: Text.PlainText
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 16
        font.weight: 500
        Layout.alignment: Qt.AlignHCenter
    }

    Text {
        objectName: "errorSubtitle"
        text: impl.subtitleText
        textFormat: Text.PlainText
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Layout.preferredWidth: 400
        Layout.alignment: Qt.AlignHCenter
    }

    RowLayout {
        spacing: 4
        Layout.alignment: Qt.AlignHCenter

        Item {
            implicitWidth: retryText.contentWidth
            implicitHeight: retryText.contentHeight

            Text {
                id: retryText

                text: qsTr("Try again")
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 12

                MouseArea {
                    objectName: "retryMouseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.retryClicked()
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#EBECED"
            }
        }

        Text {
            text: qsTr("or come back later.")
            textFormat: Text.PlainText
            color: "#555C68"
            font.family: "Ubuntu"
            font.pixelSize: 12
        }
    }
}
