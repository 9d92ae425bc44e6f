// The RAM optimizer's statistics, working-set estimate, routines, cleanups and exception list on
// the in-process memory layer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/proc_system_memory.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/ram_optimizer.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

constexpr uint64_t kMiB = 1ull << 20;
constexpr uint64_t kTotal = 1000 * kMiB;
// The process whose working set the scans find.
constexpr uint32_t kGamePid = 100;

class RamOptimizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    memory.total = kTotal;
    memory.available = 600 * kMiB;
    memory.table[kGamePid] = {L"game.exe", L"C:\\Games\\game.exe"};
  }
  uint64_t& workingSet() { return memory.table[kGamePid].working_set; }

  RamOptimizer::Environment environment() {
    RamOptimizer::Environment env;
    env.memory = &memory;
    env.settings = &storage.ram_optimizer;
    env.product_name = [](const QString& path) {
      return path.endsWith(QLatin1String("chat.exe")) ? QStringLiteral("Chat") : QString();
    };
    env.now = [this] { return clock; };
    env.finalize_delay_ms = 10;
    return env;
  }
  // A tick, then the scan it started (if any) finished.
  void tick(RamOptimizer& optimizer) {
    const int scans = memory.snapshots;
    optimizer.updateStats();
    if (memory.snapshots != scans || scanPending(optimizer)) {
      ASSERT_TRUE(wait_for([&] { return !scanPending(optimizer); }));
    }
  }
  bool scanPending(RamOptimizer&) {
    return log.writer->countContaining(LogLevel::Debug, "Starting periodic working set scan") >
           log.writer->countContaining(LogLevel::Debug, "Periodic working set scan completed");
  }
  int scansWith(const std::string& trigger) {
    return static_cast<int>(log.writer->countContaining(
        LogLevel::Debug, "Starting periodic working set scan (trigger=" + trigger));
  }

  ScopedCapturedLog log;
  QTemporaryDir dir;
  DiskStorage storage;
  SimSystemMemory memory;
  qint64 clock = 1700000000;
};

TEST_F(RamOptimizerTest, StatisticsAndTheWorkingSetEstimate) {
  RamOptimizer optimizer(environment());
  workingSet() = 440 * kMiB;
  tick(optimizer);
  EXPECT_EQ(optimizer.ramUsed(), 400);
  EXPECT_EQ(optimizer.ramTotal(), 1000);
  EXPECT_EQ(optimizer.ramUsagePerc(), 40);
  // The first tick scans (600 MiB available after 0: a large swing); its result shows next tick.
  EXPECT_EQ(scansWith("large_swing"), 1);
  EXPECT_EQ(optimizer.workingSetSize(), 0);
  tick(optimizer);
  EXPECT_EQ(optimizer.workingSetSize(), 440);
  EXPECT_EQ(optimizer.workingSetSizePerc(), 44);
  EXPECT_FALSE(optimizer.ramOptimizationNeeded());

  // A small swing (exactly 50 MiB) moves the estimate without a scan: 45 % is needed.
  memory.available -= 50 * kMiB;
  tick(optimizer);
  EXPECT_EQ(scansWith(""), 1);
  EXPECT_EQ(optimizer.workingSetSize(), 490);
  EXPECT_TRUE(optimizer.ramOptimizationNeeded());
  // One byte more is a large swing; the scan finds 10 MiB.
  workingSet() = 10 * kMiB;
  memory.available -= 50 * kMiB + 1;
  tick(optimizer);
  EXPECT_EQ(scansWith("large_swing"), 2);
  // Freeing more than the estimate empties it: the next tick scans with an empty cache.
  memory.available += 20 * kMiB;
  tick(optimizer);
  EXPECT_EQ(optimizer.workingSetSize(), 0);
  tick(optimizer);
  EXPECT_EQ(scansWith("cache_empty"), 1);
  // 120 small-swing ticks later the estimate is scanned again.
  for (int i = 0; i < RamOptimizer::kRescanTicks; ++i) tick(optimizer);
  EXPECT_EQ(scansWith("cycle_elapsed"), 0);
  tick(optimizer);
  EXPECT_EQ(scansWith("cycle_elapsed"), 1);
  // An estimate above the total shows 100 %.
  workingSet() = 2 * kTotal;
  memory.available -= 100 * kMiB;
  tick(optimizer);
  tick(optimizer);
  EXPECT_EQ(optimizer.workingSetSizePerc(), 100);
}

