import QtQuick

// A blurred rounded-rectangle shadow behind an item of the same geometry. Keeps the members of
// Qt Quick Effects' RectangularShadow (blur, color, offset, radius, spread) so that users of this
// item stay the same when that type becomes available. Drawn in one pass by a shader of the
// widgets' own, over the shadow's rectangle grown by the blur and the corners: no effects module
// comes with it (the graphical effects' glow brings one that loads a shader compiler, several MiB
// resident for the rest of the run).
Item {
    id: root

    property real blur: 10
    property color color: "black"
    property vector2d offset: Qt.vector2d(0, 0)
    property real radius: 0
    property real spread: 0

    ShaderEffect {
        id: shadow

        objectName: "rectangularShadow"

        // The shadow's rectangle before the blur, and how far the blur reaches past it.
        readonly property real baseWidth: root.width + 2 * root.spread
        readonly property real baseHeight: root.height + 2 * root.spread
        readonly property real reach: root.blur / 2
        // The corners' radius grows with the blur, as a blurred rectangle's corners do; it is
        // kept under half the blurred rectangle's shorter side.
        readonly property real cornerRadius: Math.max(0, Math.min(root.radius + root.spread + reach,
                                                                   Math.min(baseWidth, baseHeight) / 2 + reach))
        readonly property real rise: reach + 2 * cornerRadius

        property color color: root.color
        property vector2d edge: Qt.vector2d(width > 0 ? rise / width : 0, height > 0 ? rise / height : 0)

        x: root.offset.x - root.spread - reach - cornerRadius
        y: root.offset.y - root.spread - reach - cornerRadius
        width: baseWidth + 2 * reach + 2 * cornerRadius
        height: baseHeight + 2 * reach + 2 * cornerRadius
        fragmentShader: "qrc:/qt/qml/Velquor/Widgets/shaders/rectangularshadow.frag.qsb"
    }
}
