#include "client/platform/sim/sim_command_runner.h"

#include <QDir>

CommandResult SimCommandRunner::run(const QString& program, const QStringList& arguments,
                                    std::chrono::milliseconds time_limit) {
  Responder responder;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back({program, arguments, time_limit});
    if (!QDir::isAbsolutePath(program)) {
      CommandResult refused;
      refused.error = QStringLiteral("Not an absolute path: ") + program;
      return refused;
    }
    responder = responder_;
  }
  if (responder) {
    if (std::optional<CommandResult> answer = responder(program, arguments)) return *answer;
  }
  std::lock_guard lock(mutex_);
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

void SimCommandRunner::respond(Responder responder) {
  std::lock_guard lock(mutex_);
  responder_ = std::move(responder);
}

std::vector<SimCommandRunner::Call> SimCommandRunner::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}
