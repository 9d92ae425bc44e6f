import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's confirmation before leaving a page with unsaved routes. Loaded by its
// Loader in Main only when asked for; it reads the window's ids by name.
ModalComponentSetRoutesConfirmation {
    Component.onCompleted: open()
    onLeftButtonClicked: close()
    onRightButtonSetRoutesClicked: {
        GamePageController.continentSet = false;
        main.resetRouteSettings = false;
        close();
        pagesLoader.navigate(dialogConfirmation.nextPageSource, dialogConfirmation.nextPageName,
                             dialogConfirmation.nextPageData, dialogConfirmation.nextPagePopLast);
    }
    onClosed: dialogConfirmation.active = false
}
