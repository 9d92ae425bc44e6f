// The login screens' pictures, drawn by code: the background, the promotional strips (SVG, so
// that they stay sharp at both window sizes), the social buttons' hover disc and marks, and the
// captcha modal's dotted spinner. The marks are neutral shapes, not any provider's logo.
#include "qml/main/tools/login_assets.h"

#include "qml/main/tools/asset_files.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringList>

#include <cmath>

namespace {

QImage transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// 1920 x 1080: near black, a faint red glow at the left edge and, across the right half, three
// thin concentric green arcs set with small dots.
QImage background() {
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(9, 10, 13));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(-120, 560), 760);
  glow.setColorAt(0, QColor(236, 64, 70, 70));
  glow.setColorAt(0.5, QColor(236, 64, 70, 18));
  glow.setColorAt(1, QColor(236, 64, 70, 0));
  p.fillRect(image.rect(), glow);
  const QPointF centre(1500, 560);
  QRandomGenerator dots(1920);
  for (int ring = 0; ring < 3; ++ring) {
    const qreal radius = 330 + ring * 150;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(QPen(QColor(34, 235, 163, 46 - ring * 10), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, 100 * 16, 160 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 235, 163, 120 - ring * 30));
    for (int i = 0; i < 9 + ring * 3; ++i) {
      const qreal angle = (100 + dots.bounded(160)) * M_PI / 180;
      p.drawEllipse(centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle)), 2.6,
                    2.6);
    }
  }
  return image;
}

// A four-pointed sparkle centred at (x, y) of half-size r, as an SVG path: four points joined by
// curves drawn in towards the centre.
QString sparkle(double x, double y, double r) {
  const double k = r * 0.18;
  const auto n = [](double v) { return QString::number(v, 'f', 2); };
  return QStringLiteral(
             "<path d='M%1 %2 Q%3 %4 %5 %6 Q%3 %7 %1 %8 Q%9 %7 %10 %6 Q%9 %4 %1 %2Z' "
             "fill='#FFFFFF'/>")
      .arg(n(x), n(y - r), n(x + k), n(y - k), n(x + r), n(y), n(y + k), n(y + r), n(x - k),
           n(x - r));
}

// 256 x 55: the badge, a pill with three sparkles and a short slogan in capitals whose fill runs
// from grey to green.
QString badge() {
  QString svg = QStringLiteral(
      "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='55' viewBox='0 0 256 55'>"
      "<defs><linearGradient id='slogan' x1='0' y1='0' x2='1' y2='0'>"
      "<stop offset='0' stop-color='#878D97'/><stop offset='1' stop-color='#22EBA3'/>"
      "</linearGradient></defs>"
      "<rect x='1' y='1' width='254' height='53' rx='26.5' fill='#111317' stroke='#191D24' "
      "stroke-width='2'/>");
  svg += sparkle(28, 22, 8) + sparkle(40, 35, 5) + sparkle(20, 37, 4);
  svg += QStringLiteral(
      "<text x='58' y='33' font-family='Ubuntu' font-size='14' font-weight='700' "
      "letter-spacing='1' fill='url(#slogan)'>LOWER PING, STEADY PLAY</text></svg>");
  return svg;
}

// 503 x 120: the routing technology's name with a registered mark and two figures, each with a
// two-line caption, between thin vertical rules. The first figure, the games count, is not
// drawn: the login page writes the program's own figure there (x 192, baseline 58).
QString technology_strip() {
  const QString figure = QStringLiteral(
      "<text x='%1' y='58' font-family='Ubuntu' font-size='34' font-weight='700' "
      "fill='#FFFFFF'><tspan fill='#22EBA3'>+</tspan>%2</text>"
      "<text x='%1' y='84' font-family='Ubuntu' font-size='13' fill='#878D97'>%3</text>"
      "<text x='%1' y='101' font-family='Ubuntu' font-size='13' fill='#878D97'>%4</text>");
  QString svg = QStringLiteral(
      "<svg xmlns='http://www.w3.org/2000/svg' width='503' height='120' viewBox='0 0 503 120'>"
      "<text x='0' y='50' font-family='Ubuntu' font-size='26' font-weight='800' "
      "fill='#FFFFFF'>MESHPATH</text>"
      "<text x='132' y='36' font-family='Ubuntu' font-size='12' fill='#FFFFFF'>&#174;</text>"
      "<text x='0' y='78' font-family='Ubuntu' font-size='13' fill='#878D97'>routing "
      "technology</text>"
      "<rect x='170' y='20' width='1' height='80' fill='#242933'/>"
      "<rect x='340' y='20' width='1' height='80' fill='#242933'/>");
  svg += QStringLiteral(
      "<text x='192' y='84' font-family='Ubuntu' font-size='13' fill='#878D97'>games</text>"
      "<text x='192' y='101' font-family='Ubuntu' font-size='13' fill='#878D97'>supported</text>");
  svg += figure.arg(362)
             .arg(QStringLiteral("60%"))
             .arg(QStringLiteral("fewer lag"), QStringLiteral("spikes"));
  return svg + QStringLiteral("</svg>");
}

