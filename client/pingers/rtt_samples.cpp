#include "client/pingers/rtt_samples.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

time_point system_now() { return std::chrono::system_clock::now(); }

}  // namespace

RTT_Samples::RTT_Samples(QObject* parent, int64_t warmUpSeconds, bool bucketed)
    : QObject(parent), bucketed_(bucketed), warm_up_seconds_(warmUpSeconds), clock_(&system_now) {
  register_rtt_meta_types();
}

void RTT_Samples::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(&system_now); }

time_point RTT_Samples::now() const { return clock_(); }

uint16_t RTT_Samples::addSample(uint16_t value) {
  std::optional<time_point> time;
  return addSample(value, time);
}

uint16_t RTT_Samples::addSample(uint16_t value, time_point time) {
  std::optional<time_point> given = time;
  return addSample(value, given);
}

uint16_t RTT_Samples::addSample(uint16_t value, std::optional<time_point>& time) {
  RTT_Sample stored;
  bool has_stored = false;
  bool is_overwrite = false;
  {
    std::unique_lock lock(lock_);
    if (!time) time = clock_();
    const time_point t = *time;
    if (!warm_up_end_) warm_up_end_ = t + std::chrono::seconds(warm_up_seconds_);
    if (t < *warm_up_end_) return 0;

    const int64_t bucket = t.time_since_epoch() / kBucket;
    if (!bucketed_) {
      stored = {t, value};
      has_stored = true;
      bucket_max_ = value;
      bucket_index_ = bucket;
    } else if (bucket == bucket_index_) {
      bucket_max_ = std::max(bucket_max_, value);
    } else {
      if (bucket_max_ != 0) {
        const auto start =
            std::chrono::duration_cast<time_point::duration>(bucket_index_ * kBucket);
        stored = {time_point(start), bucket_max_};
        has_stored = true;
      }
      bucket_max_ = value;
      bucket_index_ = bucket;
    }
    if (has_stored) is_overwrite = store(stored, t);
  }
  if (!has_stored) return 0;
  emit sampleAdded(stored.time, stored.value, is_overwrite);
  return stored.value;
}

bool RTT_Samples::store(const RTT_Sample& sample, time_point added_at) {
  ++version_;
  last_change_stored_ = true;
  last_store_overwrote_ = false;
  if (!samples_.empty() && added_at - samples_[overwrite_position_].time >= kHorizon) {
    samples_[overwrite_position_] = sample;
    overwrite_position_ = (overwrite_position_ + 1) % samples_.size();
    last_store_overwrote_ = true;
    return true;
  }
  // Growing again after the ring has wrapped: put the ring back in time order first, so that the
  // new sample lands after the newest one instead of among the oldest.
  if (overwrite_position_ != 0) {
    std::rotate(samples_.begin(),
                samples_.begin() + static_cast<std::ptrdiff_t>(overwrite_position_),
                samples_.end());
    overwrite_position_ = 0;
  }
  samples_.push_back(sample);
  return false;
}

void RTT_Samples::clear() {
  {
    std::unique_lock lock(lock_);
    samples_.clear();
    overwrite_position_ = 0;
    ++version_;
    last_change_stored_ = false;
    last_store_overwrote_ = false;
    warm_up_seconds_ = 0;
    warm_up_end_.reset();
    bucket_max_ = 0;
    bucket_index_ = 0;
  }
  emit samplesCleared();
}

std::uint64_t RTT_Samples::forEachNewestFirst(const Visitor& visitor) const {
  std::shared_lock lock(lock_);
  const std::size_t size = samples_.size();
  if (size == 0) return version_;
  std::size_t index = overwrite_position_ == 0 ? size - 1 : overwrite_position_ - 1;
  for (std::size_t visited = 0; visited < size; ++visited) {
    if (!visitor(samples_[index])) break;
    index = index == 0 ? size - 1 : index - 1;
  }
  return version_;
}

