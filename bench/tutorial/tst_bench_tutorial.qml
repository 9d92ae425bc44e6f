import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import "../../tests/qml/pages/tutorial/core"

// The figures, printed as "FIGURE <name> <value> <unit>" lines: median and worst frame time and
// the process's CPU share while each picture runs alone.
TestCase {
    id: tc

    name: "TutorialFigures"
    when: windowShown

    TutorialHarness {
        id: harness
    }

    // Each figure in ms comes with its ratio to the frame floor taken before the test.
    function figure(name, value, unit) {
        FrameFloor.figure(name, value, unit, 2).forEach(function (line) { console.log(line); });
    }

    function init() {
        FrameFloor.measure().forEach(function (line) { console.log(line); });
    }

    // Frame times (ms) and CPU share (%) of the harness window over `seconds`.
    function measure(name, seconds) {
        var times = [];
        var last = VelquorTest.nowNs();
        function swapped() {
            var now = VelquorTest.nowNs();
            times.push((now - last) / 1e6);
            last = now;
        }
        harness.frameSwapped.connect(swapped);
        var wallStart = VelquorTest.nowNs();
        var cpuStart = VelquorTest.processCpuMs();
        wait(seconds * 1000);
        var wallMs = (VelquorTest.nowNs() - wallStart) / 1e6;
        var cpuMs = VelquorTest.processCpuMs() - cpuStart;
        harness.frameSwapped.disconnect(swapped);
        var sorted = times.slice().sort(function (a, b) { return a - b; });
        figure(name + "_frames", times.length, "frames");
        figure(name + "_median_frame", sorted.length ? sorted[Math.floor(sorted.length / 2)] : 0, "ms");
        figure(name + "_p95_frame", sorted.length ? sorted[Math.floor(sorted.length * 0.95)] : 0, "ms");
        figure(name + "_cpu_share", 100 * cpuMs / wallMs, "%");
    }

    Component {
        id: busyWindow

        Item {
            anchors.fill: parent

            Repeater {
                model: 48

                Rectangle {
                    required property int index

                    width: 160
                    height: 90
                    radius: 8
                    color: Qt.hsla(index / 48, 0.5, 0.4, 1)
                    y: 20 + Math.floor(index / 8) * 130
                    NumberAnimation on x { from: -160; to: 1440; duration: 4000 + index * 37; loops: Animation.Infinite }
                }
            }
        }
    }

    function test_1_csat_glass_over_a_busy_window() {
        var busy = busyWindow.createObject(harness.contentItem);
        var pop = harness.create("qrc:/qt/qml/velquor/content/views/Shared/PopOverCSAT.qml",
                                 { appName: "Orbit League", mainContext: harness, blurSource: busy });
        pop.x = (harness.width - 612) / 2;
        pop.y = harness.height - 40 - 200;
        wait(500);
        measure("csat_glass", 10);
        pop.blurSource = null;
        wait(300);
        measure("csat_without_glass", 10);
        pop.destroy();
        busy.destroy();
    }

    function test_2_falling_icons_30s() {
        var icons = harness.create("qrc:/qt/qml/velquor/content/components/ModalGuidedTour/AnimationFallingIcons.qml");
        icons.anchors.centerIn = harness.contentItem;
        wait(300);
        measure("falling_icons", 30);
        icons.destroy();
    }

    function test_3_quick_setup_carousel_30s() {
        var carousel = harness.create("qrc:/qt/qml/velquor/content/components/ModalQuickSetup/LoadStateQuickSetup.qml",
                                      { width: 260, height: 120 });
        carousel.anchors.centerIn = harness.contentItem;
        wait(300);
        measure("quick_setup", 30);
        carousel.destroy();
    }
}
