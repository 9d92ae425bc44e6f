import QtQuick
import QtQuick.Controls.Basic
import velquor

// The compact pill-shaped "Turn off" button of a feature page's header.
Button {
    id: root

    padding: 12

    background: Rectangle {
        radius: height / 2
        border.width: 2
        border.color: "#3B3B3B"

        gradient: Gradient {
            orientation: Gradient.Vertical

            GradientStop {
                position: 0
                color: turnOffButtonHandler.hovered ? "#292929" : "#242424"
            }

            GradientStop {
                position: 1
                color: turnOffButtonHandler.hovered ? "#393939" : "#2d2d2d"
            }
        }
    }

    contentItem: Row {
        spacing: 12
        anchors.centerIn: parent

        Text {
            text: qsTr("Turn off")
            color: "#EBECED"
            font.pixelSize: 12
            font.weight: 600
        }

        Label {
            text: "\uf011"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 15
        }
    }

    HoverHandler {
        id: turnOffButtonHandler

        cursorShape: Qt.PointingHandCursor
    }
}
