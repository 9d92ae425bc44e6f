// The GPU profiles over this system's facilities: NVIDIA's management library loaded at run time
// (a stand-in built by the tests that records its calls and answers the codes a case gives it),
// and the amdgpu driver's controls, in a stand-in sysfs tree through the system's own files and
// on the simulated driver for the clock table's arithmetic.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/platform/linux/linux_gpu_libraries.h"
#include "client/platform/sim/sim_gpu_libraries.h"
#include "client/tweaks/amdgpu_gpu_optimization.h"
#include "client/tweaks/nvml_gpu_optimization.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/unprivileged_user.h"
#include "tests/support/amdgpu_sysfs_tree.h"

namespace {

namespace fs = std::filesystem;
using File = AmdgpuCard::File;

std::vector<std::string> lines_of(const QString& path) {
  std::ifstream in(path.toStdString());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares whole lines, so a recorded call matches only with its exact arguments, not by its name
// alone.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

HelperRequest no_helper() {
  return [](const HelperAsk&) { return std::string("no helper in this test"); };
}

// --- NVIDIA's library ---------------------------------------------------------------------------

class LinuxNvmlProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("VQ_NVML_STAND_IN_LOG", calls().toUtf8()); }
  // The environment belongs to the whole process, so codes left set here would make the library
  // fail in the next case too.
  void TearDown() override {
    qunsetenv("VQ_NVML_STAND_IN_LOG");
    qunsetenv("VQ_NVML_STAND_IN_CODES");
  }
  QString calls() const { return dir.filePath("calls"); }
  // The second place is the sysfs root. It names a folder that does not exist, so these cases
  // depend on the given library alone.
  std::shared_ptr<GpuLibraries> libraries(const char* library) {
    return std::make_shared<LinuxGpuLibraries>(LinuxGpuLibraries::Places{library, "/nonexistent"},
                                               no_helper());
  }

  ScopedCapturedLog log;
  QTemporaryDir dir;
};

TEST_F(LinuxNvmlProfileTest, TheDriversLibraryAnswersTheProfileWithItsCodes) {
  // The codes are a comma separated list of call=code, and a call not listed succeeds. The profile
  // counts as applied when at least one of its two changes, power limit or clock lock, was taken:
  // with only the limit failing at 999 the lock still holds, so apply is true.
  struct Case {
    const char* codes;
    bool applied;
    LogLevel level;
    const char* line;
  };
  const Case cases[] = {
      {"", true, LogLevel::Info, "[NvmlGpuOptimization] Core Clock Locked: 2000 MHz - 2100 MHz"},
      {"nvmlDeviceSetPowerManagementLimit=3,nvmlDeviceSetGpuLockedClocks=3", false, LogLevel::Info,
       "[NvmlGpuOptimization] Power limit: not supported on this GPU/driver."},
      {"nvmlDeviceSetPowerManagementLimit=4,nvmlDeviceSetGpuLockedClocks=4", false,
       LogLevel::Warning,
       "[NvmlGpuOptimization] Power limit: permission denied. Run executable as Admin/Root to "
       "modify profile settings."},
      {"nvmlDeviceSetPowerManagementLimit=999", true, LogLevel::Warning,
       "[NvmlGpuOptimization] Power limit failed: stand-in error 999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    qputenv("VQ_NVML_STAND_IN_CODES", c.codes);
    // The record starts anew for each case; otherwise a call made in an earlier case could satisfy
    // the checks below.
    QFile::remove(calls());
    NvmlGpuOptimization profile(libraries(VQ_NVML_STAND_IN));
    ASSERT_TRUE(profile.initialize());
    EXPECT_EQ(profile.info().name, "Stand-in GeForce");
    EXPECT_EQ(profile.apply(), c.applied);
    EXPECT_TRUE(log.writer->contains(c.level, c.line));
    const auto made = lines_of(calls());
    // Both calls are expected in each case, also where the library refuses them: a refused power
    // limit must not keep the profile from trying the clock lock. The limit is in milliwatts, so
    // 320000 is 320 W.
    EXPECT_TRUE(has_line(made, "nvmlDeviceSetPowerManagementLimit 320000"));
    EXPECT_TRUE(has_line(made, "nvmlDeviceSetGpuLockedClocks 2000 2100"));
    // A failure is kept even when apply returns true: the last case applies the clock lock and
    // still has the refused limit to report.
    EXPECT_EQ(profile.last_failure().empty(), std::string(c.codes).empty());
    // The captured log is shared by the whole fixture, so it is emptied before the next case looks
    // for its own line.
    log.writer->lines.clear();
  }
  // The library's first calls: its start and the first card, by name; its end balances it.
  const auto made = lines_of(calls());
  // The profile went out of scope at the end of the loop's body, which is why the record of the
  // last case already ends with the shutdown. The size is asserted first, since the lines below
  // index into it.
  ASSERT_GE(made.size(), 3u);
  EXPECT_EQ(made[0], "nvmlInit_v2");
  EXPECT_EQ(made[1], "nvmlDeviceGetHandleByIndex_v2 0");
  EXPECT_EQ(made.back(), "nvmlShutdown");
}

TEST_F(LinuxNvmlProfileTest, TheResetUnlocksAndGivesTheLimitBack) {
  NvmlGpuOptimization profile(libraries(VQ_NVML_STAND_IN));
  ASSERT_TRUE(profile.initialize());
  ASSERT_TRUE(profile.apply());
  // Drops the calls of initialize and apply, so the comparison below covers the reset alone:
  // exactly two calls, the unlock first and then the limit of 250000 milliwatts, 250 W.
  QFile::remove(calls());
  EXPECT_TRUE(profile.reset());
  EXPECT_EQ(lines_of(calls()),
            (std::vector<std::string>{"nvmlDeviceResetGpuLockedClocks",
                                      "nvmlDeviceSetPowerManagementLimit 250000"}));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "[NvmlGpuOptimization] Profile Reset Complete."));
}