// 647 x 70: three dark chips, each with a red rounded icon square holding the feature's white
// mark (a route between two points, a lightning bolt, a pulse line) and the feature's name.
QString feature_strip() {
  QString svg = QStringLiteral(
      "<svg xmlns='http://www.w3.org/2000/svg' width='647' height='70' viewBox='0 0 647 70'>");
  const QStringList names{QStringLiteral("Route optimizer"), QStringLiteral("PC boost"),
                          QStringLiteral("Network analyzer")};
  // Each mark in the 28 x 28 square's own coordinates.
  const QStringList marks{
      QStringLiteral("<circle cx='8' cy='20' r='2.6' fill='#FFFFFF'/>"
                     "<circle cx='20' cy='8' r='2.6' fill='#FFFFFF'/>"
                     "<path d='M8 17.5 V13 Q8 10.5 10.5 10.5 H14 Q16.5 10.5 16.5 13 V15 "
                     "Q16.5 17.5 19 17.5 H20 M20 10.5 V17.5' fill='none' stroke='#FFFFFF' "
                     "stroke-width='2' stroke-linecap='round' stroke-linejoin='round'/>"),
      QStringLiteral("<path d='M15.5 5 L8 15.5 H13 L11.5 23 L20 11.5 H14.5 Z' fill='#FFFFFF'/>"),
      QStringLiteral("<path d='M5 15 H9.5 L12 9 L16 20 L18.5 13 H23' fill='none' "
                     "stroke='#FFFFFF' stroke-width='2.2' stroke-linecap='round' "
                     "stroke-linejoin='round'/>"),
  };
  const double widths[] = {215, 170, 230};
  double x = 0;
  for (int i = 0; i < names.size(); ++i) {
    svg += QStringLiteral(
               "<rect x='%1' y='9' width='%2' height='52' rx='10' fill='#0B0C0F'/>"
               "<rect x='%3' y='21' width='28' height='28' rx='7' fill='#EC4046'/>"
               "<g transform='translate(%3 21)'>%4</g>"
               "<text x='%5' y='40' font-family='Ubuntu' font-size='15' font-weight='500' "
               "fill='#C6C8CB'>%6</text>")
               .arg(x)
               .arg(widths[i])
               .arg(x + 12)
               .arg(marks[i])
               .arg(x + 52)
               .arg(names[i]);
    x += widths[i] + 16;
  }
  return svg + QStringLiteral("</svg>");
}

// 44 x 44: an opaque disc, white in its middle and shading evenly to grey 175 at its rim.
QImage hover_disc() {
  QImage image = transparent(44, 44);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient shade(QPointF(22, 22), 22);
  shade.setColorAt(0, QColor(255, 255, 255));
  shade.setColorAt(1, QColor(175, 175, 175));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(QRectF(0, 0, 44, 44));
  return image;
}

// 24 x 24 neutral marks for the two sign-in buttons: for the white button its provider's initial,
// a slate "G" (a ring open at the upper right, its bar reaching in from the right at mid height),
// and a white speech bubble for the blue one.
QImage first_provider_mark() {
  QImage image = transparent(24, 24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double stroke = 3.4;
  const QRectF ring(4.5, 4.5, 15, 15);
  // The provider's four colours around the letter, open at the upper right; its bar in the
  // colour of the right-hand arc. Qt's angles are in sixteenths of a degree, counter-clockwise
  // from three o'clock.
  struct Arc {
    int from;
    int span;
    QColor colour;
  };
  const QColor blue(66, 133, 244);
  const Arc arcs[] = {{45, 115, QColor(234, 67, 53)},
                      {160, 50, QColor(251, 188, 5)},
                      {210, 105, QColor(52, 168, 83)},
                      {315, 45, blue}};
  for (const Arc& arc : arcs) {
    p.setPen(QPen(arc.colour, stroke, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, arc.from * 16, arc.span * 16);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawRect(QRectF(12, 12 - stroke / 2, 7.5 + stroke / 2, stroke));
  return image;
}

QImage second_provider_mark() {
  QImage image = transparent(24, 24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(2, 4, 20, 14), 6, 6);
  bubble.moveTo(7, 17);
  bubble.lineTo(6, 22);
  bubble.lineTo(12, 17);
  p.fillPath(bubble.simplified(), Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(88, 101, 242));
  p.drawEllipse(QPointF(8.5, 11), 1.8, 1.8);
  p.drawEllipse(QPointF(15.5, 11), 1.8, 1.8);
  return image;
}

// 48 x 48: eight red dots on a ring; one opaque, the two behind it (counter-clockwise) at 80 % and
// 60 %, the others at 40 %, so that turning the picture clockwise makes the opaque dot lead.
QImage spinner_dots() {
  QImage image = transparent(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const double opacities[] = {1, 0.8, 0.6, 0.4, 0.4, 0.4, 0.4, 0.4};
  for (int i = 0; i < 8; ++i) {
    // The lead at 12 o'clock; each next dot one step counter-clockwise.
    const double angle = M_PI / 2 + i * M_PI / 4;
    QColor colour(236, 64, 70);
    colour.setAlphaF(opacities[i]);
    p.setBrush(colour);
    p.drawEllipse(QPointF(24 + 18 * std::cos(angle), 24 - 18 * std::sin(angle)), 4, 4);
  }
  return image;
}

}  // namespace

bool login_pictures(const QString& out) {
  const QString login = out + QStringLiteral("/login/");
  return save_png(background(), login + QStringLiteral("bg-image-login.png")) &&
         save_text(badge(), login + QStringLiteral("login-button-bg.svg")) &&
         save_text(technology_strip(), login + QStringLiteral("login-multi-info-bg.svg")) &&
         save_text(feature_strip(), login + QStringLiteral("login-bottom-info-bg.svg")) &&
         save_png(hover_disc(), login + QStringLiteral("button-bg-hover.png")) &&
         save_png(first_provider_mark(), login + QStringLiteral("google-icon.png")) &&
         save_png(second_provider_mark(), login + QStringLiteral("discord-icon.png")) &&
         save_png(spinner_dots(), out + QStringLiteral("/spinner-dots.png"));
}
