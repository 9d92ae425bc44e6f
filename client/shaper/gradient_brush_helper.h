#pragma once

#include <QBrush>
#include <QObject>
#include <QString>

// Paints the fill of the bar markers of the real-time monitoring chart: a rounded vertical bar
// centred in a square tile, its top two pixels solid in the given colour, its body the same
// colour translucent and fading toward the bottom; everything else transparent. Stateless.
class GradientBrushHelper : public QObject {
  Q_OBJECT
  Q_CLASSINFO("QML.Element", "auto")

 public:
  explicit GradientBrushHelper(QObject* parent = nullptr);
  ~GradientBrushHelper() override;

  // A texture brush whose tile is rectHeight by rectHeight pixels.
  Q_INVOKABLE QBrush gradientBrush(int rectWidth, int rectHeight, int borderRadius,
                                   const QString& topLineColor) const;
};
