import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// What the windows make only once the main window has shown its first frame: the side bar, the
// brands' icon font, the tray icon and the overlay window's row. None exists while the windows are
// being made; all come with the first frame, the side bar is the one the pages reach, and what
// needs the tray or the overlay's row before makes it then. The game page's controller, made then
// too, follows the core.
TestCase {
    id: tc

    name: "AfterFirstFrame"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function cleanup() {
        shell.stop();
    }

    // The root component made anew; its window has not had an event loop round yet.
    function makeRoot() {
        if (AppController.generalOnboardingState === AppController.NotShown)
            AppController.generalOnboardingState = AppController.SurveySent;
        var component = Qt.createComponent("qrc:/qt/qml/velquor/content/Root.qml");
        verify(component.status === Component.Ready, component.errorString());
        shell.root = component.createObject(shell);
        return shell.main;
    }

    function test_parts_come_with_the_first_frame() {
        var main = tc.makeRoot();
        verify(main !== null);
        // The window cannot have shown a frame before the event loop runs again.
        verify(!main.firstFrameShown);
        compare(main.sidebarItem, null);
        compare(main.fontAwesomeBrandsRegular, "");
        var loader = shell.find("sidebarLoader");
        verify(loader !== null);
        compare(loader.status, Loader.Null);
        var trayLoader = shell.find("trayLoader");
        verify(trayLoader !== null);
        compare(trayLoader.status, Loader.Null);
        verify(!main.trayAvailable, "no tray before it is made");

        tryVerify(function () { return main.firstFrameShown; }, shell.patience, "the first frame is shown");
        tryVerify(function () { return loader.status === Loader.Ready && main.sidebarItem !== null; },
                  shell.patience, "the side bar is made");
        compare(main.sidebar, main.sidebarItem);
        verify(shell.find("sidebarEntry_HomePage") !== null);
        tryVerify(function () { return main.fontAwesomeBrandsRegular !== ""; }, shell.patience,
                  "the brands' icon font is registered");
        tryVerify(function () { return trayLoader.status === Loader.Ready; }, shell.patience, "the tray icon is made");
        var tray = trayLoader.item;
        verify(tray.visible);
        compare(tray.tooltip, "Velquor");
        compare(String(tray.icon.source), "qrc:/qt/qml/velquor/content/assets/images/icons/logo.svg");
        compare(tray.menu.items.length, 2);
        compare(tray.menu.items[0].text, "Restore Window");
        compare(tray.menu.items[1].text, "Quit");
    }

    // The game page's controller is made once the first frame has shown, unless a page asks for
    // it before, and follows the core from then on: a logout from the game page lets go of its
    // game, which the pages themselves do not when the game page is the one left.
    function test_game_page_follows_the_core_once_made() {
        shell.start();
        shell.login();
        shell.navigate("views/GamePage/GamePage", "GamePage", { appId: 5000, gameName: "Game 5000",
                                                                gameIcon: "", category: "Game" });
        tryCompare(GamePageController, "appId", 5000);
        LoginController.logout(false);
        tryVerify(function () { return shell.pagesLoader.currentPage === "Login"; }, shell.patience);
        tryCompare(GamePageController, "appId", -1);
    }

    // A first start stores the size mode it opened in once its first frame has shown: nothing
    // waits for the disk before it.
    function test_first_start_writes_wait_for_the_first_frame() {
        AppController.applicationWindowSize = -1;
        var main = tc.makeRoot();
        verify(!main.firstFrameShown);
        compare(AppController.applicationWindowSize, -1, "nothing stored while the windows are made");
        tryVerify(function () { return main.firstFrameShown; }, shell.patience, "the first frame is shown");
        compare(AppController.applicationWindowSize, main.resizeAspectRatio === 1 ? 0 : 1);
    }

    // A tray balloon from the core and a close request that may minimise, both before the first
    // frame: each makes the tray at once instead of finding none.
    function test_tray_is_made_when_needed_before_the_first_frame_data() {
        return [
            { tag: "tray message", ask: function (main) {
                ErrorInterface.displayNotification("Title", "Message", "info");
            } },
            { tag: "minimize to tray", ask: function (main) {
                AppController.minimizeToTrayRequested();
            } }
        ];
    }

    function test_tray_is_made_when_needed_before_the_first_frame(data) {
        var main = tc.makeRoot();
        verify(!main.firstFrameShown);
        var trayLoader = shell.find("trayLoader");
        compare(trayLoader.status, Loader.Null);
        data.ask(main);
        compare(trayLoader.status, Loader.Ready, "made at once");
        verify(trayLoader.item !== null);
        // No tray under the test display: the window stays shown.
        verify(main.visible);
    }

    // The hidden overlay window takes its row's width once the first frame has shown; shown before
    // that, it has its row at once.
    function test_overlay_row_comes_with_the_first_frame_or_with_its_showing() {
        var main = tc.makeRoot();
        var hud = shell.hud;
        verify(!main.firstFrameShown);
        compare(hud.width, 4 * 8, "the row's spacings alone");
        tryVerify(function () { return main.firstFrameShown && hud.width > 4 * 8; }, shell.patience,
                  "the row is made with the first frame");
        verify(!hud.visible);
        compare(hud.x, Math.trunc(SysMonController.overlayScreenX + SysMonController.overlayScreenWidth / 2 - hud.width / 2));
        shell.stop();

        // Shown before the first frame: the window has its row by the time it becomes visible.
        main = tc.makeRoot();
        hud = shell.hud;
        verify(!main.firstFrameShown);
        var textsWhenShown = null;
        hud.visibleChanged.connect(function () {
            if (hud.visible && textsWhenShown === null)
                textsWhenShown = VelquorTest.visibleTexts(hud);
        });
        hud.show();
        tryVerify(function () { return textsWhenShown !== null; }, shell.patience, "the window shows");
        verify(textsWhenShown.indexOf("GPU " + SysMonController.gpuUsage + "%") >= 0, textsWhenShown);
        verify(textsWhenShown.indexOf("CPU " + SysMonController.cpuUsage + "%") >= 0, textsWhenShown);
        tryVerify(function () { return hud.width > 4 * 8; }, shell.patience, "the row is laid out");
        hud.hide();
    }
}
