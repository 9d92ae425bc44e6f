import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velquor

// Pill-shaped clickable caption used as a filter or choice chip.
Rectangle {
    id: chipContainer

    property bool isSelected: false
    property bool multiSelect: false
    property string text: "Default"

    signal clicked(string text)

    height: 36
    width: textItem.contentWidth + 32
    radius: height / 2
    color: chipContainer.isSelected ? "#191D24" : chipMouseArea.containsMouse ? "#242933" : "transparent"
    border.width: 1
    border.color: chipContainer.isSelected ? "#22EBA3"
                                           : chipMouseArea.containsMouse ? "#242933" : "#313741"

    Text {
        id: textItem

        text: chipContainer.text
        anchors.centerIn: parent
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.weight: Font.Bold
        color: (chipContainer.isSelected || chipMouseArea.containsMouse) ? "#FFFFFF" : "#878D97"
    }

    MouseArea {
        id: chipMouseArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (chipContainer.multiSelect)
                chipContainer.isSelected = !chipContainer.isSelected;
            chipContainer.clicked(chipContainer.text);
        }
    }
}
