// The hardware and frame-rate monitor over a simulated telemetry service: when it is available,
// start and stop counting, the switch, the values its thread measures, the tracked process's
// frames, the relay of the overlay, and the prerequisites and hardware names.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/monitor/sys_mon_controller.h"
#include "client/overlay/game_overlay.h"
#include "client/platform/memory_config_hive.h"
#include "client/platform/memory_modules.h"
#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_frame_telemetry.h"
#include "client/platform/sim/sim_performance_counters.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_service_manager.h"
#include "client/platform/sim/sim_system_management.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/settings/disk_storage.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/stalling_call.h"

namespace {

using Telemetry = FrameTelemetry;

// The log texts expected below spell this number out, so a change here must be made there too.
constexpr uint32_t kGame = 4100;

// The least an overlay needs to follow the foreground window: the simulated windows are real to
// it, while paths, pings and screens stay empty.
class MonitorDesktop : public GameOverlay::Environment {
 public:
  DesktopWindows& windows() override { return sim; }
  QString process_image_path(uint32_t) override { return {}; }
  DesktopWindows::WindowId overlay_window() override { return 0; }
  std::optional<int> main_connection_ping(const App&) override { return std::nullopt; }
  std::vector<GameOverlay::Screen> screens() override { return {}; }
  SimDesktopWindows sim;
};

// Stands in for the engine counters with values owned by the test. The pointer is not owned, so
// the vector must outlive the monitor that holds this object; each call hands out a copy.
class EngineCounters : public GpuEngineCounters {
 public:
  explicit EngineCounters(std::vector<std::pair<std::string, double>>* values) : values_(values) {}
  bool add() override { return true; }
  std::vector<std::pair<std::string, double>> values() override { return *values_; }
  void remove() override {}

 private:
  std::vector<std::pair<std::string, double>>* values_;
};

class SysMonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    // One card under the device id 7, whose name the adapter lists of the tests repeat so that the
    // two can be matched.
    telemetry.device_list = {{7, Telemetry::kGraphicsAdapter, "Sim GPU 9", 0x10de}};
    // 16 GiB with 4 GiB free means 12 GiB used: 75 percent, or 12288 of 16384 MiB.
    memory.total = 16ull << 30;
    memory.available = 4ull << 30;
  }

  // Everything here points into the fixture, so a monitor must end before the fixture does, as a
  // local of the test body does. Tests that need another source take this result and replace
  // single fields before they build the monitor.
  SysMonController::Environment environment() {
    SysMonController::Environment env;
    env.telemetry = &telemetry;
    env.adapters = &adapters;
    env.memory = &memory;
    env.management = &management;
    env.hive = &hive;
    // The stored setting itself, so a change made through the monitor shows in the storage and the
    // other way round.
    env.enabled = &storage.sys_monitor.is_enabled;
    env.overlay = &overlay;
    // Read when the monitor asks and not when the environment is made, so a test may set the flag
    // at any time before it builds the monitor.
    env.counters_disabled = [this] { return countersDisabled; };
    env.gpu_engine_counters = [this] { return std::make_unique<EngineCounters>(&engines); };
    env.token = [] { return TokenState{true, 0, 1, 1}; };
    env.executable_path = "C:\\Program Files\\Velquor\\Velquor.exe";
    env.environment_variable = [](const char* name) {
      return QString(name) == "ProgramFiles" ? QString("C:\\Program Files") : QString();
    };
    return env;
  }
  // Puts a window of `pid` in front: the overlay tracks that process.
  void foreground(uint32_t pid) {
    // The window's id is the process id as well, which gives each process a window of its own
    // without further bookkeeping.
    desktop.sim.setWindow(pid, {pid, DesktopWindows::Rect{0, 0, 10, 10}});
    desktop.sim.setForegroundWindow(pid);
    // The simulated desktop is looked at on demand: without this call the overlay would not notice
    // the new window.
    overlay.checkForeground();
  }
  // Keeps handling Qt events while it waits, which a plain sleep would not, and returns as soon as
  // the condition holds. The 20 seconds are only the limit for a failure.
  static bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 20000);
  }
  // Counts from the present number: with 5 cycles done and n = 2 it waits for 7. The first of them
  // may have been under way at the call, so a test that needs a whole new pass asks for 2.
  static bool nextCycles(const SysMonController& monitor, int n) {
    const int target = monitor.cycles() + n;
    return waitFor([&] { return monitor.cycles() >= target; });
  }

  ScopedCapturedLog log;
  QTemporaryDir dir;
  DiskStorage storage;
  SimFrameTelemetry telemetry;
  SimGraphicsAdapters adapters;
  SimSystemMemory memory;
  SimSystemManagement management;
  MemoryConfigHive hive;
  MonitorDesktop desktop;
  // Declared after the desktop it is built on, so it is built later and destroyed earlier.
  GameOverlay overlay{desktop, false, nullptr};
  bool countersDisabled = false;
  std::vector<std::pair<std::string, double>> engines;
};

