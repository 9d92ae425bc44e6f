import QtQuick
import QtQuick.Layouts

// Whatever is written inside this card lands in its column.
Rectangle {
    id: card

    default property alias content: column.data

    color: "#111317"

    ColumnLayout {
        id: column

        anchors.fill: parent
    }
}
