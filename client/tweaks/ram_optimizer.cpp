/*
 * Once a second updateStats reads physical memory, brings the working-set estimate up to date and
 * lets automaticCheck decide whether a routine cleans now. Manual, session and need-driven
 * cleanups all go through optimizeRam, whose pool job readies the platform, trims, and sends its
 * Outcome back to the GUI thread for finishCleanup. cleanupPending_ spans that whole path and
 * keeps runs from overlapping, while abort_ is the flag the GUI thread raises and the job polls.
 * The exception list and its lookup set change together under exceptionMutex_, because the job
 * copies the set from another thread. Changes the user makes to settings count only once stored; a
 * refused write leaves or puts back the old value.
 */
#include "client/tweaks/ram_optimizer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/system_memory.h"
#include "client/tweaks/ram_cleanup.h"

RamOptimizer::RamOptimizer(Environment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)) {
  loadExceptions();
  if (env_.settings) {
    const qulonglong last =
        static_cast<qulonglong>(env_.settings->last_optimization_tstamp.value());
    if (last != lastRunTstamp_) {
      lastRunTstamp_ = last;
      emit lastRunTstampChanged();
    }
    const int type = env_.settings->optimize_routine_type.value();
    // A stored number outside the enum is ignored, so a 7 in the settings leaves the routine at
    // NotSet.
    if (type != routineType_ && type >= NotSet && type <= NeedsCleaningDetection) {
      routineType_ = static_cast<RoutineType>(type);
      emit routineTypeChanged();
    }
    const int cycle = env_.settings->optimize_routine_cycle_h.value();
    if (cycle != routineCycle_) {
      routineCycle_ = cycle;
      emit routineCycleChanged();
    }
  }
  connect(&statsTimer_, &QTimer::timeout, this, &RamOptimizer::updateStats);
  // Attached last, so the program's signals meet an object whose stored values are loaded and
  // whose timer is connected.
  if (env_.attach) env_.attach(*this);
}

RamOptimizer::~RamOptimizer() {
  // The jobs use the worker and the exception set: they end before these go. A cleanup that waits
  // for the user (a password, on the helper link's thread) is called off and ends at once.
  abort_ = true;
  // Each future covers the job and its continuation where there is one. The jobs hold plain
  // pointers to the worker, the memory layer or this object, so none may outlive the members.
  wait_for_job(scanJob_);
  wait_for_job(cleanupJob_);
  wait_for_job(readinessJob_);
}

qint64 RamOptimizer::now() const {
  return env_.now ? env_.now() : QDateTime::currentSecsSinceEpoch();
}

// Built on first use, on the GUI thread; the jobs receive the finished pointer and never build it
// themselves. It dereferences env_.memory, so callers must have ruled out null first.
RamCleanup& RamOptimizer::worker() {
  if (!worker_) worker_ = std::make_unique<RamCleanup>(*env_.memory);
  return *worker_;
}

// The order of the test matters: worker() may only be called once memory is known to be set.
bool RamOptimizer::isAvailable() { return env_.memory && worker().isAvailable(); }

QString RamOptimizer::unavailableCause() {
  if (!env_.memory || isAvailable()) return {};
  switch (env_.memory->cleanups_absence()) {
    case HelperAbsence::not_installed:
      return QStringLiteral("helper");
    case HelperAbsence::no_cgroup2:
      return QStringLiteral("cgroup2");
    case HelperAbsence::none:
    case HelperAbsence::unknown:
      break;
  }
  return {};
}

// Called on the GUI thread and inside the cleanup job. A failed reading gives 0; at the start of a
// cleanup that makes finishCleanup report 0 MB saved, since 0 is never above the later figure.
uint64_t RamOptimizer::usedBytes() {
  uint32_t error = 0;
  const auto status = env_.memory ? env_.memory->status(&error) : std::nullopt;
  if (!status) {
    log_error_format(make_log_format("[RamCleanup] Could not get RAM usage: %1%") % error);
    return 0;
  }
  return status->total_physical - status->available_physical;
}

