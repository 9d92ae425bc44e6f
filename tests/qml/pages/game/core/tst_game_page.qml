import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../../../support"

// The game page in the real shell over the program's core: its states reached through the game
// page controller, from no route through a chosen and an applied one to an unavailable server,
// with applying, resetting, re-optimizing, leaving with unapplied changes, the community-server
// preselection, the route counts and the diagram. (The overlay switch has a runner of its own.)
TestCase {
    id: tc

    name: "GamePageOverCore"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    GameFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    function initTestCase() {
        shell.start();
        // Applying routes starts the proxy, which needs a packet redirection method.
        verify(GameTest.prepareFlowDriver());
        shell.login();
    }

    function cleanupTestCase() {
        flow.finish();
    }

    function init() {
        // Whatever a failed test left: no route, nothing pending, no dialog, no snackbar (a
        // snackbar still up would take a new one of its name).
        flow.clearGame();
        flow.closeSnackbars();
        flow.markSnackbars();
    }

    function test_01_no_route_yet() {
        flow.openGame(5003, "Relay Arena");
        verify(flow.part("emptyStateNoRouteSelected").visible);
        verify(!flow.part("diagram").visible);
        verify(!flow.part("step6").enabled);
        verify(!flow.part("timerButton").visible);
        verify(!flow.part("backgroundDisableRectangle").visible);
        compare(flow.part("routesConfigLabelText").text, "Choose a region or server");
        shell.savePage("game", "no_route");
    }

    function test_02_a_chosen_route_waits_to_be_applied() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        verify(flow.part("serversDropdownAuto").visible);
        // A row not measured yet asks for a measurement and the page stays; then it is chosen.
        flow.chooseFirstCustomRegion();
        verify(shell.main.resetRouteSettings);
        verify(GamePageController.continentSet);
        verify(GamePageController.automaticFs);
        compare(flow.part("routesConfigLabelText").text, "Europe");
        verify(flow.part("automaticRectangleLabel").visible);
        tryVerify(() => flow.part("diagram").visible, shell.patience);
        verify(flow.part("step6").enabled);
        verify(flow.page.movingGradientAnimation);
        // The automatic choice draws one placeholder row per route.
        const routes = GamePageController.routes;
        verify(routes.length > 0);
        compare(routes[0].bsName, "Auto");
        shell.savePage("game", "route_chosen");
        // Leaving asks first; "Yes, I want to leave" drops the choice's pending mark.
        flow.page.backButtonClicked();
        const dialog = flow.part("dialogConfirmation");
        tryVerify(() => dialog.opened);
        shell.savePicture("game", "unsaved_changes_dialog");
        dialog.rightButtonSetRoutesClicked();
        shell.waitForPage("HomePage");
        verify(!GamePageController.continentSet);
        verify(!shell.main.resetRouteSettings);
    }

    function test_03_apply_through_the_proxy_dialog_then_disconnect() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        flow.chooseFirstCustomRegion();
        // The proxy that started with the login goes off: applying routes asks to start it again.
        AppController.stopProxy();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "the proxy is off");
        // Snackbars cover the top right of the page, where the button is.
        flow.closeSnackbars();
        const loader = flow.part("modalProxyDisabled");
        shell.clickSettled(flow.part("step6"), () => loader.active, "the apply button takes the click");
        tryVerify(() => loader.item && loader.item.opened, shell.patience,
                  "applying with the proxy off asks to start it");
        shell.savePicture("game", "proxy_disabled_dialog");
        mouseClick(flow.find(loader.item.footer, "proxyDisabledConfirm"));
        shell.waitForPage("ConnectionPage");
        flow.dismissDialogs();
        verify(!shell.main.resetRouteSettings);
        tryVerify(() => GamePageController.appEnabled, shell.patience);
        verify(flow.snackbars().indexOf("proxy-disabled-routes-applied") >= 0);

        flow.openGame(5003, "Relay Arena");
        tryVerify(() => flow.part("diagram").visible, shell.patience);
        // A session, and with it the timer, starts with the game's first routed connection.
        compare(flow.part("timerButton").visible, GamePageController.appSessionTime !== "");
        verify(flow.part("backgroundDisableRectangle").visible);
        verify(!flow.page.movingGradientAnimation);
        shell.savePage("game", "applied");

        compare(shell.main.isAppActive("Relay Arena"), false);
        flow.closeSnackbars();
        flow.click(flow.part("disableButtonMouseArea"));
        tryVerify(() => !GamePageController.appEnabled, shell.patience);
        verify(!flow.part("backgroundDisableRectangle").visible);
        verify(flow.snackbars().indexOf("routes-disabled") >= 0);
        flow.clearGame();
    }

    function test_04_a_server_without_route_is_unavailable() {
        flow.openGame(5000, "Demo Arena");
        flow.openRegionPage();
        flow.click(flow.part("card_manual"));
        verify(flow.part("serversDropdown").visible);
        // Europe's servers; Lisbon 1 has no estimate, so its row asks for a measurement.
        const continents = flow.part("continentsListView", flow.part("serversDropdown"));
        flow.click(flow.row(continents, flow.indexWhere(continents, entry => entry.regionCode === "EU")));
        const servers = flow.part("serversListView", flow.part("serversDropdown"));
        const lisbon = flow.indexWhere(servers, entry => entry.display === "Lisbon 1");
        compare(flow.find(flow.row(servers, lisbon), "labelPing").text, "Update ping");
        flow.click(flow.row(servers, lisbon));
        compare(shell.pagesLoader.currentPage, "RegionSelection");
        compare(shell.main.finalServerId, 102);
        flow.page.backButtonClicked();
        shell.waitForPage("GamePage");
        tryVerify(() => GamePageController.serverUnavailable, shell.patience);
        verify(flow.part("emptyStateServerUnavailable").visible);
        verify(!flow.part("diagram").visible);
        compare(flow.part("textTimer").text, "Paused");
        compare(String(flow.part("indicatorDot").color), "#eb8322");
        verify(!flow.part("backgroundDisableRectangle").enabled);
        verify(!flow.part("step6").enabled);
        verify(flow.part("serverUnavailableImage").visible);
        shell.savePage("game", "server_unavailable");

        flow.part("emptyStateServerUnavailable").linkActivatedAction();
        shell.waitForPage("RegionSelection");
        const entry = shell.pagesLoader.pageStack[shell.pagesLoader.pageStack.length - 1];
        compare(entry.data, { appId: 5000, gameName: "Demo Arena", category: "Game" });
        flow.clearGame();
    }

    function test_05_a_choice_the_controller_declines_keeps_the_page() {
        AppController.stopProxy();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "the proxy is off");
        flow.openGame(5003, "Relay Arena");
        // A fixed server that is not there: the controller declines to apply.
        GamePageController.setSelectedStaticFs(-1);
        GamePageController.automaticFs = false;
        shell.main.resetRouteSettings = true;
        flow.page.applyRoutes();
        const loader = flow.part("modalProxyDisabled");
        tryVerify(() => loader.active && loader.item && loader.item.opened);
        mouseClick(flow.find(loader.item.footer, "proxyDisabledConfirm"));
        shell.waitForIdle();
        flow.dismissDialogs();
        compare(shell.pagesLoader.currentPage, "GamePage");
        verify(shell.main.resetRouteSettings, "the choice is still waiting");
        verify(!GamePageController.appEnabled);
        compare(flow.snackbars(), ["proxy-disabled-routes-not-applied"]);
        compare(flow.snackbarEntries()[0].supportText,
                "The server you chose is not offered for this game: choose a server again.");
        tryVerify(() => !loader.active);
        flow.clearGame();
    }

    // The same choice with the proxy on: the page's own Apply names the controller's reason.
    function test_05b_a_declined_apply_says_why() {
        tryVerify(() => AppController.proxyRunning || AppController.startProxy(), shell.patience);
        tryVerify(() => AppController.proxyRunning, shell.patience, "the proxy runs");
        flow.openGame(5003, "Relay Arena");
        GamePageController.setSelectedStaticFs(-1);
        GamePageController.automaticFs = false;
        shell.main.resetRouteSettings = true;
        flow.closeSnackbars();
        flow.markSnackbars();
        // The page offers no click for a server it does not have: its Apply as the button calls it.
        flow.page.applyRoutes();
        tryVerify(() => flow.snackbars().indexOf("gamepage-routes-not-applied") >= 0, shell.patience);
        const shown = flow.snackbarEntries().filter(entry => entry.name === "gamepage-routes-not-applied")[0];
        compare(shown.title, "Routes could not be applied");
        compare(shown.supportText, "The server you chose is not offered for this game: choose a server again.");
        compare(shell.pagesLoader.currentPage, "GamePage");
        verify(shell.main.resetRouteSettings, "the choice is still waiting");
        flow.clearGame();
    }

    function test_06_reset() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        flow.chooseFirstCustomRegion();
        GamePageController.numUdpRoutesForUdp = 1;
        flow.click(flow.part("buttonResetConfigs"));
        const dialog = flow.part("modalConfirmation");
        tryVerify(() => dialog.opened);
        verify(shell.main.overlay);
        shell.savePicture("game", "reset_dialog");
        dialog.rightButtonClicked();
        shell.waitForIdle();
        verify(!shell.main.resetRouteSettings);
        verify(!GamePageController.appEnabled);
        verify(!GamePageController.continentSet);
        compare(GamePageController.numUdpRoutesForUdp, 2, "the game's own route counts");
        compare(flow.part("udpRoutesForUdp").countRoutes, 2, "the popup read them again");
        verify(flow.snackbars().indexOf("gamepage-settings-reset") >= 0);
        verify(VelquorTest.visibleTexts(shell.main).indexOf("Settings reset successfully.") >= 0);
        tryVerify(() => flow.part("emptyStateNoRouteSelected").visible);
        tryVerify(() => !shell.main.overlay);
    }

    function test_07_reoptimize() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        flow.chooseFirstCustomRegion();
        const button = flow.part("optimizeroutesButton");
        verify(button.enabled);
        flow.click(button);
        const dialog = flow.part("dialogOptimize");
        tryVerify(() => dialog.opened);
        // A map run this page did not start shows nothing.
        NetworkMapController.networkMapCompleted(true);
        compare(flow.snackbars(), []);
        dialog.rightButtonClicked();
        tryVerify(() => !flow.page.isOptimizeRoutesNetworkMap, shell.patience, "the optimization round ended");
        compare(flow.snackbars(), ["routes-optimized"]);
        flow.clearGame();
    }

    // A completed run that finds no route to the chosen server is no success.
    function test_07b_reoptimize_without_a_route_says_so() {
        flow.openGame(5000, "Demo Arena");
        GamePageController.automaticFs = false;
        GamePageController.setSelectedStaticFs(102);
        tryVerify(() => GamePageController.serverUnavailable, shell.patience);
        flow.markSnackbars();
        const dialog = flow.part("dialogOptimize");
        // Without a diagram the button is off; its confirmation is what a click opens.
        dialog.open();
        tryVerify(() => dialog.opened);
        mouseClick(flow.find(dialog, "rightButton"));
        tryVerify(() => !flow.page.isOptimizeRoutesNetworkMap, shell.patience, "the optimization round ended");
        compare(flow.snackbars(), ["routes-not-found"]);
        verify(GamePageController.serverUnavailable);
        flow.clearGame();
    }

    function test_08_community_server_preselection() {
        flow.openGame(5001, "Rule Arena", { communityServerId: 900 });
        tryVerify(() => GamePageController.communityServerId === 900, shell.patience);
        verify(shell.main.resetRouteSettings);
        compare(flow.part("routesConfigLabelText").text, "Arena Community");
        tryVerify(() => flow.part("automaticRectangleLabel").visible);
        shell.savePage("game", "community_preselected");
        // A reload of the game on the same page does not preselect again.
        shell.main.resetRouteSettings = false;
        GamePageController.communityServerId = 0;
        GamePageController.reloadCurrentApp();
        shell.waitForIdle();
        compare(GamePageController.communityServerId, 0);
        verify(!shell.main.resetRouteSettings);
        flow.clearGame();
    }

    function test_10_route_counts() {
        flow.openGame(5003, "Relay Arena");
        flow.click(flow.part("advancedConfigurationsButton"));
        const popup = flow.part("popupAdvConfigs");
        tryVerify(() => popup.opened);
        shell.waitForIdle();
        const stepper = name => flow.part(name);
        const arrow = (name, which) => flow.find(stepper(name), which);
        compare([stepper("tcpRoutesForUdp").countRoutes, stepper("udpRoutesForUdp").countRoutes], [0, 2]);
        verify(!flow.part("rectangleWarningOneUDPRoute").visible);
        shell.savePicture("game", "advanced_settings");
        // One route for UDP traffic: the warning shows.
        mouseClick(arrow("udpRoutesForUdp", "downArea"));
        compare(GamePageController.numUdpRoutesForUdp, 1);
        tryVerify(() => flow.part("rectangleWarningOneUDPRoute").visible);
        shell.savePicture("game", "advanced_settings_one_route");
        // The bounds of the controller hold: UDP routes for UDP traffic never go below 1.
        mouseClick(arrow("udpRoutesForUdp", "downArea"));
        compare(GamePageController.numUdpRoutesForUdp, 1);
        mouseClick(arrow("tcpRoutesForUdp", "upArea"));
        verify(!flow.part("rectangleWarningOneUDPRoute").visible);
        mouseClick(arrow("tcpRoutesForUdp", "upArea"));
        mouseClick(arrow("tcpRoutesForUdp", "upArea"));
        mouseClick(arrow("tcpRoutesForUdp", "upArea"));
        compare(GamePageController.numTcpRoutesForUdp, 3, "at most 3 TCP routes for UDP traffic");
        // Four in all: raising UDP lowers TCP first.
        mouseClick(arrow("udpRoutesForUdp", "upArea"));
        compare([GamePageController.numTcpRoutesForUdp, GamePageController.numUdpRoutesForUdp], [2, 2]);
        // The TCP pair: TCP routes for TCP traffic reach 4 by pushing UDP to 0.
        mouseClick(arrow("udpRoutesForTcp", "upArea"));
        mouseClick(arrow("tcpRoutesForTcp", "upArea"));
        mouseClick(arrow("tcpRoutesForTcp", "upArea"));
        compare([GamePageController.numTcpRoutesForTcp, GamePageController.numUdpRoutesForTcp], [4, 0]);
        verify(!flow.part("specificServerRow").visible, "the game has no servers of its own to pick");
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(() => !popup.opened);
        // A pair the game's record refuses: the controller says so in a dialog.
        VelquorTest.clearCoreDialogs();
        GamePageController.numUdpRoutesForTcp = 3;
        tryVerify(() => VelquorTest.coreDialogShown() || VelquorTest.queuedCoreDialogs() > 0, shell.patience,
                  "the refused pair is reported");
        VelquorTest.clearCoreDialogs();
        flow.clearGame();
    }

    SignalSpy {
        id: announcements

        target: ProfileController
        signalName: "ipAddressChanged"
    }

    // The diagram names the user's location: the account's, which a public-address lookup
    // replaces when it answers after the login, as the one the program started at its start may.
    // A lookup of the case's own, answered, leaves the same location however the two end.
    function test_11_diagram_of_a_fixed_server() {
        announcements.clear();
        GameTest.changeTransportMedium();
        announcements.wait(shell.patience);
        flow.openGame(5003, "Relay Arena");
        GamePageController.automaticFs = false;
        GamePageController.setSelectedStaticFs(100);
        tryVerify(() => GamePageController.routes.length > 0 && GamePageController.routes[0].bsName !== "Auto",
                  shell.patience, "the routes to Frankfurt 1");
        const view = flow.part("diagramRect");
        tryVerify(() => flow.part("diagram").visible, shell.patience);
        compare(view.model.length, GamePageController.routes.length);
        compare(flow.part("destination").bsName, "Frankfurt 1");
        tryVerify(() => GamePageController.lastEstimatedPing > 0, shell.patience);
        verify(flow.part("estimatedPingBox").visible);
        compare(flow.part("estimatedPingValue").text, GamePageController.lastEstimatedPing + " ms");
        compare(flow.part("locationLabel").text, "Testbed City - TB");
        shell.savePage("game", "diagram_one_relay");
        // A refresh, and one right after it, which the controller turns away without measuring:
        // the diagram is said updated once, when the first one's ping has answered. The
        // controller turns away a refresh within a second of the last ping it took too (the one
        // the choice of Frankfurt 1 asked for once its routes came, or one that a finished IPv6
        // test asks for), and with no ping under way the page then says nothing: the case
        // refreshes until the page waits for a ping's answer.
        const diagram = flow.part("diagram");
        const refresh = flow.part("updateDiagramButton");
        let waiting = false;
        for (let attempt = 0; attempt < 100 && !waiting; ++attempt) {
            mouseClick(refresh);
            waiting = diagram.diagramUpdatePending || flow.snackbars().indexOf("diagram-updated") >= 0;
            if (!waiting) {
                compare(flow.snackbars(), [], "a refresh turned away with no ping under way says nothing");
                wait(100);
            }
        }
        verify(waiting, "a refresh the controller takes");
        flow.click(refresh);
        tryVerify(() => flow.snackbars().indexOf("diagram-updated") >= 0, shell.patience, "the ping's answer");
        compare(flow.snackbars(), ["diagram-updated"]);
        // The tutorial's example: a route through two relays and one through one.
        shell.main.isTutorialRunning = true;
        shell.waitForIdle();
        compare(view.model.length, 2);
        shell.savePage("game", "diagram_two_relays");
        shell.main.isTutorialRunning = false;
        flow.clearGame();
    }

    // The route counts of the game whose page is open, UDP traffic's pair first.
    function routeCounts() {
        return [GamePageController.numTcpRoutesForUdp, GamePageController.numUdpRoutesForUdp,
                GamePageController.numTcpRoutesForTcp, GamePageController.numUdpRoutesForTcp];
    }

    // Clicks a stepper's arrow of the open advanced settings until its count is `count`.
    function stepTo(name, count) {
        const stepper = flow.part(name);
        for (let i = 0; i < 8 && stepper.countRoutes !== count; ++i)
            mouseClick(flow.find(stepper, stepper.countRoutes < count ? "upArea" : "downArea"));
        compare(stepper.countRoutes, count, name);
    }

    function openAdvancedSettings() {
        flow.click(flow.part("advancedConfigurationsButton"));
        const popup = flow.part("popupAdvConfigs");
        tryVerify(() => popup.opened);
        shell.waitForIdle();
        return popup;
    }

    // A press beside the popup closes it, as a user closes it.
    function closeAdvancedSettings(popup) {
        mouseClick(flow.page, 20, flow.page.height - 20);
        tryVerify(() => !popup.opened);
    }

    // Another game's page opened from a game's page (as the top bar's search opens it) keeps that
    // game's route counts: the controller shows the new game's counts one at a time as it loads
    // it, and no count the pair held half way is the user's. "Reset settings" then gives the game
    // the counts of its rule back (Rule Arena's rule names its TCP routes).
    function test_12_another_games_page_keeps_its_route_counts() {
        flow.openGame(5001, "Rule Arena");
        const defaults = tc.routeCounts();
        // The user's own counts for Rule Arena's UDP traffic: 1 TCP route and 1 UDP route.
        let popup = tc.openAdvancedSettings();
        tc.stepTo("udpRoutesForUdp", 1);
        tc.stepTo("tcpRoutesForUdp", 1);
        tc.closeAdvancedSettings(popup);
        const chosen = tc.routeCounts();
        compare(chosen.slice(0, 2), [1, 1]);
        verify(defaults[0] !== 1, "the rule's count differs from the user's: " + defaults);
        // Relay Arena's UDP traffic over 4 UDP routes and no TCP route.
        flow.openGame(5003, "Relay Arena");
        popup = tc.openAdvancedSettings();
        tc.stepTo("tcpRoutesForUdp", 0);
        tc.stepTo("udpRoutesForUdp", 4);
        compare(tc.routeCounts().slice(0, 2), [0, 4]);
        // Rule Arena's page from Relay Arena's.
        shell.navigate("views/GamePage/GamePage", "GamePage", flow.data(5001, "Rule Arena"));
        tryVerify(() => GamePageController.appId === 5001, shell.patience);
        shell.waitForIdle();
        popup = tc.openAdvancedSettings();
        shell.savePicture("game", "advanced_settings_another_game");
        const shown = [flow.part("tcpRoutesForUdp").countRoutes, flow.part("udpRoutesForUdp").countRoutes];
        tc.closeAdvancedSettings(popup);
        compare(tc.routeCounts(), chosen, "Rule Arena's counts as its user left them");
        compare(shown, [1, 1]);
        // Reset settings: the rule's TCP routes, in the controller and in the popup.
        flow.click(flow.part("buttonResetConfigs"));
        const dialog = flow.part("modalConfirmation");
        tryVerify(() => dialog.opened);
        mouseClick(flow.find(dialog, "rightButton"));
        tryVerify(() => !dialog.opened);
        shell.waitForIdle();
        const reset = tc.routeCounts();
        compare(reset, [defaults[0], 1, defaults[2], defaults[3]], "the rule's counts are back");
        compare([flow.part("tcpRoutesForUdp").countRoutes, flow.part("udpRoutesForUdp").countRoutes],
                reset.slice(0, 2));
        flow.clearGame();
    }
}
