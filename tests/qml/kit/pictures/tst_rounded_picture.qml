import QtQuick
import QtTest
import VelquorFrames
import velquor

// The rounded picture against a plain Image of the same picture and fill: the same pixels inside
// the corners, the background outside the rounded ones and outside a frame placed elsewhere, and
// with a shade the pixels of the plain picture under a black gradient. Also run under Qt Quick's
// software renderer, which draws no shaders: there the picture shows all the same, only its
// corners stay square.
Item {
    id: root

    width: 700
    height: 300

    readonly property bool cornersCut: root.GraphicsInfo.api !== GraphicsInfo.Software

    readonly property string wordMark: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
    readonly property string stage: "qrc:/qt/qml/velquor/content/assets/images/generalOnboarding/firstPage.png"

    Rectangle {
        anchors.fill: parent
        color: "#0000FF"
    }

    Component {
        id: rounded

        RoundedPicture {}
    }

    Component {
        id: plain

        Image {
            clip: true
        }
    }

    // A plain picture under black that rises across it from none to `shade`, as a layer of the
    // two drew it.
    Component {
        id: shadedPlain

        Image {
            id: shadedImage

            property real shade: 0

            clip: true

            Rectangle {
                anchors.fill: parent
                opacity: shadedImage.shade
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Qt.rgba(0, 0, 0, 0)
                    }

                    GradientStop {
                        position: 1
                        color: "#000000"
                    }
                }
            }
        }
    }

    TestCase {
        name: "RoundedPicture"
        when: windowShown

        function make(component, properties) {
            const item = createTemporaryObject(component, root, properties);
            verify(item);
            tryCompare(item, "status", Image.Ready);
            return item;
        }

        function differs(a, b) {
            const tolerance = 3 / 255;
            return Math.abs(a.r - b.r) > tolerance || Math.abs(a.g - b.g) > tolerance
                    || Math.abs(a.b - b.b) > tolerance;
        }

        function inCorner(x, y, frame, radius) {
            return (x < frame.x + radius || x >= frame.x + frame.width - radius)
                    && (y < frame.y + radius || y >= frame.y + frame.height - radius);
        }

        function inFrame(x, y, frame) {
            return x >= frame.x && x < frame.x + frame.width && y >= frame.y && y < frame.y + frame.height;
        }

        function test_picture_data() {
            // A word mark's sharp edges show any shift or stretch of what is cut out.
            return [
                { tag: "stretched", source: root.wordMark, fillMode: Image.Stretch, width: 240, height: 90 },
                { tag: "cut from a taller picture", source: root.wordMark, fillMode: Image.PreserveAspectCrop,
                  width: 300, height: 30 },
                { tag: "cut from a wider picture", source: root.wordMark, fillMode: Image.PreserveAspectCrop,
                  width: 90, height: 90 },
                { tag: "full-window stage", source: root.stage, fillMode: Image.PreserveAspectCrop,
                  width: 320, height: 180 },
                // A picture sliding in a rounded view: the view's corners that fall on it round
                // it, and the part beyond the view's edges is cut off.
                { tag: "in a frame past its left and bottom edges", source: root.wordMark,
                  fillMode: Image.Stretch, width: 240, height: 90, frame: Qt.rect(-60, 14, 250, 120) }
            ];
        }

        function test_picture(data) {
            const radius = 12;
            const shape = { width: data.width, height: data.height, source: data.source, fillMode: data.fillMode };
            const frame = data.frame || Qt.rect(0, 0, data.width, data.height);
            const cut = make(rounded, Object.assign({ x: 0, y: 0, radius: radius }, shape,
                                                    data.frame ? { frame: data.frame } : {}));
            const reference = make(plain, Object.assign({ x: 340, y: 0 }, shape));
            Frames.waitForFrame(cut);
            const a = grabImage(cut);
            const b = grabImage(reference);
            let mismatches = 0;
            let first = "";
            for (let y = 0; y < data.height; ++y) {
                for (let x = 0; x < data.width; ++x) {
                    if (inCorner(x, y, frame, radius))
                        continue;
                    const expected = inFrame(x, y, frame) ? b.pixel(x, y) : Qt.color("#0000ff");
                    if (differs(a.pixel(x, y), expected)) {
                        if (mismatches === 0)
                            first = x + "," + y + ": " + a.pixel(x, y) + " against " + expected;
                        ++mismatches;
                    }
                }
            }
            compare(mismatches, 0, "pixels that differ from the plain picture, the first at " + first);
            if (!root.cornersCut)
                return;
            // The outermost pixel of each corner of the frame that falls on the picture lies
            // outside the rounding: the background shows.
            const left = frame.x;
            const top = frame.y;
            const right = frame.x + frame.width - 1;
            const bottom = frame.y + frame.height - 1;
            const corners = [[left, top], [right, top], [left, bottom], [right, bottom]];
            for (const [x, y] of corners) {
                if (x >= 0 && x < data.width && y >= 0 && y < data.height)
                    compare(String(a.pixel(x, y)), "#0000ff", "corner " + x + "," + y);
            }
        }

        function test_shade_data() {
            // The stage is opaque; the word mark's letters stand on a transparent ground, where the
            // black shows over what lies under the picture.
            return [
                { tag: "none", source: root.stage, shade: 0 },
                { tag: "opaque picture", source: root.stage, shade: 0.8 },
                { tag: "picture with a transparent ground", source: root.wordMark, shade: 0.8 },
                { tag: "to black", source: root.stage, shade: 1 }
            ];
        }

        function test_shade(data) {
            const radius = 12;
            const shape = { width: 252, height: 144, source: data.source, fillMode: Image.PreserveAspectCrop };
            const frame = Qt.rect(0, 0, shape.width, shape.height);
            const cut = make(rounded, Object.assign({ x: 0, y: 0, radius: radius, shade: data.shade }, shape));
            const reference = make(shadedPlain, Object.assign({ x: 340, y: 0, shade: data.shade }, shape));
            Frames.waitForFrame(cut);
            const a = grabImage(cut);
            const b = grabImage(reference);
            let mismatches = 0;
            let first = "";
            for (let y = 0; y < shape.height; ++y) {
                for (let x = 0; x < shape.width; ++x) {
                    if (inCorner(x, y, frame, radius) || !differs(a.pixel(x, y), b.pixel(x, y)))
                        continue;
                    if (mismatches === 0)
                        first = x + "," + y + ": " + a.pixel(x, y) + " against " + b.pixel(x, y);
                    ++mismatches;
                }
            }
            compare(mismatches, 0, "pixels that differ from the picture under black, the first at " + first);
            if (root.cornersCut)
                compare(String(a.pixel(shape.width - 1, 0)), "#0000ff", "the top right corner is cut");
        }

        function test_stageCornersAreCutWherePlainOnesAreNot() {
            if (!root.cornersCut)
                skip("the software renderer draws the corners square");
            // The stage is drawn to its edges: a plain picture covers its corners, a rounded one not.
            const shape = { width: 200, height: 112, source: root.stage };
            const cut = make(rounded, Object.assign({ x: 0, y: 0, radius: 20 }, shape));
            const reference = make(plain, Object.assign({ x: 340, y: 0 }, shape));
            Frames.waitForFrame(cut);
            const a = grabImage(cut);
            const b = grabImage(reference);
            verify(String(b.pixel(2, 2)) !== "#0000ff", "the plain picture covers its corner");
            compare(String(a.pixel(2, 2)), "#0000ff");
            // On the rounding's diagonal, 20 - 20 / sqrt(2) (about 5.9) pixels in: inside.
            verify(!differs(a.pixel(8, 8), b.pixel(8, 8)), "just inside the rounding");
        }

        function test_pictureStillLoadingShowsNothing() {
            const cut = createTemporaryObject(rounded, root, { width: 100, height: 100, radius: 10 });
            verify(cut);
            compare(cut.status, Image.Null);
            Frames.waitForFrame(cut);
            compare(String(grabImage(cut).pixel(50, 50)), "#0000ff");
        }
    }
}
