import QtQuick
import QtQuick.Window

// The program's root: the main window and the overlay window. A plain window until the
// application shell fills it.
Window {
    id: mainWindow
    objectName: "main"
    title: "Velquor"
    width: 1280
    height: 800
    minimumWidth: 640
    minimumHeight: 400
    visible: true
    color: "#101418"

    Text {
        anchors.centerIn: parent
        text: "Velquor"
        color: "#f4f4f4"
        font.pixelSize: 32
    }

    // The in-game overlay window; shown by the overlay when a game needs it.
    Window {
        id: hudWindow
        objectName: "hud"
        title: "Velquor HUD"
        width: 320
        height: 120
        visible: false
        color: "transparent"
        flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
    }
}
