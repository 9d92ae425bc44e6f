#include "client/capture/divert_driver.h"

#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"

namespace {

TEST(DivertDriverTest, OnlyTheExactNamesNameADriver) {
  EXPECT_EQ(divert_driver_from_text("winpkf"), DivertDriver::WinpkFilter);
  EXPECT_EQ(divert_driver_from_text("nfsdk"), DivertDriver::NetFilterSdk);
  for (const char* other : {"", "auto", "WINPKF", "nfsdk ", "wfp"}) {
    EXPECT_FALSE(divert_driver_from_text(QString::fromLatin1(other))) << other;
  }
}

struct DriverCase {
  const char* method2;  // nullptr: never stored
  const char* remote;
  DivertDriver expected;
};

class PreferredDivertDriverTest : public ::testing::TestWithParam<DriverCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QString error;
    storage = std::make_unique<DiskStorage>();
    ASSERT_TRUE(storage->open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
  }

  QTemporaryDir dir;
  std::unique_ptr<DiskStorage> storage;
};

TEST_P(PreferredDivertDriverTest, FollowsTheStoredTextThenTheRemoteConfiguration) {
  const DriverCase& c = GetParam();
  if (c.method2) storage->packet_redirection.method2.set_value(QString::fromLatin1(c.method2));
  EXPECT_EQ(preferred_divert_driver(*storage, QString::fromLatin1(c.remote)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PreferredDivertDriverTest,
                         ::testing::Values(DriverCase{nullptr, "", DivertDriver::NetFilterSdk},
                                           DriverCase{nullptr, "winpkf", DivertDriver::WinpkFilter},
                                           DriverCase{"auto", "nfsdk", DivertDriver::NetFilterSdk},
                                           DriverCase{"auto", "bogus", DivertDriver::NetFilterSdk},
                                           DriverCase{"AUTO", "winpkf", DivertDriver::NetFilterSdk},
                                           DriverCase{"winpkf", "nfsdk", DivertDriver::WinpkFilter},
                                           DriverCase{"nfsdk", "winpkf",
                                                      DivertDriver::NetFilterSdk},
                                           DriverCase{"WinPkf", "", DivertDriver::NetFilterSdk}),
                         [](const ::testing::TestParamInfo<DriverCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

}  // namespace
