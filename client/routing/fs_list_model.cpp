/*
 * Serves a fixed set of final servers as rows in which only the ping changes. The entries are
 * moved in at construction, `data` reads them by role, and `update_pings` overwrites the pings and
 * tells the views. A ping of 0 drives both the dash and the update button.
 */
#include "client/routing/fs_list_model.h"

FsListModel::FsListModel(std::vector<Entry> entries, QObject* parent)
    : QAbstractListModel(parent), entries_(std::move(entries)) {
  role_names_ = {{Qt::DisplayRole, "display"},  {Id, "id"},
                 {Ping, "ping"},                {CountryCode, "countryCode"},
                 {RawPing, "rawPing"},          {RawContinent, "rawContinent"},
                 {IsUpdatePingButton, "isUpdatePingButton"}};
}

FsListModel::~FsListModel() = default;

int FsListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FsListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.column() < 0 ||
      index.row() >= static_cast<int>(entries_.size())) {
    return {};
  }
  // The roles below use `server` unchecked, so an entry must come with one.
  const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return entry.server->name;
    case Id:
      return entry.server->id.value();
    case Ping:
      // Text for display, "57" or "-"; RawPing gives the number, since as text "100" would sort
      // before "20".
      return entry.ping > 0 ? QStringLiteral("%1").arg(entry.ping) : QStringLiteral("-");
    case CountryCode:
      return QString::fromStdString(entry.server->country_code);
    case RawPing:
      return entry.ping;
    case RawContinent:
      return static_cast<int>(entry.server->continent);
    case IsUpdatePingButton:
      return entry.ping == 0;
    default:
      return {};
  }
}

void FsListModel::update_pings(const std::unordered_map<libvelquor::FinalServerID, int>& pings) {
  // Without rows there is no valid first or last index to report.
  if (entries_.empty()) return;
  for (Entry& entry : entries_) {
    const auto it = pings.find(entry.server->id);
    // A 0 in `pings` also replaces an earlier value and turns the row back to unmeasured.
    if (it != pings.end()) entry.ping = it->second;
  }
  emit dataChanged(index(0), index(static_cast<int>(entries_.size()) - 1),
                   {Ping, RawPing, IsUpdatePingButton});
}
