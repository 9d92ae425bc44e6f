// The executable-icon and process-icon providers over the simulated platform's program icons.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "client/icons/icon_image_provider.h"
#include "client/icons/process_icon_image_provider.h"
#include "client/platform/sim/sim_program_icons.h"
#include "tests/client/icons/icons_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

// Gives each test its own simulated platform with one case of each kind: a PNG icon, an SVG icon,
// an undecodable file, a process with an icon, one without, and one whose name cannot be read. The
// default icon is 16 pixels wide and the game icon 32, so the size of a returned pixmap tells
// which picture was loaded.
class ProgramIconProvidersTest : public ::testing::Test {
 protected:
  ProgramIconProvidersTest() {
    write(QStringLiteral("game.png"), icons_test::png(32, Qt::green));
    write(QStringLiteral("default.png"), icons_test::png(16, Qt::gray));
    write(QStringLiteral("tool.svg"),
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
<rect width="10" height="10" fill="#ff0000"/></svg>)");
    // The file exists but does not decode, which makes the load fail with EILSEQ and not with the
    // ENOENT of an unknown program.
    write(QStringLiteral("broken.png"), "not a picture");
    icons.icon_files[QStringLiteral("/opt/My Game/game")] = file(QStringLiteral("game.png"));
    icons.icon_files[QStringLiteral("/usr/bin/tool")] = file(QStringLiteral("tool.svg"));
    icons.icon_files[QStringLiteral("/usr/bin/broken")] = file(QStringLiteral("broken.png"));
    icons.processes[100] = QStringLiteral("/opt/My Game/game");
    // This path has no entry in icon_files, so the process is found and only its icon is missing.
    icons.processes[101] = QStringLiteral("/usr/bin/iconless");
    // Process 102 fails at the reading of its name, with EACCES, while an id in neither
    // collection, such as 999, fails earlier with ESRCH.
    icons.unreadable.insert(102);
    files.set_program_icons(&icons);
    processes.set_program_icons(&icons);
    files.set_default_icon_resource(file(QStringLiteral("default.png")));
    processes.set_default_icon_resource(file(QStringLiteral("default.png")));
  }
  // ASSERT_TRUE needs a function returning void and leaves only that function, so after a failed
  // open the constructor still goes on with the remaining files.
  void write(const QString& name, const QByteArray& bytes) {
    QFile out(dir.filePath(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  QString file(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  ScopedCapturedLog log;
  // Declared before both providers, which are given its address; members are destroyed in reverse
  // order, so the icons outlive them.
  SimProgramIcons icons;
  IconImageProvider files;
  ProcessIconImageProvider processes;
};

TEST_F(ProgramIconProvidersTest, ExecutablesGetTheirDesktopIconOrTheDefault) {
  EXPECT_EQ(files.imageType(), QQuickImageProvider::Pixmap);
  struct Case {
    QString id;
    // A side that is not positive becomes 64 on its own: (48, 0) gives the target (48, 64), and
    // the default QSize of (-1, -1) gives (64, 64).
    QSize requested;
    QSize pixmap;    // (16, 16): the default icon
    QSize reported;  // invalid: left untouched
    std::string warning;
  };
  const QString enoent = QString::number(ENOENT);
  // The first two rows name the same file, once percent-encoded and once with a plain space, and
  // both must find its icon.
  const Case cases[] = {
      // A picture keeps its own size; the target size is what is reported.
      {QStringLiteral("/opt/My%20Game/game"), {}, {32, 32}, {64, 64}, {}},
      {QStringLiteral("/opt/My Game/game"), {48, 0}, {32, 32}, {48, 64}, {}},
      // A drawing is rendered at the target size.
      {QStringLiteral("/usr/bin/tool"), {24, 40}, {24, 40}, {24, 40}, {}},
      {QStringLiteral("/usr/bin/tool"), {}, {64, 64}, {64, 64}, {}},
      {QStringLiteral("/usr/bin/unknown"), {}, {16, 16}, {},
       "Loading the /usr/bin/unknown icon failed: " + std::to_string(ENOENT)},
      {QStringLiteral("/usr/bin/broken"), {}, {16, 16}, {},
       "Loading the /usr/bin/broken icon failed: " + std::to_string(EILSEQ)},
  };
  for (const Case& c : cases) {
    // Without this a warning from an earlier row would fail the quiet rows or satisfy a later one.
    log.writer->lines.clear();
    // Starts as an invalid size, so a provider that leaves it alone on the default icon matches
    // the empty size in the table.
    QSize reported;
    const QPixmap pixmap = files.requestPixmap(c.id, &reported, c.requested);
    EXPECT_EQ(pixmap.size(), c.pixmap) << c.id.toStdString();
    EXPECT_EQ(reported, c.reported) << c.id.toStdString();
    if (c.warning.empty()) {
      EXPECT_TRUE(log.writer->lines.empty()) << c.id.toStdString();
    } else {
      EXPECT_TRUE(log.writer->contains(LogLevel::Warning, c.warning)) << c.id.toStdString();
    }
  }
  // One number is asked for per lookup: 24 for the target (24, 40), 48 for (48, 64) and 64 for the
  // rest. The heights 40 and, in the second row, 64 are not used; the set merges repeats.
  EXPECT_EQ(icons.asked_sizes, (std::set<int>{24, 48, 64}));
}

TEST_F(ProgramIconProvidersTest, ProcessesGetTheIconOfTheirExecutable) {
  EXPECT_EQ(processes.imageType(), QQuickImageProvider::Pixmap);
  struct Case {
    QString id;
    QSize pixmap;  // null: no pixmap; (16, 16): the default icon
    // Checked only where line is not empty; in the quiet rows it is a filler.
    LogLevel level;
    std::string line;  // empty: nothing logged
  };
  // A missing slash or an empty number is logged as an invalid id, while text that is no number
  // and a negative number give no pixmap without a line. From a usable number on, every failure
  // ends in the default icon.
  const Case cases[] = {
      // The text after the "/" does not matter.
      {QStringLiteral("100/a"), {32, 32}, LogLevel::Error, {}},
      {QStringLiteral("100/something else"), {32, 32}, LogLevel::Error, {}},
      {QStringLiteral("100"), {}, LogLevel::Error, "[ProcessIcon] Invalid id: 100"},
      {QStringLiteral("/100"), {}, LogLevel::Error, "[ProcessIcon] Invalid id: /100"},
      {QStringLiteral("abc/x"), {}, LogLevel::Error, {}},
      {QStringLiteral("-1/x"), {}, LogLevel::Error, {}},
      {QStringLiteral("999/x"), {16, 16}, LogLevel::Error,
       "[ProcessIcon] Cannot open process 999: error " + std::to_string(ESRCH)},
      {QStringLiteral("102/x"), {16, 16}, LogLevel::Error,
       "[ProcessIcon] Cannot get full name of process 102: error " + std::to_string(EACCES)},
      // An executable without an icon: the default icon, quietly.
      {QStringLiteral("101/x"), {16, 16}, LogLevel::Error, {}},
  };
  for (const Case& c : cases) {
    log.writer->lines.clear();
    // A size no provider would report, and also not the (-1, -1) of a default QSize, so even a
    // reset of the argument would show.
    QSize reported(-5, -5);
    const QPixmap pixmap = processes.requestPixmap(c.id, &reported, QSize());
    EXPECT_EQ(pixmap.isNull(), c.pixmap.isEmpty()) << c.id.toStdString();
    if (!c.pixmap.isEmpty()) {
      EXPECT_EQ(pixmap.size(), c.pixmap) << c.id.toStdString();
    }
    // Only a process with an icon of its own reports a size, and that is the 64 pixel target
    // although the pixmap is 32 wide. The default icon and a refused id leave the argument as it
    // was.
    EXPECT_EQ(reported, c.pixmap == QSize(32, 32) ? QSize(64, 64) : QSize(-5, -5))
        << c.id.toStdString();
    if (c.line.empty()) {
      EXPECT_TRUE(log.writer->lines.empty()) << c.id.toStdString();
    } else {
      EXPECT_TRUE(log.writer->contains(c.level, c.line)) << c.id.toStdString();
    }
  }
}

TEST_F(ProgramIconProvidersTest, AMissingDefaultIconGivesNothingAndIsLoggedEachTime) {
  files.set_default_icon_resource(file(QStringLiteral("missing.png")));
  processes.set_default_icon_resource(file(QStringLiteral("missing.png")));
  // The second round shows that a failed load is not remembered silently. The two providers word
  // their errors differently, so each text is expected twice and not four times.
  for (int round = 0; round < 2; ++round) {
    // The null size pointer is part of the check: a caller may decline the reported size.
    EXPECT_TRUE(files.requestPixmap(QStringLiteral("/usr/bin/unknown"), nullptr, {}).isNull());
    EXPECT_TRUE(processes.requestPixmap(QStringLiteral("999/x"), nullptr, {}).isNull());
  }
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Could not load default icon"), 2u);
  EXPECT_EQ(log.writer->count(LogLevel::Error, "[ProcessIcon] Could not load default process icon"),
            2u);
}

// The ids are ones the fixture does have a 32 pixel icon for, so a 16 pixel result shows that
// providers without set_program_icons fall back to the default.
TEST_F(ProgramIconProvidersTest, WithoutTheProgramIconsEverythingGetsTheDefaultIcon) {
  IconImageProvider bare_files;
  ProcessIconImageProvider bare_processes;
  bare_files.set_default_icon_resource(file(QStringLiteral("default.png")));
  bare_processes.set_default_icon_resource(file(QStringLiteral("default.png")));
  EXPECT_EQ(bare_files.requestPixmap(QStringLiteral("/opt/My Game/game"), nullptr, {}).size(),
            QSize(16, 16));
  EXPECT_EQ(bare_processes.requestPixmap(QStringLiteral("100/x"), nullptr, {}).size(),
            QSize(16, 16));
}

}  // namespace
