/*
 * Filters and sorts the community servers by reading their roles through the source model's
 * indexes. The property setters store a new term and invalidate the filter, which makes the base
 * class ask filterAcceptsRow about the rows again. Empty terms restrict nothing, and the terms
 * that are set must all match. Order comes from lessThan, which compares by the current sort role.
 */
#include "client/shell/community_servers_filter_model.h"

#include "client/shell/app_controller_host.h"
#include "client/shell/register_qml_types.h"

CommunityServersFilterModel::CommunityServersFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent) {
  // Without a host the source is null and the view stays empty.
  AppControllerHost* host = shell_qml_services().host;
  setSourceModel(host ? host->communityServersModel() : nullptr);
  setSortRole(CommunityServersModel::CreatedAt);
  sort(0, Qt::AscendingOrder);
}

CommunityServersFilterModel::~CommunityServersFilterModel() = default;

void CommunityServersFilterModel::setSortAscending(bool value) {
  sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
  emit sortAscendingChanged(value);
}

void CommunityServersFilterModel::setSearch(const QString& value) {
  // Stored before the filter is invalidated, since filterAcceptsRow reads the member.
  search_ = value;
  invalidateFilter();
  emit searchChanged(value);
  invalidateFilter();
}

void CommunityServersFilterModel::setGenre(const QString& value) {
  genre_ = value;
  invalidateFilter();
  emit genreChanged(value);
  invalidateFilter();
}

void CommunityServersFilterModel::setRegions(const QStringList& value) {
  regions_ = value;
  invalidateFilter();
  emit regionsFilterChanged(value);
  invalidateFilter();
}

void CommunityServersFilterModel::loadMockedData() {
  if (QAbstractItemModel* source = sourceModel()) {
    // Called by name through the meta-object, so the source is not tied to one class here.
    QMetaObject::invokeMethod(source, "loadMockedData");
  }
}

bool CommunityServersFilterModel::filterAcceptsRow(int sourceRow,
                                                   const QModelIndex& sourceParent) const {
  if (search_.isEmpty() && genre_.isEmpty() && regions_.isEmpty()) return true;
  const QAbstractItemModel* source = sourceModel();
  if (!source) return false;
  const QModelIndex index = source->index(sourceRow, 0, sourceParent);
  // A match in either the server's name or the game's name is enough; the row is dropped when both
  // miss.
  if (!search_.isEmpty() &&
      !index.data(CommunityServersModel::Name).toString().contains(search_, Qt::CaseInsensitive) &&
      !index.data(CommunityServersModel::GameName)
           .toString()
           .contains(search_, Qt::CaseInsensitive)) {
    return false;
  }
  if (!genre_.isEmpty()) {
    const QStringList genres = index.data(CommunityServersModel::Genres).toStringList();
    // Compares whole entries, ignoring case: "rpg" finds "RPG" but not "Action RPG".
    if (!genres.contains(genre_, Qt::CaseInsensitive)) return false;
  }
  if (!regions_.isEmpty()) {
    const QString region = index.data(CommunityServersModel::Region).toString();
    // The wanted regions are alternatives: one that collates equal to the server's region keeps
    // the row.
    bool any = false;
    for (const QString& wanted : regions_) {
      if (QString::localeAwareCompare(wanted, region) == 0) {
        any = true;
        break;
      }
    }
    if (!any) return false;
  }
  return true;
}

bool CommunityServersFilterModel::lessThan(const QModelIndex& left,
                                           const QModelIndex& right) const {
  const int role = sortRole();
  // Creation times are 64-bit milliseconds: narrower numbers would wrap.
  if (role == CommunityServersModel::CreatedAt) {
    return left.data(role).toLongLong() < right.data(role).toLongLong();
  }
  // Every other role is ordered as text by the locale's collation, so a numeric role would need
  // its own branch above.
  return QString::localeAwareCompare(left.data(role).toString(), right.data(role).toString()) < 0;
}
