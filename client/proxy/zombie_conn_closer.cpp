#include "client/proxy/zombie_conn_closer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <optional>
#include <unordered_set>

#include "client/capture/protocol_control_blocks.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "client/proxy/connection.h"
#include "libvelquor/bridge/bridge_pool.h"

namespace {

// A look at the system's sockets that took this long is named in the log with its time.
constexpr long long kSlowLookMs = 50;

}  // namespace

ZombieConnCloser::ZombieConnCloser(std::shared_ptr<ClientBase> client_base,
                                   std::shared_ptr<SocketTables> tables, QObject* parent,
                                   std::chrono::milliseconds pass_interval)
    : QObject(parent),
      client_base_(std::move(client_base)),
      tables_(std::move(tables)),
      pass_interval_(pass_interval) {
  connections_by_pid_.max_load_factor(1.0);
  connections_by_pid_.rehash(8);
}

ZombieConnCloser::~ZombieConnCloser() = default;

void ZombieConnCloser::start() {
  own_process_id_ = tables_->current_process_id();
  start_pass_timer(SocketIpVersion::v4);
  start_pass_timer(SocketIpVersion::v6);
}

void ZombieConnCloser::start_pass_timer(SocketIpVersion version) {
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this, version] { close_zombie_connections(version); });
  timer->start(pass_interval_);
}

void ZombieConnCloser::add_connection(const std::shared_ptr<Connection>& connection) {
  if (!connection || connection->protocol != 2 || !connection->owner) return;
  connections_by_pid_.emplace(connection->owner->pid, Registered{connection, registrations_++});
}

struct ZombieConnCloser::TableRead {
  bool ok = false;
  std::vector<SocketRow> rows;
  std::unordered_set<TcpControlBlockKey, TcpControlBlockKeyHash> alive;
  std::optional<std::chrono::steady_clock::time_point> started;
  // The connections registered from here on came after the read began.
  std::uint64_t registered_before = 0;
};

void ZombieConnCloser::close_zombie_connections(SocketIpVersion version) {
  const bool for_v4 = version == SocketIpVersion::v4;
  const std::size_t slot = for_v4 ? 0 : 1;
  if (reading_[slot]) return;
  // The processes whose rows count: those owning open connections of this version. A connection
  // that is gone or closed is never judged again and leaves the register; with no open one of
  // this version there is nothing to judge, and the table is not read (at rest, most passes).
  std::unordered_set<std::uint32_t> owners;
  for (auto it = connections_by_pid_.begin(); it != connections_by_pid_.end();) {
    const auto connection = it->second.connection.lock();
    if (!connection || connection->closed.load()) {
      it = connections_by_pid_.erase(it);
      continue;
    }
    if (connection->is_ipv6 != for_v4) owners.insert(it->first);
    ++it;
  }
  if (owners.empty()) return;
  reading_[slot] = true;
  auto read = std::make_shared<TableRead>();
  if (log_exists()) read->started = std::chrono::steady_clock::now();
  read->rows = std::move(table_buffers_[slot]);
  read->registered_before = registrations_;
  QPointer<ZombieConnCloser> self(this);
  QThreadPool::globalInstance()->start(
      [self, read, version, tables = tables_, own = own_process_id_, owners = std::move(owners)] {
        const bool v4 = version == SocketIpVersion::v4;
        read->ok = tables->tcp_table(version, read->rows);
        if (read->ok) {
          read->alive.reserve(read->rows.size());
          for (const auto& row : read->rows) {
            // Connections only: a listener on the port is no game-side connection.
            if (row.state == TcpRowState::listen) continue;
            if (row.pid == own || !owners.contains(row.pid)) continue;
            read->alive.insert({v4, row.local_port});
          }
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, read, version] {
              if (self) self->finish_pass(version, *read);
            },
            Qt::QueuedConnection);
      });
}

void ZombieConnCloser::finish_pass(SocketIpVersion version, TableRead& read) {
  const bool v4 = version == SocketIpVersion::v4;
  const std::size_t slot = v4 ? 0 : 1;
  reading_[slot] = false;
  table_buffers_[slot] = std::move(read.rows);
  if (!read.ok) {
    log_error("Cannot get TCP-table");
    return;
  }
  bool closed_any = false;
  for (auto& [pid, entry] : connections_by_pid_) {
    if (entry.number >= read.registered_before) continue;
    const auto connection = entry.connection.lock();
    if (!connection || connection->closed.load() || connection->is_ipv6 == v4) continue;
    const auto source = connection->source();
    if (read.alive.count({unmap_ipv4(source.address).is_v4(), source.port}) > 0) continue;
    log_debug_format(make_log_format("Closing zombie connection: %1%:%2% -> %3%:%4%") %
                     source.address.to_string() % source.port %
                     connection->destination.to_string() % connection->destination_port);
    client_base_->post(
        [pool = connection->bridge_pool] { pool->close("Original connection does not exist"); });
    entry.connection.reset();
    closed_any = true;
  }
  if (closed_any) {
    for (auto it = connections_by_pid_.begin(); it != connections_by_pid_.end();) {
      it = it->second.connection.expired() ? connections_by_pid_.erase(it) : std::next(it);
    }
  }
  if (read.started) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - *read.started)
                             .count();
    // Only a slow look is worth a line: at rest one every 5 s for each family told nothing.
    if (elapsed >= kSlowLookMs) {
      log_debug_format(make_log_format("[Proxy] Time to detect %1% zombie connections: %2% ms.") %
                       (v4 ? "IPv4" : "IPv6") % elapsed);
    }
  }
}
