/*
 * Drives the card at index 0 through the NVML driver library. initialize loads the library, starts
 * it and fetches the device handle that apply and reset need; both return false without it. Each
 * NVML function is checked with has before its use, since a driver may lack it. Refusals pass
 * through report, which logs them and collects them for last_failure.
 */
#include "client/tweaks/nvml_gpu_optimization.h"

#include <string>

#include "client/log/log.h"

namespace {

using Nvml = NvmlLibrary;
constexpr char kTag[] = "[NvmlGpuOptimization] ";

void nvml_info(const std::string& text) { log_info(kTag + text); }
void nvml_warning(const std::string& text) { log_warning(kTag + text); }
void nvml_error(const std::string& text) { log_error(kTag + text); }

}  // namespace

NvmlGpuOptimization::NvmlGpuOptimization(std::shared_ptr<GpuLibraries> libraries)
    : libraries_(std::move(libraries)) {}

NvmlGpuOptimization::~NvmlGpuOptimization() { release(); }

std::string NvmlGpuOptimization::error_text(int code) {
  // Also works when the library is not loaded or does not export its error texts.
  return nvml_ && nvml_->has(Nvml::kErrorString) ? nvml_->error_string(code) : "Unknown error";
}

void NvmlGpuOptimization::report(const char* operation, int code) {
  std::string text;
  if (code == Nvml::kNotSupported) {
    text = std::string(operation) + ": not supported on this GPU/driver.";
    nvml_info(text);
  } else if (code == Nvml::kNoPermission) {
    text = std::string(operation) +
           ": permission denied. Run executable as Admin/Root to modify profile settings.";
    nvml_warning(text);
  } else {
    text = std::string(operation) + " failed: " + error_text(code);
    nvml_warning(text);
  }
  // Appends, so that refusals of both the power limit and the clock lock in one run stay readable;
  // apply and reset clear the text when they start.
  failure_ += (failure_.empty() ? "" : " ") + text;
}

void NvmlGpuOptimization::release() {
  // Shutdown is called only to balance an init that succeeded. The library must still be loaded
  // for it, hence before the reset of nvml_. foundLimit_ is not cleared, so initializing again
  // does not lose the limit to restore.
  if (initialized_ && nvml_) nvml_->shutdown();
  nvml_.reset();
  initialized_ = false;
  device_ = 0;
}

bool NvmlGpuOptimization::initialize() {
  // Makes a repeated initialize start afresh instead of stacking a second init on the first.
  release();
  std::string reason;
  nvml_ = libraries_ ? libraries_->load_nvml(&reason) : nullptr;
  if (!nvml_) {
    nvml_warning("Driver library not loaded: " + reason);
    return false;
  }
  if (!nvml_->has(Nvml::kInit) || !nvml_->has(Nvml::kShutdown) ||
      !nvml_->has(Nvml::kDeviceByIndex)) {
    nvml_error("Failed to resolve critical NVML API function pointers.");
    release();
    return false;
  }
  if (const int code = nvml_->init()) {
    nvml_error("Initialization failed: " + error_text(code));
    release();
    return false;
  }
  // From here a failure shuts the library down again, balancing the init.
  initialized_ = true;
  if (const int code = nvml_->device_by_index(0, &device_)) {
    nvml_error("Could not get device handle for GPU 0: " + error_text(code));
    release();
    return false;
  }
  std::string name;
  // The name is optional: without it the profile still counts as usable.
  if (nvml_->has(Nvml::kName) && nvml_->name(device_, &name) == Nvml::kSuccess) {
    name_ = QByteArray::fromStdString(name);
    nvml_info("Connected GPU: " + name);
  }
  return true;
}

