import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The multi-internet page's Refresh by the names of its notices, row by row of the table of
// notices: the button lists the interfaces anew, and the click ends with its answer in each
// state a user meets: no interface reaching the internet, an adapter that reaches it, and the
// system refusing its routes table, whose words the refusal carries while no success shows. The discovery needs no helper, polkit,
// NetworkManager or systemd-resolved: it reads the system's tables only.
TestCase {
    id: tc

    name: "NetworkRefreshNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    // The kernel's words where a dump of the routes overruns the netlink socket's buffer.
    readonly property string routesRefused: "No buffer space available"

    function initTestCase() {
        shell.start();
        shell.login();
        verify(VelquorTest.setFlowFilterDriver(true), "the simulated host offers the flow filter");
    }

    function cleanupTestCase() {
        VelquorTest.refuseRoutesTable("");
        MultiInternetController.enableMultiInternet = false;
        VelquorTest.setFlowFilterDriver(false);
        shell.stop();
    }

    // `seen`: the log line by which the discovery shows it met the state.
    readonly property var states: [
        { state: "no interface reaching the internet", refused: false, seen: "[NetworkInterfaces] Monitoring started",
          play: function () { VelquorTest.setMachineOnline(false); } },
        { state: "an adapter reaching the internet", refused: false,
          seen: "[NetworkInterfaces] Found IP for interface #2: 192.0.2.10 (online: 1)",
          play: function () { verify(VelquorTest.setMachineOnline(true), "the adapter is online"); } },
        { state: "the system refusing its routes table", refused: true, carries: tc.routesRefused,
          seen: "Getting the routes failed: error " + tc.routesRefused,
          play: function () { verify(VelquorTest.refuseRoutesTable(tc.routesRefused)); } }
    ]

    function test_theRefreshEndsWithItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_network_refresh_notices");
        verify(table.length > 0, "the table has this page's rows");
        const rows = [];
        for (const row of table) {
            for (const way of tc.states) {
                // A refusal's row is met only where the answer is refused.
                if (row.type !== "success" && !way.refused)
                    continue;
                rows.push({ tag: row.name + " " + row.type + " / " + way.state, row: row, way: way });
            }
        }
        return rows;
    }

    function openPage() {
        if (shell.pagesLoader.currentPage !== "MultiInternet")
            shell.navigate("views/MultiInternet/MultiInternet", "MultiInternet", undefined, true);
        const page = shell.pagesLoader.item;
        MultiInternetController.enableMultiInternet = true;
        verify(MultiInternetController.enableMultiInternet, "multi internet is on");
        tryCompare(page, "isLoadingConnections", false, shell.patience);
        return page;
    }

    function test_theRefreshEndsWithItsAnswer(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        const page = tc.openPage();
        way.play();
        VelquorTest.recordLog();
        spy.clear();
        try {
            const button = shell.findByObjectName(page, "buttonRefreshNetwork");
            verify(button, "the page has its Refresh");
            tryVerify(function () { return button.visible; }, shell.patience, "Refresh is offered");
            mouseClick(button);
            tryVerify(function () { return spy.named("networks-refreshed").length > 0; }, shell.patience,
                      "the refresh ends with its answer; heard " + JSON.stringify(spy.notices));
            verify(VelquorTest.logLines(way.seen).length > 0, "the discovery met the state: " + way.seen);
            const successes = spy.named("networks-refreshed", "success");
            if (!way.refused) {
                verify(successes.length > 0, "the refresh says the networks are listed: " + JSON.stringify(spy.notices));
                compare(spy.named("networks-refreshed", "warning"), [], "no refusal where nothing was refused");
                return;
            }
            compare(successes.map(notice => notice.title), [], "no success where the routes were refused");
            if (row.type !== "success") {
                const notice = spy.named(row.name, row.type)[0];
                verify(notice, row.name + " " + row.type + " shows; heard " + JSON.stringify(spy.notices));
                verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                       "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
                verify(row.reason.indexOf(way.carries) >= 0, "the row names the reason the system gives");
            }
        } finally {
            VelquorTest.refuseRoutesTable("");
            spy.closeAll(tc);
        }
    }
}
