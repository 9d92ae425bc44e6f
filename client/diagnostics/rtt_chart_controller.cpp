#include "client/diagnostics/rtt_chart_controller.h"

#include <QtCharts/QAbstractSeries>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QXYSeries>

#include <QList>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointF>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcChart, "velquor.chart")

constexpr qint64 kLeadInMs = 10'000;
// Windows longer than this many seconds are thinned to one point per window / kThinningSteps.
constexpr double kThinningLimitSeconds = 400.0;
constexpr double kThinningSteps = 400.0;
// The steps of the time marks, in seconds, and the most steps a window holds.
constexpr std::array<qint64, 13> kMarkStepsSeconds{1,  2,   5,   10,  15,  30,  60,
                                                   120, 180, 300, 600, 900, 1800};
constexpr qint64 kMostMarkSteps = 6;

qint64 to_ms(time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

QXYSeries* xy_of(QAbstractSeries* series) {
  if (auto* area = qobject_cast<QAreaSeries*>(series)) return area->upperSeries();
  if (qobject_cast<QLineSeries*>(series) || qobject_cast<QScatterSeries*>(series))
    return static_cast<QXYSeries*>(series);
  return nullptr;
}

}  // namespace

struct RttChartController::Window {
  qint64 start = 0;
  qint64 end = 0;
  // Thinning interval of plain lines; 0 keeps every sample.
  qint64 step_ms = 0;
  // Bucket of the uptime and packet-loss markers.
  qint64 bucket_ms = 0;
};

struct RttChartController::Record {
  std::uint64_t id = 0;
  QPointer<QAbstractSeries> series;
  QPointer<QXYSeries> points;
  QPointer<RTT_SamplesGenerator> generator;
  SeriesType kind = Generic;
  qint64 newest_drawn_ms = 0;
  double max_drawn = 0.0;
  QList<QMetaObject::Connection> connections;

  // The points drawn for the series, which it holds unless it is hidden and hidden series are
  // not drawn; for a plain line also what they were drawn from (marker series are always drawn
  // again).
  bool drawn_valid = false;
  QList<QPointF> drawn;
  qint64 drawn_start = 0;
  qint64 drawn_end = 0;
  qint64 drawn_step = 0;
  std::uint64_t drawn_version = 0;
  // The thinning interval of the last point.
  qint64 last_step = std::numeric_limits<qint64>::min();
  // A sample after the window's end ended the walk: it and every later one are left out.
  bool walk_stopped = false;
  // Every sample of the source came in time order.
  bool in_order = true;
  qint64 last_time = 0;
  // How many of the source's oldest samples lie before the window (at least), so that dropping
  // them when the source's hour is full leaves the points as they are.
  qint64 samples_before = 0;

  // One sample inside the window, walking from the oldest.
  void draw(qint64 t, uint16_t value, qint64 step_ms) {
    newest_drawn_ms = t;
    if (step_ms > 0) {
      const qint64 step = t / step_ms;
      if (step == last_step) return;
      last_step = step;
    }
    drawn.append(QPointF(double(t), double(value)));
    max_drawn = std::max(max_drawn, double(value));
  }

  bool seriesVisible() const { return series && series->isVisible(); }
};

RttChartController::RttChartController(QObject* parent) : QObject(parent) {
  register_rtt_meta_types();
  x_max_ = now();
  x_min_ = x_max_.addSecs(-60);
}

// The window's ends are kept in UTC: a local time's conversions ask the C library for the zone,
// which reads the zone file again each time, and the window is read for every sample. Both
// ends stand for the same instants, which is all the axis and the page read of them.
QDateTime RttChartController::now() const {
  return (clock_ ? clock_() : QDateTime::currentDateTimeUtc()).toUTC();
}

RttChartController::~RttChartController() { removeAllSeries(); }

void RttChartController::setClock(Clock clock) {
  clock_ = std::move(clock);
  x_max_ = now();
  x_min_ = x_max_.addSecs(-60);
  emitWindow();
}

