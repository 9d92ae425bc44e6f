#include "client/tweaks/zod_aveva_controller.h"

#include <QFutureWatcher>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <utility>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/adapter_eee.h"
#include "client/platform/config_hive.h"
#include "client/platform/file_indexers.h"
#include "client/platform/prefetch_service.h"
#include "client/platform/system_checks.h"
#include "client/platform/system_management.h"
#include "client/system/computer_restart.h"
#include "client/system/power_config.h"
#include "client/tweaks/eee_switch.h"
#include "client/tweaks/fast_keys.h"
#include "client/tweaks/gpu_performance.h"
#include "client/tweaks/ini_patcher.h"
#include "client/tweaks/input_lag_reducer.h"
#include "client/tweaks/process_tweaker.h"
#include "client/tweaks/registry_tweaks.h"
#include "client/tweaks/tool_tweaks.h"
#include "client/tweaks/unreal_engine_optimization.h"
#include "client/tweaks/unreal_presets.h"

namespace {

const QString kSwitchTitle = QStringLiteral("Cannot switch state");

// The live properties' names, in the order of ZodAvevaController::Live.
constexpr const char* kLiveNames[] = {
    "disableEnergyEffEthernet", "disableGameBar",    "disableCoreParking",  "disableNtfsLastAccess",
    "disableWinPerfCounters",   "disableSuperFetch", "disableWindowsSearch"};

// The text of an exception, also of one a worker's future carried over wrapped.
std::string exception_text(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const QUnhandledException& e) {
    if (e.exception()) return exception_text(e.exception());
    return "unknown error";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

ZodAvevaController::ZodAvevaController(Environment environment, QObject* parent)
    : AsyncController(parent), env_(std::move(environment)) {
  hiveTweaks_ = env_.hive && env_.hive->present();
  // The tools live in the Windows folder; a system without one has none of them.
  toolTweaks_ = env_.commands && env_.management && !env_.management->windows_directory().isEmpty();
  inputLagReducer_ = std::make_unique<InputLagReducer>(env_.timers);
  // The profiles run on the GPU pool, never on the window's thread: they may wait for the user.
  SystemWait gpuWait = systemWait();
  gpuWait.may_ask = true;
  gpu_ = std::make_unique<GpuPerformanceOptimization>(
      env_.gpu_profiles ? env_.gpu_profiles(gpuWait)
                        : std::vector<std::unique_ptr<GpuProfileBase>>{});
  enginePool_ = std::make_unique<QThreadPool>();
  gpuPool_ = std::make_unique<QThreadPool>();
  enginePool_->setMaxThreadCount(1);
  gpuPool_->setMaxThreadCount(1);

  log_debug("Starting ProcessTweaker");
  ProcessTweaker::Switches switches;
  switches.prioritize_games = [this] { return maxGamesPriority(); };
  switches.deprioritize_system = [this] { return minSystemPriority(); };
  processTweaker_ = new ProcessTweaker(env_.priority_classes, std::move(switches), this);
  if (env_.attach) env_.attach(*this);
  processTweaker_->start();
  if (env_.settings) {
    // The options over a setting announce its changes, whoever wrote them.
    DiskStorage::FpsBoost& settings = *env_.settings;
    relay_changes(settings.prioritize_games, this, &ZodAvevaController::maxGamesPriorityChanged);
    relay_changes(settings.deprioritize_system, this,
                  &ZodAvevaController::minSystemPriorityChanged);
    relay_changes(settings.unreal_engine_booster, this,
                  &ZodAvevaController::enableUnrealEngineBoosterChanged);
    relay_changes(settings.gpu_high_performance, this,
                  &ZodAvevaController::enableGpuHighPerformanceChanged);
    relay_changes(settings.seen_new_features, this, &ZodAvevaController::seenNewFeaturesChanged);
    settings.new_feature_id.on_changed(
        this, [this](int) { emit newFeatureAvailableChanged(newFeatureAvailable()); });
  }

  if (inputLagReducer_->isAvailable()) {
    if (env_.settings) inputLagReducer_->setEnabled(env_.settings->input_lag_reducer.value());
  } else {
    log_debug("Input lag reducer is not available");
  }
  gpuPool_->start([this] { gpuStartupJob(); });
  // Whether the desktop's indexers can be switched is known from their first reading.
  if (env_.indexers) readLive(kWindowsSearch);
  if (env_.prefetch) readLive(kSuperFetch);
  if (env_.power) {
    QPointer<ZodAvevaController> self(this);
    env_.power->setChangeHandler([self] {
      if (self) {
        QMetaObject::invokeMethod(self, &ZodAvevaController::onPowerProfilesChanged,
                                  Qt::QueuedConnection);
      }
    });
    powerPool_ = std::make_unique<QThreadPool>();
    powerPool_->setMaxThreadCount(1);
    powerHoldPending_ = env_.power->holdWanted();
    holdPowerProfileAgain();
    connect(this, &ZodAvevaController::enableUltimatePerfPlanChanged, this, [this](bool on) {
      if (on && startRefusals_.remove(QStringLiteral("enableUltimatePerfPlan")) > 0) {
        emit tweakStartRefusalsChanged();
      }
    });
  }
}

ZodAvevaController::~ZodAvevaController() {
  closing_ = true;
  // The power configuration's handler holds this object weakly. A change that waits for the
  // user's password ends now, not when the question does.
  if (env_.power) {
    while (!powerMutex_.try_lock()) {
      env_.power->cancelWaits();
      QThread::msleep(10);
    }
    powerMutex_.unlock();
  }
  if (powerPool_) wait_for_pool(*powerPool_);
  powerPool_.reset();
  waitForPendingWrites();
  for (QObject* reading : readings_) {
    wait_for_job(static_cast<QFutureWatcher<bool>*>(reading)->future());
  }
  waitForJobs();
  gpuPool_.reset();
  enginePool_.reset();
  gpu_.reset();
}

void ZodAvevaController::waitForJobs(WaitSite site) {
  wait_for_pool(*gpuPool_, site);
  wait_for_pool(*enginePool_, site);
}

void ZodAvevaController::showErrorDialog(const QString& name, const QString& title,
                                         const QString& text) {
  if (!env_.show_error) {
    log_error_format(make_log_format("Error: %1% - %2%") % title.toStdString() %
                     text.toStdString());
    return;
  }
  if (QThread::currentThread() == thread()) {
    env_.show_error(name, title, text);
  } else {
    QMetaObject::invokeMethod(
        this, [this, name, title, text] { env_.show_error(name, title, text); },
        Qt::QueuedConnection);
  }
}

SystemWait ZodAvevaController::systemWait() {
  SystemWait wait;
  wait.may_ask = QThread::currentThread() != thread();
  wait.waiting = [this](const std::string& what) {
    const QString text = QString::fromStdString(what);
    QMetaObject::invokeMethod(
        this,
        [this, text] {
          if (env_.notice)
            env_.notice(QStringLiteral("password-needed"), tr("Password needed"), text);
        },
        Qt::QueuedConnection);
  };
  return wait;
}

// --- persisted switches -------------------------------------------------------------------------

bool ZodAvevaController::maxGamesPriority() {
  return env_.settings && env_.settings->prioritize_games.value();
}

bool ZodAvevaController::minSystemPriority() {
  return env_.settings && env_.settings->deprioritize_system.value();
}

bool ZodAvevaController::enableUnrealEngineBooster() {
  return env_.settings && env_.settings->unreal_engine_booster.value();
}

bool ZodAvevaController::enableGpuHighPerformance() {
  return env_.settings && env_.settings->gpu_high_performance.value();
}

bool ZodAvevaController::quickKeys() { return env_.quick_keys && env_.quick_keys->value(); }

bool ZodAvevaController::newFeatureAvailable() {
  return !env_.settings || env_.settings->new_feature_id.value() != CURRENT_NEW_FEATURE_ID;
}

bool ZodAvevaController::enableInputLagReducer() {
  std::lock_guard lock(reducerMutex_);
  return inputLagReducer_->isEnabled();
}

bool ZodAvevaController::enableUltimatePerfPlan() {
  if (!env_.power) return false;
  std::unique_lock lock(powerMutex_, std::try_to_lock);
  if (!lock) return powerPlanActive_;
  powerPlanActive_ = env_.power->isAvailable() && env_.power->isUltimatePlanActive();
  return powerPlanActive_;
}

void ZodAvevaController::setMaxGamesPriority(bool val) {
  if (env_.settings) env_.settings->prioritize_games.set_value(val);
}

void ZodAvevaController::setMinSystemPriority(bool val) {
  if (env_.settings) env_.settings->deprioritize_system.set_value(val);
}

void ZodAvevaController::setEnableUltimatePerfPlan(bool val) {
  if (!env_.power) {
    showErrorDialog(QStringLiteral("power-plan-refused"), kSwitchTitle,
                    QStringLiteral("Failed to optimize Power Plan"));
    return;
  }
  bool active = false;
  std::string failure;
  {
    std::lock_guard lock(powerMutex_);
    if (closing_) return;
    if (val) {
      env_.power->savePlan();
      // The window's own thread waits for nobody: there a password is not asked for.
      env_.power->enablePlan(QThread::currentThread() != thread());
    } else {
      env_.power->restorePlan();
    }
    active = env_.power->isAvailable() && env_.power->isUltimatePlanActive();
    powerPlanActive_ = active;
    failure = env_.power->lastFailure();
  }
  // The scheme calls log their failures only: the plan read back tells whether the switch took.
  if (active != val) {
    QString text = QStringLiteral("Failed to optimize Power Plan");
    if (!failure.empty()) text += QStringLiteral("\n\n") + QString::fromStdString(failure);
    showErrorDialog(QStringLiteral("power-plan-refused"), kSwitchTitle, text);
  }
  emit enableUltimatePerfPlanChanged(active);
}

void ZodAvevaController::setEnableInputLagReducer(bool val) {
  bool state = false;
  {
    std::lock_guard lock(reducerMutex_);
    if (val == inputLagReducer_->isEnabled() || !inputLagReducer_->isAvailable() ||
        !inputLagReducer_->setEnabled(val)) {
      return;
    }
    state = inputLagReducer_->isEnabled();
  }
  if (env_.settings) env_.settings->input_lag_reducer.set_value(val);
  emit enableInputLagReducerChanged(state);
}

void ZodAvevaController::setNewFeatureAvailable(bool val) {
  if (env_.settings) env_.settings->new_feature_id.set_value(val ? 0 : CURRENT_NEW_FEATURE_ID);
}

void ZodAvevaController::setQuickKeys(bool val) {
  const std::shared_ptr<FastKeys> keys = env_.fast_keys ? env_.fast_keys() : nullptr;
  if (!keys) return;
  bool ok = false;
  {
    std::lock_guard lock(quickKeysMutex_);
    ok = val ? keys->enable() : keys->disable();
  }
  if (ok) {
    if (env_.quick_keys) env_.quick_keys->set_value(val);
    emit quickKeysChanged(val);
  } else {
    emit quickKeysChanged(quickKeys());
  }
}

void ZodAvevaController::resetThroughProperty(const char* name, bool current) {
  if (current) setProperty(name, false);
}

void ZodAvevaController::resetMaxGamesPriority() {
  resetThroughProperty("maxGamesPriority", maxGamesPriority());
}
void ZodAvevaController::resetMinSystemPriority() {
  resetThroughProperty("minSystemPriority", minSystemPriority());
}
void ZodAvevaController::resetEnableUltimatePerfPlan() {
  resetThroughProperty("enableUltimatePerfPlan", enableUltimatePerfPlan());
}
void ZodAvevaController::resetEnableInputLagReducer() {
  resetThroughProperty("enableInputLagReducer", enableInputLagReducer());
}
void ZodAvevaController::resetNewFeatureAvailable() {
  resetThroughProperty("newFeatureAvailable", newFeatureAvailable());
}
void ZodAvevaController::resetQuickKeys() { resetThroughProperty("quickKeys", quickKeys()); }
void ZodAvevaController::resetEnableUnrealEngineBooster() {
  resetThroughProperty("enableUnrealEngineBooster", enableUnrealEngineBooster());
}
void ZodAvevaController::resetEnableGpuHighPerformance() {
  resetThroughProperty("enableGpuHighPerformance", enableGpuHighPerformance());
}

QStringList ZodAvevaController::seenNewFeatures() {
  if (!env_.settings) return {};
  const QJsonObject object =
      QJsonDocument::fromJson(env_.settings->seen_new_features.value().toUtf8()).object();
  if (object.value(QStringLiteral("id")).toInt(0) != CURRENT_NEW_FEATURE_ID) return {};
  QStringList keys;
  for (const QJsonValue& key : object.value(QStringLiteral("keys")).toArray()) {
    keys << key.toString();
  }
  return keys;
}

void ZodAvevaController::markNewFeatureSeen(const QString& key) {
  QStringList keys = seenNewFeatures();
  if (keys.contains(key)) return;
  keys << key;
  const QJsonObject object{{QStringLiteral("id"), CURRENT_NEW_FEATURE_ID},
                           {QStringLiteral("keys"), QJsonArray::fromStringList(keys)}};
  if (env_.settings) {
    env_.settings->seen_new_features.set_value(
        QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
  }
}

// --- queries ------------------------------------------------------------------------------------

bool ZodAvevaController::isPowerConfigAvailable() {
  if (!env_.power) return false;
  std::unique_lock lock(powerMutex_, std::try_to_lock);
  if (!lock) return powerPlanAvailable_;
  powerPlanAvailable_ = env_.power->isAvailable();
  return powerPlanAvailable_;
}

bool ZodAvevaController::fileIndexingAvailable() const {
  if (!env_.indexers) return liveAvailable(kWindowsSearch);
  // Offered while an indexer runs, and while the program keeps them off: a switch that would
  // change nothing is not offered.
  return indexerState_.load() == static_cast<int>(FileIndexers::State::running) ||
         (env_.settings && !env_.settings->file_indexer_undo.value().isEmpty());
}

bool ZodAvevaController::readFileIndexingAvailable() {
  if (env_.indexers) readLive(kWindowsSearch);
  return fileIndexingAvailable();
}

QString ZodAvevaController::fileIndexingUnavailableReason() const {
  if (fileIndexingAvailable()) return {};
  if (!env_.indexers) {
    return tr("This system has no file indexing service that this program can switch.");
  }
  switch (indexerState_.load()) {
    case static_cast<int>(FileIndexers::State::not_installed):
      return tr(
          "No file indexer runs here: neither GNOME's (the Tracker miner, "
          "tracker-miner-fs) nor KDE's (Baloo) is installed.");
    case static_cast<int>(FileIndexers::State::stopped):
      return tr(
          "No file indexer runs here: the desktop's indexer is switched off or not "
          "started, and this program leaves it as it is.");
    default:
      return tr("Looking for the desktop's file indexer…");
  }
}

void ZodAvevaController::noteState(std::atomic<int>& known, int state,
                                   bool (ZodAvevaController::*available)() const,
                                   void (ZodAvevaController::*changed)()) {
  const bool before = (this->*available)();
  const int previous = known.exchange(state);
  if (previous == state && before == (this->*available)()) return;
  QMetaObject::invokeMethod(
      this,
      [this, changed] {
        unavailableReasons_.reset();
        emit(this->*changed)();
        emit tweakUnavailableReasonsChanged();
      },
      Qt::QueuedConnection);
}

void ZodAvevaController::noteIndexerState(int state) {
  noteState(indexerState_, state, &ZodAvevaController::fileIndexingAvailable,
            &ZodAvevaController::fileIndexingAvailableChanged);
}

void ZodAvevaController::notePrefetchState(int state) {
  noteState(prefetchState_, state, &ZodAvevaController::canDisableSuperFetch,
            &ZodAvevaController::prefetchServiceAvailableChanged);
}

QString ZodAvevaController::switchFileIndexers(bool val) {
  const QString title = QStringLiteral("Failed to switch Windows Search state");
  QString error;
  if (val) {
    QString undo;
    // Each change is kept before it is made, so that a program that ends in between (a crash)
    // leaves its record, and switching off gives it back; also where a later step failed. A
    // record kept from before stays: it has the system as it was before anything was switched.
    const bool recorded = env_.settings && !env_.settings->file_indexer_undo.value().isEmpty();
    const bool ok = env_.indexers->stop_keeping(
        [this, recorded](const QString& part) {
          if (!recorded && env_.settings) env_.settings->file_indexer_undo.set_value(part);
        },
        &undo, &error);
    return ok ? QString() : title + QStringLiteral("\n\n") + error;
  }
  const QString undo = env_.settings ? env_.settings->file_indexer_undo.value() : QString();
  if (undo.isEmpty()) {
    // Off before the program switched anything: switching it on is the user's, in the desktop.
    return title + QStringLiteral("\n\n") +
           tr("The desktop's file indexer was not switched off by this program, so it is left "
              "as it is: switch it on in the desktop's own settings.");
  }
  if (!env_.indexers->restore(undo, &error)) return title + QStringLiteral("\n\n") + error;
  env_.settings->file_indexer_undo.set_value(QString());
  return {};
}

void ZodAvevaController::onPowerProfilesChanged() {
  unavailableReasons_.reset();
  emit powerConfigAvailableChanged();
  emit tweakUnavailableReasonsChanged();
  emit enableUltimatePerfPlanChanged(enableUltimatePerfPlan());
  holdPowerProfileAgain();
}

void ZodAvevaController::holdPowerProfileAgain() {
  if (!powerHoldPending_ || !isPowerConfigAvailable()) return;
  powerHoldPending_ = false;
  powerPool_->start([this] { powerStartupJob(); });
}

void ZodAvevaController::powerStartupJob() {
  bool active = false;
  std::string failure;
  {
    std::lock_guard lock(powerMutex_);
    // The user's own switch since the start decides.
    if (closing_ || !env_.power->holdWanted()) return;
    env_.power->enablePlan(true);
    active = env_.power->isAvailable() && env_.power->isUltimatePlanActive();
    powerPlanActive_ = active;
    failure = env_.power->lastFailure();
  }
  if (!active) {
    log_warning(
        "[ZodAvevaController] Ultimate performance mode: the performance profile was not "
        "held again on startup: " +
        failure);
  }
  QMetaObject::invokeMethod(
      this,
      [this, active, why = QString::fromStdString(failure)] {
        if (!active) {
          QString text =
              tr("Ultimate performance mode was on when Velquor last ran, and the "
                 "system did not hold the performance power profile again at this "
                 "start.");
          if (!why.isEmpty()) text += QLatin1Char(' ') + tr("The reason: %1.").arg(why);
          startRefusals_.insert(QStringLiteral("enableUltimatePerfPlan"), text);
          emit tweakStartRefusalsChanged();
        }
        emit enableUltimatePerfPlanChanged(active);
      },
      Qt::QueuedConnection);
}

bool ZodAvevaController::isInputLagReducerAvailable() {
  std::lock_guard lock(reducerMutex_);
  return inputLagReducer_->isAvailable();
}

bool ZodAvevaController::canDisableGameBar() {
  return hiveTweaks_ && env_.checks && env_.checks->has_game_capture_settings();
}

bool ZodAvevaController::canDisableSuperFetch() const {
  if (env_.prefetch) {
    const int state = prefetchState_.load();
    return state == static_cast<int>(PrefetchService::State::running) ||
           state == static_cast<int>(PrefetchService::State::stopped);
  }
  return toolTweaks_ && env_.checks && env_.checks->has_prefetch_service();
}

bool ZodAvevaController::readPrefetchServiceAvailable() {
  if (env_.prefetch) readLive(kSuperFetch);
  return canDisableSuperFetch();
}

QString ZodAvevaController::prefetchUnavailableReason() const {
  if (canDisableSuperFetch()) return {};
  if (!env_.prefetch) {
    if (liveAvailable(kSuperFetch)) return {};
    return tr(
        "This system has no prefetch service: its kernel keeps recently used files in "
        "memory by itself and gives that memory to the programs that need it.");
  }
  if (prefetchState_.load() == static_cast<int>(PrefetchService::State::not_installed)) {
    return tr(
        "No prefetch service runs here: Debian's preload daemon (preload.service), which "
        "this switch would stop, is not installed.");
  }
  return tr("Looking for the system's prefetch service…");
}

bool ZodAvevaController::isTweakAvailable(const QString& key) {
  static const QHash<QString, Live> kLive = {
      {QStringLiteral("disableEnergyEffEthernet"), kEee},
      {QStringLiteral("disableGameBar"), kGameBar},
      {QStringLiteral("disableCoreParking"), kCoreParking},
      {QStringLiteral("disableNtfsLastAccess"), kNtfsLastAccess},
      {QStringLiteral("disableWinPerfCounters"), kPerfCounters},
      {QStringLiteral("disableSuperFetch"), kSuperFetch},
      {QStringLiteral("disableWindowsSearch"), kWindowsSearch}};
  if (const auto live = kLive.find(key); live != kLive.end()) {
    if (live.value() == kEee) return liveAvailable(kEee) && energyEffEthernetSupported_;
    return liveAvailable(live.value());
  }
  if (key == QLatin1String("disableWindowsSearch")) return readFileIndexingAvailable();
  if (key == QLatin1String("enableUltimatePerfPlan")) return isPowerConfigAvailable();
  if (key == QLatin1String("enableInputLagReducer")) return isInputLagReducerAvailable();
  if (key == QLatin1String("enableGpuHighPerformance")) return gpuHighPerformanceSupported_;
  if (key == QLatin1String("quickKeys")) {
    const std::shared_ptr<FastKeys> keys = env_.fast_keys ? env_.fast_keys() : nullptr;
    return keys && keys->isAvailable();
  }
  return true;
}

bool ZodAvevaController::liveAvailable(Live live) const {
  switch (live) {
    case kEee:
      return env_.adapter_eee || (hiveTweaks_ && env_.management);
    case kGameBar:
    case kCoreParking:
    case kPerfCounters:
      return hiveTweaks_;
    case kWindowsSearch:
      return toolTweaks_ || env_.indexers;
    case kSuperFetch:
      return toolTweaks_ || env_.prefetch;
    case kNtfsLastAccess:
      return toolTweaks_;
    case kLiveCount:
      break;
  }
  return false;
}

void ZodAvevaController::restartComputer() {
  if (!env_.restart) {
    showErrorDialog(QStringLiteral("restart-failed"), QStringLiteral("Failed"),
                    restart_failure_text(RestartOutcome::not_available, {}));
    emit restartComputerEnded(false);
    return;
  }
  restart_computer_for_user(
      *env_.restart, this,
      [this](const QString& title, const QString& text) {
        showErrorDialog(QStringLiteral("restart-failed"), title, text);
      },
      env_.notice, [this](bool started) { emit restartComputerEnded(started); });
}

// --- live system state --------------------------------------------------------------------------

bool ZodAvevaController::liveReading(Live live) {
  // What the system does not have is not switched off by anyone.
  if (!liveAvailable(live)) return false;
  switch (live) {
    case kEee: {
      if (env_.adapter_eee) return !is_eee_enabled(*env_.adapter_eee);
      if (!env_.hive || !env_.management) throw std::runtime_error("not available");
      EeeServices services{*env_.hive, *env_.management, env_.restart_adapter};
      return !is_eee_enabled(services);
    }
    case kGameBar:
      if (!env_.hive) throw std::runtime_error("not available");
      return !is_game_bar_enabled(*env_.hive);
    case kCoreParking:
      if (!env_.hive) throw std::runtime_error("not available");
      return is_core_parking_disabled(*env_.hive);
    case kPerfCounters:
      if (!env_.hive) throw std::runtime_error("not available");
      return are_performance_counters_disabled(*env_.hive);
    case kNtfsLastAccess:
    case kSuperFetch:
    case kWindowsSearch: {
      if (live == kWindowsSearch && env_.indexers) {
        const FileIndexers::State state = env_.indexers->state();
        noteIndexerState(static_cast<int>(state));
        return state != FileIndexers::State::running;
      }
      if (live == kSuperFetch && env_.prefetch) {
        const PrefetchService::State state = env_.prefetch->state();
        notePrefetchState(static_cast<int>(state));
        return state != PrefetchService::State::running;
      }
      if (!env_.commands) throw std::runtime_error("not available");
      SystemTools tools{*env_.commands, env_.system_folder};
      if (live == kNtfsLastAccess) return is_ntfs_last_access_disabled(tools);
      if (live == kSuperFetch) return !is_superfetch_running(tools);
      return !is_windows_search_running(tools);
    }
    case kLiveCount:
      break;
  }
  return false;
}

void ZodAvevaController::emitLive(Live live, bool value) {
  switch (live) {
    case kEee:
      emit disableEnergyEffEthernetChanged(value);
      break;
    case kGameBar:
      emit disableGameBarChanged(value);
      break;
    case kCoreParking:
      emit disableCoreParkingChanged(value);
      break;
    case kNtfsLastAccess:
      emit disableNtfsLastAccessChanged(value);
      break;
    case kPerfCounters:
      emit disableWinPerfCountersChanged(value);
      break;
    case kSuperFetch:
      emit disableSuperFetchChanged(value);
      break;
    case kWindowsSearch:
      emit disableWindowsSearchChanged(value);
      break;
    case kLiveCount:
      break;
  }
}

bool ZodAvevaController::readLive(Live live) {
  LiveTweakState& state = live_[live];
  if (!state.fetching.exchange(true)) {
    auto* watcher = new QFutureWatcher<bool>(this);
    readings_.append(watcher);
    const unsigned writes = state.writes.load();
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, live, watcher, writes] {
      readings_.removeOne(watcher);
      watcher->deleteLater();
      bool result = false;
      bool ok = true;
      try {
        result = watcher->result();
      } catch (...) {
        ok = false;
        log_error("Reading the system state failed: " + exception_text(std::current_exception()));
      }
      finishReading(live, ok, result, writes);
    });
    watcher->setFuture(QtConcurrent::run([this, live] { return liveReading(live); }));
  }
  return state.value.load();
}

void ZodAvevaController::finishReading(Live live, bool ok, bool result, unsigned writes_at_start) {
  LiveTweakState& state = live_[live];
  // A failed reading ends its fetch like any other, so the next read tries again. One that a
  // write overtook (under way when the write began, or begun while it was being applied) may
  // tell the state from before the write: the write's own report stands. So may one that ends
  // while a write is still being applied, whenever it began.
  state.fetching = false;
  if (ok && state.applying.load() == 0 && writes_at_start == state.writes.load() &&
      result != state.value.load()) {
    state.value = result;
    emitLive(live, result);
  }
}

bool ZodAvevaController::liveWaits(Live live) const {
  // What this system does not have fails at once.
  if (!liveAvailable(live)) return false;
  switch (live) {
    case kGameBar:
    case kCoreParking:
    case kPerfCounters:
      // The hive answers within the call.
      return false;
    default:
      // The system's tools, the helper, a bus service or the adapters' management.
      return true;
  }
}

bool ZodAvevaController::moveOffWindowThread(Live live, const QVariant& value) {
  if (QThread::currentThread() != thread() || !liveWaits(live)) return false;
  // The window's own thread waits for nobody: the write (an invalid value: the reset) runs on a
  // worker, as the page's switches write, and the property tells the state once the system has
  // answered.
  asyncSetProperty(QString::fromLatin1(kLiveNames[live]), value, nullptr);
  return true;
}

void ZodAvevaController::writeLive(Live live, bool val) {
  if (moveOffWindowThread(live, val)) return;
  LiveTweakState& state = live_[live];
  ++state.writes;
  ++state.applying;
  // Until the change has ended the property reads the state the system still has: a reader
  // never takes it for done while it is applied. A refused change leaves the state as it was; a
  // taken one is what the system reports now, known before its signal goes out.
  const std::optional<bool> after = changeLive(live, val);
  if (after) state.value = *after;
  ++state.writes;
  --state.applying;
  if (after) emitLive(live, *after);
}

std::optional<bool> ZodAvevaController::changeLive(Live live, bool val) {
  QString failure;
  bool signal = val;
  try {
    if (!liveAvailable(live)) {
      // Nothing on this system would change: the switch fails as a refused write does.
      if (live == kEee && env_.pause_connectivity_check) {
        env_.pause_connectivity_check(kEeeConnectivityPauseMs);
      }
      throw std::runtime_error("not available on this system");
    }
    switch (live) {
      case kEee: {
        if (env_.pause_connectivity_check) env_.pause_connectivity_check(kEeeConnectivityPauseMs);
        std::string reason;
        if (!switchEee(!val, &reason)) {
          failure = QStringLiteral("Failed to switch Energy Efficient Ethernet state");
          // The dialog names what kept the adapters from it.
          if (!reason.empty()) failure += QStringLiteral("\n\n") + QString::fromStdString(reason);
        }
        break;
      }
      case kGameBar:
        if (!env_.hive || !set_game_bar_enabled(*env_.hive, !val)) {
          failure = QStringLiteral("Failed to switch state of Game Bar");
        }
        break;
      case kCoreParking:
        if (!env_.hive || !set_core_parking_enabled(*env_.hive, !val)) {
          failure = QStringLiteral("Failed to switch state of Core Parking");
        }
        break;
      case kPerfCounters:
        if (!env_.hive || !set_performance_counters_disabled(*env_.hive, val)) {
          failure = QStringLiteral("Failed to switch state of Windows Performance Counters");
        }
        break;
      case kNtfsLastAccess:
      case kSuperFetch:
      case kWindowsSearch: {
        if (live == kWindowsSearch && env_.indexers) {
          failure = switchFileIndexers(val);
          const FileIndexers::State state = env_.indexers->state();
          noteIndexerState(static_cast<int>(state));
          signal = state != FileIndexers::State::running;
          break;
        }
        if (live == kSuperFetch && env_.prefetch) {
          std::string reason;
          if (!env_.prefetch->switch_off(val, systemWait(), &reason)) {
            failure = QStringLiteral("Failed to switch SuperFetch state\n\n") +
                      QString::fromStdString(reason);
          }
          const PrefetchService::State state = env_.prefetch->state();
          notePrefetchState(static_cast<int>(state));
          signal = state != PrefetchService::State::running;
          break;
        }
        if (!env_.commands) throw std::runtime_error("not available");
        SystemTools tools{*env_.commands, env_.system_folder};
        if (live == kNtfsLastAccess) {
          if (!set_ntfs_last_access_disabled(tools, val)) {
            failure = QStringLiteral("Failed to switch state of NTFS Last Access Update");
          }
        } else if (live == kSuperFetch) {
          if (!set_superfetch_disabled(tools, val)) {
            failure = QStringLiteral("Failed to switch SuperFetch state");
          }
          signal = !is_superfetch_running(tools);
        } else {
          if (!set_windows_search_disabled(tools, val)) {
            failure = QStringLiteral("Failed to switch Windows Search state");
          }
          signal = !is_windows_search_running(tools);
        }
        break;
      }
      case kLiveCount:
        return std::nullopt;
    }
  } catch (const std::exception& e) {
    switch (live) {
      case kGameBar:
        failure = QString::fromUtf8(e.what());
        break;
      case kEee:
        failure = QStringLiteral("Failed to switch Energy Efficient Ethernet state");
        break;
      case kSuperFetch:
        failure = QStringLiteral("Failed to switch SuperFetch state");
        break;
      case kWindowsSearch:
        failure = QStringLiteral("Failed to switch Windows Search state");
        break;
      case kCoreParking:
        failure = QStringLiteral("Failed to switch state of Core Parking");
        break;
      case kNtfsLastAccess:
        failure = QStringLiteral("Failed to switch state of NTFS Last Access Update");
        break;
      case kPerfCounters:
        failure = QStringLiteral("Failed to switch state of Windows Performance Counters");
        break;
      case kLiveCount:
        break;
    }
  }
  if (!failure.isEmpty()) {
    showErrorDialog(QStringLiteral("system-tweak-refused"), kSwitchTitle, failure);
    return std::nullopt;
  }
  return signal;
}

void ZodAvevaController::resetLive(Live live) {
  if (moveOffWindowThread(live, QVariant())) return;
  bool reading = false;
  try {
    reading = liveReading(live);
  } catch (const std::exception&) {
    return;
  }
  resetThroughProperty(kLiveNames[live], reading);
}

bool ZodAvevaController::hasLiveChanged(Live live, bool newValue) const {
  return newValue != live_[live].value.load();
}

#define VQ_LIVE_SLOTS(Name, index)                                         \
  void ZodAvevaController::set##Name(bool val) { writeLive(index, val); }  \
  void ZodAvevaController::_set##Name(bool val) { writeLive(index, val); } \
  bool ZodAvevaController::getVq##Name() { return readLive(index); }       \
  void ZodAvevaController::reset##Name() { resetLive(index); }             \
  bool ZodAvevaController::has##Name##Changed(bool newValue) {             \
    return hasLiveChanged(index, newValue);                                \
  }

