#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

#include "libvelquor/network_map/ids.h"

class AppControllerHost;
class Connection;

// The live connections as a two-level tree: one top-level row per game with a live connection,
// showing the game's top connection (the one carrying most traffic), and under it one child row
// per other connection of the game. Figures refresh once a second. Also decides whether a closed
// top connection asks for the satisfaction survey. The program has one (root-context property
// "connectionsModel"), attached to the program's host once that exists. GUI thread.
class ConnectionsModel : public QAbstractItemModel {
  Q_OBJECT
  Q_PROPERTY(
      bool connectionsModelEmpty READ connectionsModelEmpty NOTIFY connectionsModelEmptyChanged)

 public:
  enum ModelRoles {
    Id = 256,
    GameName,
    AppId,
    AppIcon,
    CountryCode,
    Connections,
    UsesMultiInternet,
    NetworkInterfaces,
  };
  Q_ENUM(ModelRoles)
  static constexpr int kColumns = 9;

  explicit ConnectionsModel(QObject* parent = nullptr);
  ~ConnectionsModel() override;

  // Follows the host's connection signals and adds the connections already live.
  void attach(AppControllerHost* host);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QHash<int, QByteArray> roleNames() const override { return roleNames_; }

  bool connectionsModelEmpty() const { return groups_.empty(); }
  Q_INVOKABLE void clear();
  Q_INVOKABLE void loadMockedData() {}

  // The connection the game's figures are shown for (its top one unless that is a launcher's);
  // empty when the game has none.
  std::shared_ptr<Connection> topConnection(libvelquor::AppID app) const;
  // Every game's top connection, in the order of the rows.
  std::vector<std::shared_ptr<Connection>> topConnections() const;
  void addConnection(const std::shared_ptr<Connection>& connection);
  void removeConnection(const std::shared_ptr<Connection>& connection);
  // The survey decision for a closed connection; see the class comment.
  void scheduleCsat(const std::shared_ptr<Connection>& connection);
  // One refresh tick (the timer's); public for tests.
  void refresh();

 signals:
  void connectionsModelEmptyChanged();

 private:
  struct Group;
  // Model indexes carry either kind; the flag tells them apart.
  struct Node {
    bool isGroup = false;
  };
  struct Entry : Node {
    Group* group = nullptr;
    std::shared_ptr<Connection> connection;
    QString serverName;
    QString countryCode;
    QString addressText;
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
    int64_t bytesSentPerSecond = 0;
    int64_t bytesReceivedPerSecond = 0;
    int activeInterfaces = 0;
  };
  struct Group : Node {
    Group() { isGroup = true; }
    int32_t appId = 0;
    std::vector<std::unique_ptr<Entry>> entries;
    int top = 0;
  };

  Group* findGroup(int32_t appId, int* row = nullptr) const;
  int groupRow(const Group* group) const;
  // Child row of entry `e` (not the top) and entry of child row `r`.
  static int childRowOf(const Group& group, int e) { return e < group.top ? e : e - 1; }
  static int entryOfChild(const Group& group, int r) { return r < group.top ? r : r + 1; }
  // The best entry by rate sum, ties to the earliest; -1 when none was considered.
  static int pickTop(const Group& group, bool skipTop, bool skipLaunchers, int64_t* sum);
  bool reselectTop(Group& group);
  bool refreshEntry(Entry& entry, bool clientBase);
  QString addressText(const std::shared_ptr<Connection>& connection, Entry* entry);
  void updateTimer();
  const Entry* entryOf(const QModelIndex& index) const;

  QPointer<AppControllerHost> host_;
  std::vector<std::unique_ptr<Group>> groups_;
  QHash<int, QByteArray> roleNames_;
  QPointer<QTimer> timer_;
};
