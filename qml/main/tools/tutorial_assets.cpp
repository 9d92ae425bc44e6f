// Draws at build time the pictures of the tutorial start modal, the partner-provider reward modal,
// the proxy-off animation, the onboarding pages and the close-time survey, all in the program's
// dark palette with its red accent.
//
//   tutorial_assets <out-dir>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <vector>

#include "qml/main/tools/asset_files.h"
#include "qml/main/tools/gif_writer.h"

namespace {

// Paints the pictures in code and writes them below the folder given as the only argument. The
// small drawing helpers work on a painter opened by the caller and can leave its pen and brush
// changed, so set both again before drawing after a call. Each picture function returns a finished
// QImage for main to pass to save_png, while the animation's frames go through GifWriter and then
// save_bytes. One failed picture does not stop the others, but it makes the exit code 1.
const QColor kRed(0xF5, 0x29, 0x29);
const QColor kDeep(0x11, 0x13, 0x17);
const QColor kSlate(0x24, 0x29, 0x33);
const QColor kMint(0x22, 0xEB, 0xA3);

// A new QImage holds uninitialised memory; the fill makes the areas that nothing paints, such as
// the corners around a rounded card, transparent.
QImage canvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Light from `centre` fading out at `radius`, laid over all of `area`.
void radial_light(QPainter& p, const QRect& area, QPointF centre, qreal radius, QColor inner) {
  QRadialGradient light(centre, radius);
  light.setColorAt(0, inner);
  inner.setAlpha(0);
  light.setColorAt(1, inner);
  // Beyond the radius the gradient keeps its last colour, which has alpha 0, so filling the whole
  // area changes nothing outside the circle.
  p.fillRect(area, light);
}

// Four tips lie at distance r from c, and each edge is a curve with c as its control point, which
// pulls it inward. With r = 8 the middle of the edge from the top to the right tip lies 2 right of
// the centre and 2 above it.
void sparkle(QPainter& p, QPointF c, qreal r, QColor color) {
  QPainterPath star;
  star.moveTo(c.x(), c.y() - r);
  star.quadTo(c, QPointF(c.x() + r, c.y()));
  star.quadTo(c, QPointF(c.x(), c.y() + r));
  star.quadTo(c, QPointF(c.x() - r, c.y()));
  star.quadTo(c, QPointF(c.x(), c.y() - r));
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(star);
}

// The halo reaches 1.6 times r, so callers need that much room: r = 62 gives about 99. It is drawn
// first because the disc has to cover its bright middle.
void play_disc(QPainter& p, QPointF c, qreal r) {
  QRadialGradient glow(c, r * 1.6);
  glow.setColorAt(0, QColor(245, 41, 41, 110));
  glow.setColorAt(1, QColor(245, 41, 41, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r * 1.6, r * 1.6);
  QLinearGradient disc(c.x(), c.y() - r, c.x(), c.y() + r);
  disc.setColorAt(0, QColor(0xFF, 0x55, 0x55));
  disc.setColorAt(1, QColor(0xB0, 0x12, 0x12));
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
  QPainterPath tri;
  // Reaching 0.48 r to the right but 0.3 r to the left puts the centre of mass almost on the
  // disc's centre; equal reaches would shift it to the left.
  tri.moveTo(c.x() - r * 0.3, c.y() - r * 0.42);
  tri.lineTo(c.x() + r * 0.48, c.y());
  tri.lineTo(c.x() - r * 0.3, c.y() + r * 0.42);
  tri.closeSubpath();
  p.setBrush(QColor(0xFB, 0xFB, 0xFB));
  p.drawPath(tri);
}

QImage start_tutorial_modal() {
  QImage image = canvas(566, 221);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  card.addRoundedRect(QRectF(0, 0, 566, 221), 10, 10);
  QLinearGradient ground(0, 0, 566, 0);
  ground.setColorAt(0, QColor(0x2A, 0x31, 0x3F));
  ground.setColorAt(0.55, QColor(0x1E, 0x18, 0x22));
  ground.setColorAt(1, QColor(0x4A, 0x10, 0x14));
  p.fillPath(card, ground);
  // From here on drawing stays inside the card, so its rounded corners remain transparent whatever
  // is added later.
  p.setClipPath(card);
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, 10 + i * 3), 1));
    p.drawLine(QPointF(300 + i * 40, 221), QPointF(420 + i * 40, 0));
  }
  play_disc(p, QPointF(450, 110), 62);
  sparkle(p, QPointF(370, 48), 9, QColor(255, 255, 255, 200));
  sparkle(p, QPointF(530, 60), 6, QColor(255, 200, 200, 200));
  sparkle(p, QPointF(520, 180), 8, QColor(255, 255, 255, 160));
  sparkle(p, QPointF(378, 176), 5, QColor(255, 180, 180, 180));
  return image;
}

