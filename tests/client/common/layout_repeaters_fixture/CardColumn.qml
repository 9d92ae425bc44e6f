import QtQuick
import QtQuick.Layouts

// A type of the module whose root is a layout: a Repeater written inside it is in a layout.
ColumnLayout {
    spacing: 4
}