TEST_F(SysMonTest, AMissingPrerequisiteMakesItUnavailableForGood) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* warning;
  };
  // Each case breaks one prerequisite and names the warning that must follow. A placeholder for
  // the processor's name counts as no name even with blanks around it.
  const std::vector<Case> cases = {
      {"counters off", [this] { countersDisabled = true; },
       "[SystemMonitor] Not available, because performance counters are disabled"},
      {"no session", [this] { telemetry.open_status = 9; },
       "[SystemMonitor] Not available: status=9"},
      {"no cpu name", [this] { telemetry.cpu_name_status = 4; },
       "[SystemMonitor] Not available, because of empty cpu name (performance counters "
       "unavailable?)"},
      {"unknown cpu", [this] { telemetry.cpu_name = "  UNKOWN_CPU "; },
       "[SystemMonitor] Not available, because of empty cpu name (performance counters "
       "unavailable?)"},
      {"no frame query", [this] { telemetry.frame_query_status = 5; },
       "[SystemMonitor] Register frame query failed: status=5"},
      {"no rate query", [this] { telemetry.dynamic_query_status[Telemetry::kFramesPerSecond] = 6; },
       "[SystemMonitor] Register dynamic query failed: status=6"},
  };
  // Every switch goes back to its working state before the case sets its own, so that no failure
  // carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    countersDisabled = false;
    telemetry.open_status = 0;
    telemetry.cpu_name_status = 0;
    telemetry.cpu_name = "Sim CPU";
    telemetry.frame_query_status = 0;
    telemetry.dynamic_query_status.clear();
    c.arrange();
    // Switched on, so that a start that does nothing can only be due to the missing prerequisite.
    storage.sys_monitor.is_enabled.set_value(true);
    SysMonController monitor(environment());
    EXPECT_FALSE(monitor.available());
    EXPECT_TRUE(log.writer->contains(LogLevel::Warning, c.warning));
    // The log is shared by all cases; comparing its length before and after shows that this one
    // start adds nothing.
    const std::size_t lines = log.writer->lines.size();
    monitor.start();
    EXPECT_FALSE(monitor.isRunning());
    EXPECT_EQ(log.writer->lines.size(), lines) << "starting an unavailable monitor logs nothing";
    QSignalSpy shown(&monitor, &SysMonController::showOverlay);
    emit overlay.show();
    EXPECT_EQ(shown.count(), 0) << "the overlay is not relayed";
  }
  // The same text in lower case is a name.
  telemetry.dynamic_query_status.clear();
  telemetry.cpu_name = "unkown_cpu";
  SysMonController monitor(environment());
  EXPECT_TRUE(monitor.available());
  EXPECT_EQ(monitor.cpuName(), "unkown_cpu");
}

TEST_F(SysMonTest, StartsAreCountedAndTheLastStopEndsTheThread) {
  SysMonController monitor(environment());
  ASSERT_TRUE(monitor.available());
  EXPECT_EQ(monitor.cpuName(), "Sim CPU 3000");
  EXPECT_EQ(monitor.gpuName(), "Sim GPU 9");

  // A start while switched off is refused and not counted, so the stop that follows has nothing to
  // take back.
  monitor.start();  // disabled
  EXPECT_FALSE(monitor.isRunning());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[SystemMonitor] Won't be started because it's disabled"));
  // An unmatched stop must not push the count below zero, or the two starts further down would not
  // need two stops.
  monitor.stop();  // nothing to match

  monitor.setEnabled(true);
  // The count goes to 1 and 2 and then back to 1 and 0. The thread begins with the first start and
  // ends with the last stop.
  monitor.start();
  monitor.start();
  EXPECT_TRUE(monitor.isRunning());
  monitor.stop();
  EXPECT_TRUE(monitor.isRunning());
  monitor.stop();
  EXPECT_FALSE(monitor.isRunning());
  // One stop too many again, this time after a run; it must not log a second "stopped".
  monitor.stop();
  EXPECT_FALSE(monitor.isRunning());
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[SystemMonitor] started"), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[SystemMonitor] stopped"), 1u);
}