VQ_LIVE_SLOTS(DisableEnergyEffEthernet, kEee)
VQ_LIVE_SLOTS(DisableGameBar, kGameBar)
VQ_LIVE_SLOTS(DisableCoreParking, kCoreParking)
VQ_LIVE_SLOTS(DisableNtfsLastAccess, kNtfsLastAccess)
VQ_LIVE_SLOTS(DisableWinPerfCounters, kPerfCounters)
VQ_LIVE_SLOTS(DisableSuperFetch, kSuperFetch)
VQ_LIVE_SLOTS(DisableWindowsSearch, kWindowsSearch)

#undef VQ_LIVE_SLOTS

bool ZodAvevaController::switchEee(bool enable, std::string* failure) {
  if (env_.adapter_eee) return set_eee_enabled(*env_.adapter_eee, enable, systemWait(), failure);
  if (!env_.hive || !env_.management) throw std::runtime_error("not available");
  EeeServices services{*env_.hive, *env_.management, env_.restart_adapter};
  return set_eee_enabled(services, enable);
}

void ZodAvevaController::checkEnergyEfficientEthernet() {
  if (energyEfficientEthernetCheckStarted_) return;
  energyEfficientEthernetCheckStarted_ = true;
  if (!liveAvailable(kEee)) {
    // No adapter setting to look at: nothing offers Energy-Efficient Ethernet here.
    onEnergyEfficientEthernetChecked(false, false);
    return;
  }
  auto* watcher = new QFutureWatcher<bool>(this);
  readings_.append(watcher);
  auto supported = std::make_shared<std::atomic<bool>>(false);
  connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, supported] {
    readings_.removeOne(watcher);
    watcher->deleteLater();
    try {
      const bool enabled = watcher->result();
      onEnergyEfficientEthernetChecked(enabled, supported->load());
    } catch (...) {
      log_error("[EEE] Check failed: " + exception_text(std::current_exception()));
    }
  });
  watcher->setFuture(QtConcurrent::run([this, supported] {
    if (env_.adapter_eee) {
      const bool enabled = is_eee_enabled(*env_.adapter_eee);
      supported->store(is_eee_supported(*env_.adapter_eee));
      return enabled;
    }
    EeeServices services{*env_.hive, *env_.management, env_.restart_adapter};
    const bool enabled = is_eee_enabled(services);
    supported->store(is_eee_supported(*env_.management));
    return enabled;
  }));
}

