import QtQuick
import QtQuick.Controls.Basic
import Velquor.DesignTokens

// An on/off switch: a rounded track whose knob slides right while checked. It shows no text.
Switch {
    id: root

    background: null
    contentItem: null
    checkable: true
    hoverEnabled: true
    implicitWidth: container.implicitWidth
    implicitHeight: container.implicitHeight

    // No position bindings: the track keeps its token size at the control's top-left corner.
    indicator: Rectangle {
        id: container

        // There is no pressed colour for the track; pressing looks like hovering.
        readonly property color resolvedColor: !root.enabled
            ? (root.checked ? Theme.comp.toggleSwitch.containerColorSelectedTrue.disabled
                            : Theme.comp.toggleSwitch.containerColorSelectedFalse.disabled)
            : root.checked
            ? ((root.hovered || root.pressed) ? Theme.comp.toggleSwitch.containerColorSelectedTrue.hovered
                                              : Theme.comp.toggleSwitch.containerColorSelectedTrue.adefault)
            : ((root.hovered || root.pressed) ? Theme.comp.toggleSwitch.containerColorSelectedFalse.hovered
                                              : Theme.comp.toggleSwitch.containerColorSelectedFalse.adefault)

        antialiasing: true
        implicitWidth: Theme.comp.toggleSwitch.containerWidth
        implicitHeight: Theme.comp.toggleSwitch.containerHeight
        radius: Theme.comp.toggleSwitch.containerCornerRadius
        color: resolvedColor

        Behavior on color {
            ColorAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
        }

        Rectangle {
            id: handle

            objectName: "handle"

            readonly property color resolvedColor: !root.enabled ? Theme.comp.toggleSwitch.handleColor.disabled
                : root.checked ? Theme.comp.toggleSwitch.handleColor.selectedTrue
                : Theme.comp.toggleSwitch.handleColor.selectedFalse

            antialiasing: true
            width: Theme.comp.toggleSwitch.handleWidth
            height: Theme.comp.toggleSwitch.handleHeight
            radius: Theme.comp.toggleSwitch.handleCornerRadius
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? container.width - width - Theme.comp.toggleSwitch.containerPaddingHorizontal
                            : Theme.comp.toggleSwitch.containerPaddingHorizontal
            color: resolvedColor

            Behavior on color {
                ColorAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
            }
            Behavior on x {
                NumberAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
            }
        }

        HoverHandler {
            cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
