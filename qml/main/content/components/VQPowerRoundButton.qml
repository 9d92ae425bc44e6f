import QtQuick
import QtQuick.Controls.Basic
import velquor

// The large round power button of a feature's "off" view.
Rectangle {
    id: root

    property bool loading: false

    signal clicked()

    implicitWidth: 104
    implicitHeight: 104
    width: root.implicitWidth
    height: root.implicitHeight
    radius: root.width / 2
    border.color: !root.enabled ? "#191D24" : "#3B3B3B"

    gradient: Gradient {
        orientation: Gradient.Vertical

        GradientStop {
            position: 0
            color: !root.enabled ? "#191D24" : mouseArea.containsMouse ? "#393939" : "#2d2d2d"
        }

        GradientStop {
            position: 1
            color: !root.enabled ? "#191D24" : mouseArea.containsMouse ? "#292929" : "#242424"
        }
    }

    Text {
        objectName: "glyph"
        text: "\uf011"
        font.family: main.fontAwesome
        font.pixelSize: 28
        color: root.enabled ? "#EBECED" : "#313741"
        anchors.centerIn: parent
        visible: !spinner.visible
    }

    VQSpinner {
        id: spinner

        width: 50
        height: 50
        anchors.centerIn: parent
        visible: root.loading
        running: spinner.visible
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled && !root.loading
        cursorShape: mouseArea.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
