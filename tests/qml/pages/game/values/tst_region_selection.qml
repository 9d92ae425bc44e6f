import QtQuick
import QtTest
import VelquorFrames
import velquor
import GamePageTest

// The region selection page over a recording controller: the route-type cards it offers, their
// order and selection, the region lists it prepares, what a choice in each drop-down writes, the
// return to the game page, and the help column with its explanations.
GamePageHarness {
    id: main

    property var ftueEvents: []

    Item {
        id: pageArea

        width: 1440
        height: 900
    }

    Component {
        id: pageComponent

        RegionSelection {
            width: pageArea.width
            height: pageArea.height
            appId: 7
            gameName: "Demo Arena"
            category: "Game"
            onFtueEvent: function (event) { main.ftueEvents.push(event); }
        }
    }

    Component { id: cardComponent; CardServerSelection { width: 320 } }
    Component { id: faqComponent; DropDownFAQ { width: 272; title: "Manual"; primaryText: "First"; secondaryText: "<b>When to use it?</b> Second" } }
    Component { id: faqButtonComponent; FAQButton { buttonText: "Manual" } }

    readonly property var servers: [
        { id: 11, name: "Frankfurt 1", continent: "EU", countryCode: "DE", ping: 30 },
        { id: 12, name: "Paris 2", continent: "EU", countryCode: "FR", ping: 0 },
        { id: 21, name: "Dallas 1", continent: "NA", countryCode: "US", ping: 120 }
    ]
    readonly property var customRegions: [
        { id: 101, name: "Europe West", continent: "EU", ping: 25, isUpdatePingButton: false },
        { id: 102, name: "Europe East", continent: "EU", ping: 0, isUpdatePingButton: true },
        { id: 201, name: "US Central", continent: "NA", ping: 90, isUpdatePingButton: false }
    ]
    readonly property var community: [
        { id: 5, name: "Arena Community", providerImage: "", ping: 48 },
        { id: 6, name: "Friends Server", providerImage: "", ping: 12 }
    ]

    function open() {
        const page = testCase.createTemporaryObject(pageComponent, pageArea);
        Frames.waitForFrame(page);
        return page;
    }

    function part(item, name) {
        const found = main.find(item, name);
        testCase.verify(found, "no " + name);
        return found;
    }

    function cardOrder(page) {
        return page.tabItems.map(item => item.type + (item.selected ? "*" : "") + (item.enabled ? "" : "-")
                                             + (item.visible ? "" : "?"));
    }

    TestCase {
        id: testCase

        name: "RegionSelection"
        when: windowShown

        function init() {
            mouseMove(main, main.width - 1, main.height - 1);
            main.resetWindow();
            main.pagesLoader.pageStack = [{ pageSource: "views/GamePage/GamePage", pageName: "GamePage", data: {} },
                                          { pageSource: "views/GamePage/RegionSelection", pageName: "RegionSelection", data: {} }];
            main.pagesLoader.currentPage = "RegionSelection";
            GamePageController.reset();
            AppController.reset();
            main.ftueEvents = [];
        }

        // `order` lists the cards as sorted: type, "*" when selected, "-" when disabled, "?" when
        // hidden.
        function test_route_types_from_the_controller_data() {
            return [
                { tag: "automatic", automatic: true, community: 0, world: true, continent: true, servers: true, communities: false,
                  order: ["automatic*", "manual", "community-?"] },
                { tag: "automatic with community servers", automatic: true, community: 0, world: true, continent: true,
                  servers: true, communities: true, order: ["automatic*", "manual", "community"] },
                { tag: "manual", automatic: false, community: 0, world: true, continent: true, servers: true, communities: false,
                  order: ["automatic", "manual*", "community-?"] },
                { tag: "community chosen", automatic: true, community: 5, world: true, continent: true, servers: true,
                  communities: true, order: ["automatic", "manual", "community*"] },
                { tag: "no automatic choice", automatic: true, community: 0, world: false, continent: false, servers: true,
                  communities: true, order: ["manual", "community*", "automatic-"] },
                { tag: "no automatic choice, no community", automatic: true, community: 0, world: false, continent: false,
                  servers: true, communities: false, order: ["manual", "automatic-", "community*-?"] },
                { tag: "nothing but community", automatic: false, community: 0, world: false, continent: false, servers: false,
                  communities: true, order: ["community*", "automatic-", "manual-"] }
            ];
        }

        function test_route_types_from_the_controller(data) {
            GamePageController.automaticFs = data.automatic;
            GamePageController.communityServerId = data.community;
            GamePageController.worldwideSelectionAvailable = data.world;
            GamePageController.continentSelectionAvailable = data.continent;
            GamePageController.fsSelectionController.load(data.servers ? main.servers : []);
            GamePageController.communityServers = data.communities ? main.community : [];
            const page = open();
            compare(cardOrder(page), data.order);
            const selected = data.order.find(entry => entry.indexOf("*") >= 0).replace(/[*?-]/g, "");
            compare(part(page, "serversDropdownAuto").visible, selected === "automatic");
            compare(part(page, "serversDropdown").visible, selected === "manual");
            compare(part(page, "serversDropdownCommunity").visible, selected === "community");
        }

        function test_the_tour_selects_the_first_usable_type() {
            GamePageController.automaticFs = true;
            GamePageController.worldwideSelectionAvailable = false;
            GamePageController.continentSelectionAvailable = false;
            GamePageController.fsSelectionController.load(main.servers);
            main.isTutorialRunning = true;
            const page = open();
            compare(cardOrder(page), ["manual*", "automatic-", "community-?"]);
        }

        function test_a_card_click_selects_its_type() {
            GamePageController.fsSelectionController.load(main.servers);
            const page = open();
            mouseClick(part(page, "card_manual"));
            // The cards are made anew; the old ones go at the next turn of the event loop.
            wait(0);
            compare(cardOrder(page), ["automatic", "manual*", "community-?"]);
            verify(part(page, "serversDropdown").visible);
            verify(!part(page, "serversDropdownAuto").visible);
            compare(main.ftueEvents, [{ type: "routeTypeSelected", routeType: "manual" }]);
            // The selected card selects again and reports again.
            mouseClick(part(page, "card_manual"));
            wait(0);
            compare(main.ftueEvents.length, 2);
            // A reload re-selects the cards, but the panels stay as the click set them.
            GamePageController.fsInfoLoaded();
            compare(cardOrder(page), ["automatic*", "manual", "community-?"]);
            verify(part(page, "serversDropdown").visible);
        }

        function test_lookups_before_and_beside_the_cards() {
            const page = open();
            verify(!page.isTabSelected("nothing"));
            verify(!page.isTabVisible("nothing"));
            compare(page.getTabByType("nothing"), null);
            compare(page.getFirstAvailableTab([]), null);
            compare(page.getFirstAvailableTab([{ type: "a", enabled: false, visible: true },
                                                { type: "b", enabled: true, visible: false },
                                                { type: "c", enabled: true, visible: true }]), "c");
        }

        function codes(rows) {
            return rows.map(row => row.regionCode + (row.name ? ":" + row.name : ""));
        }

        function test_region_lists_for_the_automatic_drop_down_data() {
            return [
                { tag: "world and continents", region: false, world: true, continent: true, available: ["EU", "NA"],
                  filtered: ["WD", "AF", "AS", "NA", "SA", "EU", "OC"], continents: ["WD", "NA", "EU"] },
                { tag: "world only", region: false, world: true, continent: false, available: ["EU", "NA"],
                  filtered: ["WD", "AF", "AS", "NA", "SA", "EU", "OC"], continents: ["WD"] },
                { tag: "neither", region: false, world: false, continent: false, available: ["EU"],
                  filtered: ["AF", "AS", "NA", "SA", "EU", "OC"], continents: [] },
                { tag: "custom regions", region: true, world: true, continent: false, available: [],
                  filtered: ["EU:Europe West", "EU:Europe East", "NA:US Central"], continents: ["EU:Europe West", "NA:US Central"] }
            ];
        }

        function test_region_lists_for_the_automatic_drop_down(data) {
            GamePageController.regionSelectionAvailable = data.region;
            GamePageController.worldwideSelectionAvailable = data.world;
            GamePageController.continentSelectionAvailable = data.continent;
            GamePageController.availableContinents = data.available;
            GamePageController.availableFsRegions = data.region ? main.customRegions : [];
            const page = open();
            compare(codes(page.filteredFsRegions), data.filtered);
            compare(codes(page.continentFiltered), data.continents);
            if (!data.region) {
                compare(page.filteredFsRegions[0].id, data.world ? 0 : "AF");
                compare(page.filteredFsRegions[0].ping, 0);
            }
        }

        function test_new_regions_replace_only_the_full_list() {
            GamePageController.regionSelectionAvailable = true;
            GamePageController.availableFsRegions = main.customRegions;
            const page = open();
            const continents = codes(page.continentFiltered);
            GamePageController.availableFsRegions = [main.customRegions[2]];
            compare(codes(page.filteredFsRegions), ["NA:US Central"]);
            compare(codes(page.continentFiltered), continents);
        }

        // A ping update of the regions while a search is shown on the automatic panel: the rows
        // stay the search's, with their new pings, until the search is cleared.
        function test_a_ping_update_keeps_the_search_data() {
            return [
                { tag: "grouped by continent", grouped: true, list: "availableFsRegionsContinentsListView",
                  name: "labelRegionName", ping: "labelRegionPing" },
                { tag: "custom regions", grouped: false, list: "customRegionsRootListView",
                  name: "labelCustomRegion", ping: "labelCustomPing" }
            ];
        }

        function test_a_ping_update_keeps_the_search(data) {
            GamePageController.regionSelectionAvailable = true;
            GamePageController.groupRegionsByContinent = data.grouped;
            GamePageController.automaticFs = true;
            GamePageController.availableFsRegions = main.customRegions;
            const page = open();
            const dropdown = part(page, "serversDropdownAuto");
            tryVerify(() => dropdown.visible);
            const search = part(dropdown, "textFieldSearchRoutes");
            mouseClick(search);
            for (const key of "central")
                keyClick(key);
            compare(search.text, "central");
            const list = part(dropdown, data.list);
            const rows = () => {
                const found = [];
                for (let i = 0; i < list.count; ++i) {
                    const row = list.itemAtIndex(i);
                    if (row)
                        found.push(part(row, data.name).text + " " + part(row, data.ping).text);
                }
                return found;
            };
            tryCompare(list, "count", 1);
            compare(rows(), ["US Central 90 ms"]);

            GamePageController.availableFsRegions = main.customRegions.map(
                        region => Object.assign({}, region, { ping: region.ping + 5, isUpdatePingButton: false }));
            Frames.waitForFrame(page);
            compare(list.count, 1, "the search's rows were replaced");
            tryCompare(list, "count", 1);
            compare(rows(), ["US Central 95 ms"]);

            search.selectAll();
            keyClick(Qt.Key_Delete);
            compare(search.text, "");
            verify(!dropdown.isSearchingMode);
        }

        function chooseIn(page, dropdown, name, id, updatePing) {
            part(page, dropdown).serverSelectionChanged(name, id, updatePing);
        }

        function test_an_automatic_choice_data() {
            return [
                { tag: "continent", region: false, id: "EU", ping: false,
                  calls: ["automaticFs=true", "autoFsContinent=EU", "setSelectedStaticFs(-1,false)", "continentSet=true"],
                  leaves: true },
                { tag: "world", region: false, id: "", ping: false, pendingBefore: true,
                  calls: ["automaticFs=true", "setSelectedStaticFs(-1,false)", "continentSet=true"], leaves: true },
                { tag: "region", region: true, id: 101, ping: false,
                  calls: ["automaticFs=true", "setSelectedStaticFs(-1,false)", "continentSet=true", "setSelectedAutoFsRegion(101,false)"],
                  leaves: true },
                { tag: "region, update ping", region: true, id: 102, ping: true,
                  calls: ["automaticFs=true", "setSelectedStaticFs(-1,false)", "continentSet=true", "setSelectedAutoFsRegion(102,true)"],
                  leaves: false }
            ];
        }

        function test_an_automatic_choice(data) {
            GamePageController.automaticFs = false;
            GamePageController.regionSelectionAvailable = data.region;
            GamePageController.availableFsRegions = data.region ? main.customRegions : [];
            main.resetRouteSettings = !!data.pendingBefore;
            const page = open();
            GamePageController.calls = [];
            chooseIn(page, "serversDropdownAuto", "Europe", data.id, data.ping);
            compare(GamePageController.calls, data.calls);
            verify(main.resetRouteSettings);
            compare(main.pagesLoader.goBacks, data.leaves ? 1 : 0);
            compare(main.ftueEvents.length, data.leaves ? 1 : 0);
            if (data.leaves)
                compare(main.ftueEvents[0], { type: "routeSelected", serverName: "Europe", serverId: data.id });
        }

        function test_a_manual_choice_data() {
            return [
                { tag: "server", ping: false, leaves: true },
                { tag: "update ping", ping: true, leaves: false }
            ];
        }

        function test_a_manual_choice(data) {
            GamePageController.fsSelectionController.load(main.servers);
            GamePageController.automaticFs = false;
            GamePageController.autoFsContinent = "EU";
            const page = open();
            mouseClick(part(page, "card_manual"));
            wait(0);
            GamePageController.calls = [];
            chooseIn(page, "serversDropdown", "Frankfurt 1", 11, data.ping);
            compare(main.finalServerId, 11);
            compare(GamePageController.calls, ["setSelectedStaticFs(11," + data.ping + ")", "autoFsContinent="]);
            verify(!GamePageController.automaticFs);
            verify(main.resetRouteSettings);
            compare(main.pagesLoader.goBacks, data.leaves ? 1 : 0);
        }

        function test_a_community_choice() {
            GamePageController.communityServers = main.community;
            GamePageController.communityServerId = 5;
            GamePageController.automaticFs = false;
            const page = open();
            GamePageController.calls = [];
            chooseIn(page, "serversDropdownCommunity", "Friends Server", 6, false);
            compare(main.finalServerId, 6);
            compare(GamePageController.autoFsContinent, "6");
            verify(GamePageController.automaticFs);
            verify(main.resetRouteSettings);
            compare(main.pagesLoader.goBacks, 1);
        }

        function test_return_when_opened_from_elsewhere() {
            main.pagesLoader.pageStack = [{ pageSource: "views/HomePage/HomePage", pageName: "HomePage", data: null },
                                          { pageSource: "views/GamePage/RegionSelection", pageName: "RegionSelection", data: {} }];
            const page = open();
            chooseIn(page, "serversDropdownAuto", "Europe", "EU", false);
            compare(main.pagesLoader.goBacks, 0);
            compare(main.pagesLoader.navigations.length, 1);
            const navigation = main.pagesLoader.navigations[0];
            compare(navigation.name, "GamePage");
            compare(navigation.source, "../content/views/GamePage/GamePage");
            compare(navigation.data, { appId: 7, gameName: "Demo Arena", gameIcon: "image://appicon/7", category: "Game" });
            // The way to the game page does not ask to give the choice up; the choice still waits there.
            verify(!navigation.resetRouteSettings);
            verify(main.resetRouteSettings);
        }

        function test_community_servers_are_measured_once_and_only_when_there_are_some_data() {
            return [
                { tag: "none", servers: [], later: [], pings: 0 },
                { tag: "some", servers: [{ id: 5, name: "A", providerImage: "", ping: 0 }], later: [], pings: 1 },
                { tag: "arriving later", servers: [], later: [{ id: 5, name: "A", providerImage: "", ping: 0 }], pings: 1 }
            ];
        }

        function test_community_servers_are_measured_once_and_only_when_there_are_some(data) {
            GamePageController.communityServers = data.servers;
            const page = open();
            if (data.later.length > 0)
                GamePageController.communityServers = data.later;
            // The measurement's result arrives as a new list: no second measurement.
            GamePageController.communityServers = (data.later.length > 0 ? data.later : data.servers).slice();
            compare(GamePageController.calls.filter(call => call === "updateCommunityServersPing()").length, data.pings);
        }

        function test_community_list_is_ordered_by_ping() {
            GamePageController.communityServers = main.community;
            const page = open();
            compare(part(page, "serversDropdownCommunity").continents.map(server => server.id), [6, 5]);
            verify(part(page, "communityDropdown").visible);
        }

        function test_help_column_or_header_button_data() {
            return [
                { tag: "full window", ratio: 1, column: true, button: false, width: 640, height: 591 },
                { tag: "compact window", ratio: 0.75, column: false, button: true, width: 480, height: 404.835 }
            ];
        }

        function test_help_column_or_header_button(data) {
            main.resizeAspectRatio = data.ratio;
            const page = open();
            compare(part(page, "rectangleFAQ").visible, data.column);
            compare(part(page, "whatsDifferenceButton").visible, data.button);
            const view = part(page, "serversDropdownAuto").parent;
            tryCompare(view, "width", data.width);
            fuzzyCompare(view.height, data.height, 1);
            compare(page.scrollEnabled, data.ratio < 1);
        }

        function test_faq_entries_keep_one_open() {
            const page = open();
            const entries = ["automaticDropdown", "manualDropdown", "communityDropdown"].map(name => part(page, name));
            const open_ = () => entries.map(entry => entry.rectTextDropdown.visible);
            page.toggleDropdown(RegionSelection.TypeSelectionEnum.Auto);
            compare(open_(), [true, false, false]);
            mouseClick(part(entries[1], "faqHeader"));
            compare(open_(), [false, true, false]);
            mouseClick(part(entries[1], "faqHeader"));
            compare(open_(), [false, false, false]);
        }

        function test_knowledge_base_link_opens_through_the_controller() {
            const page = open();
            const label = part(page, "labelFindOutMore");
            label.linkActivated("https://www.velquor.com/knowledgebase");
            label.linkActivated("file:///etc/passwd");
            compare(AppController.openedUrls, ["https://www.velquor.com/knowledgebase"]);
            verify(label.text.indexOf("href=\"https://www.velquor.com/knowledgebase\"") >= 0);
        }

        function test_whats_the_difference_dialog() {
            main.resizeAspectRatio = 0.75;
            const page = open();
            mouseClick(part(page, "whatsDifferenceButton"));
            const dialog = part(page, "whatsTheDifferenceDialog");
            tryCompare(dialog, "opened", true);
            verify(main.overlay);
            const buttons = ["faqButtonAutomatic", "faqButtonManual", "faqButtonCommunity"].map(name => part(dialog, name));
            const lit = () => buttons.map(button => button.isSelected);
            compare(lit(), [true, false, false]);
            compare(part(dialog, "faqTitle").text, "Automatic server selection");
            mouseClick(buttons[1]);
            compare(lit(), [false, true, false]);
            compare(part(dialog, "faqTitle").text, "Manual server selection");
            mouseClick(buttons[1]);
            compare(lit(), [false, false, false]);
            compare(part(dialog, "faqTitle").text, "Manual server selection");
            keyClick(Qt.Key_Escape);
            verify(dialog.opened);
            main.isToastAutoHideVisible = true;
            mouseClick(part(dialog, "closeButton"));
            tryCompare(dialog, "opened", false);
            verify(!main.overlay);
            verify(!main.isToastAutoHideVisible);
            dialog.open();
            tryCompare(dialog, "opened", true);
            compare(lit(), [false, false, false]);
            compare(part(dialog, "faqTitle").text, "Manual server selection");
            dialog.close();
        }

        function test_card_look_data() {
            return [
                { tag: "automatic, available", type: "automatic", enabled: true, selected: false, badge: "Recommended",
                  badgeColour: "#22eba3", text: "Choose.", cursor: Qt.PointingHandCursor },
                { tag: "automatic, unavailable", type: "automatic", enabled: false, selected: false, badge: "Not Available",
                  badgeColour: "#878d97", text: "This Game does not have automatic server selection.", cursor: Qt.ArrowCursor },
                { tag: "manual, available", type: "manual", enabled: true, selected: true, badge: "", text: "Choose.",
                  cursor: Qt.PointingHandCursor },
                { tag: "community, unavailable and selected", type: "community", enabled: false, selected: true,
                  badge: "Not Available", badgeColour: "#878d97", text: "This Game does not have community server selection.",
                  cursor: Qt.ArrowCursor }
            ];
        }

        function test_card_look(data) {
            const card = createTemporaryObject(cardComponent, main, { type: data.type, cardTitle: "Title", cardAuxText: "Choose.",
                                                                         enabled: data.enabled, selected: data.selected });
            const badge = part(card, "badge");
            compare(badge.visible, data.badge !== "");
            if (data.badge !== "") {
                compare(badge.children[0].text, data.badge);
                compare(String(badge.children[0].color), data.badgeColour);
                compare(badge.width, badge.children[0].width + 15);
            }
            compare(part(card, "cardText").text, data.text);
            compare(String(card.border.color), data.selected ? "#22eba3" : "#00000000");
            compare(part(card, "dot").visible, data.selected);
            compare(part(card, "cardArea").cursorShape, data.cursor);
            let clicks = 0;
            card.mouseAreaClicked.connect(() => clicks++);
            mouseClick(card);
            compare(clicks, data.enabled ? 1 : 0);
            compare(card.selected, data.selected);
            main.isTutorialRunning = true;
            compare(String(card.border.color), "#00000000");
        }

        function test_faq_entry_opens_only_from_its_container() {
            const entry = createTemporaryObject(faqComponent, main);
            let asked = 0;
            entry.openInfo.connect(() => asked++);
            compare(entry.height, 51);
            mouseClick(part(entry, "faqHeader"));
            mouseClick(part(entry, "faqHeader"), 5, 5, Qt.RightButton);
            compare(asked, 1);
            verify(!entry.rectTextDropdown.visible);
            compare(entry.iconChevronDown.rotation, 360);
            entry.rectTextDropdown.visible = true;
            compare(entry.iconChevronDown.rotation, 180);
            tryCompare(entry, "height", 51 + part(entry, "labelAutoInfoFirst").height + part(entry, "labelAutoInfoSecond").height + 15);
            entry.rectTextDropdown.visible = false;
            compare(entry.iconChevronDown.rotation, 360);
        }

        function test_faq_button_only_reports() {
            const button = createTemporaryObject(faqButtonComponent, main);
            let clicks = 0;
            button.buttonClicked.connect(() => clicks++);
            mouseClick(button);
            mouseClick(button, 5, 5, Qt.RightButton);
            compare(clicks, 1);
            verify(!button.isSelected);
            compare(String(part(button, "faqButtonText").color), "#878d97");
            button.isSelected = true;
            compare(String(part(button, "faqButtonText").color), "#ebeced");
            compare(String(part(button, "faqButtonBackground").border.color), "#22eba3");
        }
    }
}
