#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "client/platform/gpu_libraries.h"
#include "client/platform/sim/sim_answers.h"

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
  int init() override {
    return call(kInit, [&] { ++card_->inits; });
  }
  int shutdown() override {
    return call(kShutdown, [&] { ++card_->shutdowns; });
  }
  std::string error_string(int code) override { return "simulated error " + std::to_string(code); }
  int device_by_index(unsigned index, Device* device) override {
    return call(kDeviceByIndex, [&] { *device = index + 1; });
  }
  int name(Device, std::string* out) override {
    return call(kName, [&] { *out = card_->name; });
  }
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

// One simulated AMD adapter record and, when it is tuned, its driver settings.
struct SimAdlAdapter {
  AdlLibrary::AdapterInfo info;
  // The answer of the Overdrive capability query.
  int caps_result = 0;
  int supported = 1;
  int enabled = 1;
  int version = 7;
  // OverdriveN.
  AdlLibrary::OdnCapabilities capabilities;
  AdlLibrary::OdnPowerLimit power_limit{AdlLibrary::kModeDefault, 0};
  int default_tdp_limit = 0;
  int levels_mode = AdlLibrary::kModeDefault;
  std::vector<AdlLibrary::OdnLevel> levels;
  std::vector<AdlLibrary::OdnLevel> default_levels;
  // Overdrive8.
  AdlLibrary::Od8Initial od8_initial;
  AdlLibrary::Od8Current od8_current{};
};

// The simulated AMD driver: its adapter records, missing functions and refused calls (by
// function; 0 where none is set), and what was written. Shared by the library objects the
// loader hands out.
struct SimAdlDriver {
  std::mutex mutex;
  bool present = false;
  std::set<AdlLibrary::Function> missing;
  std::map<AdlLibrary::Function, int> codes;
  std::vector<SimAdlAdapter> adapters;
  int creates = 0;
  int destroys = 0;
  bool connected_only = false;
  // Every write: "power <mode> <limit>", "levels <mode> <clock>/<enabled>,...",
  // "od8 <setting>=<value>[reset] ...".
  std::vector<std::string> writes;

  SimAdlAdapter* adapter(int index) {
    for (auto& candidate : adapters) {
      if (candidate.info.adapter_index == index) return &candidate;
    }
    return nullptr;
  }
};

class SimAdlLibrary : public AdlLibrary {
 public:
  explicit SimAdlLibrary(std::shared_ptr<SimAdlDriver> driver) : driver_(std::move(driver)) {}

