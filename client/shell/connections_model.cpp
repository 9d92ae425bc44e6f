/*
 * Turns the host's connection signals and a one-second timer into rows and change signals of a Qt
 * item model. Entries of one game share a heap-allocated Group whose `top` index picks the entry
 * drawn in the game's own row; the others become child rows, so entry numbers and child row
 * numbers part ways from `top` on. Model indexes carry raw Node pointers to these objects. A tick
 * copies figures into the entries, then may change the top by removing and re-adding a connection.
 * Address lookups run on a worker, and a closed connection goes through the survey checks before
 * its entry is removed.
 */
#include "client/shell/connections_model.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include "client/apps/app.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "client/netmap/network_map_view.h"
#include "client/proxy/connection.h"
#include "client/remote/remote_surveys.h"
#include "client/shell/active_interfaces.h"
#include "client/shell/app_controller_host.h"
#include "client/ui/error_interface.h"

namespace {

// The destination as the list shows it: IPv6 shortened and bracketed.
QString destinationText(const Connection& connection) {
  // The IPv4 destination wins when one is set; otherwise the general destination is shown, which
  // may be IPv6.
  boost::asio::ip::address address = connection.destination_v4;
  if (address.is_unspecified()) address = connection.destination;
  QString text = QString::fromStdString(address.to_string());
  if (address.is_v6()) {
    // Keeps both ends of a long address: 2001:db8:1234:5678::abcd becomes [2001:db...8::abcd].
    // Text of up to 14 characters stays whole. The brackets keep the address's own colons apart
    // from the one before the port.
    if (text.size() >= 15) text = text.left(7) + QStringLiteral("...") + text.right(7);
    text = QLatin1Char('[') + text + QLatin1Char(']');
  }
  return text;
}

QString formatAddress(const QString& geolocation, const QString& address, uint16_t port) {
  return QStringLiteral("%1\n%2:%3").arg(geolocation, address).arg(port);
}

}  // namespace

ConnectionsModel::ConnectionsModel(QObject* parent) : QAbstractItemModel(parent) {
  // Views bind to these names through roleNames(), so renaming one here breaks the delegates that
  // use it.
  roleNames_ = {{Qt::DisplayRole, "display"},
                {Id, "id"},
                {GameName, "gameName"},
                {AppId, "appId"},
                {AppIcon, "appIcon"},
                {CountryCode, "countryCode"},
                {Connections, "connections"},
                {UsesMultiInternet, "usesMultiInternet"},
                {NetworkInterfaces, "networkInterfaces"}};
}

// The refresh timer and the lookup watchers are children of the model, so QObject's destructor
// frees them.
ConnectionsModel::~ConnectionsModel() = default;

void ConnectionsModel::attach(AppControllerHost* host) {
  // Attaching the same host twice would connect each signal twice, and every new connection would
  // then be added twice.
  if (!host || host_ == host) return;
  host_ = host;
  connect(host, &AppControllerHost::connectionCreated, this, &ConnectionsModel::addConnection);
  // The survey decision sees the top flag as it was while the connection was open.
  connect(host, &AppControllerHost::connectionClosed, this, &ConnectionsModel::scheduleCsat);
  connect(host, &AppControllerHost::connectionClosed, this, &ConnectionsModel::removeConnection);
  connect(host, &AppControllerHost::proxyStopped, this, &ConnectionsModel::clear);
  for (const std::shared_ptr<Connection>& connection : host->liveConnections()) {
    addConnection(connection);
  }
}

// Returns the group itself, not a copy, and stores its row only when the caller passes `row`. The
// pointer outlives growth of `groups_`, since the vector holds unique_ptrs, but not the removal of
// the group.
ConnectionsModel::Group* ConnectionsModel::findGroup(int32_t appId, int* row) const {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i]->appId == appId) {
      if (row) *row = static_cast<int>(i);
      return groups_[i].get();
    }
  }
  return nullptr;
}

// Compares addresses only and never reads through `group`, so an unknown pointer simply gives -1.
int ConnectionsModel::groupRow(const Group* group) const {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].get() == group) return static_cast<int>(i);
  }
  return -1;
}

