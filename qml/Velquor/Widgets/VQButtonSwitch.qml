import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.DesignTokens

// Momentary push button with the look of a power switch: a circle, or a capsule with a label.
Button {
    id: root

    enum Shape {
        Rounded,
        Stretched
    }

    enum Size {
        Small,
        Large
    }

    property int shape: VQButtonSwitch.Shape.Rounded
    property int size: VQButtonSwitch.Size.Large
    property bool iconMirrored: false
    property bool isHovered: false
    property alias iconItem: icon

    checkable: false
    padding: 0
    horizontalPadding: 0
    verticalPadding: 0
    hoverEnabled: true
    implicitWidth: container.implicitWidth
    implicitHeight: container.implicitHeight

    QtObject {
        id: impl

        readonly property bool isRounded: root.shape === VQButtonSwitch.Shape.Rounded
        readonly property bool isLarge: root.size === VQButtonSwitch.Size.Large

        readonly property color containerColor: !root.enabled ? Theme.comp.buttonSwitch.baseContainerColor.disabled
            : root.pressed ? Theme.comp.buttonSwitch.baseContainerColor.pressed
            : (root.hovered || root.isHovered) ? Theme.comp.buttonSwitch.baseContainerColor.hovered
            : Theme.comp.buttonSwitch.baseContainerColor.adefault
        readonly property color iconColor: !root.enabled ? Theme.comp.buttonSwitch.baseIconColor.disabled
            : root.pressed ? Theme.comp.buttonSwitch.baseIconColor.pressed
            : (root.hovered || root.isHovered) ? Theme.comp.buttonSwitch.baseIconColor.hovered
            : Theme.comp.buttonSwitch.baseIconColor.adefault
        readonly property color labelColor: !root.enabled ? Theme.comp.buttonSwitch.stretchedBaseLabelColor.disabled
            : root.pressed ? Theme.comp.buttonSwitch.stretchedBaseLabelColor.pressed
            : (root.hovered || root.isHovered) ? Theme.comp.buttonSwitch.stretchedBaseLabelColor.hovered
            : Theme.comp.buttonSwitch.stretchedBaseLabelColor.adefault

        readonly property real horizontalMargin: isRounded ? 0 : Theme.comp.buttonSwitch.stretchedBasePaddingHorizontal
        readonly property real spacing: isRounded ? 0 : Theme.comp.buttonSwitch.stretchedBaseGap
        readonly property real iconSize: isRounded
            ? (isLarge ? Theme.comp.buttonSwitch.roundedLargeIconSize : Theme.comp.buttonSwitch.roundedSmallIconSize)
            : (isLarge ? Theme.comp.buttonSwitch.stretchedLargeIconSize : Theme.comp.buttonSwitch.stretchedSmallIconSize)
        readonly property real containerWidth: isRounded
            ? (isLarge ? Theme.comp.buttonSwitch.roundedLargeContainerWidth : Theme.comp.buttonSwitch.roundedSmallContainerWidth)
            : row.implicitWidth + 2 * Theme.comp.buttonSwitch.stretchedBasePaddingHorizontal
        readonly property real containerHeight: isRounded
            ? (isLarge ? Theme.comp.buttonSwitch.roundedLargeContainerHeight : Theme.comp.buttonSwitch.roundedSmallContainerHeight)
            : (isLarge ? Theme.comp.buttonSwitch.stretchedLargeContainerHeight : Theme.comp.buttonSwitch.stretchedSmallContainerHeight)
        readonly property string labelFontFamily: Theme.font.resolve(isLarge
            ? Theme.comp.buttonSwitch.stretchedLargeLabelFontFamily : Theme.comp.buttonSwitch.stretchedSmallLabelFontFamily)
        readonly property real labelFontSize: isLarge
            ? Theme.comp.buttonSwitch.stretchedLargeLabelFontSize : Theme.comp.buttonSwitch.stretchedSmallLabelFontSize
        readonly property real labelFontWeight: isLarge
            ? Theme.comp.buttonSwitch.stretchedLargeLabelFontWeight : Theme.comp.buttonSwitch.stretchedSmallLabelFontWeight
        readonly property real labelLineHeight: isLarge
            ? Theme.comp.buttonSwitch.stretchedLargeLabelLineHeight : Theme.comp.buttonSwitch.stretchedSmallLabelLineHeight
        readonly property real labelTracking: isLarge
            ? Theme.comp.buttonSwitch.stretchedLargeLabelTracking : Theme.comp.buttonSwitch.stretchedSmallLabelTracking
    }

    background: Rectangle {
        id: container

        implicitWidth: impl.containerWidth
        implicitHeight: impl.containerHeight
        radius: impl.isRounded ? Theme.comp.buttonSwitch.baseContainerCornerRadius
                               : Math.min(height, Theme.comp.buttonSwitch.baseContainerCornerRadius)
        color: impl.containerColor
        border.color: Theme.comp.buttonSwitch.baseStrokeColor
        border.width: Theme.comp.buttonSwitch.baseStrokeWeight

        Behavior on color {
            ColorAnimation { duration: Theme.sys.motion.durationShort3; easing.type: Easing.OutQuad }
        }
    }

    contentItem: RowLayout {
        id: row

        objectName: "row"

        anchors.fill: parent
        anchors.leftMargin: impl.horizontalMargin
        anchors.rightMargin: impl.horizontalMargin
        spacing: impl.spacing
        layoutDirection: root.iconMirrored ? Qt.RightToLeft : Qt.LeftToRight

        VQIcon {
            id: icon

            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            visible: hasIcon
            code: ThemeUtils.fromDesignIcon(Theme.comp.buttonSwitch.baseIconVariant)
            family: Theme.comp.buttonSwitch.baseIconFamily
            size: impl.iconSize
            color: impl.iconColor
        }

        Text {
            id: label

            objectName: "label"

            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            visible: !impl.isRounded && text !== ""
            text: root.text
            color: impl.labelColor
            font.family: impl.labelFontFamily
            font.pixelSize: impl.labelFontSize
            font.weight: impl.labelFontWeight
            font.letterSpacing: impl.labelTracking
            lineHeightMode: Text.FixedHeight
            lineHeight: impl.labelLineHeight
        }
    }

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
