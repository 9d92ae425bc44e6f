import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../../../support"

// Routing's states as the window shows them, in the real shell over the program's core on the
// simulated flow-filter driver: its privileged part gone (the power switch, the game's card and
// the connections page say that games are not routed and why; an Apply keeps the choice and says
// so; a card's switch-on is refused; a refused start of a new one is said; routing back is said),
// a start that waits for the administrator's password (the switch says it starts, the window's
// notice calls it off, the proxy-off dialog succeeds only once routing has started), and an Apply
// whose page was left, ended where the user is.
TestCase {
    id: tc

    name: "RoutingStates"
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

    readonly property string question: "The system asks for an administrator's password to start Velquor's helper (velquor-helper), in your desktop's password window."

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
        flow.closeSnackbars();
        flow.markSnackbars();
    }

    function proxyOn() {
        if (!AppController.proxyRunning)
            AppController.startProxy();
        tryVerify(() => AppController.proxyRunning, shell.patience, "the proxy runs");
        flow.dismissDialogs();
    }

    function proxyOff() {
        AppController.stopProxy();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "the proxy is off");
    }

    // The game's page with a region chosen and waiting to be applied.
    function chosen(id, name) {
        flow.openGame(id, name);
        flow.openRegionPage();
        flow.chooseFirstCustomRegion();
        flow.closeSnackbars();
        flow.markSnackbars();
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

    function test_01_a_lost_helper_is_the_windows_state_until_routing_is_back() {
        proxyOn();
        chosen(5003, "Relay Arena");
        flow.click(flow.part("step6"));
        shell.waitForPage("ConnectionPage");
        tryVerify(() => GamePageController.appEnabled, shell.patience);
        RecentAppsController.addApp(5004);
        const why = "The privileged helper velquor-helper has ended, and with it the routing of games.";
        verify(GameTest.interruptRouting(why));
        tryVerify(() => AppController.routingInterruption !== "", shell.patience);
        const state = AppController.routingInterruption;
        verify(state.indexOf(why) === 0, state);
        verify(state.indexOf("Velquor is taking a new helper up.") > 0, state);

        // The power switch, the game's card and the connections page say it.
        const power = shell.find("powerSwitch");
        compare(power.message, "Not routed");
        verify(power.checked, "routing is still switched on");
        const mark = shell.find("routingLostIndicator");
        verify(mark.visible);
        mouseMove(mark, mark.width / 2, mark.height / 2);
        const tip = shell.find("routingLostToolTip");
        tryCompare(tip, "visible", true);
        compare(tip.description, state);
        mouseMove(shell.main, 5, 300);
        compare(flow.find(card(5003), "routeLine").text, "Not routed now");
        const message = flow.part("routingLostMessage");
        verify(message.visible);
        compare(message.description, state);
        verify(!flow.part("connectionsWaitingConnectionLoader").active, "the page waits for games");
        shell.savePage("connections", "routing_lost");

        // A game's switch-on from its card is refused with the reason.
        mouseClick(flow.find(card(5004), "toggleSwitchSetting"));
        shell.waitForIdle();
        verify(!RecentAppsController.getAppEnabled(5004));
        compare(flow.snackbars(), ["routing-not-switched-on"]);

        // Each refused start of a new helper is said, with its reason.
        const refused = "A new helper could not be started: The authorisation for the helper was refused (the password question was dismissed). Velquor tries again in 30 s.";
        verify(GameTest.refuseRoutingResume(refused));
        tryVerify(() => AppController.routingInterruption.indexOf(refused) > 0, shell.patience);
        compare(flow.part("routingLostMessage").description, AppController.routingInterruption);

        // An Apply keeps the choice and says that games are not routed now, instead of a success.
        chosen(5003, "Relay Arena");
        flow.click(flow.part("step6"));
        tryVerify(() => flow.snackbars().length > 0, shell.patience, "the Apply ended");
        compare(flow.snackbars(), ["gamepage-routes-not-routed"]);
        // The title and the reason show whole, until the snackbar is closed.
        const notRouted = flow.snackbarEntries()[0];
        verify(notRouted.autoHideTimeout <= 0, "the snackbar keeps its reason until closed");
        for (const name of ["title", "supportTextItem"]) {
            const text = flow.shownSnackbarText(name);
            verify(text !== null, name);
            verify(!text.truncated, name + " is shown whole: " + text.text);
        }
        compare(flow.shownSnackbarText("title").text, "Routes saved, but games are not routed now");
        compare(flow.shownSnackbarText("supportTextItem").text, notRouted.supportText);
        compare(shell.pagesLoader.currentPage, "GamePage");
        verify(GamePageController.appEnabled, "the game keeps its choice");
        shell.savePage("game", "applied_while_not_routed");

        // Routing back is said, and the state goes.
        flow.markSnackbars();
        verify(GameTest.resumeRouting());
        tryCompare(AppController, "routingInterruption", "");
        tryVerify(() => flow.snackbars().indexOf("routing-resumed") >= 0, shell.patience);
        // A success: what came back is said, and the notice leaves in its time.
        const resumed = flow.snackbarEntries().filter(entry => entry.name === "routing-resumed")[0];
        verify(resumed.autoHideTimeout > 0, "it leaves in its time");
        // A TCP session the game opened while no helper ran is not taken back: the notice says so.
        compare(resumed.supportText, "A new helper has taken over: the routed games' flows go through the bridges "
                + "again, except a TCP connection a game opened while no helper ran, which stays direct until the "
                + "game connects again.");
        compare(power.message, "Velquor ON");
        verify(!shell.find("routingLostIndicator").visible);
        RecentAppsController.removeApp(5004);
    }

    // Switching routing off always works while its helper is gone, and ends the state.
    function test_02_switching_off_while_not_routed() {
        proxyOn();
        verify(GameTest.interruptRouting("The privileged helper velquor-helper has ended."));
        tryVerify(() => AppController.routingInterruption !== "", shell.patience);
        mouseClick(shell.find("powerSwitch"));
        flow.dismissDialogs();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "routing did not go off");
        compare(AppController.routingInterruption, "");
        compare(shell.find("powerSwitch").message, "Velquor OFF");
    }

    // Where no tray and no desktop notification service take the program's notifications, what
    // they say reaches the window: the helper's loss, whole, until closed.
    function test_02b_a_notification_no_service_shows_reaches_the_window() {
        proxyOn();
        verify(!shell.main.trayAvailable, "no system tray under the test display");
        verify(GameTest.setNotificationService(false));
        try {
            flow.closeSnackbars();
            flow.markSnackbars();
            const why = "The privileged helper velquor-helper has ended, and with it the routing of games.";
            verify(GameTest.interruptRouting(why));
            tryVerify(() => flow.snackbars().indexOf("notification-not-shown") >= 0, shell.patience,
                      "the window shows the notification: " + flow.snackbars());
            const shown = flow.snackbarEntries().filter(entry => entry.name === "notification-not-shown")[0];
            compare(shown.title, "Games are not routed");
            verify(shown.supportText.indexOf(why) === 0, shown.supportText);
            verify(shown.autoHideTimeout <= 0, "kept until closed");
        } finally {
            GameTest.setNotificationService(true);
        }
        mouseClick(shell.find("powerSwitch"));
        flow.dismissDialogs();
        tryVerify(() => !AppController.proxyRunning, shell.patience, "routing went off");
    }

    // A start that waits for the password: the switch says that it starts, the window's notice
    // calls it off, and calling it off starts nothing.
    function test_03_a_start_waiting_for_the_password_is_called_off_from_the_notice() {
        proxyOff();
        const calledOff = GameTest.startsCalledOff();
        GameTest.askAtStart(tc.question);
        const power = shell.find("powerSwitch");
        mouseClick(power);
        tryVerify(() => AppController.proxyStarting, shell.patience);
        compare(power.message, "Velquor starting…");
        verify(power.checked);
        const notice = shell.find("proxyStartNotice");
        tryVerify(() => notice.active && notice.item, shell.patience);
        shell.savePicture("home", "routing_start_waits_for_the_password");
        mouseClick(flow.find(notice.item, "proxyStartCallOff"));
        tryVerify(() => !AppController.proxyStarting, shell.patience);
        compare(GameTest.startsCalledOff(), calledOff + 1);
        verify(!notice.active);
        verify(!AppController.proxyRunning);
        compare(power.message, "Velquor OFF");
        // The late answer of the start called off starts nothing.
        verify(!GameTest.answerStart(""));
        shell.waitForIdle();
        verify(!AppController.proxyRunning);
    }

    // Through the proxy-off dialog: while the start waits for the password the dialog stays,
    // covering the window, says so and has Cancel; success is said only once routing started and
    // the routes are applied; a refused start or Cancel end the dialog without a success.
    function test_04_the_proxy_dialog_succeeds_only_once_routing_has_started_data() {
        return [
            { tag: "answered", end: "answer", applied: true },
            { tag: "refused", end: "refuse", applied: false },
            { tag: "cancelled", end: "cancel", applied: false }
        ];
    }

    function test_04_the_proxy_dialog_succeeds_only_once_routing_has_started(data) {
        proxyOff();
        chosen(5003, "Relay Arena");
        const calledOff = GameTest.startsCalledOff();
        GameTest.askAtStart(tc.question);
        const loader = flow.part("modalProxyDisabled");
        shell.clickSettled(flow.part("step6"), () => loader.active, "the apply button takes the click");
        tryVerify(() => loader.item && loader.item.opened, shell.patience);
        const dialog = loader.item;
        mouseClick(flow.find(dialog.footer, "proxyDisabledConfirm"));
        tryVerify(() => AppController.proxyStartWaiting !== "", shell.patience);
        verify(dialog.opened, "the dialog went before routing started");
        verify(shell.main.overlay, "the window's cover went while the dialog waits");
        compare(flow.find(dialog.footer, "proxyDisabledConfirmText").text, "Waiting for the password…");
        const cancel = flow.find(dialog.footer, "proxyDisabledCancel");
        verify(cancel.enabled);
        compare(flow.snackbars(), []);
        shell.savePicture("game", "proxy_dialog_waits_for_the_password");

        if (data.end === "answer")
            verify(GameTest.answerStart(""));
        else if (data.end === "refuse")
            verify(GameTest.answerStart("The authorisation for the helper was refused (the password question was dismissed)."));
        else
            mouseClick(cancel);
        tryVerify(() => !loader.active, shell.patience, "the dialog did not close");
        flow.dismissDialogs();
        verify(!shell.main.overlay);
        if (data.applied) {
            shell.waitForPage("ConnectionPage");
            compare(flow.snackbars(), ["proxy-disabled-routes-applied"]);
            verify(AppController.proxyRunning);
        } else {
            compare(shell.pagesLoader.currentPage, "GamePage");
            verify(flow.snackbars().indexOf("proxy-disabled-routes-applied") < 0, flow.snackbars());
            verify(shell.main.resetRouteSettings, "the choice is still waiting");
            verify(!AppController.proxyRunning);
            verify(!GamePageController.appEnabled);
        }
        if (data.end === "cancel")
            compare(GameTest.startsCalledOff(), calledOff + 1);
        if (data.end === "refuse") {
            // The notice names the start's own reason, not only that routing did not start.
            const shown = flow.snackbarEntries().filter(entry => entry.name === "proxy-disabled-routes-not-applied");
            compare(shown.length, 1, flow.snackbars());
            verify(shown[0].supportText.indexOf("password question was dismissed") >= 0, shown[0].supportText);
        }
    }

    // Cancel in the dialog that waits on a start already under way ends the Apply alone: that
    // start (the power switch's, as the tutorial's or the login's) goes on and routing starts,
    // with nothing applied.
    function test_04c_cancel_on_a_start_already_under_way_ends_only_the_apply() {
        proxyOff();
        chosen(5003, "Relay Arena");
        const calledOff = GameTest.startsCalledOff();
        GameTest.askAtStart(tc.question);
        mouseClick(shell.find("powerSwitch"));
        tryVerify(() => AppController.proxyStartWaiting !== "", shell.patience);
        const loader = flow.part("modalProxyDisabled");
        shell.clickSettled(flow.part("step6"), () => loader.active, "the apply button takes the click");
        tryVerify(() => loader.item && loader.item.opened, shell.patience);
        const dialog = loader.item;
        mouseClick(flow.find(dialog.footer, "proxyDisabledConfirm"));
        shell.waitForIdle();
        mouseClick(flow.find(dialog.footer, "proxyDisabledCancel"));
        tryVerify(() => !loader.active, shell.patience, "the dialog did not close");
        verify(AppController.proxyStarting, "the start under way was called off with the Apply");
        compare(GameTest.startsCalledOff(), calledOff);
        verify(GameTest.answerStart(""));
        tryVerify(() => AppController.proxyRunning, shell.patience, "routing did not start");
        flow.dismissDialogs();
        compare(shell.pagesLoader.currentPage, "GamePage");
        verify(shell.main.resetRouteSettings, "the choice is still waiting");
        verify(!GamePageController.appEnabled);
    }

    // A start already under way waits for the password (the power switch's, as the tutorial's or
    // the login's) when the proxy-off dialog's Apply is confirmed: the dialog waits on that start,
    // says so, and applies once it has started.
    function test_04b_the_proxy_dialog_waits_on_a_start_already_under_way() {
        proxyOff();
        chosen(5003, "Relay Arena");
        GameTest.askAtStart(tc.question);
        mouseClick(shell.find("powerSwitch"));
        tryVerify(() => AppController.proxyStartWaiting !== "", shell.patience);
        const loader = flow.part("modalProxyDisabled");
        shell.clickSettled(flow.part("step6"), () => loader.active, "the apply button takes the click");
        tryVerify(() => loader.item && loader.item.opened, shell.patience);
        const dialog = loader.item;
        mouseClick(flow.find(dialog.footer, "proxyDisabledConfirm"));
        // Past the click's own events: the dialog still waits.
        shell.waitForIdle();
        verify(dialog.opened, "the dialog went with nothing applied");
        verify(AppController.proxyStarting);
        compare(flow.find(dialog.footer, "proxyDisabledConfirmText").text, "Waiting for the password…");
        verify(GameTest.answerStart(""));
        tryVerify(() => !loader.active, shell.patience, "the dialog did not close");
        flow.dismissDialogs();
        shell.waitForPage("ConnectionPage");
        compare(flow.snackbars(), ["proxy-disabled-routes-applied"]);
        verify(AppController.proxyRunning);
    }

    // An Apply whose page is left while its routes are being measured goes on, and its end is
    // said wherever the user is then, past the home page too; the game switched off on its card
    // meanwhile drops it, which is said too, and the late answer routes nothing.
    function test_05_an_apply_left_behind_ends_where_the_user_is_data() {
        return [
            { tag: "answered", switchOff: false, snackbar: "left-routes-applied", enabled: true },
            { tag: "switched off on its card", switchOff: true, snackbar: "left-routes-not-applied", enabled: false }
        ];
    }

    function test_05_an_apply_left_behind_ends_where_the_user_is(data) {
        proxyOn();
        if (data.switchOff) {
            // Routed first, so that its card can switch it off.
            chosen(5003, "Relay Arena");
            flow.click(flow.part("step6"));
            shell.waitForPage("ConnectionPage");
            tryVerify(() => GamePageController.appEnabled, shell.patience);
        }
        chosen(5003, "Relay Arena");
        verify(GameTest.holdLibrary());
        flow.click(flow.part("step6"));
        tryVerify(() => GamePageController.routesMeasuring, shell.patience);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        if (data.switchOff) {
            mouseClick(flow.find(card(5003), "toggleSwitchSetting"));
            shell.waitForIdle();
        } else {
            shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
            verify(GamePageController.routesMeasuring, "moving on from the home page dropped the Apply");
        }
        GameTest.releaseLibrary();
        tryVerify(() => flow.snackbars().indexOf(data.snackbar) >= 0, shell.patience, JSON.stringify(flow.snackbars()));
        verify(!GamePageController.routesMeasuring);
        shell.waitForIdle();
        compare(RecentAppsController.getAppEnabled(5003), data.enabled);
        compare(flow.snackbars().filter(name => name.indexOf("routes") >= 0).length, 1, JSON.stringify(flow.snackbars()));
    }
}