// This library is built without the clock lock calls. The power limit alone is enough for apply to
// succeed, and the top clock is not even asked for, as it would serve no purpose without a lock.
TEST_F(LinuxNvmlProfileTest, AnOlderLibraryWithoutClockLocksStillRaisesThePowerLimit) {
  NvmlGpuOptimization profile(libraries(VQ_NVML_STAND_IN_NO_LOCKS));
  ASSERT_TRUE(profile.initialize());
  EXPECT_TRUE(profile.apply());
  const auto made = lines_of(calls());
  EXPECT_TRUE(has_line(made, "nvmlDeviceSetPowerManagementLimit 320000"));
  EXPECT_FALSE(has_line(made, "nvmlDeviceGetMaxClockInfo 0"));
}

TEST_F(LinuxNvmlProfileTest, AnAbsentOrFailingLibraryIsNoCard) {
  // A library that cannot be loaded is one warning with its path, not an error, since a computer
  // without this driver is an ordinary case.
  NvmlGpuOptimization absent(libraries("/nonexistent/libnvidia-ml.so.1"));
  EXPECT_FALSE(absent.initialize());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning,
                                        "[NvmlGpuOptimization] Driver library not loaded: "
                                        "/nonexistent/libnvidia-ml.so.1"),
            1u);
  // Set only after the first profile is done: here the library loads, but its first call fails,
  // which is logged as an error with the library's own text for the code.
  qputenv("VQ_NVML_STAND_IN_CODES", "nvmlInit_v2=999");
  NvmlGpuOptimization failing(libraries(VQ_NVML_STAND_IN));
  EXPECT_FALSE(failing.initialize());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[NvmlGpuOptimization] Initialization failed: stand-in error 999"));
  // After a failed initialize there is no card to change, so apply must return false rather than
  // call into the library.
  EXPECT_FALSE(failing.apply());
}

// --- the amdgpu driver's controls in sysfs -------------------------------------------------------

