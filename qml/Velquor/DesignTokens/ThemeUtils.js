.pragma library

// Glyphs of the commercial icon font that the tokens refer to but the shipped free edition lacks.
// They are drawn as the free edition's "circle" so that a missing glyph shows a neutral mark
// instead of the platform's replacement box. Codes of our own fonts (kit glyphs, the placeholder)
// are deliberately absent: the same codes mean other glyphs in those families.
var commercialOnlyFallback = {
    0xe0fe: 0xf111,
    0xe196: 0xf111,
    0xe5d6: 0xf111,
    0xe685: 0xf111,
    0xf883: 0xf111,
    0xf8da: 0xf111,
    0xf8dd: 0xf111
};

// The character for a glyph-code token ("f013" gives U+F013); "" when the code has no leading
// hexadecimal digit or is no Unicode code point (String.fromCodePoint would throw).
function fromDesignIcon(code) {
    var value = parseInt(code, 16);
    if (isNaN(value) || value < 0 || value > 0x10ffff)
        return "";
    var drawn = commercialOnlyFallback[value];
    return String.fromCodePoint(drawn === undefined ? value : drawn);
}
