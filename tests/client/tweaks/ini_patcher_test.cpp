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

// Gives IniPatcher whole texts and compares what it returns byte by byte, then tests the file
// helpers on real files in a temporary folder. A text is parsed once, read with get_value, changed
// with set_existing_value and given back by to_string, so each edit is judged by the entire
// document and not just by its key. The file cases write through PosixFileAccess and look at the
// content, the permissions and the temporary name next to the target.
void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(IniPatcher, ReadsAndChangesOnlyExistingKeys) {
  const std::string text =
      "\xEF\xBB\xBF; comment\r\n[ScalabilityGroups]\r\nsg.ShadowQuality = 3\r\nsg.Empty=\r\n\r\n"
      "[/Script/Engine.GameUserSettings]\r\nbUseVSync=True\r\n";
  // The text starts with a UTF-8 byte order mark and ends its lines with carriage return and line
  // feed; both must survive, and neither may become part of a name or a value.
  IniPatcher ini(text);
  EXPECT_TRUE(ini.readable());
  EXPECT_EQ(ini.get_value("scalabilitygroups", "SG.SHADOWQUALITY"), "3");  // names ignore case
  EXPECT_EQ(ini.get_value("ScalabilityGroups", "sg.Empty"), "");           // empty exists
  EXPECT_EQ(ini.get_value("ScalabilityGroups", "sg.Missing"), std::nullopt);
  EXPECT_EQ(ini.get_value("Nowhere", "sg.ShadowQuality"), std::nullopt);

  EXPECT_EQ(ini.to_string(), text);  // read and written back: the same bytes
  // A missing key or section is refused and not added, so a setting the game never wrote cannot
  // appear in its file.
  EXPECT_FALSE(ini.set_existing_value("ScalabilityGroups", "sg.Missing", "1"));
  EXPECT_FALSE(ini.set_existing_value("Nowhere", "x", "1"));
  // A value that would write lines of its own.
  EXPECT_FALSE(
      ini.set_existing_value("ScalabilityGroups", "sg.ShadowQuality", "0\r\n[Evil]\r\nx=1"));
  // The value it has already: the line stays as written.
  EXPECT_TRUE(ini.set_existing_value("ScalabilityGroups", "sg.ShadowQuality", "3"));
  EXPECT_EQ(ini.to_string(), text);

  // Only the changed line is written anew, as "key=value" with the key as the file spells it.
  EXPECT_TRUE(ini.set_existing_value("SCALABILITYGROUPS", "sg.shadowquality", "0"));
  // The spaces of "sg.ShadowQuality = 3" are gone from the changed line, and the key keeps the
  // file's capitals although it was asked for in small letters. The byte order mark, the comment
  // and the line ends are as before.
  EXPECT_EQ(
      ini.to_string(),
      "\xEF\xBB\xBF; comment\r\n[ScalabilityGroups]\r\nsg.ShadowQuality=0\r\nsg.Empty=\r\n\r\n"
      "[/Script/Engine.GameUserSettings]\r\nbUseVSync=True\r\n");
  EXPECT_EQ(IniPatcher(ini.to_string()).get_value("ScalabilityGroups", "sg.ShadowQuality"), "0");
}

TEST(IniPatcher, EveryLineItDoesNotChangeKeepsItsBytes) {
  // Each text holds sg.ShadowQuality with the value 3 where it takes effect, so one loop can read
  // it, set it to 0 and compare the whole result. White space around the changed key and value is
  // dropped, as in the line written with tabs; other lines keep theirs.
  struct Case {
    const char* name;
    std::string text;
    std::string changed;  // with sg.ShadowQuality set to 0
  };
  const Case cases[] = {
      {"line feeds alone, no end on the last line",
       "[ScalabilityGroups]\nsg.ShadowQuality=3\n  ; note  \n\n\n[Other]\nx = 1",
       "[ScalabilityGroups]\nsg.ShadowQuality=0\n  ; note  \n\n\n[Other]\nx = 1"},
      {"carriage returns alone", "[ScalabilityGroups]\rsg.ShadowQuality=3\rx=1\r",
       "[ScalabilityGroups]\rsg.ShadowQuality=0\rx=1\r"},
      {"repeated keys of an array stay, each of them",
       "[Core.System]\r\n+Paths=../A\r\n+Paths=../B\r\n+Paths=../C\r\n[ScalabilityGroups]\r\n"
       "sg.ShadowQuality=3\r\n",
       "[Core.System]\r\n+Paths=../A\r\n+Paths=../B\r\n+Paths=../C\r\n[ScalabilityGroups]\r\n"
       "sg.ShadowQuality=0\r\n"},
      {"a key written twice is changed where it takes effect, the last time",
       "[ScalabilityGroups]\nsg.ShadowQuality=1\n[ScalabilityGroups]\n\tsg.ShadowQuality\t=\t3\n",
       "[ScalabilityGroups]\nsg.ShadowQuality=1\n[ScalabilityGroups]\nsg.ShadowQuality=0\n"},
      {"keys above the first section and lines without an equals sign",
       "orphan=1\njust words\n[ ScalabilityGroups ]\nsg.ShadowQuality=3\n=no key\n",
       "orphan=1\njust words\n[ ScalabilityGroups ]\nsg.ShadowQuality=0\n=no key\n"},
      {"bytes that are not UTF-8", "[ScalabilityGroups]\n\xff\xfe=\x80\nsg.ShadowQuality=3\n",
       "[ScalabilityGroups]\n\xff\xfe=\x80\nsg.ShadowQuality=0\n"},
  };
  for (const Case& c : cases) {
    IniPatcher ini(c.text);
    EXPECT_TRUE(ini.readable()) << c.name;
    // Checked before the change as well, so a difference found afterwards can only come from the
    // change.
    EXPECT_EQ(ini.to_string(), c.text) << c.name;
    // In the text with the key written twice the values are 1 and 3, and the 3 shows that the last
    // one counts, even across two sections of the same name.
    EXPECT_EQ(ini.get_value("ScalabilityGroups", "sg.ShadowQuality"), "3") << c.name;
    EXPECT_TRUE(ini.set_existing_value("ScalabilityGroups", "sg.ShadowQuality", "0")) << c.name;
    EXPECT_EQ(ini.to_string(), c.changed) << c.name;
  }
  // The plus sign belongs to the key's name, and of the repeated entries the last is returned.
  EXPECT_EQ(
      IniPatcher("[Core.System]\n+Paths=../A\n+Paths=../B\n").get_value("Core.System", "+Paths"),
      "../B");
  EXPECT_EQ(IniPatcher("").to_string(), "");
}

