import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's invitation to the guided tour. Loaded by its Loader in Main only when shown;
// it reads the window's ids by name.
ModalGuidedTour {
    titleText: qsTr("Welcome to Velquor")
    descriptionText: qsTr("Get the lowest ping and zero packet loss in under 60 seconds.\nPick your game and we handle the rest.")
    primaryButtonText: qsTr("Explore on my own")
    secondaryButtonText: qsTr("Start")
    startTutorialOnSecondaryAction: true
    showAnimation: false
    isFinishVariant: false
    Component.onCompleted: {
        open();
        TrackManager.track(TrackReasons.APP_MODAL_GUIDED_TOUR_VIEWED, { "origin": guidedTourModalLoader.origin });
    }
    onPrimaryAction: close()
    onClosed: {
        if (!tourWillStart)
            TrackManager.track(TrackReasons.APP_MODAL_GUIDED_TOUR_DISMISS_CLICKED);
        guidedTourModalLoader.active = false;
    }
}
