/*
 * Backs the general settings with properties over stored values and runs the actions that take
 * more than storing: the start-up entry, the driver installation, the packet redirection method
 * and the network reset. A plain setter only writes its setting; the change signal comes back
 * through the handlers that announceSettingChanges connects. Without storage, getters over stored
 * settings answer with fixed values and nothing is stored. The driver installation and the reread
 * of the start-up entry run on pool threads, report through future watchers, and are waited for in
 * the destructor.
 */
#include "client/system/general_settings_controller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <string>

#include "client/common/job_waits.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/log/log.h"
#include "client/platform/driver_installer.h"
#include "client/platform/logon_startup.h"
#include "client/routing/ping_protocols.h"
#include "client/settings/disk_storage.h"
#include "client/system/general_settings_environment.h"
#include "client/system/network_reset_runner.h"
#include "client/ui/dialog_callback.h"
#include "client/ui/error_interface.h"

namespace {

// The installer of the packet-filter driver and its driver package, beside the program.
constexpr char kInstallerName[] = "snetcfg.exe";
constexpr char kDriverPackage[] = "drivers/ndvlquor_lwf.inf";

// Both "low" and an unknown text return 0, so the caller has to look at `ok` to tell them apart.
int accuracy_from_text(const QString& text, bool* ok) {
  *ok = true;
  if (text == QLatin1String("low")) return 0;
  if (text == QLatin1String("medium")) return 50;
  if (text == QLatin1String("high")) return 100;
  *ok = false;
  return 0;
}

// Whether the start-up entry `name` is on; none (and logged) when the system cannot say.
std::optional<bool> read_autostart(LogonStartup* startup, const QString& name) {
  // Without a LogonStartup the answer is a definite "off"; only an exception gives no answer.
  // Callers treat the two differently: the first may be cached, the second may not.
  try {
    return startup && startup->is_enabled(name);
  } catch (const std::exception& e) {
    if (log_exists())
      log_error(std::string("[GeneralSettings] Cannot read autostart: ") + e.what());
    return std::nullopt;
  }
}

// Every number other than 0 and 50 reads as "high", so a stored 75 is shown as "high" as well.
QString accuracy_to_text(int stored) {
  if (stored == 0) return QStringLiteral("low");
  if (stored == 50) return QStringLiteral("medium");
  return QStringLiteral("high");
}

}  // namespace

GeneralSettingsController::GeneralSettingsController(GeneralSettingsEnvironment& environment,
                                                     QObject* parent)
    : AsyncController(parent), environment_(environment) {
  resetNetworkConfig_ = environment_.make_network_reset(this);
  storage_ = environment_.storage();
  if (storage_) announceSettingChanges(*storage_);
  connect(&environment_, &GeneralSettingsEnvironment::proxy_started, this,
          &GeneralSettingsController::onProxyStarted);
  setNdisInstalled(environment_.packet_filter_driver_opens());
  // Uses the value that the line above has just set: a pending reboot counts only while the driver
  // opens.
  setNdisRequiresReboot(environment_.is_reboot_required() && ndisInstalled_);
  // With direct connections the runner's signals leave as this controller's own signals in the
  // thread that emitted them, before the runner's emit returns.
  connect(resetNetworkConfig_, &NetworkResetRunner::success, this,
          &GeneralSettingsController::networkResetSuccess, Qt::DirectConnection);
  connect(resetNetworkConfig_, &NetworkResetRunner::error, this,
          &GeneralSettingsController::networkResetError, Qt::DirectConnection);
  connect(resetNetworkConfig_, &NetworkResetRunner::step_changed, this,
          &GeneralSettingsController::networkResetProgress, Qt::DirectConnection);
}

