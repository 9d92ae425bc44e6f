import QtQuick
import QtQuick.Controls.Basic

// Test stand-in of the shell's scroll bar (the kit uses it, the shell defines it).
ScrollBar {
    id: control

    property color mainColor: "#191D24"
    property color hoverColor: "#242933"

    implicitWidth: control.orientation === Qt.Vertical ? 10 : 0
    implicitHeight: control.orientation === Qt.Horizontal ? 10 : 0

    background: Rectangle {
        color: "transparent"
    }

    contentItem: Rectangle {
        radius: 5
        color: control.hovered ? control.hoverColor : control.mainColor
    }
}