void RttChartController::setTimeAxis(QAbstractAxis* axis) {
  if (time_axis_ == axis) return;
  time_axis_ = axis;
  if (auto* dates = qobject_cast<QDateTimeAxis*>(axis)) dates->setRange(x_min_, x_max_);
  emit timeAxisChanged();
  followLabelAxis();
}

void RttChartController::setFrameAxis(QAbstractAxis* axis) {
  if (frame_axis_ == axis) return;
  frame_axis_ = axis;
  emit frameAxisChanged();
  for (const auto& record : records_) placeFrameAxis(record->series);
  followLabelAxis();
}

const QAbstractAxis* RttChartController::labelAxis() const {
  return frame_axis_ ? frame_axis_.data() : time_axis_.data();
}

void RttChartController::followLabelAxis() {
  for (const auto& connection : std::as_const(label_axis_connections_)) disconnect(connection);
  label_axis_connections_.clear();
  if (const auto* dates = qobject_cast<const QDateTimeAxis*>(labelAxis())) {
    label_axis_connections_.append(
        connect(dates, &QDateTimeAxis::tickCountChanged, this, &RttChartController::relabel));
    label_axis_connections_.append(
        connect(dates, &QDateTimeAxis::formatChanged, this, &RttChartController::relabel));
  }
  time_labels_.clear();
  relabel();
}

void RttChartController::placeFrameAxis(QAbstractSeries* series) {
  if (!series || !frame_axis_) return;
  QChart* chart = series->chart();
  if (!chart) return;
  if (!chart_) {
    chart_ = chart;
    time_labels_.clear();
    relabel();
  }
  if (!chart->axes(Qt::Horizontal).contains(frame_axis_.data()))
    chart->addAxis(frame_axis_, Qt::AlignBottom);
}

void RttChartController::emitWindow() {
  if (auto* dates = qobject_cast<QDateTimeAxis*>(time_axis_.data()))
    dates->setRange(x_min_, x_max_);
  emit xAxisMaxChanged(x_max_);
  emit xAxisMinChanged(x_min_);
  notifyScroll();
  relabel();
  remark();
}

RttChartController::MarkSpan RttChartController::markSpan() const {
  MarkSpan span;
  const qint64 min = x_min_.toMSecsSinceEpoch();
  const qint64 max = x_max_.toMSecsSinceEpoch();
  if (max <= min) return span;
  for (const qint64 seconds : kMarkStepsSeconds) {
    if (seconds * 1000 * kMostMarkSteps >= max - min) {
      span.step_ms = seconds * 1000;
      break;
    }
  }
  // Past the table, whole hours.
  constexpr qint64 kHourMs = 3600'000;
  if (span.step_ms == 0)
    span.step_ms = (max - min + kMostMarkSteps * kHourMs - 1) / (kMostMarkSteps * kHourMs) * kHourMs;
  if (!mark_zone_known_) {
    mark_zone_offset_ms_ =
        qint64(QDateTime::fromMSecsSinceEpoch(min, Qt::LocalTime).offsetFromUtc()) * 1000;
    mark_zone_known_ = true;
  }
  // Whole multiples of the step in local time.
  const qint64 local_min = min + mark_zone_offset_ms_;
  const qint64 first_local =
      (local_min >= 0 ? (local_min + span.step_ms - 1) / span.step_ms
                      : -((-local_min) / span.step_ms)) * span.step_ms;
  span.first_ms = first_local - mark_zone_offset_ms_;
  span.count = span.first_ms > max ? 0 : int((max - span.first_ms) / span.step_ms) + 1;
  return span;
}

