import QtQuick
import Velquor.Fonts

// Loads the theme's fonts (from the program's resources, without copies of the files) and maps
// design-token family names to loaded families.
QtObject {
    readonly property ShippedFont anekLatin: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/AnekLatin-Regular.ttf"
    }
    readonly property ShippedFont awesomeFont: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/fa-solid-900.ttf"
    }
    readonly property ShippedFont awesomeKitFont: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons-Regular-400.otf"
    }
    // The solid family's glyphs at code points that are the kit's too, drawn in its place.
    readonly property ShippedFont awesomeSolidStandIns: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons Solid-Regular-400.otf"
    }
    readonly property ShippedFont placeholderFont: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/PlaceholderIcon.otf"
    }
    readonly property ShippedFont ubuntuSans: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Regular.ttf"
    }

    // Further weights of the text families. Qt 6.4 draws every weight of a variable font with its
    // default outlines (bold only synthesised), so the token weights 500 and 700 come as static
    // instances of the same families; font matching picks them by font.weight.
    readonly property ShippedFont anekLatinMedium: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/AnekLatin-Medium.ttf"
    }
    readonly property ShippedFont anekLatinBold: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/AnekLatin-Bold.ttf"
    }
    readonly property ShippedFont ubuntuSansMedium: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Medium.ttf"
    }
    readonly property ShippedFont ubuntuSansBold: ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Bold.ttf"
    }

    // Loaded family names in lookup order, first occurrence kept.
    readonly property var names: {
        const loaded = [awesomeFont.name, awesomeKitFont.name, placeholderFont.name,
                        ubuntuSans.name, anekLatin.name];
        return loaded.filter((name, index) => loaded.indexOf(name) === index);
    }

    // Token families whose font we ship under another family name: the icon tokens name the
    // commercial edition, we ship the free edition with the same code points; the Ubuntu Font
    // Licence asks a modified Ubuntu Sans (here: static instances) to carry a "derivative" name.
    readonly property var familyAliases: [
        { token: "Font Awesome 7 Pro", loader: awesomeFont },
        { token: "Ubuntu Sans", loader: ubuntuSans }
    ]

    // The loaded family to put into font.family for a design-token family name. A token may
    // carry a style or version suffix behind the family ("Velquor Icons Regular").
    function resolve(fontName) {
        const wanted = String(fontName);
        const loaded = names;
        for (let i = 0; i < loaded.length; ++i) {
            if (wanted.startsWith(loaded[i]))
                return loaded[i];
        }
        for (let i = 0; i < familyAliases.length; ++i) {
            if (wanted.startsWith(familyAliases[i].token))
                return familyAliases[i].loader.name;
        }
        console.warn("unknown font name", fontName);
        return fontName;
    }
}
