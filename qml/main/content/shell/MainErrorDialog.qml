import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's generic dialog for the queue of the error interface and the shell's own
// items. Loaded by its Loader in Main only when shown; it reads the window's ids by name.
ModalComponent {
    headerText: modalDialogForErrorInterface.headerText
    headerTextFormat: Text.PlainText
    bodyText: modalDialogForErrorInterface.richText
              ? modalDialogForErrorInterface.bodyText
              : connectionsMessage.escapeText(modalDialogForErrorInterface.bodyText)
    subBodyText: modalDialogForErrorInterface.richText
                 ? modalDialogForErrorInterface.subBodyText
                 : connectionsMessage.escapeText(modalDialogForErrorInterface.subBodyText)
    buttonLeftText: modalDialogForErrorInterface.buttonLeftText
    buttonRightText: modalDialogForErrorInterface.buttonRightText
    dialogWidth: modalDialogForErrorInterface.dialogWidth
    isLeftButtonFocused: modalDialogForErrorInterface.isLeftButtonFocused
    isRightButtonFocused: !modalDialogForErrorInterface.isLeftButtonFocused
    // Takes the keyboard, so that Escape closes it.
    focus: true
    Component.onCompleted: {
        main.overlay = true;
        open();
    }
    onOpenedChanged: {
        if (!blurComponent.active)
            main.overlay = opened;
    }
    onRightButtonClicked: {
        if (connectionsMessage.currentFromCore())
            ErrorInterface.rightButtonClicked();
        close();
    }
    onLeftButtonClicked: {
        var item = connectionsMessage.currentModalItem;
        if (item && item.actionLeft === "winDivertAction") {
            if (!GeneralSettingsController.ndisInstalled) {
                close();
                pagesLoader.navigate("views/GeneralSettings/GeneralSettings", "GeneralSettings",
                                     { scrollToPacketsRedirection: true, openNdisInstallModal: true });
                return;
            }
            GeneralSettingsController.packetRedirectionMethod = "winpkf";
        } else if (connectionsMessage.currentFromCore()) {
            ErrorInterface.leftButtonClicked();
        }
        close();
    }
    onClosed: {
        var fromCore = connectionsMessage.currentFromCore();
        modalDialogForErrorInterface.active = false;
        // Cleared before the interface hears of the close: it may hand over its next
        // dialog at once, which then becomes the current item.
        connectionsMessage.currentModalItem = null;
        if (fromCore)
            ErrorInterface.dismissed();
        connectionsMessage.processModalQueue();
    }
}
