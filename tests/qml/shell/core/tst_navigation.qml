import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// Page navigation of the real shell: the stack, the guards of unapplied routes and unavailable
// servers, the game page replacing itself, side-bar navigation, going back and the window's
// minimum widths.
TestCase {
    id: tc

    name: "Navigation"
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

    function stackNames() {
        return shell.pagesLoader.pageStack.map(function (entry) { return entry.pageName; });
    }

    function init() {
        shell.main.resetRouteSettings = false;
        shell.main.isAnyServerUnavailable = false;
        var confirmation = shell.find("dialogConfirmation");
        if (confirmation.active)
            confirmation.active = false;
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        compare(stackNames(), ["Login", "LoadingScreen", "HomePage"]);
    }

    function openGame(appId) {
        shell.navigate("views/GamePage/GamePage", "GamePage", { appId: appId, gameName: "Game " + appId,
                                                                gameIcon: "", category: "Game" });
    }

    function test_samePageChangesNothing() {
        var item = shell.pagesLoader.item;
        shell.pagesLoader.navigate("views/HomePage/HomePage", "HomePage", { other: 1 });
        compare(stackNames(), ["Login", "LoadingScreen", "HomePage"]);
        verify(shell.pagesLoader.item === item, "the page was not recreated");
    }

    function test_sourceForms_data() {
        return [
            { tag: "bare", source: "views/Help/Help" },
            { tag: "with .qml", source: "views/Help/Help.qml" },
            { tag: "from the module", source: "../content/views/Help/Help" },
            { tag: "from the module with .qml", source: "../content/views/Help/Help.qml" }
        ];
    }

    function test_sourceForms(data) {
        shell.navigate(data.source, "Help");
        compare(String(shell.pagesLoader.source), "qrc:/qt/qml/velquor/content/views/Help/Help.qml");
    }

    function test_gamePageReplacesGamePage() {
        openGame(7);
        compare(stackNames().length, 4);
        var item = shell.pagesLoader.item;
        shell.pagesLoader.navigate("views/GamePage/GamePage", "GamePage", { appId: 7 });
        verify(shell.pagesLoader.item === item, "the same game changes nothing");
        // The testbed's catalogue has the one game 5000: the controller follows the page to it.
        openGame(5000);
        compare(stackNames(), ["Login", "LoadingScreen", "HomePage", "GamePage"]);
        compare(shell.pagesLoader.item.appId, 5000);
        tryCompare(GamePageController, "appId", 5000);
        compare(shell.main.minimumWidth, 1000);
        shell.pagesLoader.goBack();
        shell.waitForPage("HomePage");
        compare(shell.main.minimumWidth, 1000, "only navigate changes the minimum width");
    }

    function test_sidebarKeepsTheTwoBottomEntries() {
        openGame(5);
        shell.main.sidebarItem.iconClicked("views/GamesLibrary/GamesLibrary", "library", "GamesLibrary");
        shell.waitForPage("GamesLibrary");
        compare(stackNames(), ["Login", "LoadingScreen", "GamesLibrary"]);
        compare(shell.main.minimumWidth, 720);
    }

    function test_unappliedRoutesAskFirst() {
        openGame(5);
        shell.main.resetRouteSettings = true;
        shell.pagesLoader.navigate("views/Profile/Profile", "Profile");
        var confirmation = shell.find("dialogConfirmation");
        verify(confirmation.active, "the confirmation opens");
        compare(confirmation.nextPageName, "Profile");
        compare(stackNames(), ["Login", "LoadingScreen", "HomePage", "GamePage"]);
        compare(shell.pagesLoader.currentPage, "GamePage");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; });
        confirmation.item.rightButtonSetRoutesClicked();
        shell.waitForPage("Profile");
        verify(!shell.main.resetRouteSettings);
        compare(shell.main.minimumWidth, 950);
    }

    // The held navigation goes on as it was asked: another game's page keeps its game, a side-bar
    // page its trimmed stack.
    function test_aConfirmedLeaveOpensThePageAsAsked_data() {
        return [
            { tag: "another game", page: "GamePage",
              leave: function () {
                  shell.pagesLoader.navigate("views/GamePage/GamePage", "GamePage",
                                             { appId: 5000, gameName: "Game 5000", gameIcon: "", category: "Game" });
              },
              stack: ["Login", "LoadingScreen", "HomePage", "GamePage"], appId: 5000 },
            { tag: "side bar", page: "GamesLibrary", stack: ["Login", "LoadingScreen", "GamesLibrary"],
              leave: function () { shell.main.sidebarItem.iconClicked("views/GamesLibrary/GamesLibrary", "library", "GamesLibrary"); } }
        ];
    }

    function test_aConfirmedLeaveOpensThePageAsAsked(data) {
        openGame(5);
        shell.main.resetRouteSettings = true;
        var page = shell.pagesLoader.item;
        data.leave();
        var confirmation = shell.find("dialogConfirmation");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; });
        verify(shell.pagesLoader.item === page, "the game page stays until the answer");
        confirmation.item.rightButtonSetRoutesClicked();
        shell.waitForPage(data.page);
        compare(stackNames(), data.stack);
        if (data.appId !== undefined) {
            compare(shell.pagesLoader.item.appId, data.appId);
            tryCompare(GamePageController, "appId", data.appId);
        }
    }

    function test_regionSelectionPassesTheGuard() {
        openGame(5000);
        shell.main.resetRouteSettings = true;
        shell.navigate("views/GamePage/RegionSelection", "RegionSelection", { appId: 5000 });
        verify(!shell.find("dialogConfirmation").active);
        verify(shell.main.resetRouteSettings, "kept for the region page");
        tryCompare(GamePageController, "appId", 5000);
    }

    function test_serverGuard() {
        openGame(5);
        shell.main.resetRouteSettings = true;
        shell.main.isAnyServerUnavailable = true;
        // The entry below the game page is the home page: the guard holds, no confirmation.
        shell.navigate("views/Profile/Profile", "Profile");
        verify(!shell.find("dialogConfirmation").active);
        compare(stackNames(), ["Login", "LoadingScreen", "HomePage", "GamePage", "Profile"]);
    }

    function test_goBackOntoDiagnosticsDropsItsData() {
        // The history entry to show is data the page keeps as given (its scanner tab's own state
        // follows the stored history, of which there is none here).
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", { scannerHistoryResultIndex: 3 });
        compare(shell.pagesLoader.item.scannerHistoryResultIndex, 3);
        openGame(9);
        compare(stackNames(), ["Login", "LoadingScreen", "HomePage", "Diagnostics", "GamePage"],
                "a game page above the analyzer does not replace it");
        shell.pagesLoader.goBack();
        shell.waitForPage("Diagnostics");
        compare(shell.pagesLoader.item.scannerHistoryResultIndex, 0, "reopened on its defaults");
    }

    function test_goBackOnTheFirstPageDoesNothing() {
        var stack = shell.pagesLoader.pageStack;
        shell.pagesLoader.pageStack = [stack[0]];
        shell.pagesLoader.goBack();
        compare(shell.pagesLoader.pageStack.length, 1);
        shell.pagesLoader.pageStack = stack;
    }

    function test_invalidPageNameIsLoggedAndGoesOn() {
        shell.pagesLoader.navigate("views/Help/Help", 7);
        tryVerify(function () { return shell.pagesLoader.status === Loader.Ready; });
        compare(String(shell.pagesLoader.source), "qrc:/qt/qml/velquor/content/views/Help/Help.qml");
    }

    // Sliding in, a page is drawn from its picture, texel for pixel, and looks as it does drawn
    // live at the same place; beside the window (the slide's first frame, which shows nothing of
    // it) and at its place it is drawn live.
    function test_aSlidingPageIsDrawnFromItsPicture_data() {
        return [
            { tag: "library", source: "views/GamesLibrary/GamesLibrary", name: "GamesLibrary" },
            { tag: "profile", source: "views/Profile/Profile", name: "Profile" }
        ];
    }

    function test_aSlidingPageIsDrawnFromItsPicture(row) {
        shell.navigate(row.source, row.name, row.data);
        var page = shell.pagesLoader.item;
        shell.waitForPictures();
        verify(!page.layer.enabled, "drawn live at its place");
        var stops = [{ x: shell.main.width, layered: false }, { x: 300, layered: true },
                     { x: 0, layered: false }];
        for (var i = 0; i < stops.length; ++i) {
            shell.pagesLoader.x = stops[i].x;
            shell.waitForIdle();
            compare(page.layer.enabled, stops[i].layered, "at x " + stops[i].x);
            compare(page.isTransparent, !stops[i].layered, "its own fill only in its picture");
        }
        shell.pagesLoader.x = 300;
        shell.waitForIdle();
        verify(!page.layer.smooth, "moved by whole pixels");
        var picture = VelquorTest.windowImage(shell.main);
        // The page's own binding is left for the moment; the next page made has it again.
        page.layer.enabled = false;
        shell.waitForIdle();
        var live = VelquorTest.windowImage(shell.main);
        shell.pagesLoader.x = 0;
        shell.waitForIdle();
        // Within a tenth of each channel: the texts' anti-aliased edges come out a few levels
        // apart through the picture.
        compare(VelquorTest.pixelsApart(picture, live, 25, shell.main.radiusWindow), 0);
    }
}
