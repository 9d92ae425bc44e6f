#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/common/window_waits.h"
#include "client/platform/system_wait.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/unreal_engine_optimization.h"
#include "client/ui/async_property_controller.h"

class AdapterEee;
class CommandRunner;
class ConfigHive;
class FastKeys;
class FileAccess;
class FileIndexers;
class PrefetchService;
class GpuPerformanceOptimization;
class GpuProfileBase;
class InputLagReducer;
class PowerConfig;
class ProcessPriorityClasses;
class ProcessTweaker;
class QThreadPool;
class SystemChecks;
class SystemManagement;
class SystemRestart;
class TimerResolution;

// One installed game for the Unreal Engine booster.
struct InstalledAppEntry {
  int app_id = 0;
  std::filesystem::path path;
  // The name the user knows it by (UTF-8), and its Steam app id where Steam installed it.
  std::string name;
  std::string steam_id;
};

// The performance boost page's FPS tab: persisted switches (priorities, input-lag reducer, quick
// keys, the Unreal Engine booster, GPU high performance, the new-feature badge), seven switches
// that mirror the system's state (Energy-Efficient Ethernet, Game Bar, core parking, NTFS last
// access, performance counters, SuperFetch, Windows Search), the power plan and a restart.
//
// Reads happen on the GUI thread. Writes may come from a worker of the global pool (the page
// uses asyncSetProperty): the state they share with the GUI thread is atomic or guarded, and
// their dialogs are posted to the GUI thread. A live property shows its last known state at once
// and refreshes it in the background; a write made meanwhile wins over that reading. A live
// property's write or reset made on the GUI thread whose change waits for another process (the
// system's tools, the helper, a bus service, the adapters' management) goes through
// asyncSetProperty too: the call returns at once and the change signal comes once the system has
// answered. The hive's switches answer within the call and are made on the caller's thread.
class ZodAvevaController : public AsyncController {
  Q_OBJECT
  Q_PROPERTY(bool maxGamesPriority READ maxGamesPriority WRITE setMaxGamesPriority RESET
                 resetMaxGamesPriority NOTIFY maxGamesPriorityChanged)
  Q_PROPERTY(bool minSystemPriority READ minSystemPriority WRITE setMinSystemPriority RESET
                 resetMinSystemPriority NOTIFY minSystemPriorityChanged)
  Q_PROPERTY(bool disableEnergyEffEthernet READ getVqDisableEnergyEffEthernet WRITE
                 _setDisableEnergyEffEthernet RESET resetDisableEnergyEffEthernet NOTIFY
                     disableEnergyEffEthernetChanged)
  Q_PROPERTY(bool disableGameBar READ getVqDisableGameBar WRITE _setDisableGameBar RESET
                 resetDisableGameBar NOTIFY disableGameBarChanged)
  Q_PROPERTY(bool disableCoreParking READ getVqDisableCoreParking WRITE _setDisableCoreParking
                 RESET resetDisableCoreParking NOTIFY disableCoreParkingChanged)
  Q_PROPERTY(bool disableNtfsLastAccess READ getVqDisableNtfsLastAccess WRITE
                 _setDisableNtfsLastAccess RESET resetDisableNtfsLastAccess NOTIFY
                     disableNtfsLastAccessChanged)
  Q_PROPERTY(bool disableWinPerfCounters READ getVqDisableWinPerfCounters WRITE
                 _setDisableWinPerfCounters RESET resetDisableWinPerfCounters NOTIFY
                     disableWinPerfCountersChanged)
  Q_PROPERTY(bool disableSuperFetch READ getVqDisableSuperFetch WRITE _setDisableSuperFetch RESET
                 resetDisableSuperFetch NOTIFY disableSuperFetchChanged)
  Q_PROPERTY(bool disableWindowsSearch READ getVqDisableWindowsSearch WRITE
                 _setDisableWindowsSearch RESET resetDisableWindowsSearch NOTIFY
                     disableWindowsSearchChanged)
  Q_PROPERTY(bool enableUltimatePerfPlan READ enableUltimatePerfPlan WRITE
                 setEnableUltimatePerfPlan RESET resetEnableUltimatePerfPlan NOTIFY
                     enableUltimatePerfPlanChanged)
  Q_PROPERTY(bool enableInputLagReducer READ enableInputLagReducer WRITE setEnableInputLagReducer
                 RESET resetEnableInputLagReducer NOTIFY enableInputLagReducerChanged)
  Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                 resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
  Q_PROPERTY(bool quickKeys READ quickKeys WRITE setQuickKeys RESET resetQuickKeys NOTIFY
                 quickKeysChanged)
  Q_PROPERTY(bool enableUnrealEngineBooster READ enableUnrealEngineBooster WRITE
                 setEnableUnrealEngineBooster RESET resetEnableUnrealEngineBooster NOTIFY
                     enableUnrealEngineBoosterChanged)
  Q_PROPERTY(bool enableGpuHighPerformance READ enableGpuHighPerformance WRITE
                 setEnableGpuHighPerformance RESET resetEnableGpuHighPerformance NOTIFY
                     enableGpuHighPerformanceChanged)
  Q_PROPERTY(bool energyEffEthernetSupported READ energyEffEthernetSupported NOTIFY
                 energyEffEthernetSupportedChanged)
  Q_PROPERTY(bool gpuHighPerformanceSupported READ gpuHighPerformanceSupported NOTIFY
                 gpuHighPerformanceSupportedChanged)
  Q_PROPERTY(QStringList seenNewFeatures READ seenNewFeatures NOTIFY seenNewFeaturesChanged)
  // Why the switch is not offered, in words for the user; empty while it is.
  Q_PROPERTY(QString energyEffEthernetUnsupportedReason READ energyEffEthernetUnsupportedReason
                 NOTIFY energyEffEthernetUnsupportedReasonChanged)
  Q_PROPERTY(QString gpuHighPerformanceUnsupportedReason READ gpuHighPerformanceUnsupportedReason
                 NOTIFY gpuHighPerformanceUnsupportedReasonChanged)
  // Whether the power plan switch can be offered; it changes where the system's power profiles
  // daemon comes or goes.
  Q_PROPERTY(
      bool powerConfigAvailable READ isPowerConfigAvailable NOTIFY powerConfigAvailableChanged)
  // Whether the file indexing switch can be offered: where the desktop's indexers are switched
  // here, it follows what they do (one runs, or the program keeps them off).
  Q_PROPERTY(
      bool fileIndexingAvailable READ readFileIndexingAvailable NOTIFY fileIndexingAvailableChanged)
  // Whether the SuperFetch switch can be offered: where the system's prefetch service is switched
  // here, whether one is installed.
  Q_PROPERTY(bool prefetchServiceAvailable READ readPrefetchServiceAvailable NOTIFY
                 prefetchServiceAvailableChanged)
  // Why each switch that this system cannot offer is not offered, in words for the user, by the
  // switch's property name; switches that are offered are not in it.
  Q_PROPERTY(QVariantMap tweakUnavailableReasons READ tweakUnavailableReasons NOTIFY
                 tweakUnavailableReasonsChanged)
  // Why a switch the user left on in an earlier run is not in force, by the switch's property
  // name: the system refused it at this start.
  Q_PROPERTY(
      QVariantMap tweakStartRefusals READ tweakStartRefusals NOTIFY tweakStartRefusalsChanged)

