// Outside text (interface names, providers, host names, log lines, what the user typed) placed
// in texts that detect markup by themselves (tooltip titles, empty-state lines).

.pragma library

// The text as written: one that could hold a tag has every markup character written as an
// entity, which such a text then shows literally; one that cannot is left alone, so that it is
// shown as plain text (where an entity would show as typed).
function forAutoText(text) {
    var value = text === undefined || text === null ? "" : String(text);
    if (!/[<>]/.test(value))
        return value;
    return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;");
}
