import QtQuick
import QtQuick.Controls
import Velquor.LayeringSystem

// Stand-in for the main window's share in showing snackbars: exactly one snackbar layer, beside
// the window's overlay and above it, filling the window.
Item {
    id: shell

    property alias snackbarLayer: snackbarLayer

    VQSnackbarLayer {
        id: snackbarLayer

        parent: shell.Overlay.overlay ? shell.Overlay.overlay.parent : shell
        z: shell.Overlay.overlay ? shell.Overlay.overlay.z + 1 : 0
        anchors.fill: parent
    }
}
