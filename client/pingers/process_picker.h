#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <cstdint>
#include <vector>

class ProcessPickerModel;
class ProcessTable;
class QSortFilterProxyModel;
class QTimer;

// A live, filterable list of the running programs whose rows the user ticks. While monitoring it
// looks at the process list every second and appends every executable not listed yet. The look
// itself (a path, a name and a product name for each new process) runs on a worker of its own,
// one at a time; its rows join the list on the GUI thread in the order the system listed them.
class ProcessPicker : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* model READ model CONSTANT)
  Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)
  Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

 public:
  struct SelectedProcess {
    QString exePath;
    uint32_t firstPid = 0;
  };

  static constexpr int kRefreshIntervalMs = 1000;

  ProcessPicker(ProcessTable& processes, QObject* parent = nullptr);
  ~ProcessPicker() override;

  QObject* model() const;
  uint numSelected() const;
  QString filter() const;
  void setFilter(const QString& text);

  // The time between two looks while monitoring (kRefreshIntervalMs unless a test sets it).
  void setRefreshIntervalMs(int ms) { refreshIntervalMs_ = ms; }

  Q_INVOKABLE void startMonitor(const QStringList& ignoreList);
  Q_INVOKABLE void startMonitor() { startMonitor(QStringList()); }
  Q_INVOKABLE void stopMonitor();
  Q_INVOKABLE QStringList getSelectedProcesses() const;
  Q_INVOKABLE void clear();

  ProcessPickerModel* processModel() const { return processModel_; }
  bool isMonitoring() const { return refreshTimer_ != nullptr; }
  std::vector<SelectedProcess> getSelectedProcessEntries() const;

  // One look at the process list here and now, after the look in flight has landed.
  void refresh();
  // Waits for the look in flight, if any, and adds what it found.
  void settle();
  bool isScanning() const { return scanning_; }

 signals:
  void numSelectedProcessesChanged(uint val);
  void filterChanged();

 private:
  // What one look found, in the system's order.
  struct Scan {
    struct Found {
      uint32_t pid = 0;
      QString path;
      QString processName;
      QString productName;
    };
    int listError = 0;  // the list could not be read
    std::vector<uint32_t> seen;
    std::vector<uint32_t> pathless;
    std::vector<Found> found;
  };

  // The look itself: reads only the table and its own arguments, so any thread may run it.
  static Scan scan(ProcessTable& processes, QSet<uint32_t> seen, QSet<QString> ignored,
                   QSet<QString> known);
  Scan scanNow() const;
  void startScan();
  void land();
  void apply(const Scan& result);

  ProcessTable& processes_;
  ProcessPickerModel* processModel_;
  QSortFilterProxyModel* proxyModel_;
  QTimer* refreshTimer_ = nullptr;
  int refreshIntervalMs_ = kRefreshIntervalMs;
  QSet<QString> ignoredPaths_;
  QSet<uint32_t> seenPids_;
  bool scanning_ = false;
  QFuture<Scan> scan_;
  QFutureWatcher<Scan> scanWatcher_;
  // Last, so that it is the first to go: its destruction waits for a look in flight.
  QThreadPool pool_;
};