void RamOptimizer::setRoutineType(RoutineType value) {
  if (value == routineType_) return;
  // A routine the settings refuse to store would be gone at the next start: it is not taken.
  if (env_.settings && !env_.settings->optimize_routine_type.set_value(static_cast<int>(value))) {
    refuseWrite();
    // The value has not changed, but the signal makes a bound control read it again and drop the
    // choice that was refused.
    emit routineTypeChanged();
    return;
  }
  writeRefusal_.clear();
  // Kept because the test for leaving NotSet comes after the member has been overwritten.
  const RoutineType previous = routineType_;
  routineType_ = value;
  emit routineTypeChanged();
  // Choosing a routine lets the next need clean at once.
  if (previous == NotSet && value != NotSet) lastRunTstamp_ = 0;
}

// The cycle is in hours. As with the routine, the settings are written first and the member
// follows only when they accept.
void RamOptimizer::setRoutineCycle(int value) {
  if (value == routineCycle_) return;
  if (env_.settings && !env_.settings->optimize_routine_cycle_h.set_value(value)) {
    refuseWrite();
    emit routineCycleChanged();
    return;
  }
  writeRefusal_.clear();
  routineCycle_ = value;
  emit routineCycleChanged();
}

void RamOptimizer::refuseWrite() {
  writeRefusal_ =
      tr("Velquor's settings could not be written, so they stay as they were (the log says why).");
  if (log_exists())
    log_error("[RamCleanup] A change of the cleaner's settings could not be stored");
}

void RamOptimizer::onStartPeriodicStatsUpdate() {
  log_debug_format(make_log_format("[RamOptimizer] Starting periodic stats update timer "
                                   "(routineType=%1%)") %
                   static_cast<int>(routineType_));
  // A figure from an earlier session must not be adjusted further: a zero estimate and a full tick
  // count each send the first tick to a scan.
  estimate_ = 0;
  ticksSinceScan_ = kRescanTicks;
  statsTimer_.start(kTickMs);
}

void RamOptimizer::onStopPeriodicStatsUpdate() {
  // Logged before the timer stops, since no later tick would report the scans counted so far.
  logCountedScans();
  log_debug("[RamOptimizer] Stopping periodic stats update timer");
  statsTimer_.stop();
}

void RamOptimizer::updateStats() {
  uint32_t error = 0;
  const auto status = env_.memory ? env_.memory->status(&error) : std::nullopt;
  if (!status) {
    log_error_format(make_log_format("[RamCleanup] Could not get RAM usage: %1%") % error);
    return;
  }
  if (!isAvailable()) {
    // A fact of this system, not a fault of each tick: said once, with what is missing.
    if (!unavailableLogged_) {
      unavailableLogged_ = true;
      const std::string why =
          env_.memory ? helper_absence_text(env_.memory->cleanups_absence()) : "";
      log_info(why.empty() ? std::string("[RamCleanup] Unavailable on this system")
                           : "[RamCleanup] Unavailable on this system: " + why);
    }
    return;
  }
  const uint64_t total = status->total_physical;
  // Clamped, so an available figure above the total gives 0 in use instead of wrapping to a huge
  // unsigned number.
  const uint64_t used = total - std::min(total, status->available_physical);
  // Stores the value before emitting, so a handler that reads the property sees the new one; an
  // unchanged figure emits nothing. Sizes are shown in MiB: 16 GiB with 6 GiB available gives
  // 10240 used of 16384, and 62 % after truncation.
  const auto set = [this](int& member, int value, void (RamOptimizer::*signal)(int)) {
    if (member == value) return;
    member = value;
    emit(this->*signal)(value);
  };
  set(ramUsed_, static_cast<int>(used >> 20), &RamOptimizer::ramUsedChanged);
  set(ramTotal_, static_cast<int>(total >> 20), &RamOptimizer::ramTotalChanged);
  set(ramUsagePerc_, static_cast<int>(used * 100 / total), &RamOptimizer::ramUsagePercChanged);

  // Must precede the working-set figures, which are derived from estimate_. A scan started here
  // delivers later through the event loop, so this tick still shows the earlier estimate.
  updateEstimate(status->available_physical);

  set(workingSetSize_, static_cast<int>(estimate_ >> 20), &RamOptimizer::workingSetSizeChanged);
  set(workingSetSizePerc_, static_cast<int>(std::min<uint64_t>(estimate_ * 100 / total, 100)),
      &RamOptimizer::workingSetSizePercChanged);
  // Judged on the truncated percentage: with 16 GiB of memory, an estimate of 7 GiB is 43 % and
  // not enough, while 8 GiB is 50 % and needs cleaning.
  const bool needed = workingSetSizePerc_ >= kNeededPercent;
  if (needed != ramOptimizationNeeded_) {
    ramOptimizationNeeded_ = needed;
    emit ramOptimizationNeededChanged(needed);
  }
  // Runs at every tick and not just when the need begins, so a cycle that runs out while memory
  // stays full still leads to a cleanup.
  automaticCheck();
}

