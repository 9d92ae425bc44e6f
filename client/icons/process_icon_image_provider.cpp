#include "client/icons/process_icon_image_provider.h"

ProcessIconImageProvider::ProcessIconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

ProcessIconImageProvider::~ProcessIconImageProvider() = default;

// Nothing to serve yet: an empty image makes the QML image show its error state.
QImage ProcessIconImageProvider::requestImage(const QString&, QSize* size, const QSize&) {
  if (size) *size = QSize();
  return QImage();
}