class SysfsAmdgpuProfileTest : public ::testing::Test {
 protected:
  // A folder any user may read (a user's case reads it as the user), removed after the case.
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template has to be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/vq-sys-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    sys = folder;
    // mkdtemp creates the folder for its owner alone; without read and search permission for
    // others the unprivileged case could not reach the tree below it.
    fs::permissions(sys, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    // The path is still empty when mkdtemp failed, and then there is nothing to remove.
    if (!sys.empty()) fs::remove_all(sys);
  }
  fs::path root() const { return sys; }
  std::string file(const fs::path& path) { return velquor_test::read_sys_file(path); }
  fs::path hwmon() const { return velquor_test::amdgpu_hwmon(root()); }
  fs::path device() const { return velquor_test::amdgpu_device(root()); }
  std::shared_ptr<GpuLibraries> libraries() {
    return std::make_shared<LinuxGpuLibraries>(
        LinuxGpuLibraries::Places{"/nonexistent/libnvidia-ml.so.1", root().string()},
        [this](const HelperAsk& ask) {
          asks.push_back(ask);
          return std::string("no helper in this test");
        });
  }

  ScopedCapturedLog log;
  fs::path sys;
  std::vector<HelperAsk> asks;
};

TEST_F(SysfsAmdgpuProfileTest, TheGamingProfileAndTheDriversDefaults) {
  velquor_test::write_amdgpu_tree(root());
  AmdgpuGpuOptimization profile(libraries());
  ASSERT_TRUE(profile.initialize());
  EXPECT_EQ(profile.info().vendor, GpuVendor::AMD);
  EXPECT_EQ(profile.info().name, "amdgpu 1002:73bf");
  EXPECT_TRUE(profile.apply());
  // The driver's power values are in microwatts: 255000000 is the 255 W of the log line below, and
  // 203000000 after the reset is the default of 203 W.
  EXPECT_EQ(file(hwmon() / "power1_cap"), "255000000\n");
  EXPECT_EQ(file(device() / "power_dpm_force_performance_level"), "manual\n");
  // The driver's files keep the last write: the commit.
  EXPECT_EQ(file(device() / "pp_od_clk_voltage"), "c\n");
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "[AmdgpuGpuOptimization] Power Limit: MAX (255 W)"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info, "[AmdgpuGpuOptimization] Engine Clock Locked: 2000 MHz - 2100 MHz"));
  EXPECT_TRUE(profile.reset());
  EXPECT_EQ(file(hwmon() / "power1_cap"), "203000000\n");
  EXPECT_EQ(file(device() / "power_dpm_force_performance_level"), "auto\n");
  // The reset has to commit as well: putting the table back without it would leave the last
  // written text something other than the commit.
  EXPECT_EQ(file(device() / "pp_od_clk_voltage"), "c\n");
  // Root writes the files itself: nothing went to the helper.
  EXPECT_TRUE(asks.empty());
}

TEST_F(SysfsAmdgpuProfileTest, ACardWithoutOverdriveGetsThePowerCapAlone) {
  velquor_test::write_amdgpu_tree(root(), {.overdrive = false});
  // A level other than both manual and auto, so that a write by apply or by reset would show.
  velquor_test::write_sys_file(device() / "power_dpm_force_performance_level", "high\n");
  AmdgpuGpuOptimization profile(libraries());
  ASSERT_TRUE(profile.initialize());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info,
      "[AmdgpuGpuOptimization] Connected GPU: amdgpu 1002:73bf (no overdrive: power cap only)"));
  EXPECT_TRUE(profile.apply());
  EXPECT_EQ(file(hwmon() / "power1_cap"), "255000000\n");
  EXPECT_TRUE(profile.reset());
  EXPECT_EQ(file(hwmon() / "power1_cap"), "203000000\n");
  // The user's own performance level is left as it was.
  EXPECT_EQ(file(device() / "power_dpm_force_performance_level"), "high\n");
  // The missing clock table must not be written to either; a write that creates its file would
  // leave one here.
  EXPECT_FALSE(fs::exists(device() / "pp_od_clk_voltage"));
}

TEST_F(SysfsAmdgpuProfileTest, NoCardOfTheDriverIsNoProfile) {
  // The folder of graphics cards exists but is empty, so the search itself runs and finds nothing.
  fs::create_directories(root() / "class/drm");
  AmdgpuGpuOptimization profile(libraries());
  EXPECT_FALSE(profile.initialize());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info,
                                        "[AmdgpuGpuOptimization] Driver not found (no graphics "
                                        "card of the amdgpu driver"),
            1u);
  EXPECT_FALSE(profile.apply());
  EXPECT_FALSE(profile.reset());
}

