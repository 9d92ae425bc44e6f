// The Unreal Engine booster on fixture game folders: finding GameUserSettings.ini, applying a
// preset with its backup, reverting, and the files' faults.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/platform/linux/posix_file_access.h"
#include "client/tweaks/ini_patcher.h"
#include "client/tweaks/unreal_engine_optimization.h"
#include "tests/client/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Has three of the four keys kPreset targets, so an apply changes three and skips one.
// sg.ResolutionQuality and FrameRateLimit are in no preset entry and show that untargeted lines
// survive. Each line ends in CRLF, which the byte-for-byte comparisons below depend on.
constexpr char kSettings[] =
    "[ScalabilityGroups]\r\nsg.ResolutionQuality=100\r\nsg.ShadowQuality=3\r\n"
    "sg.EffectsQuality=3\r\n\r\n[/Script/Engine.GameUserSettings]\r\nbUseVSync=True\r\n"
    "FrameRateLimit=60.000000\r\n";
// sg.FoliageQuality is deliberately absent from kSettings: an apply must skip it, not add it. The
// other three entries differ from the values in kSettings (3, 3, True), so each is a real change.
constexpr char kPreset[] =
    R"([{"section":"ScalabilityGroups","key":"sg.ShadowQuality","value":"0"},)"
    R"({"section":"ScalabilityGroups","key":"sg.EffectsQuality","value":"1"},)"
    R"({"section":"ScalabilityGroups","key":"sg.FoliageQuality","value":"0"},)"
    R"({"section":"/Script/Engine.GameUserSettings","key":"bUseVSync","value":"False"}])";

// Replaces a file that is already there. Binary mode and the length-aware string output keep CRLF
// and embedded NUL bytes as given, and the temporary stream closes at the end of the statement, so
// the text is on disk before the function returns.
void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be read gives the marker text, so a comparison fails with a readable message
// instead of an exception.
std::string read(const fs::path& path) { return read_text_file(path).value_or("<missing>"); }

// GoogleTest builds a new fixture object for each test, so no folder, backup or captured log line
// passes from one test to the next.
class UnrealEngineOptimizationTest : public ::testing::Test {
 protected:
  fs::path root() const { return dir.path().toStdString(); }
  fs::path game() const { return root() / "Games" / "Shooter"; }
  fs::path local() const { return root() / "Local"; }
  // The game's files: its installation folder and its settings in the local data folder.
  EngineConfigPaths install(const std::string& settings = kSettings) {
    // The installation gets folders but no ini file, so in a fresh fixture the path resolved below
    // can come only from local().
    fs::create_directories(game() / "ShooterGame" / "Binaries");
    const fs::path config =
        local() / "ShooterGame" / "Saved" / "Config" / "Windows" / "GameUserSettings.ini";
    write_file(config, settings);
    auto paths = optimization.resolve_config_path(game(), local());
    // EXPECT and not ASSERT, because ASSERT_ macros return without a value and cannot stand in a
    // function that returns one. On failure the caller gets empty paths and its own checks fail
    // next.
    EXPECT_TRUE(paths);
    return paths.value_or(EngineConfigPaths{});
  }

  // Declared first, so it is destroyed last and the folder outlives the members that work in it.
  QTemporaryDir dir;
  ScopedCapturedLog log;
  PosixFileAccess files;
  // Must stay below files: members are initialised in declaration order, and this one is
  // constructed from files.
  UnrealEngineOptimization optimization{files, kPreset};
};

