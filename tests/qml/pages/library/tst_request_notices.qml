import QtQuick
import QtTest
import velquor
import VelquorTest
import LibraryTest
import "../../support"

// Each notice of a game request in the table of notices, with the service's answer refused (its
// limit, a server error, the connection dropped): the form is filled and Request pressed, no
// success shows, and a refusal carries its reason.
TestCase {
    id: tc

    name: "RequestNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    property var page: null

    function initTestCase() {
        shell.start();
        shell.login();
        verify(LibraryTest.useFlowFilter());
        verify(AppController.proxyRunning || AppController.startProxy(), "the capture runs, so the process monitor can");
        tryVerify(function () { return !shell.main.blur && !shell.main.overlay; }, 30000, "the proxy's cover goes");
        shell.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
        tc.page = shell.pagesLoader.item;
    }

    function cleanupTestCase() {
        VelquorTest.clearTestbedFaults();
        shell.stop();
    }

    function request() {
        shell.find("buttonRequest").clicked();
        tryVerify(function () { return tc.page.requestGamePopup.item && tc.page.requestGamePopup.item.opened; },
                  shell.patience, "the form opens");
        const popup = tc.page.requestGamePopup.item;
        shell.find("tfOfficialName").text = "Arena";
        shell.find("tfWebsite").text = "https://arena.example.com";
        tryVerify(function () { return popup.requestEnabled; }, 5000, "the Request button enables");
        shell.find("requestButton").clicked();
        tryVerify(function () { return !tc.page.requestGamePopup.active; }, shell.patience, "the form goes");
    }

    function fault(json) {
        return function () { VelquorTest.addTestbedFault(json); };
    }

    readonly property var limit: { "state": "the service's limit", "ends": ["game-request-limit", "warning"],
                                   "refuse": tc.fault("{\"path\":\"/v2/game_requests\",\"kind\":\"status\",\"status\":429,\"value\":\"slow down\",\"count\":-1}") }
    readonly property var serverError: { "state": "the service fails", "ends": ["game-request-error", "warning"],
                                         "refuse": tc.fault("{\"path\":\"/v2/game_requests\",\"kind\":\"status\",\"status\":500,\"value\":\"internal error\",\"count\":-1}") }
    readonly property var dropped: { "state": "the connection dropped", "ends": ["game-request-error", "warning"],
                                     "refuse": tc.fault("{\"path\":\"/v2/game_requests\",\"kind\":\"drop\",\"count\":-1}") }

    readonly property var ways: ({
        "game-requested": [tc.limit, tc.serverError, tc.dropped],
        "game-request-limit": [tc.limit],
        "game-request-error": [tc.serverError]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_request_notices");
        verify(table.length > 0, "the table has this form's rows");
        const rows = [];
        for (const row of table) {
            for (const found of tc.ways[row.name] || [null])
                rows.push({ tag: row.name + " " + row.type + (found ? " / " + found.state : ""), row: row, way: found });
        }
        return rows;
    }

    function test_eachNoticeFollowsItsAnswer(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        VelquorTest.clearTestbedFaults();
        way.refuse();
        spy.clear();
        try {
            tc.request();
            tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; }, shell.patience,
                      "the request ends with " + way.ends.join(" "));
            if (row.type === "success") {
                compare(spy.named(row.name, "success").map(notice => notice.title), [],
                        "no success where the answer was refused");
            } else {
                const notice = spy.named(row.name, row.type)[0];
                verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                       "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            }
        } finally {
            VelquorTest.clearTestbedFaults();
            spy.closeAll(tc);
        }
    }
}
