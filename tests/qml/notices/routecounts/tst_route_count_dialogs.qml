import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The game page's check of its route counts, row by row of the table of notices. The page's
// steppers keep each pair within four routes, but a game's counts start as the service serves
// them in the game's default rule, which nothing bounds: a pair of 2 TCP and 3 UDP routes comes
// to the page as served. A click on a stepper of the other pair (which that pair takes) sends
// both pairs to the game's check, which refuses the served one: the dialog must carry the reason.
TestCase {
    id: tc

    name: "RouteCountDialogs"
    when: windowShown

    readonly property int gameId: 9210

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        VelquorTest.clearTestbedFaults();
        shell.stop();
    }

    // The first object named `name` under `item`: children, a loader's item, a popup's parts.
    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const kids = item.data || item.contentData || item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = tc.find(kids[i], name);
            if (found)
                return found;
        }
        for (const key of ["contentItem", "item", "background"]) {
            const sub = item[key];
            if (sub && sub !== item && sub !== item.parent) {
                const found = tc.find(sub, name);
                if (found)
                    return found;
            }
        }
        return null;
    }

    function part(name, within) {
        const found = tc.find(within || shell.pagesLoader.item, name);
        verify(found, "no " + name + " on " + shell.pagesLoader.currentPage);
        return found;
    }

    function dialog() {
        return shell.find("modalDialogForErrorInterface");
    }

    function closeErrorDialogs() {
        const loader = tc.dialog();
        for (let i = 0; loader && i < 20 && loader.active; ++i) {
            tryVerify(function () { return loader.status === Loader.Ready && loader.item; }, shell.patience);
            const button = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
            if (button && button.visible)
                mouseClick(button);
            else
                loader.item.close();
            wait(50);
        }
        VelquorTest.clearCoreDialogs();
    }

    // The service's catalogue with one more game of both protocols whose default rule is `rules`,
    // taken in by a new login.
    function serveGame(rules) {
        const app = { id: tc.gameId, name: "Count Arena", category: "Game", protocol: "APP_PROTOCOL_BOTH",
                      allowed_fs_ids: [100], datacenter_ids: [10],
                      proxy_rules: rules + " proxify { file: countarena.exe; }" };
        const answer = VelquorTest.testbed("POST", "/testbed/fault", JSON.stringify({
            path: "/v2/client/initial-data/*", kind: "more_catalogue", count: -1,
            value: JSON.stringify({ sorted_apps: [app] }) }));
        compare(answer.status, 200, answer.body);
        tc.loginAgain();
    }

    function loginAgain() {
        VelquorTest.clearCoreDialogs();
        LoginController.logout(false);
        shell.waitForPage("Login");
        shell.login();
    }

    // The game's page, its advanced settings opened, and a click on `arrow` of stepper `stepper`.
    function clickStepper(stepper, arrow) {
        if (shell.pagesLoader.currentPage !== "HomePage")
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        shell.navigate("views/GamePage/GamePage", "GamePage",
                       { appId: tc.gameId, gameName: "Count Arena", gameIcon: "image://appicon/" + tc.gameId,
                         category: "Game" });
        tryVerify(function () { return GamePageController.appId === tc.gameId; }, shell.patience);
        shell.waitForIdle();
        mouseClick(tc.part("advancedConfigurationsButton"));
        const popup = tc.part("popupAdvConfigs");
        tryVerify(function () { return popup.opened; }, shell.patience, "the advanced settings open");
        shell.waitForIdle();
        const area = tc.find(tc.part(stepper), arrow);
        verify(area, stepper + " " + arrow);
        mouseClick(area);
    }

    // The served forms of a default rule whose pairs exceed four routes, and the stepper of the
    // other pair that the user clicks, by the row's name.
    readonly property var ways: ({
        "routes-tcp-count-refused": [
            { state: "the service serves the TCP connections' routes as 2 TCP and 3 UDP",
              rules: "default { tcp_connection_routes: 2 tcp, 3 udp; udp_connection_routes: 1 tcp, 2 udp; }",
              stepper: "udpRoutesForUdp", arrow: "downArea" },
            { state: "the service serves 2 TCP bridges and 3 UDP bridges",
              rules: "default { tcp_bridges: 2; udp_bridges: 3; }",
              stepper: "udpRoutesForUdp", arrow: "downArea" },
            { state: "the same served bridges, and no helper is installed", noHelper: true,
              rules: "default { tcp_bridges: 2; udp_bridges: 3; }",
              stepper: "udpRoutesForUdp", arrow: "downArea" }
        ],
        "routes-udp-count-refused": [
            { state: "the service serves the UDP connections' routes as 2 TCP and 3 UDP",
              rules: "default { tcp_connection_routes: 1 tcp, 1 udp; udp_connection_routes: 2 tcp, 3 udp; }",
              stepper: "udpRoutesForTcp", arrow: "upArea" },
            { state: "the same served UDP pair, and no helper is installed", noHelper: true,
              rules: "default { tcp_connection_routes: 1 tcp, 1 udp; udp_connection_routes: 2 tcp, 3 udp; }",
              stepper: "udpRoutesForTcp", arrow: "upArea" }
        ]
    })

    function test_routeCounts_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_route_count_dialogs");
        verify(table.length > 0, "the table has the route counts' rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name] || [null];
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: table[r].name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    function test_routeCounts(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        if (way.noHelper)
            verify(VelquorTest.setRedirectionDrivers(false, "", false, 1), "the simulated drivers");
        tc.serveGame(way.rules);
        spy.clear();
        try {
            tc.clickStepper(way.stepper, way.arrow);
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows; the window showed " + JSON.stringify(spy.notices));
            const notice = spy.named(row.name, row.type)[0];
            const said = notice.title + "\n" + notice.text;
            verify(said.indexOf(row.reason) >= 0, "the dialog carries \"" + row.reason + "\": " + said);
            tryVerify(function () {
                return tc.dialog().active && tc.dialog().bodyText.indexOf(row.reason) >= 0;
            }, shell.patience, "the dialog is on screen with the reason");
        } finally {
            VelquorTest.keyClick(shell.main, Qt.Key_Escape);
            tc.closeErrorDialogs();
            VelquorTest.clearTestbedFaults();
            if (way.noHelper)
                VelquorTest.setRedirectionDrivers(false, "", true, 3);
        }
    }
}
