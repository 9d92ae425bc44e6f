// The PC boost page's test bench (QML singleton "BoostTestbench" of module VelquorBoostTest): a
// known state of the simulated system under the program's real controllers and what the tests
// read back of it. Made by the first use in a test file, before the page's controllers are made:
// it resets the stored switches, routine and allow list, gives the simulated system a plain
// machine (game capture on, cores parked as usual, counters on, the prefetch and indexing
// services running, last-access times kept, a balanced power plan, an adapter with
// Energy-Efficient Ethernet on, two network adapters taking their DNS servers automatically,
// 11.5 GB of 15.9 GB in use, a few programs running) and points the DNS optimizer at four DNS
// servers on loopback addresses answering after 0, 55 and 110 ms and never (each delay just
// above its band's lower edge, so that a loaded machine's extra time keeps it in its band).
#include <QtQml/qqml.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QMap>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/http/track_manager.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/linux/desktop_file_indexers.h"
#include "client/platform/linux/ethtool_adapter_eee.h"
#include "client/platform/linux/gnome_key_repeat.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/helper_requests.h"
#include "client/platform/linux/linux_gpu_libraries.h"
#include "client/platform/linux/linux_power_plans.h"
#include "client/platform/linux/linux_system_restart.h"
#include "client/platform/linux/preload_service.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/linux/xkb_filter_keys.h"
#include "client/platform/memory_config_hive.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_adapter_dns.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_input_tweaks.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_power_plans.h"
#include "client/platform/sim/sim_process_priority_classes.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/platform/sim/sim_system_checks.h"
#include "client/platform/sim/sim_system_management.h"
#include "client/platform/sim/sim_system_memory.h"
#include "client/settings/disk_storage.h"
#include "client/shell/app_controller_host.h"
#include "client/system/power_config.h"
#include "client/system/registry_key.h"
#include "client/tweaks/fast_keys.h"
#include "client/tweaks/hive_locations.h"
#include "client/tweaks/process_tweaker.h"
#include "client/tweaks/register_qml_types.h"
#include "client/tweaks/zod_aveva_controller.h"
#include "client/ui/error_interface.h"
#include "client/ui/qml_registration.h"
#include "tests/client/platform/baloo_stand_in.h"
#include "tests/client/platform/logind_stand_in.h"
#include "tests/client/platform/power_profiles_stand_in.h"
#include "tests/client/platform/user_services_stand_in.h"
#include "tests/client/support/loopback_dns_peer.h"
#include "tests/client/tweaks/fake_adapter_eee.h"
#include "tests/qml/support/ui_test_support.h"
#include "tests/support/amdgpu_sysfs_tree.h"
#include "tests/support/helper_session_host.h"
#include "tests/support/systemctl_stand_in.h"

