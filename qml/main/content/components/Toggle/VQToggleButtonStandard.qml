import QtQuick
import velquor

// Toggle button 44 px high with 4 px corners and a green outline while checked.
VQToggleButtonBase {
    id: root

    radius: 4
    preferredPadding: 16
    implicitHeight: 44
    checked: false
    bgColor: "#191D24"
    hoverBgColor: "#242933"
    notSelectedTextColor: "#EBECED"

    Rectangle {
        objectName: "outline"
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.color: root.checked ? "#22EBA3" : "transparent"
    }
}