QVariantList RttChartController::timeMarks() const {
  if (!time_marks_stale_) return time_marks_;
  // The zone's offset is read again with each new set of marks: a change of it (summer time)
  // shows from the next mark that comes into the window.
  mark_zone_known_ = false;
  mark_span_ = markSpan();
  const QLocale locale = chart_ ? chart_->locale() : QLocale();
  const QString format = mark_span_.step_ms < 60'000 ? QStringLiteral("hh:mm:ss")
                                                     : QStringLiteral("hh:mm");
  time_marks_.clear();
  for (int i = 0; i < mark_span_.count; ++i) {
    const qint64 at = mark_span_.first_ms + i * mark_span_.step_ms;
    QVariantMap mark;
    mark.insert(QStringLiteral("at"), double(at));
    mark.insert(QStringLiteral("text"),
                locale.toString(QDateTime::fromMSecsSinceEpoch(at, Qt::LocalTime), format));
    time_marks_.append(mark);
  }
  time_marks_stale_ = false;
  return time_marks_;
}

void RttChartController::remark() {
  if (!isSignalConnected(QMetaMethod::fromSignal(&RttChartController::timeMarksChanged))) {
    time_marks_stale_ = true;
    return;
  }
  if (!time_marks_stale_ && markSpan() == mark_span_) return;
  time_marks_stale_ = true;
  emit timeMarksChanged();
}

// The chart's own way (each tick's instant in milliseconds as a real number, converted to a
// local date and time, in the chart's locale), so that the labels read as the chart's would.
QStringList RttChartController::makeTimeLabels() const {
  const auto* dates = qobject_cast<const QDateTimeAxis*>(labelAxis());
  if (!dates) return {};
  const int ticks = dates->tickCount();
  const qreal min = qreal(x_min_.toMSecsSinceEpoch());
  const qreal max = qreal(x_max_.toMSecsSinceEpoch());
  if (ticks < 2 || max <= min) return {};
  const QLocale locale = chart_ ? chart_->locale() : QLocale();
  const QString format = dates->format();
  QStringList labels;
  labels.reserve(ticks);
  for (int i = 0; i < ticks; ++i) {
    const qreal value = min + (i * (max - min) / (ticks - 1));
    labels << locale.toString(QDateTime::fromMSecsSinceEpoch(qint64(value)), format);
  }
  return labels;
}

QStringList RttChartController::timeLabels() const {
  if (time_labels_stale_) {
    time_labels_ = makeTimeLabels();
    time_labels_stale_ = false;
  }
  return time_labels_;
}

void RttChartController::relabel() {
  time_labels_stale_ = true;
  if (!frame_axis_ &&
      !isSignalConnected(QMetaMethod::fromSignal(&RttChartController::timeLabelsChanged)))
    return;
  const QStringList before = time_labels_;
  if (timeLabels() == before) return;
  // The chart writes the frame axis' labels from its range: the window's, whose ticks read as
  // the labels do for as long as they stay.
  if (auto* dates = qobject_cast<QDateTimeAxis*>(frame_axis_.data()))
    dates->setRange(x_min_, x_max_);
  emit timeLabelsChanged();
}

// Told only when either answer changes: each new sample moves the newest and the window, which
// mostly leaves both as they were, and every binding to them is evaluated again when told.
void RttChartController::notifyScroll() {
  const bool left = canScrollLeft();
  const bool right = canScrollRight();
  if (left == could_scroll_left_ && right == could_scroll_right_) return;
  could_scroll_left_ = left;
  could_scroll_right_ = right;
  emit canScrollChanged();
}

