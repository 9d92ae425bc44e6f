import QtQuick
import QtTest
import velquor
import VelquorTest
import ConnectionsTest
import "../../support"

// The traffic shaper page's health card in the states of a connection the program routes, from
// the table of state words: the game routed on the simulated flow-filter driver through the
// testbed's bridges, the shaper in smart mode, and the bridges' answers held back as a ping spike
// is; the card's words read as the page shows them.
TestCase {
    id: tc

    readonly property int gameId: 5003

    name: "RoutedHealth"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property int udp: 0

    function initTestCase() {
        verify(ConnectionsTest.prepareFlowDriver());
        // Loopback answers no ICMP here: the bridges are measured over TCP and UDP.
        GeneralSettingsController.upperProtocolForRoutes = "tcp_udp";
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4";
        shell.start();
        shell.login();
        tryVerify(() => AppController.proxyRunning, shell.patience, "the proxy runs on the flow driver");
        RecentAppsController.addApp(tc.gameId);
        compare(ConnectionsTest.enableGame(tc.gameId, 100), "");
        verify(TrafficShaperController.setLimitsFromBandwidth(20000, 20000));
        TrafficShaperController.enabled = true;
        tryVerify(() => TrafficShaperController.enabled, shell.patience, "the shaper runs");
    }

    function cleanupTestCase() {
        tc.bridgesAnswerAtOnce();
        ConnectionsTest.closeAll();
        ConnectionsTest.disableApp(tc.gameId);
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.stop();
    }

    function bridgesAnswerAtOnce() {
        const answer = VelquorTest.testbed("POST", "/testbed/bridge/faults/clear", "{}");
        compare(answer.status, 200, answer.body);
    }

    function bridgesHoldAnswers(ms) {
        const answer = VelquorTest.testbed("POST", "/testbed/bridge/faults",
                                           JSON.stringify({ delay: 100, delay_ms: ms }));
        compare(answer.status, 200, answer.body);
    }

    // The game's datagram to its server and the echo back, through the bridges.
    function exchange() {
        compare(ConnectionsTest.exchangeUdp(tc.udp, "ping"), "ping");
    }

    // A run of quick round trips, then one the bridges hold back: a spike against the run.
    function spike() {
        tc.bridgesAnswerAtOnce();
        for (let i = 0; i < 6; ++i)
            tc.exchange();
        tc.bridgesHoldAnswers(400);
        tc.exchange();
        tc.bridgesAnswerAtOnce();
    }

    function openPage() {
        if (shell.pagesLoader.currentPage !== "TrafficShaper")
            shell.navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper");
    }

    // How each state is played: `enter` once, `again` for each round of it (a spike lasts as long
    // as the shaper's temporary limits, so a round is played again while its words do not show).
    readonly property var states: ({
        "ping spikes of the routed connection in smart mode": {
            enter: function () {
                TrafficShaperController.throttleOnSlow = true;
                tryCompare(TrafficShaperController, "throttleOnSlow", true);
                if (tc.udp === 0)
                    tc.udp = ConnectionsTest.openUdp();
                tc.exchange();
                tryVerify(() => !connectionsModel.connectionsModelEmpty, shell.patience, "the connection is routed");
                tc.openPage();
            },
            again: function () { tc.spike(); }
        }
    })

    // The object's words on screen: a health tag's its label; nothing where hidden.
    function shownText(object) {
        const item = shell.find(object);
        if (!item || !item.visible)
            return "";
        const label = shell.findByObjectName(item, "label");
        return label ? label.text : item.text;
    }

    function test_eachStateHasItsWords_data() {
        const table = VelquorTest.stateRows("tst_routed_health");
        verify(table.length > 0, "the table has this case's rows");
        return table.map(row => ({ tag: row.state + " / " + row.object, row: row }));
    }

    function test_eachStateHasItsWords(data) {
        const row = data.row;
        if (row.note !== "")
            skip(row.note);
        const state = tc.states[row.state];
        verify(state, "the case knows how to play " + row.state);
        state.enter();
        verify(tc.shownText(row.object) !== row.text, "the words wait for the state's rounds");
        // Each round is played whole before the words are looked for (a round takes seconds, a
        // wait of the test counts its own steps); the words show within a round's end.
        for (let round = 0; round < 3 && tc.shownText(row.object) !== row.text; ++round) {
            state.again();
            for (let step = 0; step < 100 && tc.shownText(row.object) !== row.text; ++step)
                wait(50);
        }
        compare(tc.shownText(row.object), row.text, row.object + "'s words");
    }
}