void ConnectionsModel::addConnection(const std::shared_ptr<Connection>& connection) {
  // Rows are keyed by app id, so a connection without an app has no place in the tree and is left
  // out here, as it is in removeConnection().
  if (!connection || !connection->app) return;
  const int32_t appId = connection->app->id().value();
  int row = 0;
  Group* group = findGroup(appId, &row);
  if (!group) {
    row = static_cast<int>(groups_.size());
    beginInsertRows(QModelIndex(), row, row);
    auto created = std::make_unique<Group>();
    created->appId = appId;
    group = created.get();
    groups_.push_back(std::move(created));
    endInsertRows();
  }
  auto entry = std::make_unique<Entry>();
  // A raw back pointer is enough: the Group stays at its address while `groups_` grows, and it
  // owns this entry, so it lives longer.
  entry->group = group;
  entry->connection = connection;
  entry->addressText = addressText(connection, entry.get());
  // Server name and country are looked up once, when the entry is made. Without a network map, or
  // when the map lacks the server, both stay empty.
  if (const auto map = host_ ? host_->networkMap() : nullptr) {
    if (const auto fs = map->find_fs(connection->fs_id)) {
      entry->serverName = fs->name;
      entry->countryCode = QString::fromStdString(fs->country_code);
    }
  }
  // The first entry becomes the top (`top` starts at 0) and shows in the game's own row, so no
  // child row is announced for it.
  if (group->entries.empty()) {
    connection->is_top = true;
    group->entries.push_back(std::move(entry));
  } else {
    // The new entry gets index m, which lies after the top, so its child row is m - 1. With 3
    // entries present there are 2 child rows, 0 and 1, and the fourth entry becomes child row 2.
    const int m = static_cast<int>(group->entries.size());
    beginInsertRows(index(row, 0), m - 1, m - 1);
    group->entries.push_back(std::move(entry));
    endInsertRows();
  }
  if (groups_.size() == 1) emit connectionsModelEmptyChanged();
  const QModelIndex changed = index(row, 0);
  emit dataChanged(changed, changed, {});
  updateTimer();
}

void ConnectionsModel::removeConnection(const std::shared_ptr<Connection>& connection) {
  if (!connection || !connection->app) return;
  int row = 0;
  Group* group = findGroup(connection->app->id().value(), &row);
  if (!group) return;
  // Matches by connection id rather than by pointer. A connection that isn't listed leaves the
  // model untouched and sends no signal.
  const auto found = std::find_if(group->entries.begin(), group->entries.end(), [&](const auto& e) {
    return e->connection->id == connection->id;
  });
  if (found == group->entries.end()) return;
  const int e = static_cast<int>(found - group->entries.begin());
  const QModelIndex groupIndex = index(row, 0);
  if (e == group->top) {
    connection->is_top = false;
    if (group->entries.size() == 1) {
      group->entries.clear();
    } else {
      int64_t sum = 0;
      // The successor is chosen by the rates stored at the last refresh, and launchers may be
      // chosen too.
      const int c = pickTop(*group, true, false, &sum);
      // The view loses the successor's child row, as that entry moves up into the game's row,
      // while the vector loses the old top. `d` serves as both the child row to remove and the
      // successor's index after the erase. With entries A, B, C, top 0 and C busiest, c is 2 and d
      // is 1: child row 1 goes, the vector becomes B, C, and top 1 is C.
      const int d = c > group->top ? c - 1 : c;
      beginRemoveRows(groupIndex, d, d);
      group->entries.erase(group->entries.begin() + e);
      group->top = d;
      endRemoveRows();
      group->entries[static_cast<std::size_t>(d)]->connection->is_top = true;
      emit dataChanged(index(row, 1), index(row, kColumns - 1), {});
    }
  } else {
    const int r = childRowOf(*group, e);
    beginRemoveRows(groupIndex, r, r);
    group->entries.erase(group->entries.begin() + e);
    // Erasing an entry before the top shifts the top down by one: with top 2, removing entry 0
    // makes it 1. Without this step the game's row would switch to another connection.
    if (e < group->top) --group->top;
    endRemoveRows();
  }
  bool groupRemoved = false;
  if (group->entries.empty()) {
    beginRemoveRows(QModelIndex(), row, row);
    groups_.erase(groups_.begin() + row);
    endRemoveRows();
    groupRemoved = true;
  }
  if (groups_.empty()) emit connectionsModelEmptyChanged();
  // A removed row gets no change of its own.
  if (!groupRemoved) {
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {});
  }
  updateTimer();
}

