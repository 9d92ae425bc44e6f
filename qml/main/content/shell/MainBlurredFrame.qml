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
// only while blurred; it reads the window's ids by name.
Item {
    id: blurredFrame

    clip: true
    layer.enabled: true
    layer.effect: OpacityMaskComponent {
        maskSource: fastBlurMask
    }

    ShaderEffectSource {
        id: frameSnapshot

        anchors.fill: parent
        sourceItem: rowLayoutMain
        live: false
        hideSource: true
        visible: false
    }

    // Blurred once and kept: the snapshot does not change while the modal is open.
    FastBlur {
        anchors.fill: parent
        source: frameSnapshot
        radius: main.blur ? 70 : 0
        cached: true
    }

    Rectangle {
        id: fastBlurMask

        anchors.fill: parent
        radius: 20
        visible: false
        layer.enabled: true
        layer.smooth: true
    }
}
