// The AMD GPU profile over the simulated AMD display library: the choice of the adapter, both
// tuning generations, refusals, and the reset that gives back what the first apply found.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/platform/sim/sim_gpu_libraries.h"
#include "client/tweaks/adl_gpu_optimization.h"
#include "client/tweaks/nvml_gpu_optimization.h"
#include "tests/client/support/log_capture.h"

namespace {

using Adl = AdlLibrary;
using Writes = std::vector<std::string>;

// An AMD adapter record on `bus` of the Overdrive `version`.
SimAdlAdapter amd_adapter(int index, int bus, int version, const char* name = "Radeon Sim") {
  SimAdlAdapter adapter;
  // The last field marks the adapter as present; the selection test clears it to make a card that
  // must be passed over.
  adapter.info = {index, bus, Adl::kAmdVendorId, name, 1};
  // The version picks the tuning path: 7 leads to OverdriveN, 8 to Overdrive8, and a 6 is refused
  // during selection.
  adapter.version = version;
  return adapter;
}

// An OverdriveN card: power 0..50 (default 0), engine clock 300..2000 MHz in levels
// 300/1200/2000, every level enabled with control bit 0x1.
SimAdlAdapter overdriven_card() {
  // The adapter index 3 has nothing to do with the 3 in expected writes such as "power 3 50":
  // there it is the mode number, manual.
  SimAdlAdapter card = amd_adapter(3, 0, 7);
  card.capabilities.maximum_performance_levels = 3;
  // The order is minimum, maximum, step, default. A step of 0 means the clock is held to the
  // bounds but not moved onto a grid.
  card.capabilities.engine_clock = {300, 2000, 0, 1200};
  // Same field order: the range runs from -50 to 50 in steps of 1 with default 0, so raising power
  // to the maximum writes 50.
  card.capabilities.power = {-50, 50, 1, 0};
  card.default_tdp_limit = 0;
  card.power_limit = {Adl::kModeDefault, 0};
  card.default_levels = {{300, 1, 0x1}, {1200, 1, 0x1}, {2000, 1, 0x1}};
  // Current levels start equal to the defaults. A test that must tell "restored" from "default"
  // has to change the current ones first, or both resets would write the same clocks.
  card.levels = card.default_levels;
  return card;
}

// An Overdrive8 card with graphics-clock limits, power limit and optimized power mode.
SimAdlAdapter overdrive8_card(int capabilities = Adl::kOd8GraphicsClockLimits |
                                                 Adl::kOd8PowerLimitCap |
                                                 Adl::kOd8OptimizedPowerModeCap) {
  // The writes name Overdrive8 settings by number: 0 is the maximum graphics clock, 1 the minimum,
  // 9 the power limit and 36 the optimized power mode.
  SimAdlAdapter card = amd_adapter(5, 1, 8, "Radeon Eight");
  card.od8_initial.capabilities = capabilities;
  // Each initial setting holds minimum, maximum and default. The default 2500 differs from the
  // current 2450 below, so a reset to defaults cannot pass for a restore.
  card.od8_initial.settings[Adl::kOd8MaxGraphicsClock] = {500, 2600, 2500};
  card.od8_initial.settings[Adl::kOd8MinGraphicsClock] = {500, 2400, 500};
  card.od8_initial.settings[Adl::kOd8PowerLimit] = {-10, 15, 0};
  card.od8_initial.settings[Adl::kOd8OptimizedPowerMode] = {0, 4, 1};
  card.od8_current[Adl::kOd8MaxGraphicsClock] = 2450;  // the user's own limits
  card.od8_current[Adl::kOd8MinGraphicsClock] = 700;
  card.od8_current[Adl::kOd8PowerLimit] = 5;
  card.od8_current[Adl::kOd8OptimizedPowerMode] = 1;
  return card;
}

// Fixture with only the AMD driver present. The member order matters: the log capture and the
// libraries are built before the profile that uses them and are destroyed after it. The
// constructor body runs once the profile exists, so the presence flags take effect when a test
// calls initialize().
class AdlGpuOptimizationTest : public ::testing::Test {
 protected:
  AdlGpuOptimizationTest() {
    libraries->card->present = false;
    driver().present = true;
  }
  SimAdlDriver& driver() { return *libraries->amd; }
  // Needs at least one adapter. Assigning to `adapters` stores copies, so later changes to the
  // simulated card have to go through this accessor, and a reference taken earlier must not be
  // kept across such an assignment.
  SimAdlAdapter& card() { return driver().adapters.front(); }
  bool logged(LogLevel level, const std::string& text) {
    return log.writer->contains(level, "[AdlGpuOptimization] " + text);
  }