// Compares the stored rates, not live ones, so entries should be refreshed first. `best < 0` lets
// an idle entry win when nothing carries traffic: sums 0 and 0 give entry 0, while 100, 300, 300
// give entry 1. `sum` receives the winner's rate, or 0 when no entry was considered.
int ConnectionsModel::pickTop(const Group& group, bool skipTop, bool skipLaunchers, int64_t* sum) {
  int best = -1;
  int64_t bestSum = 0;
  for (std::size_t i = 0; i < group.entries.size(); ++i) {
    const Entry& entry = *group.entries[i];
    if (skipTop && static_cast<int>(i) == group.top) continue;
    if (skipLaunchers && entry.connection->is_launcher) continue;
    const int64_t rates = entry.bytesSentPerSecond + entry.bytesReceivedPerSecond;
    if (best < 0 || rates > bestSum) {
      best = static_cast<int>(i);
      bestSum = rates;
    }
  }
  if (sum) *sum = bestSum;
  return best;
}

// Returns true only when the top was replaced. In that case removeConnection() has already
// announced the game's row, and the caller need not do so again.
bool ConnectionsModel::reselectTop(Group& group) {
  int64_t sum = 0;
  const int best = pickTop(group, false, false, &sum);
  if (best < 0) return false;
  const bool outOfRange = group.top < 0 || group.top >= static_cast<int>(group.entries.size());
  // While the whole game is idle the current top stays, so the row doesn't jump back to the first
  // entry whenever traffic pauses.
  if (!outOfRange && (best == group.top || sum == 0)) return false;
  if (outOfRange) return false;
  // Holds its own reference, because removeConnection() destroys the entry that owns the other
  // one. The group survives the removal: the best entry differs from the top, so there are at
  // least two.
  const std::shared_ptr<Connection> former =
      group.entries[static_cast<std::size_t>(group.top)]->connection;
  if (!former) return false;
  // The busiest remaining entry becomes the top; the former top comes back as the last child.
  removeConnection(former);
  // This builds a new Entry: its figures start at zero until the next tick, and its address lookup
  // runs again.
  addConnection(former);
  return true;
}

void ConnectionsModel::refresh() {
  // A tick changes the figures and the interface count, nothing else: views that follow these
  // roles alone (a tree's cells rebuild on each role announced) do far less work per tick.
  static const QList<int> kRefreshedRoles{Qt::DisplayRole, NetworkInterfaces};
  const bool clientBase = host_ && host_->clientBase() != nullptr;
  // A re-selection may add or remove groups: walk a copy of the app ids.
  std::vector<int32_t> apps;
  for (const auto& group : groups_) apps.push_back(group->appId);
  for (int32_t appId : apps) {
    int row = 0;
    Group* group = findGroup(appId, &row);
    if (!group) continue;
    const QModelIndex groupIndex = index(row, 0);
    bool topChanged = false;
    for (std::size_t e = 0; e < group->entries.size(); ++e) {
      if (!refreshEntry(*group->entries[e], clientBase)) continue;
      if (static_cast<int>(e) == group->top) {
        topChanged = true;
      } else {
        const int r = childRowOf(*group, static_cast<int>(e));
        // Only the traffic and ping columns, 4 to 6, are announced for a child row.
        emit dataChanged(index(r, 4, groupIndex), index(r, 6, groupIndex), kRefreshedRoles);
      }
    }
    // Runs after all entries of the game are refreshed, so that the rates compared belong to the
    // same tick.
    if (!reselectTop(*group) && topChanged) {
      emit dataChanged(index(row, 1), index(row, kColumns - 1), kRefreshedRoles);
    }
  }
}

