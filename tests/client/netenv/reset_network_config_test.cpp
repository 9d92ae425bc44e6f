#include "client/netenv/reset_network_config.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "client/platform/linux/process_command_runner.h"
#include "client/platform/sim/sim_command_runner.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

const QString kResolvectl = QStringLiteral("/usr/bin/resolvectl");
const QString kNmcli = QStringLiteral("/usr/bin/nmcli");

CommandResult exited(int code) {
  CommandResult r;
  r.started = true;
  r.finished = true;
  r.exit_code = code;
  return r;
}

// A run of `reset` to its end: its success and error signals.
struct RunToEnd {
  explicit RunToEnd(ResetNetworkConfig& reset)
      : success(&reset, &ResetNetworkConfig::success), error(&reset, &ResetNetworkConfig::error) {
    reset.start();
    ended = wait_for([&] { return success.size() + error.size() > 0; });
    drain_events();
  }
  QString firstError() const {
    return error.isEmpty() ? QString() : error.front().front().toString();
  }
  QSignalSpy success;
  QSignalSpy error;
  bool ended = false;
};

TEST(ResetNetworkConfig, EveryCommandInTurnThenSuccess) {
  ScopedCapturedLog log;
  SimCommandRunner runner;
  ResetNetworkConfig reset(runner);
  QSignalSpy steps(&reset, &ResetNetworkConfig::step_changed);
  QSignalSpy success(&reset, &ResetNetworkConfig::success);
  QSignalSpy error(&reset, &ResetNetworkConfig::error);
  reset.start();
  reset.start();
  ASSERT_TRUE(wait_for([&] { return success.size() == 1; }));
  drain_events();
  EXPECT_EQ(success.size(), 1);
  EXPECT_TRUE(error.isEmpty());
  ASSERT_EQ(steps.size(), static_cast<int>(ResetNetworkConfig::commands().size()));
  for (int i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].front().toInt(), i);
  const auto calls = runner.calls();
  ASSERT_EQ(calls.size(), ResetNetworkConfig::commands().size());
  EXPECT_EQ(calls[0].program, kResolvectl);
  EXPECT_EQ(calls[1].arguments, (QStringList{"networking", "off"}));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[ResetNetworkConfig] /usr/bin/nmcli networking on"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[ResetNetworkConfig] done"));

  // Another run after success begins again at the first command.
  reset.start();
  ASSERT_TRUE(wait_for([&] { return success.size() == 2; }));
  EXPECT_EQ(steps[steps.size() - 3].front().toInt(), 0);
}

TEST(ResetNetworkConfig, AFailingCommandEndsTheRunWithoutSuccess) {
  CommandResult crashed = exited(0);
  crashed.error = QStringLiteral("Process crashed");
  CommandResult missing;
  missing.error = QStringLiteral("No such file or directory");
  CommandResult hung;
  hung.started = true;
  hung.finished = false;
  hung.error = QStringLiteral("Timed out");
  struct Case {
    const char* name;
    QString program;
    CommandResult result;
    const char* text;
  };
  const Case cases[] = {
      {"negative exit", kResolvectl, exited(-2),
       "command #1 (resolvectl flush-caches) failed: exit code -2"},
      {"crash", kNmcli, crashed, "command #2 (nmcli networking off) failed: Process crashed"},
      // Without NetworkManager the reset ends at its first step, and says what is missing.
      {"missing program", kNmcli, missing,
       "command #2 (nmcli networking off) failed: not available on this system: NetworkManager's "
       "nmcli (/usr/bin/nmcli) could not be started (No such file or directory)"},
      {"NetworkManager not running", kNmcli, exited(8),
       "command #2 (nmcli networking off) failed: NetworkManager is not running"},
      {"hang", kResolvectl, hung,
       "command #1 (resolvectl flush-caches) failed: no answer within the time limit"},
  };
  for (const Case& c : cases) {
    ScopedCapturedLog log;
    SimCommandRunner runner;
    runner.script(c.program, c.result);
    ResetNetworkConfig reset(runner);
    QSignalSpy success(&reset, &ResetNetworkConfig::success);
    QSignalSpy error(&reset, &ResetNetworkConfig::error);
    reset.start();
    ASSERT_TRUE(wait_for([&] { return error.size() == 1; })) << c.name;
    drain_events();
    EXPECT_EQ(error.front().front().toString(), QString::fromLatin1(c.text)) << c.name;
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.text)) << c.name;
    EXPECT_TRUE(success.isEmpty()) << c.name;
    EXPECT_FALSE(reset.isRunning()) << c.name;
    const std::size_t failedAt = c.program == kResolvectl ? 1 : 2;
    EXPECT_EQ(runner.calls().size(), failedAt) << c.name << ": nothing after the failure";
  }
}

