#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The NVIDIA management library's calls the program makes, once the library is loaded. Every
// call answers the library's code: 0 success, 3 not supported, 4 no permission, anything else a
// failure. Power limits in milliwatts, clocks in MHz. One thread at a time.
class NvmlLibrary {
 public:
  using Device = std::uintptr_t;
  enum Function {
    kInit,
    kShutdown,
    kErrorString,
    kDeviceByIndex,
    kName,
    kPowerLimitConstraints,
    kDefaultPowerLimit,
    kPowerLimit,
    kSetPowerLimit,
    kMaxClock,
    kSetLockedClocks,
    kResetLockedClocks,
  };
  static constexpr int kSuccess = 0;
  static constexpr int kNotSupported = 3;
  static constexpr int kNoPermission = 4;
  static constexpr int kGraphicsClock = 0;

  virtual ~NvmlLibrary() = default;

  // Whether the loaded library has the function.
  virtual bool has(Function function) const = 0;
  virtual int init() = 0;
  virtual int shutdown() = 0;
  virtual std::string error_string(int code) = 0;
  virtual int device_by_index(unsigned index, Device* device) = 0;
  virtual int name(Device device, std::string* name) = 0;
  virtual int power_limit_constraints(Device device, unsigned* min_mw, unsigned* max_mw) = 0;
  virtual int default_power_limit(Device device, unsigned* mw) = 0;
  // The limit in force.
  virtual int power_limit(Device device, unsigned* mw) = 0;
  virtual int set_power_limit(Device device, unsigned mw) = 0;
  virtual int max_clock(Device device, int clock_type, unsigned* mhz) = 0;
  virtual int set_locked_clocks(Device device, unsigned min_mhz, unsigned max_mhz) = 0;
  virtual int reset_locked_clocks(Device device) = 0;
};

// The graphics drivers' management libraries, loaded by full path from the system's folder
// (never from the search path, where a planted library would run in the program).
class GpuLibraries {
 public:
  virtual ~GpuLibraries() = default;
  // Null, with the reason, when the library is not there.
  virtual std::unique_ptr<NvmlLibrary> load_nvml(std::string* error) = 0;
};