// Copies the connection's live counters into the entry and tells whether any copy changed. A new
// rate counts even when the byte total stands still. The caller sends the change signal, as it
// knows which row shows the entry.
bool ConnectionsModel::refreshEntry(Entry& entry, bool clientBase) {
  Connection& connection = *entry.connection;
  bool changed = false;
  const uint64_t sent = connection.bytes_sent.load();
  const int64_t sentRate = connection.upstream_rate.last_5s();
  if (sent != entry.bytesSent || sentRate != entry.bytesSentPerSecond) {
    entry.bytesSent = sent;
    entry.bytesSentPerSecond = sentRate;
    changed = true;
  }
  const uint64_t received = connection.bytes_received.load();
  const int64_t receivedRate = connection.downstream_rate.last_5s();
  if (received != entry.bytesReceived || receivedRate != entry.bytesReceivedPerSecond) {
    entry.bytesReceived = received;
    entry.bytesReceivedPerSecond = receivedRate;
    changed = true;
  }
  const int interfaces =
      active_interface_count(connection, host_ ? host_->networkInterfaces() : nullptr);
  if (interfaces != entry.activeInterfaces) {
    entry.activeInterfaces = interfaces;
    changed = true;
  }
  // Ping statistics go to the app on each tick, whether or not a figure changed, along with the
  // uuid of the game's current top. They are skipped while the host has no client base.
  if (clientBase && connection.app) {
    const Group& group = *entry.group;
    std::optional<QString> topId;
    if (group.top >= 0 && group.top < static_cast<int>(group.entries.size())) {
      topId = group.entries[static_cast<std::size_t>(group.top)]->connection->uuid;
    }
    connection.app->add_connection_stats(connection.rtt_summary(), topId);
  }
  return changed;
}

// Returns a placeholder at once and starts the lookup that later replaces it. Without a client
// base the text is empty and no lookup starts.
QString ConnectionsModel::addressText(const std::shared_ptr<Connection>& connection, Entry* entry) {
  const std::shared_ptr<ClientBase> clientBase = host_ ? host_->clientBase() : nullptr;
  if (!clientBase) {
    if (log_exists()) log_error("[Connections] Client base not defined");
    return {};
  }
  const QString address = destinationText(*connection);
  const uint16_t port = connection->destination_port;
  // The lookup waits for the routing library's thread: it runs on a worker, never on this one,
  // and fills the text in when it answers.
  auto* watcher = new QFutureWatcher<QString>(this);
  // The callback holds only a weak reference, so a waiting result doesn't keep a closed connection
  // alive.
  const std::weak_ptr<Connection> weak = connection;
  // Connected before setFuture(), so that a lookup that finishes quickly is not missed. With
  // `this` as the context, the callback runs on the model's thread and is dropped once the model
  // is gone.
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, weak, address, port] {
    watcher->deleteLater();
    const QString geolocation = watcher->result();
    const std::shared_ptr<Connection> live = weak.lock();
    // An empty answer keeps the placeholder text. A connection that is already gone has no row to
    // update.
    if (geolocation.isEmpty() || !live || !live->app) return;
    int row = 0;
    Group* group = findGroup(live->app->id().value(), &row);
    if (!group) return;
    // The entry is searched for afresh, because reselectTop() may have replaced it or moved it
    // between the game's row and a child row since the lookup began.
    for (std::size_t e = 0; e < group->entries.size(); ++e) {
      Entry& candidate = *group->entries[e];
      if (candidate.connection != live) continue;
      candidate.addressText = formatAddress(geolocation, address, port);
      if (static_cast<int>(e) == group->top) {
        emit dataChanged(index(row, 2), index(row, 2), {});
      } else {
        const int r = childRowOf(*group, static_cast<int>(e));
        emit dataChanged(index(r, 2, index(row, 0)), index(r, 2, index(row, 0)), {});
      }
      return;
    }
  });
  // The worker's copies of both shared pointers keep the connection and the client base alive
  // until the lookup returns.
  watcher->setFuture(QtConcurrent::run(
      [connection, clientBase] { return connection->geolocation_text(*clientBase); }));
  Q_UNUSED(entry);
  return formatAddress(tr("Unknown"), address, port);
}

// The timer exists only while there are rows, so an empty model causes no wakeups. Call this after
// each change to `groups_`. Clearing `timer_` at once lets the next addition create a new timer
// before the old one is deleted.
void ConnectionsModel::updateTimer() {
  if (!groups_.empty() && !timer_) {
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ConnectionsModel::refresh);
    timer_->start(1000);
  } else if (groups_.empty() && timer_) {
    timer_->stop();
    timer_->deleteLater();
    timer_ = nullptr;
  }
}

void ConnectionsModel::clear() {
  // The reset makes views drop their indexes, whose pointers would otherwise refer to the groups
  // destroyed here.
  beginResetModel();
  groups_.clear();
  endResetModel();
  emit connectionsModelEmptyChanged();
  updateTimer();
}

