import QtQuick
import QtTest
import VelquorFrames
import velquor
import GamePageTest

// The servers drop-down of the region selection page on its own: search per route type, the
// moves between its pages, the rows and what a click on them reports.
GamePageHarness {
    id: main

    property var choices: []
    property var hovers: []

    Component {
        id: dropdownComponent

        ServersDropdown {
            width: 640
            height: 591
            onServerSelectionChanged: function (serverName, serverId, isUpdatePingClicked) {
                main.choices.push([serverName, serverId, isUpdatePingClicked]);
            }
            onHoverStateChanged: function (isHovered, regionCode) { main.hovers.push([isHovered, regionCode]); }
        }
    }

    readonly property var servers: [
        { id: 11, name: "Frankfurt 1", continent: "EU", countryCode: "DE", ping: 30 },
        { id: 12, name: "Paris 2", continent: "EU", countryCode: "FR", ping: 0 },
        { id: 21, name: "Dallas 1", continent: "NA", countryCode: "US", ping: 120 }
    ]
    readonly property var customRegions: [
        { id: 101, name: "Europe West", continent: "EU", ping: 25, isUpdatePingButton: false },
        { id: 102, name: "Europe East", continent: "EU", ping: 0, isUpdatePingButton: true },
        { id: 201, name: "US Central", continent: "NA", ping: 0, isUpdatePingButton: false }
    ]
    readonly property var community: [
        { id: 5, name: "Arena Community", providerImage: "", ping: 48 },
        { id: 6, name: "Friends Server", providerImage: "", ping: 0 }
    ]
    readonly property var continentRows: [
        { regionCode: "WD", id: 0, name: "", isUpdatePingButton: false, ping: 0 },
        { regionCode: "NA", id: "NA", name: "", isUpdatePingButton: false, ping: 0 },
        { regionCode: "EU", id: "EU", name: "", isUpdatePingButton: false, ping: 0 }
    ]

    function part(item, name) {
        const found = main.find(item, name);
        testCase.verify(found, "no " + name);
        return found;
    }

    function make(type, extra) {
        const properties = Object.assign({ serverType: type }, extra || {});
        const dropdown = testCase.createTemporaryObject(dropdownComponent, main, properties);
        Frames.waitForFrame(dropdown);
        return dropdown;
    }

    // Row `index` of a list view, once the list has laid it out.
    function rowAt(list, index) {
        testCase.tryVerify(() => list.itemAtIndex(index) !== null, 1000, "no row " + index);
        return list.itemAtIndex(index);
    }

    // The texts of the rows a list view shows, from its delegates' labels.
    function rowTexts(list, labelName) {
        const texts = [];
        for (let i = 0; i < list.count; ++i)
            texts.push(main.find(rowAt(list, i), labelName).text);
        return texts;
    }

    // A servers list as the controller's model gives it, with one row.
    Component {
        id: oneServerController

        QtObject {
            property string ping
            property var continents: [{ regionCode: "EU" }]
            property string selectedContinent: ""
            property string serversFilter: ""
            property ListModel servers: ListModel {}

            Component.onCompleted: servers.append({ display: "Loopback 1", id: 9, countryCode: "DE", ping: ping,
                                                    isUpdatePingButton: false })
        }
    }

    function type(dropdown, text) {
        part(dropdown, "textFieldSearchRoutes").text = text;
    }

    TestCase {
        id: testCase

        name: "ServersDropdown"
        when: windowShown

        function init() {
            mouseMove(main, main.width - 1, main.height - 1);
            main.resetWindow();
            GamePageController.reset();
            GamePageController.fsSelectionController.load(main.servers);
            main.choices = [];
            main.hovers = [];
        }

        function test_community_search() {
            GamePageController.communityServers = main.community;
            const dropdown = make("community", { continents: main.community.slice().reverse() });
            type(dropdown, "ARENA");
            compare(dropdown.continents.map(server => server.name), ["Arena Community"]);
            verify(dropdown.isSearchingMode);
            verify(!dropdown.isEmptyState);
            verify(part(dropdown, "resultsLabel").visible);
            verify(!part(dropdown, "sectionLabel").visible);
            type(dropdown, "");
            // Emptied: the controller's order, not the page's ping order.
            compare(dropdown.continents.map(server => server.name), ["Arena Community", "Friends Server"]);
            verify(!dropdown.isSearchingMode);
        }

        function test_search_finds_nothing_data() {
            return [
                { tag: "community", type: "community", query: "nowhere" },
                { tag: "manual", type: "manual", query: "nowhere" },
                { tag: "continent", type: "auto", query: "antarctica" },
                { tag: "markup", type: "manual", query: "<b>x</b>&amp;" }
            ];
        }

        function test_search_finds_nothing(data) {
            GamePageController.communityServers = main.community;
            const dropdown = make(data.type, data.type === "auto" ? { availableFsRegionsContinents: main.continentRows,
                                                                      continentFiltered: main.continentRows } : {});
            type(dropdown, data.query);
            verify(dropdown.isEmptyState);
            const noResults = part(dropdown, "noResults");
            verify(noResults.visible);
            // The typed text reaches the rich-text block escaped: it shows as typed.
            const body = part(noResults, "body");
            compare(body.text.indexOf("<b>"), -1);
            verify(body.text.indexOf(dropdown.escapeMarkup(data.query)) >= 0);
            noResults.linkActivatedAction();
            compare(main.pagesLoader.navigations.map(entry => entry.name), ["Help"]);
            compare(main.pagesLoader.navigations[0].source, "views/Help/Help");
        }

        function test_search_keeps_fifty_characters_data() {
            return [
                { tag: "51 characters", text: "a".repeat(51), kept: "a".repeat(50) },
                { tag: "a long paste", text: "b".repeat(10240), kept: "b".repeat(50) },
                { tag: "emoji across the limit", text: "c".repeat(49) + "\ud83d\ude00" + "d", kept: "c".repeat(49) },
                { tag: "emoji inside", text: "\ud83d\ude00 arena", kept: "\ud83d\ude00 arena" }
            ];
        }

        function test_search_keeps_fifty_characters(data) {
            const dropdown = make("manual");
            type(dropdown, data.text);
            compare(part(dropdown, "textFieldSearchRoutes").text, data.kept);
            compare(GamePageController.fsSelectionController.serversFilter, data.kept);
        }

        function test_manual_search_filters_in_the_controller() {
            const dropdown = make("manual");
            type(dropdown, "FRANK");
            compare(GamePageController.fsSelectionController.serversFilter, "FRANK");
            compare(dropdown.stack.currentIndex, 1);
            verify(!dropdown.isEmptyState);
            compare(rowTexts(part(dropdown, "serversListView"), "labelServers"), ["Frankfurt 1"]);
            // A header click shows the continents; the filter stays.
            mouseClick(part(dropdown, "headerArea"));
            compare(dropdown.stack.currentIndex, 0);
            compare(GamePageController.fsSelectionController.serversFilter, "FRANK");
            verify(part(dropdown, "resultsLabel").visible);
            type(dropdown, "");
            compare(GamePageController.fsSelectionController.serversFilter, "");
            compare(GamePageController.fsSelectionController.selectedContinent, "");
        }

        function test_automatic_search_by_continent_name() {
            const dropdown = make("auto", { availableFsRegionsContinents: main.continentRows, continentFiltered: main.continentRows });
            type(dropdown, "EUR");
            compare(dropdown.continents.map(entry => entry.regionCode), ["EU"]);
            type(dropdown, "");
            compare(dropdown.continents.map(entry => entry.regionCode), ["WD", "NA", "EU"]);
            compare(dropdown.stack.currentIndex, 0);
        }

        function test_custom_regions_search_data() {
            return [
                { tag: "a region", query: "west", shown: ["Europe West"], empty: false },
                { tag: "capitals", query: "EUROPE", shown: ["Europe West", "Europe East"], empty: false },
                { tag: "only a continent's name", query: "asia", shown: [], empty: true }
            ];
        }

        function test_custom_regions_search(data) {
            GamePageController.regionSelectionAvailable = true;
            GamePageController.availableFsRegions = main.customRegions;
            const dropdown = make("auto", { availableFsRegionsContinents: [], continentFiltered: [] });
            verify(dropdown.showCustomRegions);
            compare(part(dropdown, "sectionLabel").text, "CUSTOM REGIONS");
            compare(part(dropdown, "textFieldSearchRoutes").placeholderText, "Search for a custom region");
            type(dropdown, data.query);
            compare(dropdown.customRegionsFiltered.map(region => region.name), data.shown);
            compare(dropdown.isEmptyState, data.empty);
            GamePageController.fsSelectionController.serversFilter = "kept";
            type(dropdown, "");
            compare(dropdown.customRegionsFiltered.length, 3);
            verify(!dropdown.isEmptyState);
            verify(!dropdown.isSearchingMode);
            compare(GamePageController.fsSelectionController.serversFilter, "kept");
        }

        function test_grouped_regions_search_and_navigation() {
            GamePageController.regionSelectionAvailable = true;
            GamePageController.groupRegionsByContinent = true;
            GamePageController.availableFsRegions = main.customRegions;
            const rows = main.customRegions.map(r => ({ regionCode: r.continent, id: r.id, name: r.name,
                                                         isUpdatePingButton: r.isUpdatePingButton, ping: r.ping }));
            const grouped = [rows[0], rows[2]];
            const dropdown = make("auto", { availableFsRegionsContinents: rows, continentFiltered: grouped });
            verify(!dropdown.showCustomRegions);
            const continents = part(dropdown, "continentsListView");
            compare(rowTexts(continents, "labelContinent"), ["Europe", "North America"]);
            // A named entry of a group opens its regions and chooses nothing.
            mouseClick(rowAt(continents, 0));
            compare(main.choices, []);
            compare(dropdown.stack.currentIndex, 2);
            compare(GamePageController.fsSelectionController.selectedContinent, "EU");
            compare(dropdown.modelFilterRegions.map(region => region.name), ["Europe West", "Europe East"]);
            verify(part(dropdown, "chevronTextIcon").visible);
            const regions = part(dropdown, "availableFsRegionsContinentsListView");
            mouseClick(rowAt(regions, 1));
            compare(main.choices, [["Europe East", 102, true]]);
            mouseClick(part(dropdown, "headerArea"));
            compare(dropdown.stack.currentIndex, 0);
            type(dropdown, "central");
            compare(dropdown.stack.currentIndex, 2);
            compare(dropdown.modelFilterRegions.map(region => region.name), ["US Central"]);
        }

        function test_a_continent_click_data() {
            return [
                { tag: "manual continent", type: "manual", rows: null, index: 1, choices: [], page: 1, continent: "EU" },
                { tag: "automatic world", type: "auto", rows: "continents", index: 0, choices: [["", 0, false]], page: 2,
                  continent: "" },
                { tag: "automatic continent", type: "auto", rows: "continents", index: 2, choices: [["", "EU", false]], page: 2,
                  continent: "EU" }
            ];
        }

        function test_a_continent_click(data) {
            GamePageController.communityServerId = 5;
            const extra = data.rows ? { availableFsRegionsContinents: main.continentRows, continentFiltered: main.continentRows } : {};
            const dropdown = make(data.type, extra);
            const list = part(dropdown, "continentsListView");
            if (data.type === "manual")
                compare(rowTexts(list, "labelContinent"), ["North America", "Europe"]);
            mouseClick(rowAt(list, data.index));
            compare(GamePageController.communityServerId, 0);
            compare(main.choices, data.choices);
            compare(dropdown.stack.currentIndex, data.page);
            compare(GamePageController.fsSelectionController.selectedContinent, data.continent);
            if (data.type === "manual")
                compare(rowTexts(part(dropdown, "serversListView"), "labelServers"), ["Frankfurt 1", "Paris 2"]);
        }

        function test_world_entry_is_recommended() {
            const dropdown = make("auto", { availableFsRegionsContinents: main.continentRows, continentFiltered: main.continentRows });
            const list = part(dropdown, "continentsListView");
            compare(rowTexts(list, "labelContinent"), ["All Regions", "North America", "Europe"]);
            verify(part(rowAt(list, 0), "recommendedLoader").active);
            verify(!part(rowAt(list, 1), "recommendedLoader").active);
            verify(!part(rowAt(list, 1), "chevronLoader").active);
        }

        function test_community_rows() {
            GamePageController.communityServers = main.community;
            const dropdown = make("community", { continents: main.community });
            const list = part(dropdown, "continentsListView");
            compare(part(dropdown, "sectionLabel").text, "SERVERS");
            const first = rowAt(list, 0);
            verify(part(first, "communityPingLoader").active);
            compare(part(first, "communityPingLoader").item.text, "48 ms");
            verify(!part(rowAt(list, 1), "communityPingLoader").active);
            verify(!part(first, "providerImageLoader").active);
            verify(!part(first, "chevronLoader").active);
            compare(part(first, "labelContinent").x, 54 - 16);
            mouseClick(rowAt(list, 1));
            compare(GamePageController.communityServerId, 6);
            compare(main.choices, [["Friends Server", 6, false]]);
            compare(dropdown.stack.currentIndex, 0);
        }

        function test_server_rows_data() {
            return [
                { tag: "measured", ping: 30, text: "30 ms", update: false },
                { tag: "not measured", ping: 0, text: "Update ping", update: true }
            ];
        }

        function test_server_rows(data) {
            GamePageController.fsSelectionController.load([{ id: 11, name: "<i>Frankfurt</i>", continent: "EU",
                                                             countryCode: "DE", ping: data.ping }]);
            const dropdown = make("manual");
            mouseClick(rowAt(part(dropdown, "continentsListView"), 0));
            const list = part(dropdown, "serversListView");
            const row = rowAt(list, 0);
            compare(part(row, "labelServers").text, "<i>Frankfurt</i>");
            compare(part(row, "labelServers").textFormat, Text.PlainText);
            const ping = part(row, "labelPing");
            compare(ping.text, data.text);
            compare(ping.font.underline, data.update);
            compare(ping.width, data.update ? 85 : 50);
            mouseClick(row);
            compare(main.choices, [["<i>Frankfurt</i>", 11, data.update]]);
        }

        // A server row shows its estimate as the model gives it, 0 ms as well (a server on this
        // machine): only a row without one reads "-". The ping column ends with the row.
        function test_server_row_reads_its_estimate_data() {
            return [
                { tag: "0 ms", ping: "0", text: "0 ms" },
                { tag: "12 ms", ping: "12", text: "12 ms" },
                { tag: "no estimate", ping: "-", text: "-" }
            ];
        }

        function test_server_row_reads_its_estimate(data) {
            const controller = createTemporaryObject(oneServerController, main, { ping: data.ping });
            const dropdown = make("manual", { controller: controller });
            mouseClick(rowAt(part(dropdown, "continentsListView"), 0));
            const row = rowAt(part(dropdown, "serversListView"), 0);
            const ping = part(row, "labelPing");
            compare(ping.text, data.text);
            compare(ping.mapToItem(row, ping.width, 0).x, row.width);
        }

        function test_custom_region_rows() {
            GamePageController.regionSelectionAvailable = true;
            GamePageController.availableFsRegions = main.customRegions;
            GamePageController.communityServerId = 5;
            AppController.applicationLanguage = "en_US";
            const dropdown = make("auto", { availableFsRegionsContinents: [], continentFiltered: [] });
            const list = part(dropdown, "customRegionsRootListView");
            compare(rowTexts(list, "labelCustomPing"), ["25 ms", "Update ping", "-"]);
            verify(!part(rowAt(list, 0), "flagLoader").active);
            mouseMove(rowAt(list, 2), 10, 10);
            mouseMove(rowAt(list, 2), -20, -20);
            compare(main.hovers, [[true, ""], [false, ""]]);
            mouseClick(rowAt(list, 1));
            compare(GamePageController.communityServerId, 0);
            compare(main.choices, [["Europe East", 102, true]]);
        }

        function test_showing_again_returns_to_the_top_list() {
            const dropdown = make("manual");
            type(dropdown, "zzz");
            verify(dropdown.isEmptyState);
            dropdown.visible = false;
            dropdown.visible = true;
            compare(part(dropdown, "textFieldSearchRoutes").text, "zzz");
            compare(dropdown.stack.currentIndex, 0);
            verify(!dropdown.isSearchingMode);
            verify(!part(dropdown, "noResults").visible);
            compare(GamePageController.fsSelectionController.serversFilter, "");
        }

        function test_tour_widens_the_panel_data() {
            return [
                { tag: "full", ratio: 1, width: 605 },
                { tag: "compact", ratio: 0.75, width: 620 }
            ];
        }

        function test_tour_widens_the_panel(data) {
            main.resizeAspectRatio = data.ratio;
            main.isTutorialRunning = true;
            const dropdown = make("manual");
            compare(part(dropdown, "step4").width, data.width);
        }
    }
}
