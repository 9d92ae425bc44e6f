.pragma library

// Icon codes of the commercial icon font that neither the shipped free edition nor the program's
// own icon font (which stands in for the shell's) has, drawn as the free glyph closest in meaning,
// so that the home and help pages show no replacement boxes.
var substitutes = {
    0xe099: 0xf338, // up and down arrows: the free edition's arrows up and down
    0xe12e: 0xf06a, // octagon exclamation: circle exclamation
    0xe609: 0xf4d7, // the route of the packet redirection: route
    0xf854: 0xf31e, // the window size: arrows out to the corners
    0xf4b6: 0xf086  // messages: comments
};

// The character to draw for the icon code `code` (a number).
function glyph(code) {
    var drawn = substitutes[code];
    return String.fromCodePoint(drawn === undefined ? code : drawn);
}
