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
            var drawn = 0;
            var drawnCpu = 0;
            function swapped() {
                if (drawn === 0 && main.pagesLoaderItem.status === Loader.Ready) {
                    drawn = VelquorTest.nowNs();
                    drawnCpu = VelquorTest.processCpuMs();
                }
            }
            main.frameSwapped.connect(swapped);
            verify(FrameCosts.waitUntil(function () { return drawn !== 0; }, 60000));
            main.frameSwapped.disconnect(swapped);
            // The whole process up to the first login frame: an upper bound of the program's
            // start, with the testbed's start and the test runner's own set-up in it.
            if (i === 0)
                figure("process_start_to_login_first_frame", LoginTestbed.processAgeMs(), "ms");
            times.push((drawn - start) / 1e6);
            cpu.push(drawnCpu - startCpu);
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
            var start = VelquorTest.nowNs();
            verify(LoginController.startRecaptcha());
            verify(FrameCosts.waitUntil(function () {
                return loader.item && !loader.item.isLoading && !loader.item.loadFailed;
            }, 120000));
            var shown = 0;
            function swapped() {
                if (shown === 0)
                    shown = VelquorTest.nowNs();
            }
            shell.main.frameSwapped.connect(swapped);
            shell.main.update();
            verify(FrameCosts.waitUntil(function () { return shown !== 0; }, 10000));
            shell.main.frameSwapped.disconnect(swapped);
            times.push((shown - start) / 1e6);
            loader.item.close();
            tryCompare(loader, "active", false);
        }
        figure("captcha_page_first", times[0], "ms");
        figure("captcha_page_median", median(times.slice(1)), "ms");
        shell.stop();
    }
}
