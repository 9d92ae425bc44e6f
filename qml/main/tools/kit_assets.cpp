// Draws the widget kit's and the shell's raster pictures at build time: the loading ring, the
// gauge needle, the offline screen's cloud and its looping animation (a sleeping router with
// rising Z letters), the loading screen's background, ring and logo, the default game icon, the
// new-feature mark, the page header pictures, the game page's diagram avatar and paused-server
// mark and the default community-server picture, and, with --flags, the square flag images
// (14 x 14 unless a size is given) from a folder of square flag SVGs.
//
//   kit_assets <out-dir>
//   kit_assets --flags <svg-dir> <codes-file> <out-dir> [<size>]
//   kit_assets --svg <in.svg> <width> <out.png>   (one SVG as a PNG of that width)
#include <QByteArray>
#include <QColor>
#include <QConicalGradient>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTextStream>

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "qml/main/tools/asset_files.h"
#include "qml/main/tools/gif_writer.h"
#include "qml/main/tools/login_assets.h"

namespace {

// 56 x 56: a thin slate ring whose quarter from 12 to 3 o'clock is red.
QImage loading_ring() {
  QImage image(56, 56, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ring(3, 3, 50, 50);
  p.setPen(QPen(QColor(33, 38, 48), 3));
  p.drawEllipse(ring);
  p.setPen(QPen(QColor(236, 64, 70), 3, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(ring, 90 * 16, -90 * 16);  // from 12 o'clock clockwise to 3 o'clock
  return image;
}

// 69 x 10: a slate needle, round and widest at its left end, tapering to a point at the right.
QImage gauge_needle() {
  QImage image(69, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(5, 0.5);
  path.lineTo(68.5, 5);
  path.lineTo(5, 9.5);
  path.arcTo(QRectF(0.5, 0.5, 9, 9), 270, -180);
  path.closeSubpath();
  p.fillPath(path, QColor(48, 55, 64));
  return image;
}

QPainterPath cloud_path(const QRectF& box) {
  const double w = box.width();
  const double h = box.height();
  QPainterPath path;
  path.addRoundedRect(QRectF(box.left() + 0.04 * w, box.top() + 0.45 * h, 0.92 * w, 0.5 * h),
                      0.25 * h, 0.25 * h);
  path.addEllipse(QRectF(box.left() + 0.14 * w, box.top() + 0.22 * h, 0.32 * w, 0.62 * h));
  path.addEllipse(QRectF(box.left() + 0.36 * w, box.top() + 0.02 * h, 0.34 * w, 0.8 * h));
  path.addEllipse(QRectF(box.left() + 0.6 * w, box.top() + 0.25 * h, 0.28 * w, 0.55 * h));
  return path.simplified();
}

// 251 x 88: a flat, dark, semi-transparent cloud.
QImage offline_cloud() {
  QImage image(251, 88, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(cloud_path(QRectF(1, 1, 249, 86)), QColor(36, 41, 51, 150));
  return image;
}

// The offline animation: 1280 x 668, 94 frames (93 of 40 ms and one of 80 ms), looping. A dark
// router with a blinking red light and closed eyes sleeps while Z letters rise beside it.
constexpr int kAnimWidth = 1280;
constexpr int kAnimHeight = 668;
constexpr int kFrames = 94;

const std::vector<QRgb> kPalette = {
    qRgb(0, 0, 0),        // transparent
    qRgb(42, 47, 58),     // router body
    qRgb(59, 66, 80),     // router face, antennas
    qRgb(236, 64, 70),    // light on
    qRgb(110, 34, 38),    // light dim
    qRgb(135, 141, 151),  // eyes, Z bright
    qRgb(85, 92, 104),    // Z middle
    qRgb(49, 55, 65),     // Z faint
};

void draw_router(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPalette[2]));
  p.drawRect(470, 150, 22, 150);  // antennas
  p.drawRect(788, 150, 22, 150);
  p.setBrush(QColor(kPalette[1]));
  p.drawRoundedRect(QRect(380, 290, 520, 250), 60, 60);
  p.setBrush(QColor(kPalette[2]));
  p.drawRoundedRect(QRect(430, 330, 420, 130), 40, 40);
  // Closed eyes: two downward arcs.
  p.setPen(QPen(QColor(kPalette[5]), 14, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRect(505, 360, 90, 60), 200 * 16, 140 * 16);
  p.drawArc(QRect(685, 360, 90, 60), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPalette[1]));
  p.drawRect(430, 540, 60, 40);  // feet
  p.drawRect(790, 540, 60, 40);
}

const QRect kChangingRect(600, 20, 640, 520);

void draw_changing(QPainter& p, int frame) {
  const double t = static_cast<double>(frame) / kFrames;
  // The light breathes once per loop.
  const bool light_on = std::sin(2 * M_PI * t) > -0.2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPalette[light_on ? 3 : 4]));
  p.drawEllipse(QRect(820, 490, 40, 30));
  // Three letters rise one after another, fading as they climb.
  QFont font;
  font.setBold(true);
  for (int k = 0; k < 3; ++k) {
    const double phase = std::fmod(t + k / 3.0, 1.0);
    const int size = 60 + static_cast<int>(phase * 70);
    const int x = 900 + static_cast<int>(phase * 220);
    const int y = 430 - static_cast<int>(phase * 380);
    const int colour = phase < 0.45 ? 5 : phase < 0.75 ? 6 : 7;
    font.setPixelSize(size);
    p.setFont(font);
    p.setPen(QColor(kPalette[colour]));
    p.drawText(QPoint(x, y), QStringLiteral("Z"));
  }
}

// Frame 0 holds the still picture and stays; every later frame redraws the whole scene inside
// the changing rectangle and is cleared again after its time (disposal "restore to background"),
// so letters never leave a trace while the rest of the router is drawn once.
QByteArray offline_animation() {
  GifWriter gif(kAnimWidth, kAnimHeight, kPalette);
  for (int frame = 0; frame < kFrames; ++frame) {
    QImage image(kAnimWidth, kAnimHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    draw_router(p);
    if (frame > 0) draw_changing(p, frame);
    p.end();
    const bool still = frame == 0;
    const QRect rect = still ? QRect(0, 0, kAnimWidth, kAnimHeight) : kChangingRect;
    const int delay = frame == kFrames - 1 ? 80 : 40;
    if (!gif.addFrame(image, rect, delay, still ? 1 : 2)) return {};
  }
  return gif.finish();
}

// --- The shell's pictures. ---

// The product's word mark: a red chevron and "VELQUOR" in light capitals, on transparency.
QImage logo_word_mark(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal h = height;
  QPainterPath chevron;
  chevron.moveTo(0, h * 0.1);
  chevron.lineTo(h * 0.42, h * 0.9);
  chevron.lineTo(h * 0.84, h * 0.1);
  chevron.lineTo(h * 0.62, h * 0.1);
  chevron.lineTo(h * 0.42, h * 0.52);
  chevron.lineTo(h * 0.22, h * 0.1);
  chevron.closeSubpath();
  p.fillPath(chevron, QColor(236, 64, 70));
  // The largest letters that fit beside the chevron.
  const QString word = QStringLiteral("VELQUOR");
  const qreal room = width - h * 1.02;
  QFont font;
  font.setBold(true);
  for (int size = static_cast<int>(h * 0.72); size > 4; --size) {
    font.setPixelSize(size);
    font.setLetterSpacing(QFont::AbsoluteSpacing, size * 0.08);
    if (QFontMetricsF(font).horizontalAdvance(word) <= room) break;
  }
  p.setFont(font);
  p.setPen(QColor(235, 236, 237));
  p.drawText(QRectF(h * 0.98, 0, room, h), Qt::AlignVCenter | Qt::AlignLeft, word);
  return image;
}

// 128 x 128: the application logo a thumbnail shows while it has no picture of its own, the red
// chevron of the word mark on the dark ground of the cards (the thumbnail rounds the corners).
QImage app_logo() {
  const int size = 128;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(27, 30, 36));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal h = size * 0.5;
  const QPointF origin((size - h * 0.84) / 2, (size - h) / 2);
  QPainterPath chevron;
  chevron.moveTo(origin + QPointF(0, h * 0.1));
  chevron.lineTo(origin + QPointF(h * 0.42, h * 0.9));
  chevron.lineTo(origin + QPointF(h * 0.84, h * 0.1));
  chevron.lineTo(origin + QPointF(h * 0.62, h * 0.1));
  chevron.lineTo(origin + QPointF(h * 0.42, h * 0.52));
  chevron.lineTo(origin + QPointF(h * 0.22, h * 0.1));
  chevron.closeSubpath();
  p.fillPath(chevron, QColor(236, 64, 70));
  return image;
}

// 1440 x 810: the dark loading background with a soft red glow at the centre and a faint grid of
// route lines.
QImage loading_background() {
  QImage image(1440, 810, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(11, 12, 15));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(720, 430), 520);
  glow.setColorAt(0, QColor(236, 64, 70, 46));
  glow.setColorAt(0.55, QColor(236, 64, 70, 12));
  glow.setColorAt(1, QColor(11, 12, 15, 0));
  p.fillRect(image.rect(), glow);
  p.setPen(QPen(QColor(255, 255, 255, 10), 1));
  for (int x = 0; x <= 1440; x += 60) p.drawLine(x, 0, x, 810);
  for (int y = 0; y <= 810; y += 60) p.drawLine(0, y, 1440, y);
  // A few route arcs between points of the grid.
  p.setPen(QPen(QColor(236, 64, 70, 40), 2));
  const QPointF points[] = {{180, 620}, {480, 300}, {960, 240}, {1260, 560}, {720, 700}};
  for (int i = 0; i + 1 < 5; ++i) {
    QPainterPath arc;
    arc.moveTo(points[i]);
    const QPointF mid = (points[i] + points[i + 1]) / 2 - QPointF(0, 120);
    arc.quadTo(mid, points[i + 1]);
    p.drawPath(arc);
  }
  p.setBrush(QColor(236, 64, 70, 90));
  p.setPen(Qt::NoPen);
  for (const QPointF& point : points) p.drawEllipse(point, 5, 5);
  return image;
}

// 271 x 272: the loading screen's ring, a thin slate circle with a red arc fading along it.
QImage red_loader() {
  QImage image(271, 272, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ring(12, 12.5, 247, 247);
  p.setPen(QPen(QColor(49, 55, 65), 6));
  p.drawEllipse(ring);
  QConicalGradient sweep(ring.center(), 90);
  sweep.setColorAt(0, QColor(236, 64, 70, 255));
  sweep.setColorAt(0.35, QColor(236, 64, 70, 0));
  sweep.setColorAt(1, QColor(236, 64, 70, 0));
  p.setPen(QPen(QBrush(sweep), 8, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(ring, 90 * 16, 130 * 16);
  p.setBrush(QColor(236, 64, 70));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(ring.center().x(), ring.top()), 7, 7);
  return image;
}

// 128 x 128: a neutral game pad on a slate rounded square, for games without an icon.
QImage default_game_icon() {
  QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(36, 41, 51));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, 128, 128), 24, 24);
  p.setBrush(QColor(135, 141, 151));
  p.drawRoundedRect(QRectF(22, 44, 84, 44), 22, 22);
  p.setBrush(QColor(36, 41, 51));
  p.drawRect(QRectF(38, 60, 18, 6));
  p.drawRect(QRectF(44, 54, 6, 18));
  p.drawEllipse(QPointF(80, 58), 5, 5);
  p.drawEllipse(QPointF(90, 70), 5, 5);
  return image;
}

