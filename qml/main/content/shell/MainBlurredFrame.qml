import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor
import Qt5Compat.GraphicalEffects

// The blurred copy of the page frame behind a modal: one snapshot per opening (the page is
// static under a modal), blurred and masked to the window's corners. Loaded by its Loader in Main
// only while blurred; it reads the window's ids by name. The snapshot and its blur are made at a
// quarter of the frame's size and drawn scaled up, which a blur of this radius does not show: a
// software renderer fills a sixteenth of the pixels for them, and the corners are cut in the one
// full-size pass that draws the copy.
Item {
    id: blurredFrame

    // How much smaller than the frame the snapshot and its blur are made.
    readonly property int reduction: 4

    ShaderEffectSource {
        id: frameSnapshot

        width: blurredFrame.width / blurredFrame.reduction
        height: blurredFrame.height / blurredFrame.reduction
        sourceItem: pageFrame
        textureSize: Qt.size(Math.ceil(width), Math.ceil(height))
        live: false
        hideSource: true
        visible: false
    }

    // Blurred once and kept: the snapshot does not change while the modal is open. The radius is
    // the frame's 70 px in the smaller copy's pixels, as near as the blur's levels come to it.
    FastBlur {
        id: frameBlur

        width: frameSnapshot.width
        height: frameSnapshot.height
        source: frameSnapshot
        radius: main.blur ? 32 : 0
        visible: false
    }

    ShaderEffectSource {
        id: blurredSnapshot

        width: frameSnapshot.width
        height: frameSnapshot.height
        sourceItem: frameBlur
        textureSize: Qt.size(Math.ceil(width), Math.ceil(height))
        hideSource: true
        visible: false
        smooth: true
    }

    ShaderEffect {
        property var source: blurredSnapshot
        property size itemSize: Qt.size(width, height)
        property rect shown: Qt.rect(0, 0, 1, 1)
        property real radius: 20
        property rect frame: Qt.rect(0, 0, width, height)
        // The shader's darkening towards the right edge, which the copy does not take.
        property real shade: 0

        anchors.fill: parent
        fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
    }
}
