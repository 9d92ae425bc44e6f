#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

// One row per distinct executable of the running processes, in order of discovery.
class ProcessPickerModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)

 public:
  enum ModelRoles { ExePath = Qt::UserRole, Name, Process, FirstPid };
  Q_ENUM(ModelRoles)

  struct ProcessEntry {
    QString exePath;
    QString processName;
    QString productName;
    uint32_t firstPid = 0;
    bool checked = false;
  };

  explicit ProcessPickerModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QHash<int, QByteArray> roleNames() const override;

  // Adds a row for the executable unless one is listed already.
  void addProcess(uint32_t pid, const QString& exePath, const QString& processName,
                  const QString& productName);
  void clear();
  const QSet<QString>& knownPaths() const { return knownPaths_; }

  uint numSelected() const { return numSelected_; }

 signals:
  void numSelectedProcessesChanged(uint val);

 private:
  QHash<int, QByteArray> roles_;
  std::vector<ProcessEntry> entries_;
  QSet<QString> knownPaths_;
  uint numSelected_ = 0;
};
