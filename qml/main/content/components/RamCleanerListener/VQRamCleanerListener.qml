import QtQuick
import Velquor.LayeringSystem
import velquor

// Tells the user how a RAM cleanup ended: a tray notification while the main window is hidden or
// minimised, otherwise a success snackbar, or a warning snackbar with the reason (shown whole,
// until closed) whose "Run now" asks the main window to open the RAM cleaner. A cleanup the user started is not called
// automatic.
QtObject {
    id: root

    signal needNavigateToRamCleanerTab()

    readonly property var __conn: Connections {
        target: RamOptimizer
        enabled: RamOptimizer.isAvailable()

        function onRamOptimizationDone(success, mbSaved, manual, failure) {
            root.handleRamOpitimizationDone(success, mbSaved, manual === true,
                                            failure === undefined || failure === null ? "" : String(failure));
        }
    }

    readonly property var __ramCleanupErrorEntry: VQSnackbarEntry {
        name: "ram-cleanup-auto-error"
        type: VQSnackbarEntry.Type.Warning
        title: qsTr("Something went wrong!")
        supportText: qsTr("Automatic cleanup couldn’t be completed.")
        ctaText: qsTr("Run now")

        function ctaClickHandler() {
            root.needNavigateToRamCleanerTab();
            close();
        }
    }

    readonly property var __ramCleanupManualErrorEntry: VQSnackbarEntry {
        name: "ram-cleanup-manual-error"
        type: VQSnackbarEntry.Type.Warning
        title: qsTr("Something went wrong!")
        supportText: ""
        ctaText: qsTr("Run now")

        function ctaClickHandler() {
            root.needNavigateToRamCleanerTab();
            close();
        }
    }

    function handleRamOpitimizationDone(success, mbSaved, manual, failure) {
        let state = Window.Hidden;
        if (typeof main !== "undefined" && main !== null && main.visibility !== null
                && main.visibility !== undefined)
            state = main.visibility;
        const freed = qsTr("%1 MB of RAM is now free.").arg(Math.floor(mbSaved));
        if (state === Window.Hidden || state === Window.Minimized) {
            if (!success)
                return;
            if (manual)
                AppController.showNotification(freed, "");
            else
                AppController.showNotification(qsTr("Automatic cleanup just ran!"), freed);
            return;
        }
        if (success && manual)
            Snackbar.show("ram-cleanup-manual-success", Snackbar.success, freed, "");
        else if (success)
            Snackbar.show("ram-cleanup-auto-success", Snackbar.success,
                          qsTr("Automatic cleanup completed!"), freed);
        else if (manual) {
            root.__ramCleanupManualErrorEntry.supportText = failure;
            root.__ramCleanupManualErrorEntry.open();
        } else {
            root.__ramCleanupErrorEntry.supportText = failure === ""
                ? qsTr("Automatic cleanup couldn’t be completed.")
                : qsTr("Automatic cleanup couldn’t be completed: %1").arg(failure);
            root.__ramCleanupErrorEntry.open();
        }
    }
}
