import QtQuick
import QtQuick.Layouts
import Velquor.DesignTokens

// The labelled push button behind the primary, secondary and outlined variants.
Item {
    id: root

    property alias text: label.text
    property alias iconItem: icon
    property bool mirrored: false
    property bool small: false
    required property VQButtonBaseStyle style

    // Size-dependent metrics are read only through this selector, so `small` re-lays the button.
    readonly property QtObject tokens: small ? d.smallMetrics : d.defaultMetrics

    signal clicked

    implicitHeight: tokens.containerHeight
    implicitWidth: 2 * tokens.paddingHorizontal + content.implicitWidth

    QtObject {
        id: d

        readonly property QtObject defaultMetrics: QtObject {
            readonly property real containerHeight: Theme.comp.button.baseDefaultContainerHeight
            readonly property real gap: Theme.comp.button.baseDefaultContainerGap
            readonly property real paddingHorizontal: Theme.comp.button.baseDefaultContainerPaddingHorizontal
            readonly property real paddingVertical: Theme.comp.button.baseDefaultContainerPaddingVertical
            readonly property string labelFontFamily: Theme.font.resolve(Theme.comp.button.baseDefaultLabelFontFamily)
            readonly property real labelFontSize: Theme.comp.button.baseDefaultLabelFontSize
            readonly property real labelFontWeight: Theme.comp.button.baseDefaultLabelFontWeight
            readonly property real labelLineHeight: Theme.comp.button.baseDefaultLabelLineHeight
        }
        readonly property QtObject smallMetrics: QtObject {
            readonly property real containerHeight: Theme.comp.button.baseSmallContainerHeight
            readonly property real gap: Theme.comp.button.baseSmallContainerGap
            readonly property real paddingHorizontal: Theme.comp.button.baseSmallContainerPaddingHorizontal
            readonly property real paddingVertical: Theme.comp.button.baseSmallContainerPaddingVertical
            readonly property string labelFontFamily: Theme.font.resolve(Theme.comp.button.baseSmallLabelFontFamily)
            readonly property real labelFontSize: Theme.comp.button.baseSmallLabelFontSize
            readonly property real labelFontWeight: Theme.comp.button.baseSmallLabelFontWeight
            readonly property real labelLineHeight: Theme.comp.button.baseSmallLabelLineHeight
        }
        readonly property real iconBox: Theme.comp.button.baseDefaultIconSize

        readonly property bool pressed: pointer.pressed
        readonly property bool hovered: pointer.containsMouse

        readonly property color containerColor: !root.enabled ? root.style.containerColorDisabled
            : pressed ? root.style.containerColorPressed
            : hovered ? root.style.containerColorHovered
            : root.style.containerColorDefault
        readonly property color labelColor: !root.enabled ? root.style.labelColorDisabled
            : pressed ? root.style.labelColorPressed
            : hovered ? root.style.labelColorHovered
            : root.style.labelColorDefault
        // The icon has no pressed colour: while pressed it follows the pointer.
        readonly property color iconColor: !root.enabled ? root.style.iconColorDisabled
            : hovered ? root.style.iconColorHovered
            : root.style.iconColorDefault
    }

    Rectangle {
        id: container

        objectName: "container"

        anchors.fill: parent
        color: d.containerColor
        radius: root.style.cornerRadius
        border.width: root.style.strokeWeight
        border.color: root.style.strokeColor

        Behavior on color {
            ColorAnimation { duration: Theme.sys.motion.durationLong1; easing.type: Easing.OutQuad }
        }
        Behavior on border.color {
            ColorAnimation { duration: Theme.sys.motion.durationLong1; easing.type: Easing.OutQuad }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: content

            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.leftMargin: root.tokens.paddingHorizontal
            Layout.rightMargin: root.tokens.paddingHorizontal
            Layout.topMargin: root.tokens.paddingVertical
            Layout.bottomMargin: root.tokens.paddingVertical
            Layout.preferredWidth: implicitWidth
            Layout.fillHeight: true
            layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            spacing: root.tokens.gap

            VQIcon {
                id: icon

                Layout.preferredWidth: d.iconBox
                Layout.preferredHeight: d.iconBox
                Layout.minimumWidth: d.iconBox
                Layout.alignment: Qt.AlignVCenter
                visible: hasIcon
                color: d.iconColor
            }

            Text {
                id: label

                objectName: "label"

                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: root.tokens.labelFontFamily
                font.pixelSize: root.tokens.labelFontSize
                font.weight: root.tokens.labelFontWeight
                lineHeightMode: Text.FixedHeight
                lineHeight: root.tokens.labelLineHeight
                color: d.labelColor

                Behavior on color {
                    ColorAnimation { duration: Theme.sys.motion.durationLong1; easing.type: Easing.OutQuad }
                }
            }
        }
    }

    MouseArea {
        id: pointer

        objectName: "pointer"

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: root.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: root.clicked()
    }
}
