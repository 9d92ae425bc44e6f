import QtQuick
import QtTest
import VelquorFrames
import Velquor.DesignTokens
import Velquor.Widgets
import VelquorWidgetsTest

// Glyph icons, recoloured SVG pictures and masked application thumbnails.
Item {
    id: scene

    width: 400
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    Component {
        id: iconComponent
        VQIcon {}
    }
    Component {
        id: svgComponent
        VQColoredSvg {}
    }
    Component {
        id: thumbnailComponent
        VQAppThumbnail {}
    }

    TestCase {
        name: "Icons"
        when: windowShown

        function initTestCase() {
            // Creating the singleton registers the stand-in image providers on this engine.
            verify(TestSupport.artifactsDir !== "");
        }

        function create(component, props) {
            const item = createTemporaryObject(component, scene, props || {});
            verify(item);
            return item;
        }

        function glyphOf(icon) {
            return icon.children[0];
        }

        function test_iconGlyphSize_data() {
            return [
                { tag: "default", props: {}, box: 24, glyph: 16 },
                { tag: "full scale", props: { codeScale: 1 }, box: 24, glyph: 24 },
                { tag: "box 40 pixel 24", props: { size: 40, pixelSize: 24 }, box: 40, glyph: 16 },
                { tag: "pixel 18", props: { pixelSize: 18 }, box: 24, glyph: 12 },
                { tag: "pixel 28", props: { pixelSize: 28 }, box: 24, glyph: 19 }
            ];
        }

        function test_iconGlyphSize(data) {
            const icon = create(iconComponent, data.props);
            compare(icon.implicitWidth, data.box);
            compare(icon.implicitHeight, data.box);
            compare(glyphOf(icon).font.pixelSize, data.glyph);
        }

        function test_iconHasIcon() {
            const icon = create(iconComponent, {});
            verify(!icon.hasIcon);
            icon.code = ThemeUtils.fromDesignIcon("f013");
            verify(icon.hasIcon);
            compare(glyphOf(icon).text, "\uf013");
            icon.code = ThemeUtils.fromDesignIcon("zz");
            verify(!icon.hasIcon);
        }

        function test_iconRendersInItsColour() {
            const icon = create(iconComponent, { size: 40, codeScale: 1, color: "#22EBA3",
                                                 code: ThemeUtils.fromDesignIcon(Theme.sys.icon.variantCircleCheck) });
            Frames.waitForFrame(icon);
            const image = grabImage(icon);
            let tinted = 0;
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2)
                    if (Qt.colorEqual(image.pixel(x, y), "#22EBA3"))
                        ++tinted;
            verify(tinted > 20, "glyph pixels in the icon colour: " + tinted);
        }

        function test_coloredSvgSource_data() {
            return [
                { tag: "opaque", color: "#F52929", suffix: "?color=%23f52929" },
                { tag: "half transparent", color: "#80F52929", suffix: "?color=%2380f52929" }
            ];
        }

        function test_coloredSvgSource(data) {
            const svg = create(svgComponent, { source: "qrc:/widgets-test/shape.svg", color: data.color });
            const shown = svg.children[1];
            const text = shown.source.toString();
            verify(text.startsWith("image://coloredsvg/qrc%3A%2Fwidgets-test%2Fshape.svg?"), text);
            tryCompare(svg, "status", Image.Ready);
            verify(text.endsWith(data.suffix), text);
        }

        function test_coloredSvgWithoutTintUsesSourceItself() {
            const before = TestSupport.coloredSvgRequests;
            const url = Qt.resolvedUrl("data/shape.svg");
            const svg = create(svgComponent, { source: url });
            tryCompare(svg, "status", Image.Ready);
            compare(svg.children[1].source, url);
            compare(svg.implicitWidth, 24);
            const empty = create(svgComponent, { color: "#F52929" });
            compare(empty.children[1].source.toString(), "");
            compare(TestSupport.coloredSvgRequests, before);
        }

        function test_coloredSvgTintIsDrawn() {
            const svg = create(svgComponent, { source: Qt.resolvedUrl("data/shape.svg"), color: "#22EBA3",
                                               width: 48, height: 48 });
            tryCompare(svg, "status", Image.Ready);
            Frames.waitForFrame(svg);
            const image = grabImage(svg);
            verify(Qt.colorEqual(image.pixel(24, 24), "#22EBA3"), "centre " + image.pixel(24, 24));
            verify(Qt.colorEqual(image.pixel(1, 1), "#000000"), "corner " + image.pixel(1, 1));
            verify(TestSupport.coloredSvgRequests > 0);
        }

        function test_thumbnailSizes_data() {
            return [
                { tag: "default", size: undefined, side: 56, radius: 8, dot: 8 },
                { tag: "small", size: VQAppThumbnail.Size.Small, side: 24, radius: 2, dot: 4 },
                { tag: "medium", size: VQAppThumbnail.Size.Medium, side: 36, radius: 4, dot: 8 },
                { tag: "big", size: VQAppThumbnail.Size.Big, side: 56, radius: 8, dot: 8 },
                { tag: "outside 7", size: 7, side: 56, radius: 8, dot: 8 },
                { tag: "outside -1", size: -1, side: 56, radius: 8, dot: 8 }
            ];
        }

        function test_thumbnailSizes(data) {
            const props = data.size === undefined ? {} : { size: data.size };
            const thumb = create(thumbnailComponent, props);
            compare(thumb.implicitWidth, data.side);
            compare(thumb.implicitHeight, data.side);
            compare(findChild(thumb, "mask").radius, data.radius);
            const dot = findChild(thumb, "dot");
            compare(dot.width, data.dot);
            compare(dot.x + dot.width, data.side - 4);
            compare(dot.y, 4);
            verify(dot.visible);
            compare(dot.color, "#22eba3");
        }

        function test_thumbnailShowsLogoByDefaultAndHidesDot() {
            const thumb = create(thumbnailComponent, { x: 10, y: 10 });
            const picture = findChild(thumb, "picture");
            compare(picture.source.toString(), "qrc:/qt/qml/velquor/content/assets/images/image-app-logo.png");
            tryCompare(picture, "status", Image.Ready);
            thumb.connected = false;
            verify(!findChild(thumb, "dot").visible);
        }

        function test_thumbnailMaskAndCrop_data() {
            return [
                { tag: "wide", source: "image://testpattern/wide" },
                { tag: "tall", source: "image://testpattern/tall" }
            ];
        }

        function test_thumbnailMaskAndCrop(data) {
            const thumb = create(thumbnailComponent, { x: 10, y: 10, iconSource: data.source, connected: false });
            tryCompare(findChild(thumb, "picture"), "status", Image.Ready);
            Frames.waitForFrame(thumb);
            const image = grabImage(thumb);
            // The centred crop keeps only the middle (green) stripe, right to the edges ...
            verify(Qt.colorEqual(image.pixel(28, 28), "#00ff00"), "centre " + image.pixel(28, 28));
            verify(Qt.colorEqual(image.pixel(1, 28), "#00ff00"), "left " + image.pixel(1, 28));
            verify(Qt.colorEqual(image.pixel(28, 1), "#00ff00"), "top " + image.pixel(28, 1));
            verify(Qt.colorEqual(image.pixel(54, 28), "#00ff00"), "right " + image.pixel(54, 28));
            // ... and the rounded corner lets the black scene show through.
            verify(Qt.colorEqual(image.pixel(0, 0), "#000000"), "corner " + image.pixel(0, 0));
        }

        function test_thumbnailEmptySourceKeepsDot() {
            const thumb = create(thumbnailComponent, { x: 10, y: 10, iconSource: "" });
            Frames.waitForFrame(thumb);
            const image = grabImage(thumb);
            verify(Qt.colorEqual(image.pixel(28, 28), "#000000"));
            verify(Qt.colorEqual(image.pixel(56 - 8, 8), "#22EBA3"), "dot " + image.pixel(48, 8));
        }

        function test_thumbnailExplicitSizeCoversArea() {
            const thumb = create(thumbnailComponent, { x: 10, y: 10, width: 80, height: 80,
                                                       size: VQAppThumbnail.Size.Small,
                                                       iconSource: "image://testpattern/wide" });
            tryCompare(findChild(thumb, "picture"), "status", Image.Ready);
            Frames.waitForFrame(thumb);
            const image = grabImage(thumb);
            verify(Qt.colorEqual(image.pixel(78, 40), "#00ff00"));
            compare(findChild(thumb, "dot").width, 4);
        }
    }
}
