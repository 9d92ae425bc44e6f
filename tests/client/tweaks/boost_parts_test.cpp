// The pieces the performance-boost controller owns, on the simulated platform: the input-lag
// reducer on the simulated timer, quick keys on simulated filter keys, the priority tweaker on
// simulated processes (and on a child process of the test on this system).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "client/apps/app.h"
#include "client/platform/linux/linux_process_priority_classes.h"
#include "client/platform/sim/sim_gpu_libraries.h"
#include "client/platform/sim/sim_input_tweaks.h"
#include "client/platform/sim/sim_process_priority_classes.h"
#include "client/tweaks/fast_keys.h"
#include "client/tweaks/input_lag_reducer.h"
#include "client/tweaks/nvml_gpu_optimization.h"
#include "client/tweaks/process_tweaker.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/support/dropped_capability.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/stand_in_link.h"
#include "tests/client/support/window_ticks.h"

namespace {

using Classes = ProcessPriorityClasses;

// One app record, marked as a game or not.
class AppRecordForTest {
 public:
  explicit AppRecordForTest(bool game) {
    AppDescriptor descriptor;
    descriptor.id = libvelquor::AppID(7);
    descriptor.name = QStringLiteral("Some app");
    descriptor.library_flags.game = game;
    app_ = std::make_unique<App>(descriptor, nullptr, std::nullopt, env_);
  }
  const App* app() const { return app_.get(); }

 private:
  TestEnvironment env_;
  std::unique_ptr<App> app_;
};

// --- input-lag reducer --------------------------------------------------------------------------

class InputLagReducerTest : public ::testing::Test {
 protected:
  ScopedCapturedLog log;
  SimTimerResolution timers;
  InputLagReducer reducer{&timers};
};

TEST_F(InputLagReducerTest, OnAndOffRequestTheFineResolutionAndGiveTheOldOneBack) {
  EXPECT_TRUE(reducer.setEnabled(false));  // nothing to switch off
  EXPECT_TRUE(timers.requests.empty());
  EXPECT_TRUE(reducer.setEnabled(true));
  EXPECT_TRUE(reducer.setEnabled(true));  // already on: no second call
  EXPECT_EQ(timers.queries, 1);
  EXPECT_EQ(timers.throttling_calls, 1);
  EXPECT_EQ(timers.requests, (std::vector<std::uint32_t>{5200}));
  EXPECT_TRUE(reducer.isEnabled());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[InputLagReducer] Original timer resolution: 15.625 ms"));

  EXPECT_TRUE(reducer.setEnabled(false));
  EXPECT_EQ(timers.requests.back(), 156250u);
  // On again: the resolution in force now is the one given back next time.
  timers.resolution = 10000;
  EXPECT_TRUE(reducer.setEnabled(true));
  EXPECT_TRUE(reducer.setEnabled(false));
  EXPECT_EQ(timers.requests.back(), 10000u);
}

TEST_F(InputLagReducerTest, FailuresLeaveTheStateAsItWas) {
  timers.query_status = -1073741823;
  EXPECT_FALSE(reducer.setEnabled(true));
  EXPECT_FALSE(reducer.isEnabled());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[InputLagReducer] Getting timer resolution failed: -1073741823"));
  timers.query_status = 0;
  ASSERT_TRUE(reducer.setEnabled(true));
  timers.request_status = -1073741811;
  EXPECT_FALSE(reducer.setEnabled(false));
  EXPECT_TRUE(reducer.isEnabled());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[InputLagReducer] Setting timer resolution failed: -1073741811"));
}

TEST_F(InputLagReducerTest, WithoutTheThrottlingControlTheResolutionIsStillSet) {
  timers.throttling_control = false;
  EXPECT_TRUE(reducer.setEnabled(true));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Warning, "[InputLagReducer] No SetProcessInformation"));
  timers.throttling_control = true;
  timers.throttling_accepted = false;
  ASSERT_TRUE(reducer.setEnabled(false));
  EXPECT_TRUE(reducer.setEnabled(true));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Warning, "[InputLagReducer] SetProcessInformation failed"));
}

