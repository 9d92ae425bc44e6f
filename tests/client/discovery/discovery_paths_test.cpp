/*
 * Checks the path and text helpers that discovery rests on: suffix patterns, normalized path keys,
 * sibling files, file URIs and the key-values parser. Most cases are plain text against an
 * expected answer; only the sibling test touches real files, through FixtureTree. Windows and
 * POSIX spellings are mixed on purpose, since the path type has to treat both alike.
 */
#include <gtest/gtest.h>

#include "client/discovery/key_values.h"
#include "client/discovery/normalized_path.h"
#include "tests/client/discovery/discovery_fixture.h"
#include "tests/client/support/log_capture.h"

namespace {

using scanner_helper::NormalizedPath;
using scanner_helper::NormalizedPathHash;
using scanner_helper::parse_key_values;
using scanner_helper::path_matches_suffix;
using scanner_helper::sibling_file_matches;

NormalizedPath np(const char* text) { return NormalizedPath(std::string_view(text)); }

TEST(PathMatchesSuffix, PatternsFromTheEnd) {
  const NormalizedPath path = np("c:\\games\\foo\\foo.exe");
  struct Case {
    const char* pattern;
    bool match;
  };
  // Whole components are compared from the end, so "games\\foo.exe" fails on the folder between. A
  // star may stand for nothing, as in "foo*.exe", but the parts around it may not overlap: "fo"
  // and "oo.exe" need 8 characters and "foo.exe" has 7. An empty pattern, or one longer than the
  // path, does not match.
  const Case cases[] = {
      {"foo\\foo.exe", true},
      {"*\\foo.exe", true},
      {"*.exe", true},
      {"f*o.exe", true},
      {"foo*.exe", true},
      {"fo*oo.exe", false},
      {"c:\\games\\foo\\foo.exe", true},
      {"bar\\foo.exe", false},
      {"games\\foo.exe", false},
      {"FOO/Foo.EXE", true},
      {"", false},
      {"x\\c:\\games\\foo\\foo.exe", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(path_matches_suffix(path, np(c.pattern)), c.match) << c.pattern;
  }
  // Capturing starts only here, so the count covers just this pattern. The message names the
  // component with the stars, not the whole pattern.
  ScopedCapturedLog log;
  EXPECT_FALSE(path_matches_suffix(path, np("a*b*c\\foo.exe")));
  EXPECT_EQ(log.writer->count(LogLevel::Error,
                              "Multiple '*' characters are not supported in suffix: a*b*c"),
            1u);
}

// A pattern that begins with a separator is tied to the root, whatever the drive: c: and d: both
// match, while an extra folder before "games" does not. A trailing separator is significant and
// stops "games\\" from matching a path that ends in "games".
TEST(PathMatchesSuffix, RootsAndTrailingSeparators) {
  EXPECT_TRUE(path_matches_suffix(np("c:\\games\\foo.exe"), np("\\games\\foo.exe")));
  EXPECT_TRUE(path_matches_suffix(np("d:\\games\\foo.exe"), np("\\games\\foo.exe")));
  EXPECT_TRUE(path_matches_suffix(np("/games/foo.exe"), np("\\games\\foo.exe")));
  EXPECT_FALSE(path_matches_suffix(np("c:\\x\\games\\foo.exe"), np("\\games\\foo.exe")));
  EXPECT_FALSE(path_matches_suffix(np("c:\\games"), np("games\\")));
}

TEST(NormalizedPathTest, KeysIgnoreCaseAndSeparatorKindButKeepTheRealPath) {
  const NormalizedPath a = np("C:/Program Files/Game.EXE");
  const NormalizedPath b = np("c:\\Program Files\\game.exe");
  EXPECT_EQ(a.text(), "c:/program files/game.exe");
  EXPECT_EQ(a, b);
  // Equal keys must hash alike, or lookups in hashed containers would miss them.
  EXPECT_EQ(NormalizedPathHash()(a), NormalizedPathHash()(b));
  EXPECT_EQ(a.path().string(), "C:/Program Files/Game.EXE");
  // Doubled separators collapse, but a "." component is kept and makes a different key.
  EXPECT_FALSE(np("c:\\games\\.\\x") == np("c:\\games\\x"));
  EXPECT_EQ(np("c:\\a\\\\b"), np("c:\\a\\b"));
  EXPECT_EQ((np("/games/foo") / "Bin/x.exe").path().string(), "/games/foo/Bin/x.exe");
  // An absolute right-hand side replaces the left one, as with std::filesystem paths.
  EXPECT_EQ((np("/games/foo") / "/other/y.exe").path().string(), "/other/y.exe");
  EXPECT_EQ(np("/games/foo/x.exe").parent().path().string(), "/games/foo");
  EXPECT_EQ(np("/x.exe").parent().path().string(), "/");
}

TEST(NormalizedPathTest, APathStaysInsideItsFolderWithoutRootDriveOrParent) {
  // The check goes by the text alone: any ".." component is refused, even in "a\\..\\b", which
  // would end up inside again. Dots within a name, as in "a..b", are harmless. "c:x.exe" has no
  // root, but its drive is enough to refuse it.
  const std::pair<const char*, bool> cases[] = {
      {"Game/Bin/game.exe", true},     {"game.exe", true},         {"", true},
      {"./a/b", true},                 {"a..b/c", true},           {"/opt/game", false},
      {R"(\\server\share)", false},    {R"(C:\Games\x.exe)", false}, {"c:x.exe", false},
      {"..", false},                   {"a/../../etc", false},     {R"(a\..\b)", false},
  };

  for (const auto& [text, inside] : cases) EXPECT_EQ(np(text).stays_inside(), inside) << text;
}

TEST(SiblingFileMatches, AsksTheRealFolder) {
  FixtureTree tree;
  tree.write("games/launcher.exe");
  const NormalizedPath key(std::string_view(tree.path("games/launcher.exe")));
  // The folder fits the pattern, but Game.exe does not exist yet; the same call succeeds once the
  // file is written.
  EXPECT_FALSE(sibling_file_matches(key, np("games\\Game.exe")));
  tree.write("games/Game.exe");
  EXPECT_TRUE(sibling_file_matches(key, np("games\\Game.exe")));
  EXPECT_FALSE(sibling_file_matches(key, np("games\\game.exe"))) << "file names keep their case";
  // Game.exe exists by now, so it is the folder name that fails here.
  EXPECT_FALSE(sibling_file_matches(key, np("other\\Game.exe")));
}

TEST(FileUri, AbsolutePathsAreEncoded) {
  EXPECT_EQ(scanner_helper::to_file_uri("/games/My Game/x.exe"), "file:///games/My%20Game/x.exe");
  // A relative path gives empty text, not a partial URI.
  EXPECT_EQ(scanner_helper::to_file_uri("relative/x.exe"), "");
}

TEST(KeyValues, ObjectsAttributesEscapesAndConditions) {
  // Covers doubled backslashes, escaped quotes, bare words and a comment in one text. Entries
  // whose condition does not hold vanish, objects included, so the expectations fit a Linux build.
  const auto parsed = parse_key_values(R"(// libraries
"libraryfolders"
{
  "0"
  {
    "path"    "C:\\Program Files (x86)\\Steam"
    "label"   ""
    "apps" { "570" "123" }
  }
  "1" { path /mnt/games "note" "say \"hi\"" }
  "win" "yes" [$WIN32]
  "linux" "yes" [$LINUX]
  "gone" [!$POSIX] { "a" "b" }
  #include "other.vdf"
}
)",
                                       nullptr);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->name, "libraryfolders");
  // Only "0" and "1" remain: "gone" is dropped by its condition and the #include line adds no
  // child. The check is fatal because the lines below index into the children.
  ASSERT_EQ(parsed->children.size(), 2u);
  EXPECT_EQ(*parsed->children[0].attribute("path"), "C:\\Program Files (x86)\\Steam");
  EXPECT_EQ(*parsed->children[0].children[0].attribute("570"), "123");
  EXPECT_EQ(*parsed->children[1].attribute("path"), "/mnt/games");
  EXPECT_EQ(*parsed->children[1].attribute("note"), "say \"hi\"");
  EXPECT_EQ(parsed->attribute("win"), nullptr);
  EXPECT_NE(parsed->attribute("linux"), nullptr);
}

TEST(KeyValues, MalformedTextIsRefused) {
  const char* cases[] = {
      "\"a\" { \"b\" \"c\"",  // unterminated object
      "\"a\" \"b",            // unterminated string
      "}",                    // stray brace
      "\"a\"",                // key without value
      "\"a\" }",              // value missing before the brace
  };
  for (const char* text : cases) {
    // A fresh string for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(parse_key_values(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // The braces balance and each key has its object, so the depth of 100 is the only reason to
  // refuse this text.
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += "\"a\" {";
  for (int i = 0; i < 100; ++i) deep += "}";
  EXPECT_FALSE(parse_key_values(deep, nullptr));
}

}  // namespace
