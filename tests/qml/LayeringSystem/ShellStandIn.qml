import QtQuick
import QtQuick.Controls
import Velquor.LayeringSystem

// Stand-in for the main window's share in showing snackbars: exactly one snackbar layer in the
// window's overlay, above every page, filling it.
Item {
    id: shell

    property alias snackbarLayer: snackbarLayer

    VQSnackbarLayer {
        id: snackbarLayer

        parent: shell.Overlay.overlay
        z: 1
        anchors.fill: parent
    }
}