  ScopedCapturedLog log;
  std::shared_ptr<SimGpuLibraries> libraries = std::make_shared<SimGpuLibraries>();
  AdlGpuOptimization profile{libraries};
};

// Clock values of 10000 and above count as units of 10 kHz and are divided by 100 to give MHz, so
// 210000 is 2100 MHz; smaller values are MHz already. The cases at 9999 and 10000 pin the
// boundary.
TEST(AdlClockArithmetic, DivisorAndStepGrid) {
  EXPECT_EQ(AdlGpuOptimization::clock_unit_divisor(2000), 1);
  EXPECT_EQ(AdlGpuOptimization::clock_unit_divisor(9999), 1);
  EXPECT_EQ(AdlGpuOptimization::clock_unit_divisor(10000), 100);
  EXPECT_EQ(AdlGpuOptimization::clock_unit_divisor(210000), 100);
  struct Case {
    int value, low, high, step, snapped;
  };
  // The grid starts at the low bound, not at zero: 1907 with low 305 and step 10 lies 1602 above
  // the bound, which is cut to 1600 and gives 1905. With low 300, 1905 gives 1900.
  const Case cases[] = {
      {1900, 300, 2000, 0, 1900},       // no step: only the bounds
      {2500, 300, 2000, 0, 2000},       // above: the high bound
      {100, 300, 2000, 0, 300},         // below: the low bound
      {1905, 300, 2000, 10, 1900},      // down onto the grid from the low bound
      {1907, 305, 2000, 10, 1905},
      {200000, 30000, 210000, 500, 200000},
      {5, 10, 4, 0, 4},                 // an empty range: the high bound wins
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdlGpuOptimization::snap_to_step(c.value, c.low, c.high, c.step), c.snapped)
        << c.value << " " << c.low << ".." << c.high << " step " << c.step;
  }
}

// Follows one profile through two applies and two resets. The user's settings differ from both the
// driver defaults and the tuned values, so the recorded writes show which of the three sources a
// reset used.
TEST_F(AdlGpuOptimizationTest, OverdriveNRaisesPowerAndTheLowerLevelsAndResetGivesBackWhatItFound) {
  driver().adapters = {overdriven_card()};
  // The user's own settings before the profile: a manual power limit and a raised first level.
  card().power_limit = {Adl::kModeManual, 20};
  card().levels_mode = Adl::kModeManual;
  card().levels = {{800, 1, 0x1}, {1200, 1, 0x1}, {2000, 1, 0x1}};
  ASSERT_TRUE(profile.initialize());
  EXPECT_EQ(profile.info().vendor, GpuVendor::AMD);
  EXPECT_EQ(profile.info().name, "Radeon Sim");
  EXPECT_TRUE(driver().connected_only);
  EXPECT_TRUE(logged(LogLevel::Info, "Connected GPU: Radeon Sim (OverdriveN)"));
  EXPECT_TRUE(logged(LogLevel::Info,
                     "GPU on bus 0: Radeon Sim (ADL2_Overdrive_Caps result=0, supported=1, "
                     "enabled=1, version=7)"));

  EXPECT_TRUE(profile.apply());
  // Power goes first, at the top of its range. The top level is 2000 and the floor lies 100 MHz
  // below it, so the levels at 800 and 1200 both become 1900 while the top stays. The leading 3 is
  // the manual mode.
  EXPECT_EQ(driver().writes, (Writes{"power 3 50", "levels 3 1900/1,1900/1,2000/1"}));
  EXPECT_TRUE(logged(LogLevel::Info, "Power Limit: MAX (50, range -50..50)"));
  EXPECT_TRUE(logged(LogLevel::Info,
                     "OverdriveN engine clock range (driver units): min=300 max=2000 step=0 "
                     "default=1200, 3 level(s)"));
  EXPECT_TRUE(logged(LogLevel::Info, "  level 0: clock=800 enabled=1 control=0x1"));
  EXPECT_TRUE(logged(LogLevel::Info, "Engine Clock Locked: 1900 MHz - 2000 MHz"));
  EXPECT_TRUE(logged(LogLevel::Info, "Profile Applied."));
  // If this apply recorded the settings again, it would take 50 and 1900 for the user's own
  // values, and the reset below would write those back instead of 20 and 800.
  EXPECT_TRUE(profile.apply());  // a second apply keeps the first finding

  // The recorder keeps adding to its list, so it is emptied here to leave just the reset's writes
  // for the comparison.
  driver().writes.clear();
  EXPECT_TRUE(profile.reset());
  // The mode is given back along with the values: the user had manual power and manual levels, so
  // both writes carry 3 again.
  EXPECT_EQ(driver().writes, (Writes{"power 3 20", "levels 3 800/1,1200/1,2000/1"}));
  EXPECT_TRUE(logged(LogLevel::Info, "Power Limit: RESTORED (20)"));
  EXPECT_TRUE(logged(LogLevel::Info, "Engine Clock: RESTORED"));
  EXPECT_TRUE(logged(LogLevel::Info, "Profile Reset Complete."));

  // Without an apply in this run the reset asks for the driver's defaults.
  driver().writes.clear();
  // The first reset used up the remembered settings, so this one behaves as if no apply had
  // happened. It writes mode 1, the default mode, with power 0 and the default levels 300, 1200
  // and 2000.
  EXPECT_TRUE(profile.reset());
  EXPECT_EQ(driver().writes, (Writes{"power 1 0", "levels 1 300/1,1200/1,2000/1"}));
  EXPECT_TRUE(logged(LogLevel::Info, "Power Limit: DEFAULT"));
  EXPECT_TRUE(logged(LogLevel::Info, "Engine Clock: DEFAULT"));
}

