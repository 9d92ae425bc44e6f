#include "client/pingers/process_picker_model.h"

#include <QUrl>

ProcessPickerModel::ProcessPickerModel(QObject* parent) : QAbstractListModel(parent) {
  roles_ = {{Qt::DisplayRole, "display"},
            {Qt::DecorationRole, "decoration"},
            {Qt::CheckStateRole, "checkState"},
            {ExePath, "exePath"},
            {Name, "name"},
            {Process, "process"}};
}

int ProcessPickerModel::rowCount(const QModelIndex&) const {
  return static_cast<int>(entries_.size());
}

QVariant ProcessPickerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount()) {
    return {};
  }
  const ProcessEntry& entry = entries_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return QStringLiteral("%1 (%2)").arg(
          entry.productName.isEmpty() ? entry.processName : entry.productName, entry.processName);
    case Qt::DecorationRole:
      // Encoded, so that "#", "?" and "%" in the path stay the path's; the provider decodes it.
      return QStringLiteral("image://icon/%1")
          .arg(QString::fromLatin1(QUrl::toPercentEncoding(entry.exePath, "/")));
    case Qt::CheckStateRole:
      return entry.checked;
    case ExePath:
      return entry.exePath;
    case Name:
      return entry.productName;
    case Process:
      return entry.processName;
    case FirstPid:
      return QVariant::fromValue(static_cast<uint>(entry.firstPid));
    default:
      return {};
  }
}

bool ProcessPickerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.row() < 0 || index.row() >= rowCount()) return false;
  ProcessEntry& entry = entries_[static_cast<std::size_t>(index.row())];
  const bool checked = value.toBool();
  if (checked == entry.checked) return true;
  entry.checked = checked;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  if (checked) {
    ++numSelected_;
  } else {
    --numSelected_;
  }
  emit numSelectedProcessesChanged(numSelected_);
  return true;
}

QHash<int, QByteArray> ProcessPickerModel::roleNames() const { return roles_; }

void ProcessPickerModel::addProcess(uint32_t pid, const QString& exePath,
                                    const QString& processName, const QString& productName) {
  if (knownPaths_.contains(exePath)) return;
  knownPaths_.insert(exePath);
  const int row = rowCount();
  beginInsertRows(QModelIndex(), row, row);
  entries_.push_back(ProcessEntry{exePath, processName, productName, pid, false});
  endInsertRows();
}

void ProcessPickerModel::clear() {
  beginResetModel();
  entries_.clear();
  knownPaths_.clear();
  numSelected_ = 0;
  emit numSelectedProcessesChanged(0);
  endResetModel();
}
