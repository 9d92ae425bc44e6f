#pragma once

#include <QMetaType>
#include <QObject>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <vector>

// Time stamps of measured values: the system clock, so that series of different sources line up.
using time_point = std::chrono::system_clock::time_point;
Q_DECLARE_METATYPE(time_point)

// One stored value with the time it was measured (or the start of its half-second bucket).
struct RTT_Sample {
  time_point time;
  uint16_t value = 0;

  friend bool operator==(const RTT_Sample&, const RTT_Sample&) = default;
};

// The last hour of values of one measured thing. Values may be added from any thread while
// others walk the series; signals are emitted after the lock is released, on the adding thread.
class RTT_Samples : public QObject {
  Q_OBJECT

 public:
  using Visitor = std::function<bool(const RTT_Sample&)>;
  using Clock = std::function<time_point()>;

  static constexpr std::chrono::seconds kHorizon{3600};
  static constexpr std::chrono::milliseconds kBucket{500};

  RTT_Samples(QObject* parent, int64_t warmUpSeconds, bool bucketed);

  // Adds a value measured at `time` (now when empty; `time` then receives the time used).
  // Returns the value stored by this call, or 0 when nothing was stored.
  uint16_t addSample(uint16_t value, std::optional<time_point>& time);
  uint16_t addSample(uint16_t value);
  uint16_t addSample(uint16_t value, time_point time);

  // Drops every sample, the pending bucket and the warm-up for good.
  void clear();

  // Visit under the read lock until the visitor returns false. Visitors must not change this
  // series (the lock is not reentrant). Both give the version of the samples they walked.
  std::uint64_t forEachNewestFirst(const Visitor& visitor) const;
  std::uint64_t forEachOldestFirst(const Visitor& visitor) const;

  // The version counts every change of the stored samples: each stored value, replacement and
  // clear. A reader that walked version v and finds version v + 1 made by a store knows that the
  // samples differ from what it walked only by the newest one (and the oldest, when it went).
  struct Newest {
    std::uint64_t version = 0;
    std::optional<RTT_Sample> sample;
    // The last change stored `sample` (not a replacement or a clear).
    bool stored = false;
    // Storing `sample` dropped the oldest one.
    bool droppedOldest = false;
  };
  Newest newest() const;

  // The value nearest to `time` strictly within `delta` (whole milliseconds), newest winning ties.
  std::optional<uint16_t> valueAt(time_point time, std::chrono::milliseconds delta) const;

  std::vector<RTT_Sample> copyOldestFirst() const;
  // Replaces the stored samples (oldest first); no signal, warm-up and bucket unchanged.
  void setSamples(std::vector<RTT_Sample> samples);

  // The clock that stamps values added without a time and that window queries count back from.
  // Set before the series is shared between threads.
  void setClock(Clock clock);
  time_point now() const;

 signals:
  void sampleAdded(time_point time, int value, bool is_overwrite);
  void samplesCleared();

 private:
  // Stores under the write lock; returns whether it overwrote the oldest sample.
  bool store(const RTT_Sample& sample, time_point added_at);

  const bool bucketed_;
  int64_t warm_up_seconds_;
  uint16_t bucket_max_ = 0;
  int64_t bucket_index_ = 0;
  std::optional<time_point> warm_up_end_;
  mutable std::shared_mutex lock_;
  std::vector<RTT_Sample> samples_;
  std::size_t overwrite_position_ = 0;
  std::uint64_t version_ = 0;
  bool last_change_stored_ = false;
  bool last_store_overwrote_ = false;
  Clock clock_;
};

// An RTT_Samples for QML and for owners that ask about recent windows.
class RTT_SamplesGenerator : public QObject {
  Q_OBJECT

 public:
  struct WindowStats {
    double avg = -1.0;
    double min = -1.0;
    double max = -1.0;
    int count = 0;
  };

  explicit RTT_SamplesGenerator(QObject* parent = nullptr, int64_t warmUpSeconds = 0,
                                bool bucketed = false);

  // Milliseconds since 1970-01-01 UTC; the nearest value within `delta` ms, or -1.
  Q_INVOKABLE int valueAt(qlonglong timestampMs, int delta = 1) const;

  int countForLastSeconds(int seconds) const;
  WindowStats statsForLastSeconds(int seconds, bool skipZero) const;

  RTT_Samples samples;

 signals:
  void sampleAdded(time_point time, int value, bool is_overwrite);
  void samplesCleared();

 private:
  void enumerateWindow(int seconds, const RTT_Samples::Visitor& fn) const;
};

// Registers `time_point` for queued connections; safe to call more than once.
void register_rtt_meta_types();