TEST_F(SysMonTest, TheSwitchStopsTheThreadAndTellsTheOverlay) {
  storage.sys_monitor.is_enabled.set_value(true);
  SysMonController monitor(environment());
  // Two starts are open here, yet the switch below must end the thread at once and not wait for
  // two stops.
  monitor.start();
  monitor.start();
  std::vector<std::string> order;
  // All three signals write into one list, because their order matters and separate spies would
  // not show it.
  QObject::connect(&monitor, &SysMonController::hideOverlay, [&] { order.push_back("hide"); });
  QObject::connect(&monitor, &SysMonController::showOverlay, [&] { order.push_back("show"); });
  QObject::connect(&monitor, &SysMonController::enabledChanged,
                   [&](bool on) { order.push_back(on ? "on" : "off"); });

  monitor.setEnabled(false);
  EXPECT_FALSE(monitor.isRunning());
  EXPECT_FALSE(storage.sys_monitor.is_enabled.value());
  // The overlay is told to hide before the switch is announced as off.
  EXPECT_EQ(order, (std::vector<std::string>{"hide", "off"}));
  monitor.setEnabled(false);
  // The default is off, so a reset of a switch that is off already announces nothing.
  monitor.resetEnabled();
  EXPECT_EQ(order.size(), 2u) << "the same value changes nothing";

  monitor.setEnabled(true);  // the overlay is hidden
  EXPECT_FALSE(monitor.isRunning()) << "the pages start it again";
  // Only "on" is added: switching on does not show an overlay that is not visible at that moment.
  EXPECT_EQ(order, (std::vector<std::string>{"hide", "off", "on"}));
  monitor.setEnabled(false);
  overlay.mainScreenShown();  // not in debug mode: stays hidden
  emit overlay.show();
  EXPECT_EQ(order.back(), "off") << "a disabled monitor does not show the overlay";

  monitor.resetEnabled();
  EXPECT_FALSE(monitor.enabled());
  monitor.setEnabled(true);
  // With the switch on, the same reset is a real change and goes through to the listeners.
  monitor.resetEnabled();
  EXPECT_FALSE(monitor.enabled());
  EXPECT_EQ(order.back(), "off");
}

TEST_F(SysMonTest, TheThreadMeasuresTheMachine) {
  // The fractions are chosen to show that these four figures are cut and not rounded: 57.9 gives
  // 57 and 3499.99 gives 3499.
  telemetry.set_value(Telemetry::kCpuUtilization, 57.9);
  telemetry.set_value(Telemetry::kCpuFrequency, 3499.99);
  telemetry.set_value(Telemetry::kGpuUtilization, 12.2);
  telemetry.set_value(Telemetry::kGpuFrequency, 1800.5);
  // An engine's name carries the id of its adapter. The first two belong to the chosen card, one
  // written with capital letters, and both must count; the third belongs to another adapter and
  // must not.
  engines = {{"pid_1_luid_0x00000000_0x0000D1A5_phys_0_eng_0_engtype_3D", 60.4},
             {"pid_2_luid_0x00000000_0x0000d1a5_phys_0_eng_1_engtype_Copy", 50.0},
             {"pid_3_luid_0x00000000_0x00000001_phys_0_eng_0_engtype_3D", 30.0}};
  adapters.adapters = {{"Sim GPU 9", 0, 0xD1A5, 1 << 30}};
  // No module source is set in this environment, so the memory's name comes from system
  // management. The blank at the end of the part number is kept.
  management.namespaces["ROOT\\CIMV2"]["Win32_PhysicalMemory"] = {
      {{"Manufacturer", "Maker"}, {"PartNumber", "PART-1 "}}};
  storage.sys_monitor.is_enabled.set_value(true);
  SysMonController monitor(environment());
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug,
                           "[SystemMonitor] Primary GPU 'Sim GPU 9' (matched by name) LUID filter: "
                           "luid_0x00000000_0x0000d1a5"));
  monitor.start();
  // Waits for both, because the processor's load and the engines' load come from different sources
  // and need not appear together.
  ASSERT_TRUE(waitFor([&] { return monitor.cpuUsage() != 0 && monitor.systemGpuUsage() != 0; }));
  EXPECT_EQ(monitor.cpuUsage(), 57);
  EXPECT_EQ(monitor.cpuFreq(), 3499);
  EXPECT_EQ(monitor.gpuUsage(), 12);
  EXPECT_EQ(monitor.gpuFreq(), 1800);
  EXPECT_EQ(monitor.systemGpuUsage(), 100) << "60.4 + 50.0, limited";
  // (16 - 4) / 16 of the memory is in use.
  EXPECT_EQ(monitor.ramUsage(), 75);
  EXPECT_EQ(monitor.ramTotal(), 16384);
  EXPECT_EQ(monitor.ramUsed(), 12288);
  EXPECT_EQ(monitor.ramName(), "Maker PART-1 ");
  monitor.stop();
  // The thread frees it as it leaves, after the stop has returned.
  EXPECT_TRUE(waitFor([&] {
    const std::vector<std::string> calls = telemetry.calls();
    return std::find(calls.begin(), calls.end(), "free telemetry") != calls.end();
  })) << "each run frees its telemetry query";
}

