#pragma once

#include <cstdint>

class TimerResolution;

// "Reduce input lag": while on, the system timer runs at 0.52 ms for as long as the program
// runs, also while its windows are hidden; switching off asks for the resolution that was in
// force before. A value object held by the performance-boost controller; no lock (the page never
// has two changes of the switch pending).
class InputLagReducer {
 public:
  static constexpr std::uint32_t kResolution = 5200;  // 100-ns units

  explicit InputLagReducer(TimerResolution* timers);

  bool isAvailable() const;
  bool isEnabled() const { return enabled_; }
  // True when the asked state is in force afterwards (also when nothing had to change).
  bool setEnabled(bool enable);

 private:
  TimerResolution* timers_;
  bool enabled_ = false;
  std::uint32_t previousResolution_ = 0;
};