std::shared_ptr<Connection> ConnectionsModel::topConnection(libvelquor::AppID app) const {
  const Group* group = findGroup(app.value());
  if (!group || group->top < 0 || group->top >= static_cast<int>(group->entries.size())) {
    return nullptr;
  }
  const std::shared_ptr<Connection>& top =
      group->entries[static_cast<std::size_t>(group->top)]->connection;
  if (top && !top->is_launcher) return top;
  // Passes over a launcher on top in favour of the game's busiest other connection. `group->top`
  // and the rows stay as they are. If the game has launchers only, the launcher on top is returned
  // after all.
  const int other = pickTop(*group, false, true, nullptr);
  return other >= 0 ? group->entries[static_cast<std::size_t>(other)]->connection : top;
}

std::vector<std::shared_ptr<Connection>> ConnectionsModel::topConnections() const {
  std::vector<std::shared_ptr<Connection>> tops;
  for (const auto& group : groups_) {
    if (auto top = topConnection(libvelquor::AppID(group->appId))) tops.push_back(std::move(top));
  }
  return tops;
}

// --- item model --------------------------------------------------------------------------------

QModelIndex ConnectionsModel::index(int row, int column, const QModelIndex& parent) const {
  // rowCount() is 0 for a parent outside column 0, so child rows hang under column 0 only.
  if (row < 0 || column < 0 || column >= kColumns || row >= rowCount(parent)) return {};
  if (parent.isValid()) {
    const auto* node = static_cast<const Node*>(parent.internalPointer());
    if (!node || !node->isGroup) return {};
    const auto* group = static_cast<const Group*>(node);
    const int e = entryOfChild(*group, row);
    if (e < 0 || e >= static_cast<int>(group->entries.size())) return {};
    // The cast to Node* before the pointer is stored as void* matters: readers cast it back to
    // Node*, then use `isGroup` to tell a Group from an Entry.
    return createIndex(row, column,
                       static_cast<Node*>(group->entries[static_cast<std::size_t>(e)].get()));
  }
  return createIndex(row, column, static_cast<Node*>(groups_[static_cast<std::size_t>(row)].get()));
}

QModelIndex ConnectionsModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  const auto* node = static_cast<const Node*>(child.internalPointer());
  if (!node || node->isGroup) return {};
  const auto* entry = static_cast<const Entry*>(node);
  const int row = groupRow(entry->group);
  if (row < 0) {
    if (log_exists()) {
      log_error_format(make_log_format("[ConnectionsModel] Invalid group: %1%") %
                       static_cast<const void*>(entry->group));
    }
    return {};
  }
  // A parent index is given in column 0, the one column that has children, whichever column the
  // child is in.
  return createIndex(row, 0, static_cast<Node*>(groups_[static_cast<std::size_t>(row)].get()));
}

int ConnectionsModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  if (!parent.isValid()) return static_cast<int>(groups_.size());
  const auto* node = static_cast<const Node*>(parent.internalPointer());
  if (!node || !node->isGroup) return 0;
  // The top entry is shown in the game's row and not counted: 3 connections give 2 child rows. The
  // lower bound covers a group that has no entries, as between its creation and its first entry.
  return std::max(0, static_cast<int>(static_cast<const Group*>(node)->entries.size()) - 1);
}

int ConnectionsModel::columnCount(const QModelIndex&) const { return kColumns; }

Qt::ItemFlags ConnectionsModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Maps a game's row to its top entry and a child row to its own, so data() handles both alike. A
// group without entries yields null.
const ConnectionsModel::Entry* ConnectionsModel::entryOf(const QModelIndex& index) const {
  const auto* node = static_cast<const Node*>(index.internalPointer());
  if (!node) return nullptr;
  if (!node->isGroup) return static_cast<const Entry*>(node);
  const auto* group = static_cast<const Group*>(node);
  if (group->top < 0 || group->top >= static_cast<int>(group->entries.size())) return nullptr;
  return group->entries[static_cast<std::size_t>(group->top)].get();
}

