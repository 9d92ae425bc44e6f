#pragma once

#include <QQuickImageProvider>

// Icons of registered applications.
class AppIconImageProvider : public QQuickImageProvider {
 public:
  AppIconImageProvider();
  ~AppIconImageProvider() override;

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