// 28 x 28: a mint four-pointed sparkle with a soft glow on a faint green rounded square.
QImage new_feature_icon() {
  QImage image(28, 28, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor mint(34, 235, 163);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(34, 235, 163, 28));
  p.drawRoundedRect(QRectF(0, 0, 28, 28), 6, 6);
  QRadialGradient glow(QPointF(14, 14), 12);
  glow.setColorAt(0, QColor(34, 235, 163, 90));
  glow.setColorAt(1, QColor(34, 235, 163, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(14, 14), 12, 12);
  QPainterPath star;
  star.moveTo(14, 4);
  star.quadTo(15, 13, 24, 14);
  star.quadTo(15, 15, 14, 24);
  star.quadTo(13, 15, 4, 14);
  star.quadTo(13, 13, 14, 4);
  p.fillPath(star, mint);
  return image;
}

// A page's header picture: a dark band with a diagonal wash in the page's own hue and a few
// soft shapes, fading into the page colour at its bottom.
QImage page_hero(int width, int height, int hue) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(11, 12, 15));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wash(0, 0, width, height);
  wash.setColorAt(0, QColor::fromHsv(hue, 170, 90));
  wash.setColorAt(0.6, QColor::fromHsv(hue, 140, 40));
  wash.setColorAt(1, QColor(17, 19, 23));
  p.fillRect(image.rect(), wash);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    QRadialGradient blob(QPointF(width * (0.55 + 0.09 * i), height * (0.2 + 0.15 * (i % 3))),
                         height * (0.5 + 0.12 * i));
    blob.setColorAt(0, QColor::fromHsv((hue + 18 * i) % 360, 160, 200, 46));
    blob.setColorAt(1, QColor::fromHsv(hue, 160, 200, 0));
    p.setBrush(blob);
    p.drawRect(image.rect());
  }
  QLinearGradient fade(0, 0, 0, height);
  fade.setColorAt(0, QColor(11, 12, 15, 0));
  fade.setColorAt(0.55, QColor(11, 12, 15, 60));
  fade.setColorAt(1, QColor(11, 12, 15, 255));
  p.fillRect(image.rect(), fade);
  p.end();
  // Opaque all over: stored without an alpha channel, the picture is drawn as an opaque surface
  // rather than blended over what lies under it.
  return image.convertToFormat(QImage::Format_RGB32);
}

