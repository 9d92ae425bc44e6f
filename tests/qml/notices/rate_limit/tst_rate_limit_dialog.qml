import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The pings' rate-limit question by its name, row by row of the table of notices: the network
// limits the requests (the service's bridges answer none of the program's UDP pings), the user
// re-optimizes a game's routes on its page, and the run asks whether to change the ping method,
// naming the limit; the user's No to it ends the run with the notice that the network could not
// be discovered. Routes measured by nobody are not announced as optimized.
TestCase {
    id: tc

    name: "RateLimitDialog"
    when: windowShown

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
        VelquorTest.testbed("POST", "/testbed/bridge/faults/clear", "{}");
        shell.stop();
    }

    function dialog() {
        return shell.find("modalDialogForErrorInterface");
    }

    function closeDialogs() {
        for (let i = 0; i < 20 && dialog().active; ++i) {
            if (dialog().item)
                dialog().item.close();
            wait(20);
        }
        shell.dismissStartupPrompts();
    }

    // The pings go over UDP, as the user chose in the settings, and the network lets none of
    // their answers through; `answer` is what the user then does with the question (none: it is
    // the end).
    function limited(state, answer) {
        return {
            state: state,
            answer: answer,
            refuse: function () {
                GeneralSettingsController.upperProtocolForRoutes = "udp";
                const reply = VelquorTest.testbed("POST", "/testbed/bridge/faults", JSON.stringify({ silent: true }));
                compare(reply.status, 200, reply.body);
            },
            restore: function () {
                VelquorTest.testbed("POST", "/testbed/bridge/faults/clear", "{}");
                GeneralSettingsController.resetUpperProtocolForRoutes();
            }
        };
    }

    function answerNo() {
        const loader = tc.dialog();
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the question is open");
        const no = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
        verify(no && no.visible, "the question offers No");
        mouseClick(no);
    }

    readonly property var ways: ({
        "ping-rate-limited": [tc.limited("the network dropping every ping's answer", null)],
        "network-discovery-failed": [
            tc.limited("the network dropping every ping's answer, and the user's No to another method", tc.answerNo)
        ]
    })

    function test_theReoptimizationAsksAboutTheLimit_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_rate_limit_dialog");
        verify(table.length > 0, "the table has this suite's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name];
            verify(found, "the case knows how to refuse " + table[r].name);
            for (let w = 0; w < found.length; ++w)
                rows.push({ tag: table[r].name + " / " + found[w].state, row: table[r], way: found[w] });
        }
        return rows;
    }

    function test_theReoptimizationAsksAboutTheLimit(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        shell.navigate("views/GamePage/GamePage", "GamePage",
                       { appId: 5000, gameName: "Demo Arena", gameIcon: "", category: "Shooter" });
        GamePageController.automaticFs = false;
        GamePageController.setSelectedStaticFs(100);
        const button = shell.find("optimizeroutesButton");
        tryVerify(function () { return button.enabled && button.visible; }, shell.patience, "the page offers to re-optimize");
        way.refuse();
        spy.clear();
        try {
            mouseClick(button);
            const confirm = shell.find("dialogOptimize");
            tryVerify(function () { return confirm.opened; }, shell.patience, "the re-optimization asks first");
            mouseClick(shell.findByObjectName(confirm.contentItem.parent, "rightButton"));
            tryVerify(function () { return spy.named("ping-rate-limited", "warning").length > 0; }, shell.patience,
                      "the run asks about the limit; heard " + JSON.stringify(spy.notices));
            if (way.answer) {
                compare(spy.named(row.name, row.type).length, 0, "the question is not the end yet");
                way.answer();
            }
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows; heard " + JSON.stringify(spy.notices));
            const notice = spy.named(row.name, row.type)[0];
            verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                   "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            compare(spy.named("routes-optimized").length, 0, "no route optimized");
        } finally {
            way.restore();
            closeDialogs();
            shell.navigate("views/HomePage/HomePage", "HomePage");
        }
    }
}