// Every property over a setting announces the setting's changes, whoever wrote them, once each
// and never for a write that failed; in the GUI thread.
void GeneralSettingsController::announceSettingChanges(DiskStorage& storage) {
  // The lambda is generic because the settings hold different types. It serves properties that
  // announce the stored value as it is; those that convert it have handlers of their own further
  // down.
  const auto relay = [this](auto& setting, auto signal) { relay_changes(setting, this, signal); };
  relay(storage.general.activate_when_start, &GeneralSettingsController::activateWhenStartChanged);
  relay(storage.general.minimize_on_close, &GeneralSettingsController::minimizeVelquorChanged);
  relay(storage.general.display_notifications,
        &GeneralSettingsController::displayNotificationChanged);
  relay(storage.general.server_unavailable_alerts,
        &GeneralSettingsController::serverUnavailableAlertsChanged);
  relay(storage.general.enable_high_dpi, &GeneralSettingsController::enableHighDPIChanged);
  relay(storage.routes.realtime_optimization,
        &GeneralSettingsController::realTimeOptimizationChanged);
  relay(storage.routes.smart_optimization2, &GeneralSettingsController::smartOptimizationChanged);
  relay(storage.routes.high_qos, &GeneralSettingsController::enableHighPriorityQoSChanged);
  relay(storage.routes.dual_bridge, &GeneralSettingsController::allowDualRoutesChanged);
  relay(storage.routes.high_udp_ports, &GeneralSettingsController::enableHighUdpPortsChanged);
  relay(storage.packet_redirection.method2,
        &GeneralSettingsController::packetRedirectionMethodChanged);
  relay(storage.tunnel_kick.is_enabled, &GeneralSettingsController::hotkeyToStopChanged);
  // The setting holds a number and the property a text, so a stored 50 is announced as "medium".
  storage.routes.optimization_accuracy.on_changed(
      this, [this](int value) { emit accuracyInRouteChanged(accuracy_to_text(value)); });
  // The stored text passed in is ignored: the getter is asked instead, so that the signal carries
  // the same converted name a reader of the property gets.
  storage.routes.upper_ping_protocols.on_changed(this, [this](const QString&) {
    emit upperProtocolForRoutesChanged(upperProtocolForRoutes());
  });
  storage.routes.lower_ping_protocols.on_changed(this, [this](const QString&) {
    emit lowerProtocolForRoutesChanged(lowerProtocolForRoutes());
  });
  // The test is the getter's: 0 is announced as true and any other number as false.
  storage.general.new_feature_id.on_changed(
      this, [this](int value) { emit newFeatureAvailableChanged(value == 0); });
  // One combination in two settings: their changes of one turn of the event loop are announced
  // together, once, with the combination they make.
  const auto combination_changed = [this](int) {
    // Say key 0x51 with modifiers 0x06000000 becomes key 0x52 with 0x04000000. Announcing right
    // after the key was written would give 0x06000052, a combination nobody chose. So the first
    // change queues one call, the second finds the flag set and leaves, and the queued call reads
    // both settings when both are written.
    if (hotkeyAnnouncementPending_) return;
    hotkeyAnnouncementPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Cleared before the signal, so that a listener that changes the combination again gets
          // a new announcement queued.
          hotkeyAnnouncementPending_ = false;
          emit hotkeyToStopAllConnectionsChanged(hotkeyToStopAllConnections());
        },
        Qt::QueuedConnection);
  };
  storage.tunnel_kick.key_code.on_changed(this, combination_changed);
  storage.tunnel_kick.modifiers.on_changed(this, combination_changed);
}

GeneralSettingsController::~GeneralSettingsController() {
  waitForPendingWrites();
  // The running jobs hold plain pointers taken from the environment. Waiting here ensures that
  // neither job outlives the controller.
  if (installWatcher_) wait_for_job(installWatcher_->future());
  if (autostartReader_) wait_for_job(autostartReader_->future());
}

// --- getters ------------------------------------------------------------------------------------

bool GeneralSettingsController::startAutomatically() {
  {
    // The lock covers only the look at the cache. It is released before the system is asked, so a
    // slow read does not hold up other users of the mutex.
    QMutexLocker locker(&autostartMutex_);
    if (cachedStartAutomatically_) return *cachedStartAutomatically_;
  }
  const std::optional<bool> read =
      read_autostart(environment_.logon_startup(), QCoreApplication::applicationName());
  // Not cached when unreadable: the next read asks again.
  if (!read) return false;
  const bool enabled = *read;
  {
    QMutexLocker locker(&autostartMutex_);
    cachedStartAutomatically_ = enabled;
  }
  if (log_exists()) log_debug_format(make_log_format("[GeneralSettings] autostart=%1%") % enabled);
  return enabled;
}

