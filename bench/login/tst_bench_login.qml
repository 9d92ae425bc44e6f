import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import LoginUiTest
import "../../tests/qml/support"

// The login screens' figures, printed as "FIGURE <name> <value> <unit>" lines.
TestCase {
    id: tc

    name: "LoginFigures"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
        patience: 180000
    }

    // Each figure in ms comes with its ratio to the frame floor taken before the test.
    function figure(name, value, unit) {
        FrameFloor.figure(name, value, unit, 2).forEach(function (line) { console.log(line); });
    }

    function init() {
        FrameFloor.measure().forEach(function (line) { console.log(line); });
    }

    function median(values) {
        var sorted = values.slice().sort(function (a, b) { return a - b; });
        return sorted[Math.floor(sorted.length / 2)];
    }

    // From the root component's creation to the first frame the main window draws with the login
    // page loaded: the first time (fonts, pictures and the page's types loaded), then again; with
    // the whole process's processor time over each (all threads, the software rasteriser's
    // workers included). The waits run in FrameCosts.waitUntil, which handles a frame shown or an
    // update request the moment it comes: TestCase's tryVerify and wait handle events in rounds
    // with 10 ms sleeps between them, which each frame would wait in.
    function test_1_rootToLoginFirstFrame() {
        // A user past the first start's onboarding, which the window shows instead of the login
        // page until it is done (the harness does the same for the suites it starts).
        if (AppController.generalOnboardingState === AppController.NotShown)
            AppController.generalOnboardingState = AppController.SurveySent;
        var times = [];
        var cpu = [];
        for (var i = 0; i < 8; ++i) {
            var start = VelquorTest.nowNs();
            var startCpu = VelquorTest.processCpuMs();
            var component = Qt.createComponent("qrc:/qt/qml/velquor/content/Root.qml");
            var root = component.createObject(shell);
            var main = root.mainWindow;
            // The window is made here and drawn only once the event loop runs: from now on, the
            // first frame whose scene was taken with the login page loaded (one on its way
            // before it, shown a moment later, is not the page's).
            var made = VelquorTest.nowNs();
            var madeCpu = VelquorTest.processCpuMs();
            const frame = FrameCosts.firstFrameWith(main, function () {}, function () {
                return main.pagesLoaderItem.status === Loader.Ready;
            }, 60000);
            verify(frame.ms !== undefined, "a frame with the login page");
            // The whole process up to the first login frame: an upper bound of the program's
            // start, with the testbed's start and the test runner's own set-up in it.
            if (i === 0)
                figure("process_start_to_login_first_frame", LoginTestbed.processAgeMs(), "ms");
            times.push((made - start) / 1e6 + frame.ms);
            cpu.push(madeCpu - startCpu + frame.cpu);
            root.destroy();
            wait(50);
        }
        figure("login_first_frame_first", times[0], "ms");
        figure("login_first_frame_median", median(times.slice(1)), "ms");
        figure("login_first_frame_process_cpu_first", cpu[0], "ms");
        figure("login_first_frame_process_cpu_median", median(cpu.slice(1)), "ms");
    }

    // From the captcha modal's opening to the first frame with its loopback page shown.
    function test_2_captchaOpenToPageFrame() {
        shell.start();
        shell.main.autoLoginEnabled = false;
        var screen = shell.pagesLoader.item;
        var loader = shell.findByObjectName(screen, "modalRecaptcha");
        var times = [];
        for (var i = 0; i < 5; ++i) {
            // The first frame whose scene was taken once the page had loaded: one already on its
            // way when it came is drawn without it.
            var started = false;
            const frame = FrameCosts.firstFrameWith(shell.main, function () {
                started = LoginController.startRecaptcha();
            }, function () {
                return loader.item && !loader.item.isLoading && !loader.item.loadFailed;
            }, 120000);
            verify(started);
            verify(frame.ms !== undefined, "a frame with the page loaded");
            times.push(frame.ms);
            loader.item.close();
            tryCompare(loader, "active", false);
        }
        figure("captcha_page_first", times[0], "ms");
        figure("captcha_page_median", median(times.slice(1)), "ms");
        shell.stop();
    }
}
