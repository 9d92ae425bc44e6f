import QtQuick
import QtTest
import AppsModel 1.0
import velquor
import VelquorTest
import LibraryTest
import "../../support"

// The games library over the program's core and the catalogue of the library's data set: the
// order, the search with its cut and its empty state, the category menu and the letter index
// together, tiles opening game pages or telling the tutorial, the tile menu turning a game off
// (with the warning when a connection of it runs), and the usage events.
TestCase {
    id: tc

    name: "GamesLibrary"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var page: null
    property var grid: null
    property var search: null
    property var letters: null

    function initTestCase() {
        shell.start();
        shell.login();
        verify(LibraryTest.captureUsageEvents());
    }

    function cleanupTestCase() {
        LibraryTest.closeGameFlow();
        shell.stop();
    }

    function init() {
        shell.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
        page = shell.pagesLoader.item;
        grid = shell.find("gamesRepeater");
        search = shell.find("textFieldSearchLibrary");
        letters = shell.find("alphabeticalIndexListView");
        tryVerify(function () { return grid.count > 40; }, 30000, "the catalogue shows");
    }

    function cleanup() {
        shell.main.isTutorialRunning = false;
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function rowNames(model) {
        var names = [];
        for (var i = 0; i < model.rowCount(); ++i)
            names.push(model.data(model.index(i, 0), AppsModel.Name));
        return names;
    }

    // Opens a tile's menu and lets it lay its items out.
    function openMenu(target) {
        mouseClick(shell.findByObjectName(target, "rectThreeDotsMousearea"));
        var menu = target.menuThreeDots;
        tryVerify(function () { return menu.opened; });
        shell.waitForIdle();
        return menu;
    }

    function tile(appId) {
        return shell.find("gameTile_" + appId);
    }

    function eventsNamed(id) {
        return LibraryTest.usageEvents().filter(function (event) {
            return event.props.button_id === id;
        });
    }

    function test_catalogueIsSortedInstalledThenEnabledThenByName() {
        var model = grid.model;
        var rows = [];
        for (var i = 0; i < model.rowCount(); ++i) {
            var index = model.index(i, 0);
            rows.push({ installed: model.data(index, AppsModel.Installed), enabled: model.data(index, AppsModel.Enabled),
                        name: model.data(index, AppsModel.Name) });
        }
        verify(rows.length > 40);
        for (var r = 1; r < rows.length; ++r) {
            var a = rows[r - 1];
            var b = rows[r];
            var key = function (row) { return (row.installed ? 0 : 2) + (row.enabled ? 0 : 1); };
            verify(key(a) < key(b) || (key(a) === key(b) && a.name.localeCompare(b.name) <= 0),
                   a.name + " before " + b.name);
        }
        compare(model.sortRole, AppsModel.Enabled);
    }

    function test_searchCategoryAndMarkedLetter_data() {
        return [
            { tag: "everything", search: "", category: "", letter: "#", rows: 55, notFound: false },
            { tag: "by name, any case", search: "ARENA", category: "", letter: "#", rows: 4, notFound: false },
            { tag: "by tag", search: "racing", category: "", letter: "#", rows: 2, notFound: false },
            { tag: "name and category", search: "arena", category: "game", letter: "#", rows: 3, notFound: false },
            { tag: "one category", search: "", category: "emulator", letter: "#", rows: 1, notFound: false },
            { tag: "the grid goes to the marked letter", search: "", category: "game", letter: "S", rows: 49, notFound: false },
            { tag: "a letter no game has", search: "", category: "voice", letter: "Q", rows: 1, notFound: false },
            { tag: "nothing found", search: "zzz", category: "", letter: "#", rows: 0, notFound: true },
            { tag: "nothing in the category", search: "arena", category: "browser", letter: "M", rows: 0, notFound: true }
        ];
    }

    function test_searchCategoryAndMarkedLetter(data) {
        search.text = data.search;
        letters.currentIndex = letters.letters.indexOf(data.letter);
        grid.contentY = 0;
        if (data.category !== "")
            mouseClick(shell.find("category_" + data.category));
        var model = grid.model;
        compare(model.rowCount(), data.rows);
        compare(page.searchNotFound, data.notFound);
        compare(shell.find("emptyStatePanel").visible, data.notFound);
        compare(letters.visible, !data.notFound);
        compare(search.text, data.search, "a category click keeps the search");
        // The position of the marked letter among the shown names in code order, its row at the
        // grid's top as far as the grid scrolls.
        var names = rowNames(model).sort();
        var position = 0;
        for (var i = 0; i < names.length; ++i) {
            var initial = names[i].charAt(0).toUpperCase();
            if (initial === data.letter) {
                position = i;
                break;
            }
        }
        var columns = Math.floor(grid.width / grid.cellWidth);
        var rows = Math.ceil(names.length / columns);
        var expected = Math.max(0, Math.min(Math.floor(position / columns) * grid.cellHeight, rows * grid.cellHeight - grid.height));
        if (data.category !== "")
            tryCompare(grid, "contentY", expected);
    }

    function test_liftingTheCategoryEmptiesTheSearch_data() {
        return [{ tag: "All", row: "all" }, { tag: "the chosen one again", row: "game" }];
    }

    function test_liftingTheCategoryEmptiesTheSearch(data) {
        mouseClick(shell.find("category_game"));
        search.text = "arena";
        compare(grid.model.category, "game");
        mouseClick(shell.find("category_" + data.row));
        compare(grid.model.category, "");
        compare(search.text, "");
        compare(grid.model.filter, "");
        compare(grid.model.rowCount(), 55);
    }

    function test_aSearchLongerThanFiftyIsCut() {
        var pasted = "";
        for (var i = 0; i < 80; ++i)
            pasted += String.fromCharCode(97 + i % 26);
        search.text = pasted;
        compare(search.text, pasted.substring(0, 50));
        compare(grid.model.filter, pasted.substring(0, 50));
        // A 51st character typed at the end.
        search.text = pasted.substring(0, 50);
        search.insert(50, "z");
        compare(search.text.length, 50);
        compare(grid.model.filter, pasted.substring(0, 50));
        verify(page.searchNotFound);
    }

    // A character outside the Basic Multilingual Plane takes two UTF-16 units: the cut keeps
    // whole characters, never half of a pair, which would reach the filter as a broken string.
    function test_theCutKeepsWholeCharacters_data() {
        var base = "";
        for (var i = 0; i < 49; ++i)
            base += "a";
        return [
            { tag: "pair across the limit", text: base + "\ud83c\udfae" + "b", kept: base },
            { tag: "pair inside the limit", text: base.substring(1) + "\ud83c\udfae" + "b",
              kept: base.substring(1) + "\ud83c\udfae" }
        ];
    }

    function test_theCutKeepsWholeCharacters(data) {
        search.text = data.text;
        compare(search.text, data.kept);
        compare(grid.model.filter, data.kept);
        var last = search.text.charCodeAt(search.text.length - 1);
        verify(last < 0xD800 || last > 0xDBFF, "no lone high surrogate at the end");
        search.text = "";
    }

    function test_theEmptyStateShowsTheSearchAsText() {
        search.text = "<b>x</b> & <img src=y>";
        verify(page.searchNotFound);
        var state = shell.find("libraryEmptyState");
        var body = shell.findByObjectName(state, "body");
        verify(body.text.indexOf("&lt;b&gt;x&lt;/b&gt; &amp; &lt;img src=y&gt;") >= 0, body.text);
        verify(body.text.indexOf("<b>") < 0, body.text);
        compare(state.noResultText, "No results");
        search.text = "";
        verify(!page.searchNotFound);
        // A category without games, with nothing searched, is no search that found nothing: no
        // empty state, and the letter index stays beside the empty grid.
        grid.model.category = "no such category";
        compare(grid.model.rowCount(), 0);
        verify(!page.searchNotFound);
        verify(!shell.find("emptyStatePanel").visible);
        verify(shell.find("alphabeticalIndexListView").visible, "the letter index stays");
        // A search in it that finds nothing says so.
        search.text = "zzz";
        verify(page.searchNotFound);
        verify(shell.find("emptyStatePanel").visible);
        verify(!shell.find("alphabeticalIndexListView").visible);
        search.text = "";
        grid.model.category = "";
        verify(!page.searchNotFound);
        verify(!shell.find("emptyStatePanel").visible);
    }

    function test_namesWithMarkupShowAsText() {
        var names = [[6003, "Battle <b>Bold</b>"], [6004, "<img src=x onerror=alert(1)> Arena"]];
        for (var i = 0; i < names.length; ++i) {
            var text = shell.findByObjectName(tile(names[i][0]), "modelNameText");
            compare(text.text, names[i][1]);
            compare(text.textFormat, Text.PlainText);
        }
    }

    function test_letterIndexMarks_data() {
        return [
            { tag: "a digit marks #", letter: "7", index: 0 },
            { tag: "a sign before A marks #", letter: "<", index: 0 },
            { tag: "a letter", letter: "Q", index: 17 },
            { tag: "an accented letter marks nothing", letter: "\u00C9", index: -1 },
            { tag: "a sign after Z marks nothing", letter: "[", index: -1 },
            { tag: "a lower-case letter marks nothing", letter: "q", index: -1 }
        ];
    }

    function test_letterIndexMarks(data) {
        compare(letters.currentIndex, 0, "a fresh page marks #");
        letters.updateCurrentLetterIndex(data.letter);
        compare(letters.currentIndex, data.index);
    }

    // A letter under the pointer shows red, the others as they are; a click marks it and brings
    // the first row of its initial to the grid's top as far as the grid scrolls.
    function test_theLetterIndexUnderThePointer() {
        grid.contentY = 0;
        var s = letters.letters.indexOf("S");
        var entry = letters.itemAtIndex(s);
        var other = letters.itemAtIndex(1);
        mouseMove(entry, entry.width / 2, entry.height / 2);
        tryVerify(function () { return Qt.colorEqual(entry.color, "#EC4046"); }, 5000, "the hovered letter");
        verify(Qt.colorEqual(other.color, "#555C68"), "another letter");
        verify(Qt.colorEqual(letters.itemAtIndex(0).color, "#EBECED"), "the marked letter");
        mouseMove(other, other.width / 2, other.height / 2);
        tryVerify(function () { return Qt.colorEqual(other.color, "#EC4046"); }, 5000, "the letter hovered next");
        verify(Qt.colorEqual(entry.color, "#555C68"), "the letter left");

        mouseClick(entry, entry.width / 2, entry.height / 2);
        compare(letters.currentIndex, s);
        var names = rowNames(grid.model).sort();
        var position = 0;
        while (position < names.length && names[position].charAt(0).toUpperCase() !== "S")
            ++position;
        verify(position < names.length, "a game of S");
        var columns = Math.floor(grid.width / grid.cellWidth);
        var rows = Math.ceil(names.length / columns);
        var expected = Math.min(Math.floor(position / columns) * grid.cellHeight, rows * grid.cellHeight - grid.height);
        verify(expected > 0, "the grid scrolls");
        tryCompare(grid, "contentY", expected);
        mouseMove(shell.main.contentItem, 1, 1);
        tryVerify(function () { return !Qt.colorEqual(letters.itemAtIndex(s).color, "#EC4046"); }, 5000, "no letter under the pointer");
    }

    function test_aTileOpensItsGamePage() {
        var target = tile(6001);
        verify(target);
        mouseClick(shell.findByObjectName(target, "appMouseArea"));
        shell.waitForPage("GamePage");
        var game = shell.pagesLoader.item;
        compare(game.appId, 6001);
        compare(game.gameName, "Apex Racer");
        compare(game.gameIcon, "image://appicon/6001");
        compare(game.category, "Game");
    }

    function test_duringTheTutorialATileTellsTheTutorial() {
        var spy = createTemporaryObject(signalSpy, tc, { target: page, signalName: "ftueEvent" });
        shell.main.isTutorialRunning = true;
        mouseClick(shell.findByObjectName(tile(6005), "appMouseArea"));
        compare(spy.count, 1);
        var event = spy.signalArguments[0][0];
        compare(event.type, "gameSelected");
        compare(event.game.appId, 6005);
        compare(event.game.gameName, "7 Days Siege");
        compare(event.game.category, "Game");
        compare(shell.pagesLoader.currentPage, "GamesLibrary");
        // Its menu does not open either.
        mouseClick(shell.findByObjectName(tile(6005), "rectThreeDotsMousearea"));
        verify(!tile(6005).menuThreeDots || !tile(6005).menuThreeDots.opened);
    }

    function test_usageEventsOfTheRequestButtonAndTheCategories() {
        var before = eventsNamed("games_library.button.category_clicked").length;
        var requests = eventsNamed("games_library.button.game_request_clicked").length;
        mouseClick(shell.find("category_voice"));
        mouseClick(shell.find("category_all"));
        mouseClick(shell.find("category_all"));  // "All" again: no event
        var categories = eventsNamed("games_library.button.category_clicked");
        compare(categories.length, before + 2);
        compare(categories[categories.length - 2].props.app_category, "voice");
        compare(categories[categories.length - 1].props.app_category, "all");
        mouseClick(shell.find("buttonRequest"));
        verify(page.requestGamePopup.active);
        compare(eventsNamed("games_library.button.game_request_clicked").length, requests + 1);
        shell.find("cancelButton").clicked();
        tryVerify(function () { return !page.requestGamePopup.active; });
        verify(!shell.main.overlay);
    }

    function test_theEmptyStateLinkOpensTheRequestFormOutsideTheTutorial() {
        search.text = "nothing like it";
        var state = shell.find("libraryEmptyState");
        shell.main.isTutorialRunning = true;
        state.linkActivatedAction();
        verify(!page.requestGamePopup.active);
        shell.main.isTutorialRunning = false;
        state.linkActivatedAction();
        verify(page.requestGamePopup.active);
        shell.find("cancelButton").clicked();
        tryVerify(function () { return !page.requestGamePopup.active; });
    }

    // The navigation bar's search opens the library with its form; leaving the page with the form
    // open lifts the cover the form laid over the window.
    function test_leavingThePageWithTheFormOpenLiftsTheCover() {
        shell.find("buttonRequest").clicked();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        verify(shell.main.overlay);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        verify(!shell.main.overlay);
        compare(GameRequestController.model.rowCount(), 0);
    }

    // The tiles a search shows, the games' own: those of the games the search hid are taken for
    // the games it shows again, and the rows move when a game is turned on or off; each tile
    // shows its own game's name, badge and icon (the default while the cache has not got the
    // game's icon), never those of the game it showed before.
    function test_tilesTakenForOtherGamesShowTheirOwn() {
        var model = grid.model;
        var defaultIcon = "qrc:/qt/qml/velquor/content/assets/images/default-game-icon.png";
        var steps = ["arena", "", "racing", "zzz", "", "on", "off"];
        for (var s = 0; s < steps.length; ++s) {
            if (steps[s] === "on" || steps[s] === "off") {
                // A game turned on moves ahead of those that are off, and back.
                if (steps[s] === "on") {
                    compare(LibraryTest.enableGame(5003, 100), "");
                } else {
                    page.disableApp(5003);
                }
                tryVerify(function () { return (model.data(model.index(0, 0), AppsModel.Id) === 5003) === (steps[s] === "on"); }, 5000,
                          "the game " + steps[s] + " first");
            } else {
                search.text = steps[s];
            }
            grid.forceLayout();
            var shown = 0;
            var children = grid.contentItem.children;
            for (var i = 0; i < children.length; ++i) {
                var item = children[i];
                // Tiles put aside, or on their way out, show no row.
                if (!item.visible || item.index < 0 || String(item.objectName).indexOf("gameTile_") !== 0)
                    continue;
                var row = model.index(item.index, 0);
                var id = model.data(row, AppsModel.Id);
                var tag = "\"" + steps[s] + "\", row " + item.index + ": ";
                compare(item.objectName, "gameTile_" + id, tag + "the tile's name");
                compare(shell.findByObjectName(item, "modelNameText").text, model.data(row, AppsModel.Name), tag + "the game's name");
                compare(shell.findByObjectName(item, "enabledBadge").visible, model.data(row, AppsModel.Enabled), tag + "the badge");
                var icon = String(shell.findByObjectName(item, "gameImage").source);
                verify(icon === model.data(row, AppsModel.Icon) || icon === defaultIcon, tag + "the icon " + icon);
                ++shown;
            }
            verify(shown <= model.rowCount() && shown >= Math.min(model.rowCount(), 20), "\"" + steps[s] + "\": " + shown + " tiles shown");
        }
    }

    // The tiles the grid holds: those that show a game and those it put aside for later games;
    // with `shownOnly`, those that show a game.
    function tilesHeld(shownOnly) {
        var held = 0;
        var children = grid.contentItem.children;
        for (var i = 0; i < children.length; ++i) {
            if (shownOnly && !(children[i].visible && children[i].index >= 0))
                continue;
            if (String(children[i].objectName).indexOf("gameTile_") === 0)
                ++held;
        }
        return held;
    }

    // A search that hides the games in view and shows others hands their tiles to the games it
    // shows instead of making new ones: at the small size the first screen's tiles are fewer
    // than the catalogue's games, and every search after it shows at most a screen of them.
    function test_searchesThatReplaceTheGamesInViewReuseTheirTiles() {
        shell.setScale(0.75);
        try {
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            shell.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
            grid = shell.find("gamesRepeater");
            search = shell.find("textFieldSearchLibrary");
            tryVerify(function () { return grid.count > 40; }, 30000, "the catalogue shows");
            grid.forceLayout();
            var firstScreen = tilesHeld();
            verify(firstScreen < grid.count, firstScreen + " tiles for " + grid.count + " games");
            var steps = ["wing", "wing 2", "wing 1", "racing", "wing 2", "1", "2", "wing 1"];
            for (var s = 0; s < steps.length; ++s) {
                search.text = steps[s];
                grid.forceLayout();
                verify(tilesHeld() <= firstScreen, "\"" + steps[s] + "\": " + tilesHeld() + " tiles, the first screen's "
                       + firstScreen);
            }
        } finally {
            search.text = "";
            shell.setScale(1);
        }
    }

    // The grid makes tiles for the rows in its view only, at its first screen and once scrolled
    // (a tile made ahead of the view is made while the page's first frame is drawn), and a row
    // scrolled into view gets its tile at once.
    function test_theGridMakesTilesOnlyForTheRowsInView_data() {
        return [
            { tag: "large", scale: 1 },
            { tag: "small", scale: 0.75 }
        ];
    }

    function test_theGridMakesTilesOnlyForTheRowsInView(data) {
        shell.setScale(data.scale);
        try {
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            shell.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
            grid = shell.find("gamesRepeater");
            tryVerify(function () { return grid.count > 40; }, 30000, "the catalogue shows");
            shell.waitForIdle();
            wait(300);
            var columns = Math.floor(grid.width / grid.cellWidth);
            // A row cut at the top and one at the bottom at most.
            var inView = columns * (Math.ceil(grid.height / grid.cellHeight) + 1);
            verify(grid.count > inView, grid.count + " games for " + inView + " tiles in view");
            verify(tilesHeld() <= inView, "first screen: " + tilesHeld() + " tiles, " + inView + " in view");
            grid.contentY = 5 * grid.cellHeight + 40;
            grid.forceLayout();
            var first = grid.indexAt(10, grid.contentY + 10);
            compare(first, 5 * columns, "the first row in view");
            var tile = grid.itemAtIndex(first);
            verify(tile, "the first row in view has its tiles");
            compare(tile.objectName, "gameTile_" + grid.model.data(grid.model.index(first, 0), AppsModel.Id));
            shell.waitForIdle();
            wait(300);
            // Beside the tiles put aside for later rows, which the grid hands on: at most a row on
            // either side, which the grid lets go of once it is a row away, and the current game's.
            var scrolledInView = columns * (Math.ceil(grid.height / grid.cellHeight) + 2) + 1;
            var shown = tilesHeld(true);
            verify(shown <= scrolledInView, "scrolled: " + shown + " tiles shown, " + scrolledInView + " in view");
        } finally {
            grid.contentY = 0;
            shell.setScale(1);
        }
    }

    function test_theMenuOfAGameThatIsOffOnlyConfigures() {
        var target = tile(6001);
        var menu = openMenu(target);
        verify(target.menuOpened);
        compare(menu.itemAt(0).height, 0, "no Disable for a game that is off");
        mouseClick(menu.itemAt(1));
        shell.waitForPage("GamePage");
        compare(shell.pagesLoader.item.appId, 6001);
    }

    function test_aClickWhileTheMenuIsMarkedOpenOnlyClearsTheMark() {
        var target = tile(6001);
        target.menuOpened = true;
        mouseClick(shell.findByObjectName(target, "appMouseArea"));
        compare(shell.pagesLoader.currentPage, "GamesLibrary");
        verify(!target.menuOpened);
    }

    function test_turningOffAGameWithARunningConnectionAsksFirst() {
        verify(LibraryTest.useFlowFilter());
        verify(AppController.proxyRunning || AppController.startProxy());
        // The proxy's start closes the connections it is to route that are open by then: the
        // game's connection opens after it.
        tryVerify(function () { return AppController.proxyRunning; }, 30000, "the proxy runs");
        compare(LibraryTest.enableGame(5003, 100), "");
        compare(LibraryTest.openGameFlow(), "");
        tryVerify(function () { return shell.main.isAppActive("Relay Arena"); }, 30000, "the game's connection shows");
        // The covers of the proxy's start and of the routes' measurement go.
        tryVerify(function () { return !shell.main.blur && !shell.main.overlay; }, 30000);
        var warning = shell.find("modalDisconnectionWarningDialog");
        var answers = ["Cancel", "Yes, turn off"];
        for (var i = 0; i < answers.length; ++i) {
            var target = tile(5003);
            verify(shell.findByObjectName(target, "enabledBadge").visible);
            var menu = openMenu(target);
            compare(menu.itemAt(0).height, 48);
            mouseClick(menu.itemAt(0));
            tryVerify(function () { return !menu.opened; });
            verify(warning.active);
            compare(warning.item.appName, "Relay Arena");
            verify(grid.model.data(grid.model.index(0, 0), AppsModel.Enabled), "on until the answer");
            if (answers[i] === "Cancel")
                warning.item.leftButtonClicked();
            else
                warning.item.rightButtonClicked();
            tryVerify(function () { return !warning.active; });
        }
        tryVerify(function () {
            for (var r = 0; r < grid.model.rowCount(); ++r) {
                var index = grid.model.index(r, 0);
                if (grid.model.data(index, AppsModel.Id) === 5003)
                    return grid.model.data(index, AppsModel.Enabled) === false;
            }
            return false;
        }, 10000, "the game is off after Yes");
        LibraryTest.closeGameFlow();
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
