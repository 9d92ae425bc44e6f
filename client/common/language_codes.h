#pragma once

#include <QLocale>
#include <QString>

// One interface language of the program: the Qt locale language, the service's locale code
// ("en_US", "pt_BR", ...) and the short name ("en", "pt", ..., "zh_Hans").
struct LanguageEntry {
  QLocale::Language language;
  QString code;
  QString name;
};

// The entry of a locale code (exact, case-sensitive); the default entry for an empty or unknown
// code. The entries live as long as the process.
const LanguageEntry& language_entry(const QString& code);

// The entry of the system locale's language when the program has one (read anew each call);
// otherwise "en_US", which is then kept for the rest of the run.
const LanguageEntry& default_language_entry();
