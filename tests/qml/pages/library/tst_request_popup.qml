import QtQuick
import QtTest
import velquor
import VelquorTest
import Velquor.LayeringSystem
import LibraryTest
import "../../support"

// The request form over the real GameRequestController and the testbed's /v2/game_requests:
// a fresh form at every opening, running processes arriving while it is open, the validation,
// what a request carries, the three outcomes the shell reports, and answers that belong to an
// earlier form.
TestCase {
    id: tc

    name: "RequestPopup"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var page: null
    property var popup: null

    readonly property var processes: [
        { pid: 500, path: "/opt/games/arena/arena.exe", name: "arena.exe", product: "Arena <b>Game</b>" },
        { pid: 501, path: "/opt/tools/helper", name: "helper" },
        { pid: 502, path: "/opt/games/arena/arena.exe", name: "arena.exe" }
    ]

    function initTestCase() {
        shell.start();
        shell.login();
        verify(LibraryTest.useFlowFilter());
        // An earlier suite of this run may have left it running.
        verify(AppController.proxyRunning || AppController.startProxy(), "the capture runs, so the process monitor can");
        tryVerify(function () { return !shell.main.blur && !shell.main.overlay; }, 30000, "the proxy's cover goes");
        shell.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
        page = shell.pagesLoader.item;
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function init() {
        VelquorTest.clearTestbedFaults();
        LibraryTest.clearTestbedRequests();
        verify(LibraryTest.setProcesses(processes));
        openForm();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        popup = page.requestGamePopup.item;
    }

    function cleanup() {
        if (page.requestGamePopup.active && popup && !popup.isRequestLoading)
            popup.close();
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
        VelquorTest.clearTestbedFaults();
    }

    // The header's Request game button. The shell's snackbars (the capture switched on, an
    // earlier answer) show over the header's right end for a few seconds, so the press is the
    // button's own.
    function openForm() {
        shell.find("buttonRequest").clicked();
    }

    function field(name) {
        return shell.find(name);
    }

    function fillOfficial(name, website) {
        field("tfOfficialName").text = name;
        field("tfWebsite").text = website;
    }

    // Brings an item of the form's body into view, as a user scrolls to it.
    function reveal(item) {
        var flick = shell.find("bodyFlick");
        var y = item.mapToItem(flick.contentItem, 0, 0).y;
        flick.contentY = Math.max(0, Math.min(y - 80, flick.contentHeight - flick.height));
        shell.waitForIdle();
    }

    // A press of Request. The shell's snackbar of an earlier answer may lie over the button for a
    // few seconds, so the press is the button's own.
    function pressRequest() {
        shell.find("requestButton").clicked();
    }

    // The fields validate themselves once the user pauses typing.
    function waitForRequestEnabled() {
        tryVerify(function () { return popup.requestEnabled; }, 5000, "the Request button enables");
    }

    function rows() {
        var list = shell.find("processListView");
        // The view makes the rows of a new count at its next layout, not when the count changes.
        tryVerify(function () {
            for (var i = 0; i < list.count; ++i) {
                if (!list.itemAtIndex(i))
                    return false;
            }
            return true;
        }, 5000, "every row of the list is made");
        var found = [];
        for (var i = 0; i < list.count; ++i) {
            var row = list.itemAtIndex(i);
            found.push(row ? shell.findByObjectName(row, "processName").text + " " + shell.findByObjectName(row, "processFile").text : "?");
        }
        return found;
    }

    function tickRow(i) {
        var list = shell.find("processListView");
        var row = null;
        var present = function () {
            row = list.itemAtIndex(i);
            return row !== null && typeof row.mapToItem === "function";
        };
        tryVerify(present, 5000, "row " + i);
        reveal(row);
        // Scrolling may have laid the list out anew.
        tryVerify(present, 5000, "row " + i);
        mouseClick(row);
    }

    function sentBodies() {
        return LibraryTest.testbedRequests("/v2/game_requests").map(function (entry) {
            return JSON.parse(entry.body);
        });
    }

    function test_everyOpeningStartsAFreshFormOnTheRightEdge() {
        compare(popup.width, 609);
        compare(popup.height, shell.main.height);
        compare(popup.x, page.width - 609);
        verify(shell.main.overlay);
        verify(shell.find("officialButton").checked);
        verify(!shell.find("privateButton").checked);
        compare(popup.identifyOption, 0);
        verify(!popup.nameValid && !popup.websiteValid && !popup.privateServerNameValid);
        verify(popup.processOk);
        verify(!popup.requestEnabled);
        compare(GameRequestController.filter, "");
        compare(GameRequestController.numSelected, 0);
        // Private server then official: the running-process option stays chosen.
        mouseClick(shell.find("privateButton"));
        verify(popup.isPrivateServer);
        compare(popup.identifyOption, 1);
        mouseClick(shell.find("officialButton"));
        verify(!popup.isPrivateServer);
        verify(shell.find("officialButton").checked);
        compare(popup.identifyOption, 1);
        // Neither Escape nor a press beside the sheet closes it.
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        mouseClick(shell.main.contentItem, 100, 300);
        verify(popup.opened);
        popup.close();
        tryVerify(function () { return !page.requestGamePopup.active; });
        verify(!shell.main.overlay);
        openForm();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        popup = page.requestGamePopup.item;
        verify(!popup.isPrivateServer);
        compare(popup.identifyOption, 0);
    }

    function test_runningProcessesArriveWhileTheFormIsOpen() {
        // Programs here are no ".exe" files: the choice and its heading do not say so.
        compare(shell.find("identifyRunningProcess").text, "Pick a running process");
        mouseClick(shell.find("identifyRunningProcess"));
        compare(popup.identifyOption, 1);
        compare(shell.find("pickHeading").text, "Pick a running process");
        verify(shell.find("processBox").visible);
        tryVerify(function () { return shell.find("processListView").count === 2; }, 10000);
        // Each executable once; the product name as text, markup and all.
        compare(rows(), ["Arena <b>Game</b> (arena.exe)", " (helper)"]);
        compare(shell.findByObjectName(shell.find("processListView").itemAtIndex(0), "processName").textFormat, Text.PlainText);
        LibraryTest.setProcesses(processes.concat([{ pid: 503, path: "/opt/games/late/late.exe", name: "late.exe" }]));
        tryVerify(function () { return shell.find("processListView").count === 3; }, 10000, "a process started later joins");
        shell.waitForIdle();
        compare(rows()[2], " (late.exe)");
        verify(!popup.processOk);
        tickRow(2);
        compare(GameRequestController.numSelected, 1);
        verify(popup.processOk);
        // The search narrows what shows, not what is ticked.
        shell.find("tfSearch").text = "ARENA";
        compare(shell.find("processListView").count, 1);
        compare(GameRequestController.numSelected, 1);
        shell.find("tfSearch").text = "";
        compare(shell.find("processListView").count, 3);
        tickRow(2);
        compare(GameRequestController.numSelected, 0);
    }

    // Where this system does not let the program watch the connections of the picked processes,
    // the form says so with the reason; where it does, nothing is said.
    function test_connectionsThatCannotBeWatchedSayWhy() {
        const reason = "this system lets only a program with CAP_NET_RAW watch the packets of its connections (Operation not permitted)";
        popup.close();
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
        verify(LibraryTest.refuseIpEvents(reason));
        openForm();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        popup = page.requestGamePopup.item;
        verify(!shell.find("connectionsUnavailable").visible, "not before the processes are chosen");
        mouseClick(shell.find("identifyRunningProcess"));
        const note = shell.find("connectionsUnavailable");
        tryVerify(function () { return note.visible; });
        compare(note.text, "The connections of the processes you pick cannot be watched here, so the request goes without them: " + reason);
        compare(note.textFormat, Text.PlainText);

        popup.close();
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
        verify(LibraryTest.refuseIpEvents(""));
        openForm();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        popup = page.requestGamePopup.item;
        mouseClick(shell.find("identifyRunningProcess"));
        verify(shell.find("processBox").visible);
        verify(!shell.find("connectionsUnavailable").visible);
    }

    function test_validation_data() {
        var longWay = "https://www.example-game.com/path/to/page?x=1#top";
        return [
            { tag: "empty form", privateServer: false, name: "", server: "", website: "", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfOfficialName", "tfWebsite"] },
            { tag: "official, complete", privateServer: false, name: "Arena", server: "", website: "https://arena.example.com", option: 0, ticks: 0,
              enabled: true, valid: true, errors: [] },
            { tag: "name of spaces", privateServer: false, name: "   ", server: "", website: "https://arena.example.com", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfOfficialName"] },
            { tag: "scheme in capitals", privateServer: false, name: "Arena", server: "", website: "HTTPS://ARENA.EXAMPLE.COM", option: 0, ticks: 0,
              enabled: true, valid: true, errors: [] },
            { tag: "surrounding spaces", privateServer: false, name: "Arena", server: "", website: "  https://arena.example.com  ", option: 0, ticks: 0,
              enabled: true, valid: true, errors: [] },
            { tag: "bare IPv4", privateServer: false, name: "Arena", server: "", website: "http://192.168.1.10", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfWebsite"] },
            { tag: "with a port", privateServer: false, name: "Arena", server: "", website: "https://arena.example.com:8080", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfWebsite"] },
            { tag: "query without a slash", privateServer: false, name: "Arena", server: "", website: "https://arena.example.com?x=1", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfWebsite"] },
            { tag: "whitespace in the path", privateServer: false, name: "Arena", server: "", website: "https://arena.example.com/a b", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfWebsite"] },
            { tag: "a path, a query and a fragment", privateServer: false, name: "Arena", server: "", website: longWay, option: 0, ticks: 0,
              enabled: true, valid: true, errors: [] },
            { tag: "no scheme", privateServer: false, name: "Arena", server: "", website: "arena.example.com", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfWebsite"] },
            { tag: "a one-letter label", privateServer: false, name: "Arena", server: "", website: "https://a.example.com", option: 0, ticks: 0,
              enabled: false, valid: false, errors: ["tfWebsite"] },
            { tag: "running process, none ticked", privateServer: false, name: "Arena", server: "", website: "https://arena.example.com", option: 1, ticks: 0,
              enabled: false, valid: true, errors: [] },
            { tag: "running process, one ticked", privateServer: false, name: "Arena", server: "", website: "https://arena.example.com", option: 1, ticks: 1,
              enabled: true, valid: true, errors: [] },
            { tag: "private server without its name", privateServer: true, name: "Arena", server: "", website: "https://arena.example.com", option: 1, ticks: 1,
              enabled: false, valid: false, errors: ["tfPrivateServerName"] },
            { tag: "private server, complete", privateServer: true, name: "Arena", server: "Arena EU", website: "https://arena.example.com", option: 1, ticks: 1,
              enabled: true, valid: true, errors: [] }
        ];
    }

    function test_validation(data) {
        mouseClick(shell.find(data.privateServer ? "privateButton" : "officialButton"));
        if (!data.privateServer && data.option === 1)
            mouseClick(shell.find("identifyRunningProcess"));
        if (data.ticks > 0) {
            tryVerify(function () { return shell.find("processListView").count >= data.ticks; }, 10000);
            for (var t = 0; t < data.ticks; ++t)
                tickRow(t);
        }
        fillOfficial(data.name, data.website);
        field("tfPrivateServerName").text = data.server;
        compare(popup.isValidRequestNow(), data.valid);
        compare(popup.requestEnabled, data.enabled);
        var shown = [];
        var fields = ["tfOfficialName", "tfPrivateServerName", "tfWebsite"];
        for (var i = 0; i < fields.length; ++i) {
            if (field(fields[i]).error && field(fields[i]).visible)
                shown.push(fields[i]);
        }
        compare(shown, data.errors);
        compare(shell.find("requestButton").enabled, data.enabled);
    }

    function test_theDisabledRequestButtonSaysWhy() {
        var area = shell.find("requestButtonArea");
        var tip = shell.find("requestToolTip");
        mouseMove(area, area.width / 2, area.height / 2);
        tryVerify(function () { return tip.visible; });
        compare(tip.title, "Fill in all required fields to continue");
        mouseClick(shell.find("identifyRunningProcess"));
        // Every field filled in, but the website is no complete URL: a required field is
        // invalid (its own line says why), and the tooltip says so.
        fillOfficial("Arena", "arena.example.com");
        popup.isValidRequestNow();
        mouseMove(area, area.width / 2 + 1, area.height / 2);
        tryVerify(function () { return tip.visible; });
        compare(tip.title, "Fill in all required fields to continue");
        fillOfficial("Arena", "https://arena.example.com");
        popup.isValidRequestNow();
        mouseMove(area, area.width / 2, area.height / 2);
        compare(tip.title, "Pick a running process to continue.");
        tryVerify(function () { return shell.find("processListView").count > 0; }, 10000);
        tickRow(0);
        mouseMove(area, area.width / 2, area.height / 2);
        tryVerify(function () { return !tip.visible; }, 2000, "no tooltip on the enabled button");
    }

    function test_whatARequestCarries_data() {
        return [
            { tag: "official, no block", privateServer: false, block: false, info: "", expected: undefined },
            { tag: "official, block without details", privateServer: false, block: true, info: "", expected: "true" },
            { tag: "official, block with spaces", privateServer: false, block: true, info: "   ", expected: "   " },
            { tag: "private server, block with details", privateServer: true, block: true, info: "Japan only", expected: "Japan only" }
        ];
    }

    function test_whatARequestCarries(data) {
        if (data.privateServer) {
            mouseClick(shell.find("privateButton"));
            field("tfPrivateServerName").text = "Arena EU";
        } else {
            mouseClick(shell.find("identifyRunningProcess"));
        }
        tryVerify(function () { return shell.find("processListView").count === 2; }, 10000);
        tickRow(0);
        fillOfficial("Arena", "https://arena.example.com");
        if (data.block) {
            reveal(shell.find("regionBlockText"));
            mouseClick(shell.find("regionBlockText"));
            verify(shell.find("regionBlockCheckbox").checked);
            verify(field("tfAdditionalInfo").visible);
            field("tfAdditionalInfo").text = data.info;
        }
        waitForRequestEnabled();
        var completed = createTemporaryObject(spyComponent, tc, { target: GameRequestController, signalName: "requestCompleted" });
        pressRequest();
        pressRequest();  // a second press while it is sent sends nothing
        verify(popup.isRequestLoading);
        completed.wait(10000);
        tryVerify(function () { return !page.requestGamePopup.active; }, 5000, "the answer closes the form");
        var bodies = sentBodies();
        compare(bodies.length, 1);
        var body = bodies[0];
        compare(body.official_game_name, "Arena");
        compare(body.regional_block, data.expected);
        if (data.privateServer) {
            compare(body.private_server_name, "Arena EU");
            compare(body.private_server_website, "https://arena.example.com");
            compare(body.official_website_url, undefined);
        } else {
            compare(body.official_website_url, "https://arena.example.com");
        }
        compare(body.processes.length, 1);
        compare(body.processes[0].name, "arena.exe");
        compare(body.processes[0].PID, 500);
        compare(GameRequestController.numSelected, 0, "closing cleared the list");
        compare(GameRequestController.model.rowCount(), 0);
    }

    function test_theShellReportsEachOutcome_data() {
        return [
            { tag: "filed", fault: "", title: "Game requested!" },
            { tag: "too many", fault: "{\"path\":\"/v2/game_requests\",\"kind\":\"status\",\"status\":429,\"value\":\"slow down\",\"count\":-1}",
              title: "Request limit reached" },
            { tag: "connection dropped", fault: "{\"path\":\"/v2/game_requests\",\"kind\":\"drop\",\"count\":-1}",
              title: "Something went wrong!", carriesReason: true },
            { tag: "service error", fault: "{\"path\":\"/v2/game_requests\",\"kind\":\"status\",\"status\":503,\"value\":\"down\",\"count\":-1}",
              title: "Something went wrong!", carriesReason: true }
        ];
    }

    function test_theShellReportsEachOutcome(data) {
        if (data.fault !== "")
            VelquorTest.addTestbedFault(data.fault);
        const answers = createTemporaryObject(spyComponent, tc, { target: GameRequestController, signalName: "requestCompleted" });
        fillOfficial("Arena", "https://arena.example.com");
        waitForRequestEnabled();
        pressRequest();
        verify(popup.isRequestLoading);
        verify(shell.find("loadingRowTexts").visible);
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
        tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(data.title) >= 0; }, 10000,
                  "the snackbar " + data.title);
        if (data.carriesReason) {
            // The failure's own reason, as the network answered it, is in the notice.
            compare(answers.count, 1);
            const reason = answers.signalArguments[0][1];
            verify(reason !== "", "the answer carries a reason");
            const said = "Unable to send the request: " + reason + ". Please try again or contact support.";
            tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(said) >= 0; }, 10000,
                      said + " | " + VelquorTest.visibleTexts(shell.main).join(" | "));
            Snackbar.close("game-request-error");
        }
    }

    // With Velquor switched off no process is seen: the list's place says why it stays empty,
    // for a game and for a private server.
    function test_withRoutingOffTheEmptyListSaysWhy() {
        popup.close();
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
        AppController.stopProxy();
        tryVerify(function () { return !AppController.proxyRunning; }, 30000, "routing goes off");
        try {
            openForm();
            tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
            popup = page.requestGamePopup.item;
            const why = "Velquor sees the running games and apps only while it is switched on. Switch it on, then open this form again.";
            mouseClick(shell.find("identifyRunningProcess"));
            const note = shell.find("processesUnavailable");
            tryVerify(function () { return note.visible; }, 5000, "the reason shows");
            compare(note.text, why);
            compare(shell.find("processListView").count, 0);
            mouseClick(shell.find("privateButton"));
            verify(popup.isPrivateServer);
            verify(note.visible);
            verify(!shell.find("pickHint").visible, "no hint to keep the game open where it would not show");
            popup.close();
            tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
        } finally {
            if (!AppController.proxyRunning)
                verify(AppController.startProxy());
            tryVerify(function () { return AppController.proxyRunning && !shell.main.blur && !shell.main.overlay; }, 30000);
        }
        openForm();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        popup = page.requestGamePopup.item;
        mouseClick(shell.find("identifyRunningProcess"));
        tryVerify(function () { return shell.find("processListView").count === 2; }, 10000, "switched on, the list fills");
        verify(!shell.find("processesUnavailable").visible);
    }

    function test_aLateAnswerToAnEarlierFormLeavesTheNewOneAlone() {
        // The service answers after the first form has given up waiting.
        VelquorTest.addTestbedFault("{\"path\":\"/v2/game_requests\",\"kind\":\"delay\",\"ms\":1500,\"count\":1}");
        shell.find("toastTimer").interval = 300;
        fillOfficial("Arena", "https://arena.example.com");
        waitForRequestEnabled();
        pressRequest();
        var first = GameRequestController.lastRequestId;
        tryVerify(function () { return !page.requestGamePopup.active; }, 5000, "the first form closed on its timer");
        openForm();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        popup = page.requestGamePopup.item;
        tryVerify(function () { return GameRequestController.completedRequestId === first; }, 10000, "the late answer came");
        verify(popup.opened, "the new form stays");
        verify(!popup.isRequestLoading);
        // Its own answer closes it.
        fillOfficial("Arena", "https://arena.example.com");
        waitForRequestEnabled();
        pressRequest();
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
        compare(GameRequestController.completedRequestId, first + 1);
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
