import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The program's check box. A click anywhere on it asks for the opposite state: with
// `autoToggle` the box applies it itself before reporting it through `clickedImpl`; without it
// the page keeps `checked` under its own control.
CheckBox {
    id: checkbox

    property bool autoToggle: true
    property real rectWidth: 16
    property real rectHeight: 16
    property bool sectionType: false
    property string textColor: ""
    property alias indicatorText: indicatorText

    signal change(string action, bool value, string key)
    signal clickedImpl(bool value)

    implicitWidth: checkbox.rectWidth
    implicitHeight: checkbox.rectHeight

    onCheckStateChanged: function(action, value, key) {
        checkbox.change(action === undefined ? "" : action, !!value, key === undefined ? "" : key);
    }

    indicator: Rectangle {
        id: bgCheck

        radius: 3
        implicitWidth: checkbox.rectWidth
        implicitHeight: checkbox.rectHeight
        color: checkbox.checked ? "#4EEFB5" : "transparent"
        border.width: 1
        border.color: checkbox.checked ? "#000000" : "#555c68"

        Text {
            id: indicatorText

            anchors.centerIn: parent
            color: "#000000"
            visible: checkbox.checked
            text: checkbox.sectionType ? "\uf068" : "\uf00c"
            font.family: main.fontAwesome
            font.pixelSize: 15 * resizeAspectRatio
        }
    }

    contentItem: Label {
        text: checkbox.text
        font: checkbox.font
        color: checkbox.textColor
        rightPadding: 12
    }

    MouseArea {
        x: 0
        y: 0
        width: checkbox.width
        height: checkbox.height
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            const requested = !checkbox.checked;
            if (checkbox.autoToggle)
                checkbox.checked = requested;
            checkbox.clickedImpl(requested);
        }
    }
}