void ZodAvevaController::onEnergyEfficientEthernetChecked(bool enabled, bool supported) {
  if (supported != energyEffEthernetSupported_.load()) {
    energyEffEthernetSupported_ = supported;
    emit energyEffEthernetSupportedChanged(supported);
    emit energyEffEthernetUnsupportedReasonChanged();
  }
  // Where no adapter offers it there is nothing to turn off: asking would only restart the
  // network for nothing.
  if (!enabled || !supported || !env_.settings ||
      env_.settings->user_asked_to_disabled_eee.value()) {
    return;
  }
  if (env_.ask) {
    env_.ask(QStringLiteral("Energy Efficient Ethernet"),
             tr("Energy Efficient Ethernet (EEE) reduces power consumption during periods of low "
                "data activity, but leads to performance impact. But to disable EEE now, network "
                "adapters must be restarted and Internet-connections must be interrupted."),
             tr("Disable EEE and restart network adapters now?"), [this] {
               // The change may wait for the system (the helper's password): not here, on the
               // window's thread. The destruction waits for it as for a reading.
               auto* watcher = new QFutureWatcher<bool>(this);
               readings_.append(watcher);
               connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
                 readings_.removeOne(watcher);
                 watcher->deleteLater();
               });
               watcher->setFuture(QtConcurrent::run([this] {
                 if (env_.pause_connectivity_check) {
                   env_.pause_connectivity_check(kEeeConnectivityPauseMs);
                 }
                 try {
                   if (liveAvailable(kEee)) switchEee(false, nullptr);
                 } catch (const std::exception& e) {
                   log_error(std::string("[EEE] Cannot switch the adapters: ") + e.what());
                 }
                 setDisableEnergyEffEthernet(true);
                 return true;
               }));
             });
  }
  env_.settings->user_asked_to_disabled_eee.set_value(true);
}