void GeneralSettingsController::rereadStartAutomatically() {
  // The watcher's pointer doubles as the busy mark: a second call during a read does nothing.
  if (autostartReader_) return;
  // Pointer and name are fetched here and copied into the job, so the pool thread does not touch
  // the controller.
  LogonStartup* startup = environment_.logon_startup();
  const QString name = QCoreApplication::applicationName();
  // The number of successful writes before the read begins. If it is 4 here and 5 when the result
  // arrives, setStartAutomatically ran in between and the result is dropped.
  const int writes = autostartWrites_.load();
  autostartReader_ = new QFutureWatcher<std::optional<bool>>(this);
  connect(autostartReader_, &QFutureWatcher<std::optional<bool>>::finished, this, [this, writes] {
    const std::optional<bool> enabled = autostartReader_->result();
    // Deleted later, not at once, because this code runs inside a signal of that same watcher.
    autostartReader_->deleteLater();
    autostartReader_ = nullptr;
    bool changed = false;
    {
      QMutexLocker locker(&autostartMutex_);
      // A change the user made meanwhile is newer than what was read.
      if (!enabled || writes != autostartWrites_.load()) return;
      // An empty cache differs from a read "off" too, so the very first answer is announced even
      // when it is false.
      changed = cachedStartAutomatically_ != enabled;
      cachedStartAutomatically_ = enabled;
    }
    // Emitted after the lock is released: a listener may call startAutomatically, which takes the
    // same mutex and would wait for itself.
    if (changed) emit startAutomaticallyChanged(*enabled);
  });
  // Set after the connection is made, so that the end of a quick job is not missed.
  autostartReader_->setFuture(
      QtConcurrent::run([startup, name] { return read_autostart(startup, name); }));
}

bool GeneralSettingsController::activateWhenStart() const {
  return storage_ ? storage_->general.activate_when_start.value() : true;
}
bool GeneralSettingsController::minimizeVelquor() const {
  return storage_ ? storage_->general.minimize_on_close.value() : true;
}
bool GeneralSettingsController::displayNotification() const {
  return storage_ ? storage_->general.display_notifications.value() : false;
}
bool GeneralSettingsController::serverUnavailableAlerts() const {
  return storage_ ? storage_->general.server_unavailable_alerts.value() : true;
}
bool GeneralSettingsController::enableHighDPI() const {
  return storage_ ? storage_->general.enable_high_dpi.value() : false;
}
bool GeneralSettingsController::realTimeOptimization() const {
  return storage_ ? storage_->routes.realtime_optimization.value() : false;
}
bool GeneralSettingsController::smartOptimization() const {
  return storage_ ? storage_->routes.smart_optimization2.value() : true;
}
bool GeneralSettingsController::enableHighPriorityQoS() const {
  return storage_ ? storage_->routes.high_qos.value() : true;
}
bool GeneralSettingsController::allowDualRoutes() const {
  return storage_ ? storage_->routes.dual_bridge.value() : true;
}
bool GeneralSettingsController::enableHighUdpPorts() const {
  return storage_ ? storage_->routes.high_udp_ports.value() : true;
}
QString GeneralSettingsController::accuracyInRoute() const {
  return accuracy_to_text(storage_ ? storage_->routes.optimization_accuracy.value() : 100);
}
QString GeneralSettingsController::upperProtocolForRoutes() const {
  // The stored text goes through the parser and back, so callers get a name the converter produces
  // and not whatever text was stored.
  const QString stored = storage_ ? storage_->routes.upper_ping_protocols.value() : QString();
  return upper_ping_protocol_to_string(upper_ping_protocol_from_string(stored));
}
QString GeneralSettingsController::lowerProtocolForRoutes() const {
  const QString stored = storage_ ? storage_->routes.lower_ping_protocols.value() : QString();
  return lower_ping_protocol_to_string(lower_ping_protocol_from_string(stored));
}
QString GeneralSettingsController::packetRedirectionMethod() const {
  return storage_ ? storage_->packet_redirection.method2.value() : QStringLiteral("auto");
}
bool GeneralSettingsController::hotkeyToStop() const {
  return storage_ ? storage_->tunnel_kick.is_enabled.value() : false;
}
int GeneralSettingsController::hotkeyToStopAllConnections() const {
  // Has the form the line below builds: key 0x51 joined with modifiers 0x06000000.
  if (!storage_) return 0x06000051;
  return storage_->tunnel_kick.key_code.value() | storage_->tunnel_kick.modifiers.value();
}
bool GeneralSettingsController::newFeatureAvailable() const {
  return storage_ ? storage_->general.new_feature_id.value() == 0 : true;
}

