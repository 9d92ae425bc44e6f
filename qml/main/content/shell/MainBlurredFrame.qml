import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The blurred copy of the page frame behind a modal: one snapshot per opening (the page is
// static under a modal), blurred and masked to the window's corners. Loaded by its Loader in Main
// only while blurred; it reads the window's ids by name. The snapshot and its blur are made at a
// quarter of the frame's size and drawn scaled up, which a blur of this radius does not show: a
// software renderer fills a sixteenth of the pixels for them. The copy is drawn at full size as
// its plain texture, and the window's corners are cut with a shader in the rows that hold them.
//
// The blur is the program's own pyramid of the snapshot (BlurPyramid), so that no effects module
// comes with the copy.
//
// Qt Quick's software renderer runs no shaders: there no copy is made, and the page frame stays
// in view under a translucent cover of the page's colour, cut to the window's corners.
Item {
    id: blurredFrame

    // How much smaller than the frame the snapshot and its blur are made.
    readonly property int reduction: 4
    // The window's corners, which the copy is cut to.
    readonly property real cornerRadius: main.radiusWindow
    // The frame's 70 px in the smaller copy's pixels, as near as the pyramid's levels come to it.
    readonly property real radius: main.blur ? 32 : 0
    readonly property bool drawsBlur: blurredFrame.GraphicsInfo.api !== GraphicsInfo.Software

    // The pyramid's base: its size a multiple of 32, so that each of the five halvings is whole.
    ShaderEffectSource {
        id: frameSnapshot

        width: Math.ceil(blurredFrame.width / blurredFrame.reduction / 32) * 32
        height: Math.ceil(blurredFrame.height / blurredFrame.reduction / 32) * 32
        sourceItem: blurredFrame.drawsBlur ? pageFrame : null
        textureSize: Qt.size(width, height)
        live: false
        hideSource: true
        visible: false
    }

    // Mixed once and kept: the snapshot does not change while the modal is open.
    BlurPyramid {
        id: frameBlur

        width: blurredFrame.width / blurredFrame.reduction
        height: blurredFrame.height / blurredFrame.reduction
        visible: false
        base: frameSnapshot
        radius: blurredFrame.radius
    }

    // The copy as the window shows it, cut to the window's corners. Between the rows the corners
    // take, the corner shader gives the copy's own texels, so there the copy's texture is drawn
    // as it is, clipped to those rows: a software renderer draws a plain texture in a fraction of
    // the time that shader takes, which it then spends on the corners' rows alone.
    Item {
        id: cornersBetween

        objectName: "blurredCopyBetweenCorners"
        y: blurredFrame.cornerRadius
        width: blurredFrame.width
        height: blurredFrame.height - 2 * blurredFrame.cornerRadius
        clip: true
        visible: blurredFrame.drawsBlur

        ShaderEffectSource {
            id: blurredSnapshot

            objectName: "blurredCopyTexture"
            y: -cornersBetween.y
            width: blurredFrame.width
            height: blurredFrame.height
            sourceItem: frameBlur
            textureSize: Qt.size(Math.ceil(frameBlur.width), Math.ceil(frameBlur.height))
            hideSource: true
            smooth: true
        }
    }

    // The rows of the window's top and bottom corners, drawn from the copy's texture with the
    // corners cut as the whole copy drawn with that shader has them.
    component CornerRows: ShaderEffect {
        property var source: blurredSnapshot
        property size itemSize: Qt.size(width, height)
        property rect shown: Qt.rect(0, y / blurredFrame.height, 1, height / blurredFrame.height)
        property real radius: blurredFrame.cornerRadius
        property rect frame: Qt.rect(0, -y, blurredFrame.width, blurredFrame.height)
        // The shader's darkening towards the right edge, which the copy does not take.
        property real shade: 0

        objectName: "blurredCopyCornerRows"
        width: blurredFrame.width
        height: blurredFrame.cornerRadius
        visible: blurredFrame.drawsBlur
        fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
    }

    CornerRows { y: 0 }
    CornerRows { y: blurredFrame.height - blurredFrame.cornerRadius }

    Rectangle {
        objectName: "plainBlurredFrame"

        anchors.fill: parent
        visible: !blurredFrame.drawsBlur
        radius: blurredFrame.cornerRadius
        color: "#CC0B0C0F"
    }
}