TEST_F(InputLagReducerTest, UnavailableTimersRefuseWithoutALogLine) {
  timers.is_available = false;
  EXPECT_FALSE(reducer.isAvailable());
  EXPECT_FALSE(reducer.setEnabled(true));
  EXPECT_TRUE(log.writer->lines.empty());
  InputLagReducer none(nullptr);
  EXPECT_FALSE(none.setEnabled(true));
}

// --- quick keys ---------------------------------------------------------------------------------

TEST(FastKeysTest, EnableCapturesTheUsersSettingsOnceAndDisableGivesThemBack) {
  ScopedCapturedLog log;
  SimFilterKeys keys;
  const FilterKeysSettings users = keys.current;
  {
    FastKeys fast(&keys);
    EXPECT_TRUE(fast.disable());  // fresh: nothing to give back, no call
    EXPECT_EQ(keys.sets, 0);
    EXPECT_TRUE(fast.enable());
    EXPECT_TRUE(fast.enable());
    EXPECT_EQ(keys.gets, 1);
    EXPECT_EQ(keys.current, FastKeys::customSettings());
    EXPECT_EQ(log.writer->count(LogLevel::Info, "[FastKeys] Enabled"), 2u);
    EXPECT_TRUE(fast.disable());
    EXPECT_EQ(keys.current, users);
    EXPECT_TRUE(fast.enable());
  }
  // Destroyed while on: the user's settings are back.
  EXPECT_EQ(keys.current, users);
}

TEST(FastKeysTest, FailuresAreReportedAndARefusedRestoreIsTriedAgain) {
  ScopedCapturedLog log;
  SimFilterKeys keys;
  const FilterKeysSettings users = keys.current;
  FastKeys fast(&keys);
  keys.get_error = FilterKeys::kNotSupported;
  EXPECT_FALSE(fast.enable());
  EXPECT_EQ(keys.sets, 0);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[FastKeys] Cannot get original filter keys (error 50)"));
  keys.get_error = 0;
  ASSERT_TRUE(fast.enable());
  keys.set_error = 5;
  EXPECT_FALSE(fast.disable());
  EXPECT_TRUE(fast.isEnabled());
  keys.set_error = 0;
  EXPECT_TRUE(fast.disable());
  EXPECT_EQ(keys.current, users);
}

// --- GPU profile over the simulated NVIDIA library
// ------------------------------------------------

class NvmlGpuOptimizationTest : public ::testing::Test {
 protected:
  SimNvmlCard& card() { return *libraries->card; }

  ScopedCapturedLog log;
  std::shared_ptr<SimGpuLibraries> libraries = std::make_shared<SimGpuLibraries>();
  NvmlGpuOptimization profile{libraries};
};

TEST_F(NvmlGpuOptimizationTest, ApplyRaisesTheLimitAndLocksTheClockAndResetGivesBackWhatItFound) {
  card().limit_mw = 280000;  // the user's own limit, not the driver's default
  ASSERT_TRUE(profile.initialize());
  EXPECT_EQ(profile.info().name, "Simulated GeForce");
  EXPECT_TRUE(log.writer->contains(LogLevel::Info,
                                   "[NvmlGpuOptimization] Connected GPU: Simulated GeForce"));
  EXPECT_TRUE(profile.apply());
  EXPECT_EQ(card().limit_mw, 320000u);
  EXPECT_EQ(card().locked_min, 2000u);
  EXPECT_EQ(card().locked_max, 2100u);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "[NvmlGpuOptimization] Power Limit: MAX (320 W)"));
  EXPECT_TRUE(profile.apply());  // a second apply keeps the first finding
  EXPECT_TRUE(profile.reset());
  EXPECT_EQ(card().limit_mw, 280000u);
  EXPECT_FALSE(card().clocks_locked);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "[NvmlGpuOptimization] Profile Reset Complete."));
  // Reset without an apply in this run: the driver's default.
  EXPECT_TRUE(profile.reset());
  EXPECT_EQ(card().limit_mw, 250000u);
}

