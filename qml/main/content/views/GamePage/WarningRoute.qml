import QtQuick
import QtQuick.Controls.Basic
import velquor

// The amber banner that warns against routing a game over a single route. Its user gives it its
// width and visibility; its height follows the wrapped text.
Rectangle {
    color: "#312408"
    radius: 8
    border.width: 1
    border.color: "#946B18"
    implicitHeight: labelWarningText.paintedHeight + 10

    Text {
        id: iconWarning

        objectName: "iconWarning"
        text: "\uf05a"
        color: "#F7B228"
        font.family: main.fontAwesome
        font.pixelSize: Math.max(18 * main.resizeAspectRatio, 14)
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        id: labelWarningText

        objectName: "labelWarningText"
        text: qsTr("We don't recommend using only one route unless you have limited bandwidth. <b> Your game experience may suffer </b>")
        textFormat: Text.RichText
        color: "#FFFFFF"
        font.weight: 400
        font.bold: false
        font.pixelSize: Math.max(12 * main.resizeAspectRatio, 11)
        wrapMode: Text.WordWrap
        anchors.left: iconWarning.right
        anchors.leftMargin: 5 * main.resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 8 * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
    }
}
