import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import VelquorTest
import GameTest

// The game pages' steps over the real shell: open a game's page, go to its region page and choose
// there, read the snackbars shown, and bring a game back to no route between tests.
QtObject {
    id: flow

    required property var shell
    required property TestCase testCase

    readonly property var page: flow.shell.pagesLoader ? flow.shell.pagesLoader.item : null

    // The first object named `name` under `item`: children and resources, a loader's item, a
    // control's and a popup's parts.
    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const kids = item.data || item.contentData || item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = flow.find(kids[i], name);
            if (found)
                return found;
        }
        for (const key of ["contentItem", "item", "header", "footer", "background"]) {
            const sub = item[key];
            if (sub && sub !== item && sub !== item.parent) {
                const found = flow.find(sub, name);
                if (found)
                    return found;
            }
        }
        return null;
    }

    function part(name, within) {
        const found = flow.find(within || flow.page, name);
        flow.testCase.verify(found, "no " + name + " on " + flow.shell.pagesLoader.currentPage);
        return found;
    }

    function data(id, name, extra) {
        return Object.assign({ appId: id, gameName: name, gameIcon: "image://appicon/" + id, category: "Game" },
                             extra || {});
    }

    // The game's page opened from the home page, after the controller has loaded the game.
    function openGame(id, name, extra) {
        if (flow.shell.pagesLoader.currentPage !== "HomePage")
            flow.shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        flow.shell.navigate("views/GamePage/GamePage", "GamePage", flow.data(id, name, extra));
        flow.testCase.tryVerify(() => GamePageController.appId === id, flow.shell.patience);
        flow.shell.waitForIdle();
    }

    // Row `index` of a list view of the page, once laid out.
    function row(list, index) {
        flow.testCase.tryVerify(() => list.itemAtIndex(index) !== null, flow.shell.patience, "no row " + index);
        return list.itemAtIndex(index);
    }

    // The index of the first row of a list view whose model entry passes `test`, once there is one.
    function indexWhere(list, test) {
        let found = -1;
        flow.testCase.tryVerify(() => {
            const model = list.model;
            const count = model ? (model.length !== undefined ? model.length : model.rowCount()) : 0;
            for (let i = 0; i < count && found < 0; ++i) {
                const entry = model.length !== undefined ? model[i]
                                                         : { display: model.data(model.index(i, 0), 0) };
                if (test(entry))
                    found = i;
            }
            return found >= 0;
        }, flow.shell.patience, "no such row");
        return found;
    }

    function click(item) {
        flow.testCase.mouseClick(item);
        flow.shell.waitForIdle();
    }

    // From the game page through its route button to the region page.
    function openRegionPage() {
        flow.click(flow.part("step2"));
        flow.shell.waitForPage("RegionSelection");
    }

    // On the region page: the first custom region of the automatic panel, once it is measured
    // (a click on a row still reading "Update ping" only asks for the measurement).
    function chooseFirstCustomRegion() {
        flow.testCase.tryVerify(() => GamePageController.availableFsRegions.length > 0, flow.shell.patience);
        if (GamePageController.availableFsRegions[0].isUpdatePingButton) {
            flow.click(flow.row(flow.part("customRegionsRootListView"), 0));
            flow.testCase.compare(flow.shell.pagesLoader.currentPage, "RegionSelection", "an Update ping row stays");
        }
        flow.testCase.tryVerify(() => GamePageController.availableFsRegions.length > 0
                                && !GamePageController.availableFsRegions[0].isUpdatePingButton,
                                flow.shell.patience, "the custom regions were measured");
        flow.click(flow.row(flow.part("customRegionsRootListView"), 0));
        flow.shell.waitForPage("GamePage");
    }

    // The snackbars shown since markSnackbars(), by name.
    function markSnackbars() {
        GameTest.markSnackbars(Snackbar);
    }

    // The text `name` ("title", "supportTextItem") of the snackbar on screen, the newest first.
    function shownSnackbarText(name) {
        const manager = LayerRegistry.manager(Layers.snackbar);
        for (let i = manager ? manager.children.length - 1 : -1; i >= 0; --i) {
            const style = manager.children[i];
            if (style.entry !== undefined && !style.closing) {
                const text = flow.find(style, name);
                if (text)
                    return text;
            }
        }
        return null;
    }

    // The snackbars shown since markSnackbars(): {name, title, supportText, autoHideTimeout, type} each.
    function snackbarEntries() {
        return GameTest.snackbarsSinceMark(Snackbar);
    }

    function snackbars() {
        return flow.snackbarEntries().map(entry => entry.name);
    }

    // Closes the snackbars on screen (they cover the top right of the page, where the header's
    // controls are).
    function closeSnackbars() {
        for (const name of GameTest.snackbarNames(Snackbar))
            Snackbar.close(name);
        flow.shell.waitForIdle();
    }

    // The current game without a route, routing off, nothing pending.
    function clearGame() {
        if (GamePageController.appId > 0) {
            GamePageController.resetSettings();
            GamePageController.toggleApp(false);
        }
        GamePageController.continentSet = false;
        flow.shell.main.resetRouteSettings = false;
        flow.dismissDialogs();
    }

    // Before the shell goes: no route left, and the home page shown, so that the windows are
    // taken down without a game page whose layouts are still settling.
    function finish() {
        flow.clearGame();
        if (flow.shell.pagesLoader && flow.shell.pagesLoader.currentPage !== "HomePage")
            flow.shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        flow.shell.waitForIdle();
        flow.shell.stop();
    }

    // The core's dialogs: starting the proxy on the simulated platform reports that no packet
    // redirection is available.
    function dismissDialogs() {
        flow.shell.dismissStartupPrompts();
    }
}