// 277 x 144: the picture of a community server that has none of its own: three rack units on a
// dark slate ground, each with a row of vents and a green light, under a faint red route arc.
QImage default_server_picture() {
  QImage image(277, 144, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 277, 144);
  ground.setColorAt(0, QColor(36, 41, 51));
  ground.setColorAt(1, QColor(17, 19, 23));
  p.fillRect(image.rect(), ground);
  p.setPen(QPen(QColor(236, 64, 70, 90), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath arc;
  arc.moveTo(18, 128);
  arc.cubicTo(80, 30, 200, 30, 259, 110);
  p.drawPath(arc);
  for (int unit = 0; unit < 3; ++unit) {
    const QRectF box(88, 34 + unit * 28, 101, 22);
    p.setPen(QPen(QColor(85, 92, 104), 1));
    p.setBrush(QColor(25, 29, 36));
    p.drawRoundedRect(box, 4, 4);
    p.setPen(QPen(QColor(85, 92, 104), 2, Qt::SolidLine, Qt::RoundCap));
    for (int vent = 0; vent < 5; ++vent) {
      const qreal x = box.left() + 12 + vent * 9;
      p.drawLine(QPointF(x, box.top() + 7), QPointF(x, box.bottom() - 7));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 235, 163));
    p.drawEllipse(QPointF(box.right() - 14, box.center().y()), 3.5, 3.5);
    p.setBrush(QColor(135, 141, 151));
    p.drawEllipse(QPointF(box.right() - 26, box.center().y()), 2.5, 2.5);
  }
  return image;
}

bool shell_pictures(const QString& out) {
  bool ok = save_png(loading_background(), out + QStringLiteral("/loading-bday.png")) &&
            save_png(red_loader(), out + QStringLiteral("/red-loader.png")) &&
            save_png(logo_word_mark(117, 27), out + QStringLiteral("/logo-velquor.png")) &&
            save_png(app_logo(), out + QStringLiteral("/image-app-logo.png")) &&
            save_png(default_game_icon(), out + QStringLiteral("/default-game-icon.png")) &&
            save_png(new_feature_icon(), out + QStringLiteral("/newfeatureicon.png")) &&
            save_png(default_server_picture(),
                     out + QStringLiteral("/communityServers/default_server.png"));
  const struct {
    const char* name;
    int hue;
  } heroes[] = {{"CommunityServers", 200}, {"Connections", 355},   {"GeneralSettings", 215},
                {"Library", 265},          {"MultiInternet", 170}, {"NetworkAnalyzer", 190},
                {"PerformanceBoost", 20},  {"Profile", 230},       {"TrafficShaper", 150}};
  for (const auto& hero : heroes) {
    const QString file = QString::fromLatin1(hero.name) + QStringLiteral(".png");
    ok = ok &&
         save_png(page_hero(1362, 195, hero.hue),
                  out + QStringLiteral("/pageHeros/1440x810/") + file) &&
         save_png(page_hero(1022, 195, hero.hue),
                  out + QStringLiteral("/pageHeros/1080x608/") + file);
  }
  return ok;
}

// 62 x 62: the diagram's avatar, a dark round badge with a light outline of a person; outside
// the circle it is transparent, so that the avatar's gradient shows as a thin ring around it.
QImage diagram_avatar() {
  QImage image(62, 62, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath circle;
  circle.addEllipse(QRectF(0, 0, 62, 62));
  p.setClipPath(circle);
  p.fillRect(image.rect(), QColor(25, 29, 36));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(235, 236, 237), 2.4));
  p.drawEllipse(QPointF(31, 24), 9, 9);
  QPainterPath shoulders;
  shoulders.moveTo(13, 56);
  shoulders.cubicTo(14, 42, 22, 37, 31, 37);
  shoulders.cubicTo(40, 37, 48, 42, 49, 56);
  p.drawPath(shoulders);
  return image;
}