  bool has(Function function) const override {
    std::lock_guard lock(driver_->mutex);
    return !driver_->missing.count(function);
  }
  int main_control_create(bool connected_only) override {
    return call(kMainControlCreate, [&] {
      ++driver_->creates;
      driver_->connected_only = connected_only;
    });
  }
  int main_control_destroy() override {
    return call(kMainControlDestroy, [&] { ++driver_->destroys; });
  }
  int number_of_adapters(int* count) override {
    return call(kNumberOfAdapters, [&] { *count = static_cast<int>(driver_->adapters.size()); });
  }
  int adapter_info(std::vector<AdapterInfo>* records) override {
    return call(kAdapterInfo, [&] {
      for (std::size_t i = 0; i < records->size() && i < driver_->adapters.size(); ++i) {
        (*records)[i] = driver_->adapters[i].info;
      }
    });
  }
  int overdrive_caps(int adapter, int* supported, int* enabled, int* version) override {
    return on_adapter(kOverdriveCaps, adapter, [&](SimAdlAdapter& a) {
      *supported = a.supported;
      *enabled = a.enabled;
      *version = a.version;
      return a.caps_result;
    });
  }
  int odn_capabilities(int adapter, OdnCapabilities* capabilities) override {
    return on_adapter(kOdnCapabilities, adapter, [&](SimAdlAdapter& a) {
      *capabilities = a.capabilities;
      return 0;
    });
  }
  int odn_power_limit(int adapter, OdnPowerLimit* limit) override {
    return on_adapter(kOdnPowerLimitGet, adapter, [&](SimAdlAdapter& a) {
      *limit = a.power_limit;
      return 0;
    });
  }
  int set_odn_power_limit(int adapter, const OdnPowerLimit& limit) override {
    return on_adapter(kOdnPowerLimitSet, adapter, [&](SimAdlAdapter& a) {
      a.power_limit = limit;
      if (limit.mode == kModeDefault) a.power_limit.tdp_limit = a.default_tdp_limit;
      driver_->writes.push_back("power " + std::to_string(limit.mode) + " " +
                                std::to_string(a.power_limit.tdp_limit));
      return 0;
    });
  }
  int odn_system_clocks(int adapter, OdnPerformanceLevels* levels) override {
    return on_adapter(kOdnSystemClocksGet, adapter, [&](SimAdlAdapter& a) {
      if (levels->size != 12 + 16 * levels->number_of_levels ||
          static_cast<int>(levels->levels.size()) != levels->number_of_levels) {
        return -1;
      }
      const std::size_t asked = levels->levels.size();
      for (std::size_t i = 0; i < asked && i < a.levels.size(); ++i)
        levels->levels[i] = a.levels[i];
      levels->mode = a.levels_mode;
      levels->number_of_levels = static_cast<int>(a.levels.size());
      return 0;
    });
  }
  int set_odn_system_clocks(int adapter, const OdnPerformanceLevels& levels) override {
    return on_adapter(kOdnSystemClocksSet, adapter, [&](SimAdlAdapter& a) {
      a.levels_mode = levels.mode;
      if (levels.mode == kModeDefault) {
        a.levels = a.default_levels;
      } else {
        for (std::size_t i = 0; i < levels.levels.size() && i < a.levels.size(); ++i) {
          a.levels[i] = levels.levels[i];
        }
      }
      std::string text = "levels " + std::to_string(levels.mode);
      for (std::size_t i = 0; i < a.levels.size(); ++i) {
        text += (i ? "," : " ") + std::to_string(a.levels[i].clock) + "/" +
                std::to_string(a.levels[i].enabled);
      }
      driver_->writes.push_back(text);
      return 0;
    });
  }
  int od8_initial_settings_list(int adapter, int* capabilities,
                                std::vector<Od8InitialSetting>* settings) override {
    return on_adapter(kOd8InitSettingX2, adapter, [&](SimAdlAdapter& a) {
      *capabilities = a.od8_initial.capabilities;
      settings->assign(a.od8_initial.settings.begin(), a.od8_initial.settings.end());
      return 0;
    });
  }
  int od8_current_settings_list(int adapter, std::vector<int>* values) override {
    return on_adapter(kOd8CurrentSettingX2, adapter, [&](SimAdlAdapter& a) {
      values->assign(a.od8_current.begin(), a.od8_current.end());
      return 0;
    });
  }
  int od8_initial_settings(int adapter, Od8Initial* initial) override {
    return on_adapter(kOd8InitSetting, adapter, [&](SimAdlAdapter& a) {
      *initial = a.od8_initial;
      return 0;
    });
  }
  int od8_current_settings(int adapter, Od8Current* current) override {
    return on_adapter(kOd8CurrentSetting, adapter, [&](SimAdlAdapter& a) {
      *current = a.od8_current;
      return 0;
    });
  }
  int set_od8_settings(int adapter, const Od8SetRequest& request, const Od8Current&) override {
    return on_adapter(kOd8SettingSet, adapter, [&](SimAdlAdapter& a) {
      std::string text = "od8";
      for (int i = 0; i < kOd8SettingCount; ++i) {
        const Od8SetItem& item = request[i];
        if (!item.requested) continue;
        a.od8_current[i] = item.reset ? a.od8_initial.settings[i].default_value : item.value;
        text += " " + std::to_string(i) + "=" + std::to_string(item.value) +
                (item.reset ? "reset" : "");
      }
      driver_->writes.push_back(text);
      return 0;
    });
  }

 private:
  template <typename Effect>
  int call(Function function, Effect effect) {
    std::lock_guard lock(driver_->mutex);
    const auto found = driver_->codes.find(function);
    const int code = found == driver_->codes.end() ? 0 : found->second;
    if (code == 0) effect();
    return code;
  }
  // A call on one adapter: the refusal set for the function, else the effect's own answer
  // (-1 for an adapter the driver does not have).
  template <typename Effect>
  int on_adapter(Function function, int index, Effect effect) {
    std::lock_guard lock(driver_->mutex);
    const auto found = driver_->codes.find(function);
    if (found != driver_->codes.end() && found->second != 0) return found->second;
    SimAdlAdapter* adapter = driver_->adapter(index);
    return adapter ? effect(*adapter) : -1;
  }

  std::shared_ptr<SimAdlDriver> driver_;
};

// One simulated card of the amdgpu driver, answering as the driver's files do: the power cap
// within its bounds, the performance level, and (with overdrive) a clock table whose edits ("s
// LEVEL MHZ [MV]", "r") take only in the manual level and count once committed ("c"). Writes and
// their refusals (by file, an error number) are the test's to see and set.
struct SimAmdgpuState {
  std::mutex mutex;
  std::string name = "amdgpu 1002:73bf";
  std::uint64_t cap_uw = 203000000;
  std::uint64_t cap_min_uw = 0;
  std::uint64_t cap_max_uw = 255000000;
  std::uint64_t cap_default_uw = 203000000;
  bool has_cap_default = true;
  std::string level = "auto";
  bool overdrive = true;
  // The engine clock's levels (MHz, and mV where the table carries voltages), as committed, as
  // edited, and the driver's defaults; the range the driver takes.
  struct Level {
    int mhz = 0;
    int mv = 0;
  };
  std::vector<Level> sclk{{500, 0}, {2100, 0}};
  std::vector<Level> pending = sclk;
  std::vector<Level> default_sclk = sclk;
  int range_min = 500;
  int range_max = 2150;
  std::map<AmdgpuCard::File, int> refusals;
  std::vector<std::string> writes;