// --- Unreal Engine booster and GPU high performance ----------------------------------------------

void ZodAvevaController::setEnableUnrealEngineBooster(bool val) {
  if (env_.settings) env_.settings->unreal_engine_booster.set_value(val);
  QMetaObject::invokeMethod(
      this, [this, val] { runUnrealEngineBooster(val, true); }, Qt::AutoConnection);
}

void ZodAvevaController::reapplyUnrealEngineBooster() {
  if (enableUnrealEngineBooster()) runUnrealEngineBooster(true);
}

void ZodAvevaController::runUnrealEngineBooster(bool apply, bool asked) {
  std::vector<InstalledAppEntry> apps =
      env_.installed_apps ? env_.installed_apps() : std::vector<InstalledAppEntry>{};
  enginePool_->start(
      [this, apply, asked, apps = std::move(apps)] { unrealEngineBoosterJob(apply, apps, asked); });
}

void ZodAvevaController::unrealEngineBoosterJob(bool apply,
                                                const std::vector<InstalledAppEntry>& apps,
                                                bool asked) {
  if (!env_.files) return;
  const UserSettingsFolders user = env_.user_folders ? env_.user_folders() : UserSettingsFolders{};
  const QString text = env_.settings ? env_.settings->unreal_engine_app_configs.value() : QString();
  UnrealAppConfigMap configs;
  if (!text.isEmpty()) {
    configs = parse_unreal_app_configs(text.toStdString()).value_or(UnrealAppConfigMap{});
  }
  // What the user is told of the games the pass could not do.
  QStringList notFound;
  QStringList unreadable;
  for (const InstalledAppEntry& entry : apps) {
    const QString name =
        entry.name.empty() ? QString::number(entry.app_id) : QString::fromStdString(entry.name);
    try {
      const auto found = configs.find(entry.app_id);
      if (found == configs.end()) continue;
      if (found->second.engine_tweaks_blocked) {
        log_debug_format(make_log_format("[ZodAvevaController] Unreal Engine Booster: skipping app "
                                         "id %1% - engine tweaks are blocked for this title") %
                         entry.app_id);
        continue;
      }
      UnrealEngineOptimization optimization(
          *env_.files,
          merge_unreal_preset(default_unreal_preset(), found->second.scalability_overrides));
      const auto paths = optimization.resolve_config_path(
          entry.path, UnrealEngineOptimization::settings_roots(entry.path, entry.steam_id, user));
      if (!paths) {
        log_warning_format(make_log_format("[ZodAvevaController] Unreal Engine Booster: could not "
                                           "resolve config path for app id %1%") %
                           entry.app_id);
        // Nothing to revert where nothing was found.
        if (apply) notFound << name;
        continue;
      }
      std::error_code error;
      const bool backedUp = std::filesystem::exists(paths->backup_path, error);
      if (apply == backedUp) continue;
      if (!(apply ? optimization.apply(*paths) : optimization.revert(*paths))) {
        log_warning_format(make_log_format("[ZodAvevaController] Unreal Engine Booster: failed to "
                                           "%1% preset for app id %2%") %
                           (apply ? "apply" : "revert") % entry.app_id);
        if (optimization.config_unreadable()) {
          unreadable << QStringLiteral("%1 (%2)").arg(
              name, QString::fromStdString(path_to_utf8(paths->config_path)));
        }
      }
    } catch (const std::exception& e) {
      log_error_format(make_log_format("[ZodAvevaController] Unreal Engine Booster: error while "
                                       "processing app id %1%: %2%") %
                       entry.app_id % e.what());
    }
  }
  if (!asked) return;
  QStringList told;
  if (!notFound.isEmpty()) {
    told << tr("The settings of %1 were not found. Start the game once, then switch the booster "
               "on again.")
                .arg(notFound.join(QStringLiteral(", ")));
  }
  if (!unreadable.isEmpty()) {
    told << (apply ? tr("The settings file of %1 could not be read and was left as it is.")
                   : tr("The settings file of %1 could not be read, so its values were not put "
                        "back: the file and its backup were left as they are."))
                .arg(unreadable.join(QStringLiteral(", ")));
  }
  if (!told.isEmpty()) {
    showErrorDialog(QStringLiteral("engine-booster-refused"), tr("Unreal Engine Booster"),
                    told.join(QStringLiteral("\n\n")));
  }
}

