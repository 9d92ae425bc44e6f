#pragma once

#include <QStringList>

#include <functional>
#include <mutex>

#include "client/platform/command_runner.h"

// Answers each run from a function of its arguments; records the runs.
class ScriptedTools : public CommandRunner {
 public:
  CommandResult run_program(const QString& program, const QStringList& arguments,
                            std::chrono::milliseconds, const CommandCancel*) override {
    std::function<CommandResult(const QStringList&)> answering;
    {
      std::lock_guard lock(mutex);
      runs << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
      answering = answer;
    }
    // Answered outside the lock: an answer may wait while other runs go on.
    return answering ? answering(arguments) : CommandResult{true, true, 0, {}, {}, {}};
  }
  std::mutex mutex;
  QStringList runs;
  std::function<CommandResult(const QStringList&)> answer;
};
