import QtQuick

// A titled row of gallery cells.
Column {
    id: row

    property string title: ""
    default property alias cells: flow.data

    width: parent ? parent.width : 0
    spacing: 6

    Text {
        text: row.title
        color: "#EBECED"
        font.pixelSize: 13
        font.bold: true
    }

    Flow {
        id: flow

        width: row.width
        spacing: 16
    }
}