TEST(IniPatcher, TextThatDoesNotReadAsIniIsKeptAndHasNoKeys) {
  ScopedCapturedLog log;
  // The second text has a good section and key above the lone bracket, and still nothing may be
  // read from it: one bad line closes the whole document. The texts with a NUL byte are built with
  // their length, since a string made from the literal alone would end at the first NUL.
  const std::string texts[] = {
      // A section header without its closing bracket, or a lone bracket: the keys below it
      // belong to no section that could be named.
      "; c\n[ScalabilityGroups\nsg.ShadowQuality=1\nsg.Empty=\n",
      "[ScalabilityGroups]\nsg.ShadowQuality=1\n[\nsg.EffectsQuality=3\n[Other]\nx=1\n",
      "[ScalabilityGroups]\nsg.ShadowQuality=1\n[Other] and more\n",
      // A NUL byte: not text (a file written as UTF-16, for one).
      std::string("\xff\xfe[\0S\0]\0\n\0", 10),
      std::string("[ScalabilityGroups]\nsg.ShadowQuality=1\0\n", 40),
  };
  for (const std::string& text : texts) {
    IniPatcher ini(text);
    EXPECT_FALSE(ini.readable()) << text;
    EXPECT_EQ(ini.get_value("ScalabilityGroups", "sg.ShadowQuality"), std::nullopt) << text;
    // The change must be refused too, and the text below must come back unchanged, so that writing
    // it out again cannot damage a file that was not understood.
    EXPECT_FALSE(ini.set_existing_value("ScalabilityGroups", "sg.ShadowQuality", "0")) << text;
    EXPECT_EQ(ini.to_string(), text);
  }
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[IniPatcher] Failed to parse ini content, nothing in it is read or changed"));
}

TEST(FileHelpers, ReadAndWrite) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  PosixFileAccess files;
  // A missing file is no value, while an empty one is an empty text; a caller can tell the two
  // apart.
  EXPECT_EQ(read_text_file(root / "missing.ini"), std::nullopt);
  write(root / "empty.ini", "");
  EXPECT_EQ(read_text_file(root / "empty.ini"), "");

  const fs::path target = root / "GameUserSettings.ini";
  write(target, "old");
  // Readable by the group but not by others, a combination a newly created file is unlikely to
  // have by itself, so the check below shows that the permissions were carried over.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The length of 9 counts the NUL in the middle: the content is written and read by its size and
  // does not end at that byte.
  EXPECT_TRUE(write_file_atomically(files, target, std::string("new\0bytes", 9)));
  EXPECT_EQ(read_text_file(target), std::string("new\0bytes", 9));
  // The temporary file lies next to the target under the target's name with an added ending, and
  // must be gone after a successful write.
  EXPECT_FALSE(fs::exists(root / "GameUserSettings.ini.velquor-tmp"));
  // The file keeps its permissions.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Without an existing target there are no permissions to carry over, and the file is simply
  // created.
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
  // Opening the temporary name through this link would write the new text into precious.txt.
  fs::create_symlink(elsewhere, root / "GameUserSettings.ini.velquor-tmp");
  EXPECT_TRUE(write_file_atomically(files, target, "new"));
  EXPECT_EQ(read_text_file(target), "new");
  EXPECT_EQ(read_text_file(elsewhere), "precious");
  // Renaming the link itself onto the target would also read back as "new" if the text had gone
  // through it, so the target must be a file of its own.
  EXPECT_FALSE(fs::is_symlink(target));
  // symlink_status looks at the name itself; a plain exists would follow a link and could report a
  // dangling one as absent.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "GameUserSettings.ini.velquor-tmp")));
}

TEST(FileHelpers, AReadOnlyTargetIsNotReplaced) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  PosixFileAccess files;
  const fs::path target = root / "GameUserSettings.ini";
  write(target, "old");
  // On POSIX systems a rename needs write permission on the folder, not on the file it replaces,
  // so the helper has to check the target's own permissions to respect a file made read-only.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(write_file_atomically(files, target, "new"));
  EXPECT_EQ(read_text_file(target), "old");
  // A refused write must leave no temporary file behind.
  EXPECT_FALSE(fs::exists(root / "GameUserSettings.ini.velquor-tmp"));
  // A folder that cannot take the temporary file.
  EXPECT_FALSE(write_file_atomically(files, root / "no" / "such.ini", "x"));
}

}  // namespace
