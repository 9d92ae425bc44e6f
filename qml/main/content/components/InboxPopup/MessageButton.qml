import QtQuick

// A message's action button, as wide as its label plus `padding` (at most `maximumWidth`, the
// label cut with an ellipsis beyond) and at least `minimumHeight` high, shown only with a label.
// Reports a click anywhere on it.
Rectangle {
    id: button

    property string label: ""
    property color restColor: "transparent"
    property color hoverColor: "#191D24"
    property bool outlined: false
    property color labelColor: "#EBECED"
    property color hoverLabelColor: button.labelColor
    property int labelWeight: Font.Normal
    property real labelPixelSize: Math.max(13 * resizeAspectRatio, 11)
    property int padding: 24
    property int maximumWidth: 270
    property int minimumHeight: 36
    property int verticalPadding: 16
    property alias hovered: buttonArea.containsMouse

    signal clicked()

    visible: button.label.length > 0
    implicitWidth: buttonLabel.width + button.padding
    implicitHeight: Math.max(button.minimumHeight, buttonLabel.implicitHeight + button.verticalPadding)
    radius: 4
    color: buttonArea.containsMouse ? button.hoverColor : button.restColor
    border.width: button.outlined ? 1 : 0
    border.color: "#313741"

    Text {
        id: buttonLabel

        anchors.centerIn: parent
        width: Math.min(buttonLabel.implicitWidth, button.maximumWidth - button.padding)
        text: button.label
        textFormat: Text.PlainText
        color: buttonArea.containsMouse ? button.hoverLabelColor : button.labelColor
        font.family: "Ubuntu"
        font.weight: button.labelWeight
        font.pixelSize: button.labelPixelSize
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    MouseArea {
        id: buttonArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
