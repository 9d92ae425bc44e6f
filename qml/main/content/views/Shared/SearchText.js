.pragma library

// The longest search text the library and the ping pages take, in UTF-16 units.
var maxLength = 50;

// `text` cut to at most `limit` UTF-16 units without splitting a surrogate pair: a character
// outside the Basic Multilingual Plane (an emoji) that would straddle the limit is dropped whole.
function cut(text, limit) {
    if (text.length <= limit)
        return text;
    var end = limit;
    var last = text.charCodeAt(end - 1);
    if (last >= 0xD800 && last <= 0xDBFF)
        end -= 1;
    return text.substring(0, end);
}