std::uint64_t RTT_Samples::forEachOldestFirst(const Visitor& visitor) const {
  std::shared_lock lock(lock_);
  const std::size_t size = samples_.size();
  std::size_t index = overwrite_position_;
  for (std::size_t visited = 0; visited < size; ++visited) {
    if (!visitor(samples_[index])) break;
    index = index + 1 == size ? 0 : index + 1;
  }
  return version_;
}

RTT_Samples::Newest RTT_Samples::newest() const {
  std::shared_lock lock(lock_);
  Newest result;
  result.version = version_;
  if (samples_.empty()) return result;
  const std::size_t index =
      overwrite_position_ == 0 ? samples_.size() - 1 : overwrite_position_ - 1;
  result.sample = samples_[index];
  result.stored = last_change_stored_;
  result.droppedOldest = last_store_overwrote_;
  return result;
}

std::optional<uint16_t> RTT_Samples::valueAt(time_point time,
                                             std::chrono::milliseconds delta) const {
  std::optional<uint16_t> result;
  std::chrono::milliseconds best = delta;
  forEachNewestFirst([&](const RTT_Sample& sample) {
    if (sample.time > time + delta) return true;
    if (sample.time < time - delta) return false;
    const auto distance = sample.time > time ? sample.time - time : time - sample.time;
    if (distance < best) {
      result = sample.value;
      best = std::chrono::duration_cast<std::chrono::milliseconds>(distance);
    }
    return true;
  });
  return result;
}

std::vector<RTT_Sample> RTT_Samples::copyOldestFirst() const {
  std::vector<RTT_Sample> copy;
  std::size_t position;
  {
    std::shared_lock lock(lock_);
    copy = samples_;
    position = overwrite_position_;
  }
  std::rotate(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(position), copy.end());
  return copy;
}

void RTT_Samples::setSamples(std::vector<RTT_Sample> samples) {
  std::unique_lock lock(lock_);
  samples_ = std::move(samples);
  overwrite_position_ = 0;
  ++version_;
  last_change_stored_ = false;
  last_store_overwrote_ = false;
}

RTT_SamplesGenerator::RTT_SamplesGenerator(QObject* parent, int64_t warmUpSeconds, bool bucketed)
    : QObject(parent), samples(nullptr, warmUpSeconds, bucketed) {
  connect(&samples, &RTT_Samples::sampleAdded, this, &RTT_SamplesGenerator::sampleAdded,
          Qt::DirectConnection);
  connect(&samples, &RTT_Samples::samplesCleared, this, &RTT_SamplesGenerator::samplesCleared,
          Qt::DirectConnection);
}

int RTT_SamplesGenerator::valueAt(qlonglong timestampMs, int delta) const {
  const time_point time{std::chrono::milliseconds(timestampMs)};
  const std::optional<uint16_t> value = samples.valueAt(time, std::chrono::milliseconds(delta));
  return value ? *value : -1;
}

void RTT_SamplesGenerator::enumerateWindow(int seconds, const RTT_Samples::Visitor& fn) const {
  const time_point cutoff = samples.now() - std::chrono::seconds(seconds);
  samples.forEachNewestFirst([&](const RTT_Sample& sample) {
    if (sample.time < cutoff) return false;
    return fn(sample);
  });
}

int RTT_SamplesGenerator::countForLastSeconds(int seconds) const {
  int count = 0;
  enumerateWindow(seconds, [&count](const RTT_Sample&) {
    ++count;
    return true;
  });
  return count;
}

RTT_SamplesGenerator::WindowStats RTT_SamplesGenerator::statsForLastSeconds(int seconds,
                                                                            bool skipZero) const {
  WindowStats stats;
  double sum = 0;
  enumerateWindow(seconds, [&](const RTT_Sample& sample) {
    if (skipZero && sample.value == 0) return true;
    const double value = sample.value;
    sum += value;
    if (stats.min < 0 || stats.min > value) stats.min = value;
    if (value > stats.max) stats.max = value;
    ++stats.count;
    return true;
  });
  if (stats.count > 0) stats.avg = sum / stats.count;
  return stats;
}

void register_rtt_meta_types() {
  static const int id = qRegisterMetaType<time_point>("time_point");
  (void)id;
}
