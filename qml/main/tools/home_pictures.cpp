// The home and help pages' raster pictures, drawn at build time by page_assets: the help page's
// background, the pictures of the home carousel's built-in banners and the QR code that leads
// another device to the service's help (a real code of that address, made with libqrencode).
#include "home_pictures.h"

#include <qrencode.h>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <memory>

#include "picture_files.h"

namespace {

// The address the help page's QR code opens.
constexpr char kHelpAddress[] = "https://www.velquor.com/help";

// 1362 x 740: a nearly black panel with rounded, transparent corners, a faint red glow behind the
// title and thin rings that fade towards the bottom.
QImage help_background() {
  const int width = 1362;
  const int height = 740;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath panel;
  panel.addRoundedRect(QRectF(0, 0, width, height), 20, 20);
  p.setClipPath(panel);
  QLinearGradient base(0, 0, 0, height);
  base.setColorAt(0, QColor(16, 17, 21));
  base.setColorAt(1, QColor(11, 12, 15));
  p.fillRect(image.rect(), base);
  QRadialGradient glow(QPointF(width / 2.0, 120), 420);
  glow.setColorAt(0, QColor(236, 64, 70, 38));
  glow.setColorAt(1, QColor(236, 64, 70, 0));
  p.fillRect(image.rect(), glow);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor(49, 55, 65, 70 - 10 * i), 1.5));
    const double r = 160 + 110 * i;
    p.drawEllipse(QPointF(width / 2.0, 140), r, r * 0.62);
  }
  QLinearGradient fade(0, height * 0.45, 0, height);
  fade.setColorAt(0, QColor(11, 12, 15, 0));
  fade.setColorAt(1, QColor(11, 12, 15, 235));
  p.fillRect(image.rect(), fade);
  return image;
}

// 1120 x 500: a banner of the built-in list, a diagonal wash in its hue, soft blobs and a motif on
// the right, in the upper part that the carousel's footer bar leaves free. The left is left for
// the heading, which the carousel writes over it in the interface's language.
QImage banner(int hue, int motif) {
  const int width = 1120;
  const int height = 500;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wash(0, 0, width, height);
  wash.setColorAt(0, QColor::fromHsv(hue, 150, 70));
  wash.setColorAt(0.7, QColor(17, 19, 23));
  wash.setColorAt(1, QColor(11, 12, 15));
  p.fillRect(image.rect(), wash);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    QRadialGradient blob(QPointF(width * (0.62 + 0.1 * i), height * (0.3 + 0.12 * i)), 260);
    blob.setColorAt(0, QColor::fromHsv((hue + 15 * i) % 360, 170, 220, 55));
    blob.setColorAt(1, QColor::fromHsv(hue, 170, 220, 0));
    p.setBrush(blob);
    p.drawRect(image.rect());
  }
  const QPointF centre(width * 0.76, height * 0.34);
  p.setBrush(Qt::NoBrush);
  if (motif == 0) {
    // A route: three nodes joined by a curve.
    QPainterPath route;
    route.moveTo(centre + QPointF(-190, 90));
    route.cubicTo(centre + QPointF(-80, -120), centre + QPointF(40, 160),
                  centre + QPointF(180, -80));
    p.setPen(QPen(QColor::fromHsv(hue, 120, 255), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(route);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 246));
    for (const QPointF& node :
         {centre + QPointF(-190, 90), centre + QPointF(0, 20), centre + QPointF(180, -80)}) {
      p.drawEllipse(node, 18, 18);
    }
  } else {
    // A signal: nested arcs over a dot.
    for (int i = 1; i <= 4; ++i) {
      p.setPen(QPen(QColor::fromHsv(hue, 110, 255, 255 - 40 * i), 10, Qt::SolidLine, Qt::RoundCap));
      const double r = 45.0 * i;
      p.drawArc(QRectF(centre.x() - r, centre.y() + 80 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 246));
    p.drawEllipse(centre + QPointF(0, 80), 16, 16);
  }
  return image;
}

// `side` x `side`: the QR code of `text` in black on white, the largest whole module size that
// leaves a quiet zone of at least three modules, centred.
QImage qr_code(const char* text, int side) {
  std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeString(text, 0, QR_ECLEVEL_L, QR_MODE_8, 1), QRcode_free);
  if (!code) return {};
  const int modules = code->width;
  const int scale = side / (modules + 6);
  if (scale < 1) return {};
  const int offset = (side - modules * scale) / 2;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  for (int y = 0; y < modules; ++y) {
    for (int x = 0; x < modules; ++x) {
      if (code->data[y * modules + x] & 1) {
        p.fillRect(offset + x * scale, offset + y * scale, scale, scale, Qt::black);
      }
    }
  }
  return image;
}

}  // namespace

bool draw_home_pictures(const QString& out) {
  const QImage qr = qr_code(kHelpAddress, 94);
  if (qr.isNull()) {
    std::fprintf(stderr, "page_assets: cannot encode the help address\n");
    return false;
  }
  return save_png(help_background(), out + QStringLiteral("/pageHeros/HelpCenter.png")) &&
         save_png(qr, out + QStringLiteral("/qrcode-helpcenter.png")) &&
         save_png(banner(355, 0),
                  out + QStringLiteral("/banners/guided-tour.png")) &&
         save_png(banner(200, 1),
                  out + QStringLiteral("/banners/network-analyzer.png"));
}
