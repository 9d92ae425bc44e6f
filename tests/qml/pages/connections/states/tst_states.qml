import QtQuick
import QtTest
import velquor
import VelquorTest
import ConnectionsTest
import "../../../support"

// The connections page's list states, the connection bar over the real recent-apps controller and
// the first-setup completion modal.
TestCase {
    id: tc

    // A game of the data set with a final server of its own, and one without any choice yet.
    readonly property int gameId: 5003
    readonly property int unsetGameId: 5000

    name: "ConnectionsStates"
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
        ConnectionsTest.disableApp(tc.gameId);
        shell.stop();
    }

    function init() {
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
    }

    function activeStates() {
        const states = [];
        const names = ["connectionsEmptyStateLoader", "connectionsWaitingConnectionLoader", "connectionsClosedLoader"];
        for (let i = 0; i < names.length; ++i) {
            const loader = shell.find(names[i]);
            if (loader && loader.active)
                states.push(names[i]);
        }
        return states;
    }

    function card(appId) {
        const repeater = shell.find("repeaterBar");
        for (let i = 0; repeater && i < repeater.count; ++i) {
            const item = repeater.itemAt(i);
            if (item && item.appId === appId)
                return item;
        }
        return null;
    }

    // Exactly one state at a time: no enabled game → the empty state; an enabled game without
    // connections → waiting (the tree of live ones is the live suite's).
    function test_1_oneListStateFollowsTheEnabledGames() {
        ConnectionsTest.disableApp(tc.gameId);
        tryVerify(function () { return !AppController.hasEnabledApps; }, shell.patience);
        verify(connectionsModel.connectionsModelEmpty);
        tryVerify(function () {
            return tc.activeStates().join() === "connectionsEmptyStateLoader";
        }, shell.patience, "the empty state");
        // Its up-and-down arrows are drawn by the shipped icon font, not as a replacement box.
        const glyph = shell.findByObjectName(shell.find("connectionsEmptyState"), "glyph");
        verify(glyph && glyph.text.length > 0);
        compare(VelquorTest.missingGlyphs(glyph.font.family, [glyph.text.codePointAt(0).toString(16)]), []);

        RecentAppsController.addApp(tc.gameId);
        compare(ConnectionsTest.enableGame(tc.gameId, 100), "");
        tryVerify(function () { return AppController.hasEnabledApps; }, shell.patience, "the game is enabled");
        tryVerify(function () {
            return tc.activeStates().join() === "connectionsWaitingConnectionLoader";
        }, shell.patience, "waiting for the game's connections");

        ConnectionsTest.disableApp(tc.gameId);
        tryVerify(function () {
            return tc.activeStates().join() === "connectionsEmptyStateLoader";
        }, shell.patience, "back to the empty state");
    }

    // Switching on a game whose route was never chosen is refused: the card's switch goes back
    // off and the game's page opens to choose one.
    function test_2_switchingOnAGameWithoutARouteOpensItsPage() {
        RecentAppsController.addApp(tc.unsetGameId);
        tryVerify(function () { return tc.card(tc.unsetGameId) !== null; }, shell.patience, "the game's card");
        const entry = RecentAppsController.recentApps.filter(function (app) { return app.id === tc.unsetGameId; })[0];
        verify(entry, "the game is a recent app");
        compare(RecentAppsController.getAppEnabled(tc.unsetGameId), false);
        const gameCard = tc.card(tc.unsetGameId);
        gameCard.toggleClicked();
        shell.waitForPage("GamePage");
        compare(RecentAppsController.getAppEnabled(tc.unsetGameId), false, "refused");
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        tryVerify(function () { return tc.card(tc.unsetGameId) !== null; }, shell.patience);
        compare(tc.card(tc.unsetGameId).toggleSwitchChecked, false, "the switch is off");
    }

    // A card removed while no connection of its game is live goes at once, exit animation and all.
    function test_3_removingACardRemovesTheRecentApp() {
        RecentAppsController.addApp(tc.unsetGameId);
        tryVerify(function () { return tc.card(tc.unsetGameId) !== null; }, shell.patience);
        tc.card(tc.unsetGameId).closeButtonClicked();
        tryVerify(function () { return tc.card(tc.unsetGameId) === null; }, shell.patience, "the card goes");
        compare(RecentAppsController.recentApps.filter(function (app) { return app.id === tc.unsetGameId; }).length, 0);
    }

    // The modal of a finished first setup shows once, for one request; closing it reports the
    // applied routes.
    function test_4_firstSetupCompletionShowsOnceThenReportsTheRoutes() {
        const loader = shell.find("ftueCompletionModalLoader");
        compare(loader.active, false);
        shell.main.shouldShowFtueCompletionModal = true;
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the modal");
        compare(shell.main.shouldShowFtueCompletionModal, false, "the request is consumed");
        loader.item.close();
        tryVerify(function () { return !loader.active; }, shell.patience);
        tryVerify(function () {
            return VelquorTest.visibleTexts(shell.main).indexOf("Routes applied successfully!") >= 0;
        }, shell.patience, "the routes-applied snackbar");
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        compare(shell.find("ftueCompletionModalLoader").active, false, "not again without a request");
    }
}
