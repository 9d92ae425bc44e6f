import QtQuick
import QtTest
import Velquor.DesignTokens

TestCase {
    id: testCase
    name: "Fonts"

    Component {
        id: fontsComponent
        ThemeFonts {}
    }

    Component {
        id: textComponent
        Text {
            property string family
            property int weight
            font.family: family
            font.weight: weight
            font.pixelSize: 28
            text: "Velquor settings"
        }
    }

    // The token weights 400, 500 and 700 each find a font of their own (a synthesised bold would
    // keep the regular advance widths).
    function test_weights_data() {
        return [
            { tag: "body text", family: "Ubuntu Sans" },
            { tag: "display text", family: "Anek Latin" },
        ];
    }

    function test_weights(data) {
        const fonts = Theme.font;
        waitLoaded(fonts);
        for (const loader of [fonts.anekLatinMedium, fonts.anekLatinBold, fonts.ubuntuSansMedium,
                              fonts.ubuntuSansBold])
            tryCompare(loader, "status", FontLoader.Ready);
        const widths = [400, 500, 700].map(weight => {
            const text = createTemporaryObject(textComponent, testCase, {
                family: fonts.resolve(data.family), weight: weight });
            compare(text.fontInfo.family, fonts.resolve(data.family));
            return text.contentWidth;
        });
        verify(widths[0] < widths[1] && widths[1] < widths[2], "widths " + widths);
    }

    function waitLoaded(fonts) {
        for (const loader of [fonts.anekLatin, fonts.awesomeFont, fonts.awesomeKitFont,
                              fonts.placeholderFont, fonts.ubuntuSans])
            tryCompare(loader, "status", FontLoader.Ready);
    }

    function test_families_loaded() {
        const fonts = Theme.font;
        waitLoaded(fonts);
        compare(fonts.awesomeFont.name, "Font Awesome 7 Free");
        compare(fonts.awesomeKitFont.name, "Velquor Icons");
        compare(fonts.placeholderFont.name, "Placeholder Icon");
        compare(fonts.ubuntuSans.name, "Ubuntu Sans derivative Velquor");
        compare(fonts.anekLatin.name, "Anek Latin");
        compare(fonts.names, ["Font Awesome 7 Free", "Velquor Icons", "Placeholder Icon",
                              "Ubuntu Sans derivative Velquor", "Anek Latin"]);
    }

    function test_resolve_data() {
        return [
            { tag: "exact text family", name: "Anek Latin", family: "Anek Latin" },
            { tag: "ubuntu sans maps to its renamed derivative", name: "Ubuntu Sans",
              family: "Ubuntu Sans derivative Velquor" },
            { tag: "style suffix", name: "Anek Latin Medium", family: "Anek Latin" },
            { tag: "style suffix on an alias", name: "Ubuntu Sans Medium",
              family: "Ubuntu Sans derivative Velquor" },
            { tag: "version suffix", name: "Anek Latin v2", family: "Anek Latin" },
            { tag: "kit token family", name: "Velquor Icons Regular", family: "Velquor Icons" },
            { tag: "placeholder", name: "Placeholder Icon", family: "Placeholder Icon" },
            { tag: "commercial icon family maps to the free edition", name: "Font Awesome 7 Pro",
              family: "Font Awesome 7 Free" },
            { tag: "free icon family", name: "Font Awesome 7 Free Solid", family: "Font Awesome 7 Free" },
        ];
    }

    function test_resolve(data) {
        waitLoaded(Theme.font);
        compare(Theme.font.resolve(data.name), data.family);
    }

    function test_resolve_tokens() {
        waitLoaded(Theme.font);
        compare(Theme.font.resolve(Theme.sys.icon.familyFontAwesome7Pro), Theme.font.awesomeFont.name);
        compare(Theme.font.resolve(Theme.sys.icon.familyVelquorIconsRegular), "Velquor Icons");
        compare(Theme.font.resolve(Theme.sys.icon.familyPlaceholderIcon), "Placeholder Icon");
        compare(Theme.font.resolve(Theme.sys.typescale.displayLargeFontFamily), "Anek Latin");
        compare(Theme.font.resolve(Theme.comp.button.baseDefaultLabelFontFamily), Theme.font.ubuntuSans.name);
    }

    function test_unknown_name_data() {
        return [
            { tag: "other family", name: "Comic Sans" },
            { tag: "prefix of a family", name: "Ubuntu" },
            { tag: "empty", name: "" },
        ];
    }

    function test_unknown_name(data) {
        waitLoaded(Theme.font);
        ignoreWarning(new RegExp("unknown font name " + data.name + "$"));
        compare(Theme.font.resolve(data.name), data.name);
    }

    // A font that does not load leaves an empty family name, and every name begins with "".
    function test_unloaded_font_shadows_later_names() {
        const fonts = createTemporaryObject(fontsComponent, testCase);
        waitLoaded(fonts);
        ignoreWarning(/.*/);
        fonts.placeholderFont.source = "qrc:/qt/qml/Velquor/DesignTokens/fonts/missing.otf";
        tryVerify(() => fonts.placeholderFont.status === FontLoader.Error);
        compare(fonts.names, ["Font Awesome 7 Free", "Velquor Icons", "", "Ubuntu Sans derivative Velquor",
                              "Anek Latin"]);
        compare(fonts.resolve("Velquor Icons Regular"), "Velquor Icons");
        compare(fonts.resolve("Ubuntu Sans"), "");
        compare(fonts.resolve("Anything"), "");
    }

    // names drops repeated families, keeping the first.
    function test_names_without_duplicates() {
        const fonts = createTemporaryObject(fontsComponent, testCase);
        waitLoaded(fonts);
        fonts.anekLatin.source = fonts.ubuntuSans.source;
        tryVerify(() => fonts.anekLatin.name === fonts.ubuntuSans.name);
        compare(fonts.names, ["Font Awesome 7 Free", "Velquor Icons", "Placeholder Icon",
                              "Ubuntu Sans derivative Velquor"]);
    }
}
