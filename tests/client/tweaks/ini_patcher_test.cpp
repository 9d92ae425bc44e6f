// The INI document of a game's configuration and the file helpers that write it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/platform/linux/posix_file_access.h"
#include "client/tweaks/ini_patcher.h"
#include "tests/client/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(IniPatcher, ReadsAndChangesOnlyExistingKeys) {
  const std::string text =
      "\xEF\xBB\xBF; comment\r\n[ScalabilityGroups]\r\nsg.ShadowQuality = 3\r\nsg.Empty=\r\n\r\n"
      "[/Script/Engine.GameUserSettings]\r\nbUseVSync=True\r\n";
  IniPatcher ini(text);
  EXPECT_EQ(ini.get_value("scalabilitygroups", "SG.SHADOWQUALITY"), "3");  // names ignore case
  EXPECT_EQ(ini.get_value("ScalabilityGroups", "sg.Empty"), "");           // empty exists
  EXPECT_EQ(ini.get_value("ScalabilityGroups", "sg.Missing"), std::nullopt);
  EXPECT_EQ(ini.get_value("Nowhere", "sg.ShadowQuality"), std::nullopt);

  const std::string untouched = ini.to_string();
  EXPECT_FALSE(ini.set_existing_value("ScalabilityGroups", "sg.Missing", "1"));
  EXPECT_FALSE(ini.set_existing_value("Nowhere", "x", "1"));
  // A value that would write lines of its own.
  EXPECT_FALSE(
      ini.set_existing_value("ScalabilityGroups", "sg.ShadowQuality", "0\r\n[Evil]\r\nx=1"));
  EXPECT_EQ(ini.to_string(), untouched);

  EXPECT_TRUE(ini.set_existing_value("SCALABILITYGROUPS", "sg.shadowquality", "0"));
  const std::string out = ini.to_string();
  EXPECT_EQ(out.rfind("\xEF\xBB\xBF", 0), std::string::npos);  // no byte-order mark
  EXPECT_NE(out.find("[ScalabilityGroups]\r\nsg.ShadowQuality=0\r\nsg.Empty=\r\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.rfind("; comment\r\n", 0), 0u) << out;
  EXPECT_NE(out.find("[/Script/Engine.GameUserSettings]\r\nbUseVSync=True\r\n"), std::string::npos);
  EXPECT_EQ(out.find("\n\n"), std::string::npos);  // every line ends with CR LF
  // The writer's own layout (blank lines between sections) is kept by the next pass.
  EXPECT_EQ(IniPatcher(out).to_string(), out);
}

TEST(IniPatcher, ADamagedDocumentIsEmpty) {
  ScopedCapturedLog log;
  // A section header without its closing bracket would swallow the following lines.
  IniPatcher ini("; c\n[ScalabilityGroups\nsg.ShadowQuality=1\nsg.Empty=\n");
  EXPECT_EQ(ini.get_value("ScalabilityGroups", "sg.ShadowQuality"), std::nullopt);
  EXPECT_EQ(ini.to_string(), "");
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[IniPatcher] Failed to parse ini content, starting from an empty document"));
}

TEST(FileHelpers, ReadAndWrite) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  PosixFileAccess files;
  EXPECT_EQ(read_text_file(root / "missing.ini"), std::nullopt);
  write(root / "empty.ini", "");
  EXPECT_EQ(read_text_file(root / "empty.ini"), "");

  const fs::path target = root / "GameUserSettings.ini";
  write(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(write_file_atomically(files, target, std::string("new\0bytes", 9)));
  EXPECT_EQ(read_text_file(target), std::string("new\0bytes", 9));
  EXPECT_FALSE(fs::exists(root / "GameUserSettings.ini.velquor-tmp"));
  // The file keeps its permissions.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(write_file_atomically(files, root / "new.ini", "created"));
  EXPECT_EQ(read_text_file(root / "new.ini"), "created");
}

TEST(FileHelpers, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  PosixFileAccess files;
  const fs::path target = root / "GameUserSettings.ini";
  const fs::path elsewhere = root / "precious.txt";
  write(target, "old");
  write(elsewhere, "precious");
  fs::create_symlink(elsewhere, root / "GameUserSettings.ini.velquor-tmp");
  EXPECT_TRUE(write_file_atomically(files, target, "new"));
  EXPECT_EQ(read_text_file(target), "new");
  EXPECT_EQ(read_text_file(elsewhere), "precious");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "GameUserSettings.ini.velquor-tmp")));
}

TEST(FileHelpers, AReadOnlyTargetIsNotReplaced) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  PosixFileAccess files;
  const fs::path target = root / "GameUserSettings.ini";
  write(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(write_file_atomically(files, target, "new"));
  EXPECT_EQ(read_text_file(target), "old");
  EXPECT_FALSE(fs::exists(root / "GameUserSettings.ini.velquor-tmp"));
  // A folder that cannot take the temporary file.
  EXPECT_FALSE(write_file_atomically(files, root / "no" / "such.ini", "x"));
}

}  // namespace
