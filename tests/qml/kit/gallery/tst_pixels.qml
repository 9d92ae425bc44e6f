import QtQuick
import QtTest
import VelquorFrames
import velquor
import ".."

// Rendered pixels where a colour or the blur is the point.
KitHarness {
    id: main

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    Component { id: toggle; ToggleSwitch { x: 20; y: 20 } }
    Component { id: primary; VQPrimaryButton { x: 20; y: 20; text: "Submit" } }
    Component { id: checkBox; CheckBoxComponent { x: 20; y: 20; checked: true; rectWidth: 24; rectHeight: 24 } }
    Component { id: health; VQHealthStatus { x: 20; y: 20; healthState: VQHealthStatus.Status.Excellent } }

    Component {
        id: blurScene

        Item {
            x: 0
            y: 0
            width: 400
            height: 200

            property alias area: area

            Row {
                id: stripes

                anchors.fill: parent
                Repeater {
                    model: 40
                    Rectangle { width: 10; height: 200; color: index % 2 ? "#FF0000" : "#00FFFF" }
                }
            }

            VQTextArea {
                id: area

                x: 50
                y: 40
                width: 300
                labelText: ""
                blurSource: stripes
            }
        }
    }

    TestCase {
        name: "Pixels"
        when: windowShown

        function near(pixel, expected, tolerance) {
            const c = Qt.color(expected);
            return Math.abs(pixel.r - c.r) <= tolerance && Math.abs(pixel.g - c.g) <= tolerance
                    && Math.abs(pixel.b - c.b) <= tolerance;
        }

        function expectPixel(image, x, y, expected, what) {
            const pixel = image.pixel(x, y);
            verify(near(pixel, expected, 3 / 255), what + " at " + x + "," + y + ": " + pixel + ", expected " + expected);
        }

        function grab(item) {
            Frames.waitForFrame(item);
            wait(150);
            return grabImage(item);
        }

        function test_toggleTrack_data() {
            return [{ tag: "on", checked: true, track: "#22EBA3", knobX: 26 },
                    { tag: "off", checked: false, track: "#242933", knobX: 10 }];
        }

        function test_toggleTrack(data) {
            const item = createTemporaryObject(toggle, main, { isChecked: data.checked });
            const image = grab(item);
            const trackY = Math.round(item.indicator.y + item.indicator.height / 2);
            expectPixel(image, data.checked ? 6 : 30, trackY, data.track, "track");
            expectPixel(image, data.knobX, trackY, "#ffffff", "knob");
        }

        function test_primaryFill() {
            const item = createTemporaryObject(primary, main);
            const image = grab(item);
            expectPixel(image, 4, image.height / 2, "#F52929", "fill");
        }

        function test_checkBoxFill() {
            const item = createTemporaryObject(checkBox, main);
            const image = grab(item);
            expectPixel(image, 3, 3, "#4EEFB5", "fill");
        }

        // The tag's background is its colour at 10 % over what lies beneath.
        function test_healthTint() {
            const item = createTemporaryObject(health, main);
            const image = grab(item);
            const c = Qt.color("#22EBA3");
            const expected = Qt.rgba(c.r * 0.1, c.g * 0.1, c.b * 0.1, 1);
            expectPixel(image, Math.round(item.height / 2), 3, expected, "tint");
        }

        // Behind the text area the stripes are blurred into their mix; beside it they stay sharp.
        function test_textAreaBlur() {
            const scene = createTemporaryObject(blurScene, main);
            const image = grab(scene);
            const inside = image.pixel(200, 60);
            verify(!near(inside, "#FF0000", 0.25) && !near(inside, "#00FFFF", 0.25),
                   "blurred inside the box: " + inside);
            verify(Math.abs(image.pixel(200, 60).r - image.pixel(205, 60).r) < 0.1,
                   "neighbouring columns look alike under the blur");
            const outside = image.pixel(5, 10);
            verify(near(outside, "#00FFFF", 0.02), "sharp beside the box: " + outside);
        }
    }
}