// --- plain setters ------------------------------------------------------------------------------

void GeneralSettingsController::setActivateWhenStart(bool val) {
  if (storage_) storage_->general.activate_when_start.set_value(val);
}
void GeneralSettingsController::setMinimizeVelquor(bool val) {
  if (storage_) storage_->general.minimize_on_close.set_value(val);
}
void GeneralSettingsController::setDisplayNotification(bool val) {
  if (storage_) storage_->general.display_notifications.set_value(val);
}
void GeneralSettingsController::setServerUnavailableAlerts(bool val) {
  if (storage_) storage_->general.server_unavailable_alerts.set_value(val);
}

void GeneralSettingsController::setEnableHighDPI(bool val) {
  // Qt 6 always scales; the two attributes (20, 13) are kept for what reads them.
  QCoreApplication::setAttribute(static_cast<Qt::ApplicationAttribute>(20), val);
  QCoreApplication::setAttribute(static_cast<Qt::ApplicationAttribute>(13), val);
  // The Floor policy rounds a fractional scale factor down, so 1.5 becomes 1.
  if (val) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  }
  if (storage_) storage_->general.enable_high_dpi.set_value(val);
}

// The setting is stored whatever comes of applying it. The environment is called on the main
// thread, and its return value reaches listeners only through hotkeyToStopApplied.
void GeneralSettingsController::setHotkeyToStop(bool val) {
  if (storage_) storage_->tunnel_kick.is_enabled.set_value(val);
  GeneralSettingsEnvironment* environment = &environment_;
  invoke_on_main_thread(this, [this, environment, val] {
    emit hotkeyToStopApplied(val, environment->set_tunnel_kick_enabled(val));
  });
}

void GeneralSettingsController::setHotkeyToStopAllConnections(int val) {
  // The two masks split the combined number into the parts that hotkeyToStopAllConnections joins
  // again.
  const int key = val & kKeyMask;
  const int modifiers = static_cast<int>(static_cast<unsigned>(val) & kModifierMask);
  if (storage_) {
    storage_->tunnel_kick.key_code.set_value(key);
    storage_->tunnel_kick.modifiers.set_value(modifiers);
  }
  GeneralSettingsEnvironment* environment = &environment_;
  // Key and modifiers are copied into the call, so it applies this choice even if the settings
  // change before it runs.
  invoke_on_main_thread(this, [environment, key, modifiers] {
    environment->set_tunnel_kick_key_sequence(key, modifiers);
  });
}

QString GeneralSettingsController::hotkeyReach() const {
  switch (environment_.hot_key_reach()) {
    case GlobalHotKeys::Reach::every_window:
      return QStringLiteral("everywhere");
    case GlobalHotKeys::Reach::x11_windows:
      return QStringLiteral("x11Windows");
    // Leaves the switch for the shared return, so a value without a case also reads as "nowhere".
    case GlobalHotKeys::Reach::none:
      break;
  }
  return QStringLiteral("nowhere");
}

void GeneralSettingsController::setNewFeatureAvailable(bool val) {
  // The reverse of the getter's test: true is stored as 0 and false as 1.
  if (storage_) storage_->general.new_feature_id.set_value(val ? 0 : 1);
}

