import QtQuick
import QtQuick.Layouts
import Velquor.DesignTokens

// A small passive status badge: tinted by type, with an optional glyph and label.
Item {
    id: root

    enum Type {
        Error,
        Info,
        Neutral,
        Success,
        Warning
    }

    property int type: VQBadge.Type.Neutral
    property string text: ""
    readonly property alias iconItem: icon

    implicitWidth: row.implicitWidth + 2 * d.paddingHorizontal
    implicitHeight: row.implicitHeight + 2 * d.paddingVertical

    QtObject {
        id: d

        readonly property var colors: {
            switch (root.type) {
            case VQBadge.Type.Error:
                return {
                    container: Theme.comp.badge.baseContainerColor.error,
                    icon: Theme.comp.badge.baseIconColor.error,
                    label: Theme.comp.badge.baseLabelColor.error
                };
            case VQBadge.Type.Info:
                return {
                    container: Theme.comp.badge.baseContainerColor.info,
                    icon: Theme.comp.badge.baseIconColor.info,
                    label: Theme.comp.badge.baseLabelColor.info
                };
            case VQBadge.Type.Success:
                return {
                    container: Theme.comp.badge.baseContainerColor.success,
                    icon: Theme.comp.badge.baseIconColor.success,
                    label: Theme.comp.badge.baseLabelColor.success
                };
            case VQBadge.Type.Warning:
                return {
                    container: Theme.comp.badge.baseContainerColor.warning,
                    icon: Theme.comp.badge.baseIconColor.warning,
                    label: Theme.comp.badge.baseLabelColor.warning
                };
            default:
                return {
                    container: Theme.comp.badge.baseContainerColor.neutral,
                    icon: Theme.comp.badge.baseIconColor.neutral,
                    label: Theme.comp.badge.baseLabelColor.neutral
                };
            }
        }

        readonly property bool iconOnly: root.text === "" && icon.hasIcon
        readonly property real paddingHorizontal: iconOnly ? Theme.comp.badge.iconOnlyContainerPaddingHorizontal
                                                           : Theme.comp.badge.baseContainerPaddingHorizontal
        readonly property real paddingVertical: iconOnly ? Theme.comp.badge.iconOnlyContainerPaddingVertical
                                                         : Theme.comp.badge.baseContainerPaddingVertical
        readonly property real cornerRadius: iconOnly ? Theme.comp.badge.iconOnlyContainerCornerRadius
                                                      : Theme.comp.badge.baseContainerCornerRadius
        readonly property real gap: iconOnly ? Theme.comp.badge.iconOnlyContainerGap
                                             : Theme.comp.badge.baseContainerGap
    }

    Rectangle {
        objectName: "container"
        anchors.fill: parent
        antialiasing: true
        color: d.colors.container
        radius: d.cornerRadius
    }

    RowLayout {
        id: row

        objectName: "row"

        anchors.centerIn: parent
        spacing: d.gap

        VQIcon {
            id: icon

            Layout.preferredWidth: Theme.comp.badge.baseIconSize
            Layout.preferredHeight: Theme.comp.badge.baseIconSize
            visible: hasIcon
            color: d.colors.icon
        }

        Text {
            objectName: "label"
            visible: root.text !== ""
            text: root.text
            color: d.colors.label
            wrapMode: Text.NoWrap
            font.family: Theme.font.resolve(Theme.comp.badge.baseLabelFontFamily)
            font.pixelSize: Theme.comp.badge.baseLabelFontSize
            font.weight: Theme.comp.badge.baseLabelFontWeight
            font.letterSpacing: Theme.comp.badge.baseLabelTracking
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.comp.badge.baseLabelLineHeight
        }
    }
}