TEST_F(NvmlGpuOptimizationTest, PartialSupportAndRefusals) {
  struct Case {
    std::map<NvmlLibrary::Function, int> codes;
    std::set<NvmlLibrary::Function> missing;
    unsigned max_clock;
    bool applied;
    const char* line;
  };
  const Case cases[] = {
      {{}, {NvmlLibrary::kSetLockedClocks}, 2100, true, "Power Limit: MAX (320 W)"},
      {{{NvmlLibrary::kSetPowerLimit, 3}, {NvmlLibrary::kSetLockedClocks, 3}},
       {},
       2100,
       false,
       "Power limit: not supported on this GPU/driver."},
      {{{NvmlLibrary::kSetPowerLimit, 4}},
       {},
       0,
       false,
       "Power limit: permission denied. Run executable as Admin/Root to modify profile settings."},
      {{{NvmlLibrary::kSetPowerLimit, 999}}, {}, 80, true, "Core Clock Locked: 80 MHz - 80 MHz"},
  };
  for (const Case& c : cases) {
    auto libs = std::make_shared<SimGpuLibraries>();
    libs->card->codes = c.codes;
    libs->card->missing = c.missing;
    libs->card->max_clock_mhz = c.max_clock;
    NvmlGpuOptimization gpu(libs);
    ASSERT_TRUE(gpu.initialize());
    EXPECT_EQ(gpu.apply(), c.applied) << c.line;
    EXPECT_TRUE(log.writer->contains(
        c.applied ? LogLevel::Info : LogLevel::Warning,
        std::string("[NvmlGpuOptimization] ") +
            (c.applied ? "Profile Applied." : "No performance optimization could be applied.")));
    EXPECT_EQ(log.writer->countContaining(LogLevel::Info, c.line) +
                  log.writer->countContaining(LogLevel::Warning, c.line),
              1u)
        << c.line;
    log.writer->lines.clear();
  }
}

TEST_F(NvmlGpuOptimizationTest, AnUnsupportedUnlockStillCompletesTheReset) {
  ASSERT_TRUE(profile.initialize());
  card().codes[NvmlLibrary::kResetLockedClocks] = 3;
  EXPECT_TRUE(profile.reset());
  card().codes[NvmlLibrary::kResetLockedClocks] = 999;
  EXPECT_FALSE(profile.reset());
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "[NvmlGpuOptimization] Profile Reset incomplete."));
}

TEST_F(NvmlGpuOptimizationTest, InitializationFailuresReleaseTheLibrary) {
  card().present = false;
  EXPECT_FALSE(profile.initialize());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[NvmlGpuOptimization] Driver library not loaded: library not found"));
  EXPECT_FALSE(profile.apply());
  EXPECT_FALSE(profile.reset());

  card().present = true;
  card().missing = {NvmlLibrary::kDeviceByIndex};
  EXPECT_FALSE(profile.initialize());
  card().missing.clear();
  card().codes[NvmlLibrary::kDeviceByIndex] = 999;
  EXPECT_FALSE(profile.initialize());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[NvmlGpuOptimization] Could not get device handle for GPU 0: simulated error 999"));
  // The init that succeeded was balanced by a shutdown.
  EXPECT_EQ(card().inits, card().shutdowns);

  // The holder: the usable card is selected and logged.
  card().codes.clear();
  std::vector<std::unique_ptr<GpuProfileBase>> profiles;
  profiles.push_back(std::make_unique<NvmlGpuOptimization>(libraries));
  GpuPerformanceOptimization holder(std::move(profiles));
  holder.select_gpu();
  ASSERT_NE(holder.selected(), nullptr);
  EXPECT_TRUE(log.writer->contains(LogLevel::Info,
                                   "[GpuPerformanceOptimization] Selected NVIDIA GPU for "
                                   "performance tuning: Simulated GeForce"));
}

