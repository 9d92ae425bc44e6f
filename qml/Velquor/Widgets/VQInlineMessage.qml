import QtQuick
import QtQuick.Layouts
import Velquor.DesignTokens

// A passive banner in a page's flow: type icon, optional title and description.
Rectangle {
    id: root

    enum Type {
        Error,
        Warning,
        Info,
        Success
    }

    property int type: VQInlineMessage.Type.Error
    property string title: ""
    property string description: ""

    color: d.style.container
    radius: Theme.comp.inlineMessage.containerCornerRadius
    implicitWidth: 400
    implicitHeight: row.implicitHeight + 2 * Theme.comp.inlineMessage.containerPaddingVertical

    QtObject {
        id: d

        readonly property bool hasTitle: root.title !== ""
        readonly property int alignment: hasTitle ? Qt.AlignTop : Qt.AlignVCenter
        readonly property var style: {
            switch (root.type) {
            case VQInlineMessage.Type.Error:
                return {
                    container: Theme.comp.inlineMessage.containerColor.error,
                    glyph: Theme.comp.inlineMessage.iconVariantError,
                    icon: Theme.comp.inlineMessage.iconColor.error,
                    title: Theme.comp.inlineMessage.textTitleColor.error,
                    description: Theme.comp.inlineMessage.textDescriptionColor.error
                };
            case VQInlineMessage.Type.Warning:
                return {
                    container: Theme.comp.inlineMessage.containerColor.warning,
                    glyph: Theme.comp.inlineMessage.iconVariantWarning,
                    icon: Theme.comp.inlineMessage.iconColor.warning,
                    title: Theme.comp.inlineMessage.textTitleColor.warning,
                    description: Theme.comp.inlineMessage.textDescriptionColor.warning
                };
            case VQInlineMessage.Type.Info:
                return {
                    container: Theme.comp.inlineMessage.containerColor.info,
                    glyph: Theme.comp.inlineMessage.iconVariantInfo,
                    icon: Theme.comp.inlineMessage.iconColor.info,
                    title: Theme.comp.inlineMessage.textTitleColor.info,
                    description: Theme.comp.inlineMessage.textDescriptionColor.info
                };
            default:
                return {
                    container: Theme.comp.inlineMessage.containerColor.success,
                    glyph: Theme.comp.inlineMessage.iconVariantSuccess,
                    icon: Theme.comp.inlineMessage.iconColor.success,
                    title: Theme.comp.inlineMessage.textTitleColor.success,
                    description: Theme.comp.inlineMessage.textDescriptionColor.success
                };
            }
        }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.comp.inlineMessage.containerPaddingHorizontal
        anchors.rightMargin: Theme.comp.inlineMessage.containerPaddingHorizontal
        anchors.topMargin: Theme.comp.inlineMessage.containerPaddingVertical
        anchors.bottomMargin: Theme.comp.inlineMessage.containerPaddingVertical
        spacing: Theme.comp.inlineMessage.containerGap

        Item {
            id: iconSlot

            objectName: "iconSlot"

            Layout.preferredWidth: Theme.comp.inlineMessage.iconSize
            Layout.preferredHeight: Theme.comp.inlineMessage.iconSize
            Layout.alignment: d.alignment

            VQIcon {
                id: icon

                objectName: "icon"

                anchors.centerIn: parent
                code: ThemeUtils.fromDesignIcon(d.style.glyph)
                color: d.style.icon
                family: Theme.comp.inlineMessage.iconFamily
                size: Theme.comp.inlineMessage.iconSize
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: d.alignment
            spacing: d.hasTitle ? Theme.comp.inlineMessage.contentGap : 0

            Text {
                id: titleText

                objectName: "title"

                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                visible: d.hasTitle
                text: root.title
                // The pages give the system's and the helper's own words here: shown as they are.
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: d.style.title
                font.family: Theme.font.resolve(Theme.comp.inlineMessage.textTitleFontFamily)
                font.pixelSize: Theme.comp.inlineMessage.textTitleFontSize
                font.weight: Theme.comp.inlineMessage.textTitleFontWeight
                font.letterSpacing: Theme.comp.inlineMessage.textTitleTracking
            }

            Text {
                id: descriptionText

                objectName: "description"

                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                text: root.description
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: d.style.description
                font.family: Theme.font.resolve(Theme.comp.inlineMessage.textDescriptionFontFamily)
                font.pixelSize: Theme.comp.inlineMessage.textDescriptionFontSize
                font.weight: Theme.comp.inlineMessage.textDescriptionFontWeight
                font.letterSpacing: Theme.comp.inlineMessage.textDescriptionTracking
            }
        }
    }
}
