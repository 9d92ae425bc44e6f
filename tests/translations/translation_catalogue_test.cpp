/*
 * Tries the catalogue checks on a small fixture, then turns them on the program's own catalogues.
 * The fixture tests extract texts with lupdate and compare them with a finished Russian catalogue:
 * as it is, with one message broken, or with a new source text added. The later tests compare the
 * compiled resources with their files and look for a finished translation of each source text.
 * Paths, folders and the lupdate program come from VQ_ macros, which the build has to define as
 * string literals.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "tests/translations/translation_catalogue.h"
#include "translations/translation_catalogues.h"

namespace {

using translation_check::Catalogue;
using translation_check::check_catalogue;
using translation_check::extract_sources;
using translation_check::parse_catalogue;
using translation_check::Problem;
using translation_check::ProblemKind;
using translation_check::read_catalogue;

const QString kFixtures = QStringLiteral(VQ_FIXTURES_DIR);

// ASSERT macros work only in functions returning void, hence EXPECT. After a failed open the
// caller goes on with empty bytes, and its own assertions have to stop it.
QByteArray read_file(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// When the extraction fails, the failure is recorded and an empty catalogue returned, so callers
// must not take an absence of problems alone as success.
Catalogue fixture_sources() {
  QString error;
  auto sources =
      extract_sources(QStringLiteral(VQ_LUPDATE), kFixtures, {QStringLiteral("src")}, &error);
  EXPECT_TRUE(sources) << error.toStdString();
  return sources.value_or(Catalogue{});
}

std::string describe(const std::vector<Problem>& problems) {
  std::string text;
  for (const Problem& problem : problems) text += problem.describe().toStdString() + "\n";
  return text;
}

TEST(TranslationChecks, AFinishedCatalogueServesEveryTextOfItsSources) {
  const Catalogue sources = fixture_sources();
  // Checked first because an empty source list would yield no problems and let the test pass
  // without comparing anything.
  ASSERT_EQ(sources.messages.size(), 5u);
  QString error;
  const auto catalogue = read_catalogue(kFixtures + QStringLiteral("/velquor_ru_RU.ts"), &error);
  ASSERT_TRUE(catalogue) << error.toStdString();
  EXPECT_EQ(catalogue->language, "ru_RU");
  const auto problems = check_catalogue(sources, *catalogue);
  EXPECT_TRUE(problems.empty()) << describe(problems);
}

// `from` and `to` are pieces of raw XML, with markup written as entities, while `source` is the
// text after parsing. `name` becomes part of the test's name.
struct Fault {
  const char* name;
  const char* from;
  const char* to;
  ProblemKind kind;
  const char* source;
};

// Each case breaks one message of the fixture's finished catalogue.
const Fault kFaults[] = {
    {"unfinished", "<translation>Подключить", "<translation type=\"unfinished\">Подключить",
     ProblemKind::unfinished, "Connect"},
    {"empty", "<translation>Подключить</translation>", "<translation></translation>",
     ProblemKind::empty, "Connect"},
    {"empty_plural_form", "<numerusform>Ускорено %n игр</numerusform>",
     "<numerusform></numerusform>", ProblemKind::empty, "%n game(s) boosted"},
    {"placeholder_lost", "%1 из %2 серверов", "%1 из серверов", ProblemKind::placeholders,
     "%1 of %2 servers"},
    {"placeholder_renumbered", "%1 из %2 серверов", "%1 из %3 серверов", ProblemKind::placeholders,
     "%1 of %2 servers"},
    {"placeholder_localized", "%1 из %2 серверов", "%L1 из %2 серверов", ProblemKind::placeholders,
     "%1 of %2 servers"},
    {"count_lost_in_a_plural_form", "Ускорены %n игры", "Ускорены игры", ProblemKind::placeholders,
     "%n game(s) boosted"},
    {"markup_lost", "Наши &lt;b&gt;маршруты&lt;/b&gt; готовы.", "Наши маршруты готовы.",
     ProblemKind::markup, "Our <b>routes</b> are ready."},
    {"markup_added", "<translation>Подключить</translation>",
     "<translation>&lt;b&gt;Подключить&lt;/b&gt;</translation>", ProblemKind::markup, "Connect"},
    {"markup_unclosed", "&lt;b&gt;маршруты&lt;/b&gt;", "&lt;b&gt;маршруты", ProblemKind::markup,
     "Our <b>routes</b> are ready."},
};

class TranslationFaults : public testing::TestWithParam<Fault> {};

// The altered bytes go straight to the parser, and exactly one problem must result: the fault is
// found, and the messages around it stay unaffected.
TEST_P(TranslationFaults, AreFoundInTheMessageTheyBreak) {
  const Fault& fault = GetParam();
  const Catalogue sources = fixture_sources();
  QByteArray xml = read_file(kFixtures + QStringLiteral("/velquor_ru_RU.ts"));
  // Should the fixture's wording change, the replacement would do nothing; this points to the
  // outdated case instead.
  ASSERT_TRUE(xml.contains(fault.from)) << fault.from;
  // Replaces every occurrence, so `from` has to be specific to one message.
  xml.replace(fault.from, fault.to);
  QString error;
  const auto catalogue = parse_catalogue(xml, &error);
  ASSERT_TRUE(catalogue) << error.toStdString();
  // For placeholder_localized the source gives "%1 %2" and the translation "%2 %L1", so the lists
  // differ. For count_lost_in_a_plural_form one form gives an empty list against "%n", though the
  // other forms are intact.
  const auto problems = check_catalogue(sources, *catalogue);
  ASSERT_EQ(problems.size(), 1u) << describe(problems);
  EXPECT_EQ(problems[0].kind, fault.kind) << describe(problems);
  EXPECT_EQ(problems[0].source, QString::fromUtf8(fault.source));
}

// The generated names must be unique and may hold only letters, digits and underscores, which
// binds the names in kFaults.
INSTANTIATE_TEST_SUITE_P(Fixture, TranslationFaults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

// A text that lands in the sources is not in a catalogue until the catalogues are refreshed and
// translated: the check names it.
TEST(TranslationChecks, ANewTextOfTheSourcesIsMissingFromTheCatalogue) {
  // Works on a copy, so the fixture folder stays as it is. Only files directly in src are copied,
  // not subfolders.
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  ASSERT_TRUE(QDir().mkpath(tree.filePath(QStringLiteral("src"))));
  for (const QString& name : QDir(kFixtures + QStringLiteral("/src")).entryList(QDir::Files)) {
    ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("/src/") + name,
                            tree.filePath(QStringLiteral("src/") + name)));
  }
  QFile added(tree.filePath(QStringLiteral("src/NewCard.qml")));
  ASSERT_TRUE(added.open(QIODevice::WriteOnly));
  added.write("import QtQuick\nText { text: qsTr(\"Disconnect\") }\n");
  // Closing flushes the buffered text to disk before lupdate, a separate process, reads the file.
  added.close();

  QString error;
  const auto sources =
      extract_sources(QStringLiteral(VQ_LUPDATE), tree.path(), {QStringLiteral("src")}, &error);
  ASSERT_TRUE(sources) << error.toStdString();
  const auto catalogue = read_catalogue(kFixtures + QStringLiteral("/velquor_ru_RU.ts"), &error);
  ASSERT_TRUE(catalogue) << error.toStdString();
  const auto problems = check_catalogue(*sources, *catalogue);
  ASSERT_EQ(problems.size(), 1u) << describe(problems);
  EXPECT_EQ(problems[0].kind, ProblemKind::missing);
  // lupdate takes the context of a QML text from the file's base name.
  EXPECT_EQ(problems[0].context, "NewCard");
  EXPECT_EQ(problems[0].source, "Disconnect");
}

// The first input has the right root but breaks off, so it fails at the XML error check after the
// loops. The other two, a foreign root and no bytes at all, fail at the root check.
TEST(TranslationChecks, AFileThatIsNoCatalogueIsAnError) {
  for (const QByteArray& xml :
       {QByteArray("<TS><context><name>A</name><message><source>x</sour"),
        QByteArray("<html><body>not a catalogue</body></html>"), QByteArray()}) {
    // Fresh in each round, so a message left from the previous input cannot satisfy the check
    // below.
    QString error;
    EXPECT_FALSE(parse_catalogue(xml, &error)) << xml.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  QString error;
  EXPECT_FALSE(read_catalogue(kFixtures + QStringLiteral("/no_such_file.ts"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("no_such_file.ts"))) << error.toStdString();
}

// --- the program's catalogues -------------------------------------------------------------------

const QStringList kLanguages = {"en_US", "pt_BR", "es_ES", "ru_RU",
                                "zh_CN", "zh_TW", "vi_VN", "ar_SA"};

QString catalogue_file(const QString& locale) {
  return QStringLiteral(VQ_TRANSLATIONS_DIR "/velquor_%1.ts").arg(locale);
}

// The controller loads a language's catalogue through Qt's search over the locale's names
// ("zh-Hant-TW", "zh-TW" ...): each language finds its own file, not another's.
TEST(TranslationResources, EveryLanguageFindsItsCatalogueAtItsResourcePath) {
  // Order counts as well as content, so a new language has to take the same place in kLanguages.
  EXPECT_EQ(translation_catalogue_locales(), kLanguages);
  for (const QString& locale : kLanguages) {
    const QString path = QStringLiteral(":/translations/velquor_%1.qm").arg(locale);
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QLocale(locale), QStringLiteral("velquor"), QStringLiteral("_"),
                                QStringLiteral(":/translations"), QString()))
        << locale.toStdString();
    // A successful load is not enough, since the search can fall back to a less specific name; the
    // file it settled on has to be the language's own.
    EXPECT_EQ(translator.filePath(), path);
  }
}

// What the program shows is what the committed catalogue says: the resources follow the files.
TEST(TranslationResources, TheCompiledCataloguesHoldTheTranslationsOfTheirFiles) {
  for (const QString& locale : kLanguages) {
    QString error;
    const auto catalogue = read_catalogue(catalogue_file(locale), &error);
    ASSERT_TRUE(catalogue) << error.toStdString();
    EXPECT_EQ(catalogue->language, locale);
    QTranslator translator;
    // Loaded by its exact path, so the locale search plays no part in this comparison.
    ASSERT_TRUE(translator.load(QStringLiteral(":/translations/velquor_%1.qm").arg(locale)));
    for (const auto& message : catalogue->messages) {
      // Unfinished messages and those whose first form is empty are passed over, whatever the
      // resource holds for them.
      if (!message.finished || message.forms.isEmpty() || message.forms.first().isEmpty()) {
        continue;
      }
      const QByteArray context = message.context.toUtf8();
      const QByteArray source = message.source.toUtf8();
      const QByteArray comment = message.comment.toUtf8();
      // An absent comment is passed as null. The last argument is the count: 1 asks for a plural
      // form, -1 means the text has none.
      const QString shown =
          translator.translate(context, source, comment.isEmpty() ? nullptr : comment.constData(),
                               message.numerus ? 1 : -1);
      // Which form belongs to 1 depends on the language's plural rules, so any form of the message
      // is accepted.
      if (message.numerus) {
        // QTranslator hands the plural form back with its %n standing.
        EXPECT_TRUE(message.forms.contains(shown))
            << locale.toStdString() << " " << source.toStdString();
      } else {
        EXPECT_EQ(shown, message.forms.first())
            << locale.toStdString() << " " << source.toStdString();
      }
    }
  }
}

// Every text the pages and the program mark for translation has a finished translation in each
// catalogue but the source language's. A build that does not require it (the option
// VELQUOR_REQUIRE_COMPLETE_TRANSLATIONS off, for work in progress) reports what is missing and
// skips the case.
TEST(TranslationCatalogues, EveryTextOfTheSourcesHasAFinishedTranslation) {
  QString error;
  // Empty parts are dropped, so a stray comma in the folder list does not hand lupdate an empty
  // argument.
  const auto sources = extract_sources(
      QStringLiteral(VQ_LUPDATE), QStringLiteral(VQ_SOURCE_DIR),
      QStringLiteral(VQ_TRANSLATED_FOLDERS).split(QLatin1Char(','), Qt::SkipEmptyParts), &error);
  ASSERT_TRUE(sources) << error.toStdString();
  // A lower bound against an extraction that finds too little: with few or no source texts, the
  // catalogues would seem complete.
  ASSERT_GT(sources->messages.size(), 1000u);
  std::string summary;
  std::size_t total = 0;
  for (const QString& locale : kLanguages) {
    if (locale == QStringLiteral("en_US")) continue;
    const auto catalogue = read_catalogue(catalogue_file(locale), &error);
    ASSERT_TRUE(catalogue) << error.toStdString();
    const auto problems = check_catalogue(*sources, *catalogue);
    // check_catalogue gives at most one problem per source text, so the size is also the number of
    // texts not served.
    total += problems.size();
    summary += locale.toStdString() + ": " + std::to_string(problems.size()) + " of " +
               std::to_string(sources->messages.size()) + " texts not served\n";
    // Lists the first 20 problems of each language, while the counts cover all of them: 23
    // problems give 20 lines and then the dots.
    for (std::size_t i = 0; i < problems.size() && i < 20; ++i) {
      summary += "  " + problems[i].describe().toStdString() + "\n";
    }
    if (problems.size() > 20) summary += "  ...\n";
  }
#if VQ_REQUIRE_COMPLETE_TRANSLATIONS
  EXPECT_EQ(total, 0u) << summary;
#else
  // GTEST_SKIP returns from the function it stands in, so it belongs directly in the test body.
  // With a total of 0 the test passes in this build too.
  if (total > 0) GTEST_SKIP() << summary;
#endif
}

}  // namespace