// 40 x 40: a paused server, two grey server slabs with an orange warning badge over their corner.
QImage server_unavailable_icon() {
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(135, 141, 151));
  p.drawRoundedRect(QRectF(5, 6, 23, 8), 2, 2);
  p.drawRoundedRect(QRectF(5, 17, 23, 8), 2, 2);
  p.setBrush(QColor(17, 19, 23));
  p.drawEllipse(QPointF(9.5, 10), 1.6, 1.6);
  p.drawEllipse(QPointF(9.5, 21), 1.6, 1.6);
  p.setBrush(QColor(17, 19, 23));
  p.drawEllipse(QPointF(29, 29), 11, 11);
  p.setBrush(QColor(235, 131, 34));
  p.drawEllipse(QPointF(29, 29), 9.5, 9.5);
  p.setBrush(QColor(17, 19, 23));
  p.drawRoundedRect(QRectF(27.4, 22.5, 3.2, 8), 1.6, 1.6);
  p.drawEllipse(QPointF(29, 34.2), 1.8, 1.8);
  return image;
}

// The game page's raster pictures.
bool game_page_pictures(const QString& out) {
  return save_png(diagram_avatar(), out + QStringLiteral("/profile-pic-diagram.png")) &&
         save_png(server_unavailable_icon(), out + QStringLiteral("/serverUnavailableIcon.png"));
}

