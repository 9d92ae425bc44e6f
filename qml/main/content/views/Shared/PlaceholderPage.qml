import QtQuick
import velquor

// The frame of a page whose own content has not landed yet: its header and one line that says so.
Velquor_Page {
    id: page

    property string note: qsTr("This page is being built.")

    content: [
        Text {
            width: parent ? parent.width : 0
            text: page.note
            textFormat: Text.PlainText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
        }
    ]
}
