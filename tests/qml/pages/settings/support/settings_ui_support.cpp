// What the general settings suite needs beyond the shell's helpers: the simulated platform's
// start-up entries, command runner, driver installer and restart (what they were asked, and the
// answers a case scripts), the ping protocols the routing library reads, the settings
// database held busy for a while, and the usage events the page reported.
#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "client/app/client_context.h"
#include "client/app/velquor_app.h"
#include "client/capture/divert_driver_detection.h"
#include "client/http/track_manager.h"
#include "client/netenv/network_order_keeper.h"
#include "client/platform/linux/xdg_autostart.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_driver_installer.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "client/platform/sim/sim_logon_startup.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/settings/data_folder.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

ClientContext* context() {
  ProgramUnderTest* program = program_under_test();
  return program ? &program->context() : nullptr;
}

class SettingsTest : public QObject {
  Q_OBJECT

 public:
  SettingsTest() {
    TrackManager::setObserver([this](TrackReasons::Event event, const QVariantMap&) {
      events_.append(static_cast<int>(event));
    });
  }
  ~SettingsTest() override {
    useDesktopAutostart(false);
    TrackManager::setObserver({});
    if (busy_.joinable()) busy_.join();
  }

  // The usage events reported so far, in order.
  Q_INVOKABLE QVariantList trackedEvents() const { return events_; }
  Q_INVOKABLE void clearTrackedEvents() { events_.clear(); }

  // The start-up entries refuse every change while `refuse` is set.
  Q_INVOKABLE void refuseStartupEntries(bool refuse) {
    if (auto* startup = sim<SimLogonStartup>(&Platform::logon_startup))
      startup->refuse_writes = refuse;
  }

