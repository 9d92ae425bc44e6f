#include <gtest/gtest.h>

#include "client/common/program_constants.h"

namespace {

TEST(ProgramConstants, EmbeddedQtConfigurationIsExact) {
  EXPECT_EQ(kEmbeddedQtConf.size(), 46u);
  EXPECT_EQ(kEmbeddedQtConf, "[Paths]\r\nQmlImports = qml\r\nPlugins = platforms");
}

TEST(ProgramConstants, LanguageTable) {
  EXPECT_EQ(kLanguageTable.size(), 8u);
  EXPECT_EQ(kLanguageTable.at("zh_Hans").language, QLocale::Chinese);
  EXPECT_EQ(kLanguageTable.at("zh_Hant").language, QLocale::Chinese);
  EXPECT_EQ(kLanguageTable.at("zh_Hans").localeName, "zh_CN");
  EXPECT_EQ(kLanguageTable.at("zh_Hant").localeName, "zh_TW");
  EXPECT_EQ(kLanguageTable.at("en").localeName, "en_US");
}

TEST(ProgramConstants, NetworkResetRunsIpconfigThriceThenNetsh) {
  ASSERT_EQ(kNetworkResetCommands.size(), 13u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(kNetworkResetCommands[i].program, "ipconfig");
  for (std::size_t i = 3; i < 13; ++i) EXPECT_EQ(kNetworkResetCommands[i].program, "netsh");
  EXPECT_EQ(kNetworkResetCommands[2].arguments, QStringList{"/flushdns"});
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
