// Draws the pages' raster pictures at build time: the optimize button's banners of the
// connection bar (the home page's pair and the connections page's four, full and compact), the
// home and help pages' pictures, and the traffic shaper's system-process mark, product mark,
// optimized-row background and the drawer's small spinner.
//
//   page_assets <out-dir>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <cstdio>

#include "home_pictures.h"
#include "picture_files.h"

namespace {

QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A near-black banner, a little lighter when hovered.
void fill_base(QPainter& p, const QSizeF& size, bool hover) {
  QLinearGradient base(0, 0, size.width(), 0);
  const int lift = hover ? 8 : 0;
  base.setColorAt(0, QColor(14 + lift, 15 + lift, 19 + lift));
  base.setColorAt(1, QColor(19 + lift, 21 + lift, 26 + lift));
  p.fillRect(QRectF(QPointF(0, 0), size), base);
}

// The home page's banner: bright angular red streaks across the middle.
QImage home_banner(int width, int height, bool hover) {
  QImage image = blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QSizeF size(width, height);
  fill_base(p, size, hover);
  const double h = height;
  const int alpha = hover ? 215 : 180;
  struct Streak {
    double start;   // share of the width where the streak begins
    double length;  // share of the width it runs
    double thickness;
    double slant;   // rise over its run, in heights
  };
  const Streak streaks[] = {{0.18, 0.30, 0.10, 0.55}, {0.34, 0.26, 0.05, 0.40},
                            {0.52, 0.32, 0.12, 0.60}, {0.70, 0.20, 0.04, 0.35}};
  for (const Streak& s : streaks) {
    const double x0 = s.start * width;
    const double x1 = x0 + s.length * width;
    const double mid = h * 0.5;
    QPainterPath path;
    path.moveTo(x0, mid + s.slant * h * 0.5);
    path.lineTo(x1, mid - s.slant * h * 0.5);
    path.lineTo(x1, mid - s.slant * h * 0.5 + s.thickness * h);
    path.lineTo(x0, mid + s.slant * h * 0.5 + s.thickness * h);
    path.closeSubpath();
    QLinearGradient glow(x0, 0, x1, 0);
    glow.setColorAt(0, QColor(245, 41, 41, 0));
    glow.setColorAt(0.5, QColor(245, 41, 41, alpha));
    glow.setColorAt(1, QColor(245, 41, 41, 0));
    p.fillPath(path, glow);
  }
  return image;
}

// The connections page's banner: a soft red glow along the top edge.
QImage connections_banner(int width, int height, bool hover) {
  QImage image = blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QSizeF size(width, height);
  fill_base(p, size, hover);
  QRadialGradient glow(QPointF(width * 0.5, -height * 0.35), width * 0.45);
  glow.setColorAt(0, QColor(245, 41, 41, hover ? 150 : 115));
  glow.setColorAt(0.55, QColor(180, 24, 30, hover ? 60 : 40));
  glow.setColorAt(1, QColor(180, 24, 30, 0));
  p.save();
  // Flatten the glow into a wide band along the top.
  p.translate(0, 0);
  p.scale(1, static_cast<double>(height) * 2.2 / width);
  p.fillRect(QRectF(0, 0, width, width / 2.2), glow);
  p.restore();
  QLinearGradient edge(0, 0, 0, height * 0.18);
  edge.setColorAt(0, QColor(245, 41, 41, hover ? 90 : 70));
  edge.setColorAt(1, QColor(245, 41, 41, 0));
  p.fillRect(QRectF(0, 0, width, height * 0.18), edge);
  return image;
}

bool connection_bar_pictures(const QString& out) {
  const QString dir = out + QStringLiteral("/connectionBar/");
  constexpr int kFullWidth = 5160, kFullHeight = 352, kMinWidth = 949, kMinHeight = 88;
  return save_png(home_banner(kFullWidth, kFullHeight, false), dir + QStringLiteral("home.png")) &&
         save_png(home_banner(kFullWidth, kFullHeight, true), dir + QStringLiteral("home_hover.png")) &&
         save_png(connections_banner(kFullWidth, kFullHeight, false),
                  dir + QStringLiteral("connections.png")) &&
         save_png(connections_banner(kFullWidth, kFullHeight, true),
                  dir + QStringLiteral("connections_hover.png")) &&
         save_png(connections_banner(kMinWidth, kMinHeight, false),
                  dir + QStringLiteral("connections_min.png")) &&
         save_png(connections_banner(kMinWidth, kMinHeight, true),
                  dir + QStringLiteral("connections_hover_min.png"));
}

// 64 x 64: four slate panes, the mark of the row that gathers the system's own processes.
QImage system_processes_mark() {
  QImage image = blank(64, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(135, 141, 151));
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      p.drawRoundedRect(QRectF(6 + column * 27, 6 + row * 27, 25, 25), 4, 4);
    }
  }
  return image;
}

// 32 x 32: a red chevron pointing right, the product's small mark.
QImage product_mini_mark() {
  QImage image = blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath chevron;
  chevron.moveTo(6, 4);
  chevron.lineTo(26, 16);
  chevron.lineTo(6, 28);
  chevron.lineTo(11, 16);
  chevron.closeSubpath();
  p.fillPath(chevron, QColor(245, 41, 41));
  return image;
}

// 1200 x 64: the optimized rows' background, a red glow at the left fading into the card.
QImage optimized_row_background() {
  QImage image(1200, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(17, 19, 23));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wash(0, 0, 1200, 0);
  wash.setColorAt(0, QColor(245, 41, 41, 70));
  wash.setColorAt(0.35, QColor(245, 41, 41, 18));
  wash.setColorAt(1, QColor(245, 41, 41, 0));
  p.fillRect(image.rect(), wash);
  QRadialGradient glow(QPointF(60, 32), 90);
  glow.setColorAt(0, QColor(245, 41, 41, 60));
  glow.setColorAt(1, QColor(245, 41, 41, 0));
  p.fillRect(image.rect(), glow);
  return image;
}

// 60 x 60: a thin slate ring with a red arc, turned by the drawer while a test runs.
QImage mini_red_spinner() {
  QImage image = blank(60, 60);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ring(6, 6, 48, 48);
  p.setPen(QPen(QColor(49, 55, 65), 5));
  p.drawEllipse(ring);
  p.setPen(QPen(QColor(245, 41, 41), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(ring, 90 * 16, -100 * 16);
  return image;
}

bool traffic_shaper_pictures(const QString& out) {
  return save_png(system_processes_mark(), out + QStringLiteral("/icons/windows.png")) &&
         save_png(product_mini_mark(), out + QStringLiteral("/icons/velquor-mini.png")) &&
         save_png(optimized_row_background(), out + QStringLiteral("/bg-opt-app.png")) &&
         save_png(mini_red_spinner(), out + QStringLiteral("/loaders/mini-red-loading.png"));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: page_assets <out-dir>\n");
    return 2;
  }
  return connection_bar_pictures(args[1]) && draw_home_pictures(args[1]) &&
                 traffic_shaper_pictures(args[1])
             ? 0
             : 1;
}
