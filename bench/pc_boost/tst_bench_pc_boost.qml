import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import VelquorBoostTest
import "../../tests/qml/support"
import "../../tests/qml/pages/performance_boost"

// The PC boost page's figures, printed as "FIGURE <name> <value> <unit>" lines.
TestCase {
    id: tc

    name: "PcBoostFigures"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
        patience: 180000
    }

    BoostFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    // Each figure in ms comes with its ratio to the frame floor taken before the test.
    function figure(name, value, unit) {
        FrameFloor.figure(name, value, unit, 2).forEach(function (line) { console.log(line); });
    }

    function init() {
        FrameFloor.measure().forEach(function (line) { console.log(line); });
    }

    function median(values) {
        const sorted = values.slice().sort((a, b) => a - b);
        return sorted[Math.floor(sorted.length / 2)];
    }

    // Each figure's processor time per frame (ms, the median of a FrameCosts recording): the GUI
    // thread's and the render thread's, with their ratios to the floor.
    function costFigures(name, costs) {
        figure(name + "_gui_cpu_median", median(costs.gui), "ms");
        figure(name + "_render_cpu_median", median(costs.render), "ms");
    }

    function initTestCase() {
        BoostTestbench.clearErrorDialogs();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // The switch runs on the GUI thread by design: its whole duration blocks the window.
    function test_1_modeSwitchBlocksTheGuiThread() {
        flow.open(0);
        const tab = flow.find("systemTweaksTab");
        const high = [];
        const back = [];
        for (let i = 0; i < 10; ++i) {
            let start = VelquorTest.nowNs();
            tab.switchHighPerformance();
            high.push((VelquorTest.nowNs() - start) / 1e6);
            start = VelquorTest.nowNs();
            tab.switchDefaultPerformance();
            back.push((VelquorTest.nowNs() - start) / 1e6);
        }
        figure("mode_switch_high_median", median(high), "ms");
        figure("mode_switch_high_max", Math.max(...high), "ms");
        figure("mode_switch_default_median", median(back), "ms");
        figure("mode_switch_default_max", Math.max(...back), "ms");
    }

    function test_2_drawerWithThreeThousandProcesses() {
        const processes = [];
        for (let i = 0; i < 3000; ++i)
            processes.push({ pid: 20000 + i, path: "/opt/apps/app-" + i + "/program-" + i, product: "Application " + i });
        BoostTestbench.setProcesses(processes);
        flow.open(1);
        const loader = flow.find("addAppDrawer", flow.page);
        loader.active = true;
        tryVerify(function () { return loader.item && loader.item.opened; });
        const list = flow.find("processListView", loader.item);
        tryVerify(function () { return list.count >= 3000; }, 60000);
        const search = flow.find("searchField", loader.item);
        const keystrokes = [];
        const word = "program-12";
        // The frames are waited for in FrameCosts.waitUntil, which handles a frame shown or an
        // update request the moment it comes: TestCase's tryVerify and wait handle events in
        // rounds with 10 ms sleeps between them, which each frame would wait in. Over all
        // keystrokes, one frame each, what each frame cost the GUI and render threads.
        FrameCosts.start(shell.main);
        for (let round = 0; round < 3; ++round) {
            for (let i = 1; i <= word.length; ++i) {
                // Only a frame whose scene was taken after the keystroke counts: one already on
                // its way when the key came is not this one's.
                const text = word.substring(0, i);
                const frame = FrameCosts.firstFrameWith(shell.main, function () {
                    search.text = text;
                }, function () { return true; }, 10000);
                verify(frame.ms !== undefined, "a frame after the keystroke");
                keystrokes.push(frame.ms);
            }
            search.text = "";
        }
        const keystrokeCosts = FrameCosts.stop();
        figure("drawer_keystroke_to_frame_median", median(keystrokes), "ms");
        figure("drawer_keystroke_to_frame_max", Math.max(...keystrokes), "ms");
        costFigures("drawer_keystroke_to_frame", keystrokeCosts);

        tryVerify(function () { return list.count >= 3000; }, 60000);
        const frames = [];
        let last = VelquorTest.nowNs();
        let count = 0;
        function scrolled() {
            const now = VelquorTest.nowNs();
            frames.push((now - last) / 1e6);
            last = now;
            count += 1;
            if (count < 240) {
                list.contentY = Math.min(list.contentHeight - list.height, list.contentY + 40);
                shell.main.update();
            }
        }
        FrameCosts.start(shell.main);
        shell.main.frameSwapped.connect(scrolled);
        list.contentY += 40;
        shell.main.update();
        verify(FrameCosts.waitUntil(function () { return count >= 240; }, 60000));
        shell.main.frameSwapped.disconnect(scrolled);
        const scrollCosts = FrameCosts.stop();
        figure("drawer_scroll_frame_median", median(frames), "ms");
        costFigures("drawer_scroll_frame", scrollCosts);
        // The same window redrawn without a change: what the renderer alone takes per frame.
        const idle = [];
        let idleLast = VelquorTest.nowNs();
        function redrawn() {
            const now = VelquorTest.nowNs();
            idle.push((now - idleLast) / 1e6);
            idleLast = now;
            if (idle.length < 120)
                shell.main.update();
        }
        FrameCosts.start(shell.main);
        shell.main.frameSwapped.connect(redrawn);
        shell.main.update();
        verify(FrameCosts.waitUntil(function () { return idle.length >= 120; }, 60000));
        shell.main.frameSwapped.disconnect(redrawn);
        const redrawCosts = FrameCosts.stop();
        figure("window_redraw_frame_median", median(idle), "ms");
        costFigures("window_redraw_frame", redrawCosts);
        figure("drawer_scroll_frame_max", Math.max(...frames), "ms");
        loader.item.close();
        tryVerify(function () { return !loader.active; });
    }

    function test_3_dnsTestEndToRankedListDrawn() {
        const times = [];
        const cpu = [];
        for (let round = 0; round < 5; ++round) {
            flow.open(2);
            let finished = 0;
            let finishedCpu = 0;
            let drawn = 0;
            let drawnCpu = 0;
            function onFinished() {
                finished = VelquorTest.nowNs();
                finishedCpu = VelquorTest.processCpuMs();
            }
            function swapped() {
                if (finished !== 0 && drawn === 0) {
                    drawn = VelquorTest.nowNs();
                    drawnCpu = VelquorTest.processCpuMs();
                }
            }
            DnsOptimizer.testFinished.connect(onFinished);
            shell.main.frameSwapped.connect(swapped);
            verify(FrameCosts.waitUntil(function () { return drawn !== 0; }, 20000));
            DnsOptimizer.testFinished.disconnect(onFinished);
            shell.main.frameSwapped.disconnect(swapped);
            times.push((drawn - finished) / 1e6);
            cpu.push(drawnCpu - finishedCpu);
        }
        figure("dns_test_end_to_list_drawn_median", median(times), "ms");
        figure("dns_test_end_to_list_drawn_max", Math.max(...times), "ms");
        // The whole process's processor time over it (all threads, the software rasteriser's
        // workers included).
        figure("dns_test_end_to_list_drawn_process_cpu_median", median(cpu), "ms");
    }
}
