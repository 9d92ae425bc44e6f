import QtQuick
import QtQuick.Controls.Basic

// The program's scroll bar: no track, a fully rounded handle that shows at full opacity whenever
// the bar shows, and a hover colour.
ScrollBar {
    id: scroll

    property color mainColor: "#191D24"
    property color hoverColor: "#242933"

    implicitWidth: scroll.orientation === Qt.Vertical ? 10 : 0
    implicitHeight: scroll.orientation === Qt.Horizontal ? 10 : 0

    background: Rectangle {
        color: "transparent"
    }

    contentItem: Rectangle {
        radius: scroll.orientation === Qt.Vertical ? width / 2 : height / 2
        color: scroll.hovered ? scroll.hoverColor : scroll.mainColor

        Behavior on color {
            ColorAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }
}