// Between scans the estimate follows available memory, on the assumption that what became
// unavailable went into working sets. A swing beyond 50 MiB either way, 120 adjusted ticks or an
// estimate of 0 calls for a real scan instead.
void RamOptimizer::updateEstimate(uint64_t available) {
  // Positive when available memory fell. The unsigned difference may wrap, and the cast turns it
  // back into a signed one: from 8000 to 7990 MiB gives +10 MiB, from 7990 to 8000 gives -10 MiB.
  const int64_t delta = static_cast<int64_t>(previousAvailable_ - available);
  if (delta >= -kSmallSwing && delta <= kSmallSwing && ticksSinceScan_ < kRescanTicks &&
      estimate_ != 0) {
    // Memory freed beyond the whole estimate would take it below zero, which an unsigned value
    // cannot hold. The 0 stored instead makes the next tick scan.
    if (delta < 0 && static_cast<uint64_t>(-delta) >= estimate_) {
      estimate_ = 0;
    } else {
      estimate_ = static_cast<uint64_t>(static_cast<int64_t>(estimate_) + delta);
    }
    ++ticksSinceScan_;
  } else if (!scanRunning_) {
    // A large swing is named first even when other causes hold too. On the very first tick
    // previousAvailable_ is 0, so 8 GiB available reads as a swing of -8 GiB and not as an empty
    // cache.
    const char* trigger = (delta > kSmallSwing || delta < -kSmallSwing) ? "large_swing"
                          : estimate_ != 0                              ? "cycle_elapsed"
                                                                        : "cache_empty";
    // Cleared only by the queued call below, so at most one scan is under way; a tick that wants
    // another meanwhile just records the available memory.
    scanRunning_ = true;
    // On a machine whose free memory swings by more than the small swing every second, a scan
    // starts at nearly every tick: the log says the first of a kind, then counts them.
    const qint64 current = now();
    const bool logged = trigger != loggedTrigger_ || current - scanLoggedAt_ >= kScanLogSeconds;
    if (logged) {
      // Must come before the two assignments below, because the line it writes names the old
      // trigger and the old time.
      logCountedScans();
      loggedTrigger_ = trigger;
      scanLoggedAt_ = current;
      log_debug_format(make_log_format("[RamOptimizer] Starting periodic working set scan "
                                       "(trigger=%1%, routineType=%2%)") %
                       trigger % static_cast<int>(routineType_));
    } else {
      ++countedScans_;
    }
    // Shared, because the job's continuation and the queued call both carry it. It is read on the
    // GUI thread, so the time logged includes the wait in the event queue.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    RamCleanup* cleanup = &worker();
    // The result is handed to the GUI thread by a queued call, not by a continuation bound to
    // this object: the destructor waits for the job on the GUI thread, where such a
    // continuation could never run.
    QPointer<RamOptimizer> self(this);
    scanJob_ = QtConcurrent::run([cleanup] {
                 return cleanup->totalWorkingSetSize();
               }).then([self, timer, logged](uint64_t bytes) {
      if (!self) return;
      QMetaObject::invokeMethod(
          self,
          [self, timer, bytes, logged] {
            if (!self) return;
            // The scan replaces any adjustments made while it ran. A result of 0, when the
            // processes could not be listed, makes the next tick scan again.
            self->estimate_ = bytes;
            self->ticksSinceScan_ = 0;
            self->scanRunning_ = false;
            if (logged) {
              log_debug_format(make_log_format("[RamOptimizer] Periodic working set scan "
                                               "completed in %1% ms") %
                               timer->elapsed());
            } else {
              self->countedLongestMs_ = std::max(self->countedLongestMs_, timer->elapsed());
            }
          },
          Qt::QueuedConnection);
    });
  }
  // Reports the counted scans even when no further scan comes along to be logged, then opens a new
  // counting period.
  if (countedScans_ > 0 && now() - scanLoggedAt_ >= kScanLogSeconds) {
    logCountedScans();
    scanLoggedAt_ = now();
  }
  // Recorded on every call, also while a scan runs, so the next difference covers one tick and not
  // the whole length of the scan.
  previousAvailable_ = available;
}

