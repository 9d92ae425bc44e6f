/*
 * Runs a program until it ends, its time is up or it is cancelled, and gathers its exit code and
 * output into one result. A relative path, or a cancel that is already set, is answered before a
 * process exists. While the program runs, the loop waits in short slices, so that a cancel by the
 * caller or by call_off_runs() is noticed within about one slice.
 */
#include "client/platform/linux/process_command_runner.h"

#include <QDir>
#include <QProcess>

#include <algorithm>

namespace {

// How often a run looks at its cancel handle, and at the program's end, while the program runs.
constexpr std::chrono::milliseconds kCancelPoll{20};

}  // namespace

CommandResult ProcessCommandRunner::run_program(const QString& program,
                                                const QStringList& arguments,
                                                std::chrono::milliseconds time_limit,
                                                const CommandCancel* cancel) {
  CommandResult result;
  if (!QDir::isAbsolutePath(program)) {
    result.error = QStringLiteral("Not an absolute path: ") + program;
    return result;
  }
  const auto cancelled = [&] { return called_off_.load() || (cancel && cancel->cancelled()); };
  if (cancelled()) {
    result.cancelled = true;
    result.error = QStringLiteral("Cancelled");
    return result;
  }
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.start();
  if (!process.waitForStarted()) {
    result.error = process.errorString();
    return result;
  }
  result.started = true;
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  for (;;) {
    if (cancelled()) {
      result.cancelled = true;
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // Waits for the shorter of the time left and one poll: with 50 ms left, 20, 20 and then about
    // 10. The state is asked too, as waitForFinished() also answers false for a process that has
    // already ended.
    if (process.waitForFinished(static_cast<int>(std::min(left, kCancelPoll).count())) ||
        process.state() == QProcess::NotRunning) {
      result.finished = true;
      break;
    }
  }
  if (!result.finished) {
    process.kill();
    process.waitForFinished();
    result.error = result.cancelled ? QStringLiteral("Cancelled") : QStringLiteral("Timed out");
  } else if (process.exitStatus() == QProcess::CrashExit) {
    result.error = process.errorString();
  }
  result.exit_code = process.exitCode();
  result.standard_output = process.readAllStandardOutput();
  result.standard_error = process.readAllStandardError();
  return result;
}
