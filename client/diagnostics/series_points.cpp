#include "client/diagnostics/series_points.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QList>
#include <QPointF>
#include <QValueAxis>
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

void SeriesPoints::setRange(QAbstractAxis* axis, double min, double max) const {
  if (auto* times = qobject_cast<QDateTimeAxis*>(axis)) {
    times->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(min)),
                    QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(max)));
  } else if (auto* values = qobject_cast<QValueAxis*>(axis)) {
    values->setRange(min, max);
  }
}