// --- routing options ----------------------------------------------------------------------------
// The routing library reads some of these; the program's binding of those settings hands every
// change to it (library_settings_binding in the program's wiring).

void GeneralSettingsController::setAllowDualRoutes(bool val) {
  if (storage_) storage_->routes.dual_bridge.set_value(val);
}
void GeneralSettingsController::setEnableHighPriorityQoS(bool val) {
  if (storage_) storage_->routes.high_qos.set_value(val);
}
void GeneralSettingsController::setEnableHighUdpPorts(bool val) {
  if (storage_) storage_->routes.high_udp_ports.set_value(val);
}
void GeneralSettingsController::setRealTimeOptimization(bool val) {
  if (storage_) storage_->routes.realtime_optimization.set_value(val);
}
void GeneralSettingsController::setSmartOptimization(bool val) {
  if (storage_) storage_->routes.smart_optimization2.set_value(val);
}

void GeneralSettingsController::setAccuracyInRoute(QString val) {
  bool ok = false;
  const int stored = accuracy_from_text(val, &ok);
  // An unknown text leaves the setting alone and nothing is announced: "medium" stores 50, while
  // "max" stores nothing.
  if (!ok) return;
  if (storage_) storage_->routes.optimization_accuracy.set_value(stored);
}

void GeneralSettingsController::setUpperProtocolForRoutes(QString val) {
  // Stored as given, without a check; the getter converts it when it is read.
  if (storage_) storage_->routes.upper_ping_protocols.set_value(val);
}

void GeneralSettingsController::setLowerProtocolForRoutes(QString val) {
  if (storage_) storage_->routes.lower_ping_protocols.set_value(val);
}

// --- packet redirection -------------------------------------------------------------------------

void GeneralSettingsController::setPacketRedirectionMethod(QString val) {
  // Taken before anything changes: a refusal shows this driver again, and the end of the method
  // compares the new driver with it.
  const std::optional<DivertDriver> old = environment_.divert_driver();
  // A method that is not there is refused with its reason also where no method is (the user
  // asks for one because none works).
  if (val != QLatin1String("auto")) {
    const std::optional<DivertDriver> driver = divert_driver_from_text(val);
    // A text that names no driver is dropped without a dialog.
    if (!driver) return;
    if (!environment_.is_divert_driver_available(*driver)) {
      // The environment's own reason goes first; the general texts below only fill in for an empty
      // one.
      QString reason = environment_.divert_driver_refusal(*driver);
      if (*driver == DivertDriver::NetFilterSdk) {
        if (reason.isEmpty()) reason = tr("Beta - WFP driver is not available");
      } else if (ndisRequiresReboot_) {
        offerRestartForPacketFilter(val, old);
        return;
      } else if (reason.isEmpty()) {
        reason = tr("Legacy - NDIS driver is not available");
      }
      environment_.show_error_dialog(QStringLiteral("packet-filter-change-refused"),
                                     tr("Cannot change packet redirection method"), reason);
      // The setting was not written, so no change handler will fire. The signal has to be sent
      // explicitly to bring the display back to the driver in force.
      invoke_on_main_thread(this, [this, old] { revertShownMethod(old); });
      return;
    }
  }
  // The checks above have given their reason by now; with no driver in force, nothing is stored.
  if (!old) return;
  if (storage_) storage_->packet_redirection.method2.set_value(val);
  // Asked again after the write, because the answer may now differ. Going from "auto" to the
  // driver that was in force anyway gives equal values: the environment is told of the driver, but
  // the proxy is not restarted.
  const std::optional<DivertDriver> now = environment_.divert_driver();
  if (now) environment_.divert_driver_changed(*now);
  if (environment_.proxy_exists() && now && *now != *old) environment_.restart_proxy();
}

QString GeneralSettingsController::methodRefusal(const QString& method) {
  const std::optional<DivertDriver> driver = divert_driver_from_text(method);
  return driver ? environment_.divert_driver_refusal(*driver) : QString();
}

