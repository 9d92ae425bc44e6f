import QtQuick
import QtQuick.Controls.Basic
import Velquor.DesignTokens

// The square icon-only button behind the ghost and outlined variants.
AbstractButton {
    id: root

    property alias iconItem: icon
    required property VQButtonIconStyle style

    hoverEnabled: true
    implicitWidth: Theme.comp.buttonIcon.baseContainerWidth
    implicitHeight: Theme.comp.buttonIcon.baseContainerHeight

    QtObject {
        id: d

        readonly property color containerColor: !root.enabled ? root.style.containerColorDisabled
            : root.pressed ? root.style.containerColorPressed
            : root.hovered ? root.style.containerColorHovered
            : root.style.containerColorDefault
        // Border and icon have no pressed colour of their own.
        readonly property color strokeColor: !root.enabled ? root.style.strokeColorDisabled
            : root.hovered ? root.style.strokeColorHovered
            : root.style.strokeColorDefault
        readonly property color iconColor: !root.enabled ? root.style.iconColorDisabled
            : root.hovered ? root.style.iconColorHovered
            : root.style.iconColorDefault
    }

    background: Item {
        Rectangle {
            id: fill

            objectName: "fill"

            anchors.fill: parent
            color: d.containerColor
            radius: root.style.cornerRadius

            Behavior on color {
                ColorAnimation { duration: Theme.sys.motion.durationLong1; easing.type: Easing.OutQuad }
            }
        }

        // A rectangle of its own above the fill, so a wider border never shrinks the fill.
        Rectangle {
            id: stroke

            objectName: "stroke"

            anchors.fill: parent
            color: "transparent"
            radius: root.style.cornerRadius
            border.width: root.style.strokeWeight
            border.color: d.strokeColor

            Behavior on border.color {
                ColorAnimation { duration: Theme.sys.motion.durationLong1; easing.type: Easing.OutQuad }
            }
        }
    }

    contentItem: Item {
        VQIcon {
            id: icon

            anchors.centerIn: parent
            width: Theme.comp.buttonIcon.baseIconSize
            height: Theme.comp.buttonIcon.baseIconSize
            color: d.iconColor

            Behavior on color {
                ColorAnimation { duration: Theme.sys.motion.durationLong1; easing.type: Easing.OutQuad }
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