QString ZodAvevaController::energyEffEthernetUnsupportedReason() const {
  // A system without the setting at all has no adapters to name: the switch is not available
  // on it.
  if (energyEffEthernetSupported_ || !liveAvailable(kEee)) return {};
  return tr("None of this computer's network adapters has Energy-Efficient Ethernet.");
}

QString ZodAvevaController::gpuHighPerformanceUnsupportedReason() const {
  if (gpuHighPerformanceSupported_) return {};
  if (!gpuSelectionDone_) return tr("Looking for a graphics card that can be tuned…");
  return tr(
      "No graphics card here can be tuned: neither an NVIDIA card with its driver's "
      "management library (libnvidia-ml.so.1) nor a card of AMD's amdgpu driver was found.");
}

QString ZodAvevaController::powerPlanUnavailableReason() {
  if (!env_.power || isPowerConfigAvailable()) return {};
  QStringList profiles;
  switch (env_.power->holdAbsence(&profiles)) {
    case PowerPlans::HoldAbsence::asking:
      return tr("Asking the system's power profiles daemon for its profiles…");
    case PowerPlans::HoldAbsence::no_system_bus:
      return tr(
          "There is no system message bus here to reach the power profiles daemon "
          "(power-profiles-daemon) through.");
    case PowerPlans::HoldAbsence::daemon_not_running:
      return tr(
          "The power profiles daemon (power-profiles-daemon), which switches this system's "
          "power profiles, is not running: install it, or start it with \"systemctl start "
          "power-profiles-daemon\".");
    case PowerPlans::HoldAbsence::no_performance_profile:
      return tr("This computer offers no performance power profile: the power profiles daemon "
                "lists only %1.")
          .arg(profiles.isEmpty() ? QStringLiteral("-") : profiles.join(QStringLiteral(", ")));
    case PowerPlans::HoldAbsence::none:
    case PowerPlans::HoldAbsence::not_held_profiles:
      break;
  }
  return {};
}

