// Draws the program's icon for the desktop's icon theme: one PNG per size in
// <out-dir>/<N>x<N>/apps/<name>.png. A rounded square in the program's dark slate with a red
// chevron rising from its lower left, the mark of a route that gets there sooner.
//
//   velquor-app-icon <out-dir> <name> <size>...
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

// Painting into an image needs no application object and no display: the build runs this
// wherever it builds.

namespace {

QImage draw_icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);

  QLinearGradient ground(0, 0, 0, 64);
  ground.setColorAt(0, QColor(40, 46, 58));
  ground.setColorAt(1, QColor(18, 21, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);

  // The chevron: two strokes meeting at the top right, the way a "V" turned on its side would.
  QPainterPath mark;
  mark.moveTo(15, 20);
  mark.lineTo(32, 46);
  mark.lineTo(50, 16);
  QPen pen(QColor(236, 64, 70), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: velquor-app-icon <out-dir> <name> <size>...\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) {
      std::fprintf(stderr, "velquor-app-icon: bad size %s\n", argv[i]);
      return 2;
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
    QDir().mkpath(folder);
    const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
    if (!draw_icon(size).save(file, "PNG")) {
      std::fprintf(stderr, "velquor-app-icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