void RamOptimizer::logCountedScans() {
  if (countedScans_ == 0) return;
  log_debug_format(make_log_format("[RamOptimizer] %1% more working set scans (trigger=%2%) in "
                                   "%3% s, the longest in %4% ms") %
                   countedScans_ % loggedTrigger_ % (now() - scanLoggedAt_) % countedLongestMs_);
  countedScans_ = 0;
  countedLongestMs_ = 0;
}

void RamOptimizer::automaticCheck() {
  if (!ramOptimizationNeeded_) {
    // Rearms the notice below, so it is logged once for each stretch of need and not at every
    // tick.
    needNotice_ = false;
    return;
  }
  if (cleanupPending_) return;
  if (routineType_ == NeedsCleaningDetection) {
    const qint64 current = now();
    // No helper ran a moment ago: the routine looks again a little later, and starts none.
    if (current < helperWaitUntil_) return;
    // The later of the last cleaning and the last failure counts. With a cycle of 12 hours, 43200
    // seconds must pass after it; 0 means neither is known, and the cleanup starts at once. The
    // time of a failure is held in memory only, so a restart forgets it.
    const qint64 last = std::max(static_cast<qint64>(lastRunTstamp_), failedAt_);
    if (last == 0 || current - last >= static_cast<qint64>(routineCycle_) * 3600) {
      log_debug("[RamOptimizer] Starting automatic optimization by NeedsCleaningDetection routine");
      optimizeRam();
    }
    return;
  }
  if (!needNotice_) {
    needNotice_ = true;
    log_debug_format(make_log_format("[RamOptimizer] Optimization needed but routineType=%1% "
                                     "does not allow automatic cleanup") %
                     static_cast<int>(routineType_));
  }
}

// This routine looks neither at the need nor at the cycle: while it is chosen, a session's start
// asks for a cleanup unless one is pending.
void RamOptimizer::onAppSessionStarted() {
  if (cleanupPending_) return;
  if (routineType_ == AppSessionStarted) {
    log_debug("[RamOptimizer] Starting optimization by GameConnection routine");
    optimizeRam();
    return;
  }
  log_debug_format(make_log_format("[RamOptimizer] Game session started but routineType=%1% does "
                                   "not trigger automatic cleanup") %
                   static_cast<int>(routineType_));
}

bool RamOptimizer::manualOptimizeRam() {
  log_debug("[RamOptimizer] Starting optimization by manual user trigger");
  return optimizeRam(true);
}

void RamOptimizer::setOptimizationRunning(bool running) {
  if (optimizationRunning_ == running) return;
  optimizationRunning_ = running;
  emit optimizationRunningChanged(running);
}

void RamOptimizer::setWaitingFor(const QString& what) {
  if (waitingFor_ == what) return;
  waitingFor_ = what;
  emit waitingForChanged();
}

// Both texts are set before the one signal they share, so a handler never sees a new cause beside
// an old start failure.
void RamOptimizer::setReadiness(const QString& missing, const QString& startFailure) {
  if (helperMissing_ == missing && startFailure_ == startFailure) return;
  helperMissing_ = missing;
  startFailure_ = startFailure;
  emit readinessChanged();
}

void RamOptimizer::refreshReadiness() {
  // isAvailable() comes last because it may build the worker, which the cheaper tests can spare.
  if (!env_.memory || readinessJob_.isRunning() || !isAvailable()) return;
  SystemMemory* memory = env_.memory;
  QPointer<RamOptimizer> self(this);
  // As a routine readies its run: what runs serves, nothing is started, nobody is asked.
  readinessJob_ = QtConcurrent::run([memory, self] {
    const QString missing = QString::fromStdString(memory->ready_cleanups(
        false, [](const std::string&) {}, [] { return false; }));
    // Posted to the application object, with `self` tested only on the GUI thread, where the
    // optimizer lives and is destroyed.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [self, missing] {
          if (!self) return;
          // A look that finds the helper still missing keeps the reason of the last failed start;
          // one that finds it running clears both.
          self->setReadiness(missing, missing.isEmpty() ? QString() : self->startFailure_);
        },
        Qt::QueuedConnection);
  });
}

namespace {

// Runs `work` on the GUI thread, from any thread; nothing when the application has gone.
void on_gui_thread(std::function<void()> work) {
  // Always queued, never run in place, so announcements arrive in the order they were posted and
  // the calling thread does not wait for them.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
  }
}

}  // namespace

