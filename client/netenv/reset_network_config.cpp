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

ResetNetworkConfig::~ResetNetworkConfig() {
  if (commandCancel_) commandCancel_->cancel();
}

void ResetNetworkConfig::start() {
  if (running_) return;
  stopped_ = false;
  running_ = true;
  nextStep_ = 0;
  ++run_;
  // The command of a stopped run is still ending: the first command follows it.
  if (commandCancel_) return;
  startNext();
}

void ResetNetworkConfig::stop() {
  if (stopped_) return;
  if (log_exists()) log_debug("[ResetNetworkConfig] stop called");
  stopped_ = true;
  running_ = false;
  ++run_;
  // The command under way is ended; its result is ignored.
  if (commandCancel_) commandCancel_->cancel();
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
  auto cancel = std::make_shared<CommandCancel>();
  commandCancel_ = cancel;
  auto* watcher = new QFutureWatcher<CommandOutcome>(this);
  connect(watcher, &QFutureWatcher<CommandOutcome>::finished, this, [this, watcher, run] {
    const CommandOutcome outcome = watcher->result();
    watcher->deleteLater();
    commandEnded(run, outcome.ok, outcome.reason);
  });
  CommandRunner* runner = &runner_;
  watcher->setFuture(QtConcurrent::run(
      QThreadPool::globalInstance(), [runner, command, cancel, limit = timeLimit_] {
        return judge_command_result(
            runner->run(command.program, command.arguments, limit, cancel.get()));
      }));
}

void ResetNetworkConfig::commandEnded(std::uint64_t run, bool ok, const QString& reason) {
  commandCancel_.reset();
  if (run != run_) {
    // A stopped run's command has ended: a run started meanwhile begins now.
    if (running_) startNext();
    return;
  }
  if (stopped_) return;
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
