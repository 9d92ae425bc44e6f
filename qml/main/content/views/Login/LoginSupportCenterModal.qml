import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The login form's way to the support center. Loaded by its Loader in LoginFormRect only when
// shown; it reads the form's ids by name.
ModalSupportCenter {
    parent: Overlay.overlay
    modal: true
    errorDetailsText: formRectangle.lastBackendRawMessage
    Component.onCompleted: open()
    onClosed: supportCenterModal.active = false
}
