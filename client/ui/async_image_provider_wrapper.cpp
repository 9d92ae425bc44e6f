/*
 * Forwards image requests to a provider it does not own, while that provider lives.
 */
#include "client/ui/async_image_provider_wrapper.h"

AsyncImageProviderWrapper::AsyncImageProviderWrapper(QQuickAsyncImageProvider* target)
    : target_(target) {}

AsyncImageProviderWrapper::~AsyncImageProviderWrapper() = default;

QQuickImageResponse* AsyncImageProviderWrapper::requestImageResponse(const QString& id,
                                                                     const QSize& requestedSize) {
  // The QPointer turns null when the target is destroyed; the caller then gets nullptr.
  QQuickAsyncImageProvider* target = target_.data();
  return target ? target->requestImageResponse(id, requestedSize) : nullptr;
}
