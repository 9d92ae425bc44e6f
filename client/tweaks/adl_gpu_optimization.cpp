#include "client/tweaks/adl_gpu_optimization.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>

#include "client/log/log.h"

namespace {

constexpr char kAdlTag[] = "[AdlGpuOptimization] ";

void adl_info(const std::string& text) { log_info(kAdlTag + text); }
void adl_warning(const std::string& text) { log_warning(kAdlTag + text); }
void adl_error(const std::string& text) { log_error(kAdlTag + text); }

constexpr char kRunAsAdmin[] = " Run as Admin to modify profile settings.";

}  // namespace

AdlGpuOptimization::AdlGpuOptimization(std::shared_ptr<GpuLibraries> libraries)
    : libraries_(std::move(libraries)) {}

AdlGpuOptimization::~AdlGpuOptimization() { release(); }

int AdlGpuOptimization::clock_unit_divisor(int clock) { return clock < 10000 ? 1 : 100; }

int AdlGpuOptimization::snap_to_step(int value, int low, int high, int step) {
  if (value > high) {
    value = high;
  } else if (value < low) {
    value = low;
  }
  if (step > 0) value -= (value - low) % step;
  return value;
}

void AdlGpuOptimization::release() {
  // Stopped whenever it was started, so a failure after the start leaves nothing open.
  if (started_ && adl_) adl_->main_control_destroy();
  adl_.reset();
  started_ = false;
  initialized_ = false;
  adapter_ = -1;
  version_ = 0;
}

bool AdlGpuOptimization::initialize() {
  release();
  std::string reason;
  adl_ = libraries_ ? libraries_->load_adl(&reason) : nullptr;
  if (!adl_) {
    // A machine without the AMD driver: a fact of this machine, not a fault.
    adl_info("Driver library not loaded: " + reason);
    return false;
  }
  for (const auto function : {Adl::kMainControlCreate, Adl::kMainControlDestroy,
                              Adl::kNumberOfAdapters, Adl::kAdapterInfo, Adl::kOverdriveCaps}) {
    if (!adl_->has(function)) {
      adl_error("Failed to resolve critical ADL API function pointers.");
      release();
      return false;
    }
  }
  if (adl_->main_control_create(true) != Adl::kSuccess) {
    adl_error("Initialization failed.");
    release();
    return false;
  }
  started_ = true;
  int count = 0;
  if (adl_->number_of_adapters(&count) != Adl::kSuccess || count <= 0) {
    adl_error("No adapters found.");
    release();
    return false;
  }
  std::vector<Adl::AdapterInfo> records(static_cast<std::size_t>(count));
  if (adl_->adapter_info(&records) != Adl::kSuccess) {
    adl_error("Failed to enumerate adapters.");
    release();
    return false;
  }
  const bool has_overdriven =
      adl_->has(Adl::kOdnCapabilities) && adl_->has(Adl::kOdnPowerLimitGet) &&
      adl_->has(Adl::kOdnPowerLimitSet) && adl_->has(Adl::kOdnSystemClocksGet) &&
      adl_->has(Adl::kOdnSystemClocksSet);
  const bool has_overdrive8 =
      adl_->has(Adl::kOd8SettingSet) &&
      (adl_->has(Adl::kOd8InitSetting) || adl_->has(Adl::kOd8InitSettingX2)) &&
      (adl_->has(Adl::kOd8CurrentSetting) || adl_->has(Adl::kOd8CurrentSettingX2));
  std::set<int> buses;
  bool chosen = false;
  for (const Adl::AdapterInfo& record : records) {
    if (record.vendor_id != Adl::kAmdVendorId || !record.present || record.bus_number < 0 ||
        !buses.insert(record.bus_number).second) {
      continue;
    }
    int supported = 0, enabled = 0, version = 0;
    const int result =
        adl_->overdrive_caps(record.adapter_index, &supported, &enabled, &version);
    const bool usable = result == Adl::kSuccess && supported != 0 &&
                        ((version == 7 && has_overdriven) || (version == 8 && has_overdrive8));
    adl_info(fmt::format(
        "GPU on bus {}: {} (ADL2_Overdrive_Caps result={}, supported={}, enabled={}, version={}){}",
        record.bus_number, record.adapter_name, result, supported, enabled, version,
        usable ? "" : " - skipped: needs OverdriveN (7) or Overdrive8 (8)"));
    if (usable && !chosen) {
      chosen = true;
      adapter_ = record.adapter_index;
      version_ = version;
      name_ = QByteArray::fromStdString(record.adapter_name);
    }
  }
  if (!chosen) {
    adl_warning("No AMD GPU with a supported Overdrive API found.");
    release();
    return false;
  }
  initialized_ = true;
  adl_info(fmt::format("Connected GPU: {} (Overdrive{})", name_.toStdString(),
                       version_ == 8 ? "8" : "N"));
  return true;
}

