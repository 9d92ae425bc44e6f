import QtQuick
import QtTest
import VelquorFrames
import velquor

// What the opacity mask, the blur and the blurred copy behind a modal show: under OpenGL through
// their shaders; under Qt Quick's software renderer (the suite's second run), which draws no
// shaders, a layered item unmasked, the blur's plain colour, the page under a translucent cover.
// Either way what the user needs stays in view.
Item {
    id: main

    // What the blurred copy reads of the window, by these names.
    property bool blur: true
    readonly property int radiusWindow: 20
    readonly property bool shadersDrawn: main.GraphicsInfo.api !== GraphicsInfo.Software

    width: 600
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "#0000FF"
    }

    // A card whose layer is drawn through a mask of its own rounded shape, as the traffic
    // shaper's rows and the closing survey's picture are; a child marks its middle.
    Component {
        id: layeredCard

        Rectangle {
            id: card

            width: 200
            height: 120
            color: "#22EBA3"
            layer.enabled: true
            layer.effect: OpacityMaskComponent {
                maskSource: Rectangle {
                    width: card.width
                    height: card.height
                    radius: 8
                }
            }

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                color: "#F52929"
            }
        }
    }

    // A cover whose mask draws a content of its own in the layer's place, as the first-run
    // tour's darkening does.
    Component {
        id: ownSource

        Item {
            id: cover

            width: 200
            height: 120
            layer.enabled: true
            layer.effect: OpacityMaskComponent {
                source: content
                maskSource: Rectangle {
                    width: cover.width
                    height: cover.height
                    radius: 20
                }
            }

            Item {
                id: content

                anchors.fill: parent

                Rectangle {
                    width: parent.width
                    height: parent.height / 2
                    color: "#22EBA3"
                }

                Rectangle {
                    y: parent.height / 2
                    width: parent.width
                    height: parent.height / 2
                    color: "#F52929"
                }
            }
        }
    }

    Component {
        id: blurred

        Item {
            width: 200
            height: 120

            Rectangle {
                id: blurSource

                anchors.fill: parent
                color: "#F52929"
                visible: false
            }

            FastBlurComponent {
                anchors.fill: parent
                source: blurSource
                radius: 16
                plainColor: "#CC0B0C0F"
                plainRadius: 6
            }
        }
    }

    Rectangle {
        id: pageFrame

        x: 300
        y: 200
        width: 256
        height: 160
        color: "#F52929"
    }

    Component {
        id: blurredFrame

        Loader {
            x: pageFrame.x
            y: pageFrame.y
            width: pageFrame.width
            height: pageFrame.height
            source: "qrc:/qt/qml/velquor/content/shell/MainBlurredFrame.qml"
        }
    }

    TestCase {
        name: "MasksAndBlurs"
        when: windowShown

        function near(pixel, expected) {
            const e = Qt.color(expected);
            const tolerance = 4 / 255;
            return Math.abs(pixel.r - e.r) <= tolerance && Math.abs(pixel.g - e.g) <= tolerance
                    && Math.abs(pixel.b - e.b) <= tolerance;
        }

        // `colour` with alpha over the opaque `under`, as the window blends it.
        function over(colour, under) {
            const c = Qt.color(colour);
            const u = Qt.color(under);
            return Qt.rgba(c.r * c.a + u.r * (1 - c.a), c.g * c.a + u.g * (1 - c.a),
                           c.b * c.a + u.b * (1 - c.a), 1);
        }

        function shown(component) {
            const item = createTemporaryObject(component, main, { x: 20, y: 20 });
            verify(item);
            Frames.waitForFrame(item);
            return grabImage(item);
        }

        function test_maskedLayerShowsItsContent_data() {
            return [
                { tag: "a card's own layer", component: layeredCard,
                  points: [{ x: 100, y: 60, colour: "#F52929" }, { x: 30, y: 30, colour: "#22EBA3" }] },
                { tag: "a content of the mask's own", component: ownSource,
                  points: [{ x: 100, y: 30, colour: "#22EBA3" }, { x: 100, y: 90, colour: "#F52929" }] }
            ];
        }

        function test_maskedLayerShowsItsContent(data) {
            const image = shown(data.component);
            for (const point of data.points) {
                const pixel = image.pixel(point.x, point.y);
                verify(near(pixel, point.colour), point.x + "," + point.y + ": " + pixel
                       + " against " + point.colour);
            }
        }

        function test_blurOrItsPlainColour() {
            const image = shown(blurred);
            const expected = main.shadersDrawn ? Qt.color("#F52929") : over("#CC0B0C0F", "#0000FF");
            const pixel = image.pixel(100, 60);
            verify(near(pixel, expected), pixel + " against " + expected);
        }

        function test_pageBehindAModalStaysInView() {
            const loader = createTemporaryObject(blurredFrame, main);
            verify(loader);
            tryCompare(loader, "status", Loader.Ready);
            Frames.waitForFrame(loader);
            const pixel = grabImage(loader).pixel(pageFrame.width / 2, pageFrame.height / 2);
            // Blurred, the page's one colour stays that colour; covered, it shows darkened.
            const expected = main.shadersDrawn ? Qt.color("#F52929") : over("#CC0B0C0F", "#F52929");
            verify(near(pixel, expected), pixel + " against " + expected);
        }
    }
}
