import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// Toasts, the core's snackbars and the covers of the real shell: the four severities in both
// slots, the no-internet toast that pushes the page down and goes after its time, the restart
// toasts and the network-map cover.
TestCase {
    id: tc

    name: "Toasts"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function cleanup() {
        shell.main.closeToasts();
        shell.main.needsRestartToast = false;
    }

    function slot() {
        return shell.find("toastMessage");
    }

    function autoSlot() {
        return shell.find("toastMessageAutoHide");
    }

    function test_severities_data() {
        return [
            { tag: "success", severity: "success", main: "#22EBA3", background: "#0C211D", icon: "\uf00c" },
            { tag: "warning", severity: "warning", main: "#EB8322", background: "#22180F", icon: "\uf06a" },
            { tag: "error", severity: "error", main: "#EB8322", background: "#211810", icon: "\uf057" },
            { tag: "info", severity: "info", main: "#4083FF", background: "#101826", icon: "\uf05a" },
            { tag: "unknown is info", severity: "loud", main: "#4083FF", background: "#101826", icon: "\uf05a" }
        ];
    }

    function test_severities(data) {
        shell.main.showToast("persistent", "Persistent " + data.tag, data.severity, 0, false, "", "second line");
        verify(slot().active && shell.main.isToastVisible);
        verify(!autoSlot().active);
        compare(slot().borderColor, data.main);
        compare(slot().color, data.background);
        compare(slot().iconSource, data.icon);
        tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf("Persistent " + data.tag) >= 0; });
        shell.main.showToast("auto", "Auto " + data.tag, data.severity, 3);
        verify(!slot().active, "a toast that is not sequential clears the other slot");
        verify(autoSlot().active && shell.main.isToastAutoHideVisible);
        compare(autoSlot().iconColor, data.main);
        compare(autoSlot().autohideTimeoutSec, 3);
    }

    function test_customIconAndDeprecatedSnackbarPath() {
        shell.main.showToast("with-icon", "With icon", "info", 0, false, "", "", "\uf0e7");
        compare(slot().iconSource, "\uf0e7");
        shell.main.closeToasts();
        shell.main.showToast("never-shown", "Never shown", "info", 0, true);
        verify(!slot().active && !autoSlot().active, "the retired snackbar path shows nothing");
    }

    // The core's toasts carry the service's texts (its alerts): markup in them is drawn as the
    // characters it is, never laid out (a line break tag would break the line).
    function test_coreToastsAndSnackbars() {
        ErrorInterface.displayToast("core-toast", "From<br>the core", "a<br><b>literal</b>", "warning");
        verify(slot().active);
        tryVerify(function () { return slot().item !== null; });
        for (const name of ["message", "auxMessage"]) {
            const label = shell.findByObjectName(slot().item, name);
            compare(label.lineCount, 1, name + " lays out no tag");
        }
        ErrorInterface.displaySnackbar("core-snackbar", "Snack title", "Snack text", "error");
        tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf("Snack title") >= 0; });
    }

    function test_noInternetToastReplacesOthersAndEnds() {
        var timer = shell.find("noInternetToastTimer");
        var interval = timer.interval;
        compare(interval, 5000);
        ErrorInterface.displayToast("core-toast", "Older", "", "info");
        AppController.hasInternetConnectionChanged(false);
        verify(slot().active && slot().isNoInternetToast);
        compare(slot().message, "No internet connection detected.");
        compare(slot().buttonMessage, "Help center");
        AppController.hasInternetConnectionChanged(true);
        verify(!slot().active, "the connection's return ends it at once");
        timer.interval = 50;
        AppController.hasInternetConnectionChanged(false);
        verify(slot().active);
        tryVerify(function () { return !slot().active; }, 5000, "it goes after its time");
        timer.interval = interval;
        AppController.hasInternetConnectionChanged(false);
        slot().item.buttonAction();
        shell.waitForPage("HelpCenter");
        compare(String(shell.pagesLoader.source), "qrc:/qt/qml/velquor/content/views/Help/Help.qml");
        AppController.hasInternetConnectionChanged(true);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function test_restartToastWaitsForAFreeSlot() {
        shell.main.showToast("busy", "Busy", "info", 0);
        shell.main.needsRestartToast = true;
        shell.main.recomputeRestartToast();
        compare(slot().message, "Busy", "skipped while another toast shows");
        shell.main.closeToasts();
        shell.main.recomputeRestartToast();
        compare(slot().message, "Restart your computer to apply the changes");
        compare(slot().buttonMessage, "Restart");
        shell.main.showRestartGameToast();
        compare(slot().message, "Restart your computer to apply the changes",
                "the restart-computer toast takes precedence over the restart-game toast");
    }

    function test_restartGameToast() {
        shell.main.showRestartGameToast();
        verify(shell.main.isRestartGameToastVisible);
        compare(slot().message, "Restart your game to apply the changes");
        shell.main.dismissRestartGameToast();
        verify(!slot().active && !shell.main.isRestartGameToastVisible);
    }

    function test_networkMapCoverOnlyAfterItsDelay() {
        var cover = shell.find("networkMapScreen");
        verify(!cover.visible);
        NetworkMapController.networkMapStarted();
        NetworkMapController.networkMapCompleted(true);
        wait(100);
        verify(!cover.visible, "a pass that ends within the delay never shows the cover");
        NetworkMapController.networkMapStarted();
        tryVerify(function () { return cover.visible; });
        NetworkMapController.networkMapCompleted(false);
        verify(!cover.visible);
    }

    function test_gameRequestEnumerationsReadUnqualified() {
        compare(GameRequestController.Success, 0);
        compare(GameRequestController.TooManyRequests, 1);
        compare(AppController.NotShown, 0);
    }
}
