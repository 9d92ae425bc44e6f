.pragma library

// Picks the texts of a survey question for the program's language: the entry of that language,
// else the question's default, else the first entry that has a title; null when none has one.
function resolveLocaleData(question, appLocale) {
    if (!question)
        return null;
    var list = Array.isArray(question.available_locales) ? question.available_locales : [];
    for (var i = 0; i < list.length; ++i) {
        var entry = list[i];
        if (entry && entry.locale === appLocale && entry.question_title)
            return entry;
    }
    var fallback = question.default_locale;
    if (fallback !== null && typeof fallback === "object" && fallback.question_title)
        return fallback;
    for (var j = 0; j < list.length; ++j) {
        if (list[j] && list[j].question_title)
            return list[j];
    }
    return null;
}

// The text with the markup characters of styled and rich text written as entities, so that it
// shows as typed.
function escapeMarkup(text) {
    return String(text === undefined || text === null ? "" : text)
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;")
        .replace(/'/g, "&#39;");
}
