import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import velquor
import VelquorTest
import "../../support"
import "../../support/lookups.js" as Lookups

// What the window draws: its rounded corners with and without the blurred copy, pages without a
// background of their own over the window's, pages under the window's cover drawn from their
// picture, and a glyph for every icon code point the shell writes.
TestCase {
    id: tc

    name: "Pixels"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.main.blur = false;
        shell.stop();
    }

    function alpha(x, y) {
        var pixel = VelquorTest.windowPixel(shell.main, x, y);
        return parseInt(pixel.substring(1, 3), 16);
    }

    function checkCorners() {
        var w = shell.main.width;
        var h = shell.main.height;
        // Outside a 20 px radius at each corner nothing is drawn; well inside it, the page is.
        var corners = [[1, 1], [w - 2, 1], [1, h - 2], [w - 2, h - 2]];
        for (var i = 0; i < corners.length; ++i)
            compare(alpha(corners[i][0], corners[i][1]), 0, "corner " + corners[i]);
        compare(alpha(25, 25), 255);
        compare(alpha(w - 26, h - 26), 255);
    }

    function test_roundedWindow() {
        shell.waitForIdle();
        checkCorners();
    }

    function test_blurredCopyKeepsTheCorners() {
        shell.main.blur = true;
        tryVerify(function () { return shell.find("multiEffectLoader").status === Loader.Ready; });
        shell.waitForIdle();
        checkCorners();
        shell.main.blur = false;
    }

    // The blurred copy as the graphical effects' fast blur of radius 32 made it from a snapshot
    // of the page frame at a quarter of its size, drawn over the copy with its corners.
    Component {
        id: fastBlurCopy

        Item {
            property Item frame

            ShaderEffectSource {
                id: snapshot

                width: parent.width / 4
                height: parent.height / 4
                sourceItem: parent.frame
                textureSize: Qt.size(Math.ceil(width), Math.ceil(height))
                live: false
                visible: false
            }

            FastBlur {
                id: blur

                width: snapshot.width
                height: snapshot.height
                source: snapshot
                radius: 32
                visible: false
            }

            ShaderEffectSource {
                id: blurred

                width: blur.width
                height: blur.height
                sourceItem: blur
                textureSize: Qt.size(Math.ceil(width), Math.ceil(height))
                hideSource: true
                visible: false
            }

            ShaderEffect {
                property var source: blurred
                property size itemSize: Qt.size(width, height)
                property rect shown: Qt.rect(0, 0, 1, 1)
                property real radius: 20
                property rect frame: Qt.rect(0, 0, width, height)
                property real shade: 0

                anchors.fill: parent
                fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
            }
        }
    }

    // The copy blurs the page as the graphical effects' fast blur did, in both size modes, and
    // again at its next opening.
    function test_blurredCopyLooksAsTheFastBlur_data() {
        return [
            { tag: "full size", scale: 1 },
            { tag: "smaller size mode", scale: 0.75 },
            { tag: "opened again", scale: 1 }
        ];
    }

    function test_blurredCopyLooksAsTheFastBlur(row) {
        shell.setScale(row.scale);
        shell.waitForIdle();
        var loader = shell.find("multiEffectLoader");
        shell.main.blur = true;
        tryVerify(function () { return loader.status === Loader.Ready; });
        shell.waitForIdle();
        var copy = VelquorTest.windowImage(shell.main);
        var reference = fastBlurCopy.createObject(loader.parent, {
            frame: shell.find("pageFrame"), x: loader.x, y: loader.y, z: loader.z + 1,
            width: loader.width, height: loader.height
        });
        shell.waitForIdle();
        var made = VelquorTest.windowImage(shell.main);
        var dir = VelquorTest.artifactsDir("pixels");
        VelquorTest.saveWindowImage(shell.main, dir + "/blurred-copy-fast-blur-" + row.tag + ".png");
        reference.destroy();
        shell.waitForIdle();
        VelquorTest.saveWindowImage(shell.main, dir + "/blurred-copy-" + row.tag + ".png");
        // The two sample the snapshot's pyramid at slightly different places: nearly every pixel
        // within 8 levels of the other, none past 16 (a blur of another radius, or a level
        // left out of the mix, stands out by far more).
        var pixels = shell.main.width * shell.main.height;
        verify(VelquorTest.pixelsApart(copy, made, 8, shell.main.radiusWindow) < pixels / 100);
        compare(VelquorTest.pixelsApart(copy, made, 16, shell.main.radiusWindow), 0);
        shell.main.blur = false;
        shell.setScale(1);
        shell.waitForIdle();
    }

    // The copy drawn whole through the corner shader, from the copy's own texture.
    Component {
        id: wholeCopy

        ShaderEffect {
            property var source
            property size itemSize: Qt.size(width, height)
            property rect shown: Qt.rect(0, 0, 1, 1)
            property real radius: 20
            property rect frame: Qt.rect(0, 0, width, height)
            property real shade: 0

            fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
        }
    }

    // The copy cuts the window's corners with the corner shader over the corners' rows alone:
    // between them its plain texture gives the pixels that shader gives there, for a fraction of
    // what the shader costs a software renderer over every pixel of every frame. It looks as the
    // copy drawn whole through that shader, corners included, in both size modes.
    function test_blurredCopyCutsTheCornersInTheirRowsAlone_data() {
        return [
            { tag: "full size", scale: 1 },
            { tag: "smaller size mode", scale: 0.75 }
        ];
    }

    function test_blurredCopyCutsTheCornersInTheirRowsAlone(row) {
        shell.setScale(row.scale);
        var loader = shell.find("multiEffectLoader");
        shell.main.blur = true;
        tryVerify(function () { return loader.status === Loader.Ready; });
        shell.waitForIdle();
        var split = VelquorTest.windowImage(shell.main);
        var shaded = 0;
        Lookups.itemsUnder(loader.item).forEach(function (item) {
            if (item.visible && String(item.fragmentShader).endsWith("roundedcorners.frag.qsb"))
                shaded += item.width * item.height;
        });
        verify(shaded > 0, "the corners are cut by the corner shader");
        verify(shaded <= 2 * shell.main.radiusWindow * loader.width,
               shaded + " pixels through the corner shader, more than the corners' rows");
        // The whole copy through the corner shader in place of the copy as it is drawn.
        var drawn = [];
        for (var c = 0; c < loader.item.children.length; ++c) {
            if (loader.item.children[c].visible)
                drawn.push(loader.item.children[c]);
        }
        drawn.forEach(function (child) { child.visible = false; });
        var whole = wholeCopy.createObject(loader.parent, {
            source: shell.find("blurredCopyTexture"), x: loader.x, y: loader.y, z: loader.z,
            width: loader.width, height: loader.height
        });
        shell.waitForIdle();
        var reference = VelquorTest.windowImage(shell.main);
        whole.destroy();
        drawn.forEach(function (child) { child.visible = true; });
        shell.main.blur = false;
        shell.setScale(1);
        shell.waitForIdle();
        compare(VelquorTest.pixelsApart(split, reference, 1, 0), 0);
    }

    // The copy is drawn with the program's own shaders alone: the graphical effects' blur brings a
    // module that loads a shader compiler, several MiB resident for the rest of the run, and a
    // program for each of its shaders.
    function test_blurredCopyDrawsWithTheProgramsShaders() {
        var loader = shell.find("multiEffectLoader");
        shell.main.blur = true;
        tryVerify(function () { return loader.status === Loader.Ready; });
        var urls = Lookups.shadersUnder(loader.item);
        verify(urls.length > 0, "the copy draws through shaders of its own");
        urls.forEach(function (url) { verify(url.startsWith("qrc:/qt/qml/velquor/shaders/"), url); });
        shell.main.blur = false;
        shell.waitForIdle();
    }

    // A picture for the blurs below: stripes, a disc and a word on a dark card, with room round
    // it for a blur that spreads past its edges.
    Component {
        id: blurScene

        Item {
            property alias card: card
            property var blurComponent
            property var blurProperties

            width: 420
            height: 300

            Rectangle {
                anchors.fill: parent
                color: "#111317"
            }

            Rectangle {
                id: card

                x: 80
                y: 70
                width: 260
                height: 160
                radius: 8
                color: "#242933"
                // Drawn only through the blur, where one is made.
                visible: parent.blurComponent === undefined
                layer.enabled: true

                Repeater {
                    model: 6

                    Rectangle {
                        x: 12 + index * 40
                        y: 12
                        width: 20
                        height: 136
                        color: ["#22EBA3", "#D81B60", "#5B2085", "#EBECED", "#EB8322", "#2F6FEB"][index]
                    }
                }

                Rectangle {
                    x: 150
                    y: 40
                    width: 80
                    height: 80
                    radius: 40
                    color: "#FFFFFF"
                }

                Text {
                    x: 20
                    y: 60
                    text: "Blur"
                    color: "#FFFFFF"
                    font.pixelSize: 40
                    font.bold: true
                }
            }

            Loader {
                x: card.x
                y: card.y
                width: card.width
                height: card.height
                sourceComponent: parent.blurComponent
                onLoaded: {
                    for (var key in parent.blurProperties)
                        item[key] = parent.blurProperties[key];
                    item.source = card;
                }
            }
        }
    }

    Component {
        id: programBlur

        FastBlurComponent {}
    }

    Component {
        id: effectsBlur

        FastBlur {}
    }

    // The program's blur draws as the graphical effects' fast blur does, at the radii and borders
    // its users take: the community server card's glow, the survey's frosted backdrop and the
    // survey's text area, and the extremes.
    function test_programsBlurLooksAsTheFastBlur_data() {
        return [
            { tag: "glow, transparent border", radius: 14, transparentBorder: true },
            { tag: "frosted backdrop", radius: 16, transparentBorder: false },
            { tag: "text area", radius: 64, transparentBorder: false },
            { tag: "no radius", radius: 0, transparentBorder: false },
            { tag: "wide, transparent border", radius: 40, transparentBorder: true }
        ];
    }

    function test_programsBlurLooksAsTheFastBlur(row) {
        var properties = { radius: row.radius, transparentBorder: row.transparentBorder };
        var pictures = [];
        var blurs = [programBlur, effectsBlur];
        for (var i = 0; i < blurs.length; ++i) {
            var scene = blurScene.createObject(shell.main.contentItem, {
                x: 200, y: 150, z: 1000, blurComponent: blurs[i], blurProperties: properties
            });
            shell.waitForIdle();
            pictures.push(VelquorTest.windowImage(shell.main));
            scene.destroy();
            shell.waitForIdle();
        }
        // Both mix the same levels of one pyramid, sampled at slightly different places.
        var pixels = 420 * 300;
        verify(VelquorTest.pixelsApart(pictures[0], pictures[1], 8, shell.main.radiusWindow) < pixels / 100);
        compare(VelquorTest.pixelsApart(pictures[0], pictures[1], 16, shell.main.radiusWindow), 0);
        // And it blurs: the sharp card differs from both by far more.
        var sharp = blurScene.createObject(shell.main.contentItem, { x: 200, y: 150, z: 1000 });
        shell.waitForIdle();
        var unblurred = VelquorTest.windowImage(shell.main);
        sharp.destroy();
        shell.waitForIdle();
        if (row.radius > 0)
            verify(VelquorTest.pixelsApart(pictures[0], unblurred, 16, shell.main.radiusWindow) > pixels / 20);
    }

    // The corners follow the window into the other size mode and back, in front of and behind
    // the blurred copy.
    function test_cornersFollowTheSizeMode_data() {
        return [
            { tag: "in front", blur: false },
            { tag: "behind the blurred copy", blur: true }
        ];
    }

    function test_cornersFollowTheSizeMode(row) {
        shell.main.blur = row.blur;
        if (row.blur)
            tryVerify(function () { return shell.find("multiEffectLoader").status === Loader.Ready; });
        var scales = [0.75, 1];
        for (var i = 0; i < scales.length; ++i) {
            shell.setScale(scales[i]);
            shell.waitForIdle();
            checkCorners();
        }
        shell.main.blur = false;
        shell.waitForIdle();
    }

    // A page stands on the window's own background, of the page colour: it paints no fill of its
    // own (each full layer costs a software renderer a pass over every pixel), and the window looks
    // as it did with the fill, in front of and behind the blurred copy (the window's rounded corner
    // under the page's was drawn twice with it, so the corners are left out).
    function test_pagesPaintNoSecondBackground_data() {
        return [
            { tag: "library", source: "views/GamesLibrary/GamesLibrary", name: "GamesLibrary" },
            { tag: "profile", source: "views/Profile/Profile", name: "Profile" },
            { tag: "multi-internet", source: "views/MultiInternet/MultiInternet", name: "MultiInternet" }
        ];
    }

    function test_pagesPaintNoSecondBackground(row) {
        shell.navigate(row.source, row.name, row.data);
        var page = shell.pagesLoader.item;
        shell.waitForIdle();
        compare(page.isTransparent, true);
        verify(Qt.colorEqual(page.color, "transparent"));
        var blurs = [false, true];
        for (var i = 0; i < blurs.length; ++i) {
            shell.main.blur = blurs[i];
            if (blurs[i])
                tryVerify(function () { return shell.find("multiEffectLoader").status === Loader.Ready; });
            shell.waitForIdle();
            var without = VelquorTest.windowImage(shell.main);
            page.isTransparent = false;
            shell.waitForIdle();
            var filled = VelquorTest.windowImage(shell.main);
            page.isTransparent = true;
            compare(VelquorTest.pixelsApart(without, filled, 2, shell.main.radiusWindow), 0,
                    blurs[i] ? "behind the blurred copy" : "in front");
        }
        shell.main.blur = false;
        shell.waitForIdle();
    }

    // A page drawn from its picture (the home page under the dimming cover) keeps its fill in the
    // picture, which is made once; drawn live again, it has none.
    function test_aPageDrawnFromItsPictureKeepsItsFill() {
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        var home = shell.pagesLoader.item;
        shell.waitForIdle();
        verify(!home.layer.enabled);
        compare(home.isTransparent, true);
        shell.main.overlay = true;
        tryVerify(function () { return home.layer.enabled; });
        compare(home.isTransparent, false);
        shell.main.overlay = false;
        tryVerify(function () { return !home.layer.enabled; });
        compare(home.isTransparent, true);
        shell.waitForIdle();
    }

    // Under the blurred copy the home page is drawn into no picture of its own: the copy's
    // snapshot draws it once from its items, with its fill, and the copy looks as it did made
    // from the page's picture, in both size modes.
    function test_theHomePageUnderTheBlurredCopyHasNoPictureOfItsOwn_data() {
        return [
            { tag: "full size", scale: 1 },
            { tag: "smaller size mode", scale: 0.75 }
        ];
    }

    function test_theHomePageUnderTheBlurredCopyHasNoPictureOfItsOwn(row) {
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        var home = shell.pagesLoader.item;
        var loader = shell.find("multiEffectLoader");
        shell.setScale(row.scale);
        shell.waitForPictures();
        shell.main.blur = true;
        tryVerify(function () { return loader.status === Loader.Ready; });
        shell.waitForIdle();
        verify(home.covered, "the page counts as covered");
        verify(!home.layer.enabled, "no picture of the page's own under the blurred copy");
        compare(home.isTransparent, false, "the page keeps its fill in the copy's snapshot");
        var fromItems = VelquorTest.windowImage(shell.main);
        shell.main.blur = false;
        shell.waitForIdle();
        // The copy made from the page's own picture, as under the dimming cover (the page's
        // binding is left for the moment; the next home page made has it again).
        home.layer.enabled = true;
        shell.waitForIdle();
        shell.main.blur = true;
        tryVerify(function () { return loader.status === Loader.Ready; });
        shell.waitForIdle();
        var fromPicture = VelquorTest.windowImage(shell.main);
        shell.main.blur = false;
        home.layer.enabled = false;
        shell.setScale(1);
        shell.navigate("views/Profile/Profile", "Profile");
        shell.waitForIdle();
        // The texts drawn at the snapshot's size, or picked texel by texel from the page's
        // picture, come out of the blur a few levels apart; a page drawn in another place or at
        // another size stands out by far more.
        compare(VelquorTest.pixelsApart(fromItems, fromPicture, 12, shell.main.radiusWindow), 0);
    }

    // Under the window's dimming cover a page is drawn from its picture, texel for pixel, and
    // looks as it does drawn live under the cover; once the cover goes it is drawn live again.
    // The analyzer's real-time tab, which changes every second, is left out (see below).
    function test_aCoveredPageIsDrawnFromItsPicture_data() {
        return [
            { tag: "profile", source: "views/Profile/Profile", name: "Profile" },
            { tag: "pc-boost", source: "views/PerformanceBoost/PerformanceBoost", name: "PerformanceBoost" },
            { tag: "analyzer's scanner", source: "views/ConnectionDiagnostics/Diagnostics", name: "Diagnostics",
              analyzerTab: 1 }
        ];
    }

    function test_aCoveredPageIsDrawnFromItsPicture(row) {
        shell.main.currentTabIndexDiagnosticsPage = row.analyzerTab === undefined ? 0 : row.analyzerTab;
        shell.navigate(row.source, row.name, row.data);
        var page = shell.pagesLoader.item;
        shell.waitForPictures();
        verify(!page.layer.enabled);
        shell.main.overlay = true;
        tryVerify(function () { return page.layer.enabled; });
        verify(!page.layer.smooth, "sampled texel for pixel");
        compare(page.isTransparent, false);
        shell.waitForIdle();
        var picture = VelquorTest.windowImage(shell.main);
        shell.main.overlay = false;
        tryVerify(function () { return !page.layer.enabled; });
        compare(page.isTransparent, true);
        // The same cover over the page drawn live (the page's own binding is left for the
        // moment, and the next page made has it again).
        page.layer.enabled = false;
        shell.main.overlay = true;
        shell.waitForIdle();
        var live = VelquorTest.windowImage(shell.main);
        shell.main.overlay = false;
        shell.waitForIdle();
        compare(VelquorTest.pixelsApart(picture, live, 2, shell.main.radiusWindow), 0);
        shell.main.currentTabIndexDiagnosticsPage = 0;
    }

    // The analyzer's real-time tab changes every second under a cover (its chart and figures):
    // it is drawn live there, not drawn again into a picture with each change, on its own tab
    // and once the page comes back to it from another.
    function test_theAnalyzersLiveTabIsDrawnLiveUnderACover() {
        shell.main.currentTabIndexDiagnosticsPage = 0;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics");
        var page = shell.pagesLoader.item;
        shell.waitForIdle();
        var tabs = [0, 1, 0];
        for (var i = 0; i < tabs.length; ++i) {
            shell.main.currentTabIndexDiagnosticsPage = tabs[i];
            shell.main.overlay = true;
            shell.waitForIdle();
            compare(page.layer.enabled, tabs[i] !== 0, "tab " + tabs[i]);
            compare(page.isTransparent, tabs[i] === 0, "tab " + tabs[i]);
            shell.main.overlay = false;
            shell.waitForIdle();
            verify(!page.layer.enabled);
        }
    }

    function test_everyShellIconHasAGlyph() {
        var files = ["Main.qml", "PagesLoader.qml", "DialogQueue.qml", "components/Velquor_Page.qml",
                     "views/Shared/Navbar.qml", "views/Shared/Sidebar.qml", "views/Shared/SidebarModelDelegate.qml",
                     "views/LoadingScreen/LoadingScreen.qml"];
        var codes = VelquorTest.iconCodePoints(files);
        verify(codes.length >= 20, "the shell's icons: " + codes);
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }
}
