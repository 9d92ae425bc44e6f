import QtQuick
import velquor

// The question-mark icon beside a label that opens the rich tooltip while hovered.
Text {
    id: root

    property string tooltip: ""
    property color hoverColor: "#EBECED"
    property alias description: tooltipItem.description
    property alias extraInfo: tooltipItem.extraInfo
    property alias customSpacingLines: tooltipItem.customSpacingLines

    text: "\uf059"
    font.family: main.fontAwesome
    font.pixelSize: 18
    color: hoverHandler.hovered ? root.hoverColor : "#313741"

    VelquorToolTip {
        id: tooltipItem

        objectName: "helpToolTip"
        title: root.tooltip
        // The icon's own handler shows it: the tooltip needs no hover handler of its own.
        hoverTarget: null
        visible: hoverHandler.hovered
    }

    HoverHandler {
        id: hoverHandler

        cursorShape: Qt.PointingHandCursor
    }
}
