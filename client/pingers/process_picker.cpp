#include "client/pingers/process_picker.h"

#include <QSortFilterProxyModel>
#include <QTimer>

#include "client/log/log.h"
#include "client/pingers/process_picker_model.h"
#include "client/platform/process_table.h"

ProcessPicker::ProcessPicker(ProcessTable& processes, QObject* parent)
    : QObject(parent),
      processes_(processes),
      processModel_(new ProcessPickerModel(processes, this)),
      proxyModel_(new QSortFilterProxyModel(this)) {
  proxyModel_->setSourceModel(processModel_);
  proxyModel_->setFilterRole(Qt::DisplayRole);
  proxyModel_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  connect(processModel_, &ProcessPickerModel::numSelectedProcessesChanged, this,
          &ProcessPicker::numSelectedProcessesChanged);
}

ProcessPicker::~ProcessPicker() = default;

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
  ignoredPaths_ = QSet<QString>(ignoreList.begin(), ignoreList.end());
  processModel_->clear();
  seenPids_.clear();
  refresh();
  refreshTimer_ = new QTimer(this);
  refreshTimer_->setInterval(kRefreshIntervalMs);
  connect(refreshTimer_, &QTimer::timeout, this, &ProcessPicker::refresh);
  refreshTimer_->start();
}

void ProcessPicker::stopMonitor() {
  if (refreshTimer_ == nullptr) return;
  refreshTimer_->stop();
  refreshTimer_->deleteLater();
  refreshTimer_ = nullptr;
}

void ProcessPicker::refresh() {
  int error = 0;
  if (!processes_.list(pids_, error)) {
    if (log_exists()) {
      log_error_format(make_log_format("[Processes] Getting running processes failed: %1%") %
                       error);
    }
    return;
  }
  const uint32_t own = processes_.current_process_id();
  for (uint32_t pid : pids_) {
    if (pid == own) continue;
    if (seenPids_.contains(pid)) continue;
    seenPids_.insert(pid);
    const QString path = processes_.image_path(pid);
    if (path.isEmpty()) {
      if (log_exists()) {
        log_debug_format(
            make_log_format("[Processes] Ignoring process %1% because path is unknown") % pid);
      }
      continue;
    }
    if (ignoredPaths_.contains(path)) continue;
    processModel_->addProcess(pid, path);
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

void ProcessPicker::clear() { processModel_->clear(); }