bool AdlGpuOptimization::apply() {
  if (!initialized_) return false;
  return version_ == 8 ? apply_overdrive8() : apply_overdriven();
}

bool AdlGpuOptimization::reset() {
  if (!initialized_) return false;
  return version_ == 8 ? reset_overdrive8() : reset_overdriven();
}

bool AdlGpuOptimization::read_overdrive8_settings(Overdrive8Settings* settings) {
  *settings = {};
  int code = 0;
  if (adl_->has(Adl::kOd8InitSettingX2)) {
    std::vector<Adl::Od8InitialSetting> list;
    code = adl_->od8_initial_settings_list(adapter_, &settings->initial.capabilities, &list);
    if (code == Adl::kSuccess) {
      std::copy_n(list.begin(), std::min<std::size_t>(list.size(), Adl::kOd8SettingCount),
                  settings->initial.settings.begin());
    }
  } else {
    code = adl_->od8_initial_settings(adapter_, &settings->initial);
  }
  if (code != Adl::kSuccess) return false;
  if (adl_->has(Adl::kOd8CurrentSettingX2)) {
    std::vector<int> list;
    code = adl_->od8_current_settings_list(adapter_, &list);
    if (code == Adl::kSuccess) {
      std::copy_n(list.begin(), std::min<std::size_t>(list.size(), Adl::kOd8SettingCount),
                  settings->current.begin());
    }
  } else {
    code = adl_->od8_current_settings(adapter_, &settings->current);
  }
  return code == Adl::kSuccess;
}

bool AdlGpuOptimization::read_overdriven_levels(int count, Adl::OdnPerformanceLevels* levels) {
  *levels = {};
  levels->size = 12 + 16 * count;
  levels->number_of_levels = count;
  levels->levels.assign(static_cast<std::size_t>(count), Adl::OdnLevel{});
  return adl_->odn_system_clocks(adapter_, levels) == Adl::kSuccess;
}

bool AdlGpuOptimization::apply_overdriven() {
  adl_info("Applying Gaming Performance Profile...");
  Adl::OdnCapabilities capabilities;
  if (adl_->odn_capabilities(adapter_, &capabilities) != Adl::kSuccess) {
    adl_warning("Failed to read Overdrive capabilities.");
    return false;
  }
  int changes = 0;
  Adl::OdnPowerLimit limit;
  if (adl_->odn_power_limit(adapter_, &limit) != Adl::kSuccess) {
    adl_warning("Failed to read the power limit.");
  } else {
    const Adl::OdnPowerLimit found = limit;
    limit.mode = Adl::kModeManual;
    limit.tdp_limit = capabilities.power.max;
    if (adl_->set_odn_power_limit(adapter_, limit) == Adl::kSuccess) {
      if (!foundPowerLimit_) foundPowerLimit_ = found;
      adl_info(fmt::format("Power Limit: MAX ({}, range {}..{})", limit.tdp_limit,
                           capabilities.power.min, capabilities.power.max));
      ++changes;
    } else {
      adl_warning(std::string("Failed to set power limit.") + kRunAsAdmin);
    }
  }

  const int low = capabilities.engine_clock.min;
  const int high = capabilities.engine_clock.max;
  const int step = capabilities.engine_clock.step;
  Adl::OdnPerformanceLevels levels;
  int count = capabilities.maximum_performance_levels < 1 ? 2 : capabilities.maximum_performance_levels;
  if (high < low) {
    adl_warning(fmt::format("Invalid engine clock range {}..{}, skipping clock lock.", low, high));
  } else if (read_overdriven_levels(count, &levels)) {
    count = std::min(count, levels.number_of_levels);
    count = std::max(count, 0);
    adl_info(fmt::format(
        "OverdriveN engine clock range (driver units): min={} max={} step={} default={}, {} "
        "level(s)",
        low, high, step, capabilities.engine_clock.default_value, count));
    for (int i = 0; i < count; ++i) {
      const Adl::OdnLevel& level = levels.levels[static_cast<std::size_t>(i)];
      adl_info(fmt::format("  level {}: clock={} enabled={} control=0x{:x}", i, level.clock,
                           level.enabled, static_cast<unsigned>(level.control)));
    }
    const int top = count > 0 ? levels.levels[static_cast<std::size_t>(count - 1)].clock : 0;
    const int divisor = clock_unit_divisor(top > 0 ? top : high);
    if (count < 2 || top < low) {
      adl_warning("No usable performance levels, skipping clock lock.");
    } else {
      // Only the levels read are written back, with their number.
      levels.levels.resize(static_cast<std::size_t>(count));
      levels.number_of_levels = count;
      levels.size = 12 + 16 * count;
      const Adl::OdnPerformanceLevels found = levels;
      const int floor = snap_to_step(top - 100 * divisor, low, top, step);
      for (int i = 0; i < count; ++i) {
        Adl::OdnLevel& level = levels.levels[static_cast<std::size_t>(i)];
        const int was_enabled = level.enabled;
        level.enabled = was_enabled > 0 ? 1 : 0;
        if (i != count - 1 && was_enabled > 0 && (level.control & 0x1) && level.clock < floor) {
          level.clock = floor;
        }
      }
      levels.mode = Adl::kModeManual;
      if (adl_->set_odn_system_clocks(adapter_, levels) != Adl::kSuccess) {
        adl_warning(fmt::format("Failed to lock engine clock ({}..{} driver units).", floor, top) +
                    kRunAsAdmin);
      } else {
        if (!foundLevels_) foundLevels_ = found;
        adl_info(fmt::format("Engine Clock Locked: {} MHz - {} MHz", floor / divisor,
                             top / divisor));
        ++changes;
      }
    }
  }
  if (changes > 0) {
    adl_info("Profile Applied.");
    return true;
  }
  adl_warning("No performance optimization could be applied.");
  return false;
}