// The optimizer goes while its scan runs (the program closing): the scan ends and its result
// is dropped; nothing waits on the event loop that is tearing the optimizer down.
TEST_F(RamOptimizerTest, GoingDuringAScanWaitsForTheScanOnly) {
  std::atomic<bool> scanning = false;
  memory.on_open = [&](uint32_t) {
    scanning = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  };
  {
    RamOptimizer optimizer(environment());
    optimizer.updateStats();
    ASSERT_EQ(scansWith("large_swing"), 1);
    while (!scanning) std::this_thread::yield();
  }
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "Periodic working set scan completed"),
            0u);
}

TEST_F(RamOptimizerTest, TheNeedDetectionRoutineWaitsForItsCycle) {
  storage.ram_optimizer.optimize_routine_type.set_value(2);
  storage.ram_optimizer.last_optimization_tstamp.set_value(clock - (12 * 3600 - 60));
  RamOptimizer optimizer(environment());
  EXPECT_EQ(optimizer.routineType(), RamOptimizer::NeedsCleaningDetection);
  workingSet() = 500 * kMiB;
  tick(optimizer);
  tick(optimizer);
  ASSERT_TRUE(optimizer.ramOptimizationNeeded());
  EXPECT_FALSE(optimizer.optimizationRunning());  // 11 h 59 min
  clock += 60;
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  memory.table[kGamePid].freed_by_trim = 200 * kMiB;
  tick(optimizer);
  EXPECT_TRUE(optimizer.optimizationRunning());
  ASSERT_TRUE(done.wait(10000));
  EXPECT_TRUE(done.at(0).at(0).toBool());
  EXPECT_EQ(done.at(0).at(1).toInt(), 200);
  EXPECT_FALSE(done.at(0).at(2).toBool()) << "the routine's cleanup is no manual one";
  EXPECT_FALSE(optimizer.optimizationRunning());
  EXPECT_EQ(optimizer.lastRunTstamp(), static_cast<qulonglong>(clock));
  EXPECT_EQ(storage.ram_optimizer.last_optimization_tstamp.value(), clock);
  EXPECT_EQ(memory.system_calls, 3);
}

TEST_F(RamOptimizerTest, AFailedAutomaticCleanupWaitsForTheNextCycle) {
  storage.ram_optimizer.optimize_routine_type.set_value(2);
  RamOptimizer optimizer(environment());
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  memory.trimming_offered = false;
  workingSet() = 500 * kMiB;
  tick(optimizer);
  tick(optimizer);
  ASSERT_TRUE(optimizer.ramOptimizationNeeded());
  ASSERT_TRUE(optimizer.optimizationRunning());
  ASSERT_TRUE(done.wait(10000));
  EXPECT_FALSE(done.at(0).at(0).toBool());
  // Memory still needs cleaning at every tick of the cycle; nothing starts before it has passed.
  for (int i = 0; i < 5; ++i) {
    clock += 3;
    tick(optimizer);
    EXPECT_FALSE(optimizer.optimizationRunning()) << i;
  }
  clock += 12 * 3600;
  tick(optimizer);
  EXPECT_TRUE(optimizer.optimizationRunning());
  ASSERT_TRUE(done.wait(10000));
  EXPECT_EQ(done.count(), 2);
}

TEST_F(RamOptimizerTest, RoutinesThatDoNotCleanSayItOnce) {
  RamOptimizer optimizer(environment());
  workingSet() = 500 * kMiB;
  for (int i = 0; i < 4; ++i) tick(optimizer);
  EXPECT_EQ(log.writer->count(LogLevel::Debug,
                              "[RamOptimizer] Optimization needed but "
                              "routineType=0 does not allow automatic cleanup"),
            1u);
  optimizer.onAppSessionStarted();
  EXPECT_FALSE(optimizer.optimizationRunning());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[RamOptimizer] Game session started but routineType=0 does "
                                   "not trigger automatic cleanup"));
  // The game-session routine cleans at every session start, need or not.
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  optimizer.setRoutineType(RamOptimizer::AppSessionStarted);
  EXPECT_EQ(storage.ram_optimizer.optimize_routine_type.value(), 1);
  optimizer.onAppSessionStarted();
  EXPECT_TRUE(optimizer.optimizationRunning());
  EXPECT_FALSE(optimizer.manualOptimizeRam());  // one at a time
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "[RamCleanup] Already in progress"));
  ASSERT_TRUE(done.wait(10000));
}