bool RamOptimizer::optimizeRam(bool manual) {
  // Also guarantees that env_.memory is set, which worker() and the job rely on.
  if (!isAvailable()) return false;
  if (cleanupPending_) {
    log_warning("[RamCleanup] Already in progress");
    return false;
  }
  // Stays set until finishCleanup, through the wait for a password and the delay before the
  // result, so a second request in that time is refused.
  cleanupPending_ = true;
  manualRun_ = manual;
  // Announcements are queued and may arrive after their run has ended; the number lets the
  // callbacks drop those of an earlier run.
  const quint64 run = ++runId_;
  // The user's cleanup shows at once, also while it waits for a password; a routine's once it
  // runs (a routine that finds no helper running shows nothing).
  if (manual) setOptimizationRunning(true);
  log_info("[RamCleanup] Starting");
  // Cleared before the job starts, or an abort left from the previous run would end this one at
  // once.
  abort_ = false;
  RamCleanup* cleanup = &worker();
  SystemMemory* memory = env_.memory;
  QPointer<RamOptimizer> self(this);
  // Told on the helper link's thread, or the job's; this run's only while it is pending.
  SystemMemory::Waiting waiting = [self, run](const std::string& what) {
    on_gui_thread([self, run, text = QString::fromStdString(what)] {
      if (self && self->runId_ == run && self->cleanupPending_) self->setWaitingFor(text);
    });
  };
  const auto ready = [self, run] {
    on_gui_thread([self, run] {
      if (!self || self->runId_ != run || !self->cleanupPending_) return;
      self->setWaitingFor(QString());
      self->setOptimizationRunning(true);
    });
  };
  // The job uses `this` directly for abort_, usedBytes() and the exception set, which holds
  // because the destructor waits for cleanupJob_.
  cleanupJob_ = QtConcurrent::run([this, cleanup, memory, manual, waiting, ready] {
                  Outcome outcome;
                  // An empty answer means the cleanups can run; any other text is the reason they
                  // cannot. `manual` decides whether a helper may be started for it.
                  const std::string why =
                      memory->ready_cleanups(manual, waiting, [this] { return abort_.load(); });
                  if (!why.empty() || abort_) {
                    outcome.failure = QString::fromStdString(why);
                    return outcome;
                  }
                  ready();
                  // Measured once it runs: a wait for the password may have taken a while.
                  outcome.before = usedBytes();
                  std::unordered_set<std::string> exceptions;
                  {
                    // Copied so that the lock is not held while processes are trimmed. A change
                    // the user makes during the run counts from the next one.
                    std::lock_guard lock(exceptionMutex_);
                    exceptions = exceptionSet_;
                  }
                  outcome.ran = true;
                  outcome.cleaned = cleanup->optimizeProcessesWorkingSet(exceptions, &abort_);
                  // The three system steps take no abort flag, so an abort is noticed between
                  // them. Their results do not decide success, which rests on the process
                  // trimming, but a failure in them can still show in failure().
                  if (!abort_) cleanup->optimizeSystemWorkingSet();
                  if (!abort_) cleanup->flushModifiedPageList();
                  if (!abort_) cleanup->combinePages();
                  outcome.success = outcome.cleaned && !abort_;
                  outcome.failure = cleanup->failure();
                  return outcome;
                }).then([self, delay = env_.finalize_delay_ms](Outcome outcome) {
    log_debug("[RamCleanup] Finalizing");
    if (!self) return;
    // The continuation may run on a pool thread, and the single-shot timer needs a thread with an
    // event loop, so the timer is started on the GUI thread.
    QMetaObject::invokeMethod(
        self,
        [self, outcome, delay] {
          // The result of a run shows a moment after it, as the memory settles.
          QTimer::singleShot(outcome.ran ? delay : 0, self, [self, outcome] {
            if (self) self->finishCleanup(outcome);
          });
        },
        Qt::QueuedConnection);
  });
  return true;
}

