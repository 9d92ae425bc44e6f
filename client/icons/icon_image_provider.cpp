#include "client/icons/icon_image_provider.h"

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

IconImageProvider::~IconImageProvider() = default;

// Nothing to serve yet: an empty image makes the QML image show its error state.
QImage IconImageProvider::requestImage(const QString&, QSize* size, const QSize&) {
  if (size) *size = QSize();
  return QImage();
}
