#pragma once

#include <atomic>

#include "client/platform/command_runner.h"

// Runs programs as child processes, without a shell.
class ProcessCommandRunner : public CommandRunner {
 public:
  // The program ends: every run under way ends its program soon, as at its caller's cancel, and
  // every run asked for from now on starts nothing. Any thread; never waits.
  void call_off_runs() { called_off_.store(true); }

 protected:
  CommandResult run_program(const QString& program, const QStringList& arguments,
                            std::chrono::milliseconds time_limit,
                            const CommandCancel* cancel) override;

 private:
  std::atomic<bool> called_off_{false};
};
