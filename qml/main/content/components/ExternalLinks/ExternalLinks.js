.pragma library

// Which link targets the widgets may hand to the system's URL handler: web addresses only.
// Anything else (file:, javascript:, custom schemes, bare words) stays inside the program.
function isWebLink(url) {
    return /^https?:\/\/[^\s\/?#]+\S*$/i.test(String(url));
}