// As a user the driver's files are closed: the change is asked of the helper, the card by its
// number, the control and the value.
TEST_F(SysfsAmdgpuProfileTest, AUsersWriteGoesToTheHelper) {
  velquor_test::write_amdgpu_tree(root());
  // Each step that goes wrong returns its own number, so the value checked at the end tells which
  // one it was; 0 means that all of them held.
  const int failed = velquor_test::run_unprivileged([&] {
    AmdgpuGpuOptimization profile(libraries());
    if (!profile.initialize()) return 1;
    if (profile.apply()) return 2;
    if (asks.empty()) return 3;
    // The power cap is the first change apply makes, so it is the first request. The wait must
    // allow a question to the user, as the change was asked for by one.
    const HelperAsk& ask = asks.front();
    if (ask.command != velquor_helper::Command::set_amdgpu_control ||
        ask.feature != velquor_helper::kFeatureAmdgpu || !ask.wait.may_ask) {
      return 4;
    }
    velquor_helper::AmdgpuControlBody body;
    // The size is checked before the bytes are copied into the structure, so the copy neither
    // reads past the request nor leaves fields unset.
    if (ask.body.size() != sizeof(body)) return 5;
    std::memcpy(&body, ask.body.data(), sizeof(body));
    if (body.card != 1 ||
        body.control != static_cast<std::uint8_t>(velquor_helper::AmdgpuControl::power_cap) ||
        std::string(body.value) != "255000000") {
      return 6;
    }
    // What the helper answered is the failure the window shows.
    if (profile.last_failure().find("no helper in this test") == std::string::npos) return 7;
    return 0;
  });
  EXPECT_EQ(failed, 0);
  // A refused request leaves the file at the default of 203 W: nothing was written around the
  // helper.
  EXPECT_EQ(file(hwmon() / "power1_cap"), "203000000\n");
}

// --- the clock table, on the simulated driver
// -----------------------------------------------------

