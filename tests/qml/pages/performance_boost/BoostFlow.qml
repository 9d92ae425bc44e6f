import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest

// What the PC boost suites do on the page: open it on a tab, find its parts (also the ones a
// Repeater made), click them, and wait for snackbars and dialogs.
QtObject {
    id: flow

    required property var shell
    required property TestCase testCase
    readonly property var page: flow.shell.pagesLoader ? flow.shell.pagesLoader.item : null

    // Opens the page anew (from another page) with `tabIndex` selected. The page in between is
    // the account page, which builds and draws in a fraction of the home page's time (no banner
    // carousel, news or sweeping call to action); the stack ends as from the home page.
    function open(tabIndex) {
        if (flow.shell.pagesLoader.currentPage === "PerformanceBoost")
            flow.shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        flow.shell.navigate("views/PerformanceBoost/PerformanceBoost", "PerformanceBoost",
                            tabIndex === undefined ? undefined : { "currentTabIndex": tabIndex }, true);
        return flow.page;
    }

    function findAll(item, name, found) {
        const result = found || [];
        if (!item)
            return result;
        if (item.objectName === name)
            result.push(item);
        // A popup is no item: its content and background hold what it shows.
        const children = item.data || item.children
                || [item.contentItem, item.background].filter(part => !!part);
        for (let i = 0; i < children.length; ++i)
            flow.findAll(children[i], name, result);
        return result;
    }

    function find(name, within) {
        const found = flow.findAll(within || flow.shell.main.contentItem.parent, name);
        return found.length > 0 ? found[0] : null;
    }

    // The card of the tweak `key`.
    function card(key) {
        const cards = flow.findAll(flow.page, "toggleSwitch");
        for (const toggle of cards) {
            if (toggle.propertyAsyncHandler === key)
                return toggle.parent.parent.parent;
        }
        return null;
    }

    function toggleOf(key) {
        const c = flow.card(key);
        return c ? flow.find("toggleSwitch", c) : null;
    }

    function click(item) {
        flow.testCase.verify(item !== null, "there is something to click");
        flow.testCase.tryVerify(function () { return item.visible && item.enabled; }, 5000,
                                "the item can be clicked");
        flow.testCase.mouseClick(item);
    }

    function texts() {
        return VelquorTest.visibleTexts(flow.shell.main);
    }

    function waitForText(text, timeout) {
        flow.testCase.tryVerify(function () { return flow.texts().indexOf(text) >= 0; },
                                timeout === undefined ? 10000 : timeout, "shows \"" + text + "\"");
    }

    // Waits for a visible text that holds every one of `parts` (a notice's lines).
    function waitForTextWith(parts, timeout) {
        flow.testCase.tryVerify(function () {
            return flow.texts().some(text => parts.every(part => text.indexOf(part) >= 0));
        }, timeout === undefined ? 10000 : timeout, "shows a text with " + JSON.stringify(parts));
    }

    function shows(text) {
        return flow.texts().indexOf(text) >= 0;
    }

    // The events of `event` reported since the last clear, their properties in order.
    function tracked(event) {
        return BoostTestbench.trackedEvents().filter(e => e.event === event).map(e => e.props);
    }

    // Closes the snackbar on show with its cross, as a user does, rather than waiting out its
    // countdown: the next test then cannot take this one's snackbar for its own.
    function dismissSnackbar() {
        const closing = function (item) {
            for (let up = item; up; up = up.parent) {
                if (up.closing === true)
                    return true;
            }
            return false;
        };
        flow.testCase.tryVerify(function () {
            const crosses = flow.findAll(flow.shell.main.contentItem.parent, "closeMouseArea")
                    .filter(cross => cross.parent && cross.parent.objectName === "closeSlot"
                            && cross.visible);
            for (const cross of crosses) {
                if (cross.enabled && !closing(cross))
                    flow.testCase.mouseClick(cross);
            }
            return crosses.length === 0;
        }, 10000, "no snackbar left");
    }

    // Closes what the page left open so that the next test starts clean.
    function closeDialogs() {
        VelquorTest.clearCoreDialogs();
        const dialog = flow.find("modalDialogForErrorInterface");
        if (dialog && dialog.active && dialog.item)
            dialog.item.close();
        flow.testCase.tryVerify(function () { return !flow.shell.main.overlay; }, 5000, "no cover left");
        flow.dismissSnackbar();
    }
}
