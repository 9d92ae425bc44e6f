import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The core's dialogs of routing, of the redirection drivers and of the apps catalogue, row by row
// of the table of notices. Each way puts the simulated host, the helper's driver or the service
// into a state a user meets, refuses the answer the dialog follows there, and acts where the
// user does: the power switch, a new login, the settings page's redirection method. The spy must
// hear the dialog of the row's name and type carrying the row's reason, and the window must not
// go on as if the answer had been given.
TestCase {
    id: tc

    name: "RoutingDialogs"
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
        VelquorTest.clearTestbedFaults();
        shell.stop();
    }

    function toggle() {
        return shell.find("powerSwitch");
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

    // Routing as after the login, then off by the switch, with nothing covering the window.
    function stopRouting() {
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        shell.dismissStartupPrompts();
        tryVerify(function () { return toggle().checked && toggle().enabled; }, shell.patience);
        mouseClick(toggle());
        tryVerify(function () { return !AppController.proxyRunning; }, shell.patience,
                  "routing stops; the window shows " + JSON.stringify(spy.notices));
        tryVerify(function () { return !shell.main.overlay && !shell.main.blur; }, shell.patience);
    }

    function startRouting() {
        closeDialogs();
        if (!AppController.proxyRunning)
            verify(AppController.startProxy());
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience, "routing runs again");
    }

    // A new login as the user makes it after a logout: the service's catalogue comes anew.
    // `before` runs on the login page, before the login starts; `noWait`: the home page is not
    // waited for.
    function loginAgain(before, noWait) {
        VelquorTest.clearCoreDialogs();
        LoginController.logout(false);
        shell.waitForPage("Login");
        tryVerify(function () { return LoginController.isLoginInProgress() === false; }, shell.patience);
        if (before)
            before();
        verify(LoginController.startLogin(VelquorTest.demoEmail, VelquorTest.demoPassword, false), "the login starts");
        if (!noWait)
            shell.waitForPage("HomePage");
    }

    // The service's catalogue with one more app of this rule text (after the data set's own).
    function serveAppWithRules(rules) {
        const app = { id: 9100, name: "Ghost Rules", category: "Shooter", protocol: "APP_PROTOCOL_UDP",
                      allowed_fs_ids: [100], datacenter_ids: [10], proxy_rules: rules };
        const answer = VelquorTest.testbed("POST", "/testbed/fault", JSON.stringify({
            path: "/v2/client/initial-data/*", kind: "more_catalogue", count: -1,
            value: JSON.stringify({ sorted_apps: [app] }) }));
        compare(answer.status, 200, answer.body);
    }

    // The simulated host's drivers as it starts: the helper there, no packet capture, and a
    // system that says nothing of a missing helper.
    function driversAsAtStart() {
        verify(VelquorTest.setRedirectionDrivers(false, "", true, 3));
    }

    function pickRedirectionMethod(id) {
        const combo = shell.find("packetsComboBox");
        verify(combo && combo.visible, "the settings page offers the redirection method");
        const index = combo.indexOfValue(id);
        verify(index >= 0, id);
        combo.currentIndex = index;
        combo.activated(index);
    }

    // By name, each state a user meets: how the host or the service refuses, the page the user
    // acts on, the act, and what is given back after.
    readonly property var ways: ({
        // The helper's flow filter speaks another version than this program's: the start ends.
        "routing-bad-driver": [{
            state: "the helper of another version",
            page: "switch",
            refuse: function () {
                tc.oldVersion = VelquorTest.setFlowFilterDriverVersion("0.9.0.1");
                verify(tc.oldVersion !== "", "the simulated host has a flow filter");
            },
            act: function () { mouseClick(toggle()); },
            restore: function () { VelquorTest.setFlowFilterDriverVersion(tc.oldVersion); }
        }],
        // The helper's flow filter takes no rule list: the start ends with the proxy's error.
        "routing-failed": [{
            state: "the helper refusing the rule list",
            page: "switch",
            refuse: function () { verify(VelquorTest.refuseFlowFilterRules(true)); },
            act: function () { mouseClick(toggle()); },
            restore: function () { VelquorTest.refuseFlowFilterRules(false); }
        }],
        // No helper, so routing runs through the packet capture; its device then fails a wait
        // for the adapters' events (error 31, a device that stopped working): routing ends.
        "capture-error": [{
            state: "no helper, the packet capture's device failing",
            page: "switch",
            refuse: function () { verify(VelquorTest.setRedirectionDrivers(true, "", false, 1)); },
            act: function () {
                mouseClick(toggle());
                tryVerify(function () { return AppController.proxyRunning; }, shell.patience,
                          "routing runs through the packet capture");
                verify(VelquorTest.failPacketCaptureWait(31));
            },
            restore: function () { tc.driversAsAtStart(); }
        }],
        // After a logout the core starts anew for the next login; the system gives it no
        // event to stop its thread with (no file descriptor left): the core stays down.
        "core-start-failed": [{
            state: "the system refusing the core's stop event",
            page: "logout",
            refuse: function () { verify(VelquorTest.refuseStopEvents(true, "eventfd: Too many open files")); },
            act: function () {
                VelquorTest.clearCoreDialogs();
                LoginController.logout(false);
            },
            restore: function () {
                VelquorTest.refuseStopEvents(false, "");
                tc.closeDialogs();
                verify(VelquorTest.startCoreAgain(), "the core starts once the system gives the event");
                shell.login();
            }
        }],
        // The service serves an app whose rules cannot be parsed (two default rules): the app is
        // not built, and the user is told why.
        "app-not-constructed": [{
            state: "the service's app with two default rules",
            page: "login",
            refuse: function () {
                tc.serveAppWithRules("default { tcp_bridges: 2; } default { udp_bridges: 1; } proxify { file: ghostrules; }");
            },
            act: function () { tc.loginAgain(); },
            restore: function () { VelquorTest.clearTestbedFaults(); },
            built: false
        }],
        // The service serves an app whose rules carry a key this program does not know; with the
        // rules checked the user is told which.
        "app-rules-invalid": [{
            state: "the service's app with a key the program does not know",
            page: "login",
            refuse: function () {
                tc.serveAppWithRules("proxify { file: ghostrules; latency_class: 1; }");
            },
            act: function () { tc.loginAgain(); },
            restore: function () { VelquorTest.clearTestbedFaults(); },
            built: true
        }],
        // Another program holds the settings file locked while the new login's apps are
        // loaded: the registry cannot prepare their table, and says why. Every read and write of
        // the program waits the storage's busy time-out (5 s) before it fails, the window's too:
        // the login takes that long each time.
        "apps-registry-error": [{
            state: "the settings file held by another program",
            page: "login",
            refuse: function () {},
            act: function () {
                tc.loginAgain(function () { verify(VelquorTest.holdStorageFileWhenAppsLoad()); }, true);
            },
            restore: function () { VelquorTest.holdStorageFile(false); },
            patience: 300000
        }],
        // Process routing asked for where no helper is installed: once beside the packet capture
        // (which then routes), once with no way at all to redirect packets.
        "packet-filter-change-refused": [{
            state: "no helper, the packet capture there",
            page: "settings",
            refuse: function () { verify(VelquorTest.setRedirectionDrivers(true, "", false, 1)); },
            act: function () { tc.pickRedirectionMethod("nfsdk"); },
            restore: function () { tc.driversAsAtStart(); }
        }, {
            state: "no helper, no packet capture",
            page: "settings",
            refuse: function () {
                verify(VelquorTest.setRedirectionDrivers(false, "the packet-capture device (/dev/net/tun) is missing", false, 1));
            },
            act: function () { tc.pickRedirectionMethod("nfsdk"); },
            restore: function () { tc.driversAsAtStart(); }
        }]
    })
    property string oldVersion: ""

    // The table's rows of this suite whose ways act on `page`, one entry per state.
    function rowsOf(page) {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_routing_dialogs");
        verify(table.length > 0, "the table has this suite's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name];
            verify(found, "the case knows how to refuse " + table[r].name);
            for (let w = 0; w < found.length; ++w) {
                if (found[w].page === page)
                    rows.push({ tag: table[r].name + " / " + found[w].state, row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    // The dialog of the row shows, carrying its reason, on screen as the spy heard it.
    function checkDialog(row, patience) {
        tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, patience || shell.patience,
                  row.name + " " + row.type + " shows; heard " + JSON.stringify(spy.notices));
        const notice = spy.named(row.name, row.type)[0];
        verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
               "the dialog carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
        tryVerify(function () { return dialog().active; }, patience || shell.patience);
        verify(dialog().bodyText.indexOf(row.reason) >= 0, dialog().bodyText);
    }

    function test_theSwitchsRefusals_data() {
        return tc.rowsOf("switch");
    }

    function test_theSwitchsRefusals(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        stopRouting();
        way.refuse();
        spy.clear();
        try {
            way.act();
            tc.checkDialog(row);
            // The start ended: routing stays off and the switch says so.
            tryVerify(function () { return !AppController.proxyRunning && !toggle().checked; }, shell.patience,
                      "routing stays off");
        } finally {
            way.restore();
            tc.startRouting();
        }
    }

    function test_theLoginsRefusals_data() {
        return tc.rowsOf("login");
    }

    function test_theLoginsRefusals(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        way.refuse();
        spy.clear();
        try {
            way.act();
            tc.checkDialog(row, way.patience);
            // The session goes on with the rest of the catalogue; an app that could not be built
            // is not offered, one whose rules were only partly understood is.
            tryVerify(function () { return shell.main.isUiVisible; }, way.patience || shell.patience, "the session goes on");
            if (way.built !== undefined) {
                compare(AppController.getAppInfoById(5000).gameName, "Demo Arena");
                compare(AppController.getAppInfoById(9100).gameName === "Ghost Rules", way.built);
            }
        } finally {
            way.restore();
            tc.closeDialogs();
            tc.loginAgain();
            tc.closeDialogs();
            tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        }
    }

    function test_theLogoutsRefusals_data() {
        return tc.rowsOf("logout");
    }

    function test_theLogoutsRefusals(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        way.refuse();
        spy.clear();
        try {
            way.act();
            tc.checkDialog(row);
            // No core: the login page stays.
            shell.waitForPage("Login");
        } finally {
            way.restore();
        }
    }

    function test_theSettingsRefusals_data() {
        return tc.rowsOf("settings");
    }

    function test_theSettingsRefusals(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        const stored = GeneralSettingsController.packetRedirectionMethod;
        way.refuse();
        spy.clear();
        try {
            way.act();
            tc.checkDialog(row);
            // The choice was not taken: the setting and the page keep the method in force.
            compare(GeneralSettingsController.packetRedirectionMethod, stored);
            tryVerify(function () { return shell.find("packetsComboBox").selectedId === stored; }, shell.patience,
                      "the page shows the method in force");
        } finally {
            way.restore();
            tc.closeDialogs();
            shell.navigate("views/HomePage/HomePage", "HomePage");
        }
    }
}