void GeneralSettingsController::revertShownMethod(std::optional<DivertDriver> old) {
  // Once a restart is accepted, the newly chosen method stays on display. Without a former driver
  // there is nothing to go back to.
  if (restartAccepted_ || !old) return;
  emit packetRedirectionMethodChanged(divert_driver_to_string(*old));
}

void GeneralSettingsController::offerRestartForPacketFilter(const QString& text,
                                                            std::optional<DivertDriver> old) {
  ErrorInterface* errors = environment_.errors();
  // With no way to ask the user, the offer counts as declined.
  if (!errors) {
    revertShownMethod(old);
    return;
  }
  DialogCallback* callback =
      errors->showDialog(QStringLiteral("packet-filter-restart-needed"), tr("Restart needed"),
                         tr("Please restart the system to use the NDIS driver"),
                         kDialogSeverityInfo, tr("Cancel"), tr("Restart"), false, QString());
  if (!callback) return;
  // The method is stored only once the restart is under way: a method stored without it would
  // name a driver that cannot run.
  connect(callback, &DialogCallback::rightButtonClicked, this, [this, text, old] {
    // The restart only reports back later, so the method's text and the former driver travel by
    // value through both callbacks.
    environment_.restart_computer(this, [this, text, old](bool started) {
      if (!started) {
        revertShownMethod(old);
        return;
      }
      // From here on revertShownMethod does nothing, so a later dismissal of the dialog cannot
      // bring the former method back on display.
      restartAccepted_ = true;
      if (storage_) storage_->packet_redirection.method2.set_value(text);
    });
  });
  connect(callback, &DialogCallback::dismissed, this, [this, old] { revertShownMethod(old); });
}

void GeneralSettingsController::onProxyStarted(DivertDriver driver) {
  // Under "auto" the display keeps saying "auto". With a method chosen by name, it shows the
  // driver the proxy really started with, which may not be the stored one; the setting itself is
  // left as it is.
  if (packetRedirectionMethod() == QLatin1String("auto")) return;
  emit packetRedirectionMethodChanged(divert_driver_to_string(driver));
}

bool GeneralSettingsController::installNdisDriver() {
  // The watcher marks a running installation, so only one runs at a time. On false nothing was
  // started and no signal follows.
  if (installWatcher_ || ndisInstalled_) return false;
  const QString folder = environment_.program_folder();
  // The installer and its package are given by full path: nothing is looked up on the search
  // path or against the current folder.
  const QString program = folder + QLatin1Char('/') + QLatin1String(kInstallerName);
  // Each argument is an item of its own, so a program folder with spaces in its path still arrives
  // as one argument.
  const QStringList arguments{QStringLiteral("-v"),
                              QStringLiteral("-l"),
                              folder + QLatin1Char('/') + QLatin1String(kDriverPackage),
                              QStringLiteral("-c"),
                              QStringLiteral("s"),
                              QStringLiteral("-i"),
                              QStringLiteral("nt_ndvlquor")};
  DriverInstaller* installer = environment_.driver_installer();
  installWatcher_ = new QFutureWatcher<CommandResult>(this);
  connect(installWatcher_, &QFutureWatcher<CommandResult>::finished, this, [this] {
    // Copied out first, because onInstallFinished gives up the watcher that holds the result.
    const CommandResult result = installWatcher_->result();
    onInstallFinished(result);
  });
  if (log_exists()) log_debug("[GeneralSettings] Installing the NDIS driver...");
  installWatcher_->setFuture(QtConcurrent::run([installer, program, arguments] {
    // Tested inside the job, so that a missing installer is reported through the same finished
    // handler and signals as a failed run.
    if (!installer) {
      CommandResult result;
      result.error = QStringLiteral("The driver cannot be installed on this system");
      return result;
    }
    return installer->install_packet_filter_driver(program, arguments);
  }));
  emit ndisInstallInProgressChanged(true);
  return true;
}