TEST_F(RamOptimizerTest, CleanupsThatFailOrAreAborted) {
  RamOptimizer optimizer(environment());
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  QSignalSpy running(&optimizer, &RamOptimizer::optimizationRunningChanged);
  // Trimming is not offered: the cleanup reports failure; memory grew meanwhile: 0 MB saved.
  memory.trimming_offered = false;
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  memory.available -= 10 * kMiB;
  ASSERT_TRUE(done.wait(10000));
  EXPECT_FALSE(done.at(0).at(0).toBool());
  EXPECT_EQ(done.at(0).at(1).toInt(), 0);
  EXPECT_TRUE(done.at(0).at(2).toBool()) << "the user's cleanup is told as the user's";
  // A failed cleanup is a run that ended: the routines' cycle counts from it.
  EXPECT_EQ(optimizer.lastRunTstamp(), static_cast<qulonglong>(clock));
  EXPECT_EQ(storage.ram_optimizer.last_optimization_tstamp.value(), clock);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[RamCleanup] Trimming process working sets: not available on this system"));

  // Aborted: no result, but the run still ends and counts as the last one.
  optimizer.abortOptimization();  // idle: nothing
  memory.trimming_offered = true;
  clock += 100;
  ASSERT_TRUE(optimizer.optimizeRam());
  optimizer.abortOptimization();
  ASSERT_TRUE(wait_for([&] { return !optimizer.optimizationRunning(); }));
  EXPECT_EQ(done.count(), 1);
  EXPECT_EQ(optimizer.lastRunTstamp(), static_cast<qulonglong>(clock));

  // Memory that cannot be read: no statistics, no cleanup.
  memory.status_error = 5;
  optimizer.updateStats();
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[RamCleanup] Could not get RAM usage: 5"));
}

TEST_F(RamOptimizerTest, TheExceptionList) {
  storage.ram_optimizer.exceptions_json.set_value(
      QStringLiteral(R"([{"path":"C:\\Games\\game.exe","name":""},{"path":""},7])"));
  RamOptimizer optimizer(environment());
  ASSERT_EQ(optimizer.exceptions().size(), 1);
  EXPECT_EQ(optimizer.exceptions()[0].toObject().value("name").toString(), "game.exe");
  EXPECT_EQ(optimizer.exceptions()[0].toObject().value("icon").toString(),
            "image://icon/C:\\Games\\game.exe");

  QSignalSpy changed(&optimizer, &RamOptimizer::exceptionsChanged);
  EXPECT_TRUE(optimizer.addExceptions({"C:\\Tools\\chat.exe", "C:\\Tools\\chat.exe"}));
  EXPECT_FALSE(optimizer.addExceptions({"C:\\Games\\game.exe"}));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(storage.ram_optimizer.exceptions_json.value(),
            QStringLiteral(R"([{"name":"","path":"C:\\Games\\game.exe"},)"
                           R"({"name":"Chat","path":"C:\\Tools\\chat.exe"}])"));
  // The cleanup spares them.
  memory.table[101] = {L"chat.exe", L"C:\\Tools\\chat.exe"};
  memory.table[102] = {L"tool.exe", L"C:\\Other\\tool.exe"};
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  ASSERT_TRUE(done.wait(10000));
  EXPECT_EQ(memory.table[kGamePid].trims, 0);
  EXPECT_EQ(memory.table[101].trims, 0);
  EXPECT_EQ(memory.table[102].trims, 1);

  EXPECT_FALSE(optimizer.removeExceptions({"C:\\Other.exe"}));
  EXPECT_TRUE(optimizer.removeExceptions({"C:\\Games\\game.exe"}));
  ASSERT_EQ(optimizer.exceptions().size(), 1);
  optimizer.clearExceptions();
  EXPECT_EQ(storage.ram_optimizer.exceptions_json.value(), QStringLiteral("[]"));
  changed.clear();
  optimizer.clearExceptions();
  EXPECT_EQ(changed.count(), 0);

  // A stored object is not a list.
  storage.ram_optimizer.exceptions_json.set_value(QStringLiteral(R"({"path":"x"})"));
  RamOptimizer other(environment());
  EXPECT_TRUE(other.exceptions().isEmpty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "[RamCleanup] invalid exceptions data"));
}

