import QtQuick

// Root of one theme: a further theme is another ThemeBase with sys and comp trees of the same shape.
QtObject {
    property QtObject comp: null
    required property string name
    property QtObject sys: null
}
