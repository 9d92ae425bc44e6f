import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The main window's parts that load only when shown (dialogs, toasts, covers, surveys, the tour's
// invitation): each is absent until asked for, then comes up whole from its own file, with the
// window's state it reads, and goes away again. A part whose file fails to load or whose bindings
// no longer reach the window fails here.
TestCase {
    id: tc

    name: "OnDemandParts"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
        shell.dismissStartupPrompts();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function init() {
        // A load or binding error names the file the part lives in.
        failOnWarning(/qml\/velquor\/content\/(shell\/|views\/Shared\/Navbar|views\/LoadingScreen)/);
    }

    function cleanup() {
        shell.main.closeToasts();
        shell.main.blur = false;
        shell.main.overlay = false;
    }

    function closeItem(loader) {
        if (loader.item && typeof loader.item.close === "function")
            loader.item.close();
    }

    // Each row: the loader, how the window asks for it, what the loaded part shows of the window's
    // state, and how it goes away.
    function test_part_comes_up_and_goes_data() {
        var main = function () { return shell.main; };
        return [
            { tag: "error dialog", name: "modalDialogForErrorInterface",
              open: function (l) { l.headerText = "A header"; l.bodyText = "A <b>body</b>"; l.active = true; },
              shows: function (item) { return item.headerText === "A header" && item.bodyText.indexOf("&lt;b&gt;") >= 0; },
              close: closeItem },
            { tag: "Asian servers dialog", name: "modalDialogForAsiaAutomaticFSDialog",
              open: function (l) { l.headerText = "Move the apps"; l.active = true; },
              shows: function (item) { return item.headerText === "Move the apps" && main().blur; },
              close: closeItem },
            { tag: "disconnection warning", name: "modalDisconnectionWarningDialog",
              open: function (l) { l.active = true; l.item.appName = "Some Game"; },
              shows: function (item) { return item.headerText.indexOf("Some Game") >= 0; },
              close: closeItem },
            { tag: "server removed", name: "modalRegionRemovedDialog",
              open: function (l) { l.appName = "Some Game"; l.server = "Frankfurt"; l.active = true; },
              shows: function (item) { return item.appName === "Some Game" && item.server === "Frankfurt"; },
              close: closeItem },
            { tag: "session expired", name: "modalDialogForReuseDetected",
              open: function (l) { l.active = true; },
              shows: function (item) { return item.buttonRightText !== ""; },
              close: closeItem },
            { tag: "routes confirmation", name: "dialogConfirmation",
              open: function (l) { l.active = true; },
              shows: function (item) { return item.opened; },
              close: closeItem },
            { tag: "guided tour invitation", name: "guidedTourModalLoader",
              open: function (l) { l.origin = "test"; l.active = true; },
              shows: function (item) { return item.secondaryButtonText !== ""; },
              close: closeItem },
            { tag: "busy cover", name: "blurComponent",
              open: function (l) { l.statusText = "Working"; l.active = true; },
              shows: function (item) { return item.statusText === "Working"; },
              close: function (l) { l.active = false; } },
            { tag: "blurred frame", name: "multiEffectLoader",
              open: function (l) { main().blur = true; },
              shows: function (item) { return item.width > 0; },
              close: function (l) { main().blur = false; } },
            { tag: "satisfaction request", name: "popOverCSAT",
              open: function (l) { main().openPopOverCSAT(7, "Some Game", "", 3); },
              shows: function (item) { return item.appName === "Some Game" && item.appId === 3; },
              close: function (l) { l.openCSAT = false; } },
            { tag: "close-time survey", name: "npsCloseModalLoader",
              open: function (l) { l.questionText = "How likely?"; l.active = true; },
              shows: function (item) { return item.questionText === "How likely?" && main().blur; },
              close: function (l) { l.active = false; main().blur = false; } },
            { tag: "toast", name: "toastMessage",
              open: function (l) { main().showToast("a-toast", "A toast", "warning", 0); },
              shows: function (item) { return item.borderColor.toLowerCase() === "#eb8322"; },
              close: function (l) { main().closeToasts(); } },
            { tag: "auto-hiding toast", name: "toastMessageAutoHide",
              open: function (l) { main().showToast("a-toast", "A toast", "success", 30); },
              shows: function (item) { return item.borderColor.toLowerCase() === "#22eba3"; },
              close: function (l) { main().closeToasts(); } },
            { tag: "password expired", name: "modalPasswordExpired",
              open: function (l) { l.active = true; },
              shows: function (item) { return item.opened && main().overlay; },
              close: closeItem }
        ];
    }

    function test_part_comes_up_and_goes(data) {
        var loader = shell.find(data.name);
        verify(loader !== null, data.name);
        compare(loader.item, null, "nothing loaded before it is asked for");
        compare(loader.status, Loader.Null);
        data.open(loader);
        tryVerify(function () { return loader.status === Loader.Ready && loader.item !== null; }, shell.patience,
                  "loaded");
        tryVerify(function () { return data.shows(loader.item); }, shell.patience, "shows the window's state");
        data.close(loader);
        tryVerify(function () { return loader.item === null; }, shell.patience, "gone again");
    }

    // The parts every logged-in page shows are loaded with the pages, not with the login page.
    function test_pages_parts_come_with_the_pages_data() {
        return [
            { tag: "navigation bar", name: "navbarLoader" },
            { tag: "network-map cover", name: "networkMapScreen" }
        ];
    }

    function test_pages_parts_come_with_the_pages(data) {
        var loader = shell.find(data.name);
        verify(loader !== null, data.name);
        tryVerify(function () { return loader.status === Loader.Ready && loader.item !== null; }, shell.patience);
    }
}