// The DNS cache's tool is passed over where it ran and could not flush (a positive exit code),
// and left out where it is not installed: the connection manager's restart runs all the same, and
// the success says what was done and what was not, and why.
TEST(ResetNetworkConfig, AFailingOrMissingCacheToolIsPassedOver) {
  CommandResult missing;
  missing.error = QStringLiteral("No such file or directory");
  CommandResult notRunning = exited(1);
  notRunning.standard_error =
      "Failed to flush caches: Unit dbus-org.freedesktop.resolve1.service not found.\n";
  struct Case {
    const char* name;
    CommandResult resolvectl;
    int nmcli;
    const char* done;
    const char* left;
  };
  const Case cases[] = {
      {"the cache flushed", exited(0), 0,
       "The DNS cache was cleared and your network connections were restarted.", ""},
      {"resolved not running", notRunning, 0, "Your network connections were restarted.",
       "The DNS cache was not cleared: resolvectl flush-caches failed: Failed to flush caches: "
       "Unit dbus-org.freedesktop.resolve1.service not found. (exit status 1)."},
      {"resolvectl refused", exited(1), 0, "Your network connections were restarted.",
       "The DNS cache was not cleared: resolvectl flush-caches failed: exit status 1."},
      {"no resolvectl", missing, 0, "Your network connections were restarted.",
       "The DNS cache was not cleared: systemd-resolved's resolvectl (/usr/bin/resolvectl) is "
       "not installed here."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    SimCommandRunner runner;
    runner.script(kResolvectl, c.resolvectl);
    runner.script(kNmcli, exited(c.nmcli));
    ResetNetworkConfig reset(runner);
    const RunToEnd run(reset);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.success.size(), 1);
    EXPECT_TRUE(run.error.isEmpty()) << run.firstError().toStdString();
    EXPECT_EQ(run.success.front().at(0).toString(), QString::fromLatin1(c.done));
    EXPECT_EQ(run.success.front().at(1).toString(), QString::fromLatin1(c.left));
    std::vector<QStringList> nmcli;
    for (const auto& call : runner.calls()) {
      if (call.program == kNmcli) nmcli.push_back(call.arguments);
    }
    ASSERT_GE(nmcli.size(), 2u);
    EXPECT_EQ(nmcli[0], (QStringList{"networking", "off"}));
    EXPECT_EQ(nmcli.back(), (QStringList{"networking", "on"}));
  }
}

