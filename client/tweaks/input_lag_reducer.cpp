/*
 * Switches the system timer between a fine resolution and the one found before. Enabling stores
 * the resolution in force and then requests kResolution; disabling requests the stored value.
 */
#include "client/tweaks/input_lag_reducer.h"

#include "client/log/log.h"
#include "client/platform/timer_resolution.h"

InputLagReducer::InputLagReducer(TimerResolution* timers) : timers_(timers) {}

bool InputLagReducer::isAvailable() const { return timers_ && timers_->available(); }

bool InputLagReducer::setEnabled(bool enable) {
  if (!isAvailable()) return false;
  // Besides saving work, this keeps a second enable from storing the program's own resolution as
  // the previous one.
  if (enable == enabled_) return true;
  log_debug_format(make_log_format("[InputLagReducer] %1%") % (enable ? "Enable" : "Disable"));
  std::uint32_t value = previousResolution_;
  if (enable) {
    if (timers_->has_throttling_control()) {
      // A refusal here is logged but does not stop the switch.
      if (!timers_->keep_resolution_while_hidden()) {
        log_warning("[InputLagReducer] SetProcessInformation failed");
      }
    } else {
      log_warning("[InputLagReducer] No SetProcessInformation");
    }
    std::uint32_t minimum = 0, maximum = 0, current = 0;
    if (const std::int32_t status = timers_->query(&minimum, &maximum, &current)) {
      log_error_format(make_log_format("[InputLagReducer] Getting timer resolution failed: %1%") %
                       status);
      return false;
    }
    log_debug_format(make_log_format("[InputLagReducer] Original timer resolution: %1% ms") %
                     (current / 10000.0));
    // The value comes in 100-ns units: 156250 is logged above as 15.625 ms and requested again on
    // disable.
    previousResolution_ = current;
    value = kResolution;
  }
  std::uint32_t actual = 0;
  if (const std::int32_t status = timers_->request(value, &actual)) {
    log_error_format(make_log_format("[InputLagReducer] Setting timer resolution failed: %1%") %
                     status);
    return false;
  }
  log_debug("[InputLagReducer] Timer resolution set");
  // Set after the request succeeded, so a failed switch leaves the old state and can be tried
  // again.
  enabled_ = enable;
  return true;
}