QVariantMap ZodAvevaController::tweakUnavailableReasons() {
  // Every card reads them: made once, and again when the power profiles change.
  if (!unavailableReasons_) unavailableReasons_ = makeUnavailableReasons();
  return *unavailableReasons_;
}

QVariantMap ZodAvevaController::makeUnavailableReasons() {
  QVariantMap reasons;
  // What this system has no counterpart of: Windows' registry switches and services.
  if (!liveAvailable(kGameBar)) {
    reasons.insert(QStringLiteral("disableGameBar"),
                   tr("This system records no games in the background: there is no game capture "
                      "to switch off."));
  }
  if (!liveAvailable(kCoreParking)) {
    reasons.insert(QStringLiteral("disableCoreParking"),
                   tr("This system's kernel parks no processor cores: every core that is online "
                      "takes work."));
  }
  if (!liveAvailable(kPerfCounters)) {
    reasons.insert(QStringLiteral("disableWinPerfCounters"),
                   tr("This system keeps no performance counters running in the background: its "
                      "kernel counts only for a program that asks."));
  }
  if (!liveAvailable(kNtfsLastAccess)) {
    reasons.insert(QStringLiteral("disableNtfsLastAccess"),
                   tr("This system's file systems write a file's last access time at most once a "
                      "day already (relatime); leaving it out altogether (noatime) is a mount "
                      "option in the administrator's /etc/fstab."));
  }
  if (const QString prefetch = prefetchUnavailableReason(); !prefetch.isEmpty()) {
    reasons.insert(QStringLiteral("disableSuperFetch"), prefetch);
  }
  if (const QString indexing = fileIndexingUnavailableReason(); !indexing.isEmpty()) {
    reasons.insert(QStringLiteral("disableWindowsSearch"), indexing);
  }
  if (const QString power = powerPlanUnavailableReason(); !power.isEmpty()) {
    reasons.insert(QStringLiteral("enableUltimatePerfPlan"), power);
  }
  const std::shared_ptr<FastKeys> keys = env_.fast_keys ? env_.fast_keys() : nullptr;
  if (keys && !keys->isAvailable()) {
    switch (keys->absence()) {
      case FilterKeys::Absence::wayland_session:
        reasons.insert(QStringLiteral("quickKeys"),
                       tr("This Wayland desktop keeps its key repeat neither in GNOME's settings "
                          "nor in KDE's, where a program could change it: set the keyboard's "
                          "repeat delay and rate in the desktop's own settings."));
        break;
      case FilterKeys::Absence::no_display:
        reasons.insert(QStringLiteral("quickKeys"),
                       tr("There is no X display here whose keyboard repeat could be changed."));
        break;
      case FilterKeys::Absence::no_keyboard_extension:
        reasons.insert(QStringLiteral("quickKeys"),
                       tr("This X display has no keyboard extension (XKB) to change the keyboard "
                          "repeat with."));
        break;
      case FilterKeys::Absence::no_repeat_settings:
        reasons.insert(QStringLiteral("quickKeys"),
                       tr("GNOME's keyboard settings (org.gnome.desktop.peripherals.keyboard, of "
                          "gsettings-desktop-schemas), where this desktop keeps its key repeat, "
                          "are not installed here."));
        break;
      case FilterKeys::Absence::none:
        break;
    }
  }
  return reasons;
}

