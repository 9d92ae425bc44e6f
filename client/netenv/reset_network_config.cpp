#include "client/netenv/reset_network_config.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "client/log/log.h"
#include "client/platform/command_runner.h"

namespace {

using Role = ResetNetworkConfig::Command::Role;

// What a command that ended with a non-zero exit status said of it: the last line it wrote (its
// error, for NetworkManager's tools) and the status.
QString exit_reason(const ResetNetworkConfig::Command& command, const CommandResult& result) {
  if (command.absentServiceCode != 0 && result.exit_code == command.absentServiceCode) {
    return command.absentService;
  }
  const QByteArray& written =
      result.standard_error.trimmed().isEmpty() ? result.standard_output : result.standard_error;
  QString said = QString::fromUtf8(written).trimmed().section(QLatin1Char('\n'), -1).trimmed();
  if (said.startsWith(QLatin1String("Error: "))) said.remove(0, 7);
  const QString status = QStringLiteral("exit status %1").arg(result.exit_code);
  return said.isEmpty() ? status : QStringLiteral("%1 (%2)").arg(said, status);
}

// Why a step failed; empty when it did not. Only an exit status of 0 is success; the optional
// step's non-zero status is handled by the caller, which skips it.
QString step_failure(const ResetNetworkConfig::Command& command, const CommandResult& result) {
  if (!result.started) {
    return QStringLiteral("not available on this system: %1 could not be started (%2)")
        .arg(command.tool.isEmpty() ? command.program : command.tool, result.error);
  }
  if (!result.finished) return QStringLiteral("no answer within the time limit");
  if (!result.error.isEmpty()) return result.error;
  if (result.exit_code < 0) return QStringLiteral("exit code %1").arg(result.exit_code);
  if (result.exit_code != 0) return exit_reason(command, result);
  return {};
}

bool did_its_work(const CommandResult& result) {
  return result.started && result.finished && result.error.isEmpty() && result.exit_code == 0;
}

QString command_line(const ResetNetworkConfig::Command& command) {
  return (QStringList{command.program} + command.arguments).join(QLatin1Char(' '));
}

// The command as the user would type it.
QString command_words(const ResetNetworkConfig::Command& command) {
  return (QStringList{command.program.section(QLatin1Char('/'), -1)} + command.arguments)
      .join(QLatin1Char(' '));
}

}  // namespace

