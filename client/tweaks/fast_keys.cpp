#include "client/tweaks/fast_keys.h"

#include "client/log/log.h"

namespace {

constexpr std::uint32_t kFilterKeysOn = 0x1;
constexpr std::uint32_t kAvailable = 0x2;

}  // namespace

FastKeys::FastKeys(FilterKeys* keys) : keys_(keys) {}

FastKeys::~FastKeys() { disable(); }

FilterKeysSettings FastKeys::customSettings() {
  return FilterKeysSettings{kFilterKeysOn | kAvailable, 0, 170, 1, 0};
}

bool FastKeys::isAvailable() const {
  FilterKeysSettings probe;
  return keys_ && keys_->get(&probe) != FilterKeys::kNotSupported;
}

FilterKeys::Absence FastKeys::absence() const {
  return keys_ ? keys_->absence() : FilterKeys::Absence::no_display;
}

bool FastKeys::enable() {
  if (!keys_) return false;
  if (!settingsSaved_) {
    saved_ = FilterKeysSettings{};
    if (const std::uint32_t error = keys_->get(&saved_)) {
      log_error_format(make_log_format("[FastKeys] Cannot get original filter keys (error %1%)") %
                       error);
      return false;
    }
    settingsSaved_ = true;
  }
  if (const std::uint32_t error = keys_->set(customSettings())) {
    log_error_format(make_log_format("[FastKeys] Cannot set custom filter keys (error %1%)") %
                     error);
    return false;
  }
  enabled_ = true;
  log_info("[FastKeys] Enabled");
  return true;
}

bool FastKeys::disable() {
  if (!enabled_ || !settingsSaved_) return true;
  if (const std::uint32_t error = keys_->set(saved_)) {
    log_error_format(make_log_format("[FastKeys] Cannot set custom filter keys (error %1%)") %
                     error);
    return false;
  }
  enabled_ = false;
  log_info("[FastKeys] Disabled");
  return true;
}
