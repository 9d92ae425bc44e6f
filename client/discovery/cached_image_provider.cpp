#include "client/discovery/cached_image_provider.h"

#include <QMetaObject>

namespace {

// Answers at once that the image is not available.
class UnavailableImageResponse : public QQuickImageResponse {
 public:
  explicit UnavailableImageResponse(const QString& id) : id_(id) {
    QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
  }
  QQuickTextureFactory* textureFactory() const override { return nullptr; }
  QString errorString() const override { return QStringLiteral("Image not cached: ") + id_; }

 private:
  QString id_;
};

}  // namespace

CachedImageProvider::CachedImageProvider() = default;

CachedImageProvider::~CachedImageProvider() = default;

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id, const QSize&) {
  return new UnavailableImageResponse(id);
}
