#include "client/discovery/app_icon_image_provider.h"

AppIconImageProvider::AppIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

AppIconImageProvider::~AppIconImageProvider() = default;

// Nothing to serve yet: an empty image makes the QML image show its error state.
QImage AppIconImageProvider::requestImage(const QString&, QSize* size, const QSize&) {
  if (size) *size = QSize();
  return QImage();
}