 public:
  static constexpr int CURRENT_NEW_FEATURE_ID = 4;
  static constexpr int kEeeConnectivityPauseMs = 10000;

  // What the controller uses of the program and the system.
  struct Environment {
    DiskStorage::FpsBoost* settings = nullptr;
    Setting<bool>* quick_keys = nullptr;
    ConfigHive* hive = nullptr;
    SystemManagement* management = nullptr;
    // Energy-Efficient Ethernet as the adapters' drivers keep it; null: in the hive, with the
    // management service's adapters.
    AdapterEee* adapter_eee = nullptr;
    // Which of the switchable system settings this system has at all.
    SystemChecks* checks = nullptr;
    // The desktop's file indexers; null: the search service through the system's tools.
    FileIndexers* indexers = nullptr;
    // The system's prefetch service; null: the service through the system's tools.
    PrefetchService* prefetch = nullptr;
    CommandRunner* commands = nullptr;
    QString system_folder;
    SystemRestart* restart = nullptr;
    PowerConfig* power = nullptr;
    TimerResolution* timers = nullptr;
    ProcessPriorityClasses* priority_classes = nullptr;
    FileAccess* files = nullptr;
    // The program's current quick-keys object (replaced at each start of the core); may be null.
    std::function<std::shared_ptr<FastKeys>()> fast_keys;
    // The error dialog under its fixed name (logs it too); GUI thread.
    std::function<void(const QString& name, const QString& title, const QString& text)> show_error;
    // A yes/no question; `on_yes` runs on the GUI thread when it is answered yes.
    std::function<void(const QString& title, const QString& message, const QString& details,
                       std::function<void()> on_yes)>
        ask;
    std::function<void(int milliseconds)> pause_connectivity_check;
    // Starts an adapter's restart after its Energy-Efficient Ethernet change; null: on a worker.
    std::function<void(const QString& device_id)> restart_adapter;
    // The installed games with a known folder, in the registry's order; GUI thread.
    std::function<std::vector<InstalledAppEntry>()> installed_apps;
    // The user's folders of per-user data.
    std::function<UserSettingsFolders()> user_folders;
    // The GPU profiles to choose from (made on the GUI thread, used on the GPU pool); `wait` is
    // what their changes may wait for.
    std::function<std::vector<std::unique_ptr<GpuProfileBase>>(const SystemWait& wait)>
        gpu_profiles;
    // A notice in the window (what a change waits for), under its fixed name; GUI thread.
    std::function<void(const QString& name, const QString& title, const QString& text)> notice;
    // Connects the program's signals to the controller (connections, apps, remote Unreal
    // configurations).
    std::function<void(ZodAvevaController&)> attach;
    // The hooks above, for the check of the one who gives them.
    ServiceHooks hooks() const {
      return {{"fast_keys", bool(fast_keys)},
              {"show_error", bool(show_error)},
              {"ask", bool(ask)},
              {"pause_connectivity_check", bool(pause_connectivity_check)},
              optional_hook("restart_adapter"),
              {"installed_apps", bool(installed_apps)},
              {"user_folders", bool(user_folders)},
              {"gpu_profiles", bool(gpu_profiles)},
              {"notice", bool(notice)},
              {"attach", bool(attach)}};
    }
  };
  explicit ZodAvevaController(Environment environment, QObject* parent = nullptr);
  ~ZodAvevaController() override;

