#include "client/icons/app_icon_image_provider.h"

#include "client/icons/icon_cache.h"
#include "client/log/log.h"

AppIconImageProvider::AppIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

AppIconImageProvider::~AppIconImageProvider() = default;

// May run on Qt Quick's image-loading thread: the copy of the cache pointer keeps a cache that a
// sign-out releases meanwhile alive until the image is read.
QImage AppIconImageProvider::requestImage(const QString& id, QSize* size,
                                          const QSize& requestedSize) {
  const std::shared_ptr<IconCache> cache = current_icon_cache();
  if (!cache) {
    if (log_exists()) log_error("App icons not available yet");
    return QImage();
  }
  bool ok = false;
  const int32_t app = id.toInt(&ok, 10);
  if (!ok) return QImage();
  // An icon still downloading is not there yet: its file is being written, and reading it would
  // take it for a corrupt one and delete it under the download.
  const libvelquor::AppID app_id(app);
  QImage image = cache->is_icon_available(app_id) ? cache->icon_image(app_id) : QImage();
  if (size) *size = image.size();
  if (!image.isNull() && requestedSize.width() >= 1 && requestedSize.height() >= 1) {
    image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return image;
}
