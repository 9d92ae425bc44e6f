import QtQuick
import QtTest
import VelquorFrames
import Velquor.Widgets
import VelquorWidgetsTest

// An app thumbnail shows its picture as a plain Image of the same crop draws it, everywhere but in
// the rounded corners: under OpenGL through the mask shader, and under Qt Quick's software
// renderer (the suite's second run), which draws no shaders, with square corners.
Item {
    id: scene

    width: 200
    height: 100

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    // Made once the stand-in image providers are registered.
    Component {
        id: pair

        Item {
            readonly property alias thumbnail: thumbnail
            readonly property alias plain: plain

            anchors.fill: parent

            VQAppThumbnail {
                id: thumbnail

                x: 12
                y: 12
                iconSource: "image://testpattern/wide"
                connected: false
            }

            Image {
                id: plain

                x: 100
                y: 12
                width: thumbnail.width
                height: thumbnail.height
                source: "image://testpattern/wide"
                fillMode: Image.PreserveAspectCrop
                smooth: true
            }
        }
    }

    TestCase {
        name: "ThumbnailPicture"
        when: windowShown

        function initTestCase() {
            // Creating the singleton registers the stand-in image providers on this engine.
            verify(TestSupport.artifactsDir !== "");
        }

        function test_pictureShowsInsideTheCorners() {
            const made = createTemporaryObject(pair, scene);
            verify(made);
            const thumbnail = made.thumbnail;
            const plain = made.plain;
            tryCompare(plain, "status", Image.Ready);
            const picture = Array.from(thumbnail.children).find(child => child.objectName === "picture");
            tryCompare(picture, "status", Image.Ready);
            Frames.waitForFrame(thumbnail);
            const shown = grabImage(thumbnail);
            const expected = grabImage(plain);
            const radius = thumbnail.sizeData.radius;
            let apart = 0;
            let first = "";
            for (let y = 0; y < thumbnail.height; ++y) {
                for (let x = 0; x < thumbnail.width; ++x) {
                    const inCorner = (x < radius || x >= thumbnail.width - radius)
                            && (y < radius || y >= thumbnail.height - radius);
                    if (inCorner)
                        continue;
                    const a = shown.pixel(x, y);
                    const b = expected.pixel(x, y);
                    if (Math.abs(a.r - b.r) > 2 / 255 || Math.abs(a.g - b.g) > 2 / 255
                            || Math.abs(a.b - b.b) > 2 / 255) {
                        if (apart === 0)
                            first = x + "," + y + ": " + a + " against " + b;
                        ++apart;
                    }
                }
            }
            compare(apart, 0, "pixels apart from the plain crop, the first at " + first);
        }
    }
}