TEST(AmdgpuClockTable, TheFloorIsTheTopLessOneHundredWithinTheDriversRange) {
  using Level = SimAmdgpuState::Level;
  // The floor is the top level less 100 MHz, brought into the range: 2100 gives 2000, or 1900
  // where the range ends there, and 900 gives 800, raised to 850. A top of 80 cannot give up 100,
  // so the floor is the top itself. Levels below the floor are raised to it and the others stay:
  // with a top of 1340 the floor is 1240, so 300 and 600 become 1240 while 1257 stays. Voltages
  // are not changed.
  struct Case {
    const char* name;
    std::vector<Level> engine;
    int range_min;
    int range_max;
    std::vector<Level> committed;
  };
  const Case cases[] = {
      {"two levels", {{500, 0}, {2100, 0}}, 500, 2150, {{2000, 0}, {2100, 0}}},
      {"floor above the range", {{500, 0}, {2100, 0}}, 500, 1900, {{1900, 0}, {2100, 0}}},
      {"floor below the range", {{800, 0}, {900, 0}}, 850, 2000, {{850, 0}, {900, 0}}},
      {"a slow top", {{50, 0}, {80, 0}}, 0, 100, {{80, 0}, {80, 0}}},
      {"levels with voltages",
       {{300, 750}, {600, 769}, {1257, 1100}, {1340, 1150}},
       300,
       2000,
       {{1240, 750}, {1240, 769}, {1257, 1100}, {1340, 1150}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto libraries = std::make_shared<SimGpuLibraries>();
    libraries->amdgpu = std::make_shared<SimAmdgpuState>();
    // A reference into the state the profile works on, so each change shows here at once; it stays
    // valid as long as libraries holds the state.
    SimAmdgpuState& card = *libraries->amdgpu;
    // The defaults are set along with the current levels, so the reset returns to this case's own
    // table.
    card.sclk = card.pending = card.default_sclk = c.engine;
    card.range_min = c.range_min;
    card.range_max = c.range_max;
    AmdgpuGpuOptimization profile(libraries);
    ASSERT_TRUE(profile.initialize());
    ASSERT_TRUE(profile.apply());
    // Asserted, as the loop below indexes both tables by the same number.
    ASSERT_EQ(card.sclk.size(), c.committed.size());
    for (std::size_t i = 0; i < c.committed.size(); ++i) {
      EXPECT_EQ(card.sclk[i].mhz, c.committed[i].mhz) << i;
      EXPECT_EQ(card.sclk[i].mv, c.committed[i].mv) << i;
    }
    EXPECT_EQ(card.level, "manual");
    EXPECT_EQ(card.cap_uw, card.cap_max_uw);
    ASSERT_TRUE(profile.reset());
    EXPECT_EQ(card.sclk.front().mhz, c.engine.front().mhz);
    EXPECT_EQ(card.level, "auto");
    EXPECT_EQ(card.cap_uw, card.cap_default_uw);
  }
}

TEST(AmdgpuClockTable, RefusalsAreReportedAndLeaveNoSuccess) {
  ScopedCapturedLog log;
  auto libraries = std::make_shared<SimGpuLibraries>();
  libraries->amdgpu = std::make_shared<SimAmdgpuState>();
  SimAmdgpuState& card = *libraries->amdgpu;
  AmdgpuGpuOptimization profile(libraries);
  ASSERT_TRUE(profile.initialize());
  // Set after initialize, so the card is found as usual and only the changes are refused.
  card.refusals[File::power_cap] = 13;
  card.refusals[File::performance_level] = 13;
  EXPECT_FALSE(profile.apply());
  // Both refusals appear in the one text: the second failure must not replace the first.
  EXPECT_NE(profile.last_failure().find("Failed to raise the power cap"), std::string::npos);
  EXPECT_NE(profile.last_failure().find("Failed to lock engine clock (2000..2100 MHz)"),
            std::string::npos);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[AmdgpuGpuOptimization] No performance optimization could be applied."));
  // The performance level is refused, so the clock table must stay untouched: its lowest level is
  // still 500 and not the 2000 of the lock.
  EXPECT_EQ(card.sclk.front().mhz, 500);
  // A card that names no default power cap cannot have it given back.
  card.refusals.clear();
  card.has_cap_default = false;
  // The driver accepts writes again, so the missing default alone makes the reset incomplete.
  EXPECT_FALSE(profile.reset());
  EXPECT_NE(profile.last_failure().find("names no default power cap"), std::string::npos);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "[AmdgpuGpuOptimization] Profile Reset incomplete."));
}

TEST(AmdgpuClockTable, TheTablesTextIsReadAsTheDriverWritesIt) {
  const auto table = AmdgpuGpuOptimization::parse_clock_table(
      "OD_SCLK:\n0: 500Mhz\n1: 2100Mhz\nOD_MCLK:\n1: 1000MHz\n"
      "OD_VDDC_CURVE:\n0: 500MHz 750mV\nOD_RANGE:\nSCLK:     500Mhz       2150Mhz\n"
      "MCLK:     674Mhz       1075Mhz\n");
  ASSERT_TRUE(table);
  // Two levels, so those listed under OD_MCLK and OD_VDDC_CURVE were not counted as engine levels.
  ASSERT_EQ(table->engine.size(), 2u);
  EXPECT_EQ(table->engine[1].mhz, 2100);
  ASSERT_TRUE(table->engine_range);
  // The range comes from the SCLK line; the MCLK line after it must not overwrite it.
  EXPECT_EQ(*table->engine_range, std::make_pair(500, 2150));
  // No engine levels (overdrive disabled), levels out of order or of no number: no table.
  for (const char* text : {"", "OD_MCLK:\n0: 300MHz\n", "OD_SCLK:\n1: 500Mhz\n",
                           "OD_SCLK:\n0: fastMhz\n", "OD_SCLK:\n0: 500\n"}) {
    // The last text has a number but no unit, and that is refused too.
    EXPECT_FALSE(AmdgpuGpuOptimization::parse_clock_table(text)) << text;
  }
}

}  // namespace
