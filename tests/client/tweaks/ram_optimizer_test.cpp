// The RAM optimizer's statistics, working-set estimate, routines, cleanups and exception list on
// the in-process memory layer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/proc_system_memory.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/ram_optimizer.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"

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
  // A tick, then the scan it started (if any) finished: its job, then its result handed to this
  // thread (a scan the log only counts has no line to wait for).
  void tick(RamOptimizer& optimizer) {
    const int scans = memory.snapshots;
    optimizer.updateStats();
    if (memory.snapshots != scans || scanPending(optimizer)) {
      ASSERT_TRUE(wait_for([&] { return !scanPending(optimizer); }));
    }
    QThreadPool::globalInstance()->waitForDone();
    drain_events();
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
  // One byte more is a large swing; the scan finds 10 MiB (a minute on, so that the log names
  // this scan of the same trigger again).
  workingSet() = 10 * kMiB;
  memory.available -= 50 * kMiB + 1;
  clock += RamOptimizer::kScanLogSeconds;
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

// The log at rest over two minutes of ticks: where the free memory swings by more than 50 MiB
// at every tick or every other one (a machine that builds), the scans run as often, but the log
// says the first of a trigger and then counts the others in one line a minute; every scan is in
// the log, logged or counted. Where the memory stays, the first tick's scan is all.
TEST_F(RamOptimizerTest, TheLogAtRestSaysTheScansOnceAMinute) {
  struct Case {
    const char* name;
    // Whether the tick `i` sees a large swing.
    bool (*swings)(int i);
    int scansAtLeast;
  };
  const Case cases[] = {
      {"a swing at every tick", [](int) { return true; }, 120},
      {"a swing at every other tick", [](int i) { return i % 2 == 0; }, 60},
      {"steady", [](int) { return false; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.writer->lines.clear();
    memory.snapshots = 0;
    memory.available = 600 * kMiB;
    workingSet() = 100 * kMiB;
    RamOptimizer optimizer(environment());
    optimizer.onStartPeriodicStatsUpdate();
    const std::size_t before = log.writer->lines.size();
    for (int i = 0; i < 120; ++i) {
      if (c.swings(i)) memory.available += (i % 4 < 2 ? 60 : -60) * static_cast<int64_t>(kMiB);
      ++clock;
      tick(optimizer);
    }
    ASSERT_GE(memory.snapshots, c.scansAtLeast);
    const std::size_t atRest = log.writer->lines.size() - before;
    optimizer.onStopPeriodicStatsUpdate();
    // Two minutes: a scan's two lines and a count, each minute.
    EXPECT_LE(atRest, 6u);
    int said = 0;
    for (const auto& [level, text] : log.writer->snapshot()) {
      said += text.find("Starting periodic working set scan") != std::string::npos;
      const auto more = text.find(" more working set scans (trigger=");
      if (more != std::string::npos) said += std::stoi(text.substr(text.find(']') + 2, more));
    }
    EXPECT_EQ(said, memory.snapshots);
  }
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
  QSignalSpy running(&optimizer, &RamOptimizer::optimizationRunningChanged);
  memory.table[kGamePid].freed_by_trim = 200 * kMiB;
  tick(optimizer);
  ASSERT_TRUE(done.wait(10000));
  EXPECT_TRUE(done.at(0).at(0).toBool());
  EXPECT_EQ(done.at(0).at(1).toInt(), 200);
  EXPECT_FALSE(done.at(0).at(2).toBool()) << "the routine's cleanup is no manual one";
  EXPECT_EQ(done.at(0).at(3).toString(), "");
  ASSERT_EQ(running.count(), 2) << "shown while it ran";
  EXPECT_FALSE(optimizer.optimizationRunning());
  EXPECT_EQ(optimizer.lastRunTstamp(), static_cast<qulonglong>(clock));
  EXPECT_EQ(storage.ram_optimizer.last_optimization_tstamp.value(), clock);
  EXPECT_EQ(memory.system_calls, 3);
  EXPECT_EQ(memory.readied_starting, std::vector<bool>{false}) << "a routine starts no helper";
}

// A cleanup that gave nothing back is no last cleanup, says why, and is not tried again (nor told
// again) at every tick while memory still needs cleaning: the routine waits its cycle.
TEST_F(RamOptimizerTest, AFailedAutomaticCleanupWaitsForTheNextCycle) {
  storage.ram_optimizer.optimize_routine_type.set_value(2);
  RamOptimizer optimizer(environment());
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  memory.trimming_offered = false;
  workingSet() = 500 * kMiB;
  tick(optimizer);
  tick(optimizer);
  ASSERT_TRUE(optimizer.ramOptimizationNeeded());
  ASSERT_TRUE(done.wait(10000));
  EXPECT_FALSE(done.at(0).at(0).toBool());
  EXPECT_EQ(done.at(0).at(3).toString(),
            "Emptying the memory of processes is not available on this system.");
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u) << "nothing was cleaned";
  EXPECT_EQ(storage.ram_optimizer.last_optimization_tstamp.value(), 0);
  // Memory still needs cleaning at every tick of the cycle; nothing starts before it has passed.
  for (int i = 0; i < 5; ++i) {
    clock += 3;
    tick(optimizer);
    drain_events();
    EXPECT_FALSE(optimizer.optimizationRunning()) << i;
  }
  EXPECT_EQ(done.count(), 1);
  clock += 12 * 3600;
  tick(optimizer);
  ASSERT_TRUE(done.wait(10000));
  EXPECT_EQ(done.count(), 2);
}

// A routine never starts the helper (nobody asked, so nobody is asked for a password): with none
// running it shows nothing, records nothing, says once in the log that it waits, and looks again
// a little later; once one runs, it cleans.
TEST_F(RamOptimizerTest, ARoutineWaitsForAHelperThatRunsAndStartsNone) {
  storage.ram_optimizer.optimize_routine_type.set_value(2);
  RamOptimizer optimizer(environment());
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  QSignalSpy running(&optimizer, &RamOptimizer::optimizationRunningChanged);
  std::atomic<bool> runs{false};
  memory.ready = [&](bool, const SystemMemory::Waiting&, const std::function<bool()>&) {
    return runs ? std::string() : std::string("The helper is not running at /run/x (gone).");
  };
  workingSet() = 500 * kMiB;
  tick(optimizer);
  tick(optimizer);
  ASSERT_TRUE(wait_for([&] { return memory.readied_starting.size() == 1; }));
  ASSERT_TRUE(wait_for([&] {
    return log.writer->contains(LogLevel::Info,
                                "[RamOptimizer] The automatic cleanup waits for a helper that "
                                "runs: The helper is not running at /run/x (gone).");
  }));
  for (int i = 0; i < 4; ++i) {
    clock += 3;
    tick(optimizer);
    drain_events();
  }
  EXPECT_EQ(memory.readied_starting.size(), 1u) << "not looked for again before 15 s";
  clock += RamOptimizer::kHelperRetrySeconds;
  tick(optimizer);
  ASSERT_TRUE(wait_for([&] { return memory.readied_starting.size() == 2; }));
  // The probe's job ends, and its end reaches the optimizer.
  QThreadPool::globalInstance()->waitForDone();
  drain_events();
  EXPECT_EQ(done.count(), 0);
  EXPECT_EQ(running.count(), 0) << "nothing shown as running";
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "waits for a helper that runs"), 1u);

  runs = true;
  clock += RamOptimizer::kHelperRetrySeconds;
  tick(optimizer);
  ASSERT_TRUE(done.wait(10000));
  EXPECT_TRUE(done.at(0).at(0).toBool());
  EXPECT_EQ(memory.readied_starting, (std::vector<bool>{false, false, false}));
}

