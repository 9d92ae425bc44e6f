import QtQuick
import QtTest
import velquor
import VelquorTest
import "../support"

// The page tour in the languages whose texts run longest or are drawn by other faces, and in the
// one written from the right: Russian, Spanish, Simplified Chinese and Arabic. In each, at both
// sizes:
// the login form (empty and with its field errors), the onboarding's three pages, the home page,
// every side-bar page, the game page with its route diagram, the region page, the search, the
// inbox, a core dialog and a toast. Saved under build/test-artifacts/pages/<page>/<locale>/.
TestCase {
    id: tc

    name: "TourLanguages"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    readonly property var languages: ["ru_RU", "es_ES", "zh_CN", "ar_SA"]
    readonly property var game: ({ appId: 5000, gameName: "Demo Arena", gameIcon: "image://appicon/5000", category: "Shooter" })
    readonly property var sidebarPages: [
        ["views/ConnectionPage/ConnectionPage", "ConnectionPage", "connections"],
        ["views/GamesLibrary/GamesLibrary", "GamesLibrary", "library"],
        ["views/ConnectionDiagnostics/Diagnostics", "Diagnostics", "network_analyzer"],
        ["views/PerformanceBoost/PerformanceBoost", "PerformanceBoost", "performance_boost"],
        ["views/MultiInternet/MultiInternet", "MultiInternet", "multi_internet"],
        ["views/TrafficShaper/TrafficShaper", "TrafficShaper", "shaper"],
        ["views/GeneralSettings/GeneralSettings", "GeneralSettings", "settings"],
        ["views/Help/Help", "Help", "help"],
        ["views/Profile/Profile", "Profile", "profile"]
    ]

    function part(name) {
        var found = shell.find(name);
        verify(found, "no " + name);
        return found;
    }

    function save(page, locale, state) {
        shell.savePage(page + "/" + locale, state);
    }

    function initTestCase() {
        AppController.applicationLanguage = "en_US";
        shell.start();
        shell.main.autoLoginEnabled = false;
    }

    function cleanupTestCase() {
        AppController.applicationLanguage = "en_US";
        shell.stop();
    }

    function leftEdge(item) {
        return item.mapToItem(null, 0, 0).x;
    }

    function rightEdge(item) {
        return item.mapToItem(null, item.width, 0).x;
    }

    // The login form's "Keep me logged in" row, at both sizes: the two texts show whole, apart,
    // on one line each where the row has the room, and within the fields' width (a longer text
    // wraps rather than widen the form past the window). Arabic lays the row out from the right.
    function verifyRememberRowFits(locale) {
        var scales = [1, 0.75];
        for (var i = 0; i < scales.length; ++i) {
            shell.setScale(scales[i]);
            var what = locale + " at " + scales[i] + ": ";
            var keep = part("keepLoggedInText");
            var forgot = part("labelForgotPassword");
            var email = part("textFieldEmail");
            verify(!keep.truncated && !forgot.truncated, what + "the texts show whole");
            // Where the row holds both on one line each, neither wraps.
            var room = email.width - part("rememberCredentials").width - 2 * 8 * scales[i];
            if (keep.implicitWidth + forgot.implicitWidth <= room)
                verify(keep.lineCount === 1 && forgot.lineCount === 1,
                       what + "the texts wrap with room to spare: " + keep.lineCount + ", " + forgot.lineCount);
            verify(rightEdge(keep) <= leftEdge(forgot) || rightEdge(forgot) <= leftEdge(keep),
                   what + "the texts stand apart");
            var texts = [keep, forgot];
            for (var t = 0; t < texts.length; ++t)
                verify(leftEdge(texts[t]) >= leftEdge(email) - 0.5 && rightEdge(texts[t]) <= rightEdge(email) + 0.5,
                       what + "\"" + texts[t].text + "\" spans " + leftEdge(texts[t]) + " to " + rightEdge(texts[t])
                       + ", the fields " + leftEdge(email) + " to " + rightEdge(email));
            verify(rightEdge(email) <= shell.main.width, what + "the form keeps within the window");
        }
        shell.setScale(1);
    }

    function test_1_loggedOut() {
        for (var i = 0; i < tc.languages.length; ++i) {
            var locale = tc.languages[i];
            AppController.applicationLanguage = locale;
            shell.waitForPage("Login");
            verifyRememberRowFits(locale);
            save("login", locale, "form_empty");
            var email = shell.find("textFieldEmail");
            email.text = "player@velquor";
            email.validateEmailField();
            shell.find("textFieldPassword").validatePasswordField();
            save("login", locale, "form_field_errors");
            shell.pagesLoader.onLoggedOut();
            shell.waitForPage("Login");

            AppController.generalOnboardingState = AppController.NotShown;
            var loader = part("modalGeneralOnboarding");
            tryVerify(function () { return loader.status === Loader.Ready; }, shell.patience);
            for (var page = 0; page < 3; ++page) {
                loader.item.currentIndex = page;
                save("onboarding", locale, "page_" + (page + 1));
            }
            AppController.generalOnboardingState = AppController.SurveySent;
            tryVerify(function () { return !loader.active; }, shell.patience);
            shell.waitForPage("Login");
        }
        AppController.applicationLanguage = "en_US";
    }

    function test_2_loggedIn() {
        shell.login();
        tryVerify(function () { var games = shell.find("latestAdded"); return games && games.listViewModel.rowCount() > 0; },
                  shell.patience);
        for (var i = 0; i < tc.languages.length; ++i) {
            var locale = tc.languages[i];
            AppController.applicationLanguage = locale;
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            save("home", locale, "home");
            for (var p = 0; p < tc.sidebarPages.length; ++p) {
                shell.navigate(tc.sidebarPages[p][0], tc.sidebarPages[p][1], undefined, true);
                save(tc.sidebarPages[p][2], locale, tc.sidebarPages[p][1]);
            }

            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            shell.navigate("views/GamePage/GamePage", "GamePage", tc.game);
            tryVerify(function () { return GamePageController.appId === 5000; }, shell.patience);
            shell.waitForIdle();
            save("game", locale, "no_route");
            shell.navigate("views/GamePage/RegionSelection", "RegionSelection", tc.game);
            tryVerify(function () { return GamePageController.availableFsRegions.length > 0; }, shell.patience);
            save("game", locale, "region_page");
            var region = GamePageController.availableFsRegions[0];
            shell.findByObjectName(shell.pagesLoader.item, "serversDropdownAuto").serverSelectionChanged(region.name, region.id, false);
            shell.waitForPage("GamePage");
            tryVerify(function () { return shell.findByObjectName(shell.pagesLoader.item, "diagram").visible; }, shell.patience);
            shell.main.isTutorialRunning = true;
            save("game", locale, "diagram_two_relays");
            shell.main.isTutorialRunning = false;
            GamePageController.resetSettings();
            GamePageController.continentSet = false;
            shell.main.resetRouteSettings = false;

            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            var bar = shell.main.navbarLoaderItem.item;
            bar.searchField.forceActiveFocus();
            bar.searchField.text = "a";
            tryVerify(function () { return bar.searchPopup.opened; });
            shell.savePicture("shell/" + locale, "search_results");
            bar.searchField.text = "";
            bar.searchField.focus = false;
            bar.openInboxPopup();
            tryVerify(function () { return bar.inbox.opened; });
            shell.savePicture("shell/" + locale, "inbox_open");
            bar.closeInboxPopup();
            tryVerify(function () { return !bar.inbox.visible; });

            var record = VelquorTest.showCoreDialog(qsTranslate("ClientCore", "Proxy error"),
                                                    qsTranslate("ClientCore", "No packet redirection methods available"), "", "OK");
            tryVerify(function () { return part("modalDialogForErrorInterface").status === Loader.Ready; });
            save("shell", locale, "core_dialog");
            part("modalDialogForErrorInterface").item.close();
            tryVerify(function () { return record.events.indexOf("dismissed") >= 0; });
            shell.main.showToast("restart-required", shell.main._restartToastTitle, "warning", 0, false, shell.main._restartToastButton,
                                 shell.main._restartToastAux);
            shell.savePicture("shell/" + locale, "toast_warning");
            shell.main.closeToasts();
        }
        AppController.applicationLanguage = "en_US";
    }
}
