import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velquor

// Compact toggle chip: a coloured dot before a 12 px label. Starts checked.
VQToggleButtonBase {
    id: root

    property color dotColor: "transparent"
    property bool isDotVisible: true

    radius: 4
    preferredPadding: 4
    implicitHeight: 20
    implicitWidth: _row.implicitWidth
    checked: true

    contentItem: RowLayout {
        id: _row

        spacing: 0
        anchors.fill: parent

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: root.preferredPadding
            Layout.preferredHeight: parent.height
        }

        Rectangle {
            objectName: "dot"
            Layout.preferredWidth: 6
            Layout.preferredHeight: 6
            width: 6
            height: 6
            radius: width
            color: root.dotColor
            visible: root.isDotVisible
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            Layout.preferredWidth: root.isDotVisible ? 8 : 0
            Layout.preferredHeight: parent.height
        }

        Text {
            objectName: "label"
            text: root.labelText
            color: root.checked ? "#EBECED" : "#878D97"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: "Ubuntu"
            font.pixelSize: 12
            // Its own width while there is room, less when the button is narrower (elided). Whole
            // pixels: the layout rounds a fractional width down, which would cut the last letter.
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)

            Behavior on color {
                ColorAnimation {
                    duration: 100
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: root.preferredPadding
            Layout.preferredHeight: parent.height
        }
    }
}