// The power limit and the clock lock are separate steps: apply() succeeds in the rows without a
// lock because the power write went through.
TEST_F(AdlGpuOptimizationTest, OverdriveNLevelsThatCannotBeLocked) {
  struct Case {
    const char* what;
    int reported_levels;
    std::vector<Adl::OdnLevel> levels;
    Adl::Range engine;
    const char* line;  // the clock step's own line
    Writes writes;
  };
  // In the 10 kHz row the top level 210000 less 10000 gives a floor of 200000, written in driver
  // units but logged as 2000 MHz. In the "top below low" row the highest level, 200, is under the
  // range minimum of 300, so there is nothing to lock to.
  const Case cases[] = {
      // No levels reported: two are read; the driver has one, so no lock, but the power limit
      // still counts.
      {"one level", 0, {{2000, 1, 0x1}}, {300, 2000, 0, 0},
       "No usable performance levels, skipping clock lock.", {"power 3 50"}},
      {"bad range", 3, {{300, 1, 1}, {2000, 1, 1}}, {2000, 300, 0, 0},
       "Invalid engine clock range 2000..300, skipping clock lock.", {"power 3 50"}},
      {"top below low", 2, {{100, 1, 1}, {200, 1, 1}}, {300, 2000, 0, 0},
       "No usable performance levels, skipping clock lock.", {"power 3 50"}},
      // In units of 10 kHz: 100 MHz is 10000 units.
      {"10 kHz units", 2, {{30000, 1, 0x1}, {210000, 1, 0x1}}, {30000, 210000, 0, 0},
       "Engine Clock Locked: 2000 MHz - 2100 MHz", {"power 3 50", "levels 3 200000/1,210000/1"}},
      // A disabled level or one without the control bit keeps its clock; enabled values above
      // 1 become 1.
      {"kept levels", 4, {{300, 0, 0x1}, {400, 5, 0x0}, {500, 2, 0x1}, {2000, 1, 0x1}},
       {300, 2000, 0, 0}, "Engine Clock Locked: 1900 MHz - 2000 MHz",
       {"power 3 50", "levels 3 300/0,400/1,1900/1,2000/1"}},
  };
  for (const Case& c : cases) {
    // Every row gets its own log, libraries and profile, so that writes and remembered settings
    // from one row cannot satisfy or spoil the next.
    ScopedCapturedLog captured;
    auto libs = std::make_shared<SimGpuLibraries>();
    libs->amd->present = true;
    SimAdlAdapter card = overdriven_card();
    card.capabilities.maximum_performance_levels = c.reported_levels;
    card.capabilities.engine_clock = c.engine;
    card.levels = c.levels;
    libs->amd->adapters = {card};
    AdlGpuOptimization gpu(libs);
    ASSERT_TRUE(gpu.initialize()) << c.what;
    EXPECT_TRUE(gpu.apply()) << c.what;
    // The row does not say at which level its line is logged, so both levels are counted. A sum of
    // 1 also rules out the line being logged twice.
    EXPECT_EQ(captured.writer->countContaining(LogLevel::Info, c.line) +
                  captured.writer->countContaining(LogLevel::Warning, c.line),
              1u)
        << c.what;
    EXPECT_EQ(libs->amd->writes, c.writes) << c.what;
  }
}