const std::vector<ResetNetworkConfig::Command>& ResetNetworkConfig::commands() {
  const QString nmcli = QStringLiteral("NetworkManager's nmcli (/usr/bin/nmcli)");
  // nmcli's own exit status for "NetworkManager is not running".
  constexpr int kNetworkManagerNotRunning = 8;
  const QString notRunning = QStringLiteral("NetworkManager is not running");
  static const std::vector<Command> table{
      // systemd-resolved's cache, where that service is installed.
      {QStringLiteral("/usr/bin/resolvectl"),
       {QStringLiteral("flush-caches")},
       Role::optional,
       QStringLiteral("systemd-resolved's resolvectl (/usr/bin/resolvectl)"),
       0,
       {},
       // Translated where it is said.
       QString::fromLatin1(
           QT_TRANSLATE_NOOP("ResetNetworkConfig", "The DNS cache was not cleared"))},
      {QStringLiteral("/usr/bin/nmcli"),
       {QStringLiteral("networking"), QStringLiteral("off")},
       Role::networking_off,
       nmcli,
       kNetworkManagerNotRunning,
       notRunning},
      {QStringLiteral("/usr/bin/nmcli"),
       {QStringLiteral("networking"), QStringLiteral("on")},
       Role::networking_on,
       nmcli,
       kNetworkManagerNotRunning,
       notRunning},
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
  passedOver_.clear();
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
  // The command under way is ended and its result ignored; the networking's switch back on is
  // let run.
  if (commandCancel_ && !restoring_) commandCancel_->cancel();
}

void ResetNetworkConfig::startNext() {
  const std::vector<Command>& table = commands();
  if (nextStep_ >= table.size()) {
    if (log_exists()) log_debug("[ResetNetworkConfig] done");
    stopped_ = true;
    running_ = false;
    emit success(passedOver_.isEmpty()
                     ? tr("The DNS cache was cleared and your network connections were restarted.")
                     : tr("Your network connections were restarted."),
                 passedOver_.join(QLatin1Char(' ')));
    return;
  }
  const std::size_t step = nextStep_;
  if (log_exists()) {
    log_debug_format(make_log_format("[ResetNetworkConfig] %1%") %
                     command_line(table[step]).toStdString());
  }
  emit step_changed(static_cast<int>(step));
  ++nextStep_;
  launch(step, false);
}

void ResetNetworkConfig::launch(std::size_t step, bool restore) {
  const Command& command = commands()[step];
  const std::uint64_t run = run_;
  auto cancel = std::make_shared<CommandCancel>();
  commandCancel_ = cancel;
  restoring_ = restore;
  auto* watcher = new QFutureWatcher<CommandResult>(this);
  connect(watcher, &QFutureWatcher<CommandResult>::finished, this,
          [this, watcher, run, step, restore] {
            const CommandResult result = watcher->result();
            watcher->deleteLater();
            commandEnded(run, step, restore, result);
          });
  CommandRunner* runner = &runner_;
  watcher->setFuture(QtConcurrent::run(
      QThreadPool::globalInstance(), [runner, command, cancel, limit = timeLimit_] {
        return runner->run(command.program, command.arguments, limit, cancel.get());
      }));
}

void ResetNetworkConfig::restoreNetworking(const QString& failure) {
  pendingFailure_ = failure;
  for (std::size_t step = 0; step < commands().size(); ++step) {
    if (commands()[step].role != Role::networking_on) continue;
    if (log_exists()) {
      log_warning_format(
          make_log_format("[ResetNetworkConfig] Switching the networking back on: %1%") %
          command_line(commands()[step]).toStdString());
    }
    launch(step, true);
    return;
  }
}

void ResetNetworkConfig::fail(const QString& text) {
  if (log_exists()) log_error(text.toStdString());
  running_ = false;
  emit error(text);
}

void ResetNetworkConfig::commandEnded(std::uint64_t run, std::size_t step, bool restore,
                                      const CommandResult& result) {
  commandCancel_.reset();
  restoring_ = false;
  const Command& command = commands()[step];
  // What the command did to the networking, whichever run it belonged to.
  if (did_its_work(result)) {
    if (command.role == Role::networking_off) networkingDown_ = true;
    if (command.role == Role::networking_on) networkingDown_ = false;
  }
  const bool current = run == run_ && !stopped_;
  if (restore) {
    const QString failure = std::exchange(pendingFailure_, {});
    if (networkingDown_ && log_exists()) {
      log_error_format(make_log_format("[ResetNetworkConfig] The networking could not be switched "
                                       "back on: %1%") %
                       step_failure(command, result).toStdString());
    }
    if (!current) {
      // A stopped run's switch back on has ended: a run started meanwhile begins now.
      if (running_) startNext();
      return;
    }
    if (!failure.isEmpty()) {
      fail(networkingDown_ ? failure + QStringLiteral(". The networking is still off.") : failure);
    } else if (networkingDown_) {
      fail(QStringLiteral("command #%1 (%2) failed: the networking could not be switched back on")
               .arg(step + 1)
               .arg(command_words(command)));
    } else {
      startNext();
    }
    return;
  }
  if (!current) {
    // A stopped run's command has ended. The networking it left off goes back on first; then a
    // run started meanwhile begins.
    if (networkingDown_) {
      restoreNetworking({});
      return;
    }
    if (running_) startNext();
    return;
  }
  const QString failure = step_failure(command, result);
  // The optional step is left out where its program is not installed, and passed over where it
  // ran and could not do its work (its service not running, say): the connections' restart does
  // not depend on it.
  if (!failure.isEmpty() && command.role == Role::optional &&
      (!result.started || (result.finished && result.error.isEmpty() && result.exit_code > 0))) {
    const QString tool = command.tool.isEmpty() ? command.program : command.tool;
    passedOver_.append(
        !result.started
            ? tr("%1: %2 is not installed here.").arg(tr(qPrintable(command.notDone)), tool)
            : tr("%1: %2 failed: %3.")
                  .arg(tr(qPrintable(command.notDone)), command_words(command), failure));
    if (log_exists()) {
      if (!result.started) {
        log_info_format(make_log_format("[ResetNetworkConfig] %1% is not installed here: skipped") %
                        command.program.toStdString());
      } else {
        log_warning_format(make_log_format("[ResetNetworkConfig] command #%1% (%2%) failed: %3%: "
                                           "skipped") %
                           (step + 1) % command_words(command).toStdString() %
                           failure.toStdString());
      }
    }
    startNext();
    return;
  }
  if (!failure.isEmpty()) {
    const QString text = QStringLiteral("command #%1 (%2) failed: %3")
                             .arg(step + 1)
                             .arg(command_words(command), failure);
    if (networkingDown_) {
      restoreNetworking(text);
      return;
    }
    fail(text);
    return;
  }
  startNext();
}
