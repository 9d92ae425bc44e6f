#include "client/platform/sim/sim_command_runner.h"

#include <QDir>

CommandResult SimCommandRunner::run(const QString& program, const QStringList& arguments,
                                    std::chrono::milliseconds time_limit,
                                    const CommandCancel* cancel) {
  std::lock_guard lock(mutex_);
  calls_.push_back({program, arguments, time_limit});
  if (!QDir::isAbsolutePath(program)) {
    CommandResult refused;
    refused.error = QStringLiteral("Not an absolute path: ") + program;
    return refused;
  }
  if (cancel && cancel->cancelled()) {
    CommandResult cancelled;
    cancelled.cancelled = true;
    cancelled.error = QStringLiteral("Cancelled");
    return cancelled;
  }
  if (const auto found = answers_.constFind(program); found != answers_.constEnd()) {
    return *found;
  }
  CommandResult result;
  result.started = true;
  result.finished = true;
  result.exit_code = 0;
  return result;
}

void SimCommandRunner::script(const QString& program, CommandResult result) {
  std::lock_guard lock(mutex_);
  answers_.insert(program, std::move(result));
}

std::vector<SimCommandRunner::Call> SimCommandRunner::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}
