#pragma once

#include <QObject>
#include <QVariantList>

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
};
