pragma Singleton
import QtQuick

// Test stand-in of the shell's layer order constants.
QtObject {
    readonly property int sidebarNavbarZ: 10
    readonly property int alertZ: 20
    readonly property int popupZ: 30
    readonly property int coverZ: 40
    readonly property int blurZ: 90
    readonly property int appBorderZ: 100
}
