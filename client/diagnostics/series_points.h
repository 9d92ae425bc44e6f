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

  // A line that slides: drops the first `dropFront` points of `series`, appends one point a
  // value of `ys`, and lays the whole line on the regular grid first + i * step, in one
  // replacement. The points kept never cross to script and back. Returns the largest y of the
  // line, 0 when it is empty or `series` is not an XY series.
  Q_INVOKABLE double slideOnGrid(QAbstractSeries* series, int dropFront, const QVariantList& ys,
                                 double first, double step) const;

  // Gives a date-time axis (milliseconds since the epoch) or a value axis both ends of its range
  // at once: the chart lays its series out once, not once for each end.
  Q_INVOKABLE void setRange(QAbstractAxis* axis, double min, double max) const;
};
