import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.DesignTokens

// A question-mark icon that opens a balloon with a title and description while hovered.
Item {
    id: root

    enum Position {
        Right,
        Left,
        BottomRight,
        BottomLeft,
        TopRight,
        TopLeft
    }

    property string title: ""
    property string description: ""
    property int position: VQTooltip.Position.Right
    property bool showTooltip: true

    implicitWidth: Theme.comp.tooltip.iconSize
    implicitHeight: Theme.comp.tooltip.iconSize

    QtObject {
        id: d

        readonly property bool hasTitle: root.title !== ""
        readonly property bool hasDescription: root.description !== ""
        readonly property real paddingHorizontal: Theme.comp.tooltip.balloonPaddingHorizontal
        readonly property real paddingVertical: Theme.comp.tooltip.balloonPaddingVertical
        readonly property real gap: Theme.comp.tooltip.containerGap
        // Without a title the description's own width decides, so a description-only balloon
        // reads like a title-only one; a balloon with no text at all does not open.
        readonly property real naturalWidth: hasTitle ? titleText.implicitWidth : descriptionText.implicitWidth
        readonly property real balloonWidth: Math.min(Theme.comp.tooltip.balloonMaxWidth,
                                                      Math.ceil(naturalWidth) + 2 * paddingHorizontal)
    }

    VQIcon {
        objectName: "icon"
        anchors.centerIn: parent
        code: ThemeUtils.fromDesignIcon(Theme.comp.tooltip.iconVariant)
        family: Theme.comp.tooltip.iconFamily
        size: Theme.comp.tooltip.iconSize
        color: hover.hovered ? Theme.comp.tooltip.balloonTextColor : Theme.comp.tooltip.iconColor
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    ToolTip {
        id: balloon

        objectName: "balloon"

        visible: hover.hovered && root.showTooltip && (d.hasTitle || d.hasDescription)
        delay: 0
        timeout: -1
        padding: 0
        topPadding: 0
        bottomPadding: 0
        leftPadding: 0
        rightPadding: 0
        width: d.balloonWidth
        height: column.implicitHeight
        x: {
            switch (root.position) {
            case VQTooltip.Position.Right:
                return root.width + d.gap;
            case VQTooltip.Position.Left:
                return -width - d.gap;
            case VQTooltip.Position.BottomRight:
            case VQTooltip.Position.TopRight:
                return 0;
            case VQTooltip.Position.BottomLeft:
            case VQTooltip.Position.TopLeft:
                return root.width - width;
            default:
                return 0;
            }
        }
        y: {
            switch (root.position) {
            case VQTooltip.Position.Right:
            case VQTooltip.Position.Left:
                return (root.height - height) / 2;
            case VQTooltip.Position.BottomRight:
            case VQTooltip.Position.BottomLeft:
                return root.height + d.gap;
            case VQTooltip.Position.TopRight:
            case VQTooltip.Position.TopLeft:
                return -height - d.gap;
            default:
                return 0;
            }
        }

        background: Item {
            VQRectangularShadow {
                anchors.fill: parent
                blur: Theme.comp.tooltip.balloonShadowBlur * 1.2
                color: Theme.comp.tooltip.balloonShadowColor
                radius: Theme.comp.tooltip.balloonCornerRadius
                spread: Theme.comp.tooltip.balloonShadowSpread
                offset: Qt.vector2d(Theme.comp.tooltip.balloonShadowPositionX,
                                    Theme.comp.tooltip.balloonShadowPositionY)
            }

            Rectangle {
                anchors.fill: parent
                color: Theme.comp.tooltip.balloonColor
                radius: Theme.comp.tooltip.balloonCornerRadius
            }
        }

        contentItem: ColumnLayout {
            id: column

            spacing: Theme.comp.tooltip.balloonGap

            Text {
                id: titleText

                objectName: "title"

                Layout.fillWidth: true
                Layout.leftMargin: d.paddingHorizontal
                Layout.rightMargin: d.paddingHorizontal
                Layout.topMargin: d.paddingVertical
                visible: d.hasTitle
                text: root.title
                wrapMode: Text.WordWrap
                color: Theme.comp.tooltip.balloonTextColor
                font.family: Theme.comp.tooltip.balloonTextFontFamily
                font.pixelSize: Theme.comp.tooltip.balloonTextFontSize
                font.weight: Theme.comp.tooltip.balloonTextFontWeight
                lineHeightMode: Text.FixedHeight
                lineHeight: Theme.comp.tooltip.balloonTextLineHeight
            }

            Text {
                id: descriptionText

                objectName: "description"

                Layout.fillWidth: true
                Layout.leftMargin: d.paddingHorizontal
                Layout.rightMargin: d.paddingHorizontal
                Layout.topMargin: d.hasTitle ? 0 : d.paddingVertical
                visible: d.hasDescription
                text: root.description
                wrapMode: Text.WordWrap
                color: Theme.comp.tooltip.iconColor
                font.family: Theme.comp.tooltip.balloonTextFontFamily
                font.pixelSize: Theme.comp.tooltip.balloonTextFontSize
                font.weight: Theme.comp.tooltip.balloonTextFontWeight
                lineHeightMode: Text.FixedHeight
                lineHeight: Theme.comp.tooltip.balloonTextLineHeight
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: d.paddingVertical
            }
        }
    }
}
