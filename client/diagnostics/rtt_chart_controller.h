#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtCharts/QAbstractAxis>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/pingers/rtt_samples.h"

class QAbstractSeries;
class QChart;
class QXYSeries;

// Drives a latency chart created from QML: owns the visible time window and fills every
// registered series from its sample source, replacing a series' points at once whenever its
// samples or the window change. Windows longer than 400 seconds keep one point per interval of
// window / 400, so a chart never holds more than about 400 points per line. A line's points are
// kept with what they were drawn from, so that a new sample or a window that moves on extends
// them instead of walking the source's whole hour again; the points are the same either way.
class RttChartController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QDateTime xAxisMin READ xAxisMin WRITE setXAxisMin NOTIFY xAxisMinChanged)
  Q_PROPERTY(QDateTime xAxisMax READ xAxisMax WRITE setXAxisMax NOTIFY xAxisMaxChanged)
  Q_PROPERTY(double yAxisMin READ yAxisMin NOTIFY yAxisMinChanged)
  Q_PROPERTY(double yAxisMax READ yAxisMax NOTIFY yAxisMaxChanged)
  Q_PROPERTY(bool autoscroll READ autoscroll WRITE setAutoscroll NOTIFY autoscrollChanged)
  Q_PROPERTY(double visibleDatapoints READ visibleDatapoints WRITE setVisibleDatapoints NOTIFY
                 visibleDatapointsChanged)
  Q_PROPERTY(bool canScrollLeft READ canScrollLeft NOTIFY canScrollChanged)
  Q_PROPERTY(bool canScrollRight READ canScrollRight NOTIFY canScrollChanged)
  // The chart's time axis, when the controller is to set its range itself: then a moving window
  // changes both ends of the axis in one step, so the chart lays its lines out once, not twice.
  // Bindings of the axis' ends to xAxisMin and xAxisMax may stay: they then find the axis there.
  Q_PROPERTY(QAbstractAxis* timeAxis READ timeAxis WRITE setTimeAxis NOTIFY timeAxisChanged)
  // An axis that stands in the chart in the hidden time axis' place and shows the time labels:
  // the chart lays out and draws an axis' labels again whenever its range moves, each second of a
  // live window, while this one's range moves only when a label is to read otherwise (over half
  // an hour labelled by the minute, once a minute). Its labels are those of the window's ticks.
  // The controller puts it into the chart of the first series it is given, at the bottom.
  Q_PROPERTY(QAbstractAxis* frameAxis READ frameAxis WRITE setFrameAxis NOTIFY frameAxisChanged)
  // The label of each tick over the current window, oldest first, as the chart writes them: the
  // frame axis' tick count and format (the time axis' without one), the chart's locale, local
  // time. Told when one changes.
  Q_PROPERTY(QStringList timeLabels READ timeLabels NOTIFY timeLabelsChanged)
  // The marks of a time scale that the page draws itself under a chart whose time axis is hidden:
  // instants a fixed step apart inside the window, whole multiples of the step in local time, each
  // a map of "at" (milliseconds since the epoch) and "text" (its time of day, with seconds when the
  // step is under a minute, in the chart's locale). The step is the shortest of 1, 2, 5, 10, 15
  // and 30 seconds, 1, 2, 3, 5, 10, 15 and 30 minutes and whole hours that leaves at most six
  // steps in the window. The marks keep their instants while the window moves: the list changes
  // only when a mark comes into or leaves the window or the step changes, where an axis of the
  // chart lays out and draws all its labels anew at each move. Written only while something is
  // bound to them, else at the next read.
  Q_PROPERTY(QVariantList timeMarks READ timeMarks NOTIFY timeMarksChanged)
  // False: a hidden series holds no points in the chart; the controller keeps them aside, follows
  // its source and the window with them as for a shown one, and gives them to the series when
  // it is shown again. The chart lays out every series on each move of the window, hidden ones
  // too: a chart that hides most of its lines saves that work. True by default.
  Q_PROPERTY(bool drawsHiddenSeries READ drawsHiddenSeries WRITE setDrawsHiddenSeries NOTIFY
                 drawsHiddenSeriesChanged)
  // True: a new sample waits for drawPending() before it reaches the lines and the window. A page
  // whose figures change at a tick of their own draws its chart's new points at that tick, in the
  // frame the figures take anyway, instead of a frame of its own for each sample (with half-second
  // buckets, two a second). Set false, it draws what waits at once. False by default.
  Q_PROPERTY(bool paced READ paced WRITE setPaced NOTIFY pacedChanged)

 public:
  enum SeriesType { Generic = 0, Uptime = 1, PacketLoss = 2 };
  Q_ENUM(SeriesType)

  using Clock = std::function<QDateTime()>;

  explicit RttChartController(QObject* parent = nullptr);
  ~RttChartController() override;

  Q_INVOKABLE void addSeries(QAbstractSeries* series, RTT_SamplesGenerator* generator,
                             SeriesType stype = Generic);
  Q_INVOKABLE void removeAllSeries();
  Q_INVOKABLE void scrollRight(qint64 msec);
  // Draws the samples that came while paced, in the order they came.
  Q_INVOKABLE void drawPending();

  QDateTime xAxisMin() const { return x_min_; }
  void setXAxisMin(const QDateTime& value);
  QDateTime xAxisMax() const { return x_max_; }
  void setXAxisMax(const QDateTime& value);
  double yAxisMin() const { return 0.0; }
  double yAxisMax() const { return y_max_; }
  bool autoscroll() const { return autoscroll_; }
  void setAutoscroll(bool value);
  double visibleDatapoints() const { return visible_minutes_; }
  void setVisibleDatapoints(double minutes);
  bool canScrollLeft() const;
  bool canScrollRight() const;
  QAbstractAxis* timeAxis() const { return time_axis_; }
  void setTimeAxis(QAbstractAxis* axis);
  QAbstractAxis* frameAxis() const { return frame_axis_; }
  void setFrameAxis(QAbstractAxis* axis);
  QStringList timeLabels() const;
  QVariantList timeMarks() const;
  bool drawsHiddenSeries() const { return draws_hidden_; }
  void setDrawsHiddenSeries(bool value);
  bool paced() const { return paced_; }
  void setPaced(bool value);

  // The time used while no sample is known; tests and benchmarks pin it.
  void setClock(Clock clock);

 signals:
  void xAxisMinChanged(const QDateTime& value);
  void xAxisMaxChanged(const QDateTime& value);
  // The axis minimum is always 0: never emitted.
  void yAxisMinChanged(double value);
  // Carries the largest value drawn, without the axis' margin of 1.
  void yAxisMaxChanged(double value);
  void autoscrollChanged(bool value);
  void visibleDatapointsChanged(double value);
  void canScrollChanged();
  void timeAxisChanged();
  void frameAxisChanged();
  void timeLabelsChanged();
  void timeMarksChanged();
  void drawsHiddenSeriesChanged();
  void pacedChanged();

 private:
  struct Record;

  Record* find(std::uint64_t id) const;
  void onSampleAdded(std::uint64_t id, qint64 time_ms);
  void drawSample(std::uint64_t id, qint64 time_ms);
  void onSamplesCleared(std::uint64_t id);
  void onVisibleChanged(std::uint64_t id);
  // Gives a series the points drawn for it, or none while it is hidden and not to be drawn.
  void publish(Record& record);
  // A series that is to hold its points again: brought up to its source and the window first,
  // which may have moved on since its last sample.
  void bringOut(Record& record);
  // Brought out when the series is to hold points, else left without them.
  void holdPointsAsDrawn(Record& record);
  void recalculateNewestOldest();
  bool viewShowsNewest() const;
  void moveWindowEndAt(qint64 time_ms);
  // Gives the time axis the window, then tells the window's ends.
  void emitWindow();
  // Puts the frame axis into the chart of `series` unless it stands in a chart already.
  void placeFrameAxis(QAbstractSeries* series);
  // The axis whose tick count and format the labels follow.
  const QAbstractAxis* labelAxis() const;
  void followLabelAxis();
  QStringList makeTimeLabels() const;
  // Writes the labels again, and gives the frame axis the window when one of them changed. Without
  // a frame axis they are written only while something is bound to them, else at the next read.
  void relabel();
  // Where the marks of the window lie (the first, the step, how many).
  struct MarkSpan {
    qint64 first_ms = 0;
    qint64 step_ms = 0;
    int count = 0;
    bool operator==(const MarkSpan&) const = default;
  };
  MarkSpan markSpan() const;
  // Tells of new marks when the window's ones are not those written last; without anything bound
  // to them they are written at the next read.
  void remark();
  void notifyScroll();
  struct Window;
  Window window(const Record& record) const;
  // Brings a series up to its source and the current window: extends the points when it can,
  // draws them again otherwise.
  void update(Record& record);
  bool extend(Record& record);
  void rebuild(Record& record);
  void updateAll();
  void updateYMax();
  QDateTime now() const;

  std::vector<std::unique_ptr<Record>> records_;
  std::uint64_t next_id_ = 1;
  Clock clock_;
  QDateTime x_min_;
  QDateTime x_max_;
  QPointer<QAbstractAxis> time_axis_;
  QList<QMetaObject::Connection> label_axis_connections_;
  QPointer<QAbstractAxis> frame_axis_;
  // The chart of the first series, whose locale the labels are written in.
  QPointer<QChart> chart_;
  mutable QStringList time_labels_;
  mutable bool time_labels_stale_ = true;
  // The marks written last and where they lie; the local zone's offset from UTC at the first of
  // them (read again only when they change: each read of the zone reads its file).
  mutable QVariantList time_marks_;
  mutable MarkSpan mark_span_;
  mutable bool time_marks_stale_ = true;
  mutable qint64 mark_zone_offset_ms_ = 0;
  mutable bool mark_zone_known_ = false;
  double y_max_ = 1.0;
  double visible_minutes_ = 1.0;
  bool autoscroll_ = true;
  std::optional<qint64> newest_ms_;
  std::optional<qint64> oldest_ms_;
  const Record* newest_record_ = nullptr;
  bool placed_at_newest_ = false;
  // What canScrollChanged last told.
  bool could_scroll_left_ = false;
  bool could_scroll_right_ = false;
  bool draws_hidden_ = true;
  bool paced_ = false;
  // The samples that came while paced and wait for drawPending(): series id and time.
  std::vector<std::pair<std::uint64_t, qint64>> pending_;
  // While drawPending() draws: the series whose points it gives them once it has drawn them all.
  bool holding_points_ = false;
  std::vector<std::uint64_t> held_;
};
