#pragma once

#include <QObject>
#include <QVariantList>

class QAbstractAxis;
class QAbstractSeries;

// Puts a whole list of points into a line series at once, for charts that rebuild their line
// from data: one replacement (one redraw) instead of one append per point. GUI thread.
class SeriesPoints : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Replaces the points of `series` (an XY series; anything else is ignored) by the pairs of
  // `xs` and `ys`; the shorter list decides how many.
  Q_INVOKABLE void replace(QAbstractSeries* series, const QVariantList& xs,
                           const QVariantList& ys) const;

  // A line that shows a moving part of a longer run: drops `dropFront` points at the front and
  // `dropBack` at the back of `series`, puts one point a value of `before` in front and of
  // `after` at the back, and lays the whole line on the regular grid first + i * step, in one
  // replacement. The points kept never cross to script and back.
  Q_INVOKABLE void slideOnGrid(QAbstractSeries* series, int dropFront, int dropBack,
                               const QVariantList& before, const QVariantList& after, double first,
                               double step) const;

  // Gives a date-time axis (milliseconds since the epoch) or a value axis both ends of its range
  // at once: the chart lays its series out once, not once for each end.
  Q_INVOKABLE void setRange(QAbstractAxis* axis, double min, double max) const;
};
