import QtQuick

// A plain dark card with rounded corners; whatever is written inside it becomes its content.
Rectangle {
    id: root

    default property alias content: contentItem.data

    radius: 4
    color: "#111317"

    Item {
        id: contentItem

        anchors.fill: parent
    }
}
