import QtQuick
import Qt5Compat.GraphicalEffects

// A blurred rounded-rectangle shadow behind an item of the same geometry. Keeps the members of
// Qt Quick Effects' RectangularShadow (blur, color, offset, radius, spread) so that users of this
// item stay the same when that type becomes available; drawn here with a rectangular glow.
Item {
    id: root

    property real blur: 10
    property color color: "black"
    property vector2d offset: Qt.vector2d(0, 0)
    property real radius: 0
    property real spread: 0

    RectangularGlow {
        x: root.offset.x - root.spread
        y: root.offset.y - root.spread
        width: root.width + 2 * root.spread
        height: root.height + 2 * root.spread
        glowRadius: root.blur / 2
        spread: 0
        color: root.color
        cornerRadius: root.radius + root.spread + glowRadius
    }
}
