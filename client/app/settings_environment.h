#pragma once

#include <QPointer>

#include "client/system/general_settings_environment.h"

class ClientContext;
class ClientCore;
class ProgramTunnelKick;

// What the general settings reach of this run: the context's platform and dialogs, the client
// core's host, driver and proxy. Lives from the core's creation to the end of the run (past the
// QML engine that uses it).
class ProgramSettingsEnvironment : public GeneralSettingsEnvironment {
  Q_OBJECT

 public:
  ProgramSettingsEnvironment(ClientContext& context, ClientCore* core);

  DiskStorage* storage() const override;
  std::shared_ptr<ClientBase> client_base() const override;
  std::optional<DivertDriver> divert_driver() override;
  bool is_divert_driver_available(DivertDriver driver) const override;
  // On this desktop, what its probes say is missing.
  QString divert_driver_refusal(DivertDriver driver) override;
  void divert_driver_changed(DivertDriver driver) override;
  bool proxy_exists() const override;
  void restart_proxy() override;
  bool packet_filter_driver_opens() override;
  bool is_reboot_required() override;
  bool mark_reboot_required() override;
  void restart_computer(QObject* context, std::function<void(bool started)> done) override;
  DriverInstaller* driver_installer() override;
  ErrorInterface* errors() override;
  void show_error_dialog(const QString& name, const QString& title,
                         const QString& message) override;
  LogonStartup* logon_startup() override;
  QString set_tunnel_kick_enabled(bool enabled) override;
  void set_tunnel_kick_key_sequence(int key_code, int modifiers) override;
  GlobalHotKeys::Reach hot_key_reach() const override;
  // The core's interfaces model stops its connectivity checks for `ms`.
  void pause_connectivity_check(int ms) override;
  // The system's network reset over the platform's command runner.
  NetworkResetRunner* make_network_reset(QObject* parent) override;

  // Where the tunnel kick's changes go (it outlives this environment's users).
  void setTunnelKick(ProgramTunnelKick* kick) { tunnelKick_ = kick; }

 private:
  ClientContext& context_;
  QPointer<ClientCore> core_;
  ProgramTunnelKick* tunnelKick_ = nullptr;
};
