import QtQuick
import Velquor.DesignTokens

// The picture of an application cropped into a rounded square, with an optional connected dot.
// Qt Quick's software renderer runs no shaders: there the crop is drawn with square corners.
Item {
    id: root

    enum Size {
        Small,
        Medium,
        Big
    }

    property alias iconSource: picture.source
    property int size: VQAppThumbnail.Size.Big
    property bool connected: true

    readonly property var sizeData: {
        switch (size) {
        case VQAppThumbnail.Size.Small:
            return {
                side: Theme.comp.appThumbnail.smallContainerWidth,
                radius: Theme.comp.appThumbnail.smallContainerCornerRadius,
                dot: Theme.comp.appThumbnail.indicatorContainerSizeSmWidth
            };
        case VQAppThumbnail.Size.Medium:
            return {
                side: Theme.comp.appThumbnail.mediumContainerWidth,
                radius: Theme.comp.appThumbnail.mediumContainerCornerRadius,
                dot: Theme.comp.appThumbnail.indicatorContainerSizeLgWidth
            };
        default:
            return {
                side: Theme.comp.appThumbnail.bigContainerWidth,
                radius: Theme.comp.appThumbnail.bigContainerCornerRadius,
                dot: Theme.comp.appThumbnail.indicatorContainerSizeLgWidth
            };
        }
    }

    implicitWidth: sizeData.side
    implicitHeight: sizeData.side

    QtObject {
        id: d

        readonly property int indicatorMargin: 4
    }

    // Only the source of the mask effect; never drawn itself.
    Image {
        id: picture

        objectName: "picture"

        anchors.fill: parent
        source: "qrc:/qt/qml/velquor/content/assets/images/image-app-logo.png"
        fillMode: Image.PreserveAspectCrop
        smooth: true
        visible: false
    }

    Rectangle {
        id: mask

        objectName: "mask"

        anchors.fill: parent
        radius: root.sizeData.radius
        visible: false
        layer.enabled: true
        layer.smooth: true
    }

    // The picture as laid out: its texture alone would be the whole picture, not its crop. Drawn
    // itself where the mask is not.
    ShaderEffectSource {
        id: croppedPicture

        objectName: "squarePicture"

        anchors.fill: picture
        sourceItem: picture
        visible: root.GraphicsInfo.api === GraphicsInfo.Software
    }

    // The picture through the mask's alpha, with the widgets' own shader.
    ShaderEffect {
        objectName: "maskedPicture"

        property var source: croppedPicture
        property var maskSource: mask

        anchors.fill: picture
        visible: !croppedPicture.visible
        fragmentShader: "qrc:/qt/qml/Velquor/Widgets/shaders/opacitymask.frag.qsb"
    }

    Rectangle {
        id: dot

        objectName: "dot"

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: d.indicatorMargin
        anchors.rightMargin: d.indicatorMargin
        width: root.sizeData.dot
        height: root.sizeData.dot
        radius: Theme.comp.appThumbnail.indicatorContainerCornerRadius
        color: Theme.comp.appThumbnail.indicatorContainerColor
        visible: root.connected
    }
}