TEST_F(UnrealEngineOptimizationTest, ApplyRevertAndASecondRevert) {
  const EngineConfigPaths paths = install();
  // The suffix is appended to the whole file name, giving GameUserSettings.ini plus the suffix,
  // and does not replace the .ini extension.
  EXPECT_EQ(paths.backup_path.string(), paths.config_path.string() + ".velquor-backup.json");

  ASSERT_TRUE(optimization.apply(paths));
  // Compares the whole file, so a lost blank line, a changed line end or an added
  // sg.FoliageQuality line would fail here.
  EXPECT_EQ(read(paths.config_path),
            std::string("[ScalabilityGroups]\r\nsg.ResolutionQuality=100\r\nsg.ShadowQuality=0\r\n"
                        "sg.EffectsQuality=1\r\n\r\n[/Script/Engine.GameUserSettings]\r\n"
                        "bUseVSync=False\r\nFrameRateLimit=60.000000\r\n"));
  // The backup holds the old values of the keys that were changed, here 3, 3 and True. The skipped
  // key has no record, since there is no earlier value to give back. The exact text is compared,
  // so a change of the JSON layout also shows up here.
  EXPECT_EQ(read(paths.backup_path),
            "[\n"
            "    {\n        \"key\": \"sg.ShadowQuality\",\n        \"section\": "
            "\"ScalabilityGroups\",\n        \"value\": \"3\"\n    },\n"
            "    {\n        \"key\": \"sg.EffectsQuality\",\n        \"section\": "
            "\"ScalabilityGroups\",\n        \"value\": \"3\"\n    },\n"
            "    {\n        \"key\": \"bUseVSync\",\n        \"section\": "
            "\"/Script/Engine.GameUserSettings\",\n        \"value\": \"True\"\n    }\n"
            "]\n");
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info, "[UnrealEngineOptimization] Applied 3 setting(s) to " +
                          paths.config_path.string() +
                          ": [ScalabilityGroups] sg.ShadowQuality: 3 -> 0; [ScalabilityGroups] "
                          "sg.EffectsQuality: 3 -> 1; [/Script/Engine.GameUserSettings] "
                          "bUseVSync: True -> False"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[UnrealEngineOptimization] Skipping [ScalabilityGroups] "
                                   "sg.FoliageQuality: not present in " +
                                       paths.config_path.string()));

  // A second apply is refused and changes nothing.
  const std::string applied = read(paths.config_path);
  // If this were allowed, the values just written (0, 1, False) would be backed up as the old ones
  // and the player's 3, 3, True would be lost.
  EXPECT_FALSE(optimization.apply(paths));
  EXPECT_EQ(read(paths.config_path), applied);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[UnrealEngineOptimization] Refusing to apply: an un-reverted backup already exists at " +
          paths.backup_path.string()));

  // The same game resolves to the patched file while the backup exists.
  const auto again = optimization.resolve_config_path(game(), local());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->config_path, paths.config_path);

  ASSERT_TRUE(optimization.revert(paths));
  // The file comes back byte for byte because its changed lines were already written as key=value
  // with no spaces; the table of cases further down covers spaced lines.
  EXPECT_EQ(read(paths.config_path), std::string(kSettings));
  // The backup must go after a full revert, since its presence is what makes an apply refuse.
  EXPECT_FALSE(fs::exists(paths.backup_path));
  EXPECT_FALSE(optimization.revert(paths));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[UnrealEngineOptimization] No backup found to revert: " + paths.backup_path.string()));
  EXPECT_EQ(read(paths.config_path), std::string(kSettings));
}

TEST_F(UnrealEngineOptimizationTest, AGameNeverStartedHasNoKeysToChange) {
  // The section exists but holds none of the preset's keys. Missing keys are not created, so there
  // is nothing to apply and the call reports failure.
  const EngineConfigPaths paths = install("[ScalabilityGroups]\r\nsg.ResolutionQuality=100\r\n");
  EXPECT_FALSE(optimization.apply(paths));
  // A backup left here would block the apply that should work once the game has written its keys.
  EXPECT_FALSE(fs::exists(paths.backup_path));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[UnrealEngineOptimization] No targeted keys were present in " +
                             paths.config_path.string() +
                             " - the game must be launched at least once before it can be "
                             "optimized."));
}

TEST_F(UnrealEngineOptimizationTest, ADamagedIniGivesNoKeys) {
  // The length is passed because the text begins with a NUL byte, at which a plain C string would
  // end. It counts 3 raw bytes, 14 characters of text and the 2 of the line end, 19 in all.
  const EngineConfigPaths paths = install(std::string("\0\xff\xfe garbage [[[ =\r\n", 19));
  EXPECT_FALSE(optimization.apply(paths));
  EXPECT_FALSE(fs::exists(paths.backup_path));
  EXPECT_EQ(read(paths.config_path), std::string("\0\xff\xfe garbage [[[ =\r\n", 19));
}