// Runs the reset's commands as processes, each program through a stand-in script of the case's
// (NetworkManager and systemd-resolved do not run here): the stand-ins exit and write as the
// real tools do, and the real process runner carries their status and words to the reset.
class StandInRunner : public CommandRunner {
 public:
  StandInRunner() {
    for (const auto& [program, name] : {std::pair{kNmcli, "nmcli"}, {kResolvectl, "resolvectl"}})
      stand_ins_[program] = folder.filePath(QString::fromLatin1(name));
  }
  // The stand-in of `program` runs `script` (sh), with the command's arguments as "$@".
  void stand_in(const QString& program, const QByteArray& script) {
    QFile file(stand_ins_.at(program));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$0 $*\" >> \"" + folder.filePath("calls").toUtf8() + "\"\n" +
               script);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  CommandResult run_program(const QString& program, const QStringList& arguments,
                            std::chrono::milliseconds time_limit,
                            const CommandCancel* cancel) override {
    return processes_.run(stand_ins_.at(program), arguments, time_limit, cancel);
  }
  // The stand-ins' command lines, in the order they ran.
  QStringList calls() const {
    QFile file(folder.filePath("calls"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines) line = line.section('/', -1);
    return lines;
  }

  QTemporaryDir folder;

 private:
  std::map<QString, QString> stand_ins_;
  ProcessCommandRunner processes_;
};

// The connection manager's tool answers a refusal (no authorisation, a session that may not)
// with exit status 1 and says why: the reset fails with those words and is not reported done.
// The cache tool's refusal is logged with its words and passed over.
TEST(ResetNetworkConfig, TheToolsExitStatusesDecide) {
  struct Case {
    const char* name;
    const char* resolvectl;  // the stand-ins' scripts
    const char* nmcli;
    const char* error;  // empty: success
    QStringList calls;
  };
  const char* flushes = "exit 0\n";
  const Case cases[] = {
      {"networking off refused",
       flushes,
       "echo 'Error: Failed to set networking: Not authorized to control networking.' >&2\nexit "
       "1\n",
       "command #2 (nmcli networking off) failed: Failed to set networking: Not authorized to "
       "control networking. (exit status 1)",
       {"resolvectl flush-caches", "nmcli networking off"}},
      {"NetworkManager not running",
       flushes,
       "echo 'Error: NetworkManager is not running.' >&2\nexit 8\n",
       "command #2 (nmcli networking off) failed: NetworkManager is not running",
       {"resolvectl flush-caches", "nmcli networking off"}},
      {"networking on refused, twice",
       flushes,
       "[ \"$2\" = on ] && { echo 'Error: Failed to set networking: timed out.' >&2; exit 3; }\n"
       "exit 0\n",
       "command #3 (nmcli networking on) failed: Failed to set networking: timed out. (exit status "
       "3). The networking is still off.",
       {"resolvectl flush-caches", "nmcli networking off", "nmcli networking on",
        "nmcli networking on"}},
      {"the cache not flushed",
       "echo 'Failed to flush caches: Unit dbus-org.freedesktop.resolve1.service not found.' >&2\n"
       "exit 1\n",
       "exit 0\n",
       "",
       {"resolvectl flush-caches", "nmcli networking off", "nmcli networking on"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    StandInRunner runner;
    ASSERT_TRUE(runner.folder.isValid());
    runner.stand_in(kResolvectl, c.resolvectl);
    runner.stand_in(kNmcli, c.nmcli);
    ResetNetworkConfig reset(runner);
    const RunToEnd run(reset);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(runner.calls(), c.calls);
    if (*c.error) {
      EXPECT_EQ(run.firstError(), QString::fromLatin1(c.error));
      EXPECT_TRUE(run.success.isEmpty()) << "a refusal reported as done";
    } else {
      EXPECT_TRUE(run.error.isEmpty()) << run.firstError().toStdString();
      EXPECT_EQ(run.success.size(), 1);
      EXPECT_TRUE(log.writer->contains(
          LogLevel::Warning,
          "[ResetNetworkConfig] command #1 (resolvectl flush-caches) failed: Failed to flush "
          "caches: Unit dbus-org.freedesktop.resolve1.service not found. (exit status 1): "
          "skipped"));
    }
  }
}

// Once the networking was switched off, the run never ends with it off when that can be helped:
// a switch back on that fails or says it could not, and a stop in between, are followed by one
// more switch on.
TEST(ResetNetworkConfig, NetworkingSwitchedOffIsSwitchedBackOn) {
  CommandResult crashed = exited(0);
  crashed.error = QStringLiteral("Process crashed");
  struct Case {
    const char* name;
    std::vector<CommandResult> on;  // the answers of "networking on", in turn
    const char* error;              // empty: success
  };
  const Case cases[] = {
      {"on crashes, then comes back",
       {crashed, exited(0)},
       "command #3 (nmcli networking on) failed: Process crashed"},
      {"on says it could not, then comes back",
       {exited(4), exited(0)},
       "command #3 (nmcli networking on) failed: exit status 4"},
      {"on never comes back",
       {exited(4), exited(4)},
       "command #3 (nmcli networking on) failed: exit status 4. The networking is still off."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    SimCommandRunner runner;
    std::atomic<std::size_t> ons{0};
    runner.respond(
        [&](const QString& program, const QStringList& args) -> std::optional<CommandResult> {
          if (program != kNmcli || args != QStringList{"networking", "on"}) return std::nullopt;
          const std::size_t n = ons++;
          return c.on[std::min(n, c.on.size() - 1)];
        });
    ResetNetworkConfig reset(runner);
    const RunToEnd run(reset);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(ons.load(), 2u) << "the step and one switch back on";
    if (*c.error) {
      ASSERT_EQ(run.error.size(), 1);
      EXPECT_EQ(run.firstError(), QString::fromLatin1(c.error));
      EXPECT_TRUE(run.success.isEmpty());
    } else {
      EXPECT_EQ(run.success.size(), 1);
      EXPECT_TRUE(run.error.isEmpty());
    }
    EXPECT_TRUE(log.writer->countContaining(LogLevel::Warning, "Switching the networking back on"));
  }
}

// Stopped while the networking is off: the run ends silently, but only once the networking is
// back on; a run started meanwhile follows that.
TEST(ResetNetworkConfig, AStopWhileTheNetworkingIsOffSwitchesItBackOn) {
  ScopedCapturedLog log;
  SimCommandRunner runner;
  std::mutex mutex;
  std::condition_variable changed;
  bool stopped = false;
  int ons = 0;
  runner.respond(
      [&](const QString& program, const QStringList& args) -> std::optional<CommandResult> {
        if (program != kNmcli || args != QStringList{"networking", "on"}) return std::nullopt;
        std::unique_lock lock(mutex);
        if (++ons > 1) return exited(0);
        changed.notify_all();
        // The first switch on runs until the stop ends it.
        changed.wait(lock, [&] { return stopped; });
        CommandResult ended;
        ended.started = true;
        ended.cancelled = true;
        ended.error = QStringLiteral("Cancelled");
        return ended;
      });
  ResetNetworkConfig reset(runner);
  QSignalSpy success(&reset, &ResetNetworkConfig::success);
  QSignalSpy error(&reset, &ResetNetworkConfig::error);
  reset.start();
  ASSERT_TRUE(wait_for([&] {
    std::lock_guard lock(mutex);
    return ons == 1;
  }));
  reset.stop();
  reset.start();
  {
    std::lock_guard lock(mutex);
    stopped = true;
  }
  changed.notify_all();
  ASSERT_TRUE(wait_for([&] { return success.size() + error.size() > 0; }));
  drain_events();
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(success.size(), 1) << "the run started meanwhile";
  const auto calls = runner.calls();
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[3].arguments, (QStringList{"networking", "on"})) << "back on before the new run";
  EXPECT_EQ(calls[4].program, kResolvectl) << "then the new run from its first command";
  QThreadPool::globalInstance()->waitForDone();
}

// A runner whose first call waits until the case lets it go.
class GatedRunner : public CommandRunner {
 public:
  CommandResult run_program(const QString& program, const QStringList& arguments,
                            std::chrono::milliseconds time_limit,
                            const CommandCancel* cancel) override {
    std::unique_lock lock(mutex);
    ++calls;
    if (calls == 1) changed.wait(lock, [&] { return open; });
    (void)program;
    (void)arguments;
    (void)time_limit;
    (void)cancel;
    return exited(0);
  }
  void release() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  int calls = 0;
};

TEST(ResetNetworkConfig, AStoppedRunIsSilentAndANewOneRuns) {
  ScopedCapturedLog log;
  GatedRunner runner;
  ResetNetworkConfig reset(runner);
  QSignalSpy success(&reset, &ResetNetworkConfig::success);
  QSignalSpy error(&reset, &ResetNetworkConfig::error);
  reset.start();
  reset.stop();
  reset.stop();
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[ResetNetworkConfig] stop called"), 1u);
  EXPECT_FALSE(reset.isRunning());
  runner.release();
  // The stopped run's command ends unseen; a new run goes through.
  reset.start();
  ASSERT_TRUE(wait_for([&] { return success.size() == 1; }));
  drain_events();
  EXPECT_EQ(success.size(), 1);
  EXPECT_TRUE(error.isEmpty());
  // The stopped run's task may still be returning from the runner, which lives on this stack.
  QThreadPool::globalInstance()->waitForDone();
}

// A runner whose first command runs until its caller cancels it (or a hang guard passes), as a
// command that takes long would; it counts how many commands run at once.
class LongFirstCommand : public CommandRunner {
 public:
  CommandResult run_program(const QString&, const QStringList&, std::chrono::milliseconds,
                            const CommandCancel* cancel) override {
    int call = 0;
    {
      std::lock_guard lock(mutex);
      call = ++calls;
      ++running;
      most_at_once = std::max(most_at_once, running);
    }
    CommandResult result = exited(0);
    if (call == 1) {
      QDeadlineTimer guard(20000);
      while (!(cancel && cancel->cancelled()) && !guard.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      result.finished = false;
      result.cancelled = cancel && cancel->cancelled();
      first_cancelled = result.cancelled;
    }
    std::lock_guard lock(mutex);
    --running;
    return result;
  }
  int started() {
    std::lock_guard lock(mutex);
    return calls;
  }
  std::mutex mutex;
  int calls = 0;
  int running = 0;
  int most_at_once = 0;
  std::atomic<bool> first_cancelled{false};
};

TEST(ResetNetworkConfig, AStopEndsTheCommandUnderWayAndTheNextRunWaitsForIt) {
  ScopedCapturedLog log;
  LongFirstCommand runner;
  ResetNetworkConfig reset(runner);
  QSignalSpy steps(&reset, &ResetNetworkConfig::step_changed);
  QSignalSpy success(&reset, &ResetNetworkConfig::success);
  QSignalSpy error(&reset, &ResetNetworkConfig::error);
  reset.start();
  ASSERT_TRUE(wait_for([&] { return runner.started() == 1; }));
  reset.stop();
  reset.start();
  ASSERT_TRUE(wait_for([&] { return success.size() == 1; }, 30000));
  drain_events();
  EXPECT_TRUE(runner.first_cancelled) << "the stopped run's command was left running";
  EXPECT_EQ(runner.most_at_once, 1) << "two commands ran at once";
  EXPECT_TRUE(error.isEmpty());
  const int commands = static_cast<int>(ResetNetworkConfig::commands().size());
  EXPECT_EQ(runner.started(), 1 + commands);
  ASSERT_EQ(steps.size(), 1 + commands);
  EXPECT_EQ(steps[1].front().toInt(), 0) << "the new run begins at the first command";
}

}  // namespace