namespace {

using namespace std::chrono_literals;

constexpr quint64 kMiB = 1ull << 20;
constexpr char kNoHelperRunning[] =
    "The helper is not running at /run/user/1000/velquor/helper.socket (No such file or "
    "directory).";
constexpr char kSystemFolder[] = "/sim/Windows/system32";
constexpr char kGameDvr[] = "Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR";
constexpr char kPerflib[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";
constexpr char kCoreParking[] =
    "SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-"
    "47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583";
constexpr char kAdapterClass[] =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\0001";
using hive_location::kMachine;
using hive_location::kUser;

// The system's service control and file-system tools, answering as the real ones do: services
// with a start mode and a running state, and the last-access switch.
struct SystemToolsModel {
  struct Service {
    QString start;
    bool running = false;
  };
  std::mutex mutex;
  QMap<QString, Service> services;
  int lastAccessDisabled = 0;
  // Service names whose "config" the service manager refuses (access denied).
  QStringList refusedConfig;
  // While set, each run waits (as a tool that hangs) until it is cleared and let_go notified; ten
  // seconds at most, a guard against a test that never lets go. `stalled` counts the runs that
  // wait.
  bool stalling = false;
  int stalled = 0;
  std::condition_variable let_go;

  static CommandResult answer(int code, const QString& output = QString()) {
    CommandResult result;
    result.started = true;
    result.finished = true;
    result.exit_code = code;
    result.standard_output = output.toUtf8();
    return result;
  }

  std::optional<CommandResult> run(const QString& program, const QStringList& args) {
    const QString tool = QFileInfo(program).fileName().toLower();
    std::unique_lock lock(mutex);
    if (stalling) {
      ++stalled;
      let_go.wait_for(lock, std::chrono::seconds(10), [this] { return !stalling; });
      --stalled;
    }
    if (tool == QLatin1String("fsutil.exe")) {
      if (args.value(1) == QLatin1String("set")) lastAccessDisabled = args.value(3).toInt();
      return answer(0, QStringLiteral("DisableLastAccess = %1\r\n").arg(lastAccessDisabled));
    }
    if (tool != QLatin1String("sc.exe")) return std::nullopt;
    const QString verb = args.value(0);
    const QString name = args.value(1).toLower();
    if (!services.contains(name)) return answer(1060);
    Service& service = services[name];
    if (verb == QLatin1String("queryex")) {
      return answer(0, QStringLiteral("SERVICE_NAME: %1\r\n        STATE              : %2\r\n")
                           .arg(args.value(1), service.running ? QStringLiteral("4  RUNNING")
                                                               : QStringLiteral("1  STOPPED")));
    }
    if (verb == QLatin1String("stop")) {
      if (!service.running) return answer(1062);
      service.running = false;
      return answer(0);
    }
    if (verb == QLatin1String("config")) {
      if (refusedConfig.contains(name)) return answer(5);
      service.start = args.value(2).section(QLatin1Char('='), 1);
      return answer(0);
    }
    if (verb == QLatin1String("start")) {
      if (service.start == QLatin1String("disabled")) return answer(1058);
      if (service.running) return answer(1056);
      service.running = true;
      return answer(0);
    }
    return answer(87);
  }
};

// The services the program registered, before any bench pointed them elsewhere.
TweaksQmlServices program_services() {
  static const TweaksQmlServices services = QmlServicesSource<TweaksQmlServices>::get();
  return services;
}

class BoostTestbench : public QObject {
  Q_OBJECT
  Q_PROPERTY(int dnsPort READ dnsPort CONSTANT)

 public:
  BoostTestbench() {
    auto* app = qobject_cast<VelquorApp*>(QCoreApplication::instance());
    context_ = app ? app->context() : nullptr;
    if (!context_) qFatal("The bench needs the program under test");
    uiHost_ = app->uiHost();
    startPeers();
    resetSystem();
    resetSettings();
    pointServices();
    TrackManager::setObserver([this](TrackReasons::Event event, const QVariantMap& props) {
      events_.append(QVariantMap{{QStringLiteral("event"), static_cast<int>(event)},
                                 {QStringLiteral("props"), props}});
    });
    connect(&context_->errors(), &ErrorInterface::displayDialog, this,
            [this](const QString&, const QString& title, const QString& message) {
              dialogs_.append(title + QStringLiteral(": ") + message);
              if (lockHiveOnError_) hive().set_read_only(true);
            });
  }
  ~BoostTestbench() override {
    // The stand-ins the services point at go with this bench, and with them this suite's engine;
    // the next suite's engine may make the page's controllers before its own bench (if ever), so
    // they meet the program's services, not objects already freed.
    register_tweaks_qml_types([] { return program_services(); });
    useSimulatedKeyboard();
    // The next suite's program meets the simulated system's graphics libraries again.
    if (gpuLibraries_) platform().gpu_libraries = gpuLibraries_;
    TrackManager::setObserver({});
    if (tools_) commands().respond({});
    onPeerThread([this] { peers_.clear(); });
    peerThread_.quit();
    peerThread_.wait();
  }

  int dnsPort() const { return port_; }

  // --- what the program reported --------------------------------------------------------------

  Q_INVOKABLE QVariantList trackedEvents() const { return events_; }
  Q_INVOKABLE void clearTrackedEvents() { events_.clear(); }
  Q_INVOKABLE QStringList errorDialogs() const { return dialogs_; }
  Q_INVOKABLE void clearErrorDialogs() { dialogs_.clear(); }

  // --- the simulated system's tweaks ----------------------------------------------------------

  // A value of the hive ("machine" or "user" root), -1 when it cannot be read.
  Q_INVOKABLE int hiveDword(const QString& root, const QString& key, const QString& name) {
    RegistryKey reg(hive());
    std::uint32_t value = 0;
    if (!reg.open(root == QLatin1String("user") ? kUser : kMachine, key, false, 0) ||
        !reg.readDword(name, &value)) {
      return -1;
    }
    return static_cast<int>(value);
  }
  Q_INVOKABLE QString hiveString(const QString& root, const QString& key, const QString& name) {
    RegistryKey reg(hive());
    QString value;
    if (!reg.open(root == QLatin1String("user") ? kUser : kMachine, key, false, 0) ||
        !reg.readString(name, &value)) {
      return QString();
    }
    return value;
  }
  Q_INVOKABLE void setHiveReadOnly(bool readOnly) { hive().set_read_only(readOnly); }
  // From the next error dialog on, the hive takes no writes: what a run sets back after a refusal
  // is refused too.
  Q_INVOKABLE void lockHiveOnError(bool lock) { lockHiveOnError_ = lock; }
  // "auto running", "disabled stopped", ... of a service.
  Q_INVOKABLE QString service(const QString& name) {
    std::lock_guard lock(tools_->mutex);
    const auto& s = tools_->services.value(name.toLower());
    return s.start + (s.running ? QStringLiteral(" running") : QStringLiteral(" stopped"));
  }
  Q_INVOKABLE void refuseServiceConfig(const QString& name, bool refused) {
    std::lock_guard lock(tools_->mutex);
    tools_->refusedConfig.removeAll(name.toLower());
    if (refused) tools_->refusedConfig.append(name.toLower());
  }
  // The system's tools wait, as a service manager that does not answer, until let go (`stall`
  // false).
  Q_INVOKABLE void stallTools(bool stall) {
    {
      std::lock_guard lock(tools_->mutex);
      tools_->stalling = stall;
    }
    tools_->let_go.notify_all();
  }
  // How many runs of the tools wait now.
  Q_INVOKABLE int stalledToolRuns() {
    std::lock_guard lock(tools_->mutex);
    return tools_->stalled;
  }
  Q_INVOKABLE int lastAccessDisabled() {
    std::lock_guard lock(tools_->mutex);
    return tools_->lastAccessDisabled;
  }
  Q_INVOKABLE QString activePowerPlan() { return plans().names.value(plans().active); }
  Q_INVOKABLE void refusePowerPlanActivation(bool refused) { plans().refuse_activation = refused; }
  Q_INVOKABLE int timerResolution() {
    std::lock_guard lock(timers().mutex);
    return static_cast<int>(timers().resolution);
  }
  Q_INVOKABLE int keyRepeatMs() {
    std::lock_guard lock(filterKeys().mutex);
    return static_cast<int>(filterKeys().current.repeat_ms);
  }
  Q_INVOKABLE void refuseFilterKeys(bool refused) {
    std::lock_guard lock(filterKeys().mutex);
    filterKeys().set_error = refused ? 5 : 0;
  }
  // The priority class of the background program the tweaks lower ("idle", "normal", ...).
  Q_INVOKABLE QString backgroundProgramPriority() {
    std::lock_guard lock(priorities().mutex);
    switch (priorities().table[kIndexerPid].priority_class) {
      case ProcessPriorityClasses::kIdle:
        return QStringLiteral("idle");
      case ProcessPriorityClasses::kNormal:
        return QStringLiteral("normal");
      default:
        return QStringLiteral("other");
    }
  }
  // A pass of the controller's priority work (it runs every 15 s by itself).
  Q_INVOKABLE void runPriorityPass(QObject* controller) {
    if (auto* boost = qobject_cast<ZodAvevaController*>(controller)) {
      boost->processTweaker()->deprioritize_background_processes();
      boost->processTweaker()->wait_for_work();
    }
  }
  // The adapter restarts the management service was asked for.
  Q_INVOKABLE int adapterRestarts() {
    return static_cast<int>(management().method_calls.filter(QStringLiteral("Disable")).size());
  }
  Q_INVOKABLE void setOverlayEnabled(bool enabled) {
    if (uiHost_) emit uiHost_->overlayEnabledChanged(enabled);
  }
  Q_INVOKABLE void setGameCaptureSettings(bool present) {
    static_cast<SimSystemChecks&>(*platform().system_checks).game_capture_settings = present;
  }

  // --- this system's devices -----------------------------------------------------------------

  // The adapters' drivers keep Energy-Efficient Ethernet, as on this system: objects {name,
  // hasEee, enabled}. Before the page's controllers are made.
  Q_INVOKABLE void useAdapterDrivers(const QVariantList& adapters) {
    adapterEee_ = std::make_unique<FakeAdapterEee>();
    int index = 2;
    for (const QVariant& item : adapters) {
      const QVariantMap adapter = item.toMap();
      adapterEee_->adapters.push_back(
          {index++,
           adapter.value(QStringLiteral("name")).toString().toStdString(),
           adapter.value(QStringLiteral("hasEee")).toBool(),
           adapter.value(QStringLiteral("enabled")).toBool(),
           {}});
    }
    pointServices();
  }
  // The adapter `name` with Energy-Efficient Ethernet on, as this system's program changes it for
  // a user: the kernel refuses the user every change, so the program asks the helper, whose own
  // session (over the program's real link) switches the adapter, as often as it allows within a
  // minute that never passes here. Before the page's controllers are made. Empty, or why the
  // helper's session cannot serve here (the link trusts only root's socket).
  Q_INVOKABLE QString useHelperAdapterEee(const QString& name) {
    struct Adapter {
      std::mutex mutex;
      bool enabled = true;
      int writes = 0;
    };
    auto adapter = std::make_shared<Adapter>();
    const auto list = [name = name.toStdString()](std::vector<velquor_helper::NetworkDevice>& all) {
      velquor_helper::NetworkDevice device;
      device.index = 2;
      device.name = name;
      device.ethernet = true;
      device.has_hardware_address = true;
      all = {device};
      return 0;
    };
    const auto read = [adapter](const std::string&, velquor_helper::EeeSettings& settings) {
      std::lock_guard lock(adapter->mutex);
      settings.supported = 0x28;
      settings.enabled = adapter->enabled;
      return 0;
    };
    velquor_helper::AdapterEeeChanges::System system;
    system.list = list;
    system.read = read;
    system.write = [adapter](const std::string&, bool enable) {
      std::lock_guard lock(adapter->mutex);
      adapter->enabled = enable;
      ++adapter->writes;
      return 0;
    };
    system.now = [] { return std::chrono::steady_clock::time_point{}; };
    helperEeeWrites_ = [adapter] {
      std::lock_guard lock(adapter->mutex);
      return adapter->writes;
    };
    helperEeeChanges_ = std::make_unique<velquor_helper::AdapterEeeChanges>(system);
    velquor_helper::SessionSetup setup;
    setup.uid = ::getuid();
    setup.eee_changes = helperEeeChanges_.get();
    std::string unavailable;
    eeeLink_.reset();
    eeeHelper_ = velquor_test::HelperSessionHost::start(setup, unavailable);
    if (eeeHelper_) {
      HelperLink::Options options;
      options.socket_path = eeeHelper_->socket_path();
      eeeLink_ = std::make_shared<HelperLink>(options);
      unavailable = eeeLink_->connect_to_running();
    }
    EthtoolAdapterEee::Kernel kernel;
    kernel.devices = list;
    kernel.read = read;
    kernel.write = [](const std::string&, bool) { return EPERM; };
    helperEee_ = std::make_unique<EthtoolAdapterEee>(kernel, helper_requests(eeeLink_));
    pointServices();
    return QString::fromStdString(unavailable);
  }
  // How often the helper switched the adapter of useHelperAdapterEee().
  Q_INVOKABLE int helperAdapterWrites() const { return helperEeeWrites_ ? helperEeeWrites_() : 0; }
  // The drivers refuse a change with `reason` (empty: they take it again).
  Q_INVOKABLE void refuseAdapterChanges(const QString& reason) {
    std::lock_guard lock(adapterEee_->mutex);
    adapterEee_->refusal = reason.toStdString();
  }
  // The drivers' changes wait, as behind a helper that hangs, until let go (`stall` false).
  Q_INVOKABLE void stallAdapterChanges(bool stall) {
    {
      std::lock_guard lock(adapterEee_->mutex);
      adapterEee_->stalling = stall;
    }
    adapterEee_->let_go.notify_all();
  }
  // How many changes wait now.
  Q_INVOKABLE int stalledAdapterChanges() {
    std::lock_guard lock(adapterEee_->mutex);
    return adapterEee_->stalled;
  }
  // "enp3s0 off", ... of the changes the drivers were asked for.
  Q_INVOKABLE QStringList adapterChanges() {
    std::lock_guard lock(adapterEee_->mutex);
    QStringList changes;
    for (const auto& change : adapterEee_->changes) {
      changes << QString::fromStdString(change.adapter) +
                     (change.enable ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    return changes;
  }
  // The graphics cards as this system's facilities find them: a card of the amdgpu driver in a
  // stand-in sysfs tree (`present`), and no NVIDIA library. Before the page's controllers are
  // made; the program's user is root here, so the driver's files are written directly.
  Q_INVOKABLE void useAmdgpuCard(bool present) {
    if (!gpuLibraries_) gpuLibraries_ = platform().gpu_libraries;
    const QString root = files_.filePath(QStringLiteral("sys"));
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/class/drm"));
    if (present) velquor_test::write_amdgpu_tree(root.toStdString());
    platform().gpu_libraries = std::make_shared<LinuxGpuLibraries>(
        LinuxGpuLibraries::Places{
            files_.filePath(QStringLiteral("absent/libnvidia-ml.so.1")).toStdString(),
            root.toStdString()},
        [](const HelperAsk&) { return std::string("no helper on the bench"); });
  }
  // A file of the card's device folder ("power_dpm_force_performance_level") or of its hwmon
  // folder ("power1_cap"), without its line end.
  Q_INVOKABLE QString amdgpuFile(const QString& name) {
    const std::filesystem::path root = files_.filePath(QStringLiteral("sys")).toStdString();
    const std::filesystem::path folder = name.startsWith(QStringLiteral("power1_"))
                                             ? velquor_test::amdgpu_hwmon(root)
                                             : velquor_test::amdgpu_device(root);
    return QString::fromStdString(velquor_test::read_sys_file(folder / name.toStdString()))
        .trimmed();
  }
  // The driver takes no write of the power cap and has no overdrive any more (its files become
  // what no write opens).
  Q_INVOKABLE void refuseAmdgpuWrites() {
    const std::filesystem::path root = files_.filePath(QStringLiteral("sys")).toStdString();
    for (const std::filesystem::path& file :
         {velquor_test::amdgpu_hwmon(root) / "power1_cap",
          velquor_test::amdgpu_device(root) / "power_dpm_force_performance_level"}) {
      std::filesystem::remove(file);
      std::filesystem::create_directory(file);
    }
  }

  // --- this system's power profiles, restarts and keyboard ------------------------------------

  // The power plan switch over this system's power profiles: the platform's power plans talk to
  // a stand-in of the power profiles daemon on a message bus of the bench's own. Before the page's
  // controllers are made; false where no message bus can start here.
  Q_INVOKABLE bool usePowerProfilesDaemon() {
    powerDaemon_ = std::make_unique<PowerProfilesOnPrivateBus>();
    if (!powerDaemon_->start().isEmpty()) return false;
    powerPlans_ = std::make_unique<LinuxPowerPlans>(files_.filePath(QStringLiteral("sys")),
                                                    files_.filePath(QStringLiteral("proc")),
                                                    powerDaemon_->address);
    powerConfig_ = std::make_unique<PowerConfig>(*powerPlans_);
    // As the program's start gives it.
    powerConfig_->setHeldProfileSetting(&storage().fps_boost.performance_profile_held);
    pointServices();
    return true;
  }
  // The user left the performance profile held when the program last ended.
  Q_INVOKABLE void setStoredPowerProfileHeld(bool held) {
    storage().fps_boost.performance_profile_held.set_value(held);
  }
  // The daemon (polkit for it) refuses holds, or takes them again.
  Q_INVOKABLE void refusePowerProfileHolds(bool refused) {
    std::lock_guard lock(powerDaemon_->service.mutex);
    powerDaemon_->service.polkit = refused ? HoldPolkit::denies : HoldPolkit::allows;
  }
  Q_INVOKABLE QString powerProfile() { return powerDaemon_->service.active_profile(); }
  Q_INVOKABLE int powerProfileHolds() {
    return static_cast<int>(powerDaemon_->service.hold_count());
  }
  // The user picks a profile in the desktop's settings.
  Q_INVOKABLE void userPicksPowerProfile(const QString& profile) {
    powerDaemon_->service.user_picks(profile);
  }
  Q_INVOKABLE void offerPowerProfiles(const QStringList& profiles) {
    powerDaemon_->service.offer(profiles);
  }
  Q_INVOKABLE void setPowerProfilesDaemonRunning(bool running) {
    powerDaemon_->set_running(running);
  }

  // Restarts of the computer through this system's way, to a stand-in of logind on a bus of the
  // bench's own that answers as polkit would: "allows", "denies" or "no_agent". Before the page's
  // controllers are made.
  Q_INVOKABLE bool useLogind() {
    logind_ = std::make_unique<LogindOnPrivateBus>();
    if (!logind_->start().isEmpty()) return false;
    restart_ = std::make_unique<LinuxSystemRestart>(logind_->address);
    pointServices();
    return true;
  }
  Q_INVOKABLE void setLogindPolkit(const QString& polkit) {
    std::lock_guard lock(logind_->service.mutex);
    logind_->service.polkit = polkit == QLatin1String("denies")     ? RestartPolkit::denies
                              : polkit == QLatin1String("no_agent") ? RestartPolkit::no_agent
                                                                    : RestartPolkit::allows;
  }
  Q_INVOKABLE int logindReboots() {
    std::lock_guard lock(logind_->service.mutex);
    return logind_->service.reboots;
  }

  // Quick keys over this system's keyboard settings where no X display answers. Before the page's
  // controllers are made.
  Q_INVOKABLE void useKeyboardWithoutDisplay() {
    filterKeys_ = std::make_unique<XkbFilterKeys>(":987654", false);
    fastKeys_ = std::make_shared<FastKeys>(filterKeys_.get());
    pointServices();
  }

  // --- this system's file indexers -----------------------------------------------------------

  // File indexing over this system's desktop indexers: GNOME's miner as a unit of a stand-in of
  // the user's service manager on a bus of the bench's own ("running", "stopped", "masked" by
  // the administrator, or "absent"), KDE's Baloo through a stand-in of its tool where `baloo`,
  // and the user's folders in the bench's. Before the page's controllers are made; false where
  // no message bus can start here.
  Q_INVOKABLE bool useFileIndexers(const QString& tracker, bool baloo) {
    userServices_ = std::make_unique<UserServicesOnPrivateBus>();
    if (!userServices_->start().isEmpty()) return false;
    setTrackerUnit(tracker);
    QDir().mkpath(files_.filePath(QStringLiteral("baloo")));
    if (baloo) baloo_ = std::make_unique<BalooStandIn>(files_.filePath(QStringLiteral("baloo")));
    DesktopFileIndexers::Places places;
    places.bus_address = userServices_->address;
    places.config_home = files_.filePath(QStringLiteral("config"));
    places.data_home = files_.filePath(QStringLiteral("data"));
    places.balooctl = baloo_ ? baloo_->tool() : files_.filePath(QStringLiteral("no-balooctl"));
    indexers_ = std::make_unique<DesktopFileIndexers>(indexerTools_, places);
    pointServices();
    return true;
  }
  Q_INVOKABLE void setTrackerUnit(const QString& tracker) {
    std::lock_guard lock(userServices_->service.mutex);
    auto& units = userServices_->service.units;
    units.clear();
    if (tracker == QLatin1String("absent")) return;
    UserServicesStandIn::Unit unit;
    unit.active = tracker == QLatin1String("running");
    unit.admin_masked = tracker == QLatin1String("masked");
    units.insert(DesktopFileIndexers::kTrackerUnit, unit);
  }
  // "enabled active", "masked inactive", ... of the miner's unit; "absent" without it.
  Q_INVOKABLE QString trackerUnit() {
    std::lock_guard lock(userServices_->service.mutex);
    const auto& units = userServices_->service.units;
    if (!units.contains(DesktopFileIndexers::kTrackerUnit)) return QStringLiteral("absent");
    const auto& unit = units[DesktopFileIndexers::kTrackerUnit];
    return (unit.user_masked || unit.admin_masked ? QStringLiteral("masked") : unit.file_state) +
           (unit.active ? QStringLiteral(" active") : QStringLiteral(" inactive"));
  }
  // The user's own files that keep the miner from starting through the bus and its autostart.
  Q_INVOKABLE QStringList trackerBlockFiles() {
    QStringList found;
    for (const QString& file :
         {QStringLiteral("config/autostart/tracker-miner-fs-3.desktop"),
          QStringLiteral("data/dbus-1/services/org.freedesktop.Tracker3.Miner.Files.service")}) {
      if (QFile::exists(files_.filePath(file))) found << QFileInfo(file).fileName();
    }
    return found;
  }
  Q_INVOKABLE QString balooState() { return baloo_ ? baloo_->state() : QString(); }
  // The user's service manager refuses masks (access denied), or takes them again.
  Q_INVOKABLE void refuseTrackerMask(bool refused) {
    std::lock_guard lock(userServices_->service.mutex);
    userServices_->service.refuse_mask = refused;
  }

  // The bench's own reads and writes of GNOME's settings run the desktop's tool: on a thread of
  // their own, as the program's are, so that the window-wait guard finds only the program's.
  template <typename Work>
  static auto aside(Work&& work) {
    return std::async(std::launch::async, std::forward<Work>(work)).get();
  }
  // Quick keys over GNOME's key repeat settings, as on a GNOME session on Wayland: gsettings over
  // a key-file backend in the bench's folder, the user's own repeat 400 ms then every 25 ms.
  // `crashed`: a run before ended with the program's repeat in force and the user's kept. The
  // program's core takes it at its next start (after a logout); false where GNOME's schemas are
  // not installed here.
  Q_INVOKABLE bool useGnomeKeyRepeat(bool crashed) {
    GnomeKeyRepeat::Places places;
    places.environment = {QStringLiteral("GSETTINGS_BACKEND=keyfile"),
                          QStringLiteral("XDG_CONFIG_HOME=") + files_.filePath("gnome")};
    // Its tool runner outlives the bench, as the keyboard may (see the destructor).
    static ProcessCommandRunner tools;
    auto gnome = std::make_unique<GnomeKeyRepeat>(tools, places);
    if (gnome->absence() != FilterKeys::Absence::none) return false;
    aside([&] {
      gnome->set(FilterKeysSettings{0x3, 0, 400, 25, 0});
      if (crashed) gnome->set(FastKeys::customSettings());
    });
    if (crashed) storage().fps_boost.quick_keys_kept.set_value(QStringLiteral("3,0,400,25,0"));
    gnomeKeys_ = gnome.get();
    simKeys_ = std::exchange(platform().filter_keys, std::move(gnome));
    return true;
  }
  // "400 25 on": GNOME's delay, repeat interval and repeat.
  Q_INVOKABLE QString gnomeKeyRepeat() {
    FilterKeysSettings now;
    if (!gnomeKeys_ || aside([&] { return gnomeKeys_->get(&now); }) != 0) return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(now.delay_ms)
        .arg(now.repeat_ms)
        .arg(now.flags & 0x1 ? QStringLiteral("on") : QStringLiteral("off"));
  }
  Q_INVOKABLE QString keptKeyRepeat() { return storage().fps_boost.quick_keys_kept.value(); }
  // The simulated keyboard again, for the core's next start (the next suite's program meets it).
  // The core's quick keys object may still point at GNOME's: that stays, changing nothing more.
  Q_INVOKABLE void useSimulatedKeyboard() {
    if (!simKeys_) return;
    static std::vector<std::unique_ptr<FilterKeys>> retired;
    retired.push_back(std::exchange(platform().filter_keys, std::move(simKeys_)));
    gnomeKeys_ = nullptr;
  }
  // Quick keys on a Wayland desktop that keeps its repeat neither in GNOME's settings nor in
  // KDE's. Before the page's controllers are made.
  Q_INVOKABLE void useKeyboardOfOtherWaylandDesktop() {
    filterKeys_ = std::make_unique<XkbFilterKeys>(":987654", true);
    fastKeys_ = std::make_shared<FastKeys>(filterKeys_.get());
    pointServices();
  }

  // --- this system's prefetch service ---------------------------------------------------------

  // SuperFetch over this system's prefetch service: Debian's preload daemon under a stand-in of
  // systemd's tool ("absent", or its file state "enabled", "disabled" or "masked", and whether it
  // runs), switched by the helper's own session for the program over the program's real link
  // (root's record in the bench's folder), so that the window reads what the helper answers.
  // Before the page's controllers are made. Empty, or why the helper's session cannot serve here
  // (the link trusts only root's socket).
  Q_INVOKABLE QString usePrefetchService(const QString& state, bool active) {
    systemctl_ = std::make_unique<velquor_test::SystemctlStandIn>(
        files_.filePath(QStringLiteral("systemctl")).toStdString());
    setPrefetchService(state, active);
    velquor_helper::SessionSetup setup;
    setup.uid = ::getuid();
    setup.prefetch = {systemctl_->tool(), files_.filePath(QStringLiteral("root")).toStdString()};
    std::string unavailable;
    prefetchLink_.reset();
    prefetchHelper_ = velquor_test::HelperSessionHost::start(setup, unavailable);
    if (prefetchHelper_) {
      HelperLink::Options options;
      options.socket_path = prefetchHelper_->socket_path();
      prefetchLink_ = std::make_shared<HelperLink>(options);
      unavailable = prefetchLink_->connect_to_running();
    }
    preload_ = std::make_unique<PreloadService>(indexerTools_, helper_requests(prefetchLink_),
                                                QString::fromStdString(systemctl_->tool()));
    pointServices();
    return QString::fromStdString(unavailable);
  }
  Q_INVOKABLE void setPrefetchService(const QString& state, bool active) {
    systemctl_->set(state.toStdString(), active);
  }
  // "enabled active", "disabled inactive", ... or "absent".
  Q_INVOKABLE QString prefetchService() { return QString::fromStdString(systemctl_->state()); }

  // --- DNS ------------------------------------------------------------------------------------

  // "auto" or the adapter's servers ("a,b").
  Q_INVOKABLE QString adapterServers(const QString& id) {
    const SimAdapterDns::SimAdapter* adapter = adapters().find(id.toStdString());
    if (!adapter) return QString();
    return adapter->settings.automatic ? QStringLiteral("auto")
                                       : QString::fromStdString(adapter->settings.servers);
  }
  Q_INVOKABLE void setAdapterWriteError(const QString& id, int code) {
    if (auto* adapter = adapters().find(id.toStdString())) {
      adapter->write_error = static_cast<uint32_t>(code);
    }
  }
  // The error code a read of the adapter's settings answers (0: none).
  Q_INVOKABLE void setAdapterReadError(const QString& id, int code) {
    if (auto* adapter = adapters().find(id.toStdString())) {
      adapter->read_error = static_cast<uint32_t>(code);
    }
  }
  // Changes of the adapters wait (as for the user's password) until taken back.
  Q_INVOKABLE void holdAdapterChanges(bool held) { adapters().hold_changes(held); }
  // Reads of the adapters' settings wait (a slow system's answer) until taken back.
  Q_INVOKABLE void holdAdapterReads(bool held) { adapters().hold_reads(held); }
  // Connectivity as the system's tables report it: one adapter with no route to the internet
  // (offline), or with a default route the system reports reaching it (online over IPv4). The
  // program's discovery reads the tables at once. Whether the program now sees that state.
  Q_INVOKABLE bool setOnline(bool online) const {
    auto* app = qobject_cast<VelquorApp*>(QCoreApplication::instance());
    return set_simulated_machine_online(app ? app->core() : nullptr, context_->platform(), online);
  }
  // Whether the adapters are up with a gateway (the optimizer's availability).
  Q_INVOKABLE void setAdaptersActive(bool active) {
    for (auto& adapter : adapters().adapters) adapter.active = active;
  }
  // Whether something on the host changes the adapters' servers (on Linux: systemd-resolved).
  Q_INVOKABLE void setAdapterChangesTaken(bool taken) { adapters().changes_taken = taken; }
  // Every server stops answering (`silent`), or answers after its own delay again.
  Q_INVOKABLE void setDnsServersSilent(bool silent) {
    onPeerThread([this, silent] {
      for (std::size_t i = 0; i < peers_.size(); ++i) peers_[i]->setSilent(silent || i >= 6);
    });
  }
  Q_INVOKABLE int dnsQueries() const {
    int count = 0;
    onPeerThread([this, &count] {
      for (const auto& peer : peers_) count += static_cast<int>(peer->queries().size());
    });
    return count;
  }

  // --- memory and processes -------------------------------------------------------------------

  Q_INVOKABLE void setMemory(int usedMiB, int totalMiB) {
    std::lock_guard lock(memory().mutex);
    memory().total = static_cast<quint64>(totalMiB) * kMiB;
    memory().available = static_cast<quint64>(totalMiB - usedMiB) * kMiB;
  }
  // "ready", "no_system_call", "no_quota_right" or "no_profiling_right"; read by the RAM
  // optimizer the first time it is asked (before the page).
  Q_INVOKABLE void setCleanupAccess(const QString& access) {
    std::lock_guard lock(memory().mutex);
    memory().access =
        access == QLatin1String("no_system_call")   ? SystemMemory::CleanupAccess::no_system_call
        : access == QLatin1String("no_quota_right") ? SystemMemory::CleanupAccess::no_quota_right
        : access == QLatin1String("no_profiling_right")
            ? SystemMemory::CleanupAccess::no_profiling_right
            : SystemMemory::CleanupAccess::ready;
  }
  // What the system says keeps its cleanups: "not_installed", "no_cgroup2", else unknown.
  Q_INVOKABLE void setCleanupAbsence(const QString& absence) {
    std::lock_guard lock(memory().mutex);
    memory().absence = absence == QLatin1String("not_installed") ? HelperAbsence::not_installed
                       : absence == QLatin1String("no_cgroup2")  ? HelperAbsence::no_cgroup2
                                                                 : HelperAbsence::unknown;
  }
  // How often the cleanups emptied the working set of the process `pid`.
  Q_INVOKABLE int trims(int pid) {
    std::lock_guard lock(memory().mutex);
    const auto found = memory().table.find(static_cast<uint32_t>(pid));
    return found == memory().table.end() ? -1 : found->second.trims;
  }
  // Replaces the running programs: objects {pid, path, product} (the file name is the path's).
  Q_INVOKABLE void setProcesses(const QVariantList& processes) {
    std::vector<SimProcessTable::Process> listed{
        {kOwnPid, ownPath(), QStringLiteral("Velquor"), 0}};
    std::map<uint32_t, SimMemoryProcess> table;
    table[kOwnPid] = {L"Velquor", ownPath().toStdWString(), 64 * kMiB, 0};
    for (const QVariant& item : processes) {
      const QVariantMap process = item.toMap();
      const uint32_t pid = process.value(QStringLiteral("pid")).toUInt();
      const QString path = process.value(QStringLiteral("path")).toString();
      const QString name = QFileInfo(path).fileName();
      listed.push_back({pid, path, name, 0});
      table[pid] = {name.toStdWString(), path.toStdWString(), 256 * kMiB, 64 * kMiB};
      processTable().setProductName(path, process.value(QStringLiteral("product")).toString());
    }
    processTable().setProcesses(std::move(listed));
    std::lock_guard lock(memory().mutex);
    memory().table = std::move(table);
  }
  Q_INVOKABLE QString ownPath() const { return QStringLiteral("/opt/velquor/bin/Velquor"); }
  // From now on a cleanup's start waits as the helper's start through polkit does: it tells
  // `waiting`, then holds until answerCleanupStart (an empty refusal lets it run) or until it is
  // called off; releaseCleanupStart lets cleanups start at once again.
  Q_INVOKABLE void holdCleanupStart(const QString& waiting) {
    const auto start = std::make_shared<HeldStart>();
    {
      std::lock_guard lock(heldStartMutex_);
      heldStart_ = start;
    }
    std::lock_guard lock(memory().mutex);
    memory().ready = [start, text = waiting.toStdString()](
                         bool may_start, const SystemMemory::Waiting& tell,
                         const std::function<bool()>& called_off) {
      // A look that starts nothing finds no helper running, and asks nobody.
      if (!may_start) return std::string(kNoHelperRunning);
      tell(text);
      std::unique_lock held(start->mutex);
      while (!start->answer) {
        if (called_off()) return std::string("called off");
        start->answered.wait_for(held, std::chrono::milliseconds(20));
      }
      return *std::exchange(start->answer, std::nullopt);
    };
  }
  Q_INVOKABLE void answerCleanupStart(const QString& refusal) {
    std::shared_ptr<HeldStart> start;
    {
      std::lock_guard lock(heldStartMutex_);
      start = heldStart_;
    }
    if (!start) return;
    std::lock_guard lock(start->mutex);
    start->answer = refusal.toStdString();
    start->answered.notify_all();
  }
  Q_INVOKABLE void releaseCleanupStart() {
    std::lock_guard lock(memory().mutex);
    memory().ready = nullptr;
  }
  // No helper runs: a look that starts nothing says so; a cleanup the user asks for starts one,
  // which answers `startRefusal` (empty: it starts, and runs from then on).
  Q_INVOKABLE void runNoHelper(const QString& startRefusal) {
    const auto started = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(memory().mutex);
    memory().ready = [started, refusal = startRefusal.toStdString()](bool may_start,
                                                                     const SystemMemory::Waiting&,
                                                                     const std::function<bool()>&) {
      if (started->load()) return std::string();
      if (!may_start) return std::string(kNoHelperRunning);
      if (refusal.empty()) started->store(true);
      return refusal;
    };
  }
  // The system refuses to open any running process for a cleanup (`code`, 0: it opens them
  // again), in the words `failure` it gives.
  Q_INVOKABLE void refuseProcessMemory(int code, const QString& failure) {
    std::lock_guard lock(memory().mutex);
    for (auto& [pid, process] : memory().table) process.open_error = static_cast<uint32_t>(code);
    memory().failure_words = failure.toStdString();
  }
  // What a look for a running helper says where none runs, as the helper's link says it.
  Q_INVOKABLE QString noHelperRunning() const { return QString::fromLatin1(kNoHelperRunning); }

  // --- stored settings ------------------------------------------------------------------------

  Q_INVOKABLE QString storedExceptions() { return storage().ram_optimizer.exceptions_json.value(); }
  Q_INVOKABLE void setStoredExceptions(const QString& json) {
    storage().ram_optimizer.exceptions_json.set_value(json);
  }
  // The settings database refuses every write of the RAM cleaner's settings (the allow list, the
  // routine), as a full disk or a damaged file does; false lets them through again.
  Q_INVOKABLE bool refuseRamCleanerWrites(bool refuse) {
    auto database = storage().database.lock();
    QSqlQuery query(*database);
    QStringList statements;
    for (const char* table : {"ram_optimizer__text", "ram_optimizer__integer"}) {
      for (const char* event : {"UPDATE", "INSERT"}) {
        const QString name =
            QStringLiteral("refuse_%1_%2").arg(QLatin1String(table), QLatin1String(event));
        statements.append(refuse ? QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 BEFORE %2 ON %3 "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                       .arg(name, QLatin1String(event), QLatin1String(table))
                                 : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
      }
    }
    for (const QString& statement : statements) {
      if (!query.exec(statement)) return false;
    }
    return true;
  }
  Q_INVOKABLE int storedRoutineType() {
    return storage().ram_optimizer.optimize_routine_type.value();
  }
  Q_INVOKABLE int storedRoutineCycle() {
    return storage().ram_optimizer.optimize_routine_cycle_h.value();
  }
  Q_INVOKABLE void setStoredRoutine(int type, int cycle) {
    storage().ram_optimizer.optimize_routine_type.set_value(type);
    storage().ram_optimizer.optimize_routine_cycle_h.set_value(cycle);
  }
  Q_INVOKABLE void setLastCleanup(qint64 seconds) {
    storage().ram_optimizer.last_optimization_tstamp.set_value(seconds);
  }
  // The graphics card's switch as a run before this one left it stored.
  Q_INVOKABLE void setStoredGpuHighPerformance(bool on) {
    storage().fps_boost.gpu_high_performance.set_value(on);
  }
  Q_INVOKABLE bool storedGpuHighPerformance() {
    return storage().fps_boost.gpu_high_performance.value();
  }
  Q_INVOKABLE QString storedSeenFeatures() { return storage().fps_boost.seen_new_features.value(); }
  Q_INVOKABLE void setNewFeatureFlag(bool available) {
    storage().fps_boost.new_feature_id.set_value(
        available ? 0 : ZodAvevaController::CURRENT_NEW_FEATURE_ID);
  }

  // --- files picked or dropped ----------------------------------------------------------------

  // A file of the bench's folder (a program when `executable`), as a file URL.
  Q_INVOKABLE QString makeFile(const QString& name, bool executable) {
    QFile file(files_.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return QUrl::fromLocalFile(QFileInfo(file.fileName()).canonicalFilePath()).toString();
  }
  // The URL of a file of the bench's folder that is not there.
  Q_INVOKABLE QString missingFile(const QString& name) const {
    return QUrl::fromLocalFile(QDir(files_.path()).canonicalPath() + QLatin1Char('/') + name)
        .toString();
  }
  Q_INVOKABLE QString localPath(const QString& url) const { return QUrl(url).toLocalFile(); }

 private:
  static constexpr uint32_t kOwnPid = 4242;
  static constexpr uint32_t kIndexerPid = 3100;

  Platform& platform() { return context_->platform(); }
  DiskStorage& storage() { return *context_->storage(); }
  MemoryConfigHive& hive() { return static_cast<MemoryConfigHive&>(*platform().config_hive); }
  SimCommandRunner& commands() {
    return static_cast<SimCommandRunner&>(*platform().command_runner);
  }
  SimSystemManagement& management() {
    return static_cast<SimSystemManagement&>(*platform().system_management);
  }
  SimPowerPlans& plans() { return static_cast<SimPowerPlans&>(*platform().power_plans); }
  SimTimerResolution& timers() {
    return static_cast<SimTimerResolution&>(*platform().timer_resolution);
  }
  SimFilterKeys& filterKeys() { return static_cast<SimFilterKeys&>(*platform().filter_keys); }
  SimProcessPriorityClasses& priorities() {
    return static_cast<SimProcessPriorityClasses&>(*platform().process_priority_classes);
  }
  SimAdapterDns& adapters() { return static_cast<SimAdapterDns&>(*platform().adapter_dns); }
  SimSystemMemory& memory() { return static_cast<SimSystemMemory&>(*platform().system_memory); }
  // A cleanup's start held by holdCleanupStart, and its answer.
  struct HeldStart {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<std::string> answer;
  };
  std::mutex heldStartMutex_;
  std::shared_ptr<HeldStart> heldStart_;
  SimProcessTable& processTable() {
    return static_cast<SimProcessTable&>(*platform().process_table);
  }

  // Two loopback addresses per server, one port for all; the last server never answers. The
  // servers answer on a thread of their own: on the test's thread, where the windows draw, a
  // frame drawn while an answer waits would lengthen its delay by as long as the frame takes,
  // and the measured order would follow the frames instead of the servers.
  void startPeers() {
    peerThread_.setObjectName(QStringLiteral("bench DNS servers"));
    peerThread_.start();
    peerContext_.moveToThread(&peerThread_);
    onPeerThread([this] {
      const std::chrono::milliseconds delays[] = {0ms, 55ms, 110ms, 0ms};
      for (int server = 0; server < 4; ++server) {
        for (int address = 0; address < 2; ++address) {
          const QHostAddress host(QStringLiteral("127.0.0.%1").arg(21 + server * 2 + address));
          auto peer = std::make_unique<LoopbackDnsPeer>(host, nullptr, port_);
          if (port_ == 0) port_ = peer->port();
          if (server == 3) {
            peer->setSilent(true);
          } else {
            peer->setDelay(delays[server]);
          }
          peers_.push_back(std::move(peer));
        }
      }
    });
  }
  // Runs `work` on the servers' thread and waits for it.
  void onPeerThread(const std::function<void()>& work) const {
    QMetaObject::invokeMethod(&peerContext_, work, Qt::BlockingQueuedConnection);
  }

  void resetSystem() {
    // The game capture, core parking and counters as a machine has them.
    for (const auto& [root, key, name, value] :
         {std::tuple{kUser, kGameDvr, "AppCaptureEnabled", 1},
          std::tuple{kUser, kGameDvr, "HistoricalCaptureEnabled", 1},
          std::tuple{kMachine, kCoreParking, "ValueMax", 100},
          std::tuple{kMachine, kPerflib, "Disable Performance Counters", 0}}) {
      RegistryKey reg(hive());
      reg.create(root, QString::fromLatin1(key));
      reg.writeDword(QString::fromLatin1(name), static_cast<std::uint32_t>(value));
    }
    {
      RegistryKey reg(hive());
      reg.create(kMachine, QString::fromLatin1(kAdapterClass));
      reg.writeString(QStringLiteral("*EEE"), QStringLiteral("1"));
    }
    hive().set_read_only(false);
    management().namespaces[QStringLiteral("ROOT\\StandardCimv2")]
                           [QStringLiteral("MSFT_NetAdapterAdvancedPropertySettingData")] = {
        QVariantMap{{"Name", "Ethernet"}, {"RegistryKeyword", "*EEE"}}};
    management().method_calls.clear();

    auto tools = std::make_shared<SystemToolsModel>();
    tools->services.insert(QStringLiteral("sysmain"), {QStringLiteral("auto"), true});
    tools->services.insert(QStringLiteral("wsearch"), {QStringLiteral("delayed-auto"), true});
    tools_ = tools;
    commands().respond([tools](const QString& program, const QStringList& args) {
      return tools->run(program, args);
    });

    plans().active = QString::fromLatin1(SimPowerPlans::kBalanced);
    plans().refuse_activation = false;
    {
      std::lock_guard lock(timers().mutex);
      timers().resolution = 156250;
    }
    {
      std::lock_guard lock(filterKeys().mutex);
      filterKeys().current = FilterKeysSettings{0x7E, 1000, 500, 500, 0};
      filterKeys().set_error = 0;
    }
    {
      std::lock_guard lock(priorities().mutex);
      priorities().table[kIndexerPid] = {QStringLiteral("SearchIndexer.exe"),
                                         ProcessPriorityClasses::kNormal};
    }
    static_cast<SimSystemChecks&>(*platform().system_checks).game_capture_settings = true;

    adapters().adapters.clear();
    adapters().adapters.push_back({{"eth0", "Ethernet"}, true, {true, "", {}}, "192.168.1.1"});
    adapters().adapters.push_back({{"wlan0", "Wi-Fi"}, true, {true, "", {}}, "192.168.1.1"});
    adapters().fixed_system_servers.reset();

    setMemory(11776, 16303);
    setCleanupAccess(QStringLiteral("ready"));
    {
      std::lock_guard lock(memory().mutex);
      memory().own_pid = kOwnPid;
    }
    processTable().setCurrentProcessId(kOwnPid);
    setProcesses(
        {QVariantMap{{"pid", 1001},
                     {"path", "/opt/games/Arena Shooter/arena-shooter"},
                     {"product", "Arena Shooter"}},
         QVariantMap{{"pid", 1002}, {"path", "/usr/bin/voice-chat"}, {"product", "Voice Chat"}},
         QVariantMap{{"pid", 1003}, {"path", "/usr/bin/notes"}, {"product", ""}}});
  }

  void resetSettings() {
    DiskStorage::FpsBoost& boost = storage().fps_boost;
    for (Setting<bool>* flag :
         {&boost.prioritize_games, &boost.deprioritize_system, &boost.input_lag_reducer,
          &boost.unreal_engine_booster, &boost.gpu_high_performance}) {
      flag->set_value(false);
    }
    // The Energy-Efficient Ethernet question of a first run is not the page's.
    boost.user_asked_to_disabled_eee.set_value(true);
    boost.new_feature_id.set_value(0);
    boost.seen_new_features.set_value(QString());
    boost.saved_power_scheme.set_value(QString());
    boost.performance_profile_held.set_value(false);
    boost.file_indexer_undo.set_value(QString());
    boost.quick_keys_kept.set_value(QString());
    storage().general.quick_keys.set_value(false);
    DiskStorage::RamOptimizer& ram = storage().ram_optimizer;
    ram.exceptions_json.set_value(QString());
    ram.last_optimization_tstamp.set_value(0);
    ram.optimize_routine_type.set_value(0);
    ram.optimize_routine_cycle_h.set_value(12);
    DiskStorage::DnsOptimizer& dns = storage().dns_optimizer;
    dns.sys_primary_dns.set_value(QString());
    dns.sys_secondary_dns.set_value(QString());
    dns.adapters_before.set_value(QString());
  }

  // The DNS test goes to the loopback servers; the tools run from a folder the simulated runner
  // takes; a cleanup's end is held a little longer, so that its state can be seen.
  void pointServices() {
    TweaksQmlServices services = program_services();
    services.dns.providers = {{"Google", "127.0.0.21", "127.0.0.22", true},
                              {"Cloudflare", "127.0.0.23", "127.0.0.24", true},
                              {"OpenDNS", "127.0.0.25", "127.0.0.26", true},
                              {"Verisign", "127.0.0.27", "127.0.0.28", false}};
    services.dns.dns_port = port_;
    services.boost.system_folder = QString::fromLatin1(kSystemFolder);
    if (adapterEee_) services.boost.adapter_eee = adapterEee_.get();
    if (helperEee_) services.boost.adapter_eee = helperEee_.get();
    if (powerConfig_) services.boost.power = powerConfig_.get();
    if (restart_) services.boost.restart = restart_.get();
    if (fastKeys_) services.boost.fast_keys = [keys = fastKeys_] { return keys; };
    // The indexing service's cases run over the simulated service manager, as on a system whose
    // indexer is a service; the desktop's indexers only where a case asks for them.
    services.boost.indexers = indexers_ ? indexers_.get() : nullptr;
    if (preload_) services.boost.prefetch = preload_.get();
    services.ram.finalize_delay_ms = 1500;
    register_tweaks_qml_types([services] { return services; });
  }

  ClientContext* context_ = nullptr;
  QPointer<AppControllerHost> uiHost_;
  uint16_t port_ = 0;
  QThread peerThread_;
  mutable QObject peerContext_;
  std::vector<std::unique_ptr<LoopbackDnsPeer>> peers_;
  std::shared_ptr<SystemToolsModel> tools_;
  QVariantList events_;
  QStringList dialogs_;
  bool lockHiveOnError_ = false;
  QTemporaryDir files_;
  std::unique_ptr<FakeAdapterEee> adapterEee_;
  // The helper's session that switches an adapter's EEE, the program's link to it, and the
  // program's side over both.
  std::unique_ptr<velquor_helper::AdapterEeeChanges> helperEeeChanges_;
  std::unique_ptr<velquor_test::HelperSessionHost> eeeHelper_;
  std::shared_ptr<HelperLink> eeeLink_;
  std::unique_ptr<EthtoolAdapterEee> helperEee_;
  std::function<int()> helperEeeWrites_;
  std::unique_ptr<PowerProfilesOnPrivateBus> powerDaemon_;
  std::unique_ptr<LinuxPowerPlans> powerPlans_;
  std::unique_ptr<PowerConfig> powerConfig_;
  std::unique_ptr<LogindOnPrivateBus> logind_;
  std::unique_ptr<LinuxSystemRestart> restart_;
  std::unique_ptr<XkbFilterKeys> filterKeys_;
  std::unique_ptr<UserServicesOnPrivateBus> userServices_;
  std::unique_ptr<BalooStandIn> baloo_;
  ProcessCommandRunner indexerTools_;
  std::unique_ptr<DesktopFileIndexers> indexers_;
  std::unique_ptr<velquor_test::SystemctlStandIn> systemctl_;
  // The helper's session that switches the prefetch service, and the program's link to it.
  std::unique_ptr<velquor_test::HelperSessionHost> prefetchHelper_;
  std::shared_ptr<HelperLink> prefetchLink_;
  std::unique_ptr<PreloadService> preload_;
  // The simulated keyboard while the program's platform has GNOME's key repeat.
  std::unique_ptr<FilterKeys> simKeys_;
  GnomeKeyRepeat* gnomeKeys_ = nullptr;
  std::shared_ptr<FastKeys> fastKeys_;
  // The simulated system's graphics libraries while a suite uses this system's.
  std::shared_ptr<GpuLibraries> gpuLibraries_;
};

void register_boost_testbench() {
  qmlRegisterSingletonType<BoostTestbench>(
      "VelquorBoostTest", 1, 0, "BoostTestbench",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new BoostTestbench; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(register_boost_testbench)

#include "boost_testbench.moc"
