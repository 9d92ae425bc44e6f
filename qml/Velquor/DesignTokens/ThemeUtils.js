.pragma library

// The character for a glyph-code token ("f013" gives U+F013); "" when the code has no leading
// hexadecimal digit or is no Unicode code point (String.fromCodePoint would throw). A glyph that
// the shipped free edition of the icon font lacks is drawn by the program's own icon fonts, which
// stand in for it under the same code point.
function fromDesignIcon(code) {
    var value = parseInt(code, 16);
    if (isNaN(value) || value < 0 || value > 0x10ffff)
        return "";
    return String.fromCodePoint(value);
}
