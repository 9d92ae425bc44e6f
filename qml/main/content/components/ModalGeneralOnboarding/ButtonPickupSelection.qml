import QtQuick
import QtQuick.Templates as T

// One answer of the onboarding survey: an outlined box with a centred, wrapping label that turns
// red under the pointer and keeps a red outline and label while chosen. Independent toggle.
T.Button {
    id: control

    required property string buttonText

    checkable: true

    background: Rectangle {
        radius: 8 * main.resizeAspectRatio
        color: control.hovered ? Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1) : "#111317"
        border.width: 1
        border.color: control.hovered || control.checked ? "#EC4046" : "#242933"
    }

    contentItem: Text {
        anchors.fill: parent
        text: control.buttonText
        leftPadding: 15
        rightPadding: 15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: control.hovered || control.checked ? "#EC4046" : "#EBECED"
        font.family: "Ubuntu"
        font.weight: 700
        font.pixelSize: 16 * main.resizeAspectRatio
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