void GeneralSettingsController::onInstallFinished(const CommandResult& result) {
  if (!installWatcher_) return;
  installWatcher_->deleteLater();
  // Cleared before the signals below: a listener that asks for another installation must not find
  // the old one still marked as running.
  installWatcher_ = nullptr;
  emit ndisInstallInProgressChanged(false);
  // A process that started is logged with both of its output streams, one that did not with the
  // error text.
  const QString output = result.started
                             ? QString::fromUtf8(result.standard_output + result.standard_error)
                             : result.error;
  if (log_exists()) {
    log_debug_format(make_log_format("[GeneralSettings] NDIS installation done [%1%]: %2%") %
                     result.exit_code % output.toStdString());
  }
  // An installer that could not start, or that did not end by itself, failed.
  bool success = false;
  // The exit code counts only for a process that started and ended by itself.
  if (result.started && result.finished && result.exit_code == 0) {
    // The driver is tried again instead of being inferred from the exit code, so `success` can be
    // true while ndisInstalled_ stays false. This has to come before the next line, which marks
    // the reboot as needed only for a driver that opens.
    setNdisInstalled(environment_.packet_filter_driver_opens());
    if (environment_.mark_reboot_required()) setNdisRequiresReboot(ndisInstalled_);
    success = true;
  }
  emit ndisInstallFinished(success);
}

void GeneralSettingsController::setNdisInstalled(bool value) {
  // An unchanged value returns early, so listeners hear only real changes; setNdisRequiresReboot
  // works the same way.
  if (ndisInstalled_ == value) return;
  ndisInstalled_ = value;
  emit ndisInstalledChanged(value);
}

void GeneralSettingsController::setNdisRequiresReboot(bool value) {
  if (ndisRequiresReboot_ == value) return;
  ndisRequiresReboot_ = value;
  emit ndisRequiresRebootChanged(value);
}

// --- start with the system ----------------------------------------------------------------------

void GeneralSettingsController::setStartAutomatically(bool val) {
  const QString name = QCoreApplication::applicationName();
  try {
    LogonStartup* startup = environment_.logon_startup();
    // Thrown so that a missing service takes the same path as a refused change: the message is
    // kept, a dialog is shown, and the cache stays as it was.
    if (!startup) throw std::runtime_error("Start with the system is not available");
    if (val) {
      LogonEntry entry;
      entry.program = environment_.program_path();
      // Passed to the program when the start-up entry launches it.
      entry.arguments = QStringList{QStringLiteral("--minimized")};
      entry.working_directory = environment_.program_folder();
      startup->enable(name, entry);
    } else {
      startup->disable(name);
    }
  } catch (const std::exception& e) {
    // This setter may run on a worker: the dialog is shown from the GUI thread.
    const QString message = QString::fromUtf8(e.what());
    {
      // startupRefusal may be called from another thread while this one writes the text, so both
      // take the mutex.
      QMutexLocker locker(&autostartMutex_);
      startupRefusal_ = message;
    }
    GeneralSettingsEnvironment* environment = &environment_;
    invoke_on_main_thread(this, [environment, message] {
      environment->show_error_dialog(QStringLiteral("startup-entry-refused"),
                                     QStringLiteral("Cannot modify startup"), message);
    });
    emit startAutomaticallyChanged(false);
    return;
  }
  {
    // The cache and the write count change under one lock. rereadStartAutomatically compares the
    // count under the same lock, so it cannot see the new value with the old count and overwrite
    // it.
    QMutexLocker locker(&autostartMutex_);
    cachedStartAutomatically_ = val;
    startupRefusal_.clear();
    ++autostartWrites_;
  }
  // Sent outside the lock, since a listener may read startAutomatically and need the mutex.
  emit startAutomaticallyChanged(val);
}

QString GeneralSettingsController::startupRefusal() const {
  QMutexLocker locker(&autostartMutex_);
  return startupRefusal_;
}

