import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../../../support"

// The region selection page in the real shell over the program's core: the route types it
// offers for each game of the data set, search over custom regions and final servers, a
// community server chosen and carried back to the game page, the return when the page was opened
// from elsewhere, and the help column or its dialog on the small window.
TestCase {
    id: tc

    name: "RegionPageOverCore"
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
        flow.clearGame();
        flow.closeSnackbars();
        if (shell.pagesLoader.currentPage !== "HomePage")
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function cards() {
        return flow.page.tabItems.map(item => item.type + (item.selected ? "*" : "") + (item.enabled ? "" : "-")
                                                  + (item.visible ? "" : "?"));
    }

    function type(dropdown, text) {
        flow.part("textFieldSearchRoutes", dropdown).text = text;
        shell.waitForIdle();
    }

    // A game whose regions no route of the network map reached yet (the login measured none of
    // its continents): the list measures them as it opens, so that no row reads "Update ping"
    // once they are in and the first click on a row chooses that region and goes back to the
    // game page. Before any other case of the suite, which would have measured them.
    function test_00_the_regions_are_measured_as_the_list_opens() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        const list = flow.part("customRegionsRootListView");
        tryVerify(() => GamePageController.availableFsRegions.length > 0
                  && GamePageController.availableFsRegions.every(region => !region.isUpdatePingButton),
                  shell.patience, "the regions are measured: " + JSON.stringify(GamePageController.availableFsRegions));
        const first = GamePageController.availableFsRegions[0];
        compare(flow.part("labelCustomPing", flow.row(list, 0)).text, first.ping + " ms");
        shell.savePicture("game", "region_measured_as_it_opens");
        flow.click(flow.row(list, 0));
        shell.waitForPage("GamePage");
        compare(GamePageController.autoFsRegion, first.id);
        verify(shell.main.resetRouteSettings);
    }

    function test_01_route_types_of_each_game_data() {
        return [
            { tag: "Relay Arena", id: 5003, name: "Relay Arena", cards: ["automatic*", "manual", "community-?"],
              header: "CUSTOM REGIONS" },
            { tag: "Rule Arena", id: 5001, name: "Rule Arena", cards: ["automatic*", "manual", "community"],
              header: "CUSTOM REGIONS" }
        ];
    }

    function test_01_route_types_of_each_game(data) {
        flow.openGame(data.id, data.name);
        flow.openRegionPage();
        tryVerify(() => !!flow.page.tabItems && cards().join() === data.cards.join(), shell.patience, cards().join());
        const auto = flow.part("serversDropdownAuto");
        verify(auto.visible);
        compare(flow.part("sectionLabel", auto).text, data.header);
        const badge = flow.part("badge", flow.part("card_automatic"));
        verify(badge.visible);
        shell.savePage("game", "region_" + data.id);
    }

    function test_02_custom_region_search() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        const auto = flow.part("serversDropdownAuto");
        type(auto, "EUR");
        compare(auto.customRegionsFiltered.map(region => region.name), ["Europe"]);
        verify(!flow.part("noResults", auto).visible);
        type(auto, "<b>zz</b>");
        const noResults = flow.part("noResults", auto);
        verify(noResults.visible);
        verify(VelquorTest.visibleTexts(shell.main).some(text => text.indexOf("&lt;b&gt;zz&lt;/b&gt;") >= 0),
               "the typed markup is shown as typed");
        shell.savePicture("game", "region_no_results");
        noResults.linkActivatedAction();
        shell.waitForPage("Help");
    }

    function test_03_server_search_filters_in_the_controller() {
        flow.openGame(5000, "Demo Arena");
        flow.openRegionPage();
        flow.click(flow.part("card_manual"));
        const manual = flow.part("serversDropdown");
        verify(manual.visible);
        shell.savePicture("game", "region_manual_continents");
        type(manual, "frank");
        compare(GamePageController.fsSelectionController.serversFilter, "frank");
        const servers = flow.part("serversListView", manual);
        tryCompare(servers, "count", 1);
        compare(flow.find(flow.row(servers, 0), "labelServers").text, "Frankfurt 1");
        shell.savePicture("game", "region_manual_search");
        type(manual, "");
        compare(GamePageController.fsSelectionController.serversFilter, "");
        compare(manual.stack.currentIndex, 0);
        // A continent opens its servers.
        const continents = flow.part("continentsListView", manual);
        flow.click(flow.row(continents, flow.indexWhere(continents, entry => entry.regionCode === "NA")));
        compare(GamePageController.fsSelectionController.selectedContinent, "NA");
        tryCompare(servers, "count", 1);
        compare(flow.find(flow.row(servers, 0), "labelServers").text, "Ashburn 1");
        shell.savePicture("game", "region_manual_servers");
    }

    function test_04_a_community_server_is_carried_to_the_game_page() {
        flow.openGame(5001, "Rule Arena");
        flow.openRegionPage();
        flow.click(flow.part("card_community"));
        const community = flow.part("serversDropdownCommunity");
        verify(community.visible);
        compare(flow.part("sectionLabel", community).text, "SERVERS");
        shell.savePicture("game", "region_community");
        const list = flow.part("continentsListView", community);
        flow.click(flow.row(list, flow.indexWhere(list, entry => entry.name === "Arena Community")));
        shell.waitForPage("GamePage");
        compare(GamePageController.communityServerId, 900);
        compare(shell.main.finalServerId, 900);
        verify(shell.main.resetRouteSettings);
        verify(GamePageController.automaticFs);
        compare(flow.part("routesConfigLabelText").text, "Arena Community");
    }

    function test_05_opened_from_elsewhere_it_opens_the_game_page() {
        shell.navigate("views/GamePage/RegionSelection", "RegionSelection",
                       { appId: 5003, gameName: "Relay Arena", category: "Game" });
        tryVerify(() => GamePageController.appId === 5003, shell.patience);
        flow.chooseFirstCustomRegion();
        const entry = shell.pagesLoader.pageStack[shell.pagesLoader.pageStack.length - 1];
        compare(entry.pageName, "GamePage");
        compare(entry.data, { appId: 5003, gameName: "Relay Arena", gameIcon: "image://appicon/5003", category: "Game" });
        verify(shell.main.resetRouteSettings);
    }

    function test_06_help_column_and_its_dialog() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        const column = flow.part("rectangleFAQ");
        verify(column.visible);
        // On the large window the help column stays inside the frame's right margin (36), and
        // the custom regions' ping column ends with the row, at the list's edge.
        shell.waitForIdle();
        const frameRight = flow.page.width - 36;
        compare(shell.main.width, 1440);
        verify(column.mapToItem(flow.page, column.width, 0).x <= frameRight,
               "the help column ends at " + column.mapToItem(flow.page, column.width, 0).x
               + ", the frame's margin at " + frameRight);
        const list = flow.part("customRegionsRootListView");
        const pingRow = flow.row(list, 0);
        const ping = flow.part("labelCustomPing", pingRow);
        const pingRight = ping.mapToItem(list, ping.width, 0).x;
        compare(pingRight, pingRow.width, "the ping column ends at " + pingRight + " of " + pingRow.width);
        const automatic = flow.part("automaticDropdown");
        const manual = flow.part("manualDropdown");
        flow.click(flow.part("faqHeader", automatic));
        verify(automatic.rectTextDropdown.visible);
        flow.click(flow.part("faqHeader", manual));
        verify(!automatic.rectTextDropdown.visible);
        verify(manual.rectTextDropdown.visible);
        shell.savePicture("game", "region_faq_open");
        shell.setScale(0.75);
        verify(!column.visible);
        const button = flow.part("whatsDifferenceButton");
        verify(button.visible);
        flow.click(button);
        const dialog = flow.part("whatsTheDifferenceDialog");
        tryVerify(() => dialog.opened);
        verify(shell.main.overlay);
        flow.click(flow.part("faqButtonManual", dialog));
        compare(dialog.selectedFaqOption, "manual");
        shell.savePicture("game", "whats_the_difference_small_window");
        flow.click(flow.part("closeButton", dialog));
        tryVerify(() => !dialog.opened);
        verify(!shell.main.overlay);
        shell.setScale(1);
    }

    SignalSpy {
        id: routesPinged

        target: GamePageController
        signalName: "routesPingDone"
    }

    // A server chosen on the manual panel (here one without an estimate yet, whose row asks for
    // one and keeps the page open; a measured one goes back to the game page): its routes come
    // back from the network map a moment later, and the pings of those routes' first relays are
    // asked for then, for the rows the game page shows. Asked at the click, the request went to
    // the rows shown before (none) and took the one-second window the new rows' ping needs.
    function test_07_a_chosen_server_gets_its_routes_pinged() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        flow.click(flow.part("card_manual"));
        const manual = flow.part("serversDropdown");
        const continents = flow.part("continentsListView", manual);
        flow.click(flow.row(continents, flow.indexWhere(continents, entry => entry.regionCode === "EU")));
        const servers = flow.part("serversListView", manual);
        routesPinged.clear();
        flow.click(flow.row(servers, flow.indexWhere(servers, entry => entry.display === "Frankfurt 1")));
        compare(GamePageController.fsName, "Frankfurt 1");
        routesPinged.wait(shell.patience);
        verify(GamePageController.routes.length > 0 && GamePageController.routes[0].bsName !== "Auto",
               "the pinged rows are the server's routes: " + JSON.stringify(GamePageController.routes));
    }

    // A community server chosen first, then a server of the service found through the manual
    // panel's search and chosen without a click on its continent: the route is the server's,
    // named so on the route button, without the community server's name or its "Community" tag.
    function test_08_a_server_found_by_search_replaces_a_community_server() {
        flow.openGame(5001, "Rule Arena");
        flow.openRegionPage();
        flow.click(flow.part("card_community"));
        const communities = flow.part("continentsListView", flow.part("serversDropdownCommunity"));
        flow.click(flow.row(communities, flow.indexWhere(communities, entry => entry.name === "Arena Community")));
        shell.waitForPage("GamePage");
        compare(GamePageController.communityServerId, 900);
        flow.openRegionPage();
        flow.click(flow.part("card_manual"));
        const manual = flow.part("serversDropdown");
        const field = flow.part("textFieldSearchRoutes", manual);
        mouseClick(field);
        VelquorTest.typeText(shell.main, "frank");
        compare(field.text, "frank");
        const servers = flow.part("serversListView", manual);
        tryCompare(servers, "count", 1);
        compare(flow.find(flow.row(servers, 0), "labelServers").text, "Frankfurt 1");
        flow.click(flow.row(servers, 0));
        compare(GamePageController.communityServerId, 0, "the community server is dropped");
        compare(GamePageController.fsName, "Frankfurt 1");
        // A row that asked for its ping first keeps the page open: back to the game page.
        if (shell.pagesLoader.currentPage === "RegionSelection")
            flow.click(shell.find("backArrow"));
        shell.waitForPage("GamePage");
        compare(flow.part("routesConfigLabelText").text, "Frankfurt 1");
        const tag = flow.part("automaticRectangleLabel");
        verify(!tag.visible, "the route keeps a tag");
        shell.savePage("game", "manual_server_after_community");
    }

    // "Apply routes" clicked on the game page, and the connections page it leads to once the
    // routes are applied.
    function applyRoutes() {
        flow.closeSnackbars();
        tryVerify(() => flow.part("step6").enabled, shell.patience, "the choice can be applied");
        flow.click(flow.part("step6"));
        shell.waitForPage("ConnectionPage");
    }

    // A community server applied to a game whose regions are grouped by continent, then a region
    // of it found through the automatic panel's search and chosen on its row: the route is the
    // region's, tagged "Automatic", and "Apply routes" gives the game that region, not the
    // community server it had.
    function test_09_a_region_found_by_search_replaces_a_community_server() {
        flow.openGame(5004, "Grouped Arena");
        flow.openRegionPage();
        flow.click(flow.part("card_community"));
        const communities = flow.part("continentsListView", flow.part("serversDropdownCommunity"));
        flow.click(flow.row(communities, flow.indexWhere(communities, entry => entry.name === "Grouped Community")));
        shell.waitForPage("GamePage");
        tc.applyRoutes();
        // Another game's page, then this game's again: the page reads the game's stored choice.
        flow.openGame(5003, "Relay Arena");
        flow.openGame(5004, "Grouped Arena");
        tryCompare(GamePageController, "communityServerId", 901);
        // Europe measured: a click on its row chooses it (on a row still reading "Update ping" it
        // only asks for the measurement).
        tryVerify(() => GamePageController.availableFsRegions.some(region => region.name === "Europe"
                                                                   && !region.isUpdatePingButton),
                  shell.patience, "Europe is measured: " + JSON.stringify(GamePageController.availableFsRegions));

        flow.openRegionPage();
        flow.click(flow.part("card_automatic"));
        const auto = flow.part("serversDropdownAuto");
        verify(auto.visible);
        const field = flow.part("textFieldSearchRoutes", auto);
        mouseClick(field);
        VelquorTest.typeText(shell.main, "eur");
        compare(field.text, "eur");
        const regions = flow.part("availableFsRegionsContinentsListView", auto);
        tryCompare(regions, "count", 1);
        compare(auto.stack.currentIndex, 2, "the search lists the regions");
        flow.click(flow.row(regions, 0));
        shell.waitForPage("GamePage");
        compare(GamePageController.communityServerId, 0, "the community server is dropped");
        compare(GamePageController.autoFsRegion, 1);
        compare(flow.part("routesConfigLabelText").text, "Europe");
        tryVerify(() => flow.part("automaticRectangleLabel").visible, shell.patience);
        compare(flow.part("automaticLabel").text, "Automatic");
        shell.savePage("game", "region_after_community");

        tc.applyRoutes();
        flow.openGame(5003, "Relay Arena");
        flow.openGame(5004, "Grouped Arena");
        tryVerify(() => GamePageController.autoFsRegion === 1, shell.patience, "the game's region");
        compare(GamePageController.communityServerId, 0, "the game keeps its community server");
        verify(GamePageController.automaticFs);
        flow.clearGame();
    }
}
