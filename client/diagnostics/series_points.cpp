/*
 * Builds the new points of a chart line in a local list and hands them over in one
 * QXYSeries::replace call, and sets both ends of an axis range together. A series or axis of
 * another type, or a null one, fails its qobject_cast and is left untouched.
 */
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

void SeriesPoints::slideOnGrid(QAbstractSeries* series, int dropFront, int dropBack,
                               const QVariantList& before, const QVariantList& after, double first,
                               double step) const {
  auto* xy = qobject_cast<QXYSeries*>(series);
  if (!xy) return;
  const QList<QPointF> old = xy->points();
  // The back is clamped to what the front leaves, so the two cuts can't overlap: with 5 old
  // points, dropFront 4 and dropBack 3 become 4 and 1, and nothing is kept.
  const qsizetype front = std::clamp<qsizetype>(dropFront, 0, old.size());
  const qsizetype back = std::clamp<qsizetype>(dropBack, 0, old.size() - front);
  QList<QPointF> points;
  points.reserve(before.size() + old.size() - front - back + after.size());
  // The x of 0 is a placeholder; the loop over the whole list below sets it.
  for (const QVariant& y : before) points.append(QPointF(0, y.toDouble()));
  for (qsizetype i = front; i < old.size() - back; ++i) points.append(old[i]);
  for (const QVariant& y : after) points.append(QPointF(0, y.toDouble()));
  // Kept points get a new x too, computed from the index so that rounding errors don't add up:
  // first 100 and step 2 put the third point at 104.
  for (qsizetype i = 0; i < points.size(); ++i)
    points[i].setX(first + static_cast<double>(i) * step);
  xy->replace(points);
}

void SeriesPoints::setRange(QAbstractAxis* axis, double min, double max) const {
  if (auto* times = qobject_cast<QDateTimeAxis*>(axis)) {
    times->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(min)),
                    QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(max)));
  } else if (auto* values = qobject_cast<QValueAxis*>(axis)) {
    values->setRange(min, max);
  }
}