// The page that shows the values goes while the monitor's thread waits for another process (the
// firmware's record of the memory modules, which the helper reads): the stop returns at once and
// the window goes on; a page that starts the monitor again before the thread has left goes on
// with that thread, which measures once the read has answered; the controller's end waits for it.
TEST_F(SysMonTest, AStopNeverWaitsForThePassUnderWay) {
  // Every read blocks in the stalling call until it is released, which holds the monitor's thread
  // in the middle of a pass for as long as the test needs.
  struct Modules : MemoryModules {
    std::vector<Module> modules(Absence* absence) override {
      *absence = Absence::none;
      read();
      return {{"Maker", "PART"}};
    }
    StallingCall read;
  };
  storage.sys_monitor.is_enabled.set_value(true);
  Modules modules;
  SysMonController::Environment env = environment();
  env.memory_modules = &modules;
  // Atomic, since the guard's thread and the test's thread both use them without a lock.
  std::atomic<bool> stopped{false};
  std::atomic<bool> outwaited{false};
  // Lets the read answer should the stop wait for it, so that the old way fails rather than hangs.
  std::thread guard([&] {
    // Looks every 5 ms whether the stop has returned, for at most 10 seconds. In either case it
    // then releases the read, so the monitor's thread is not held forever.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stopped && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // True only if the deadline passed first, which means that the stop was still waiting for the
    // read.
    outwaited = !stopped;
    modules.read.release();
  });
  {
    // The inner block ends the monitor while the modules its thread reads from still exist.
    SysMonController monitor(env);
    monitor.start();
    // The stop has to fall into a read that has really begun; stopping earlier would prove
    // nothing.
    ASSERT_TRUE(modules.read.wait_until_called(1, std::chrono::seconds(20)));
    monitor.stop();
    // Set only after the stop has returned. It also tells the guard to release the read.
    stopped = true;
    EXPECT_FALSE(outwaited) << "the stop waited for the read under way";
    EXPECT_FALSE(monitor.isRunning());

    monitor.start();
    // Once the guard has ended the read is released for certain, so the cycles waited for next can
    // complete.
    guard.join();
    ASSERT_TRUE(nextCycles(monitor, 2));
    EXPECT_EQ(monitor.ramName(), "Maker PART");
    EXPECT_EQ(modules.read.calls(), 1) << "a second thread was started beside the first";
    monitor.stop();
  }
  if (guard.joinable()) guard.join();
}

// Where the firmware's record names the memory modules (this system's way), the name is the
// first maker and the first part number any module gives; where it names none, the card's reason
// says why, and the log says once that the name is not known.
TEST_F(SysMonTest, TheMemorysNameComesFromTheModulesOrSaysWhyNot) {
  // Answers at once with what the case has set and counts how often it was asked.
  struct Modules : MemoryModules {
    std::vector<Module> modules(Absence* absence) override {
      ++reads;
      *absence = this->absence;
      return list;
    }
    std::vector<Module> list;
    Absence absence = Absence::none;
    int reads = 0;
  };
  // In the first case one module gives only a part number and the next gives both, so the maker
  // comes from the second and the part number from the first. Two missing halves leave just the
  // blank between them, whereas an empty list leaves the name empty. An empty reason means that
  // the name is known.
  const struct {
    const char* tag;
    std::vector<MemoryModules::Module> list;
    MemoryModules::Absence absence;
    const char* name;
    const char* reason;
  } cases[] = {
      {"named",
       {{std::nullopt, "M471A1K43DB1-CTD"}, {"Samsung", "OTHER"}},
       MemoryModules::Absence::none,
       "Samsung M471A1K43DB1-CTD",
       ""},
      {"nameless modules",
       {{std::nullopt, std::nullopt}},
       MemoryModules::Absence::none,
       " ",
       "Memory name unknown: the memory modules give no maker or part number"},
      {"no record",
       {},
       MemoryModules::Absence::no_device_record,
       "",
       "Memory name unknown: udev keeps no record of this computer's DMI tables"},
      {"no module listed",
       {},
       MemoryModules::Absence::no_modules_listed,
       "",
       "Memory name unknown: the firmware lists no memory modules"},
  };
  storage.sys_monitor.is_enabled.set_value(true);
  for (const auto& c : cases) {
    // Modules and monitor are new in each case, so an answer kept from the case before cannot hide
    // a read.
    Modules modules;
    modules.list = c.list;
    modules.absence = c.absence;
    SysMonController::Environment env = environment();
    env.memory_modules = &modules;
    SysMonController monitor(env);
    QSignalSpy reasons(&monitor, &SysMonController::ramNameUnavailableReasonChanged);
    monitor.start();
    ASSERT_TRUE(waitFor([&] { return monitor.cycles() >= 2; })) << c.tag;
    monitor.stop();
    EXPECT_EQ(monitor.ramName(), c.name) << c.tag;
    EXPECT_EQ(monitor.ramNameUnavailableReason(), c.reason) << c.tag;
    // The reason starts out empty, so a known name signals no change, and an unknown one signals
    // exactly one however many passes run.
    EXPECT_EQ(reasons.size(), std::string(c.reason).empty() ? 0 : 1) << c.tag;
    // A second run of the same monitor must go on with the answer of the first and not read the
    // modules again.
    monitor.start();
    ASSERT_TRUE(waitFor([&] { return monitor.cycles() >= 4; })) << c.tag;
    monitor.stop();
    EXPECT_EQ(modules.reads, 1) << c.tag << ": read once";
  }
  // The fixture's log gathers all four cases, so this is their total.
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning,
                                        "[SystemMonitor] some RAM information is unavailable"),
            2u);
}

