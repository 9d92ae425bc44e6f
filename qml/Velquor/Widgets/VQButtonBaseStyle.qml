import QtQuick

// Per-state colours, corner radius and border of a labelled button; a variant sets what it uses.
QtObject {
    property color containerColorDefault: "transparent"
    property color containerColorDisabled: "transparent"
    property color containerColorHovered: "transparent"
    property color containerColorPressed: "transparent"
    property real cornerRadius: 0
    property color iconColorDefault: "transparent"
    property color iconColorDisabled: "transparent"
    property color iconColorHovered: "transparent"
    property color labelColorDefault: "transparent"
    property color labelColorDisabled: "transparent"
    property color labelColorHovered: "transparent"
    property color labelColorPressed: "transparent"
    property color strokeColor: "transparent"
    property real strokeWeight: 0
}
