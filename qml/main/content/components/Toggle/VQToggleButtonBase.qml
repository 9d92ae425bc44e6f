import QtQuick
import QtQuick.Controls
import velquor

// Checkable text button: the base of the toggle-button family. A click toggles `checked` and
// then emits `clicked`.
AbstractButton {
    id: root

    required property string labelText
    property color bgColor: "#111317"
    property color hoverBgColor: "#191D24"
    property color defaultTextColor: "#EBECED"
    property color hoverTextColor: "#EBECED"
    property color notSelectedTextColor: "#878D97"
    property color disabledTextColor: "#555C68"
    property int preferredPadding: 4
    property alias radius: _background.radius

    checkable: true
    checked: false
    implicitHeight: 20
    implicitWidth: _label.implicitWidth + 2 * root.preferredPadding

    background: Rectangle {
        id: _background

        anchors.fill: parent
        color: _hoverHandler.hovered ? root.hoverBgColor : root.bgColor

        Behavior on color {
            ColorAnimation {
                duration: 100
            }
        }
    }

    contentItem: Text {
        id: _label

        text: root.labelText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.hovered ? root.hoverTextColor
                            : root.checked ? root.defaultTextColor
                                           : !root.enabled ? root.disabledTextColor
                                                           : root.notSelectedTextColor
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.weight: 500
    }

    HoverHandler {
        id: _hoverHandler

        cursorShape: Qt.PointingHandCursor
    }
}
