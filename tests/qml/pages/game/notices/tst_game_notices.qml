import QtQuick
import QtTest
import velquor
import VelquorTest
import GameTest
import "../../../support"
import "../core"

// Each notice of the game page in the table of notices, with the answer it follows refused as a
// user meets it: routing's helper gone, a new helper refused, no relay reaching the region chosen
// (the service's bridges), the relays leaving the routes' pings unanswered, the settings store
// refusing its writes. The page is driven by its own buttons, no success shows, and a refusal
// carries the reason that was refused.
TestCase {
    id: tc

    name: "GamePageNotices"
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

    readonly property string lost: "The privileged helper velquor-helper has ended, and with it the routing of games."

    function initTestCase() {
        shell.start();
        // The overlay supports the data set's game 36 only through the service's configuration.
        const config = JSON.stringify({ data: [{ key: "win_overlay",
                                                 value: JSON.stringify({ overlay_config: [{ apps: [36] }] }) }] });
        compare(GameTest.testbed(VelquorTest.testbedPort, "POST", "/testbed/remote-config", config), 200);
        verify(GameTest.prepareFlowDriver());
        shell.login();
    }

    function cleanupTestCase() {
        VelquorTest.refuseStorageWrites(false);
        GameTest.resumeRouting();
        flow.finish();
    }

    function proxyOn() {
        if (!AppController.proxyRunning)
            AppController.startProxy();
        tryVerify(() => AppController.proxyRunning, shell.patience, "the proxy runs");
        flow.dismissDialogs();
    }

    // Grouped Arena's North America, whose server no relay reaches, as the region row's click
    // chooses it once measured: such a row never reads measured (no route answers its pings), so
    // its click only asks for a measurement again, and the choice is made as the click would.
    function chooseUnreachableRegion() {
        flow.openGame(5004, "Grouped Arena");
        GamePageController.automaticFs = true;
        GamePageController.setSelectedAutoFsRegion(2, false);
        GamePageController.continentSet = true;
        shell.main.resetRouteSettings = true;
        tryCompare(flow.part("routesConfigLabelText"), "text", "North America");
    }

    // The page's "Apply routes", clicked once it takes a click.
    function clickApply() {
        const apply = flow.part("step6");
        tryVerify(() => apply.enabled && apply.visible, shell.patience, "Apply routes can be clicked");
        flow.closeSnackbars();
        shell.waitForIdle();
        mouseClick(apply);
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

    // Relay Arena routed on its first region, as a user applies it.
    function routedGame() {
        tc.proxyOn();
        flow.openGame(5003, "Relay Arena");
        flow.openRegionPage();
        flow.chooseFirstCustomRegion();
        tc.clickApply();
        shell.waitForPage("ConnectionPage");
        tryVerify(() => GamePageController.appEnabled, shell.patience, "the game is routed");
        flow.openGame(5003, "Relay Arena");
        spy.closeAll(tc);
        spy.clear();
    }

    // The ways a state is played: `refuse` plays it, `act` does what the user does, `restore`
    // leaves it; `before` sets up what the user had. `ends` is the notice that ends the step where
    // the refusal shows under another name.
    readonly property var helperGone: ({
        state: "routing's helper gone",
        before: function () {
            tc.proxyOn();
            flow.openGame(5003, "Relay Arena");
            flow.openRegionPage();
            flow.chooseFirstCustomRegion();
        },
        refuse: function () {
            verify(GameTest.interruptRouting(tc.lost));
            tryVerify(() => AppController.routingInterruption !== "", shell.patience, "routing is interrupted");
        },
        act: function () { tc.clickApply(); },
        restore: function () {
            verify(GameTest.resumeRouting());
            tryCompare(AppController, "routingInterruption", "");
        }
    })
    readonly property string refusedHelper: "A new helper could not be started: The authorisation for the helper was refused (the password question was dismissed). Velquor tries again in 30 s."
    readonly property var helperRefused: Object.assign({}, tc.helperGone, {
        state: "a new helper refused after routing's helper was gone",
        carries: tc.refusedHelper,
        refuse: function () {
            tc.helperGone.refuse();
            verify(GameTest.refuseRoutingResume(tc.refusedHelper));
            tryVerify(() => AppController.routingInterruption.indexOf(tc.refusedHelper) >= 0, shell.patience,
                      "the refusal stands in routing's interruption");
        }
    })
    readonly property var noRelayApply: ({
        state: "no relay reaches the region chosen",
        before: function () {
            tc.proxyOn();
            tc.chooseUnreachableRegion();
        },
        refuse: function () {},
        act: function () { tc.clickApply(); },
        restore: function () {}
    })
    readonly property var noRelayOptimize: ({
        state: "no relay reaches the region chosen",
        before: function () {
            tc.chooseUnreachableRegion();
        },
        refuse: function () {},
        act: function () { tc.clickReoptimize(); },
        restore: function () {}
    })
    readonly property var unsavedReset: ({
        state: "the settings refuse their writes",
        before: tc.routedGame,
        refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
        act: function () {
            flow.click(flow.part("buttonResetConfigs"));
            const dialog = flow.part("modalConfirmation");
            tryVerify(() => dialog.opened, shell.patience, "the reset asks first");
            mouseClick(flow.find(dialog, "rightButton"));
        },
        restore: function () { VelquorTest.refuseStorageWrites(false); }
    })
    readonly property var unsavedDisable: ({
        state: "the settings refuse their writes",
        before: tc.routedGame,
        refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
        act: function () {
            const button = flow.part("disableButtonMouseArea");
            tryVerify(() => button.visible && button.enabled, shell.patience, "the disconnect button");
            flow.click(button);
        },
        restore: function () { VelquorTest.refuseStorageWrites(false); }
    })
    readonly property var unsavedOverlay: ({
        state: "the settings refuse their writes",
        before: function () {
            SysMonController.enabled = false;
            ZodAvevaController.disableWinPerfCounters = false;
            flow.openGame(36, "Desert Realm");
            tryVerify(() => GamePageController.supportsOverlay, shell.patience, "the overlay is offered");
        },
        refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
        act: function () {
            flow.closeSnackbars();
            flow.click(flow.part("overlayToggleSwitch"));
            const loader = flow.part("modalOverlayConfirm");
            tryVerify(() => loader.active && loader.item && loader.item.opened, shell.patience, "the overlay asks first");
            mouseClick(flow.find(loader.item, "rightButton"));
        },
        restore: function () {
            VelquorTest.refuseStorageWrites(false);
            GamePageController.overlayEnabled = false;
            SysMonController.enabled = false;
        }
    })

    property string protocolBefore: ""
    readonly property var silentRelays: ({
        state: "no relay answers the routes' pings",
        before: function () {
            flow.openGame(5003, "Relay Arena");
            GamePageController.automaticFs = false;
            GamePageController.setSelectedStaticFs(100);
            tryVerify(() => GamePageController.routes.length > 0 && GamePageController.routes[0].bsName !== "Auto",
                      shell.patience, "the routes to Frankfurt 1");
            tryVerify(() => flow.part("diagram").visible, shell.patience, "the diagram shows");
        },
        refuse: function () {
            // The relays' own pings (UDP, as the settings offer), which a silent relay leaves
            // unanswered; the system answers an ICMP echo on loopback itself.
            tc.protocolBefore = GeneralSettingsController.upperProtocolForRoutes;
            GeneralSettingsController.upperProtocolForRoutes = "udp";
            compare(VelquorTest.testbed("POST", "/testbed/bridge/silent", "{\"on\":true}").status, 200);
        },
        act: function () {
            // The controller turns away a refresh within a second of its last ping, saying
            // nothing: the click is made again until one waits for its ping's answer.
            const diagram = flow.part("diagram");
            const refresh = flow.part("updateDiagramButton");
            let waiting = false;
            for (let attempt = 0; attempt < 100 && !waiting; ++attempt) {
                mouseClick(refresh);
                waiting = diagram.diagramUpdatePending || spy.notices.length > 0;
                if (!waiting)
                    wait(100);
            }
            verify(waiting, "a refresh the controller takes");
        },
        restore: function () {
            compare(VelquorTest.testbed("POST", "/testbed/bridge/silent", "{\"on\":false}").status, 200);
            GeneralSettingsController.upperProtocolForRoutes = tc.protocolBefore;
            // The lost pings stand in the network map as the relays' last measurement: the
            // relays are measured again, as Re-optimize does, before the next case.
            GamePageController.optimizeRoutes();
            tryVerify(() => !GamePageController.routesOptimizing, shell.patience, "the relays are measured again");
            tryVerify(() => GamePageController.routes.length > 0 && GamePageController.routes[0].bsName !== "Auto"
                      && GamePageController.routes[0].bsPing !== "1000", shell.patience, "the relays answer again");
        }
    })

    readonly property var ways: ({
        "gamepage-routes-applied": [
            Object.assign({ ends: ["gamepage-routes-not-routed", "warning"] }, tc.helperGone),
            Object.assign({}, tc.helperRefused, { ends: ["gamepage-routes-not-routed", "warning"] }),
            Object.assign({ ends: ["gamepage-routes-not-applied", "warning"] }, tc.noRelayApply)
        ],
        "gamepage-routes-not-applied": [tc.noRelayApply],
        "gamepage-routes-not-routed": [tc.helperGone, tc.helperRefused],
        "gamepage-settings-reset": [tc.unsavedReset],
        "routes-disabled": [tc.unsavedDisable],
        "routes-optimized": [
            Object.assign({ ends: ["routes-not-found", "warning"] }, tc.noRelayOptimize),
            Object.assign({}, tc.silentRelays, { ends: ["routes-not-found", "warning"], act: tc.clickReoptimize })
        ],
        "routes-not-found": [tc.noRelayOptimize, Object.assign({}, tc.silentRelays, { act: tc.clickReoptimize })],
        "overlay-enabled": [tc.unsavedOverlay],
        "diagram-updated": [Object.assign({ ends: ["diagram-update-failed", "warning"] }, tc.silentRelays)],
        "diagram-update-failed": [tc.silentRelays]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_game_notices");
        verify(table.length > 0, "the table has this page's rows");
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
        const ends = way.ends || [row.name, row.type === "success" ? "warning" : row.type];
        flow.clearGame();
        flow.closeSnackbars();
        try {
            way.before();
            way.refuse();
            spy.clear();
            way.act();
            const ended = () => spy.named(ends[0], ends[1]).length > 0;
            for (let waited = 0; waited < shell.patience && !ended(); waited += 50)
                wait(50);
            verify(ended(), "the step ends with " + ends.join(" ") + ", heard: "
                   + JSON.stringify(spy.notices.map(notice => notice.name + " " + notice.type)));
            if (row.type === "success") {
                compare(spy.named(row.name, "success").map(notice => notice.title), [],
                        "no success where the answer was refused");
            } else {
                // A state whose refusal has words of its own names them; the row names the rest.
                const reason = way.carries || row.reason;
                const notice = spy.named(row.name, row.type)[0];
                verify((notice.title + "\n" + notice.text).indexOf(reason) >= 0,
                       "the notice carries \"" + reason + "\": " + notice.title + " / " + notice.text);
                compare(spy.notices.filter(notice => notice.type === "success").map(notice => notice.name), [],
                        "no success beside the refusal");
            }
        } finally {
            way.restore();
            spy.closeAll(tc);
            VelquorTest.clearCoreDialogs();
            flow.clearGame();
        }
    }
}
