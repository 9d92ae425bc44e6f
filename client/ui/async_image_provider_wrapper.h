#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>

// Engine-owned stand-in for an asynchronous provider that main owns.
class AsyncImageProviderWrapper : public QQuickAsyncImageProvider {
 public:
  explicit AsyncImageProviderWrapper(QQuickAsyncImageProvider* target);
  ~AsyncImageProviderWrapper() override;

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

 private:
  QPointer<QQuickAsyncImageProvider> target_;
};