TEST_F(SysMonTest, TheGpuLoadComesFromThePerformanceCounters) {
  auto counters = std::make_shared<SimPerformanceCounters>();
  // Two engines on two adapters. Only the first has the chosen card's id, so 12.5 is the sum,
  // which is rounded up to 13; with the other engine it would be far higher.
  counters->set_counter(L"GPU Engine", L"Utilization Percentage",
                        {{L"pid_1_luid_0x00000000_0x0000d1a5_phys_0_eng_0_engtype_3D", 12.5},
                         {L"pid_1_luid_0x00000000_0x00000003_phys_0_eng_0_engtype_3D", 70.0}},
                        true);
  adapters.adapters = {{"Sim GPU 9", 0, 0xD1A5, 1 << 30}};
  storage.sys_monitor.is_enabled.set_value(true);
  SysMonController::Environment env = environment();
  // Without an engine source of its own the monitor has to take the load from the performance
  // counters set next.
  env.gpu_engine_counters = nullptr;
  env.performance_counters = counters;
  SysMonController monitor(env);
  monitor.start();
  ASSERT_TRUE(waitFor([&] { return monitor.systemGpuUsage() != 0; }));
  EXPECT_EQ(monitor.systemGpuUsage(), 13) << "only the chosen adapter's engines";
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[SystemMonitor] global gpu utilization counter enabled"));
  monitor.stop();
}

TEST_F(SysMonTest, TheAdapterFilterIsDroppedAfterThreeMisses) {
  // The only engine belongs to adapter 2 while the filter asks for 0xd1a5, so no pass can find a
  // match as long as the filter stands.
  engines = {{"luid_0x00000000_0x00000002_eng_0", 12.5}};
  adapters.adapters = {{"Sim GPU 9", 0, 0xD1A5, 1 << 30}};
  storage.sys_monitor.is_enabled.set_value(true);
  SysMonController monitor(environment());
  monitor.start();
  ASSERT_TRUE(waitFor([&] { return monitor.systemGpuUsage() == 13; }))
      << "12.5 rounds to 13 once every engine counts";
  // Warned once, when the filter is given up; the passes after that no longer use it and have
  // nothing to report.
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[SystemMonitor] No match found for LUID filter "
                              "luid_0x00000000_0x0000d1a5, GPU usage will not be adapter-scoped"),
            1u);
  // The load can only appear after three passes have looked in vain.
  EXPECT_GE(monitor.cycles(), 3);
  monitor.stop();
}

TEST_F(SysMonTest, FramesAreDrainedInBatchesAndTheLastOneGivesTheMode) {
  struct Case {
    std::size_t frames;
    std::vector<uint32_t> batches;
  };
  // Frames are taken 32 at a time until a batch is not full. 70 frames give 32, 32 and 6; 64 give
  // 32, 32 and an empty one, since a full batch does not tell that the queue is empty; 5 are done
  // after one.
  const Case cases[] = {{70, {32, 32, 6}}, {64, {32, 32, 0}}, {5, {5}}};
  storage.sys_monitor.is_enabled.set_value(true);
  // The process is in front before any monitor exists, so each monitor has to pick it up from the
  // overlay when it is built and not from a later signal.
  foreground(kGame);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    // A telemetry of its own for each case, so that the list of batches begins with this case's
    // frames.
    SimFrameTelemetry fresh;
    fresh.device_list = telemetry.device_list;
    SysMonController::Environment env = environment();
    env.telemetry = &fresh;
    // All frames but the last have mode 4; the last has 3 and has to win over the majority.
    std::vector<int32_t> modes(c.frames - 1, 4);
    modes.push_back(3);  // only the last frame counts
    fresh.add_frames(kGame, modes);
    fresh.set_fps(kGame, 143.7);
    SysMonController monitor(env);
    EXPECT_EQ(monitor.trackedProcess(), kGame);
    monitor.start();
    ASSERT_TRUE(waitFor([&] { return monitor.fps() != 0; }));
    EXPECT_EQ(monitor.presentMode(), 3);
    // 143.7 is cut to 143, like the processor's figures.
    EXPECT_EQ(monitor.fps(), 143);
    const auto consumed = fresh.consumed();
    // Passes that ran in the meantime may have added further batches, so only the beginning of the
    // list is compared.
    ASSERT_GE(consumed.size(), c.batches.size());
    EXPECT_EQ(std::vector<uint32_t>(consumed.begin(), consumed.begin() + c.batches.size()),
              c.batches);
    // A cycle without new frames keeps the values.
    ASSERT_TRUE(nextCycles(monitor, 2));
    EXPECT_EQ(monitor.presentMode(), 3);
    EXPECT_EQ(monitor.fps(), 143);
    monitor.stop();
  }
  // A monitor starts with no mode, shown as "Invalid", and the change to the first one measured is
  // logged.
  EXPECT_TRUE(log.writer->contains(LogLevel::Info,
                                   "[SystemMonitor] Present mode changed: Invalid -> Hardware: "
                                   "Independent Flip (3)"));
}

