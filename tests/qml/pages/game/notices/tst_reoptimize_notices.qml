import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../../../support"
import "../core"

// The game page's Re-optimize in the table of notices, ended by what the system refuses: the
// service's ping rule allows only ICMP echoes (this suite's data set), and the system does not
// let this user open ICMP sockets (outside net.ipv4.ping_group_range), for the program's own
// check and the routing library's pings alike. The page is driven by its own button, no success
// shows, and the refusal carries the reason the system gave.
TestCase {
    id: tc

    name: "ReoptimizeNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    GameFlow {
        id: flow

        shell: shell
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
        VelquorTest.refusePingRights(0);
        flow.finish();
    }

    // "Re-optimize", and "Yes, re-optimize" in the question it asks.
    function clickReoptimize() {
        const button = flow.part("optimizeroutesButton");
        tryVerify(() => button.enabled && button.visible, shell.patience, "Re-optimize can be clicked");
        flow.closeSnackbars();
        shell.waitForIdle();
        mouseClick(button);
        const dialog = flow.part("dialogOptimize");
        tryVerify(() => dialog.opened, shell.patience, "Re-optimize asks first");
        mouseClick(flow.find(dialog, "rightButton"));
    }

    // Relay Arena on Frankfurt 1, whose relays answer pings of every kind on this host.
    function relayArena() {
        flow.openGame(5003, "Relay Arena");
        GamePageController.automaticFs = false;
        GamePageController.setSelectedStaticFs(100);
        tryVerify(() => GamePageController.routes.length > 0, shell.patience, "the routes to Frankfurt 1");
    }

    // The system's refusal of ICMP sockets, by the error it gives: EACCES where the user's group
    // is outside the range, EPERM where a security module turns the socket away.
    readonly property var ways: ({
        "routes-optimization-failed": [
            { state: "the system refusing ICMP sockets (EACCES), the service's rule only ICMP", error: 13 },
            { state: "the system refusing ICMP sockets (EPERM), the service's rule only ICMP", error: 1 }
        ]
    })

    function test_theReoptimizeFollowsThePingRights_data() {
        const table = VelquorTest.noticeRows("tst_reoptimize_notices");
        verify(table.length > 0, "the table has this suite's rows");
        const rows = [];
        for (const row of table) {
            for (const found of tc.ways[row.name] || [null])
                rows.push({ tag: row.name + " " + row.type + (found ? " / " + found.state : ""), row: row, way: found });
        }
        return rows;
    }

    function test_theReoptimizeFollowsThePingRights(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        flow.clearGame();
        flow.closeSnackbars();
        try {
            // Refused before the page opens, as on a system that never let the user ping.
            verify(VelquorTest.refusePingRights(way.error));
            tc.relayArena();
            spy.clear();
            tc.clickReoptimize();
            const ended = () => spy.notices.some(n => n.name.indexOf("routes-") === 0);
            for (let waited = 0; waited < shell.patience && !ended(); waited += 50)
                wait(50);
            const heard = JSON.stringify(spy.notices.map(n => n.name + " " + n.type + ": " + n.text));
            verify(spy.named(row.name, row.type).length > 0, "the Re-optimize ends with " + row.name + ", heard: " + heard);
            const notice = spy.named(row.name, row.type)[0];
            verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                   "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            compare(spy.notices.filter(n => n.type === "success").map(n => n.name), [],
                    "no success beside the refusal");
            tryVerify(() => !GamePageController.routesOptimizing, shell.patience, "the optimization has ended");
        } finally {
            VelquorTest.refusePingRights(0);
            spy.closeAll(tc);
            VelquorTest.clearCoreDialogs();
            flow.clearGame();
        }
    }
}
