import QtQuick
import QtTest
import velquor
import VelquorTest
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

    function figure(name, value, unit) {
        console.log("FIGURE " + name + " " + value.toFixed(2) + " " + unit);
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

    // From the navigation to the first frame that shows the page, alternating with the home page.
    function firstFrames(source, name) {
        var times = [];
        for (var i = 0; i < 15; ++i) {
            shell.navigate("views/HomePage/HomePage", "HomePage");
            shell.waitForIdle();
            var start = VelquorTest.nowNs();
            var first = 0;
            function swapped() {
                if (first === 0 && shell.pagesLoader.currentPage === name)
                    first = VelquorTest.nowNs();
            }
            shell.main.frameSwapped.connect(swapped);
            shell.pagesLoader.navigate(source, name);
            tryVerify(function () { return first !== 0; }, 10000);
            shell.main.frameSwapped.disconnect(swapped);
            times.push((first - start) / 1e6);
        }
        return times;
    }

    function test_1_connectionsPageFirstFrame() {
        var times = tc.firstFrames("views/ConnectionPage/ConnectionPage", "ConnectionPage");
        figure("connections_first_frame_median", median(times), "ms");
        figure("connections_first_frame_max", Math.max.apply(null, times), "ms");
    }

    function test_2_generalSettingsFirstFrame() {
        var times = tc.firstFrames("views/GeneralSettings/GeneralSettings", "GeneralSettings");
        figure("general_settings_first_frame_median", median(times), "ms");
        figure("general_settings_first_frame_max", Math.max.apply(null, times), "ms");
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
        wait(2000);
        var seconds = (VelquorTest.nowNs() - start) / 1e9;
        shell.main.frameSwapped.disconnect(swapped);
        figure("optimize_button_idle_frames_per_second", frames / seconds, "fps");
        figure("optimize_button_shown", shell.find("optimizeButton") && shell.find("optimizeButton").visible ? 1 : 0, "");
    }
}
