import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A flat, selectable button of the performance-mode row: green outline while it is the active
// choice, whose label stays bright then even while the button is disabled.
Button {
    id: root

    required property string buttonText
    property bool isSelected: false

    signal buttonClicked()

    padding: 14
    implicitHeight: 44
    implicitWidth: pfButtonText.implicitWidth + 40

    onClicked: root.buttonClicked()

    background: Rectangle {
        anchors.fill: root
        radius: 4
        border.width: 1
        border.color: root.isSelected ? "#22EBA3" : "transparent"
        color: root.hovered && root.enabled ? "#242933" : "#191D24"
    }

    contentItem: RowLayout {
        spacing: 10

        Text {
            id: pfButtonText

            objectName: "pfButtonText"
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            text: root.buttonText
            color: !root.enabled && !root.isSelected ? "#555C68" : "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 600
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