// --- process priority tweaker -------------------------------------------------------------------

class ProcessTweakerTest : public ::testing::Test {
 protected:
  ProcessTweaker::Switches switches() {
    return {[this] { return prioritize; }, [this] { return deprioritize; }};
  }
  void add(std::uint32_t pid, const char* exe, std::uint32_t cls = Classes::kNormal) {
    processes.table[pid] = {QString::fromLatin1(exe), cls};
  }
  std::uint32_t class_of(std::uint32_t pid) { return processes.table[pid].priority_class; }
  // The tweaker's work runs on its own thread: each step waits for it.
  void pass() {
    tweaker.deprioritize_background_processes();
    tweaker.wait_for_work();
  }
  void raise(std::uint32_t pid, const App* app) {
    tweaker.prioritize_game_process(pid, app);
    tweaker.wait_for_work();
  }
  void revert(std::uint32_t pid) {
    tweaker.revert_priority(pid);
    tweaker.wait_for_work();
  }

  ScopedCapturedLog log;
  SimProcessPriorityClasses processes;
  bool prioritize = true;
  bool deprioritize = true;
  ProcessTweaker tweaker{&processes, switches()};
};

TEST_F(ProcessTweakerTest, BackgroundProgramsAreLoweredToIdleOnce) {
  add(10, "OneDrive.exe");
  add(11, "onedrive");  // no extension: not the listed program
  add(12, "MsMpEng.exe", Classes::kIdle);
  add(13, "game.exe");
  add(14, "SearchIndexer.exe");
  processes.denied.insert(14);

  deprioritize = false;
  pass();
  EXPECT_EQ(processes.snapshots, 0);

  deprioritize = true;
  pass();
  pass();
  EXPECT_EQ(class_of(10), Classes::kIdle);
  EXPECT_EQ(class_of(11), Classes::kNormal);
  EXPECT_EQ(class_of(13), Classes::kNormal);
  EXPECT_EQ(processes.changes.size(), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "Priority of process 10 (onedrive.exe) has been decreased to IDLE"),
            1u);
  // A denied process is logged once and never tried again, even when it becomes changeable.
  EXPECT_EQ(
      log.writer->count(LogLevel::Error, "Access to process 14 (searchindexer.exe) is denied"), 1u);
  processes.denied.clear();
  pass();
  EXPECT_EQ(class_of(14), Classes::kNormal);
}

TEST_F(ProcessTweakerTest, TurningTheSwitchOffGivesTheLoweredProgramsTheirClassBack) {
  add(20, "OneDrive.exe", Classes::kBelowNormal);
  add(21, "TiWorker.exe");
  add(22, "MsMpEng.exe", Classes::kIdle);  // idle already: not lowered here
  add(23, "CompatTelRunner.exe", Classes::kAboveNormal);
  pass();
  EXPECT_EQ(class_of(20), Classes::kIdle);
  EXPECT_EQ(class_of(23), Classes::kIdle);
  // Meanwhile process 21 ended and its id names another program; someone raised process 23.
  processes.table[21] = {QStringLiteral("other.exe"), Classes::kIdle};
  processes.table[23].priority_class = Classes::kHigh;

  deprioritize = false;
  pass();
  EXPECT_EQ(class_of(20), Classes::kBelowNormal);
  EXPECT_EQ(class_of(21), Classes::kIdle);
  EXPECT_EQ(class_of(22), Classes::kIdle);
  EXPECT_EQ(class_of(23), Classes::kHigh);
  EXPECT_EQ(
      log.writer->count(LogLevel::Info,
                        "Priority of process 20 (onedrive.exe) was reverted to original value"),
      1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "was reverted"), 1u);
  // Nothing left to give back: later passes with the switch off take no process list.
  const int snapshots = processes.snapshots;
  pass();
  EXPECT_EQ(processes.snapshots, snapshots);

  // A process list that cannot be taken keeps what is to be given back for the next pass.
  deprioritize = true;
  pass();
  ASSERT_EQ(class_of(20), Classes::kIdle);
  deprioritize = false;
  processes.snapshot_error = 31;
  pass();
  EXPECT_EQ(log.writer->countContaining(
                LogLevel::Error, "Error on restoring the priorities of background programs: "),
            1u);
  processes.snapshot_error = 0;
  pass();
  EXPECT_EQ(class_of(20), Classes::kBelowNormal);
}

