import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's auto-hiding toast. Loaded by its Loader in Main only when shown; it reads the
// window's ids by name.
ToastMessageAutoHideComponent {
    auxMessage: toastMessageAutoHide.auxMessage
    borderColor: toastMessageAutoHide.borderColor
    color: toastMessageAutoHide.color
    iconColor: toastMessageAutoHide.iconColor
    visible: opacity > 0
    onButtonAction: {
        if (typeof toastMessage.buttonClicked === "function")
            toastMessage.buttonClicked();
    }
    onButtonClose: {
        main.isToastAutoHideVisible = false;
        toastMessageAutoHide.active = false;
    }
}
