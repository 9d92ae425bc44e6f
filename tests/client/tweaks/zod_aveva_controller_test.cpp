// The performance-boost controller over the simulated platform and a settings database in a
// temporary folder: persisted switches and their start-up, live properties with their
// background readings and writes from workers, the Energy-Efficient Ethernet check, the Unreal
// Engine booster on a fixture game and GPU high performance.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "client/common/window_waits.h"
#include "client/platform/linux/desktop_file_indexers.h"
#include "client/platform/linux/linux_gpu_libraries.h"
#include "client/platform/linux/posix_file_access.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/memory_config_hive.h"
#include "client/platform/sim/sim_input_tweaks.h"
#include "client/platform/sim/sim_power_plans.h"
#include "client/platform/sim/sim_process_priority_classes.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_system_checks.h"
#include "client/platform/sim/sim_system_management.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/settings/disk_storage.h"
#include "client/system/power_config.h"
#include "client/system/registry_key.h"
#include "client/tweaks/fast_keys.h"
#include "client/tweaks/gpu_performance.h"
#include "client/tweaks/ini_patcher.h"
#include "client/tweaks/nvml_gpu_optimization.h"
#include "client/tweaks/zod_aveva_controller.h"
#include "tests/client/platform/user_services_stand_in.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/tweaks/fake_adapter_eee.h"
#include "tests/client/tweaks/scripted_tools.h"

namespace {

namespace fs = std::filesystem;

const char kZodPerflib[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";
const char kZodParking[] =
    "SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-"
    "47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583";

// A GPU profile whose answers the test sets; counts its calls.
class FakeGpuProfile : public GpuProfileBase {
 public:
  explicit FakeGpuProfile(bool usable) : usable_(usable) {}
  bool initialize() override { return usable_; }
  GpuInfo info() const override { return {GpuVendor::NVIDIA, "Simulated GPU"}; }
  bool apply() override {
    ++applies;
    return true;
  }
  bool reset() override {
    ++resets;
    return true;
  }
  std::atomic<int> applies{0};
  std::atomic<int> resets{0};

 private:
  bool usable_;
};

// The system's service control and file-system tools over a model of the last-access switch and
// the services, answering as the real ones do. The run after hold_next() waits, as a tool that
// hangs, until let_go(); ten seconds at most, a guard against a test that never lets go.
struct HangingTools {
  CommandResult run(const QStringList& args) {
    std::unique_lock lock(mutex);
    if (hold) {
      hold = false;
      ++waiting;
      released.wait_for(lock, std::chrono::seconds(10), [this] { return !held; });
      --waiting;
      held = false;
    }
    ++answered;
    const auto answer = [](int code, const QString& output = {}) {
      return CommandResult{true, true, code, output.toUtf8(), {}, {}};
    };
    if (args.value(0) == "behavior") {
      if (args.value(1) == "set") last_access_disabled = args.value(3) == "1";
      return answer(0, QStringLiteral("DisableLastAccess = %1").arg(last_access_disabled ? 1 : 0));
    }
    bool& service = running[args.value(1).toLower().toStdString()];
    if (args.value(0) == "queryex") {
      return answer(
          0, service ? QStringLiteral("STATE : 4 RUNNING") : QStringLiteral("STATE : 1 STOPPED"));
    }
    if (args.value(0) == "stop") {
      if (!service) return answer(1062);
      service = false;
    } else if (args.value(0) == "start") {
      if (service) return answer(1056);
      service = true;
    }
    return answer(0);
  }
  void hold_next() {
    std::lock_guard lock(mutex);
    hold = held = true;
  }
  int waiting_runs() {
    std::lock_guard lock(mutex);
    return waiting;
  }
  int answered_runs() {
    std::lock_guard lock(mutex);
    return answered;
  }
  void let_go() {
    {
      std::lock_guard lock(mutex);
      held = false;
    }
    released.notify_all();
  }

  std::mutex mutex;
  std::condition_variable released;
  bool hold = false;
  bool held = false;
  int waiting = 0;
  int answered = 0;
  bool last_access_disabled = false;
  std::map<std::string, bool> running{{"sysmain", true}, {"wsearch", true}};
};

// The calling thread is the window's for as long as it lives: the waits it makes are recorded.
struct WindowThreadGuard {
  WindowThreadGuard() {
    window_waits::arm();
    window_waits::set_finding_handler([this](const window_waits::Finding& finding) {
      std::lock_guard lock(mutex);
      found.push_back(finding.text());
    });
  }
  ~WindowThreadGuard() {
    window_waits::set_finding_handler({});
    window_waits::disarm();
  }
  std::vector<std::string> findings() {
    std::lock_guard lock(mutex);
    return found;
  }
  std::mutex mutex;
  std::vector<std::string> found;
};

// Runs the work on a thread of its own and waits for it. Not QtConcurrent's run: waiting for its
// future runs a task that no pool thread has taken yet on the waiting thread itself, which it does
// once an earlier case has left an idle thread in the global pool.
void on_a_worker(const std::function<void()>& work) {
  std::thread worker(work);
  worker.join();
}

class ZodAvevaControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    management.namespaces["ROOT\\CIMV2"]["Win32_NetworkAdapter"] = {};
  }