void RttChartController::addSeries(QAbstractSeries* series, RTT_SamplesGenerator* generator,
                                   SeriesType stype) {
  if (!series) {
    qCCritical(lcChart) << "Invalid series";
    return;
  }
  QXYSeries* points = xy_of(series);
  if (!points) {
    qCCritical(lcChart) << "Unsupported series type: only line/area supported";
    return;
  }
  points->clear();
  if (!generator) {
    qCCritical(lcChart) << "Invalid generator";
    return;
  }
  qCDebug(lcChart).noquote() << QStringLiteral("Add series: %1").arg(series->name());

  auto owned = std::make_unique<Record>();
  Record* record = owned.get();
  record->id = next_id_++;
  const std::uint64_t id = record->id;
  record->series = series;
  record->points = points;
  record->generator = generator;
  record->kind = stype;
  // Samples may come from any thread: handle them on this object's thread.
  record->connections.append(connect(
      generator, &RTT_SamplesGenerator::sampleAdded, this,
      [this, id](time_point time, int, bool) { onSampleAdded(id, to_ms(time)); },
      Qt::QueuedConnection));
  record->connections.append(connect(
      generator, &RTT_SamplesGenerator::samplesCleared, this, [this, id] { onSamplesCleared(id); },
      Qt::QueuedConnection));
  record->connections.append(connect(series, &QAbstractSeries::visibleChanged, this,
                                     [this, id] { onVisibleChanged(id); }));
  record->connections.append(connect(series, &QObject::destroyed, this, [this] {
    recalculateNewestOldest();
    updateYMax();
  }));
  record->connections.append(
      connect(generator, &QObject::destroyed, this, [this] { recalculateNewestOldest(); }));
  records_.push_back(std::move(owned));
  placeFrameAxis(series);

  recalculateNewestOldest();
  moveWindowEndAt(newest_ms_.value_or(0));
  placed_at_newest_ = true;
  rebuild(*record);
  updateYMax();
}

void RttChartController::removeAllSeries() {
  for (const auto& record : records_) {
    for (const auto& connection : record->connections) disconnect(connection);
  }
  records_.clear();
  pending_.clear();
  newest_ms_.reset();
  oldest_ms_.reset();
  newest_record_ = nullptr;
  notifyScroll();
  if (y_max_ != 1.0) {
    y_max_ = 1.0;
    emit yAxisMaxChanged(0.0);
  }
}

void RttChartController::scrollRight(qint64 msec) {
  if (!newest_ms_ && !oldest_ms_) return;
  qint64 distance = msec;
  if (newest_ms_) distance = std::min(distance, *newest_ms_ - x_max_.toMSecsSinceEpoch());
  if (oldest_ms_)
    distance = std::max(distance, std::min<qint64>(0, *oldest_ms_ - x_min_.toMSecsSinceEpoch()));
  if (distance == 0) return;
  x_max_ = x_max_.addMSecs(distance);
  x_min_ = x_min_.addMSecs(distance);
  emitWindow();
  placed_at_newest_ = false;
  updateAll();
  updateYMax();
}

void RttChartController::setDrawsHiddenSeries(bool value) {
  if (draws_hidden_ == value) return;
  draws_hidden_ = value;
  emit drawsHiddenSeriesChanged();
  for (const auto& record : records_) {
    if (!record->seriesVisible()) holdPointsAsDrawn(*record);
  }
}

void RttChartController::holdPointsAsDrawn(Record& record) {
  if (draws_hidden_ || record.seriesVisible())
    bringOut(record);
  else
    publish(record);
}

void RttChartController::bringOut(Record& record) {
  update(record);
  // A series left without points holds none; one that extend() or rebuild() gave its points holds
  // as many as were drawn.
  if (record.points && record.points->count() != record.drawn.size()) publish(record);
}

void RttChartController::onVisibleChanged(std::uint64_t id) {
  recalculateNewestOldest();
  // A line shown again is brought up to the window first: the window may have moved on since
  // its last sample.
  if (!draws_hidden_) {
    if (Record* record = find(id)) holdPointsAsDrawn(*record);
  }
  updateYMax();
}

void RttChartController::publish(Record& record) {
  if (!record.points) return;
  if (holding_points_) {
    if (std::find(held_.begin(), held_.end(), record.id) == held_.end()) held_.push_back(record.id);
    return;
  }
  if (!draws_hidden_ && !record.seriesVisible()) {
    if (record.points->count() > 0) record.points->clear();
    return;
  }
  record.points->replace(record.drawn);
}

