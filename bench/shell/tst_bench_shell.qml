import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import "../../tests/qml/support"

// The shell's figures, printed as "FIGURE <name> <value> <unit>" lines.
TestCase {
    id: tc

    name: "ShellFigures"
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

    // Each figure's processor time per frame (ms, the median of a FrameCosts recording): the GUI
    // thread's and the render thread's, with their ratios to the floor.
    function costFigures(name, costs) {
        figure(name + "_gui_cpu_median", median(costs.gui), "ms");
        figure(name + "_render_cpu_median", median(costs.render), "ms");
    }

    // Frame times (ms) of `count` frames the window draws, each asked for as the last is shown;
    // with `costs`, what each cost the GUI and render threads goes into costs.gui and
    // costs.render. The waits run in FrameCosts.waitUntil, which handles a frame shown or an
    // update request the moment it comes: TestCase's tryVerify and wait handle events in rounds
    // with 10 ms sleeps between them, which each frame would wait in.
    function frameTimes(window, count, costs) {
        var times = [];
        var last = VelquorTest.nowNs();
        var frames = 0;
        function swapped() {
            var now = VelquorTest.nowNs();
            times.push((now - last) / 1e6);
            last = now;
            frames += 1;
            if (frames < count)
                window.update();
        }
        FrameCosts.start(window);
        window.frameSwapped.connect(swapped);
        window.update();
        verify(FrameCosts.waitUntil(function () { return frames >= count; }, 60000));
        window.frameSwapped.disconnect(swapped);
        var recorded = FrameCosts.stop();
        if (costs) {
            costs.gui = costs.gui.concat(recorded.gui);
            costs.render = costs.render.concat(recorded.render);
        }
        return times;
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // The slide's frames come at the pace of the animation clock, not as fast as they are drawn:
    // with the test's view and the window both on screen the threaded render loop advances
    // animations from a timer of the screen's refresh interval (16.7 ms at 60 Hz). The window
    // alone on a display that does not hold its swaps back to the refresh gets there too: the
    // loop steps animations by one refresh interval per frame until it finds the frames coming
    // at under half that interval, and from then on uses the timer. slide_frame_median is that
    // interval whatever a frame costs; what each slide frame costs the GUI and render threads and
    // the whole process (the software rasteriser's workers included) is printed beside it.
    function test_1_sidebarClickToFirstFrame() {
        var pages = [["views/GamesLibrary/GamesLibrary", "GamesLibrary"], ["views/Profile/Profile", "Profile"]];
        var toFrame = [];
        var slideFrames = [];
        var slideCosts = { "gui": [], "render": [] };
        var slideProcess = [];
        for (var i = 0; i < 20; ++i) {
            const target = pages[i % 2];
            // Every frame shown from the click on: the slide's frames follow the page's first.
            var shown = [];
            function swapped() {
                shown.push(VelquorTest.nowNs());
            }
            shell.main.frameSwapped.connect(swapped);
            // Only a frame whose scene was taken once the new page was there counts: one already
            // on its way when the click came, shown a moment later, is not the page's.
            const frame = FrameCosts.firstFrameWith(shell.main, function () {
                shell.main.sidebarItem.iconClicked(target[0], "bench", target[1]);
            }, function () {
                return shell.pagesLoader.currentPage === target[1] && shell.pagesLoader.status === Loader.Ready;
            }, 10000);
            verify(frame.ms !== undefined, "a frame with the page");
            // The frames from the page's first one on: the recording leaves out the first, which
            // began before it.
            FrameCosts.start(shell.main);
            verify(FrameCosts.waitUntil(function () {
                return shown.length > frame.earlier && shell.pagesLoader.x === 0;
            }, 10000));
            shell.main.frameSwapped.disconnect(swapped);
            const recorded = FrameCosts.stop();
            slideCosts.gui = slideCosts.gui.concat(recorded.gui);
            slideCosts.render = slideCosts.render.concat(recorded.render);
            slideProcess.push(recorded.process);
            toFrame.push(frame.ms);
            for (var f = frame.earlier + 1; f < shown.length; ++f)
                slideFrames.push((shown[f] - shown[f - 1]) / 1e6);
        }
        figure("sidebar_click_to_first_frame_median", median(toFrame), "ms");
        figure("sidebar_click_to_first_frame_max", Math.max.apply(null, toFrame), "ms");
        figure("slide_frame_median", median(slideFrames), "ms");
        figure("slide_frame_max", Math.max.apply(null, slideFrames), "ms");
        costFigures("slide_frame", slideCosts);
        figure("slide_frame_process_cpu_median", median(slideProcess), "ms");
    }

    function test_2_modalOverTheBlurredPage() {
        var blurred = shell.findByObjectName(shell.main, "multiEffectLoader");
        verify(blurred, "the blurred frame's loader");
        var snapshots = [];
        var frames = [];
        var costs = { "gui": [], "render": [] };
        for (var i = 0; i < 10; ++i) {
            // The first frame whose scene was taken with the blurred copy made: one already on
            // its way when the modal came is drawn without it.
            const frame = FrameCosts.firstFrameWith(shell.main, function () {
                shell.main.blur = true;
            }, function () {
                return blurred.status === Loader.Ready;
            }, 10000);
            verify(frame.ms !== undefined, "a frame with the blurred page");
            snapshots.push(frame.ms);
            frames = frames.concat(frameTimes(shell.main, 30, costs).slice(1));
            shell.main.blur = false;
            wait(30);
        }
        figure("blur_snapshot_frame_median", median(snapshots), "ms");
        figure("blur_snapshot_frame_max", Math.max.apply(null, snapshots), "ms");
        figure("frame_over_blur_median", median(frames), "ms");
        figure("frame_over_blur_max", Math.max.apply(null, frames), "ms");
        costFigures("frame_over_blur", costs);
    }

    function test_3_searchKeystrokeToFrame() {
        var bar = shell.main.navbarLoaderItem.item;
        bar.searchField.forceActiveFocus();
        var times = [];
        var words = ["d", "de", "dem", "demo", "demo ", "demo a", "demo ar", "demo are", "demo aren", "demo arena",
                     "demo aren", "demo are", "demo", "dem", "de", "d"];
        // Over all keystrokes, one frame each: the GUI thread's time between two frames shown
        // (the keystroke's handlers, polish and sync) and the render thread's between two
        // renderings (the frame's drawing).
        FrameCosts.start(shell.main);
        for (var round = 0; round < 5; ++round) {
            for (var i = 0; i < words.length; ++i) {
                // Only a frame whose scene was taken after the keystroke counts: one already on
                // its way when the key came is not this one's.
                const word = words[i];
                const frame = FrameCosts.firstFrameWith(shell.main, function () {
                    bar.searchField.text = word;
                }, function () { return true; }, 10000);
                verify(frame.ms !== undefined, "a frame after the keystroke");
                times.push(frame.ms);
            }
        }
        figure("search_keystroke_to_frame_median", median(times), "ms");
        figure("search_keystroke_to_frame_max", Math.max.apply(null, times), "ms");
        var costs = FrameCosts.stop();
        costFigures("search_keystroke", costs);
        // Every thread's, the software rasteriser's workers included, per keystroke.
        figure("search_keystroke_process_cpu", costs.process, "ms");
        bar.searchField.text = "";
        bar.searchField.focus = false;
    }

    function test_4_consoleTenThousandLines() {
        var component = Qt.createComponent("qrc:/qt/qml/velquor/content/ConsoleLog.qml");
        var console = component.createObject(tc);
        verify(console !== null, component.errorString());
        var perThousand = [];
        for (var block = 0; block < 10; ++block) {
            var start = VelquorTest.nowNs();
            for (var i = 0; i < 1000; ++i)
                AppController.newLogLine("<font color=''>[Info] [RemoteConfig] line " + (block * 1000 + i) + "</font>");
            perThousand.push((VelquorTest.nowNs() - start) / 1e6 / 1000);
        }
        for (var b = 0; b < perThousand.length; ++b)
            figure("console_ms_per_line_block_" + b, perThousand[b], "ms");
        console.destroy();
    }

    function test_5_hudCpu() {
        wait(1000);
        var idleStart = VelquorTest.processCpuMs();
        wait(4000);
        var idle = (VelquorTest.processCpuMs() - idleStart) / 4;
        shell.hud.show();
        wait(1000);
        var shownStart = VelquorTest.processCpuMs();
        wait(4000);
        var shown = (VelquorTest.processCpuMs() - shownStart) / 4;
        shell.hud.hide();
        figure("process_cpu_hud_hidden", idle, "ms_per_s");
        figure("process_cpu_hud_shown", shown, "ms_per_s");
    }
}
