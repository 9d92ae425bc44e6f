// Saves a picture of the display's primary screen to a PNG file at a fixed interval, until it is
// ended or the display goes away. Each picture replaces the last one whole (written beside it,
// then renamed), so a reader never sees half a file.
//
//   velquor-screen-grab <out.png> [interval-ms]
#include <QGuiApplication>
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
  const auto grab = [&target] {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !screen->grabWindow(0).save(&file, "PNG") ||
        !file.commit()) {
      std::fprintf(stderr, "velquor-screen-grab: cannot write %s\n", qPrintable(target));
    }
  };
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, grab);
  timer.start(interval);
  grab();
  return application.exec();
}
