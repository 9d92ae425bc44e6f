import QtQuick
import QtQuick.Layouts
import velquor

// Opaque loading screen over an area: the dot-ring spinner, a title and an optional subtitle.
Item {
    id: loadingState

    required property string titleText
    property string subtitleText: ""
    property bool running: true

    anchors.fill: parent

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "#0F1114"
    }

    ColumnLayout {
        objectName: "column"
        anchors.centerIn: parent
        spacing: 12

        VQSpinner {
            objectName: "spinner"
            Layout.alignment: Qt.AlignHCenter
            running: loadingState.running
        }

        Text {
            objectName: "title"
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            text: loadingState.titleText
            color: "#EBECED"
            font.weight: 600
            font.pixelSize: 16
        }

        Text {
            objectName: "subtitle"
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            text: loadingState.subtitleText
            color: "#878D97"
            font.weight: 400
            font.pixelSize: 13
            visible: loadingState.subtitleText.length > 0
        }
    }
}
