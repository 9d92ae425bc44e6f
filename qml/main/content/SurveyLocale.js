.pragma library

// Placeholder until the surveys land: no survey question resolves to a locale entry, so a close
// request goes straight on without a survey.
function resolveLocaleData(question, appLocale) {
    return null;
}
