import QtQuick
import QtQuick.Controls.Basic
import velquor

// Square outlined icon button showing one glyph of the icon font.
ToolButton {
    id: root

    property string iconButton: ""
    property int iconSize: 16
    property int radius: 4

    topPadding: 10
    bottomPadding: 10
    leftPadding: 14
    rightPadding: 14
    implicitHeight: 44
    implicitWidth: root.iconSize + root.leftPadding + root.rightPadding

    background: Rectangle {
        anchors.fill: parent
        radius: root.radius
        border.width: 1
        border.color: "#313741"
        color: !root.enabled ? "transparent"
                             : (root.pressed || hh.hovered) ? "#191D24" : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }

        Text {
            objectName: "glyph"
            anchors.centerIn: parent
            text: root.iconButton
            color: root.enabled ? "#EBECED" : "#313741"
            font.family: main.fontAwesome
            font.pixelSize: root.iconSize
        }
    }

    HoverHandler {
        id: hh

        objectName: "hoverHandler"
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
