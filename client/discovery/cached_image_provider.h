#pragma once

#include <QQuickAsyncImageProvider>

// Downloaded images with a disk cache, served asynchronously.
class CachedImageProvider : public QQuickAsyncImageProvider {
 public:
  CachedImageProvider();
  ~CachedImageProvider() override;

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};
