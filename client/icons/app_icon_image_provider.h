#pragma once

#include <QQuickImageProvider>

// Icons of registered applications: the icon cache's picture of an icon it has on disk, none
// for one that it has not (yet).
class AppIconImageProvider : public QQuickImageProvider {
 public:
  AppIconImageProvider();
  ~AppIconImageProvider() override;

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
