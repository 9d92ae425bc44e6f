#pragma once

#include <QFuture>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/settings/disk_storage.h"

class RamCleanup;
class SystemMemory;

// The RAM cleaner's controller: physical-memory figures once a second while a user is logged in,
// an estimate of the memory the processes' working sets hold (adjusted by the change of available
// memory, rescanned on large swings and every 120 ticks), the need for cleaning (45 % or more),
// cleanups on a worker thread (manual, at a game session's start, or when needed and the cycle of
// hours has passed) and the user's executables that are never trimmed. A cleanup first readies
// what does it: the one the user asks for may start it (the system may ask for a password, which
// the card says), a routine's only uses what runs already and otherwise waits. Only a cleanup
// that cleaned counts as the last one; one that failed holds the routines for a cycle too. GUI
// thread; the scan and the cleanup run on the global thread pool.
class RamOptimizer : public QObject {
  Q_OBJECT
  Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
  Q_PROPERTY(int ramUsagePerc READ ramUsagePerc NOTIFY ramUsagePercChanged)
  Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
  Q_PROPERTY(int workingSetSize READ workingSetSize NOTIFY workingSetSizeChanged)
  Q_PROPERTY(int workingSetSizePerc READ workingSetSizePerc NOTIFY workingSetSizePercChanged)
  Q_PROPERTY(
      bool ramOptimizationNeeded READ ramOptimizationNeeded NOTIFY ramOptimizationNeededChanged)
  Q_PROPERTY(bool optimizationRunning READ optimizationRunning NOTIFY optimizationRunningChanged)
  Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)
  Q_PROPERTY(qulonglong lastRunTstamp READ lastRunTstamp NOTIFY lastRunTstampChanged)
  Q_PROPERTY(
      RoutineType routineType READ routineType WRITE setRoutineType NOTIFY routineTypeChanged)
  Q_PROPERTY(int routineCycle READ routineCycle WRITE setRoutineCycle NOTIFY routineCycleChanged)
  // While a cleanup the user asked for waits for the user: what the system asks for (an
  // administrator's password to start the helper, and where); empty otherwise.
  Q_PROPERTY(QString waitingFor READ waitingFor NOTIFY waitingForChanged)
  // While what does the cleanups is not running (Velquor's helper), why, in the system's words;
  // empty while it runs, where the system needs none, and until the first look
  // (refreshReadiness). A cleanup the user asks for starts it first.
  Q_PROPERTY(QString helperMissing READ helperMissing NOTIFY readinessChanged)
  // Why the latest start of it, by a cleanup the user asked for, failed; empty once it runs.
  Q_PROPERTY(QString startFailure READ startFailure NOTIFY readinessChanged)

 public:
  enum RoutineType { NotSet = 0, AppSessionStarted = 1, NeedsCleaningDetection = 2 };
  Q_ENUM(RoutineType)

  // What the optimizer uses of the program.
  struct Environment {
    SystemMemory* memory = nullptr;
    DiskStorage::RamOptimizer* settings = nullptr;
    // The product name of an executable (empty when it has none).
    std::function<QString(const QString& path)> product_name;
    // Connects the program's login, logout and game-session signals to the optimizer.
    std::function<void(RamOptimizer&)> attach;
    // Seconds since 1970-01-01 UTC.
    std::function<qint64()> now;
    // The delay between a cleanup's end and its result.
    int finalize_delay_ms = 1000;
    // The hooks above, for the check of the one who gives them; without a clock the system's
    // tells the time.
    ServiceHooks hooks() const {
      return {{"memory", memory != nullptr},
              {"settings", settings != nullptr},
              {"product_name", bool(product_name)},
              {"attach", bool(attach)},
              optional_hook("now")};
    }
  };
  explicit RamOptimizer(Environment environment, QObject* parent = nullptr);
  ~RamOptimizer() override;

  int ramUsed() const { return ramUsed_; }
  int ramUsagePerc() const { return ramUsagePerc_; }
  int ramTotal() const { return ramTotal_; }
  int workingSetSize() const { return workingSetSize_; }
  int workingSetSizePerc() const { return workingSetSizePerc_; }
  bool ramOptimizationNeeded() const { return ramOptimizationNeeded_; }
  bool optimizationRunning() const { return optimizationRunning_; }
  QJsonArray exceptions() const { return exceptions_; }
  qulonglong lastRunTstamp() const { return lastRunTstamp_; }
  RoutineType routineType() const { return routineType_; }
  int routineCycle() const { return routineCycle_; }
  QString waitingFor() const { return waitingFor_; }
  QString helperMissing() const { return helperMissing_; }
  QString startFailure() const { return startFailure_; }
  void setRoutineType(RoutineType value);
  void setRoutineCycle(int value);

  // True when a cleanup job was started. `manual`: the user asked for this one.
  bool optimizeRam(bool manual = false);

  Q_INVOKABLE bool isAvailable();
  // What keeps the cleaner from this system, where it says: "helper" (not installed), "cgroup2"
  // (no cgroup v2 tree where the program runs), else empty.
  Q_INVOKABLE QString unavailableCause();
  Q_INVOKABLE bool manualOptimizeRam();
  // Looks, off the window's thread and asking the user nothing, whether what does the cleanups
  // runs (helperMissing); one look at a time.
  Q_INVOKABLE void refreshReadiness();
  Q_INVOKABLE void abortOptimization();
  Q_INVOKABLE void updateStats();
  // True when the list changed and was stored. A change the settings refuse to store is taken
  // back, and writeRefusal() says why.
  Q_INVOKABLE bool addExceptions(const QStringList& exePaths);
  Q_INVOKABLE bool removeExceptions(const QStringList& exePaths);
  Q_INVOKABLE void clearExceptions();
  // Why the last change of the routine or the allow list was not stored, for the user; empty
  // when it was.
  Q_INVOKABLE QString writeRefusal() const { return writeRefusal_; }
  // The allow-list form of a picked or dropped file: the local path of the program file `url`
  // names, links resolved and in the system's own separators, as the process list reports a
  // running program's file; empty for anything else (not a local file, missing, a folder, not a
  // program).
  Q_INVOKABLE QString allowListPath(const QString& url) const;

  static constexpr int kTickMs = 1000;
  static constexpr int64_t kSmallSwing = 52428800;
  static constexpr int kRescanTicks = 120;
  static constexpr int kNeededPercent = 45;
  // A scan is logged (its start and its end) when its trigger differs from the last logged one's
  // or none was logged for this long; the others are counted and logged as one line this often.
  static constexpr qint64 kScanLogSeconds = 60;
  // How long a routine waits before it looks again for a helper that runs.
  static constexpr qint64 kHelperRetrySeconds = 15;

 public slots:
  void onAppSessionStarted();
  void onStartPeriodicStatsUpdate();
  void onStopPeriodicStatsUpdate();

 signals:
  void ramUsedChanged(int value);
  void ramUsagePercChanged(int value);
  void ramTotalChanged(int value);
  void workingSetSizeChanged(int value);
  void workingSetSizePercChanged(int value);
  void ramOptimizationNeededChanged(bool value);
  // `manual`: the user started the cleanup; otherwise one of the routines did. `failure`: why it
  // did not succeed, in words for the user.
  void ramOptimizationDone(bool success, int mbSaved, bool manual, const QString& failure);
  void exceptionsChanged(QJsonArray exceptions);
  void lastRunTstampChanged();
  void routineTypeChanged();
  void routineCycleChanged();
  void optimizationRunningChanged(bool val);
  void waitingForChanged();
  void readinessChanged();

 private:
  struct Entry {
    QString path;
    QString name;
  };
  // How a cleanup's job ended.
  struct Outcome {
    // What does the cleanups served, and they ran.
    bool ran = false;
    bool success = false;
    // The working set of a process at least was emptied (before an abort, too).
    bool cleaned = false;
    QString failure;
    // The memory in use when it began, bytes.
    uint64_t before = 0;
  };

  RamCleanup& worker();
  uint64_t usedBytes();
  void updateEstimate(uint64_t available);
  // Logs the scans counted since the last scan line, if any.
  void logCountedScans();
  void automaticCheck();
  void finishCleanup(const Outcome& outcome);
  void setOptimizationRunning(bool running);
  void setWaitingFor(const QString& what);
  void setReadiness(const QString& missing, const QString& startFailure);
  void loadExceptions();
  void publishExceptions();
  // Stores the list; one the settings refuse goes back to `before`. Whether it was stored.
  bool saveExceptions(const std::vector<Entry>& before);
  // Notes that the settings refused a write (writeRefusal()).
  void refuseWrite();
  qint64 now() const;

  Environment env_;
  int ramUsed_ = 0;
  int ramUsagePerc_ = 0;
  int ramTotal_ = 0;
  int workingSetSize_ = 0;
  int workingSetSizePerc_ = 0;
  bool ramOptimizationNeeded_ = false;
  std::unique_ptr<RamCleanup> worker_;
  bool optimizationRunning_ = false;
  // A cleanup's job or its completion is pending (a routine's is shown once it runs).
  bool cleanupPending_ = false;
  bool manualRun_ = false;
  // Which cleanup the job's announcements belong to.
  quint64 runId_ = 0;
  QString waitingFor_;
  QString helperMissing_;
  QString startFailure_;
  QFuture<void> readinessJob_;
  // The end of the latest cleanup that failed (seconds since 1970); the routines wait a cycle
  // after it as after one that cleaned.
  qint64 failedAt_ = 0;
  // Before then a routine does not look for a running helper again; that it waits was logged.
  qint64 helperWaitUntil_ = 0;
  bool helperWaitLogged_ = false;
  std::atomic<bool> abort_{false};
  QJsonArray exceptions_;
  std::mutex exceptionMutex_;
  // Image paths in UTF-8.
  std::unordered_set<std::string> exceptionSet_;
  std::vector<Entry> exceptionList_;
  QString writeRefusal_;
  qulonglong lastRunTstamp_ = 0;
  RoutineType routineType_ = NotSet;
  int routineCycle_ = 12;
  QTimer statsTimer_;
  uint64_t estimate_ = 0;
  uint64_t previousAvailable_ = 0;
  int ticksSinceScan_ = 0;
  bool scanRunning_ = false;
  // The scans' log (kScanLogSeconds): the last logged scan's trigger and time, and the scans
  // counted since, with the longest of them.
  std::string loggedTrigger_;
  qint64 scanLoggedAt_ = 0;
  int countedScans_ = 0;
  qint64 countedLongestMs_ = 0;
  bool needNotice_ = false;
  // That the cleaner is not available here was logged (once a run).
  bool unavailableLogged_ = false;
  QFuture<void> scanJob_;
  QFuture<void> cleanupJob_;
};
