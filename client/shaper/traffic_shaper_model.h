#pragma once

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/shaper/shaper_environment.h"
#include "client/shaper/shaping_rule.h"

class ShaperHost;
class TrafficShaper;

// The traffic-shaper page's list: one row per shaping class (the processes shaped together, or
// the class of system processes "@winapp"), plus rows for stored rules. The page edits rules
// through it; a process monitor refreshes the rows and their speeds once a second while the page
// is open. GUI thread.
class TrafficShaperModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(qulonglong totDownloadSpeed READ totDownloadSpeed NOTIFY totDownloadSpeedChanged)
  Q_PROPERTY(qulonglong totUploadSpeed READ totUploadSpeed NOTIFY totUploadSpeedChanged)
  Q_PROPERTY(int numBlockedRules READ numBlockedRules NOTIFY numBlockedRulesChanged)
  Q_PROPERTY(int numOptimized READ numOptimized NOTIFY numOptimizedChanged)
  // While shaping is on, why the system does not have the applications' classes (empty while it
  // has them), as the monitor's last scan found it.
  Q_PROPERTY(QString shapingFailure READ shapingFailure NOTIFY shapingFailureChanged)

 public:
  enum ModelRoles {
    Id = 256,
    Name = 257,
    ProcessName = 258,
    ShowProcessName = 259,
    Policy = 260,
    Optimized = 261,
    NumProcesses = 262,
    DownloadSpeed = 263,
    UploadSpeed = 264,
    DownloadLimit = 265,
    UploadLimit = 266,
    // Shaping is on, and the system does not have the application's class: it has none at all,
    // or not yet the one of the application's flows. Its priority is not applied.
    Unapplied = 267,
  };
  Q_ENUM(ModelRoles)
  enum ShapingPolicyQml { SecondaryPrio = 0, PrimaryPrio = 1, CustomLimit = 2, Block = 3 };
  Q_ENUM(ShapingPolicyQml)
  enum ViewMode { ModeAll = 0, ModeRunningProcesses = 1, ModeMyPriorities = 2 };
  Q_ENUM(ViewMode)

  struct ClassInfo {
    QString name;
    QString processName;
    QString iconUrl;
  };
  struct ProcessClass {
    std::int32_t classPid = 0;
    QString classId;
  };
  // A live class as a scan read it: its byte totals, whether it is optimized and whether the
  // system has its flow control.
  struct ClassTraffic {
    std::uint64_t download = 0;
    std::uint64_t upload = 0;
    bool optimized = false;
    bool inForce = false;
  };
  // One scan of the running processes, and of the shaper's classes (their counters are read on
  // the scan's thread: the system may take its time to give them).
  struct ProcessesData {
    RunningProcesses processes;
    std::unordered_map<std::uint32_t, ProcessClass> classOfPid;
    QHash<QString, ClassInfo> classInfo;
    QHash<QString, ClassTraffic> traffic;
    bool shapingOn = false;
    QString shapingFailure;
    // When the counters were read, steady-clock nanoseconds.
    std::int64_t sampled = 0;
  };

  explicit TrafficShaperModel(ShaperHost& host, QObject* parent = nullptr);
  ~TrafficShaperModel() override;

  // The values of a row that the page's orders compare, read without a QVariant each: sorting a
  // long list reads them tens of thousands of times. Valid while the row is unchanged.
  struct OrderValues {
    const QString* name = nullptr;
    int policy = SecondaryPrio;
    bool optimized = false;
    std::uint64_t downloadSpeed = 0;
    std::uint64_t uploadSpeed = 0;
  };

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // `row` is one of the list's rows.
  OrderValues orderValues(int row) const;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QHash<int, QByteArray> roleNames() const override;

  qulonglong totDownloadSpeed() const { return totDownloadSpeed_; }
  qulonglong totUploadSpeed() const { return totUploadSpeed_; }
  int numBlockedRules() const { return numBlockedRules_; }
  int numOptimized() const { return numOptimized_; }
  QString shapingFailure() const { return shapingFailure_; }

  Q_INVOKABLE bool setRule(QModelIndex index, int policy, uint dl_limit, uint ul_limit);
  // False when the settings refused to forget the rules (they are cleared for this run).
  Q_INVOKABLE bool resetRules();
  // Why the latest rule change (setRule, setData, resetRules) was refused, or why it holds only
  // until the program ends (the settings did not save it); empty when it was taken and saved.
  Q_INVOKABLE QString ruleRefusal() const { return ruleRefusal_; }

  // The process monitor: one scan at once, then one a second until stopped; stopping resets the
  // list to the rows of the stored rules.
  void start_monitor();
  void stop_monitor();
  bool is_monitoring() const { return timer_ != nullptr; }

  // A scan, as the monitor runs it on a pool thread. `shown`: the classes the list shows already,
  // with their rows' names and pictures (shownClasses), which the scan takes as they are: a row
  // keeps its name, and a name can cost a look through the desktop's windows.
  static ProcessesData collectProcesses(std::shared_ptr<TrafficShaper> shaper,
                                        ShaperEnvironment* environment, std::uint32_t ownPid,
                                        QHash<QString, ClassInfo> shown = {});
  // The classes of the list's rows, with their names and pictures. GUI thread.
  QHash<QString, ClassInfo> shownClasses() const;
  static QString processDisplayName(ShaperEnvironment& environment, const QString& id,
                                    std::uint32_t classPid);
  static QString processIconUrl(ShaperEnvironment& environment, const QString& id);
  // Merges a scan into the rows, its counters read at the steady-clock time `now` (nanoseconds).
  void mergeProcesses(const ProcessesData& data, std::int64_t now);

 signals:
  void totDownloadSpeedChanged(qulonglong value);
  void totUploadSpeedChanged(qulonglong value);
  void numBlockedRulesChanged(int value);
  void numOptimizedChanged(int value);
  void shapingFailureChanged(const QString& value);

 private:
  QString ruleRefusal_;
  struct ProcessRow {
    QString id;
    QString name;
    QString processName;
    QString iconUrl;
    QList<std::int32_t> pids;
    ShapingRule rule;
    bool optimized = false;
    bool showProcessName = false;
    bool unapplied = false;
    bool hasSample = false;
    std::int64_t sampleTime = 0;
    std::uint64_t sampleInBytes = 0;
    std::uint64_t sampleOutBytes = 0;
    std::uint64_t downloadSpeed = 0;
    std::uint64_t uploadSpeed = 0;
  };

  void attachTrafficShaper();
  void loadRules();
  // A new row's picture: the scan's (the executable's own), or its game's from the catalogue
  // where the executable has none. GUI thread.
  QString rowIconUrl(const QString& id, const QString& scanned);
  void registerRowName(ProcessRow* row);
  void unregisterRowName(ProcessRow* row);
  void updateNumBlockedRules();
  static QString noShaperReason();
  void setNumOptimized(int value);
  void setShapingFailure(const QString& value);
  QModelIndex indexOfRow(const ProcessRow* row) const;
  void onClassRateReduced(const QString& classid, const ShapingRule& rule);
  void onClassesStatsReset();
  void scheduleProcessesCheck();
  void onProcessesChecked(QFutureWatcher<ProcessesData>* watcher);
  void updateRowTraffic(ProcessRow& row, const QModelIndex& index, const ProcessesData& data,
                        std::int64_t now, std::uint64_t& download, std::uint64_t& upload);
  bool applyRule(int row, const ShapingRule& candidate, const QString& label,
                 const QList<int>& roles);

  ShaperHost& host_;
  qulonglong totDownloadSpeed_ = 0;
  qulonglong totUploadSpeed_ = 0;
  int numBlockedRules_ = 0;
  int numOptimized_ = 0;
  QString shapingFailure_;
  std::uint32_t ownPid_ = 0;
  std::vector<std::unique_ptr<ProcessRow>> rows_;
  QPointer<QTimer> timer_;
  bool busy_ = false;
  QHash<QString, ProcessRow*> rowsById_;
  QHash<QString, QList<ProcessRow*>> rowsByName_;
};