QVariant ConnectionsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Entry* entry = entryOf(index);
  if (!entry || !entry->connection) return {};
  const Connection& connection = *entry->connection;
  const App* app = connection.app;
  switch (role) {
    case Id:
      return static_cast<int>(connection.id.value());
    case GameName:
      return app ? app->name() : QString();
    case AppId:
      return app ? app->id().value() : 0;
    case AppIcon:
      return QStringLiteral("image://appicon/%1").arg(app ? app->id().value() : 0);
    case CountryCode:
      return entry->countryCode;
    case Connections:
      // Counts the child rows, so a game with 3 connections reports 2, and a child row reports 0.
      return rowCount(index);
    case UsesMultiInternet:
      return connection.uses_multi_internet;
    case NetworkInterfaces:
      return entry->activeInterfaces;
    case Qt::DisplayRole:
      break;
    default:
      return {};
  }
  switch (index.column()) {
    case 0:
      return app ? app->name() : QString();
    case 1:
      return entry->serverName;
    case 2:
      return entry->addressText;
    case 3:
      return connection.protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP");
    case 4:
      // The traffic columns carry a pair, total bytes first and bytes per second second, and leave
      // the formatting to the view.
      return QVariantList{QVariant::fromValue<quint64>(entry->bytesSent),
                          QVariant::fromValue<quint64>(entry->bytesSentPerSecond)};
    case 5:
      return QVariantList{QVariant::fromValue<quint64>(entry->bytesReceived),
                          QVariant::fromValue<quint64>(entry->bytesReceivedPerSecond)};
    case 6: {
      const std::optional<int32_t> last = connection.locked_value();
      // A question mark stands in while the connection has no value yet, so that it isn't mistaken
      // for 0.
      return last ? QString::number(*last) : QStringLiteral("?");
    }
    case 7:
    case 8:
      return QString();
    default:
      return {};
  }
}

// --- satisfaction survey
// ---------------------------------------------------------------------------

void ConnectionsModel::scheduleCsat(const std::shared_ptr<Connection>& connection) {
  if (!connection || !connection->app) return;
  App& app = *connection->app;
  // removeConnection() clears `is_top`, so this check works only if it runs before the removal;
  // attach() connects the two slots in that order.
  if (!connection->is_top) {
    qDebug() << "[CSAT] skip: not top |" << app.name();
    return;
  }
  if (connection->is_launcher) {
    qDebug() << "[CSAT] skip: launcher |" << app.name();
    return;
  }
  if (!host_ || !host_->errorInterface()) {
    qDebug() << "[CSAT] skip: no ErrorInterface";
    return;
  }
  RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr;
  if (!surveys) {
    qDebug() << "[CSAT] skip: no remote_surveys";
    return;
  }
  const CsatSettings config = surveys->csatSettings();
  if (!config.available) {
    qDebug() << "[CSAT] skip: survey not available (cooldown or not fetched)";
    return;
  }
  const QString category = app.category().toLower();
  // The app's category is lower-cased before the lookup, so the configured categories match only
  // when they are in lower case.
  if (!config.appCategories.contains(category)) {
    qDebug() << "[CSAT] skip: category" << category << "not in" << config.appCategories;
    return;
  }
  // Whole seconds, rounded down: 59.9 s counts as 59 and misses a minimum of 60. Without a closing
  // time, the app's total session time is used.
  const int64_t seconds = connection->closed_at
                              ? std::chrono::duration_cast<std::chrono::seconds>(
                                    *connection->closed_at - connection->created_at)
                                    .count()
                              : app.total_session_seconds();
  if (seconds < config.minSessionSeconds) {
    qDebug() << "[CSAT] skip: session" << seconds << "s < min" << config.minSessionSeconds << "s";
    return;
  }
  qDebug() << "[CSAT] scheduling for" << app.name() << "| delay_ms=" << config.triggerDelayMs
           << "| session_s=" << seconds;
  const QString id = connection->uuid;
  const QString name = app.name();
  const int32_t appId = app.id().value();
  const QString icon = QStringLiteral("image://appicon/%1").arg(appId);
  const bool defer = config.deferWhenBackgrounded;
  // Only copied values are captured, as the connection may be gone when the delay ends. The error
  // interface is fetched again at that point, and nothing is shown if the host or the interface no
  // longer exists.
  QTimer::singleShot(config.triggerDelayMs, this, [this, id, name, icon, appId, defer] {
    if (ErrorInterface* errors = host_ ? host_->errorInterface() : nullptr) {
      emit errors->displayCsat(id, name, icon, appId, defer);
    }
  });
}
