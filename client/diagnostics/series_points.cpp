#include "client/diagnostics/series_points.h"

#include <QList>
#include <QPointF>
#include <QXYSeries>

#include <algorithm>

void SeriesPoints::replace(QAbstractSeries* series, const QVariantList& xs,
                           const QVariantList& ys) const {
  auto* xy = qobject_cast<QXYSeries*>(series);
  if (!xy) return;
  const qsizetype count = std::min(xs.size(), ys.size());
  QList<QPointF> points;
  points.reserve(count);
  for (qsizetype i = 0; i < count; ++i) points.append(QPointF(xs[i].toDouble(), ys[i].toDouble()));
  xy->replace(points);
}

double SeriesPoints::slideOnGrid(QAbstractSeries* series, int dropFront, const QVariantList& ys,
                                 double first, double step) const {
  auto* xy = qobject_cast<QXYSeries*>(series);
  if (!xy) return 0;
  QList<QPointF> points = xy->points();
  points.remove(0, std::clamp<qsizetype>(dropFront, 0, points.size()));
  points.reserve(points.size() + ys.size());
  for (const QVariant& y : ys) points.append(QPointF(0, y.toDouble()));
  double highest = 0;
  for (qsizetype i = 0; i < points.size(); ++i) {
    points[i].setX(first + static_cast<double>(i) * step);
    highest = std::max(highest, points[i].y());
  }
  xy->replace(points);
  return highest;
}
