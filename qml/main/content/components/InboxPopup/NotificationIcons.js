.pragma library

// The glyph of the icon font for each type of message, and the one colour of these glyphs.
// Any other name (letter case included) gets the announcement glyph.

function iconForNotification(iconName) {
    var glyphs = {
        "important": String.fromCharCode(61553),
        "update": String.fromCharCode(58928),
        "support": String.fromCharCode(62864),
        "announcement": String.fromCharCode(57866)
    };
    var glyph = typeof iconName === "string" && glyphs.hasOwnProperty(iconName) ? glyphs[iconName] : "";
    return glyph ? glyph : glyphs["announcement"];
}

function iconColor() {
    return "#878D97";
}
