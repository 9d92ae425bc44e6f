#include "client/netenv/reset_network_config.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "client/log/log.h"
#include "client/netenv/system_command.h"
#include "client/platform/command_runner.h"

const std::vector<ResetNetworkConfig::Command>& ResetNetworkConfig::commands() {
  static const std::vector<Command> table{
      {QStringLiteral("/usr/bin/resolvectl"), {QStringLiteral("flush-caches")}},
      {QStringLiteral("/usr/bin/nmcli"), {QStringLiteral("networking"), QStringLiteral("off")}},
      {QStringLiteral("/usr/bin/nmcli"), {QStringLiteral("networking"), QStringLiteral("on")}},
  };
  return table;
}

ResetNetworkConfig::ResetNetworkConfig(CommandRunner& runner, QObject* parent,
                                       std::chrono::milliseconds timeLimit)
    : QObject(parent), runner_(runner), timeLimit_(timeLimit) {}

void ResetNetworkConfig::start() {
  if (running_) return;
  stopped_ = false;
  running_ = true;
  nextStep_ = 0;
  ++run_;
  startNext();
}

void ResetNetworkConfig::stop() {
  if (stopped_) return;
  if (log_exists()) log_debug("[ResetNetworkConfig] stop called");
  stopped_ = true;
  // The command under way ends within its time limit; its result is ignored.
  running_ = false;
  ++run_;
}

void ResetNetworkConfig::startNext() {
  const std::vector<Command>& table = commands();
  if (nextStep_ >= table.size()) {
    if (log_exists()) log_debug("[ResetNetworkConfig] done");
    stopped_ = true;
    running_ = false;
    emit success();
    return;
  }
  const Command& command = table[nextStep_];
  if (log_exists()) {
    log_debug_format(make_log_format("[ResetNetworkConfig] %1%") %
                     (QStringList{command.program} + command.arguments).join(' ').toStdString());
  }
  emit step_changed(static_cast<int>(nextStep_));
  ++nextStep_;
  const std::uint64_t run = run_;
  auto* watcher = new QFutureWatcher<CommandOutcome>(this);
  connect(watcher, &QFutureWatcher<CommandOutcome>::finished, this, [this, watcher, run] {
    const CommandOutcome outcome = watcher->result();
    watcher->deleteLater();
    commandFinished(run, outcome.ok, outcome.reason);
  });
  CommandRunner* runner = &runner_;
  watcher->setFuture(
      QtConcurrent::run(QThreadPool::globalInstance(), [runner, command, limit = timeLimit_] {
        return judge_command_result(runner->run(command.program, command.arguments, limit));
      }));
}

void ResetNetworkConfig::commandFinished(std::uint64_t run, bool ok, const QString& reason) {
  if (run != run_ || stopped_) return;
  if (!ok) {
    const QString text =
        QStringLiteral("command #%1 failed").arg(nextStep_) + QStringLiteral(": ") + reason;
    if (log_exists()) log_error(text.toStdString());
    running_ = false;
    emit error(text);
    return;
  }
  startNext();
}
