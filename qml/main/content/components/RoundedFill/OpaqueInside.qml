import QtQuick

// The inside of a rounded surface, drawn opaque in the surface's colour over it: the renderer
// then skips what lies under the surface (the page behind, a dim cover and the rounded surface's
// own inside, all blended) instead of painting it for every frame. Made a child of the surface,
// it keeps a pixel in from the edges, which the surface smooths: a drawer or a panel stands
// between pixels at some scales and while it slides. Unlike RoundedFill, the surface stays whole
// under it, so that hiding this leaves the surface as it was.
Item {
    id: root

    property real radius: 0
    property color color: "transparent"

    anchors.fill: parent
    anchors.margins: 1

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: root.radius - 1
        anchors.bottomMargin: root.radius - 1
        antialiasing: false
        color: root.color
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: root.radius - 1
        anchors.rightMargin: root.radius - 1
        antialiasing: false
        color: root.color
    }
}
