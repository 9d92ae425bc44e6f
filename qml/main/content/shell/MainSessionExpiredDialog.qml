import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's notice that the session has expired. Loaded by its Loader in Main only when
// shown; it reads the window's ids by name.
ModalComponent {
    headerText: qsTr("Your session has expired")
    bodyText: "<font color='#EBECED'><b>" + qsTr("Please log in again") + "</b></font>"
    buttonRightText: qsTr("Ok, close")
    buttonLeftText: ""
    dialogWidth: 581
    Component.onCompleted: open()
    onOpenedChanged: main.blur = opened
    onRightButtonClicked: close()
    onClosed: {
        modalDialogForReuseDetected.active = false;
        connectionsMessage.processModalQueue();
    }
}
