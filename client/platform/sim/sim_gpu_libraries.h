#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "client/platform/gpu_libraries.h"

// One simulated NVIDIA card and its driver settings; missing functions and refused calls are the
// test's to set. Shared by the library objects the loader hands out.
struct SimNvmlCard {
  std::mutex mutex;
  bool present = true;
  std::set<NvmlLibrary::Function> missing;
  // Answers of calls by function (0 where none is set).
  std::map<NvmlLibrary::Function, int> codes;
  std::string name = "Simulated GeForce";
  unsigned min_limit_mw = 100000;
  unsigned max_limit_mw = 320000;
  unsigned default_limit_mw = 250000;
  unsigned limit_mw = 250000;
  unsigned max_clock_mhz = 2100;
  bool clocks_locked = false;
  unsigned locked_min = 0;
  unsigned locked_max = 0;
  int inits = 0;
  int shutdowns = 0;
  std::vector<std::string> calls;
};

class SimNvmlLibrary : public NvmlLibrary {
 public:
  explicit SimNvmlLibrary(std::shared_ptr<SimNvmlCard> card) : card_(std::move(card)) {}

  bool has(Function function) const override {
    std::lock_guard lock(card_->mutex);
    return !card_->missing.count(function);
  }
  int init() override { return call(kInit, [&] { ++card_->inits; }); }
  int shutdown() override { return call(kShutdown, [&] { ++card_->shutdowns; }); }
  std::string error_string(int code) override { return "simulated error " + std::to_string(code); }
  int device_by_index(unsigned index, Device* device) override {
    return call(kDeviceByIndex, [&] { *device = index + 1; });
  }
  int name(Device, std::string* out) override { return call(kName, [&] { *out = card_->name; }); }
  int power_limit_constraints(Device, unsigned* min_mw, unsigned* max_mw) override {
    return call(kPowerLimitConstraints, [&] {
      *min_mw = card_->min_limit_mw;
      *max_mw = card_->max_limit_mw;
    });
  }
  int default_power_limit(Device, unsigned* mw) override {
    return call(kDefaultPowerLimit, [&] { *mw = card_->default_limit_mw; });
  }
  int power_limit(Device, unsigned* mw) override {
    return call(kPowerLimit, [&] { *mw = card_->limit_mw; });
  }
  int set_power_limit(Device, unsigned mw) override {
    return call(kSetPowerLimit, [&] {
      card_->limit_mw = mw;
      card_->calls.push_back("limit " + std::to_string(mw));
    });
  }
  int max_clock(Device, int, unsigned* mhz) override {
    return call(kMaxClock, [&] { *mhz = card_->max_clock_mhz; });
  }
  int set_locked_clocks(Device, unsigned min_mhz, unsigned max_mhz) override {
    return call(kSetLockedClocks, [&] {
      card_->clocks_locked = true;
      card_->locked_min = min_mhz;
      card_->locked_max = max_mhz;
      card_->calls.push_back("lock " + std::to_string(min_mhz) + "-" + std::to_string(max_mhz));
    });
  }
  int reset_locked_clocks(Device) override {
    return call(kResetLockedClocks, [&] {
      card_->clocks_locked = false;
      card_->calls.push_back("unlock");
    });
  }

 private:
  template <typename Effect>
  int call(Function function, Effect effect) {
    std::lock_guard lock(card_->mutex);
    const auto found = card_->codes.find(function);
    const int code = found == card_->codes.end() ? 0 : found->second;
    if (code == 0) effect();
    return code;
  }

  std::shared_ptr<SimNvmlCard> card_;
};

// Loads the simulated card's library while the card is present.
class SimGpuLibraries : public GpuLibraries {
 public:
  std::unique_ptr<NvmlLibrary> load_nvml(std::string* error) override {
    if (!card || !card->present) {
      if (error) *error = "library not found";
      return nullptr;
    }
    return std::make_unique<SimNvmlLibrary>(card);
  }
  std::shared_ptr<SimNvmlCard> card = std::make_shared<SimNvmlCard>();
};
