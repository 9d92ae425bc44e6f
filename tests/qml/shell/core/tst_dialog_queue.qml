import QtQuick
import QtTest
import velquor
import BlurInterface
import VelquorTest
import "../../support"

// The dialog queue over the real error interface: one dialog at a time in arrival order, the
// answers paired with the dialog that asked, the shell's own items never answering a core dialog,
// the busy overlay yielding to dialogs and the core's texts shown literally.
TestCase {
    id: tc

    name: "DialogQueue"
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

    function dialog() {
        return shell.find("modalDialogForErrorInterface");
    }

    function waitForDialog(title) {
        tryVerify(function () { return dialog().status === Loader.Ready && dialog().item.opened; }, 5000,
                  "dialog " + title + " / " + dialog().headerText + " active " + dialog().active);
        compare(dialog().headerText, title);
    }

    function closeDialog() {
        dialog().item.close();
        tryVerify(function () { return !dialog().active; });
    }

    function cleanup() {
        VelquorTest.clearCoreDialogs();
        shell.main.connectionsMessage.modalQueue = [];
        for (var i = 0; i < 10 && dialog().active; ++i) {
            dialog().item.close();
            wait(20);
        }
        verify(!dialog().active);
        BlurInterface.hideBlur();
        tryVerify(function () { return !shell.main.overlay; });
    }

    function test_coreDialogsComeOneAtATimeAndAnswerTheirCaller() {
        var first = VelquorTest.showCoreDialog("First", "one", "No", "Yes");
        var second = VelquorTest.showCoreDialog("Second", "two", "", "OK");
        waitForDialog("First");
        compare(second.events, [], "the second waits unseen");
        dialog().item.rightButtonClicked();
        tryVerify(function () { return !dialog().active || dialog().headerText === "Second"; });
        compare(first.events, ["shown", "right", "dismissed"]);
        waitForDialog("Second");
        dialog().item.leftButtonClicked();
        tryVerify(function () { return second.events.indexOf("dismissed") >= 0; });
        compare(second.events, ["shown", "left", "dismissed"]);
    }

    function test_escapeDismissesOnly() {
        var record = VelquorTest.showCoreDialog("Escape me", "text", "Cancel", "Go");
        waitForDialog("Escape me");
        VelquorTest.activate(shell.main);
        dialog().item.forceActiveFocus();
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return record.events.indexOf("dismissed") >= 0; }, 5000, JSON.stringify(record.events) + " " + dialog().active);
        compare(record.events, ["shown", "dismissed"]);
    }

    function test_theSixthWaitingDialogIsDropped() {
        var records = [];
        for (var i = 0; i < 7; ++i)
            records.push(VelquorTest.showCoreDialog("Dialog " + i, "", "", ""));
        tryVerify(function () { return records[6].events.indexOf("dismissed") >= 0; });
        compare(records[6].events, ["dismissed"], "dropped without being shown");
        compare(VelquorTest.queuedCoreDialogs(), 5);
        waitForDialog("Dialog 0");
        compare(dialog().buttonRightText, "OK", "a dialog without buttons gets OK");
    }

    function test_shellItemOnScreenDoesNotAnswerTheCore() {
        shell.main.connectionsMessage.queueDrWebWarning();
        waitForDialog("Traffic Shaper disabled");
        var core = VelquorTest.showCoreDialog("Core", "waits", "", "OK");
        compare(core.events, ["shown"], "the interface shows it at once: nothing of its own is on screen");
        dialog().item.rightButtonClicked();
        waitForDialog("Core");
        compare(core.events, ["shown"], "closing the shell's item neither answered nor dismissed it");
        dialog().item.rightButtonClicked();
        tryVerify(function () { return core.events.indexOf("dismissed") >= 0; });
        compare(core.events, ["shown", "right", "dismissed"]);
    }

    function test_coreTextsShowLiterally() {
        VelquorTest.showCoreDialog("Markup", "<b>bold</b> & <a href='https://x.test'>link</a>", "", "OK");
        waitForDialog("Markup");
        var shown = dialog().item.bodyText;
        verify(shown.indexOf("&lt;b&gt;") >= 0, shown);
        verify(shown.indexOf("<a ") < 0, shown);
        closeDialog();

        // The title too: its tags are characters on the screen, not a bold word.
        VelquorTest.showCoreDialog("<b>Bold</b> title", "", "", "OK");
        waitForDialog("<b>Bold</b> title");
        var title = shell.findByObjectName(dialog().item.header, "title");
        compare(title.textFormat, Text.PlainText);
        metrics.font = title.font;
        metrics.text = "<b>Bold</b> title";
        fuzzyCompare(title.contentWidth, metrics.advanceWidth, 2);
    }

    TextMetrics {
        id: metrics
    }

    function test_busyOverlayYieldsToDialogs() {
        VelquorTest.showCoreDialog("Up", "", "", "OK");
        waitForDialog("Up");
        BlurInterface.displayBlur("Starting Proxy", "");
        wait(50);
        verify(!shell.find("blurComponent").active, "no busy overlay over a dialog");
        verify(shell.main.overlay);
        BlurInterface.updateProgress("", true);
        verify(shell.main.overlay, "the dialog keeps the dimming");
        closeDialog();
        BlurInterface.displayBlur("Stopping Proxy", "1/2");
        tryVerify(function () { return shell.find("blurComponent").status === Loader.Ready; });
        compare(shell.find("blurComponent").statusText, "Stopping Proxy");
        BlurInterface.updateProgress("2/2", false);
        compare(shell.find("blurComponent").statusProgress, "2/2");
        verify(!shell.find("blurComponent").isCompleted);
        VelquorTest.showCoreDialog("Over busy", "", "", "OK");
        waitForDialog("Over busy");
        verify(!shell.find("blurComponent").active, "a dialog closes the busy overlay");
    }

    function test_gameRequestSnackbars_data() {
        return [
            { tag: "success", status: GameRequestController.Success, title: "Game requested!" },
            { tag: "limit", status: GameRequestController.TooManyRequests, title: "Request limit reached" },
            { tag: "other", status: GameRequestController.OtherError, title: "Something went wrong!",
              says: "Unable to send the request: Connection refused. Please try again or contact support." }
        ];
    }

    // Only a failure's notice names the network's reason; the other outcomes have their own words.
    function test_gameRequestSnackbars(data) {
        verify(data.status !== undefined, "the enumeration value reads unqualified");
        GameRequestController.requestCompleted(data.status, "Connection refused");
        tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(data.title) >= 0; }, 5000,
                  VelquorTest.visibleTexts(shell.main).join("|"));
        const texts = VelquorTest.visibleTexts(shell.main);
        if (data.says !== undefined)
            verify(texts.indexOf(data.says) >= 0, texts.join("|"));
        else
            verify(!texts.some(text => text.indexOf("Connection refused") >= 0), texts.join("|"));
    }

    function test_sessionExpiredBlursAndResumesTheQueue() {
        ErrorInterface.reuseDetected();
        var loader = shell.find("modalDialogForReuseDetected");
        tryVerify(function () { return loader.item && loader.item.opened; });
        verify(shell.main.blur);
        var core = VelquorTest.showCoreDialog("After", "", "", "OK");
        wait(50);
        verify(!dialog().active, "a core dialog waits while the session dialog is up");
        loader.item.rightButtonClicked();
        tryVerify(function () { return !loader.active && !shell.main.blur; });
        waitForDialog("After");
    }

    function test_rulesUpdateWaitsForTheHomePage() {
        shell.navigate("views/Profile/Profile", "Profile");
        ErrorInterface.displayAsiaAutomaticFSDialog();
        var loader = shell.find("modalDialogForAsiaAutomaticFSDialog");
        verify(!loader.active);
        verify(shell.main.pendingAsiaAutomaticFSDialog);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        tryVerify(function () { return loader.item && loader.item.opened; });
        verify(!shell.main.pendingAsiaAutomaticFSDialog);
        verify(shell.main.blur && !shell.main.overlay, "blurred, without the dimming layer");
        loader.item.rightButtonClicked();
        tryVerify(function () { return !loader.active && !shell.main.blur; });
    }

    function test_serverUnavailableReports() {
        shell.navigate("views/GamePage/GamePage", "GamePage", { appId: 5000, gameName: "Demo Arena" });
        tryCompare(GamePageController, "appId", 5000);
        ErrorInterface.displayFsUnavailable(5000, "Demo Arena", "Game", "Frankfurt", "DE");
        compare(shell.main.serversUnavailable.length, 0, "dropped for the game whose page is open");
        ErrorInterface.displayFsRemoved(5000, "Demo Arena", "Game", "Frankfurt", "DE");
        ErrorInterface.displayFsUnavailable(5001, "Other", "Game", "Paris", "FR");
        compare(shell.main.serversUnavailable.length, 2);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        var loader = shell.find("modalRegionRemovedDialog");
        tryVerify(function () { return loader.item && loader.item.opened; });
        compare(loader.server, "Frankfurt");
        compare(shell.main.serversUnavailable.length, 1, "one dialog per shot of the timer");
        verify(shell.main.isAnyServerUnavailable);
        loader.item.close();
        tryVerify(function () { return !loader.active; });
        shell.main.serversUnavailable = [];
        shell.main.isAnyServerUnavailable = false;
    }

    function test_turnOffWarningCallsItsCallersActionsOnce() {
        var accepted = 0;
        var rejected = 0;
        var loader = shell.find("modalDisconnectionWarningDialog");
        loader.active = true;
        loader.item.appName = "Demo Arena";
        loader.item.acceptCb = function () { accepted += 1; };
        loader.item.rejectCb = function () { rejected += 1; };
        tryVerify(function () { return loader.item.opened; });
        compare(loader.item.headerText, "Turn off optimization for Demo Arena");
        loader.item.rightButtonClicked();
        tryVerify(function () { return !loader.active; });
        compare(accepted, 1);
        compare(rejected, 0);
        loader.active = true;
        tryVerify(function () { return loader.item && loader.item.opened; });
        loader.item.leftButtonClicked();
        tryVerify(function () { return !loader.active; });
        compare(accepted, 1, "a later activation never calls an old caller's action");
    }
}
