#pragma once

#include <QQuickImageProvider>

// Engine-owned stand-in for a synchronous provider that main owns, so the provider outlives the
// engine that deletes this wrapper.
class ImageProviderWrapper : public QQuickImageProvider {
 public:
  explicit ImageProviderWrapper(QQuickImageProvider* target);
  ~ImageProviderWrapper() override;

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
  QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QQuickImageProvider* target_;
};
