import QtQuick
import QtQuick.Layouts as QQL
import QtQuick.Layouts

// The layout-repeater check's fixture (read by the check, never loaded): each Repeater that the
// check must find is marked "finds" on its line; the others must pass, or not be in a layout.
Item {
    id: root

    property var entries: []
    property int rows: 3
    readonly property var catalogue: [qsTr("One"), qsTr("Two")]

    component Strip: RowLayout {
        spacing: 2
    }

    function count() {
        // Text that looks like an element in script is none: Repeater { model: root.entries }
        const made = "Repeater { model: root.entries }";
        if (made.length > 0) {
            return 2;
        }
        return 0;
    }

    ColumnLayout {
        Behavior on opacity {
            NumberAnimation {
                duration: 100
            }
        }

        Repeater { // finds
            model: [qsTr("First"), qsTr("Second")]

            Text {
                required property string modelData

                text: modelData
            }
        }

        Repeater { model: root.entries } // finds

        Repeater { // finds
            model: root.ready
                   ? root.entries
                   : []
        }

        Repeater { // finds
            model: [root.first, root.second]
        }

        Repeater { // finds
            model: [`${root.first}`]
        }

        Repeater { // finds
            model: {
                return root.entries;
            }
        }

        Repeater { // finds
            model: ListModel {
                ListElement {
                    name: "a"
                }
            }
        }

        Repeater { // finds
            id: scripted
        }

        Repeater { // finds
            model: root.catalogue.filter(entry => entry.length > 0)
        }

        // Passes: counts.
        Repeater {
            model: 3
        }

        Repeater {
            model: root.entries.length
        }

        Repeater {
            model: Math.max(0, root.count())
        }

        Repeater {
            model: Array.isArray(root.entries) ? root.entries.length : 0
        }

        Repeater {
            model: root.entries && root.entries.length
        }

        Repeater {
            model: (root.rows + 1) * 2
        }

        Repeater {
            model: Page.Total
        }

        Repeater {
            model: root.rows
        }

        Repeater {
            model: root.entries.slice(1).length
        }

        // Passes: literal arrays of constants.
        Repeater {
            model: ["minPing", "avgPing"]
        }

        Repeater {
            model: [{ mode: 0, glyph: "\uf03a", on: true }, { mode: -1, glyph: "b", on: null }]
        }

        // A count whose delegates are themselves Repeaters: they land in the column too.
        Repeater {
            model: 2

            Repeater { // finds
                model: root.entries
            }
        }

        Repeater {
            model: 2

            delegate: Repeater { // finds
                model: root.catalogue
            }
        }

        // Not in a layout: in an item of the column, a Loader's component, a Component.
        Item {
            Repeater {
                model: root.catalogue
            }
        }

        Loader {
            sourceComponent: Repeater {
                model: root.catalogue
            }
        }

        Component {
            id: later

            Repeater {
                model: root.catalogue
            }
        }
    }

    RowLayout {
        Repeater { // finds
            model: root.entries
        }
    }

    GridLayout {
        columns: 2

        Repeater { // finds
            model: [{ key: "a", text: qsTr("A") }]
        }
    }

    StackLayout {
        Repeater { // finds
            model: root.entries.filter(entry => !!entry)
        }
    }

    QQL.ColumnLayout {
        Repeater { model: root.entries } // finds
    }

    // Types of ours whose children land in a layout.
    CardColumn {
        Repeater { // finds
            model: root.entries
        }
    }

    FramedCard {
        Repeater { // finds
            model: root.catalogue
        }
    }

    Strip {
        Repeater { // finds
            model: root.catalogue
        }
    }

    // Positioners and plain items lay out nothing of theirs.
    Column {
        Repeater {
            model: root.catalogue
        }
    }

    PlainCard {
        Repeater {
            model: root.catalogue
        }
    }

    ListView {
        model: root.entries

        delegate: ColumnLayout {
            Repeater {
                model: 2
            }
        }
    }

    Component.onCompleted: scripted.model = root.entries
}