TEST_F(ProcessTweakerTest, AFailedProcessListEndsThePass) {
  processes.snapshot_error = 31;
  pass();
  EXPECT_EQ(log.writer->countContaining(
                LogLevel::Error, "Error on lowering the priorities of background programs: "),
            1u);
}

TEST_F(ProcessTweakerTest, AGameIsRaisedToHighAndGivenBackItsClass) {
  struct Case {
    std::uint32_t before;
    bool raised;
  };
  const Case cases[] = {
      {Classes::kIdle, true},        {Classes::kBelowNormal, true}, {Classes::kNormal, true},
      {Classes::kAboveNormal, true}, {Classes::kHigh, false},       {Classes::kRealtime, false},
  };
  AppRecordForTest game(true);
  std::uint32_t pid = 100;
  for (const Case& c : cases) {
    add(++pid, "game.exe", c.before);
    raise(pid, game.app());
    EXPECT_EQ(class_of(pid), c.raised ? Classes::kHigh : c.before) << c.before;
    revert(pid);
    EXPECT_EQ(class_of(pid), c.before);
  }
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "Priority of process 105 is already high"), 1u);
  EXPECT_EQ(
      log.writer->count(LogLevel::Info, "Priority of process 104 was reverted to original value"),
      1u);
}

TEST_F(ProcessTweakerTest, OnlyGamesAreRaisedAndOnlyWhileTheSwitchIsOn) {
  AppRecordForTest notGame(false), game(true);
  add(20, "tool.exe");
  raise(20, notGame.app());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "Process 20 is not a game, so priority won't be changed"));
  prioritize = false;
  raise(20, game.app());
  EXPECT_TRUE(processes.changes.empty());

  // Raised while on, given back also when the switch went off meanwhile.
  prioritize = true;
  raise(20, game.app());
  prioritize = false;
  revert(20);
  EXPECT_EQ(class_of(20), Classes::kNormal);
  revert(20);  // nothing remembered any more
  EXPECT_EQ(processes.changes.size(), 2u);
}

TEST_F(ProcessTweakerTest, AGameThatExitedIsLoggedAndForgotten) {
  AppRecordForTest game(true);
  add(30, "game.exe");
  raise(30, game.app());
  processes.table.erase(30);
  revert(30);
  // A game that exited is no error: said as what it is, without another system's words.
  EXPECT_EQ(log.writer->count(LogLevel::Info, "Process 30 has ended: its priority needs no revert"),
            1u);
  add(30, "other.exe");
  revert(30);
  EXPECT_EQ(class_of(30), Classes::kNormal);
  // Gone before the raise: logged, nothing remembered.
  raise(31, game.app());
  EXPECT_EQ(
      log.writer->count(LogLevel::Info, "Process 31 has ended before its priority was raised"), 1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "Process"), 0u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "access rights"), 0u);
}

