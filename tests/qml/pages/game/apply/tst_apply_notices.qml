import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../core"
import "../../../support"

// Each notice of an Apply that ends away from the game page's own button, and of routing's state
// outside the game page, in the table of notices, with the answer it follows refused as a user
// meets it: the Apply left behind on another page (its end said by the page loader, also where
// routing was switched off meanwhile), the Apply through the proxy-off dialog (routing's start
// refused by the helper, no polkit daemon, no helper at all), the tutorial's last Apply ended on
// the connections page, a game's card switched on while routing's helper is gone, and a new
// helper that takes over or is refused. Each refusal is played on the simulated flow-filter
// driver; the success never shows, and a refusal carries the reason played. Beside them, the
// words of routing's states on a game's card.
TestCase {
    id: tc

    name: "ApplyNotices"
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

    readonly property string question: "The system asks for an administrator's password to start Velquor's helper (velquor-helper), in your desktop's password window."
    readonly property string lost: "The privileged helper velquor-helper has ended, and with it the routing of games."
    readonly property string refusedStart: "The authorisation for the helper was refused (the password question was dismissed)."
    readonly property string refusedResume: "A new helper could not be started: The authorisation for the helper was refused (the password question was dismissed). Velquor tries again in 30 s."
    readonly property string noPolkit: "Starting the helper needs polkit's daemon (polkitd), which is not running: start it (systemctl start polkit), or enable the helper as a service (systemctl enable --now velquor-helper@1000.service)."
    readonly property string noRedirection: "No packet redirection methods available"
    readonly property string routingOff: "Velquor is off: the game is routed once Velquor is switched on again."
    readonly property string switchedOff: "The game's routing was switched off meanwhile."

    function initTestCase() {
        shell.start();
        verify(GameTest.prepareFlowDriver());
        shell.login();
    }

    function cleanupTestCase() {
        flow.finish();
    }

    function init() {
        flow.clearGame();
        spy.closeAll(tc);
    }

    // Whatever a case left waiting goes, so that the next one starts from routing as it runs.
    function cleanup() {
        GameTest.releaseLibrary();
        GameTest.answerStart("");
        VelquorTest.setFlowFilterDriver(true);
        if (AppController.routingInterruption !== "")
            tc.helperBack();
        shell.main.pendingFtueCompletionModalAfterApplySuccess = false;
        const page = flow.page;
        const loader = page ? flow.find(page, "modalProxyDisabled") : null;
        if (loader && loader.item && loader.item.opened)
            loader.item.close();
        flow.dismissDialogs();
        RecentAppsController.removeApp(5004);
        spy.closeAll(tc);
    }

    function proxyOn() {
        if (!AppController.proxyRunning)
            AppController.startProxy();
        tryVerify(() => AppController.proxyRunning, shell.patience, "the proxy runs");
        flow.dismissDialogs();
    }

    function proxyOff() {
        if (AppController.proxyRunning)
            AppController.stopProxy();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "the proxy is off");
    }

    function helperGone() {
        verify(GameTest.interruptRouting(tc.lost));
        tryVerify(() => AppController.routingInterruption !== "", shell.patience, "routing is interrupted");
    }

    function helperRefused() {
        tc.helperGone();
        verify(GameTest.refuseRoutingResume(tc.refusedResume));
        tryVerify(() => AppController.routingInterruption.indexOf(tc.refusedResume) > 0, shell.patience,
                  "the refused new helper is part of routing's state");
    }

    function helperBack() {
        GameTest.resumeRouting();
        tryCompare(AppController, "routingInterruption", "");
    }

    // The game's page with a region chosen and waiting to be applied.
    function chosen() {
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        flow.chooseFirstCustomRegion();
    }

    function card(appId) {
        const bar = flow.part("repeaterBar");
        for (let i = 0; i < bar.count; ++i) {
            const item = bar.itemAt(i);
            if (item && item.appId === appId)
                return item;
        }
        fail("no card of " + appId);
    }

    // Relay Arena routed through its page's own Apply, the connections page shown.
    function routed() {
        tc.proxyOn();
        tc.chosen();
        flow.click(flow.part("step6"));
        shell.waitForPage("ConnectionPage");
        tryVerify(() => GamePageController.appEnabled, shell.patience, "the game is routed");
    }

    // An Apply whose page is left while the controller still measures its routes (the routing
    // library held meanwhile): its end is the page loader's. `routedFirst` routes the game
    // before, so that its card can switch it off.
    function leaveApplyBehind(routedFirst) {
        if (routedFirst)
            tc.routed();
        tc.proxyOn();
        tc.chosen();
        verify(GameTest.holdLibrary());
        flow.click(flow.part("step6"));
        tryVerify(() => GamePageController.routesMeasuring, shell.patience, "the routes are measured");
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        verify(GamePageController.routesMeasuring, "the Apply goes on without its page");
    }

    // The game page's Apply with routing off: the proxy-off dialog, opened by the Apply button.
    // `fromTutorial`: the tutorial's last step, which asks for its completion modal on success.
    function openProxyDialog(fromTutorial) {
        tc.proxyOff();
        tc.chosen();
        const loader = flow.part("modalProxyDisabled");
        shell.clickSettled(flow.part("step6"), () => loader.active, "the apply button takes the click");
        tryVerify(() => loader.item && loader.item.opened, shell.patience, "the proxy-off dialog");
        if (fromTutorial)
            shell.main.pendingFtueCompletionModalAfterApplySuccess = true;
    }

    function confirmProxyDialog() {
        const dialog = flow.part("modalProxyDisabled").item;
        mouseClick(flow.find(dialog.footer, "proxyDisabledConfirm"));
    }

    // The tutorial's last Apply done through the proxy-off dialog: the connections page with the
    // completion modal over it.
    function completionModal() {
        tc.openProxyDialog(true);
        tc.confirmProxyDialog();
        shell.waitForPage("ConnectionPage");
        flow.dismissDialogs();
        const loader = flow.part("ftueCompletionModalLoader");
        tryVerify(() => loader.active && loader.item && loader.item.opened, shell.patience, "the completion modal");
    }

    function closeCompletionModal() {
        const loader = flow.part("ftueCompletionModalLoader");
        const enjoy = flow.find(loader.item, "guidedTourStart");
        verify(enjoy, "the modal's Enjoy now");
        shell.clickSettled(enjoy, () => !loader.active, "Enjoy now takes the click");
    }

    readonly property var leftHelperGone: ({
        state: "the helper gone while the Apply waits",
        carries: tc.lost,
        before: function () { tc.leaveApplyBehind(false); },
        refuse: tc.helperGone,
        act: function () { GameTest.releaseLibrary(); }
    })
    readonly property var leftRoutingOff: ({
        state: "routing switched off while the Apply waits",
        carries: tc.routingOff,
        before: function () { tc.leaveApplyBehind(false); },
        refuse: function () {
            mouseClick(shell.find("powerSwitch"));
            flow.dismissDialogs();
            tryVerify(() => !AppController.proxyRunning, shell.patience, "routing went off");
        },
        act: function () { GameTest.releaseLibrary(); }
    })
    readonly property var leftSwitchedOff: ({
        state: "the game switched off on its card while the Apply waits",
        carries: tc.switchedOff,
        before: function () { tc.leaveApplyBehind(true); },
        refuse: function () {},
        act: function () {
            mouseClick(flow.find(tc.card(5003), "toggleSwitchSetting"));
            shell.waitForIdle();
            GameTest.releaseLibrary();
        }
    })
    readonly property var dialogStartRefused: ({
        state: "a helper that refuses",
        carries: tc.refusedStart,
        before: function () { tc.openProxyDialog(false); },
        refuse: function () { GameTest.askAtStart(tc.question); },
        act: function () {
            tc.confirmProxyDialog();
            tryVerify(() => AppController.proxyStartWaiting !== "", shell.patience, "the start waits for the password");
            verify(GameTest.answerStart(tc.refusedStart));
        }
    })
    // The helper's start as the system ends it where no polkit daemon runs to ask for the password.
    readonly property var dialogNoPolkit: ({
        state: "no polkit daemon",
        carries: tc.noPolkit,
        before: function () { tc.openProxyDialog(false); },
        refuse: function () { GameTest.askAtStart(tc.question); },
        act: function () {
            tc.confirmProxyDialog();
            tryVerify(() => AppController.proxyStartWaiting !== "", shell.patience, "the start is under way");
            verify(GameTest.answerStart(tc.noPolkit));
        }
    })
    readonly property var dialogNoHelper: ({
        state: "no helper",
        carries: tc.noRedirection,
        before: function () { tc.openProxyDialog(false); },
        refuse: function () { verify(VelquorTest.setFlowFilterDriver(false)); },
        act: tc.confirmProxyDialog
    })
    readonly property var dialogHelperGone: ({
        state: "the helper gone while the routes are measured",
        carries: tc.lost,
        before: function () { tc.openProxyDialog(false); },
        refuse: function () { GameTest.askAtStart(tc.question); },
        act: function () {
            tc.confirmProxyDialog();
            tryVerify(() => AppController.proxyStartWaiting !== "", shell.patience, "the start waits for the password");
            verify(GameTest.holdLibrary());
            verify(GameTest.answerStart(""));
            tryVerify(() => AppController.proxyRunning && GamePageController.routesMeasuring, shell.patience,
                      "routing runs and the routes are measured");
            tc.helperGone();
            GameTest.releaseLibrary();
        }
    })
    readonly property var modalHelperGone: ({
        state: "the helper gone while the completion modal shows",
        carries: tc.lost,
        before: tc.completionModal,
        refuse: tc.helperGone,
        act: tc.closeCompletionModal
    })
    readonly property var modalHelperRefused: ({
        state: "a new helper refused while the completion modal shows",
        carries: tc.refusedResume,
        before: tc.completionModal,
        refuse: tc.helperRefused,
        act: tc.closeCompletionModal
    })
    // A game of the connection bar's cards not routed yet, on the connections page.
    function cardToSwitchOn() {
        tc.proxyOn();
        RecentAppsController.addApp(5004);
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        verify(!RecentAppsController.getAppEnabled(5004));
    }
    function switchCardOn() {
        mouseClick(flow.find(tc.card(5004), "toggleSwitchSetting"));
        shell.waitForIdle();
    }

    // How each name's answer is refused; for a success, `ends` is the notice that ends the step
    // instead (or `until`, what shows that the refused answer has come).
    readonly property var ways: ({
        "left-routes-applied": [
            Object.assign({ ends: ["left-routes-not-routed", "warning"] }, tc.leftHelperGone),
            Object.assign({ ends: ["left-routes-not-routed", "warning"] }, tc.leftRoutingOff),
            Object.assign({ ends: ["left-routes-not-applied", "warning"] }, tc.leftSwitchedOff)
        ],
        "left-routes-not-applied": [tc.leftSwitchedOff],
        "left-routes-not-routed": [tc.leftHelperGone, tc.leftRoutingOff],
        "proxy-disabled-routes-applied": [
            Object.assign({ ends: ["proxy-disabled-routes-not-applied", "warning"] }, tc.dialogStartRefused),
            Object.assign({ ends: ["proxy-disabled-routes-not-applied", "warning"] }, tc.dialogNoPolkit),
            Object.assign({ ends: ["proxy-disabled-routes-not-applied", "warning"] }, tc.dialogNoHelper),
            Object.assign({ ends: ["proxy-disabled-routes-not-routed", "warning"] }, tc.dialogHelperGone)
        ],
        "proxy-disabled-routes-not-applied": [tc.dialogStartRefused, tc.dialogNoPolkit, tc.dialogNoHelper],
        "proxy-disabled-routes-not-routed": [tc.dialogHelperGone],
        "connection-routes-applied": [
            Object.assign({ ends: ["connection-routes-not-routed", "warning"] }, tc.modalHelperGone),
            Object.assign({ ends: ["connection-routes-not-routed", "warning"] }, tc.modalHelperRefused)
        ],
        "connection-routes-not-routed": [tc.modalHelperGone, tc.modalHelperRefused],
        "routing-not-switched-on": [
            { state: "the helper gone while routing is on", carries: tc.lost,
              before: tc.cardToSwitchOn, refuse: tc.helperGone, act: tc.switchCardOn,
              after: function () { verify(!RecentAppsController.getAppEnabled(5004), "the game stays off"); } },
            { state: "a new helper refused while routing is on", carries: tc.refusedResume,
              before: tc.cardToSwitchOn, refuse: tc.helperRefused, act: tc.switchCardOn,
              after: function () { verify(!RecentAppsController.getAppEnabled(5004), "the game stays off"); } }
        ],
        // The refused take-over ends as routing's state names it: past that, no success may come.
        "routing-resumed": [
            { state: "a new helper refused while routing is on",
              until: function () { return AppController.routingInterruption.indexOf(tc.refusedResume) > 0; },
              before: function () { tc.proxyOn(); tc.helperGone(); }, refuse: function () {},
              act: function () { verify(GameTest.refuseRoutingResume(tc.refusedResume)); } }
        ]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_apply_notices");
        verify(table.length > 0, "the table has this case's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name] || [null];
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: table[r].name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    function test_eachNoticeFollowsItsAnswer(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        way.before();
        way.refuse();
        spy.clear();
        way.act();
        if (row.type === "success") {
            // The step ends with the refusal's notice, or with the success it must not give.
            const ended = way.ends ? () => spy.named(way.ends[0], way.ends[1]).length > 0 : way.until;
            tryVerify(() => ended() || spy.named(row.name, "success").length > 0, shell.patience, "the step ends");
            shell.waitForIdle();
            compare(spy.named(row.name, "success").map(notice => notice.title + ": " + notice.text), [],
                    "no success where the answer was refused");
            verify(ended(), way.ends ? "the step ends with " + way.ends.join(" ") + ": "
                                       + JSON.stringify(spy.notices.map(notice => notice.name))
                                     : "the refused answer came");
        } else {
            // A refused step gives no success at all: the one it gives instead ends the wait.
            const successes = () => spy.notices.filter(notice => notice.type === "success")
                                               .map(notice => notice.name + ": " + notice.title);
            tryVerify(() => spy.named(row.name, row.type).length > 0 || successes().length > 0, shell.patience,
                      row.name + " " + row.type + " or a success shows");
            compare(successes(), [], "no success where the answer was refused");
            verify(spy.named(row.name, row.type).length > 0,
                   row.name + " " + row.type + " shows: " + JSON.stringify(spy.notices.map(notice => notice.name)));
            const notice = spy.named(row.name, row.type)[0];
            const carries = way.carries || row.reason;
            verify((notice.title + "\n" + notice.text).indexOf(carries) >= 0,
                   "the notice carries \"" + carries + "\": " + notice.title + " / " + notice.text);
        }
        if (way.after)
            way.after();
    }

    // How each state of the table of state words is played.
    readonly property var states: ({
        "the helper gone while routing is on": {
            enter: function () { tc.routed(); tc.helperGone(); },
            item: function (object) { return flow.find(tc.card(5003), object); }
        }
    })

    function test_eachStateHasItsWords_data() {
        const table = VelquorTest.stateRows("tst_apply_notices");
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
        const shown = () => { const item = state.item(row.object); return item && item.visible ? item.text : ""; };
        tryVerify(() => shown() === row.text, shell.patience,
                  row.object + " says \"" + row.text + "\", not \"" + shown() + "\"");
    }
}