TEST_F(AdlGpuOptimizationTest, RefusedWritesAreReported) {
  // A reset whose clock write is refused is incomplete.
  driver().adapters = {overdriven_card()};
  ASSERT_TRUE(profile.initialize());
  // Maps a driver function to the result code it returns. It is set after initialize(), so the
  // refusal meets the reset and not the adapter selection.
  driver().codes = {{Adl::kOdnSystemClocksSet, -8}};
  // No apply came before, so this is a reset to defaults. The power write is accepted, yet one
  // refused step is enough to make the whole reset return false.
  EXPECT_FALSE(profile.reset());
  EXPECT_TRUE(logged(LogLevel::Warning, "Failed to reset the engine clock."));
  EXPECT_TRUE(logged(LogLevel::Info, "Profile Reset incomplete."));

  struct Case {
    std::map<Adl::Function, int> codes;
    bool applied;
    const char* line;
  };
  // One working step is enough for apply() to return true, so a lone power or clock failure is
  // just a warning. It returns false when both writes are refused, or when the capabilities cannot
  // be read, since both steps depend on them.
  const Case cases[] = {
      {{{Adl::kOdnPowerLimitSet, -8}}, true,
       "Failed to set power limit. Run as Admin to modify profile settings."},
      {{{Adl::kOdnPowerLimitGet, -1}}, true, "Failed to read the power limit."},
      {{{Adl::kOdnSystemClocksSet, -8}}, true,
       "Failed to lock engine clock (1900..2000 driver units). Run as Admin to modify profile "
       "settings."},
      {{{Adl::kOdnPowerLimitSet, -8}, {Adl::kOdnSystemClocksSet, -8}}, false,
       "No performance optimization could be applied."},
      {{{Adl::kOdnCapabilities, -1}}, false, "Failed to read Overdrive capabilities."},
  };
  for (const Case& c : cases) {
    ScopedCapturedLog captured;
    auto libs = std::make_shared<SimGpuLibraries>();
    libs->amd->present = true;
    libs->amd->adapters = {overdriven_card()};
    AdlGpuOptimization gpu(libs);
    ASSERT_TRUE(gpu.initialize()) << c.line;
    // The codes go in after initialize() has chosen the card, so each failure strikes inside
    // apply().
    libs->amd->codes = c.codes;
    EXPECT_EQ(gpu.apply(), c.applied) << c.line;
    EXPECT_TRUE(captured.writer->contains(LogLevel::Warning,
                                          std::string("[AdlGpuOptimization] ") + c.line));
  }
}

