import QtQuick
import QtTest
import velquor
import VelquorTest
import "../support"

// The general settings page's pictures: the top, the end with the packet redirection row, each
// confirmation dialog and the network reset in progress. Saved under
// build/test-artifacts/pages/settings/.
TestCase {
    id: tc

    name: "TourSettings"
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

    function openDialog(loaderName, opener) {
        opener();
        const loader = shell.find(loaderName);
        tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience);
        return loader;
    }

    function test_1_topAndEnd() {
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings");
        shell.savePage("settings", "top");
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        shell.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", { "scrollToPacketsRedirection": true });
        const page = shell.find("generalSettingsPage");
        tryVerify(function () { return page.flickable.contentY > 0 && !page.flickable.moving; }, shell.patience);
        wait(700);
        shell.savePicture("settings", "packet_redirection_r100");
    }

    function test_2_dialogs() {
        let loader = tc.openDialog("modalRestoreDefaultSettings", function () { shell.find("resetToDefaultsButton").clicked(); });
        shell.savePicture("settings", "reset_to_defaults_dialog");
        loader.item.close();
        tryVerify(function () { return !loader.active; });

        loader = tc.openDialog("modalNdisInstall", function () { shell.find("modalNdisInstall").active = true; });
        shell.savePicture("settings", "ndis_install_dialog");
        loader.item.close();
        tryVerify(function () { return !loader.active; });

        loader = tc.openDialog("modalApplyHotkey", function () { shell.find("modalApplyHotkey").active = true; });
        shell.savePicture("settings", "shortcut_dialog");
        loader.item.leftButtonClicked();
        tryVerify(function () { return !loader.active; });

        loader = tc.openDialog("modalResetNetworkSettings", function () { shell.find("resetNetworkButton").clicked(); });
        shell.savePicture("settings", "network_reset_dialog");
        // In progress: the busy flag as a running reset sets it.
        shell.find("generalSettingsPage").isResetNetworkLoading = true;
        shell.savePicture("settings", "network_reset_in_progress");
        loader.item.close();
        tryVerify(function () { return !loader.active; });
        shell.main.overlay = false;
    }
}