// The card's look for a running helper starts none and asks nobody; the user's cleanup whose
// start fails leaves its reason until a look or a cleanup finds the helper running.
TEST_F(RamOptimizerTest, TheLookForARunningHelperStartsNoneAndAFailedStartIsKept) {
  RamOptimizer optimizer(environment());
  std::atomic<bool> runs{false};
  memory.ready = [&](bool may_start, const SystemMemory::Waiting&, const std::function<bool()>&) {
    if (runs) return std::string();
    return may_start ? std::string("The authorisation for the helper was refused.")
                     : std::string("The helper is not running at /run/x (gone).");
  };
  optimizer.refreshReadiness();
  ASSERT_TRUE(wait_for([&] { return !optimizer.helperMissing().isEmpty(); }));
  EXPECT_EQ(optimizer.helperMissing(), "The helper is not running at /run/x (gone).");
  EXPECT_EQ(optimizer.startFailure(), QString());
  EXPECT_EQ(memory.readied_starting, std::vector<bool>{false});

  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  ASSERT_TRUE(done.wait(10000));
  EXPECT_EQ(optimizer.startFailure(), "The authorisation for the helper was refused.");
  optimizer.refreshReadiness();
  QThreadPool::globalInstance()->waitForDone();
  drain_events();
  EXPECT_EQ(optimizer.startFailure(), "The authorisation for the helper was refused.")
      << "kept while no helper runs";

  runs = true;
  optimizer.refreshReadiness();
  ASSERT_TRUE(wait_for([&] { return optimizer.helperMissing().isEmpty(); }));
  EXPECT_EQ(optimizer.startFailure(), QString());
  EXPECT_EQ(memory.readied_starting, (std::vector<bool>{false, true, false, false}));
}

