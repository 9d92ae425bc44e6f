import QtQuick
import QtTest
import velquor
import Velquor.LayeringSystem
import VelquorTest
import SettingsTest
import "../../../support"

// Each notice of the general settings page in the table of notices, with the answer it follows
// refused as a user meets it (the settings store refusing its writes, NetworkManager or
// systemd-resolved missing or refusing, the X server holding the keys, the installer failing):
// the page is driven through its own handlers, its success never shows, and a refusal carries the
// reason that was refused.
TestCase {
    id: tc

    name: "GeneralSettingsNotices"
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
        shell.stop();
    }

    // Closes the program's error dialog, where one shows, with its button as a user does (a
    // refused start-up entry raises one beside the page's notice).
    function closeErrorDialog() {
        const dialog = shell.find("modalDialogForErrorInterface");
        if (!dialog || !dialog.active)
            return;
        tryVerify(function () { return dialog.status === Loader.Ready; }, shell.patience);
        const button = shell.findByObjectName(dialog.item.contentItem.parent, "rightButton");
        shell.clickSettled(button, function () { return !dialog.active; }, "the error dialog goes");
    }

    function row(key) {
        return shell.find("configLine_" + key);
    }

    function clickSwitch(toggle) {
        const handler = shell.findByObjectName(toggle, "AsyncChangeHandler");
        verify(handler && handler.visible, "the switch writes through the controller");
        handler.handleDialogConfirmation();
        toggle.change("", false);
    }

    function scrollTo(item) {
        const flick = shell.pagesLoader.item.flickable;
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                              item.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2));
    }

    function writesSettled() {
        tryVerify(function () { return GeneralSettingsController.pendingWrites === 0; }, shell.patience);
    }

    function pickCombo(name, index) {
        const combo = shell.find(name);
        verify(index >= 0, name);
        combo.currentIndex = index;
        combo.activated(index);
    }

    function confirmDialog(loaderName) {
        const loader = shell.find(loaderName);
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, loaderName + " opens");
        const yes = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
        shell.clickSettled(yes, function () { return !loader.active; }, loaderName + " goes");
    }

    function resetNetwork() {
        const button = shell.find("resetNetworkButton");
        tc.scrollTo(button);
        const loader = shell.find("modalResetNetworkSettings");
        shell.clickSettled(button, function () { return loader.item && loader.item.opened; }, "the reset dialog opens");
        tc.confirmDialog("modalResetNetworkSettings");
        shell.pagesLoader.item.flickable.contentY = 0;
    }

    function applyShortcut() {
        if (GeneralSettingsController.hotkeyToStop) {
            GeneralSettingsController.asyncSetProperty("hotkeyToStop", false, null);
            tryVerify(function () { return !GeneralSettingsController.hotkeyToStop; }, shell.patience);
        }
        tc.clickSwitch(shell.find("hotkeyToggleSwitch"));
        tc.confirmDialog("modalApplyHotkey");
    }

    function installPacketFilterDriver() {
        if (GeneralSettingsController.ndisInstalled)
            skip("the driver is already installed");
        shell.find("packetsComboBox").selectedId = "winpkf";
        tc.confirmDialog("modalNdisInstall");
    }

    // Settings away from their defaults, so that the reset writes them.
    function awayFromDefaults() {
        GeneralSettingsController.startAutomatically = false;
        tryCompare(GeneralSettingsController, "startAutomatically", false);
        GeneralSettingsController.accuracyInRoute = "low";
        tc.writesSettled();
    }

    function resetToDefaults() {
        const loader = shell.find("modalRestoreDefaultSettings");
        shell.clickSettled(shell.find("resetToDefaultsButton"), function () { return loader.item && loader.item.opened; },
                           "the confirmation opens");
        tc.confirmDialog("modalRestoreDefaultSettings");
        tc.writesSettled();
    }

    function nextLanguage() {
        const languages = LocationHelper.getLanguages().map(function (language) { return language.acronym; });
        return languages[(languages.indexOf(AppController.applicationLanguage) + 1) % languages.length];
    }

    // How each name's answer is refused, in each state a user meets that it depends on:
    // `refuse` sets the state up, `act` is the user's step on the page, `restore` undoes the
    // state; `ends` is the notice that ends the step where the refusal shows under another name
    // (none: the step ends when the settings' writes have), `carries` the reason where the state
    // injects one of its own.
    readonly property var ways: ({
        "settings-window-size-changed": [
            { state: "the settings refuse their writes",
              refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
              act: function () { tc.pickCombo("windowSizeComboBox", AppController.applicationWindowSize === 1 ? 0 : 1); },
              restore: function () { VelquorTest.refuseStorageWrites(false); shell.main.resizeAspectRatio = 1; } }
        ],
        "optimization-accuracy-changed": [
            { state: "the settings refuse their writes",
              refuse: function () {
                  GeneralSettingsController.accuracyInRoute = "high";
                  tc.writesSettled();
                  verify(VelquorTest.refuseStorageWrites(true));
              },
              act: function () { tc.pickCombo("accuracyComboBox", shell.find("accuracyComboBox").indexOfValue("low")); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "dual-routes-toggled": [
            { state: "the settings refuse their writes",
              refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
              act: function () {
                  tc.clickSwitch(shell.findByObjectName(tc.row("allowDualRoutes"), "toggleSwitch"));
                  tc.writesSettled();
                  wait(50);
              },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "settings-language-changed": [
            { state: "the settings refuse their writes", ends: ["language-refused", "warning"],
              refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
              act: function () { shell.find("languageComboBox").selectedId = tc.nextLanguage(); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "language-refused": [
            { state: "the settings refuse their writes",
              refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
              act: function () { shell.find("languageComboBox").selectedId = tc.nextLanguage(); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "language-changed-dev": [
            { state: "the settings refuse their writes", ends: ["language-refused", "warning"],
              refuse: function () { verify(VelquorTest.refuseStorageWrites(true)); },
              act: function () { shell.main.cycleLanguage(); },
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "settings-reset": [
            { state: "the start-up entry refuses", carries: "Cannot save the entry: access denied",
              refuse: function () { tc.awayFromDefaults(); SettingsTest.refuseStartupEntries(true); },
              act: tc.resetToDefaults,
              restore: function () { SettingsTest.refuseStartupEntries(false); } },
            { state: "the settings refuse their writes", carries: "Velquor could not save its settings",
              refuse: function () { tc.awayFromDefaults(); verify(VelquorTest.refuseStorageWrites(true)); },
              act: tc.resetToDefaults,
              restore: function () { VelquorTest.refuseStorageWrites(false); } }
        ],
        "shortcut-applied": [
            { state: "another program holds the keys",
              refuse: function () { SettingsTest.refuseHotKeys(true); },
              act: tc.applyShortcut,
              restore: function () { SettingsTest.refuseHotKeys(false); } },
            { state: "no X server", carries: "No X server runs in this session",
              refuse: function () {
                  SettingsTest.setHotKeyReach("none");
                  shell.navigate("views/HomePage/HomePage", "HomePage");
                  shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
              },
              act: tc.applyShortcut,
              restore: function () { SettingsTest.setHotKeyReach("every_window"); } }
        ],
        "network-reset-done": [
            { state: "no NetworkManager", ends: ["network-reset-refused", "warning"],
              refuse: function () { SettingsTest.scriptMissingCommand("/usr/bin/nmcli"); },
              act: tc.resetNetwork,
              restore: function () { SettingsTest.scriptCommand("/usr/bin/nmcli", 0, ""); } },
            { state: "NetworkManager refuses", ends: ["network-reset-refused", "warning"],
              refuse: function () {
                  SettingsTest.scriptCommand("/usr/bin/nmcli", 1, "Error: Failed to set networking: Not authorized to control networking.\n");
              },
              act: tc.resetNetwork,
              restore: function () { SettingsTest.scriptCommand("/usr/bin/nmcli", 0, ""); } },
            { state: "no systemd-resolved", ends: ["network-reset-partial", "warning"],
              refuse: function () { SettingsTest.scriptMissingCommand("/usr/bin/resolvectl"); },
              act: tc.resetNetwork,
              restore: function () { SettingsTest.scriptCommand("/usr/bin/resolvectl", 0, ""); } }
        ],
        "network-reset-refused": [
            { state: "no NetworkManager", carries: "NetworkManager's nmcli (/usr/bin/nmcli) could not be started",
              refuse: function () { SettingsTest.scriptMissingCommand("/usr/bin/nmcli"); },
              act: tc.resetNetwork,
              restore: function () { SettingsTest.scriptCommand("/usr/bin/nmcli", 0, ""); } },
            { state: "NetworkManager refuses",
              refuse: function () {
                  SettingsTest.scriptCommand("/usr/bin/nmcli", 1, "Error: Failed to set networking: Not authorized to control networking.\n");
              },
              act: tc.resetNetwork,
              restore: function () { SettingsTest.scriptCommand("/usr/bin/nmcli", 0, ""); } }
        ],
        "network-reset-partial": [
            { state: "no systemd-resolved",
              refuse: function () { SettingsTest.scriptMissingCommand("/usr/bin/resolvectl"); },
              act: tc.resetNetwork,
              restore: function () { SettingsTest.scriptCommand("/usr/bin/resolvectl", 0, ""); } },
            { state: "systemd-resolved not running", carries: "Unit dbus-org.freedesktop.resolve1.service not found",
              refuse: function () {
                  SettingsTest.scriptCommand("/usr/bin/resolvectl", 1,
                                             "Failed to flush caches: Unit dbus-org.freedesktop.resolve1.service not found.\n");
              },
              act: tc.resetNetwork,
              restore: function () { SettingsTest.scriptCommand("/usr/bin/resolvectl", 0, ""); } }
        ],
        "network-reset-error": [
            { state: "a Windows system's reset fails",
              refuse: function () {
                  VelquorTest.setWindowsSystem(true);
                  SettingsTest.scriptCommand("/usr/bin/nmcli", 1, "");
                  shell.navigate("views/HomePage/HomePage", "HomePage");
                  shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
              },
              act: tc.resetNetwork,
              restore: function () {
                  SettingsTest.scriptCommand("/usr/bin/nmcli", 0, "");
                  VelquorTest.setWindowsSystem(false);
              } }
        ],
        "ndis-installed": [
            { state: "the installer fails", ends: ["ndis-error", "warning"],
              refuse: function () { VelquorTest.setWindowsSystem(true); SettingsTest.scriptDriverInstaller(1); },
              act: tc.installPacketFilterDriver,
              restore: function () { SettingsTest.scriptDriverInstaller(0); VelquorTest.setWindowsSystem(false); } }
        ],
        "ndis-error": [
            { state: "the installer fails",
              refuse: function () { VelquorTest.setWindowsSystem(true); SettingsTest.scriptDriverInstaller(1); },
              act: tc.installPacketFilterDriver,
              restore: function () { SettingsTest.scriptDriverInstaller(0); VelquorTest.setWindowsSystem(false); } }
        ]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_settings_notices");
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
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        way.refuse();
        spy.clear();
        try {
            way.act();
            if (row.type === "success") {
                if (way.ends)
                    tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; }, shell.patience,
                              "the step ends with " + way.ends.join(" "));
                else if (spy.named(row.name).length === 0)
                    tc.writesSettled();
                const forbidden = [row.name].concat(way.notEither || []);
                const successes = spy.notices.filter(notice => notice.type === "success"
                                                     && forbidden.indexOf(notice.name) >= 0);
                compare(successes.map(notice => notice.name + ": " + notice.title), [],
                        "no success where the answer was refused");
            } else {
                tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                          row.name + " " + row.type + " shows");
                const carries = way.carries || row.reason;
                const notice = spy.named(row.name, row.type)[0];
                verify((notice.title + "\n" + notice.text).indexOf(carries) >= 0,
                       "the notice carries \"" + carries + "\": " + notice.title + " / " + notice.text);
                compare(spy.named(row.name, "success").length, 0, "and no success of its name");
            }
        } finally {
            way.restore();
            tc.writesSettled();
            spy.closeAll(tc);
            tc.closeErrorDialog();
            shell.navigate("views/HomePage/HomePage", "HomePage");
        }
    }
}