QImage isp_background() {
  QImage image = canvas(615, 408);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, 408);
  ground.setColorAt(0, QColor(0x14, 0x2A, 0x26));
  ground.setColorAt(0.5, kDeep);
  ground.setColorAt(1, kDeep);
  p.fillRect(image.rect(), ground);
  radial_light(p, image.rect(), QPointF(307, 170), 260, QColor(34, 235, 163, 45));
  for (int i = 0; i < 28; ++i) {
    // The remainders scatter the stars without a random generator, so their positions are the same
    // in each build. For i = 6, x is 20 + 582 % 580 = 22 and y is 20 + 318 = 338.
    const qreal x = 20 + (i * 97) % 580;
    const qreal y = 20 + (i * 53) % 360;
    sparkle(p, QPointF(x, y), 2 + (i % 3), QColor(255, 255, 255, 50 + (i % 4) * 20));
  }
  return image;
}

// Straight edges run from the top point to shoulders at a fifth of the height, then two curves
// meet at the bottom point. The outline is 2 wide and centred on the path, so it reaches about 1
// beyond r.
void shield(QPainter& p, QRectF r, QColor top, QColor bottom) {
  QPainterPath path;
  path.moveTo(r.center().x(), r.top());
  path.lineTo(r.right(), r.top() + r.height() * 0.2);
  path.quadTo(r.right(), r.top() + r.height() * 0.75, r.center().x(), r.bottom());
  path.quadTo(r.left(), r.top() + r.height() * 0.75, r.left(), r.top() + r.height() * 0.2);
  path.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(QColor(255, 255, 255, 120), 2));
  p.setBrush(g);
  p.drawPath(path);
}

QImage isp_badge() {
  QImage image = canvas(456, 137);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath ribbon;
  ribbon.addRoundedRect(QRectF(20, 38, 416, 62), 31, 31);
  QLinearGradient g(20, 0, 436, 0);
  g.setColorAt(0, QColor(0x0E, 0x6B, 0x4C));
  g.setColorAt(0.5, kMint);
  g.setColorAt(1, QColor(0x0E, 0x6B, 0x4C));
  p.fillPath(ribbon, g);
  shield(p, QRectF(188, 4, 80, 129), QColor(0x3B, 0xF5, 0xB8), QColor(0x0B, 0x52, 0x3A));
  sparkle(p, QPointF(228, 62), 18, QColor(255, 255, 255, 230));
  sparkle(p, QPointF(70, 69), 7, QColor(255, 255, 255, 180));
  sparkle(p, QPointF(386, 69), 7, QColor(255, 255, 255, 180));
  return image;
}

