#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>

#include "client/common/window_waits.h"

// What became of one run of a program.
struct CommandResult {
  // False when the program could not be started at all (see `error`).
  bool started = false;
  // False when it was ended because it ran past its time limit or was cancelled.
  bool finished = false;
  int exit_code = -1;
  QByteArray standard_output;
  QByteArray standard_error;
  QString error;
  // Ended, or never started, because its caller cancelled the run.
  bool cancelled = false;
};

// Lets the caller of CommandRunner::run end the program from another thread: a run under way
// ends its program soon after cancel(), a run that has not started yet starts nothing.
class CommandCancel {
 public:
  void cancel() { cancelled_.store(true); }
  bool cancelled() const { return cancelled_.load(); }

 private:
  std::atomic<bool> cancelled_{false};
};

// Runs system programs. The program is named by absolute path and gets its arguments as a list:
// no shell ever sees them, so no argument can change what runs.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;

  // Runs `program` and waits for it at most `time_limit`; a program that is still running then,
  // or once `cancel` (when given) is cancelled, is ended. A relative path is refused without
  // starting anything. Passes the guard against waiting on the window's thread first, named for
  // the caller's `site`, whichever runner it is.
  CommandResult run(const QString& program, const QStringList& arguments,
                    std::chrono::milliseconds time_limit, const CommandCancel* cancel = nullptr,
                    WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("CommandRunner::run", site);
    return run_program(program, arguments, time_limit, cancel);
  }

 protected:
  // run() past the guard.
  virtual CommandResult run_program(const QString& program, const QStringList& arguments,
                                    std::chrono::milliseconds time_limit,
                                    const CommandCancel* cancel) = 0;
};
