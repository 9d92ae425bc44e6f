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