void RttChartController::setXAxisMin(const QDateTime& value) {
  if (x_min_ == value) return;
  x_min_ = value.toUTC();
  emit xAxisMinChanged(x_min_);
  notifyScroll();
  relabel();
}

void RttChartController::setXAxisMax(const QDateTime& value) {
  if (x_max_ == value) return;
  x_max_ = value.toUTC();
  emit xAxisMaxChanged(x_max_);
  notifyScroll();
  relabel();
}

void RttChartController::setAutoscroll(bool value) {
  if (autoscroll_ == value) return;
  autoscroll_ = value;
  emit autoscrollChanged(autoscroll_);
  if (value && newest_ms_ && viewShowsNewest()) {
    moveWindowEndAt(*newest_ms_);
    updateAll();
    updateYMax();
  }
}

void RttChartController::setVisibleDatapoints(double minutes) {
  visible_minutes_ = minutes;
  moveWindowEndAt(newest_ms_.value_or(0));
  emit visibleDatapointsChanged(minutes);
  updateAll();
  updateYMax();
}

bool RttChartController::canScrollLeft() const {
  return oldest_ms_ && *oldest_ms_ < x_min_.toMSecsSinceEpoch();
}

bool RttChartController::canScrollRight() const {
  return newest_ms_ && *newest_ms_ > x_max_.toMSecsSinceEpoch();
}

// Queued sample calls may still arrive after their series was removed: look them up by id.
RttChartController::Record* RttChartController::find(std::uint64_t id) const {
  for (const auto& record : records_) {
    if (record->id == id) return record.get();
  }
  return nullptr;
}

void RttChartController::onSampleAdded(std::uint64_t id, qint64 time_ms) {
  if (paced_) {
    if (find(id)) pending_.emplace_back(id, time_ms);
    return;
  }
  drawSample(id, time_ms);
}

void RttChartController::drawPending() {
  if (pending_.empty()) return;
  std::vector<std::pair<std::uint64_t, qint64>> pending;
  pending.swap(pending_);
  // Each line follows every sample, as unpaced, and is given its points once at the end: the
  // chart lays a line out again at each replacement of its points.
  holding_points_ = true;
  for (const auto& [id, time_ms] : pending) drawSample(id, time_ms);
  holding_points_ = false;
  std::vector<std::uint64_t> held;
  held.swap(held_);
  for (const std::uint64_t id : held) {
    if (Record* record = find(id)) publish(*record);
  }
}

void RttChartController::setPaced(bool value) {
  if (paced_ == value) return;
  paced_ = value;
  emit pacedChanged();
  if (!paced_) drawPending();
}

void RttChartController::drawSample(std::uint64_t id, qint64 time_ms) {
  Record* record = find(id);
  if (!record) return;
  if (record->seriesVisible() && (!newest_ms_ || time_ms >= *newest_ms_)) {
    const bool showed_newest = viewShowsNewest();
    newest_ms_ = time_ms;
    newest_record_ = record;
    if (!x_min_.isValid() || (autoscroll_ && showed_newest)) {
      moveWindowEndAt(time_ms);
      placed_at_newest_ = true;
    }
  }
  if (!oldest_ms_ || time_ms < *oldest_ms_) oldest_ms_ = time_ms;
  notifyScroll();
  update(*record);
  updateYMax();
}

void RttChartController::onSamplesCleared(std::uint64_t id) {
  Record* record = find(id);
  if (!record) return;
  // What came before the clearing is drawn first, as it would have been unpaced.
  drawPending();
  rebuild(*record);
  updateYMax();
  recalculateNewestOldest();
}

void RttChartController::recalculateNewestOldest() {
  newest_ms_.reset();
  oldest_ms_.reset();
  newest_record_ = nullptr;
  for (const auto& record : records_) {
    if (!record->generator) continue;
    const bool counts_for_newest = !record->series || record->series->isVisible();
    record->generator->samples.forEachNewestFirst([&](const RTT_Sample& sample) {
      const qint64 t = to_ms(sample.time);
      if (counts_for_newest && (!newest_ms_ || t > *newest_ms_)) {
        newest_ms_ = t;
        newest_record_ = record.get();
      }
      return false;
    });
    record->generator->samples.forEachOldestFirst([&](const RTT_Sample& sample) {
      const qint64 t = to_ms(sample.time);
      if (!oldest_ms_ || t < *oldest_ms_) oldest_ms_ = t;
      return false;
    });
  }
  notifyScroll();
}

