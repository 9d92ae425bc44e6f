import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A small notice: a glyph of the icon font and a word-wrapped message in one colour, on a rounded
// rectangle. Sizes follow the window's scale; the message's pixel size does not.
Rectangle {
    id: warningComponent

    property string backgroundColor: "#FFCC00"
    property string borderColor: "transparent"
    property int borderRadius: 4
    property int fontSize: 14
    property int iconWidth: 20 * main.resizeAspectRatio
    property int iconHeight: 20 * main.resizeAspectRatio
    property string iconSource: ""
    required property string messageText
    property string textColor: "#878D97"

    width: 300 * main.resizeAspectRatio
    height: 70 * main.resizeAspectRatio
    color: warningComponent.backgroundColor
    radius: warningComponent.borderRadius
    border.color: warningComponent.borderColor

    RowLayout {
        anchors.fill: parent
        spacing: 10 * main.resizeAspectRatio

        Text {
            objectName: "warningIcon"
            text: warningComponent.iconSource
            color: warningComponent.textColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 10)
            Layout.preferredWidth: warningComponent.iconWidth
            Layout.preferredHeight: warningComponent.iconHeight
            Layout.leftMargin: 15 * main.resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
        }

        Label {
            objectName: "warningMessage"
            text: warningComponent.messageText
            color: warningComponent.textColor
            font.pixelSize: warningComponent.fontSize
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.rightMargin: 5 * main.resizeAspectRatio
        }
    }
}
