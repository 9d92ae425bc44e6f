#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "client/capture/divert_driver.h"
#include "client/platform/global_hot_keys.h"

class ClientBase;
class DiskStorage;
class DriverInstaller;
class ErrorInterface;
class LogonStartup;
class NetworkResetRunner;

// What the general settings read of the running program and ask of it. The application object
// implements it; every answer here is the neutral one of a program without those services, which
// is what tests start from. Emits proxy_started whenever the proxy has started on a driver.
class GeneralSettingsEnvironment : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The settings database; null when it is not open.
  virtual DiskStorage* storage() const { return nullptr; }
  // The routing-library host; empty when none runs.
  virtual std::shared_ptr<ClientBase> client_base() const { return {}; }

  // The effective packet-redirection driver (it may rewrite the stored choice to the fallback
  // and announce it); none when neither driver is available.
  virtual std::optional<DivertDriver> divert_driver() { return std::nullopt; }
  virtual bool is_divert_driver_available(DivertDriver driver) const {
    (void)driver;
    return false;
  }
  // Why `driver` cannot be used, in words for the user (what the system lacks); empty where the
  // system's own words ("driver is not available") are all there is to say.
  virtual QString divert_driver_refusal(DivertDriver driver) {
    (void)driver;
    return {};
  }
  // Announces the effective driver to the program.
  virtual void divert_driver_changed(DivertDriver driver) { (void)driver; }
  // Whether the proxy exists; restarts it on the effective driver.
  virtual bool proxy_exists() const { return false; }
  virtual void restart_proxy() {}
  // The packet-filter driver's device opens (without regard to a pending restart).
  virtual bool packet_filter_driver_opens() { return false; }
  // A restart of the computer is pending; marks one (false when the marker did not start).
  virtual bool is_reboot_required() { return false; }
  virtual bool mark_reboot_required() { return false; }
  // Restarts the computer without waiting for the system's answer; `done` hears whether the
  // restart started (where it did not, the user has been told why). Never called after the
  // controller that asked is gone.
  virtual void restart_computer(QObject* context, std::function<void(bool started)> done) {
    (void)context;
    if (done) done(false);
  }
  virtual DriverInstaller* driver_installer() { return nullptr; }

  // The dialog channel; null without a user interface.
  virtual ErrorInterface* errors() { return nullptr; }
  // Logs and shows an error dialog. GUI thread.
  // `name`: the dialog's fixed name, given at each call.
  virtual void show_error_dialog(const QString& name, const QString& title,
                                 const QString& message) {
    (void)name;
    (void)title;
    (void)message;
  }

  // The entries started at the user's logon; null where the system has none.
  virtual LogonStartup* logon_startup() { return nullptr; }
  // The program started at logon and its folder (absolute paths).
  virtual QString program_path() const;
  virtual QString program_folder() const;

  // The tunnel kick's hot key, when one exists (after login). GUI thread.
  // Switches the restart shortcut; why its key is not bound where switched on (empty: bound, or
  // off).
  virtual QString set_tunnel_kick_enabled(bool enabled) {
    (void)enabled;
    return {};
  }
  virtual void set_tunnel_kick_key_sequence(int key_code, int modifiers) {
    (void)key_code;
    (void)modifiers;
  }

  // Which windows the system-wide hot keys are caught in. The neutral answer: none.
  virtual GlobalHotKeys::Reach hot_key_reach() const { return GlobalHotKeys::Reach::none; }

  // Pauses the periodic connectivity check of the network interfaces for `ms`.
  virtual void pause_connectivity_check(int ms) { (void)ms; }
  // A new runner of the network reset, owned by `parent`. The neutral one reports that the reset
  // is not available.
  virtual NetworkResetRunner* make_network_reset(QObject* parent);

 signals:
  void proxy_started(DivertDriver driver);
};
