import QtQuick
import QtTest
import CommunityServersModel 1.0
import velquor
import VelquorTest
import LibraryTest
import "../../support"

// The community servers page over the program's core and the library data set's 300 servers,
// whose pictures the testbed serves (one never stored, one cut halfway): search, genres, the five
// orders, favourites kept by the program, pictures that fail, the optimized glow, the hand-over
// to the game page, websites that open nothing, names with markup, and the usage events.
TestCase {
    id: tc

    name: "CommunityServers"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var page: null
    property var cards: null
    // The data set's 300 servers but the 37 of a game the catalogue lacks, which the program
    // leaves out of its list.
    readonly property int serverCount: 263

    function initTestCase() {
        shell.start();
        shell.login();
        verify(LibraryTest.captureUsageEvents());
        var colours = ["#3366aa", "#aa6633", "#33aa66", "#6633aa", "#aa3366", "#66aa33"];
        for (var i = 0; i < 6; ++i)
            verify(LibraryTest.storePicture("thumb-" + i + ".png", colours[i]));
        verify(LibraryTest.storePicture("logo-0.png", "#dddddd", 48, 16));
        verify(LibraryTest.storePicture("logo-1.png", "#888888", 48, 16));
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function openPage() {
        shell.navigate("views/CommunityServers/CommunityServers", "CommunityServers");
        page = shell.pagesLoader.item;
        cards = shell.find("cardRepeater");
        tryVerify(function () { return cards.count === tc.serverCount; }, 30000, "every server has a card");
    }

    function init() {
        LibraryTest.clearOpenedUrls();
        openPage();
    }

    function cleanup() {
        shell.pagesLoader.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        // A case that failed on a game page with its change unapplied leaves it as a user would,
        // so that the next cases start on the home page.
        var confirmation = shell.find("dialogConfirmation");
        if (confirmation.active) {
            tryVerify(function () { return confirmation.item && confirmation.item.opened; });
            confirmation.item.rightButtonSetRoutesClicked();
        }
        shell.waitForPage("HomePage");
    }

    // The card of the server, scrolled into view as a user brings it there: the page makes cards
    // only for the rows in view.
    function card(id) {
        var model = cards.model;
        var row = -1;
        for (var i = 0; i < model.rowCount(); ++i) {
            if (model.data(model.index(i, 0), CommunityServersModel.Id) === id) {
                row = i;
                break;
            }
        }
        if (row < 0)
            return null;
        var container = shell.find("cardContainer");
        var flick = page.flickable;
        var top = container.mapToItem(flick.contentItem, 0, 0).y + Math.floor(row / container.columns) * cards.cellHeight;
        if (top < flick.contentY || top + cards.cellHeight > flick.contentY + flick.height) {
            flick.contentY = Math.max(0, Math.min(top - 120, flick.contentHeight - flick.height));
            shell.waitForIdle();
        }
        var found = null;
        tryVerify(function () { found = shell.findByObjectName(cards, "serverCard_" + id); return found !== null; }, 5000,
                  "the card of " + id);
        return found;
    }

    function roleValues(role) {
        var model = cards.model;
        var values = [];
        for (var i = 0; i < model.rowCount(); ++i)
            values.push(model.data(model.index(i, 0), role));
        return values;
    }

    function eventsWith(key, id) {
        return LibraryTest.usageEvents().filter(function (event) { return event.props[key] === id; });
    }

    // Every icon of the two pages is one the icon font draws, not a fallback font's or a box.
    function test_everyIconHasAGlyph() {
        var files = ["views/CommunityServers/CommunityServers.qml", "views/CommunityServers/CommunityServerCard.qml",
                     "views/GamesLibrary/GamesLibrary.qml", "views/GamesLibrary/GameTile.qml",
                     "views/GamesLibrary/SideMenu.qml", "views/GamesLibrary/RequestGamePopup.qml"];
        var codes = VelquorTest.iconCodePoints(files);
        verify(codes.length >= 8, "the pages' icons: " + codes);
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }

    function test_theNewestServersComeFirst() {
        compare(shell.find("sortButtonText").text, "Newest");
        var times = roleValues(CommunityServersModel.CreatedAt);
        for (var i = 1; i < times.length; ++i)
            verify(times[i - 1] >= times[i], i);
        verify(times[0] > 4294967296, "times are milliseconds");
        // The first card is the newest one.
        compare(cards.itemAtIndex(0).model.createdAt, times[0]);
    }

    // The cards made as the page scrolls (and as it opens, at the top): each row in the page's view
    // has the cards of its servers, in their places, and the grid that makes them covers no more
    // than the view's part of the cards.
    function test_theCardsInViewAreTheirServers_data() {
        return [
            { tag: "at the top", contentY: 0 },
            { tag: "the cards' top in view", contentY: 150 },
            { tag: "rows down", contentY: 4000 },
            { tag: "at the end", contentY: -1 }
        ];
    }

    function test_theCardsInViewAreTheirServers(data) {
        var flick = page.flickable;
        var container = shell.find("cardContainer");
        var end = flick.contentHeight - flick.height;
        verify(end > 4000, "rows to scroll through");
        flick.contentY = data.contentY < 0 ? end : data.contentY;
        shell.waitForIdle();
        // Where the container lies in the page's content, as the grid follows it.
        var top = container.mapToItem(flick.contentItem, 0, 0).y;
        compare(container.topInPage, top);
        var model = cards.model;
        var viewTop = flick.contentY - top;
        var viewBottom = viewTop + flick.height;
        var made = [];
        var kids = cards.contentItem.children;
        for (var k = 0; k < kids.length; ++k) {
            if (kids[k].visible && String(kids[k].objectName).indexOf("serverCard_") === 0)
                made.push(kids[k]);
        }
        var shown = 0;
        for (var row = 0; row * cards.cellHeight < container.height; ++row) {
            var cellTop = row * cards.cellHeight;
            var inView = cellTop < viewBottom && cellTop + container.cardHeight > viewTop;
            for (var column = 0; column < container.columns; ++column) {
                var index = row * container.columns + column;
                if (index >= model.rowCount())
                    break;
                var id = model.data(model.index(index, 0), CommunityServersModel.Id);
                var found = made.filter(function (item) { return item.objectName === "serverCard_" + id; });
                if (!inView)
                    continue;
                compare(found.length, 1, "the card of row " + row + ", column " + column);
                var place = found[0].mapToItem(container, 0, 0);
                compare(Qt.point(Math.round(place.x), Math.round(place.y)),
                        Qt.point(column * cards.cellWidth, cellTop), "the place of " + id);
                compare(shell.findByObjectName(found[0], "titleText").text,
                        model.data(model.index(index, 0), CommunityServersModel.Name));
                ++shown;
            }
        }
        verify(shown >= container.columns, "a row in view");
        // The grid, whose cache adds a row beyond each of its edges, covers the view's part of the
        // container and no more.
        verify(cards.y >= Math.max(0, viewTop) - 0.5 && cards.y + cards.height <= Math.min(container.height, viewBottom) + 0.5,
               "the grid from " + cards.y + " to " + (cards.y + cards.height) + ", the view from " + viewTop + " to " + viewBottom);
    }

    function test_theFiveOrders_data() {
        return [
            { tag: "newest", option: "newest", label: "Newest", role: CommunityServersModel.CreatedAt, descending: true },
            { tag: "recent (oldest first)", option: "recent", label: "Recent", role: CommunityServersModel.CreatedAt, descending: false },
            { tag: "favourites first", option: "favorites", label: "Favorites", role: CommunityServersModel.Favorite, descending: true },
            { tag: "A-Z", option: "a-z", label: "A-Z", role: CommunityServersModel.Name, descending: false },
            { tag: "Z-A", option: "z-a", label: "Z-A", role: CommunityServersModel.Name, descending: true }
        ];
    }

    function test_theFiveOrders(data) {
        var model = cards.model;
        // Two favourites, so that their order shows.
        for (var f = 0; f < 2; ++f) {
            var index = model.index(100 + f, 0);
            model.setData(index, true, CommunityServersModel.Favorite);
        }
        mouseClick(shell.find("sortButton"));
        var popup = shell.find("sortFilterPopup");
        tryVerify(function () { return popup.opened; });
        mouseClick(shell.find("sortOption_" + data.option));
        tryVerify(function () { return !popup.opened; });
        compare(shell.find("sortButtonText").text, data.label);
        compare(model.sortRole, data.role);
        var values = roleValues(data.role);
        for (var i = 1; i < values.length; ++i) {
            var a = values[i - 1];
            var b = values[i];
            if (typeof a === "string")
                verify(data.descending ? a.localeCompare(b) >= 0 : a.localeCompare(b) <= 0, a + " / " + b);
            else
                verify(data.descending ? a >= b : a <= b, a + " / " + b);
        }
        // Clean up the favourites of this case.
        for (var r = 0; r < model.rowCount(); ++r)
            model.setData(model.index(r, 0), false, CommunityServersModel.Favorite);
    }

    function test_search_data() {
        return [
            { tag: "by server name, any case", text: "lunar OUTPOST", count: 3 },
            { tag: "by game name", text: "Rule Arena", count: 38 },
            { tag: "blanks take part", text: " Harbor 1", count: 17 },
            { tag: "nothing", text: "no such server", count: 0 }
        ];
    }

    function test_search(data) {
        var field = shell.find("textFieldSearch");
        field.text = data.text;
        compare(cards.model.rowCount(), data.count);
        compare(page.isEmptyState, data.count === 0);
        compare(shell.find("emptyState").visible, data.count === 0);
        compare(shell.find("cardContainer").visible, data.count > 0);
        field.text = "";
        compare(cards.model.rowCount(), tc.serverCount);
        verify(!page.isEmptyState);
    }

    function test_genreChips() {
        var before = eventsWith("button_id", "community_servers.button.genre_filter_clicked").length;
        mouseClick(shell.find("genreChip_FPS"));
        compare(cards.model.genre, "FPS");
        verify(shell.find("genreChip_FPS").isSelected);
        verify(!shell.find("genreChip_All").isSelected);
        compare(cards.model.rowCount(), 50);
        // Search and genre together.
        shell.find("textFieldSearch").text = "Crimson";
        verify(cards.model.rowCount() < 50);
        shell.find("textFieldSearch").text = "";
        mouseClick(shell.find("genreChip_All"));
        compare(cards.model.genre, "");
        compare(cards.model.rowCount(), tc.serverCount);
        var events = eventsWith("button_id", "community_servers.button.genre_filter_clicked");
        compare(events.length, before + 2);
        compare(events[events.length - 2].props.app_gender, "FPS");
        compare(events[events.length - 1].props.app_gender, "All");
    }

    function test_favouritesAreKeptByTheProgram() {
        var target = card(2010);
        compare(target.model.favorite, false);
        var heart = shell.findByObjectName(target, "favoritesIcon");
        compare(heart.color, Qt.color("#878D97"));
        compare(heart.font.family, shell.main.fontAwesomeClassicRegular);
        mouseClick(shell.findByObjectName(target, "favoritesIconMouseArea"));
        compare(target.model.favorite, true);
        compare(heart.color, Qt.color("#F52929"));
        compare(heart.font.family, shell.main.fontAwesome);
        verify(JSON.parse(LibraryTest.storedFavorites()).indexOf(2010) >= 0, LibraryTest.storedFavorites());
        // A new page shows it; a second click takes it back.
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        openPage();
        target = card(2010);
        compare(target.model.favorite, true);
        mouseClick(shell.findByObjectName(target, "favoritesIconMouseArea"));
        compare(target.model.favorite, false);
        verify(JSON.parse(LibraryTest.storedFavorites()).indexOf(2010) < 0);
    }

    function test_picturesThatFailShowTheDefault_data() {
        var fallback = "qrc:/qt/qml/velquor/content/assets/images/communityServers/default_server.png";
        return [
            { tag: "stored", id: 2008, defaultShown: false },
            { tag: "never stored", id: 2003, defaultShown: true },
            { tag: "cut halfway", id: 2004, defaultShown: true },
            { tag: "none in the catalogue", id: 2005, defaultShown: true }
        ];
    }

    function test_picturesThatFailShowTheDefault(data) {
        var picture = shell.findByObjectName(card(data.id), "imgCard");
        tryVerify(function () { return picture.status === Image.Ready; }, 20000, String(picture.source));
        compare(String(picture.source).indexOf("default_server.png") >= 0, data.defaultShown, String(picture.source));
    }

    function test_aProviderLogoThatFailsShowsTheProgramsLogo() {
        var logo = shell.findByObjectName(card(2003), "providerLogo");
        tryVerify(function () { return String(logo.source).indexOf("logo-velquor.png") >= 0; }, 20000, String(logo.source));
        logo = shell.findByObjectName(card(2001), "providerLogo");
        tryVerify(function () { return logo.status === Image.Ready; }, 20000);
        verify(String(logo.source).indexOf("image://cache/") === 0, String(logo.source));
    }

    function test_statusAndMainAction_data() {
        return [
            { tag: "online", id: 2008, status: "Available", optimize: true, optimizeEnabled: true },
            { tag: "offline", id: 2013, status: "Unavailable", optimize: true, optimizeEnabled: false }
        ];
    }

    function test_statusAndMainAction(data) {
        var target = card(data.id);
        compare(shell.findByObjectName(shell.findByObjectName(target, "statusTag"), "label").text, data.status);
        var optimize = shell.findByObjectName(target, "optimizeRoutesButton");
        compare(optimize.visible, data.optimize);
        compare(optimize.enabled, data.optimizeEnabled);
        verify(!shell.findByObjectName(target, "configureRoutesButton").visible);
        verify(!shell.findByObjectName(target, "blurredBorder").visible);
        if (!data.optimizeEnabled) {
            mouseClick(optimize);
            compare(shell.pagesLoader.currentPage, "CommunityServers", "a disabled action opens nothing");
        }
    }

    // A row whose game the program no longer knows (its id -1) offers nothing to optimize.
    function test_aServerWithoutItsGameCannotBeOptimized() {
        var row = { id: 1, name: "Orphan", appId: -1, appName: "", appIcon: "", appCategory: "", favorite: false,
                    gameName: "Lost Game", image: "", online: true, optimized: false, providerImage: "",
                    website: "" };
        var orphan = createTemporaryObject(cardComponent, page, { model: row, index: 0, serversModel: cards.model,
                                                                  fontAwesome: shell.main.fontAwesome,
                                                                  fontAwesomeOutline: shell.main.fontAwesomeClassicRegular });
        verify(orphan);
        var optimize = shell.findByObjectName(orphan, "optimizeRoutesButton");
        verify(optimize.visible);
        verify(!optimize.enabled);
        var spy = createTemporaryObject(spyComponent, tc, { target: orphan, signalName: "optimizeClicked" });
        mouseClick(optimize);
        compare(spy.count, 0);
    }

    Component {
        id: cardComponent

        CommunityServerCard {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // The game page takes the server handed over as the game's community server once the game's
    // servers are loaded, as a route change still to apply: leaving asks first, as for any.
    function test_optimizeHandsTheServerToTheGamePage() {
        var before = eventsWith("button_id", "community_servers.button.optimize_clicked").length;
        var target = card(2008);
        var serverName = target.model.name;
        verify(GamePageController.communityServerId !== 2008);
        mouseClick(shell.findByObjectName(target, "optimizeRoutesButton"));
        shell.waitForPage("GamePage");
        var game = shell.pagesLoader.item;
        compare(game.appId, 5001);
        compare(game.gameName, "Rule Arena");
        compare(game.gameIcon, "image://appicon/5001");
        compare(game.communityServerId, 2008);
        compare(shell.pagesLoader.topEntry().data.communityServerId, 2008);
        var events = eventsWith("button_id", "community_servers.button.optimize_clicked");
        compare(events.length, before + 1);
        compare(events[events.length - 1].props.button_state, "optimize");
        compare(events[events.length - 1].props.server_id, 2008);
        compare(events[events.length - 1].props.app_id, 5001);

        tryCompare(GamePageController, "communityServerId", 2008, 30000, "the game page selects the server");
        compare(GamePageController.appId, 5001);
        verify(shell.main.resetRouteSettings, "a change to apply");
        verify(game.movingGradientAnimation, "\"Apply routes\" calls for it");
        tryCompare(GamePageController, "routeText", serverName);

        shell.pagesLoader.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        var confirmation = shell.find("dialogConfirmation");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; }, 5000, "leaving asks first");
        compare(confirmation.item.headerText, "Unsaved Changes");
        verify(shell.pagesLoader.item === game, "the game page stays until the answer");
        confirmation.item.rightButtonSetRoutesClicked();
        shell.waitForPage("HomePage");
        verify(!shell.main.resetRouteSettings);
        compare(shell.pagesLoader.pageStack.map(function (entry) { return entry.pageName; }),
                ["Login", "LoadingScreen", "HomePage"]);
    }

    function test_anOptimizedServerGlowsAndConfigures() {
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        compare(LibraryTest.enableGame(5001, 100, 2016), "");
        openPage();
        var target = card(2016);
        verify(target.model.optimized);
        verify(shell.findByObjectName(target, "blurredBorder").visible);
        verify(shell.findByObjectName(target, "configureRoutesButton").visible);
        verify(!shell.findByObjectName(target, "optimizeRoutesButton").visible);
        // Its cog is the glyph of the card's icon family, or of the program's fonts in its place.
        var cog = shell.findByObjectName(target, "configureRouteIconButton");
        compare(cog.text, "\ue3d6");
        compare(VelquorTest.missingGlyphs(cog.font.family, ["e3d6"]), []);
        compare(shell.findByObjectName(shell.findByObjectName(target, "statusTag"), "label").text, "Optimized");
        // The glow reaches past the card's edges: green beside the card, dark beside a plain one.
        shell.find("textFieldSearch").text = target.model.name;
        compare(cards.count, 1);
        shell.waitForIdle();
        var card0 = cards.itemAtIndex(0);
        var corner = card0.mapToItem(shell.main.contentItem, card0.width + 4, card0.height / 2);
        var pixel = Qt.color(VelquorTest.windowPixel(shell.main, Math.round(corner.x), Math.round(corner.y)));
        verify(pixel.g > pixel.r + 0.08 && pixel.g > pixel.b, "a green glow beside the card: " + pixel);
        mouseClick(shell.findByObjectName(card0, "configureRoutesButton"));
        shell.waitForPage("GamePage");
        compare(shell.pagesLoader.item.appId, 5001);
        var events = eventsWith("button_id", "community_servers.button.optimize_clicked");
        compare(events[events.length - 1].props.button_state, "configure");
        LibraryTest.disableGame(5001);
    }

    function test_websitesOpenOnlyWebAddresses_data() {
        return [
            { tag: "https", id: 2000, opened: ["https://server-0.example/join"] },
            { tag: "javascript", id: 2001, opened: [] },
            { tag: "a local file", id: 2002, opened: [] },
            { tag: "empty", id: 2003, opened: [] },
            { tag: "scheme in capitals", id: 2004, opened: ["https://upper-4.example"] },
            { tag: "ftp", id: 2005, opened: [] },
            { tag: "no host", id: 2007, opened: [] }
        ];
    }

    function test_websitesOpenOnlyWebAddresses(data) {
        mouseClick(shell.findByObjectName(card(data.id), "websiteButton"));
        wait(50);
        compare(LibraryTest.openedUrls, data.opened);
    }

    function test_theListingPageOpensOnTheServicesAddress() {
        var before = eventsWith("button_id", "community_servers.button.list_server_cta_clicked").length;
        mouseClick(shell.find("wantYourServerHereButton"));
        compare(LibraryTest.openedUrls, [shell.main.webSiteUrl + "/community-network"]);
        compare(eventsWith("button_id", "community_servers.button.list_server_cta_clicked").length, before + 1);
        // A web address that is not https opens nothing.
        var address = shell.main.webSiteUrl;
        shell.main.webSiteUrl = "http://www.example.com";
        LibraryTest.clearOpenedUrls();
        mouseClick(shell.find("wantYourServerHereButton"));
        shell.main.webSiteUrl = address;
        compare(LibraryTest.openedUrls, []);
    }

    function test_namesWithMarkupShowAsText() {
        var target = card(2000);
        var title = shell.findByObjectName(target, "titleText");
        compare(title.text, "Server <b>Bold</b> & <img src=x onerror=alert(1)>");
        compare(title.textFormat, Text.PlainText);
        compare(shell.findByObjectName(target, "gameName").textFormat, Text.PlainText);
        // A long name's tooltip shows it whole, escaped.
        var area = shell.findByObjectName(target, "titleTextMouseArea");
        mouseMove(area, 5, 5);
        var loader = shell.findByObjectName(target, "titleToolTipLoader");
        tryVerify(function () { return loader.item && loader.item.visible; }, 5000);
        var tip = loader.item;
        verify(tip.title.indexOf("&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;img") >= 0, tip.title);
        mouseMove(shell.main.contentItem, 1, 1);
    }

    function test_theTitleTooltipNeedsMoreThanTwentyFiveCharacters_data() {
        return [{ tag: "26 characters", id: 2001, shows: true }, { tag: "25 characters", id: 2002, shows: false }];
    }

    function test_theTitleTooltipNeedsMoreThanTwentyFiveCharacters(data) {
        var area = shell.findByObjectName(card(data.id), "titleTextMouseArea");
        mouseMove(area, 5, 5);
        wait(100);
        compare(area.cursorShape, data.shows ? Qt.PointingHandCursor : Qt.ArrowCursor);
        var tip = shell.findByObjectName(card(data.id), "titleToolTipLoader").item;
        compare(!!(tip && tip.visible), data.shows);
        mouseMove(shell.main.contentItem, 1, 1);
    }

    function test_theSearchFieldReportsEachFocus() {
        var before = LibraryTest.usageEvents().length;
        var field = shell.find("textFieldSearch");
        for (var i = 0; i < 2; ++i) {
            field.forceActiveFocus();
            field.text = "x" + i;
            field.focus = false;
        }
        var events = LibraryTest.usageEvents().slice(before).filter(function (event) {
            return JSON.stringify(event.props).indexOf("community_servers.input.game_search.submit") >= 0;
        });
        compare(events.length, 2);
        field.text = "";
    }

    function test_theEmptyStateLinkOpensTheLibrary() {
        shell.find("textFieldSearch").text = "no such server";
        verify(page.isEmptyState);
        shell.find("serversEmptyState").linkActivatedAction();
        shell.waitForPage("GamesLibrary");
    }

    function test_theRegionFilterIsHiddenAndDoneWithoutAChipFiltersNothing() {
        verify(!shell.find("filterButton").visible);
        compare(page.serverRegions, [""]);
        shell.find("filterPopup").open();
        mouseClick(shell.find("doneButton"));
        compare(cards.model.regions, []);
        compare(cards.model.rowCount(), tc.serverCount);
        verify(!shell.find("regionBadge").visible);
    }
}
