import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A bandwidth typed by hand, in whole Mbps; outlined in red while what it holds is refused.
TextField {
    id: field

    property bool invalid: false

    Layout.fillWidth: true
    Layout.preferredHeight: 48
    font.pixelSize: 14
    font.family: "Ubuntu"
    color: "#ffffff"
    verticalAlignment: TextInput.AlignVCenter
    placeholderTextColor: "#555C68"
    inputMethodHints: Qt.ImhDigitsOnly

    background: Rectangle {
        radius: 6
        color: "#191D24"
        border.width: field.invalid ? 1 : 0
        border.color: field.invalid ? "#EC4046" : "transparent"
    }
}
