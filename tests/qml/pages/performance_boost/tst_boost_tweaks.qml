import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The System tweaks tab over the performance controller on the simulated system: each card's
// switch changes the system and its undo puts it back; a refused write leaves switch, mode and
// notices as they were; the mode buttons switch every tweak, and a tweak refused on the way keeps
// its state while the others switch, the notice naming it with its reason.
TestCase {
    id: tc

    name: "BoostTweaks"
    when: windowShown

    readonly property string gameDvr: "Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR"
    readonly property string perflib: "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib"
    readonly property string coreParking: "SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583"
    readonly property string adapterClass: "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\0001"

    ShellHarness {
        id: shell

        testCase: tc
    }

    BoostFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    // The window's thread, seen from inside: it ticks while it answers.
    Timer {
        id: ticker

        property int ticks: 0

        interval: 20
        repeat: true
        onTriggered: ++ticker.ticks
    }

    function initTestCase() {
        // The bench sets the simulated system up before the program makes its controllers.
        BoostTestbench.clearErrorDialogs();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function init() {
        BoostTestbench.clearErrorDialogs();
        BoostTestbench.clearTrackedEvents();
    }

    function cleanup() {
        VelquorTest.setWindowsSystem(false);
        BoostTestbench.refusePowerPlanActivation(false);
        BoostTestbench.refuseServiceConfig("SysMain", false);
        BoostTestbench.stallTools(false);
        ticker.stop();
        BoostTestbench.refuseFilterKeys(false);
        BoostTestbench.lockHiveOnError(false);
        BoostTestbench.setHiveReadOnly(false);
        BoostTestbench.setOverlayEnabled(false);
        BoostTestbench.setGameCaptureSettings(true);
        flow.closeDialogs();
        // Every test starts from the default mode.
        const tab = flow.find("systemTweaksTab");
        if (tab && tab.activeMode !== "default") {
            tryVerify(function () { return !tab.switching; }, 20000, "a switch still under way");
            tab.switchDefaultPerformance();
            tryVerify(function () { return !tab.switching; }, 20000, "the switch back did not end");
            flow.closeDialogs();
        }
    }

    // What the simulation keeps of each tweak.
    function probe(key) {
        switch (key) {
        case "disableGameBar":
            return BoostTestbench.hiveDword("user", gameDvr, "AppCaptureEnabled");
        case "disableCoreParking":
            return BoostTestbench.hiveDword("machine", coreParking, "ValueMax");
        case "disableWinPerfCounters":
            return BoostTestbench.hiveDword("machine", perflib, "Disable Performance Counters");
        case "disableSuperFetch":
            return BoostTestbench.service("SysMain");
        case "disableWindowsSearch":
            return BoostTestbench.service("WSearch");
        case "disableNtfsLastAccess":
            return BoostTestbench.lastAccessDisabled();
        case "enableUltimatePerfPlan":
            return BoostTestbench.activePowerPlan();
        case "quickKeys":
            return BoostTestbench.keyRepeatMs();
        case "disableEnergyEffEthernet":
            return BoostTestbench.hiveString("machine", adapterClass, "*EEE");
        }
        return undefined;
    }

    function systemState() {
        const keys = ["disableGameBar", "disableCoreParking", "disableWinPerfCounters", "disableSuperFetch",
                      "disableWindowsSearch", "disableNtfsLastAccess", "enableUltimatePerfPlan", "quickKeys",
                      "disableEnergyEffEthernet"];
        const state = {};
        for (const key of keys)
            state[key] = tc.probe(key);
        return JSON.stringify(state);
    }

    function clickSwitch(key) {
        flow.page.scrollPageTo(flow.card(key));
        shell.waitForIdle();
        flow.click(flow.toggleOf(key));
    }

    // Closes the error dialogs one after the other with their OK button, as a user does; the core
    // hands over the next dialog of its queue as each one closes.
    function closeErrorDialogs() {
        const loader = flow.find("modalDialogForErrorInterface");
        while (loader.active) {
            const told = BoostTestbench.errorDialogs().length;
            tryVerify(function () { return loader.item && loader.item.opened; }, 5000, "the dialog opens");
            flow.click(flow.find("rightButton", loader.item.footer));
            tryVerify(function () { return !loader.active || BoostTestbench.errorDialogs().length > told; }, 5000,
                      "the dialog closes");
        }
    }

    function switchSettled(key) {
        const toggle = flow.toggleOf(key);
        tryVerify(function () { return !toggle._loading; }, 10000, "no spinner left on " + key);
    }

    function test_01_aCardSwitchChangesTheSystemAndItsUndoPutsItBack_data() {
        return [
            { tag: "game bar", key: "disableGameBar" },
            { tag: "core parking", key: "disableCoreParking", restart: true },
            { tag: "performance counters", key: "disableWinPerfCounters", restart: true },
            { tag: "prefetch service", key: "disableSuperFetch" },
            { tag: "indexing service", key: "disableWindowsSearch" },
            { tag: "last access", key: "disableNtfsLastAccess", restart: true },
            { tag: "power plan", key: "enableUltimatePerfPlan" },
            { tag: "key repeat", key: "quickKeys" },
            { tag: "network power saving", key: "disableEnergyEffEthernet", confirm: true }
        ];
    }

    function test_01_aCardSwitchChangesTheSystemAndItsUndoPutsItBack(data) {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        verify(tab.getCheckPermission(data.key), data.key + " is offered");
        const before = tc.probe(data.key);
        shell.main.needsRestartToast = false;
        for (const wanted of [true, false]) {
            tc.clickSwitch(data.key);
            if (data.confirm) {
                const dialog = flow.find("confirmationDialog", flow.card(data.key));
                tryVerify(function () { return dialog.opened; });
                verify(shell.main.overlay);
                dialog.rightButtonClicked();
            }
            tryCompare(ZodAvevaController, data.key, wanted, 10000);
            tc.switchSettled(data.key);
            // The mode and the notices follow the controller's report, which comes after the write.
            if (wanted) {
                verify(tc.probe(data.key) !== before, "the system changed: " + tc.probe(data.key));
                tryCompare(tab, "activeMode", "custom");
                tryCompare(shell.main, "needsRestartToast", !!data.restart, 5000, "restart notice");
            } else {
                compare(tc.probe(data.key), before, "the system as before");
                tryCompare(tab, "activeMode", "default");
            }
        }
        compare(BoostTestbench.errorDialogs(), []);
        shell.main.needsRestartToast = false;
    }

    function test_02_aRefusedSwitchKeepsTheOldState_data() {
        return [
            { tag: "power plan activation", key: "enableUltimatePerfPlan",
              refuse: () => BoostTestbench.refusePowerPlanActivation(true) },
            { tag: "service manager", key: "disableSuperFetch",
              refuse: () => BoostTestbench.refuseServiceConfig("SysMain", true) },
            { tag: "hive write", key: "disableGameBar", refuse: () => BoostTestbench.setHiveReadOnly(true) }
        ];
    }

    function test_02_aRefusedSwitchKeepsTheOldState(data) {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        const before = tc.probe(data.key);
        shell.main.needsRestartToast = false;
        data.refuse();
        tc.clickSwitch(data.key);
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "an error dialog");
        verify(BoostTestbench.errorDialogs()[0].indexOf("Cannot switch state") === 0,
               BoostTestbench.errorDialogs()[0]);
        tc.switchSettled(data.key);
        // Whatever the controller still reports comes before the check.
        wait(200);
        verify(!ZodAvevaController[data.key]);
        verify(!flow.toggleOf(data.key).checked, "the switch shows the old state");
        compare(tc.probe(data.key), before);
        compare(tab.activeMode, "default");
        verify(!shell.main.needsRestartToast);
    }

    function test_03_confirmationTexts_data() {
        return [
            { tag: "network saving on", key: "disableEnergyEffEthernet", checked: false, overlay: false,
              header: "Enable \"Turn off Network power-saving\"?", right: "Yes, enable" },
            { tag: "network saving off", key: "disableEnergyEffEthernet", checked: true, overlay: false,
              header: "Disable \"Turn off Network power-saving\"?", right: "Yes, disable" },
            { tag: "counters with overlay", key: "disableWinPerfCounters", checked: false, overlay: true,
              header: "Overlay conflict", right: "Continue anyway" },
            { tag: "counters off with overlay", key: "disableWinPerfCounters", checked: true, overlay: true,
              header: "", right: "" },
            { tag: "counters without overlay", key: "disableWinPerfCounters", checked: false, overlay: false,
              header: "", right: "" },
            { tag: "other tweak", key: "disableGameBar", checked: false, overlay: true, header: "", right: "" }
        ];
    }

    function test_03_confirmationTexts(data) {
        flow.open(0);
        BoostTestbench.setOverlayEnabled(data.overlay);
        tryCompare(AppController, "overlayEnabled", data.overlay);
        const ui = flow.find("systemTweaksTab").getConfirmationUI(data.key, data.checked);
        compare(ui.headerMessage, data.header);
        compare(ui.rightMessage, data.right);
    }

    // The overlay conflict: the counters' switch asks first and the answer "Cancel" changes nothing.
    function test_04_theOverlayConflictIsAskedFirst() {
        flow.open(0);
        BoostTestbench.setOverlayEnabled(true);
        tryCompare(AppController, "overlayEnabled", true);
        const before = tc.probe("disableWinPerfCounters");
        tc.clickSwitch("disableWinPerfCounters");
        const dialog = flow.find("confirmationDialog", flow.card("disableWinPerfCounters"));
        tryVerify(function () { return dialog.opened; });
        compare(dialog.headerText, "Overlay conflict");
        dialog.leftButtonClicked();
        tryVerify(function () { return !dialog.opened; });
        wait(200);
        verify(!ZodAvevaController.disableWinPerfCounters);
        compare(tc.probe("disableWinPerfCounters"), before);
    }

    function test_05_computeMode_data() {
        return [
            { tag: "all off", on: [], override: [undefined, undefined], mode: "default" },
            { tag: "one on", on: ["disableGameBar"], override: [undefined, undefined], mode: "custom" },
            { tag: "keys on", on: [], override: ["quickKeys", true], mode: "custom" },
            { tag: "override turns one on", on: [], override: ["disableCoreParking", true], mode: "custom" },
            { tag: "override turns the only one off", on: ["disableCoreParking"],
              override: ["disableCoreParking", false], mode: "default" },
            { tag: "unknown override key", on: [], override: ["noSuchTweak", true], mode: "default" }
        ];
    }

    function test_05_computeMode(data) {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        for (const key of data.on) {
            ZodAvevaController[key] = true;
            tryCompare(ZodAvevaController, key, true);
        }
        compare(tab.computeMode(data.override[0], data.override[1]), data.mode);
        for (const key of data.on)
            ZodAvevaController[key] = undefined;
    }

    function test_06_everyAvailableTweakOnGivesHighPerformanceAndTheKeysTweakCustom() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        const entries = tab.cardsModel.filter(e => e.key !== "quickKeys" && tab.getCheckPermission(e.key));
        const everyOn = {};
        for (const e of entries)
            everyOn[e.key] = true;
        // computeMode reads the controller; the override stands in for one tweak at a time.
        for (const e of entries)
            ZodAvevaController[e.key] = true;
        tryVerify(function () { return entries.every(e => !!ZodAvevaController[e.key]); }, 10000);
        compare(tab.computeMode(), "highPerformance");
        compare(tab.computeMode("quickKeys", true), "custom");
        compare(tab.computeMode(entries[0].key, false), "custom");
        for (const e of entries)
            ZodAvevaController[e.key] = undefined;
        tryVerify(function () { return entries.every(e => !ZodAvevaController[e.key]); }, 10000);
    }

    function test_07_modeSwitches() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        const initial = tc.systemState();
        shell.main.needsRestartToast = false;
        // High from default: network power saving is on, so it asks first.
        flow.click(flow.find("highPerformanceButton"));
        const dialog = flow.find("dialogNetworkConfirmation");
        tryVerify(function () { return dialog.opened; });
        verify(shell.main.overlay);
        dialog.leftButtonClicked();
        tryVerify(function () { return !dialog.opened; });
        compare(tab.activeMode, "default", "cancel changes nothing");
        compare(tc.systemState(), initial);

        flow.click(flow.find("highPerformanceButton"));
        tryVerify(function () { return dialog.opened; });
        dialog.rightButtonClicked();
        tryCompare(tab, "activeMode", "highPerformance");
        verify(tc.systemState() !== initial);
        verify(shell.main.needsRestartToast, "counters, cores and last access need a restart");

        // From high, High again: nothing changes and no restart is due.
        tab.showNetworkDialog("high");
        compare(tab.activeMode, "highPerformance");
        verify(!shell.main.needsRestartToast);

        flow.click(flow.find("defaultButton"));
        tryCompare(tab, "activeMode", "default");
        compare(tc.systemState(), initial, "everything back");
        verify(shell.main.needsRestartToast);

        // From custom (the keys tweak on), High switches the keys tweak off.
        ZodAvevaController.quickKeys = true;
        tryCompare(ZodAvevaController, "quickKeys", true);
        tab.updateSettingsStatus();
        compare(tab.activeMode, "custom");
        tab.showNetworkDialog("high");
        tryVerify(function () { return dialog.opened; });
        dialog.rightButtonClicked();
        tryCompare(tab, "activeMode", "highPerformance");
        verify(!ZodAvevaController.quickKeys);
        compare(BoostTestbench.errorDialogs(), []);
    }

    // Where no adapter has network power saving (this desktop), High Performance restarts no
    // network and needs no restart of the computer: it asks nothing and switches at once.
    function test_07b_highPerformanceWithoutNetworkPowerSavingAsksNothing() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        ZodAvevaController.onEnergyEfficientEthernetChecked(false, false);
        verify(!ZodAvevaController.energyEffEthernetSupported);
        const dialog = flow.find("dialogNetworkConfirmation");
        flow.click(flow.find("highPerformanceButton"));
        tryCompare(tab, "activeMode", "highPerformance");
        verify(!dialog.opened, "no warning of a network restart, the overlay or a restart");
        verify(!shell.main.overlay);
        flow.click(flow.find("defaultButton"));
        tryCompare(tab, "activeMode", "default");
        ZodAvevaController.onEnergyEfficientEthernetChecked(false, true);
        shell.main.needsRestartToast = false;
        shell.main.closeToasts();
    }

    // Opens the High Performance warning with its button and accepts it, as a user does.
    function clickHighPerformance() {
        flow.click(flow.find("highPerformanceButton"));
        const dialog = flow.find("dialogNetworkConfirmation");
        tryVerify(function () { return dialog.opened; }, 5000, "the network warning opens");
        flow.click(flow.find("rightButton", dialog.footer));
    }

    // A tweak the system refuses in the middle of a switch keeps its state; those before it and
    // after it switch and stay switched, the restart they need is asked for, and the notice names
    // the refused one with the reason its dialog gave.
    function test_08_aRefusedTweakKeepsTheOthersSwitched() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        shell.main.needsRestartToast = false;
        BoostTestbench.refuseServiceConfig("SysMain", true);
        tc.clickHighPerformance();
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "the refusal is told");
        tryVerify(function () { return !tab.switching; }, 20000, "the switch did not end");
        verify(!ZodAvevaController.disableSuperFetch, "the refused tweak keeps its state");
        for (const key of ["disableWinPerfCounters", "maxGamesPriority", "minSystemPriority", "disableGameBar",
                           "disableCoreParking", "disableNtfsLastAccess", "disableWindowsSearch",
                           "enableUltimatePerfPlan"])
            verify(ZodAvevaController[key], key + " was set back or never switched");
        compare(tab.activeMode, "custom");
        verify(shell.main.needsRestartToast, "counters, cores and last access need a restart");
        compare(BoostTestbench.errorDialogs().length, 1);
        flow.waitForTextWith(["Turn off SuperFetch: Failed to switch SuperFetch state"]);
        verify(flow.shows("High performance: not every tweak was switched on"));
    }

    // Each refused tweak of one switch is named with its own reason, and none stops the rest.
    function test_08b_everyRefusedTweakIsNamed() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        BoostTestbench.refuseServiceConfig("SysMain", true);
        BoostTestbench.refusePowerPlanActivation(true);
        tc.clickHighPerformance();
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "the first refusal is told");
        tryVerify(function () { return !tab.switching; }, 20000, "the switch did not end");
        verify(ZodAvevaController.disableWindowsSearch, "the tweak between the refused ones switched");
        flow.waitForTextWith(["Turn off SuperFetch: Failed to switch SuperFetch state",
                              "Ultimate performance mode: Failed to optimize Power Plan"]);
        shell.savePicture("performance_boost", "mode_switch_refusals");
        // The controller's own dialogs come one after the other.
        tc.closeErrorDialogs();
        compare(BoostTestbench.errorDialogs().length, 2, JSON.stringify(BoostTestbench.errorDialogs()));
    }

    function test_09_theNewFeatureMarkIsStored() {
        flow.open(0);
        const badge = flow.find("newFeatureBadge", flow.card("enableGpuHighPerformance"));
        verify(badge && badge.active, "badge shows before the first switch");
        ZodAvevaController.markNewFeatureSeen("enableGpuHighPerformance");
        tryVerify(function () { return !badge.active; });
        verify(BoostTestbench.storedSeenFeatures().indexOf("enableGpuHighPerformance") >= 0);
        verify(!flow.find("newFeatureBadge", flow.card("enableGpuHighPerformance")).active, "still gone");
    }

    // A tweak this system cannot offer: its card is disabled with an orange glyph and it counts
    // for neither mode.
    function test_10_anUnavailableTweak() {
        BoostTestbench.setGameCaptureSettings(false);
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        verify(!tab.getCheckPermission("disableGameBar"));
        const toggle = flow.toggleOf("disableGameBar");
        verify(!toggle.enabled);
        compare(String(flow.find("settingInfo", flow.card("disableGameBar")).color), "#eb8322");
        compare(tab.computeMode("disableGameBar", true), "default");
        const before = tc.probe("disableGameBar");
        tab.switchHighPerformance();
        tryCompare(tab, "activeMode", "highPerformance", 20000);
        compare(tc.probe("disableGameBar"), before, "never switched");
        BoostTestbench.setGameCaptureSettings(true);
    }

    // A tweak the system lacks says so on this desktop, before the restart it would need; a
    // Windows system keeps the catalogue's order and words.
    function test_11_anUnavailableTweakSaysWhy_data() {
        return [
            { tag: "this desktop", windows: false, restart: false, title: "Not available on this system" },
            { tag: "this desktop, a restart tweak", windows: false, restart: true, title: "Not available on this system" },
            { tag: "windows", windows: true, restart: false, title: "Feature unavailable" },
            { tag: "windows, a restart tweak", windows: true, restart: true, title: "You will need to restart your computer" }
        ];
    }

    function test_11_anUnavailableTweakSaysWhy(data) {
        VelquorTest.setWindowsSystem(data.windows);
        BoostTestbench.setGameCaptureSettings(false);
        flow.open(0);
        const card = flow.card("disableGameBar");
        const entry = card.modelData;
        if (data.restart)
            card.modelData = Object.assign({}, entry, { restartComputer: true });
        const info = flow.find("settingInfo", card);
        verify(info.visible);
        compare(info.glyph.title, data.title);
        card.modelData = entry;
        BoostTestbench.setGameCaptureSettings(true);
        VelquorTest.setWindowsSystem(false);
    }

    // The cards name the facility of the system they run on: none names Windows on this
    // desktop, and a Windows system keeps the catalogue's words.
    function test_12_theCardsNameThisSystem_data() {
        return [
            { tag: "this desktop, counters", windows: false, key: "disableWinPerfCounters", title: "Turn off performance counters" },
            { tag: "this desktop, indexing", windows: false, key: "disableWindowsSearch", title: "Turn off file indexing" },
            { tag: "windows, counters", windows: true, key: "disableWinPerfCounters", title: "Turn off Windows performance counters" },
            { tag: "windows, indexing", windows: true, key: "disableWindowsSearch", title: "Turn off Windows file indexing" }
        ];
    }

    function test_12_theCardsNameThisSystem(data) {
        VelquorTest.setWindowsSystem(data.windows);
        flow.open(0);
        const entry = flow.card(data.key).modelData;
        compare(entry.mainText, data.title);
        compare(entry.auxText.indexOf("Windows") >= 0, data.windows, entry.auxText);
        VelquorTest.setWindowsSystem(false);
    }

    // The system's tools hang, as a service manager that does not answer: a tweak they change,
    // switched by its card or written straight to the controller on the window's thread (a
    // binding, another page), waits for them on a worker. The window's timer ticks on meanwhile,
    // and neither the controller nor the switch tells the change before the tools have made it;
    // switching off (the controller's reset) waits the same way.
    function test_13_aTweakWaitsForHangingToolsOffTheWindowsThread_data() {
        return [
            { tag: "prefetch service by its card", key: "disableSuperFetch", click: true },
            { tag: "indexing service written to the controller", key: "disableWindowsSearch", click: false },
            { tag: "last access written to the controller", key: "disableNtfsLastAccess", click: false }
        ];
    }

    function test_13_aTweakWaitsForHangingToolsOffTheWindowsThread(data) {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        const toggle = flow.toggleOf(data.key);
        const before = tc.probe(data.key);
        for (const wanted of [true, false]) {
            BoostTestbench.stallTools(true);
            if (data.click)
                tc.clickSwitch(data.key);
            else
                ZodAvevaController[data.key] = wanted ? true : undefined;
            tryVerify(function () { return BoostTestbench.stalledToolRuns() > 0; }, 10000, "the tools wait");
            ticker.ticks = 0;
            ticker.start();
            tryVerify(function () { return ticker.ticks >= 5; }, 5000,
                      "the window's timer ticks while the tools wait");
            verify(BoostTestbench.stalledToolRuns() > 0, "the tools answered before the ticks");
            compare(!!ZodAvevaController[data.key], !wanted, "the change was told before the tools made it");
            compare(toggle.checked, !wanted, "the switch showed the change before the tools made it");
            compare(tc.probe(data.key) === before, wanted);
            ticker.stop();
            BoostTestbench.stallTools(false);
            tryCompare(ZodAvevaController, data.key, wanted, 10000);
            tryCompare(toggle, "checked", wanted, 5000);
            tc.switchSettled(data.key);
            compare(tc.probe(data.key) !== before, wanted, "the system as the switch shows it");
            // The card works the mode out once the controller has told the change.
            if (data.click)
                tryCompare(tab, "activeMode", wanted ? "custom" : "default");
        }
        compare(BoostTestbench.errorDialogs(), []);
        shell.main.needsRestartToast = false;
    }

    // Every card's title stands whole on its one line in every language, at the small window too:
    // the tooltip that gives a cut title whole is for a user's own long texts, not the catalogue's.
    function test_14_everyTitleFitsInEveryLanguage_data() {
        return ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN", "ar_SA"]
                .map(language => ({ tag: language, language: language }));
    }

    function test_14_everyTitleFitsInEveryLanguage(data) {
        AppController.applicationLanguage = data.language;
        try {
            const scales = [1, 0.75];
            for (const scale of scales) {
                shell.setScale(scale);
                flow.open(0);
                shell.waitForIdle();
                const labels = flow.findAll(flow.page, "mainTextLabel").filter(label => label.visible);
                verify(labels.length > 5, "the cards are shown: " + labels.length);
                const cut = labels.filter(label => label.truncated).map(label => label.text);
                compare(cut, [], "titles cut at " + scale);
            }
        } finally {
            shell.setScale(1);
            AppController.applicationLanguage = "en_US";
        }
    }
}