  bool maxGamesPriority();
  bool minSystemPriority();
  bool enableUltimatePerfPlan();
  bool enableInputLagReducer();
  bool newFeatureAvailable();
  bool quickKeys();
  bool enableUnrealEngineBooster();
  bool enableGpuHighPerformance();
  bool energyEffEthernetSupported() const { return energyEffEthernetSupported_; }
  bool gpuHighPerformanceSupported() const { return gpuHighPerformanceSupported_; }
  QStringList seenNewFeatures();
  QString energyEffEthernetUnsupportedReason() const;
  QVariantMap tweakStartRefusals() const { return startRefusals_; }
  QString gpuHighPerformanceUnsupportedReason() const;
  QVariantMap tweakUnavailableReasons();

  ProcessTweaker* processTweaker() const { return processTweaker_; }

  Q_INVOKABLE bool isPowerConfigAvailable();
  bool fileIndexingAvailable() const;
  // The same, and the indexers read anew in the background (they may come, go or be switched in
  // the desktop's settings).
  bool readFileIndexingAvailable();
  bool readPrefetchServiceAvailable();
  Q_INVOKABLE bool isInputLagReducerAvailable();
  Q_INVOKABLE bool canDisableGameBar();
  Q_INVOKABLE bool canDisableSuperFetch() const;
  // Whether the system has what the tweak of the property `key` changes. Where it does not (the
  // registry, the Windows tools, a power-scheme or timer interface), the switch is offered as
  // not available on this system: its reading is off and a write fails with its usual dialog.
  Q_INVOKABLE bool isTweakAvailable(const QString& key);
  Q_INVOKABLE void restartComputer();
  Q_INVOKABLE void markNewFeatureSeen(const QString& key);
  Q_INVOKABLE void checkEnergyEfficientEthernet();

  // Blocks until the booster and GPU jobs started so far have run (tests, shutdown).
  void waitForJobs(WaitSite site = WaitSite::here());
  // Background readings of the live properties and checks whose results have not been handled.
  int pendingReadings() const { return static_cast<int>(readings_.size()); }

 public slots:
  void setMaxGamesPriority(bool val);
  void resetMaxGamesPriority();
  void setMinSystemPriority(bool val);
  void resetMinSystemPriority();

