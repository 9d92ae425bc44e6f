// Saves a picture of the display's primary screen to a PNG file at a fixed interval, until it is
// ended or the display goes away. Each picture replaces the last one whole (written beside it,
// then renamed), so a reader never sees half a file. A screen that has not changed since the
// last picture written is not written again while the file is there: the file stays as it was.
// The pictures are compressed with zlib's fastest level, about half the time of its default.
//
//   velquor-screen-grab <out.png> [interval-ms]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velquor-screen-grab <out.png> [interval-ms]\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QString target = QString::fromLocal8Bit(argv[1]);
  const int interval = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 2000;
  if (interval <= 0) {
    std::fprintf(stderr, "velquor-screen-grab: the interval must be a positive number of ms\n");
    return 2;
  }
  // Qt's PNG writer takes zlib's level from the quality: (100 - quality) * 9 / 91, here 1.
  constexpr int kFastestPngQuality = 85;
  QImage written;
  const auto grab = [&target, &written] {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QImage picture = screen->grabWindow(0).toImage();
    if (picture.isNull() || (picture == written && QFile::exists(target))) return;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG", kFastestPngQuality) ||
        !file.commit()) {
      std::fprintf(stderr, "velquor-screen-grab: cannot write %s\n", qPrintable(target));
      return;
    }
    written = picture;
  };
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, grab);
  timer.start(interval);
  grab();
  return application.exec();
}