  ZodAvevaController::Environment environment() {
    ZodAvevaController::Environment env;
    env.settings = &storage.fps_boost;
    env.quick_keys = &storage.general.quick_keys;
    env.hive = &hive;
    env.management = &management;
    env.checks = &checks;
    env.commands = &commands;
    env.system_folder = QStringLiteral("/sys32");
    env.restart = &restart;
    env.power = &power;
    env.timers = &timers;
    env.priority_classes = &processes;
    env.files = &files;
    env.fast_keys = [this] { return fastKeys; };
    env.show_error = [this](const QString&, const QString& title, const QString& text) {
      std::lock_guard lock(mutex);
      errors << title + QStringLiteral(": ") + text;
      errorsOnGuiThread =
          errorsOnGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    env.ask = [this](const QString& title, const QString&, const QString&,
                     std::function<void()> onYes) {
      questions << title;
      if (answerYes) onYes();
    };
    env.pause_connectivity_check = [this](int ms) { pauses << ms; };
    env.restart_adapter = [this](const QString& id) {
      std::lock_guard lock(mutex);
      restartedAdapters << id;
    };
    env.installed_apps = [this] { return installed; };
    env.user_folders = [this] { return UserSettingsFolders{local(), root() / "config"}; };
    env.adapter_eee = useDrivers ? &drivers : nullptr;
    env.notice = [this](const QString&, const QString& title, const QString& text) {
      notices << title + QStringLiteral(": ") + text;
    };
    env.gpu_profiles = [this](const SystemWait&) {
      std::vector<std::unique_ptr<GpuProfileBase>> profiles;
      if (gpuLibraries) profiles.push_back(std::make_unique<NvmlGpuOptimization>(gpuLibraries));
      if (gpuUsable) {
        auto profile = std::make_unique<FakeGpuProfile>(true);
        gpu = profile.get();
        profiles.push_back(std::move(profile));
      }
      return profiles;
    };
    return env;
  }
  std::unique_ptr<ZodAvevaController> make() {
    auto controller = std::make_unique<ZodAvevaController>(environment());
    controller->waitForJobs();
    drain_events();
    return controller;
  }
  void add_adapter(const char* id, const char* eee) {
    management.namespaces["ROOT\\CIMV2"]["Win32_NetworkAdapter"].push_back(
        QVariantMap{{"DeviceID", id},
                    {"ProductName", "Realtek PCIe GbE"},
                    {"MACAddress", "02:00:00:00:00:01"},
                    {"PhysicalAdapter", true}});
    RegistryKey key(hive);
    ASSERT_TRUE(key.create(0, QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\Class\\"
                                             "{4d36e972-e325-11ce-bfc1-08002be10318}\\%1")
                                  .arg(QString::fromLatin1(id).toInt(), 4, 10, QChar('0'))));
    key.writeString("*EEE", QString::fromLatin1(eee));
  }
  void put_dword(const char* path, const char* name, std::uint32_t value) {
    RegistryKey key(hive);
    ASSERT_TRUE(key.create(0, QString::fromLatin1(path)));
    ASSERT_TRUE(key.writeDword(QString::fromLatin1(name), value));
  }
  fs::path root() const { return dir.path().toStdString(); }
  fs::path local() const { return root() / "Local"; }
  // A game whose settings file the booster finds.
  fs::path install_game(int id) {
    const fs::path game = root() / "Games" / ("Game" + std::to_string(id));
    fs::create_directories(game / "Shooter" / "Binaries");
    const fs::path config =
        local() / "Shooter" / "Saved" / "Config" / "Windows" / "GameUserSettings.ini";
    fs::create_directories(config.parent_path());
    std::ofstream(config, std::ios::binary)
        << "[ScalabilityGroups]\r\nsg.ShadowQuality=3\r\nsg.EffectsQuality=3\r\n";
    installed.push_back({id, game, "Game " + std::to_string(id)});
    return config;
  }
  QStringList errorList() {
    std::lock_guard lock(mutex);
    return errors;
  }

  ScopedCapturedLog log;
  QTemporaryDir dir;
  DiskStorage storage;
  MemoryConfigHive hive;
  SimSystemManagement management;
  SimSystemChecks checks;
  ScriptedTools commands;
  SimSystemRestart restart;
  SimPowerPlans plans;
  PowerConfig power{plans};
  SimTimerResolution timers;
  SimFilterKeys filterKeys;
  std::shared_ptr<FastKeys> fastKeys = std::make_shared<FastKeys>(&filterKeys);
  SimProcessPriorityClasses processes;
  PosixFileAccess files;
  std::vector<InstalledAppEntry> installed;
  bool gpuUsable = false;
  FakeGpuProfile* gpu = nullptr;
  // A real profile's libraries, where a test gives them.
  std::shared_ptr<GpuLibraries> gpuLibraries;
  bool useDrivers = false;
  FakeAdapterEee drivers;
  QStringList notices;
  bool answerYes = false;
  std::mutex mutex;
  QStringList errors;
  bool errorsOnGuiThread = true;
  QStringList questions;
  QList<int> pauses;
  QStringList restartedAdapters;
};

TEST_F(ZodAvevaControllerTest, AFreshDatabaseReadsEverySwitchOff) {
  auto c = make();
  for (const char* name : {"maxGamesPriority", "minSystemPriority", "enableInputLagReducer",
                           "quickKeys", "enableUnrealEngineBooster", "enableGpuHighPerformance",
                           "enableUltimatePerfPlan", "gpuHighPerformanceSupported"}) {
    EXPECT_FALSE(c->property(name).toBool()) << name;
  }
  EXPECT_TRUE(c->newFeatureAvailable());
  EXPECT_TRUE(c->energyEffEthernetSupported());
  EXPECT_TRUE(c->seenNewFeatures().isEmpty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Starting ProcessTweaker"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[GpuPerformanceOptimization] No supported GPU found for performance tuning."));
}

TEST_F(ZodAvevaControllerTest, PersistedSwitchesAreStoredSignalledAndResetThroughTheirWriters) {
  auto c = make();
  struct Case {
    const char* property;
    std::function<bool()> stored;
  };
  const Case cases[] = {
      {"maxGamesPriority", [&] { return storage.fps_boost.prioritize_games.value(); }},
      {"minSystemPriority", [&] { return storage.fps_boost.deprioritize_system.value(); }},
      {"quickKeys", [&] { return storage.general.quick_keys.value(); }},
      {"enableUnrealEngineBooster",
       [&] { return storage.fps_boost.unreal_engine_booster.value(); }},
  };
  const QMetaObject* meta = c->metaObject();
  for (const Case& c_ : cases) {
    const QMetaProperty property = meta->property(meta->indexOfProperty(c_.property));
    QSignalSpy spy(c.get(), property.notifySignal());
    // Off while off: the reset writes nothing.
    ASSERT_TRUE(property.reset(c.get()));
    EXPECT_EQ(spy.count(), 0) << c_.property;
    ASSERT_TRUE(c->setProperty(c_.property, true));
    EXPECT_TRUE(c_.stored()) << c_.property;
    EXPECT_TRUE(c->property(c_.property).toBool());
    ASSERT_TRUE(property.reset(c.get()));
    EXPECT_FALSE(c_.stored()) << c_.property;
    ASSERT_EQ(spy.count(), 2) << c_.property;
    EXPECT_EQ(spy.at(0).at(0).toBool(), true);
    EXPECT_EQ(spy.at(1).at(0).toBool(), false);
  }
  c->waitForJobs();
}

