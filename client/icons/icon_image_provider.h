#pragma once

#include <QQuickImageProvider>

// Icons of files by path.
class IconImageProvider : public QQuickImageProvider {
 public:
  IconImageProvider();
  ~IconImageProvider() override;

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
