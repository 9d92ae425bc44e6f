import QtQuick
import QtTest
import TrafficShaperModel
import velquor
import VelquorTest
import ShaperTest
import "../../../support"

// The traffic shaper page over the core's own shaper on the simulated platform: the faces of the
// page, switching on through the bandwidth drawer (a real speed test against the testbed's speed
// service), the list over processes this suite lays out, rules and their refusals on the
// simulated flow controls, and turning off. The cases build on each other in name order.
TestCase {
    id: tc

    name: "TrafficShaperPage"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    readonly property string normalSpeedAnswers: "{\"config\":0,\"lists\":0,\"latency\":0,\"upload\":0}"

    readonly property string arena: "/games/arena/arena"
    readonly property string bulk: "/apps/bulk/bulk"

    function initTestCase() {
        shell.start();
        shell.login();
        ShaperTest.layOutProcesses([
            { pid: 20, parent: 1, path: tc.arena, product: "Arena" },
            { pid: 30, parent: 1, path: tc.bulk, product: "Bulk Downloader" },
            { pid: 31, parent: 1, path: "/apps/chat/chat", product: "Chat" },
            { pid: 40, parent: 1, path: "/apps/zed/zed", product: "Zed" },
            { pid: 50, parent: 1, path: "" },
            { pid: 51, parent: 1, path: "" },
            { pid: 60, parent: 1, path: "/apps/one/twin", product: "Twin" },
            { pid: 61, parent: 1, path: "/apps/two/twin", product: "Twin" }
        ]);
        verify(ShaperTest.useTestbedSpeedService(ScannerController), "the speed test goes to the testbed");
    }

    function cleanupTestCase() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.stop();
    }

    function openPage() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper");
        return shell.pagesLoader.item;
    }

    // The page as it is, opened when another one shows.
    function openPageOnce() {
        if (shell.pagesLoader.currentPage !== "TrafficShaper")
            tc.openPage();
        return shell.pagesLoader.item;
    }

    function find(name) {
        return shell.find(name);
    }

    function clickWhenShown(name) {
        tryVerify(function () {
            const item = tc.find(name);
            return item !== null && item.visible && item.width > 0;
        }, shell.patience, name + " shows");
        shell.waitForIdle();
        mouseClick(tc.find(name));
    }

    function drawer() {
        const loader = tc.find("bandwidthDrawer");
        return loader && loader.item ? loader.item : null;
    }

    function drawerItem(name) {
        const d = tc.drawer();
        return d ? shell.findByObjectName(d.contentItem, name) : null;
    }

    function row(name) {
        return tc.find("row_" + name);
    }

    property string lastSpeedtestError: ""

    Connections {
        target: ScannerController

        function onErrorOccurred(test, error) {
            tc.lastSpeedtestError = error;
        }
    }

    // Runs the drawer's speed test from its first step to its end.
    function runSpeedTest() {
        tc.lastSpeedtestError = "";
        const start = tc.drawerItem("startTestBtn");
        verify(start && start.enabled, "Ok, start test");
        mouseClick(start);
        tryVerify(function () { return tc.drawer().isTestFinished; }, shell.patience, "the test ends");
    }

    // Every glyph the page, the drawer and the panel name is one the shipped icon fonts draw: the
    // custom font's two (Secondary, Custom), the solid font (or our own font in its place) all
    // others.
    function test_0_glyphsAreDrawn() {
        const files = ["views/TrafficShaper/TrafficShaper.qml", "views/Shared/BandwidthDrawer.qml",
                       "views/Shared/NetworkDetailLabel.qml", "views/Shared/ManualBandwidthField.qml",
                       "views/TrafficShaper/Exceptions.qml"];
        const sections = ["BandwidthMonitorCard", "ConnectionHealthCard", "PrioritySelector", "ShaperAppRow",
                          "ShaperSortButton", "SpeedColumn", "LimitSlider"];
        for (let i = 0; i < sections.length; ++i)
            files.push("views/TrafficShaper/Sections/" + sections[i] + ".qml");
        const custom = ["e00e", "e012"];
        const codes = VelquorTest.iconCodePoints(files).filter(function (c) { return custom.indexOf(c) < 0; });
        verify(codes.length > 10, codes.join(","));
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesomeCustomVelquor, custom), []);
    }

    // --- the off state ---------------------------------------------------------------------------

    function test_1_offWithoutMeasurementOpensOnlyTheDrawer() {
        compare(TrafficShaperController.limitsSetTimestamp, 0, "no limits were ever set");
        tc.openPage();
        verify(tc.find("initialStateLoader").active);
        compare(tc.find("offStateTitle").text, "Click to turn on Traffic Shaper");
        const power = tc.find("powerButton");
        verify(power.enabled);
        mouseClick(power);
        tryVerify(function () { return tc.drawer() && tc.drawer().opened; }, shell.patience, "the drawer opens");
        verify(!TrafficShaperController.enabled, "shaping waits for the measurement");
        compare(tc.drawerItem("startTestBtn").contentItem.text, "Ok, start test");
        mouseClick(tc.drawerItem("cancelButton"));
        tryVerify(function () { return tc.drawer() === null; }, shell.patience, "Cancel closes the drawer");
        verify(!TrafficShaperController.enabled, "a cancelled drawer leaves shaping off");
        verify(tc.find("initialStateLoader").active);
        verify(!shell.main.overlay);
    }

    function test_2_drawerFailuresAndManualEntry() {
        tc.openPage();
        tc.clickWhenShown("powerButton");
        tryVerify(function () { return tc.drawer() && tc.drawer().opened; });
        verify(ShaperTest.setSpeedAnswers("{\"config\":500}"));
        tc.runSpeedTest();
        const d = tc.drawer();
        verify(d.testFailed, "a refused configuration fails the test");
        verify(tc.drawerItem("errorLoader").active, "the failure panel");
        verify(!tc.drawerItem("startTestBtn").enabled, "Apply waits for both manual values");

        // Retry runs it again (still refused), then the manual entry.
        mouseClick(tc.drawerItem("retryButton"));
        tryVerify(function () { return tc.drawer().isTestFinished && tc.drawer().testFailed; }, shell.patience);
        verify(ShaperTest.setSpeedAnswers(tc.normalSpeedAnswers));
        mouseClick(tc.drawerItem("inaccurateDataMouseArea"));
        const page = tc.drawerItem("pageLoader").item;
        const cases = [
            { dl: "200", ul: "", enabled: false },
            { dl: "200", ul: "abc", enabled: false },
            { dl: "0", ul: "10", enabled: false },
            { dl: "-5", ul: "10", enabled: false },
            { dl: "", ul: "10", enabled: false },
            { dl: "12.5", ul: "10", enabled: true },
            { dl: "200", ul: "20", enabled: true }
        ];
        for (let i = 0; i < cases.length; ++i) {
            page.manualDownload = cases[i].dl;
            page.manualUpload = cases[i].ul;
            compare(tc.drawerItem("startTestBtn").enabled, cases[i].enabled, JSON.stringify(cases[i]));
        }
        page.manualDownload = "abc";
        verify(tc.drawerItem("textFieldSearchDownloadReal").invalid, "the refused field is marked");
        page.manualDownload = "12.5";
        page.manualUpload = "10";
        verify(!tc.drawerItem("textFieldSearchDownloadReal").invalid);
        mouseClick(tc.drawerItem("startTestBtn"));
        tryVerify(function () { return tc.drawer() === null; }, shell.patience);
        compare(TrafficShaperController.downloadBandwidth, 12000, "leading digits: 12 Mbps");
        compare(TrafficShaperController.uploadBandwidth, 10000);
        verify(!TrafficShaperController.limitsFromSpeedtest);
        verify(TrafficShaperController.enabled, "shaping switched on once the limits were stored");
        tryVerify(function () { return tc.find("contentLoader").active; }, shell.patience);
    }

    function test_3_refusedStartShowsTheFailurePanel() {
        tc.openPage();
        tc.clickWhenShown("buttonRunSpeedTest");
        tryVerify(function () { return tc.drawer() && tc.drawer().opened; });
        verify(ScannerController.startPingTest(0, "127.0.0.1", 1000), "a ping test holds the scanner");
        mouseClick(tc.drawerItem("startTestBtn"));
        const d = tc.drawer();
        verify(d.isTestFinished && d.testFailed, "refused at once: failed, not running forever");
        verify(!d.isTestRunning);
        mouseClick(tc.drawerItem("cancelButton"));
        tryVerify(function () { return tc.drawer() === null; });
        compare(ScannerController.currentTest, ScannerController.Ping, "Cancel stops no other kind of test");
        ScannerController.stop();
        tryCompare(ScannerController, "currentTest", ScannerController.NoTest);
    }

    function test_4_measuredRunStoresItsLimits() {
        tc.openPage();
        tc.clickWhenShown("buttonRunSpeedTest");
        tryVerify(function () { return tc.drawer() && tc.drawer().opened; });
        tc.runSpeedTest();
        const d = tc.drawer();
        verify(!d.testFailed, "measured: " + tc.lastSpeedtestError + " dl " + ScannerController.speedtestDownloadSpeed
               + " ul " + ScannerController.speedtestUploadSpeed);
        const dl = ScannerController.speedtestDownloadSpeed;
        const ul = ScannerController.speedtestUploadSpeed;
        verify(dl > 0 && ul > 0);
        const page = tc.drawerItem("pageLoader").item;
        compare(page.manualDownload, "");
        compare(tc.drawerItem("gauge_downloadSpeedCurrent").currentValue, Math.round(dl));
        compare(tc.drawerItem("startTestBtn").contentItem.text, "Apply");
        mouseClick(tc.drawerItem("startTestBtn"));
        tryVerify(function () { return tc.drawer() === null; });
        verify(TrafficShaperController.limitsFromSpeedtest);
        const bandwidth = TrafficShaperController.downloadBandwidth;
        // The controller multiplies in single precision: above 2^24 its steps are wider than 1.
        verify(Math.abs(bandwidth - dl * 1000) <= Math.max(1, dl * 1000 * 1.2e-7), bandwidth + " from " + dl);
        // 85 % of it, as the controller's single-precision arithmetic gives it.
        verify(Math.abs(TrafficShaperController.downloadLimit - bandwidth * 0.85) <= bandwidth * 1e-6,
               TrafficShaperController.downloadLimit + " for " + bandwidth);
        verify(TrafficShaperController.enabled);
    }

    function test_5_cancelDuringATestStopsIt() {
        tc.openPage();
        tc.clickWhenShown("buttonRunSpeedTest");
        tryVerify(function () { return tc.drawer() && tc.drawer().opened; });
        mouseClick(tc.drawerItem("startTestBtn"));
        compare(ScannerController.currentTest, ScannerController.Speedtest);
        mouseClick(tc.drawerItem("cancelButton"));
        compare(ScannerController.currentTest, ScannerController.NoTest, "stopped within the click");
        tryVerify(function () { return tc.drawer() === null; });
    }

    // --- the working view ------------------------------------------------------------------------

    function box(name) {
        const rowItem = tc.row(name);
        return rowItem ? shell.findByObjectName(rowItem, "priorityBox") : null;
    }

    function proxyRow(name) {
        const model = TrafficShaperController.model;
        for (let i = 0; i < model.rowCount(); ++i) {
            if (model.data(model.index(i, 0), TrafficShaperModel.Name) === name)
                return i;
        }
        return -1;
    }

    function test_6_rulesReachTheFlowControls() {
        // A bandwidth that the simulated flow controls hold 10 MB against (loopback measures more).
        verify(TrafficShaperController.setLimitsFromBandwidth(20000, 20000));
        compare(TrafficShaperController.downloadLimit, 17000);
        verify(ShaperTest.attachFlowControls());
        verify(ShaperTest.connectEndpoint(1, 30), "the downloader's flow");
        tc.openPage();
        tryVerify(function () { return tc.row("Bulk Downloader") !== null; }, shell.patience, "the row shows");

        // Custom: 80 % of the overall limit, on the endpoint's flow control.
        tc.box("Bulk Downloader").activated(2);
        const expected = Math.round(TrafficShaperController.downloadLimit * 0.8);
        tryVerify(function () { return ShaperTest.inboundLimitKbps(1) === expected; }, shell.patience,
                  "held at " + expected + " kbps, not " + ShaperTest.inboundLimitKbps(1));
        verify(ShaperTest.isHeld(1));
        tryCompare(tc.box("Bulk Downloader"), "currentIndex", 2);
        const slider = shell.findByObjectName(tc.row("Bulk Downloader"), "dlSlider");
        verify(slider, "a custom row shows its sliders");
        compare(slider.value, expected);

        // The slider's release writes the new limit; the flow control follows.
        mousePress(slider, 2, slider.height / 2);
        mouseRelease(slider, 2, slider.height / 2);
        tryVerify(function () { return ShaperTest.inboundLimitKbps(1) === 1000; }, shell.patience,
                  "the slider's lowest step: " + ShaperTest.inboundLimitKbps(1));
        compare(shell.findByObjectName(tc.row("Bulk Downloader"), "dlSlider").value, 1000);

        // A limit above the overall one is refused: nothing changes.
        const model = TrafficShaperController.model;
        verify(!model.setData(model.index(tc.proxyRow("Bulk Downloader"), 0),
                              TrafficShaperController.downloadLimit + 1000, TrafficShaperModel.DownloadLimit));
        compare(ShaperTest.inboundLimitKbps(1), 1000, "unchanged");

        // Block, then Secondary.
        tc.box("Bulk Downloader").activated(3);
        tryCompare(tc.box("Bulk Downloader"), "currentIndex", 3);
        compare(ShaperTest.classPolicy(tc.bulk), 3, "blocked");
        verify(!shell.findByObjectName(tc.row("Bulk Downloader"), "downloadColumn").visible, "no speeds");
        tc.box("Bulk Downloader").activated(1);
        tryCompare(tc.box("Bulk Downloader"), "currentIndex", 1);
        compare(ShaperTest.classPolicy(tc.bulk), 0);
        verify(!ShaperTest.isHeld(1) || ShaperTest.inboundLimitKbps(1) === 0, "no limit of its own again");
        shell.savePage("traffic-shaper", "working");
    }

    function test_7_refusalsChangeNothing() {
        tc.openPage();
        tryVerify(function () { return tc.row("Bulk Downloader") !== null; }, shell.patience);
        const secondary = tc.box("Bulk Downloader").indexForValue(TrafficShaperModel.SecondaryPrio);
        compare(tc.box("Bulk Downloader").currentIndex, secondary);
        const handles = ShaperTest.flowControlCount();

        // The flow controls fail the rule: a warning, and the row stays as it was.
        // Every call fails meanwhile: the list's once-a-second statistics query them too.
        ShaperTest.failNext(-1, 1000);
        tc.box("Bulk Downloader").activated(2);
        ShaperTest.failNext(0, 0);
        compare(tc.box("Bulk Downloader").currentIndex, secondary, "back on the model's policy");
        compare(ShaperTest.classPolicy(tc.bulk), 0);
        compare(ShaperTest.inboundLimitKbps(1), 0);
        compare(ShaperTest.flowControlCount(), handles);
        verify(!TrafficShaperController.model.customRulesEnabled);

        // A limit above the overall one is refused by the model the same way.
        const model = TrafficShaperController.model;
        const row = tc.proxyRow("Bulk Downloader");
        verify(!model.setRule(model.mapToSource(model.index(row, 0)), TrafficShaperModel.CustomLimit,
                              TrafficShaperController.downloadLimit + 1, 1000));
        compare(ShaperTest.classPolicy(tc.bulk), 0);
    }

    function test_8_resetClearsEveryRule() {
        tc.openPage();
        tryVerify(function () { return tc.row("Arena") !== null; }, shell.patience);
        shell.findByObjectName(tc.row("Arena"), "priorityBox").activated(0);
        tryVerify(function () { return TrafficShaperController.model.customRulesEnabled; });
        const reset = tc.find("buttonResetToDefault");
        verify(reset.enabled);
        mouseClick(reset);
        const dialog = tc.find("resetDialog");
        tryVerify(function () { return dialog.opened; });
        verify(shell.main.overlay, "the window is dimmed");
        dialog.leftButtonClicked();
        tryVerify(function () { return !dialog.opened; });
        verify(TrafficShaperController.model.customRulesEnabled, "Cancel keeps the rules");
        mouseClick(reset);
        tryVerify(function () { return dialog.opened; });
        shell.savePicture("traffic-shaper", "reset-dialog_r100");
        dialog.rightButtonClicked();
        tryVerify(function () { return !dialog.opened; });
        tryVerify(function () { return !TrafficShaperController.model.customRulesEnabled; });
        compare(ShaperTest.storedRuleCount(), 0, "every rule gone");
    }

    // An option picked in the box's popup, whose list is made when it opens, becomes the rule.
    function test_8b_popupOptionBecomesTheRule() {
        tc.openPage();
        tryVerify(function () { return tc.row("Arena") !== null; }, shell.patience);
        const secondary = tc.box("Arena").indexForValue(TrafficShaperModel.SecondaryPrio);
        const blocked = tc.box("Arena").indexForValue(TrafficShaperModel.Block);
        compare(tc.box("Arena").currentIndex, secondary);
        verify(tc.find("priorityOption_" + blocked) === null, "no option exists while the popup is closed");
        const box = tc.box("Arena");
        mouseClick(box);
        tryVerify(function () { return box.popup.opened; });
        let option = null;
        tryVerify(function () {
            option = tc.find("priorityOption_" + blocked);
            return option !== null && option.height > 0;
        }, shell.patience, "the popup lists the options");
        compare(box.popup.height, 4 * 48, "as tall as its four options");
        mouseClick(option);
        // The row moves with its new policy: it is looked up again.
        tryVerify(function () {
            const moved = tc.box("Arena");
            return moved !== null && moved.currentIndex === blocked;
        }, shell.patience, "the box shows Blocked");
        const model = TrafficShaperController.model;
        compare(model.data(model.index(tc.proxyRow("Arena"), 0), TrafficShaperModel.Policy), TrafficShaperModel.Block);
        compare(ShaperTest.storedRuleCount(), 1, "the rule is stored");
        tryVerify(function () { return tc.find("priorityOption_" + blocked) === null; }, shell.patience,
                  "the options go with the closed popup");

        tc.box("Arena").activated(secondary);
        tryVerify(function () {
            const moved = tc.box("Arena");
            return moved !== null && moved.currentIndex === secondary;
        }, shell.patience);
        compare(ShaperTest.storedRuleCount(), 0);
    }

    // A box whose popup was never made opens it from the keyboard as from the pointer (the popup is
    // made on the first press of either), and Escape closes it without a choice.
    function test_8c_keyboardOpensAFreshBox() {
        tc.openPage();
        tryVerify(function () { return tc.box("Chat") !== null; }, shell.patience);
        const box = tc.box("Chat");
        shell.main.requestActivate();
        box.forceActiveFocus();
        tryVerify(function () { return box.activeFocus; }, shell.patience, "the box has the keyboard");
        keyClick(Qt.Key_Space);
        tryVerify(function () { return box.popup !== null && box.popup.opened; }, shell.patience, "Space opens the popup");
        verify(box.popupShown);
        tryVerify(function () {
            const option = tc.find("priorityOption_0");
            return option !== null && option.height > 0;
        }, shell.patience, "the popup lists the options");
        keyClick(Qt.Key_Escape);
        tryVerify(function () { return !box.popup.visible; }, shell.patience, "Escape closes it");
        verify(!box.popupShown);
        compare(box.currentIndex, box.indexForValue(TrafficShaperModel.SecondaryPrio), "nothing was chosen");
        compare(ShaperTest.storedRuleCount(), 0);
    }

    function test_9_turningOffDeletesTheFlowControls() {
        tc.openPage();
        verify(ShaperTest.connectEndpoint(2, 20));
        verify(ShaperTest.handleOf(2) !== 0);
        tc.clickWhenShown("turnOffButton");
        verify(!TrafficShaperController.enabled);
        compare(ShaperTest.handleOf(1), 0);
        compare(ShaperTest.handleOf(2), 0);
        tryVerify(function () { return tc.find("initialStateLoader").active; });
        shell.savePage("traffic-shaper", "off");
        tc.clickWhenShown("powerButton");
        verify(TrafficShaperController.enabled, "with a measurement the power button switches on at once");
        tryVerify(function () { return tc.find("contentLoader").active; });
        ShaperTest.disconnectEndpoint(1);
        ShaperTest.disconnectEndpoint(2);
    }

    // --- the working view's pieces ----------------------------------------------------------------

    function test_a_unitsAndDefaultLimits_data() {
        return [
            { tag: "50000", limit: 50000, custom: 40000, mbps: 50 },
            { tag: "33333", limit: 33333, custom: 26666, mbps: 33 },
            { tag: "1001", limit: 1001, custom: 801, mbps: 1 },
            { tag: "0", limit: 0, custom: 1000, mbps: 0 },
            { tag: "1500", limit: 1500, custom: 1200, mbps: 2 },
            { tag: "undefined", limit: undefined, custom: 1000, mbps: 0 },
            { tag: "NaN", limit: NaN, custom: 1000, mbps: 0 },
            { tag: "text", limit: "abc", custom: 1000, mbps: 0 }
        ];
    }

    function test_a_unitsAndDefaultLimits(data) {
        const page = tc.openPageOnce();
        compare(page.customLimitsFor(TrafficShaperModel.CustomLimit, data.limit, data.limit).dl, data.custom);
        compare(page.customLimitsFor(TrafficShaperModel.PrimaryPrio, data.limit, data.limit).dl, 0);
        compare(page.kbpsToMbps(data.limit), data.mbps);
        compare(page.safeLimit(data.limit), data.limit > 0 ? data.limit : 1000);
    }

    function test_b_smartModeWritesTheController() {
        tc.openPage();
        const toggle = tc.find("smartModeToggle");
        tryVerify(function () { return toggle.visible && toggle.width > 0; }, shell.patience);
        const before = TrafficShaperController.throttleOnSlow;
        mouseClick(toggle);
        compare(TrafficShaperController.throttleOnSlow, !before);
        compare(toggle.checked, !before);
        mouseClick(toggle);
        compare(TrafficShaperController.throttleOnSlow, before);
        compare(toggle.checked, before);
    }

    function test_c_rowsTabsAndSearch() {
        tc.openPage();
        tryVerify(function () { return tc.row("System processes") !== null; }, shell.patience);
        compare(shell.findByObjectName(tc.row("System processes"), "processNumber").text, "2", "its two processes");
        verify(!shell.findByObjectName(tc.row("Arena"), "processBadge").visible, "only the system row counts");
        // Two programs with one product name show their file names.
        const twins = [];
        const list = tc.find("processList");
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i);
            if (item && item.name === "Twin")
                twins.push(shell.findByObjectName(item, "appProcessSuffix").visible);
        }
        compare(twins, [true, true]);
        verify(!shell.findByObjectName(tc.row("Arena"), "appProcessSuffix").visible);
        // Outside names reach the tooltip only as text.
        compare(tc.row("Arena").plain("<b>x</b> & y"), "&lt;b&gt;x&lt;/b&gt; &amp; y");

        // Search, then a tab click empties it; the other tab lists rules with their remove glyph.
        const search = tc.find("textFieldSearchProcess");
        search.text = "ARE";
        compare(TrafficShaperController.model.search, "ARE");
        tryCompare(list, "count", 1);
        tc.clickWhenShown("btnPriorities");
        compare(search.text, "");
        compare(TrafficShaperController.model.search, "");
        compare(TrafficShaperController.model.viewMode, TrafficShaperModel.ModeMyPriorities);
        tryVerify(function () { return tc.find("emptyStateLoader").active; }, shell.patience, "no rules yet");
        tc.clickWhenShown("btnRunning");
        tryVerify(function () { return tc.box("Arena") !== null; }, shell.patience);
        tc.box("Arena").activated(0);
        tc.clickWhenShown("btnPriorities");
        tryCompare(list, "count", 1);
        const remove = shell.findByObjectName(tc.row("Arena"), "closeIcon");
        verify(remove.visible);
        mouseClick(remove);
        tryCompare(list, "count", 0);
        // The filter takes the row out as the rule goes; the empty state follows a moment later
        // (about 0.1 s here), no longer in the same turn as a reset of the whole list had it.
        tryVerify(function () { return tc.find("emptyStateLoader").active; }, shell.patience, "the empty state after the last rule");
        tc.clickWhenShown("btnRunning");
    }

    // Every row of the list has a priority box whose popup is made on its first press: making
    // the rows and taking them away again (a search, a tab, the page's end) leaves nothing that
    // the engine counts as still being made, which it would warn of at its end.
    function test_c_rowsLeaveNothingBeingMade() {
        tc.openPage();
        tryVerify(function () { return tc.box("Arena") !== null; }, shell.patience);
        const list = tc.find("processList");
        verify(list.count > 1, "rows with their boxes");
        const search = tc.find("textFieldSearchProcess");
        search.text = "ARE";
        tryCompare(list, "count", 1);
        search.text = "";
        tryVerify(function () { return list.count > 1; }, shell.patience);
        tryVerify(function () { return VelquorTest.creationsInProgress(list) === 0; }, shell.patience,
                  "objects counted as still being made: " + VelquorTest.creationsInProgress(list));
    }

    function test_d_sortOrders() {
        tc.openPage();
        tc.clickWhenShown("sortButton");
        const popup = tc.find("popupFilters");
        tryVerify(function () { return popup.opened; });
        const options = tc.find("sortOptions");
        verify(options, "the menu's list");
        tryVerify(function () { return options.itemAtIndex(2) !== null; });
        const option = options.itemAtIndex(2);
        compare(option.modelData.option, "Application (Z-A)");
        mouseClick(option);
        tryVerify(function () { return !popup.opened; });
        compare(TrafficShaperController.model.sortRole, TrafficShaperModel.Name);
        verify(!TrafficShaperController.model.sortAscending, "Application (Z-A)");
        const list = tc.find("processList");
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        compare(list.itemAtIndex(0).name, "Zed");
    }

    function test_e_packetFilterModeExplainsAndLinks() {
        ShaperTest.setDivertMethod("winpkf");
        if (AppController.getDivertDriver() !== "winpkf") {
            ShaperTest.setDivertMethod("nfsdk");
            skip("the simulated platform offers no packet-filter driver");
        }
        tc.openPage();
        verify(tc.find("initialStateLoader").active, "off whatever the controller says");
        // In the words of this system's settings page.
        compare(tc.find("offStateTitle").text, "Traffic Shaper is not supported with packet capture");
        const notice = tc.find("offStateDescription").text;
        verify(notice.indexOf("Process routing") >= 0 && notice.indexOf(">Redirection method</a>") >= 0, notice);
        for (const word of ["NDIS", "WFP", "Packets redirection"])
            verify((tc.find("offStateTitle").text + notice).indexOf(word) < 0, "the notice speaks of " + word);
        verify(!tc.find("powerButton").enabled);
        shell.savePage("traffic-shaper", "off-packet-filter");
        tc.find("offStateDescription").linkActivated("settings");
        shell.waitForPage("GeneralSettings");
        ShaperTest.setDivertMethod("nfsdk");
        compare(AppController.getDivertDriver(), "nfsdk");
    }

    // The "My priorities" tab names how many applications are blocked, in words that count.
    function test_f_theBlockedCountReadsAsWords() {
        tc.openPage();
        tryVerify(function () { return tc.box("Arena") !== null && tc.box("Chat") !== null && tc.box("Zed") !== null; },
                  shell.patience, "the rows show");
        const blocked = tc.box("Arena").indexForValue(TrafficShaperModel.Block);
        const tab = tc.find("btnPriorities");
        try {
            compare(tab.label, "My priorities");
            tc.box("Arena").activated(blocked);
            tryCompare(tab, "label", "My priorities (1 blocked app)");
            tc.box("Chat").activated(blocked);
            tc.box("Zed").activated(blocked);
            tryCompare(tab, "label", "My priorities (3 blocked apps)");
        } finally {
            TrafficShaperController.model.sourceModel.resetRules();
        }
        tryCompare(tab, "label", "My priorities");
    }

    // The working view's top row is as high as the health card: the bandwidth card takes the
    // row's height, not one of its own.
    function test_f_theTopRowIsTheHealthCardsHeight() {
        tc.openPage();
        const card = tc.find("bandwidthMonitorCard");
        const health = tc.find("healtMonitoring");
        tryVerify(function () { return card !== null && card.visible && health.height > 0; }, shell.patience);
        compare(health.height, 144);
        compare(card.height, 144, "the health card's height sets the row's");
        compare(card.y, health.y);
    }

    // Spikes are looked for only in smart mode on a routed game's connection: without either the
    // card says that nothing is measured and why, not "Stable".
    function test_f_theHealthCardSaysWhenNothingIsMeasured() {
        tc.openPage();
        const health = tc.find("healtMonitoring");
        tryVerify(function () { return health !== null && health.visible && health.height > 0; }, shell.patience);
        verify(connectionsModel.connectionsModelEmpty, "no game is routed in this suite");
        const toggle = tc.find("smartModeToggle");
        tryVerify(function () { return toggle.visible && toggle.width > 0; }, shell.patience);
        const before = TrafficShaperController.throttleOnSlow;
        try {
            for (const smart of [false, true]) {
                if (TrafficShaperController.throttleOnSlow !== smart)
                    mouseClick(toggle);
                compare(TrafficShaperController.throttleOnSlow, smart);
                tryCompare(shell.findByObjectName(health, "label"), "text", "Unknown");
                const note = shell.findByObjectName(health, "healthNotMeasured");
                verify(note.visible);
                compare(note.text, smart ? "Not measured: no game is routed now."
                                         : "Not measured: ping spikes are looked for only in smart mode.");
                verify(!note.truncated);
            }
            compare(health.height, 144, "the card keeps its height");
        } finally {
            if (TrafficShaperController.throttleOnSlow !== before)
                mouseClick(toggle);
        }
    }

    // An optimized row's badge puts its text 10 px back from the mark's right edge (the mark
    // at 10, 16 wide, the text at 16).
    function test_f_theOptimizedBadgeTextStandsBackOverItsMark() {
        tc.openPage();
        tryVerify(function () { return tc.row("Arena") !== null; }, shell.patience, "the row shows");
        verify(ShaperTest.connectEndpoint(21, 20));
        verify(ShaperTest.markOptimized(tc.arena, true));
        try {
            let badge = null;
            tryVerify(function () {
                const rowItem = tc.row("Arena");
                badge = rowItem ? shell.findByObjectName(rowItem, "optimizedBadge") : null;
                return badge && badge.visible && badge.item;
            }, shell.patience, "the optimized badge shows");
            // The badge's row: the mark, then the text.
            const mark = badge.item.children[0];
            const text = badge.item.children[1];
            compare(text.text, "Optimized");
            compare(mark.x, 10);
            compare(text.x, mark.x + mark.width - 10);
            shell.savePage("traffic-shaper", "optimized-row");
        } finally {
            ShaperTest.markOptimized(tc.arena, false);
            ShaperTest.disconnectEndpoint(21);
        }
    }

    // This system's traffic classes with no helper to set them: switched on by its power button,
    // the page says that the priorities are not applied, and why, and every row says that its
    // priority is not applied: the one whose flow is to be shaped, one with no flow now (its
    // priority reads as in force otherwise), and the routed game, whose precedence needs the
    // others' classes.
    function test_fa_withoutTheHelperThePageSaysThatNothingApplies() {
        tc.openPage();
        tc.clickWhenShown("turnOffButton");
        verify(!TrafficShaperController.enabled);
        verify(ShaperTest.attachHelperFlowControls());
        verify(ShaperTest.connectEndpoint(5, 30), "the downloader's flow");
        verify(ShaperTest.connectEndpoint(21, 20), "the game's flow");
        try {
            tc.clickWhenShown("powerButton");
            verify(TrafficShaperController.enabled);
            // Counted as routed once shaping is on, as the flow-filter path counts a routed game.
            verify(ShaperTest.markOptimized(tc.arena, true));
            const message = tc.find("shapingFailureMessage");
            tryVerify(function () { return message !== null && message.visible; }, shell.patience,
                      "the page says that the priorities are not applied");
            compare(shell.findByObjectName(message, "title").text, "Priorities and blocks are not applied");
            verify(shell.findByObjectName(message, "description").text.indexOf("helper is not running") >= 0,
                   shell.findByObjectName(message, "description").text);
            tc.verifyEveryRowUnapplied();
            const badge = shell.findByObjectName(tc.row("Arena"), "optimizedBadge");
            verify(badge.visible, "the routed game keeps its badge");
            shell.savePage("traffic-shaper", "not-applied");
        } finally {
            ShaperTest.markOptimized(tc.arena, false);
            ShaperTest.disconnectEndpoint(21);
            ShaperTest.disconnectEndpoint(5);
            verify(ShaperTest.attachFlowControls());
        }
        tryVerify(function () { return !tc.find("shapingFailureMessage").visible; }, shell.patience,
                  "the simulated classes apply again");
        tryVerify(function () {
            const chat = tc.row("Chat");
            return chat && !shell.findByObjectName(chat, "unappliedTag").visible;
        }, shell.patience, "a row whose class the system will have claims nothing");
    }

    // Each listed row says "Not applied": one with a live flow, one without, the routed game.
    function verifyEveryRowUnapplied() {
        for (const name of ["Bulk Downloader", "Chat", "Arena"]) {
            tryVerify(function () {
                const rowItem = tc.row(name);
                const tag = rowItem ? shell.findByObjectName(rowItem, "unappliedTag") : null;
                return tag !== null && tag.visible;
            }, shell.patience, name + ": its priority reads as not applied");
            compare(shell.findByObjectName(shell.findByObjectName(tc.row(name), "unappliedTag"), "unappliedText").text,
                    "Not applied");
        }
    }

    // Process routing off, so no helper and no class at all: switched on, the shaper still says
    // that its priorities and blocks do not apply, and why.
    function test_fb_withNoClassAtAllThePageSaysThatNothingApplies() {
        tc.openPage();
        tc.clickWhenShown("turnOffButton");
        verify(!TrafficShaperController.enabled);
        ShaperTest.dropFlowControls();
        try {
            tc.clickWhenShown("powerButton");
            verify(TrafficShaperController.enabled);
            const message = tc.find("shapingFailureMessage");
            tryVerify(function () { return message !== null && message.visible; }, shell.patience,
                      "the page says that nothing applies");
            compare(shell.findByObjectName(message, "title").text, "Priorities and blocks are not applied");
            compare(shell.findByObjectName(message, "description").text,
                    "No program's traffic is shaped now: Velquor sets up its traffic classes, through its "
                    + "helper, when it starts routing games by program, and that routing is not running.");
            for (const name of ["Chat", "Zed"]) {
                tryVerify(function () {
                    const rowItem = tc.row(name);
                    const tag = rowItem ? shell.findByObjectName(rowItem, "unappliedTag") : null;
                    return tag !== null && tag.visible;
                }, shell.patience, name + ": its priority reads as not applied");
            }
            shell.savePage("traffic-shaper", "no-classes");
        } finally {
            verify(ShaperTest.attachFlowControls());
        }
        tryVerify(function () { return !tc.find("shapingFailureMessage").visible; }, shell.patience,
                  "the classes apply again");
    }

    // The page's "New" mark: every write of the flag is announced, also one that changes
    // nothing (leaving the page twice); and the controller is an element QML can make, reading
    // the program's shaper as the singleton does.
    function test_g_newFeatureWritesAndTheElement() {
        const announced = [];
        const record = function (value) { announced.push(value); };
        tc.openPage();
        TrafficShaperController.newFeatureAvailableChanged.connect(record);
        try {
            shell.navigate("views/HomePage/HomePage", "HomePage");
            shell.navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper");
            shell.navigate("views/HomePage/HomePage", "HomePage");
            compare(announced, [false, false], "one announcement for each page left");
        } finally {
            TrafficShaperController.newFeatureAvailableChanged.disconnect(record);
        }
        const made = Qt.createQmlObject("import TrafficShaperController; TrafficShaperController {}", tc, "made");
        verify(made !== null);
        compare(made.enabled, TrafficShaperController.enabled);
        compare(made.downloadBandwidth, TrafficShaperController.downloadBandwidth);
        compare(made.newFeatureAvailable, TrafficShaperController.newFeatureAvailable);
        made.destroy();
    }
}
