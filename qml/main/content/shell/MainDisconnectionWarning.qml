import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's warning before an optimized connection is turned off. Loaded by its Loader in
// Main only when shown; it reads the window's ids by name.
ModalComponent {
    id: disconnectionWarning

    property string appName: ""
    property var acceptCb
    property var rejectCb

    headerText: qsTr("Turn off optimization for %1").arg(disconnectionWarning.appName)
    bodyText: qsTr("This connection will be stopped. To optimize it again, you\u2019ll need to turn the toggle back on.")
    subBodyText: qsTr("Do you want to continue?")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Yes, turn off")
    isRightButtonFocused: true
    isLeftButtonFocused: false
    focus: true
    closePolicy: Popup.NoAutoClose
    Component.onCompleted: open()
    onOpenedChanged: {
        if (!blurComponent.active)
            main.overlay = opened;
        if (!opened) {
            disconnectionWarning.acceptCb = undefined;
            disconnectionWarning.rejectCb = undefined;
        }
    }
    onRightButtonClicked: {
        if (typeof disconnectionWarning.acceptCb === "function")
            disconnectionWarning.acceptCb();
        close();
    }
    onLeftButtonClicked: {
        if (typeof disconnectionWarning.rejectCb === "function")
            disconnectionWarning.rejectCb();
        close();
    }
    onRejected: {
        if (typeof disconnectionWarning.rejectCb === "function")
            disconnectionWarning.rejectCb();
    }
    onClosed: {
        modalDisconnectionWarningDialog.active = false;
        connectionsMessage.processModalQueue();
    }
}