int flags(const QString& svg_dir, const QString& codes_file, const QString& out_dir, int size) {
  QFile codes(codes_file);
  if (!codes.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "kit_assets: cannot read %s\n", qPrintable(codes_file));
    return 1;
  }
  QTextStream in(&codes);
  int written = 0;
  while (!in.atEnd()) {
    const QString code = in.readLine().trimmed();
    if (code.isEmpty()) continue;
    QSvgRenderer renderer(svg_dir + QLatin1Char('/') + code.toLower() + QStringLiteral(".svg"));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "kit_assets: no flag for %s\n", qPrintable(code));
      return 1;
    }
    // Draw at eight times the size and scale down, which keeps thin stripes visible.
    const int large = size * 8;
    QImage big(large, large, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, large, large));
    p.end();
    const QImage small = big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    if (!save_png(small, out_dir + QLatin1Char('/') + code + QStringLiteral(".png"))) return 1;
    ++written;
  }
  std::printf("kit_assets: %d flags\n", written);
  return 0;
}

}  // namespace

// One SVG drawn into a PNG `width` pixels wide, its height after the SVG's own proportions.
int svg_to_png(const QString& in, int width, const QString& out) {
  QSvgRenderer svg(in);
  if (!svg.isValid() || width <= 0) {
    std::fprintf(stderr, "kit_assets: cannot draw %s\n", qPrintable(in));
    return 1;
  }
  const QSizeF size = svg.defaultSize();
  const int height = size.width() > 0 ? qRound(width * size.height() / size.width()) : width;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p);
  p.end();
  return save_png(image, out) ? 0 : 1;
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if ((args.size() == 5 || args.size() == 6) && args[1] == QLatin1String("--flags")) {
    const int size = args.size() == 6 ? args[5].toInt() : 14;
    if (size < 1 || size > 256) {
      std::fprintf(stderr, "kit_assets: flag size must be 1..256\n");
      return 2;
    }
    return flags(args[2], args[3], args[4], size);
  }
  if (args.size() == 5 && args[1] == QLatin1String("--svg"))
    return svg_to_png(args[2], args[3].toInt(), args[4]);
  if (args.size() != 2) {
    std::fprintf(stderr,
                 "usage: kit_assets <out-dir> | --flags <svg-dir> <codes> <out-dir> [<size>] | "
                 "--svg <in.svg> <width> <out.png>\n");
    return 2;
  }
  const QString out = args[1];
  bool ok = save_png(loading_ring(), out + QStringLiteral("/loading-red-circle.png")) &&
            save_png(gauge_needle(), out + QStringLiteral("/gauge_needle.png")) &&
            save_png(offline_cloud(), out + QStringLiteral("/offline-bg-animation.png")) &&
            shell_pictures(out) && login_pictures(out) && game_page_pictures(out);
  const QByteArray gif = offline_animation();
  ok = ok && !gif.isEmpty();
  if (ok) {
    QDir().mkpath(out + QStringLiteral("/animations"));
    QFile file(out + QStringLiteral("/animations/offline.gif"));
    ok = file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size();
  }
  return ok ? 0 : 1;
}
