#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class ProcessPickerModel;
class ProcessTable;
class QSortFilterProxyModel;
class QTimer;

// A live, filterable list of the running programs whose rows the user ticks. While monitoring it
// looks at the process list every second and appends every executable not listed yet.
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

  Q_INVOKABLE void startMonitor(const QStringList& ignoreList);
  Q_INVOKABLE void startMonitor() { startMonitor(QStringList()); }
  Q_INVOKABLE void stopMonitor();
  Q_INVOKABLE QStringList getSelectedProcesses() const;
  Q_INVOKABLE void clear();

  ProcessPickerModel* processModel() const { return processModel_; }
  bool isMonitoring() const { return refreshTimer_ != nullptr; }
  std::vector<SelectedProcess> getSelectedProcessEntries() const;

  // One look at the process list (the timer's tick).
  void refresh();

 signals:
  void numSelectedProcessesChanged(uint val);
  void filterChanged();

 private:
  ProcessTable& processes_;
  ProcessPickerModel* processModel_;
  QSortFilterProxyModel* proxyModel_;
  QTimer* refreshTimer_ = nullptr;
  QSet<QString> ignoredPaths_;
  QSet<uint32_t> seenPids_;
  std::vector<uint32_t> pids_;
};
