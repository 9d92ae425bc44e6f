import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's invitation to the guided tour. Loaded by its Loader in Main only when shown;
// it reads the window's ids by name. While open it covers the pages as the window's other modals
// do, through `main.overlay` (under its own darker backdrop), so that what a page animates stops
// behind it. The queue's dialog may come and go over it (both come after the first network map):
// the cover that dialog takes away on closing is put back, and the invitation leaves the cover to
// a dialog still up when it closes first.
ModalGuidedTour {
    id: tour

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
    onOpenedChanged: main.overlay = tour.opened || modalDialogForErrorInterface.active
    onPrimaryAction: close()
    onClosed: {
        if (!tourWillStart)
            TrackManager.track(TrackReasons.APP_MODAL_GUIDED_TOUR_DISMISS_CLICKED);
        guidedTourModalLoader.active = false;
    }

    Connections {
        target: main

        function onOverlayChanged() {
            if (tour.opened && !main.overlay)
                main.overlay = true;
        }
    }
}
