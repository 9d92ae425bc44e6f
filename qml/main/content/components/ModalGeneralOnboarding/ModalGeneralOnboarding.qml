import QtQuick
import velquor

// Placeholder of the general onboarding screen: it ends at once, so the page loader takes its
// place. Reads the main window's loader `modalGeneralOnboarding` by name.
Item {
    Component.onCompleted: Qt.callLater(function () {
        modalGeneralOnboarding.active = false;
    })
}
