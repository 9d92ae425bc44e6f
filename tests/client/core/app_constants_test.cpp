/*
 * Pins constant tables and an error type to exact values, so that a changed entry, count or order
 * shows up as a failing test. The tests share no state.
 */
#include <gtest/gtest.h>

#include "client/core/program_constants.h"
#include "client/core/win_api_error.h"

namespace {

TEST(AppConstants, EmbeddedQtConfigurationIsExact) {
  // 7 + 2 + 16 + 2 + 19 characters: three lines joined by two CRLF pairs, with no line break after
  // the last.
  EXPECT_EQ(kEmbeddedQtConf.size(), 46u);
  EXPECT_EQ(kEmbeddedQtConf, "[Paths]\r\nQmlImports = qml\r\nPlugins = platforms");
}

TEST(AppConstants, LanguageTable) {
  EXPECT_EQ(kLanguageTable.size(), 8u);
  // Both Chinese entries carry the same language, so localeName is what tells them apart.
  EXPECT_EQ(kLanguageTable.at("zh_Hans").language, QLocale::Chinese);
  EXPECT_EQ(kLanguageTable.at("zh_Hant").language, QLocale::Chinese);
  EXPECT_EQ(kLanguageTable.at("zh_Hans").localeName, "zh_CN");
  EXPECT_EQ(kLanguageTable.at("zh_Hant").localeName, "zh_TW");
  EXPECT_EQ(kLanguageTable.at("en").localeName, "en_US");
}

TEST(AppConstants, NetworkResetRunsIpconfigThriceThenNetsh) {
  // ASSERT rather than EXPECT: the indexing below must not run on a shorter table.
  ASSERT_EQ(kNetworkResetCommands.size(), 13u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(kNetworkResetCommands[i].program, "ipconfig");
  for (std::size_t i = 3; i < 13; ++i) EXPECT_EQ(kNetworkResetCommands[i].program, "netsh");
  EXPECT_EQ(kNetworkResetCommands[2].arguments, QStringList{"/flushdns"});
  EXPECT_EQ(kNetworkResetCommands[12].arguments, (QStringList{"int", "teredo", "reset"}));
}

TEST(AppConstants, UninstallKeysMachineFirstPlainBeforeTwin) {
  ASSERT_EQ(kUninstallRegistryKeys.size(), 4u);
  EXPECT_EQ(kUninstallRegistryKeys[0].root, RegistryRoot::LocalMachine);
  EXPECT_EQ(kUninstallRegistryKeys[1].root, RegistryRoot::LocalMachine);
  EXPECT_EQ(kUninstallRegistryKeys[2].root, RegistryRoot::CurrentUser);
  EXPECT_EQ(kUninstallRegistryKeys[3].root, RegistryRoot::CurrentUser);
  // Under LocalMachine the plain path sits at index 0 and its WOW6432Node counterpart at index 1.
  EXPECT_EQ(kUninstallRegistryKeys[0].path.find(L"WOW6432Node"), std::wstring::npos);
  EXPECT_NE(kUninstallRegistryKeys[1].path.find(L"WOW6432Node"), std::wstring::npos);
  EXPECT_EQ(kPowerPlanName.size(), 30u);
}

TEST(AppConstants, WinApiErrorText) {
  WinApiError error("Failed to increase process priority", 5);
  EXPECT_STREQ(error.what(), "Failed to increase process priority (error 5)");
  EXPECT_EQ(error.code(), 5u);
}

}  // namespace