  void setDisableEnergyEffEthernet(bool val);
  void _setDisableEnergyEffEthernet(bool val);
  bool getVqDisableEnergyEffEthernet();
  void resetDisableEnergyEffEthernet();
  bool hasDisableEnergyEffEthernetChanged(bool newValue);
  void setDisableGameBar(bool val);
  void _setDisableGameBar(bool val);
  bool getVqDisableGameBar();
  void resetDisableGameBar();
  bool hasDisableGameBarChanged(bool newValue);
  void setDisableCoreParking(bool val);
  void _setDisableCoreParking(bool val);
  bool getVqDisableCoreParking();
  void resetDisableCoreParking();
  bool hasDisableCoreParkingChanged(bool newValue);
  void setDisableNtfsLastAccess(bool val);
  void _setDisableNtfsLastAccess(bool val);
  bool getVqDisableNtfsLastAccess();
  void resetDisableNtfsLastAccess();
  bool hasDisableNtfsLastAccessChanged(bool newValue);
  void setDisableWinPerfCounters(bool val);
  void _setDisableWinPerfCounters(bool val);
  bool getVqDisableWinPerfCounters();
  void resetDisableWinPerfCounters();
  bool hasDisableWinPerfCountersChanged(bool newValue);
  void setDisableSuperFetch(bool val);
  void _setDisableSuperFetch(bool val);
  bool getVqDisableSuperFetch();
  void resetDisableSuperFetch();
  bool hasDisableSuperFetchChanged(bool newValue);
  void setDisableWindowsSearch(bool val);
  void _setDisableWindowsSearch(bool val);
  bool getVqDisableWindowsSearch();
  void resetDisableWindowsSearch();
  bool hasDisableWindowsSearchChanged(bool newValue);

  void setEnableUltimatePerfPlan(bool val);
  void resetEnableUltimatePerfPlan();
  void setEnableInputLagReducer(bool val);
  void resetEnableInputLagReducer();
  void setNewFeatureAvailable(bool val);
  void resetNewFeatureAvailable();
  void setQuickKeys(bool val);
  void resetQuickKeys();
  void setEnableUnrealEngineBooster(bool val);
  void resetEnableUnrealEngineBooster();
  void setEnableGpuHighPerformance(bool val);
  void resetEnableGpuHighPerformance();

  void reapplyUnrealEngineBooster();
  void onEnergyEfficientEthernetChecked(bool enabled, bool supported);

 signals:
  void maxGamesPriorityChanged(bool value);
  void minSystemPriorityChanged(bool value);
  void disableEnergyEffEthernetChanged(bool value);
  void disableGameBarChanged(bool value);
  void disableCoreParkingChanged(bool value);
  void disableNtfsLastAccessChanged(bool value);
  void disableWinPerfCountersChanged(bool value);
  void disableSuperFetchChanged(bool value);
  void disableWindowsSearchChanged(bool value);
  void enableUltimatePerfPlanChanged(bool value);
  void enableInputLagReducerChanged(bool value);
  void newFeatureAvailableChanged(bool value);
  void quickKeysChanged(bool value);
  void enableUnrealEngineBoosterChanged(bool value);
  void enableGpuHighPerformanceChanged(bool value);
  void energyEffEthernetSupportedChanged(bool value);
  void gpuHighPerformanceSupportedChanged(bool value);
  void seenNewFeaturesChanged();
  void energyEffEthernetUnsupportedReasonChanged();
  void gpuHighPerformanceUnsupportedReasonChanged();
  void tweakStartRefusalsChanged();
  void powerConfigAvailableChanged();
  void fileIndexingAvailableChanged();
  void prefetchServiceAvailableChanged();
  void tweakUnavailableReasonsChanged();
  // The end of restartComputer(): false where the system did not start the restart, whose
  // reason the error dialog gives.
  void restartComputerEnded(bool started);

 private:
  enum Live {
    kEee,
    kGameBar,
    kCoreParking,
    kNtfsLastAccess,
    kPerfCounters,
    kSuperFetch,
    kWindowsSearch,
    kLiveCount
  };
  // Where the live property's setting lives: the hive, the system's tools, or the adapters' hive
  // keys with the management service.
  bool liveAvailable(Live live) const;
  // Whether the property's reading or change waits for another process.
  bool liveWaits(Live live) const;
  // On the GUI thread, for a property whose change waits: writes `value` (invalid: resets) on a
  // worker through asyncSetProperty, and true. False elsewhere: the caller goes on.
  bool moveOffWindowThread(Live live, const QVariant& value);

  struct LiveTweakState {
    std::atomic<bool> value{false};
    std::atomic<bool> fetching{false};
    // Counts the writes' starts and ends: a reading that began before the last write ended may
    // have read the system before that write took, and is dropped.
    std::atomic<unsigned> writes{0};
    // The writes being applied now: a reading that ends meanwhile is dropped too.
    std::atomic<int> applying{0};
  };

