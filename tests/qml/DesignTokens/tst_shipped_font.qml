import QtQuick
import QtTest
import Velquor.Fonts

// ShippedFont answers as FontLoader does (status, name) for the fonts the program ships, for a
// font file on disk, and for sources that give no font, and follows a change of its source.
TestCase {
    id: testCase
    name: "ShippedFont"

    Component {
        id: fontComponent
        ShippedFont {}
    }

    Component {
        id: textComponent
        Text {
            property string family
            font.family: family
            font.pixelSize: 20
            text: "Velquor"
        }
    }

    function make(source) {
        return createTemporaryObject(fontComponent, testCase, { source: source });
    }

    function test_shipped_data() {
        const fonts = "qrc:/qt/qml/Velquor/DesignTokens/fonts/";
        return [
            { tag: "Anek Latin", file: "AnekLatin-Regular.ttf", family: "Anek Latin" },
            { tag: "Anek Latin medium", file: "AnekLatin-Medium.ttf", family: "Anek Latin" },
            { tag: "Anek Latin bold", file: "AnekLatin-Bold.ttf", family: "Anek Latin" },
            { tag: "solid icons", file: "fa-solid-900.ttf", family: "Font Awesome 7 Free" },
            { tag: "kit icons", file: "Velquor Icons-Regular-400.otf", family: "Velquor Icons" },
            { tag: "solid stand-in icons", file: "Velquor Icons Solid-Regular-400.otf", family: "Velquor Icons Solid" },
            { tag: "placeholder icon", file: "PlaceholderIcon.otf", family: "Placeholder Icon" },
            { tag: "Ubuntu Sans", file: "UbuntuSansDerivativeVelquor-Regular.ttf",
              family: "Ubuntu Sans derivative Velquor" },
            { tag: "Ubuntu Sans medium", file: "UbuntuSansDerivativeVelquor-Medium.ttf",
              family: "Ubuntu Sans derivative Velquor" },
            { tag: "Ubuntu Sans bold", file: "UbuntuSansDerivativeVelquor-Bold.ttf",
              family: "Ubuntu Sans derivative Velquor" },
        ].map(row => Object.assign(row, { source: fonts + row.file }));
    }

    // Every shipped face is found, a text set in its family draws with it, and a second object
    // with the same source (the theme's and the main window's) names the same family.
    function test_shipped(data) {
        const font = make(data.source);
        compare(font.status, FontLoader.Ready);
        compare(font.name, data.family);
        const text = createTemporaryObject(textComponent, testCase, { family: font.name });
        compare(text.fontInfo.family, data.family);
        const again = make(data.source);
        compare(again.status, FontLoader.Ready);
        compare(again.name, data.family);
    }

    function test_without_font_data() {
        return [
            { tag: "no source", source: "", status: FontLoader.Null, warns: false },
            { tag: "missing resource", source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/missing.otf",
              status: FontLoader.Error, warns: true },
            { tag: "resource that is no font", source: "qrc:/qt/qml/Velquor/DesignTokens/qmldir",
              status: FontLoader.Error, warns: true },
            { tag: "missing file", source: "no-such-font.ttf", status: FontLoader.Error, warns: true },
        ];
    }

    function test_without_font(data) {
        if (data.warns)
            ignoreWarning(/Cannot load font: ".*"$/);
        const font = make(data.source);
        compare(font.status, data.status);
        compare(font.name, "");
    }

    // A relative source is read from the folder of the file that names it (here a file on disk).
    function test_relative_file() {
        const font = make("../../../qml/Velquor/DesignTokens/fonts/PlaceholderIcon.otf");
        compare(font.status, FontLoader.Ready);
        compare(font.name, "Placeholder Icon");
    }

    // Each change of the source gives the new font's status and name, and says so.
    function test_source_changes() {
        const fonts = "qrc:/qt/qml/Velquor/DesignTokens/fonts/";
        const font = make(fonts + "AnekLatin-Regular.ttf");
        const names = [];
        const statuses = [];
        font.nameChanged.connect(() => names.push(font.name));
        font.statusChanged.connect(() => statuses.push(font.status));

        font.source = fonts + "PlaceholderIcon.otf";
        compare(font.status, FontLoader.Ready);
        compare(font.name, "Placeholder Icon");

        ignoreWarning(/Cannot load font: ".*missing\.otf"$/);
        font.source = fonts + "missing.otf";
        compare(font.status, FontLoader.Error);
        compare(font.name, "");

        font.source = fonts + "AnekLatin-Regular.ttf";
        compare(font.status, FontLoader.Ready);
        compare(font.name, "Anek Latin");

        font.source = "";
        compare(font.status, FontLoader.Null);
        compare(font.name, "");

        compare(names, ["Placeholder Icon", "", "Anek Latin", ""]);
        compare(statuses, [FontLoader.Error, FontLoader.Ready, FontLoader.Null]);
    }
}
