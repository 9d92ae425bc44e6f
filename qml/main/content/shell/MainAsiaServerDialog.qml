import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's offer to move the apps from the Asian to the Oceanian servers. Loaded by its
// Loader in Main only when shown; it reads the window's ids by name.
ModalComponent {
    dialogWidth: 517
    headerText: modalDialogForAsiaAutomaticFSDialog.headerText
    bodyText: modalDialogForAsiaAutomaticFSDialog.bodyText
    buttonLeftText: modalDialogForAsiaAutomaticFSDialog.buttonLeftText
    buttonRightText: modalDialogForAsiaAutomaticFSDialog.buttonRightText
    isLeftButtonFocused: modalDialogForAsiaAutomaticFSDialog.isLeftButtonFocused
    isRightButtonFocused: modalDialogForAsiaAutomaticFSDialog.isRightButtonFocused
    Component.onCompleted: {
        blurComponent.active = false;
        main.blur = true;
        open();
    }
    onOpenedChanged: main.blur = opened
    onLeftButtonClicked: {
        AppController.migrateAppsFromAsiaToOceania();
        close();
    }
    onRightButtonClicked: close()
    onClosed: {
        modalDialogForAsiaAutomaticFSDialog.active = false;
        main.blur = false;
        connectionsMessage.processModalQueue();
    }
}
