// Program icons from application entries and icon themes laid out in a temporary folder, and
// processes' executables from a proc tree of symbolic links.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "client/platform/linux/desktop_entries.h"
#include "client/platform/linux/desktop_entry_programs.h"
#include "client/platform/linux/desktop_program_icons.h"
#include "client/platform/linux/icon_themes.h"
#include "client/platform/linux/linux_process_table.h"

namespace {

class DesktopProgramIconsTest : public ::testing::Test {
 protected:
  DesktopProgramIconsTest() {
    const QString root = dir.path();
    // Executables.
    for (const char* name : {"bin/Run Game", "bin/tool", "bin/vector", "bin/loose", "bin/Plain",
                             "bin/iconless", "bin/tried", "bin/shadowed"}) {
      touch(name);
    }
    // Application entries: the first folder's hides the second's of the same id.
    put("a/applications/game.desktop",
        "[Desktop Entry]\nType=Application\nName=Game\nIcon=game-icon\n"
        "Exec=\"" +
            root +
            "/bin/Run Game\" --fullscreen %U\n"
            "[Desktop Action Other]\nIcon=wrong\n");
    put("a/applications/vendor/tool.desktop", "[Desktop Entry]\nName=Tool\nExec=env LANG=C A_B=1 " +
                                                  root + "/bin/tool -x\nIcon=" + root +
                                                  "/pictures/tool.png\nIcon[de]=wrong\n");
    put("a/applications/tried.desktop",
        "[Desktop Entry]\nName=Tried\nExec=launcher --run tried\nTryExec=" + root +
            "/bin/tried\nIcon=plain\n");
    put("a/applications/shadowed.desktop",
        "[Desktop Entry]\nName=Shadow\nHidden=true\nExec=" + root + "/bin/shadowed\nIcon=plain\n");
    put("b/applications/shadowed.desktop",
        "[Desktop Entry]\nName=Shadow\nExec=" + root + "/bin/shadowed\nIcon=game-icon\n");
    put("b/applications/game.desktop",
        "[Desktop Entry]\nName=Other\nExec=\"" + root + "/bin/Run Game\"\nIcon=wrong\n");
    // Themes: "custom" inherits "base"; "hicolor" is searched last.
    put("icons/custom/index.theme",
        "[Icon Theme]\nName=Custom\nInherits=base\nDirectories=32x32/apps\n"
        "[32x32/apps]\nSize=32\nType=Fixed\n");
    touch("icons/custom/32x32/apps/game-icon.png");
    put("icons/base/index.theme",
        "[Icon Theme]\nName=Base\nDirectories=scalable/apps\n"
        "[scalable/apps]\nSize=48\nType=Scalable\nMinSize=8\nMaxSize=512\n");
    touch("icons/base/scalable/apps/vector.svg");
    put("icons/hicolor/index.theme",
        "[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps,48x48/apps,64x64@2/apps\n"
        "[16x16/apps]\nSize=16\nType=Threshold\n[48x48/apps]\nSize=48\nType=Fixed\n"
        "[64x64@2/apps]\nSize=64\nScale=2\nType=Fixed\n");
    for (const char* size : {"16x16", "48x48", "64x64@2"}) {
      touch(std::string("icons/hicolor/") + size + "/apps/plain.png");
      touch(std::string("icons/hicolor/") + size + "/apps/game-icon.png");
    }
    touch("pixmaps/loose.xpm");
    touch("pictures/tool.png");

    places.application_dirs = {root + "/a/applications", root + "/b/applications"};
    places.icon_dirs = {root + "/icons"};
    places.themes = {QStringLiteral("custom")};
    places.pixmap_dirs = {root + "/pixmaps"};
    places.proc = root + "/proc";
  }
  void put(const std::string& relative, const QString& text) {
    const QString path = dir.filePath(QString::fromStdString(relative));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  void put(const std::string& relative, const char* text) {
    put(relative, QString::fromUtf8(text));
  }
  void touch(const std::string& relative) { put(relative, QString()); }
  QString at(const QString& relative) const {
    return relative.isEmpty() ? QString() : dir.filePath(relative);
  }

  QTemporaryDir dir;
  DesktopProgramIcons::Places places;
};

TEST_F(DesktopProgramIconsTest, TheEntrysIconThenTheProgramsOwnNameInTheThemes) {
  DesktopProgramIcons icons(places);
  struct Case {
    const char* executable;
    int size;
    const char* file;  // relative to the folder; empty: none
  };
  const Case cases[] = {
      // The user's theme first: its only size wins over a nearer one in a later theme.
      {"bin/Run Game", 16, "icons/custom/32x32/apps/game-icon.png"},
      // An absolute picture file named by the entry (env and its assignments skipped).
      {"bin/tool", 48, "pictures/tool.png"},
      // The entry found by its TryExec program; sizes: exact, within the threshold, nearest.
      {"bin/tried", 16, "icons/hicolor/16x16/apps/plain.png"},
      {"bin/tried", 18, "icons/hicolor/16x16/apps/plain.png"},
      {"bin/tried", 40, "icons/hicolor/48x48/apps/plain.png"},
      // A folder of doubled pixels serves the size it really holds.
      {"bin/tried", 128, "icons/hicolor/64x64@2/apps/plain.png"},
      // No entry: an icon named like the program, in an inherited theme or lower-cased.
      {"bin/vector", 256, "icons/base/scalable/apps/vector.svg"},
      {"bin/Plain", 48, "icons/hicolor/48x48/apps/plain.png"},
      // Loose pictures come last.
      {"bin/loose", 32, "pixmaps/loose.xpm"},
      // A hidden entry hides the later folder's entry of the same id.
      {"bin/shadowed", 48, ""},
      {"bin/iconless", 48, ""},
      {"bin/missing", 48, ""},
  };
  for (const Case& c : cases) {
    int error = 0;
    const QString file =
        icons.executable_icon_file(dir.filePath(QString::fromUtf8(c.executable)), c.size, error);
    EXPECT_EQ(file, at(QString::fromUtf8(c.file))) << c.executable << " " << c.size;
    if (file.isEmpty()) {
      EXPECT_EQ(error, ENOENT) << c.executable;
    }
  }
}

// Sizes and scales of an index.theme that no picture has, as any theme may write them (the
// user's own ones too): their folders rank behind every real one, with no size arithmetic
// wrapping around.
TEST_F(DesktopProgramIconsTest, SizesBeyondAnyIconNeverRankFirst) {
  struct Case {
    const char* theme;
    const char* huge_group;  // the keys of the folder "huge"
    const char* real;        // the other folder, "<n>x<n>", of that size and fixed
  };
  const Case cases[] = {
      {"largest-int", "Size=2147483647\nType=Threshold\n", "32x32"},
      {"largest-int-doubled", "Size=2147483647\nScale=2\nType=Fixed\n", "128x128"},
      {"wraps-to-negative", "Size=1073741848\nScale=2\nType=Fixed\n", "16x16"},
      {"huge-scale", "Size=48\nScale=2147483647\nType=Fixed\n", "256x256"},
  };
  for (const Case& c : cases) {
    const std::string theme = std::string("icons/") + c.theme;
    const std::string size = std::string(c.real).substr(0, std::string(c.real).find('x'));
    put(theme + "/index.theme", QStringLiteral("[Icon Theme]\nName=T\nDirectories=huge,%1\n"
                                               "[huge]\n%2[%1]\nSize=%3\nType=Fixed\n")
                                    .arg(QString::fromUtf8(c.real), QString::fromUtf8(c.huge_group),
                                         QString::fromStdString(size)));
    touch(theme + "/huge/app.png");
    touch(theme + "/" + c.real + "/app.png");
    IconThemes themes(places.icon_dirs, {QString::fromUtf8(c.theme)}, {});
    EXPECT_EQ(themes.find(QStringLiteral("app"), 48).toStdString(),
              at(QString::fromStdString(theme + "/" + c.real + "/app.png")).toStdString());
  }
}

TEST_F(DesktopProgramIconsTest, IconNamesNeverLeaveTheThemes) {
  put("a/applications/escape.desktop", "[Desktop Entry]\nName=Escape\nExec=" + dir.path() +
                                           "/bin/iconless\nIcon=../../pictures/tool\n");
  DesktopProgramIcons icons(places);
  int error = 0;
  EXPECT_EQ(icons.executable_icon_file(dir.filePath(QStringLiteral("bin/iconless")), 48, error),
            QString());
}

// The desktop's settings name the user's theme; it is searched, with what it inherits, before
// "hicolor".
TEST_F(DesktopProgramIconsTest, TheUsersThemeFromTheDesktopsSettings) {
  const QStringList config = {dir.filePath(QStringLiteral("home-config")),
                              dir.filePath(QStringLiteral("etc-xdg"))};
  struct Case {
    const char* desktop;
    std::vector<std::pair<const char*, const char*>> files;  // relative path, content
    const char* theme;
  };
  const Case cases[] = {
      {"GNOME", {}, ""},
      {"GNOME",
       {{"etc-xdg/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=custom\n"}},
       "custom"},
      // The user's folder first; GTK 4's file before GTK 3's.
      {"GNOME",
       {{"home-config/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name = Mine\n"},
        {"etc-xdg/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=System\n"}},
       "Mine"},
      {"GNOME",
       {{"etc-xdg/gtk-4.0/settings.ini", "[Settings]\ngtk-icon-theme-name=\"Four\"\n"},
        {"home-config/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=Three\n"}},
       "Four"},
      // KDE's own setting on KDE, GTK's elsewhere.
      {"ubuntu:KDE",
       {{"home-config/kdeglobals", "[General]\nTheme=wrong\n[Icons]\nTheme=breeze\n"},
        {"home-config/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=Adwaita\n"}},
       "breeze"},
      {"XFCE",
       {{"home-config/kdeglobals", "[Icons]\nTheme=breeze\n"},
        {"home-config/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=Adwaita\n"}},
       "Adwaita"},
      {"", {{"home-config/kdeglobals", "[Icons]\nTheme=breeze\n"}}, "breeze"},
      // A value that could lead out of the theme folders names no theme.
      {"GNOME",
       {{"home-config/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=../../pictures\n"},
        {"etc-xdg/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=custom\n"}},
       "custom"},
      {"GNOME", {{"home-config/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=..\n"}}, ""},
      {"GNOME", {{"home-config/gtk-3.0/settings.ini", "gtk-icon-theme-name=custom\n"}}, ""},
  };
  for (const Case& c : cases) {
    for (const QString& folder : config) QDir(folder).removeRecursively();
    for (const auto& [path, text] : c.files) put(path, text);
    EXPECT_EQ(IconThemes::configured_theme(config, QString::fromUtf8(c.desktop)),
              QString::fromUtf8(c.theme))
        << c.desktop << " " << (c.files.empty() ? "" : c.files.front().second);
  }

  // The theme it names (with its parent) comes before "hicolor": the program's own icon is the
  // user's theme's.
  for (const QString& folder : config) QDir(folder).removeRecursively();
  put("home-config/gtk-4.0/settings.ini", "[Settings]\ngtk-icon-theme-name=custom\n");
  put("icons/custom/32x32/apps/plain.png", "");
  places.themes = {IconThemes::configured_theme(config, QStringLiteral("GNOME"))};
  ASSERT_EQ(places.themes, QStringList{QStringLiteral("custom")});
  DesktopProgramIcons icons(places);
  int error = 0;
  EXPECT_EQ(icons.executable_icon_file(dir.filePath(QStringLiteral("bin/Plain")), 48, error),
            at(QStringLiteral("icons/custom/32x32/apps/plain.png")));
  EXPECT_EQ(icons.executable_icon_file(dir.filePath(QStringLiteral("bin/vector")), 48, error),
            at(QStringLiteral("icons/base/scalable/apps/vector.svg")));
  // A theme named by a path is never read, also when it is given.
  places.themes = {QStringLiteral("../pictures")};
  put("pictures/index.theme", "[Icon Theme]\nName=Out\nDirectories=.\n[.]\nSize=48\n");
  DesktopProgramIcons outside(places);
  EXPECT_EQ(outside.executable_icon_file(dir.filePath(QStringLiteral("bin/tool")), 48, error),
            at(QStringLiteral("pictures/tool.png")));
  EXPECT_EQ(IconThemes(places.icon_dirs, {QStringLiteral("../pictures")}, {})
                .find(QStringLiteral("tool"), 48),
            QString());
}

TEST_F(DesktopProgramIconsTest, ProcessesExecutablesComeFromTheirLinks) {
  const QString proc = dir.filePath(QStringLiteral("proc"));
  const QString long_path =
      QStringLiteral("/") + QString(3000, QLatin1Char('d')) + QStringLiteral("/game");
  struct Link {
    const char* pid;
    QString target;
  };
  const Link links[] = {{"100", dir.filePath(QStringLiteral("bin/Run Game"))},
                        {"102", long_path},
                        {"103", QStringLiteral("/usr/bin/replaced (deleted)")}};
  for (const Link& link : links) {
    ASSERT_TRUE(QDir().mkpath(proc + "/" + link.pid));
    ASSERT_TRUE(QFile::link(link.target, proc + "/" + link.pid + "/exe"));
  }
  ASSERT_TRUE(QDir().mkpath(proc + "/101"));  // a process whose executable cannot be read

  DesktopProgramIcons icons(places);
  using Lookup = ProgramIcons::ProcessLookup;
  struct Case {
    uint32_t pid;
    Lookup lookup;
    QString path;
    int error;
  };
  const Case cases[] = {
      {100, Lookup::found, dir.filePath(QStringLiteral("bin/Run Game")), 0},
      {102, Lookup::found, long_path, 0},
      {103, Lookup::found, QStringLiteral("/usr/bin/replaced"), 0},
      {101, Lookup::no_path, {}, ENOENT},
      {104, Lookup::cannot_open, {}, ESRCH},
      {0, Lookup::cannot_open, {}, ESRCH},
  };
  for (const Case& c : cases) {
    QString path;
    int error = 0;
    EXPECT_EQ(icons.process_executable(c.pid, path, error), c.lookup) << c.pid;
    EXPECT_EQ(path, c.path) << c.pid;
    EXPECT_EQ(error, c.error) << c.pid;
  }
}

TEST_F(DesktopProgramIconsTest, ProductNamesAreTheNamesOfTheSameEntries) {
  LinuxProcessTable table(places.proc, places.application_dirs);
  const std::pair<const char*, const char*> cases[] = {
      {"bin/Run Game", "Game"}, {"bin/tool", "Tool"}, {"bin/tried", "Tried"},
      {"bin/shadowed", ""},     {"bin/iconless", ""},
  };
  for (const auto& [executable, name] : cases) {
    EXPECT_EQ(table.product_name(dir.filePath(QString::fromUtf8(executable))),
              QString::fromUtf8(name))
        << executable;
  }
}

// The desktop's programs for the scan of installed games: each visible entry's name with the
// executable file its Exec line starts, a bare program through the search path; entries whose
// program is no executable here are left out.
TEST_F(DesktopProgramIconsTest, TheDesktopsProgramsAreItsEntriesExecutables) {
  QFile::setPermissions(dir.filePath("bin/Run Game"), QFile::ReadOwner | QFile::ExeOwner);
  put("a/applications/shell.desktop", "[Desktop Entry]\nName=Shell\nExec=sh -c true\n");
  DesktopEntryPrograms desktop(places.application_dirs);
  std::vector<std::pair<QString, QString>> listed;
  for (const DesktopPrograms::Program& program : desktop.programs()) {
    listed.emplace_back(program.name, program.executable);
  }
  const QString shell = QFileInfo(QStandardPaths::findExecutable("sh")).absoluteFilePath();
  ASSERT_FALSE(shell.isEmpty());
  // "Tool" and "Shadow" start files that are not executable, "Tried" a launcher that is not
  // there; the second folder's "game" is hidden by the first's.
  EXPECT_EQ(listed, (std::vector<std::pair<QString, QString>>{
                        {"Game", dir.filePath("bin/Run Game")}, {"Shell", shell}}));
}

TEST(DesktopEntryExec, TheProgramIsTheFirstWordAfterEnv) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/game %U", "/usr/bin/game"},
      {"\"/opt/My Game/run\" --x", "/opt/My Game/run"},
      {"\"/opt/a \\\"b\\\"/run\"", "/opt/a \"b\"/run"},
      // The value's escapes are undone first: a blank made by "\s" needs quotes too.
      {"\"/opt/My\\sGame/run\"", "/opt/My Game/run"},
      {"/opt/My\\sGame/run", "/opt/My"},
      {"env LANG=C WINEPREFIX=/x wine game.exe", "wine"},
      {"/usr/bin/env A=1 /usr/bin/game", "/usr/bin/game"},
      {"  game  ", "game"},
      {"env A=1", ""},
      {"", ""},
  };
  for (const auto& [exec, program] : cases) {
    EXPECT_EQ(DesktopEntries::exec_program(QString::fromUtf8(exec)), QString::fromUtf8(program))
        << exec;
  }
}

}  // namespace
