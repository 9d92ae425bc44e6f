import QtQuick

// Per-state colours, corner radius and border of an icon button; a variant sets what it uses.
QtObject {
    property color containerColorDefault: "transparent"
    property color containerColorDisabled: "transparent"
    property color containerColorHovered: "transparent"
    property color containerColorPressed: "transparent"
    property real cornerRadius: 0
    property color iconColorDefault: "transparent"
    property color iconColorDisabled: "transparent"
    property color iconColorHovered: "transparent"
    // Per state, because the outlined variant drops its border under the pointer.
    property color strokeColorDefault: "transparent"
    property color strokeColorDisabled: "transparent"
    property color strokeColorHovered: "transparent"
    property real strokeWeight: 0
}
