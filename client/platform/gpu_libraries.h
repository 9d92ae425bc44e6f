#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/platform/system_wait.h"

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

// The AMD display library's calls the program makes, once the library is loaded. Every call
// answers the library's code: 0 success, anything else a failure. Records the library allocates
// come back as the vectors they fill, so nothing is left for the caller to free. One thread at a
// time.
class AdlLibrary {
 public:
  enum Function {
    kMainControlCreate,
    kMainControlDestroy,
    kNumberOfAdapters,
    kAdapterInfo,
    kOverdriveCaps,
    kOdnCapabilities,
    kOdnPowerLimitGet,
    kOdnPowerLimitSet,
    kOdnSystemClocksGet,
    kOdnSystemClocksSet,
    kOd8InitSetting,
    kOd8InitSettingX2,
    kOd8CurrentSetting,
    kOd8CurrentSettingX2,
    kOd8SettingSet,
  };
  static constexpr int kSuccess = 0;
  static constexpr int kAmdVendorId = 1002;
  // The settings of the Overdrive8 lists, and the ones the profile uses.
  static constexpr int kOd8SettingCount = 77;
  static constexpr int kOd8MaxGraphicsClock = 0;
  static constexpr int kOd8MinGraphicsClock = 1;
  static constexpr int kOd8PowerLimit = 9;
  static constexpr int kOd8OptimizedPowerMode = 36;
  // Overdrive8 capability bits.
  static constexpr int kOd8GraphicsClockLimits = 0x1;
  static constexpr int kOd8GraphicsClockCurve = 0x2;
  static constexpr int kOd8PowerLimitCap = 0x8;
  static constexpr int kOd8OptimizedPowerModeCap = 0x10000;
  // Control modes.
  static constexpr int kModeDefault = 1;
  static constexpr int kModeManual = 3;

  // One adapter record.
  struct AdapterInfo {
    int adapter_index = 0;
    int bus_number = 0;
    int vendor_id = 0;
    std::string adapter_name;
    int present = 0;
  };
  struct Range {
    int min = 0;
    int max = 0;
    int step = 0;
    int default_value = 0;
  };
  // OverdriveN (version 7): capabilities, the power limit, and the engine clock's levels.
  struct OdnCapabilities {
    int maximum_performance_levels = 0;
    Range engine_clock;
    Range power;
  };
  struct OdnPowerLimit {
    int mode = 0;
    int tdp_limit = 0;
  };
  struct OdnLevel {
    int clock = 0;
    int enabled = 0;
    int control = 0;
  };
  // The caller sets `size` (12 + 16 per level) and `number_of_levels` to the levels it asks
  // for and `levels` to that many zeroed entries; the library fills what it has.
  struct OdnPerformanceLevels {
    int size = 0;
    int mode = 0;
    int number_of_levels = 0;
    std::vector<OdnLevel> levels;
  };
  // Overdrive8 (version 8): the settings' ranges and defaults, their current values, and a
  // request that sets or resets some of them.
  struct Od8InitialSetting {
    int min = 0;
    int max = 0;
    int default_value = 0;
  };
  struct Od8Initial {
    int capabilities = 0;
    std::array<Od8InitialSetting, kOd8SettingCount> settings{};
  };
  using Od8Current = std::array<int, kOd8SettingCount>;
  struct Od8SetItem {
    int value = 0;
    bool requested = false;
    bool reset = false;
  };
  using Od8SetRequest = std::array<Od8SetItem, kOd8SettingCount>;

  virtual ~AdlLibrary() = default;

  // Whether the loaded library has the function.
  virtual bool has(Function function) const = 0;
  // Starts the library for connected adapters only (or all of them).
  virtual int main_control_create(bool connected_only) = 0;
  virtual int main_control_destroy() = 0;
  virtual int number_of_adapters(int* count) = 0;
  // Fills the caller's `count` records.
  virtual int adapter_info(std::vector<AdapterInfo>* records) = 0;
  virtual int overdrive_caps(int adapter, int* supported, int* enabled, int* version) = 0;
  virtual int odn_capabilities(int adapter, OdnCapabilities* capabilities) = 0;
  virtual int odn_power_limit(int adapter, OdnPowerLimit* limit) = 0;
  virtual int set_odn_power_limit(int adapter, const OdnPowerLimit& limit) = 0;
  virtual int odn_system_clocks(int adapter, OdnPerformanceLevels* levels) = 0;
  virtual int set_odn_system_clocks(int adapter, const OdnPerformanceLevels& levels) = 0;
  // The list-returning forms: as many entries as the library has (possibly more or fewer
  // than the fixed lists hold).
  virtual int od8_initial_settings_list(int adapter, int* capabilities,
                                        std::vector<Od8InitialSetting>* settings) = 0;
  virtual int od8_current_settings_list(int adapter, std::vector<int>* values) = 0;
  // The fixed-size forms.
  virtual int od8_initial_settings(int adapter, Od8Initial* initial) = 0;
  virtual int od8_current_settings(int adapter, Od8Current* current) = 0;
  virtual int set_od8_settings(int adapter, const Od8SetRequest& request,
                               const Od8Current& current) = 0;
};

// One graphics card of the amdgpu driver, through the controls the driver gives it: the board
// power cap (microwatts), the performance level and, where overdrive is enabled, the clock table
// (its text as the driver writes it: "OD_SCLK:", "0: 500Mhz", ..., "OD_RANGE:", "SCLK: 500Mhz
// 2150Mhz"). One thread at a time.
class AmdgpuCard {
 public:
  enum class File {
    power_cap,
    power_cap_max,
    power_cap_min,
    power_cap_default,
    performance_level,
    od_clock_table,
  };
  virtual ~AmdgpuCard() = default;
  // The driver's name of the card and its ids ("amdgpu 1002:73bf").
  virtual std::string name() const = 0;
  // The file's text; false where the card has no such file (the clock table without overdrive).
  virtual bool read(File file, std::string& text) = 0;
  // A write to the power cap, the performance level or the clock table ("s LEVEL MHZ [MV]", "c"
  // to commit, "r" for the driver's defaults); false with the reason, in words for the user.
  virtual bool write(File file, const std::string& value, const SystemWait& wait,
                     std::string& error) = 0;
};

// The graphics drivers' management facilities: the libraries of NVIDIA's and AMD's drivers,
// loaded from the system's own library folders (never from the program's working folder, where a
// planted library would run in the program), and the amdgpu driver's controls.
class GpuLibraries {
 public:
  virtual ~GpuLibraries() = default;
  // Null, with the reason, when the library is not there.
  virtual std::unique_ptr<NvmlLibrary> load_nvml(std::string* error) = 0;
  // The AMD display library under its 64-bit name, else under its other name.
  virtual std::unique_ptr<AdlLibrary> load_adl(std::string* error) = 0;
  // The first card the amdgpu driver drives; null, with the reason, when there is none.
  virtual std::unique_ptr<AmdgpuCard> open_amdgpu(std::string* error) = 0;
};
