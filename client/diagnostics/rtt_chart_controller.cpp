#include "client/diagnostics/rtt_chart_controller.h"

#include <QtCharts/QAbstractSeries>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QXYSeries>

#include <QList>
#include <QLoggingCategory>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcChart, "velquor.chart")

constexpr qint64 kLeadInMs = 10'000;
// Windows longer than this many seconds are thinned to one point per window / kThinningSteps.
constexpr double kThinningLimitSeconds = 400.0;
constexpr double kThinningSteps = 400.0;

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

struct RttChartController::Record {
  std::uint64_t id = 0;
  QPointer<QAbstractSeries> series;
  QPointer<QXYSeries> points;
  QPointer<RTT_SamplesGenerator> generator;
  SeriesType kind = Generic;
  qint64 newest_drawn_ms = 0;
  double max_drawn = 0.0;
  QList<QMetaObject::Connection> connections;

  bool seriesVisible() const { return series && series->isVisible(); }
};

RttChartController::RttChartController(QObject* parent) : QObject(parent) {
  register_rtt_meta_types();
  x_max_ = now();
  x_min_ = x_max_.addSecs(-60);
}

RttChartController::~RttChartController() { removeAllSeries(); }

void RttChartController::setClock(Clock clock) {
  clock_ = std::move(clock);
  x_max_ = now();
  x_min_ = x_max_.addSecs(-60);
  emit xAxisMaxChanged(x_max_);
  emit xAxisMinChanged(x_min_);
  emit canScrollChanged();
}

QDateTime RttChartController::now() const {
  return clock_ ? clock_() : QDateTime::currentDateTime();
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
  record->connections.append(connect(series, &QAbstractSeries::visibleChanged, this, [this] {
    recalculateNewestOldest();
    updateYMax();
  }));
  record->connections.append(connect(series, &QObject::destroyed, this, [this] {
    recalculateNewestOldest();
    updateYMax();
  }));
  record->connections.append(
      connect(generator, &QObject::destroyed, this, [this] { recalculateNewestOldest(); }));
  records_.push_back(std::move(owned));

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
  newest_ms_.reset();
  oldest_ms_.reset();
  newest_record_ = nullptr;
  emit canScrollChanged();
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
  emit xAxisMaxChanged(x_max_);
  emit xAxisMinChanged(x_min_);
  emit canScrollChanged();
  placed_at_newest_ = false;
  rebuildAll();
  updateYMax();
}

void RttChartController::setXAxisMin(const QDateTime& value) {
  if (x_min_ == value) return;
  x_min_ = value;
  emit xAxisMinChanged(x_min_);
  emit canScrollChanged();
}

void RttChartController::setXAxisMax(const QDateTime& value) {
  if (x_max_ == value) return;
  x_max_ = value;
  emit xAxisMaxChanged(x_max_);
  emit canScrollChanged();
}

void RttChartController::setAutoscroll(bool value) {
  if (autoscroll_ == value) return;
  autoscroll_ = value;
  emit autoscrollChanged(autoscroll_);
  if (value && newest_ms_ && viewShowsNewest()) {
    moveWindowEndAt(*newest_ms_);
    rebuildAll();
    updateYMax();
  }
}

void RttChartController::setVisibleDatapoints(double minutes) {
  visible_minutes_ = minutes;
  moveWindowEndAt(newest_ms_.value_or(0));
  emit visibleDatapointsChanged(minutes);
  rebuildAll();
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
  emit canScrollChanged();
  rebuild(*record);
  updateYMax();
}

void RttChartController::onSamplesCleared(std::uint64_t id) {
  Record* record = find(id);
  if (!record) return;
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
  emit canScrollChanged();
}

bool RttChartController::viewShowsNewest() const {
  if (placed_at_newest_) return true;
  return newest_ms_ && newest_record_ && newest_record_->newest_drawn_ms == *newest_ms_;
}

void RttChartController::moveWindowEndAt(qint64 time_ms) {
  const QDateTime x_max = time_ms <= 0 ? now() : QDateTime::fromMSecsSinceEpoch(time_ms);
  const QDateTime x_min = x_max.addSecs(-static_cast<qint64>(visible_minutes_ * 60.0));
  // The series of a target take the same second's samples one after the other: only the first
  // moves the window, and the axes and everything bound to them are left alone for the rest.
  if (x_max == x_max_ && x_min == x_min_) return;
  x_max_ = x_max;
  x_min_ = x_min;
  emit xAxisMaxChanged(x_max_);
  emit xAxisMinChanged(x_min_);
  emit canScrollChanged();
}

void RttChartController::rebuild(Record& record) {
  if (!record.points || !record.generator) return;
  const qint64 x_min = x_min_.toMSecsSinceEpoch();
  const qint64 end = x_max_.toMSecsSinceEpoch() + 1;
  const bool markers = record.kind != Generic;
  const qint64 bucket_ms =
      std::max<qint64>(1, std::llround(visible_minutes_)) * 1000;  // marker bucket
  const qint64 start = x_min - kLeadInMs - (markers ? bucket_ms : 0);
  const double window_seconds = visible_minutes_ * 60.0;
  const qint64 step_ms = window_seconds > kThinningLimitSeconds
                             ? std::llround(window_seconds * 1000.0 / kThinningSteps)
                             : 0;

  QList<QPointF> points;
  record.newest_drawn_ms = 0;
  record.max_drawn = 0.0;
  qint64 last_step = std::numeric_limits<qint64>::min();
  qint64 current_bucket = std::numeric_limits<qint64>::min();
  qint64 bucket_count = 0;
  const qint64 needed = record.kind == Uptime ? bucket_ms / 1000 : 1;
  auto flush_bucket = [&] {
    if (current_bucket != std::numeric_limits<qint64>::min() && bucket_count >= needed)
      points.append(QPointF(double(current_bucket * bucket_ms + bucket_ms / 2), 0.0));
  };

  record.generator->samples.forEachOldestFirst([&](const RTT_Sample& sample) {
    const qint64 t = to_ms(sample.time);
    if (t < start) return true;
    if (t > end) return false;
    record.newest_drawn_ms = t;
    if (markers) {
      const qint64 bucket = t / bucket_ms;
      if (bucket != current_bucket) {
        flush_bucket();
        current_bucket = bucket;
        bucket_count = 0;
      }
      ++bucket_count;
      return true;
    }
    if (step_ms > 0) {
      const qint64 step = t / step_ms;
      if (step == last_step) return true;
      last_step = step;
    }
    points.append(QPointF(double(t), double(sample.value)));
    record.max_drawn = std::max(record.max_drawn, double(sample.value));
    return true;
  });
  if (markers) flush_bucket();
  record.points->replace(points);
}

void RttChartController::rebuildAll() {
  for (const auto& record : records_) rebuild(*record);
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