// The user's cleanup may start the helper: while the system asks for the password the card says
// so; a refusal ends it with its reason and no last cleanup; Cancel ends the wait with nothing
// said; going (the program quitting) ends it too, without waiting for the answer.
TEST_F(RamOptimizerTest, TheUsersCleanupWaitsForThePasswordUntilAnsweredOrCalledOff) {
  RamOptimizer optimizer(environment());
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  std::mutex mutex;
  std::optional<std::string> answer;
  std::atomic<bool> asked{false};
  memory.ready = [&](bool may_start, const SystemMemory::Waiting& waiting,
                     const std::function<bool()>& called_off) {
    EXPECT_TRUE(may_start);
    waiting("The system asks for an administrator's password.");
    asked = true;
    while (!called_off()) {
      {
        std::lock_guard lock(mutex);
        if (answer) return std::exchange(answer, std::nullopt).value();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::string("called off");
  };
  const auto give = [&](const std::string& text) {
    std::lock_guard lock(mutex);
    answer = text;
  };

  // Refused.
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  EXPECT_TRUE(optimizer.optimizationRunning());
  ASSERT_TRUE(wait_for([&] { return !optimizer.waitingFor().isEmpty(); }));
  EXPECT_EQ(optimizer.waitingFor(), "The system asks for an administrator's password.");
  give("The authorisation for the helper was refused.");
  ASSERT_TRUE(done.wait(10000));
  EXPECT_FALSE(done.at(0).at(0).toBool());
  EXPECT_TRUE(done.at(0).at(2).toBool());
  EXPECT_EQ(done.at(0).at(3).toString(), "The authorisation for the helper was refused.");
  EXPECT_TRUE(optimizer.waitingFor().isEmpty());
  EXPECT_FALSE(optimizer.optimizationRunning());
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u);
  EXPECT_EQ(memory.table[kGamePid].trims, 0);

  // Answered: the cleanup runs.
  asked = false;
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  ASSERT_TRUE(wait_for([&] { return asked.load(); }));
  give("");
  ASSERT_TRUE(done.wait(10000));
  EXPECT_TRUE(done.at(1).at(0).toBool());
  EXPECT_EQ(memory.table[kGamePid].trims, 1);
  EXPECT_EQ(optimizer.lastRunTstamp(), static_cast<qulonglong>(clock));

  // Called off by the user.
  asked = false;
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  ASSERT_TRUE(wait_for([&] { return !optimizer.waitingFor().isEmpty(); }));
  optimizer.abortOptimization();
  ASSERT_TRUE(wait_for([&] { return !optimizer.optimizationRunning(); }));
  EXPECT_TRUE(optimizer.waitingFor().isEmpty());
  drain_events();
  EXPECT_EQ(done.count(), 2) << "a cleanup called off tells nothing";
  // A late answer to the question changes nothing.
  give("");
  drain_events();
  EXPECT_EQ(memory.table[kGamePid].trims, 1);
  // That answer was for a question no one asks any more: the next question waits for its own.
  {
    std::lock_guard lock(mutex);
    answer.reset();
  }

  // Going while the system asks.
  {
    RamOptimizer going(environment());
    asked = false;
    ASSERT_TRUE(going.manualOptimizeRam());
    ASSERT_TRUE(wait_for([&] { return asked.load(); }));
  }
  EXPECT_EQ(memory.table[kGamePid].trims, 1);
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
  EXPECT_FALSE(optimizer.manualOptimizeRam());  // one at a time
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "[RamCleanup] Already in progress"));
  ASSERT_TRUE(done.wait(10000));
}

