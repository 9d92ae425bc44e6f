import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import LibraryBench
import "../../../tests/qml/support"

// The games library's and the community servers' figures, printed as "FIGURE <name> <value>
// <unit>" lines.
TestCase {
    id: tc

    name: "LibraryFigures"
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

    function percentile(values, p) {
        var sorted = values.slice().sort(function (a, b) { return a - b; });
        return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // An item of the current page by its objectName, looked up once per page: a walk through a
    // thousand cards on every frame would be the figure.
    property var lookedUpPage: null
    property var lookedUp: ({})

    function lookUp(name) {
        var page = shell.pagesLoader.item;
        if (!page)
            return null;
        if (page !== tc.lookedUpPage) {
            tc.lookedUpPage = page;
            tc.lookedUp = {};
        }
        if (!tc.lookedUp[name])
            tc.lookedUp[name] = shell.findByObjectName(page, name);
        return tc.lookedUp[name];
    }

    // From navigate() to the first frame drawn with the page loaded, `count` times; in
    // times.cpu, the whole process's processor time over each (all threads, the software
    // rasteriser's workers included). FrameCosts.firstFrameWith counts only a frame whose scene
    // was taken once the page was there (a frame on its way before that, shown a moment after,
    // is not the page's), and waits with an event loop that handles a frame shown or an update
    // request the moment it comes.
    function firstFrames(source, name, count, ready) {
        var times = [];
        times.cpu = [];
        for (var i = 0; i < count; ++i) {
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            const frame = FrameCosts.firstFrameWith(shell.main, function () {
                shell.pagesLoader.navigate(source, name);
            }, function () {
                return shell.pagesLoader.currentPage === name && shell.pagesLoader.status === Loader.Ready
                        && ready();
            }, 60000);
            verify(frame.ms !== undefined, "a frame with the page");
            times.push(frame.ms);
            times.cpu.push(frame.cpu);
            shell.waitForPage(name);
        }
        return times;
    }

    // Frame times (ms) while `step` runs before each of `count` frames; in times.costs, what each
    // frame cost the GUI and render threads (a FrameCosts recording).
    function framesWhile(count, step) {
        var times = [];
        var last = VelquorTest.nowNs();
        var frames = 0;
        function swapped() {
            var now = VelquorTest.nowNs();
            times.push((now - last) / 1e6);
            last = now;
            frames += 1;
            if (frames < count) {
                step(frames);
                shell.main.update();
            }
        }
        FrameCosts.start(shell.main);
        shell.main.frameSwapped.connect(swapped);
        step(0);
        shell.main.update();
        verify(FrameCosts.waitUntil(function () { return frames >= count; }, 60000));
        shell.main.frameSwapped.disconnect(swapped);
        var costs = FrameCosts.stop();
        var measured = times.slice(1);
        measured.costs = costs;
        return measured;
    }

    // Each figure's processor time per frame (ms, the median of a FrameCosts recording): the GUI
    // thread's and the render thread's, with their ratios to the floor.
    function costFigures(name, costs) {
        figure(name + "_gui_cpu_median", median(costs.gui), "ms");
        figure(name + "_render_cpu_median", median(costs.render), "ms");
    }

    function test_1_libraryFirstFrame() {
        var times = firstFrames("views/GamesLibrary/GamesLibrary", "GamesLibrary", 8, function () {
            var grid = tc.lookUp("gamesRepeater");
            return grid && grid.count > 3000;
        });
        figure("library_3000_first_frame_first", times[0], "ms");
        figure("library_3000_first_frame_median", median(times.slice(1)), "ms");
        figure("library_3000_first_frame_process_cpu_first", times.cpu[0], "ms");
        figure("library_3000_first_frame_process_cpu_median", median(times.cpu.slice(1)), "ms");
    }

    // One keystroke in the search field: the filter, the letter table and the grid's layout,
    // through to the frame that shows the result.
    function test_2_librarySearchKeystroke() {
        var field = shell.find("textFieldSearchLibrary");
        var grid = shell.find("gamesRepeater");
        var words = ["g", "ge", "gen", "gene", "gener", "genera", "generat", "generate", "generated", ""];
        var times = [];
        // Over all keystrokes, one frame each: the GUI thread's time between two frames shown
        // (the keystroke's handlers, the pause between keystrokes, polish and sync) and the
        // render thread's between two renderings (the frame's drawing).
        FrameCosts.start(shell.main);
        for (var round = 0; round < 4; ++round) {
            for (var i = 0; i < words.length; ++i) {
                // Only a frame whose scene was taken after the keystroke counts: one already on
                // its way when the key came is not this one's.
                var filtered = 0;
                const word = words[i];
                const frame = FrameCosts.firstFrameWith(shell.main, function () {
                    var start = VelquorTest.nowNs();
                    field.text = word;
                    filtered = (VelquorTest.nowNs() - start) / 1e6;
                }, function () { return true; }, 10000);
                verify(frame.ms !== undefined, "a frame after the keystroke");
                times.push({ handler: filtered, frame: frame.ms });
                wait(20);
            }
        }
        var costs = FrameCosts.stop();
        figure("library_keystroke_handlers_median", median(times.map(function (t) { return t.handler; })), "ms");
        figure("library_keystroke_handlers_max", Math.max.apply(null, times.map(function (t) { return t.handler; })), "ms");
        figure("library_keystroke_to_frame_median", median(times.map(function (t) { return t.frame; })), "ms");
        figure("library_keystroke_to_frame_p90", percentile(times.map(function (t) { return t.frame; }), 0.9), "ms");
        costFigures("library_keystroke_to_frame", costs);
        verify(grid.count > 3000);
    }

    function test_3_libraryScrollFrames() {
        var grid = shell.find("gamesRepeater");
        var span = grid.contentHeight - grid.height;
        verify(span > 10000);
        var times = framesWhile(240, function (n) { grid.contentY = (n * 90) % span; });
        figure("library_scroll_frame_median", median(times), "ms");
        figure("library_scroll_frame_p90", percentile(times, 0.9), "ms");
        figure("library_scroll_frame_max", Math.max.apply(null, times), "ms");
        costFigures("library_scroll_frame", times.costs);
        grid.contentY = 0;
    }

    function test_4_communityServersFirstFrameAndMemory() {
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        gc();
        wait(500);
        var before = LibraryBench.residentKb();
        var times = firstFrames("views/CommunityServers/CommunityServers", "CommunityServers", 6, function () {
            var cards = tc.lookUp("cardRepeater");
            return cards && cards.count === 1000;
        });
        wait(500);
        var during = LibraryBench.residentKb();
        figure("community_servers_cards", shell.find("cardRepeater").count, "cards");
        figure("community_servers_first_frame_first", times[0], "ms");
        figure("community_servers_first_frame_median", median(times.slice(1)), "ms");
        figure("community_servers_first_frame_process_cpu_first", times.cpu[0], "ms");
        figure("community_servers_first_frame_process_cpu_median", median(times.cpu.slice(1)), "ms");
        figure("community_servers_page_memory", (during - before) / 1024, "MiB");
        var flick = shell.find("cardRepeater").parent;
        while (flick && flick.contentY === undefined)
            flick = flick.parent;
        if (flick) {
            var span = flick.contentHeight - flick.height;
            var scroll = framesWhile(240, function (n) { flick.contentY = (n * 90) % Math.max(1, span); });
            figure("community_servers_scroll_frame_median", median(scroll), "ms");
            figure("community_servers_scroll_frame_p90", percentile(scroll, 0.9), "ms");
            costFigures("community_servers_scroll_frame", scroll.costs);
        }
    }
}
