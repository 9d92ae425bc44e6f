import QtQuick
import velquor

// An icon glyph centred on a faint round background of the same colour.
Item {
    id: root

    property string icon: "\uf056"
    property string color: "#878D97"
    property alias fontFamily: _icon.font.family

    implicitWidth: 24
    implicitHeight: 24

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        anchors.margins: 2
        radius: width / 2
        color: root.color
        opacity: 0.1
    }

    Text {
        id: _icon

        objectName: "glyph"
        anchors.centerIn: parent
        text: root.icon
        color: root.color
        font.pixelSize: 13
        font.family: main.fontAwesome
    }
}
