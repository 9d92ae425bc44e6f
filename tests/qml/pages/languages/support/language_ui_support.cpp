// What the languages suite needs beyond the shell's helpers: the program's catalogues as their
// files say, so that a test knows, for each text the window shows, whether the language it has
// switched to translates it and into what.
#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include "tests/translations/translation_catalogue.h"

namespace {

struct Translations {
  // Source text → its finished translations, whatever their context.
  QHash<QString, QSet<QString>> bySource;
  // Context and source text → the finished translation.
  QHash<QString, QString> byMessage;
};

class LanguageTest : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The finished translation of `source` in `context`, or "" when the catalogue of `locale` has
  // none.
  Q_INVOKABLE QString translation(const QString& locale, const QString& context,
                                  const QString& source) {
    return catalogue(locale).byMessage.value(context + QChar(0) + source);
  }

  // How many texts the catalogue of `locale` translates.
  Q_INVOKABLE int translatedTexts(const QString& locale) {
    return catalogue(locale).byMessage.size();
  }

  // The texts of `texts` that `locale` translates into something else: source texts still
  // standing after a change to that language.
  Q_INVOKABLE QStringList untranslated(const QStringList& texts, const QString& locale) {
    const Translations& translations = catalogue(locale);
    QStringList left;
    for (const QString& text : texts) {
      const auto found = translations.bySource.constFind(text);
      if (found != translations.bySource.cend() && !found->contains(text)) left << text;
    }
    return left;
  }

  // How many of `texts` are translations of `locale`'s catalogue that differ from their source.
  Q_INVOKABLE int translatedCount(const QStringList& texts, const QString& locale) {
    const Translations& translations = catalogue(locale);
    QSet<QString> all;
    for (auto it = translations.bySource.cbegin(); it != translations.bySource.cend(); ++it) {
      for (const QString& translated : it.value()) {
        if (translated != it.key()) all.insert(translated);
      }
    }
    int count = 0;
    for (const QString& text : texts) count += all.contains(text) ? 1 : 0;
    return count;
  }

 private:
  const Translations& catalogue(const QString& locale) {
    auto found = catalogues_.find(locale);
    if (found != catalogues_.end()) return found.value();
    Translations translations;
    QString error;
    const auto read = translation_check::read_catalogue(
        QStringLiteral(VQ_TRANSLATIONS_DIR "/velquor_%1.ts").arg(locale), &error);
    if (!read) qWarning("[LanguageTest] %s", qPrintable(error));
    for (const auto& message : read ? read->messages : std::vector<translation_check::Message>{}) {
      if (!message.finished || message.numerus || message.forms.isEmpty() ||
          message.forms.first().isEmpty()) {
        continue;
      }
      translations.bySource[message.source].insert(message.forms.first());
      translations.byMessage.insert(message.context + QChar(0) + message.source,
                                    message.forms.first());
    }
    return catalogues_.insert(locale, translations).value();
  }

  QHash<QString, Translations> catalogues_;
};

void registerLanguageTestTypes() {
  qmlRegisterSingletonType<LanguageTest>(
      "LanguageTest", 1, 0, "LanguageTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new LanguageTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerLanguageTestTypes)

#include "language_ui_support.moc"