  bool readLive(Live live);
  void writeLive(Live live, bool val);
  // Applies `val` and tells the state the system is in afterwards; nothing when the change
  // failed (its dialog shown). Emits nothing.
  std::optional<bool> changeLive(Live live, bool val);
  void resetLive(Live live);
  bool hasLiveChanged(Live live, bool newValue) const;
  // The property's value read from the system now; may throw.
  bool liveReading(Live live);
  void finishReading(Live live, bool ok, bool result, unsigned writes_at_start);
  void emitLive(Live live, bool value);
  // The dialog of `name`, on the controller's own thread.
  void showErrorDialog(const QString& name, const QString& title, const QString& text);
  // What a change made on the calling thread may wait for: the window hears of a wait; the
  // window's own thread waits for nobody.
  SystemWait systemWait();
  // The adapters' switch, by the drivers or in the hive; false, with the reason where one is
  // known, when it did not take.
  bool switchEee(bool enable, std::string* failure);
  void resetThroughProperty(const char* name, bool current);

  // `asked`: the user switched the booster, so what kept a game from it is told, not only logged.
  void runUnrealEngineBooster(bool apply, bool asked = false);
  void unrealEngineBoosterJob(bool apply, const std::vector<InstalledAppEntry>& apps, bool asked);
  void gpuStartupJob();
  void gpuHighPerformanceJob(bool apply);
  void onGpuSelected(bool selected);
  void onGpuJobFailed(bool apply, const QString& reason);
  // The power plan's reason for not being offered; empty while it is.
  QString powerPlanUnavailableReason();
  QVariantMap makeUnavailableReasons();
  // The performance profile's hold that the user left on ended with the last run: taken again
  // once the daemon offers it. GUI thread.
  void holdPowerProfileAgain();
  void powerStartupJob();
  // The power profiles came or went, or the program's hold ended: the switch follows.
  void onPowerProfilesChanged();
  // The desktop's indexers as last read (a FileIndexers::State, -1 before the first reading); a
  // change of what the switch offers reaches the window on its own thread.
  void noteIndexerState(int state);
  void notePrefetchState(int state);
  // A state read on any thread: where what the switch offers changed with it, the window hears
  // of it on its own thread through `changed`.
  void noteState(std::atomic<int>& known, int state, bool (ZodAvevaController::*available)() const,
                 void (ZodAvevaController::*changed)());
  QString prefetchUnavailableReason() const;
  // Switches the desktop's indexers off (`val`) or gives back what the program changed; the
  // reason where that failed.
  QString switchFileIndexers(bool val);
  QString fileIndexingUnavailableReason() const;

  Environment env_;
  bool energyEfficientEthernetCheckStarted_ = false;
  std::unique_ptr<InputLagReducer> inputLagReducer_;
  std::mutex reducerMutex_;
  std::unique_ptr<GpuPerformanceOptimization> gpu_;
  std::unique_ptr<QThreadPool> enginePool_;
  std::unique_ptr<QThreadPool> gpuPool_;
  std::array<LiveTweakState, kLiveCount> live_;
  std::atomic<bool> energyEffEthernetSupported_{true};
  // Known at construction: the system has a registry, and the Windows tools.
  bool hiveTweaks_ = false;
  bool toolTweaks_ = false;
  bool gpuHighPerformanceSupported_ = false;
  // The start-up job has looked for a card.
  bool gpuSelectionDone_ = false;
  // Power-scheme calls and quick-keys changes come from writers on workers too. A change of the
  // power plan may wait for the user (a password): a read meanwhile answers the last state known,
  // and the change announces the new one.
  std::mutex powerMutex_;
  std::atomic<bool> powerPlanAvailable_{false};
  // Set at destruction: no power plan change starts, and one under way stops waiting.
  std::atomic<bool> closing_{false};
  std::atomic<bool> powerPlanActive_{false};
  std::mutex quickKeysMutex_;
  std::atomic<int> indexerState_{-1};
  // The prefetch service as last read (a PrefetchService::State, -1 before the first reading).
  std::atomic<int> prefetchState_{-1};
  ProcessTweaker* processTweaker_ = nullptr;
  // Readings under way; waited for at destruction.
  QList<QObject*> readings_;
  // The hold of an earlier run waits for the daemon's answer; GUI thread.
  bool powerHoldPending_ = false;
  std::unique_ptr<QThreadPool> powerPool_;
  QVariantMap startRefusals_;
  // What tweakUnavailableReasons answers, once made; GUI thread.
  std::optional<QVariantMap> unavailableReasons_;
};
