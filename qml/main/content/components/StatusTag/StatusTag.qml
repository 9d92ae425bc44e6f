import QtQuick
import QtQuick.Layouts
import velquor

// Small rounded label: a server is optimized, available or unavailable.
Rectangle {
    id: statusTag

    required property string status

    readonly property var _look: statusTag.status === "optimized"
                                 ? { text: qsTr("Optimized"), color: "#22EBA3", r: 34, g: 235, b: 163 }
                                 : statusTag.status === "available"
                                   ? { text: qsTr("Available"), color: "#4083FF", r: 64, g: 131, b: 255 }
                                   : { text: qsTr("Unavailable"), color: "#878D97", r: 135, g: 141, b: 151 }

    height: 22
    radius: 4
    width: textItem.contentWidth + 24
    color: Qt.rgba(statusTag._look.r / 255, statusTag._look.g / 255, statusTag._look.b / 255, 0.1)

    RowLayout {
        anchors.centerIn: parent

        Text {
            id: textItem

            objectName: "label"
            font.family: "Ubuntu"
            font.pixelSize: 12
            text: statusTag._look.text
            color: statusTag._look.color
        }
    }
}