TEST_F(ProcessTweakerTest, AClassWhoseReturnNeedsTheHelperIsGivenBackOnceItRuns) {
  add(40, "OneDrive.exe");
  pass();
  ASSERT_EQ(class_of(40), Classes::kIdle);
  // Switched off before any game was routed: the helper that may raise the class does not run.
  deprioritize = false;
  processes.later.insert(40);
  pass();
  pass();
  EXPECT_EQ(class_of(40), Classes::kIdle);
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "Priority of process 40 (onedrive.exe) is given back "
                              "once the privileged helper runs"),
            1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "Failed to change priority"), 0u);
  // The helper runs now: the next pass gives the class back, and later passes have nothing to do.
  processes.later.clear();
  pass();
  EXPECT_EQ(class_of(40), Classes::kNormal);
  const int snapshots = processes.snapshots;
  pass();
  EXPECT_EQ(processes.snapshots, snapshots);
}

// On this system the classes are nice values of every thread of a process the program may
// change: a child process of the test is lowered and read back. The child starts with the test's
// own nice value, which is not the normal one when the tests run under `nice`.
TEST(LinuxProcessPriorityClassesTest, AChildProcessIsLoweredAndReadBack) {
  QProcess child;
  child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(child.waitForStarted());
  const auto pid = static_cast<std::uint32_t>(child.processId());
  LinuxProcessPriorityClasses classes;
  int error = 0;
  EXPECT_EQ(classes.priority_class(pid, &error),
            classes.priority_class(static_cast<std::uint32_t>(::getpid()), &error));
  ASSERT_TRUE(classes.set_priority_class(pid, Classes::kIdle, &error)) << error;
  EXPECT_EQ(classes.priority_class(pid, &error), Classes::kIdle);
  std::vector<Classes::Process> list;
  ASSERT_TRUE(classes.snapshot(&list, &error));
  bool found = false;
  for (const auto& p : list) found = found || (p.pid == pid && p.exe_file == "sleep");
  EXPECT_TRUE(found);
  child.kill();
  child.waitForFinished();
  EXPECT_EQ(classes.priority_class(pid, &error), 0u);
  EXPECT_EQ(error, Classes::kNoSuchProcess);

  struct Case {
    int nice;
    std::uint32_t cls;
  };
  for (const Case& c : {Case{19, Classes::kIdle},
                        {10, Classes::kBelowNormal},
                        {0, Classes::kNormal},
                        {-5, Classes::kAboveNormal},
                        {-10, Classes::kHigh},
                        {-20, Classes::kRealtime}}) {
    EXPECT_EQ(LinuxProcessPriorityClasses::class_of(c.nice), c.cls);
    EXPECT_EQ(LinuxProcessPriorityClasses::nice_of(c.cls), c.nice);
  }
}

// The system's priority classes, with a process list of this case's own children only: a pass
// acts on every background program of the machine, and two cases running side by side lowered
// each other's indexers, so that one found its own already lowered and had nothing to give back.
class OwnChildrenClasses : public LinuxProcessPriorityClasses {
 public:
  OwnChildrenClasses(std::set<std::uint32_t> children, std::shared_ptr<HelperLink> helper = nullptr)
      : LinuxProcessPriorityClasses(std::move(helper)), children_(std::move(children)) {}
  bool snapshot(std::vector<Process>* processes, int* error) override {
    if (!LinuxProcessPriorityClasses::snapshot(processes, error)) return false;
    std::erase_if(*processes, [&](const Process& process) { return !children_.count(process.pid); });
    return true;
  }

 private:
  const std::set<std::uint32_t> children_;
};

}  // namespace

