#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/common/install_paths.h"

namespace {

// An installation laid out as <prefix>/bin and <prefix>/lib/velquor, with the file in the places
// each case names.
TEST(ShippedFilePath, BesideTheProgramThenInTheInstallationsPrivateFolder) {
  const struct {
    const char* name;
    bool beside;
    bool installed;
    const char* expected;
  } cases[] = {
      {"build tree", true, false, "bin/helper"},
      {"installed", false, true, "lib/velquor/helper"},
      {"both: the build tree's wins", true, true, "bin/helper"},
      {"neither: named beside the program", false, false, "bin/helper"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir prefix;
    QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath("bin") && root.mkpath("lib/velquor"));
    if (c.beside) QFile(root.filePath("bin/helper")).open(QIODevice::WriteOnly);
    if (c.installed) QFile(root.filePath("lib/velquor/helper")).open(QIODevice::WriteOnly);
    EXPECT_EQ(shipped_file_path(root.filePath("bin"), "helper"), root.filePath(c.expected));
  }
}

}  // namespace