TEST_F(ZodAvevaControllerTest, NewFeaturesAndTheKeysSeen) {
  auto c = make();
  c->setNewFeatureAvailable(false);
  EXPECT_EQ(storage.fps_boost.new_feature_id.value(), 4);
  EXPECT_FALSE(c->newFeatureAvailable());
  c->setNewFeatureAvailable(true);
  c->resetNewFeatureAvailable();
  EXPECT_EQ(storage.fps_boost.new_feature_id.value(), 4);

  storage.fps_boost.seen_new_features.set_value(R"({"id":3,"keys":["old"]})");
  EXPECT_TRUE(c->seenNewFeatures().isEmpty());
  QSignalSpy seen(c.get(), &ZodAvevaController::seenNewFeaturesChanged);
  c->markNewFeatureSeen("dns");
  c->markNewFeatureSeen("dns");
  c->markNewFeatureSeen("ram");
  EXPECT_EQ(seen.count(), 2);
  EXPECT_EQ(c->seenNewFeatures(), (QStringList{"dns", "ram"}));
  EXPECT_EQ(storage.fps_boost.seen_new_features.value(), R"({"id":4,"keys":["dns","ram"]})");
  storage.fps_boost.seen_new_features.set_value("not json");
  EXPECT_TRUE(c->seenNewFeatures().isEmpty());
  c->markNewFeatureSeen("gpu");
  EXPECT_EQ(c->seenNewFeatures(), (QStringList{"gpu"}));
}

// The game-bar and prefetch switches are offered where the system has what they change: the
// setting's store (the hive, the system's tools) and the setting itself.
TEST_F(ZodAvevaControllerTest, GameBarAndSuperFetchFollowWhatTheSystemHas) {
  const struct {
    bool captureSettings;
    bool prefetchService;
    bool toolsFolder;
    bool gameBar;
    bool superFetch;
  } cases[] = {
      {true, true, true, true, true},
      {false, true, true, false, true},
      {true, false, true, true, false},
      {true, true, false, true, false},
  };
  for (const auto& c : cases) {
    checks.game_capture_settings = c.captureSettings;
    checks.prefetch_service = c.prefetchService;
    management.windows_folder = c.toolsFolder ? QStringLiteral("C:\\Windows") : QString();
    auto controller = make();
    EXPECT_EQ(controller->canDisableGameBar(), c.gameBar)
        << c.captureSettings << c.prefetchService << c.toolsFolder;
    EXPECT_EQ(controller->canDisableSuperFetch(), c.superFetch)
        << c.captureSettings << c.prefetchService << c.toolsFolder;
  }
}

TEST_F(ZodAvevaControllerTest, TheInputLagReducerIsAppliedAtStartAndSwitchedOnlyWhenItTakes) {
  storage.fps_boost.input_lag_reducer.set_value(true);
  auto c = make();
  EXPECT_TRUE(c->enableInputLagReducer());
  EXPECT_EQ(timers.requests, (std::vector<std::uint32_t>{5200}));

  QSignalSpy spy(c.get(), &ZodAvevaController::enableInputLagReducerChanged);
  c->setEnableInputLagReducer(true);  // already on
  EXPECT_EQ(spy.count(), 0);
  timers.request_status = -1;
  c->setEnableInputLagReducer(false);  // the system refused: nothing stored, nothing emitted
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(storage.fps_boost.input_lag_reducer.value());
  timers.request_status = 0;
  c->resetEnableInputLagReducer();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  EXPECT_FALSE(storage.fps_boost.input_lag_reducer.value());
  EXPECT_EQ(timers.requests.back(), 156250u);

  timers.is_available = false;
  auto unavailable = make();
  EXPECT_FALSE(unavailable->isInputLagReducerAvailable());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Input lag reducer is not available"));
}

TEST_F(ZodAvevaControllerTest, QuickKeysFallBackWhenTheSystemRefuses) {
  auto c = make();
  QSignalSpy spy(c.get(), &ZodAvevaController::quickKeysChanged);
  filterKeys.get_error = FilterKeys::kNotSupported;
  c->setQuickKeys(true);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  EXPECT_FALSE(storage.general.quick_keys.value());
  filterKeys.get_error = 0;
  c->setQuickKeys(true);
  EXPECT_TRUE(storage.general.quick_keys.value());
  EXPECT_EQ(filterKeys.current, FastKeys::customSettings());

  fastKeys.reset();  // no object: nothing at all
  c->setQuickKeys(false);
  EXPECT_EQ(spy.count(), 2);
  EXPECT_TRUE(storage.general.quick_keys.value());
}

TEST_F(ZodAvevaControllerTest, ThePowerPlanSwitchReportsWhatTookEffect) {
  auto c = make();
  QSignalSpy spy(c.get(), &ZodAvevaController::enableUltimatePerfPlanChanged);
  c->setEnableUltimatePerfPlan(true);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_TRUE(spy.at(0).at(0).toBool());
  EXPECT_TRUE(c->enableUltimatePerfPlan());
  c->resetEnableUltimatePerfPlan();
  EXPECT_FALSE(spy.at(1).at(0).toBool());
  EXPECT_EQ(plans.active, SimPowerPlans::kBalanced);
  EXPECT_TRUE(errorList().isEmpty());

  // The scheme calls only log their failures: the plan read back shows the switch did not take.
  plans.refuse_activation = true;
  c->setEnableUltimatePerfPlan(true);
  EXPECT_FALSE(spy.at(2).at(0).toBool());
  EXPECT_EQ(errorList(), (QStringList{"Cannot switch state: Failed to optimize Power Plan"}));
}

