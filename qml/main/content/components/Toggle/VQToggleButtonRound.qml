import QtQuick
import velquor

// Pill-shaped toggle button, 34 px high, with a green outline while checked.
VQToggleButtonBase {
    id: root

    radius: 999999
    preferredPadding: 16
    implicitHeight: 34
    checked: false
    bgColor: root.checked ? "#191D24" : "#0B0C0F"

    Rectangle {
        objectName: "outline"
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.color: root.checked ? "#22EBA3" : "#191D24"
    }
}