TEST_F(RamOptimizerTest, CleanupsThatFailOrAreAborted) {
  RamOptimizer optimizer(environment());
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  QSignalSpy running(&optimizer, &RamOptimizer::optimizationRunningChanged);
  // Trimming is not offered: the cleanup reports failure, and why; memory grew meanwhile: 0 MB
  // saved.
  memory.trimming_offered = false;
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  memory.available -= 10 * kMiB;
  ASSERT_TRUE(done.wait(10000));
  EXPECT_FALSE(done.at(0).at(0).toBool());
  EXPECT_EQ(done.at(0).at(1).toInt(), 0);
  EXPECT_TRUE(done.at(0).at(2).toBool()) << "the user's cleanup is told as the user's";
  EXPECT_EQ(done.at(0).at(3).toString(),
            "Emptying the memory of processes is not available on this system.");
  // Nothing was cleaned: the last cleanup is still none.
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u);
  EXPECT_EQ(storage.ram_optimizer.last_optimization_tstamp.value(), 0);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[RamCleanup] Trimming process working sets: not available on this system"));

  // The system names why a process was not trimmed and a system-wide cleanup failed: the log
  // and the result give its words, no status number.
  memory.trimming_offered = true;
  memory.table[kGamePid].empty_error = 5;
  memory.system_status = static_cast<int32_t>(0xC0000022);
  memory.failure_words = "The helper refused the request.";
  clock += 50;
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  ASSERT_TRUE(done.wait(10000));
  EXPECT_EQ(done.at(1).at(3).toString(), "The helper refused the request.");
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[RamCleanup] Optimizing process game.exe (100) failed: The helper refused the request."));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[RamCleanup] Trimming the system working set failed: The helper refused the request."));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[RamCleanup] Error: "), 0u);
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u);
  memory.table[kGamePid].empty_error = 0;
  memory.system_status = 0;
  memory.failure_words.clear();

  // Aborted before anything was given back: no result and no last cleanup.
  optimizer.abortOptimization();  // idle: nothing
  clock += 100;
  std::atomic<bool> abort_seen{false};
  memory.ready = [&](bool, const SystemMemory::Waiting&, const std::function<bool()>& called_off) {
    while (!called_off()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    abort_seen = true;
    return std::string();
  };
  ASSERT_TRUE(optimizer.optimizeRam());
  optimizer.abortOptimization();
  ASSERT_TRUE(wait_for([&] { return !optimizer.optimizationRunning() && abort_seen; }));
  drain_events();
  EXPECT_EQ(done.count(), 2);
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u);
  memory.ready = nullptr;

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

// This system's cleaner where the helper must be started through polkit: pkexec is a script of
// the test's own that counts its starts and "asks for the password" until answered.
class RamOptimizerPkexecTest : public RamOptimizerTest {
 protected:
  void SetUp() override {
    RamOptimizerTest::SetUp();
    work = std::filesystem::temp_directory_path() / ("vq-ram-pkexec-" + std::to_string(::getpid()));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "runtime");
    const std::filesystem::path pkexec = work / "pkexec";
    std::ofstream(pkexec) << "#!/bin/sh\necho start >>'" << (work / "starts").string()
                          << "'\nwhile [ ! -e '" << (work / "answer").string()
                          << "' ]; do sleep 0.05; done\nexit 126\n";
    ::chmod(pkexec.c_str(), 0755);
    HelperLink::Options options;
    options.runtime_folder = (work / "runtime").string();
    options.socket_path = (work / "runtime/velquor/helper.socket").string();
    // Never run: the script never authorises.
    options.helper_program = "/bin/true";
    options.pkexec_program = pkexec.string();
    options.start_wait = std::chrono::seconds(60);
    options.prompt_after = std::chrono::milliseconds(100);
    system = std::make_unique<ProcSystemMemory>("/proc", std::make_shared<HelperLink>(options));
  }
  void TearDown() override {
    std::ofstream(work / "answer") << "no";
    system.reset();
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
  }
  RamOptimizer::Environment systemEnvironment() {
    RamOptimizer::Environment env = environment();
    env.memory = system.get();
    return env;
  }
  bool started() const { return std::filesystem::exists(work / "starts"); }

  std::filesystem::path work;
  std::unique_ptr<ProcSystemMemory> system;
};