bool NvmlGpuOptimization::apply() {
  if (!initialized_ || !device_) return false;
  failure_.clear();
  nvml_info("Applying Gaming Performance Profile...");
  bool changed = false;
  if (nvml_->has(Nvml::kPowerLimitConstraints) && nvml_->has(Nvml::kSetPowerLimit)) {
    unsigned minimum = 0, maximum = 0, current = 0;
    // Read before the limit is raised, and not again while a value is held. With 250000 found and
    // 300000 as maximum, a second apply would otherwise record 300000 and reset could not return
    // to 250000.
    if (!foundLimit_ && nvml_->has(Nvml::kPowerLimit) &&
        nvml_->power_limit(device_, &current) == Nvml::kSuccess) {
      foundLimit_ = current;
    }
    int code = nvml_->power_limit_constraints(device_, &minimum, &maximum);
    // Runs only if the constraints could be read, so a failed query never sets a limit of 0; code
    // then holds the first failure for report.
    if (code == Nvml::kSuccess) code = nvml_->set_power_limit(device_, maximum);
    if (code == Nvml::kSuccess) {
      nvml_info("Power Limit: MAX (" + std::to_string(maximum / 1000) + " W)");
      changed = true;
    } else {
      report("Power limit", code);
    }
  }
  if (nvml_->has(Nvml::kMaxClock) && nvml_->has(Nvml::kSetLockedClocks)) {
    unsigned maximum = 0;
    int code = nvml_->max_clock(device_, Nvml::kGraphicsClock, &maximum);
    if (code != Nvml::kSuccess) {
      report("Core clock lock", code);
    } else if (maximum != 0) {
      // A maximum of 2100 MHz gives the range 2000 to 2100. At 100 or below the subtraction would
      // reach zero or wrap around, so both ends are the maximum.
      const unsigned lower = maximum > 100 ? maximum - 100 : maximum;
      code = nvml_->set_locked_clocks(device_, lower, maximum);
      if (code == Nvml::kSuccess) {
        nvml_info("Core Clock Locked: " + std::to_string(lower) + " MHz - " + std::to_string(maximum) +
             " MHz");
        changed = true;
      } else {
        report("Core clock lock", code);
      }
    }
  }
  if (changed) {
    nvml_info("Profile Applied.");
  } else {
    nvml_warning("No performance optimization could be applied.");
    if (failure_.empty()) failure_ = "No performance optimization could be applied.";
  }
  // One of the two settings is enough for true; last_failure may then still name the other one.
  return changed;
}

bool NvmlGpuOptimization::reset() {
  if (!initialized_ || !device_) return false;
  failure_.clear();
  nvml_info("Resetting to Default GPU Profile...");
  bool result = true;
  if (nvml_->has(Nvml::kResetLockedClocks)) {
    const int code = nvml_->reset_locked_clocks(device_);
    if (code == Nvml::kSuccess) {
      nvml_info("Core Clocks: UNLOCKED");
    } else {
      report("Core clock unlock", code);
      // A card that does not support the setting does not make the reset fail, though the refusal
      // is still reported.
      result = result && code == Nvml::kNotSupported;
    }
  }
  if (nvml_->has(Nvml::kSetPowerLimit) &&
      (foundLimit_ || nvml_->has(Nvml::kDefaultPowerLimit))) {
    unsigned limit = 0;
    int code = Nvml::kSuccess;
    if (foundLimit_) {
      // The limit found before apply wins over the driver's default, because the user may have set
      // one of their own.
      limit = *foundLimit_;
    } else {
      code = nvml_->default_power_limit(device_, &limit);
    }
    if (code == Nvml::kSuccess) code = nvml_->set_power_limit(device_, limit);
    if (code == Nvml::kSuccess) {
      nvml_info(std::string(foundLimit_ ? "Power Limit: RESTORED (" : "Power Limit: DEFAULT (") +
           std::to_string(limit / 1000) + " W)");
      // Forgotten once restored, so the next apply records the limit in force then. After a
      // failure it stays for another reset.
      foundLimit_.reset();
    } else {
      report("Power limit reset", code);
      result = result && code == Nvml::kNotSupported;
    }
  }
  nvml_info(result ? "Profile Reset Complete." : "Profile Reset incomplete.");
  return result;
}
