#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

#include "client/settings/setting.h"

class AppsRegistry;
struct CommunityServer;

// Every community server of the catalogue, one row each, with its game, its status, whether the
// user routes to it now and whether the user marked it as a favourite. The favourites are the
// only state of its own, kept as a JSON array of server ids. GUI thread only.
class CommunityServersModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum ModelRoles {
    Id = 257,
    Name,
    CreatedAt,
    GameName,
    GameDescription,
    Category,
    Genres,
    Region,
    Image,
    AppId,
    AppName,
    AppIcon,
    AppCategory,
    Provider,
    ProviderImage,
    Website,
    Online,
    Optimized,
    Favorite,
  };
  Q_ENUM(ModelRoles)

  // `favorites` holds the stored favourites; null keeps them in memory only.
  explicit CommunityServersModel(Setting<QString>* favorites, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QHash<int, QByteArray> roleNames() const override { return roles_; }

  Q_INVOKABLE void loadMockedData() {}

  // Replaces every row by the community servers of the registry.
  void reload(const AppsRegistry& registry);

  bool isFavorite(int id) const { return favorite_ids_.contains(id); }

 private:
  void loadFavorites();
  void saveFavorites();

  Setting<QString>* favorites_;
  QHash<int, QByteArray> roles_;
  std::vector<std::shared_ptr<CommunityServer>> servers_;
  QSet<int32_t> favorite_ids_;
};
