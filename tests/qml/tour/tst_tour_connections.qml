import QtQuick
import QtTest
import velquor
import VelquorTest
import "../support"

// The connections page's pictures: the optimize button with no recent game, the empty state
// under a bar of one card, and the details page of a connection that has ended (no figures) on
// both tabs. Saved under build/test-artifacts/pages/connections/; the waiting state and the live
// tree come from the connections suite, which plays a game's flows.
TestCase {
    id: tc

    name: "TourConnections"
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

    function test_1_optimizeButtonAndEmptyState() {
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        tryVerify(function () { return shell.find("connectionsEmptyStateLoader").active; }, shell.patience);
        if (RecentAppsController.recentApps.length === 0)
            shell.savePage("connections", "optimize_button");
        RecentAppsController.addApp(5000);
        tryVerify(function () { return RecentAppsController.recentApps.length > 0; }, shell.patience);
        shell.savePage("connections", "empty_state_one_card");
    }

    function test_2_detailsPageOfAnEndedConnection() {
        shell.navigate("views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails", "ConnectionDetails",
                       { "connectionId": 999999, "gameName": "Demo Arena", "gameIcon": "image://appicon/5000" });
        // No samples are kept for it: the chart draws no line, and none is made without a source.
        compare(shell.find("pingChart").seriesCount(), 0, "an ended connection's chart has no lines");
        shell.savePage("connections", "details_ping_chart");
        shell.find("routeDetailsButton").clicked();
        tryVerify(function () { return shell.find("routeDetails") !== null; }, shell.patience);
        shell.savePage("connections", "details_route_table");
        shell.pagesLoader.goBack();
        shell.waitForPage("ConnectionPage");
    }
}
