import QtQuick
import QtQuick.Controls.Basic

// A view tab of the traffic shaper's application list: a label on a dark pill, outlined while
// selected.
Button {
    id: control

    required property string label
    required property bool selected

    text: ""
    padding: 0

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        implicitWidth: tabLabel.implicitWidth + 32
        implicitHeight: 42
        radius: 6
        color: "#191D24"
        border.width: control.selected ? 1 : 0
        border.color: control.selected ? "#22EBA3" : "transparent"
    }

    contentItem: Text {
        id: tabLabel

        text: control.label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 16
        font.weight: Font.Medium
    }
}
