import QtQuick
import velquor

// `source` blurred by `radius` (in pixels, up to 64), over the item. With `transparentBorder` the
// blur spreads 64 px past the item's edges, as over transparent pixels around the source; without
// it the picture's edge pixels reach outwards. Drawn through BlurPyramid, with the program's own
// shaders only. Qt Quick's software renderer runs no shaders: there the item is filled with
// `plainColor` instead, within corners of `plainRadius` (nothing unless a colour is given).
Item {
    id: blur

    property var source
    property real radius: 0
    property bool transparentBorder: false
    property color plainColor: "transparent"
    property real plainRadius: 0

    readonly property int border: blur.transparentBorder ? 64 : 0
    readonly property bool drawsBlur: blur.GraphicsInfo.api !== GraphicsInfo.Software

    SourceProxy {
        id: sourceProxy

        input: blur.drawsBlur ? blur.source : undefined
    }

    // The source as it stands over the item.
    ShaderEffect {
        id: picture

        property var source: sourceProxy.output

        anchors.fill: parent
        visible: false
    }

    // The pyramid's base: the picture with its border, its sides made multiples of 32.
    ShaderEffectSource {
        id: base

        width: Math.ceil(blurred.width / 32) * 32
        height: Math.ceil(blurred.height / 32) * 32
        sourceItem: blur.drawsBlur ? picture : null
        sourceRect: blur.transparentBorder ? Qt.rect(-blur.border, -blur.border, blurred.width, blurred.height)
                                           : Qt.rect(0, 0, 0, 0)
        hideSource: true
        visible: false
        smooth: blur.radius > 0
    }

    BlurPyramid {
        id: blurred

        objectName: "blurPyramid"
        x: -blur.border
        y: -blur.border
        width: blur.width + 2 * blur.border
        height: blur.height + 2 * blur.border
        visible: blur.drawsBlur
        base: base
        radius: blur.radius
    }

    Rectangle {
        objectName: "plainBlur"

        anchors.fill: parent
        visible: !blur.drawsBlur && blur.plainColor.a > 0
        radius: blur.plainRadius
        color: blur.plainColor
    }
}
