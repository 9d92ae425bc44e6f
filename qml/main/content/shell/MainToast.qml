import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's persistent toast. Loaded by its Loader in Main only when shown; it reads the
// window's ids by name.
ToastMessageComponent {
    auxMessage: toastMessageAutoHide.auxMessage !== "" ? toastMessageAutoHide.auxMessage : toastMessage.auxMessage
    borderColor: toastMessage.borderColor
    color: toastMessage.color
    iconColor: toastMessage.iconColor
    isNoInternetToast: toastMessage.isNoInternetToast
    visible: pagesLoader.currentPage !== "Login" && pagesLoader.currentPage !== "LoadingScreen"
             && main.isToastVisible && !main.blur
    onButtonAction: {
        if (typeof toastMessage.buttonClicked === "function")
            toastMessage.buttonClicked();
    }
    onButtonClose: {
        main.isToastVisible = false;
        toastMessage.active = false;
        main.isRestartGameToastVisible = false;
        if (!toastMessage.isNoInternetToast)
            main.needsRestartToast = false;
    }
}
