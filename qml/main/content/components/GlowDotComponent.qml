import QtQuick
import velquor

// A solid dot inside fainter concentric halos: a steady glow without animation.
Item {
    id: glowDot

    property var dotColor: "#EB8322"
    property var modelOpacity: [0.12, 0.2, 0.3, 1]

    width: 22
    height: 22

    Repeater {
        model: glowDot.modelOpacity

        delegate: Rectangle {
            required property int index
            required property var modelData

            anchors.centerIn: parent
            width: glowDot.width - 4 * index
            height: width
            radius: width / 2
            color: glowDot.dotColor
            opacity: modelData
        }
    }
}
