import QtQuick
import velquor

// Asks whether to leave a page whose route settings were not saved.
ModalComponent {
    id: dialogConfirmation

    signal leftButtonSetRouteClicked()
    signal rightButtonSetRoutesClicked()

    headerText: qsTr("Unsaved Changes")
    bodyText: qsTr("Settings were not saved. Do you really want to leave?")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Yes, I want to leave")

    onLeftButtonClicked: dialogConfirmation.leftButtonSetRouteClicked()
    onRightButtonClicked: dialogConfirmation.rightButtonSetRoutesClicked()
    onOpenedChanged: {
        main.overlay = dialogConfirmation.opened;
        if (!main.blur)
            main.isToastAutoHideVisible = false;
    }
}
