import QtQuick

// An opaque colour filling the item inside corners rounded to `radius`: the pixels of a
// Rectangle of that colour, radius and size, with the item's children over it. A rounded
// Rectangle is anti-aliased, and an anti-aliased shape is blended: the renderer draws all that
// lies under it as well, which a software renderer pays for at every pixel of every frame. Here
// only the bands along the edges, where the rounding and its anti-aliasing lie, are drawn from
// the rounded shape (each band shows its part of one); the rest is one opaque rectangle, and
// what it covers is not drawn. For a large surface over others, such as a drawer over the page.
// The bands reach into the rectangle where the shape is opaque, so that no seam opens between
// them on a fraction of a pixel; seen through an opacity below 1 that overlap would show, so the
// surface is one that shows at full opacity.
Item {
    id: root

    property color color: "transparent"
    property real radius: 0

    // The straight edges' anti-aliasing lies within their outer pixel.
    readonly property int edge: 2
    // The rounding as drawn: no more than half the shorter side, as a Rectangle draws it.
    readonly property real corner: Math.max(0, Math.min(root.radius, Math.min(root.width, root.height) / 2))
    // The height of the top and the bottom band: the rounding's and a pixel more. Between them
    // lie the bands of the left and the right edge; the bands meet without overlapping, so that
    // no pixel of the rounded shape is drawn twice.
    readonly property real bandHeight: Math.min(Math.ceil(root.corner) + 1, root.height / 2)

    Rectangle {
        x: root.edge
        y: root.corner
        width: root.width - 2 * root.edge
        height: root.height - 2 * root.corner
        color: root.color
    }

    Repeater {
        model: 4

        Item {
            required property int index
            readonly property bool across: index < 2

            // A pixel past the item's outer edges: on a fraction of a pixel, the anti-aliasing of
            // an edge reaches beyond it.
            x: index === 3 ? root.width - root.edge - 1 : -1
            y: index === 0 ? -1 : (index === 1 ? root.height - root.bandHeight : root.bandHeight)
            width: across ? root.width + 2 : root.edge + 2
            height: across ? root.bandHeight + 1 : Math.max(0, root.height - 2 * root.bandHeight)
            clip: true

            Rectangle {
                x: -parent.x
                y: -parent.y
                width: root.width
                height: root.height
                radius: root.radius
                color: root.color
            }
        }
    }
}
