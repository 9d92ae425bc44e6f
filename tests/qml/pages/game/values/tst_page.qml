import QtQuick
import QtTest
import VelquorFrames
import Velquor.LayeringSystem
import velquor
import GamePageTest

// The game page over a recording controller: which body it shows, the header row with the
// session timer, the disconnect button and the overlay switch, the route selection, applying and
// resetting, re-optimizing, leaving with unapplied changes and the community-server preselection.
GamePageHarness {
    id: main

    property int snackbarsBefore: 0
    property var ftueEvents: []
    // What the tutorial does on an event: nothing, or end itself (its last step).
    property bool tutorialEndsOnApply: false

    Item {
        id: pageArea

        width: 1300
        height: 860
    }

    Component {
        id: pageComponent

        GamePage {
            width: pageArea.width
            height: pageArea.height
            appId: 7
            gameName: "Demo Arena"
            gameIcon: "image://appicon/7"
            category: "Shooter"
            onFtueEvent: function (event) {
                main.ftueEvents.push(event.type);
                if (event.type === "applyRoutesClicked" && main.tutorialEndsOnApply)
                    main.isTutorialRunning = false;
            }
        }
    }

    function open(properties) {
        const page = testCase.createTemporaryObject(pageComponent, pageArea, properties || {});
        Frames.waitForFrame(page);
        return page;
    }

    function part(page, name) {
        const found = main.find(page, name);
        testCase.verify(found, "no " + name);
        return found;
    }

    function snackbars() {
        return TestSupport.snackbars(Snackbar).slice(main.snackbarsBefore).map(entry => entry.name);
    }

    TestCase {
        id: testCase

        name: "GamePage"
        when: windowShown

        function init() {
            // No pointer left over a control from the test before.
            mouseMove(main, main.width - 1, main.height - 1);
            main.resetWindow();
            GamePageController.reset();
            TrackManager.reset();
            AppController.reset();
            SysMonController.available = true;
            SysMonController.enabled = false;
            ZodAvevaController.disableWinPerfCounters = false;
            ZodAvevaController.restartRequests = 0;
            main.snackbarsBefore = TestSupport.snackbars(Snackbar).length;
            main.ftueEvents = [];
            main.tutorialEndsOnApply = false;
        }

        function test_opening_rechecks_ipv6_once() {
            const page = open();
            compare(GamePageController.calls, ["recheckIPv6Availability()"]);
        }

        function test_body_follows_the_route_state_data() {
            return [
                { tag: "no route", enabled: false, pending: false, diagram: false, unavailable: false, empty: false,
                  shows: "noRoute" },
                { tag: "route applied", enabled: true, pending: false, diagram: true, unavailable: false, empty: false,
                  shows: "diagram" },
                { tag: "route chosen, not applied", enabled: true, pending: true, diagram: true, unavailable: false,
                  empty: false, shows: "diagram" },
                { tag: "chosen, diagram hidden", enabled: false, pending: true, diagram: false, unavailable: false,
                  empty: false, shows: "noRoute" },
                { tag: "server unavailable", enabled: true, pending: false, diagram: true, unavailable: true, empty: false,
                  shows: "unavailable" },
                { tag: "unavailable and no route", enabled: false, pending: false, diagram: false, unavailable: true,
                  empty: true, shows: "unavailable" },
                { tag: "empty state only", enabled: true, pending: false, diagram: false, unavailable: false, empty: true,
                  shows: "blank" }
            ];
        }

        function test_body_follows_the_route_state(data) {
            GamePageController.appEnabled = data.enabled;
            GamePageController.hasRoute = data.enabled;
            GamePageController.diagramVisible = data.diagram;
            GamePageController.serverUnavailable = data.unavailable;
            GamePageController.showEmptyState = data.empty;
            main.resetRouteSettings = data.pending;
            const page = open();
            compare(part(page, "diagram").visible, data.shows === "diagram");
            compare(part(page, "emptyRectangle").visible, data.shows !== "diagram");
            compare(part(page, "emptyStateServerUnavailable").visible, data.shows === "unavailable");
            compare(part(page, "emptyStateNoRouteSelected").visible, data.shows === "noRoute");
            compare(part(page, "backgroundDisableRectangle").visible, data.enabled && !data.pending);
            compare(page.movingGradientAnimation, data.pending || !data.enabled);
            // The main area's height follows the controller's diagram flag, not the diagram's own visibility.
            compare(part(page, "mainlyRect").height, data.diagram ? part(page, "diagram").implicitHeight : 402);
        }

        function test_empty_area_is_smaller_on_a_compact_window() {
            main.resizeAspectRatio = 0.75;
            const page = open();
            fuzzyCompare(part(page, "emptyRectangle").height, 215.07, 0.01);
        }

        function test_empty_state_links() {
            GamePageController.serverUnavailable = true;
            const page = open();
            part(page, "emptyStateServerUnavailable").linkActivatedAction();
            compare(main.pagesLoader.navigations.length, 1);
            const navigation = main.pagesLoader.navigations[0];
            compare(navigation.name, "RegionSelection");
            compare(navigation.data, { appId: 7, gameName: "Demo Arena", category: "Shooter" });
            part(page, "emptyStateNoRouteSelected").linkActivatedAction();
            compare(main.tutorialStarts, ["game_page_empty_state"]);
        }

        function test_session_timer_data() {
            const tutorialTime = Qt.formatTime(new Date(4320 * 1000), "mm:ss");
            return [
                { tag: "no session", session: "", unavailable: false, tutorial: false, shown: false },
                { tag: "running", session: "05:07", unavailable: false, tutorial: false, shown: true, text: "05:07", dot: "#22eba3" },
                { tag: "paused", session: "05:07", unavailable: true, tutorial: false, shown: true, text: "Paused", dot: "#eb8322" },
                { tag: "unavailable, no session", session: "", unavailable: true, tutorial: false, shown: true, text: "Paused",
                  dot: "#eb8322" },
                { tag: "tutorial", session: "01:02:03", unavailable: false, tutorial: true, shown: true, text: tutorialTime,
                  dot: "#22eba3" }
            ];
        }

        function test_session_timer(data) {
            GamePageController.appSessionTime = data.session;
            GamePageController.serverUnavailable = data.unavailable;
            GamePageController.appEnabled = true;
            main.isTutorialRunning = data.tutorial;
            const page = open();
            compare(part(page, "timerButton").visible, data.shown);
            if (!data.shown)
                return;
            compare(part(page, "textTimer").text, data.text);
            compare(String(part(page, "indicatorDot").color), data.dot);
        }

        function test_tutorial_time_is_twelve_minutes_in_a_whole_hour_zone() {
            if (new Date(0).getTimezoneOffset() % 60 !== 0)
                skip("this time zone is not a whole number of hours from UTC");
            main.isTutorialRunning = true;
            GamePageController.appSessionTime = "00:01";
            compare(part(open(), "textTimer").text, "12:00");
        }

        function test_disconnect_data() {
            return [
                { tag: "no connection open", active: false, unavailable: false, tutorial: false, calls: ["toggleApp(false)"],
                  warning: false, hidden: true, snackbar: ["routes-disabled"] },
                { tag: "connection open", active: true, unavailable: false, tutorial: false, calls: [], warning: true,
                  hidden: false, snackbar: [] },
                { tag: "server unavailable", active: false, unavailable: true, tutorial: false, calls: [], warning: false,
                  hidden: false, snackbar: [] },
                { tag: "tutorial", active: false, unavailable: false, tutorial: true, calls: [], warning: false,
                  hidden: false, snackbar: [] }
            ];
        }

        function test_disconnect(data) {
            GamePageController.appEnabled = true;
            GamePageController.hasRoute = true;
            GamePageController.serverUnavailable = data.unavailable;
            main.isTutorialRunning = data.tutorial;
            main.activeApps = data.active ? ["Demo Arena"] : [];
            const page = open();
            GamePageController.calls = [];
            const button = part(page, "backgroundDisableRectangle");
            mouseMove(button, 10, 10);
            const tooltip = part(page, "disableToolTip");
            tryCompare(tooltip, "visible", true);
            compare(tooltip.title, data.unavailable ? "Server unavailable"
                                                    : "Disables the optimization setting. May cause disconnection.");
            compare(String(button.color), data.unavailable ? "#242933" : "#212630");
            mouseClick(part(page, "disableButtonMouseArea"));
            compare(GamePageController.calls, data.calls);
            compare(main.modalDisconnectionWarningDialog.active, data.warning);
            compare(!button.visible, data.hidden);
            compare(snackbars(), data.snackbar);
            if (!data.warning)
                return;
            compare(main.modalDisconnectionWarningDialog.item.appName, "Demo Arena");
            main.modalDisconnectionWarningDialog.item.acceptCb();
            compare(GamePageController.calls, ["toggleApp(false)"]);
            verify(!button.visible);
            compare(snackbars(), ["routes-disabled"]);
        }

        function test_disconnect_keeps_the_button_hidden_for_the_page() {
            GamePageController.appEnabled = true;
            GamePageController.hasRoute = true;
            const page = open();
            mouseClick(part(page, "disableButtonMouseArea"));
            GamePageController.appEnabled = true;
            verify(!part(page, "backgroundDisableRectangle").visible);
            compare(page.showDisableButton, false);
        }

        function test_overlay_switch_data() {
            return [
                { tag: "on, monitor enabled", monitor: true, from: false, modal: false, overlay: true, checked: true,
                  event: "true" },
                { tag: "on, monitor off", monitor: false, from: false, modal: true, overlay: false, checked: false,
                  event: "true" },
                { tag: "off", monitor: false, from: true, modal: false, overlay: false, checked: false, event: "false" }
            ];
        }

        function test_overlay_switch(data) {
            SysMonController.enabled = data.monitor;
            GamePageController.overlayEnabled = data.from;
            const page = open();
            const toggle = part(page, "overlayToggleSwitch");
            tryCompare(toggle, "checked", data.from);
            mouseClick(toggle);
            compare(GamePageController.overlayEnabled, data.overlay);
            compare(toggle.checked, data.checked);
            compare(part(page, "modalOverlayConfirm").active, data.modal);
            compare(TrackManager.events.length, 1);
            compare(TrackManager.events[0].event, TrackReasons.OPTIMIZATION_OVERLAY_CLICKED);
            compare(TrackManager.events[0].properties, { "is_enabled": data.event });
        }

        function test_overlay_switch_first_shows_availability_then_the_setting() {
            SysMonController.available = false;
            GamePageController.overlayEnabled = true;
            const page = open();
            tryCompare(part(page, "overlayToggleSwitch"), "checked", true);
        }

        function test_overlay_switch_is_hidden_without_support() {
            GamePageController.supportsOverlay = false;
            const page = open();
            for (const name of ["overlayToggleSwitch", "overlayLabel", "betaBadge", "overlayHelp"])
                verify(!part(page, name).visible, name);
        }

        function test_overlay_activation_data() {
            return [
                { tag: "counters on", countersOff: false, button: "Apply changes", restarts: 0, snackbar: ["overlay-enabled"] },
                { tag: "counters off", countersOff: true, button: "Restart PC to apply changes", restarts: 1, snackbar: [] }
            ];
        }

        function test_overlay_activation(data) {
            ZodAvevaController.disableWinPerfCounters = data.countersOff;
            const page = open();
            const toggle = part(page, "overlayToggleSwitch");
            mouseClick(toggle);
            const loader = part(page, "modalOverlayConfirm");
            verify(loader.active);
            tryCompare(main, "overlay", true);
            const dialog = loader.item;
            compare(dialog.buttonRightText, data.button);
            compare(dialog.closePolicy, 0);
            compare(ZodAvevaController.restartRequests, 0);
            dialog.rightButtonClicked();
            verify(SysMonController.enabled);
            verify(!ZodAvevaController.disableWinPerfCounters);
            compare(ZodAvevaController.restartRequests, data.restarts);
            verify(GamePageController.overlayEnabled);
            verify(toggle.checked);
            verify(!loader.active);
            verify(!main.overlay);
            compare(snackbars(), data.snackbar);
        }

        function test_overlay_activation_cancel_changes_nothing() {
            ZodAvevaController.disableWinPerfCounters = true;
            const page = open();
            mouseClick(part(page, "overlayToggleSwitch"));
            const loader = part(page, "modalOverlayConfirm");
            loader.item.leftButtonClicked();
            verify(!loader.active);
            verify(!main.overlay);
            verify(!SysMonController.enabled);
            verify(ZodAvevaController.disableWinPerfCounters);
            compare(ZodAvevaController.restartRequests, 0);
            verify(!GamePageController.overlayEnabled);
            verify(!part(page, "overlayToggleSwitch").checked);
        }

        function test_route_selection_data() {
            return [
                { tag: "nothing chosen", text: "", automatic: false, community: 0, diagram: false, tutorial: false,
                  label: "Choose a region or server", tag_shown: false },
                { tag: "automatic", text: "Europe", automatic: true, community: 0, diagram: true, tutorial: false,
                  label: "Europe", tag_shown: true, tag_text: "Automatic" },
                { tag: "community", text: "Arena Community", automatic: true, community: 5, diagram: true, tutorial: false,
                  label: "Arena Community", tag_shown: true, tag_text: "Community" },
                { tag: "manual", text: "Frankfurt 3", automatic: false, community: 0, diagram: true, tutorial: false,
                  label: "Frankfurt 3", tag_shown: false },
                { tag: "tutorial", text: "Europe", automatic: true, community: 0, diagram: true, tutorial: true,
                  label: "Choose a region or server", tag_shown: false },
                { tag: "markup from the service", text: "<b>Rome</b>", automatic: false, community: 0, diagram: true,
                  tutorial: false, label: "<b>Rome</b>", tag_shown: false }
            ];
        }

        function test_route_selection(data) {
            GamePageController.routeText = data.text;
            GamePageController.automaticFs = data.automatic;
            GamePageController.communityServerId = data.community;
            GamePageController.diagramVisible = data.diagram;
            main.isTutorialRunning = data.tutorial;
            const page = open();
            const label = part(page, "routesConfigLabelText");
            compare(label.text, data.label);
            compare(label.textFormat, Text.PlainText);
            const tag = part(page, "automaticRectangleLabel");
            compare(tag.visible, data.tag_shown);
            if (data.tag_shown)
                compare(tag.children[0].text, data.tag_text);
            mouseClick(part(page, "step2"));
            compare(main.pagesLoader.navigations.length, 1);
            compare(main.pagesLoader.navigations[0].name, "RegionSelection");
            compare(main.pagesLoader.navigations[0].data,
                    { appId: 7, gameName: "Demo Arena", gameIcon: "image://appicon/7", category: "Shooter" });
            compare(main.ftueEvents, data.tutorial ? ["routeSelectionClicked"] : []);
        }

        function test_long_route_name_gives_way_on_a_crowded_compact_row_data() {
            return [
                { tag: "full window", ratio: 1, row: 600, automatic: false, limited: false },
                { tag: "compact, row of 530", ratio: 0.75, row: 530, automatic: false, limited: false },
                { tag: "compact, crowded", ratio: 0.75, row: 531, automatic: false, limited: true, max: 150 },
                { tag: "compact, crowded, with tag", ratio: 0.75, row: 531, automatic: true, limited: true, max: 77 }
            ];
        }

        function test_long_route_name_gives_way_on_a_crowded_compact_row(data) {
            main.resizeAspectRatio = data.ratio;
            GamePageController.routeText = "A community server with a rather long name in Sao Paulo, Brazil";
            GamePageController.automaticFs = data.automatic;
            GamePageController.diagramVisible = true;
            const page = open();
            const label = part(page, "routesConfigLabelText");
            // The row's other texts are as wide as a longer translation would make them.
            label.secondLineElemSum = data.row;
            if (data.limited) {
                tryCompare(label, "width", data.max);
                verify(label.truncated);
                mouseMove(part(page, "step2"), 20, 20);
                const tooltip = part(page, "routeToolTip");
                tryCompare(tooltip, "visible", true);
                compare(tooltip.title, GamePageController.routeText);
            } else {
                tryCompare(label, "width", label.implicitWidth);
                verify(!label.truncated);
            }
        }

        function test_unavailable_server_widens_the_button_and_explains() {
            GamePageController.routeText = "Rome";
            const page = open();
            const button = part(page, "step2");
            const width = button.width;
            GamePageController.serverUnavailable = true;
            tryCompare(button, "width", width + 20);
            mouseMove(button, 10, 10);
            const tooltip = part(page, "routeToolTip");
            tryCompare(tooltip, "visible", true);
            compare(tooltip.title, "Choose another server");
        }

        function test_redirect_login_data() {
            return [
                { tag: "no launcher", available: false, tutorial: false, shown: false },
                { tag: "launcher", available: true, tutorial: false, shown: true, enabled: true },
                { tag: "tutorial", available: false, tutorial: true, shown: true, enabled: false }
            ];
        }

        function test_redirect_login(data) {
            GamePageController.proxifyLauncherAvailable = data.available;
            main.isTutorialRunning = data.tutorial;
            const page = open();
            const toggle = part(page, "redirectLoginSwitch");
            compare(toggle.visible, data.shown);
            compare(part(page, "redirectLoginText").visible, data.shown);
            if (!data.shown || !data.enabled)
                return;
            GamePageController.calls = [];
            mouseClick(toggle);
            compare(GamePageController.proxifyLauncher, true);
            compare(GamePageController.calls, ["proxifyLauncher=true"]);
        }

        // `ends`: what the controller reports of the optimization's run, in order: a route found
        // ("found"), none ("none"), or the run failed ("failed"). Only the first end counts; the
        // network map's completions of other runs end nothing.
        function test_reoptimize_data() {
            return [
                { tag: "success", confirm: true, ends: ["found"], snackbar: ["routes-optimized"] },
                { tag: "no route found", confirm: true, ends: ["none"], snackbar: ["routes-not-found"] },
                { tag: "failure", confirm: true, ends: ["failed", "found"], snackbar: ["routes-optimization-failed"],
                  says: "The routing library is not ready to measure routes." },
                { tag: "two ends", confirm: true, ends: ["found", "found"], snackbar: ["routes-optimized"] },
                { tag: "not confirmed", confirm: false, ends: ["found"], snackbar: [] }
            ];
        }

        function test_reoptimize(data) {
            GamePageController.diagramVisible = true;
            const page = open();
            const button = part(page, "optimizeroutesButton");
            verify(button.enabled);
            mouseClick(button);
            const dialog = part(page, "dialogOptimize");
            tryCompare(dialog, "opened", true);
            verify(main.overlay);
            GamePageController.calls = [];
            if (data.confirm) {
                dialog.rightButtonClicked();
                compare(GamePageController.calls, ["optimizeRoutes()"]);
                verify(page.isOptimizeRoutesNetworkMap);
                // Until the outcome the button says that it optimizes, and takes no second click.
                compare(part(page, "optimizeRoutesText").text, "Re-optimizing…");
                verify(!button.enabled);
                // Another run's end, failed or not, leaves the round going.
                NetworkMapController.networkMapCompleted(false);
                NetworkMapController.networkMapCompleted(true);
                verify(page.isOptimizeRoutesNetworkMap);
            } else {
                dialog.leftButtonClicked();
                compare(GamePageController.calls, []);
            }
            tryCompare(dialog, "opened", false);
            for (const end of data.ends)
                GamePageController.finishOptimization(end);
            verify(!page.isOptimizeRoutesNetworkMap);
            compare(part(page, "optimizeRoutesText").text, "Re-optimize");
            verify(button.enabled);
            compare(snackbars(), data.snackbar);
            if (data.says !== undefined) {
                const entry = TestSupport.snackbars(Snackbar).slice(main.snackbarsBefore)[0];
                compare(entry.title, "Routes not re-optimized");
                compare(entry.supportText, data.says, "the notice gives the reason");
            }
        }

        function test_reoptimize_and_advanced_settings_are_off_in_the_tutorial() {
            GamePageController.diagramVisible = true;
            main.isTutorialRunning = true;
            const page = open();
            verify(!part(page, "optimizeroutesButton").enabled);
            compare(part(page, "optimizeroutesButton").opacity, 0.5);
            const advanced = part(page, "advancedConfigurationsButton");
            verify(!advanced.enabled);
            mouseClick(advanced);
            verify(!part(page, "popupAdvConfigs").opened);
            mouseMove(part(page, "step5"), 5, 5);
            tryCompare(part(page, "tourToolTip"), "visible", true);
        }

        function test_advanced_settings_button_ignores_the_press_that_closes_its_popup() {
            const page = open();
            const button = part(page, "advancedConfigurationsButton");
            const popup = part(page, "popupAdvConfigs");
            mouseClick(button);
            tryCompare(popup, "opened", true);
            // The press outside the popup closes it; the click on the button must not reopen it.
            mouseClick(button);
            tryCompare(popup, "opened", false);
            verify(!part(page, "mouseAreaAdvConfig").enabled);
            tryCompare(part(page, "mouseAreaAdvConfig"), "enabled", true);
            mouseClick(button);
            tryCompare(popup, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(popup, "opened", false);
        }

        function test_apply_data() {
            return [
                { tag: "automatic, world", automatic: true, continent: "", event: "OPTIMIZATION_AUTO_ROUTES_CONFIG",
                  properties: { "selected_region": "World" } },
                { tag: "automatic, Europe", automatic: true, continent: "EU", event: "OPTIMIZATION_AUTO_ROUTES_CONFIG",
                  properties: { "selected_region": "EU" } },
                { tag: "manual", automatic: false, continent: "", event: "OPTIMIZATION_MANUAL_ROUTES_CONFIG",
                  properties: { "final_service_id": "31", "final_service_name": "Frankfurt 3" } }
            ];
        }

        function test_apply(data) {
            GamePageController.enableApplyRoutes = true;
            GamePageController.automaticFs = data.automatic;
            GamePageController.autoFsContinent = data.continent;
            GamePageController.fsName = "Frankfurt 3";
            GamePageController.continentSet = true;
            main.finalServerId = 31;
            main.resetRouteSettings = true;
            const page = open();
            GamePageController.calls = [];
            mouseClick(part(page, "step6"));
            compare(GamePageController.calls, ["continentSet=false", "applyRoutes()"]);
            verify(!main.resetRouteSettings);
            compare(main.pagesLoader.navigations.length, 1);
            compare(main.pagesLoader.navigations[0].name, "ConnectionPage");
            // Cleared before the navigation, or the shell would ask about unapplied changes.
            verify(!main.pagesLoader.navigations[0].resetRouteSettings);
            compare(snackbars(), ["gamepage-routes-applied"]);
            compare(TrackManager.events.length, 1);
            compare(TrackManager.events[0].event, TrackReasons[data.event]);
            compare(TrackManager.events[0].appId, 7);
            compare(TrackManager.events[0].properties, data.properties);
        }

        function test_apply_refused_keeps_the_page_and_its_pending_change() {
            GamePageController.enableApplyRoutes = true;
            GamePageController.applyResult = false;
            GamePageController.continentSet = true;
            main.resetRouteSettings = true;
            const page = open();
            mouseClick(part(page, "step6"));
            compare(main.pagesLoader.navigations, []);
            verify(main.resetRouteSettings);
            verify(GamePageController.continentSet);
            compare(snackbars(), ["gamepage-routes-not-applied"]);
            compare(TrackManager.events, []);
        }

        // An Apply whose routes the controller is still measuring: the button says so and takes
        // no click, and the page stays; the answer then leads to the connections page, or keeps
        // the page with its change waiting.
        function test_apply_waits_for_the_routes_data() {
            return [
                { tag: "a route", applied: true, navigations: 1, snackbars: ["gamepage-routes-applied"], pending: false },
                { tag: "no route", applied: false, navigations: 0, snackbars: ["gamepage-routes-not-applied"], pending: true }
            ];
        }

        function test_apply_waits_for_the_routes(data) {
            GamePageController.enableApplyRoutes = true;
            GamePageController.applyAnswersLater = true;
            GamePageController.continentSet = true;
            main.resetRouteSettings = true;
            const page = open();
            const button = part(page, "step6");
            mouseClick(button);
            verify(GamePageController.routesMeasuring);
            compare(part(page, "applyRoutesLabel").text, "Measuring routes…");
            verify(!button.enabled, "a second Apply while the first measures");
            tryVerify(() => String(part(page, "innerRectGradient").color) === "#242933", 1000, "the disabled face");
            mouseMove(button, 5, 5);
            tryCompare(part(page, "applyToolTip"), "visible", true);
            compare(part(page, "applyToolTip").title,
                    "The routes of your choice are being measured: the game is routed once one is found.");
            compare(main.pagesLoader.navigations, []);
            compare(snackbars(), []);
            compare(TrackManager.events, []);
            if (data.applied)
                verify(TestSupport.saveWindowImage(page, "apply_measuring_routes.png"));

            GamePageController.finishApply(data.applied);
            compare(part(page, "applyRoutesLabel").text, "Apply routes");
            compare(main.pagesLoader.navigations.length, data.navigations);
            compare(snackbars(), data.snackbars);
            compare(main.resetRouteSettings, data.pending);
            compare(GamePageController.continentSet, data.pending);
            compare(TrackManager.events.length, data.applied ? 1 : 0);
        }

        // The same wait behind the proxy's dialog: it stays open, saying that it measures, until
        // the answer.
        function test_apply_through_the_proxy_dialog_waits_for_the_routes() {
            AppController.proxyRunning = false;
            GamePageController.enableApplyRoutes = true;
            GamePageController.applyAnswersLater = true;
            main.resetRouteSettings = true;
            const page = open();
            mouseClick(part(page, "step6"));
            const loader = part(page, "modalProxyDisabled");
            tryVerify(() => loader.item && loader.item.opened);
            const confirm = main.find(loader.item.footer, "proxyDisabledConfirm");
            mouseClick(confirm);
            compare(AppController.proxyStarts, 1);
            verify(GamePageController.routesMeasuring);
            verify(loader.item.opened, "the dialog closes before the routes are known");
            verify(!confirm.enabled);
            compare(main.find(confirm, "proxyDisabledConfirmText").text, "Measuring routes…");
            compare(main.pagesLoader.navigations, []);
            GamePageController.finishApply(true);
            tryCompare(loader, "active", false);
            compare(main.pagesLoader.navigations.length, 1);
            compare(main.pagesLoader.navigations[0].name, "ConnectionPage");
            compare(snackbars(), ["proxy-disabled-routes-applied"]);
        }

        // While the dialog waits for the routes it keeps the window covered, the page beneath
        // out of reach, and its Cancel, which ends the controller's Apply; an end of the Apply
        // from elsewhere closes it as well. The page keeps its change waiting.
        function test_the_proxy_dialog_keeps_the_cover_and_its_cancel_while_it_waits_data() {
            return [
                { tag: "cancelled", cancel: true, snackbars: [] },
                { tag: "ended elsewhere", cancel: false, snackbars: ["proxy-disabled-routes-not-applied"] }
            ];
        }

        function test_the_proxy_dialog_keeps_the_cover_and_its_cancel_while_it_waits(data) {
            AppController.proxyRunning = false;
            GamePageController.enableApplyRoutes = true;
            GamePageController.applyAnswersLater = true;
            main.resetRouteSettings = true;
            const page = open();
            mouseClick(part(page, "step6"));
            const loader = part(page, "modalProxyDisabled");
            tryVerify(() => loader.item && loader.item.opened);
            mouseClick(main.find(loader.item.footer, "proxyDisabledConfirm"));
            verify(GamePageController.routesMeasuring);
            verify(main.overlay, "the window's cover went while the dialog waits");
            const cancel = main.find(loader.item.footer, "proxyDisabledCancel");
            verify(cancel.enabled, "no way out while it waits");
            if (data.cancel)
                mouseClick(cancel);
            else
                GamePageController.finishApply(false, "The game's routing was switched off meanwhile.");
            tryCompare(loader, "active", false);
            verify(!main.overlay);
            verify(!GamePageController.routesMeasuring);
            compare(GamePageController.calls.indexOf("cancelApplyRoutes()") >= 0, data.cancel);
            compare(main.pagesLoader.navigations, []);
            verify(main.resetRouteSettings, "the change no longer waits to be applied");
            compare(snackbars(), data.snackbars);
        }

        function test_apply_with_the_proxy_off_asks_first_data() {
            return [
                { tag: "outside the tutorial", tutorial: false, pending: false },
                { tag: "last tutorial step", tutorial: true, pending: true }
            ];
        }

        function test_apply_with_the_proxy_off_asks_first(data) {
            AppController.proxyRunning = false;
            GamePageController.enableApplyRoutes = true;
            main.isTutorialRunning = data.tutorial;
            main.tutorialEndsOnApply = true;
            main.resetRouteSettings = true;
            const page = open();
            GamePageController.calls = [];
            mouseClick(part(page, "step6"));
            const loader = part(page, "modalProxyDisabled");
            verify(loader.active);
            compare(loader.item.openFtueCompletionModalAfterSuccess, data.pending);
            compare(main.pendingFtueCompletionModalAfterApplySuccess, data.pending);
            verify(main.resetRouteSettings);
            compare(GamePageController.calls, []);
            compare(TrackManager.events, []);
            loader.item.close();
            tryCompare(loader, "active", false);
            verify(!main.pendingFtueCompletionModalAfterApplySuccess);
        }

        function test_apply_in_the_tutorial_data() {
            return [
                { tag: "last step", ends: true, applied: true, completion: true },
                { tag: "another step", ends: false, applied: false, completion: false }
            ];
        }

        function test_apply_in_the_tutorial(data) {
            main.isTutorialRunning = true;
            main.tutorialEndsOnApply = data.ends;
            const page = open();
            verify(part(page, "step6").enabled);
            GamePageController.calls = [];
            mouseClick(part(page, "step6"));
            compare(main.ftueEvents, ["applyRoutesClicked"]);
            compare(GamePageController.calls.indexOf("applyRoutes()") >= 0, data.applied);
            compare(main.shouldShowFtueCompletionModal, data.completion);
            compare(snackbars(), []);
            compare(main.pagesLoader.navigations.length, data.applied ? 1 : 0);
        }

        function test_apply_button_look_data() {
            return [
                { tag: "disabled", enabled: false, pending: false, connected: false, face: "#242933", tooltip: true, ring: true },
                { tag: "enabled, pending", enabled: true, pending: true, connected: true, face: "#f52929", tooltip: false, ring: true },
                { tag: "enabled, connected", enabled: true, pending: false, connected: true, face: "#f52929", tooltip: false, ring: false }
            ];
        }

        function test_apply_button_look(data) {
            GamePageController.enableApplyRoutes = data.enabled;
            GamePageController.appEnabled = data.connected;
            main.resetRouteSettings = data.pending;
            const page = open();
            const button = part(page, "step6");
            const face = part(page, "innerRectGradient");
            // The face's colour changes are animated.
            tryVerify(() => String(face.color) === data.face, 1000, "face " + face.color);
            compare(face.width, data.ring ? button.width - 4 : button.width);
            mouseMove(button, 5, 5);
            if (data.tooltip)
                tryCompare(part(page, "applyToolTip"), "visible", true);
            else
                compare(part(page, "applyToolTip").visible, false);
        }

        // The ring's sweep runs for as long as there is something to apply and the button shows
        // it, pass after pass (past the third as well); disabled (all stops share one colour) or
        // hidden the button stops it, so that the page draws nothing for it, and it runs again when
        // it comes to be wanted.
        function test_apply_sweep_runs_while_wanted_data() {
            return [
                { tag: "disabled, then enabled again", pause: function (page) { GamePageController.enableApplyRoutes = false; },
                  resume: function (page) { GamePageController.enableApplyRoutes = true; } },
                { tag: "hidden, then shown again", pause: function (page) { page.visible = false; },
                  resume: function (page) { page.visible = true; } }
            ];
        }

        function test_apply_sweep_runs_while_wanted(data) {
            GamePageController.enableApplyRoutes = true;
            main.resetRouteSettings = true;
            const page = open();
            verify(page.movingGradientAnimation);
            const sweep = part(page, "applySweep");
            const first = part(page, "gradientBorder").gradient.stops[0];
            // A pass ends with the first stop at 1 and the next starts it at -0.5 again.
            let passes = 0;
            let last = first.position;
            const count = function () {
                if (first.position < last)
                    ++passes;
                last = first.position;
            };
            // Looked at every few frames: a pass lasts a second.
            tryVerify(() => { count(); return passes >= 4; }, 30000, "the sweep goes on past its third pass");
            verify(sweep.running);
            data.pause(page);
            verify(!sweep.running, "stopped");
            data.resume(page);
            verify(sweep.running, "running again");
        }

        // Nobody at the program (no input for the idle interval, a short one here): the sweep
        // rests where it stands, and the next input brings it back.
        function test_apply_sweep_rests_while_nobody_is_there() {
            GamePageController.enableApplyRoutes = true;
            main.resetRouteSettings = true;
            const page = open();
            const sweep = part(page, "applySweep");
            tryVerify(() => sweep.running && !sweep.paused, 5000, "the sweep calls for attention");
            try {
                UserPresence.idleInterval = 200;
                tryVerify(() => sweep.paused, 5000, "the sweep rests once nobody is there");
                verify(sweep.running, "paused, not stopped: it goes on from where it stands");
                mouseMove(page, 5, 5);
                verify(!sweep.paused, "the next input brings it back");
            } finally {
                UserPresence.idleInterval = 0;
            }
        }

        function test_apply_sweep_waits_for_the_enabled_button() {
            main.resetRouteSettings = true;
            const page = open();
            verify(page.movingGradientAnimation);
            verify(!part(page, "applySweep").running, "disabled, one colour: nothing to sweep");
            mouseMove(part(page, "step6"), 5, 5);
            verify(!part(page, "applySweep").running, "the pointer over the disabled button");
        }

        function test_reset_data() {
            return [
                { tag: "confirmed", confirm: true },
                { tag: "cancelled", confirm: false }
            ];
        }

        function test_reset(data) {
            GamePageController.appEnabled = true;
            GamePageController.hasRoute = true;
            GamePageController.overlayEnabled = true;
            SysMonController.enabled = true;
            GamePageController.continentSet = true;
            main.resetRouteSettings = true;
            const page = open();
            tryCompare(part(page, "overlayToggleSwitch"), "checked", true);
            GamePageController.calls = [];
            mouseClick(part(page, "buttonResetConfigs"));
            const dialog = part(page, "modalConfirmation");
            tryCompare(dialog, "opened", true);
            verify(main.overlay);
            if (!data.confirm) {
                dialog.leftButtonClicked();
                tryCompare(main, "overlay", false);
                compare(GamePageController.calls, []);
                verify(main.resetRouteSettings);
                return;
            }
            dialog.rightButtonClicked();
            compare(GamePageController.calls, ["resetSettings()", "continentSet=false", "toggleApp(false)",
                                               "overlayEnabled=false"]);
            verify(!main.resetRouteSettings);
            verify(!page.showDisableButton);
            verify(!part(page, "overlayToggleSwitch").checked);
            compare(snackbars(), ["gamepage-settings-reset"]);
            compare(TrackManager.events.length, 1);
            compare(TrackManager.events[0].event, TrackReasons.OPTIMIZATION_RESET_CONFIG_CLICKED);
            compare(TrackManager.events[0].properties, { "screen_name": "game_page" });
            tryCompare(dialog, "opened", false);
        }

        function test_back_data() {
            return [
                { tag: "nothing pending", pending: false, asks: false },
                { tag: "pending change", pending: true, asks: true }
            ];
        }

        function test_back(data) {
            main.resetRouteSettings = data.pending;
            GamePageController.continentSet = true;
            const page = open();
            page.backButtonClicked();
            const dialog = part(page, "dialogConfirmation");
            if (!data.asks) {
                compare(main.pagesLoader.goBacks, 1);
                verify(!dialog.opened);
                return;
            }
            compare(main.pagesLoader.goBacks, 0);
            tryCompare(dialog, "opened", true);
            dialog.leftButtonClicked();
            tryCompare(dialog, "opened", false);
            verify(main.resetRouteSettings);
            compare(main.pagesLoader.goBacks, 0);
            page.backButtonClicked();
            tryCompare(dialog, "opened", true);
            dialog.rightButtonSetRoutesClicked();
            verify(!GamePageController.continentSet);
            verify(!main.resetRouteSettings);
            compare(main.pagesLoader.goBacks, 1);
            compare(GamePageController.calls.indexOf("applyRoutes()"), -1);
        }

        function test_community_server_preselection_data() {
            return [
                { tag: "not asked", asked: 0, current: 3, writes: [], pending: false },
                { tag: "already chosen", asked: 7, current: 7, writes: [], pending: false },
                { tag: "another one", asked: 7, current: 3, writes: ["communityServerId=7"], pending: true }
            ];
        }

        function test_community_server_preselection(data) {
            GamePageController.communityServerId = data.current;
            const page = open({ communityServerId: data.asked });
            GamePageController.calls = [];
            GamePageController.fsInfoLoaded();
            compare(GamePageController.calls, data.writes);
            compare(main.resetRouteSettings, data.pending);
            // Once per page: a reload later selects nothing again.
            GamePageController.communityServerId = 3;
            GamePageController.calls = [];
            GamePageController.fsInfoLoaded();
            compare(GamePageController.calls, []);
        }

        function test_reset_skips_one_preselection() {
            GamePageController.communityServerId = 3;
            const page = open({ communityServerId: 7 });
            mouseClick(part(page, "buttonResetConfigs"));
            // The reset's reload reports fsInfoLoaded inside resetSettings(): no preselection then.
            part(page, "modalConfirmation").rightButtonClicked();
            compare(GamePageController.communityServerId, 3);
            verify(!page.preventCsPreselection);
            GamePageController.fsInfoLoaded();
            compare(GamePageController.communityServerId, 7);
        }

        function test_scrolling_starts_above_the_page_area_less_40() {
            const page = open();
            const content = part(page, "headerCard").parent;
            pageArea.height = content.height + 40;
            verify(!page.scrollEnabled);
            pageArea.height = content.height + 39;
            verify(page.scrollEnabled);
            pageArea.height = 860;
        }
    }
}
