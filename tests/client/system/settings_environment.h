#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/platform/sim/sim_driver_installer.h"
#include "client/platform/sim/sim_logon_startup.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/system/general_settings_environment.h"
#include "client/system/network_reset_runner.h"
#include "client/ui/error_interface.h"

// A network reset whose steps the test drives.
class ScriptedNetworkReset : public NetworkResetRunner {
 public:
  using NetworkResetRunner::NetworkResetRunner;
  void start() override {
    if (running) return;
    running = true;
    ++starts;
  }
  void stop() override {
    running = false;
    ++stops;
  }
  // Reports every step, then success, unless stopped meanwhile.
  void run_to_end(int steps) {
    for (int i = 0; i < steps && running; ++i) emit step_changed(i);
    if (!running) return;
    running = false;
    emit success(
        QStringLiteral("The DNS cache was cleared and your network connections were restarted."),
        {});
  }
  bool running = false;
  int starts = 0;
  int stops = 0;
};

// The running program as the general settings see it, recorded.
class RecordingSettingsEnvironment : public GeneralSettingsEnvironment {
 public:
  RecordingSettingsEnvironment() {
    const bool opened = dir.isValid() &&
                        disk.open(QDir(dir.path()), open_error, std::make_shared<SimSecretStore>());
    (void)opened;
  }

  DiskStorage* storage() const override { return &disk; }
  std::shared_ptr<ClientBase> client_base() const override { return host; }
  std::optional<DivertDriver> divert_driver() override { return effective(); }
  bool is_divert_driver_available(DivertDriver driver) const override {
    return driver == DivertDriver::WinpkFilter ? packet_filter_available : flow_filter_available;
  }
  void divert_driver_changed(DivertDriver driver) override { announced.push_back(driver); }
  bool proxy_exists() const override { return proxy; }
  void restart_proxy() override { ++proxy_restarts; }
  bool packet_filter_driver_opens() override { return device_opens; }
  bool is_reboot_required() override { return reboot_required; }
  bool mark_reboot_required() override { return mark_reboot_answer; }
  void restart_computer(QObject*, std::function<void(bool started)> done) override {
    ++computer_restarts;
    if (done) done(restart_starts);
  }
  DriverInstaller* driver_installer() override { return &installer; }
  ErrorInterface* errors() override { return &error_interface; }
  void show_error_dialog(const QString&, const QString& title, const QString& message) override {
    error_dialogs << title + QStringLiteral(": ") + message;
    error_dialog_threads.push_back(QThread::currentThread());
  }
  LogonStartup* logon_startup() override { return startup ? startup : &sim_startup; }
  QString program_path() const override { return program; }
  QString program_folder() const override { return folder; }
  QString set_tunnel_kick_enabled(bool enabled) override {
    hot_key_calls << QStringLiteral("enabled %1").arg(enabled);
    return enabled ? hot_key_refusal : QString();
  }
  void set_tunnel_kick_key_sequence(int key_code, int modifiers) override {
    hot_key_calls << QStringLiteral("keys %1 %2").arg(key_code, 0, 16).arg(modifiers, 0, 16);
  }
  void pause_connectivity_check(int ms) override { pauses.push_back(ms); }
  NetworkResetRunner* make_network_reset(QObject* parent) override {
    reset = new ScriptedNetworkReset(parent);
    return reset;
  }

  // The effective driver: the stored choice when available, else the other one.
  std::optional<DivertDriver> effective() const {
    const auto chosen = divert_driver_from_text(disk.packet_redirection.method2.value());
    const DivertDriver preferred = chosen ? *chosen : DivertDriver::NetFilterSdk;
    if (is_divert_driver_available(preferred)) return preferred;
    const DivertDriver other = preferred == DivertDriver::WinpkFilter ? DivertDriver::NetFilterSdk
                                                                      : DivertDriver::WinpkFilter;
    if (is_divert_driver_available(other)) return other;
    return std::nullopt;
  }

  QTemporaryDir dir;
  QString open_error;
  mutable DiskStorage disk;
  std::shared_ptr<ClientBase> host;
  bool packet_filter_available = true;
  bool flow_filter_available = true;
  bool proxy = false;
  bool device_opens = false;
  bool reboot_required = false;
  bool mark_reboot_answer = false;
  bool restart_starts = true;
  QString program = QStringLiteral("/opt/velquor/Velquor");
  QString folder = QStringLiteral("/opt/velquor");
  LogonStartup* startup = nullptr;
  SimLogonStartup sim_startup;
  SimDriverInstaller installer;
  ErrorInterface error_interface;
  ScriptedNetworkReset* reset = nullptr;

  std::vector<DivertDriver> announced;
  int proxy_restarts = 0;
  int computer_restarts = 0;
  QStringList error_dialogs;
  std::vector<QThread*> error_dialog_threads;
  QStringList hot_key_calls;
  // What the shortcut's bind answers when switched on (empty: bound).
  QString hot_key_refusal;
  std::vector<int> pauses;
};
