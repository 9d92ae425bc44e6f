import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Window-sized progress display of a long operation: a turning indicator (a green check mark once
// finished), a bold status line and a smaller progress line. Only its owner closes it.
Dialog {
    id: dialog

    property string statusText: ""
    property string statusProgress: ""
    property bool isCompleted: false

    parent: Overlay.overlay
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    anchors.centerIn: parent
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "transparent"
    }

    ColumnLayout {
        anchors.centerIn: parent

        Rectangle {
            id: recCompleted

            objectName: "completedMark"
            width: 80
            height: width
            radius: width
            color: "#22EBA3"
            visible: dialog.isCompleted
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80

            Text {
                anchors.centerIn: parent
                text: "\uf00c"
                color: "#000000"
                font.family: main.fontAwesome
                font.pixelSize: 22 * resizeAspectRatio
            }
        }

        LoadComponent {
            id: loadIndicator

            objectName: "loadIndicator"
            imageWidth: 60
            imageHeight: 60
            visible: !dialog.isCompleted
            // The indicator has no size of its own: give it the ring's room in the column.
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "statusText"
            text: dialog.statusText
            color: "#ffffff"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.bold: true
            wrapMode: Text.WordWrap
            visible: true
            Layout.topMargin: 20
        }

        Label {
            objectName: "statusProgress"
            text: dialog.statusProgress
            color: "#555C68"
            font.family: "Ubuntu"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            visible: true
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
