import QtQuick
import QtTest
import velquor
import VelquorTest
import ConnectionsTest
import "../../../support"

// The live path: the game's flows through the simulated flow-filter driver, the core's proxy and
// the testbed's bridges show on the connections page as a tree that follows them, and a
// connection's details page shows its live figures, its routes and their ping chart.
TestCase {
    id: tc

    readonly property int gameId: 5003
    readonly property string gameName: "Relay Arena"

    name: "ConnectionsLive"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        verify(ConnectionsTest.prepareFlowDriver());
        // Loopback answers no ICMP here: the bridges are measured over TCP and UDP.
        GeneralSettingsController.upperProtocolForRoutes = "tcp_udp";
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4";
        shell.start();
        shell.login();
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience, "the proxy runs on the flow driver");
        RecentAppsController.addApp(tc.gameId);
        compare(ConnectionsTest.enableGame(tc.gameId, 100), "");
        tryVerify(function () { return AppController.hasEnabledApps; }, shell.patience, "the game is enabled");
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
    }

    function cleanupTestCase() {
        ConnectionsTest.closeAll();
        ConnectionsTest.disableApp(tc.gameId);
        shell.stop();
    }

    // An item's size as the chart size recorder writes it.
    function sizeOf(item) {
        return item.width.toFixed(1) + "x" + item.height.toFixed(1);
    }

    function loader(name) {
        return shell.find(name);
    }

    // Every text under `item`, depth first.
    function textsUnder(item, out) {
        if (!item)
            return out;
        if (item.visible !== false && item.text !== undefined && typeof item.text === "string" && item.text !== ""
                && item.textFormat !== undefined && item.objectName !== "columnGlyph" && item.objectName !== "cardIcon")
            out.push(item.text);
        const children = item.children || [];
        for (let i = 0; i < children.length; ++i)
            tc.textsUnder(children[i], out);
        return out;
    }

    function treeView() {
        const tree = shell.find("connectionsTree");
        return tree ? tree.tree : null;
    }

    // The delegate of a cell of the connections tree, or null while it is not laid out.
    function cell(row, column) {
        const view = tc.treeView();
        if (!view)
            return null;
        const items = view.contentItem.children;
        for (let i = 0; i < items.length; ++i) {
            const item = items[i];
            if (item.objectName === "connectionCell" && item.visible && item.row === row && item.column === column)
                return item;
        }
        return null;
    }

    function cellTexts(row, column) {
        return tc.textsUnder(tc.cell(row, column), []).join(" | ");
    }

    function sentOf(row) {
        const value = connectionsModel.data(connectionsModel.index(row, 4));
        return value ? value[0] : 0;
    }

    // The route table's status glyphs, an established route's and a lost one's, are drawn by the
    // shipped icon fonts (the solid font, or ours in its place): no blank or box for a lost route.
    function test_0_theRouteTablesGlyphsAreDrawn() {
        const codes = VelquorTest.iconCodePoints(["views/ConnectionPage/Connections/ConnectionsDetails/RouteDetails.qml"]);
        for (const needed of ["f8dd", "e250"])
            verify(codes.indexOf(needed) >= 0, needed + " among " + codes.join(","));
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }

    function test_1_flowsShowAsATreeThatFollowsThem() {
        compare(loader("connectionsWaitingConnectionLoader").active, true, "waiting before any flow");
        const tcp = ConnectionsTest.openTcp();
        verify(tcp > 0, "the game's TCP connection opened");
        compare(ConnectionsTest.exchangeTcp(tcp, 4000), "");
        tryVerify(function () { return loader("connectionsClosedLoader").active; }, shell.patience,
                  "the first connection shows the tree");
        compare(loader("connectionsWaitingConnectionLoader").active, false);
        tryVerify(function () { return tc.cell(0, 0) !== null; }, shell.patience);
        compare(tc.cellTexts(0, 0), tc.gameName);
        compare(tc.cellTexts(0, 1), "Frankfurt 1");
        // The server's address arrives with a later refresh than the row itself.
        tryVerify(function () { return tc.cellTexts(0, 2).indexOf("11.0.0.2:") >= 0; }, shell.patience,
                  "the server's address: " + tc.cellTexts(0, 2));
        compare(tc.cellTexts(0, 3), "TCP");

        // The traffic grows with each exchange and the ping shows once the bridge has one.
        tryVerify(function () { return tc.sentOf(0) >= 4000; }, shell.patience);
        const before = tc.cellTexts(0, 4);
        compare(ConnectionsTest.exchangeTcp(tcp, 60000), "");
        tryVerify(function () { return tc.sentOf(0) >= 64000; }, shell.patience);
        tryVerify(function () { return tc.cellTexts(0, 4) !== before; }, shell.patience, "the sent cell follows");
        tryVerify(function () { return /^\d+ ms$/.test(tc.cellTexts(0, 6)); }, shell.patience,
                  "a ping once the bridge measured one: " + tc.cellTexts(0, 6));

        // A second flow of the game is a child row; the busier one turns primary.
        const udp = ConnectionsTest.openUdp();
        compare(ConnectionsTest.exchangeUdp(udp, "hello"), "hello");
        tryVerify(function () { return connectionsModel.rowCount(connectionsModel.index(0, 0)) === 1; }, shell.patience,
                  "the second flow is a child row");
        tryVerify(function () { return tc.cell(0, 8) && tc.cell(0, 8).hasChildren; }, shell.patience);
        const payload = "x".repeat(1200);
        tryVerify(function () {
            ConnectionsTest.exchangeUdp(udp, payload);
            return connectionsModel.data(connectionsModel.index(0, 3)) === "UDP";
        }, shell.patience, "the higher-rate flow turns primary");

        ConnectionsTest.closeUdp(udp);
        ConnectionsTest.closeTcp(tcp);
        tryVerify(function () { return loader("connectionsWaitingConnectionLoader").active; }, shell.patience,
                  "closing both flows returns to waiting");
        verify(connectionsModel.connectionsModelEmpty);
    }

    function test_2_detailsPageShowsLiveFiguresRoutesAndChart() {
        // The click that opens the details takes the tree out of the window: nothing may be left
        // holding the press on it (Qt then disconnects from the window the tree no longer has).
        failOnWarning(/Unexpected nullptr parameter/);
        // The rows' game icons wait for the icon on disk: none is asked for before it is there.
        failOnWarning(/Failed to get image from provider/);
        const tcp = ConnectionsTest.openTcp();
        verify(tcp > 0, "the game's TCP connection opened");
        compare(ConnectionsTest.exchangeTcp(tcp, 5000), "");
        tryVerify(function () { return tc.cell(0, 0) !== null && !tc.cell(0, 0).hasChildren; }, shell.patience,
                  "one connection: " + connectionsModel.rowCount() + " " + shell.find("connectionsClosedLoader").active);
        VelquorTest.recordChartSizes();
        shell.clickSettled(function () { return tc.cell(0, 0); },
                           function () { return shell.pagesLoader.currentPage === "ConnectionDetails"; },
                           "the connection's row opens its details");
        shell.waitForPage("ConnectionDetails");
        // The ping chart is laid out once, at its place's size: every other size it is given lays
        // out its axes and lines for nothing.
        const chartView = shell.find("chartView");
        verify(chartView, "the chart's view");
        compare(VelquorTest.chartSizes(), [tc.sizeOf(chartView)], "the sizes the chart was given");
        const page = shell.find("connectionDetailsPage");
        verify(page);
        compare(page.gameName, tc.gameName);
        const model = page.model;
        compare(model.connectionId, page.connectionId);
        compare(model.protocol, "TCP");

        // Duration and bytes change every second while the game talks.
        const firstDuration = model.duration;
        tryVerify(function () { return model.duration !== firstDuration; }, shell.patience, "the duration moves");
        // The cards' rows stay made while their figures change: only the texts follow. Made again
        // every second, each card's rows cost the page more than it draws.
        const generalCard = shell.find("generalStatusCard");
        const firstRow = shell.findByObjectName(generalCard, "cardRow");
        verify(firstRow, "the general card's first row");
        const durationShown = model.duration;
        tryVerify(function () { return model.duration !== durationShown; }, shell.patience, "the duration moves again");
        compare(shell.findByObjectName(generalCard, "cardRow"), firstRow, "the row is the one made before");
        tryVerify(function () {
            return tc.textsUnder(generalCard, []).join(" | ").indexOf("Duration | " + model.duration) >= 0;
        }, shell.patience, "the row shows the duration now");
        compare(ConnectionsTest.exchangeTcp(tcp, 8000), "");
        tryVerify(function () { return model.bytesSent >= 13000 && model.bytesReceived >= 13000; }, shell.patience);
        const general = tc.textsUnder(shell.find("generalStatusCard"), []).join(" | ");
        verify(general.indexOf("Frankfurt 1") >= 0, general);
        verify(general.indexOf("TCP / ") >= 0, general);
        const data = tc.textsUnder(shell.find("dataCard"), []).join(" | ");
        verify(data.indexOf("Packet loss | -") >= 0, "packet loss is not measured: " + data);

        // The pings through the loopback bridge are measured values: each row gives the model's
        // figure once the connection has a sample. A round trip that came back within the first
        // millisecond counts as 1 ms, never as 0 beside a chart that plots its samples.
        tryVerify(function () { return model.pingMeasured; }, shell.patience, "the connection has a ping");
        verify(model.minPing >= 1 && model.avgPing >= model.minPing && model.maxPing >= model.avgPing
               && model.lastPing >= model.minPing,
               "measured figures: " + [model.lastPing, model.avgPing, model.maxPing, model.minPing]);
        const pingRows = [["Last ping", "lastPing"], ["Average ping", "avgPing"],
                          ["Higher ping", "maxPing"], ["Lower ping", "minPing"]];
        const pingRowsShown = function () {
            const ping = tc.textsUnder(shell.find("pingCard"), []).join(" | ");
            return pingRows.every(function (row) {
                return ping.indexOf(row[0] + " | " + model[row[1]] + " ms") >= 0;
            });
        };
        tryVerify(pingRowsShown, shell.patience, "every ping row shows the model's figure");

        // The ping chart: the actual ping, its average and one series per chart route.
        const chart = shell.find("pingChart");
        verify(chart, "the ping chart is the first tab");
        tryVerify(function () { return model.routes.rowCount() > 0; }, shell.patience);
        tryVerify(function () { return chart.seriesCount() === 2 + model.routes.chartRoutesIndexes.length; },
                  shell.patience);
        // The legend names every line; the hidden ones get their series when the legend shows them.
        const legendRow = shell.find("legendRow");
        verify(legendRow, "the chart's legend");
        const names = [];
        for (let i = 0; i < legendRow.children.length; ++i) {
            const entry = legendRow.children[i];
            if (entry.objectName === "legendEntry")
                names[entry.index] = entry.name;
        }
        const routeNames = model.routes.chartRoutesIndexes.map(function (row) { return model.routes.getRouteName(row); });
        compare(names, ["Actual ping", "Average ping"].concat(routeNames));
        compare(chartView.count, 1, "only the shown line has a series");
        compare(chartView.series(0).name, "Actual ping");
        // A choice of interface makes the model build its sources anew, and the chart follows.
        compare(model.routes.networkInterfaces[0], "All");
        if (model.routes.networkInterfaces.length > 1) {
            const oldActual = chartView.series(0);
            model.routes.networkInterfaceListIndex = 1;
            tryVerify(function () { return chartView.series(0) !== oldActual; }, shell.patience, "the chart reloads");
            compare(chartView.series(0).name, "Actual ping");
            model.routes.networkInterfaceListIndex = 0;
        }

        // The route table: the bridge route is "Established", then "Lost" with its figures frozen.
        // Its header's cells have their height from the start.
        failOnWarning(/RouteDetails\.qml.*implicitHeight/);
        mouseClick(shell.find("routeDetailsButton"));
        tryVerify(function () { return shell.find("routeDetails") !== null; }, shell.patience);
        compare(shell.find("pingChart"), null, "the chart went with its tab");
        compare(model.routes.data(model.routes.index(0, 1)), "Established");
        verify(ConnectionsTest.closeBridgeSockets() > 0, "the testbed dropped the bridge sockets");
        let lost = -1;
        tryVerify(function () {
            for (let row = 0; row < model.routes.rowCount(); ++row) {
                if (model.routes.data(model.routes.index(row, 1)) === "Lost") {
                    lost = row;
                    return true;
                }
            }
            return false;
        }, shell.patience, "the dropped route is lost");
        const frozen = [4, 5, 6, 11].map(function (c) { return model.routes.data(model.routes.index(lost, c)); });
        const rowsNow = model.routes.rowCount();
        wait(2200);
        const offset = model.routes.rowCount() - rowsNow;
        compare([4, 5, 6, 11].map(function (c) { return model.routes.data(model.routes.index(lost + offset, c)); }),
                frozen, "a lost route's figures stay");
        compare(model.routes.data(model.routes.index(lost + offset, 12)), "0%");

        ConnectionsTest.closeTcp(tcp);
        VelquorTest.recordChartSizes();
        mouseClick(shell.find("pingChartButton"));
        tryVerify(function () { return shell.find("chartView") !== null; }, shell.patience, "the chart comes back with its tab");
        compare(VelquorTest.chartSizes(), [tc.sizeOf(shell.find("chartView"))],
                "the chart made again is laid out at its place's size");
        pagesLoader().goBack();
        shell.waitForPage("ConnectionPage");
    }

    function barCard(appId) {
        const repeater = shell.find("repeaterBar");
        for (let i = 0; repeater && i < repeater.count; ++i) {
            const item = repeater.itemAt(i);
            if (item && item.appId === appId)
                return item;
        }
        return null;
    }

    function barSwitch(appId) {
        const card = tc.barCard(appId);
        return card ? shell.findByObjectName(card, "toggleSwitchSetting") : null;
    }

    function warningDialog() {
        const loader = shell.find("modalDisconnectionWarningDialog");
        return loader && loader.active && loader.item && loader.item.opened ? loader.item : null;
    }

    // Switching off a game while one of its flows is routed asks first: "Cancel" keeps the game
    // routed and its switch on, "Yes, turn off" stops the routing and the card follows the
    // controller.
    function test_3_switchingOffARoutedGameAsksFirst() {
        const tcp = ConnectionsTest.openTcp();
        verify(tcp > 0, "the game's TCP connection opened");
        compare(ConnectionsTest.exchangeTcp(tcp, 3000), "");
        tryVerify(function () { return shell.main.isAppActive(tc.gameName); }, shell.patience, "the game's flow is routed");
        tryVerify(function () { return tc.barSwitch(tc.gameId) !== null && tc.barSwitch(tc.gameId).enabled; }, shell.patience,
                  "the game's card with a live switch");
        compare(tc.barCard(tc.gameId).toggleSwitchChecked, true);

        mouseClick(tc.barSwitch(tc.gameId));
        tryVerify(function () { return tc.warningDialog() !== null; }, shell.patience, "the disconnection warning");
        compare(tc.warningDialog().headerText, "Turn off optimization for " + tc.gameName);
        compare(RecentAppsController.getAppEnabled(tc.gameId), true, "nothing is switched before the answer");
        mouseClick(findChild(tc.warningDialog().footer, "leftButton"));
        tryVerify(function () { return !shell.find("modalDisconnectionWarningDialog").active; }, shell.patience);
        compare(RecentAppsController.getAppEnabled(tc.gameId), true, "Cancel keeps the game routed");
        compare(tc.barCard(tc.gameId).toggleSwitchChecked, true, "Cancel puts the switch back on");
        compare(AppController.hasEnabledApps, true);

        mouseClick(tc.barSwitch(tc.gameId));
        tryVerify(function () { return tc.warningDialog() !== null; }, shell.patience, "the warning again");
        mouseClick(findChild(tc.warningDialog().footer, "rightButton"));
        tryVerify(function () { return !shell.find("modalDisconnectionWarningDialog").active; }, shell.patience);
        tryVerify(function () { return !RecentAppsController.getAppEnabled(tc.gameId); }, shell.patience,
                  "the controller reports the game off");
        tryVerify(function () { return !AppController.hasEnabledApps; }, shell.patience);
        tryVerify(function () { return tc.barCard(tc.gameId) !== null && tc.barCard(tc.gameId).toggleSwitchChecked === false; },
                  shell.patience, "the card follows the controller");
        tryVerify(function () { return loader("connectionsEmptyStateLoader").active; }, shell.patience,
                  "no game is routed any more");
        ConnectionsTest.closeTcp(tcp);
    }

    // The window's close while a game's flow is routed asks first, with the question of turning
    // the optimization off and a line that says that Velquor then closes; "Cancel" keeps the
    // program and the routing.
    function test_4_closingWithRoutedFlowsSaysThatVelquorCloses() {
        compare(ConnectionsTest.enableGame(tc.gameId, 100), "");
        const tcp = ConnectionsTest.openTcp();
        verify(tcp > 0, "the game's TCP connection opened");
        try {
            compare(ConnectionsTest.exchangeTcp(tcp, 3000), "");
            tryVerify(function () { return shell.main.isAppActive(tc.gameName); }, shell.patience, "the game's flow is routed");
            mouseClick(shell.find("closeIcon"));
            const dialog = shell.find("modalDialogForErrorInterface");
            tryVerify(function () { return dialog.active && dialog.status === Loader.Ready && dialog.item.opened; },
                      shell.patience, "the question");
            compare(dialog.headerText, "Turn off Velquor optimization");
            verify(dialog.bodyText.indexOf("All active connections will be stopped.") === 0, dialog.bodyText);
            verify(dialog.bodyText.indexOf("Velquor will then close.") > 0, dialog.bodyText);
            shell.savePicture("shell", "close_with_routed_flows");
            const cancel = shell.findByObjectName(dialog.item.contentItem.parent, "leftButton");
            shell.clickSettled(cancel, function () { return !dialog.active; }, "the question goes");
            verify(shell.main.visible);
            verify(!shell.find("blurComponent").active, "no shutdown");
            verify(AppController.proxyRunning, "the routing goes on");
        } finally {
            ConnectionsTest.closeTcp(tcp);
            ConnectionsTest.disableApp(tc.gameId);
        }
    }

    function pagesLoader() {
        return shell.pagesLoader;
    }
}
