import QtQuick
import velquor

// Darkens its whole area except the rectangle of `targetItem` (in this item's coordinates) and
// swallows every mouse press on the darkened part; the hole stays open to the mouse. The outer
// corners follow the window's rounding. Without a target nothing is darkened or blocked.
Rectangle {
    id: blurOverlay

    property Item targetItem: null

    readonly property real holeX: targetItem ? targetItem.x : 0
    readonly property real holeY: targetItem ? targetItem.y : 0
    readonly property real holeWidth: targetItem ? targetItem.width : 0
    readonly property real holeHeight: targetItem ? targetItem.height : 0

    anchors.fill: parent
    z: LayersManager.coverZ
    color: "transparent"
    radius: 20
    clip: true
    layer.enabled: true
    layer.effect: OpacityMaskComponent {
        source: blurContent
        maskSource: Rectangle {
            width: blurOverlay.width
            height: blurOverlay.height
            radius: blurOverlay.radius
        }
    }

    component Panel: Rectangle {
        color: "#0B0C0F"
        opacity: 0.85

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            cursorShape: Qt.ArrowCursor
            onPressed: mouse => mouse.accepted = true
            onReleased: mouse => mouse.accepted = true
            onClicked: mouse => mouse.accepted = true
        }
    }

    Item {
        id: blurContent

        anchors.fill: parent

        Panel {
            id: topBlur

            objectName: "topBlur"
            x: 0
            y: 0
            width: blurOverlay.width
            height: blurOverlay.holeY
        }

        Panel {
            id: bottomBlur

            objectName: "bottomBlur"
            x: 0
            y: blurOverlay.holeY + blurOverlay.holeHeight
            width: blurOverlay.width
            height: blurOverlay.targetItem ? blurOverlay.height - blurOverlay.holeY - blurOverlay.holeHeight : 0
        }

        Panel {
            id: leftBlur

            objectName: "leftBlur"
            x: 0
            y: blurOverlay.holeY
            width: blurOverlay.holeX
            height: blurOverlay.holeHeight
        }

        Panel {
            id: rightBlur

            objectName: "rightBlur"
            x: blurOverlay.holeX + blurOverlay.holeWidth
            y: blurOverlay.holeY
            width: blurOverlay.targetItem ? blurOverlay.width - blurOverlay.holeX - blurOverlay.holeWidth : 0
            height: blurOverlay.holeHeight
        }
    }
}