TEST_F(ZodAvevaControllerTest, ALivePropertyShowsItsLastStateAndRefreshesItInTheBackground) {
  put_dword(kZodPerflib, "Disable Performance Counters", 1);
  auto c = make();
  QSignalSpy spy(c.get(), &ZodAvevaController::disableWinPerfCountersChanged);
  EXPECT_FALSE(c->getVqDisableWinPerfCounters());
  ASSERT_TRUE(wait_for([&] { return spy.count() == 1; }));
  EXPECT_TRUE(spy.at(0).at(0).toBool());
  EXPECT_TRUE(c->property("disableWinPerfCounters").toBool());
  EXPECT_FALSE(c->hasDisableWinPerfCountersChanged(true));
  // The same state read again: no signal.
  ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(ZodAvevaControllerTest, AWriteDuringAReadingWinsOverIt) {
  auto c = make();
  // The NTFS reading blocks in its tool until the test lets it answer "disabled".
  std::atomic<bool> release{false};
  commands.answer = [&](const QStringList& args) {
    if (args.value(1) == "query") {
      while (!release) QThread::msleep(2);
      return CommandResult{true, true, 0, "DisableLastAccess = 1", {}, {}};
    }
    return CommandResult{
        true, true, 0, args.last() == "1" ? "DisableLastAccess = 1" : "DisableLastAccess = 0",
        {},   {}};
  };
  QSignalSpy spy(c.get(), &ZodAvevaController::disableNtfsLastAccessChanged);
  EXPECT_FALSE(c->getVqDisableNtfsLastAccess());
  EXPECT_FALSE(c->getVqDisableNtfsLastAccess());  // one reading under way: none more
  // The write: "enabled", confirmed; from a worker, as the page writes.
  on_a_worker([&] { c->setProperty("disableNtfsLastAccess", false); });
  ASSERT_EQ(spy.count(), 1);
  release = true;
  ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
  EXPECT_EQ(spy.count(), 1);  // the overtaken reading is dropped
  EXPECT_FALSE(c->getVqDisableNtfsLastAccess());
  // The next read starts a new reading, which now counts.
  ASSERT_TRUE(wait_for([&] { return spy.count() == 2; }));
  EXPECT_TRUE(spy.at(1).at(0).toBool());
}

// The page reads the property again while the write is being applied (its card's bindings do):
// that reading may see the system before the change took, and must not undo the write's report,
// also where it ends before the write does.
TEST_F(ZodAvevaControllerTest, AReadingBegunWhileAWriteIsAppliedIsDroppedToo) {
  auto c = make();
  std::atomic<bool> writing{false};
  std::atomic<bool> release_query{false};
  std::atomic<bool> release_set{false};
  commands.answer = [&](const QStringList& args) {
    if (args.value(1) == "query") {
      while (!release_query) QThread::msleep(2);
      return CommandResult{true, true, 0, "DisableLastAccess = 1", {}, {}};  // as before
    }
    writing = true;
    while (!release_set) QThread::msleep(2);
    return CommandResult{true, true, 0, "DisableLastAccess = 0", {}, {}};
  };
  QSignalSpy spy(c.get(), &ZodAvevaController::disableNtfsLastAccessChanged);
  // The write from a worker, as the page writes.
  std::thread writer([&] { c->setProperty("disableNtfsLastAccess", false); });
  ASSERT_TRUE(wait_for([&] { return writing.load(); }));
  c->getVqDisableNtfsLastAccess();
  EXPECT_EQ(c->pendingReadings(), 1);
  release_query = true;
  const bool read = wait_for([&] { return c->pendingReadings() == 0; });
  EXPECT_EQ(spy.count(), 0) << "the state from before the write was told while it was applied";
  release_set = true;
  writer.join();
  ASSERT_TRUE(read);
  drain_events();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  EXPECT_FALSE(c->property("disableNtfsLastAccess").toBool());
}

// A write from a worker is seen only once the system took it: until then the property reads
// the state the system still has, so that a reader (the page, a test of it) never takes the
// change for done while it is being applied.
TEST_F(ZodAvevaControllerTest, APropertyReadsTheSystemsStateUntilItsWriteHasEnded) {
  auto c = make();
  std::atomic<bool> writing{false};
  std::atomic<bool> release{false};
  commands.answer = [&](const QStringList& args) {
    if (args.value(1) == "set") {
      writing = true;
      while (!release) QThread::msleep(2);
      return CommandResult{true, true, 0, "DisableLastAccess = 1", {}, {}};
    }
    return CommandResult{true, true, 0, release ? "DisableLastAccess = 1" : "DisableLastAccess = 0",
                         {},   {}};
  };
  QSignalSpy spy(c.get(), &ZodAvevaController::disableNtfsLastAccessChanged);
  QFuture<void> write = QtConcurrent::run([&] { c->setProperty("disableNtfsLastAccess", true); });
  ASSERT_TRUE(wait_for([&] { return writing.load(); }));
  EXPECT_FALSE(c->getVqDisableNtfsLastAccess()) << "the write has not ended";
  EXPECT_FALSE(c->property("disableNtfsLastAccess").toBool());
  release = true;
  write.waitForFinished();
  ASSERT_TRUE(wait_for([&] { return spy.count() >= 1 && c->pendingReadings() == 0; }));
  EXPECT_TRUE(spy.last().at(0).toBool());
  EXPECT_TRUE(c->getVqDisableNtfsLastAccess());
}

TEST_F(ZodAvevaControllerTest, AFailedReadingEndsItsFetchSoTheNextReadTriesAgain) {
  auto c = make();
  std::atomic<int> queries{0};
  commands.answer = [&](const QStringList&) -> CommandResult {
    if (++queries == 1) throw std::runtime_error("tool crashed");
    return CommandResult{true, true, 0, "STATE : 1 STOPPED", {}, {}};
  };
  QSignalSpy spy(c.get(), &ZodAvevaController::disableSuperFetchChanged);
  EXPECT_FALSE(c->getVqDisableSuperFetch());
  ASSERT_TRUE(
      wait_for([&] { return log.writer->countContaining(LogLevel::Error, "tool crashed") == 1; }));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_FALSE(c->getVqDisableSuperFetch());
  ASSERT_TRUE(wait_for([&] { return spy.count() == 1; }));
  EXPECT_TRUE(spy.at(0).at(0).toBool());
}

TEST_F(ZodAvevaControllerTest, FailedWritesFromAWorkerShowTheirDialogOnTheGuiThread) {
  put_dword(kZodParking, "ValueMax", 100);
  auto c = make();
  hive.set_read_only(true);
  QSignalSpy parking(c.get(), &ZodAvevaController::disableCoreParkingChanged);
  QSignalSpy counters(c.get(), &ZodAvevaController::disableWinPerfCountersChanged);
  on_a_worker([&] {
    c->setProperty("disableCoreParking", true);
    c->setProperty("disableWinPerfCounters", true);
    c->setProperty("disableGameBar", true);
  });
  ASSERT_TRUE(wait_for([&] { return errorList().size() == 3; }));
  EXPECT_EQ(errorList(),
            (QStringList{"Cannot switch state: Failed to switch state of Core Parking",
                         "Cannot switch state: Failed to switch state of Windows Performance "
                         "Counters",
                         "Cannot switch state: Failed to switch state of Game Bar"}));
  EXPECT_TRUE(errorsOnGuiThread);
  EXPECT_EQ(parking.count(), 0);
  EXPECT_EQ(counters.count(), 0);

  hive.set_read_only(false);
  c->setProperty("disableCoreParking", true);
  ASSERT_EQ(parking.count(), 1);
  c->resetDisableCoreParking();
  EXPECT_FALSE(parking.at(1).at(0).toBool());
}

TEST_F(ZodAvevaControllerTest, ServiceSwitchesSignalTheStateReadAnew) {
  auto c = make();
  // The service keeps running whatever the change: the signal says so.
  commands.answer = [](const QStringList& args) {
    return CommandResult{true, true, 0, args.first() == "queryex" ? "STATE : 4 RUNNING" : "",
                         {},   {}};
  };
  QSignalSpy spy(c.get(), &ZodAvevaController::disableWindowsSearchChanged);
  c->setProperty("disableWindowsSearch", true);
  ASSERT_TRUE(wait_for([&] { return spy.count() == 1 && c->pendingWrites() == 0; }));
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  // A refused start type is a failed switch.
  commands.answer = [](const QStringList& args) {
    return CommandResult{true, true, args.first() == "config" ? 5 : 0, {}, {}, {}};
  };
  c->setProperty("disableSuperFetch", true);
  ASSERT_TRUE(wait_for([&] { return c->pendingWrites() == 0 && !errorList().isEmpty(); }));
  EXPECT_EQ(errorList(), (QStringList{"Cannot switch state: Failed to switch SuperFetch state"}));
}

// A tool tweak written or reset on the window's thread (a binding, a page writing the property
// itself): the window's thread comes back at once and waits for no tool, the change runs on a
// worker, and the property tells the new state only once the tools have answered.
TEST_F(ZodAvevaControllerTest, AToolTweakChangedOnTheWindowsThreadIsMadeOnAWorker) {
  struct Case {
    const char* property;
    // Invalid: the property's reset.
    QVariant value;
    bool last_access_disabled;
    bool superfetch_running;
    bool after;
  };
  const Case cases[] = {
      {"disableNtfsLastAccess", true, false, true, true},
      {"disableSuperFetch", true, false, true, true},
      {"disableWindowsSearch", true, false, true, true},
      {"disableNtfsLastAccess", QVariant(), true, true, false},
      {"disableSuperFetch", QVariant(), false, false, false},
  };
  for (const Case& c_ : cases) {
    SCOPED_TRACE(std::string(c_.property) + (c_.value.isValid() ? " written" : " reset"));
    HangingTools tools;
    tools.last_access_disabled = c_.last_access_disabled;
    tools.running["sysmain"] = c_.superfetch_running;
    commands.answer = [&tools](const QStringList& args) { return tools.run(args); };
    auto c = make();
    // The page has read the state the system is in.
    c->property(c_.property);
    ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
    ASSERT_EQ(c->property(c_.property).toBool(), !c_.after);
    ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
    const QByteArray signal = QByteArray("2") + c_.property + "Changed(bool)";
    QSignalSpy spy(c.get(), signal.constData());
    {
      WindowThreadGuard window;
      tools.hold_next();
      const int answered = tools.answered_runs();
      c->setProperty(c_.property, c_.value);
      EXPECT_EQ(tools.answered_runs(), answered)
          << "the window's thread came back only once the tools had answered";
      EXPECT_EQ(window.findings(), std::vector<std::string>{});
      // The window's thread goes on with its events while the tool hangs.
      ASSERT_TRUE(wait_for([&] { return tools.waiting_runs() == 1; }));
      drain_events();
      EXPECT_EQ(spy.count(), 0) << "a change told before the tool answered";
      tools.let_go();
      ASSERT_TRUE(wait_for([&] { return spy.count() == 1 && c->pendingWrites() == 0; }));
      EXPECT_EQ(window.findings(), std::vector<std::string>{});
    }
    EXPECT_EQ(spy.at(0).at(0).toBool(), c_.after);
    EXPECT_EQ(c->property(c_.property).toBool(), c_.after);
    ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
    EXPECT_TRUE(errorList().isEmpty()) << errorList().join(", ").toStdString();
  }
}

TEST_F(ZodAvevaControllerTest, TheEnergyEfficientEthernetCheckAsksOncePerDatabase) {
  add_adapter("7", "1");
  management.namespaces["ROOT\\StandardCimv2"]["MSFT_NetAdapterAdvancedPropertySettingData"] = {
      QVariantMap{{"Name", "Ethernet"}, {"RegistryKeyword", "*EEE"}}};
  auto c = make();
  QSignalSpy disabled(c.get(), &ZodAvevaController::disableEnergyEffEthernetChanged);
  answerYes = true;
  c->checkEnergyEfficientEthernet();
  c->checkEnergyEfficientEthernet();
  ASSERT_TRUE(wait_for([&] { return !questions.isEmpty(); }));
  EXPECT_TRUE(c->energyEffEthernetSupported());
  EXPECT_EQ(questions, (QStringList{"Energy Efficient Ethernet"}));
  EXPECT_TRUE(storage.fps_boost.user_asked_to_disabled_eee.value());
  // Yes: the adapters are switched off and restarted, the check paused, the switch signalled,
  // off the window's thread.
  ASSERT_TRUE(wait_for([&] { return disabled.count() == 1; }));
  EXPECT_TRUE(disabled.at(0).at(0).toBool());
  EXPECT_EQ(pauses, (QList<int>{10000, 10000}));
  EXPECT_FALSE(restartedAdapters.isEmpty());

  // A second controller on the same database does not ask again.
  add_adapter("8", "1");
  auto again = make();
  again->checkEnergyEfficientEthernet();
  ASSERT_TRUE(wait_for([&] { return again->pendingReadings() == 0; }));
  EXPECT_EQ(questions.size(), 1);
}

// An adapter branch without the keyword reads as on; with no adapter offering the feature there
// is nothing to turn off, so nothing is asked and nothing is restarted.
TEST_F(ZodAvevaControllerTest, EnergyEfficientEthernetThatNoAdapterOffersAsksNothing) {
  add_adapter("7", "1");
  management.namespaces["ROOT\\StandardCimv2"]["MSFT_NetAdapterAdvancedPropertySettingData"] = {};
  auto c = make();
  QSignalSpy supported(c.get(), &ZodAvevaController::energyEffEthernetSupportedChanged);
  answerYes = true;
  c->checkEnergyEfficientEthernet();
  ASSERT_TRUE(wait_for([&] { return supported.count() == 1; }));
  EXPECT_FALSE(c->energyEffEthernetSupported());
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_TRUE(restartedAdapters.isEmpty());
  EXPECT_FALSE(storage.fps_boost.user_asked_to_disabled_eee.value());
}

TEST_F(ZodAvevaControllerTest, EnergyEfficientEthernetFoundOffAsksNothing) {
  add_adapter("7", "0");
  auto c = make();
  c->checkEnergyEfficientEthernet();
  ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_FALSE(storage.fps_boost.user_asked_to_disabled_eee.value());
}

TEST_F(ZodAvevaControllerTest, TheUnrealEngineBoosterAppliesAndRevertsPerGame) {
  const fs::path config = install_game(42);
  const std::string original = read_text_file(config).value_or("");
  storage.fps_boost.unreal_engine_app_configs.set_value(
      R"([{"app_id":42,"engine_tweaks_blocked":false},{"app_id":43,"engine_tweaks_blocked":true}])");
  installed.push_back({43, root() / "Games" / "Blocked"});
  installed.push_back({44, root() / "Games" / "NoEntry"});
  auto c = make();
  c->setEnableUnrealEngineBooster(true);
  c->waitForJobs();
  const fs::path backup = config.string() + ".velquor-backup.json";
  EXPECT_TRUE(fs::exists(backup));
  EXPECT_NE(read_text_file(config).value_or(""), original);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[ZodAvevaController] Unreal Engine Booster: skipping app id 43 "
                                   "- engine tweaks are blocked for this title"));
  // Applied again (new remote configuration): the backup is there, nothing is touched.
  const std::string applied = read_text_file(config).value_or("");
  c->reapplyUnrealEngineBooster();
  c->waitForJobs();
  EXPECT_EQ(read_text_file(config).value_or(""), applied);

  // Off, then on and off again at once: revert, apply, revert in that order.
  c->resetEnableUnrealEngineBooster();
  c->setEnableUnrealEngineBooster(true);
  c->setEnableUnrealEngineBooster(false);
  c->waitForJobs();
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_EQ(read_text_file(config).value_or(""), IniPatcher(original).to_string());
  // Off: a new remote configuration changes nothing.
  c->reapplyUnrealEngineBooster();
  c->waitForJobs();
  EXPECT_FALSE(fs::exists(backup));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "Unreal Engine Booster"), 0u);
}

