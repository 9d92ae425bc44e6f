import QtQuick
import QtTest
import VelquorFrames
import velquor

// The window's corners over an opaque fill of the window's colour (what the window's clear
// leaves) against a Rectangle of that colour and radius drawn over nothing, each in a layer of
// its own shown over the same background: the same pixels everywhere, the corners' anti-aliased
// edges and the transparency outside them included.
Item {
    id: root

    width: 760
    height: 420

    Rectangle {
        anchors.fill: parent
        color: "#3050C0"
    }

    Component {
        id: corners

        Item {
            property real radius
            property color fill

            Rectangle {
                anchors.fill: parent
                antialiasing: false
                color: parent.fill
            }

            WindowCorners {
                anchors.fill: parent
                radius: parent.radius
                color: parent.fill
            }
        }
    }

    Component {
        id: rectangle

        Rectangle {
            property color fill

            color: fill
        }
    }

    Component {
        id: frame

        // A layer on whole pixels, its transparent pixels showing the background.
        Item {
            property size shape
            property real radius
            property color fill
            property Component kind

            width: shape.width
            height: shape.height
            layer.enabled: true

            Loader {
                anchors.fill: parent
                sourceComponent: parent.kind
                onLoaded: {
                    item.radius = parent.radius;
                    item.fill = parent.fill;
                }
            }
        }
    }

    TestCase {
        name: "WindowCorners"
        when: windowShown

        // Apart by any level in a channel: the corners are drawn from the rectangle's own
        // geometry, smoothed as it is.
        function differs(a, b) {
            const level = function (value) { return Math.round(value * 255); };
            return level(a.r) !== level(b.r) || level(a.g) !== level(b.g) || level(a.b) !== level(b.b);
        }

        function test_drawsAsARectangleOverNothing_data() {
            return [
                { tag: "window", shape: Qt.size(340, 190), radius: 20, fill: "#0B0C0F" },
                { tag: "light fill", shape: Qt.size(300, 160), radius: 20, fill: "#EBECED" },
                { tag: "fractional radius", shape: Qt.size(120, 80), radius: 7.5, fill: "#F52929" },
                { tag: "corners that meet", shape: Qt.size(60, 40), radius: 30, fill: "#22EBA3" },
                { tag: "odd size", shape: Qt.size(181, 97), radius: 12, fill: "#191D24" }
            ];
        }

        function test_drawsAsARectangleOverNothing(data) {
            const properties = { shape: data.shape, radius: data.radius, fill: data.fill };
            const drawn = createTemporaryObject(frame, root, Object.assign({ x: 10, y: 10, kind: corners }, properties));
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
            // Each outermost corner pixel shows the background, the middle the fill.
            const w = drawn.width - 1;
            const h = drawn.height - 1;
            const outermost = [[0, 0], [w, 0], [0, h], [w, h]];
            for (let i = 0; i < outermost.length; ++i)
                compare(String(a.pixel(outermost[i][0], outermost[i][1])), "#3050c0", "corner " + outermost[i]);
            compare(String(a.pixel(Math.floor(drawn.width / 2), Math.floor(drawn.height / 2))),
                    String(Qt.color(data.fill)), "the middle");
        }
    }
}
