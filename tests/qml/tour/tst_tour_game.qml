import QtQuick
import QtTest
import velquor
import VelquorTest
import "../support"

// The game page's pictures over the demo data set: no route, a region chosen and waiting, the
// advanced settings, the unsaved-changes, reset and proxy dialogs, the routes refused for want
// of a route, the tutorial's two-relay example, and the region page with its automatic, manual
// and server lists, a search without results, an FAQ entry open and the what's-the-difference
// dialog of the small window. Saved under build/test-artifacts/pages/game/.
// (The community server, the overlay dialog and the unavailable server need the game suite's data
// set; that suite saves them into the same folder.)
TestCase {
    id: tc

    name: "TourGame"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    readonly property var game: ({ appId: 5000, gameName: "Demo Arena", gameIcon: "image://appicon/5000", category: "Shooter" })

    function part(name, within) {
        const found = shell.findByObjectName(within || shell.pagesLoader.item, name);
        verify(found, "no " + name);
        return found;
    }

    function openGame() {
        if (shell.pagesLoader.currentPage !== "HomePage")
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        shell.navigate("views/GamePage/GamePage", "GamePage", tc.game);
        tryVerify(() => GamePageController.appId === 5000, shell.patience);
        shell.waitForIdle();
    }

    // The game's first region chosen as its row's click chooses a measured one (the demo data
    // set gives its regions no estimate, so their rows keep asking for a measurement).
    function chooseRegion() {
        shell.navigate("views/GamePage/RegionSelection", "RegionSelection", tc.game);
        tryVerify(() => GamePageController.availableFsRegions.length > 0, shell.patience);
        const region = GamePageController.availableFsRegions[0];
        part("serversDropdownAuto").serverSelectionChanged(region.name, region.id, false);
        shell.waitForPage("GamePage");
    }

    function clearGame() {
        if (GamePageController.appId > 0) {
            GamePageController.resetSettings();
            GamePageController.toggleApp(false);
        }
        GamePageController.continentSet = false;
        shell.main.resetRouteSettings = false;
        shell.main.isTutorialRunning = false;
        shell.dismissStartupPrompts();
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        clearGame();
        shell.stop();
    }

    function test_01_no_route() {
        openGame();
        shell.savePage("game", "tour_no_route");
    }

    function test_02_region_page() {
        shell.navigate("views/GamePage/RegionSelection", "RegionSelection", tc.game);
        shell.savePage("game", "tour_region_automatic");
        const auto = part("serversDropdownAuto");
        part("textFieldSearchRoutes", auto).text = "<b>nowhere</b>";
        shell.savePicture("game", "tour_region_no_results");
        part("textFieldSearchRoutes", auto).text = "";
        part("automaticDropdown").openInfo();
        shell.savePicture("game", "tour_region_faq_open");
        shell.pagesLoader.item.setTabSelected("manual", true);
        shell.waitForIdle();
        shell.savePicture("game", "tour_region_manual_continents");
        const manual = part("serversDropdown");
        manual.chooseContinent({ regionCode: "EU" });
        shell.waitForIdle();
        shell.savePicture("game", "tour_region_manual_servers");
        shell.setScale(0.75);
        part("whatsTheDifferenceDialog").open();
        tryVerify(() => part("whatsTheDifferenceDialog").opened);
        shell.savePicture("game", "tour_whats_the_difference_small_window");
        part("whatsTheDifferenceDialog").close();
        tryVerify(() => !shell.main.overlay);
        shell.setScale(1);
    }

    function test_03_region_chosen() {
        openGame();
        chooseRegion();
        shell.savePage("game", "tour_region_chosen");
        const popup = part("popupAdvConfigs");
        popup.openClosePopUp();
        tryVerify(() => popup.opened);
        shell.savePicture("game", "tour_advanced_settings");
        popup.close();
        shell.pagesLoader.item.backButtonClicked();
        tryVerify(() => part("dialogConfirmation").opened);
        shell.savePicture("game", "tour_unsaved_changes");
        part("dialogConfirmation").close();
        part("modalConfirmation").open();
        tryVerify(() => part("modalConfirmation").opened);
        shell.savePicture("game", "tour_reset_dialog");
        part("modalConfirmation").close();
        tryVerify(() => !shell.main.overlay);
    }

    // Routes apply only where the game has a route, and the demo data set gives its game none
    // here (its regions keep asking for a measurement): applying with the proxy off asks to start
    // it, the proxy starts again, and the page stays, the game unrouted, and says so.
    function test_04_not_applied_without_a_route() {
        // The proxy that started with the login goes off: applying routes asks to start it again.
        AppController.stopProxy();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "the proxy is off");
        shell.pagesLoader.item.applyRoutes();
        const loader = part("modalProxyDisabled");
        tryVerify(() => loader.active && loader.item && loader.item.opened, shell.patience,
                  "applying with the proxy off asks to start it");
        shell.savePicture("game", "tour_proxy_disabled");
        mouseClick(shell.findByObjectName(loader.item.footer, "proxyDisabledConfirm"));
        tryVerify(() => AppController.proxyRunning, shell.patience, "the proxy runs again");
        tryVerify(() => GamePageController.serverUnavailable, shell.patience,
                  "the page says that the region has no route");
        compare(shell.pagesLoader.currentPage, "GamePage");
        verify(!GamePageController.appEnabled, "the game is routed without a route");
        verify(part("emptyStateServerUnavailable").visible);
        shell.dismissStartupPrompts();
        shell.savePage("game", "tour_not_applied_without_a_route");
        clearGame();
    }

    // The tutorial's two-relay example in the diagram of a chosen region. (The demo data set
    // gives its game no routes, so its own diagram draws only the destination, as in the chosen
    // region's picture; the game suite saves diagrams of real routes.)
    function test_05_diagrams() {
        openGame();
        chooseRegion();
        tryVerify(() => part("diagram").visible, shell.patience);
        shell.main.isTutorialRunning = true;
        shell.waitForIdle();
        shell.savePage("game", "tour_diagram_two_relays");
        shell.main.isTutorialRunning = false;
        clearGame();
    }
}