TEST_F(ZodAvevaControllerTest, TheServicesOverridesExtendTheDefaultPreset) {
  const fs::path config = install_game(42);
  std::ofstream(config, std::ios::binary | std::ios::app) << "sg.ResolutionQuality=100\r\n";
  storage.fps_boost.unreal_engine_app_configs.set_value(
      R"([{"app_id":42,"scalability_overrides":[)"
      R"({"section":"ScalabilityGroups","key":"sg.ResolutionQuality","value":"75"}]}])");
  auto c = make();
  c->setEnableUnrealEngineBooster(true);
  c->waitForJobs();
  const std::string applied = read_text_file(config).value_or("");
  EXPECT_NE(applied.find("sg.ResolutionQuality=75\r\n"), std::string::npos) << applied;
  c->setEnableUnrealEngineBooster(false);
  c->waitForJobs();
  EXPECT_EQ(read_text_file(config),
            "[ScalabilityGroups]\r\nsg.ShadowQuality=3\r\nsg.EffectsQuality=3\r\n"
            "sg.ResolutionQuality=100\r\n");
}

TEST_F(ZodAvevaControllerTest, TheBoosterTellsWhichGamesItCouldNotDo) {
  const fs::path config = install_game(42);
  storage.fps_boost.unreal_engine_app_configs.set_value(R"([{"app_id":42},{"app_id":45}])");
  // A game the service knows whose settings are nowhere to be found (never started, or kept
  // where no game of the engine keeps them).
  fs::create_directories(root() / "Games" / "Game45" / "Raid" / "Binaries");
  installed.push_back({45, root() / "Games" / "Game45", "Raid"});
  auto c = make();
  c->setEnableUnrealEngineBooster(true);
  c->waitForJobs();
  drain_events();
  EXPECT_EQ(errorList(), QStringList{QStringLiteral(
                             "Unreal Engine Booster: The settings of Raid were not found. Start "
                             "the game once, then switch the booster on again.")});
  const fs::path backup = config.string() + ".velquor-backup.json";
  ASSERT_TRUE(fs::exists(backup));
  // A pass of its own (a new remote configuration) only logs.
  c->reapplyUnrealEngineBooster();
  c->waitForJobs();
  drain_events();
  EXPECT_EQ(errorList().size(), 1);

  // The game's file was damaged meanwhile: switching off leaves it and its backup, and says so.
  const std::string damaged = "[ScalabilityGroups\r\nsg.ShadowQuality=0\r\n";
  std::ofstream(config, std::ios::binary | std::ios::trunc) << damaged;
  const std::string kept = read_text_file(backup).value_or("");
  c->setEnableUnrealEngineBooster(false);
  c->waitForJobs();
  drain_events();
  EXPECT_EQ(read_text_file(config), damaged);
  EXPECT_EQ(read_text_file(backup), kept);
  ASSERT_EQ(errorList().size(), 2);
  EXPECT_EQ(errorList().back(),
            QStringLiteral("Unreal Engine Booster: The settings file of Game 42 (%1) could not be "
                           "read, so its values were not put back: the file and its backup were "
                           "left as they are.")
                .arg(QString::fromStdString(config.string())));
}