TEST_F(SysMonTest, TheTrackedProcessFollowsTheOverlay) {
  storage.sys_monitor.is_enabled.set_value(true);
  SysMonController monitor(environment());
  monitor.start();
  // One pass without a foreground window shows that nothing is tracked unless the overlay names a
  // process.
  ASSERT_TRUE(nextCycles(monitor, 1));
  EXPECT_TRUE(telemetry.tracked().empty());

  telemetry.add_frames(kGame, {4});
  telemetry.set_fps(kGame, 60);
  foreground(kGame);
  // The monitor takes over the process id at once, but the telemetry is told only by the monitor's
  // thread, hence the waits that follow.
  EXPECT_EQ(monitor.trackedProcess(), kGame);
  ASSERT_TRUE(waitFor([&] { return telemetry.tracked().count(kGame) == 1; }));
  ASSERT_TRUE(waitFor([&] { return monitor.fps() == 60; }));
  EXPECT_EQ(monitor.presentMode(), 4);

  // A window that belongs to process 0 stands for no process in front: tracking has to end, and
  // the values must not stay as the game left them.
  desktop.sim.setWindow(1, {0, DesktopWindows::Rect{0, 0, 5, 5}});
  desktop.sim.setForegroundWindow(1);
  overlay.checkForeground();
  EXPECT_EQ(monitor.trackedProcess(), 0u);
  ASSERT_TRUE(waitFor([&] { return telemetry.tracked().empty(); }));
  // Both figures fall back to what they were before the first measurement: no frames per second
  // and mode -1.
  ASSERT_TRUE(waitFor([&] { return monitor.fps() == 0 && monitor.presentMode() == -1; }));
  monitor.stop();
}

TEST_F(SysMonTest, PollFailuresAreLoggedOncePerProcess) {
  // Three separate steps fail here: taking frames, polling the processor's figures and starting to
  // track the process. The thread has to go on in spite of all three.
  telemetry.consume_status = 7;
  telemetry.telemetry_poll_status = 8;
  telemetry.tracking_status[kGame] = 9;
  storage.sys_monitor.is_enabled.set_value(true);
  foreground(kGame);
  SysMonController monitor(environment());
  monitor.start();
  // Three passes meet the same failures, so a message written on every pass would be counted three
  // times below.
  ASSERT_TRUE(nextCycles(monitor, 3));
  monitor.stop();
  EXPECT_EQ(
      log.writer->count(LogLevel::Error, "[SystemMonitor] could not start tracking PID 4100: 9"),
      1u);
  // The figures in brackets are the frames received and the room offered, here none of 32.
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[SystemMonitor] Could not get frame data for 4100: 7 (0 / 32)"),
            1u);
  EXPECT_EQ(log.writer->count(LogLevel::Warning, "[SystemMonitor] Could not get CPU telemetry: 8"),
            1u);
  EXPECT_EQ(monitor.cpuUsage(), 0);

  // A failed telemetry registration leaves the processor figures alone; memory goes on.
  SimFrameTelemetry refusing;
  refusing.device_list = telemetry.device_list;
  refusing.dynamic_query_status[Telemetry::kCpuUtilization] = 11;
  SysMonController::Environment env = environment();
  env.telemetry = &refusing;
  SysMonController other(env);
  other.start();
  // Memory does not come from the telemetry, so its figure has to arrive although the registration
  // failed.
  ASSERT_TRUE(waitFor([&] { return other.ramUsage() != 0; }));
  other.stop();
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                   "[SystemMonitor] Register telemetry query failed: status=11"));
  // A query that could not be registered must not be polled at all.
  EXPECT_EQ(refusing.telemetry_polls(), 0);
}

TEST_F(SysMonTest, TheOverlayIsRelayed) {
  storage.sys_monitor.is_enabled.set_value(true);
  // The monitor is not started in this test: the relay depends on the switch being on and not on a
  // running thread.
  SysMonController monitor(environment());
  QSignalSpy shown(&monitor, &SysMonController::showOverlay);
  QSignalSpy hidden(&monitor, &SysMonController::hideOverlay);
  QSignalSpy widths(&monitor, &SysMonController::overlayScreenWidthChanged);
  emit overlay.show();
  emit overlay.hide();
  emit overlay.screenWidthChanged(2560);
  // The same width a second time is no change, which is why the spy counts one signal below.
  emit overlay.screenWidthChanged(2560);
  emit overlay.appPingChanged(33);
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(hidden.count(), 1);
  EXPECT_EQ(widths.count(), 1);
  EXPECT_EQ(monitor.overlayScreenWidth(), 2560);
  EXPECT_EQ(monitor.overlayPing(), 33);
}

