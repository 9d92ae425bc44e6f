import QtQuick
import QtTest
import velquor
import VelquorTest
import ConnectionsTest
import "../../../support"

// The connection bar over the real recent-apps controller with more recent games than a bar
// shows: the optimize button while there is none, one card and the add card, the first seven
// (large window) or five (small window, and while the window changes size) of ten, in the
// controller's order and wrapping left to right, and the removal of a game whose card the bar
// does not show.
TestCase {
    id: tc

    // The data set's games beyond the core's four.
    readonly property var barGames: [7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008]
    readonly property var coreGames: [5000, 5001]

    name: "ConnectionBar"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
    }

    function cleanupTestCase() {
        shell.setScale(1);
        shell.stop();
    }

    function repeater() {
        return shell.find("repeaterBar");
    }

    function cards() {
        const list = [];
        const bar = tc.repeater();
        for (let i = 0; bar && i < bar.count; ++i) {
            if (bar.itemAt(i))
                list.push(bar.itemAt(i));
        }
        return list;
    }

    function cardIds() {
        return tc.cards().map(function (card) { return card.appId; });
    }

    function recentIds(count) {
        return RecentAppsController.recentApps.slice(0, count).map(function (app) { return app.id; });
    }

    function card(appId) {
        return tc.cards().filter(function (c) { return c.appId === appId; })[0] || null;
    }

    // Cards and the add card fill the bar's rows left to right and wrap; the add card is last.
    function verifyFlow(count) {
        // The flow places its items when the window polishes.
        shell.waitForIdle();
        const flow = shell.find("flowList");
        const items = tc.cards().concat([shell.find("addCard")]);
        compare(items.length, count + 1);
        for (let i = 0; i < items.length; ++i) {
            compare(items[i].width, 301);
            compare(items[i].height, 90);
            verify(items[i].x + items[i].width <= flow.width, "item " + i + " inside the bar");
            if (i === 0) {
                compare(items[i].x, 0);
                compare(items[i].y, 0);
                continue;
            }
            const previous = items[i - 1];
            if (items[i].y === previous.y) {
                compare(items[i].x, previous.x + previous.width + 24, "item " + i + " beside the one before");
            } else {
                compare(items[i].x, 0, "item " + i + " starts a row");
                compare(items[i].y, previous.y + previous.height + 24, "item " + i + " on the next row");
                verify(previous.x + 2 * (previous.width + 24) > flow.width, "the row before was full");
            }
        }
    }

    function test_1_noRecentGameShowsTheOptimizeButton() {
        compare(RecentAppsController.recentApps.length, 0, "a new user has no recent game");
        tryVerify(function () { return shell.find("optimizeButton").visible; }, shell.patience);
        compare(shell.find("flowList").visible, false, "no card and no add card");
    }

    function test_2_oneRecentGameIsOneCardThenTheAddCard() {
        RecentAppsController.addApp(tc.coreGames[0]);
        tryVerify(function () { return tc.cards().length === 1; }, shell.patience);
        compare(shell.find("optimizeButton"), null, "beside a card the optimize button is not even made");
        compare(shell.find("flowList").visible, true);
        compare(tc.cards()[0].appId, tc.coreGames[0]);
        tc.verifyFlow(1);
    }

    function test_3_tenRecentGamesShowSevenLargeAndFiveSmall() {
        const added = tc.barGames.concat([tc.coreGames[1]]);
        for (let i = 0; i < added.length; ++i)
            RecentAppsController.addApp(added[i]);
        tryVerify(function () { return RecentAppsController.recentApps.length === 10; }, shell.patience, "ten recent games");
        tryVerify(function () { return tc.cards().length === 7; }, shell.patience, "seven cards in the large window");
        compare(tc.cardIds(), tc.recentIds(7), "the controller's first seven, in its order");
        tc.verifyFlow(7);

        // A long name keeps to two lines with an ellipsis; markup in a name stays text.
        const longName = shell.findByObjectName(tc.card(7004), "gameName");
        verify(longName.lineCount <= 2 && longName.truncated, "the long name is cut: " + longName.lineCount);
        const bold = shell.findByObjectName(tc.card(7005), "gameName");
        compare(bold.textFormat, Text.PlainText);
        compare(bold.text, "Bar <b>Bold</b> Arena");
        shell.savePage("connections", "bar_ten_recent_games");

        // A card's icon makes its tooltip when the pointer first comes to it: the game's name,
        // its markup as text; the tooltip goes when the pointer leaves.
        const iconArea = shell.findByObjectName(tc.card(7005), "appIconMouseArea");
        const tipLoader = shell.findByObjectName(tc.card(7005), "iconToolTipLoader");
        verify(tipLoader && !tipLoader.item, "no tooltip before the pointer comes");
        mouseMove(iconArea, 10, 10);
        tryVerify(function () { return tipLoader.item && tipLoader.item.visible; }, shell.patience);
        verify(tipLoader.item.title.indexOf("Bar &lt;b&gt;Bold&lt;/b&gt; Arena") >= 0, tipLoader.item.title);
        mouseMove(shell.find("addCard"), 150, 45);
        tryVerify(function () { return !tipLoader.item.visible; }, shell.patience);

        // While the window shrinks, and in the small window, the bar shows five.
        const counts = [];
        function sample() {
            if (shell.main.resizeAspectRatio < 1)
                counts.push(tc.repeater().count);
        }
        shell.main.resizeAspectRatioChanged.connect(sample);
        shell.setScale(0.75);
        shell.main.resizeAspectRatioChanged.disconnect(sample);
        verify(counts.length > 0);
        compare(counts.filter(function (n) { return n !== 5; }), [], "five cards during the change");
        tryVerify(function () { return tc.cards().length === 5; }, shell.patience);
        compare(tc.cardIds(), tc.recentIds(5));
        tc.verifyFlow(5);
        shell.setScale(1);
        tryVerify(function () { return tc.cards().length === 7; }, shell.patience, "seven again in the large window");
    }

    // The page comes sliding in from beside the window: the cards are not made with the page
    // but for the first frame at which the bar stands in the window, before that frame's
    // layout, so that no frame shows the bar without them. Seen at each frame's step after its
    // animations, where the bar makes them.
    function test_3a_theCardsComeWithTheFirstFrameThatShowsTheBar() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        const frames = [];
        const window = shell.main;
        function onAnimated() {
            const bar = shell.find("connectionBar");
            frames.push({ "cards": tc.repeater().count, "left": bar.mapToItem(null, 0, 0).x });
        }
        shell.pagesLoader.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        compare(tc.repeater().count, 0, "no card made with the page");
        // Connected after the bar's own handler, so each entry sees what that frame lays out.
        window.afterAnimating.connect(onAnimated);
        shell.waitForPage("ConnectionPage");
        window.afterAnimating.disconnect(onAnimated);
        verify(frames.length > 0);
        for (let i = 0; i < frames.length; ++i) {
            const inWindow = frames[i].left < window.width;
            compare(frames[i].cards, inWindow ? 7 : 0,
                    "frame " + i + ", the bar at " + frames[i].left + (inWindow ? ", in the window" : ", beside it"));
        }
        compare(tc.cardIds(), tc.recentIds(7));
        tc.verifyFlow(7);
    }

    // On the home page a click on a card's icon or on its text opens the game's page and reports
    // the click with the card's game.
    function test_3b_aCardClickedOnTheHomePageReportsItsGame_data() {
        return [
            { tag: "icon", area: "appIconMouseArea" },
            { tag: "text", area: "externalMouseArea" }
        ];
    }

    function test_3b_aCardClickedOnTheHomePageReportsItsGame(data) {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        tryVerify(function () { return tc.cards().length === 7; }, shell.patience, "the home page's bar shows its cards");
        const game = tc.cards()[1].appId;
        ConnectionsTest.clearTrackedEvents();
        shell.clickSettled(function () { return shell.findByObjectName(tc.card(game), data.area); },
                           function () { return shell.pagesLoader.currentPage === "GamePage"; },
                           "the card opens its game's page");
        compare(shell.pagesLoader.item.appId, game);
        const clicks = ConnectionsTest.trackedEvents().filter(function (entry) {
            return entry.event === TrackReasons.HOME_CARD_CONNECTION_BAR_APP_CLICKED;
        });
        compare(clicks.length, 1, "the click is reported once");
        compare(clicks[0].properties.app_id, game);
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage", undefined, true);
    }

    // A game beyond the seventh has no card: its removal goes straight to the controller.
    function test_4_removingAGameWithoutACard() {
        const hidden = RecentAppsController.recentApps[8];
        verify(hidden, "a ninth recent game");
        compare(tc.card(hidden.id), null);
        tc.repeater().removeAppCard(hidden.id, hidden.name);
        tryVerify(function () { return RecentAppsController.recentApps.length === 9; }, shell.patience);
        compare(RecentAppsController.recentApps.filter(function (app) { return app.id === hidden.id; }).length, 0);
        compare(tc.cards().length, 7);
        compare(tc.cardIds(), tc.recentIds(7));
    }

    // A card's close mark fades its card out, with an exit animation made only then, and the
    // game leaves the recent games when it has run; the bar then shows the next seven.
    function test_4a_theCloseMarkFadesItsCardOutAndRemovesItsGame() {
        const first = tc.cards()[0];
        const id = first.appId;
        const before = RecentAppsController.recentApps.length;
        compare(first.exitAnimation, null, "no exit animation made with the card");
        mouseClick(shell.findByObjectName(first, "closeMouseArea"));
        verify(first.exitAnimation && first.exitAnimation.running, "the card fades out");
        tryVerify(function () { return RecentAppsController.recentApps.length === before - 1; }, shell.patience);
        compare(RecentAppsController.recentApps.filter(function (app) { return app.id === id; }).length, 0);
        tryVerify(function () { return tc.cards().length === 7 && tc.card(id) === null; }, shell.patience);
        compare(tc.cardIds(), tc.recentIds(7));
        tc.verifyFlow(7);
    }

    // Once the last recent game goes the optimize button is made again, with its sweep, and the
    // cards' row goes.
    function test_5_theLastGameGoneBringsTheOptimizeButtonBack() {
        RecentAppsController.recentApps.map(function (app) { return app.id; }).forEach(function (id) {
            RecentAppsController.removeApp(id);
        });
        tryVerify(function () { return RecentAppsController.recentApps.length === 0; }, shell.patience);
        tryVerify(function () { return shell.find("optimizeButton") !== null; }, shell.patience);
        const button = shell.find("optimizeButton");
        verify(button.visible);
        const bar = shell.find("connectionBar");
        tryVerify(function () { return button.width === bar.width && button.height === 80; }, shell.patience,
                  "the button spans the bar");
        compare(shell.find("flowList").visible, false);
        tryVerify(function () { return shell.findByObjectName(button, "sweepTimer").running; }, shell.patience,
                  "the sweep plays as the button comes");
    }
}
