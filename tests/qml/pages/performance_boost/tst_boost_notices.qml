import QtQuick
import QtTest
import velquor
import Velquor.LayeringSystem
import VelquorTest
import VelquorBoostTest
import "../../support"

// Each notice of the RAM cleaner, DNS and system tweaks tabs in the table of notices, with the
// answer it follows refused (the settings' write; the cleanup with no helper whose start is
// refused, or with the system opening no process; the system's change of the adapters' DNS
// servers, refused, with no polkit agent to ask for the password, or on one adapter; a tweak of
// the performance mode that the service manager or the power plans refuse): the tab is driven by
// clicks, its success never shows, and a refusal carries the reason.
TestCase {
    id: tc

    name: "BoostNotices"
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

    function initTestCase() {
        // The bench points the optimizers at its servers and sets the simulated system up (the
        // system's tools the tweaks run) before the program makes its controllers.
        BoostTestbench.clearErrorDialogs();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // The routine as stored before the step, the tab open on it.
    function routine(type) {
        RamOptimizer.routineType = type;
        RamOptimizer.routineCycle = 12;
        flow.open(1);
        shell.waitForIdle();
    }

    function listed() {
        flow.open(1);
        RamOptimizer.clearExceptions();
        verify(RamOptimizer.addExceptions(["/usr/bin/voice-chat"]));
        tryVerify(function () { return flow.findAll(flow.page, "allowListRow").length === 1; }, shell.patience);
    }

    function removeListed() {
        flow.click(flow.find("deleteButton", flow.findAll(flow.page, "allowListRow")[0]));
    }

    function way(before, act, ends) {
        return { state: "the settings refuse their writes", before: before, act: act, ends: ends,
                 refuse: () => verify(BoostTestbench.refuseRamCleanerWrites(true)),
                 restore: () => verify(BoostTestbench.refuseRamCleanerWrites(false)) };
    }

    // A program ticked in the allow list's drawer, added by its Add button.
    function addFromDrawer() {
        flow.open(1);
        const loader = flow.find("addAppDrawer", flow.page);
        loader.active = true;
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the drawer");
        const drawer = loader.item;
        tryVerify(function () { return flow.findAll(drawer, "processRow").some(r => r.process === "arena-shooter"); },
                  shell.patience, "the game's row");
        const row = flow.findAll(drawer, "processRow").find(r => r.process === "arena-shooter");
        flow.click(flow.find("processCheckBox", row));
        tryCompare(ProcessPicker, "numSelected", 1);
        return drawer;
    }

    function clickAdd() {
        const drawer = flow.find("addAppDrawer", flow.page).item;
        flow.click(flow.find("addButton", drawer));
    }

    // The RAM cleaner's own Clean on its card.
    function clean() {
        flow.open(1);
        flow.click(flow.find("cleanButton", flow.find("ramStatusCard")));
    }

    function cleanupEnds() {
        tryVerify(function () { return !RamOptimizer.optimizationRunning && RamOptimizer.waitingFor === ""; }, 20000,
                  "the cleanup ends");
    }

    // A text on screen that holds `part`.
    function showing(part) {
        return () => flow.texts().some(text => text.indexOf(part) >= 0);
    }

    // No helper runs: Clean starts one, and the system refuses that start as `refusal` says.
    function helperStartRefused(state, refusal) {
        return { state: state, before: () => flow.open(1), ends: tc.showing(refusal),
                 refuse: () => BoostTestbench.runNoHelper(refusal), act: tc.clean,
                 restore: function () { tc.cleanupEnds(); BoostTestbench.releaseCleanupStart(); } };
    }

    // The system opens no running process for the cleanup, and says why.
    function processesRefused(before, act) {
        return { state: "the system refuses the processes' memory", before: before,
                 ends: tc.showing(tc.notPermitted),
                 refuse: () => BoostTestbench.refuseProcessMemory(5, tc.notPermitted), act: act,
                 restore: function () { tc.cleanupEnds(); BoostTestbench.refuseProcessMemory(0, ""); } };
    }

    readonly property string notPermitted: "Operation not permitted: the memory of other processes cannot be reclaimed here."
    readonly property string startRefused: "The authorisation for the helper was refused (the password question was dismissed)."
    readonly property string noPolkit: "Starting the helper needs polkit's daemon (polkitd), which is not running: start it (systemctl start polkit), or start the helper's service."

    // The DNS tab, its servers tested.
    function dnsTested() {
        flow.open(2);
        tryVerify(function () { return !DnsOptimizer.testRunning && !flow.find("dnsOptimizerTab").isTestingDns; }, 15000,
                  "the test ends");
        tryVerify(function () { return !DnsOptimizer.reading && !DnsOptimizer.changeRunning; }, 15000,
                  "the adapters are read");
        verify(BoostTestbench.dnsQueries() > 0, "the servers tested are the bench's, on the loopback");
        shell.waitForIdle();
    }

    function choose(server) {
        const row = flow.findAll(flow.find("dnsListView"), "dnsRow").find(r => r.srv.name === server);
        verify(row, server);
        flow.click(flow.find("chooseButton", row));
    }

    function dnsApplied() {
        tc.dnsTested();
        tc.choose("Cloudflare");
        tryVerify(function () { return DnsOptimizer.optimizedServerInUse && !DnsOptimizer.changeRunning; }, 15000);
    }

    function dnsReset() {
        flow.click(flow.find("resetButton"));
    }

    // The system's refusal of the adapters' DNS servers (`code` as the system answers it) on
    // `adapters`.
    function refusedDns(state, code, adapters, before, act, ends, carries) {
        return { state: state, before: before, act: act, ends: ends, carries: carries,
                 refuse: () => adapters.forEach(id => BoostTestbench.setAdapterWriteError(id, code)),
                 restore: function () {
                     ["eth0", "wlan0"].forEach(id => BoostTestbench.setAdapterWriteError(id, 0));
                     tryVerify(function () { return !DnsOptimizer.changeRunning; }, 10000, "no change runs");
                     if (DnsOptimizer.optimizedServerInUse)
                         tc.dnsReset();
                     tryVerify(function () { return !DnsOptimizer.optimizedServerInUse && !DnsOptimizer.changeRunning; }, 15000);
                 } };
    }

    readonly property var both: ["eth0", "wlan0"]
    readonly property var dnsRefused: ["dns-error", "warning"]
    readonly property string notAuthorised: "The system refused to change the DNS servers: the change needs an administrator's authorisation, which was not given."
    readonly property string noAgent: "nothing on this system could ask for it: no authentication agent of the desktop runs."

    // High performance pressed on the system tweaks tab, and the warning of a network restart
    // accepted where the tab asks it.
    function switchHighPerformance() {
        const tab = flow.find("systemTweaksTab");
        const asks = tab.getCheckPermission("disableEnergyEffEthernet") && !ZodAvevaController.disableEnergyEffEthernet;
        flow.click(flow.find("highPerformanceButton"));
        if (asks) {
            const dialog = flow.find("dialogNetworkConfirmation");
            tryVerify(function () { return dialog.opened; }, 5000, "the network warning opens");
            flow.click(flow.find("rightButton", dialog.footer));
        }
    }

    // The tweaks set back to the default mode by its button, nothing refused any more.
    function backToDefault() {
        tryVerify(function () { return !PerformanceModeSwitch.running; }, 20000, "the switch ends");
        flow.closeDialogs();
        flow.open(0);
        flow.click(flow.find("defaultButton"));
        tryVerify(function () { return !PerformanceModeSwitch.running; }, 20000, "the switch back ends");
        tryCompare(flow.find("systemTweaksTab"), "activeMode", "default", 10000);
        shell.main.needsRestartToast = false;
        shell.main.closeToasts();
    }

    // A tweak of the switch refused by the system as `refuse` plays it; the notice names the tweak
    // with the reason its refusal gave.
    function tweakRefused(state, refuse, restore, carries) {
        return { state: state, before: () => flow.open(0), act: tc.switchHighPerformance, carries: carries,
                 refuse: refuse, restore: function () { restore(); tc.backToDefault(); } };
    }

    readonly property var routineRefused: ["ram-routine-updated", "warning"]
    readonly property var listRefused: ["ram-allow-list-updated", "warning"]

    // How each name's answer is refused (see tst_settings_notices.qml).
    readonly property var ways: ({
        "ram-routine-on": [tc.way(() => tc.routine(RamOptimizer.NotSet),
                                  () => flow.click(flow.find("routineEnablerSwitch")), tc.routineRefused)],
        "ram-routine-off": [tc.way(() => tc.routine(RamOptimizer.AppSessionStarted),
                                   () => flow.click(flow.find("routineEnablerSwitch")), tc.routineRefused)],
        "ram-routine-updated": [tc.way(() => tc.routine(RamOptimizer.AppSessionStarted),
                                       () => flow.click(flow.find("radioOptionTwo")), tc.routineRefused)],
        "ram-allow-list-updated": [tc.way(tc.listed, tc.removeListed, tc.listRefused)],
        "perf-allow-list-updated": [tc.way(tc.addFromDrawer, tc.clickAdd, ["perf-allow-list-updated", "warning"])],
        "ram-cleanup-manual-success": [
            tc.helperStartRefused("no helper runs, and its start is refused", tc.startRefused),
            tc.helperStartRefused("no helper runs, and no polkit daemon starts one", tc.noPolkit),
            tc.processesRefused(() => flow.open(1), tc.clean)
        ],
        // The routine that a game's session starts.
        "ram-cleanup-auto-success": [
            tc.processesRefused(function () {
                RamOptimizer.routineType = RamOptimizer.AppSessionStarted;
                flow.open(1);
            }, () => RamOptimizer.onAppSessionStarted())
        ],
        "dns-applied": [
            tc.refusedDns("the system refuses the authorisation", 5, tc.both, tc.dnsTested,
                          () => tc.choose("Cloudflare"), tc.dnsRefused),
            tc.refusedDns("no polkit agent asks for the password", 740, tc.both, tc.dnsTested,
                          () => tc.choose("Cloudflare"), tc.dnsRefused)
        ],
        "dns-fastest-applied": [
            tc.refusedDns("the system refuses the authorisation", 5, tc.both, tc.dnsTested,
                          () => tc.choose("Google"), tc.dnsRefused)
        ],
        "dns-default-applied": [
            tc.refusedDns("the system refuses the authorisation", 5, tc.both, tc.dnsApplied, tc.dnsReset, tc.dnsRefused)
        ],
        "dns-error": [
            tc.refusedDns("the system refuses the authorisation", 5, tc.both, tc.dnsTested,
                          () => tc.choose("Cloudflare"), tc.dnsRefused),
            tc.refusedDns("no polkit agent asks for the password", 740, tc.both, tc.dnsTested,
                          () => tc.choose("Cloudflare"), tc.dnsRefused, tc.noAgent)
        ],
        "performance-mode-not-all-switched": [
            tc.tweakRefused("the service manager refuses a service's configuration",
                            () => BoostTestbench.refuseServiceConfig("SysMain", true),
                            () => BoostTestbench.refuseServiceConfig("SysMain", false),
                            "Turn off SuperFetch: Failed to switch SuperFetch state"),
            tc.tweakRefused("the system refuses the power plan's activation",
                            () => BoostTestbench.refusePowerPlanActivation(true),
                            () => BoostTestbench.refusePowerPlanActivation(false),
                            "Ultimate performance mode: Failed to optimize Power Plan")
        ],
        "dns-incomplete": [
            tc.refusedDns("one adapter refuses", 5, ["wlan0"], tc.dnsTested, () => tc.choose("Cloudflare"),
                          ["dns-incomplete", "warning"])
        ]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_boost_notices");
        verify(table.length > 0, "the table has this tab's rows");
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
        way.before();
        way.refuse();
        spy.clear();
        try {
            way.act();
            if (row.type === "success") {
                // A notice the spy hears by its name, or (a cleanup's own entry) what it says.
                if (typeof way.ends === "function")
                    tryVerify(way.ends, shell.patience, "the step ends with its refusal");
                else
                    tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; }, shell.patience,
                              "the step ends with " + way.ends.join(" "));
                compare(spy.named(row.name, "success").map(notice => notice.title), [],
                        "no success where the answer was refused");
            } else {
                tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                          row.name + " " + row.type + " shows");
                const notice = spy.named(row.name, row.type)[0];
                const carries = way.carries || row.reason;
                verify((notice.title + "\n" + notice.text).indexOf(carries) >= 0,
                       "the notice carries \"" + carries + "\": " + notice.title + " / " + notice.text);
                compare(spy.named(row.name, "success").length, 0, "and no success of its name");
            }
        } finally {
            way.restore();
            RamOptimizer.routineType = RamOptimizer.NotSet;
            RamOptimizer.clearExceptions();
            spy.closeAll(tc);
            flow.closeDialogs();
        }
    }

    // The words of the RAM cleaner's card where no helper runs, as the simulated system plays it.
    readonly property var states: ({
        "no helper: the RAM cleaner's card": { enter: tc.noHelper, leave: tc.helperBack },
        "no helper: the RAM cleaner's button": { enter: tc.noHelper, leave: tc.helperBack },
        "a refused start of the helper: the RAM cleaner's button": {
            enter: function () {
                tc.noHelper();
                tc.clean();
                tc.cleanupEnds();
            },
            leave: tc.helperBack
        }
    })

    function noHelper() {
        BoostTestbench.runNoHelper(tc.startRefused);
        flow.open(1);
    }

    function helperBack() {
        tc.cleanupEnds();
        BoostTestbench.releaseCleanupStart();
    }

    // What the object says on screen: a message's title, else its text; nothing where hidden.
    function shownText(object) {
        const item = flow.find(object, flow.find("ramStatusCard"));
        verify(item, object);
        if (!item.visible)
            return "";
        const title = flow.find("title", item);
        return title ? title.text : item.text;
    }

    function test_eachStateHasItsWords_data() {
        const table = VelquorTest.stateRows("tst_boost_notices");
        verify(table.length > 0, "the table has this tab's rows");
        return table.map(row => ({ tag: row.state + " / " + row.object, row: row }));
    }

    function test_eachStateHasItsWords(data) {
        const row = data.row;
        if (row.note !== "")
            skip(row.note);
        const state = tc.states[row.state];
        verify(state, "the case knows how to play " + row.state);
        state.enter();
        try {
            tryVerify(() => tc.shownText(row.object) === row.text, shell.patience,
                      row.object + " says \"" + row.text + "\", not \"" + tc.shownText(row.object) + "\"");
        } finally {
            state.leave();
            spy.closeAll(tc);
            flow.closeDialogs();
        }
    }
}