void ZodAvevaController::gpuStartupJob() {
  gpu_->select_gpu();
  const bool selected = gpu_->selected() != nullptr;
  // The card's driver forgets the profile at each restart of the computer: the stored switch is
  // in force only once this apply took, so a refused one is told as a refused switch is.
  bool refused = false;
  QString reason;
  if (selected && enableGpuHighPerformance() && !gpu_->apply()) {
    log_warning("[ZodAvevaController] GPU High Performance: failed to apply profile on startup.");
    refused = true;
    reason = QString::fromStdString(gpu_->last_failure());
  }
  QMetaObject::invokeMethod(
      this,
      [this, selected, refused, reason] {
        onGpuSelected(selected);
        if (refused) onGpuJobFailed(true, reason);
      },
      Qt::QueuedConnection);
}

void ZodAvevaController::onGpuSelected(bool selected) {
  gpuSelectionDone_ = true;
  if (selected != gpuHighPerformanceSupported_) {
    gpuHighPerformanceSupported_ = selected;
    emit gpuHighPerformanceSupportedChanged(selected);
  }
  emit gpuHighPerformanceUnsupportedReasonChanged();
}

void ZodAvevaController::setEnableGpuHighPerformance(bool val) {
  if (env_.settings) env_.settings->gpu_high_performance.set_value(val);
  gpuPool_->start([this, val] { gpuHighPerformanceJob(val); });
}

void ZodAvevaController::gpuHighPerformanceJob(bool apply) {
  if (apply ? gpu_->apply() : gpu_->reset()) return;
  log_warning(std::string("[ZodAvevaController] GPU High Performance: failed to ") +
              (apply ? "apply" : "revert") + " profile.");
  const QString reason = QString::fromStdString(gpu_->last_failure());
  QMetaObject::invokeMethod(
      this, [this, apply, reason] { onGpuJobFailed(apply, reason); }, Qt::QueuedConnection);
}

void ZodAvevaController::onGpuJobFailed(bool apply, const QString& reason) {
  // The switch falls back from a refused apply; a refused reset leaves it off as written. Either
  // way the window says what the card kept.
  if (apply && env_.settings) env_.settings->gpu_high_performance.set_value(false);
  QString why = reason;
  if (why.isEmpty() && !gpuHighPerformanceSupported_) why = gpuHighPerformanceUnsupportedReason();
  QString text = apply ? tr("The graphics card's gaming profile was not applied.")
                       : tr("The graphics card's driver defaults were not restored.");
  if (!why.isEmpty()) text += QStringLiteral("\n\n") + why;
  showErrorDialog(QStringLiteral("gpu-profile-refused"), kSwitchTitle, text);
}