  // The program's start-up entry becomes this desktop's autostart entry, in a folder of the
  // suite's own (true), or the simulated one again (false).
  Q_INVOKABLE void useDesktopAutostart(bool desktop) {
    ClientContext* ctx = context();
    if (!ctx) return;
    std::unique_ptr<LogonStartup>& startup = ctx->platform().logon_startup;
    if (desktop && !simulatedStartup_) {
      simulatedStartup_ = std::move(startup);
      startup = std::make_unique<XdgAutostart>(autostartFolder_.path());
    } else if (!desktop && simulatedStartup_) {
      startup = std::move(simulatedStartup_);
    }
  }
  // Sets `key` of the program's autostart entry to `value` in its file, as the desktop's
  // start-up tools switch an entry off; false without an entry.
  Q_INVOKABLE bool setAutostartEntryKey(const QString& key, const QString& value) {
    QFile file(
        XdgAutostart(autostartFolder_.path()).entry_path(QCoreApplication::applicationName()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    file.close();
    const QString line = key + QLatin1Char('=') + value;
    bool replaced = false;
    for (QString& each : lines) {
      if (!each.startsWith(key + QLatin1Char('='))) continue;
      each = line;
      replaced = true;
    }
    if (!replaced) lines.append(line);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) > 0;
  }

  // The commands run so far, each as its program and arguments joined by blanks.
  Q_INVOKABLE QStringList commands() const {
    QStringList list;
    if (auto* runner = sim<SimCommandRunner>(&Platform::command_runner)) {
      for (const auto& call : runner->calls())
        list.append((QStringList{call.program} + call.arguments).join(QLatin1Char(' ')));
    }
    return list;
  }
  // Every later run of `program` ends with `exitCode`, having written `said` to its standard
  // error.
  Q_INVOKABLE void scriptCommand(const QString& program, int exitCode, const QString& said = {}) {
    auto* runner = sim<SimCommandRunner>(&Platform::command_runner);
    if (!runner) return;
    CommandResult result;
    result.started = true;
    result.finished = true;
    result.exit_code = exitCode;
    result.standard_error = said.toUtf8();
    runner->script(program, result);
  }

  // Every later run of `program` cannot start: it is not installed.
  Q_INVOKABLE void scriptMissingCommand(const QString& program) {
    auto* runner = sim<SimCommandRunner>(&Platform::command_runner);
    if (!runner) return;
    CommandResult result;
    result.error = QStringLiteral("execve: No such file or directory");
    runner->script(program, result);
  }

  // Runs of `program` wait while it is held, as a program that does not answer.
  Q_INVOKABLE void holdCommand(const QString& program, bool held) {
    if (auto* runner = sim<SimCommandRunner>(&Platform::command_runner))
      runner->hold(program, held);
  }

  // The packet-filter driver's installer ends with `exitCode`; the installations asked for.
  Q_INVOKABLE void scriptDriverInstaller(int exitCode) {
    if (auto* installer = sim<SimDriverInstaller>(&Platform::driver_installer)) {
      std::lock_guard lock(installer->mutex);
      installer->result.exit_code = exitCode;
    }
  }
  Q_INVOKABLE int driverInstallations() const {
    auto* installer = sim<SimDriverInstaller>(&Platform::driver_installer);
    if (!installer) return -1;
    std::lock_guard lock(installer->mutex);
    return static_cast<int>(installer->calls.size());
  }

  Q_INVOKABLE int restartRequests() const {
    auto* restart = sim<SimSystemRestart>(&Platform::system_restart);
    return restart ? static_cast<int>(restart->recorded.count(QStringLiteral("restart"))) : -1;
  }

  // Which windows the simulated hot keys are caught in: "every_window", "x11_windows" (a
  // Wayland session) or "none".
  Q_INVOKABLE void setHotKeyReach(const QString& reach) {
    auto* keys = sim<SimGlobalHotKeys>(&Platform::global_hot_keys);
    if (!keys) return;
    keys->reach_answer = reach == QLatin1String("x11_windows") ? GlobalHotKeys::Reach::x11_windows
                         : reach == QLatin1String("none")      ? GlobalHotKeys::Reach::none
                                                               : GlobalHotKeys::Reach::every_window;
  }

  // The network order an earlier run gave the first interface, whose helper has ended: the
  // record names the interface and the metric, which its routes still have, and no one here
  // knows what they had before (an interface of its own where the simulated network has none).
  // Its name.
  Q_INVOKABLE QString leaveAnEarlierRunsOrder(int metric) {
    ClientContext* ctx = context();
    auto* tables = sim<SimNetworkTables>(&Platform::network_tables);
    if (!ctx || !ctx->network_order() || !tables) return {};
    interfacesBefore_ = tables->interfaces();
    if (interfacesBefore_.empty()) {
      SystemInterface uplink;
      uplink.index = 2;
      uplink.name = QStringLiteral("eth0");
      tables->setInterfaces({uplink});
    }
    const SystemInterface first = tables->interfaces().front();
    QString error;
    tables->interfaceMetrics(metricsBefore_, error);
    // The system's own metric of a wired link where the tables had none.
    if (!metricsBefore_.contains(first.index)) metricsBefore_.insert(first.index, 100);
    QHash<int, int> metrics = metricsBefore_;
    metrics.insert(first.index, metric);
    tables->setMetrics(metrics);
    ctx->network_order()->noteInterface(first.name, metric, metricsBefore_.value(first.index));
    return first.name;
  }
  // This run's order gives the interface of leaveAnEarlierRunsOrder `metric`, as the
  // multi-internet priorities give it, off the window's thread: these tables know what it had
  // before (the earlier order). orderChange() tells the outcome: -1 while under way, else 0 or 1.
  Q_INVOKABLE void changeTheOrderAgain(int metric) {
    ClientContext* ctx = context();
    auto* tables = sim<SimNetworkTables>(&Platform::network_tables);
    NetworkOrderKeeper* keeper = ctx ? ctx->network_order() : nullptr;
    if (!keeper || !tables || tables->interfaces().empty()) {
      orderChange_ = {};
      return;
    }
    const SystemInterface first = tables->interfaces().front();
    orderChange_ = std::async(std::launch::async, [tables, keeper, first, metric] {
                     QHash<int, int> metrics;
                     QString error;
                     if (!tables->interfaceMetrics(metrics, error)) return false;
                     const int before = metrics.value(first.index);
                     if (!tables->setInterfaceMetric(first.index, metric, error)) return false;
                     keeper->noteInterface(first.name, metric, before);
                     return true;
                   }).share();
  }
  Q_INVOKABLE int orderChange() const {
    if (!orderChange_.valid()) return 0;
    if (orderChange_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return -1;
    return orderChange_.get() ? 1 : 0;
  }
  // Whether the record of the order the network reset gives back is there.
  Q_INVOKABLE bool orderRecorded() const {
    return QFile::exists(data_folder().filePath(QStringLiteral("network-order.json")));
  }
  // The interfaces' own metrics again, as after a restart of the connection.
  Q_INVOKABLE void restartTheConnections() {
    if (auto* tables = sim<SimNetworkTables>(&Platform::network_tables)) {
      tables->setMetrics(metricsBefore_);
      tables->setInterfaces(interfacesBefore_);
    }
  }

  // The settings database refuses every write into `table` (a full disk, a damaged file); false
  // lets them through again. Whether it took the change.
  Q_INVOKABLE bool refuseSettingsWrites(const QString& table, bool refuse) {
    ClientContext* ctx = context();
    if (!ctx || !ctx->storage()) return false;
    auto database = ctx->storage()->database.lock();
    QSqlQuery query(*database);
    for (const char* event : {"UPDATE", "INSERT"}) {
      const QString name = QStringLiteral("refuse_%1_%2").arg(table, QLatin1String(event));
      const QString statement =
          refuse ? QStringLiteral(
                       "CREATE TRIGGER IF NOT EXISTS %1 BEFORE %2 ON %3 BEGIN SELECT "
                       "RAISE(ABORT, 'refused'); END")
                       .arg(name, QLatin1String(event), table)
                 : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name);
      if (!query.exec(statement)) return false;
    }
    return true;
  }

  // Every hot key refused, as where another client of the X server holds the keys.
  Q_INVOKABLE void refuseHotKeys(bool refuse) {
    auto* keys = sim<SimGlobalHotKeys>(&Platform::global_hot_keys);
    if (keys) keys->refuse_every = refuse ? GlobalHotKeys::kAlreadyRegistered : 0;
  }

  // The codes the routing library reads for the upper and lower ping protocols.
  Q_INVOKABLE int libraryUpperProtocols() const {
    return static_cast<int>(libvelquor::UpperPingProtocols::m_user_protocols.load());
  }
  Q_INVOKABLE int libraryLowerProtocols() const {
    return static_cast<int>(libvelquor::LowerPingProtocols::m_user_protocols.load());
  }

  // Holds the settings database for `ms` on a thread of its own: every write waits meanwhile,
  // as on a slow disk.
  // The drivers the simulated system has, found again as at the program's start, and what it
  // says keeps process routing from it ("not_installed", "no_cgroup2", else unknown).
  Q_INVOKABLE void setDrivers(bool packetFilter, bool flowFilter, const QString& flowMissing) {
    auto* probes = sim<SimDivertDriverProbes>(&Platform::divert_driver_probes);
    if (!probes) return;
    probes->packet_filter_device = packetFilter;
    probes->flow_filter_installed = flowFilter;
    probes->flow_filter_running = flowFilter;
    probes->flow_filter_missing =
        flowMissing == QLatin1String("not_installed") ? HelperAbsence::not_installed
        : flowMissing == QLatin1String("no_cgroup2")  ? HelperAbsence::no_cgroup2
                                                      : HelperAbsence::unknown;
    forget_divert_driver_detection_for_testing();
    detect_divert_drivers(*probes, [] { return false; });
  }

  // What the simulated system says keeps packet capture from it.
  Q_INVOKABLE void setPacketFilterMissing(const QString& reason) {
    if (auto* probes = sim<SimDivertDriverProbes>(&Platform::divert_driver_probes))
      probes->set_packet_filter_missing(reason.toStdString());
  }

  Q_INVOKABLE void holdSettingsDatabase(int ms) {
    ClientContext* ctx = context();
    if (!ctx || !ctx->storage()) return;
    if (busy_.joinable()) busy_.join();
    std::mutex& mutex = ctx->storage()->database.mutex();
    std::promise<void> held;
    auto locked = held.get_future();
    busy_ = std::thread([&mutex, ms, held = std::move(held)]() mutable {
      std::lock_guard lock(mutex);
      held.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    });
    locked.wait();
  }

 private:
  template <typename Sim, typename Member>
  static Sim* sim(Member member) {
    ClientContext* ctx = context();
    return ctx ? dynamic_cast<Sim*>((ctx->platform().*member).get()) : nullptr;
  }

  std::thread busy_;
  QVariantList events_;
  QHash<int, int> metricsBefore_;
  std::vector<SystemInterface> interfacesBefore_;
  std::shared_future<bool> orderChange_;
  QTemporaryDir autostartFolder_;
  std::unique_ptr<LogonStartup> simulatedStartup_;
};

void registerSettingsTestTypes() {
  qmlRegisterSingletonType<SettingsTest>(
      "SettingsTest", 1, 0, "SettingsTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new SettingsTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSettingsTestTypes)

#include "settings_ui_support.moc"
