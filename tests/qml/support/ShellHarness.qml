import QtQuick
import QtTest
import VelquorFrames
import velquor
import VelquorTest

// Starts the real shell (the program's root component) over the core under test and drives it:
// the demo login, navigation, waits for a page, pictures of the window at both sizes. A test
// declares one with its TestCase as `testCase`:
//     ShellHarness { id: shell; testCase: tc }
//     function initTestCase() { shell.start(); shell.login(); }
//     function cleanupTestCase() { shell.stop(); }
// Page suites import it by path ("../../support").
Item {
    id: harness

    required property TestCase testCase
    property var root: null
    readonly property var main: harness.root ? harness.root.mainWindow : null
    readonly property var hud: harness.root ? harness.root.hudWindow : null
    readonly property var pagesLoader: harness.main ? harness.main.pagesLoaderItem : null
    // Waits are guards against hangs, not timings.
    property int patience: 60000

    function findByObjectName(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        // Children and the non-visual objects (timers, loaders of popups) alike.
        var children = item.data || item.children || [];
        for (var i = 0; i < children.length; ++i) {
            var found = harness.findByObjectName(children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    // Any item of the main window with this objectName, popups of its overlay layer included.
    function find(name) {
        if (!harness.main)
            return null;
        return harness.findByObjectName(harness.main.contentItem.parent ? harness.main.contentItem.parent : harness.main.contentItem, name);
    }

    // Creates the root component with the windows it makes; `mainProperties` are set on the main
    // window right after creation (a screen width, for instance).
    function start(mainProperties) {
        // A first start shows the onboarding before the login page; the suites begin past it.
        if (AppController.generalOnboardingState === AppController.NotShown)
            AppController.generalOnboardingState = AppController.SurveySent;
        var component = Qt.createComponent("qrc:/qt/qml/velquor/content/Root.qml");
        harness.testCase.verify(component.status === Component.Ready, component.errorString());
        harness.root = component.createObject(harness);
        harness.testCase.verify(harness.root !== null, "the root component was created");
        if (mainProperties) {
            for (var key in mainProperties)
                harness.main[key] = mainProperties[key];
        }
        harness.testCase.tryVerify(function () { return harness.pagesLoader && harness.pagesLoader.currentPage === "Login"; },
                                   harness.patience, "the login page shows first");
        harness.waitForIdle();
    }

    // Logs the demo account in through the login page's controller and waits for the home page
    // after the loading screen.
    function login() {
        harness.testCase.tryVerify(function () { return LoginController.isLoginInProgress() === false; }, harness.patience);
        harness.testCase.verify(LoginController.startLogin(VelquorTest.demoEmail, VelquorTest.demoPassword, false),
                                "the login starts");
        harness.waitForPage("HomePage");
        harness.testCase.tryVerify(function () { return harness.main.isUiVisible; }, harness.patience);
        harness.dismissStartupPrompts();
    }

    // Closes what the first network map brings up on the simulated platform: the core's dialogs
    // and the guided-tour welcome of a new user.
    function dismissStartupPrompts() {
        harness.testCase.wait(100);
        var tour = harness.find("guidedTourModalLoader");
        if (tour && tour.active && tour.item)
            tour.item.close();
        var dialog = harness.find("modalDialogForErrorInterface");
        for (var i = 0; i < 10 && dialog.active; ++i) {
            if (dialog.item)
                dialog.item.close();
            harness.testCase.wait(20);
        }
        VelquorTest.clearCoreDialogs();
        harness.testCase.tryVerify(function () {
            return !dialog.active && !(tour && tour.active) && !harness.main.overlay && !harness.main.blur;
        }, harness.patience, "no prompt left after the login");
    }

    // Logs out (when logged in) and destroys the windows, so that the next test file starts anew.
    function stop() {
        VelquorTest.clearCoreDialogs();
        if (harness.main && harness.main.isLogged) {
            LoginController.logout(false);
            harness.testCase.tryVerify(function () { return harness.pagesLoader.currentPage === "Login"; }, harness.patience);
        }
        if (harness.root) {
            harness.root.destroy();
            harness.root = null;
        }
        harness.testCase.wait(0);
    }

    function navigate(pageSource, pageName, data, popLast) {
        harness.pagesLoader.navigate(pageSource, pageName, data, popLast);
        harness.waitForPage(pageName);
    }

    // The page is on top, loaded and has finished sliding in.
    function waitForPage(pageName) {
        harness.testCase.tryVerify(function () {
            return harness.pagesLoader && harness.pagesLoader.currentPage === pageName
                    && harness.pagesLoader.status === Loader.Ready && harness.pagesLoader.x === 0;
        }, harness.patience, "page " + pageName + " shows");
        harness.waitForIdle();
    }

    // Lets bindings, layouts and a frame settle.
    // Clicks the item (or what `item()` gives, when a function: for a delegate that a refresh may
    // remake) once it stands still, and again while `done()` does not hold. On a loaded machine a
    // single click at a row or button that is still being laid out, or that a refresh moves,
    // sometimes reaches nothing.
    function clickSettled(item, done, what) {
        let last = "";
        harness.testCase.tryVerify(function () {
            if (done())
                return true;
            const target = typeof item === "function" ? item() : item;
            if (!target)
                return false;
            const p = target.mapToItem(null, target.width / 2, target.height / 2);
            const place = [p.x, p.y, target.width, target.height].join();
            if (place === last && target.visible && target.enabled)
                harness.testCase.mouseClick(target);
            last = place;
            return done();
        }, harness.patience, what);
    }

    // The frames the window draws while nothing is touched: once no frame has come for `quietMs`
    // (waited for up to `settleMs`), those of a watch of `watchMs`, in which nothing may happen. A
    // loaded machine can draw the last frames of what moved before after such a pause, so up to
    // `watches` watches are made while the last one saw frames: what keeps drawing draws in every
    // one. Each watch's count, in order.
    function framesAtRest(quietMs, watchMs, watches, settleMs) {
        let frames = 0;
        function frame() {
            ++frames;
        }
        const counts = [];
        harness.main.frameSwapped.connect(frame);
        try {
            while (counts.length < watches && (counts.length === 0 || counts[counts.length - 1] > 0)) {
                let counted = -1;
                let since = 0;
                harness.testCase.tryVerify(function () {
                    if (frames !== counted) {
                        counted = frames;
                        since = Date.now();
                    }
                    return Date.now() - since >= quietMs;
                }, settleMs, "the window settles");
                frames = 0;
                harness.testCase.wait(watchMs);
                counts.push(frames);
            }
        } finally {
            harness.main.frameSwapped.disconnect(frame);
        }
        return counts;
    }

    function waitForIdle() {
        harness.testCase.wait(50);
        if (harness.main && harness.main.visible)
            Frames.waitForFrame(harness.main, 2000);
    }

    // Waits until every picture the window shows has been read and decoded (a change of size
    // decodes some anew on a worker thread), then for the frame that shows them.
    function waitForPictures() {
        harness.testCase.tryVerify(function () { return VelquorTest.loadingPictures(harness.main).length === 0; },
                                   harness.patience, "pictures still loading: " + VelquorTest.loadingPictures(harness.main));
        harness.waitForIdle();
    }

    // Sets the window's size mode (1 large, 0.75 small) and waits until the window has it.
    function setScale(r) {
        harness.main.resizeAspectRatio = r;
        AppController.applicationWindowSize = r === 1 ? 0 : 1;
        harness.testCase.tryVerify(function () { return harness.main.width === 1440 * r; }, harness.patience,
                                   "window width " + harness.main.width + " for " + r + " (ratio "
                                   + harness.main.resizeAspectRatio + ", mode " + AppController.applicationWindowSize
                                   + ", visibility " + harness.main.visibility + ")");
        harness.waitForIdle();
    }

    // Saves the window under build/test-artifacts/pages/<page>/<state>_r100.png and _r75.png
    // (both sizes) and leaves the large size.
    function savePage(page, state) {
        var dir = VelquorTest.artifactsDir("pages/" + page);
        var scales = [1, 0.75];
        for (var i = 0; i < scales.length; ++i) {
            harness.setScale(scales[i]);
            var path = dir + "/" + state + "_r" + Math.round(scales[i] * 100) + ".png";
            harness.waitForPictures();
            harness.testCase.verify(VelquorTest.saveWindowImage(harness.main, path), "saved " + path);
        }
        harness.setScale(1);
    }

    // Saves the window once, at the current size.
    function savePicture(page, name) {
        var dir = VelquorTest.artifactsDir("pages/" + page);
        harness.waitForPictures();
        harness.testCase.verify(VelquorTest.saveWindowImage(harness.main, dir + "/" + name + ".png"));
    }
}
