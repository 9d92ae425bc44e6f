/*
 * Pins the exact values of constant tables and the rules that turn a language code or the system
 * locale into a catalogue entry. Table tests read the constants in process, checking the size
 * before indexing where a list is walked. The default language depends on the environment, so it
 * is tested twice: against the locale of the machine running the test, and through a probe program
 * started once for each chosen locale.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "client/common/language_codes.h"
#include "client/common/program_constants.h"

namespace {

TEST(ProgramConstants, EmbeddedQtConfigurationIsExact) {
  // The bytes add up as 9 for the section line, 18 for the QmlImports line and 19 for the last,
  // which has no line break; each CRLF counts as two.
  EXPECT_EQ(kEmbeddedQtConf.size(), 46u);
  EXPECT_EQ(kEmbeddedQtConf, "[Paths]\r\nQmlImports = qml\r\nPlugins = platforms");
}

TEST(LanguageCodes, EachCodeHasItsShortNameAndLanguage) {
  struct Case {
    const char* code;
    const char* name;
    QLocale::Language language;
  };
  // Both Chinese rows share one QLocale language, so only the code and the short name tell them
  // apart.
  const Case cases[] = {
      {"en_US", "en", QLocale::English},      {"pt_BR", "pt", QLocale::Portuguese},
      {"es_ES", "es", QLocale::Spanish},      {"vi_VN", "vi", QLocale::Vietnamese},
      {"ru_RU", "ru", QLocale::Russian},      {"zh_CN", "zh_Hans", QLocale::Chinese},
      {"zh_TW", "zh_Hant", QLocale::Chinese}, {"ar_SA", "ar", QLocale::Arabic}};
  for (const Case& c : cases) {
    const LanguageEntry& entry = language_entry(c.code);
    EXPECT_EQ(entry.code, c.code);
    EXPECT_EQ(entry.name, c.name) << c.code;
    EXPECT_EQ(entry.language, c.language) << c.code;
  }
}

TEST(LanguageCodes, UnknownCodesGiveTheDefault) {
  const LanguageEntry& fallback = default_language_entry();
  for (const char* code : {"", "EN_US", "en_us", "fr_FR", "pt"}) {
    // Compares addresses: an unknown code must return the default entry itself, not an equal one.
    // Matching is exact, so wrong case and the bare short name "pt" count as unknown.
    EXPECT_EQ(&language_entry(code), &fallback) << code;
  }
  const QLocale::Language system = QLocale::system().language();
  const bool known = system == QLocale::English || system == QLocale::Portuguese ||
                     system == QLocale::Spanish || system == QLocale::Vietnamese ||
                     system == QLocale::Russian || system == QLocale::Chinese ||
                     system == QLocale::Arabic;
  if (known) {
    EXPECT_EQ(fallback.language, system);
  } else {
    EXPECT_EQ(fallback.code, "en_US");
  }
}

// A fresh install (no stored language) on a Chinese system: each script gets its own catalogue.
TEST(LanguageCodes, AChineseSystemTakesTheCatalogueOfItsScript) {
  struct Case {
    const char* locale;
    const char* code;
  };
  const Case cases[] = {
      {"zh_TW.UTF-8", "zh_TW"}, {"zh_HK.UTF-8", "zh_TW"}, {"zh_MO.UTF-8", "zh_TW"},
      {"zh_CN.UTF-8", "zh_CN"}, {"zh_SG.UTF-8", "zh_CN"}, {"ru_RU.UTF-8", "ru_RU"},
      {"fr_FR.UTF-8", "en_US"},
  };
  for (const Case& c : cases) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited LANGUAGE can outrank LC_ALL when message languages are chosen, and would then
    // decide the result instead of the row's locale.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.locale));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(VQ_DEFAULT_LANGUAGE_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000)) << c.locale;
    EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), c.code) << c.locale;
  }
}

TEST(ProgramConstants, NetworkResetRunsIpconfigThriceThenNetsh) {
  // Stops the test here on a mismatch, since the checks below index up to 12.
  ASSERT_EQ(kNetworkResetCommands.size(), 13u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(kNetworkResetCommands[i].program, "ipconfig");
  for (std::size_t i = 3; i < 13; ++i) EXPECT_EQ(kNetworkResetCommands[i].program, "netsh");
  EXPECT_EQ(kNetworkResetCommands[2].arguments, QStringList{"/flushdns"});
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(kNetworkResetCommands[12].arguments, (QStringList{"int", "teredo", "reset"}));
}

TEST(ProgramConstants, UninstallKeysMachineFirstPlainBeforeTwin) {
  ASSERT_EQ(kUninstallRegistryKeys.size(), 4u);
  EXPECT_EQ(kUninstallRegistryKeys[0].root, RegistryRoot::LocalMachine);
  EXPECT_EQ(kUninstallRegistryKeys[1].root, RegistryRoot::LocalMachine);
  EXPECT_EQ(kUninstallRegistryKeys[2].root, RegistryRoot::CurrentUser);
  EXPECT_EQ(kUninstallRegistryKeys[3].root, RegistryRoot::CurrentUser);
  EXPECT_FALSE(kUninstallRegistryKeys[0].path.contains("WOW6432Node"));
  EXPECT_TRUE(kUninstallRegistryKeys[1].path.contains("WOW6432Node"));
  EXPECT_EQ(kPowerPlanName.size(), 30u);
}

}  // namespace