void RamOptimizer::finishCleanup(const Outcome& outcome) {
  // From here on, queued waiting or ready calls of this run are ignored, as they test this flag;
  // they cannot bring back the text or the running state reset below.
  cleanupPending_ = false;
  setWaitingFor(QString());
  setOptimizationRunning(false);
  const bool aborted = abort_;
  // What a cleanup found of its helper: one that ran had it; the user's that could not start
  // it says why, until it runs (a start called off is no failure).
  if (outcome.ran) {
    setReadiness(QString(), QString());
  } else if (manualRun_ && !aborted && !outcome.failure.isEmpty()) {
    // A cause already known from a look at the helper is kept; without one, the start's failure
    // serves as both texts.
    setReadiness(helperMissing_.isEmpty() ? outcome.failure : helperMissing_, outcome.failure);
  }
  if (!outcome.ran && !manualRun_ && !aborted) {
    // A routine starts no helper: it looks again later for one that runs.
    helperWaitUntil_ = now() + kHelperRetrySeconds;
    if (!helperWaitLogged_) {
      helperWaitLogged_ = true;
      log_info("[RamOptimizer] The automatic cleanup waits for a helper that runs: " +
               outcome.failure.toStdString());
    }
    return;
  }
  helperWaitLogged_ = false;
  if (outcome.ran) {
    // The trimming made the estimate stale, so the next tick is made to scan instead of adjusting
    // it.
    estimate_ = 0;
    ticksSinceScan_ = kRescanTicks;
  }
  // Only a cleanup that gave memory back is the last cleanup; one that failed holds the
  // routines for a cycle all the same, so that it is not tried again at every tick.
  if (outcome.cleaned) {
    // Stored in the settings too, so the cycle keeps counting across a restart of the program.
    lastRunTstamp_ = static_cast<qulonglong>(now());
    if (env_.settings) {
      env_.settings->last_optimization_tstamp.set_value(static_cast<qint64>(lastRunTstamp_));
    }
    emit lastRunTstampChanged();
  } else if (outcome.ran && !aborted) {
    failedAt_ = now();
  }
  if (aborted) return;
  int mbSaved = 0;
  if (outcome.ran) {
    const uint64_t after = usedBytes();
    // Memory use that rose meanwhile counts as 0 saved instead of wrapping. From 10 GiB down to
    // 8.5 GiB gives 1536.
    mbSaved = static_cast<int>((outcome.before > after ? outcome.before - after : 0) >> 20);
  }
  log_debug_format(make_log_format("[RamCleanup] Completed: success=%1%, %2% MB saved") %
                   (outcome.success ? 1 : 0) % mbSaved);
  if (!outcome.success && !outcome.failure.isEmpty()) {
    log_info("[RamCleanup] Not cleaned: " + outcome.failure.toStdString());
  }
  // A successful run may still carry a failure from one of the later steps; listeners receive it
  // only when the run as a whole failed.
  emit ramOptimizationDone(outcome.success, mbSaved, manualRun_,
                           outcome.success ? QString() : outcome.failure);
}

void RamOptimizer::abortOptimization() {
  // Only raises the flag: the job sees it at its next check, and the pending and running states
  // end in finishCleanup.
  if (!cleanupPending_ || abort_) return;
  abort_ = true;
  log_debug("[RamCleanup] Stop the running optimization");
}

void RamOptimizer::loadExceptions() {
  {
    std::lock_guard lock(exceptionMutex_);
    exceptionSet_.clear();
    exceptionList_.clear();
  }
  const QString text = env_.settings ? env_.settings->exceptions_json.value() : QString();
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (document.isArray()) {
    std::lock_guard lock(exceptionMutex_);
    for (const QJsonValue& element : document.array()) {
      if (!element.isObject()) continue;
      const QJsonObject object = element.toObject();
      const QString path = object.value(QLatin1String("path")).toString();
      // The path is what identifies an entry, so one without it is skipped and the rest of the
      // list still loads.
      if (path.isEmpty()) continue;
      exceptionList_.push_back({path, object.value(QLatin1String("name")).toString()});
      exceptionSet_.insert(path.toStdString());
    }
  } else if (!document.isNull() && !document.isEmpty()) {
    log_warning("[RamCleanup] invalid exceptions data");
  }
  publishExceptions();
}

// Takes exceptionMutex_ itself, and the mutex is not recursive, so it must be called with the lock
// released.
void RamOptimizer::publishExceptions() {
  QJsonArray published;
  {
    std::lock_guard lock(exceptionMutex_);
    for (const Entry& entry : exceptionList_) {
      // Backslashes are turned first so that a Windows path gives its file name on any system:
      // C:\Games\a.exe becomes a.exe. This fallback is only shown; the stored entry keeps its
      // empty name.
      const QString name = entry.name.isEmpty()
                               ? QFileInfo(QString(entry.path).replace('\\', '/')).fileName()
                               : entry.name;
      published.append(QJsonObject{{"path", entry.path},
                                   {"name", name},
                                   {"icon", QStringLiteral("image://icon/%1").arg(entry.path)}});
    }
  }
  exceptions_ = published;
  // Emitted after the lock is released, so a handler may change the exceptions without a deadlock.
  emit exceptionsChanged(exceptions_);
}

