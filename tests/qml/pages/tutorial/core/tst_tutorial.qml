import QtQuick
import QtTest
import velquor
import VelquorTest

// The tutorial over stand-in pages: the step machine, its page changes, the fifth step's timers,
// the network-map pause, the search for a late target, finishing and skipping into the real onboarding
// controller, the step dialog's geometry and the wheel blocking.
TestCase {
    id: tc

    name: "Tutorial"
    when: windowShown
    width: 1440
    height: 810

    TutorialHarness {
        id: harness
    }

    readonly property var game: ({ appId: 42, gameName: "Orbit League", gameIcon: "qrc:/icon.png", category: "Shooter" })
    // Timers short enough for a test; the rules between them are what is checked.
    readonly property var fastTimers: ({ retryDelay: 5, stepFiveShortInterval: 60, stepFiveInterval: 900,
                                         stepFiveMinimumResume: 30, countdownInterval: 1000 })

    function init() {
        harness.loader.reset();
        harness.isTutorialRunning = false;
        harness.resetRouteSettings = true;
        harness.finalServerId = 7;
        harness.shouldShowFtueCompletionModal = true;
        harness.pendingFtueCompletionModalAfterApplySuccess = true;
        harness.resizeAspectRatio = 1;
        OnBoardingController.reset();
    }

    function cleanup() {
        if (harness.ftue) {
            harness.ftue.dialog.close();
            harness.isTutorialRunning = false;
            harness.ftue.destroy();
            harness.ftue = null;
        }
        harness.loader.reset();
        wait(0);
    }

    function start(extra) {
        var properties = {};
        for (var key in fastTimers)
            properties[key] = fastTimers[key];
        for (var more in extra || {})
            properties[more] = extra[more];
        var ftue = harness.createTutorial(properties);
        verify(ftue !== null);
        tryVerify(function () { return ftue.currentObject !== null; }, 5000, "the first target is found");
        return ftue;
    }

    function page() {
        return harness.loader.item;
    }

    function emitEvent(event) {
        page().ftueEvent(event);
    }

    // Walks a run to `index` through the pages' own events.
    function walkTo(ftue, index) {
        var events = [{ type: "gameSelected", game: tc.game }, { type: "routeSelectionClicked" },
                      { type: "routeTypeSelected", routeType: "manual" },
                      { type: "routeSelected", serverName: "Frankfurt", serverId: 3 }];
        for (var i = ftue.currentIndex; i < index && i < events.length; ++i) {
            emitEvent(events[i]);
            tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === "step" + (i + 2); },
                      5000, "step " + (i + 2) + " is framed");
        }
    }

    function test_start_opens_the_library_and_records_the_run() {
        var ftue = start();
        compare(harness.loader.calls[0].call, "navigate");
        compare(harness.loader.calls[0].pageSource, "views/GamesLibrary/GamesLibrary.qml");
        compare(harness.loader.calls[0].pageName, "GamesLibrary");
        compare(Object.keys(harness.loader.calls[0].data).length, 0);
        verify(harness.isTutorialRunning);
        verify(OnBoardingController.isOnboardingInProgress);
        compare(OnBoardingController.step, 0);
        verify(ftue.dialog.opened);
        compare(ftue.currentObject.objectName, "step1");
    }

    // Each row: the event on the current step and where the run goes; one run through the table.
    function test_events_move_the_run_along_the_step_table() {
        var ftue = start();
        var rows = [
            { event: { type: "gameSelected", game: tc.game }, index: 1, page: "GamePage", target: "step2" },
            { event: { type: "routeSelectionClicked" }, index: 2, page: "RegionSelection", target: "step3" },
            { event: { type: "routeTypeSelected", routeType: "automatic" }, index: 3, page: "RegionSelection", target: "step4" },
            { event: { type: "routeSelected", serverName: "Paris", serverId: 9 }, index: 4, page: "GamePage", target: "step5" },
            { event: { type: "advancedOptionsViewed" }, index: 5, page: "GamePage", target: "step6" }
        ];
        for (var i = 0; i < rows.length; ++i) {
            emitEvent(rows[i].event);
            compare(ftue.currentIndex, rows[i].index, "index after " + rows[i].event.type);
            compare(OnBoardingController.step, rows[i].index);
            compare(harness.loader.currentPage, rows[i].page, "page after " + rows[i].event.type);
            tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === rows[i].target; },
                      5000, rows[i].target + " is framed");
        }
        // The game page opened by the tutorial received the chosen game.
        compare(page().appId, 42);
        compare(page().gameName, "Orbit League");
        compare(page().category, "Shooter");
        emitEvent({ type: "applyRoutesClicked" });
        // The last event finishes the run inside the emission.
        verify(!harness.isTutorialRunning);
        verify(OnBoardingController.isOnboardingCompleted);
        verify(OnBoardingController.isGuidedTourFinalized);
        verify(!OnBoardingController.isOnboardingInProgress);
        compare(harness.finalServerId, 7, "finishing keeps the chosen server");
        verify(harness.resetRouteSettings, "finishing keeps the unapplied-route guard");
        harness.ftue = null;
        tryVerify(function () { return findChild(harness.loader, "ftueTutorial") === null; }, 5000,
                  "the tutorial removes itself");
    }

    function test_events_of_other_steps_are_ignored_data() {
        return [
            { tag: "route selected on step 3", at: 2, event: { type: "routeSelected", serverName: "x", serverId: 1 } },
            { tag: "apply on step 1", at: 0, event: { type: "applyRoutesClicked" } },
            { tag: "unknown event", at: 1, event: { type: "somethingElse" } }
        ];
    }

    function test_events_of_other_steps_are_ignored(data) {
        var ftue = start();
        walkTo(ftue, data.at);
        var calls = harness.loader.calls.length;
        emitEvent(data.event);
        compare(ftue.currentIndex, data.at);
        compare(harness.loader.calls.length, calls);
        verify(harness.isTutorialRunning);
    }

    function test_game_data_of_any_event_replaces_the_payload() {
        var ftue = start();
        walkTo(ftue, 3);
        var other = { appId: 77, gameName: "Sky Ring", gameIcon: "", category: "Racing" };
        emitEvent({ type: "gameSelected", game: other });
        compare(ftue.currentIndex, 3);
        compare(ftue.actionPayload.appId, 77);
    }

    // From the fourth step the game page is below the region selection: the same game goes back
    // to it, another game or another page below opens the game page anew.
    function test_going_back_or_opening_anew_data() {
        return [
            { tag: "same game below", below: { pageName: "GamePage", data: { appId: 42 } }, expect: "goBack" },
            { tag: "other game below", below: { pageName: "GamePage", data: { appId: 5 } }, expect: "navigate" },
            { tag: "other page below", below: { pageName: "HomePage", data: null }, expect: "navigate" }
        ];
    }

    function test_going_back_or_opening_anew(data) {
        var ftue = start();
        walkTo(ftue, 3);
        var stack = harness.loader.pageStack.slice();
        stack.splice(stack.length - 1, 0, { pageSource: "views/X/" + data.below.pageName + ".qml",
                                            pageName: data.below.pageName, data: data.below.data });
        // Only the entry below the top counts.
        harness.loader.pageStack = [stack[stack.length - 2], stack[stack.length - 1]];
        var before = harness.loader.calls.length;
        emitEvent({ type: "routeSelected", serverName: "Paris", serverId: 9 });
        compare(harness.loader.calls[before].call, data.expect);
        compare(harness.loader.currentPage, "GamePage");
        if (data.expect === "navigate")
            compare(harness.loader.calls[before].data.appId, 42);
    }

    function test_going_back_without_game_data() {
        var ftue = start();
        harness.loader.pageStack = [{ pageSource: "views/GamePage/GamePage.qml", pageName: "GamePage", data: { appId: 3 } },
                                    { pageSource: "views/GamesLibrary/GamesLibrary.qml", pageName: "GamesLibrary", data: null }];
        ftue.actionPayload = {};
        var before = harness.loader.calls.length;
        ftue.advanceToStep(1);
        compare(harness.loader.calls[before].call, "goBack");
    }

    function test_invalid_and_repeated_steps() {
        var ftue = start();
        walkTo(ftue, 3);
        ftue.advanceToStep(6);
        compare(ftue.currentIndex, 3);
        ftue.advanceToStep(-2);
        compare(ftue.currentIndex, 3);
        verify(!ftue.stepFiveTimer.running);
        ftue.advanceToStep(3);
        compare(ftue.currentIndex, 3);
    }

    function test_fifth_step_advances_after_the_short_wait_then_the_interval_is_the_declared_one() {
        var ftue = start();
        walkTo(ftue, 4);
        compare(ftue.stepFiveTimer.interval, fastTimers.stepFiveShortInterval);
        verify(ftue.stepFiveTimer.running);
        verify(ftue.countdownTimer.running);
        compare(ftue.autoNextRemaining, 20);
        tryCompare(ftue, "currentIndex", 5, 5000);
        // The countdown had not run down: the short wait moved the step.
        verify(ftue.autoNextRemaining > 1);
        compare(ftue.stepFiveTimer.interval, fastTimers.stepFiveInterval);
        verify(!ftue.countdownTimer.running);
    }

    function test_advancing_to_the_fifth_step_again_restarts_its_short_wait() {
        var ftue = start();
        walkTo(ftue, 4);
        ftue.stepFiveTimer.interval = 12345;
        ftue.advanceToStep(4);
        compare(ftue.currentIndex, 4);
        compare(ftue.stepFiveTimer.interval, fastTimers.stepFiveShortInterval);
        verify(ftue.stepFiveTimer.running);
    }

    function test_next_control_moves_on_at_once() {
        var ftue = start({ stepFiveShortInterval: 60000 });
        walkTo(ftue, 4);
        var next = findChild(ftue.dialog.contentItem, "ftueNextText");
        verify(next.visible);
        compare(next.text, "Next (20)");
        mouseClick(next);
        compare(ftue.currentIndex, 5);
        verify(!ftue.stepFiveTimer.running);
    }

    // A pause on the fifth step resumes with what is left of the countdown (never under the floor).
    function test_pause_on_the_fifth_step_resumes_with_the_remaining_countdown_data() {
        return [
            { tag: "17 s left", remaining: 17, interval: 17000 },
            { tag: "1 s left", remaining: 1, interval: 1000 }
        ];
    }

    function test_pause_on_the_fifth_step_resumes_with_the_remaining_countdown(data) {
        var ftue = start({ stepFiveShortInterval: 60000 });
        walkTo(ftue, 4);
        ftue.autoNextRemaining = data.remaining;
        NetworkMapController.networkMapStarted();
        verify(ftue.isPausedByNetworkMap);
        verify(!ftue.stepFiveTimer.running);
        verify(!ftue.countdownTimer.running);
        verify(!ftue.mark.visible);
        compare(ftue.dialog.opacity, 0);
        // Events while paused are lost.
        emitEvent({ type: "advancedOptionsViewed" });
        compare(ftue.currentIndex, 4);
        NetworkMapController.networkMapCompleted(false);
        verify(!ftue.isPausedByNetworkMap);
        compare(ftue.stepFiveTimer.interval, data.interval);
        verify(ftue.stepFiveTimer.running);
        verify(ftue.countdownTimer.running);
        ftue.stepFiveTimer.stop();
        tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === "step5"; }, 5000);
    }

    // The region selection went back to the game page during the pause: the run jumps to the
    // first later step of that page, without a page change.
    function test_pause_ends_on_a_later_page_and_jumps_forward() {
        var ftue = start();
        walkTo(ftue, 3);
        NetworkMapController.networkMapStarted();
        harness.loader.goBack();
        compare(harness.loader.currentPage, "GamePage");
        var calls = harness.loader.calls.length;
        NetworkMapController.networkMapCompleted(true);
        tryCompare(ftue, "currentIndex", 4, 5000);
        compare(OnBoardingController.step, 4);
        compare(harness.loader.calls.length, calls, "no page change");
        compare(ftue.stepFiveTimer.interval, fastTimers.stepFiveInterval);
        ftue.stepFiveTimer.stop();
        tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === "step5"; }, 5000);
    }

    function test_pause_ends_on_the_same_page_and_keeps_the_target() {
        var ftue = start();
        walkTo(ftue, 3);
        var target = ftue.currentObject;
        NetworkMapController.networkMapStarted();
        NetworkMapController.networkMapCompleted(true);
        tryVerify(function () { return ftue.currentObject === target; }, 5000);
        compare(ftue.currentIndex, 3);
    }

    function test_pause_ends_on_a_page_no_later_step_uses() {
        var ftue = start();
        walkTo(ftue, 2);
        NetworkMapController.networkMapStarted();
        harness.loader.navigate("views/HomePage/HomePage.qml", "HomePage", null);
        NetworkMapController.networkMapCompleted(true);
        wait(20);
        compare(ftue.currentIndex, 2);
        verify(harness.isTutorialRunning);
    }

    // A target that shows late is found and framed however long it took: the search goes on,
    // each wait a step longer, until the target is there (here, after many more than ten
    // searches, the page takes the step's name without being loaded anew).
    function test_search_goes_on_until_the_target_shows() {
        var ftue = start();
        harness.loader.navigate("views/HomePage/HomePage.qml", "HomePage", null);
        tryVerify(function () { return ftue.currentRetryAttempt >= 14; }, 20000, "the search goes on");
        page().pageName = "GamesLibrary";
        tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === "step1"; }, 5000,
                  "the late target is found");
        compare(ftue.currentRetryAttempt, 0);
        verify(!ftue.retryTimer.running);
        tryVerify(function () { return ftue.mark.visible; }, 5000, "and framed");
        compare(findChild(ftue, "ftueMask").targetItem, ftue.mark, "the cover leaves the frame open");
    }

    function dialogIsCentred(ftue) {
        return Math.abs(ftue.dialog.x - (ftue.width - ftue.dialog.width) / 2) < 1
                && Math.abs(ftue.dialog.y - (ftue.height - ftue.dialog.height) / 2) < 1;
    }

    function dialogIsBesideTheMark(ftue) {
        var m = ftue.mark;
        var side = ftue.dialogPlacement(ftue.currentStepPosition(), Qt.rect(m.x, m.y, m.width, m.height),
                                        ftue.dialog.width, ftue.dialog.height, ftue.computeStepDialogYOffset());
        // The popup keeps itself inside the window.
        var x = Math.min(Math.max(side.x, 0), ftue.width - ftue.dialog.width);
        var y = Math.min(Math.max(side.y, 0), ftue.height - ftue.dialog.height);
        return m.width > 0 && Math.abs(ftue.dialog.x - x) < 1 && Math.abs(ftue.dialog.y - y) < 1;
    }

    // While the step's target is missing, the dialog stands in the middle of the window once the
    // search has waited its first step: not beside the frame of a target that is no longer the
    // step's, nor, on the first step, beside the empty frame off the window's left edge. Once the
    // target shows, the dialog goes beside it.
    function test_the_dialog_is_centred_while_its_target_is_missing_data() {
        return [
            { tag: "the page changes under the step", atStart: false },
            { tag: "the first step's target is not there yet", atStart: true },
        ];
    }

    function test_the_dialog_is_centred_while_its_target_is_missing(data) {
        var ftue = null;
        if (data.atStart) {
            var properties = {};
            for (var key in fastTimers)
                properties[key] = fastTimers[key];
            properties.retryDelay = 100;
            ftue = harness.createTutorial(properties);
            verify(ftue !== null);
            // The first search runs on the next turn: the page has lost the name by then.
            page().pageName = "HomePage";
        } else {
            ftue = start({ retryDelay: 100 });
            tryVerify(function () { return dialogIsBesideTheMark(ftue); }, 5000, "the dialog is beside step1");
            harness.loader.navigate("views/HomePage/HomePage.qml", "HomePage", null);
        }
        tryVerify(function () { return ftue.currentRetryAttempt >= 1; }, 5000, "the search waits");
        tryVerify(function () { return dialogIsCentred(ftue); }, 5000, "the dialog is centred");
        verify(ftue.dialog.x >= 0 && ftue.dialog.x + ftue.dialog.width <= ftue.width);
        page().pageName = "GamesLibrary";
        tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === "step1"; }, 5000,
                  "the target is found");
        tryVerify(function () { return dialogIsBesideTheMark(ftue); }, 5000, "the dialog is beside the target");
    }

    // Made here, the tutorial sees no page loader (the harness's is out of its reach): the start
    // is retried a bounded number of times, then given up, and nothing runs.
    function test_a_start_without_a_page_loader_gives_up() {
        var component = Qt.createComponent("qrc:/qt/qml/velquor/content/views/Shared/FTUE.qml");
        compare(component.status, Component.Ready, component.errorString());
        var ftue = component.createObject(tc, { retryDelay: 5, maxRetryAttempts: 4 });
        verify(ftue !== null);
        tryVerify(function () { return ftue.startRetryAttempt === 4 && !ftue.startRetryTimer.running; }, 5000,
                  "the start gives up");
        wait(50);
        compare(ftue.startRetryAttempt, 4, "no further start");
        verify(!harness.isTutorialRunning);
        verify(!ftue.dialog.opened);
        ftue.destroy();
    }

    function test_retry_waits_grow_by_the_delay() {
        var ftue = start({ retryDelay: 100000 });
        harness.loader.navigate("views/HomePage/HomePage.qml", "HomePage", null);
        tryVerify(function () { return ftue.retryTimer.running; }, 5000);
        compare(ftue.retryTimer.interval, 100000);
        ftue.currentRetryAttempt = 3;
        compare(ftue.retryTimer.interval, 400000);
    }

    function test_skip_reports_nothing_completed_and_resets_the_window_state() {
        var ftue = start();
        walkTo(ftue, 2);
        OnBoardingController.isGuidedTourFinalized = true;
        mouseClick(findChild(ftue.dialog.contentItem, "ftueCloseButton"));
        verify(ftue.exitConfirmation.opened);
        verify(harness.overlay);
        // Continuing leaves the step as it was.
        ftue.exitConfirmation.leftButtonClicked();
        tryVerify(function () { return !ftue.exitConfirmation.opened; }, 5000);
        compare(ftue.currentIndex, 2);
        verify(harness.isTutorialRunning);
        ftue.exitConfirmation.open();
        ftue.exitConfirmation.rightButtonClicked();
        verify(!harness.isTutorialRunning);
        compare(harness.finalServerId, -1);
        verify(!harness.resetRouteSettings);
        verify(!harness.shouldShowFtueCompletionModal);
        verify(!harness.pendingFtueCompletionModalAfterApplySuccess);
        verify(!OnBoardingController.isOnboardingCompleted);
        verify(!OnBoardingController.isOnboardingInProgress);
        verify(OnBoardingController.isGuidedTourFinalized);
        harness.ftue = null;
        tryVerify(function () { return findChild(harness.loader, "ftueTutorial") === null; }, 5000,
                  "the tutorial removes itself");
    }

    function test_restart_returns_to_the_library_with_nothing_chosen() {
        var ftue = start();
        walkTo(ftue, 4);
        ftue.advanceToStep(5);
        harness.finalServerId = 12;
        mouseClick(findChild(ftue.dialog.contentItem, "ftueRestartButton"));
        compare(ftue.currentIndex, 0);
        compare(OnBoardingController.step, 0);
        compare(Object.keys(ftue.actionPayload).length, 0);
        compare(harness.finalServerId, -1);
        verify(harness.isTutorialRunning);
        compare(harness.loader.currentPage, "GamesLibrary");
        var last = harness.loader.calls[harness.loader.calls.length - 1];
        compare(last.call, "navigate");
        compare(Object.keys(last.data).length, 0);
        tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === "step1"; }, 5000);
    }

    function test_buttons_per_step_data() {
        return [
            { tag: "step 1", index: 0, restart: false, back: false, next: false },
            { tag: "step 2", index: 1, restart: true, back: false, next: false },
            { tag: "step 4", index: 3, restart: true, back: true, next: false },
            { tag: "step 5", index: 4, restart: true, back: false, next: true },
            { tag: "step 6", index: 5, restart: true, back: false, next: false }
        ];
    }

    function test_buttons_per_step(data) {
        var ftue = start({ stepFiveShortInterval: 60000 });
        walkTo(ftue, Math.min(data.index, 4));
        if (data.index === 5)
            ftue.advanceToStep(5);
        var content = ftue.dialog.contentItem;
        compare(findChild(content, "ftueRestartButton").visible, data.restart);
        compare(findChild(content, "ftueBackButton").visible, data.back);
        compare(findChild(content, "ftueNextControl").visible, data.next);
    }

    function test_back_returns_from_the_fourth_step() {
        var ftue = start();
        walkTo(ftue, 3);
        mouseClick(findChild(ftue.dialog.contentItem, "ftueBackButton"));
        compare(ftue.currentIndex, 2);
    }

    function test_mark_surrounds_the_target_data() {
        return [
            { tag: "library column", index: 0, x: 95, y: 195, width: 60, height: 40 },
            { tag: "at the top-left edge", index: 1, x: 0, y: 0, width: 30, height: 30 },
            { tag: "first of two, hidden, nested", index: 3, x: 705, y: 105, width: 110, height: 60 }
        ];
    }

    function test_mark_surrounds_the_target(data) {
        var ftue = start();
        walkTo(ftue, data.index);
        tryCompare(ftue.mark, "x", data.x, 5000);
        compare(ftue.mark.y, data.y);
        compare(ftue.mark.width, data.width);
        compare(ftue.mark.height, data.height);
    }

    function test_title_names_the_game() {
        var ftue = start();
        ftue.actionPayload = {};
        ftue.currentIndex = 1;
        compare(ftue.currentStepText(), "Select a region or server for the app");
        ftue.actionPayload = tc.game;
        compare(ftue.currentStepText(), "Select a region or server for Orbit League");
        ftue.currentIndex = 2;
        compare(ftue.currentStepText(), "Route type selection");
    }

    // Without community servers the community paragraph and its spacer go.
    function test_community_blocks_need_community_servers_data() {
        return [
            { tag: "step 3", index: 2, all: 9, shown: 7 },
            { tag: "step 4", index: 3, all: 7, shown: 5 },
            { tag: "step 5", index: 4, all: 7, shown: 7 }
        ];
    }

    function test_community_blocks_need_community_servers(data) {
        var ftue = start();
        compare(GamePageController.communityServers.length, 0);
        ftue.currentIndex = data.index;
        compare(ftue.items[data.index].content.length, data.all);
        compare(ftue.currentStepContent().length, data.shown);
    }

    function test_step_table_ends_on_apply() {
        var ftue = start();
        compare(ftue.items.length, 6);
        compare(ftue.items[5].actions.length, 1);
        compare(ftue.items[5].actions[0].name, "applyRoutesClicked");
        compare(ftue.items[5].actions[0].next, -1);
    }

    function test_dialog_width_data() {
        return [
            { tag: "step 1", index: 0, ratio: 1, width: 268 },
            { tag: "step 2", index: 1, ratio: 1, width: 268 },
            { tag: "step 3", index: 2, ratio: 1, width: 328 },
            { tag: "step 4", index: 3, ratio: 1, width: 328 },
            { tag: "step 5", index: 4, ratio: 1, width: 403 },
            { tag: "step 6", index: 5, ratio: 1, width: 268 },
            { tag: "step 1 compact", index: 0, ratio: 0.75, width: 220 }
        ];
    }

    function test_dialog_width(data) {
        var ftue = start({ stepFiveShortInterval: 60000 });
        harness.resizeAspectRatio = data.ratio;
        ftue.currentIndex = data.index;
        compare(ftue.computeStepDialogWidth(), data.width);
    }

    function test_dialog_width_is_clamped_data() {
        return [
            { tag: "narrow step", styles: { width: 100 }, width: 220 },
            { tag: "wide step", styles: { width: 500 }, width: 460 },
            { tag: "no styles", styles: undefined, width: 268 }
        ];
    }

    function test_dialog_width_is_clamped(data) {
        var ftue = start();
        var items = ftue.items.slice();
        var step = { object: "step2", text: "t", screenUrl: items[1].screenUrl, position: "right", content: [], actions: [] };
        if (data.styles)
            step.styles = data.styles;
        items[1] = step;
        ftue.items = items;
        ftue.currentIndex = 1;
        compare(ftue.computeStepDialogWidth(), data.width);
    }

    function test_dialog_placement_data() {
        return [
            { tag: "left", side: "left", x: 22, y: 200 },
            { tag: "right", side: "right", x: 430, y: 200 },
            { tag: "bottom", side: "bottom", x: 300, y: 258 },
            { tag: "top", side: "top", x: 300, y: 32 },
            { tag: "other", side: "middle", x: 300, y: 200 }
        ];
    }

    function test_dialog_placement(data) {
        var ftue = start();
        var p = ftue.dialogPlacement(data.side, Qt.rect(300, 200, 120, 40), 268, 150, 0);
        compare(p.x, data.x);
        compare(p.y, data.y);
    }

    // The fifth step sits below its mark in the regular size, and left of it, 24 px higher, in the
    // compact one.
    function test_fifth_step_side_follows_the_window_size() {
        var ftue = start({ stepFiveShortInterval: 60000 });
        walkTo(ftue, 4);
        compare(ftue.currentStepPosition(), "bottom");
        compare(ftue.computeStepDialogYOffset(), 0);
        harness.resizeAspectRatio = 0.75;
        compare(ftue.currentStepPosition(), "left");
        compare(ftue.computeStepDialogYOffset(), -24);
        var p = ftue.dialogPlacement("left", Qt.rect(600, 200, 310, 50), 403, 200, ftue.computeStepDialogYOffset());
        compare(p.x, 187);
        compare(p.y, 176);
    }

    function test_progress_fill_data() {
        return [
            { tag: "step 1", index: 0, share: 1 / 6 },
            { tag: "step 3", index: 2, share: 3 / 6 },
            { tag: "step 6", index: 5, share: 1 }
        ];
    }

    function test_progress_fill(data) {
        var ftue = start();
        ftue.currentIndex = data.index;
        var track = findChild(ftue.dialog.contentItem, "ftueProgressTrack");
        var fill = findChild(ftue.dialog.contentItem, "ftueProgressFill");
        tryVerify(function () { return Math.abs(fill.width - track.width * data.share) < 0.5; }, 5000);
        ftue.stepFiveTimer.stop();
    }

    // The page under the tutorial scrolls only where the user must pick from a list, and during a
    // pause.
    function test_wheel_blocking_data() {
        return [
            { tag: "game page", page: "GamePage", paused: false, blocked: true },
            { tag: "games library", page: "GamesLibrary", paused: false, blocked: false },
            { tag: "region selection", page: "RegionSelection", paused: false, blocked: false },
            { tag: "game page paused", page: "GamePage", paused: true, blocked: false }
        ];
    }

    function test_wheel_blocking(data) {
        var ftue = start();
        harness.loader.currentPage = data.page;
        if (data.paused)
            NetworkMapController.networkMapStarted();
        compare(findChild(ftue, "ftueWheelBlocker").enabled, data.blocked);
        if (data.paused)
            NetworkMapController.networkMapCompleted(true);
    }

    function test_escape_closes_neither_the_dialog_nor_the_confirmation() {
        var ftue = start();
        VelquorTest.keyClick(harness, Qt.Key_Escape);
        verify(ftue.dialog.opened);
        ftue.exitConfirmation.open();
        VelquorTest.keyClick(harness, Qt.Key_Escape);
        verify(ftue.exitConfirmation.opened);
        ftue.exitConfirmation.close();
    }
}
