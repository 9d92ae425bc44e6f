import QtQuick
import QtQuick.Controls.Basic
import Velquor.DesignTokens

// The Basic scroll bar with the design system's thickness, handle colours and radius; no track.
ScrollBar {
    id: root

    enum Type {
        Slim,
        Standard
    }

    property int type: VQScrollbar.Type.Standard
    readonly property real widthForType: type === VQScrollbar.Type.Slim ? Theme.comp.scrollbar.containerSlimWidth
                                                                         : Theme.comp.scrollbar.containerStandardWidth

    hoverEnabled: true
    implicitWidth: orientation === Qt.Vertical ? widthForType : 0
    implicitHeight: orientation === Qt.Vertical ? 0 : widthForType

    background: Rectangle {
        color: "transparent"
    }

    contentItem: Rectangle {
        radius: Theme.comp.scrollbar.containerBaseCornerRadius
        color: root.pressed ? Theme.comp.scrollbar.containerBaseColor.pressed
            : root.hovered ? Theme.comp.scrollbar.containerBaseColor.hovered
            : Theme.comp.scrollbar.containerBaseColor.adefault

        Behavior on color {
            ColorAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
        }
    }
}
