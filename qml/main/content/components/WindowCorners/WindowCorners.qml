import QtQuick

// The rounded corners of a window that draws its background with its clear colour: the clear
// fills every pixel with that colour at the start of a frame, and a piece at each corner writes
// there what a Rectangle of the colour and `radius` draws over nothing (the colour times the
// rounded shape's anti-aliased coverage, transparent outside it). A Rectangle the size of the
// window is anti-aliased, and so blended: a software renderer draws it over every pixel at each
// frame, where the clear costs next to nothing. The pieces write their pixels without blending:
// they stand first in the window, under everything else, which is then drawn over them as over
// that Rectangle. They follow the item's size.
Item {
    id: root

    // The window's colour, opaque.
    property color color: "transparent"
    property real radius: 0

    // The rounding as drawn: no more than half the shorter side, as a Rectangle draws it.
    readonly property real corner: Math.max(0, Math.min(root.radius, Math.min(root.width, root.height) / 2))
    // A piece: the rounding and its smoothing lie within it; past it the edges are straight, and
    // their outer pixels covered whole.
    readonly property int pieceSize: Math.ceil(root.corner)

    // The same rounded shape, small (where the rounding takes a whole side, as long as it): its
    // corners are the item's, pixel for pixel, and it is drawn only into the pieces' pictures,
    // once, not into the window.
    Rectangle {
        id: shape

        width: Math.min(root.width, 2 * root.pieceSize + 2)
        height: Math.min(root.height, 2 * root.pieceSize + 2)
        radius: root.corner
        color: root.color
        visible: false
    }

    Repeater {
        model: root.pieceSize > 0 ? 4 : 0

        ShaderEffect {
            required property int index
            readonly property bool atRight: index % 2 === 1
            readonly property bool atBottom: index >= 2
            // The default shaders draw a texel of the corner's picture for each pixel, here
            // without blending.
            property var source: picture

            x: atRight ? root.width - width : 0
            y: atBottom ? root.height - height : 0
            width: root.pieceSize
            height: root.pieceSize
            blending: false

            ShaderEffectSource {
                id: picture

                width: root.pieceSize
                height: root.pieceSize
                sourceItem: shape
                sourceRect: Qt.rect(parent.atRight ? shape.width - root.pieceSize : 0,
                                    parent.atBottom ? shape.height - root.pieceSize : 0,
                                    root.pieceSize, root.pieceSize)
                smooth: false
                visible: false
            }
        }
    }
}
