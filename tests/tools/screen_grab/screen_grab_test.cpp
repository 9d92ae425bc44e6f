// velquor-screen-grab on a display of the test's own: a screen that stands still is not written
// again (the file stays as it was, not rewritten every interval), a changed one is, whole.
#include <sys/stat.h>

#include <QColor>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class Plain : public QRasterWindow {
 public:
  QColor colour = Qt::darkCyan;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(QRect(QPoint(), size()), colour);
  }
};

// The file's inode: each picture is written beside the file and renamed over it.
std::optional<ino_t> inode_of(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return info.st_ino;
}

// Lets the window draw while the grabber runs, until `done` holds or `ms` have passed.
bool spin_until(const std::function<bool()>& done, int ms) {
  QDeadlineTimer limit(ms);
  while (!limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (done()) return true;
  }
  return done();
}

bool shows(const QString& path, const QPoint& at, const QColor& colour) {
  const QImage picture(path);
  return !picture.isNull() && picture.rect().contains(at) && picture.pixelColor(at) == colour;
}

TEST(ScreenGrab, WritesTheScreenOnlyWhenItChanged) {
  Plain window;
  window.setFlags(Qt::FramelessWindowHint);
  window.setGeometry(0, 0, 200, 150);
  window.show();
  const QPoint inside(100, 75);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString target = folder.filePath(QStringLiteral("screen.png"));
  QProcess grabber;
  grabber.start(QStringLiteral(VQ_SCREEN_GRAB), {target, QStringLiteral("100")});
  ASSERT_TRUE(grabber.waitForStarted(10000));

  ASSERT_TRUE(spin_until([&] { return shows(target, inside, window.colour); }, 15000))
      << "the window never showed in the picture";
  const std::optional<ino_t> still = inode_of(target);
  ASSERT_TRUE(still);
  // Ten intervals of a screen that stands still.
  spin_until([] { return false; }, 1000);
  EXPECT_EQ(inode_of(target), still) << "a screen that did not change was written again";

  window.colour = Qt::darkMagenta;
  window.update();
  EXPECT_TRUE(spin_until([&] { return shows(target, inside, window.colour); }, 10000))
      << "the changed screen was not written";
  EXPECT_NE(inode_of(target), still);

  grabber.terminate();
  grabber.waitForFinished(5000);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