bool RamOptimizer::saveExceptions(const std::vector<Entry>& before) {
  writeRefusal_.clear();
  if (!env_.settings) return true;
  QJsonArray stored;
  {
    std::lock_guard lock(exceptionMutex_);
    for (const Entry& entry : exceptionList_) {
      stored.append(QJsonObject{{"path", entry.path}, {"name", entry.name}});
    }
  }
  if (env_.settings->exceptions_json.set_value(
          QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)))) {
    return true;
  }
  // The list shown is the one stored: the next start would not know the change.
  {
    // The set is rebuilt from the restored list so that the two agree again, and the list is
    // published anew because the callers have already shown the refused one.
    std::lock_guard lock(exceptionMutex_);
    exceptionList_ = before;
    exceptionSet_.clear();
    for (const Entry& entry : exceptionList_) exceptionSet_.insert(entry.path.toStdString());
  }
  publishExceptions();
  refuseWrite();
  return false;
}

bool RamOptimizer::addExceptions(const QStringList& exePaths) {
  std::vector<Entry> before;
  {
    std::lock_guard lock(exceptionMutex_);
    before = exceptionList_;
  }
  writeRefusal_.clear();
  bool changed = false;
  for (const QString& path : exePaths) {
    std::lock_guard lock(exceptionMutex_);
    // The insertion doubles as the duplicate test, against the list and within exePaths alike; the
    // comparison is exact, so paths differing in case are two entries.
    if (!exceptionSet_.insert(path.toStdString()).second) continue;
    exceptionList_.push_back({path, env_.product_name ? env_.product_name(path) : QString()});
    changed = true;
  }
  // Nothing new also returns false, but with writeRefusal_ left empty, which tells it apart from a
  // refused write.
  if (!changed) return false;
  publishExceptions();
  return saveExceptions(before);
}

bool RamOptimizer::removeExceptions(const QStringList& exePaths) {
  std::vector<Entry> before;
  {
    std::lock_guard lock(exceptionMutex_);
    before = exceptionList_;
  }
  writeRefusal_.clear();
  bool changed = false;
  for (const QString& path : exePaths) {
    std::lock_guard lock(exceptionMutex_);
    // Paths that are not listed are skipped; the text must match the stored one exactly.
    if (exceptionSet_.erase(path.toStdString()) == 0) continue;
    const auto it = std::find_if(exceptionList_.begin(), exceptionList_.end(),
                                 [&path](const Entry& entry) { return entry.path == path; });
    if (it != exceptionList_.end()) exceptionList_.erase(it);
    changed = true;
  }
  if (!changed) return false;
  publishExceptions();
  return saveExceptions(before);
}

void RamOptimizer::clearExceptions() {
  std::vector<Entry> before;
  {
    std::lock_guard lock(exceptionMutex_);
    if (exceptionList_.empty()) return;
    before = std::move(exceptionList_);
    exceptionSet_.clear();
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    exceptionList_.clear();
  }
  publishExceptions();
  // Nothing is returned here: after a refused write the old list is back and writeRefusal() holds
  // the reason.
  saveExceptions(before);
}

QString RamOptimizer::allowListPath(const QString& url) const {
  const QUrl parsed(url);
  if (!parsed.isValid() || !parsed.isLocalFile()) return QString();
  const QFileInfo picked(parsed.toLocalFile());
  // The file a link leads to is the one a running program reports.
  const QString resolved = picked.canonicalFilePath();
  // The canonical path is empty when the file does not exist, which also covers a link whose
  // target is gone.
  if (resolved.isEmpty()) return QString();
  const QFileInfo file(resolved);
  // Folders must be ruled out before the check below, since on Unix a folder that may be entered
  // counts as executable.
  if (!file.isFile()) return QString();
#ifdef Q_OS_WIN
  const bool program = file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
#else
  const bool program = file.isExecutable();
#endif
  // The exceptions are compared as exact text, so the separators must be the system's: on Windows
  // C:/Games/a.exe becomes C:\Games\a.exe.
  return program ? QDir::toNativeSeparators(resolved) : QString();
}