bool RttChartController::viewShowsNewest() const {
  if (placed_at_newest_) return true;
  return newest_ms_ && newest_record_ && newest_record_->newest_drawn_ms == *newest_ms_;
}

void RttChartController::moveWindowEndAt(qint64 time_ms) {
  const QDateTime x_max = time_ms <= 0 ? now() : QDateTime::fromMSecsSinceEpoch(time_ms, Qt::UTC);
  const QDateTime x_min = x_max.addSecs(-static_cast<qint64>(visible_minutes_ * 60.0));
  // The series of a target take the same second's samples one after the other: only the first
  // moves the window, and the axes and everything bound to them are left alone for the rest.
  if (x_max == x_max_ && x_min == x_min_) return;
  x_max_ = x_max;
  x_min_ = x_min;
  emitWindow();
}

RttChartController::Window RttChartController::window(const Record& record) const {
  Window w;
  const bool markers = record.kind != Generic;
  w.bucket_ms = std::max<qint64>(1, std::llround(visible_minutes_)) * 1000;
  w.start = x_min_.toMSecsSinceEpoch() - kLeadInMs - (markers ? w.bucket_ms : 0);
  w.end = x_max_.toMSecsSinceEpoch() + 1;
  const double window_seconds = visible_minutes_ * 60.0;
  w.step_ms = window_seconds > kThinningLimitSeconds
                  ? std::llround(window_seconds * 1000.0 / kThinningSteps)
                  : 0;
  return w;
}

void RttChartController::update(Record& record) {
  if (!extend(record)) rebuild(record);
}

// The points of a plain line are a run of its source's samples (the window's, oldest first,
// thinned), so while the source keeps its time order they follow it without a walk over the hour:
// the window moving on drops points at the front, a new sample or a later window end adds points
// at the back. Whatever this cannot follow exactly is left to rebuild().
bool RttChartController::extend(Record& record) {
  if (record.kind != Generic || !record.drawn_valid || !record.in_order || !record.points ||
      !record.generator)
    return false;
  const Window w = window(record);
  if (w.step_ms != record.drawn_step || w.start < record.drawn_start || w.end < record.drawn_end)
    return false;
  const RTT_Samples::Newest newest = record.generator->samples.newest();
  const bool added = newest.version == record.drawn_version + 1;
  if (newest.version != record.drawn_version && !added) return false;
  if (added) {
    if (!newest.stored || !newest.sample || to_ms(newest.sample->time) < record.last_time)
      return false;
    // The hour was full: its oldest sample went, which must be one before the window.
    if (newest.droppedOldest && record.samples_before == 0) return false;
  }

  bool changed = false;
  qint64 dropped = 0;
  while (dropped < record.drawn.size() && record.drawn[dropped].x() < double(w.start)) ++dropped;
  if (dropped > 0) {
    // The point of the interval the window now starts in depends on where it starts.
    if (w.step_ms > 0) return false;
    record.drawn.remove(0, dropped);
    record.samples_before += dropped;
    record.max_drawn = 0.0;
    for (const QPointF& point : std::as_const(record.drawn))
      record.max_drawn = std::max(record.max_drawn, point.y());
    changed = true;
  }
  if (record.newest_drawn_ms < w.start) record.newest_drawn_ms = 0;

  // The samples not walked yet: after the one that ended the walk when the end moved on, else
  // the new one.
  std::vector<RTT_Sample> pending;
  bool stopped = record.walk_stopped;
  if (stopped && w.end > record.drawn_end) {
    stopped = false;
    const qint64 old_end = record.drawn_end;
    const std::uint64_t version =
        record.generator->samples.forEachNewestFirst([&](const RTT_Sample& sample) {
          if (to_ms(sample.time) <= old_end) return false;
          pending.push_back(sample);
          return true;
        });
    if (version != newest.version) return false;
    std::reverse(pending.begin(), pending.end());
  } else if (!stopped && added) {
    pending.push_back(*newest.sample);
  }
  for (const RTT_Sample& sample : pending) {
    const qint64 t = to_ms(sample.time);
    if (t < w.start) continue;
    if (t > w.end) {
      stopped = true;
      break;
    }
    const qsizetype before = record.drawn.size();
    record.draw(t, sample.value, w.step_ms);
    changed = changed || record.drawn.size() != before;
  }

  if (added) {
    if (newest.droppedOldest) --record.samples_before;
    record.last_time = to_ms(newest.sample->time);
  }
  record.walk_stopped = stopped;
  record.drawn_start = w.start;
  record.drawn_end = w.end;
  record.drawn_version = newest.version;
  if (changed) publish(record);
  return true;
}

