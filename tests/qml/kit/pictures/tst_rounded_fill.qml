import QtQuick
import QtTest
import VelquorFrames
import velquor

// The rounded fill against a Rectangle of the same colour, radius and size over the same
// background: the same pixels everywhere, its rounded corners, its anti-aliased edges and the
// background around them included, also where it stands on fractions of a pixel.
Item {
    id: root

    width: 760
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "#3050C0"
    }

    Component {
        id: frame

        // A frame on whole pixels, grabbed as a whole, with the shape at `offset` inside it.
        Item {
            property point offset
            property size shape
            property real radius
            property color fill
            property Component kind

            width: Math.ceil(offset.x + shape.width) + 2
            height: Math.ceil(offset.y + shape.height) + 2
            clip: true

            Loader {
                sourceComponent: parent.kind
                onLoaded: {
                    item.x = parent.offset.x;
                    item.y = parent.offset.y;
                    item.width = parent.shape.width;
                    item.height = parent.shape.height;
                    item.radius = parent.radius;
                    item.color = parent.fill;
                }
            }
        }
    }

    Component {
        id: fill

        RoundedFill {}
    }

    Component {
        id: rectangle

        Rectangle {}
    }

    TestCase {
        name: "RoundedFill"
        when: windowShown

        // Apart by more than a level in a channel. On a fraction of a pixel a shape's
        // anti-aliased edge can come out a level apart from the same shape in another batch (a
        // merged batch is transformed on the processor, in other rounding).
        function differs(a, b) {
            const level = function (value) { return Math.round(value * 255); };
            return Math.abs(level(a.r) - level(b.r)) > 1 || Math.abs(level(a.g) - level(b.g)) > 1
                    || Math.abs(level(a.b) - level(b.b)) > 1 || Math.abs(level(a.a) - level(b.a)) > 1;
        }

        function test_drawsAsARectangle_data() {
            return [
                { tag: "window background", shape: Qt.size(340, 190), radius: 20, fill: "#0B0C0F" },
                { tag: "drawer", shape: Qt.size(200, 170), radius: 8, fill: "#111317" },
                { tag: "half a pixel off", shape: Qt.size(200, 120), radius: 20, fill: "#0B0C0F",
                  offset: Qt.point(0.5, 0.5) },
                { tag: "fractions of a pixel off and in size", shape: Qt.size(180.6, 97.3), radius: 12,
                  fill: "#EBECED", offset: Qt.point(0.25, 0.75) },
                { tag: "fractional radius", shape: Qt.size(120, 80), radius: 7.5, fill: "#F52929" },
                { tag: "corners that meet", shape: Qt.size(40, 40), radius: 19, fill: "#22EBA3" },
                { tag: "square corners", shape: Qt.size(90, 60), radius: 0, fill: "#191D24" }
            ];
        }

        function test_drawsAsARectangle(data) {
            const offset = data.offset || Qt.point(0, 0);
            const properties = { offset: offset, shape: data.shape, radius: data.radius, fill: data.fill };
            const drawn = createTemporaryObject(frame, root, Object.assign({ x: 10, y: 10, kind: fill }, properties));
            const reference = createTemporaryObject(frame, root,
                                                    Object.assign({ x: 380, y: 10, kind: rectangle }, properties));
            verify(drawn && reference);
            Frames.waitForFrame(drawn);
            const a = grabImage(drawn);
            const b = grabImage(reference);
            let mismatches = 0;
            let first = "";
            for (let y = 0; y < drawn.height; ++y) {
                for (let x = 0; x < drawn.width; ++x) {
                    if (differs(a.pixel(x, y), b.pixel(x, y))) {
                        if (mismatches === 0)
                            first = x + "," + y + ": " + a.pixel(x, y) + " against " + b.pixel(x, y);
                        ++mismatches;
                    }
                }
            }
            compare(mismatches, 0, "pixels that differ from the rectangle, the first at " + first);
            if (data.radius > 0) {
                // The outermost corner pixel shows the background, the middle the fill.
                const corner = a.pixel(Math.ceil(offset.x), Math.ceil(offset.y));
                compare(String(corner), "#3050c0", "the corner");
            }
            const middle = a.pixel(Math.floor(offset.x + data.shape.width / 2), Math.floor(offset.y + data.shape.height / 2));
            compare(String(middle), String(Qt.color(data.fill)), "the middle");
        }
    }
}