TEST(PresentModeNames, EachValueHasItsName) {
  // Numbers outside the known modes, and the gap at 7, all read "Invalid", while 0 is a mode of
  // its own called "Unknown".
  const std::map<int, std::string> names = {{-1, "Invalid"},
                                            {0, "Unknown"},
                                            {1, "Hardware: Legacy Flip"},
                                            {2, "Hardware: Legacy Copy to Front Buffer"},
                                            {3, "Hardware: Independent Flip"},
                                            {4, "Composed: Flip"},
                                            {5, "Composed: Copy with GPU GDI"},
                                            {6, "Composed: Copy with CPU GDI"},
                                            {7, "Invalid"},
                                            {8, "Hardware Composed: Independent Flip"},
                                            {9, "Invalid"}};
  for (const auto& [mode, name] : names) {
    EXPECT_EQ(SysMonController::present_mode_name(mode), name) << mode;
  }
}

TEST(MonitorPrerequisites, TheTokenDecidesFullscreenSupport) {
  ScopedCapturedLog log;
  struct Case {
    TokenState token;
    bool supported;
    const char* line;
  };
  // Only the uiAccess value decides. The elevation is merely logged, with a question mark where it
  // could not be read, and a token that could not be opened counts as no support.
  const Case cases[] = {
      {{true, 0, 1, 1}, true, "[SystemMonitor] token state: uiAccess=1 elevated=1"},
      {{true, 0, 1, std::nullopt}, true, "[SystemMonitor] token state: uiAccess=1 elevated=?"},
      {{true, 0, 0, 1}, false, "[SystemMonitor] token state: uiAccess=0 elevated=1"},
      {{false, 5, std::nullopt, std::nullopt}, false, "[SystemMonitor] OpenProcessToken failed: 5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(query_ui_access([&] { return c.token; }), c.supported) << c.line;
    // The level depends on the case, so both are searched; the sum of 1 also shows that the line
    // was not written twice.
    EXPECT_EQ(log.writer->countContaining(LogLevel::Info, c.line) +
                  log.writer->countContaining(LogLevel::Warning, c.line),
              1u)
        << c.line;
  }
}

TEST(MonitorPrerequisites, TheTelemetryServiceIsStartedWhenStopped) {
  struct Case {
    const char* what;
    std::uint32_t connect_error;
    // Two layers: the outer one tells whether the service is installed, the inner one whether its
    // state could be read.
    std::optional<std::optional<std::uint32_t>> service;  // none: not installed
    std::uint32_t start_error;
    bool started;
    std::vector<std::pair<LogLevel, std::string>> lines;
  };
  // Only a state that was read and is not running leads to a start. An unreadable state neither
  // starts the service nor logs a line, and a refused start still counts as tried.
  const std::vector<Case> cases = {
      {"running", 0, std::optional<std::uint32_t>(ServiceManager::kRunning), 0, false, {}},
      {"stopped",
       0,
       std::optional<std::uint32_t>(ServiceManager::kStopped),
       0,
       true,
       {{LogLevel::Warning,
         "[SystemMonitor] VelquorPmService not running (state=1), starting it"}}},
      {"refuses to start",
       0,
       std::optional<std::uint32_t>(ServiceManager::kStopped),
       1058,
       true,
       {{LogLevel::Warning, "[SystemMonitor] VelquorPmService not running (state=1), starting it"},
        {LogLevel::Error, "[SystemMonitor] VelquorPmService start failed: error=1058"}}},
      {"state unreadable", 0, std::optional<std::uint32_t>(), 0, false, {}},
      {"not installed",
       0,
       std::nullopt,
       0,
       false,
       {{LogLevel::Info, "[SystemMonitor] VelquorPmService is not installed: error=1060"}}},
      {"no manager",
       5,
       std::nullopt,
       0,
       false,
       {{LogLevel::Warning, "[SystemMonitor] Service manager is not available: error=5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new log for each case, because the lines are compared as a whole, including that there are
    // no others.
    ScopedCapturedLog log;
    SimServiceManager manager;
    manager.connect_error = c.connect_error;
    manager.start_error = c.start_error;
    // Takes off the outer layer only, so a service whose state is unreadable is still entered as
    // installed.
    if (c.service) manager.services["VelquorPmService"] = *c.service;
    ensure_presentmon_service_running(&manager);
    EXPECT_EQ(manager.calls.contains("start"), c.started);
    EXPECT_EQ(log.writer->lines, c.lines);
    // A manager that could not be opened leaves nothing to close.
    EXPECT_EQ(manager.calls.contains("close"), c.connect_error == 0) << "handles are closed";
  }
}

TEST(MonitorPrerequisites, SecureLocations) {
  ScopedCapturedLog log;
  // Only two variables have a value here; every other name gives an empty string.
  const auto variables = [](const char* name) {
    const std::string n = name;
    if (n == "SystemRoot") return QString("C:\\Windows");
    if (n == "ProgramFiles") return QString("C:\\Program Files");
    return QString();
  };
  struct Case {
    const char* exe;
    bool secure;
  };
  // Case does not matter, but the directory has to match as a whole: "C:\Program Files Extra"
  // begins with the letters of "C:\Program Files" and yet lies outside it.
  const Case cases[] = {
      {"C:\\PROGRAM FILES\\Velquor\\Velquor.exe", true},
      {"c:\\windows\\system32\\Velquor.exe", true},
      {"C:\\Program Files Extra\\Velquor.exe", false},
      {"D:\\Games\\Velquor.exe", false},
  };
  for (const Case& c : cases) {
    const std::size_t before = log.writer->lines.size();
    log_secure_location(c.exe, variables);
    // Each call writes exactly one line, so the last line of the shared log is the verdict on this
    // path.
    ASSERT_EQ(log.writer->lines.size(), before + 1);
    EXPECT_EQ(log.writer->lines.back().second == "[SystemMonitor] Exe is in a secure location (OK)",
              c.secure)
        << c.exe;
  }
}

TEST(MonitorPrerequisites, CompatibilityLayers) {
  ScopedCapturedLog log;
  MemoryConfigHive hive;
  const QString exe = "C:\\Apps\\Velquor.exe";
  ConfigHive::Handle key = 0;
  ASSERT_EQ(hive.create_key(
                1, "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers", &key),
            0);
  const QString data = "~ RUNASADMIN";
  // Laid out as the registry keeps text: UTF-16 with two bytes a character and a zero character at
  // the end. The 12 characters become 24 bytes, and 26 with the end.
  QByteArray bytes(reinterpret_cast<const char*>(data.utf16()), data.size() * 2);
  bytes.append(2, '\0');
  // The value is named by the program's full path, so a flag applies to that one program.
  ASSERT_EQ(hive.set_value(key, exe, ConfigHive::kString, bytes), 0);
  hive.close_key(key);
  log_runasadmin_flag(&hive, exe);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[SystemMonitor] RUNASADMIN compatibility flag is set (HKCU=1 HKLM=0)"));
  // The key exists but holds no value for this path, which has to read as not set.
  log_runasadmin_flag(&hive, "C:\\Other.exe");
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[SystemMonitor] RUNASADMIN compatibility flag not set (OK)"));
}

TEST(MonitorPrerequisites, TheAdapterFilter) {
  ScopedCapturedLog log;
  SimGraphicsAdapters adapters;
  struct Case {
    const char* what;
    std::vector<GraphicsAdapters::Adapter> list;
    uint32_t error;
    std::string filter;
  };
  // A matching name wins whatever its memory, with case and outer blanks ignored. Otherwise the
  // largest memory decides, and between B and C with 8 each the first is taken: its id 1 and 2
  // becomes luid_0x00000001_0x00000002. Without adapters or without a list the filter is empty.
  const std::vector<Case> cases = {
      {"by name, case aside",
       {{"Other", 0, 1, 8}, {" sim gpu 9 ", 0, 0xD1A5, 1}},
       0,
       "luid_0x00000000_0x0000d1a5"},
      {"largest memory",
       {{"A", 0, 1, 4}, {"B", 1, 2, 8}, {"C", 0, 3, 8}},
       0,
       "luid_0x00000001_0x00000002"},
      {"no adapters", {}, 0, ""},
      {"no list", {}, 0x80004005, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    adapters.adapters = c.list;
    adapters.list_error = c.error;
    EXPECT_EQ(make_gpu_luid_filter(&adapters, "Sim GPU 9"), c.filter);
  }
  EXPECT_EQ(make_gpu_luid_filter(&adapters, ""), "");
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[SystemMonitor] No DXGI adapter matched PresentMon primary GPU 'Sim GPU 9', falling back "
      "to largest-memory adapter 'B'"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[SystemMonitor] CreateDXGIFactory failed: 0x80004005, GPU usage will not "
      "be adapter-scoped"));
}

TEST_F(SysMonTest, TheFirstGraphicsAdapterIsUsedAndAGenericNameIsLookedUp) {
  // The first entry is no graphics adapter and has to be passed over, so "Gpu #1" in the log is
  // the second entry, and its id 5 is the one used.
  telemetry.device_list = {{1, 2, "Sim CPU", 0},
                           {5, Telemetry::kGraphicsAdapter, "GPU", 0x1002},
                           {6, Telemetry::kGraphicsAdapter, "Second", 0x10de}};
  // "GPU" says nothing about the card, so the name is taken from system management instead.
  management.namespaces["ROOT\\CIMV2"]["WIN32_VideoController"] = {
      {{"Name", "Radeon Sim"}, {"VideoModeDescription", "1920 x 1080"}}};
  SysMonController monitor(environment());
  EXPECT_EQ(monitor.gpuName(), "Radeon Sim");
  // The vendor is logged in decimal: 0x1002 is 4098, and 0x10de in the next line is 4318.
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[SystemMonitor] Gpu #1: GPU (4098 / 5)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[SystemMonitor] Gpu #2: Second (4318 / 6)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[SystemMonitor] Using GPU device id 5"));

  // The devices are read when a monitor is built, so the change is seen by the new one below.
  telemetry.device_list = {};
  SysMonController without(environment());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info, "[SystemMonitor] No graphics adapter found, defaulting GPU device id to 1"));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "No graphics adapter"), 0u)
      << "a missing card is a fact of the machine, not a warning";
}

}  // namespace