void RttChartController::rebuild(Record& record) {
  if (!record.points || !record.generator) return;
  const Window w = window(record);
  record.newest_drawn_ms = 0;
  record.max_drawn = 0.0;
  record.drawn.clear();
  record.drawn_valid = false;

  if (record.kind != Generic) {
    QList<QPointF> points;
    qint64 current_bucket = std::numeric_limits<qint64>::min();
    qint64 bucket_count = 0;
    const qint64 needed = record.kind == Uptime ? w.bucket_ms / 1000 : 1;
    auto flush_bucket = [&] {
      if (current_bucket != std::numeric_limits<qint64>::min() && bucket_count >= needed)
        points.append(QPointF(double(current_bucket * w.bucket_ms + w.bucket_ms / 2), 0.0));
    };
    record.generator->samples.forEachOldestFirst([&](const RTT_Sample& sample) {
      const qint64 t = to_ms(sample.time);
      if (t < w.start) return true;
      if (t > w.end) return false;
      record.newest_drawn_ms = t;
      const qint64 bucket = t / w.bucket_ms;
      if (bucket != current_bucket) {
        flush_bucket();
        current_bucket = bucket;
        bucket_count = 0;
      }
      ++bucket_count;
      return true;
    });
    flush_bucket();
    record.drawn = std::move(points);
    publish(record);
    return;
  }

  record.last_step = std::numeric_limits<qint64>::min();
  record.walk_stopped = false;
  record.in_order = true;
  record.samples_before = 0;
  bool before_window = true;
  bool any = false;
  qint64 previous = 0;
  record.drawn_version =
      record.generator->samples.forEachOldestFirst([&](const RTT_Sample& sample) {
        const qint64 t = to_ms(sample.time);
        if (any && t < previous) record.in_order = false;
        any = true;
        previous = t;
        // Past the window's end only the order is left to learn.
        if (record.walk_stopped) return record.in_order;
        if (t < w.start) {
          if (before_window) ++record.samples_before;
          return true;
        }
        before_window = false;
        if (t > w.end) {
          record.walk_stopped = true;
          return true;
        }
        record.draw(t, sample.value, w.step_ms);
        return true;
      });
  record.last_time = previous;
  record.drawn_start = w.start;
  record.drawn_end = w.end;
  record.drawn_step = w.step_ms;
  record.drawn_valid = true;
  publish(record);
}

void RttChartController::updateAll() {
  for (const auto& record : records_) update(*record);
}

void RttChartController::updateYMax() {
  double largest = 0.0;
  for (const auto& record : records_) {
    if (record->kind == Generic && record->seriesVisible())
      largest = std::max(largest, record->max_drawn);
  }
  const double value = largest + 1.0;
  if (value == y_max_) return;
  y_max_ = value;
  emit yAxisMaxChanged(largest);
}
