import QtQuick
import QtTest
import TrafficShaperModel
import velquor
import Velquor.LayeringSystem
import VelquorTest
import ShaperTest
import "../../../support"

// Each notice of the traffic shaper page in the table of notices, with the answer it follows
// refused as a user meets it (the helper's flow controls refusing a class or a rule's removal, the
// settings store refusing its writes, also the bandwidth drawer's limits): the page is driven
// through its own handlers, its success never shows, and a refusal carries the reason that was
// refused. Beside them, the page's words for the system's states: the rows' "Not applied" where no
// helper sets the classes, and the health card where nothing is measured.
TestCase {
    id: tc

    name: "TrafficShaperNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    readonly property string bulk: "/apps/bulk/bulk"

    function initTestCase() {
        shell.start();
        shell.login();
        ShaperTest.layOutProcesses([
            { pid: 20, parent: 1, path: "/games/arena/arena", product: "Arena" },
            { pid: 30, parent: 1, path: tc.bulk, product: "Bulk Downloader" }
        ]);
        verify(TrafficShaperController.setLimitsFromBandwidth(20000, 20000));
        TrafficShaperController.enabled = true;
        tryVerify(function () { return TrafficShaperController.enabled; }, shell.patience, "the shaper runs");
        verify(ShaperTest.attachFlowControls());
        verify(ShaperTest.connectEndpoint(1, 30), "the downloader's flow");
        verify(ShaperTest.useTestbedSpeedService(ScannerController), "the speed test goes to the testbed");
    }

    function cleanupTestCase() {
        ShaperTest.failNext(0, 0);
        VelquorTest.refuseStorageWrites(false);
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.stop();
    }

    function openPage() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper");
        tryVerify(function () { return tc.box("Bulk Downloader") !== null; }, shell.patience, "the row shows");
    }

    function box(name) {
        const row = shell.find("row_" + name);
        return row ? shell.findByObjectName(row, "priorityBox") : null;
    }

    // The row's priority by its box, as the user picks it.
    function pick(policy) {
        const box = tc.box("Bulk Downloader");
        box.activated(box.indexForValue(policy));
    }

    function secondaryAgain() {
        tc.pick(TrafficShaperModel.SecondaryPrio);
        tryVerify(function () { return ShaperTest.classPolicy(tc.bulk) === 0; }, shell.patience, "secondary again");
    }

    function clickSmartMode(on) {
        TrafficShaperController.throttleOnSlow = !on;
        tryCompare(TrafficShaperController, "throttleOnSlow", !on);
        verify(VelquorTest.refuseStorageWrites(true));
        const toggle = shell.find("smartModeToggle");
        tryVerify(function () { return toggle.visible && toggle.width > 0; }, shell.patience, "the smart mode switch");
        shell.waitForIdle();
        mouseClick(toggle);
        wait(50);
    }

    function resetPriorities() {
        tc.pick(TrafficShaperModel.PrimaryPrio);
        tryVerify(function () { return TrafficShaperController.model.customRulesEnabled; }, shell.patience, "a rule");
        verify(VelquorTest.refuseStorageWrites(true));
        const reset = shell.find("buttonResetToDefault");
        tryVerify(function () { return reset.enabled && reset.visible; }, shell.patience, "Reset to default");
        mouseClick(reset);
        const dialog = shell.find("resetDialog");
        tryVerify(function () { return dialog.opened; }, shell.patience, "the reset dialog");
        dialog.rightButtonClicked();
        tryVerify(function () { return !dialog.opened; }, shell.patience, "the dialog goes");
    }

    // The rule of the downloader on "My priorities", removed by its row's X.
    function removeRule() {
        const row = shell.find("row_Bulk Downloader");
        const remove = shell.findByObjectName(row, "closeIcon");
        tryVerify(function () { return remove.visible && remove.width > 0; }, shell.patience, "the row's X");
        shell.waitForIdle();
        mouseClick(remove);
        wait(50);
    }

    function withRule() {
        tc.pick(TrafficShaperModel.PrimaryPrio);
        tryVerify(function () { return ShaperTest.classPolicy(tc.bulk) === TrafficShaperModel.PrimaryPrio; },
                  shell.patience, "the downloader's rule");
        const tab = shell.find("btnPriorities");
        tryVerify(function () { return tab.visible && tab.width > 0; }, shell.patience, "My priorities");
        shell.waitForIdle();
        mouseClick(tab);
        tryVerify(function () { return tc.box("Bulk Downloader") !== null; }, shell.patience, "the rule's row");
    }

    function leaveRule() {
        ShaperTest.failNext(0, 0);
        VelquorTest.refuseStorageWrites(false);
        const tab = shell.find("btnRunning");
        shell.waitForIdle();
        mouseClick(tab);
        tc.openPage();
        tc.secondaryAgain();
    }

    function drawerItem(name) {
        const loader = shell.find("bandwidthDrawer");
        return loader && loader.item ? shell.findByObjectName(loader.item.contentItem, name) : null;
    }

    // New limits typed in the bandwidth drawer after a speed test the service refused, applied by
    // the drawer's own button.
    function applyTypedBandwidth() {
        const run = shell.find("buttonRunSpeedTest");
        tryVerify(function () { return run.visible && run.width > 0; }, shell.patience, "Run speed test");
        shell.waitForIdle();
        mouseClick(run);
        const loader = shell.find("bandwidthDrawer");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the drawer");
        verify(ShaperTest.setSpeedAnswers("{\"config\":500}"));
        mouseClick(tc.drawerItem("startTestBtn"));
        tryVerify(function () { return loader.item.isTestFinished; }, shell.patience, "the test ends");
        mouseClick(tc.drawerItem("inaccurateDataMouseArea"));
        const entry = tc.drawerItem("pageLoader").item;
        entry.manualDownload = String(TrafficShaperController.downloadBandwidth / 1000 + 13);
        entry.manualUpload = "17";
        tryVerify(function () { return tc.drawerItem("startTestBtn").enabled; }, shell.patience, "Apply");
        verify(VelquorTest.refuseStorageWrites(true));
        mouseClick(tc.drawerItem("startTestBtn"));
    }

    function closeDrawer() {
        VelquorTest.refuseStorageWrites(false);
        verify(ShaperTest.setSpeedAnswers("{\"config\":0,\"lists\":0,\"latency\":0,\"upload\":0}"));
        const loader = shell.find("bandwidthDrawer");
        if (loader && loader.item) {
            mouseClick(tc.drawerItem("cancelButton"));
            tryVerify(function () { return !loader.item; }, shell.patience, "the drawer closes");
        }
        verify(TrafficShaperController.setLimitsFromBandwidth(20000, 20000));
    }

    readonly property var refusedClass: ({
        state: "the helper's flow controls refuse the class",
        refuse: function () { ShaperTest.failNext(-1, 1000); },
        act: function () { tc.pick(TrafficShaperModel.CustomLimit); },
        restore: function () { ShaperTest.failNext(0, 0); }
    })
    readonly property var refusedSave: ({
        state: "the settings refuse their writes",
        refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
        act: function () { tc.pick(TrafficShaperModel.CustomLimit); },
        restore: function () { VelquorTest.refuseStorageWrites(false); tc.secondaryAgain(); }
    })

    // How each name's answer is refused (see tst_settings_notices.qml): `ends` is the notice
    // that ends the step where the refusal shows under another name.
    readonly property var ways: ({
        "traffic-priority-changed": [
            Object.assign({ ends: ["traffic-priority-refused", "warning"] }, tc.refusedClass),
            Object.assign({ ends: ["traffic-priority-unsaved", "warning"] }, tc.refusedSave)
        ],
        "traffic-priority-refused": [tc.refusedClass],
        "traffic-priority-unsaved": [tc.refusedSave],
        // A refused switch must not be told as its opposite's success either.
        "traffic-smart-mode-enabled": [
            { state: "the settings refuse their writes", notEither: ["traffic-smart-mode-disabled"],
              refuse: function () {}, act: function () { tc.clickSmartMode(true); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "traffic-smart-mode-disabled": [
            { state: "the settings refuse their writes", notEither: ["traffic-smart-mode-enabled"],
              refuse: function () {}, act: function () { tc.clickSmartMode(false); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "traffic-smart-mode-unsaved": [
            { state: "the settings refuse their writes",
              refuse: function () {}, act: function () { tc.clickSmartMode(true); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "traffic-priorities-reset": [
            { state: "the settings refuse their writes", ends: ["traffic-priorities-not-reset", "warning"],
              refuse: function () {}, act: tc.resetPriorities,
              restore: function () { VelquorTest.refuseStorageWrites(false); tc.secondaryAgain(); } }
        ],
        "traffic-rule-not-removed": [
            { state: "the helper's flow controls refuse the class", before: tc.withRule,
              refuse: function () { ShaperTest.failNext(-1, 1000); }, act: tc.removeRule, restore: tc.leaveRule },
            { state: "the settings refuse their writes", before: tc.withRule,
              carries: "Velquor could not save its settings",
              refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); }, act: tc.removeRule,
              restore: tc.leaveRule }
        ],
        "traffic-bandwidth-refused": [
            { state: "the settings refuse their writes",
              refuse: function () {}, act: tc.applyTypedBandwidth, restore: tc.closeDrawer }
        ],
        "traffic-priorities-not-reset": [
            { state: "the settings refuse their writes",
              refuse: function () {}, act: tc.resetPriorities,
              restore: function () { VelquorTest.refuseStorageWrites(false); tc.secondaryAgain(); } }
        ]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_shaper_notices");
        verify(table.length > 0, "the table has this page's rows");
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
        tc.openPage();
        if (way.before)
            way.before();
        way.refuse();
        spy.clear();
        try {
            way.act();
            if (row.type === "success") {
                if (way.ends)
                    tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; }, shell.patience,
                              "the step ends with " + way.ends.join(" "));
                const forbidden = [row.name].concat(way.notEither || []);
                const successes = spy.notices.filter(notice => notice.type === "success"
                                                     && forbidden.indexOf(notice.name) >= 0);
                compare(successes.map(notice => notice.name + ": " + notice.title), [],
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
            spy.closeAll(tc);
        }
    }

    // No helper sets this system's traffic classes: the game's flow counted as routed, the
    // downloader's under its rule.
    function noHelper() {
        tc.openPage();
        TrafficShaperController.enabled = false;
        verify(ShaperTest.attachHelperFlowControls());
        verify(ShaperTest.connectEndpoint(1, 30), "the downloader's flow");
        verify(ShaperTest.connectEndpoint(21, 20), "the game's flow");
        TrafficShaperController.enabled = true;
        tryVerify(function () { return TrafficShaperController.enabled; }, shell.patience, "the shaper runs");
        verify(ShaperTest.markOptimized("/games/arena/arena", true));
    }

    function helperBack() {
        ShaperTest.markOptimized("/games/arena/arena", false);
        ShaperTest.disconnectEndpoint(21);
        verify(ShaperTest.attachFlowControls());
        verify(ShaperTest.connectEndpoint(1, 30), "the downloader's flow");
    }

    // The row each state's words stand on.
    readonly property var states: ({
        "no helper: the routed game's shaper row": { row: "Arena", enter: tc.noHelper, leave: tc.helperBack },
        "no helper: a row whose rule is not in force": { row: "Bulk Downloader", enter: tc.noHelper, leave: tc.helperBack },
        // No game is routed in this suite.
        "smart mode off: nothing measured": { enter: () => tc.smartMode(false), leave: () => tc.smartMode(false) },
        "no routed game: nothing measured": { enter: () => tc.smartMode(true), leave: () => tc.smartMode(false) }
    })

    function smartMode(on) {
        TrafficShaperController.throttleOnSlow = on;
        tryCompare(TrafficShaperController, "throttleOnSlow", on);
        tc.openPage();
    }

    // The object's words on screen (in the state's row where it names one); nothing where hidden.
    function shownText(rowName, object) {
        const row = rowName ? shell.find("row_" + rowName) : null;
        const item = rowName ? (row ? shell.findByObjectName(row, object) : null) : shell.find(object);
        if (!item || !item.visible)
            return "";
        const words = shell.findByObjectName(item, "unappliedText");
        return words ? words.text : item.text;
    }

    function test_eachStateHasItsWords_data() {
        const table = VelquorTest.stateRows("tst_shaper_notices");
        verify(table.length > 0, "the table has this page's rows");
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
            tryVerify(() => tc.shownText(state.row, row.object) === row.text, shell.patience,
                      (state.row || "the page") + "'s " + row.object + " says \"" + row.text + "\", not \""
                      + tc.shownText(state.row, row.object) + "\"");
        } finally {
            state.leave();
            spy.closeAll(tc);
        }
    }
}
