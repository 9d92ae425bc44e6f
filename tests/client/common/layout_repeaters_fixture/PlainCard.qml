import QtQuick

// Whatever is written inside this card lands in a plain item, which lays nothing out.
Rectangle {
    default property alias content: inner.data

    Item {
        id: inner

        anchors.fill: parent
    }
}
