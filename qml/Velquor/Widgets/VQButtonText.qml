import QtQuick
import Velquor.DesignTokens

// Underlined label without background, border or icon, for tertiary actions.
Item {
    id: root

    required property string text

    signal clicked

    implicitWidth: label.implicitWidth + 2 * Theme.comp.buttonText.containerPaddingHorizontal
    implicitHeight: Theme.comp.buttonText.containerHeight + 2 * Theme.comp.buttonText.containerPaddingVertical

    Text {
        id: label

        objectName: "label"

        // Centred at its natural width: a narrower button lets the text reach past both sides.
        anchors.centerIn: parent
        text: root.text
        font.family: Theme.font.resolve(Theme.comp.buttonText.labelFontFamily)
        font.letterSpacing: Theme.comp.buttonText.labelTracking
        font.pixelSize: Theme.comp.buttonText.labelFontSize
        font.weight: Theme.comp.buttonText.labelFontWeight
        font.underline: true
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.comp.buttonText.labelLineHeight
        color: !root.enabled ? Theme.comp.buttonText.labelColor.disabled
            : pointer.pressed ? Theme.comp.buttonText.labelColor.pressed
            : pointer.containsMouse ? Theme.comp.buttonText.labelColor.hovered
            : Theme.comp.buttonText.labelColor.adefault

        Behavior on color {
            ColorAnimation { duration: Theme.sys.motion.durationLong1; easing.type: Easing.OutQuad }
        }
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: root.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: root.clicked()
    }
}
