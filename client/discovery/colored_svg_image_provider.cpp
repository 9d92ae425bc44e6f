#include "client/discovery/colored_svg_image_provider.h"

ColoredSvgImageProvider::ColoredSvgImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

ColoredSvgImageProvider::~ColoredSvgImageProvider() = default;

// Nothing to serve yet: an empty image makes the QML image show its error state.
QImage ColoredSvgImageProvider::requestImage(const QString&, QSize* size, const QSize&) {
  if (size) *size = QSize();
  return QImage();
}
