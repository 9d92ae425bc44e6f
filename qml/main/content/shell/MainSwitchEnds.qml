import QtQuick
import Velquor.LayeringSystem
import velquor

// The ends of changes that go on after the page that started them is left: a switch of every
// PC boost tweak to one mode, and a change of the network order that the user called off while
// it waited for their password. Loaded by Main; it reads the window by name.
Item {
    Connections {
        target: PerformanceModeSwitch

        function onEnded(mode, switched, failures, restartComputer, restartGame) {
            if (restartGame)
                main.showRestartGameToast();
            main.needsRestartToast = restartComputer;
            main.recomputeRestartToast();
            if (failures.length === 0)
                return;
            const lines = failures.map(failure => qsTr("%1: %2").arg(failure.title).arg(failure.reason));
            Snackbar.show("performance-mode-not-all-switched", Snackbar.warning,
                          mode === "high" ? qsTr("High performance: not every tweak was switched on")
                                          : qsTr("Default: not every tweak was switched off"),
                          lines.join("\n"), true);
        }
    }

    Connections {
        target: MultiInternetController

        function onPrioritiesChangeCalledOff(left) {
            Snackbar.show("interfaces-network-priority-called-off", Snackbar.info, qsTr("Network priority not changed"),
                          left ? qsTr("You called off the change. Not undone: %1").arg(left)
                               : qsTr("You called off the change. Your networks keep their order."),
                          left !== "");
        }
    }
}