// A game session's cleanup finds no helper running and starts none: nobody is asked for a
// password that nobody asked for.
TEST_F(RamOptimizerPkexecTest, ARoutinesCleanupNeverStartsTheHelper) {
  storage.ram_optimizer.optimize_routine_type.set_value(1);
  RamOptimizer optimizer(systemEnvironment());
  if (!optimizer.isAvailable()) GTEST_SKIP() << "no cgroup v2 tree where this test runs";
  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  optimizer.onAppSessionStarted();
  ASSERT_TRUE(wait_for(
      [&] {
        return log.writer->countContaining(LogLevel::Info,
                                           "waits for a helper that runs: The helper is not") > 0;
      },
      20000));
  QThreadPool::globalInstance()->waitForDone();
  drain_events();
  EXPECT_FALSE(started()) << "pkexec was started";
  EXPECT_EQ(done.count(), 0);
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u);
}

// The user's cleanup starts the helper through pkexec and says that the system asks for the
// password; the program quitting meanwhile does not wait for the answer.
TEST_F(RamOptimizerPkexecTest, QuittingWhileTheUsersCleanupWaitsForThePasswordWaitsForNoAnswer) {
  std::atomic<bool> destroyed{false};
  std::atomic<bool> answered_first{false};
  std::thread answering;
  {
    RamOptimizer optimizer(systemEnvironment());
    if (!optimizer.isAvailable()) GTEST_SKIP() << "no cgroup v2 tree where this test runs";
    ASSERT_TRUE(optimizer.manualOptimizeRam());
    ASSERT_TRUE(wait_for([&] { return !optimizer.waitingFor().isEmpty(); }, 20000));
    EXPECT_TRUE(optimizer.waitingFor().contains("administrator's password"))
        << optimizer.waitingFor().toStdString();
    EXPECT_TRUE(started());
    // The answer comes once the optimizer has gone (or after a hang guard).
    answering = std::thread([&] {
      const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (!destroyed && std::chrono::steady_clock::now() < guard) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      answered_first = !destroyed;
      std::ofstream(work / "answer") << "no";
    });
  }
  destroyed = true;
  answering.join();
  EXPECT_FALSE(answered_first) << "quitting waited for the password";
}

// This system's cleaner with its helper killed where it serves: the cleanup says why in words,
// the log names no status number, and it is no last cleanup.
TEST_F(RamOptimizerTest, WithItsHelperKilledACleanupSaysWhyAndIsNoLastCleanup) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  const auto helper = velquor_test::HelperProcess::start(*ns, error);
  ASSERT_TRUE(helper) << error;
  HelperLink::Options options;
  options.socket_path = helper->socket_path();
  const auto link = std::make_shared<HelperLink>(options);
  ProcSystemMemory system("/proc", link);
  RamOptimizer::Environment env = environment();
  env.memory = &system;
  RamOptimizer optimizer(env);
  ASSERT_TRUE(optimizer.isAvailable());
  // The helper serves programs of its own network namespace only.
  std::string connected;
  ns->run([&] { connected = link->connect_to_running(); });
  ASSERT_EQ(connected, "");
  helper->kill_hard();

  QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
  ASSERT_TRUE(optimizer.manualOptimizeRam());
  ASSERT_TRUE(done.wait(60000));
  EXPECT_FALSE(done.at(0).at(0).toBool());
  const QString why = done.at(0).at(3).toString();
  EXPECT_TRUE(why.contains("helper is not running")) << why.toStdString();
  EXPECT_EQ(optimizer.lastRunTstamp(), 0u);
  EXPECT_EQ(storage.ram_optimizer.last_optimization_tstamp.value(), 0);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[RamCleanup] Error: "), 0u);
}

}  // namespace