TEST_F(UnrealEngineOptimizationTest, AReadOnlyFileIsLeftAsItWasWithoutABackup) {
  const EngineConfigPaths paths = install();
  // fs::permissions replaces the whole mode by default, so this takes the owner's write permission
  // away.
  fs::permissions(paths.config_path, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(optimization.apply(paths));
  EXPECT_EQ(read(paths.config_path), kSettings);
  // The failed write must leave no backup behind; otherwise the apply further down, once the file
  // is writable again, would be refused.
  EXPECT_FALSE(fs::exists(paths.backup_path));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[UnrealEngineOptimization] Failed to write config file: " + paths.config_path.string()));

  // Read-only after an apply: the revert fails and keeps the backup for a later try.
  fs::permissions(paths.config_path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(optimization.apply(paths));
  fs::permissions(paths.config_path, fs::perms::owner_read);
  EXPECT_FALSE(optimization.revert(paths));
  // After a failed revert the backup is still the one record of the old values, so it may be
  // removed only once the config file has been written.
  EXPECT_TRUE(fs::exists(paths.backup_path));
  fs::permissions(paths.config_path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(optimization.revert(paths));
  EXPECT_EQ(read(paths.config_path), std::string(kSettings));
}

TEST_F(UnrealEngineOptimizationTest, RevertFaults) {
  const EngineConfigPaths paths = install();
  ASSERT_TRUE(optimization.apply(paths));
  // The game dropped a key meanwhile: the rest comes back, the key is named.
  std::string changed = read(paths.config_path);
  // 21 is the length of the removed line: 17 for sg.EffectsQuality, 2 for =1 and 2 for CRLF. The
  // search also relies on the apply having written 1; without a match, replace would throw.
  changed.replace(changed.find("sg.EffectsQuality=1\r\n"), 21, "");
  write_file(paths.config_path, changed);
  // A partial revert counts as success. The two keys still present get their old values, the
  // dropped one is not added again, and the backup is removed all the same.
  EXPECT_TRUE(optimization.revert(paths));
  EXPECT_EQ(
      read(paths.config_path),
      std::string("[ScalabilityGroups]\r\nsg.ResolutionQuality=100\r\nsg.ShadowQuality=3\r\n\r\n"
                  "[/Script/Engine.GameUserSettings]\r\nbUseVSync=True\r\n"
                  "FrameRateLimit=60.000000\r\n"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[UnrealEngineOptimization] Partial revert: 1 backed-up key(s) no longer "
      "present in " +
          paths.config_path.string() + ": [ScalabilityGroups] sg.EffectsQuality"));
  EXPECT_FALSE(fs::exists(paths.backup_path));

  // A backup that is not an array is corrupt and stays.
  write_file(paths.backup_path, R"({"section":"ScalabilityGroups"})");
  // The text is valid JSON, but an object where an array is expected. The config file is already
  // back to its old values here, so this part looks only at how the backup is treated.
  EXPECT_FALSE(optimization.revert(paths));
  EXPECT_TRUE(fs::exists(paths.backup_path));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[UnrealEngineOptimization] Backup file is corrupt: " + paths.backup_path.string()));
  // An empty array rewrites the file unchanged and removes the backup.
  write_file(paths.backup_path, "[]");
  // Zero records are acceptable in a backup, while an empty array as a preset is an error, as the
  // next test shows.
  EXPECT_TRUE(optimization.revert(paths));
  EXPECT_FALSE(fs::exists(paths.backup_path));
}

TEST_F(UnrealEngineOptimizationTest, AnUnusablePresetChangesNothing) {
  const EngineConfigPaths paths = install();
  UnrealEngineOptimization broken(files, "[]");
  EXPECT_FALSE(broken.apply(paths));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[UnrealEngineOptimization] Could not load preset - JSON parse "
                                   "error, empty array, or no valid entries."));
  // The paths were resolved while the file existed, so apply has to cope with a file that vanishes
  // in between. The fixture's own optimizer has a usable preset and therefore gets as far as
  // reading the config.
  fs::remove(paths.config_path);
  EXPECT_FALSE(optimization.apply(paths));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[UnrealEngineOptimization] Could not read config file: " + paths.config_path.string()));
}

TEST_F(UnrealEngineOptimizationTest, WhereTheConfigurationIsFound) {
  // Searches anew on each call, so the steps below build on one another: files written earlier
  // stay in place and compete with later ones. Paths are given relative to root() because the
  // temporary folder's name differs from run to run.
  const auto resolved = [&]() -> std::string {
    const auto paths = optimization.resolve_config_path(game(), local());
    return paths ? fs::relative(paths->config_path, root()).string() : "-";
  };
  EXPECT_EQ(resolved(), "-");  // no game folder
  fs::create_directories(game() / "ShooterGame" / "Binaries");
  EXPECT_EQ(resolved(), "-");  // no Saved folder
  // Inside the engine's folders, and four levels down: never.
  write_file(
      game() / "ShooterGame" / "Content" / "Saved" / "Config" / "Windows" / "GameUserSettings.ini",
      kSettings);
  write_file(
      game() / "ShooterGame" / "Engine" / "Saved" / "Config" / "Windows" / "GameUserSettings.ini",
      kSettings);
  write_file(game() / "ShooterGame" / "a" / "b" / "c" / "Saved" / "Config" / "Windows" /
                 "GameUserSettings.ini",
             kSettings);
  EXPECT_EQ(resolved(), "-");
  // Within reach below the game folder; the local data folder of the project comes first.
  write_file(game() / "ShooterGame" / "a" / "Saved_Beta" / "Config" / "WindowsNoEditor" /
                 "GameUserSettings.ini",
             kSettings);
  // The folder is called Saved_Beta, not Saved, and lies one folder below the project, yet it is
  // found while the three files above are still passed over.
  EXPECT_EQ(resolved(),
            "Games/Shooter/ShooterGame/a/Saved_Beta/Config/WindowsNoEditor/GameUserSettings.ini");
  write_file(
      local() / "ShooterGame" / "Saved" / "Config" / "WindowsClient" / "GameUserSettings.ini",
      kSettings);
  // Both files now exist, and the one under local() is preferred to the one inside the game
  // folder.
  EXPECT_EQ(resolved(), "Local/ShooterGame/Saved/Config/WindowsClient/GameUserSettings.ini");
  // A candidate with a backup wins.
  write_file(game() / "ShooterGame" / "a" / "Saved_Beta" / "Config" / "WindowsNoEditor" /
                 "GameUserSettings.ini.velquor-backup.json",
             "[]");
  // The backup overrides that preference, so a revert reaches the file that was patched even if
  // another candidate has appeared since.
  EXPECT_EQ(resolved(),
            "Games/Shooter/ShooterGame/a/Saved_Beta/Config/WindowsNoEditor/GameUserSettings.ini");
}

TEST_F(UnrealEngineOptimizationTest, WhateverTheFileHoldsApplyAndRevertKeepItsOtherLines) {
  // One file text traced through apply and revert. An empty reverted means that the revert must
  // restore original exactly.
  struct Case {
    const char* name;
    std::string original;
    std::string applied;
    // The lines the apply changed come back as "key=value"; every other line is as it was.
    std::string reverted;
  };
  // In the spaced file, "sg.ShadowQuality = 3" becomes "sg.ShadowQuality=0" and returns as
  // "sg.ShadowQuality=3", hence its separate reverted text. Of a key written twice the last line
  // changes: 2 stays and 3 becomes 1. Section names match whatever their case, and a section
  // opened again is searched too. The literal before "2" is split because a hex escape takes in
  // all hex digits that follow, so the 2 would become part of \xBF.
  const Case cases[] = {
      {"repeated keys of the engine's arrays",
       "[/Script/Engine.Engine]\r\n+Paths=../../../Game/A\r\n+Paths=../../../Game/B\r\n"
       "-Paths=Old\r\n\r\n[ScalabilityGroups]\r\nsg.ShadowQuality=3\r\n",
       "[/Script/Engine.Engine]\r\n+Paths=../../../Game/A\r\n+Paths=../../../Game/B\r\n"
       "-Paths=Old\r\n\r\n[ScalabilityGroups]\r\nsg.ShadowQuality=0\r\n"},
      {"a native build's file: line feeds, spacing, a comment, a byte-order mark, no last end",
       "\xEF\xBB\xBF[ScalabilityGroups]\nsg.ShadowQuality = 3\n; kept\n\n\n"
       "[/Script/Engine.GameUserSettings]\nbUseVSync = True",
       "\xEF\xBB\xBF[ScalabilityGroups]\nsg.ShadowQuality=0\n; kept\n\n\n"
       "[/Script/Engine.GameUserSettings]\nbUseVSync=False",
       "\xEF\xBB\xBF[ScalabilityGroups]\nsg.ShadowQuality=3\n; kept\n\n\n"
       "[/Script/Engine.GameUserSettings]\nbUseVSync=True"},
      {"a key the file writes twice",
       "[ScalabilityGroups]\r\nsg.EffectsQuality=2\r\nsg.EffectsQuality=3\r\nsg.ResolutionQuality="
       "70\r\n",
       "[ScalabilityGroups]\r\nsg.EffectsQuality=2\r\nsg.EffectsQuality=1\r\nsg.ResolutionQuality="
       "70\r\n"},
      {"values the backup could not give back (not UTF-8, a byte-order mark first) are left alone",
       "[ScalabilityGroups]\r\nsg.ShadowQuality=3\xe9\r\nsg.EffectsQuality=3\r\n"
       "sg.FoliageQuality=\xEF\xBB\xBF" "2\r\n",
       "[ScalabilityGroups]\r\nsg.ShadowQuality=3\xe9\r\nsg.EffectsQuality=1\r\n"
       "sg.FoliageQuality=\xEF\xBB\xBF" "2\r\n"},
      {"a section the file opens twice, in other case",
       "[ScalabilityGroups]\r\nsg.ShadowQuality=3\r\n[Other]\r\nx=1\r\n[scalabilitygroups]\r\n"
       "sg.EffectsQuality=3\r\n",
       "[ScalabilityGroups]\r\nsg.ShadowQuality=0\r\n[Other]\r\nx=1\r\n[scalabilitygroups]\r\n"
       "sg.EffectsQuality=1\r\n"},
  };
  for (const Case& c : cases) {
    // Each round overwrites the same config file. This works because the round before removed its
    // backup; one left behind would make the next apply refuse.
    const EngineConfigPaths paths = install(c.original);
    ASSERT_TRUE(optimization.apply(paths)) << c.name;
    EXPECT_EQ(read(paths.config_path), c.applied) << c.name;
    ASSERT_TRUE(optimization.revert(paths)) << c.name;
    EXPECT_EQ(read(paths.config_path), c.reverted.empty() ? c.original : c.reverted) << c.name;
    EXPECT_FALSE(fs::exists(paths.backup_path)) << c.name;
  }
}

TEST_F(UnrealEngineOptimizationTest, AFileThatDoesNotReadAsIniIsLeftWithItsBackup) {
  // In turn: a header without its closing bracket, a lone bracket after a section that could have
  // been patched, and UTF-16 text with its byte-order mark. The second shows that one bad header
  // rules out the whole file, not just the lines after it. The third needs its length, 12 bytes,
  // because of the NULs inside.
  const std::string damaged[] = {
      "[ScalabilityGroups\r\nsg.ShadowQuality=3\r\nsg.EffectsQuality=3\r\n",
      "[ScalabilityGroups]\r\nsg.ShadowQuality=3\r\n[\r\nsg.EffectsQuality=3\r\n",
      std::string("\xff\xfe[\0S\0]\0\r\0\n\0", 12),
  };
  for (const std::string& text : damaged) {
    // Applying changes nothing and writes no backup.
    EngineConfigPaths paths = install(text);
    EXPECT_FALSE(optimization.apply(paths));
    // Tells this failure apart from others that also return false, such as a missing key or an
    // existing backup.
    EXPECT_TRUE(optimization.config_unreadable());
    EXPECT_EQ(read(paths.config_path), text);
    EXPECT_FALSE(fs::exists(paths.backup_path));
    EXPECT_TRUE(log.writer->contains(
        LogLevel::Error, "[UnrealEngineOptimization] Config file cannot be read, left as it is: " +
                             paths.config_path.string()));

    // Damaged after an apply: the revert leaves the file and the backup for a later try.
    paths = install();
    ASSERT_TRUE(optimization.apply(paths));
    const std::string backup = read(paths.backup_path);
    write_file(paths.config_path, text);
    EXPECT_FALSE(optimization.revert(paths));
    EXPECT_TRUE(optimization.config_unreadable());
    EXPECT_EQ(read(paths.config_path), text);
    EXPECT_EQ(read(paths.backup_path), backup);
    // Mended, it reverts.
    write_file(paths.config_path, kSettings);
    // The mended file already holds the old values, not the applied ones. The revert succeeds
    // anyway, since it needs the keys to be present and not a particular current value.
    EXPECT_TRUE(optimization.revert(paths));
    // The flag describes the latest call, so a success clears what the failed revert had set.
    EXPECT_FALSE(optimization.config_unreadable());
    EXPECT_FALSE(fs::exists(paths.backup_path));
  }
}

TEST_F(UnrealEngineOptimizationTest, WhereGamesOnLinuxKeepTheirSettings) {
  const auto relative = [&](const std::optional<EngineConfigPaths>& paths) -> std::string {
    return paths ? fs::relative(paths->config_path, root()).string() : "-";
  };
  const fs::path config_home = root() / "home" / ".config";
  // The first folder is left empty and only the configuration folder is given, so the lookups
  // below must manage without the other.
  const UserSettingsFolders user{{}, config_home};

  // A native build keeps them in the engine's folder of the user's configuration folder.
  const fs::path native = root() / "Games" / "Native";
  fs::create_directories(native / "ShooterGame" / "Binaries" / "Linux");
  write_file(
      config_home / "Epic" / "ShooterGame" / "Saved" / "Config" / "Linux" / "GameUserSettings.ini",
      kSettings);
  // Two steps: settings_roots lists the folders where this game's settings may lie, and
  // resolve_config_path searches them. The empty id stands for a game not known to Steam.
  EXPECT_EQ(relative(optimization.resolve_config_path(
                native, UnrealEngineOptimization::settings_roots(native, "", user))),
            "home/.config/Epic/ShooterGame/Saved/Config/Linux/GameUserSettings.ini");

  // A Windows game of a Steam library, in its prefix of the compatibility layer.
  const fs::path steamapps = root() / "Steam" / "steamapps";
  const fs::path steam_game = steamapps / "common" / "Arena";
  fs::create_directories(steam_game / "ArenaGame" / "Binaries" / "Win64");
  // A user folder without any settings, beside the one that has them; it must neither be chosen
  // nor end the search.
  fs::create_directories(steamapps / "compatdata" / "480" / "pfx" / "drive_c" / "users" / "Public");
  write_file(steamapps / "compatdata" / "480" / "pfx" / "drive_c" / "users" / "steamuser" /
                 "AppData" / "Local" / "ArenaGame" / "Saved" / "Config" / "WindowsClient" /
                 "GameUserSettings.ini",
             kSettings);
  // Varies the id alone, so the different results below come from the choice of prefix and not
  // from the game folder.
  const auto steam = [&](const std::string& id) {
    return relative(optimization.resolve_config_path(
        steam_game, UnrealEngineOptimization::settings_roots(steam_game, id, user)));
  };
  EXPECT_EQ(steam("480"),
            "Steam/steamapps/compatdata/480/pfx/drive_c/users/steamuser/AppData/Local/ArenaGame/"
            "Saved/Config/WindowsClient/GameUserSettings.ini");
  EXPECT_EQ(steam("481"), "-");     // another game's prefix
  EXPECT_EQ(steam(""), "-");        // not known as a Steam game
  EXPECT_EQ(steam("../480"), "-");  // an id names no other folder

  // A game installed inside a Windows prefix of its own.
  const fs::path prefix = root() / "Prefixes" / "Epic";
  const fs::path prefixed = prefix / "drive_c" / "Games" / "Raid";
  fs::create_directories(prefixed / "RaidGame" / "Binaries" / "Win64");
  // The user is called me here, not steamuser, so the user folder cannot be a fixed name. The id
  // is empty as well, which leaves the game's own path under drive_c as the lead to the prefix.
  write_file(prefix / "drive_c" / "users" / "me" / "AppData" / "Local" / "RaidGame" / "Saved" /
                 "Config" / "WindowsNoEditor" / "GameUserSettings.ini",
             kSettings);
  EXPECT_EQ(relative(optimization.resolve_config_path(
                prefixed, UnrealEngineOptimization::settings_roots(prefixed, "", user))),
            "Prefixes/Epic/drive_c/users/me/AppData/Local/RaidGame/Saved/Config/WindowsNoEditor/"
            "GameUserSettings.ini");

  // No folder of the user's, and none to be guessed: nothing is found relative to where the
  // program runs.
  EXPECT_TRUE(UnrealEngineOptimization::settings_roots(native, "", {}).empty());
  // The list holds one empty path, not zero paths. Joined with ShooterGame/Saved it would become a
  // relative path looked up from the current directory, so an empty root must give no result.
  EXPECT_EQ(relative(optimization.resolve_config_path(native, std::vector<fs::path>{{}})), "-");
}

}  // namespace
