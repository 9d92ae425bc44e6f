#include "client/pingers/process_picker.h"

#include <QSortFilterProxyModel>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/pingers/process_picker_model.h"
#include "client/platform/process_table.h"

ProcessPicker::ProcessPicker(ProcessTable& processes, QObject* parent)
    : QObject(parent),
      processes_(processes),
      processModel_(new ProcessPickerModel(this)),
      proxyModel_(new QSortFilterProxyModel(this)) {
  proxyModel_->setSourceModel(processModel_);
  proxyModel_->setFilterRole(Qt::DisplayRole);
  proxyModel_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  connect(processModel_, &ProcessPickerModel::numSelectedProcessesChanged, this,
          &ProcessPicker::numSelectedProcessesChanged);
  pool_.setMaxThreadCount(1);
  connect(&scanWatcher_, &QFutureWatcher<Scan>::finished, this, &ProcessPicker::land);
}

ProcessPicker::~ProcessPicker() { wait_for_pool(pool_); }

QObject* ProcessPicker::model() const { return proxyModel_; }

uint ProcessPicker::numSelected() const { return processModel_->numSelected(); }

QString ProcessPicker::filter() const { return proxyModel_->filterRegularExpression().pattern(); }

void ProcessPicker::setFilter(const QString& text) {
  if (text == filter()) return;
  proxyModel_->setFilterFixedString(text);
  emit filterChanged();
}

void ProcessPicker::startMonitor(const QStringList& ignoreList) {
  if (refreshTimer_ != nullptr) return;
  settle();
  ignoredPaths_ = QSet<QString>(ignoreList.begin(), ignoreList.end());
  processModel_->clear();
  seenPids_.clear();
  startScan();
  refreshTimer_ = new QTimer(this);
  refreshTimer_->setInterval(refreshIntervalMs_);
  connect(refreshTimer_, &QTimer::timeout, this, &ProcessPicker::startScan);
  refreshTimer_->start();
}

void ProcessPicker::stopMonitor() {
  if (refreshTimer_ == nullptr) return;
  refreshTimer_->stop();
  refreshTimer_->deleteLater();
  refreshTimer_ = nullptr;
  // What the last look found while monitoring still joins the list.
  settle();
}

ProcessPicker::Scan ProcessPicker::scan(ProcessTable& processes, QSet<uint32_t> seen,
                                        QSet<QString> ignored, QSet<QString> known) {
  Scan result;
  std::vector<uint32_t> pids;
  if (!processes.list(pids, result.listError)) {
    if (result.listError == 0) result.listError = -1;
    return result;
  }
  result.listError = 0;
  const uint32_t own = processes.current_process_id();
  for (uint32_t pid : pids) {
    if (pid == own || seen.contains(pid)) continue;
    seen.insert(pid);
    result.seen.push_back(pid);
    QString path = processes.image_path(pid);
    if (path.isEmpty()) {
      result.pathless.push_back(pid);
      continue;
    }
    if (ignored.contains(path) || known.contains(path)) continue;
    known.insert(path);
    QString product = processes.product_name(path);
    result.found.push_back({pid, path, processes.process_name(pid), std::move(product)});
  }
  return result;
}

ProcessPicker::Scan ProcessPicker::scanNow() const {
  return scan(processes_, seenPids_, ignoredPaths_, processModel_->knownPaths());
}

void ProcessPicker::startScan() {
  if (scanning_) return;  // one look at a time; the next tick looks again
  scanning_ = true;
  scan_ = QtConcurrent::run(&pool_, &ProcessPicker::scan, std::ref(processes_), seenPids_,
                            ignoredPaths_, processModel_->knownPaths());
  scanWatcher_.setFuture(scan_);
}

void ProcessPicker::land() {
  if (!scanning_) return;
  wait_for_job(scan_);
  scanning_ = false;
  const Scan result = scan_.result();
  scan_ = QFuture<Scan>();
  apply(result);
}

void ProcessPicker::settle() { land(); }

void ProcessPicker::refresh() {
  settle();
  apply(scanNow());
}

void ProcessPicker::apply(const Scan& result) {
  if (result.listError != 0) {
    if (log_exists()) {
      log_error_format(make_log_format("[Processes] Getting running processes failed: %1%") %
                       result.listError);
    }
    return;
  }
  for (uint32_t pid : result.seen) seenPids_.insert(pid);
  if (log_exists()) {
    for (uint32_t pid : result.pathless) {
      log_debug_format(make_log_format("[Processes] Ignoring process %1% because path is unknown") %
                       pid);
    }
  }
  for (const Scan::Found& found : result.found) {
    processModel_->addProcess(found.pid, found.path, found.processName, found.productName);
  }
}

QStringList ProcessPicker::getSelectedProcesses() const {
  QStringList paths;
  for (int row = 0; row < processModel_->rowCount(); ++row) {
    const QModelIndex index = processModel_->index(row);
    if (processModel_->data(index, Qt::CheckStateRole).toBool()) {
      paths << processModel_->data(index, ProcessPickerModel::ExePath).toString();
    }
  }
  return paths;
}

std::vector<ProcessPicker::SelectedProcess> ProcessPicker::getSelectedProcessEntries() const {
  std::vector<SelectedProcess> selected;
  for (int row = 0; row < processModel_->rowCount(); ++row) {
    const QModelIndex index = processModel_->index(row);
    if (!processModel_->data(index, Qt::CheckStateRole).toBool()) continue;
    selected.push_back({processModel_->data(index, ProcessPickerModel::ExePath).toString(),
                        processModel_->data(index, ProcessPickerModel::FirstPid).toUInt()});
  }
  return selected;
}

void ProcessPicker::clear() {
  // A look in flight found its processes before the list was emptied: they stay seen.
  settle();
  processModel_->clear();
}
