import QtQuick
import QtTest
import VelquorFrames
import velquor
import BlurInterface
import VelquorTest
import "../support"

// The shell's pictures: the login page, the loading screen, the home page with both bars, every
// side-bar page, the small window, the search, the inbox, the dialogs, the busy overlay, toasts,
// a snackbar and the overlay HUD. Saved under build/test-artifacts/pages/shell/ (the console's
// picture comes from the shell's options suite, which runs with "debug-banners").
TestCase {
    id: tc

    name: "TourShell"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_01_login() {
        shell.main.autoLoginEnabled = false;
        shell.savePage("shell", "login");
    }

    function test_02_loadingScreenAndHome() {
        shell.login();
        // The home page lists the catalogue's games once the apps are in.
        tryVerify(function () { var games = shell.find("latestAdded"); return games && games.listViewModel.rowCount() > 0; }, 60000);
        shell.savePage("shell", "home");
        // The later-pass cover as it shows over a page.
        var cover = shell.find("networkMapScreen");
        cover.visible = true;
        shell.savePage("shell", "loading_screen");
        cover.visible = false;
    }

    function test_03_sidebarPages() {
        var pages = [
            ["views/ConnectionPage/ConnectionPage", "ConnectionPage"],
            ["views/GamesLibrary/GamesLibrary", "GamesLibrary"],
            ["views/ConnectionDiagnostics/Diagnostics", "Diagnostics"],
            ["views/PerformanceBoost/PerformanceBoost", "PerformanceBoost"],
            ["views/MultiInternet/MultiInternet", "MultiInternet"],
            ["views/TrafficShaper/TrafficShaper", "TrafficShaper"],
            ["views/GeneralSettings/GeneralSettings", "GeneralSettings"],
            ["views/Help/Help", "Help"],
            ["views/Profile/Profile", "Profile"]
        ];
        for (var i = 0; i < pages.length; ++i) {
            shell.navigate(pages[i][0], pages[i][1], undefined, true);
            shell.savePicture("shell", "sidebar_" + pages[i][1]);
        }
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function test_04_smallWindow() {
        shell.setScale(0.75);
        shell.savePicture("shell", "small_window");
        shell.setScale(1);
    }

    function test_05_search() {
        var bar = shell.main.navbarLoaderItem.item;
        bar.searchField.forceActiveFocus();
        bar.searchField.text = "a";
        tryVerify(function () { return bar.searchPopup.opened; });
        shell.savePicture("shell", "search_results");
        bar.searchField.text = "no such game <b>at all</b>";
        tryVerify(function () { return bar.gameIsNotFound; });
        shell.savePicture("shell", "search_none");
        bar.searchField.text = "";
        bar.searchField.focus = false;
    }

    function test_06_inbox() {
        var bar = shell.main.navbarLoaderItem.item;
        bar.openInboxPopup();
        tryVerify(function () { return bar.inbox.opened; });
        shell.savePicture("shell", "inbox_open");
        bar.closeInboxPopup();
        tryVerify(function () { return !bar.inbox.visible; });
    }

    function test_07_coreDialog() {
        var record = VelquorTest.showCoreDialog("Proxy error", "No packet redirection methods available <b>(literal)</b>",
                                                "", "OK");
        tryVerify(function () { return shell.find("modalDialogForErrorInterface").status === Loader.Ready; });
        shell.savePage("shell", "core_dialog");
        ErrorInterface.rightButtonClicked();
        shell.find("modalDialogForErrorInterface").item.close();
        tryVerify(function () { return record.events.indexOf("dismissed") >= 0; });
    }

    function test_08_passwordExpired() {
        AppController.passwordExpired();
        tryVerify(function () { return shell.main.blur; });
        shell.savePage("shell", "password_expired");
        var modal = shell.find("modalPasswordExpired");
        modal.item.close();
        tryVerify(function () { return !modal.active && !shell.main.blur && !shell.main.overlay; });
    }

    function test_09_busyOverlay() {
        BlurInterface.displayBlur("Starting Proxy", "");
        tryVerify(function () { return shell.find("blurComponent").status === Loader.Ready; });
        shell.savePage("shell", "busy_overlay");
        BlurInterface.hideBlur();
        tryVerify(function () { return !shell.find("blurComponent").active; });
    }

    function test_10_toasts() {
        var toasts = [["success", "Settings saved"], ["info", "A new version is ready"],
                      ["warning", "Your connection is unstable"], ["error", "Could not reach the server"]];
        for (var i = 0; i < toasts.length; ++i) {
            shell.main.showToast("tour-toast", toasts[i][1], toasts[i][0], 0, false, "Details", "The second line of the toast.");
            shell.savePicture("shell", "toast_" + toasts[i][0]);
        }
        shell.main.closeToasts();
    }

    function test_11_snackbar() {
        ErrorInterface.displaySnackbar("game-requested", "Game requested!", "We'll take a look at your request soon.", "success");
        wait(300);
        shell.savePicture("shell", "snackbar");
    }

    function test_12_hud() {
        shell.hud.show();
        tryVerify(function () { return shell.hud.visible; });
        Frames.waitForFrame(shell.hud.contentItem, 2000);
        verify(VelquorTest.saveWindowImage(shell.hud, VelquorTest.artifactsDir("pages/shell") + "/hud.png"));
        shell.hud.hide();
    }
}
