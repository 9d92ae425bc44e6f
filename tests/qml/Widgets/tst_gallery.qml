import QtQuick
import QtTest
import VelquorFrames
import Velquor.DesignTokens
import Velquor.Widgets
import VelquorWidgetsTest

// Renders the whole widget kit, every widget in each of its states, into widgets-gallery.png in
// the artifact folder so that a reviewer can check the look at a glance.
Item {
    id: scene

    width: 1860
    height: 1060

    Component {
        id: galleryComponent
        KitGallery {}
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function initTestCase() {
            // Creating the singleton registers the stand-in image providers on this engine.
            verify(TestSupport.artifactsDir !== "");
        }

        property int snapshots: 0

        // Freezes the cell's current look: a rendering of the widget replaces it.
        function snapshot(cell) {
            const path = TestSupport.scratchDir + "/cell-" + (++snapshots) + ".png";
            verify(TestSupport.saveItemImage(cell.target, path), path);
            cell.snapshot = "file://" + path;
        }

        function test_renderGallery() {
            const page = createTemporaryObject(galleryComponent, scene,
                                               { svgSource: Qt.resolvedUrl("data/shape.svg") });
            verify(page);
            verify(page.height <= scene.height, "the gallery fits the window: " + page.height);
            Frames.waitForFrame(page);
            let live = null;
            for (const cell of page.cells()) {
                const target = cell.target;
                const cx = target.width / 2;
                const cy = target.height / 2;
                switch (cell.action) {
                case "hover":
                    mouseMove(target, cx, cy);
                    wait(Theme.sys.motion.durationLong1 + 100);
                    snapshot(cell);
                    break;
                case "press":
                    mouseMove(target, cx, cy);
                    mousePress(target, cx, cy);
                    wait(Theme.sys.motion.durationLong1 + 100);
                    snapshot(cell);
                    mouseRelease(target, cx, cy);
                    break;
                case "focus":
                    // A click on the field's left padding starts editing.
                    mouseMove(target, 3, cy);
                    mouseClick(target, 3, cy);
                    mouseMove(scene, 1, 1);
                    wait(100);
                    snapshot(cell);
                    break;
                case "hover-live":
                    live = target.children[0];
                    break;
                }
                mouseMove(scene, 1, 1);
            }
            scene.forceActiveFocus();
            // The open tooltip lives in the window's overlay, so it stays live for the final grab.
            if (live) {
                mouseMove(live, 12, 12);
                tryVerify(() => findChild(live, "balloon").opened);
            }
            Frames.waitForFrame(page);
            const path = TestSupport.artifactsDir + "/widgets-gallery.png";
            grabImage(page).save(path);
            mouseMove(scene, 1, 1);
        }
    }
}
