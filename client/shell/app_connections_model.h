#pragma once

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QPointer>

class ConnectionsModel;

// A flat table mirroring one game's child rows of the connections model (the game's connections
// other than its top one), same order and columns, read from the source on demand. QML type
// "AppConnectionsModel"; give it the connections model and the game's app id. GUI thread.
class AppConnectionsModel : public QAbstractTableModel {
  Q_OBJECT
  Q_PROPERTY(QObject* connectionsModel READ connectionsModel WRITE setConnectionsModel NOTIFY
                 connectionsModelChanged)
  Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)

 public:
  explicit AppConnectionsModel(QObject* parent = nullptr);
  ~AppConnectionsModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  QObject* connectionsModel() const;
  void setConnectionsModel(QObject* model);
  int appId() const { return appId_; }
  void setAppId(int id);
  void resetAppId();

 signals:
  void connectionsModelChanged(QObject* model);
  void appIdChanged(int id);

 private:
  void rebind();
  QModelIndex findAppGroup(int first, int last) const;
  void onRowsInserted(const QModelIndex& parent, int first, int last);
  void onRowsRemoved(const QModelIndex& parent, int first, int last);
  void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles);

  QPointer<ConnectionsModel> source_;
  int appId_ = -1;
  // Kept current by the source through row moves and removals: never a freed group.
  QPersistentModelIndex group_;
  int rows_ = 0;
  bool connected_ = false;
};