bool AdlGpuOptimization::apply_overdrive8() {
  adl_info("Applying Gaming Performance Profile (Overdrive8)...");
  Overdrive8Settings settings;
  if (!read_overdrive8_settings(&settings)) {
    adl_warning("Failed to read Overdrive8 settings.");
    return false;
  }
  const int capabilities = settings.initial.capabilities;
  const auto& initial = settings.initial.settings;
  if (!foundOverdrive8_) foundOverdrive8_ = settings.current;
  if ((capabilities & Adl::kOd8OptimizedPowerModeCap) &&
      settings.current[Adl::kOd8OptimizedPowerMode] != Adl::kModeManual) {
    Adl::Od8SetRequest manual{};
    manual[Adl::kOd8OptimizedPowerMode] = {Adl::kModeManual, true, false};
    if (adl_->set_od8_settings(adapter_, manual, settings.current) != Adl::kSuccess) {
      adl_warning(std::string("Failed to switch the GPU power mode to manual.") + kRunAsAdmin);
      return false;
    }
  }
  Adl::Od8SetRequest request{};
  const bool power = capabilities & Adl::kOd8PowerLimitCap;
  if (power) request[Adl::kOd8PowerLimit] = {initial[Adl::kOd8PowerLimit].max, true, false};
  const auto& fmax = initial[Adl::kOd8MaxGraphicsClock];
  const auto& fmin = initial[Adl::kOd8MinGraphicsClock];
  const bool clocks =
      (capabilities & (Adl::kOd8GraphicsClockLimits | Adl::kOd8GraphicsClockCurve)) ==
          Adl::kOd8GraphicsClockLimits &&
      fmin.min <= fmin.max;
  int top = 0, floor = 0, divisor = 1;
  if (clocks) {
    adl_info(fmt::format(
        "Overdrive8 clocks (driver units): FMAX current={} range={}..{}, FMIN current={} "
        "range={}..{}",
        settings.current[Adl::kOd8MaxGraphicsClock], fmax.min, fmax.max,
        settings.current[Adl::kOd8MinGraphicsClock], fmin.min, fmin.max));
    top = settings.current[Adl::kOd8MaxGraphicsClock];
    divisor = clock_unit_divisor(top);
    floor = std::min(std::clamp(top - 100 * divisor, fmin.min, fmin.max), top);
    request[Adl::kOd8MaxGraphicsClock] = {top, true, false};
    request[Adl::kOd8MinGraphicsClock] = {floor, true, false};
  } else if (!power) {
    adl_warning(fmt::format(
        "GPU exposes neither an Overdrive8 power limit nor clock limits (capabilities=0x{:x}).",
        static_cast<unsigned>(capabilities)));
    return false;
  }
  if (adl_->set_od8_settings(adapter_, request, settings.current) != Adl::kSuccess) {
    adl_warning(std::string("Failed to apply Overdrive8 settings.") + kRunAsAdmin);
    return false;
  }
  if (power) adl_info(fmt::format("Power Limit: MAX ({}%)", initial[Adl::kOd8PowerLimit].max));
  if (clocks) {
    adl_info(fmt::format("Engine Clock Locked: {} MHz - {} MHz", floor / divisor, top / divisor));
  } else {
    adl_info("Engine clock lock not available on this GPU (no Overdrive8 min/max clock limits).");
  }
  adl_info("Profile Applied.");
  return true;
}