// A picked or dropped file becomes the path the process list reports for the running program:
// local, links resolved; anything that is not a program file gives nothing.
TEST_F(RamOptimizerTest, AllowListPathsOfPickedFiles) {
  const QString root = QDir(dir.path()).canonicalPath();
  const auto make_file = [&](const QString& name, bool executable) {
    QFile file(root + QLatin1Char('/') + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return file.fileName();
  };
  const QString game = make_file(QStringLiteral("game launcher"), true);
  make_file(QStringLiteral("notes.txt"), false);
  QDir(root).mkdir(QStringLiteral("folder"));
  ASSERT_TRUE(QFile::link(game, root + QStringLiteral("/link")));
  const QString url = QUrl::fromLocalFile(game).toString();

  RamOptimizer optimizer(environment());
  const struct {
    QString url;
    QString path;
  } cases[] = {
      {url, game},
      // Spaces travel encoded in a URL.
      {QStringLiteral("file://") + root + QStringLiteral("/game%20launcher"), game},
      {QUrl::fromLocalFile(root + QStringLiteral("/link")).toString(), game},
      {QUrl::fromLocalFile(root + QStringLiteral("/notes.txt")).toString(), QString()},
      {QUrl::fromLocalFile(root + QStringLiteral("/folder")).toString(), QString()},
      {QUrl::fromLocalFile(root + QStringLiteral("/missing")).toString(), QString()},
      {QStringLiteral("https://example.com/game"), QString()},
      {game, QString()},  // a path is not a URL
      {QString(), QString()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(optimizer.allowListPath(c.url), c.path) << c.url.toStdString();
  }
}

// The simulated host as the program makes it, with and without its demo game: its processes hold
// memory, so that after the first scan the estimate follows the memory tick by tick, as on a
// machine, instead of finding nothing and scanning again at every tick.
TEST_F(RamOptimizerTest, OnTheSimulatedHostTheFirstScanFindsTheProcessesMemory) {
  for (const bool demo_game : {false, true}) {
    SCOPED_TRACE(demo_game ? "with the demo game" : "without a game");
    PlatformOptions options;
    if (demo_game) options.demo_game = SimDemoGameOptions{};
    const Platform platform = make_platform(PlatformKind::sim, options);
    RamOptimizer::Environment env = environment();
    env.memory = platform.system_memory.get();
    RamOptimizer optimizer(env);
    for (int i = 0; i < 5; ++i) {
      optimizer.updateStats();
      ASSERT_TRUE(wait_for([&] { return !scanPending(optimizer); }));
    }
    EXPECT_GT(optimizer.workingSetSize(), 0);
    EXPECT_EQ(scansWith("cache_empty"), 0);
  }
}

// On this system without the helper (not installed) the cleaner is not offered: that is said once
// in a login's log, as information with what is missing, not as an error at every tick.
TEST_F(RamOptimizerTest, WithoutTheHelperTheLogSaysOnceWhatIsMissing) {
  HelperLink::Options none;
  none.socket_path = "/nonexistent/velquor/helper.socket";
  none.helper_program = "/nonexistent/velquor-helper";
  ProcSystemMemory system("/proc", std::make_shared<HelperLink>(none));
  RamOptimizer::Environment env = environment();
  env.memory = &system;
  RamOptimizer optimizer(env);
  EXPECT_FALSE(optimizer.isAvailable());
  EXPECT_EQ(optimizer.unavailableCause(), QStringLiteral("helper"));
  for (int i = 0; i < 5; ++i) optimizer.updateStats();
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "[RamCleanup] Unavailable on this system: the privileged helper "
                              "(velquor-helper) is not installed"),
            1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[RamCleanup]"), 0u);
}

}  // namespace
