/*
 * A run first waits for its turn at the scheduler, then stays while its program is held, and only
 * then gets its answer. All state sits behind one mutex, which is dropped while the responder runs
 * and taken again to look up the scripts.
 */
#include "client/platform/sim/sim_command_runner.h"

#include <QDir>

CommandResult SimCommandRunner::run_program(const QString& program, const QStringList& arguments,
                                            std::chrono::milliseconds time_limit,
                                            const CommandCancel* cancel) {
  // A call-off ends the wait; the run then answers as called off below.
  wait_for_turn("SimCommandRunner::run", Guard::checked_by_interface, [&] {
    // The scheduler asks this with its own mutex held, so wait_for_turn must not be called with
    // `mutex_` locked: the two locks would then be taken in opposite orders.
    std::lock_guard lock(mutex_);
    return called_off_ || (cancel && cancel->cancelled());
  });
  Responder responder;
  {
    std::unique_lock lock(mutex_);
    // Recorded before the checks below, so refused and cancelled runs appear in calls() too.
    calls_.push_back({program, arguments, time_limit});
    // A cancel handle has no way to wake a waiter: a held run looks at it now and then.
    const auto cancelled = [&] { return called_off_ || (cancel && cancel->cancelled()); };
    while (held_.contains(program) && !cancelled()) {
      released_.wait_for(lock, std::chrono::milliseconds(20));
    }
    if (!QDir::isAbsolutePath(program)) {
      CommandResult refused;
      refused.error = QStringLiteral("Not an absolute path: ") + program;
      return refused;
    }
    if (cancelled()) {
      CommandResult answer;
      answer.cancelled = true;
      answer.error = QStringLiteral("Cancelled");
      return answer;
    }
    responder = responder_;
  }
  // Called from a copy and unlocked, so a responder may itself call script() or hold(); a script
  // it sets for this program is found below.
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

void SimCommandRunner::hold(const QString& program, bool held) {
  {
    std::lock_guard lock(mutex_);
    if (held) {
      held_.insert(program);
    } else {
      held_.remove(program);
    }
  }
  released_.notify_all();
}

void SimCommandRunner::call_off_runs() {
  {
    std::lock_guard lock(mutex_);
    // Nothing sets this back: later runs are cancelled as well.
    called_off_ = true;
  }
  released_.notify_all();
}

std::vector<SimCommandRunner::Call> SimCommandRunner::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}
