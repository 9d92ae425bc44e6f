import QtQuick
import QtQuick.Layouts

// One label and its value in a row: "Label:" in grey, the value elided at the right.
RowLayout {
    id: root

    required property string title
    required property string value

    spacing: 8 * resizeAspectRatio

    Text {
        objectName: "lastResultTitle"
        text: root.title + ":"
        textFormat: Text.PlainText
        color: "#878d97"
        font.family: "Ubuntu"
        font.weight: 400
        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
        // The label stays whole; only the value gives up room.
        Layout.minimumWidth: implicitWidth
    }

    Text {
        objectName: "lastResultValue"
        text: root.value
        // Provider, address and interface names come from the network and the system.
        textFormat: Text.PlainText
        color: "#ebeced"
        font.family: "Ubuntu"
        font.weight: 500
        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
        elide: Text.ElideRight
        clip: true
        Layout.fillWidth: true
    }
}
