import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import VelquorFrames
import Velquor.Widgets
import VelquorWidgetsTest
import "../support/lookups.js" as Lookups

// The widgets' effects draw as the graphical effects module's did, with the widgets' own shaders
// only: the module loads a shader compiler, several MiB resident for the rest of the run, the first
// time one of its effects shows.
Item {
    id: scene

    width: 600
    height: 300

    // A white card of the shadow's size on a light ground, with the shadow behind it: the
    // widgets' own, or the module's glow as the widgets set it up before.
    Component {
        id: shadowScene

        Rectangle {
            property bool reference: false
            property real blur
            property real radius
            property real spread
            property vector2d offset

            width: 280
            height: 200
            color: "#F0F0F0"

            VQRectangularShadow {
                x: 80
                y: 60
                width: 120
                height: 64
                visible: !parent.reference
                blur: parent.blur
                radius: parent.radius
                spread: parent.spread
                offset: parent.offset
                color: "#80000000"
            }

            Item {
                x: 80
                y: 60
                width: 120
                height: 64
                visible: parent.reference

                RectangularGlow {
                    readonly property var owner: parent.parent

                    x: owner.offset.x - owner.spread
                    y: owner.offset.y - owner.spread
                    width: parent.width + 2 * owner.spread
                    height: parent.height + 2 * owner.spread
                    glowRadius: owner.blur / 2
                    spread: 0
                    color: "#80000000"
                    cornerRadius: owner.radius + owner.spread + glowRadius
                }
            }
        }
    }

    Component {
        id: thumbnailScene

        Rectangle {
            property bool reference: false

            width: 80
            height: 80
            color: "#000000"

            VQAppThumbnail {
                x: 12
                y: 12
                visible: !parent.reference
                iconSource: "image://testpattern/wide"
                connected: false
            }

            Item {
                x: 12
                y: 12
                width: 56
                height: 56
                visible: parent.reference

                Image {
                    id: picture

                    anchors.fill: parent
                    source: "image://testpattern/wide"
                    fillMode: Image.PreserveAspectCrop
                    smooth: true
                    visible: false
                }

                Rectangle {
                    id: mask

                    anchors.fill: parent
                    radius: 8
                    visible: false
                    layer.enabled: true
                    layer.smooth: true
                }

                OpacityMask {
                    anchors.fill: parent
                    source: picture
                    maskSource: mask
                }
            }
        }
    }

    TestCase {
        name: "Effects"
        when: windowShown

        function initTestCase() {
            // Creating the singleton registers the stand-in image providers on this engine.
            verify(TestSupport.artifactsDir !== "");
        }

        // Every picture under `item` loaded.
        function picturesReady(item) {
            return Lookups.itemsUnder(item).every(function (under) {
                return under.status === undefined || under.sourceSize === undefined || under.status === Image.Ready;
            });
        }

        // How many pixels of two grabs of one size differ by more than `tolerance` in a channel.
        function pixelsApart(first, second, width, height, tolerance) {
            var apart = 0;
            for (var y = 0; y < height; ++y) {
                for (var x = 0; x < width; ++x) {
                    if (Math.abs(first.red(x, y) - second.red(x, y)) > tolerance
                            || Math.abs(first.green(x, y) - second.green(x, y)) > tolerance
                            || Math.abs(first.blue(x, y) - second.blue(x, y)) > tolerance
                            || Math.abs(first.alpha(x, y) - second.alpha(x, y)) > tolerance)
                        ++apart;
                }
            }
            return apart;
        }

        function grabBoth(component, properties) {
            var pictures = [];
            for (var reference = 0; reference < 2; ++reference) {
                properties.reference = reference === 1;
                var item = createTemporaryObject(component, scene, properties);
                verify(item);
                tryVerify(function () { return picturesReady(item); });
                Frames.waitForFrame(item);
                pictures.push({ image: grabImage(item), width: item.width, height: item.height });
                item.destroy();
            }
            return pictures;
        }

        // The tooltip's shadow, a wide soft one, a sharp one with a spread, and round corners
        // larger than the blur.
        function test_shadowLooksAsTheGlow_data() {
            return [
                { tag: "tooltip", blur: 14.4, radius: 8, spread: 0, offset: Qt.vector2d(0, 4) },
                { tag: "wide", blur: 48, radius: 0, spread: 0, offset: Qt.vector2d(6, 10) },
                { tag: "spread", blur: 4, radius: 4, spread: 6, offset: Qt.vector2d(-3, 2) },
                { tag: "round corners", blur: 8, radius: 24, spread: 2, offset: Qt.vector2d(0, 0) }
            ];
        }

        function test_shadowLooksAsTheGlow(row) {
            var pictures = grabBoth(shadowScene, { blur: row.blur, radius: row.radius, spread: row.spread,
                                                   offset: row.offset });
            compare(pixelsApart(pictures[0].image, pictures[1].image, pictures[0].width, pictures[0].height, 2), 0);
            // The shadow shows: the ground darkens under the card's lower edge.
            verify(pictures[0].image.red(140, 60 + 64 + row.offset.y) < 0xF0);
        }

        function test_thumbnailLooksAsTheOpacityMask() {
            var pictures = grabBoth(thumbnailScene, {});
            compare(pixelsApart(pictures[0].image, pictures[1].image, 80, 80, 2), 0);
            // The picture's middle stripe shows, the rounded corner does not.
            verify(Qt.colorEqual(pictures[0].image.pixel(40, 40), "#00ff00"));
            verify(Qt.colorEqual(pictures[0].image.pixel(12, 12), "#000000"));
        }

        function test_effectsDrawWithTheWidgetsOwnShaders_data() {
            return [
                { tag: "shadow", component: shadowScene, properties: { blur: 10, radius: 4, spread: 0,
                                                                      offset: Qt.vector2d(0, 2) } },
                { tag: "thumbnail", component: thumbnailScene, properties: {} }
            ];
        }

        function test_effectsDrawWithTheWidgetsOwnShaders(row) {
            var item = createTemporaryObject(row.component, scene, row.properties);
            verify(item);
            var urls = Lookups.shadersUnder(item.children[0]);
            verify(urls.length > 0);
            urls.forEach(function (url) { verify(url.startsWith("qrc:/qt/qml/Velquor/Widgets/shaders/"), url); });
        }
    }
}