TEST_F(ZodAvevaControllerTest, GpuHighPerformanceWithoutAProfileFallsBack) {
  auto c = make();
  EXPECT_FALSE(c->gpuHighPerformanceSupported());
  QSignalSpy spy(c.get(), &ZodAvevaController::enableGpuHighPerformanceChanged);
  c->setEnableGpuHighPerformance(true);
  c->waitForJobs();
  ASSERT_TRUE(wait_for([&] { return spy.count() == 2; }));
  EXPECT_TRUE(spy.at(0).at(0).toBool());
  EXPECT_FALSE(spy.at(1).at(0).toBool());
  EXPECT_FALSE(storage.fps_boost.gpu_high_performance.value());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[ZodAvevaController] GPU High Performance: failed to apply profile."));
}

// The adapters' drivers (this system's way): the switch is offered where one of them has the
// feature, and says why where none has; a change asks the system from a worker only, and a
// refusal's dialog names its reason.
TEST_F(ZodAvevaControllerTest, EnergyEfficientEthernetOverTheAdaptersDrivers) {
  useDrivers = true;
  drivers.adapters = {{2, "enp2s0", false, false, {}}};
  {
    auto c = make();
    c->checkEnergyEfficientEthernet();
    ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
    EXPECT_FALSE(c->energyEffEthernetSupported());
    EXPECT_FALSE(c->isTweakAvailable("disableEnergyEffEthernet"));
    EXPECT_EQ(c->energyEffEthernetUnsupportedReason(),
              "None of this computer's network adapters has Energy-Efficient Ethernet.");
  }
  drivers.adapters.push_back({3, "enp3s0", true, true, {}});
  auto c = make();
  c->checkEnergyEfficientEthernet();
  ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
  EXPECT_TRUE(c->isTweakAvailable("disableEnergyEffEthernet"));
  EXPECT_TRUE(c->energyEffEthernetUnsupportedReason().isEmpty());
  c->getVqDisableEnergyEffEthernet();
  ASSERT_TRUE(wait_for([&] { return c->pendingReadings() == 0; }));
  EXPECT_FALSE(c->getVqDisableEnergyEffEthernet());

  // From a worker (the card's own switch) the change may ask the system, and the window says
  // what it waits for. Written on the window's thread, it is made on a worker too.
  drivers.waiting = "The system asks for an administrator's password";
  on_a_worker([&] { c->setProperty("disableEnergyEffEthernet", true); });
  ASSERT_EQ(drivers.changes.size(), 1u);
  EXPECT_EQ(drivers.changes[0].adapter, "enp3s0");
  EXPECT_FALSE(drivers.changes[0].enable);
  EXPECT_TRUE(drivers.changes[0].may_ask);
  ASSERT_TRUE(wait_for([&] { return !notices.isEmpty(); }));
  EXPECT_EQ(notices,
            QStringList{"Password needed: The system asks for an administrator's password"});
  EXPECT_TRUE(errorList().isEmpty());
  drivers.refusal = "Switching Energy-Efficient Ethernet of enp3s0 needs administrator rights";
  c->setProperty("disableEnergyEffEthernet", false);
  ASSERT_TRUE(wait_for([&] { return c->pendingWrites() == 0 && !errorList().isEmpty(); }));
  ASSERT_EQ(drivers.changes.size(), 2u);
  EXPECT_TRUE(drivers.changes[1].may_ask);
  EXPECT_EQ(
      errorList(),
      QStringList{"Cannot switch state: Failed to switch Energy Efficient Ethernet state\n\n"
                  "Switching Energy-Efficient Ethernet of enp3s0 needs administrator rights"});
  EXPECT_TRUE(restartedAdapters.isEmpty());
}

