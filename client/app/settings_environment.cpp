#include "client/app/settings_environment.h"

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/shaper_wiring.h"
#include "client/capture/divert_driver_detection.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netenv/reset_network_config.h"
#include "client/platform/platform.h"
#include "client/shaper/vezuve_roru.h"
#include "client/system/computer_restart.h"
#include "client/system/network_reset_runner.h"
#include "client/system/redirection_refusals.h"

namespace {

// The settings' network reset runs the system's command sequence; its signals are passed on
// as they come.
class ProgramNetworkReset : public NetworkResetRunner {
 public:
  ProgramNetworkReset(CommandRunner& runner, QObject* parent)
      : NetworkResetRunner(parent), reset_(new ResetNetworkConfig(runner, this)) {
    connect(reset_, &ResetNetworkConfig::success, this, &NetworkResetRunner::success);
    connect(reset_, &ResetNetworkConfig::step_changed, this, &NetworkResetRunner::step_changed);
    connect(reset_, &ResetNetworkConfig::error, this, &NetworkResetRunner::error);
  }
  void start() override { reset_->start(); }
  void stop() override { reset_->stop(); }

 private:
  ResetNetworkConfig* reset_;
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

void ProgramSettingsEnvironment::restart_computer() {
  restart_computer_for_user(
      *context_.platform().system_restart, this,
      [this](const QString& title, const QString& text) { show_error_dialog(title, text); },
      [this](const QString& title, const QString& text) {
        emit context_.errors().displaySnackbar(title, text,
                                               severity_to_string(kDialogSeverityWarning));
      });
}

DriverInstaller* ProgramSettingsEnvironment::driver_installer() {
  return context_.platform().driver_installer.get();
}

ErrorInterface* ProgramSettingsEnvironment::errors() { return &context_.errors(); }

void ProgramSettingsEnvironment::show_error_dialog(const QString& title, const QString& message) {
  if (core_) {
    core_->showErrorDialog(title, message);
    return;
  }
  context_.errors().showDialog(title, message, kDialogSeverityError, QString(), QString(), false);
}

LogonStartup* ProgramSettingsEnvironment::logon_startup() {
  return context_.platform().logon_startup.get();
}

void ProgramSettingsEnvironment::set_tunnel_kick_enabled(bool enabled) {
  if (VezuveRoru* kick = tunnelKick_ ? tunnelKick_->feature() : nullptr) kick->set_enabled(enabled);
}

void ProgramSettingsEnvironment::set_tunnel_kick_key_sequence(int key_code, int modifiers) {
  if (VezuveRoru* kick = tunnelKick_ ? tunnelKick_->feature() : nullptr) {
    kick->set_key_sequence(key_code, modifiers);
  }
}

void ProgramSettingsEnvironment::pause_connectivity_check(int ms) {
  if (core_ && core_->networkInterfaces()) core_->networkInterfaces()->pauseConnectivityCheck(ms);
}

NetworkResetRunner* ProgramSettingsEnvironment::make_network_reset(QObject* parent) {
  CommandRunner* runner = context_.platform().command_runner.get();
  if (!runner) return GeneralSettingsEnvironment::make_network_reset(parent);
  return new ProgramNetworkReset(*runner, parent);
}
