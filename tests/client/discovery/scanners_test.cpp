/*
 * Runs the game scanners against throwaway folder trees and in-memory registries, and checks the
 * records they build, the log lines they write and the lists a whole run reports. The cases follow
 * one path: a test writes library files, manifests or registry entries, builds a scanner over
 * them, calls scan(), and then reads its map of records or asks find(). Later cases drive the same
 * scanners through AppScanner, which matches their records to a games mapping and hands a growing
 * list to a callback. Fixture folders, hives, flags and environment values must be in place before
 * the scan and outlive it, since scanners and options refer to them rather than own them. Log
 * capture likewise has to start before the scan whose lines are counted.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/discovery/app_scanner.h"
#include "client/discovery/epic_games_scanner.h"
#include "client/discovery/generic_scanner.h"
#include "client/discovery/hive_reader.h"
#include "client/discovery/steam_scanner.h"
#include "client/discovery/wine_registry.h"
#include "client/platform/desktop_programs.h"
#include "tests/client/discovery/discovery_fixture.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace scanner_helper;

// Builds the key type used by the path-keyed maps. The lookups below rely on it evening out case
// and separators: "/games/foo/..." finds a record made from "/games/Foo/...", and "foo\foo.exe"
// matches a path written with forward slashes.
NormalizedPath np(const std::string& text) { return NormalizedPath(std::string_view(text)); }

// Pastes its arguments in as they are, without escaping, so a caller who wants a backslash in the
// file must pass it already doubled. An empty installdir leaves the whole line out, which is how a
// test gets a manifest that names no install folder.
std::string manifest(const std::string& appid, const std::string& name,
                     const std::string& installdir = {}) {
  std::string text =
      "\"AppState\"\n{\n  \"appid\" \"" + appid + "\"\n  \"name\" \"" + name + "\"\n";
  if (!installdir.empty()) text += "  \"installdir\" \"" + installdir + "\"\n";
  return text + "}\n";
}

// A Steam folder with two libraries (the second listed twice).
class SteamTree : public testing::Test {
 protected:
  // Entry "3" has no path and entry "4" names a folder that is never made, so every scan in this
  // fixture also has to step over both. The library folders themselves come into being only when a
  // test writes a manifest into them.
  SteamTree() {
    tree.write("steam/config/libraryfolders.vdf",
               "\"libraryfolders\"\n{\n"
               "  \"0\" { \"path\" \"" +
                   tree.path("lib1") +
                   "\" }\n"
                   "  \"1\" { \"path\" \"" +
                   tree.path("lib2") +
                   "\" }\n"
                   "  \"2\" { \"path\" \"" +
                   tree.path("lib2") +
                   "\" }\n"
                   "  \"3\" { \"label\" \"no path\" }\n"
                   "  \"4\" { \"path\" \"" +
                   tree.path("missing") + "\" }\n}\n");
  }
  // The first folder given does not exist, so each scan also shows that the scanner goes on to the
  // next candidate. The copy into a std::map gives a fixed order by id, whatever order the files
  // were listed in.
  std::map<std::string, DiscoveredApp> scan() {
    SteamScanner scanner({tree.path("nowhere"), tree.path("steam")});
    scanner.scan();
    return {scanner.apps.begin(), scanner.apps.end()};
  }

  FixtureTree tree;
};

// Sorts out which file names count: a prefix before "appmanifest_" is accepted (571), while a
// further extension (572), an upper-case extension (573) and other casing of the name (574) are
// not. Id 228980 is left out as a whole id and not as a prefix, so 2289800 stays.
TEST_F(SteamTree, ManifestsOfEveryLibraryBecomeRecords) {
  tree.write("lib1/steamapps/appmanifest_570.acf", manifest("570", "Dota", "dota"));
  tree.write("lib1/steamapps/old_appmanifest_571.acf", manifest("571", "Old"));
  tree.write("lib2/steamapps/appmanifest_572.acf.tmp", manifest("572", "Temp"));
  tree.write("lib2/steamapps/appmanifest_573.ACF", manifest("573", "Upper"));
  tree.write("lib2/steamapps/AppManifest_574.acf", manifest("574", "Camel"));
  tree.write("lib2/steamapps/appmanifest_228980.acf", manifest("228980", "Redist"));
  tree.write("lib2/steamapps/appmanifest_2289800.acf", manifest("2289800", "Kept"));
  // The id comes from the contents and not from the file name: this file is numbered 9 but repeats
  // 570. The record from lib1 has to win, which the name "Dota" below confirms.
  tree.write("lib2/steamapps/appmanifest_9.acf", manifest("570", "Second copy"));
  const auto found = scan();
  std::vector<std::string> ids;
  for (const auto& [id, record] : found) ids.push_back(id);
  // The ids are compared as text, so "2289800" comes before "570" because '2' sorts before '5'.
  EXPECT_EQ(ids, (std::vector<std::string>{"2289800", "570", "571"}));
  const DiscoveredApp& dota = found.at("570");
  EXPECT_EQ(dota.name, "Dota");
  EXPECT_EQ(dota.type, 1);
  EXPECT_EQ(dota.uri, "steam://rungameid/570");
  EXPECT_EQ(dota.steam_id, "570");
  EXPECT_EQ(dota.path->string(), tree.path("lib1/steamapps/common/dota"));
  // Without an installdir the record is still made, only with no path.
  EXPECT_FALSE(found.at("571").path.has_value());
}

TEST_F(SteamTree, ABrokenManifestCostsOnlyItsGame) {
  // The closing brace is missing. The sound manifest beside it and the one in the next library
  // must both still be read, hence two records and one error naming this file.
  tree.write("lib1/steamapps/appmanifest_1.acf", "\"AppState\" { \"appid\" \"1\" ");
  tree.write("lib1/steamapps/appmanifest_2.acf", manifest("2", "Two"));
  tree.write("lib2/steamapps/appmanifest_3.acf", manifest("3", "Three"));
  ScopedCapturedLog log;
  const auto found = scan();
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "appmanifest_1.acf"), 1u);
}

// Tells two kinds of bad input apart. An install folder that is absolute or climbs out with ".."
// costs the record only its path, while an id that is not a plain number costs the whole record.
TEST_F(SteamTree, InstallFoldersAndIdsThatLeaveTheLibraryAreNotTaken) {
  struct Case {
    const char* appid;
    const char* installdir;
    bool recorded;
    bool with_path;
  };
  const Case cases[] = {
      {"10", "/etc", true, false},          {"11", "../../outside", true, false},
      {"12", "C:\\\\Windows", true, false}, {"13", "Good Game", true, true},
      {"14/../15", "x", false, false},      {"abc", "x", false, false},
  };
  // Files are numbered by a counter because an id such as "14/../15" could not serve as a file
  // name. This works since the scanner takes the id from the contents.
  int n = 0;
  for (const Case& c : cases) {
    tree.write("lib1/steamapps/appmanifest_" + std::to_string(n++) + ".acf",
               manifest(c.appid, "Game", c.installdir));
  }
  const auto found = scan();
  for (const Case& c : cases) {
    const auto it = found.find(c.appid);
    // This has to be an ASSERT: if a record that should be there were missing, the test stops here
    // instead of reading through the end iterator below.
    ASSERT_EQ(it != found.end(), c.recorded) << c.appid;
    if (c.recorded) {
      EXPECT_EQ(it->second.path.has_value(), c.with_path) << c.appid;
    }
  }
}

// Goes through three stages: no Steam folder at all, a folder without its library file (a debug
// line), and a library file cut off after its opening brace (an error line). A fresh scanner is
// made for each stage, and the tree is changed between them.
TEST(SteamScannerTest, WithoutSteamOrItsLibraryFileNothingIsFound) {
  FixtureTree tree;
  SteamScanner none({tree.path("no-steam")});
  none.scan();
  EXPECT_TRUE(none.apps.empty());
  tree.mkdir("steam");
  ScopedCapturedLog log;
  SteamScanner missing({tree.path("steam")});
  missing.scan();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "Steam library file missing"), 1u);
  tree.write("steam/config/libraryfolders.vdf", "\"libraryfolders\" {");
  SteamScanner broken({tree.path("steam")});
  broken.scan();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error,
                                        "[SteamScanner] Failed to parse Steam library VDF"),
            1u);
  // A scanner whose library file could not be parsed can still be asked, and answers with nothing.
  EXPECT_FALSE(broken.find("570"));
}

// --- Epic Games ----------------------------------------------------------------------------------

class EpicTree : public testing::Test {
 protected:
  // The scanner learns the manifests folder from this hive value alone, so the value must be set
  // before the scanner runs. The folder itself appears with the first item() a test writes.
  EpicTree() {
    set_hive_string(hive, 1, "Software\\Epic Games\\EOS", "ModSdkMetadataDir",
                    QString::fromStdString(tree.path("manifests")));
  }
  void item(const std::string& file, const std::string& json) {
    tree.write("manifests/" + file, json);
  }
  // The values are put into the JSON without escaping, so a quote or backslash in an argument
  // would change or break the manifest.
  static std::string epic(const std::string& name, const std::string& install,
                          const std::string& launch, const std::string& app) {
    return "{\"DisplayName\": \"" + name + "\", \"InstallLocation\": \"" + install +
           "\", \"LaunchExecutable\": \"" + launch + "\", \"AppName\": \"" + app + "\"}";
  }

  FixtureTree tree;
  MemoryConfigHive hive;
};

// Of the nine files, three become records: a, g and i. Files b and c do not end in exactly
// ".item", d lacks required fields, e is not JSON, f is an array and not an object, and the launch
// path of h climbs out of its install folder.
TEST_F(EpicTree, CompleteManifestsBecomeRecordsKeyedByTheExecutable) {
  item("a.item", epic("Foo", "/games/Foo", "FooGame/Bin/Win64/FooLauncher.exe", "Foo App?x=1"));
  item("b.item.bak", epic("Bak", "/games/Bak", "bak.exe", "Bak"));
  item("c.ITEM", epic("Upper", "/games/Up", "up.exe", "Up"));
  item("d.item", "{\"DisplayName\": \"No install\"}");
  item("e.item", "not json");
  item("f.item", "[1, 2]");
  item("g.item", epic("Elsewhere", "/games/Else", "/opt/else/else.exe", "Else"));
  item("h.item", epic("Up", "/games/Up2", "../../x.exe", "Up"));
  item("i.item",
       "{\"DisplayName\": 5, \"InstallLocation\": \"/games/N\", "
       "\"LaunchExecutable\": \"n.exe\", \"AppName\": \"N\"}");
  ScopedCapturedLog log;
  EpicGamesScanner scanner(hive);
  scanner.scan();
  ASSERT_EQ(scanner.apps.size(), 3u);
  // The key is the install folder joined with the launch executable: "/games/Foo" and
  // "FooGame/Bin/Win64/FooLauncher.exe". It is looked up in lower case to show that the key
  // ignores case.
  const auto foo = scanner.apps.find(np("/games/foo/foogame/bin/win64/foolauncher.exe"));
  ASSERT_NE(foo, scanner.apps.end());
  EXPECT_EQ(foo->second.name, "Foo");
  EXPECT_EQ(foo->second.type, 2);
  EXPECT_EQ(foo->second.path->string(), "/games/Foo");
  // The app name is percent-encoded before it goes into the URI: in "Foo App?x=1" the space
  // becomes %20, '?' becomes %3F and '=' becomes %3D. Left raw, its '?' would start the query
  // before "?action=launch" does.
  EXPECT_EQ(foo->second.uri, "com.epicgames.launcher://apps/Foo%20App%3Fx%3D1?action=launch");
  // A DisplayName that is not text (here the number 5) gives an empty name and does not cost the
  // record.
  EXPECT_EQ(scanner.apps.at(np("/games/N/n.exe")).name, "");
  // An absolute launch executable stands for itself; the install folder stays the record's.
  const auto elsewhere = scanner.apps.find(np("/opt/else/else.exe"));
  ASSERT_NE(elsewhere, scanner.apps.end());
  EXPECT_EQ(elsewhere->second.path->string(), "/games/Else");
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "Failed to parse manifest file"), 3u);
  EXPECT_EQ(
      log.writer->count(LogLevel::Debug, "Invalid Epic Games manifest, missing required fields"),
      2u);

  // find() takes the tail of a path: these two components end the stored
  // ".../Bin/Win64/FooLauncher.exe". The next lookup has the same folder but a file that is not
  // the executable and does not exist on disk.
  EXPECT_TRUE(scanner.find(np("Win64\\FooLauncher.exe")));
  EXPECT_FALSE(scanner.find(np("Win64\\Other.exe")));
}

// A mapping may name the game's own file while the manifest names a launcher in the same folder.
// The install folder lies in the fixture tree because this match depends on a real file being
// there.
TEST_F(EpicTree, FindAlsoAcceptsAFileBesideTheExecutable) {
  const std::string install = tree.path("games/Foo");
  item("a.item", epic("Foo", install, "launcher.exe", "Foo"));
  EpicGamesScanner scanner(hive);
  scanner.scan();
  EXPECT_FALSE(scanner.find(np("Foo\\Game.exe")));
  tree.write("games/Foo/Game.exe");
  // The same scanner finds the file without a new scan, so find() looks at the disk when it is
  // called and not only at what scan() kept.
  EXPECT_TRUE(scanner.find(np("Foo\\Game.exe")));
}

TEST(EpicGamesScannerTest, WithoutItsHiveValueNothingIsRead) {
  MemoryConfigHive hive;
  ScopedCapturedLog log;
  EpicGamesScanner scanner(hive);
  scanner.scan();
  EXPECT_TRUE(scanner.apps.empty());
  // Counts the lines of every level, so the scan may write one line and nothing else when the hive
  // names no folder.
  EXPECT_EQ(log.writer->lines.size(), 1u);
}

// --- generic -------------------------------------------------------------------------------------

constexpr char kStore[] =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Compatibility Assistant\\"
    "Store";
constexpr char kUninstall[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The path of the executable is the name of the value; its data is a filler. Calling this several
// times opens the same key again, so create_key() must also succeed on a key that exists. The
// ASSERT returns from this helper only, and the calling test would go on.
void store_entry(ConfigHive& hive, const std::string& path) {
  ConfigHive::Handle handle = 0;
  ASSERT_EQ(hive.create_key(1, kStore, &handle), ConfigHive::kSuccess);
  hive.set_value(handle, QString::fromStdString(path), ConfigHive::kBinary, QByteArray("x"));
  hive.close_key(handle);
}

// Writes each value as a string under the entry's own key. The root is a parameter so that a test
// can put entries of the same name under both roots and see which one stays.
void uninstall_entry(ConfigHive& hive, int root, const QString& name,
                     const std::map<QString, QString>& values) {
  for (const auto& [value, text] : values) {
    set_hive_string(hive, root, QString::fromLatin1(kUninstall) + "\\" + name, value, text);
  }
}

// Three records are left: Foo, known only from the store, Bar, known from the store and two
// uninstall entries, and Baz, whose executable is guessed. The other store entries drop out for
// not ending in .exe, for no longer existing, or for an excluded path.
TEST(GenericScannerTest, StoreAndUninstallEntries) {
  FixtureTree tree;
  MemoryConfigHive hive;
  const std::string foo = tree.write("Games/Foo/Foo.exe");
  store_entry(hive, foo);
  store_entry(hive, tree.write("Games/Foo/Foo.EXE.txt"));
  store_entry(hive, tree.path("Games/Gone/gone.exe"));
  store_entry(hive, tree.write("Windows/notepad.exe"));
  store_entry(hive, tree.write("AppData/Local/Temp/x.exe"));
  store_entry(hive, tree.write("Downloads/Setup.exe"));
  store_entry(hive, tree.write("Games/Bar/bar.exe"));
  const std::string guessed = tree.write("Games/Baz/Baz Game.exe");
  // The ",0" after the icon path is an icon index and has to be cut off; otherwise the key would
  // not be the path of bar.exe and the entry would not join the store's record.
  uninstall_entry(hive, 0, "Bar",
                  {{"DisplayName", "Bar Deluxe"},
                   {"DisplayIcon", QString::fromStdString(tree.path("Games/Bar/bar.exe")) + ",0"},
                   {"InstallLocation", QString::fromStdString(tree.path("Games/Bar"))}});
  // Points at the same executable from the other root, so it has the same key. The first root's
  // name and install folder must not be replaced.
  uninstall_entry(hive, 1, "Bar",
                  {{"DisplayName", "Bar Again"},
                   {"DisplayIcon", QString::fromStdString(tree.path("Games/Bar/bar.exe"))}});
  // The icon is no executable, so the scanner has to guess one in the install folder. "Baz
  // Game.exe" there bears the display name and becomes the key.
  uninstall_entry(hive, 0, "Baz",
                  {{"DisplayName", "Baz Game"},
                   {"DisplayIcon", "\"quoted.ico\""},
                   {"InstallLocation", QString::fromStdString(tree.path("Games/Baz"))}});
  // This entry has no display name and the next one has an install folder that does not exist;
  // neither may add a record.
  uninstall_entry(hive, 0, "NoName", {{"InstallLocation", "/x"}});
  uninstall_entry(hive, 0, "Missing", {{"DisplayName", "Missing"}, {"InstallLocation", "/nope"}});

  GenericScanner scanner(hive);
  scanner.scan();
  ASSERT_EQ(scanner.apps.size(), 3u);
  const DiscoveredApp& store = scanner.apps.at(np(foo));
  // A store entry holds nothing but a path, so the name is the file name without its extension,
  // the type is the generic 0 and there is no install folder.
  EXPECT_EQ(store.name, "Foo");
  EXPECT_EQ(store.type, 0);
  EXPECT_EQ(store.uri, "file://" + foo);
  EXPECT_FALSE(store.path);
  const DiscoveredApp& bar = scanner.apps.at(np(tree.path("Games/Bar/bar.exe")));
  EXPECT_EQ(bar.name, "Bar Deluxe") << "the uninstall entry of the first root stays";
  EXPECT_EQ(bar.path->string(), tree.path("Games/Bar"));
  EXPECT_EQ(scanner.apps.at(np(guessed)).name, "Baz Game");
  EXPECT_TRUE(scanner.find(np("foo\\foo.exe")));
}

// Fragments are matched without regard to case and also inside a longer name: the folder "mytemp"
// is enough to exclude the game in it. The last path shows that forward slashes are handled too.
TEST(GenericScannerTest, ExclusionFragments) {
  const char* excluded[] = {
      "C:\\Windows\\notepad.exe",         "C:\\Users\\me\\AppData\\Local\\Temp\\x.exe",
      "D:\\Downloads\\Setup.exe",         "D:\\Games\\Foo\\CrashHandler64.exe",
      "D:\\Games\\Foo\\EAC_Launcher.exe", "D:\\vcredist_x64.exe",
      "d:\\games\\mytemp\\game.exe",      "/opt/x/uninstall.exe"};
  for (const char* path : excluded) EXPECT_TRUE(is_excluded_path(path)) << path;
  EXPECT_FALSE(is_excluded_path("D:\\Games\\Foo\\Foo.exe"));
}

// --- a system without the hive ------------------------------------------------------------------

// The configuration hive of a system that keeps none.
class AbsentHive : public MemoryConfigHive {
 public:
  // Keys and values are still stored as in the base class; only this answer differs, and with it
  // the scanners turn to Windows prefixes and the desktop's programs.
  bool present() const override { return false; }
};

class ListedPrograms : public DesktopPrograms {
 public:
  std::vector<Program> programs() override { return listed; }
  // To be filled before the scan; programs() hands out a copy of it.
  std::vector<Program> listed;
};

// A Windows prefix of the compatibility layer: its C: drive (through dosdevices, as the layer
// links it), a D: drive elsewhere, and its machine's and user's registry files.
class WindowsPrefix : public testing::Test {
 protected:
  // The C: link is relative to dosdevices and the D: link is absolute, so both ways of linking a
  // drive are resolved. A path on D: leads out of the prefix folder altogether.
  WindowsPrefix() {
    tree.mkdir("pfx/drive_c");
    tree.mkdir("pfx/dosdevices");
    tree.mkdir("other disk");
    QFile::link("../drive_c", QString::fromStdString(tree.path("pfx/dosdevices/c:")));
    QFile::link(QString::fromStdString(tree.path("other disk")),
                QString::fromStdString(tree.path("pfx/dosdevices/d:")));
  }

  std::string prefix() const { return tree.path("pfx"); }

  FixtureTree tree;
};

// Three of the entries can be resolved: one by its icon on C:, one under the Wow6432Node branch,
// and one from the user's file by a guess on D:. In the registry text each backslash is doubled,
// and it is doubled once more here for the C++ literal.
TEST_F(WindowsPrefix, ItsUninstallEntriesAreFoundThroughItsDrives) {
  const std::string arena = tree.write("pfx/drive_c/Games/Demo Arena/DemoArena.exe");
  const std::string guessed = tree.write("other disk/Rule Arena/Rule Arena.exe");
  const std::string cafe = tree.write("pfx/drive_c/Caf\xc3\xa9/cafe.exe");
  // The values around the wanted ones are there to be stepped over: a #time line, a dword, and a
  // hex value that runs on to a second line. The name "Caf\xe9" is written with an escape and has
  // to come out as the UTF-8 folder name made above. The last key names the demo's executable from
  // outside Uninstall and must not count.
  tree.write("pfx/system.reg",
             "WINE REGISTRY Version 2\n"
             ";; All keys relative to \\\\Machine\n"
             "\n#arch=win64\n\n"
             "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\DemoArena] "
             "1700000000\n"
             "#time=1da0b1c2d3e4f50\n"
             "\"DisplayIcon\"=\"C:\\\\Games\\\\Demo Arena\\\\DemoArena.exe,0\"\n"
             "\"DisplayName\"=\"Demo Arena\"\n"
             "\"EstimatedSize\"=dword:00001234\n"
             "\"InstallLocation\"=str(2):\"C:\\\\Games\\\\Demo Arena\"\n"
             "\"Blob\"=hex:01,02,\\\n  03,04\n"
             "\n"
             "[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\"
             "Cafe] 1700000001\n"
             "\"DisplayName\"=\"Caf\\xe9\"\n"
             "\"DisplayIcon\"=\"c:\\\\Caf\\xe9\\\\cafe.exe\"\n"
             // A drive the prefix does not have, and a path without a drive.
             "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Nowhere] 1\n"
             "\"DisplayName\"=\"Nowhere\"\n"
             "\"DisplayIcon\"=\"Q:\\\\nowhere.exe\"\n"
             "\"InstallLocation\"=\"\\\\relative\"\n"
             "[Software\\\\Other] 1\n"
             "\"DisplayName\"=\"Not an uninstall entry\"\n"
             "\"DisplayIcon\"=\"C:\\\\Games\\\\Demo Arena\\\\DemoArena.exe\"\n");
  // There is no DisplayIcon here, so the executable is guessed as the display name within D:\Rule
  // Arena, which the d: link turns into "other disk/Rule Arena/Rule Arena.exe".
  tree.write("pfx/user.reg",
             "WINE REGISTRY Version 2\n"
             ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
             "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\RuleArena] 1\n"
             "\"DisplayName\"=\"Rule Arena\"\n"
             "\"InstallLocation\"=\"D:\\\\Rule Arena\"\n");
  AbsentHive hive;
  ScopedCapturedLog log;
  // The null pointer means no list of desktop programs, and the second prefix does not exist;
  // neither may disturb the reading of the first.
  GenericScanner scanner(hive, {nullptr, {prefix(), tree.path("no prefix here")}});
  scanner.scan();

  ASSERT_EQ(scanner.apps.size(), 3u);
  const std::optional<DiscoveredApp> demo = scanner.find(np("Demo Arena/DemoArena.exe"));
  ASSERT_TRUE(demo);
  EXPECT_EQ(demo->name, "Demo Arena");
  // The expected paths are canonical because the scanner follows the drive links: the URI names
  // the file under drive_c and not one under "dosdevices/c:".
  EXPECT_EQ(demo->uri, to_file_uri(std::filesystem::canonical(arena)));
  ASSERT_TRUE(demo->path);
  EXPECT_EQ(*demo->path, std::filesystem::canonical(tree.path("pfx/drive_c")) / "Games/Demo Arena");
  const std::optional<DiscoveredApp> rule = scanner.find(np("Rule Arena/Rule Arena.exe"));
  ASSERT_TRUE(rule) << "guessed in the install folder on the prefix's D: drive";
  EXPECT_EQ(rule->uri, to_file_uri(std::filesystem::canonical(guessed)));
  const std::optional<DiscoveredApp> accented = scanner.find(np("cafe.exe"));
  ASSERT_TRUE(accented);
  EXPECT_EQ(accented->name, "Caf\xc3\xa9");
  EXPECT_EQ(accented->uri, to_file_uri(std::filesystem::canonical(cafe)));

  // This system's own words: nothing of a registry of the system's, and the trace it lacks.
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "uninstaller registry keys"), 0u);
  // The log names the prefix as it was given, not in its resolved form.
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "[GenericScanner] Scanning the uninstall entries of the Windows "
                              "prefix " +
                                  prefix() + "..."),
            1u);
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "[GenericScanner] Executables run by the user: not available on this "
                              "system (it keeps no record of them)"),
            1u);
}

// Covers the last step as well, in which found records are matched to the mapping. One game comes
// from the prefix, one from the desktop's list, and id 5002 matches neither and must be missing
// from the result.
TEST_F(WindowsPrefix, TheDesktopsProgramsAreFoundAndAGameInThePrefixReconciles) {
  tree.write("pfx/drive_c/Games/Demo Arena/DemoArena.exe");
  tree.write("pfx/system.reg",
             "WINE REGISTRY Version 2\n"
             "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\DemoArena] 1\n"
             "\"DisplayName\"=\"Demo Arena\"\n"
             "\"DisplayIcon\"=\"C:\\\\Games\\\\Demo Arena\\\\DemoArena.exe\"\n");
  const std::string native = tree.write("opt/rule-arena/RuleArena.exe");
  ListedPrograms desktop;
  desktop.listed = {{"Rule Arena", QString::fromStdString(native)}};
  AbsentHive hive;
  AppScanner::Options options;
  options.games_mapping = R"([
    {"app_id": 5000, "other_paths": ["Demo Arena/DemoArena.exe"]},
    {"app_id": 5001, "other_paths": ["rule-arena/RuleArena.exe"]},
    {"app_id": 5002, "other_paths": ["Nowhere/Nowhere.exe"]}
  ])";
  options.hive = &hive;
  options.desktop_programs = &desktop;
  options.windows_prefixes = {prefix()};
  std::vector<DiscoveredApp> last;
  // Each call replaces the list before it. Keeping only the last is enough, since every later list
  // also holds what the earlier scanners found.
  AppScanner(options).run([&](std::vector<DiscoveredApp> list) { last = std::move(list); });
  ASSERT_EQ(last.size(), 2u);
  // The result follows the order of the mapping, with the ids taken from there and the names from
  // the scanned records.
  EXPECT_EQ(last[0].id.value(), 5000);
  EXPECT_EQ(last[0].name, "Demo Arena");
  EXPECT_EQ(last[1].id.value(), 5001);
  EXPECT_EQ(last[1].name, "Rule Arena");
  EXPECT_EQ(last[1].uri, "file://" + native);
  EXPECT_FALSE(last[1].path);
}

// An environment variable for one case, put back at its end.
class ScopedEnvironment {
 public:
  // The old state is read in the initializers, before the body changes the variable. Whether it
  // was set is kept apart from its value, because an unset variable and an empty one both read as
  // an empty array. The environment belongs to the whole process, so code on other threads sees
  // the change too.
  ScopedEnvironment(const char* name, const std::optional<std::string>& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value) {
      qputenv(name, QByteArray::fromStdString(*value));
    } else {
      qunsetenv(name);
    }
  }
  // A variable that was not set before is removed again and not left behind as an empty one.
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly after another object had changed it.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // The pointer is kept, not the text, so the name has to outlive the object; the tests pass
  // string literals.
  const char* name_;
  bool had_;
  QByteArray old_;
};

// The same folder that make_launcher_prefix() writes into the registry as
// C:\ProgramData\Launcher\Manifests, seen through the c: link. The two have to be changed
// together.
constexpr char kPrefixManifests[] = "drive_c/ProgramData/Launcher/Manifests";

// A Windows prefix at `folder` of `tree` as the compatibility layer lays one out (C: through
// dosdevices, a D: drive elsewhere), in which the Epic Games launcher may have recorded where its
// manifests are (its user registry's value) and made that folder.
std::string make_launcher_prefix(FixtureTree& tree, const std::string& folder, bool names_manifests,
                                 bool has_manifests) {
  tree.mkdir(folder + "/drive_c/windows");
  tree.mkdir(folder + "/dosdevices");
  tree.mkdir("other disk");
  QFile::link("../drive_c", QString::fromStdString(tree.path(folder + "/dosdevices/c:")));
  QFile::link(QString::fromStdString(tree.path("other disk")),
              QString::fromStdString(tree.path(folder + "/dosdevices/d:")));
  // The user registry is written in either case, with an unrelated key in it, so that a prefix
  // that names no manifests folder still has a readable registry file.
  std::string user_reg =
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
      "\n"
      "[Software\\\\Wine] 1700000000\n"
      "\"Version\"=\"win10\"\n";
  if (names_manifests) {
    user_reg +=
        "[Software\\\\Epic Games\\\\EOS] 1700000000\n"
        "#time=1da0b1c2d3e4f50\n"
        "\"ModSdkMetadataDir\"=\"C:\\\\ProgramData\\\\Launcher\\\\Manifests\"\n";
  }
  tree.write(folder + "/user.reg", user_reg);
  // Independent of what the registry says, so that a test can have a folder named but not there.
  if (has_manifests) tree.mkdir(folder + "/" + kPrefixManifests);
  // The caller passes a folder relative to the tree and gets back its full path.
  return tree.path(folder);
}

// The launcher runs in the user's Windows prefix, found as the generic scanner finds it
// ($WINEPREFIX, else ~/.wine): its manifests are read from the folder the prefix's user registry
// names, and their Windows paths, relative or absolute, are read through the prefix's drives.
TEST(EpicGamesInAWindowsPrefix, ItsManifestsAreFoundThroughThePrefixSearchAndItsDrives) {
  struct Case {
    const char* where;
    const char* folder;
    bool by_variable;
  };
  const Case cases[] = {{"~/.wine", "home/.wine", false}, {"$WINEPREFIX", "prefixes/games", true}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.where);
    FixtureTree tree;
    tree.mkdir("home");
    const std::string prefix = make_launcher_prefix(tree, row.folder, true, true);
    // HOME points into the tree for both rows, so a real ~/.wine of whoever runs the tests is not
    // read. In the first row WINEPREFIX is removed, since a value from outside would be chosen
    // over ~/.wine.
    const ScopedEnvironment home("HOME", tree.path("home"));
    const ScopedEnvironment chosen(
        "WINEPREFIX", row.by_variable ? std::optional<std::string>(prefix) : std::nullopt);
    const std::string manifests = std::string(row.folder) + "/" + kPrefixManifests + "/";
    // The install folder becomes drive_c/Games/DemoArena, and the relative launch path is joined
    // to it, giving .../DemoArena/DemoArena/Binaries/DemoArena.exe. That file is never written, so
    // a manifest counts without its executable being on disk.
    tree.write(manifests + "demo.item", R"({"DisplayName": "Demo Arena",
        "InstallLocation": "C:\\Games\\DemoArena",
        "LaunchExecutable": "DemoArena/Binaries/DemoArena.exe", "AppName": "DemoArena"})");
    tree.write(manifests + "rule.item", R"({"DisplayName": "Rule Arena",
        "InstallLocation": "D:\\Rule Arena",
        "LaunchExecutable": "D:\\Rule Arena\\RuleArena.exe", "AppName": "RuleArena"})");
    // The JSON stops after a comma, so this file must cost one debug line and leave the manifests
    // beside it untouched.
    const std::string broken = tree.write(manifests + "broken.item", R"({"DisplayName": "Broken",
        "InstallLocation": "C:\\Games\\Broken", "LaunchExecutable": "Broken.exe",)");
    // The prefix has no Q: drive, so the executable cannot be placed and no record is made,
    // although the install folder could be resolved.
    tree.write(manifests + "nowhere.item", R"({"DisplayName": "Nowhere",
        "InstallLocation": "C:\\Games\\Nowhere",
        "LaunchExecutable": "Q:\\Nowhere\\Nowhere.exe", "AppName": "Nowhere"})");
    // The opposite case: the executable can be placed but the install folder is empty. The record
    // is kept, without a path.
    tree.write(manifests + "solo.item", R"({"DisplayName": "Solo", "InstallLocation": "",
        "LaunchExecutable": "C:\\Solo\\Solo.exe", "AppName": "Solo"})");
    // A file beside the demo's executable: found only where the key is the file's real path.
    tree.write(std::string(row.folder) + "/drive_c/Games/DemoArena/DemoArena/Binaries/Helper.exe");

    AbsentHive hive;
    AppScanner::Options options;
    options.games_mapping = R"([
      {"app_id": 5000, "epic_path": "DemoArena/Binaries/DemoArena.exe"},
      {"app_id": 5001, "epic_path": "Rule Arena/RuleArena.exe"},
      {"app_id": 5002, "epic_path": "Broken/Broken.exe"},
      {"app_id": 5003, "epic_path": "Nowhere/Nowhere.exe"},
      {"app_id": 5004, "epic_path": "DemoArena/Binaries/Helper.exe"},
      {"app_id": 5005, "epic_path": "Solo/Solo.exe"}
    ])";
    options.hive = &hive;
    // Must come after both variables are set, because the search reads them at this call.
    options.windows_prefixes = GenericScanner::default_prefixes();
    ScopedCapturedLog log;
    std::vector<std::vector<DiscoveredApp>> lists;
    AppScanner(options).run([&](std::vector<DiscoveredApp> list) { lists.push_back(list); });

    // One list for each scanner, even where it found nothing: Steam, then Epic Games, then the
    // generic one. The second is therefore the first to hold Epic games.
    ASSERT_EQ(lists.size(), 3u);
    const std::vector<DiscoveredApp>& epic = lists[1];
    // Ids 5000, 5001, 5004 and 5005 are present. Id 5002 is missing because its manifest is
    // broken, and 5003 because its drive is unknown.
    ASSERT_EQ(epic.size(), 4u);
    const std::filesystem::path drive_c = std::filesystem::canonical(prefix + "/drive_c");
    EXPECT_EQ(epic[0].id.value(), 5000);
    EXPECT_EQ(epic[0].name, "Demo Arena");
    EXPECT_EQ(epic[0].type, 2);
    EXPECT_EQ(epic[0].uri, "com.epicgames.launcher://apps/DemoArena?action=launch");
    ASSERT_TRUE(epic[0].path);
    EXPECT_EQ(*epic[0].path, drive_c / "Games/DemoArena");
    EXPECT_EQ(epic[1].id.value(), 5001);
    EXPECT_EQ(epic[1].name, "Rule Arena");
    ASSERT_TRUE(epic[1].path);
    EXPECT_EQ(*epic[1].path, std::filesystem::canonical(tree.path("other disk")) / "Rule Arena");
    EXPECT_EQ(epic[2].id.value(), 5004);
    // Helper.exe has no manifest of its own. It was found beside the demo's executable and so
    // carries the demo's name.
    EXPECT_EQ(epic[2].name, "Demo Arena");
    EXPECT_EQ(epic[3].id.value(), 5005);
    EXPECT_FALSE(epic[3].path) << "no install folder on a drive of the prefix";

    EXPECT_EQ(log.writer->count(LogLevel::Debug, "Failed to parse manifest file: " + broken), 1u);
    EXPECT_EQ(log.writer->count(LogLevel::Info,
                                "[EpicGamesScanner] Reading the manifests of the Windows prefix " +
                                    prefix + "..."),
              1u);
    // Three is the number of records (the demo, Rule Arena and Solo), not of matched ids, of which
    // there are four, since the helper shares the demo's record.
    EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "[EpicGamesScanner] Found epic games"),
              3u);
  }
}

// Where the launcher's manifests are not there, the scan says why, not only that nothing was found.
TEST(EpicGamesInAWindowsPrefix, WhereNoneIsThereItSaysWhy) {
  struct Case {
    const char* what;
    bool prefix;
    bool names_manifests;
    // The line, with %p for the prefix and %m for its manifests folder.
    const char* line;
    // In place of the prefix's user registry, when given.
    const char* user_reg = nullptr;
  };
  // The rows go one step further each time: no prefix, a prefix that names no folder, a named
  // folder that is missing. The last row has a registry file in another format, whose value must
  // not be used even though it names the folder.
  const Case cases[] = {
      {"no prefix", false, false, "[EpicGamesScanner] No Windows prefix at %p."},
      {"a prefix whose registry names no manifests folder", true, false,
       "[EpicGamesScanner] The Windows prefix %p names no Epic Games manifests folder."},
      {"a manifests folder that is not there", true, true,
       "[EpicGamesScanner] The Epic Games manifests folder %m of the Windows prefix %p does not "
       "exist."},
      {"a user registry that is none", true, true,
       "[EpicGamesScanner] The Windows prefix %p names no Epic Games manifests folder.",
       "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Epic Games\\EOS]\n"
       "\"ModSdkMetadataDir\"=\"C:\\\\ProgramData\\\\Launcher\\\\Manifests\"\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    FixtureTree tree;
    tree.mkdir("home");
    if (row.prefix) make_launcher_prefix(tree, "home/.wine", row.names_manifests, false);
    // Overwrites the registry file that make_launcher_prefix() has just written, so the order of
    // these two lines matters.
    if (row.user_reg) tree.write("home/.wine/user.reg", row.user_reg);
    const ScopedEnvironment home("HOME", tree.path("home"));
    const ScopedEnvironment chosen("WINEPREFIX", std::nullopt);
    AbsentHive hive;
    AppScanner::Options options;
    // The mapping needs at least one entry: with an empty one the run would call no scanner and
    // there would be no line to check.
    options.games_mapping = R"([{"app_id": 5000, "epic_path": "Demo/Demo.exe"}])";
    options.hive = &hive;
    options.windows_prefixes = GenericScanner::default_prefixes();
    ScopedCapturedLog log;
    AppScanner(options).run([](std::vector<DiscoveredApp>) {});

    const std::string prefix = tree.path("home/.wine");
    QString line = QString::fromUtf8(row.line).replace("%p", QString::fromStdString(prefix));
    // The folder is worked out only for the row whose line contains %m. canonical() throws on a
    // path that does not exist, which would happen in the row without a prefix. The manifests
    // folder is logged in its resolved form, the prefix as given.
    if (row.names_manifests && !row.user_reg) {
      const std::string manifests =
          (std::filesystem::canonical(prefix + "/drive_c") / "ProgramData/Launcher/Manifests")
              .string();
      line.replace("%m", QString::fromStdString(manifests));
    }
    EXPECT_EQ(log.writer->count(LogLevel::Info, line.toStdString()), 1u);
    // An exact count, so that a second, contradictory reason would also fail the test.
    EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "[EpicGamesScanner]"), 2u)
        << "the scan's first line and why it found nothing";
    EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[EpicGamesScanner]"),
              row.user_reg ? 1u : 0u)
        << "a user registry it cannot read is named";
  }
}

// What the layer's registry files hold beside the text values is left out; a file that is not one
// is no registry at all.
TEST(WineRegistryTest, OnlyTheTextValuesOfItsKeysAreRead) {
  MemoryConfigHive hive;
  std::string error;
  // The first line decides: another header makes the whole text no registry, and the reason is put
  // into `error`.
  EXPECT_FALSE(read_wine_registry("REGEDIT4\n[A]\n\"x\"=\"y\"\n", hive, 0, &error));
  EXPECT_EQ(error, "not a registry file of the compatibility layer");
  // Each line tries one rule. A value before the first key is dropped, as are a string without its
  // closing quote and a dword. "plain" ends in an escaped backslash followed by the real closing
  // quote, and "@" is the value with the empty name. "\101" is octal for 'A'. The line endings are
  // CRLF, which must not end up in the values.
  EXPECT_TRUE(
      read_wine_registry("WINE REGISTRY Version 2\r\n"
                         "\"before\"=\"any key\"\r\n"
                         "[Key\\\\Sub] 1\r\n"
                         "\"plain\"=\"a\\\\b\\\"c\\\\\"\r\n"
                         "@=\"default\"\r\n"
                         "\"open\"=\"never closed\r\n"
                         "\"octal\"=\"x\\101y\"\r\n"
                         "\"number\"=dword:00000001\r\n"
                         "\"multi\"=str(7):\"one\\0two\\0\"\r\n"
                         "[Broken\r\n"
                         "\"lost\"=\"its key is no key\"\r\n",
                         hive, 1, &error));
  HiveReader key(hive, 1, QStringLiteral("Key\\Sub"));
  ASSERT_TRUE(key.is_open());
  // The names keep the order of the text. "lost" is not among them, so a key line without its ']'
  // ends the key before it instead of letting its values run into that key.
  EXPECT_EQ(key.value_names(), (QStringList{"plain", "", "octal", "multi"}));
  EXPECT_EQ(key.read_string("plain"), QStringLiteral("a\\b\"c\\"));
  EXPECT_EQ(key.read_string(""), QStringLiteral("default"));
  EXPECT_EQ(key.read_string("octal"), QStringLiteral("xAy"));
  EXPECT_EQ(key.read_string("multi"), QStringLiteral("one")) << "up to its first NUL";
  EXPECT_FALSE(HiveReader(hive, 1, QStringLiteral("Broken")).is_open());
}

// --- scan run ------------------------------------------------------------------------------------

TEST(GamesMapping, ElementsAndTheirValues) {
  ScopedCapturedLog log;
  // Entries 5, 7 and 8 survive. The second app_id 5 is skipped with a warning; app ids that are
  // text, fractional or negative are dropped, as is an element that is not an object. Within
  // other_paths only the element that is not text goes, so two of three remain.
  const auto entries = parse_games_mapping(R"([
    {"app_id": 5, "steam_id": 570, "other_paths": ["a\\b.exe", 7, "c.exe"]},
    {"app_id": 5, "steam_id": "999"},
    {"app_id": "6"}, {"app_id": 6.5}, {"app_id": -1}, 12,
    {"app_id": 7, "steam_id": 570.5, "epic_path": 3},
    {"app_id": 8, "steam_id": true, "epic_path": "x/y.exe"}
  ])");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].steam_id, "570");
  EXPECT_EQ(entries[0].other_paths.size(), 2u);
  // Odd values have different results: the fractional steam_id 570.5 gives "0", while `true` gives
  // an empty string. An epic_path that is a number is kept as present but empty.
  EXPECT_EQ(entries[1].steam_id, "0");
  EXPECT_TRUE(entries[1].epic_path && entries[1].epic_path->empty());
  EXPECT_EQ(entries[2].steam_id, "");
  EXPECT_EQ(
      log.writer->count(LogLevel::Warning,
                        "Duplicate app_id 5 found in games_mapping, skipping duplicate entry"),
      1u);
  // An empty array, an object and text that is not JSON all give an empty mapping and no
  // exception.
  for (const char* bad : {"[]", "{}", "nonsense"}) EXPECT_TRUE(parse_games_mapping(bad).empty());
  EXPECT_FALSE(parse_games_mapping(builtin_games_mapping()).empty());
}

// Id 1 could be found by Steam and by Epic Games and must keep Steam's type 1. Id 2 falls to Epic
// Games because Steam game 111 is not installed. Id 3 matches on its second path, id 4 shares game
// 570 with id 1, and id 5 is never found.
TEST(AppScannerTest, EachScannerAddsItsGamesInPrecedence) {
  FixtureTree tree;
  MemoryConfigHive hive;
  tree.write("steam/config/libraryfolders.vdf",
             "\"libraryfolders\" { \"0\" { \"path\" \"" + tree.path("lib") + "\" } }");
  tree.write("lib/steamapps/appmanifest_570.acf", manifest("570", "Dota"));
  set_hive_string(hive, 1, "Software\\Epic Games\\EOS", "ModSdkMetadataDir",
                  QString::fromStdString(tree.path("epic")));
  tree.write("epic/a.item",
             "{\"DisplayName\": \"Fort\", \"InstallLocation\": \"/g/Fort\", "
             "\"LaunchExecutable\": \"Fort.exe\", \"AppName\": \"Fort\"}");
  store_entry(hive, tree.write("Games/Gen/gen.exe"));
  AppScanner::Options options;
  options.games_mapping = R"([
    {"app_id": 1, "steam_id": "570", "epic_path": "Fort/Fort.exe"},
    {"app_id": 2, "steam_id": "111", "epic_path": "Fort/Fort.exe"},
    {"app_id": 3, "other_paths": ["nothing.exe", "gen/gen.exe"]},
    {"app_id": 4, "steam_id": "570"},
    {"app_id": 5, "other_paths": ["never.exe"]}
  ])";
  options.steam_folders = {tree.path("steam")};
  options.hive = &hive;
  std::vector<std::vector<std::pair<int, int>>> lists;
  AppScanner(options).run([&](std::vector<DiscoveredApp> list) {
    std::vector<std::pair<int, int>> ids;
    for (const DiscoveredApp& record : list) ids.emplace_back(record.id.value(), record.type);
    lists.push_back(ids);
  });
  using L = std::vector<std::pair<int, int>>;
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0], (L{{1, 1}, {4, 1}}));
  // A later scanner's game is put where the mapping has it and not at the end: id 2 comes between
  // 1 and 4, and the entry for id 1 is left as Steam set it.
  EXPECT_EQ(lists[1], (L{{1, 1}, {2, 2}, {4, 1}}));
  EXPECT_EQ(lists[2], (L{{1, 1}, {2, 2}, {3, 0}, {4, 1}}));
}

// A run called off from another thread (the program ends) stops before its next scanner: the one
// under way reports its list, and no later scanner runs.
TEST(AppScannerTest, ACalledOffRunStopsBeforeItsNextScanner) {
  AppScanner::Options options;
  options.games_mapping = R"([{"app_id": 1, "steam_id": "570"}])";
  // The options hold only a pointer to the flag, so it has to outlive both runs.
  std::atomic<bool> calledOff{false};
  options.called_off = &calledOff;
  int calls = 0;
  AppScanner(options).run([&](std::vector<DiscoveredApp>) {
    ++calls;
    // Set within the first report, so the call-off arrives between two scanners at a known moment
    // and the test needs no second thread.
    calledOff = true;
  });
  EXPECT_EQ(calls, 1);
  // The flag is still set, so the second run must end without a single report.
  calls = 0;
  AppScanner(options).run([&](std::vector<DiscoveredApp>) { ++calls; });
  EXPECT_EQ(calls, 0) << "called off before it began";
}

// A hive that calls the run off as the scanner reads the name of its `at`-th uninstall entry, as
// the program's end does while a scanner goes through its entries.
class CallingOffHive : public MemoryConfigHive {
 public:
  // `at` counts from 1.
  CallingOffHive(std::atomic<bool>& calledOff, int at) : calledOff_(calledOff), at_(at) {}
  int query_value(Handle key, const QString& name, std::uint32_t* type, QByteArray* data) override {
    // Reads of other values are not counted, because the name is compared first. The flag goes up
    // before the value is handed over, so the entry being read still gets its name and can be
    // completed.
    if (name == QLatin1String("DisplayName") && ++names_ == at_) calledOff_ = true;
    return MemoryConfigHive::query_value(key, name, type, data);
  }

 private:
  // A reference to the test's flag, which is also the one in the options; it must be declared
  // before the hive.
  std::atomic<bool>& calledOff_;
  const int at_;
  int names_ = 0;
};

// Called off part-way through a scanner's entries, the run ends that scanner before its next
// entry: the entry being read when the call came is the last one found.
TEST(AppScannerTest, ACallOffPartWayStopsTheScannerBeforeItsNextEntry) {
  FixtureTree tree;
  std::atomic<bool> calledOff{false};
  CallingOffHive hive(calledOff, 3);
  // Every entry also gets a line in the mapping, so the length of the final list equals the number
  // of entries read.
  std::string mapping = "[";
  for (int i = 1; i <= 6; ++i) {
    const std::string game = "Game" + std::to_string(i);
    const std::string exe = tree.write("Games/" + game + "/" + game + ".exe");
    uninstall_entry(hive, 0, QString::fromStdString(game),
                    {{"DisplayName", QString::fromStdString(game)},
                     {"DisplayIcon", QString::fromStdString(exe)}});
    mapping += (i > 1 ? "," : "") + std::string("{\"app_id\": ") + std::to_string(i) +
               ", \"other_paths\": [\"" + game + "/" + game + ".exe\"]}";
  }
  AppScanner::Options options;
  options.games_mapping = QByteArray::fromStdString(mapping + "]");
  options.hive = &hive;
  options.called_off = &calledOff;
  std::vector<DiscoveredApp> last;
  AppScanner(options).run([&](std::vector<DiscoveredApp> list) { last = std::move(list); });
  // Entries one and two were read before the call and the third was under way. The list is still
  // reported although the scanner was stopped.
  EXPECT_EQ(last.size(), 3u) << "the three entries read before and as the call came";
}

// Each scanner asks before each entry it reads whether it is called off, and stops at the first
// yes, keeping what it found: here the answer is yes from the third question after those asked
// before the entries.
TEST(ScannerCallOffTest, EachScannerStopsBeforeItsNextEntry) {
  // Holds everything a scanner refers to and is made anew for each scan, so that files and entries
  // of one case do not reach the next.
  struct ScanFixture {
    FixtureTree tree;
    MemoryConfigHive hive;
    AbsentHive absent;
    ListedPrograms desktop;
  };
  struct Case {
    const char* scanner;
    // Makes the scanner over a fixture of six entries.
    std::function<std::unique_ptr<IScanner>(ScanFixture&)> make;
    // Questions asked before the entries (the prefix's, before its registry files are read).
    std::size_t before;
  };
  // Steam keeps its records in a map of its own, the other scanners in the one of PathScanner. The
  // static_cast holds only as long as the cases below make no other kind of scanner.
  const auto records = [](IScanner& scanner) -> std::size_t {
    if (auto* steam = dynamic_cast<SteamScanner*>(&scanner)) return steam->apps.size();
    return static_cast<PathScanner&>(scanner).apps.size();
  };
  const std::vector<Case> cases{
      {"Steam",
       [](ScanFixture& f) -> std::unique_ptr<IScanner> {
         f.tree.write("steam/config/libraryfolders.vdf",
                      "\"libraryfolders\" { \"0\" { \"path\" \"" + f.tree.path("lib") + "\" } }");
         for (int i = 1; i <= 6; ++i) {
           const std::string id = std::to_string(570 + i);
           f.tree.write("lib/steamapps/appmanifest_" + id + ".acf", manifest(id, "Game " + id));
         }
         return std::make_unique<SteamScanner>(
             std::vector<std::filesystem::path>{f.tree.path("steam")});
       },
       0},
      {"Epic Games",
       [](ScanFixture& f) -> std::unique_ptr<IScanner> {
         // The six executables are not on disk; the manifests alone make the records.
         set_hive_string(f.hive, 1, "Software\\Epic Games\\EOS", "ModSdkMetadataDir",
                         QString::fromStdString(f.tree.path("epic")));
         for (int i = 1; i <= 6; ++i) {
           const std::string n = std::to_string(i);
           f.tree.write("epic/" + n + ".item",
                        "{\"DisplayName\": \"G" + n + "\", \"InstallLocation\": \"/g/" + n +
                            "\", \"LaunchExecutable\": \"g.exe\", \"AppName\": \"G" + n + "\"}");
         }
         return std::make_unique<EpicGamesScanner>(f.hive);
       },
       0},
      {"Epic Games, a Windows prefix",
       [](ScanFixture& f) -> std::unique_ptr<IScanner> {
         const std::string prefix = make_launcher_prefix(f.tree, "pfx", true, true);
         for (int i = 1; i <= 6; ++i) {
           const std::string n = std::to_string(i);
           f.tree.write("pfx/" + std::string(kPrefixManifests) + "/" + n + ".item",
                        "{\"DisplayName\": \"G" + n + "\", \"InstallLocation\": \"C:\\\\G" + n +
                            "\", \"LaunchExecutable\": \"g.exe\", \"AppName\": \"G" + n + "\"}");
         }
         return std::make_unique<EpicGamesScanner>(f.absent,
                                                   std::vector<std::filesystem::path>{prefix});
       },
       1},
      {"generic, uninstall entries",
       [](ScanFixture& f) -> std::unique_ptr<IScanner> {
         for (int i = 1; i <= 6; ++i) {
           const std::string n = std::to_string(i);
           uninstall_entry(
               f.hive, 0, QString::fromStdString("G" + n),
               {{"DisplayName", QString::fromStdString("G" + n)},
                {"DisplayIcon", QString::fromStdString(f.tree.write("G" + n + "/g.exe"))}});
         }
         return std::make_unique<GenericScanner>(f.hive);
       },
       0},
      // The uninstall entries' trace, which has none, asks nothing.
      {"generic, executables run",
       [](ScanFixture& f) -> std::unique_ptr<IScanner> {
         for (int i = 1; i <= 6; ++i) {
           store_entry(f.hive, f.tree.write("Games/G" + std::to_string(i) + "/g.exe"));
         }
         return std::make_unique<GenericScanner>(f.hive);
       },
       0},
      {"generic, the desktop's programs",
       [](ScanFixture& f) -> std::unique_ptr<IScanner> {
         for (int i = 1; i <= 6; ++i) {
           // These programs are only listed and never written to disk, yet all six count.
           f.desktop.listed.push_back(
               {QStringLiteral("G%1").arg(i),
                QString::fromStdString(f.tree.path("G" + std::to_string(i) + "/g"))});
         }
         return std::make_unique<GenericScanner>(f.absent, GenericScanner::Places{&f.desktop, {}});
       },
       0},
      {"generic, a Windows prefix",
       [](ScanFixture& f) -> std::unique_ptr<IScanner> {
         f.tree.mkdir("pfx/dosdevices");
         // The link is made before drive_c exists; the folder appears with the first g.exe written
         // below.
         QFile::link("../drive_c", QString::fromStdString(f.tree.path("pfx/dosdevices/c:")));
         std::string reg = "WINE REGISTRY Version 2\n";
         for (int i = 1; i <= 6; ++i) {
           const std::string n = std::to_string(i);
           f.tree.write("pfx/drive_c/G" + n + "/g.exe");
           reg += "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\G" + n +
                  "] 1\n\"DisplayName\"=\"G" + n + "\"\n\"DisplayIcon\"=\"C:\\\\G" + n +
                  "\\\\g.exe\"\n";
         }
         f.tree.write("pfx/system.reg", reg);
         return std::make_unique<GenericScanner>(
             f.absent, GenericScanner::Places{nullptr, {f.tree.path("pfx")}});
       },
       1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.scanner);
    const auto scan = [&](std::function<bool()> calledOff) {
      // The fixture is declared before the scanner and so destroyed after it, which the references
      // held by the scanner need.
      ScanFixture fixture;
      const std::unique_ptr<IScanner> scanner = row.make(fixture);
      scanner->called_off = std::move(calledOff);
      scanner->scan();
      return records(*scanner);
    };
    // An empty function means that nobody calls the scan off. This first pass proves that the
    // fixture has six entries to find, without which the count of two below would say little.
    ASSERT_EQ(scan({}), 6u) << "the fixture's entries, with no call-off";
    std::size_t asked = 0;
    // With nothing asked before the entries, questions one and two are answered no, and the third,
    // before the third entry, yes: two entries are read. For a prefix one question comes earlier,
    // so the yes falls on the fourth and the result is again two.
    const std::size_t yesFrom = row.before + 3;
    EXPECT_EQ(scan([&] { return ++asked >= yesFrom; }), 2u) << "the entries read before the yes";
    // Any question after the first yes would raise the count, so this also shows that the answer
    // is passed up through nested loops without asking again.
    EXPECT_EQ(asked, yesFrom) << "it stops at the first yes";
  }
}

TEST(AppScannerTest, AFailingScannerSkipsItsListOnly) {
  FixtureTree tree;
  tree.write("steam/config/libraryfolders.vdf",
             "\"libraryfolders\" { \"0\" { \"path\" \"" + tree.path("lib") + "\" } }");
  // A steamapps "folder" that cannot be listed: a file of that name makes the listing throw.
  tree.write("lib/steamapps", "not a folder");
  AppScanner::Options options;
  options.games_mapping = R"([{"app_id": 1, "steam_id": "570"}])";
  options.steam_folders = {tree.path("steam")};
  int calls = 0;
  AppScanner(options).run([&](std::vector<DiscoveredApp>) { ++calls; });
  // All three scanners report, Steam's included, although it had nothing to list.
  EXPECT_EQ(calls, 3) << "a file named steamapps is skipped, not listed";

  // With nothing in the mapping there is nothing to look for, so the callback is not called at
  // all.
  options.games_mapping = "[]";
  calls = 0;
  AppScanner(options).run([&](std::vector<DiscoveredApp>) { ++calls; });
  EXPECT_EQ(calls, 0);

  options.games_mapping = R"([{"app_id": 1, "steam_id": "570"}])";
  ScopedCapturedLog log;
  // An exception from the callback is caught within the run and logged with its text and the
  // scanner's ID. Lines for two different IDs show that the run goes on after the first throw.
  AppScanner(options).run([&](std::vector<DiscoveredApp>) { throw std::runtime_error("full"); });
  EXPECT_EQ(
      log.writer->count(LogLevel::Error, "[AppScanner] Error during scanning with ID #1: full"),
      1u);
  EXPECT_EQ(
      log.writer->count(LogLevel::Error, "[AppScanner] Error during scanning with ID #0: full"),
      1u);
}

}  // namespace
