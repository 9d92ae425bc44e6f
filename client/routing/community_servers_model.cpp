/*
 * Presents the registry's community servers as rows and keeps the user's favourites beside them.
 * `reload` replaces the rows as a whole, while `data` works out a role's value from the server and
 * its app at the time of the call. Favourites are read from the setting at construction, changed
 * through `setData` and written back in full after a change. They are held by server id, not by
 * row, so a reload leaves them alone.
 */
#include "client/routing/community_servers_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/apps/community_server.h"
#include "client/settings/setting.h"

namespace {

QString utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CommunityServersModel::CommunityServersModel(Setting<QString>* favorites, QObject* parent)
    : QAbstractListModel(parent), favorites_(favorites) {
  roles_ = {{Id, "id"},
            {Name, "name"},
            {CreatedAt, "createdAt"},
            {GameName, "gameName"},
            {GameDescription, "gameDescription"},
            {Category, "category"},
            {Region, "region"},
            {Image, "image"},
            {AppId, "appId"},
            {AppName, "appName"},
            {AppIcon, "appIcon"},
            {AppCategory, "appCategory"},
            {Provider, "provider"},
            {ProviderImage, "providerImage"},
            {Website, "website"},
            {Online, "online"},
            {Optimized, "optimized"},
            {Favorite, "favorite"}};
  // The genres have no name: QML cannot read them, the filter model reads them by number.
  loadFavorites();
}

int CommunityServersModel::rowCount(const QModelIndex&) const {
  return static_cast<int>(servers_.size());
}

QVariant CommunityServersModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const CommunityServer& server = *servers_[static_cast<std::size_t>(index.row())];
  // May be null; the app roles then answer -1 or an empty string, and Optimized is false.
  const App* app = server.app;
  switch (role) {
    case Id:
      return static_cast<uint32_t>(server.id.value());
    case Name:
      return utf8(server.name);
    case CreatedAt:
      return static_cast<qint64>(server.created_at_timestamp.value_or(0));
    case GameName:
      return utf8(server.game_name);
    case GameDescription:
      return utf8(server.description);
    case Category:
      return utf8(server.category);
    case Genres: {
      QStringList genres;
      for (const std::string& genre : server.genre_names) genres.append(utf8(genre));
      return genres;
    }
    case Region:
      // The catalogue gives a community server no region; every row shows the same text.
      return QString();
    case Image:
      // QML hands such an address to the image provider registered as "cache", with the part after
      // it as the image's id. A server without a picture gives an empty string, so nothing is
      // requested.
      return server.thumb ? QStringLiteral("image://cache/%1").arg(utf8(server.thumb->url))
                          : QString();
    case AppId:
      return app ? app->id().value() : -1;
    case AppName:
      return app ? app->name() : QString();
    case AppIcon:
      return app ? QStringLiteral("image://appicon/%1").arg(app->id().value()) : QString();
    case AppCategory:
      return app ? app->category() : QString();
    case Provider:
      return utf8(server.partner_name);
    case ProviderImage:
      return server.partner_logo
                 ? QStringLiteral("image://cache/%1").arg(utf8(server.partner_logo->url))
                 : QString();
    case Website:
      return utf8(server.partner_home_url);
    case Online:
      // An unknown status counts as offline.
      return server.status.has_value() && *server.status == 1;
    case Optimized: {
      // True when the app is enabled and the community server chosen in it is this one; another
      // server of the same app stays false.
      if (!app || !app->is_enabled()) return false;
      const auto selected = app->community_server();
      return selected && selected->id == server.id;
    }
    case Favorite:
      return isFavorite(server.id.value());
    default:
      return {};
  }
}

bool CommunityServersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Favorite is the one role that can be written.
  if (role != Favorite || !value.canConvert<bool>()) return false;
  // An invalid index has row -1, so this test refuses it too.
  if (index.row() < 0 || index.row() >= rowCount()) return false;
  const bool wanted = value.toBool();
  const int32_t id = servers_[static_cast<std::size_t>(index.row())]->id.value();
  // Setting the present state again succeeds without a write to the setting or a signal.
  if (wanted == isFavorite(id)) return true;
  if (wanted) {
    favorite_ids_.insert(id);
  } else {
    favorite_ids_.remove(id);
  }
  // Saved before the signal, so whoever reacts to the change finds the setting up to date.
  saveFavorites();
  emit dataChanged(index, index, {Favorite});
  return true;
}

void CommunityServersModel::reload(const AppsRegistry& registry) {
  // The rows may change only between the begin and end calls, which make attached views drop their
  // old indexes.
  beginResetModel();
  servers_.clear();
  // Rows follow the registry's order and share ownership of the servers, which keeps them alive
  // until the next reload.
  for (const auto& [id, server] : registry.community_servers()) servers_.push_back(server);
  endResetModel();
}

void CommunityServersModel::loadFavorites() {
  favorite_ids_.clear();
  const QString text = favorites_ ? favorites_->value() : QString();
  if (text.isEmpty()) return;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  // Text that does not parse gives a null document, which ends here too: no favourites, and the
  // stored text stays as it is until the next change.
  if (!document.isArray()) return;
  for (const QJsonValue& element : document.array()) {
    // Anything but a whole number becomes 0 and is dropped with the other ids below 1: [5, "7", 0,
    // 5] loads as the single favourite 5.
    const int id = element.toInt(0);
    if (id > 0) favorite_ids_.insert(id);
  }
}

void CommunityServersModel::saveFavorites() {
  QJsonArray array;
  // A QSet has no fixed order, so the same favourites may be stored as [5,9] or [9,5]. An empty
  // set is stored as [], not as empty text.
  for (int32_t id : favorite_ids_) array.append(id);
  const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Compact);
  if (favorites_) favorites_->set_value(QString::fromUtf8(bytes));
}
