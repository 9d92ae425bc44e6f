import QtQuick
import Qt5Compat.GraphicalEffects

// Test stand-in of the shell's opacity mask.
Item {
    id: root

    property var source
    property var maskSource
    property bool cached: false

    OpacityMask {
        anchors.fill: parent
        source: root.source
        maskSource: root.maskSource
        cached: root.cached
    }
}