// The background programs this system has: a pass of the switch lowers a desktop search indexer
// the user runs (its nice value and its disk access) and leaves a program of another name.
TEST(LinuxProcessPriorityClassesTest, APassLowersTheDesktopsBackgroundPrograms) {
  ScopedCapturedLog log;
  QTemporaryDir dir;
  const QString indexer = dir.filePath(QStringLiteral("tracker-miner-fs-3"));
  const QString other = dir.filePath(QStringLiteral("notes"));
  ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), indexer));
  ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), other));
  QProcess indexing, notes;
  indexing.start(indexer, {QStringLiteral("30")});
  notes.start(other, {QStringLiteral("30")});
  ASSERT_TRUE(indexing.waitForStarted() && notes.waitForStarted());
  const auto pid = static_cast<std::uint32_t>(indexing.processId());
  const auto other_pid = static_cast<std::uint32_t>(notes.processId());

  OwnChildrenClasses classes({pid, other_pid});
  int error = 0;
  const std::uint32_t before = classes.priority_class(other_pid, &error);
  bool on = true;
  ProcessTweaker tweaker(&classes, {[] { return false; }, [&on] { return on; }});
  tweaker.deprioritize_background_processes();
  tweaker.wait_for_work();
  EXPECT_EQ(classes.priority_class(pid, &error), Classes::kIdle);
  EXPECT_EQ(LinuxProcessPriorityClasses::io_priority(pid) >> 13, 3) << "the idle I/O class";
  EXPECT_EQ(classes.priority_class(other_pid, &error), before);
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Priority of process " + std::to_string(pid) +
                                                       " (tracker-miner-fs-3) has been decreased "
                                                       "to IDLE"));
  for (QProcess* child : {&indexing, &notes}) {
    child->kill();
    child->waitForFinished();
  }
}

// The priority work as the program runs it, over a stand-in of the helper that hangs: the pass
// that gives a lowered background program its class back and the raise of a routed game both
// need the helper (a user may not raise a priority), and neither waits for it on the window's
// thread, whose timer ticks through.
TEST(ProcessTweakerOverHelperTest, APassAndAGamesRaiseWaitForNoHelperOnTheWindowsThread) {
  StandInLink stand_in;
  if (!stand_in.helper) GTEST_SKIP() << stand_in.error;
  auto& helper = stand_in.helper;
  QTemporaryDir dir;
  const QString indexer = dir.filePath(QStringLiteral("tracker-miner-fs-3"));
  ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), indexer));
  QProcess indexing, game;
  indexing.start(indexer, {QStringLiteral("30")});
  game.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(indexing.waitForStarted() && game.waitForStarted());

  // As the user: the tweaker's thread, started from here, lacks the right too.
  WithoutCapability user(CAP_SYS_NICE);
  ASSERT_TRUE(user.ok());
  OwnChildrenClasses classes({static_cast<std::uint32_t>(indexing.processId()),
                              static_cast<std::uint32_t>(game.processId())},
                             stand_in.link);
  bool lower = true;
  ProcessTweaker tweaker(&classes, {[] { return true; }, [&lower] { return lower; }});
  tweaker.deprioritize_background_processes();
  tweaker.wait_for_work();
  int failure = 0;
  ASSERT_EQ(classes.priority_class(static_cast<std::uint32_t>(indexing.processId()), &failure),
            Classes::kIdle);

  helper->stall(velquor_helper::Command::set_priority);
  lower = false;
  EXPECT_TRUE(window_ticks_through(*helper, [&] { tweaker.deprioritize_background_processes(); }));
  tweaker.wait_for_work();
  helper->stall(velquor_helper::Command::set_priority);
  AppRecordForTest record(true);
  EXPECT_TRUE(window_ticks_through(*helper, [&] {
    tweaker.prioritize_game_process(static_cast<std::uint32_t>(game.processId()), record.app());
  }));
  tweaker.wait_for_work();
  EXPECT_EQ(helper->priorities_asked(static_cast<std::uint32_t>(indexing.processId())),
            std::vector<std::int32_t>{0})
      << "the indexer's class given back";
  EXPECT_EQ(helper->priorities_asked(static_cast<std::uint32_t>(game.processId())),
            std::vector<std::int32_t>{-10})
      << "the game raised";
  for (QProcess* child : {&indexing, &game}) {
    child->kill();
    child->waitForFinished();
  }
}
