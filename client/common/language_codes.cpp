#include "client/common/language_codes.h"

#include <QHash>
#include <atomic>

#include "client/log/log.h"

namespace {

const QHash<QString, LanguageEntry>& language_table() {
  static const QHash<QString, LanguageEntry> table = [] {
    QHash<QString, LanguageEntry> entries;
    for (const LanguageEntry& entry : {
             LanguageEntry{QLocale::English, "en_US", "en"},
             LanguageEntry{QLocale::Portuguese, "pt_BR", "pt"},
             LanguageEntry{QLocale::Spanish, "es_ES", "es"},
             LanguageEntry{QLocale::Vietnamese, "vi_VN", "vi"},
             LanguageEntry{QLocale::Russian, "ru_RU", "ru"},
             LanguageEntry{QLocale::Chinese, "zh_CN", "zh_Hans"},
             LanguageEntry{QLocale::Chinese, "zh_TW", "zh_Hant"},
             LanguageEntry{QLocale::Arabic, "ar_SA", "ar"},
         }) {
      entries.insert(entry.code, entry);
    }
    return entries;
  }();
  return table;
}

// Built before main, so that every thread finds it complete.
[[maybe_unused]] const bool kTableBuilt = !language_table().isEmpty();

std::atomic<const LanguageEntry*> remembered_default{nullptr};

}  // namespace

const LanguageEntry& language_entry(const QString& code) {
  const QHash<QString, LanguageEntry>& table = language_table();
  if (!code.isEmpty()) {
    const auto found = table.constFind(code);
    if (found != table.cend()) return found.value();
  }
  return default_language_entry();
}

const LanguageEntry& default_language_entry() {
  if (const LanguageEntry* remembered = remembered_default.load()) return *remembered;
  const QHash<QString, LanguageEntry>& table = language_table();
  const QLocale locale = QLocale::system();
  const QLocale::Language system = locale.language();
  // Chinese has two entries, told apart by the script: a Traditional Chinese system (Taiwan,
  // Hong Kong, Macau, or one that names the script) gets the traditional catalogue, any other
  // Chinese one the simplified.
  if (system == QLocale::Chinese) {
    const bool traditional = locale.script() == QLocale::TraditionalHanScript;
    return table.constFind(traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN")).value();
  }
  for (const LanguageEntry& entry : table) {
    if (entry.language == system) return entry;
  }
  const auto english = table.constFind(QStringLiteral("en_US"));
  const LanguageEntry* fallback = nullptr;
  if (english != table.cend()) {
    fallback = &english.value();
  } else {
    if (log_exists()) log_error("Default language not defined");
    fallback = &table.cbegin().value();
  }
  // Whichever thread gets here first, the entry is the same.
  const LanguageEntry* expected = nullptr;
  remembered_default.compare_exchange_strong(expected, fallback);
  return *remembered_default.load();
}
