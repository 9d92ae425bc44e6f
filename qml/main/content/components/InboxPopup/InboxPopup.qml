import QtQuick
import QtQuick.Controls.Basic
import velquor

// Placeholder of the message inbox drawer: the drawer at its parent's right edge with its title
// and an empty list; no messages are read yet, so nothing is unread.
Popup {
    id: inboxPopup

    readonly property int unreadCount: 0

    x: parent ? parent.width - inboxPopup.width : 0
    y: 0
    width: 463 * resizeAspectRatio
    height: main.height
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpenedChanged: main.overlay = inboxPopup.opened

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: inboxPopup.parent ? inboxPopup.parent.width : 0
            to: inboxPopup.parent ? inboxPopup.parent.width - inboxPopup.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            to: inboxPopup.parent ? inboxPopup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        color: "#111317"
        radius: main.radiusWindow
        border.color: "#212630"
    }

    contentItem: Item {
        Text {
            id: inboxTitle

            text: qsTr("Inbox")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 22
            font.bold: true
        }

        Text {
            anchors.top: inboxTitle.bottom
            anchors.topMargin: 24
            text: qsTr("No messages yet.")
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
        }
    }
}
