#include "client/app/settings_environment.h"

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/shaper_wiring.h"
#include "client/capture/divert_driver_detection.h"
#include "client/shaper/vezuve_roru.h"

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
  context_.platform().system_restart->restart_computer();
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
