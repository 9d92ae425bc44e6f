import QtQuick

// One sample of the widget gallery: a widget in one state with a caption. States that need the
// pointer (hover, press) or focus are produced by the gallery test, which replaces the live
// widget by a snapshot taken while the state held.
Column {
    id: cell

    property string caption: ""
    // "", "hover", "press" or "focus": what the test does to the widget before the snapshot.
    property string action: ""
    property url snapshot
    default property alias content: host.data
    readonly property Item target: host.children.length > 0 ? host.children[0] : null

    spacing: 4

    Item {
        width: Math.max(host.childrenRect.width, 8)
        height: Math.max(host.childrenRect.height, 8)

        Item {
            id: host

            anchors.fill: parent
            visible: cell.snapshot.toString() === ""
        }

        Image {
            visible: cell.snapshot.toString() !== ""
            source: cell.snapshot
        }
    }

    Text {
        text: cell.caption
        color: "#878D97"
        font.pixelSize: 11
    }
}