QImage isp_badge_initial() {
  QImage image = canvas(154, 154);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  shield(p, QRectF(27, 10, 100, 134), QColor(0x4A, 0x52, 0x60), QColor(0x1A, 0x1E, 0x26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  QFont font;
  font.setPixelSize(56);
  font.setBold(true);
  p.setFont(font);
  // Text takes its colour from the pen, and with the NoPen set above the glyph would not appear.
  p.setPen(QColor(0xEB, 0xEC, 0xED));
  p.drawText(QRectF(27, 20, 100, 110), Qt::AlignCenter, QStringLiteral("?"));
  return image;
}

QImage isp_glow() {
  QImage image = canvas(294, 294);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(147, 147), 147);
  glow.setColorAt(0, QColor(34, 235, 163, 150));
  glow.setColorAt(0.45, QColor(34, 235, 163, 60));
  glow.setColorAt(1, QColor(34, 235, 163, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(147, 147), 147, 147);
  return image;
}

// The proxy switched off: a route line from the computer to a server, broken in the middle,
// with a pulse that runs up to the break and fades; a power glyph blinks at the break.
std::vector<QImage> proxy_off_frames() {
  std::vector<QImage> frames;
  const int count = 53;
  for (int f = 0; f < count; ++f) {
    QImage image(800, 242, QImage::Format_ARGB32);
    image.fill(kDeep);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // t ends at 52/53 and never reaches 1, so the last frame does not repeat the first. There the
    // pulse is at x 346.6, just short of the line's end at 350, with alpha 4.
    const qreal t = qreal(f) / count;
    p.setPen(QPen(kSlate, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(170, 121), QPointF(350, 121));
    p.drawLine(QPointF(450, 121), QPointF(630, 121));
    p.setPen(Qt::NoPen);
    p.setBrush(kSlate);
    p.drawRoundedRect(QRectF(80, 86, 90, 64), 8, 8);
    p.drawRect(QRectF(110, 150, 30, 10));
    p.drawRoundedRect(QRectF(630, 70, 80, 102), 8, 8);
    p.setBrush(QColor(0x87, 0x8D, 0x97));
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(642, 84 + i * 28, 56, 14), 3, 3);
    const qreal x = 170 + 180 * t;
    const int alpha = int(255 * (1.0 - t));
    p.setBrush(QColor(245, 41, 41, alpha));
    p.drawEllipse(QPointF(x, 121), 9, 9);
    // Two whole cosine turns in one pass let the brightness at the end meet that of the start. At
    // t = 0 the ring is opaque; at t = 0.25 blink is 0 and its alpha is 0.35.
    const qreal blink = 0.5 + 0.5 * qCos(t * 2 * M_PI * 2);
    QColor ring = kRed;
    ring.setAlphaF(0.35 + 0.65 * blink);
    p.setPen(QPen(ring, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock: the arc starts at
    // 120 degrees and sweeps 300, leaving a gap at the top for the upright stroke.
    p.drawArc(QRectF(372, 93, 56, 56), 120 * 16, 300 * 16);
    p.drawLine(QPointF(400, 86), QPointF(400, 118));
    frames.push_back(image);
  }
  return frames;
}

// The guided tour's header: a dark slate stage with a red glow low on the right and diagonal
// light streaks; the lower part is covered by the modal's panel.
QImage guided_tour_background() {
  QImage image(1040, 1060, QImage::Format_RGB32);
  image.fill(QColor(0x0E, 0x11, 0x16));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  radial_light(p, image.rect(), QPointF(860, 520), 620, QColor(251, 44, 54, 150));
  for (int i = 0; i < 9; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, 8 + i * 2), 2 + i % 3));
    p.drawLine(QPointF(300 + i * 90, 600), QPointF(520 + i * 90, 0));
  }
  play_disc(p, QPointF(820, 300), 90);
  sparkle(p, QPointF(660, 160), 14, QColor(255, 255, 255, 200));
  sparkle(p, QPointF(960, 420), 10, QColor(255, 200, 200, 190));
  return image;
}

// The backdrop of the close-time survey: soft red and teal light over the dark ground, with a
// faint grid of route lines.
QImage nps_background() {
  QImage image(1536, 1024, QImage::Format_RGB32);
  image.fill(QColor(0x0B, 0x0C, 0x0F));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  radial_light(p, image.rect(), QPointF(1240, 180), 700, QColor(245, 41, 41, 120));
  radial_light(p, image.rect(), QPointF(220, 900), 650, QColor(34, 235, 223, 70));
  p.setPen(QPen(QColor(255, 255, 255, 14), 1));
  for (int x = 0; x < 1536; x += 64) p.drawLine(x, 0, x, 1024);
  for (int y = 0; y < 1024; y += 64) p.drawLine(0, y, 1536, y);
  p.setPen(QPen(QColor(245, 41, 41, 60), 3));
  QPainterPath route;
  route.moveTo(0, 760);
  route.cubicTo(400, 640, 700, 900, 1100, 520);
  // The first control point continues the direction in which the previous curve arrives, (400,
  // -380) there and (200, -190) here. Moving one without the other puts a kink at (1100, 520).
  route.cubicTo(1300, 330, 1420, 360, 1536, 240);
  // drawPath would also fill the path if a brush were set. None is so far, but a sparkle drawn
  // before this would leave one.
  p.drawPath(route);
  return image;
}

// The onboarding pages: a dark stage with light from one side and a trail of route dots; each
// page moves the light so that paging reads as motion. Alpha fades at the outer edge.
QImage onboarding_page(int page) {
  QImage image = canvas(1440, 810);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 1440, 810);
  ground.setColorAt(0, QColor(0x0B, 0x0C, 0x0F));
  ground.setColorAt(1, QColor(0x16, 0x19, 0x21));
  p.fillRect(image.rect(), ground);
  const QPointF lights[] = {QPointF(1180, 260), QPointF(1260, 620), QPointF(720, 900)};
  // page is used as an index directly and must be 0, 1 or 2. The third light lies below the 810
  // high canvas, so only its upper part shows.
  QRadialGradient light(lights[page], 820);
  light.setColorAt(0, QColor(245, 41, 41, 115));
  light.setColorAt(0.5, QColor(196, 33, 33, 40));
  light.setColorAt(1, QColor(196, 33, 33, 0));
  p.fillRect(image.rect(), light);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    // Dividing by 39 lets t reach 1 on the last of the 40 dots. On page 0 the trail runs from
    // (120, 700) to about (1320, 296); page shifts the sine's phase, so the dots move between
    // pages too.
    const qreal t = i / 39.0;
    const QPointF at(120 + t * 1200, 700 - 420 * t * t + 40 * qSin(t * 9 + page));
    p.setBrush(QColor(235, 236, 237, 20 + int(90 * t)));
    p.drawEllipse(at, 2 + 3 * t, 2 + 3 * t);
  }
  // In this mode the picture keeps its colours and is multiplied by the alpha of what is painted,
  // so the fade must be the last step: a shape drawn after it would erase instead of add. It needs
  // a canvas with an alpha channel.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  QLinearGradient fade(0, 0, 0, 810);
  fade.setColorAt(0, QColor(0, 0, 0, 235));
  fade.setColorAt(0.85, QColor(0, 0, 0, 255));
  fade.setColorAt(1, QColor(0, 0, 0, 215));
  p.fillRect(image.rect(), fade);
  return image;
}

