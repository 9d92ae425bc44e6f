import QtQuick
import QtTest
import VelquorFrames
import velquor
import ".."

// The speed gauge: value text, needle angle and the arc painted on its canvas.
KitHarness {
    id: main

    Component { id: gauge; GaugeChart { x: 20; y: 20; gradStartColor: "#22EBA3"; gradEndColor: "#22EBDF"; gaugeText: "Download" } }

    TestCase {
        name: "Gauge"
        when: windowShown

        function test_valueText_data() {
            return [
                { tag: "zero while testing", value: 0, finished: false, text: "- Mbps" },
                { tag: "zero when finished", value: 0, finished: true, text: "0 Mbps" },
                { tag: "speed", value: 400, finished: false, text: "400 Mbps" },
                { tag: "over full scale", value: 5000, finished: true, text: "5000 Mbps" }
            ];
        }

        function test_valueText(data) {
            const item = createTemporaryObject(gauge, main, { currentValue: data.value, isTestFinished: data.finished });
            compare(findChild(item, "valueText").text, data.text);
            compare(findChild(item, "caption").text, "Download");
        }

        function test_needleAngle_data() {
            return [{ tag: "0", value: 0, angle: 150 }, { tag: "400", value: 400, angle: 270 },
                    { tag: "800", value: 800, angle: 390 }, { tag: "1000", value: 1000, angle: 390 }];
        }

        function test_needleAngle(data) {
            const item = createTemporaryObject(gauge, main, { currentValue: data.value });
            const rotation = findChild(item, "needle").transform[0];
            tryCompare(rotation, "angle", data.angle, 2000);
            const needle = findChild(item, "needle");
            tryCompare(needle, "status", Image.Ready);
            compare(needle.sourceSize.width, 69);
            compare(needle.sourceSize.height, 10);
        }

        function test_arcFillsToValue() {
            const item = createTemporaryObject(gauge, main, { currentValue: 400 });
            Frames.waitForFrame(item);
            wait(100);
            const image = grabImage(item);
            // Radius 95 around (115, 115): the top of the arc is filled at half scale, the end of
            // the scale (4 o'clock) shows only the track.
            const top = image.pixel(115, 115 - 95);
            verify(top.g > 0.5, "the value arc reaches the top: " + top);
            const end = image.pixel(Math.round(115 + 95 * Math.cos(Math.PI / 6)), Math.round(115 + 95 * Math.sin(Math.PI / 6)));
            verify(Qt.colorEqual(Qt.rgba(end.r, end.g, end.b, 1), "#191D24") || end.g < 0.2, "only the track at the end: " + end);
        }
    }
}
