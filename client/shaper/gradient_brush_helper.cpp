#include "client/shaper/gradient_brush_helper.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

GradientBrushHelper::GradientBrushHelper(QObject* parent) : QObject(parent) {}

GradientBrushHelper::~GradientBrushHelper() = default;

QBrush GradientBrushHelper::gradientBrush(int rectWidth, int rectHeight, int borderRadius,
                                          const QString& topLineColor) const {
  const QColor color(topLineColor);
  QColor body = color;
  body.setAlpha(68);
  QColor bottom = color;
  bottom.setAlpha(17);
  // Nothing to paint on an empty tile: a brush without texture.
  if (rectHeight <= 0) return QBrush(QPixmap());
  QPixmap pixmap(rectHeight, rectHeight);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  QLinearGradient gradient(0, 0, 0, rectHeight);
  const double line = 2.0 / rectHeight;
  // Stops outside 0..1 are dropped by the gradient; a stop at 1 is replaced by the last one.
  gradient.setColorAt(0, color);
  if (line <= 1) gradient.setColorAt(line, color);
  if (line + 0.001 <= 1) gradient.setColorAt(line + 0.001, body);
  gradient.setColorAt(1, bottom);
  painter.setBrush(gradient);
  painter.drawRoundedRect((rectHeight - rectWidth) / 2, 0, rectWidth, rectHeight, borderRadius,
                          borderRadius, Qt::AbsoluteSize);
  painter.end();
  return QBrush(pixmap);
}
