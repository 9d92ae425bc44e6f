import QtQuick
import QtQuick.Controls.Basic
import Velquor.DesignTokens

// A checkable pill: a switch whose whole body is the control, with no knob or track.
Switch {
    id: root

    checkable: true
    indicator: null
    padding: 0
    horizontalPadding: 0
    verticalPadding: 0
    hoverEnabled: true
    implicitWidth: container.implicitWidth
    implicitHeight: container.implicitHeight

    background: Rectangle {
        id: container

        // The hovered look wins over the selected one; there is no pressed look.
        readonly property color resolvedColor: !root.enabled ? Theme.comp.toggleChip.containerColor.disabled
            : root.hovered ? Theme.comp.toggleChip.containerColor.hovered
            : root.checked ? Theme.comp.toggleChip.containerColor.selected
            : Theme.comp.toggleChip.containerColor.adefault
        readonly property color resolvedBorderColor: (!root.enabled || root.hovered) ? "transparent"
            : root.checked ? Theme.comp.toggleChip.containerStrokeStateSelectedSelected
            : Theme.comp.toggleChip.containerStrokeStateSelectedDefault

        antialiasing: true
        implicitWidth: label.implicitWidth + 2 * Theme.comp.toggleChip.containerPaddingHorizontal
        implicitHeight: label.implicitHeight + 2 * Theme.comp.toggleChip.containerPaddingVertical
        radius: Theme.comp.toggleChip.containerCornerRadius
        color: resolvedColor
        border.width: Theme.comp.toggleChip.containerStrokeStateSelectedWeight
        border.color: resolvedBorderColor

        Behavior on color {
            ColorAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
        }
        Behavior on border.color {
            ColorAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
        }
    }

    contentItem: Text {
        id: label

        readonly property color resolvedColor: !root.enabled ? Theme.comp.toggleChip.labelColor.disabled
            : root.hovered ? Theme.comp.toggleChip.labelColor.hovered
            : root.checked ? Theme.comp.toggleChip.labelColor.selected
            : Theme.comp.toggleChip.labelColor.adefault

        text: root.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: resolvedColor
        font.family: Theme.font.resolve(Theme.comp.toggleChip.labelFontFamily)
        font.pixelSize: Theme.comp.toggleChip.labelFontSize
        font.weight: Theme.comp.toggleChip.labelFontWeight
        font.letterSpacing: Theme.comp.toggleChip.labelTracking
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.comp.toggleChip.labelLineHeight

        Behavior on color {
            ColorAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
        }
    }

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
