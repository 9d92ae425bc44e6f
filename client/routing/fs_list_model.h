#pragma once

#include <QAbstractListModel>
#include <QHash>

#include <memory>
#include <unordered_map>
#include <vector>

#include "client/netmap/final_server.h"

// The final servers one game may use, each with the ping last measured to it, in the order
// given. It never sorts, filters or measures; a new list of servers is a new model. GUI thread.
class FsListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum ModelRoles {
    Id = Qt::UserRole,
    Ping,
    CountryCode,
    RawPing,
    RawContinent,
    IsUpdatePingButton,
  };
  Q_ENUM(ModelRoles)

  struct Entry {
    std::shared_ptr<FinalServer> server;
    int ping = 0;  // ms; 0 means not measured
  };

  explicit FsListModel(std::vector<Entry> entries, QObject* parent = nullptr);
  ~FsListModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return role_names_; }

  // New pings by server; rows whose server is not in `pings` keep theirs. Every row is reported
  // changed.
  void update_pings(const std::unordered_map<libvelquor::FinalServerID, int>& pings);

 private:
  std::vector<Entry> entries_;
  QHash<int, QByteArray> role_names_;
};
