#include "client/app/settings_environment.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/shaper_wiring.h"
#include "client/capture/divert_driver_detection.h"
#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netenv/network_order_keeper.h"
#include "client/netenv/reset_network_config.h"
#include "client/platform/platform.h"
#include "client/shaper/vezuve_roru.h"
#include "client/system/computer_restart.h"
#include "client/system/network_reset_runner.h"
#include "client/system/redirection_refusals.h"

namespace {

// The settings' network reset: the order of the network interfaces that the multi-internet
// priorities set goes back first (their profiles' own metrics and their routes', off the
// window's thread), then the system's command sequence runs; its signals are passed on as they
// come, with what of the order stays and why, whether the sequence succeeded or failed.
class ProgramNetworkReset : public NetworkResetRunner {
 public:
  ProgramNetworkReset(CommandRunner& runner, NetworkOrderKeeper* order, NetworkTables* tables,
                      QObject* parent)
      : NetworkResetRunner(parent),
        reset_(new ResetNetworkConfig(runner, this)),
        order_(order),
        tables_(tables) {
    connect(reset_, &ResetNetworkConfig::success, this,
            [this](const QString& done, const QString& left) {
              QStringList undone{left};
              if (!orderLeft_.isEmpty()) undone.append(orderStays());
              undone.removeAll(QString());
              emit success(done, undone.join(QLatin1Char(' ')));
            });
    connect(reset_, &ResetNetworkConfig::step_changed, this, &NetworkResetRunner::step_changed);
    // A sequence that failed restarted no connection: the order it could not give back stays
    // all the more, and is named with the failure.
    connect(reset_, &ResetNetworkConfig::error, this, [this](const QString& why) {
      emit error(orderLeft_.isEmpty() ? why : QStringLiteral("%1 %2").arg(why, orderStays()));
    });
  }
  ~ProgramNetworkReset() override { wait_for_job(givingBack_); }
  void start() override {
    startAfter_ = true;
    if (givingBack_.isRunning()) return;
    if (!order_ || !tables_) {
      reset_->start();
      return;
    }
    orderLeft_.clear();
    auto* watcher = new QFutureWatcher<QStringList>(this);
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher] {
      orderLeft_ = watcher->result();
      for (const QString& left : orderLeft_) {
        if (log_exists()) {
          log_warning_format(make_log_format("[ResetNetworkConfig] The network order stays: %1%") %
                             left.toStdString());
        }
      }
      watcher->deleteLater();
      if (std::exchange(startAfter_, false)) reset_->start();
    });
    givingBack_ =
        QtConcurrent::run(QThreadPool::globalInstance(),
                          [order = order_, tables = tables_] { return order->giveBack(*tables); });
    watcher->setFuture(givingBack_);
  }
  void stop() override {
    startAfter_ = false;
    reset_->stop();
  }

 private:
  // What of the network order stays, and why, for the user.
  QString orderStays() const {
    QStringList lines;
    for (QString line : orderLeft_) {
      if (!line.endsWith(QLatin1Char('.'))) line.append(QLatin1Char('.'));
      lines.append(line);
    }
    return QCoreApplication::translate("ResetNetworkConfig",
                                       "The order Velquor gave your networks stays: %1")
        .arg(lines.join(QLatin1Char(' ')));
  }

  ResetNetworkConfig* reset_;
  NetworkOrderKeeper* order_;
  NetworkTables* tables_;
  QFuture<QStringList> givingBack_;
  // The sequence starts once the order has gone back, unless stopped meanwhile.
  bool startAfter_ = false;
  // What of the order the give-back before this run's sequence left, one line each.
  QStringList orderLeft_;
};

}  // namespace

ProgramSettingsEnvironment::ProgramSettingsEnvironment(ClientContext& context, ClientCore* core)
    : context_(context), core_(core) {
  if (core) {
    connect(core, &ClientCore::proxy_started, this, &GeneralSettingsEnvironment::proxy_started);
  }
}

DiskStorage* ProgramSettingsEnvironment::storage() const { return context_.storage(); }