// The proxy-off animation's colours; index 0 stands for transparency and is not used.
const std::vector<QRgb> kProxyOffPalette = {
    qRgb(0, 0, 0),          qRgb(0x11, 0x13, 0x17), qRgb(0x1A, 0x1D, 0x24), qRgb(0x24, 0x29, 0x33),
    qRgb(0x3A, 0x3F, 0x4A), qRgb(0x55, 0x5C, 0x68), qRgb(0x87, 0x8D, 0x97), qRgb(0xB0, 0xB4, 0xBB),
    qRgb(0x3B, 0x16, 0x19), qRgb(0x6E, 0x1E, 0x21), qRgb(0xA3, 0x24, 0x27), qRgb(0xD4, 0x28, 0x2A),
    qRgb(0xF5, 0x29, 0x29), qRgb(0xEC, 0x40, 0x46), qRgb(0x55, 0x22, 0x26), qRgb(0x2A, 0x18, 0x1C)};

// An empty array stands for a frame that could not be added; save_bytes turns it into a message
// and false.
QByteArray proxy_off_gif() {
  GifWriter gif(800, 242, kProxyOffPalette);
  for (const QImage& frame : proxy_off_frames()) {
    if (!gif.addFrame(frame, frame.rect(), 100, 1)) return {};
  }
  return gif.finish();
}

bool save_bytes(const QByteArray& bytes, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // The empty check comes first so that a failed encoding does not open, and thereby truncate, a
  // file already there. A folder that could not be made shows up as a failing open.
  if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "tutorial_assets: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Text needs the font database, hence an application (the build sets no display).
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Has to follow qputenv, because the constructor picks the platform plugin, and to precede the
  // argc check, because it removes Qt's own options from argc and argv.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tutorial_assets <out-dir>\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  bool ok = save_png(start_tutorial_modal(), dir + "/start-tutorial-modal.png");
  // save_png stands left of && so that it runs even when ok is already false; the other way round,
  // the first failure would skip the later pictures.
  ok = save_png(isp_background(), dir + "/isp/bg-modal-isp.png") && ok;
  ok = save_png(isp_badge(), dir + "/isp/isp-badge.png") && ok;
  ok = save_png(isp_badge_initial(), dir + "/isp/isp-bagde-initial.png") && ok;
  ok = save_png(isp_glow(), dir + "/isp/background-initial.png") && ok;
  const char* pages[] = {"firstPage", "secondPage", "thirdPage"};
  for (int i = 0; i < 3; ++i)
    ok = save_png(onboarding_page(i), dir + "/generalOnboarding/" + pages[i] + ".png") && ok;
  ok = save_png(nps_background(), dir + "/nps_background.png") && ok;
  ok = save_png(guided_tour_background(), dir + "/guidedTour/bg-guided-modal.png") && ok;
  ok = save_bytes(proxy_off_gif(), dir + "/modalProxyDisabled/proxyoff.gif") && ok;
  return ok ? 0 : 1;
}
