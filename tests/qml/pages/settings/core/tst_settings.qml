import QtQuick
import QtTest
import velquor
import Velquor.LayeringSystem
import VelquorTest
import SettingsTest
import "../../../support"

// The general settings page over the real settings controller on the simulated platform.
TestCase {
    id: tc

    name: "GeneralSettings"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function init() {
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
    }

    // Closes the program's error dialog, where one shows, with its button as a user does.
    function closeErrorDialog() {
        const dialog = shell.find("modalDialogForErrorInterface");
        if (!dialog || !dialog.active)
            return;
        tryVerify(function () { return dialog.status === Loader.Ready; }, shell.patience);
        const button = shell.findByObjectName(dialog.item.contentItem.parent, "rightButton");
        shell.clickSettled(button, function () { return !dialog.active; }, "the error dialog goes");
    }

    function cleanup() {
        tc.closeErrorDialog();
        SettingsTest.useDesktopAutostart(false);
        SettingsTest.refuseStartupEntries(false);
        VelquorTest.setWindowsSystem(false);
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
        shell.navigate("views/HomePage/HomePage", "HomePage");
    }

    function row(key) {
        return shell.find("configLine_" + key);
    }

    // What a click on a switch bound to the controller does: its click area asks for the
    // opposite value, then the switch reports the change.
    function clickSwitch(toggle) {
        const handler = shell.findByObjectName(toggle, "AsyncChangeHandler");
        verify(handler && handler.visible, "the switch writes through the controller");
        handler.handleDialogConfirmation();
        toggle.change("", false);
    }

    function clickRow(key) {
        const line = tc.row(key);
        verify(line, key);
        tc.clickSwitch(shell.findByObjectName(line, "toggleSwitch"));
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
        wait(50);
    }

    // Every drop-down of the page draws its icon with the shipped icon font (no replacement box).
    function test_dropDownIconsHaveGlyphs() {
        const combos = [];
        const walk = function (item) {
            if (!item)
                return;
            if (item.iconText !== undefined && item.showIcon === true && item.iconText !== "")
                combos.push(item);
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i)
                walk(children[i]);
        };
        walk(shell.pagesLoader.item);
        verify(combos.length >= 4, "the page's drop-downs: " + combos.length);
        for (const combo of combos) {
            const code = combo.iconText.codePointAt(0).toString(16);
            compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, [code]), [], combo.objectName + " " + code);
        }
    }

    // In the default window every row's title shows whole, left of its help icon.
    function test_rowTitlesShowWholeBesideTheirHelpIcon() {
        const keys = ["startAutomatically", "minimizeVelquor", "displayNotification",
                      "serverUnavailableAlerts", "realTimeOptimization", "smartOptimization",
                      "allowDualRoutes"];
        for (let i = 0; i < keys.length; ++i) {
            const line = tc.row(keys[i]);
            verify(line, keys[i]);
            const title = shell.findByObjectName(line, "titleText");
            const help = shell.findByObjectName(line, "helpIcon");
            verify(!title.truncated, keys[i] + ": the title is not elided");
            verify(help.x >= title.x + title.width, keys[i] + ": the help icon follows the title");
        }
    }

    // In every language and at both window sizes a row's title shows whole: where the row leaves
    // it less room than it needs it wraps at word boundaries, within the row's height, and the
    // help icon and tags still follow it.
    function test_rowTitlesWrapWhereTheRowIsShort_data() {
        return [
            { tag: "Russian, small window", language: "ru_RU", r: 0.75 },
            { tag: "Portuguese, small window", language: "pt_BR", r: 0.75 },
            { tag: "Vietnamese, small window", language: "vi_VN", r: 0.75 },
            { tag: "Spanish, small window", language: "es_ES", r: 0.75 },
            { tag: "English, small window", language: "en_US", r: 0.75 }
        ];
    }

    function test_rowTitlesWrapWhereTheRowIsShort(data) {
        const keys = ["startAutomatically", "minimizeVelquor", "displayNotification",
                      "serverUnavailableAlerts", "realTimeOptimization", "smartOptimization",
                      "allowDualRoutes"];
        const wrapped = [];
        try {
            AppController.applicationLanguage = data.language;
            shell.setScale(data.r);
            shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
            for (let i = 0; i < keys.length; ++i) {
                const line = tc.row(keys[i]);
                verify(line, keys[i]);
                const title = shell.findByObjectName(line, "titleText");
                const help = shell.findByObjectName(line, "helpIcon");
                verify(!title.truncated, keys[i] + ": the title is not cut: " + title.text);
                const titleRight = title.mapToItem(line, title.width, 0).x;
                verify(help.x >= titleRight, keys[i] + ": the help icon follows the title");
                const top = title.mapToItem(line, 0, 0).y;
                verify(top >= 0 && top + title.height <= line.height + 0.5,
                       keys[i] + ": the title stays within its row (" + top + ", " + title.height + " in " + line.height + ")");
                if (title.lineCount > 1)
                    wrapped.push(keys[i]);
            }
            // In Russian the alerts row, beside its tag, is too short for its title.
            if (data.language === "ru_RU") {
                verify(wrapped.indexOf("serverUnavailableAlerts") >= 0, "the alerts title wraps: " + wrapped);
                shell.dismissStartupPrompts();
                shell.savePicture("settings", "wrapped_titles_ru_RU_r75");
            }
        } finally {
            AppController.applicationLanguage = "en_US";
            shell.setScale(1);
        }
    }

    function test_rowsShowAndWriteOnlyWhatTheControllerReports_data() {
        return [
            { tag: "minimize to tray", key: "minimizeVelquor" },
            { tag: "connection alerts", key: "displayNotification" },
            { tag: "server alerts", key: "serverUnavailableAlerts" },
            { tag: "real-time optimization", key: "realTimeOptimization" },
            { tag: "dual routes", key: "allowDualRoutes" }
        ];
    }

    function test_rowsShowAndWriteOnlyWhatTheControllerReports(data) {
        const before = GeneralSettingsController[data.key];
        const toggle = shell.findByObjectName(tc.row(data.key), "toggleSwitch");
        compare(toggle.checked, before);
        const changes = [];
        const line = tc.row(data.key);
        const record = function (key, value) { changes.push(key + "=" + value); };
        line.settingChanged.connect(record);
        tc.clickRow(data.key);
        compare(GeneralSettingsController[data.key], !before, "written through the controller");
        compare(toggle.checked, !before);
        compare(changes, [data.key + "=" + !before]);
        tc.clickRow(data.key);
        compare(GeneralSettingsController[data.key], before);
        line.settingChanged.disconnect(record);
    }

    function test_refusedStartupEntryLeavesTheSwitchOff() {
        if (GeneralSettingsController.startAutomatically)
            GeneralSettingsController.startAutomatically = false;
        const toggle = shell.findByObjectName(tc.row("startAutomatically"), "toggleSwitch");
        tryCompare(toggle, "checked", false);
        SettingsTest.refuseStartupEntries(true);
        const changes = [];
        tc.row("startAutomatically").settingChanged.connect(function (key, value) { changes.push(value); });
        tc.clickRow("startAutomatically");
        compare(GeneralSettingsController.startAutomatically, false);
        compare(toggle.checked, false);
        compare(changes, [], "nothing reported for a refused change");
        VelquorTest.clearCoreDialogs();
    }

    // The desktop's start-up tools switch the entry off inside its file: the page, opened after
    // that, shows "Launch when you log in" off, and a click switches it on again.
    function test_anEntryTheDesktopSwitchedOffReadsOff_data() {
        return [
            { tag: "hidden", key: "Hidden", value: "true" },
            { tag: "switched off in GNOME", key: "X-GNOME-Autostart-enabled", value: "false" }
        ];
    }

    function test_anEntryTheDesktopSwitchedOffReadsOff(data) {
        SettingsTest.useDesktopAutostart(true);
        shell.navigate("views/HomePage/HomePage", "HomePage");
        GeneralSettingsController.startAutomatically = true;
        verify(SettingsTest.setAutostartEntryKey(data.key, data.value), "the program's entry");
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        const toggle = shell.findByObjectName(tc.row("startAutomatically"), "toggleSwitch");
        tryCompare(toggle, "checked", false, shell.patience, "the switch reads the entry as the desktop does");
        compare(GeneralSettingsController.startAutomatically, false);
        tc.clickRow("startAutomatically");
        tryCompare(toggle, "checked", true, shell.patience, "switched on again");
        compare(GeneralSettingsController.startAutomatically, true);
    }

    function test_combosWriteTheControllerAndReachTheLibrary_data() {
        return [
            { tag: "accuracy medium", combo: "accuracyComboBox", id: "medium", property: "accuracyInRoute", upper: -1, lower: -1 },
            { tag: "accuracy low", combo: "accuracyComboBox", id: "low", property: "accuracyInRoute", upper: -1, lower: -1 },
            { tag: "protocol tcp", combo: "protocolComboBox", id: "tcp", property: "upperProtocolForRoutes", upper: 2, lower: -1 },
            { tag: "protocol udp and tcp", combo: "protocolComboBox", id: "tcp_udp", property: "upperProtocolForRoutes", upper: 4, lower: -1 },
            { tag: "ip version ipv4", combo: "ipVersionComboBox", id: "ipv4", property: "lowerProtocolForRoutes", upper: -1, lower: 1 },
            { tag: "ip version both", combo: "ipVersionComboBox", id: "ipv4_and_ipv6", property: "lowerProtocolForRoutes", upper: -1, lower: 2 }
        ];
    }

    function test_combosWriteTheControllerAndReachTheLibrary(data) {
        const combo = shell.find(data.combo);
        const index = combo.indexOfValue(data.id);
        verify(index >= 0);
        combo.currentIndex = index;
        combo.activated(index);
        tryCompare(GeneralSettingsController, data.property, data.id);
        if (data.upper >= 0)
            compare(SettingsTest.libraryUpperProtocols(), data.upper);
        if (data.lower >= 0)
            compare(SettingsTest.libraryLowerProtocols(), data.lower);
        // The combo goes on following the controller.
        const other = data.property === "accuracyInRoute" ? "high" : "auto";
        GeneralSettingsController[data.property] = other;
        tryCompare(combo, "selectedId", other);
    }

    // A choice the settings refuse to store is not said changed: the accuracy level and the
    // window size say why, and keep what is stored.
    function test_aChoiceTheSettingsRefuseIsNotSaidChanged_data() {
        return [
            { tag: "accuracy", table: "routes__integer", combo: "accuracyComboBox", pick: "low",
              says: "Optimization accuracy level not changed", not: "Optimization accuracy level set as low",
              stays: function () { return GeneralSettingsController.accuracyInRoute === "high"; } },
            { tag: "window size", table: "general__integer", combo: "windowSizeComboBox", index: 1,
              says: "Window size not saved", not: "Window Size changed",
              stays: function () { return AppController.applicationWindowSize !== 1; } }
        ];
    }

    function test_aChoiceTheSettingsRefuseIsNotSaidChanged(data) {
        GeneralSettingsController.accuracyInRoute = "high";
        verify(SettingsTest.refuseSettingsWrites(data.table, true));
        try {
            const combo = shell.find(data.combo);
            const index = data.index !== undefined ? data.index : combo.indexOfValue(data.pick);
            verify(index >= 0);
            combo.currentIndex = index;
            combo.activated(index);
            tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(data.says) >= 0; },
                      shell.patience, data.says);
            verify(VelquorTest.visibleTexts(shell.main).indexOf(data.not) < 0);
            verify(data.stays(), "the stored value stays");
        } finally {
            verify(SettingsTest.refuseSettingsWrites(data.table, false));
            Snackbar.close("optimization-accuracy-changed");
            Snackbar.close("settings-window-size-changed");
            shell.main.resizeAspectRatio = 1;
        }
    }

    // Picking the entry a combo already shows changes nothing, and the combo goes on showing
    // what the controller holds.
    function test_aComboPickedAgainFollowsTheController_data() {
        return [
            { tag: "accuracy", combo: "accuracyComboBox", property: "accuracyInRoute", other: "low" },
            { tag: "protocol", combo: "protocolComboBox", property: "upperProtocolForRoutes", other: "udp" },
            { tag: "ip version", combo: "ipVersionComboBox", property: "lowerProtocolForRoutes", other: "ipv4" }
        ];
    }

    function test_aComboPickedAgainFollowsTheController(data) {
        let combo = null;
        tryVerify(function () { combo = shell.find(data.combo); return combo !== null && combo.visible; }, shell.patience);
        const shown = GeneralSettingsController[data.property];
        compare(combo.selectedId, shown);
        const page = shell.pagesLoader.item;
        page.flickable.contentY = Math.max(0, combo.mapToItem(page.flickable.contentItem, 0, 0).y - 200);
        shell.waitForIdle();
        SettingsTest.clearTrackedEvents();
        try {
            mouseClick(combo);
            tryVerify(function () { return combo.popup.opened; }, shell.patience, "the list opens");
            const list = combo.popup.contentItem;
            let entry = null;
            tryVerify(function () { entry = list.itemAtIndex(combo.currentIndex); return entry !== null && entry.width > 0; });
            shell.waitForIdle();
            mouseClick(entry);
            tryVerify(function () { return !combo.popup.visible; }, shell.patience, "the list closes");
            compare(combo.selectedId, shown);
            compare(GeneralSettingsController[data.property], shown, "nothing written");
            GeneralSettingsController[data.property] = data.other;
            tryCompare(combo, "selectedId", data.other, shell.patience, "the combo follows the controller");
            compare(combo.currentIndex, combo.indexOfValue(data.other));
        } finally {
            GeneralSettingsController[data.property] = shown;
        }
        tryCompare(combo, "selectedId", shown);
    }

    // "Reset to default" writes every default; it says "Settings reset!" only where every write
    // took, and otherwise names the setting that kept its value.
    function test_resetToDefaultsWritesEveryDefault_data() {
        return [
            { tag: "every write taken", refuse: false, title: "Settings reset!",
              says: "All settings have been reset to default." },
            // Each kept setting is named with why it kept its value: the system's refusal of the
            // start-up entry, or the settings that did not take the write.
            { tag: "the start-up entry refused", refuse: true, title: "Not every setting was reset",
              says: "These settings keep their values: Launch when you log in (Cannot save the entry: access denied)." },
            { tag: "the settings refused", refuseTable: "general__integer", title: "Not every setting was reset",
              says: "These settings keep their values: Minimize to tray on close, Receive an alert when a connection "
                    + "starts, Receive server unavailable alerts (Velquor could not save its settings)." },
            { tag: "both refused", refuse: true, refuseTable: "general__integer", title: "Not every setting was reset",
              says: "These settings keep their values: Launch when you log in (Cannot save the entry: access denied); "
                    + "Minimize to tray on close, Receive an alert when a connection starts, Receive server "
                    + "unavailable alerts (Velquor could not save its settings)." }
        ];
    }

    function test_resetToDefaultsWritesEveryDefault(data) {
        GeneralSettingsController.startAutomatically = false;
        tryCompare(GeneralSettingsController, "startAutomatically", false);
        GeneralSettingsController.minimizeVelquor = false;
        GeneralSettingsController.realTimeOptimization = true;
        GeneralSettingsController.smartOptimization = false;
        GeneralSettingsController.allowDualRoutes = false;
        GeneralSettingsController.displayNotification = true;
        GeneralSettingsController.serverUnavailableAlerts = false;
        GeneralSettingsController.accuracyInRoute = "low";
        GeneralSettingsController.upperProtocolForRoutes = "udp";
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4";
        SysMonController.enabled = true;
        GeneralSettingsController.asyncSetProperty("hotkeyToStop", true, null);
        tryVerify(function () { return GeneralSettingsController.hotkeyToStop; }, shell.patience);
        // One write may fail: the start-up entry refuses; the reset goes on.
        SettingsTest.refuseStartupEntries(data.refuse === true);
        if (data.refuseTable !== undefined)
            verify(SettingsTest.refuseSettingsWrites(data.refuseTable, true));
        try {
            tryVerify(function () {
                Snackbar.close("settings-reset");
                return VelquorTest.visibleTexts(shell.main).indexOf("Settings reset!") < 0;
            }, shell.patience);
            const loader = shell.find("modalRestoreDefaultSettings");
            shell.clickSettled(shell.find("resetToDefaultsButton"), function () { return loader.item && loader.item.opened; },
                               "the confirmation opens");
            const yes = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
            shell.clickSettled(yes, function () { return !loader.active; }, "the dialog goes");
            tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
            const tableRefused = data.refuseTable !== undefined;
            compare(GeneralSettingsController.startAutomatically, data.refuse !== true);
            compare(GeneralSettingsController.minimizeVelquor, !tableRefused);
            compare(GeneralSettingsController.realTimeOptimization, false);
            compare(GeneralSettingsController.smartOptimization, true);
            compare(GeneralSettingsController.allowDualRoutes, true);
            compare(GeneralSettingsController.displayNotification, tableRefused);
            compare(GeneralSettingsController.serverUnavailableAlerts, !tableRefused);
            compare(GeneralSettingsController.accuracyInRoute, "high");
            compare(GeneralSettingsController.upperProtocolForRoutes, "auto");
            compare(GeneralSettingsController.lowerProtocolForRoutes, "auto");
            compare(GeneralSettingsController.hotkeyToStop, false);
            compare(SysMonController.enabled, false);
            compare(GeneralSettingsController.packetRedirectionMethod, "auto");
            tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(data.title) >= 0; }, shell.patience,
                      data.title);
            const texts = VelquorTest.visibleTexts(shell.main);
            verify(texts.indexOf(data.says) >= 0, texts.join(" | "));
            if (data.refuse || tableRefused) {
                verify(texts.indexOf("Settings reset!") < 0, "no success where a write failed");
                tc.closeErrorDialog();
                if (data.tag === "the start-up entry refused")
                    shell.savePicture("settings", "reset_to_defaults_refused");
            }
            Snackbar.close("settings-reset");
        } finally {
            if (data.refuseTable !== undefined)
                verify(SettingsTest.refuseSettingsWrites(data.refuseTable, false));
        }
    }

    // The rows below the fold and the right column are made after the page's first frame; a
    // reset that comes before they are made still writes their defaults, the shortcut's and the
    // redirection method's with the others.
    function test_resetBeforeTheLaterRowsAreMade() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        GeneralSettingsController.accuracyInRoute = "low";
        GeneralSettingsController.upperProtocolForRoutes = "udp";
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4";
        GeneralSettingsController.asyncSetProperty("hotkeyToStop", true, null);
        tryVerify(function () { return GeneralSettingsController.hotkeyToStop; }, shell.patience);
        shell.pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        const page = shell.pagesLoader.item;
        const rows = ["accuracyRow", "protocolRow", "ipVersionRow", "rightColumn"].map(function (name) {
            return shell.findByObjectName(page, name);
        });
        rows.forEach(function (row) { verify(row && row.status !== Loader.Ready, "not made yet"); });
        page.resetToDefaults();
        rows.forEach(function (row) { compare(row.status, Loader.Ready); });
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
        tryCompare(GeneralSettingsController, "accuracyInRoute", "high");
        tryCompare(GeneralSettingsController, "upperProtocolForRoutes", "auto");
        tryCompare(GeneralSettingsController, "lowerProtocolForRoutes", "auto");
        tryCompare(GeneralSettingsController, "hotkeyToStop", false);
        compare(GeneralSettingsController.packetRedirectionMethod, "auto");
        shell.waitForPage("GeneralSettings");
        compare(shell.find("accuracyComboBox").selectedId, "high");
        compare(shell.find("protocolComboBox").selectedId, "auto");
        compare(shell.find("hotkeyToggleSwitch").checked, false);
        compare(shell.find("packetsComboBox").selectedId, "auto");
        // The next reset's message is its own, not this one prolonged.
        Snackbar.close("settings-reset");
        tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf("Settings reset!") < 0; }, shell.patience);
        VelquorTest.clearCoreDialogs();
    }

    // Opening the page writes and reports no setting: its drop-downs take the stored values as
    // the page makes them, which is no choice of the user's; they still follow the controller.
    function test_openingThePageChangesNoSetting() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        GeneralSettingsController.accuracyInRoute = "medium";
        GeneralSettingsController.upperProtocolForRoutes = "udp";
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4";
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
        SettingsTest.clearTrackedEvents();
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        const page = shell.pagesLoader.item;
        ["accuracyRow", "protocolRow", "ipVersionRow"].forEach(function (name) {
            const row = shell.findByObjectName(page, name);
            tryVerify(function () { return row.status === Loader.Ready; }, shell.patience, name);
        });
        const combos = [["accuracyComboBox", "medium"], ["protocolComboBox", "udp"], ["ipVersionComboBox", "ipv4"]];
        combos.forEach(function (combo) { compare(shell.find(combo[0]).selectedId, combo[1], combo[0]); });
        // A write the page asks for goes out once the change has been delivered.
        wait(50);
        const settingEvents = [TrackReasons.SETTINGS_OPTIMIZATION_ACCURACY_CONFIG, TrackReasons.SETTINGS_PROTOCOL_CONFIG,
                               TrackReasons.SETTINGS_IP_VERSION_CONFIG];
        compare(SettingsTest.trackedEvents().filter(function (event) { return settingEvents.indexOf(event) >= 0; }), []);

        GeneralSettingsController.upperProtocolForRoutes = "tcp";
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4_and_ipv6";
        tryCompare(shell.find("protocolComboBox"), "selectedId", "tcp");
        tryCompare(shell.find("ipVersionComboBox"), "selectedId", "ipv4_and_ipv6");
    }

    function enableShortcut() {
        GeneralSettingsController.asyncSetProperty("hotkeyToStop", true, null);
        tryVerify(function () { return GeneralSettingsController.hotkeyToStop; }, shell.patience);
        tryVerify(function () { return shell.find("hotkeyTextField").enabled; }, shell.patience);
    }

    // Key releases in the shortcut field: what the field shows, what is stored, what it says.
    function test_shortcutKeys_data() {
        const ctrl = Qt.ControlModifier, alt = Qt.AltModifier, shift = Qt.ShiftModifier;
        return [
            { tag: "letter with ctrl and alt", key: Qt.Key_R, mods: ctrl | alt, text: "CTRL+ALT+R", stored: 0x52 | ctrl | alt, refused: false },
            { tag: "shift comes first", key: Qt.Key_K, mods: ctrl | shift, text: "SHIFT+CTRL+K", stored: 0x4B | ctrl | shift, refused: false },
            { tag: "digit alone", key: Qt.Key_7, mods: 0, text: "7", stored: 0x37, refused: false },
            { tag: "keypad digit", key: Qt.Key_5, mods: Qt.KeypadModifier, text: "5", stored: 0x35 | Qt.KeypadModifier, refused: false },
            { tag: "function key refused", key: Qt.Key_F5, mods: shift, text: "7", stored: 0x37, refused: true },
            { tag: "comma refused", key: Qt.Key_Comma, mods: ctrl | alt, text: "7", stored: 0x37, refused: true },
            { tag: "modifier alone", key: Qt.Key_Control, mods: ctrl, text: "7", stored: 0x37, refused: false },
            { tag: "enter", key: Qt.Key_Return, mods: 0, text: "7", stored: 0x37, refused: false },
            { tag: "escape", key: Qt.Key_Escape, mods: 0, text: "7", stored: 0x37, refused: false }
        ];
    }

    function test_shortcutKeys(data) {
        tc.enableShortcut();
        const field = shell.find("hotkeyTextField");
        const refusal = shell.find("hotkeyRefusal");
        if (data.tag.indexOf("refused") >= 0 || data.key === Qt.Key_Control || data.key === Qt.Key_Return
                || data.key === Qt.Key_Escape) {
            GeneralSettingsController.hotkeyToStopAllConnections = 0x37;
            shell.find("generalSettingsPage").hotkeyRefusal = "";
        }
        field.forceActiveFocus();
        VelquorTest.keyClick(shell.main, data.key, data.mods);
        wait(20);
        compare(GeneralSettingsController.hotkeyToStopAllConnections, data.stored);
        compare(field.text, data.text);
        compare(refusal.visible, data.refused);
        if (data.refused)
            verify(refusal.text.indexOf("A-Z") >= 0);
    }

    // The snackbar texts on screen that read `text`, and whether each shows whole.
    function shownWhole(text) {
        const found = [];
        const walk = function (item) {
            if (!item)
                return;
            if (item.objectName === "supportTextItem" && item.text === text && item.visible)
                found.push(!item.truncated);
            const children = item.data || item.children || [];
            for (let i = 0; i < children.length; ++i)
                walk(children[i]);
        };
        walk(shell.main.contentItem.parent);
        return found;
    }

    // Applying the shortcut says what it will catch in this session: every window, only X11
    // windows in a Wayland session (whose native windows XWayland never hears), or nothing where
    // no X server runs; the row says it too.
    function test_shortcutSaysWhatItCatches_data() {
        return [
            { tag: "every window", reach: "every_window", title: "Shortcut applied!",
              says: "A shortcut has been created to restart all Velquor connections.", note: "" },
            { tag: "a Wayland session", reach: "x11_windows", title: "Shortcut applied!",
              says: "It works in X11 windows, such as most games, not in Wayland windows.",
              note: "In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing." },
            { tag: "no X server", reach: "none", title: "Shortcut not available",
              says: "No X server runs in this session to catch the shortcut.",
              note: "No X server runs in this session to catch the shortcut: it does not work here." },
            // The X server refused the grab: no success, and why.
            { tag: "another client holds the keys", reach: "every_window", refused: true,
              title: "Shortcut not applied",
              says: "The shortcut could not be set: another program holds this combination.", note: "" }
        ];
    }

    function test_shortcutSaysWhatItCatches(data) {
        SettingsTest.setHotKeyReach(data.reach);
        SettingsTest.refuseHotKeys(!!data.refused);
        try {
            if (GeneralSettingsController.hotkeyToStop) {
                GeneralSettingsController.asyncSetProperty("hotkeyToStop", false, null);
                tryVerify(function () { return !GeneralSettingsController.hotkeyToStop; }, shell.patience);
            }
            shell.navigate("views/HomePage/HomePage", "HomePage");
            shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
            const note = shell.find("hotkeyReachNote");
            verify(note);
            compare(note.visible, data.note !== "");
            compare(note.text, data.note);
            tc.clickSwitch(shell.find("hotkeyToggleSwitch"));
            const loader = shell.find("modalApplyHotkey");
            tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the confirmation");
            const yes = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
            shell.clickSettled(yes, function () { return !loader.active; }, "the confirmation goes");
            tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(data.title) >= 0; },
                      shell.patience, data.title);
            tryVerify(function () { return tc.shownWhole(data.says).length > 0; }, shell.patience, data.says);
            compare(tc.shownWhole(data.says), [true], "the snackbar's text shows whole");
            if (data.reach !== "every_window" || data.refused)
                verify(VelquorTest.visibleTexts(shell.main).indexOf(
                           "A shortcut has been created to restart all Velquor connections.") < 0);
            if (data.refused)
                verify(VelquorTest.visibleTexts(shell.main).indexOf("Shortcut applied!") < 0);
            if (data.reach === "x11_windows")
                shell.savePicture("settings", "shortcut_in_a_wayland_session");
        } finally {
            Snackbar.close("shortcut-applied");
            SettingsTest.refuseHotKeys(false);
            SettingsTest.setHotKeyReach("every_window");
            GeneralSettingsController.asyncSetProperty("hotkeyToStop", false, null);
            tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
        }
    }

    // Cancel of the shortcut's confirmation while the "on" write still waits on a slow settings
    // store: both writes take the same ordered way, so the shortcut ends off.
    function test_cancelWinsOverASlowSwitchOn() {
        if (GeneralSettingsController.hotkeyToStop) {
            GeneralSettingsController.asyncSetProperty("hotkeyToStop", false, null);
            tryVerify(function () { return !GeneralSettingsController.hotkeyToStop; }, shell.patience);
        }
        const toggle = shell.find("hotkeyToggleSwitch");
        SettingsTest.holdSettingsDatabase(800);
        tc.clickSwitch(toggle);
        const loader = shell.find("modalApplyHotkey");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        loader.item.leftButtonClicked();
        tryVerify(function () { return !loader.active; }, shell.patience);
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
        wait(50);
        compare(GeneralSettingsController.hotkeyToStop, false, "the last request wins");
        compare(toggle.checked, false);
    }

    // This system's reset flushes the resolver's caches and turns the network off and on: it is
    // done when the commands are, and asks for no restart of the computer.
    function test_networkResetRunsItsCommandsAndSaysItIsDone() {
        const before = SettingsTest.commands().length;
        const restarts = SettingsTest.restartRequests();
        shell.find("resetNetworkButton").clicked();
        const loader = shell.find("modalResetNetworkSettings");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        compare(loader.item.headerText, "Reset network settings");
        loader.item.rightButtonClicked();
        tryVerify(function () {
            return VelquorTest.visibleTexts(shell.main).indexOf("Network settings reset") >= 0;
        }, shell.patience, "the done snackbar");
        compare(loader.active, false);
        compare(SettingsTest.commands().slice(before),
                ["/usr/bin/resolvectl flush-caches", "/usr/bin/nmcli networking off", "/usr/bin/nmcli networking on"]);
        verify(!shell.main.isToastVisible, "no restart offered");
        compare(SettingsTest.restartRequests(), restarts);
        const texts = VelquorTest.visibleTexts(shell.main).join("\n");
        verify(texts.indexOf("Restart your PC") < 0, texts);
    }

    // The reset says what it did, and what it left and why, whole, until closed: the DNS cache
    // where resolvectl is missing or refuses, and the order of the networks that an earlier run
    // set and that no one can give back.
    function test_networkResetSaysWhatItDid_data() {
        return [
            { tag: "everything done", title: "Network settings reset",
              says: "The DNS cache was cleared and your network connections were restarted." },
            { tag: "no resolvectl", missing: true, title: "The network settings were partly reset",
              says: "Your network connections were restarted. The DNS cache was not cleared: systemd-resolved's resolvectl (/usr/bin/resolvectl) is not installed here." },
            { tag: "resolved not running", exitCode: 1,
              said: "Failed to flush caches: Unit dbus-org.freedesktop.resolve1.service not found.\n",
              title: "The network settings were partly reset",
              says: "Your network connections were restarted. The DNS cache was not cleared: resolvectl flush-caches failed: Failed to flush caches: Unit dbus-org.freedesktop.resolve1.service not found. (exit status 1)." },
            { tag: "an earlier run's order", order: true, title: "The network settings were partly reset",
              says: "The DNS cache was cleared and your network connections were restarted. The order Velquor gave your networks stays: %1 keeps its place in the order (it had metric 100 before Velquor first changed it): its default routes keep metric 10, which an earlier run gave them." },
            // This run's change goes back to the earlier run's order, which stays, recorded.
            { tag: "an earlier run's order changed again", order: true, again: 11,
              title: "The network settings were partly reset",
              says: "The DNS cache was cleared and your network connections were restarted. The order Velquor gave your networks stays: %1 keeps its place in the order (it had metric 100 before Velquor first changed it): its default routes keep metric 10, which an earlier run gave them." },
            // The reset that fails names the order that stays too.
            { tag: "an earlier run's order, NetworkManager not running", order: true, nmcliExit: 8,
              title: "The network settings were not reset",
              says: "%2 The order Velquor gave your networks stays: %1 keeps its place in the order (it had metric 100 before Velquor first changed it): its default routes keep metric 10, which an earlier run gave them." }
        ];
    }

    function test_networkResetSaysWhatItDid(data) {
        if (data.missing)
            SettingsTest.scriptMissingCommand("/usr/bin/resolvectl");
        else if (data.exitCode)
            SettingsTest.scriptCommand("/usr/bin/resolvectl", data.exitCode, data.said);
        if (data.nmcliExit)
            SettingsTest.scriptCommand("/usr/bin/nmcli", data.nmcliExit, "");
        let says = data.says;
        if (data.order) {
            const name = SettingsTest.leaveAnEarlierRunsOrder(10);
            verify(name !== "", "an interface to order");
            says = says.arg(name);
        }
        if (data.again) {
            SettingsTest.changeTheOrderAgain(data.again);
            tryVerify(function () { return SettingsTest.orderChange() !== -1; }, shell.patience);
            compare(SettingsTest.orderChange(), 1, "this run's order");
        }
        try {
            const button = shell.find("resetNetworkButton");
            const flick = shell.pagesLoader.item.flickable;
            flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                                  button.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2));
            const loader = shell.find("modalResetNetworkSettings");
            shell.clickSettled(button, function () { return loader.item && loader.item.opened; }, "the reset dialog opens");
            const yes = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
            shell.clickSettled(yes, function () { return !loader.active; }, "the dialog goes");
            flick.contentY = 0;
            tryVerify(function () { return VelquorTest.visibleTexts(shell.main).indexOf(data.title) >= 0; },
                      shell.patience, data.title);
            if (data.title === "Network settings reset") {
                tryVerify(function () { return tc.shownWhole(says).length > 0; }, shell.patience, says);
                verify(!shell.main.isToastVisible);
                return;
            }
            const toast = shell.main.toastMessage.item;
            const reason = shell.findByObjectName(toast, "auxMessage");
            // The failure's own words come first, as the reset says them.
            if (data.nmcliExit) {
                const failure = reason.text.slice(6, reason.text.indexOf(" The order Velquor"));
                verify(failure.indexOf("NetworkManager is not running") >= 0, failure);
                says = says.replace("%2", failure);
            }
            compare(reason.text, "<span>" + says + "</span>");
            if (data.order)
                verify(SettingsTest.orderRecorded(), "the order that stays is still recorded");
            shell.waitForIdle();
            verify(!reason.truncated, "the reason is cut");
            const texts = VelquorTest.visibleTexts(shell.main).join("\n");
            verify(texts.indexOf("Network settings reset") < 0, texts);
            if (data.order)
                shell.savePicture("settings", "network_reset_order_stays");
        } finally {
            SettingsTest.scriptCommand("/usr/bin/resolvectl", 0, "");
            SettingsTest.scriptCommand("/usr/bin/nmcli", 0, "");
            if (data.order)
                SettingsTest.restartTheConnections();
            shell.main.closeToasts();
            Snackbar.close("network-reset-done");
        }
    }

    // The rows that name the system's own facilities, on this desktop and on a Windows system.
    function test_rowsNameTheSystemsFacilities_data() {
        return [
            { tag: "this desktop", windows: false, startup: "Launch when you log in", network: "Network settings",
              methods: ["Automatic", "Packet capture (legacy)", "Process routing"] },
            { tag: "windows", windows: true, startup: "Launch on Windows startup", network: "Windows network settings",
              methods: ["Automatic", "NDIS (legacy)", "WFP"] }
        ];
    }

    function test_rowsNameTheSystemsFacilities(data) {
        VelquorTest.setWindowsSystem(data.windows);
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        compare(shell.findByObjectName(tc.row("startAutomatically"), "titleText").text, data.startup);
        compare(shell.find("networkSettingsLabel").text, data.network);
        compare(shell.find("packetsComboBox").methods.map(method => method.label), data.methods);
        VelquorTest.setWindowsSystem(false);
    }

    // On a Windows system the reset ends with the offer to restart the computer.
    function test_networkResetOnWindowsOffersARestart() {
        VelquorTest.setWindowsSystem(true);
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        const restarts = SettingsTest.restartRequests();
        shell.find("resetNetworkButton").clicked();
        const loader = shell.find("modalResetNetworkSettings");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        compare(loader.item.headerText, "Reset Windows network settings");
        loader.item.rightButtonClicked();
        tryVerify(function () { return shell.main.isToastVisible; }, shell.patience, "the restart toast");
        shell.main.toastMessage.buttonClicked();
        compare(SettingsTest.restartRequests(), restarts + 1);
        shell.main.closeToasts();
        VelquorTest.setWindowsSystem(false);
    }

    // A command that fails ends the run: the warning, and no later command.
    function test_networkResetFailureStopsTheRun() {
        SettingsTest.scriptCommand("/usr/bin/nmcli", -1);
        const before = SettingsTest.commands().length;
        shell.find("resetNetworkButton").clicked();
        const loader = shell.find("modalResetNetworkSettings");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        loader.item.rightButtonClicked();
        tryVerify(function () { return !loader.active; }, shell.patience, "the dialog goes");
        tryVerify(function () {
            return VelquorTest.visibleTexts(shell.main).indexOf("The network settings were not reset") >= 0;
        }, shell.patience, "the warning toast");
        compare(SettingsTest.commands().slice(before), ["/usr/bin/resolvectl flush-caches", "/usr/bin/nmcli networking off"]);
        compare(shell.main.overlay, false);
        SettingsTest.scriptCommand("/usr/bin/nmcli", 0);
        shell.main.closeToasts();
    }

    // A reset that fails ends at its first restart of the connections, and the page says why in
    // the tools' own words, whole: NetworkManager missing, or its refusal (exit status 1, with the
    // reason it writes), which is no success.
    function test_networkResetThatFailsSaysWhy_data() {
        return [
            { tag: "nmcli not installed", missing: true,
              says: "command #2 (nmcli networking off) failed: not available on this system: NetworkManager's nmcli (/usr/bin/nmcli) could not be started (execve: No such file or directory)" },
            { tag: "NetworkManager not running", exitCode: 8,
              says: "command #2 (nmcli networking off) failed: NetworkManager is not running" },
            { tag: "networking off refused", exitCode: 1,
              said: "Error: Failed to set networking: Not authorized to control networking.\n",
              says: "command #2 (nmcli networking off) failed: Failed to set networking: Not authorized to control networking. (exit status 1)" }
        ];
    }

    function test_networkResetThatFailsSaysWhy(data) {
        if (data.missing)
            SettingsTest.scriptMissingCommand("/usr/bin/nmcli");
        else
            SettingsTest.scriptCommand("/usr/bin/nmcli", data.exitCode, data.said || "");
        const before = SettingsTest.commands().length;
        // The button lies below the fold: the page is scrolled to it, as a user scrolls.
        const button = shell.find("resetNetworkButton");
        const flick = shell.pagesLoader.item.flickable;
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                              button.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2));
        const loader = shell.find("modalResetNetworkSettings");
        shell.clickSettled(button, function () { return loader.item && loader.item.opened; }, "the reset dialog opens");
        const yes = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
        verify(yes && yes.visible, "the dialog's \"Yes, reset\"");
        shell.clickSettled(yes, function () { return !loader.active; }, "the dialog goes");
        flick.contentY = 0;
        tryVerify(function () { return shell.main.isToastVisible && shell.main.toastMessage.item; }, shell.patience,
                  "the warning toast");
        const toast = shell.main.toastMessage.item;
        compare(shell.findByObjectName(toast, "message").text, "The network settings were not reset");
        const reason = shell.findByObjectName(toast, "auxMessage");
        // The tools' words shown as the characters they hold.
        compare(reason.text, "<span>" + data.says + "</span>");
        shell.waitForIdle();
        verify(!reason.truncated, "the reason is cut");
        const bottom = reason.mapToItem(toast, 0, reason.height).y;
        verify(bottom <= toast.height, "the reason ends inside the toast: " + bottom + " of " + toast.height);
        if (data.exitCode === 1)
            shell.savePicture("settings", "network_reset_refused");
        const texts = VelquorTest.visibleTexts(shell.main).join("\n");
        verify(texts.indexOf("Network settings reset") < 0, texts);
        verify(texts.indexOf("Please try again or contact support") < 0, texts);
        compare(SettingsTest.commands().slice(before), ["/usr/bin/resolvectl flush-caches", "/usr/bin/nmcli networking off"],
                "nothing after the refusal, and the networking was not switched off");
        SettingsTest.scriptCommand("/usr/bin/nmcli", 0, "");
        shell.main.closeToasts();
    }

    // A reset whose command does not answer: after the dialog's wait the dialog goes and the
    // "in progress" snackbar shows; the run's end still says it is done.
    function test_networkResetWithoutAnAnswerLetsTheDialogGo() {
        const timer = shell.find("resetNetworkTimer");
        timer.interval = 200;
        SettingsTest.holdCommand("/usr/bin/nmcli", true);
        shell.find("resetNetworkButton").clicked();
        const loader = shell.find("modalResetNetworkSettings");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        loader.item.rightButtonClicked();
        tryVerify(function () { return !loader.active; }, shell.patience, "the dialog goes");
        tryVerify(function () {
            return VelquorTest.visibleTexts(shell.main).indexOf("Reset in progress...") >= 0;
        }, shell.patience, "the in-progress snackbar");
        compare(shell.main.overlay, false);
        verify(VelquorTest.visibleTexts(shell.main).indexOf("Network settings reset") < 0, "not done before the run ends");
        SettingsTest.holdCommand("/usr/bin/nmcli", false);
        tryVerify(function () {
            return VelquorTest.visibleTexts(shell.main).indexOf("Network settings reset") >= 0;
        }, shell.patience, "the done snackbar");
        timer.interval = 3000;
    }

    function test_packetFilterDriverInstallOutcomes_data() {
        return [
            { tag: "the installer fails", exitCode: 1, text: "Something went wrong!", toast: false },
            { tag: "the installer succeeds", exitCode: 0, text: "Installation successful!", toast: true }
        ];
    }

    // On a Windows system, choosing the legacy method without its driver offers the installation;
    // the installer's outcome is the snackbar, and a success asks for a restart.
    function test_packetFilterDriverInstallOutcomes(data) {
        const settings = GeneralSettingsController;
        if (settings.ndisInstalled)
            skip("the driver is already installed");
        VelquorTest.setWindowsSystem(true);
        SettingsTest.scriptDriverInstaller(data.exitCode);
        const installs = SettingsTest.driverInstallations();
        const stored = settings.packetRedirectionMethod;
        const combo = shell.find("packetsComboBox");
        combo.selectedId = "winpkf";
        const loader = shell.find("modalNdisInstall");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the offer");
        compare(combo.selectedId, stored, "the combo stays on the stored method meanwhile");
        loader.item.rightButtonClicked();
        tryVerify(function () { return !loader.active; }, shell.patience, "the dialog goes");
        compare(SettingsTest.driverInstallations(), installs + 1);
        tryVerify(function () {
            return VelquorTest.visibleTexts(shell.main).indexOf(data.text) >= 0;
        }, shell.patience, data.text);
        compare(shell.main.isToastVisible, data.toast, "the restart toast");
        compare(shell.main.overlay, false);
        shell.main.closeToasts();
        SettingsTest.scriptDriverInstaller(0);
        VelquorTest.setWindowsSystem(false);
    }

    // Here nothing installs the packet-capture path: choosing it without its devices says what it
    // takes and how to get it, and closes with its one button; nothing is installed or stored.
    function test_packetCaptureWithoutItsDevicesSaysWhatIsMissing() {
        const settings = GeneralSettingsController;
        if (settings.ndisInstalled)
            skip("the devices are open");
        const installs = SettingsTest.driverInstallations();
        const stored = settings.packetRedirectionMethod;
        // What the system says is missing: the TAP device named on the command line is not made.
        SettingsTest.setPacketFilterMissing("there is no network device vqtap0: make the TAP device first (ip tuntap add dev vqtap0 mode tap)");
        const combo = shell.find("packetsComboBox");
        combo.selectedId = "winpkf";
        const loader = shell.find("modalNdisInstall");
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the notice");
        const dialog = loader.item;
        compare(dialog.headerText, "Packet capture is not available here");
        const said = [dialog.headerText, dialog.bodyText, dialog.middleText, dialog.subBodyText,
                      dialog.buttonLeftText, dialog.buttonRightText].join("\n");
        for (const word of ["CAP_NET_ADMIN", "CAP_NET_RAW", "--packet-divert", "Process routing",
                            "ip tuntap add dev TAP mode tap",
                            "Packet capture is not available: there is no network device vqtap0: make the TAP device first (ip tuntap add dev vqtap0 mode tap)."])
            verify(said.indexOf(word) >= 0, "it says " + word + ":\n" + said);
        SettingsTest.setPacketFilterMissing("");
        for (const word of ["NDIS", "WFP", "Install", "driver"])
            verify(said.indexOf(word) < 0, "it speaks of " + word + ":\n" + said);
        compare(dialog.buttonLeftText, "");
        shell.savePicture("settings", "packet_capture_unavailable");
        const button = findChild(dialog.footer, "rightButton");
        verify(button && button.visible, "its one button");
        mouseClick(button);
        tryVerify(function () { return !loader.active; }, shell.patience, "the notice goes");
        compare(SettingsTest.driverInstallations(), installs, "nothing is installed");
        compare(settings.packetRedirectionMethod, stored);
        compare(shell.main.overlay, false);
    }

    // The reason names devices of the command line, whose names may hold the characters of
    // markup: the dialog shows them as they stand, not as entities or tags.
    function test_packetCaptureRefusalShowsItsReasonAsItStands_data() {
        return [
            { tag: "an ampersand", device: "vq&tap0" },
            { tag: "a tag", device: "vq<b>tap0</b>" }
        ];
    }

    function test_packetCaptureRefusalShowsItsReasonAsItStands(data) {
        const settings = GeneralSettingsController;
        if (settings.ndisInstalled)
            skip("the devices are open");
        const device = data.device;
        SettingsTest.setPacketFilterMissing("there is no network device " + device);
        try {
            tc.pickMethod("Packet capture (legacy)");
            const loader = shell.find("modalNdisInstall");
            tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the notice");
            const shown = VelquorTest.shownText(findChild(loader.item.contentItem, "middleText"));
            compare(shown, "Packet capture is not available: there is no network device " + device + ".");
            const button = findChild(loader.item.footer, "rightButton");
            mouseClick(button);
            tryVerify(function () { return !loader.active; }, shell.patience, "the notice goes");
        } finally {
            SettingsTest.setPacketFilterMissing("");
            shell.pagesLoader.item.flickable.contentY = 0;
        }
    }

    // Picks a packet redirection method as a user does: the page scrolled to the box, the box
    // opened, the method's row clicked.
    function pickMethod(label) {
        const combo = shell.find("packetsComboBox");
        const flick = shell.pagesLoader.item.flickable;
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                              combo.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2));
        shell.clickSettled(combo, function () { return combo.popup.visible; }, "the list opens");
        tryVerify(function () { return combo.popup.opened; }, shell.patience, "the list is open");
        let row = null;
        tryVerify(function () {
            const rows = combo.popup.contentItem.contentItem.children;
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].modelData && rows[i].modelData.label === label)
                    row = rows[i];
            }
            return row !== null;
        }, shell.patience, label + " is listed");
        shell.clickSettled(row, function () { return !combo.popup.visible; }, label + " is picked");
    }

    // Process routing refused where the system lacks what it takes: the dialog names it (the
    // helper not installed, or no cgroup v2 tree where Velquor runs), not a Windows driver, and
    // the stored method stays.
    function test_processRoutingRefusedNamesWhatIsMissing_data() {
        return [
            { tag: "no helper", missing: "not_installed",
              says: "Process routing needs Velquor's helper (velquor-helper), which is not installed on this system: install Velquor's package, or run scripts/install-helper." },
            { tag: "no cgroup v2 tree", missing: "no_cgroup2",
              says: "Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs" }
        ];
    }

    function test_processRoutingRefusedNamesWhatIsMissing(data) {
        const settings = GeneralSettingsController;
        SettingsTest.setDrivers(true, false, data.missing);
        try {
            settings.packetRedirectionMethod = "winpkf";
            tryCompare(settings, "packetRedirectionMethod", "winpkf");
            tc.pickMethod("Process routing");
            const dialog = shell.find("modalDialogForErrorInterface");
            tryVerify(function () { return dialog.active && dialog.status === Loader.Ready; }, shell.patience,
                      "the refusal shows");
            compare(dialog.headerText, "Cannot change packet redirection method");
            verify(dialog.bodyText.indexOf(data.says) >= 0, dialog.bodyText);
            for (const word of ["WFP", "driver is not available"])
                verify(dialog.bodyText.indexOf(word) < 0, "it speaks of " + word + ": " + dialog.bodyText);
            if (data.missing === "not_installed")
                shell.savePicture("settings", "process_routing_refused");
            const ok = shell.findByObjectName(dialog.item.contentItem.parent, "rightButton");
            shell.clickSettled(ok, function () { return !dialog.active; }, "the refusal goes");
            compare(settings.packetRedirectionMethod, "winpkf");
            tryCompare(shell.find("packetsComboBox"), "selectedId", "winpkf");
        } finally {
            SettingsTest.setDrivers(false, true, "");
            settings.packetRedirectionMethod = "auto";
            shell.pagesLoader.item.flickable.contentY = 0;
        }
    }
}
