/*
 * Hands image and pixmap requests on to a provider it points to but never deletes, taking that
 * provider's image type once, at construction.
 */
#include "client/ui/image_provider_wrapper.h"

ImageProviderWrapper::ImageProviderWrapper(QQuickImageProvider* target)
    : QQuickImageProvider(target ? target->imageType() : QQmlImageProviderBase::Image),
      target_(target) {}

ImageProviderWrapper::~ImageProviderWrapper() = default;

QImage ImageProviderWrapper::requestImage(const QString& id, QSize* size,
                                          const QSize& requestedSize) {
  // Without a target the result is a null image and `size` stays unwritten.
  return target_ ? target_->requestImage(id, size, requestedSize) : QImage();
}

QPixmap ImageProviderWrapper::requestPixmap(const QString& id, QSize* size,
                                            const QSize& requestedSize) {
  return target_ ? target_->requestPixmap(id, size, requestedSize) : QPixmap();
}