// NVIDIA's library as this system's driver ships it (a stand-in that refuses the changes as it
// refuses a user): the switch falls back and the dialog names the library's refusal.
TEST_F(ZodAvevaControllerTest, GpuHighPerformanceRefusedByTheDriverSaysWhy) {
  QTemporaryDir calls;
  qputenv("VQ_NVML_STAND_IN_LOG", calls.filePath("calls").toUtf8());
  qputenv("VQ_NVML_STAND_IN_CODES",
          "nvmlDeviceSetPowerManagementLimit=4,nvmlDeviceSetGpuLockedClocks=4");
  gpuLibraries = std::make_shared<LinuxGpuLibraries>(
      LinuxGpuLibraries::Places{VQ_NVML_STAND_IN, "/nonexistent"},
      [](const HelperAsk&) { return std::string("no helper"); });
  auto c = make();
  ASSERT_TRUE(c->gpuHighPerformanceSupported());
  EXPECT_TRUE(c->gpuHighPerformanceUnsupportedReason().isEmpty());
  c->setEnableGpuHighPerformance(true);
  c->waitForJobs();
  ASSERT_TRUE(wait_for([&] { return !errorList().isEmpty(); }));
  EXPECT_EQ(
      errorList(),
      QStringList{"Cannot switch state: The graphics card's gaming profile was not applied."
                  "\n\nPower limit: permission denied. Run executable as Admin/Root to modify "
                  "profile settings. Core clock lock: permission denied. Run executable as "
                  "Admin/Root to modify profile settings."});
  EXPECT_FALSE(storage.fps_boost.gpu_high_performance.value());
  qunsetenv("VQ_NVML_STAND_IN_CODES");
  qunsetenv("VQ_NVML_STAND_IN_LOG");
}

