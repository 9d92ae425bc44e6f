#pragma once

#include <QQuickImageProvider>

// Resource SVG images painted in a requested colour.
class ColoredSvgImageProvider : public QQuickImageProvider {
 public:
  ColoredSvgImageProvider();
  ~ColoredSvgImageProvider() override;

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