  std::string table() const {
    std::string text = "OD_SCLK:\n";
    for (std::size_t i = 0; i < sclk.size(); ++i) {
      text += std::to_string(i) + ": " + std::to_string(sclk[i].mhz) + "Mhz" +
              (sclk[i].mv ? " " + std::to_string(sclk[i].mv) + "mV" : "") + "\n";
    }
    return text + "OD_RANGE:\nSCLK:     " + std::to_string(range_min) + "Mhz       " +
           std::to_string(range_max) + "Mhz\n";
  }
};

class SimAmdgpuCard : public AmdgpuCard, public SimAnsweredLater {
 public:
  explicit SimAmdgpuCard(std::shared_ptr<SimAmdgpuState> state,
                         std::shared_ptr<SimAnswers> answers = {})
      : state_(std::move(state)) {
    answer_later(std::move(answers));
  }
  std::string name() const override { return state_->name; }
  bool read(File file, std::string& text) override {
    std::lock_guard lock(state_->mutex);
    SimAmdgpuState& s = *state_;
    switch (file) {
      case File::power_cap:
        text = std::to_string(s.cap_uw);
        break;
      case File::power_cap_max:
        text = std::to_string(s.cap_max_uw);
        break;
      case File::power_cap_min:
        text = std::to_string(s.cap_min_uw);
        break;
      case File::power_cap_default:
        if (!s.has_cap_default) return false;
        text = std::to_string(s.cap_default_uw);
        break;
      case File::performance_level:
        text = s.level;
        break;
      case File::od_clock_table:
        if (!s.overdrive) return false;
        text = s.table();
        break;
    }
    text += "\n";
    return true;
  }
  // The helper writes the card's files on the system: a write waits for its answer.
  bool write(File file, const std::string& value, const SystemWait&, std::string& error) override {
    wait_for_turn("SimAmdgpuCard::write", Guard::check_here);
    std::lock_guard lock(state_->mutex);
    SimAmdgpuState& s = *state_;
    s.writes.push_back(value);
    const auto refused = s.refusals.find(file);
    int code = refused == s.refusals.end() ? 0 : refused->second;
    if (code == 0) code = apply(s, file, value);
    if (code != 0) error = "simulated driver refused " + value + " (" + std::to_string(code) + ")";
    return code == 0;
  }

 private:
  static int apply(SimAmdgpuState& s, File file, const std::string& value) {
    constexpr int kInvalid = 22;
    if (file == File::power_cap) {
      char* end = nullptr;
      const std::uint64_t cap = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || cap < s.cap_min_uw || cap > s.cap_max_uw) {
        return kInvalid;
      }
      s.cap_uw = cap;
      return 0;
    }
    if (file == File::performance_level) {
      s.level = value;
      return 0;
    }
    if (file != File::od_clock_table || !s.overdrive || s.level != "manual") return kInvalid;
    if (value == "c") {
      s.sclk = s.pending;
    } else if (value == "r") {
      s.pending = s.default_sclk;
    } else {
      unsigned level = 0;
      int mhz = 0;
      int mv = 0;
      const int read = std::sscanf(value.c_str(), "s %u %d %d", &level, &mhz, &mv);
      if (read < 2 || level >= s.pending.size() || mhz < s.range_min || mhz > s.range_max) {
        return kInvalid;
      }
      s.pending[level].mhz = mhz;
      if (read == 3) s.pending[level].mv = mv;
    }
    return 0;
  }

  std::shared_ptr<SimAmdgpuState> state_;
};

// Loads the simulated cards' libraries while they are present (an NVIDIA card by default, no
// AMD driver and no card of the amdgpu driver).
class SimGpuLibraries : public GpuLibraries, public SimAnsweredLater {
 public:
  std::unique_ptr<NvmlLibrary> load_nvml(std::string* error) override {
    if (!card || !card->present) {
      if (error) *error = "library not found";
      return nullptr;
    }
    return std::make_unique<SimNvmlLibrary>(card);
  }
  std::unique_ptr<AdlLibrary> load_adl(std::string* error) override {
    if (!amd || !amd->present) {
      if (error) *error = "library not found";
      return nullptr;
    }
    return std::make_unique<SimAdlLibrary>(amd);
  }
  std::unique_ptr<AmdgpuCard> open_amdgpu(std::string* error) override {
    if (!amdgpu) {
      if (error) *error = "no card of the amdgpu driver";
      return nullptr;
    }
    return std::make_unique<SimAmdgpuCard>(amdgpu, answers());
  }
  std::shared_ptr<SimNvmlCard> card = std::make_shared<SimNvmlCard>();
  std::shared_ptr<SimAdlDriver> amd = std::make_shared<SimAdlDriver>();
  // Null: no card of the amdgpu driver.
  std::shared_ptr<SimAmdgpuState> amdgpu;
};
