/*
 * Paints an SVG into a transparent image and can then recolour it. The request id is split into a
 * source and an optional colour, the drawing is fitted into the canvas, and the colour is laid
 * over the painted pixels last.
 */
#include "client/icons/colored_svg_image_provider.h"

#include <QColor>
#include <QPainter>
#include <QQmlFile>
#include <QSvgRenderer>
#include <QUrl>

#include "client/log/log.h"

ColoredSvgImageProvider::ColoredSvgImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

ColoredSvgImageProvider::~ColoredSvgImageProvider() = default;

// Id: the percent-encoded SVG URL (a file or resource), then optionally "?color=" and the
// percent-encoded colour. Only local files and resources are read, never the network.
QImage ColoredSvgImageProvider::requestImage(const QString& id, QSize* size,
                                             const QSize& requestedSize) {
  static const QString kMarker = QStringLiteral("?color=");
  // The split comes before the decoding, so a percent-encoded "?color=" inside the source is not
  // taken for the separator.
  const int marker = id.lastIndexOf(kMarker);
  const QString sourcePart = marker < 0 ? id : id.left(marker);
  const QString colourPart = marker < 0 ? QString() : id.mid(marker + kMarker.size());
  const QUrl url(QUrl::fromPercentEncoding(sourcePart.toUtf8()), QUrl::TolerantMode);
  const QColor colour = QColor::fromString(QUrl::fromPercentEncoding(colourPart.toUtf8()));

  QSvgRenderer renderer(QQmlFile::urlToLocalFileOrQrc(url));
  if (!renderer.isValid()) {
    if (log_exists()) {
      log_warning_format(make_log_format("ColoredSvgImageProvider: failed to load SVG '%1%'") %
                         url.toDisplayString().toStdString());
    }
    return QImage();
  }
  const QSize canvasSize = requestedSize.width() >= 1 && requestedSize.height() >= 1
                               ? requestedSize
                               : renderer.defaultSize();
  QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  QSizeF box = renderer.viewBoxF().size();
  if (box.isEmpty()) box = QSizeF(canvasSize);
  // Scaling the box keeps the drawing's proportions, and the offsets centre it: a 24x12 view box
  // on a 64x64 canvas becomes 64x32, drawn 16 pixels from the top.
  box.scale(QSizeF(canvasSize), Qt::KeepAspectRatio);
  renderer.render(&painter, QRectF((canvasSize.width() - box.width()) * 0.5,
                                   (canvasSize.height() - box.height()) * 0.5, box.width(),
                                   box.height()));
  if (colour.isValid() && colour.alpha() > 0) {
    // SourceIn keeps the alpha already painted and replaces only its colour, so the background
    // stays clear. A fully transparent colour would wipe out the drawing, hence the alpha test
    // above.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(canvas.rect(), colour);
  }
  painter.end();
  if (size) *size = canvasSize;
  return canvas;
}
