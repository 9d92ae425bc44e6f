import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The login page's wait for the single sign-on in the browser. Loaded by its Loader in Login only
// when shown; it reads the page's ids by name.
LoadingSSOModal {
    serviceName: loginScreen.currentSSOService
    manualAddress: modalLoadingSSO.ssoAddress
    Component.onCompleted: open()
    onOpened: main.overlay = true
    onClosed: {
        modalLoadingSSO.active = false;
        main.overlay = false;
    }
}
