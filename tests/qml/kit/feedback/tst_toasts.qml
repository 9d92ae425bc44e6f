import QtQuick
import QtQuick.Controls
import QtTest
import Velquor.LayeringSystem
import velquor
import ".."

// The persistent and the auto-hide toast, fed through the main window's loaders as the shell
// does, and the RAM-cleanup notifier.
KitHarness {
    id: main

    // What the shell's toast loaders carry; the toasts read them by name.
    QtObject {
        id: toastMessage

        property string message: "Connection restored"
        property string auxMessage: "All routes are up again"
        property string buttonMessage: "Details"
        property string iconSource: "\uf00c"
    }

    QtObject {
        id: toastMessageAutoHide

        property int autohideTimeoutSec: 3
        property string message: "Settings saved"
        property string auxMessage: ""
        property string buttonMessage: ""
        property string iconSource: "\uf05a"
        property string severity: "info"
    }

    QtObject {
        id: pagesLoader

        property string currentPage: "Home"
    }

    // The shell's snackbar layer, in the window's overlay.
    VQSnackbarLayer {
        parent: main.Overlay.overlay
        z: 1
        anchors.fill: parent
    }

    Component { id: persistent; ToastMessageComponent { width: 700; height: implicitHeight } }
    Component { id: autoHide; ToastMessageAutoHideComponent { width: 700 } }
    Component { id: listener; VQRamCleanerListener {} }

    TestCase {
        id: testCase

        name: "Toasts"
        when: windowShown

        SignalSpy { id: spy }
        SignalSpy { id: spy2 }

        function watch(s, target, name) {
            s.target = null;
            s.signalName = name;
            s.target = target;
            s.clear();
        }

        function make(component, props) {
            const p = props || {};
            if (p.x === undefined) p.x = 20;
            if (p.y === undefined) p.y = 40;
            const item = createTemporaryObject(component, main, p);
            verify(item);
            return item;
        }

        function init() {
            main.resizeAspectRatio = 1;
            main.isTutorialRunning = false;
            main.isToastAutoHideVisible = true;
            main.visibility = Window.Windowed;
            pagesLoader.currentPage = "Home";
            toastMessageAutoHide.autohideTimeoutSec = 3;
            toastMessageAutoHide.severity = "info";
            AppController.reset();
        }

        // --- Persistent toast ---

        function test_persistentReadsLoaderAndLaysOut() {
            const toast = make(persistent);
            compare(findChild(toast, "message").text, "Connection restored");
            compare(findChild(toast, "auxMessage").text, "All routes are up again");
            verify(findChild(toast, "actionButton").visible);
            verify(findChild(toast, "separator").visible);
            verify(findChild(toast, "closeGlyph").visible);
            compare(toast.implicitHeight, 108);
            const icon = findChild(toast, "icon");
            const message = findChild(toast, "message");
            fuzzyCompare(icon.mapToItem(toast, 0, 0).x, 22, 1, "glyph 22 px from the left edge");
        }

        function test_persistentHeightFollowsScale() {
            main.resizeAspectRatio = 0.75;
            const toast = make(persistent);
            compare(toast.implicitHeight, 92);
            main.resizeAspectRatio = 1;
        }

        function test_persistentVariants_data() {
            return [
                { tag: "no button", button: "", noInternet: false, page: "Home", buttonShown: false, separator: false, close: true },
                { tag: "no-internet toast", button: "Retry", noInternet: true, page: "Home", buttonShown: true, separator: false, close: false },
                { tag: "no-internet toast on help", button: "Retry", noInternet: true, page: "Help", buttonShown: false, separator: false, close: false },
                { tag: "plain toast on help", button: "Retry", noInternet: false, page: "Help", buttonShown: true, separator: true, close: true }
            ];
        }

        function test_persistentVariants(data) {
            pagesLoader.currentPage = data.page;
            const toast = make(persistent, { buttonMessage: data.button, isNoInternetToast: data.noInternet });
            compare(findChild(toast, "actionButton").visible, data.buttonShown);
            compare(findChild(toast, "separator").visible, data.separator);
            compare(findChild(toast, "closeGlyph").visible, data.close);
        }

        function test_persistentSignals() {
            const toast = make(persistent);
            watch(spy, toast, "buttonAction");
            watch(spy2, toast, "buttonClose");
            mouseClick(findChild(toast, "actionButton"));
            compare(spy.count, 1);
            main.isTutorialRunning = true;
            mouseClick(findChild(toast, "closeGlyph"));
            compare(spy2.count, 0, "no close while the tutorial runs");
            mouseClick(findChild(toast, "actionButton"));
            compare(spy.count, 2, "the action still works");
            main.isTutorialRunning = false;
            mouseClick(findChild(toast, "closeGlyph"));
            compare(spy2.count, 1);
            verify(toast.visible, "the toast does not close itself");
        }

        function test_persistentLinkCursorAreaNeedsHttp() {
            const toast = make(persistent, { message: "See <a href=\"https://example.com\">here</a>" });
            verify(findChild(toast, "linkCursorArea").visible);
            toast.message = "See <a href=\"#more\">here</a>";
            verify(!findChild(toast, "linkCursorArea").visible);
        }

        // --- Auto-hide toast ---

        function test_autoHideCountsDownAndFades() {
            const toast = make(autoHide);
            const countdown = findChild(toast, "timerToast");
            const clock = findChild(toast, "timerProgressbar");
            compare(countdown.interval, 3000);
            verify(countdown.running);
            verify(clock.running);
            const bar = findChild(toast, "progressBar");
            compare(bar.to, 27);
            tryVerify(() => bar.value > 0, 1000, "the bar fills");
            countdown.triggered();
            verify(!main.isToastAutoHideVisible);
            verify(!countdown.running);
            tryVerify(() => toast.opacity < 1, 1000, "fading");
            tryVerify(() => !toast.visible, 3000, "hidden when faded out");
            compare(toast.opacity, 0);
        }

        function test_autoHideProgressWrapsAtFull() {
            toastMessageAutoHide.autohideTimeoutSec = 1;
            const toast = make(autoHide);
            const bar = findChild(toast, "progressBar");
            const clock = findChild(toast, "timerProgressbar");
            clock.stop();
            bar.value = bar.to;
            clock.triggered();
            compare(bar.value, 1);
            clock.triggered();
            fuzzyCompare(bar.value, 1.18, 1e-9);
        }

        function test_autoHideZeroStaysWithoutBar() {
            toastMessageAutoHide.autohideTimeoutSec = 0;
            const toast = make(autoHide);
            verify(!findChild(toast, "timerToast").running);
            verify(!findChild(toast, "progressBar").visible);
            compare(findChild(toast, "progressBar").value, 0);
        }

        function test_autoHideZeroWhileCounting() {
            const toast = make(autoHide);
            verify(findChild(toast, "timerToast").running);
            toast.autohideTimeoutSec = 0;
            verify(!findChild(toast, "timerToast").running);
            verify(!findChild(toast, "timerProgressbar").running);
            compare(findChild(toast, "progressBar").value, 0);
            verify(!findChild(toast, "progressBar").visible);
        }

        function test_autoHideSeverityColour_data() {
            return [
                { tag: "success", severity: "success", colourValue: "#22EBA3" },
                { tag: "info", severity: "info", colourValue: "#E0E1E2" },
                { tag: "warning", severity: "warning", colourValue: "#FF243D" },
                { tag: "error", severity: "error", colourValue: "#FF243D" },
                { tag: "empty", severity: "", colourValue: "#FF243D" },
                { tag: "Success capitalised", severity: "Success", colourValue: "#FF243D" }
            ];
        }

        function test_autoHideSeverityColour(data) {
            toastMessageAutoHide.severity = data.severity;
            const toast = make(autoHide);
            verify(Qt.colorEqual(findChild(toast, "progressFill").color, data.colourValue));
        }

        function test_autoHideCloseHidesAtOnce() {
            const toast = make(autoHide);
            watch(spy, toast, "buttonClose");
            mouseClick(findChild(toast, "closeGlyph"));
            compare(spy.count, 1);
            verify(!toast.visible);
            verify(!findChild(toast, "timerToast").running);
            compare(findChild(toast, "progressBar").value, 0);
        }

        function test_autoHideTutorialBlocksClose() {
            const toast = make(autoHide, { visible: true, buttonMessage: "Open" });
            main.isTutorialRunning = true;
            watch(spy, toast, "buttonClose");
            watch(spy2, toast, "buttonAction");
            mouseClick(findChild(toast, "closeGlyph"));
            compare(spy.count, 0);
            mouseClick(findChild(toast, "actionButton"));
            compare(spy2.count, 1);
            verify(findChild(toast, "timerToast").running, "the countdown goes on");
        }

        // Only web addresses in a toast's links reach the browser.
        function test_autoHideLinksOpenOnlyWebAddresses_data() {
            return [
                { tag: "https", link: "https://example.com/help", opened: true },
                { tag: "http", link: "http://example.com", opened: true },
                { tag: "HTTPS capitals", link: "HTTPS://EXAMPLE.COM", opened: true },
                { tag: "file", link: "file:///etc/passwd", opened: false },
                { tag: "javascript", link: "javascript:alert(1)", opened: false },
                { tag: "custom scheme", link: "support-center", opened: false },
                { tag: "scheme only", link: "https://", opened: false },
                { tag: "mailto", link: "mailto:support@example.com", opened: false }
            ];
        }

        function test_autoHideLinksOpenOnlyWebAddresses(data) {
            const toast = make(autoHide, { message: "Read <a href=\"" + data.link + "\">more</a>" });
            findChild(toast, "message").linkActivated(data.link);
            compare(AppController.openedUrls, data.opened ? [data.link] : []);
            verify(toast.visible, "the toast stays");
        }

        // --- RAM-cleanup notifier ---

        function test_ramNotifier_data() {
            return [
                { tag: "success, window shown", visibility: Window.Windowed, success: true, manual: false, notification: "", snackbar: "ram-cleanup-auto-success" },
                { tag: "failure, window shown", visibility: Window.Maximized, success: false, manual: false, notification: "", snackbar: "ram-cleanup-auto-error" },
                { tag: "success, minimised", visibility: Window.Minimized, success: true, manual: false, notification: "Automatic cleanup just ran!|512 MB of RAM is now free.", snackbar: "" },
                { tag: "failure, hidden", visibility: Window.Hidden, success: false, manual: false, notification: "", snackbar: "" },
                // The user's own cleanup is not called automatic, however it ends and wherever the
                // window is.
                { tag: "manual success, window shown", visibility: Window.Windowed, success: true, manual: true, notification: "", snackbar: "ram-cleanup-manual-success" },
                { tag: "manual failure, window shown", visibility: Window.Windowed, success: false, manual: true, notification: "", snackbar: "ram-cleanup-manual-error" },
                { tag: "manual success, hidden", visibility: Window.Hidden, success: true, manual: true, notification: "512 MB of RAM is now free.|", snackbar: "" },
                { tag: "manual failure, minimised", visibility: Window.Minimized, success: false, manual: true, notification: "", snackbar: "" }
            ];
        }

        function snackbars() {
            const manager = LayerRegistry.manager(Layers.snackbar);
            const names = [];
            if (!manager)
                return names;
            for (let i = 0; i < manager.children.length; ++i) {
                const style = manager.children[i];
                if (style.entry !== undefined && !style.closing)
                    names.push(style.getEntryProperty("name"));
            }
            return names;
        }

        function closeSnackbars() {
            const manager = LayerRegistry.manager(Layers.snackbar);
            for (let i = 0; manager && i < manager.children.length; ++i) {
                const style = manager.children[i];
                if (style.entry !== undefined && !style.closing)
                    style.close();
            }
        }

        function test_ramNotifier(data) {
            main.visibility = data.visibility;
            createTemporaryObject(listener, testCase);
            RamOptimizer.ramOptimizationDone(data.success, 512, data.manual, "");
            compare(AppController.notifications, data.notification !== "" ? [data.notification] : []);
            if (data.snackbar !== "") {
                tryVerify(() => snackbars().indexOf(data.snackbar) >= 0, 3000, "snackbar " + data.snackbar);
            } else {
                wait(100);
                compare(snackbars(), [], "nothing on screen");
            }
            closeSnackbars();
            tryVerify(() => snackbars().length === 0, 3000);
        }

        // A cleanup that did not clean says why, the user's and a routine's.
        function test_ramNotifierSaysWhy_data() {
            return [
                { tag: "manual", manual: true, entry: "__ramCleanupManualErrorEntry",
                  text: "The helper refused the request." },
                { tag: "automatic", manual: false, entry: "__ramCleanupErrorEntry",
                  text: "Automatic cleanup couldn’t be completed: The helper refused the request." }
            ];
        }

        function test_ramNotifierSaysWhy(data) {
            main.visibility = Window.Windowed;
            const notifier = createTemporaryObject(listener, testCase);
            RamOptimizer.ramOptimizationDone(false, 0, data.manual, "The helper refused the request.");
            compare(notifier[data.entry].supportText, data.text);
            tryVerify(() => snackbars().length === 1, 3000);
            closeSnackbars();
            tryVerify(() => snackbars().length === 0, 3000);
        }

        // A reason longer than the snackbar's two lines is shown whole, and stays until closed.
        function test_ramNotifierShowsALongReasonWhole() {
            main.visibility = Window.Windowed;
            const notifier = createTemporaryObject(listener, testCase);
            const reason = "Starting the helper needs polkit's daemon (polkitd), which is not running: start it "
                    + "with \"systemctl start polkit\", or install the polkitd package, and clean again.";
            RamOptimizer.ramOptimizationDone(false, 0, true, reason);
            const entry = notifier.__ramCleanupManualErrorEntry;
            compare(entry.autoHideTimeout, -1, "it stays until closed");
            tryVerify(() => snackbars().length === 1, 3000);
            const manager = LayerRegistry.manager(Layers.snackbar);
            let style = null;
            for (let i = 0; i < manager.children.length; ++i) {
                if (manager.children[i].entry === entry)
                    style = manager.children[i];
            }
            verify(style !== null, "the entry is on screen");
            const text = findChild(style, "supportTextItem");
            compare(text.text, reason);
            tryVerify(() => text.lineCount > 2, 3000, "longer than two lines: " + text.lineCount);
            verify(!text.truncated, "the reason is shown whole");
            closeSnackbars();
            tryVerify(() => snackbars().length === 0, 3000);
        }

        function test_ramNotifierRunNow() {
            const notifier = createTemporaryObject(listener, testCase);
            watch(spy, notifier, "needNavigateToRamCleanerTab");
            const entry = notifier.__ramCleanupErrorEntry;
            compare(entry.name, "ram-cleanup-auto-error");
            compare(entry.ctaText, "Run now");
            compare(entry.autoHideTimeout, -1, "a reason stays until it is closed, with its action too");
            entry.ctaClickHandler();
            compare(spy.count, 1);
        }

        function test_ramNotifierZeroFreed() {
            main.visibility = Window.Minimized;
            createTemporaryObject(listener, testCase);
            RamOptimizer.ramOptimizationDone(true, 0, false, "");
            compare(AppController.notifications, ["Automatic cleanup just ran!|0 MB of RAM is now free."]);
        }

        function test_ramNotifierUnavailableNeverReacts() {
            RamOptimizer.available = false;
            main.visibility = Window.Minimized;
            createTemporaryObject(listener, testCase);
            RamOptimizer.ramOptimizationDone(true, 100, false, "");
            compare(AppController.notifications, []);
            RamOptimizer.available = true;
        }
    }
}
