import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The notice that the password has expired. Loaded by its Loader in PagesLoader only when shown; it
// reads the window's ids by name.
ModalComponent {
    headerText: qsTr("Your password has expired")
    bodyText: qsTr("For security reasons we need you to reset your password.")
    subBodyText: qsTr("You will now be disconnected, your connections will be interrupted.") + "\n"
                 + qsTr("Login again with your new password to continue using.")
    buttonRightText: qsTr("Reset password")
    buttonRightIcon: "\uf08e"
    buttonLeftText: ""
    dialogWidth: 500
    isRightButtonFocused: true
    shouldCloseOnEscape: false
    Component.onCompleted: open()
    onOpenedChanged: {
        if (opened) {
            main.blur = true;
            main.overlay = true;
        }
    }
    onRightButtonClicked: {
        AppController.openUrl(main.webSiteUrl + "/password/reset");
        LoginController.logout(true);
        close();
    }
    onClosed: {
        modalPasswordExpired.active = false;
        main.blur = false;
        main.overlay = false;
    }
}
