import QtQuick
import Velquor.LayeringSystem
import VelquorTest

// Hears every notice the window is asked to show, by its fixed name: the snackbars (the pages'
// own and those the core and the service send through the window's relay) and the window's
// toasts and dialogs. Kept in the order asked, also where a later one replaces it at once.
Item {
    id: spy

    // The main window (ShellHarness.main).
    property var window: null
    property var notices: []

    function clear() {
        spy.notices = [];
    }

    // The notices of `name`, of `type` where given ("success", "info", "warning", "error").
    function named(name, type) {
        return spy.notices.filter(function (notice) {
            return notice.name === name && (type === undefined || notice.type === type);
        });
    }

    // Closes every snackbar heard and the window's toasts, asking again until none shows: a close
    // asked before its entry is on screen does not cancel it, and a reason stays until closed.
    function closeAll(testCase) {
        const snackbars = spy.notices.filter(function (notice) { return notice.snackbar; });
        testCase.tryVerify(function () {
            spy.window.closeToasts();
            for (let i = 0; i < snackbars.length; ++i)
                Snackbar.close(snackbars[i].name);
            const shown = VelquorTest.visibleTexts(spy.window);
            return snackbars.every(function (notice) { return shown.indexOf(notice.title) < 0; });
        }, 10000, "every notice closed");
    }

    function record(name, type, title, text, snackbar) {
        const list = spy.notices.slice();
        list.push({ name: name, type: type, title: title, text: text, snackbar: snackbar === true });
        spy.notices = list;
    }

    Connections {
        target: Snackbar

        function onShown(name, type, title, supportText) {
            spy.record(name, ["success", "info", "warning"][type] || String(type), title, supportText, true);
        }
    }

    Connections {
        target: spy.window

        function onNoticeShown(name, severity, title, text) {
            spy.record(name, severity, title, text);
        }
    }
}
