import QtQuick
import QtTest
import VelquorFrames
import Velquor.DesignTokens

TestCase {
    id: testCase
    name: "Glyphs"
    when: windowShown
    visible: true
    width: 400
    height: 60

    property int rendered: 0

    // Each test's renderings start at the window's left edge again: a grab beyond its width
    // would take nothing.
    function init() {
        rendered = 0;
    }

    function test_from_design_icon_data() {
        return [
            { tag: "gear", code: "f013", text: "\uf013" },
            { tag: "letter", code: "41", text: "A" },
            { tag: "digit", code: "30", text: "0" },
            { tag: "upper case", code: "F013", text: "\uf013" },
            { tag: "0x prefix", code: "0xf013", text: "\uf013" },
            { tag: "leading blanks", code: "  f00d", text: "\uf00d" },
            { tag: "stops at first non-hex", code: "f0zz", text: "\u00f0" },
            { tag: "empty", code: "", text: "" },
            { tag: "no hex digit", code: "zz", text: "" },
            { tag: "beyond Unicode", code: "110000", text: "" },
            { tag: "negative", code: "-41", text: "" },
            { tag: "kit glyph keeps its code", code: "e01e", text: "\ue01e" },
            { tag: "placeholder keeps its code", code: "e000", text: "\ue000" },
            { tag: "a glyph only the commercial edition has keeps its code", code: "e196", text: "\ue196" },
            { tag: "the new indicator keeps its code", code: "e5d6", text: "\ue5d6" },
        ];
    }

    function test_from_design_icon(data) {
        compare(ThemeUtils.fromDesignIcon(data.code), data.text);
    }

    function test_glyph_token_data() {
        return [
            { tag: "gear", name: "variantGear", code: "f013" },
            { tag: "xmark", name: "variantXmark", code: "f00d" },
            { tag: "check", name: "variantCheck", code: "f00c" },
            { tag: "triangle-exclamation", name: "variantTriangleExclamation", code: "f071" },
            { tag: "circle-question", name: "variantCircleQuestion", code: "f059" },
            { tag: "power-off", name: "variantPowerOff", code: "f011" },
            { tag: "magnifying-glass", name: "variantMagnifyingGlass", code: "f002" },
            { tag: "a", name: "variantA", code: "41" },
            { tag: "0", name: "variant_0", code: "30" },
            { tag: "9", name: "variant_9", code: "39" },
            { tag: "ampersand", name: "variantAmpersand", code: "26" },
            { tag: "caravan-simple", name: "variantCaravanSimple", code: "e000" },
            { tag: "auto-start", name: "variantAutoStart", code: "e01d" },
            { tag: "book-circle-question", name: "variantBookCircleQuestion", code: "e028" },
            { tag: "circle-wifi-slash", name: "variantCircleWifiSlash", code: "e014" },
            { tag: "dayspark", name: "variantDayspark", code: "e016" },
            { tag: "dice-d10-user", name: "variantDiceD10User", code: "e020" },
            { tag: "globe-circle-arrow-down", name: "variantGlobeCircleArrowDown", code: "e02a" },
            { tag: "globe-circle-arrow-up", name: "variantGlobeCircleArrowUp", code: "e029" },
            { tag: "globe-slash", name: "variantGlobeSlash", code: "e022" },
            { tag: "line-circle", name: "variantLineCircle", code: "e025" },
            { tag: "line-star", name: "variantLineStar", code: "e026" },
            { tag: "logo-discord", name: "variantLogoDiscord", code: "e017" },
            { tag: "logo-velquor", name: "variantLogoVelquor", code: "e01e" },
            { tag: "message-star", name: "variantMessageStar", code: "e02b" },
            { tag: "minimize-tray", name: "variantMinimizeTray", code: "e01b" },
            { tag: "slider-double", name: "variantSliderDouble", code: "e027" },
            { tag: "user-discord", name: "variantUserDiscord", code: "e019" },
            { tag: "arrows-rotate-gear", name: "variantArrowsRotateGear", code: "e00c" },
            { tag: "broom-wide-circle-bolt", name: "variantBroomWideCircleBolt", code: "e002" },
            { tag: "circle-wifi-magnifying-glass", name: "variantCircleWifiMagnifyingGlass", code: "e01c" },
            { tag: "placeholder", name: "variantPlaceholder", code: "e000" },
        ];
    }

    function test_glyph_token(data) {
        compare(Theme.sys.icon[data.name], data.code);
    }

    function test_glyph_codes_are_well_formed() {
        let count = 0;
        for (const key in Theme.sys.icon) {
            if (!key.startsWith("variant") || typeof Theme.sys.icon[key] !== "string")
                continue;
            ++count;
            verify(/^[1-9a-f][0-9a-f]{1,3}$/.test(Theme.sys.icon[key]), key + " " + Theme.sys.icon[key]);
        }
        verify(count > 1400, "glyph tokens: " + count);
    }

    // Pixel checks: each icon family draws its glyphs (no empty image, no replacement box shared
    // by every family). Renderings sit side by side: a grab takes whatever the window shows there.
    Component {
        id: glyphComponent
        Text {
            property string glyph
            property string family
            width: 48
            height: 48
            color: "black"
            font.family: family
            font.pixelSize: 32
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: ThemeUtils.fromDesignIcon(glyph)
        }
    }

    function inkOf(item) {
        const image = grabImage(item);
        let ink = 0;
        const pixels = [];
        for (let y = 0; y < item.height; ++y) {
            for (let x = 0; x < item.width; ++x) {
                const lit = image.pixel(x, y).r < 0.5 ? 1 : 0;
                ink += lit;
                pixels.push(lit);
            }
        }
        return { ink: ink, pixels: pixels.join("") };
    }

    // Share of the inked pixels of either rendering that only one of them inks.
    function difference(a, b) {
        let either = 0;
        let one = 0;
        for (let i = 0; i < a.pixels.length; ++i) {
            const x = a.pixels[i] === "1";
            const y = b.pixels[i] === "1";
            either += x || y ? 1 : 0;
            one += x !== y ? 1 : 0;
        }
        return either === 0 ? 0 : one / either;
    }

    function render(family, glyph) {
        return renderInFace(Theme.font.resolve(family), glyph);
    }

    // `face` as it stands, a loaded font's own family name.
    function renderInFace(face, glyph) {
        tryCompare(Theme.font.awesomeFont, "status", FontLoader.Ready);
        tryCompare(Theme.font.awesomeKitFont, "status", FontLoader.Ready);
        tryCompare(Theme.font.placeholderFont, "status", FontLoader.Ready);
        tryCompare(Theme.font.awesomeSolidStandIns, "status", FontLoader.Ready);
        const item = createTemporaryObject(glyphComponent, testCase,
                                           { glyph: glyph, family: face, x: 50 * rendered++ });
        Frames.waitForFrame(item);
        return inkOf(item);
    }

    function test_icon_fonts_draw() {
        const gear = render(Theme.sys.icon.familyFontAwesome7Pro, Theme.sys.icon.variantGear);
        const xmark = render(Theme.sys.icon.familyFontAwesome7Pro, Theme.sys.icon.variantXmark);
        const logo = render(Theme.sys.icon.familyVelquorIconsRegular, Theme.sys.icon.variantLogoVelquor);
        const star = render(Theme.sys.icon.familyVelquorIconsRegular, Theme.sys.icon.variantLineStar);
        const placeholder = render(Theme.sys.icon.familyPlaceholderIcon, Theme.sys.icon.variantPlaceholder);
        for (const r of [gear, xmark, logo, star, placeholder])
            verify(r.ink > 20, "glyph has ink: " + r.ink);
        verify(difference(gear, xmark) > 0.3);
        verify(difference(logo, star) > 0.3);
        verify(difference(logo, placeholder) > 0.3);
        verify(difference(gear, logo) > 0.3);
    }

    // The glyph codes of the theme's tokens that only the commercial edition of the icon font
    // has (the side bar's pages, the new indicator) are drawn as their own glyphs by the
    // program's icon fonts, each its own, not one neutral circle for all.
    function test_glyphs_only_the_commercial_edition_has_are_drawn() {
        const circle = render(Theme.sys.icon.familyFontAwesome7Pro, "f111");
        const codes = ["e0fe", "e196", "e5d6", "e685", "f883", "f8da", "f8dd"];
        const drawn = codes.map(code => render(Theme.sys.icon.familyFontAwesome7Pro, code));
        for (let i = 0; i < codes.length; ++i) {
            verify(drawn[i].ink > 20, codes[i] + " has ink: " + drawn[i].ink);
            verify(difference(drawn[i], circle) > 0.3, codes[i] + " is drawn as the circle");
            for (let j = 0; j < i; ++j)
                verify(difference(drawn[i], drawn[j]) > 0.3, codes[i] + " is drawn as " + codes[j]);
        }
    }

    // The glyphs that the solid family lacks come from the program's own icon fonts in the
    // program's order, its own solid glyphs before the kit's: each is the very glyph of the font
    // that stands in for it, not what the system's font search happens to find first.
    function test_the_solid_familys_missing_glyphs_come_from_the_programs_fonts_data() {
        return [
            { tag: "rocket at a kit code point", code: "e027", face: "Velquor Icons Solid" },
            { tag: "library", code: "e196", face: "Velquor Icons" },
            { tag: "configure cog", code: "e3d6", face: "Velquor Icons" },
            { tag: "crossed ring", code: "e59b", face: "Velquor Icons" },
        ];
    }

    function test_the_solid_familys_missing_glyphs_come_from_the_programs_fonts(data) {
        const solid = render(Theme.sys.icon.familyFontAwesome7Pro, data.code);
        const own = renderInFace(data.face, data.code);
        verify(own.ink > 20, data.face + " draws " + data.code + ": " + own.ink);
        verify(difference(solid, own) < 0.05, "the solid family draws another glyph: "
               + difference(solid, own));
    }

    Component {
        id: wordComponent
        Text {
            property string face
            property int weight
            width: 96
            height: 48
            color: "black"
            font.family: face
            font.weight: weight
            font.pixelSize: 32
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    function renderWord(face, weight, word) {
        tryCompare(Theme.font.ubuntuSans, "status", FontLoader.Ready);
        const item = createTemporaryObject(wordComponent, testCase,
                                           { face: face, weight: weight, text: word, x: 50 * rendered });
        rendered += 2;
        Frames.waitForFrame(item);
        return inkOf(item);
    }

    // The letters that the shipped text face lacks come from the script faces in the program's
    // order, at every weight: in the text family the pages name ("Ubuntu"), Arabic comes from
    // its own face, also at the headlines' light weights, where the system's font search would
    // take it from another face.
    function test_a_text_faces_missing_letters_come_from_the_script_faces_data() {
        return [
            { tag: "Arabic, regular", word: "\u0628\u064a\u062a", weight: Font.Normal, face: "Noto Sans Arabic UI" },
            { tag: "Arabic, light", word: "\u0628\u064a\u062a", weight: Font.ExtraLight, face: "Noto Sans Arabic UI" },
        ];
    }

    function test_a_text_faces_missing_letters_come_from_the_script_faces(data) {
        const text = renderWord("Ubuntu", data.weight, data.word);
        const own = renderWord(data.face, data.weight, data.word);
        verify(own.ink > 20, data.face + " draws the word: " + own.ink);
        verify(difference(text, own) < 0.05, "the text face draws the word from another face: "
               + difference(text, own));
    }

    // A code point of the solid family that is also one of the kit's own glyphs: in the solid
    // family it draws the solid family's glyph (U+E027, the rocket), in the kit's the kit's
    // (the double slider).
    function test_the_solid_family_keeps_its_glyph_at_a_kit_code_point() {
        const solid = render(Theme.sys.icon.familyFontAwesome7Pro, "e027");
        const kit = render(Theme.sys.icon.familyVelquorIconsRegular, "e027");
        verify(solid.ink > 20 && kit.ink > 20);
        verify(difference(solid, kit) > 0.3, "the solid family draws the kit's slider");
    }
}