std::shared_ptr<ClientBase> ProgramSettingsEnvironment::client_base() const {
  return core_ ? core_->clientBase() : nullptr;
}

std::optional<DivertDriver> ProgramSettingsEnvironment::divert_driver() {
  return core_ ? core_->divertDriver() : std::nullopt;
}

bool ProgramSettingsEnvironment::is_divert_driver_available(DivertDriver driver) const {
  return ::is_divert_driver_available(driver);
}

QString ProgramSettingsEnvironment::divert_driver_refusal(DivertDriver driver) {
  Platform& platform = context_.platform();
  if (platform.family == SystemFamily::windows) return {};
  return ::divert_driver_refusal(driver, *platform.divert_driver_probes);
}

void ProgramSettingsEnvironment::divert_driver_changed(DivertDriver driver) {
  if (core_) emit core_->divertDriverChanged(driver);
}

bool ProgramSettingsEnvironment::proxy_exists() const { return core_ && core_->proxy(); }

void ProgramSettingsEnvironment::restart_proxy() {
  if (core_) core_->switchDivertDriver();
}

bool ProgramSettingsEnvironment::packet_filter_driver_opens() {
  return context_.platform().divert_driver_probes->packet_filter_device_opens();
}

bool ProgramSettingsEnvironment::is_reboot_required() { return core_ && core_->isRebootRequired(); }

bool ProgramSettingsEnvironment::mark_reboot_required() {
  return core_ && core_->startRebootRequiredCheck();
}

void ProgramSettingsEnvironment::restart_computer(QObject* context,
                                                  std::function<void(bool started)> done) {
  restart_computer_for_user(
      *context_.platform().system_restart, context,
      [this](const QString& title, const QString& text) {
        show_error_dialog(QStringLiteral("restart-failed"), title, text);
      },
      [this](const QString& name, const QString& title, const QString& text) {
        emit context_.errors().displaySnackbar(name, title, text,
                                               severity_to_string(kDialogSeverityWarning));
      },
      std::move(done));
}

DriverInstaller* ProgramSettingsEnvironment::driver_installer() {
  return context_.platform().driver_installer.get();
}

ErrorInterface* ProgramSettingsEnvironment::errors() { return &context_.errors(); }

void ProgramSettingsEnvironment::show_error_dialog(const QString& name, const QString& title,
                                                   const QString& message) {
  if (core_) {
    core_->showErrorDialog(name, title, message);
    return;
  }
  context_.errors().showDialog(name, title, message, kDialogSeverityError, QString(), QString(),
                               false);
}

LogonStartup* ProgramSettingsEnvironment::logon_startup() {
  return context_.platform().logon_startup.get();
}

QString ProgramSettingsEnvironment::set_tunnel_kick_enabled(bool enabled) {
  VezuveRoru* kick = tunnelKick_ ? tunnelKick_->feature() : nullptr;
  if (!kick) return enabled ? tr("the shortcut's service is not running") : QString();
  kick->set_enabled(enabled);
  return kick->refusal();
}

void ProgramSettingsEnvironment::set_tunnel_kick_key_sequence(int key_code, int modifiers) {
  if (VezuveRoru* kick = tunnelKick_ ? tunnelKick_->feature() : nullptr) {
    kick->set_key_sequence(key_code, modifiers);
  }
}

GlobalHotKeys::Reach ProgramSettingsEnvironment::hot_key_reach() const {
  const std::shared_ptr<GlobalHotKeys>& keys = context_.platform().global_hot_keys;
  return keys ? keys->reach() : GlobalHotKeys::Reach::none;
}

void ProgramSettingsEnvironment::pause_connectivity_check(int ms) {
  if (core_ && core_->networkInterfaces()) core_->networkInterfaces()->pauseConnectivityCheck(ms);
}

NetworkResetRunner* ProgramSettingsEnvironment::make_network_reset(QObject* parent) {
  CommandRunner* runner = context_.platform().command_runner.get();
  if (!runner) return GeneralSettingsEnvironment::make_network_reset(parent);
  return new ProgramNetworkReset(*runner, context_.network_order(),
                                 context_.platform().network_tables.get(), parent);
}
