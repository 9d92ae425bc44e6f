import QtQuick
import QtTest
import VelquorFrames
import velquor
import HomeTest

HomeHarness {
    id: main

    Component {
        id: errorComponent

        Error {
            width: 400
            height: 200
        }
    }

    TestCase {
        name: "ErrorBlock"
        when: windowShown

        function init() {
            main.clear();
        }

        function test_sizes_data() {
            return [
                { tag: "large window", ratio: 1, glyph: 28 },
                { tag: "small window", ratio: 0.75, glyph: 24 },
                { tag: "between the two", ratio: 0.9, glyph: 25.2 }
            ];
        }

        function test_sizes(data) {
            main.resizeAspectRatio = data.ratio;
            var block = createTemporaryObject(errorComponent, main);
            var glyph = findChild(block, "glyph");
            fuzzyCompare(glyph.font.pixelSize, Math.round(data.glyph), 1);
            compare(findChild(block, "messageRow").height, 20);
            var button = findChild(block, "retryButton");
            compare(button.width, 88);
            compare(button.height, 36);
        }

        function test_texts() {
            var block = createTemporaryObject(errorComponent, main);
            compare(findChild(block, "message").text, "An error occurred while loading");
            compare(findChild(block, "retryButton").contentItem.text, "Try again");
        }

        function test_tryAgainDoesNothing() {
            var block = createTemporaryObject(errorComponent, main);
            var button = findChild(block, "retryButton");
            Frames.waitForFrame(block);
            mouseClick(button);
            compare(block.visible, true);
            compare(Recorder.calls, []);
        }
    }
}