void GeneralSettingsController::enableAutostartByDefault() {
  // The stored mark lets the default be applied once only; without storage there is nowhere to
  // keep it, so nothing is done.
  if (!storage_ || storage_->general.autostart_default_applied.value()) return;
  // Written before the attempt, so that later runs do not switch autostart on again after the user
  // has turned it off.
  storage_->general.autostart_default_applied.set_value(true);
  // Neither an email nor a token stored means a first run. One of them is enough to count as an
  // upgrade, where the existing start-up entry is left alone.
  if (storage_->user.email.value().isEmpty() && storage_->user.jwt_token.value().isEmpty()) {
    if (log_exists()) log_debug("[GeneralSettings] Enabling autostart (first run)");
    setStartAutomatically(true);
    return;
  }
  // Only reads the state, for the log line below; an upgrade changes nothing in the system.
  const bool current = startAutomatically();
  if (log_exists()) {
    log_debug_format(make_log_format("[GeneralSettings] Upgrade detected, keep autostart=%1%") %
                     current);
  }
}

// --- network reset ------------------------------------------------------------------------------

void GeneralSettingsController::resetNetwork() {
  // Paused before the reset starts, so that the pause already holds during its first step.
  environment_.pause_connectivity_check(kResetPauseMs);
  resetNetworkConfig_->start();
}

void GeneralSettingsController::stopResetNetwork() { resetNetworkConfig_->stop(); }

// --- reset slots --------------------------------------------------------------------------------

void GeneralSettingsController::resetProperty(const char* name, const QVariant& value) {
  // Works by property name: an equal value is skipped, and any other goes through the property's
  // own setter with all its effects. Qt does not reject an undeclared name but creates a dynamic
  // property for it, so the names passed below must match the declared ones exactly.
  if (property(name) == value) return;
  setProperty(name, value);
}

void GeneralSettingsController::resetStartAutomatically() {
  // Takes the full setter path, so a reset can write the system's start-up entry and can be
  // refused like a change by the user.
  resetProperty("startAutomatically", true);
}
void GeneralSettingsController::resetActivateWhenStart() {
  resetProperty("activateWhenStart", true);
}
void GeneralSettingsController::resetMinimizeVelquor() { resetProperty("minimizeVelquor", true); }
void GeneralSettingsController::resetDisplayNotification() {
  resetProperty("displayNotification", false);
}
void GeneralSettingsController::resetServerUnavailableAlerts() {
  resetProperty("serverUnavailableAlerts", true);
}
void GeneralSettingsController::resetEnableHighDPI() { resetProperty("enableHighDPI", true); }
void GeneralSettingsController::resetRealTimeOptimization() {
  resetProperty("realTimeOptimization", false);
}
void GeneralSettingsController::resetSmartOptimization() {
  resetProperty("smartOptimization", true);
}
void GeneralSettingsController::resetEnableHighPriorityQoS() {
  resetProperty("enableHighPriorityQoS", true);
}
void GeneralSettingsController::resetAllowDualRoutes() { resetProperty("allowDualRoutes", true); }
void GeneralSettingsController::resetEnableHighUdpPorts() {
  resetProperty("enableHighUdpPorts", true);
}
void GeneralSettingsController::resetAccuracyInRoute() {
  // Given as the property's text, which the setter turns into the stored 100.
  resetProperty("accuracyInRoute", QStringLiteral("high"));
}
void GeneralSettingsController::resetUpperProtocolForRoutes() {
  resetProperty("upperProtocolForRoutes", QStringLiteral("auto"));
}
void GeneralSettingsController::resetLowerProtocolForRoutes() {
  resetProperty("lowerProtocolForRoutes", QStringLiteral("auto"));
}
void GeneralSettingsController::resetPacketRedirectionMethod() {
  // "auto" passes by the driver checks, so this reset shows no refusal, but the proxy may still
  // restart if another driver comes into force.
  resetProperty("packetRedirectionMethod", QStringLiteral("auto"));
}
void GeneralSettingsController::resetHotkeyToStop() { resetProperty("hotkeyToStop", false); }
void GeneralSettingsController::resetHotkeyToStopAllConnections() {
  // 0 splits into key 0 and modifiers 0, so both stored parts are cleared.
  resetProperty("hotkeyToStopAllConnections", 0);
}
void GeneralSettingsController::resetNewFeatureAvailable() {
  // Stores 1, after which the getter reports no new feature.
  resetProperty("newFeatureAvailable", false);
}