TEST_F(AdlGpuOptimizationTest, Overdrive8SwitchesToManualThenRaisesPowerAndTheClockFloor) {
  driver().adapters = {overdrive8_card()};
  ASSERT_TRUE(profile.initialize());
  EXPECT_TRUE(logged(LogLevel::Info, "Connected GPU: Radeon Eight (Overdrive8)"));
  EXPECT_TRUE(profile.apply());
  // The switch to manual mode, 36=3, is a request of its own ahead of the tuning values. The
  // maximum clock stays at the user's 2450 rather than rising to the range end 2600; the floor is
  // 2450 - 100 = 2350, inside its range of 500..2400, and power takes its maximum of 15.
  EXPECT_EQ(driver().writes, (Writes{"od8 36=3", "od8 0=2450 1=2350 9=15"}));
  EXPECT_TRUE(logged(LogLevel::Info,
                     "Overdrive8 clocks (driver units): FMAX current=2450 range=500..2600, FMIN "
                     "current=700 range=500..2400"));
  EXPECT_TRUE(logged(LogLevel::Info, "Power Limit: MAX (15%)"));
  EXPECT_TRUE(logged(LogLevel::Info, "Engine Clock Locked: 2350 MHz - 2450 MHz"));
  // Already manual: no second switch.
  driver().writes.clear();
  EXPECT_TRUE(profile.apply());
  // The values are the same as before because they derive from the maximum clock, which the first
  // apply left at 2450; the floor it raised does not feed into the result.
  EXPECT_EQ(driver().writes, (Writes{"od8 0=2450 1=2350 9=15"}));

  // The reset gives back what the first apply found.
  driver().writes.clear();
  EXPECT_TRUE(profile.reset());
  // One request carries all four settings, the power mode included. Had the second apply replaced
  // the finding, this would show 1=2350, 9=15 and 36=3.
  EXPECT_EQ(driver().writes, (Writes{"od8 0=2450 1=700 9=5 36=1"}));
  // Checks the simulated card itself, so the request must have taken effect and not merely been
  // recorded.
  EXPECT_EQ(card().od8_current[Adl::kOd8MinGraphicsClock], 700);
  EXPECT_TRUE(logged(LogLevel::Info, "Settings: RESTORED"));
  // And without an apply: the driver's defaults, each with its reset flag.
  driver().writes.clear();
  EXPECT_TRUE(profile.reset());
  // These values come from the defaults in the initial settings (2500, 500, 0 and 1), not from the
  // user's 2450, 700, 5 and 1.
  EXPECT_EQ(driver().writes, (Writes{"od8 0=2500reset 1=500reset 9=0reset 36=1reset"}));
  EXPECT_TRUE(logged(LogLevel::Info, "Profile Reset Complete."));
}

TEST_F(AdlGpuOptimizationTest, Overdrive8WithoutClockLimits) {
  // Only the fixed-size readers: the same profile.
  driver().adapters = {overdrive8_card()};
  // Without these two functions the profile has to read the settings through the other pair of
  // readers and must still reach the same values.
  driver().missing = {Adl::kOd8InitSettingX2, Adl::kOd8CurrentSettingX2};
  ASSERT_TRUE(profile.initialize());
  EXPECT_TRUE(profile.apply());
  // Looks at the last write only, since the switch to manual mode was recorded before it.
  EXPECT_EQ(driver().writes.back(), "od8 0=2450 1=2350 9=15");
  // A refused switch to manual ends the apply.
  driver().codes = {{Adl::kOd8SettingSet, -8}};
  // The earlier apply left the mode at manual. Without putting it back to 1 there would be no
  // switch to refuse, and this case would test the later write instead.
  driver().adapters.front().od8_current[Adl::kOd8OptimizedPowerMode] = 1;
  EXPECT_FALSE(profile.apply());
  EXPECT_TRUE(logged(LogLevel::Warning,
                     "Failed to switch the GPU power mode to manual. Run as Admin to modify "
                     "profile settings."));
  // Replacing the map also lifts the refusal of the setter, so the failure that follows can come
  // from reading alone.
  driver().codes = {{Adl::kOd8CurrentSettingX2, -1}, {Adl::kOd8CurrentSetting, -1}};
  EXPECT_FALSE(profile.apply());
  EXPECT_TRUE(logged(LogLevel::Warning, "Failed to read Overdrive8 settings."));

  struct Case {
    int capabilities;
    bool applied;
    Writes writes;
    const char* line;
  };
  // A clock curve rules out the min/max lock even where the limits bit is set too, as in the first
  // row. Neither row has the optimized power mode capability, so no 36=3 request is expected.
  const Case cases[] = {
      // A clock curve: settings 0 and 1 are never requested.
      {Adl::kOd8GraphicsClockLimits | Adl::kOd8GraphicsClockCurve | Adl::kOd8PowerLimitCap, true,
       {"od8 9=15"},
       "Engine clock lock not available on this GPU (no Overdrive8 min/max clock limits)."},
      {Adl::kOd8GraphicsClockCurve, false, {},
       "GPU exposes neither an Overdrive8 power limit nor clock limits (capabilities=0x2)."},
  };
  for (const Case& c : cases) {
    ScopedCapturedLog captured;
    auto libs = std::make_shared<SimGpuLibraries>();
    libs->amd->present = true;
    libs->amd->adapters = {overdrive8_card(c.capabilities)};
    AdlGpuOptimization gpu(libs);
    ASSERT_TRUE(gpu.initialize()) << c.line;
    EXPECT_EQ(gpu.apply(), c.applied) << c.line;
    EXPECT_EQ(libs->amd->writes, c.writes) << c.line;
    EXPECT_EQ(captured.writer->countContaining(LogLevel::Info, c.line) +
                  captured.writer->countContaining(LogLevel::Warning, c.line),
              1u)
        << c.line;
    // The reset sends its request also when it asks nothing of the clocks.
    EXPECT_TRUE(gpu.reset()) << c.line;
  }
}

