#pragma once

#include <QObject>

#include <atomic>

// Bandwidth limits per application, in their least form: the enabled flag and the temporary
// mode's requests; nothing is shaped.
class TrafficShaper : public QObject {
  Q_OBJECT

 public:
  explicit TrafficShaper(QObject* parent = nullptr);
  ~TrafficShaper() override;

  bool is_enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }
  // Ping spikes were seen: shaping applies for a while.
  void enable_temporarily();
  int temporary_requests() const { return temporary_requests_; }

 private:
  std::atomic<bool> enabled_{false};
  int temporary_requests_ = 0;
};
