import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's notice that a chosen server is no longer available. Loaded by its Loader in
// Main only when shown; it reads the window's ids by name.
ModalRegionRemovedComponent {
    appId: modalRegionRemovedDialog.appId
    appName: modalRegionRemovedDialog.appName
    category: modalRegionRemovedDialog.category
    countryCode: modalRegionRemovedDialog.countryCode
    server: modalRegionRemovedDialog.server
    Component.onCompleted: open()
    onOpenedChanged: {
        main.resetRouteSettings = false;
        if (opened)
            main.overlay = true;
        else if (!modalDialogForErrorInterface.active)
            main.overlay = false;
    }
    onClosed: {
        modalRegionRemovedDialog.active = false;
        connectionsMessage.processModalQueue();
    }
}