TEST_F(ZodAvevaControllerTest, GpuHighPerformanceWithoutACardSaysWhy) {
  auto c = make();
  EXPECT_FALSE(c->gpuHighPerformanceSupported());
  EXPECT_EQ(c->gpuHighPerformanceUnsupportedReason(),
            "No graphics card here can be tuned: neither an NVIDIA card with its driver's "
            "management library (libnvidia-ml.so.1) nor a card of AMD's amdgpu driver was found.");
}

TEST_F(ZodAvevaControllerTest, GpuHighPerformanceIsAppliedAtStartAndReset) {
  gpuUsable = true;
  storage.fps_boost.gpu_high_performance.set_value(true);
  auto c = make();
  EXPECT_TRUE(c->gpuHighPerformanceSupported());
  EXPECT_EQ(gpu->applies, 1);
  c->resetEnableGpuHighPerformance();
  c->waitForJobs();
  EXPECT_EQ(gpu->resets, 1);
  EXPECT_FALSE(storage.fps_boost.gpu_high_performance.value());
}

// A restart that does not start says why; the window hears first that the system may ask for a
// password, and nothing more once the system restarts.
TEST_F(ZodAvevaControllerTest, ARestartThatDoesNotStartSaysWhy) {
  const struct {
    bool restarts;
    RestartOutcome refusal;
    const char* dialog;
  } cases[] = {
      {true, RestartOutcome::started, nullptr},
      {false, RestartOutcome::refused,
       "Failed: Could not restart computer\n\nThe system did not authorise the restart."},
      {false, RestartOutcome::failed,
       "Failed: Could not restart computer\n\nThe system answered: simulated"},
  };
  for (const auto& c : cases) {
    restart.restarts = c.restarts;
    restart.refusal = c.refusal;
    errors.clear();
    notices.clear();
    auto controller = make();
    controller->restartComputer();
    EXPECT_EQ(notices, QStringList{"Restarting the computer: The system may ask for an "
                                   "administrator's password first."});
    drain_events();
    EXPECT_EQ(errorList(), c.dialog ? QStringList{c.dialog} : QStringList{});
  }
  EXPECT_EQ(restart.recorded.size(), 3);

  auto env = environment();
  env.restart = nullptr;
  errors.clear();
  ZodAvevaController none(env);
  none.restartComputer();
  EXPECT_EQ(errorList(), QStringList{"Failed: Could not restart computer\n\nThis system offers "
                                     "no way to restart it from here."});
  none.waitForJobs();
}

}  // namespace

// Switching the desktop's file indexer off keeps each change before it is made: while the user's
// service manager has taken the mask of the indexer's unit and not answered it, the record of the
// mask is kept already, so that a program that ends now (a crash) leaves it, and the card does not
// take the indexer for switched off by someone else. The program's end calls the wait off, and the
// controller goes at once, the unanswered mask still on record.
TEST_F(ZodAvevaControllerTest, TheIndexersUndoIsKeptBeforeEachChange) {
  UserServicesOnPrivateBus manager;
  if (const QString failure = manager.start(); !failure.isEmpty()) {
    GTEST_SKIP() << failure.toStdString();
  }
  {
    std::lock_guard lock(manager.service.mutex);
    UserServicesStandIn::Unit unit;
    unit.active = true;
    manager.service.units.insert(DesktopFileIndexers::kTrackerUnit, unit);
    manager.service.hang = QStringLiteral("MaskUnitFiles");
  }
  DesktopFileIndexers::Places places;
  places.bus_address = manager.address;
  places.config_home = dir.filePath(QStringLiteral("indexer-config"));
  places.data_home = dir.filePath(QStringLiteral("indexer-data"));
  places.balooctl = dir.filePath(QStringLiteral("no-balooctl"));
  ProcessCommandRunner runner;
  DesktopFileIndexers indexers(runner, places);
  ZodAvevaController::Environment env = environment();
  env.indexers = &indexers;
  auto controller = std::make_unique<ZodAvevaController>(env);
  ASSERT_TRUE(wait_for([&] { return controller->fileIndexingAvailable(); }));
  controller->setDisableWindowsSearch(true);
  ASSERT_TRUE(wait_for([&] {
    std::lock_guard lock(manager.service.mutex);
    return manager.service.calls.contains(QStringLiteral("MaskUnitFiles ") +
                                          DesktopFileIndexers::kTrackerUnit);
  })) << "the switch never asked for the mask";
  EXPECT_TRUE(
      storage.fps_boost.file_indexer_undo.value().contains(QLatin1String("\"masked\":true")))
      << "kept: " << storage.fps_boost.file_indexer_undo.value().toStdString();
  indexers.call_off_waits();
  controller.reset();
  EXPECT_TRUE(
      storage.fps_boost.file_indexer_undo.value().contains(QLatin1String("\"masked\":true")))
      << "kept: " << storage.fps_boost.file_indexer_undo.value().toStdString();
}