// Six adapters, of which three buses are logged: 2, 4 and 5. The other vendor's card and the
// absent one leave no line, and the second adapter on bus 2 is not looked at again.
TEST_F(AdlGpuOptimizationTest, TheFirstUsableAdapterIsChosenAndEachBusCountsOnce) {
  SimAdlAdapter other_vendor = amd_adapter(0, 0, 7, "Other");
  other_vendor.info.vendor_id = 4318;
  SimAdlAdapter old = amd_adapter(1, 2, 6, "Radeon Old");
  SimAdlAdapter absent = amd_adapter(2, 3, 7, "Radeon Absent");
  absent.info.present = 0;
  // Version 7 would make this adapter usable on its own. If buses were not counted once, it would
  // be chosen ahead of the card on bus 4 and a fourth line would appear.
  SimAdlAdapter second_head = amd_adapter(4, 2, 7, "Radeon Old");  // same bus as `old`
  SimAdlAdapter first = overdriven_card();
  // Moved off bus 0, which the other vendor's adapter already occupies, so that the result does
  // not depend on how that bus is counted.
  first.info.bus_number = 4;
  SimAdlAdapter later = overdrive8_card();
  later.info.bus_number = 5;
  driver().adapters = {other_vendor, old, absent, second_head, first, later};
  ASSERT_TRUE(profile.initialize());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "[AdlGpuOptimization] GPU on bus"), 3u);
  EXPECT_TRUE(logged(LogLevel::Info,
                     "GPU on bus 2: Radeon Old (ADL2_Overdrive_Caps result=0, supported=1, "
                     "enabled=1, version=6) - skipped: needs OverdriveN (7) or Overdrive8 (8)"));
  EXPECT_TRUE(logged(LogLevel::Info, "Connected GPU: Radeon Sim (OverdriveN)"));
  // The card after the chosen one is logged as well: the walk through the adapters does not stop
  // at the first match.
  EXPECT_TRUE(logged(LogLevel::Info,
                     "GPU on bus 5: Radeon Eight (ADL2_Overdrive_Caps result=0, supported=1, "
                     "enabled=1, version=8)"));
  // Version 7 without the OverdriveN calls is skipped as well.
  driver().adapters = {overdriven_card()};
  driver().missing = {Adl::kOdnSystemClocksSet};
  // Initializing the same profile a second time looks at the driver afresh; the card chosen before
  // must not survive as a leftover success.
  EXPECT_FALSE(profile.initialize());
  EXPECT_TRUE(logged(LogLevel::Warning, "No AMD GPU with a supported Overdrive API found."));
}