bool AdlGpuOptimization::reset_overdriven() {
  adl_info("Resetting to Default GPU Profile...");
  bool result = false;
  if (foundPowerLimit_) {
    if (adl_->set_odn_power_limit(adapter_, *foundPowerLimit_) == Adl::kSuccess) {
      adl_info(fmt::format("Power Limit: RESTORED ({})", foundPowerLimit_->tdp_limit));
      foundPowerLimit_.reset();
      result = true;
    } else {
      adl_warning("Failed to reset the power limit.");
    }
  } else {
    Adl::OdnPowerLimit limit;
    if (adl_->odn_power_limit(adapter_, &limit) != Adl::kSuccess) {
      adl_warning("Failed to read the power limit.");
    } else {
      limit.mode = Adl::kModeDefault;
      if (adl_->set_odn_power_limit(adapter_, limit) == Adl::kSuccess) {
        adl_info("Power Limit: DEFAULT");
        result = true;
      } else {
        adl_warning("Failed to reset the power limit.");
      }
    }
  }
  if (foundLevels_) {
    if (adl_->set_odn_system_clocks(adapter_, *foundLevels_) == Adl::kSuccess) {
      adl_info("Engine Clock: RESTORED");
      foundLevels_.reset();
    } else {
      adl_warning("Failed to reset the engine clock.");
      result = false;
    }
  } else {
    Adl::OdnCapabilities capabilities;
    const int count = adl_->odn_capabilities(adapter_, &capabilities) == Adl::kSuccess &&
                              capabilities.maximum_performance_levels > 0
                          ? capabilities.maximum_performance_levels
                          : 2;
    Adl::OdnPerformanceLevels levels;
    if (!read_overdriven_levels(count, &levels)) {
      adl_warning("Failed to read the engine clock levels.");
      result = false;
    } else {
      levels.mode = Adl::kModeDefault;
      if (adl_->set_odn_system_clocks(adapter_, levels) == Adl::kSuccess) {
        adl_info("Engine Clock: DEFAULT");
      } else {
        adl_warning("Failed to reset the engine clock.");
        result = false;
      }
    }
  }
  adl_info(result ? "Profile Reset Complete." : "Profile Reset incomplete.");
  return result;
}

bool AdlGpuOptimization::reset_overdrive8() {
  adl_info("Resetting to Default GPU Profile (Overdrive8)...");
  Overdrive8Settings settings;
  if (!read_overdrive8_settings(&settings)) {
    adl_warning("Failed to read Overdrive8 settings.");
    return false;
  }
  const int capabilities = settings.initial.capabilities;
  Adl::Od8SetRequest request{};
  // Each setting the profile may have changed gets back what the first apply found, or else
  // the driver's default.
  const auto give_back = [&](int setting) {
    if (foundOverdrive8_) {
      request[setting] = {(*foundOverdrive8_)[setting], true, false};
    } else {
      request[setting] = {settings.initial.settings[setting].default_value, true, true};
    }
  };
  if (capabilities & Adl::kOd8PowerLimitCap) give_back(Adl::kOd8PowerLimit);
  if ((capabilities & (Adl::kOd8GraphicsClockLimits | Adl::kOd8GraphicsClockCurve)) ==
      Adl::kOd8GraphicsClockLimits) {
    give_back(Adl::kOd8MaxGraphicsClock);
    give_back(Adl::kOd8MinGraphicsClock);
  }
  if (capabilities & Adl::kOd8OptimizedPowerModeCap) give_back(Adl::kOd8OptimizedPowerMode);
  if (adl_->set_od8_settings(adapter_, request, settings.current) != Adl::kSuccess) {
    adl_warning("Failed to reset Overdrive8 settings.");
    return false;
  }
  if (foundOverdrive8_) {
    adl_info("Settings: RESTORED");
    foundOverdrive8_.reset();
  }
  adl_info("Profile Reset Complete.");
  return true;
}
