import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import PagesBench
import "../../tests/qml/support"

// The pages' figures, printed as "FIGURE <name> <value> <unit>" lines.
TestCase {
    id: tc

    name: "PageFigures"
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

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // From the navigation to the first frame that shows the page, alternating with the home page;
    // in times.cpu, the whole process's processor time over each (all threads, the software
    // rasteriser's workers included). FrameCosts.firstFrameWith counts only a frame whose scene
    // was taken once the page was there (a frame on its way before that, shown a moment after,
    // is not the page's), and waits with an event loop that handles a frame shown or an update
    // request the moment it comes: TestCase's tryVerify and wait handle events in rounds with
    // 10 ms sleeps between them, which each frame would wait in.
    function firstFrames(source, name, data) {
        var times = [];
        times.cpu = [];
        times.steps = { "act": [], "toPolish": [], "polish": [], "sync": [], "render": [], "swap": [] };
        for (var i = 0; i < 15; ++i) {
            shell.navigate("views/HomePage/HomePage", "HomePage");
            shell.waitForIdle();
            const frame = FrameCosts.firstFrameWith(shell.main, function () {
                shell.pagesLoader.navigate(source, name, data);
            }, function () {
                return shell.pagesLoader.currentPage === name;
            }, 10000);
            verify(frame.ms !== undefined, "a frame with the page");
            times.push(frame.ms);
            times.cpu.push(frame.cpu);
            for (const step in times.steps)
                times.steps[step].push(frame[step]);
        }
        return times;
    }

    // Where a first frame's time goes, each step's median: the navigation (the page made, the
    // page before it destroyed), the wait for the frame and its polish, the scene's sync, its
    // rendering and its presentation.
    function stepFigures(prefix, times) {
        for (const step in times.steps)
            figure(prefix + "_" + step + "_median", median(times.steps[step]), "ms");
    }

    function test_1_connectionsPageFirstFrame() {
        var times = tc.firstFrames("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        figure("connections_first_frame_median", median(times), "ms");
        figure("connections_first_frame_max", Math.max.apply(null, times), "ms");
        figure("connections_first_frame_process_cpu_median", median(times.cpu), "ms");
        tc.stepFigures("connections_first_frame", times);
    }

    function test_2_generalSettingsFirstFrame() {
        var times = tc.firstFrames("views/GeneralSettings/GeneralSettings", "GeneralSettings");
        figure("general_settings_first_frame_median", median(times), "ms");
        figure("general_settings_first_frame_max", Math.max.apply(null, times), "ms");
        figure("general_settings_first_frame_process_cpu_median", median(times.cpu), "ms");
        tc.stepFigures("general_settings_first_frame", times);
    }

    // The optimize button animates on a timer while no recent app exists: the frames it asks for
    // over two seconds of an otherwise idle page.
    function test_3_optimizeButtonIdleFrames() {
        shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        shell.waitForIdle();
        var frames = 0;
        function swapped() { frames += 1; }
        shell.main.frameSwapped.connect(swapped);
        var start = VelquorTest.nowNs();
        verify(FrameCosts.waitUntil(function () { return VelquorTest.nowNs() - start >= 2000 * 1e6; }, 3000));
        var seconds = (VelquorTest.nowNs() - start) / 1e9;
        shell.main.frameSwapped.disconnect(swapped);
        figure("optimize_button_idle_frames_per_second", frames / seconds, "fps");
        figure("optimize_button_shown", shell.find("optimizeButton") && shell.find("optimizeButton").visible ? 1 : 0, "");
    }

    // The page with a full bar: seven cards, each over the bar's pictures, and the memory the
    // page holds beyond the home page's (negative: less than the home page).
    function test_4_sevenCardsFirstFrame() {
        const games = [7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 5000, 5001];
        for (let i = 0; i < games.length; ++i)
            RecentAppsController.addApp(games[i]);
        tryVerify(function () { return RecentAppsController.recentApps.length >= 10; }, 10000);
        const times = tc.firstFrames("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        // The bar makes its cards for the first frame that shows it, mostly the page's second.
        shell.waitForPage("ConnectionPage");
        const repeater = shell.find("repeaterBar");
        figure("connections_seven_cards_shown", repeater ? repeater.count : 0, "cards");
        figure("connections_seven_cards_first_frame_median", median(times), "ms");
        figure("connections_seven_cards_first_frame_max", Math.max.apply(null, times), "ms");
        figure("connections_seven_cards_first_frame_process_cpu_median", median(times.cpu), "ms");
        tc.stepFigures("connections_seven_cards_first_frame", times);

        const kb = [];
        for (let round = 0; round < 5; ++round) {
            shell.navigate("views/HomePage/HomePage", "HomePage");
            gc();
            shell.waitForIdle();
            const home = PagesBench.residentKb();
            shell.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage");
            gc();
            shell.waitForIdle();
            kb.push(PagesBench.residentKb() - home);
        }
        figure("connections_seven_cards_page_memory_beyond_home_median", median(kb), "KiB");
    }

    // A connection with 16 routes of an hour of samples each.
    function test_5_detailsPageOfSixteenRoutes() {
        const id = PagesBench.generateConnection(16, 3600);
        verify(id > 0);
        const data = { "connectionId": id, "gameName": "Generated Game 1", "gameIcon": "image://appicon/1" };
        const source = "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails";
        const times = tc.firstFrames(source, "ConnectionDetails", data);
        figure("details_first_frame_median", median(times), "ms");
        figure("details_first_frame_max", Math.max.apply(null, times), "ms");
        figure("details_first_frame_process_cpu_median", median(times.cpu), "ms");

        shell.waitForPage("ConnectionDetails");
        const page = shell.find("connectionDetailsPage");
        const chart = shell.find("pingChart");
        verify(page && chart);
        compare(page.model.connectionId, id);
        tryVerify(function () { return chart.seriesCount() === 18; }, 10000, "actual, average and 16 routes");
        figure("details_chart_series", chart.seriesCount(), "");

        // The routes announce new ping sources: their histories merged and the chart reloaded,
        // then the frame that shows it.
        const announce = [];
        const announceCpu = [];
        const toFrame = [];
        for (let i = 0; i < 10; ++i) {
            shell.waitForIdle();
            let swapped = 0;
            function onSwap() {
                if (swapped === 0)
                    swapped = VelquorTest.nowNs();
            }
            const start = VelquorTest.nowNs();
            announce.push(PagesBench.announcePingSources(page.model));
            announceCpu.push(PagesBench.lastCpuMs());
            shell.main.frameSwapped.connect(onSwap);
            verify(FrameCosts.waitUntil(function () { return swapped !== 0; }, 10000));
            shell.main.frameSwapped.disconnect(onSwap);
            toFrame.push((swapped - start) / 1e6);
            compare(chart.seriesCount(), 18);
        }
        figure("details_ping_sources_reload_median", median(announce), "ms");
        figure("details_ping_sources_reload_max", Math.max.apply(null, announce), "ms");
        figure("details_ping_sources_reload_cpu_median", median(announceCpu), "ms");
        figure("details_ping_sources_reload_to_frame_median", median(toFrame), "ms");

        // The chart's own part of it: the series made again over the same sources.
        const reload = [];
        const reloadCpu = [];
        for (let i = 0; i < 10; ++i) {
            const start = VelquorTest.nowNs();
            const cpu = PagesBench.cpuMs();
            chart.reloadRoutes();
            reloadCpu.push(PagesBench.cpuMs() - cpu);
            reload.push((VelquorTest.nowNs() - start) / 1e6);
        }
        figure("details_chart_reload_median", median(reload), "ms");
        figure("details_chart_reload_cpu_median", median(reloadCpu), "ms");
        figure("details_chart_reload_max", Math.max.apply(null, reload), "ms");

        // One new sample of a route, round the routes, until the chart drew it.
        const controller = shell.findByObjectName(chart, "controller");
        verify(controller);
        const sample = [];
        const sampleCpu = [];
        for (let i = 0; i < 320; ++i) {
            sample.push(PagesBench.addSample(controller, i % 16));
            sampleCpu.push(PagesBench.lastCpuMs());
        }
        figure("details_new_sample_median", median(sample), "ms");
        figure("details_new_sample_max", Math.max.apply(null, sample), "ms");
        figure("details_new_sample_cpu_median", median(sampleCpu), "ms");
        figure("details_new_sample_cpu_max", Math.max.apply(null, sampleCpu), "ms");
        shell.navigate("views/HomePage/HomePage", "HomePage");
        PagesBench.restoreHost();
    }
}
