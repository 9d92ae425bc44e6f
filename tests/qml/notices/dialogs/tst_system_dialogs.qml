import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import SystemDialogsTest
import "../../support"
import "../../pages/performance_boost"

// The core's error dialogs of the system, row by row of the table of notices, page by page: each
// way makes the system refuse the answer the dialog follows (logind's polkit refusing the
// restart or no agent to ask, the X server's keyboard held, this desktop's autostart folder
// refusing the entry, no browser, the power profiles daemon refusing its hold, the user's service
// manager refusing a tweak, the graphics driver refusing its files), the user
// acts on the page as on the window, and the dialog of the row's name must show with the reason
// that was refused, with no success of its name.
TestCase {
    id: tc

    name: "SystemDialogs"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    BoostFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    property bool busesStarted: false

    function initTestCase() {
        // This system's facilities behind the boost page's switches and the restart, on buses of
        // the bench's own, before the program makes its controllers.
        BoostTestbench.clearErrorDialogs();
        tc.busesStarted = BoostTestbench.usePowerProfilesDaemon() && BoostTestbench.useLogind()
                && BoostTestbench.useFileIndexers("absent", false);
        BoostTestbench.useAmdgpuCard(true);
        SystemDialogsTest.serveBrowser(true);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        flow.closeDialogs();
        shell.stop();
    }

    function dialog() {
        return shell.find("modalDialogForErrorInterface");
    }

    // Closes the core's dialogs with their button, as a user does, until none is left.
    function closeErrorDialogs() {
        const loader = tc.dialog();
        for (let i = 0; i < 20 && loader.active; ++i) {
            tryVerify(function () { return loader.status === Loader.Ready && loader.item; }, shell.patience);
            const button = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
            if (button && button.visible)
                mouseClick(button);
            else
                loader.item.close();
            tryVerify(function () { return !loader.item || !loader.item.opened || loader.active; }, shell.patience);
            wait(50);
        }
        VelquorTest.clearCoreDialogs();
        tryVerify(function () { return !shell.main.overlay; }, shell.patience, "no cover left");
    }

    // --- General settings -----------------------------------------------------------------

    function settingsRow(key) {
        return shell.find("configLine_" + key);
    }

    function settingsSwitch(toggle) {
        const handler = shell.findByObjectName(toggle, "AsyncChangeHandler");
        verify(handler && handler.visible, "the switch writes through the controller");
        handler.handleDialogConfirmation();
        toggle.change("", false);
    }

    function confirm(loaderName) {
        const loader = shell.find(loaderName);
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, loaderName + " opens");
        const yes = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
        shell.clickSettled(yes, function () { return !loader.active; }, loaderName + " goes");
    }

    function scrollSettingsTo(item) {
        const flick = shell.pagesLoader.item.flickable;
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                              item.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2));
    }

    function writesSettled() {
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
    }

    // The shortcut that restarts the connections, switched on and confirmed.
    function applyShortcut() {
        if (GeneralSettingsController.hotkeyToStop) {
            GeneralSettingsController.asyncSetProperty("hotkeyToStop", false, null);
            tryVerify(function () { return !GeneralSettingsController.hotkeyToStop; }, shell.patience);
        }
        const toggle = shell.find("hotkeyToggleSwitch");
        tryVerify(function () { return !toggle.checked; }, shell.patience, "the shortcut's switch reads off");
        tc.settingsSwitch(toggle);
        tc.confirm("modalApplyHotkey");
    }

    // "Launch when you log in" off, as the simulated entries take it.
    function startupOff() {
        if (GeneralSettingsController.startAutomatically) {
            GeneralSettingsController.startAutomatically = false;
            tryCompare(GeneralSettingsController, "startAutomatically", false);
        }
    }

    // "Launch when you log in" switched on.
    function switchStartupOn() {
        const line = tc.settingsRow("startAutomatically");
        tc.scrollSettingsTo(line);
        tc.settingsSwitch(shell.findByObjectName(line, "toggleSwitch"));
        tc.writesSettled();
    }

    // A Windows system's network reset, then the Restart its notice offers.
    function resetNetworkThenRestart() {
        const button = shell.find("resetNetworkButton");
        tc.scrollSettingsTo(button);
        const loader = shell.find("modalResetNetworkSettings");
        shell.clickSettled(button, function () { return loader.item && loader.item.opened; }, "the reset dialog opens");
        tc.confirm("modalResetNetworkSettings");
        tryVerify(function () { return shell.main.isToastVisible && spy.named("network-reset-restart").length > 0; },
                  shell.patience, "the restart's notice");
        const toast = flow.find("toastMessage");
        tryVerify(function () { return flow.find("actionButton", toast) !== null; }, shell.patience, "its button");
        flow.click(flow.find("actionButton", toast));
    }

    // --- PC boost --------------------------------------------------------------------------

    function boostSwitch(key) {
        flow.open(0);
        const toggle = flow.toggleOf(key);
        verify(toggle, "the card of " + key);
        flow.page.scrollPageTo(flow.card(key));
        shell.waitForIdle();
        tryVerify(function () { return toggle.enabled; }, shell.patience, key + " is offered");
        verify(!toggle.checked, key + " starts off");
        flow.click(toggle);
    }

    // A tweak whose change needs a restart, then the Restart its notice offers.
    function coreParkingThenRestart() {
        shell.main.needsRestartToast = false;
        tc.boostSwitch("disableCoreParking");
        tryCompare(shell.main, "needsRestartToast", true, shell.patience, "the restart notice");
        const toast = flow.find("toastMessage");
        tryVerify(function () { return flow.find("actionButton", toast) !== null; }, shell.patience, "its button");
        flow.click(flow.find("actionButton", toast));
    }

    function switchBoostOff(key) {
        flow.closeDialogs();
        if (ZodAvevaController[key]) {
            flow.open(0);
            flow.page.scrollPageTo(flow.card(key));
            shell.waitForIdle();
            flow.click(flow.toggleOf(key));
            tryVerify(function () { return !ZodAvevaController[key]; }, shell.patience, key + " off again");
        }
    }

    // --- routing --------------------------------------------------------------------------

    function powerSwitch() {
        return shell.find("powerSwitch");
    }

    // Routing off by the switch, with nothing covering the window.
    function stopRouting() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        shell.dismissStartupPrompts();
        tryVerify(function () { return tc.powerSwitch().checked && tc.powerSwitch().enabled; }, shell.patience);
        mouseClick(tc.powerSwitch());
        tryVerify(function () { return !AppController.proxyRunning; }, shell.patience, "routing stops");
        tryVerify(function () { return !shell.main.overlay && !shell.main.blur; }, shell.patience);
    }

    // The switch, then the Restart that the packet filter's pending restart asks for.
    function startThenRestart() {
        mouseClick(tc.powerSwitch());
        const loader = tc.dialog();
        tryVerify(function () {
            return loader.active && loader.item && loader.item.opened && loader.headerText === "Restart needed";
        }, shell.patience, "the restart the driver needs is asked for");
        const restart = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
        verify(restart && restart.visible, "its Restart button");
        mouseClick(restart);
    }

    function startRoutingAgain() {
        SystemDialogsTest.setPacketFilterAwaitingRestart(false);
        SystemDialogsTest.setSimulatedRestart(false, "");
        verify(VelquorTest.setFlowFilterDriver(true));
        tc.closeErrorDialogs();
        shell.dismissStartupPrompts();
        verify(AppController.startProxy());
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
    }

    function needsBuses() {
        if (!tc.busesStarted)
            skip("no message bus can start here for the stand-ins of logind, the power profiles daemon and the user's service manager");
    }

    // --- the ways -----------------------------------------------------------------------------

    // By name, the states a user meets in which the system refuses the dialog's answer, per page:
    // `refuse` sets the state up, `act` is the user's step, `restore` undoes the state; `carries`
    // is the system's reason as the dialog must give it, where the row's reason is not all.
    readonly property string notAuthorised: "The system did not authorise the restart."
    readonly property string noAgent: "no authentication agent runs to ask for it"
    readonly property var ways: ({
        "restart-failed": [
            { page: "settings", state: "logind's polkit refuses the restart", carries: tc.notAuthorised,
              refuse: function () {
                  tc.needsBuses();
                  BoostTestbench.setLogindPolkit("denies");
                  VelquorTest.setWindowsSystem(true);
                  shell.navigate("views/HomePage/HomePage", "HomePage");
                  shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
              },
              act: tc.resetNetworkThenRestart,
              restore: function () {
                  VelquorTest.setWindowsSystem(false);
                  BoostTestbench.setLogindPolkit("allows");
                  shell.main.closeToasts();
              } },
            { page: "settings", state: "no polkit agent asks for the password", carries: tc.noAgent,
              refuse: function () {
                  tc.needsBuses();
                  BoostTestbench.setLogindPolkit("no_agent");
                  VelquorTest.setWindowsSystem(true);
                  shell.navigate("views/HomePage/HomePage", "HomePage");
                  shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
              },
              act: tc.resetNetworkThenRestart,
              restore: function () {
                  VelquorTest.setWindowsSystem(false);
                  BoostTestbench.setLogindPolkit("allows");
                  shell.main.closeToasts();
              } },
            { page: "routing", state: "no helper, a restart pending, and no polkit agent asks for the password",
              carries: tc.noAgent,
              refuse: function () {
                  tc.stopRouting();
                  verify(VelquorTest.setFlowFilterDriver(false));
                  verify(SystemDialogsTest.setSimulatedRestart(true, "no_agent"));
                  verify(SystemDialogsTest.setPacketFilterAwaitingRestart(true), "a restart pending");
              },
              act: tc.startThenRestart,
              restore: tc.startRoutingAgain },
            { page: "routing", state: "no helper, a restart pending, and the login manager not running",
              carries: "is not running",
              refuse: function () {
                  tc.stopRouting();
                  verify(VelquorTest.setFlowFilterDriver(false));
                  verify(SystemDialogsTest.setSimulatedRestart(true, "login_manager_not_running"));
                  verify(SystemDialogsTest.setPacketFilterAwaitingRestart(true), "a restart pending");
              },
              act: tc.startThenRestart,
              restore: tc.startRoutingAgain },
            { page: "boost", state: "logind's polkit refuses the restart", carries: tc.notAuthorised,
              refuse: function () { tc.needsBuses(); BoostTestbench.setLogindPolkit("denies"); },
              act: tc.coreParkingThenRestart,
              restore: function () {
                  BoostTestbench.setLogindPolkit("allows");
                  shell.main.closeToasts();
                  shell.main.needsRestartToast = false;
                  tc.switchBoostOff("disableCoreParking");
              } },
            { page: "boost", state: "no polkit agent asks for the password", carries: tc.noAgent,
              refuse: function () { tc.needsBuses(); BoostTestbench.setLogindPolkit("no_agent"); },
              act: tc.coreParkingThenRestart,
              restore: function () {
                  BoostTestbench.setLogindPolkit("allows");
                  shell.main.closeToasts();
                  shell.main.needsRestartToast = false;
                  tc.switchBoostOff("disableCoreParking");
              } }
        ],
        "hot-key-error": [
            { page: "settings", state: "another client of the X server holds the keys",
              refuse: function () { verify(SystemDialogsTest.refuseHotKeys("held")); },
              act: tc.applyShortcut,
              restore: function () { SystemDialogsTest.refuseHotKeys(""); } },
            { page: "settings", state: "no keyboard service", carries: "this system has no keyboard service to bind it with",
              refuse: function () { verify(SystemDialogsTest.refuseHotKeys("unsupported")); },
              act: tc.applyShortcut,
              restore: function () { SystemDialogsTest.refuseHotKeys(""); } }
        ],
        "startup-entry-refused": [
            { page: "settings", state: "the autostart entry cannot be written",
              carries: "Cannot save the logon entry: Filename refers to a directory",
              refuse: function () { tc.startupOff(); verify(SystemDialogsTest.useRefusingAutostart("entry")); },
              act: tc.switchStartupOn,
              restore: function () { SystemDialogsTest.useRefusingAutostart(""); } },
            { page: "settings", state: "the autostart folder cannot be made",
              carries: "Cannot create the autostart folder",
              refuse: function () { tc.startupOff(); verify(SystemDialogsTest.useRefusingAutostart("folder")); },
              act: tc.switchStartupOn,
              restore: function () { SystemDialogsTest.useRefusingAutostart(""); } }
        ],
        "browser-missing": [
            { page: "links", state: "no browser opens web pages",
              refuse: function () { SystemDialogsTest.serveBrowser(false); },
              act: function () {
                  shell.navigate("views/Help/Help", "Help");
                  const link = shell.find("discordRow");
                  verify(link, "the help page's Discord row");
                  shell.waitForIdle();
                  mouseClick(link);
              },
              restore: function () { SystemDialogsTest.serveBrowser(true); } }
        ],
        "power-plan-refused": [
            { page: "boost", state: "the power profiles daemon's polkit refuses the hold",
              carries: "the system did not authorise it",
              refuse: function () { tc.needsBuses(); BoostTestbench.refusePowerProfileHolds(true); },
              act: function () { tc.boostSwitch("enableUltimatePerfPlan"); },
              restore: function () {
                  BoostTestbench.refusePowerProfileHolds(false);
                  tc.switchBoostOff("enableUltimatePerfPlan");
              } }
        ],
        "system-tweak-refused": [
            { page: "boost", state: "the user's service manager refuses to mask the file indexer",
              carries: "Access denied",
              refuse: function () {
                  tc.needsBuses();
                  BoostTestbench.setTrackerUnit("running");
                  BoostTestbench.refuseTrackerMask(true);
              },
              act: function () { tc.boostSwitch("disableWindowsSearch"); },
              restore: function () {
                  BoostTestbench.refuseTrackerMask(false);
                  tc.switchBoostOff("disableWindowsSearch");
                  BoostTestbench.setTrackerUnit("absent");
              } }
        ],
        "engine-booster-refused": [
            { page: "boost", state: "the game's settings file is not on this computer",
              refuse: function () {
                  verify(SystemDialogsTest.findInstalledGame(5000),
                         "the catalogue's game, installed");
                  SystemDialogsTest.markUnrealEngineGame(5000);
              },
              act: function () { tc.boostSwitch("enableUnrealEngineBooster"); },
              restore: function () {
                  tc.switchBoostOff("enableUnrealEngineBooster");
                  SystemDialogsTest.markUnrealEngineGame(-1);
                  SystemDialogsTest.findInstalledGame(-1);
              } }
        ],
        "gpu-profile-refused": [
            { page: "boost", state: "the amdgpu driver takes no write of its files",
              carries: "Failed to raise the power cap",
              refuse: function () { BoostTestbench.refuseAmdgpuWrites(); },
              act: function () { tc.boostSwitch("enableGpuHighPerformance"); },
              restore: function () { tc.switchBoostOff("enableGpuHighPerformance"); } }
        ]
    })

    function rowsOf(page) {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_system_dialogs");
        verify(table.length > 0, "the table has the system dialogs' rows");
        for (let r = 0; r < table.length; ++r) {
            const found = (tc.ways[table[r].name] || [null]).filter(way => !way || way.page === page);
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: table[r].name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    function refusedWithItsReason(data, home) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        shell.navigate(home[0], home[1]);
        way.refuse();
        spy.clear();
        try {
            way.act();
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows; the window showed " + JSON.stringify(spy.notices));
            const notice = spy.named(row.name, row.type)[0];
            const said = notice.title + "\n" + notice.text;
            const carries = way.carries || row.reason;
            verify(said.indexOf(carries) >= 0, "the dialog carries \"" + carries + "\": " + said);
            compare(spy.named(row.name, "success").length, 0, "and no success of its name");
            // What the spy heard is the dialog on screen.
            tryVerify(function () {
                return tc.dialog().active && (tc.dialog().headerText + "\n" + tc.dialog().bodyText).indexOf(carries) >= 0;
            }, shell.patience, "the dialog is on screen with the reason");
        } finally {
            tc.closeErrorDialogs();
            way.restore();
            spy.closeAll(tc);
            tc.closeErrorDialogs();
        }
    }

    function test_generalSettings_data() { return tc.rowsOf("settings"); }
    function test_generalSettings(data) {
        tc.refusedWithItsReason(data, ["views/GeneralSettings/GeneralSettings.qml", "GeneralSettings"]);
    }

    function test_performanceBoost_data() { return tc.rowsOf("boost"); }
    function test_performanceBoost(data) {
        tc.refusedWithItsReason(data, ["views/HomePage/HomePage", "HomePage"]);
    }

    function test_routing_data() { return tc.rowsOf("routing"); }
    function test_routing(data) {
        tc.refusedWithItsReason(data, ["views/HomePage/HomePage", "HomePage"]);
    }

    function test_links_data() { return tc.rowsOf("links"); }
    function test_links(data) {
        tc.refusedWithItsReason(data, ["views/HomePage/HomePage", "HomePage"]);
    }
}