TEST_F(AdlGpuOptimizationTest, InitializationFailuresReleaseTheLibrary) {
  struct Case {
    std::function<void(SimAdlDriver&)> setup;
    LogLevel level;
    const char* line;
  };
  // Every setup breaks one thing in an otherwise working driver, in the order initialization
  // reaches it: loading, function lookup, start, adapter count, adapter records, then the
  // Overdrive check. `missing` removes a function, while `codes` leaves it callable but failing.
  const Case cases[] = {
      {[](SimAdlDriver& d) { d.present = false; }, LogLevel::Info,
       "Driver library not loaded: library not found"},
      {[](SimAdlDriver& d) { d.missing = {Adl::kOverdriveCaps}; }, LogLevel::Error,
       "Failed to resolve critical ADL API function pointers."},
      {[](SimAdlDriver& d) {
         d.codes = {{Adl::kMainControlCreate, -1}};
       },
       LogLevel::Error, "Initialization failed."},
      {[](SimAdlDriver& d) { d.adapters.clear(); }, LogLevel::Error, "No adapters found."},
      {[](SimAdlDriver& d) {
         d.codes = {{Adl::kNumberOfAdapters, -1}};
       },
       LogLevel::Error, "No adapters found."},
      {[](SimAdlDriver& d) {
         d.codes = {{Adl::kAdapterInfo, -1}};
       },
       LogLevel::Error, "Failed to enumerate adapters."},
      {[](SimAdlDriver& d) { d.adapters.front().version = 6; }, LogLevel::Warning,
       "No AMD GPU with a supported Overdrive API found."},
      {[](SimAdlDriver& d) { d.adapters.front().supported = 0; }, LogLevel::Warning,
       "No AMD GPU with a supported Overdrive API found."},
      {[](SimAdlDriver& d) { d.adapters.front().caps_result = -3; }, LogLevel::Warning,
       "No AMD GPU with a supported Overdrive API found."},
  };
  for (const Case& c : cases) {
    ScopedCapturedLog captured;
    auto libs = std::make_shared<SimGpuLibraries>();
    libs->amd->present = true;
    libs->amd->adapters = {overdriven_card()};
    // Runs after the usable card is in place, because some setups change `adapters.front()` and
    // need an element there.
    c.setup(*libs->amd);
    {
      // The inner block destroys the profile before the starts and stops are compared, so a
      // release done by its destructor counts too.
      AdlGpuOptimization gpu(libs);
      EXPECT_FALSE(gpu.initialize()) << c.line;
      // After a failed initialize() both calls must refuse without touching the driver; the empty
      // write list below confirms it.
      EXPECT_FALSE(gpu.apply()) << c.line;
      EXPECT_FALSE(gpu.reset()) << c.line;
      EXPECT_TRUE(captured.writer->contains(c.level, std::string("[AdlGpuOptimization] ") + c.line));
    }
    // Every start of the library was balanced by a stop.
    EXPECT_EQ(libs->amd->creates, libs->amd->destroys) << c.line;
    EXPECT_TRUE(libs->amd->writes.empty()) << c.line;
  }
}

TEST_F(AdlGpuOptimizationTest, TheHolderTakesTheAmdProfileWhenNoNvidiaCardIsThere) {
  driver().adapters = {overdriven_card()};
  // Builds a new holder with the NVIDIA profile ahead of the AMD one. Both share the fixture's
  // libraries, so a change to a card's presence reaches holders built later.
  const auto holder_with = [&] {
    std::vector<std::unique_ptr<GpuProfileBase>> profiles;
    profiles.push_back(std::make_unique<NvmlGpuOptimization>(libraries));
    profiles.push_back(std::make_unique<AdlGpuOptimization>(libraries));
    return std::make_unique<GpuPerformanceOptimization>(std::move(profiles));
  };
  auto holder = holder_with();
  holder->select_gpu();
  ASSERT_NE(holder->selected(), nullptr);
  EXPECT_EQ(holder->selected_info().vendor, GpuVendor::AMD);
  EXPECT_TRUE(log.writer->contains(LogLevel::Info,
                                   "[GpuPerformanceOptimization] Selected AMD GPU for performance "
                                   "tuning: Radeon Sim"));
  EXPECT_TRUE(holder->apply());
  EXPECT_TRUE(holder->reset());
  // This is the smart pointer's reset: it destroys the holder and its profiles, unlike
  // `holder->reset()` above, which undoes the tuning. The library has to be released by then for
  // the counts to match.
  holder.reset();
  EXPECT_EQ(driver().creates, driver().destroys);
  // With both cards the NVIDIA one is taken.
  libraries->card->present = true;
  holder = holder_with();
  holder->select_gpu();
  // The AMD driver and its adapter are still present and usable here, so the result shows a
  // preference and not the lack of an alternative.
  EXPECT_EQ(holder->selected_info().vendor, GpuVendor::NVIDIA);
}

}  // namespace
