import QtQuick
import velquor

// The question-mark icon beside a label that opens the rich tooltip while hovered. The tooltip is
// made the first time the icon is hovered, and kept: a page shows a dozen of these icons, and a
// tooltip for each, most of which never show, would be half of what the icons cost to make.
Text {
    id: root

    property string tooltip: ""
    property color hoverColor: "#EBECED"
    property string description: ""
    property string extraInfo: ""
    property int customSpacingLines: 0

    text: "\uf059"
    font.family: main.fontAwesome
    font.pixelSize: 18
    color: hoverHandler.hovered ? root.hoverColor : "#313741"

    Loader {
        active: hoverHandler.hovered || status === Loader.Ready

        sourceComponent: VelquorToolTip {
            objectName: "helpToolTip"
            parent: root
            title: root.tooltip
            description: root.description
            extraInfo: root.extraInfo
            customSpacingLines: root.customSpacingLines
            // The icon's own handler shows it: the tooltip needs no hover handler of its own.
            hoverTarget: null
            visible: hoverHandler.hovered
        }
    }

    HoverHandler {
        id: hoverHandler

        cursorShape: Qt.PointingHandCursor
    }
}
