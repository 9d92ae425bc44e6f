#include "client/proxy/zombie_conn_closer.h"

#include <QTimer>

#include <unordered_set>

#include "client/capture/protocol_control_blocks.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "client/proxy/connection.h"
#include "libvelquor/bridge/bridge_pool.h"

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
  connections_by_pid_.emplace(connection->owner->pid, connection);
}

void ZombieConnCloser::close_zombie_connections(SocketIpVersion version) {
  const bool v4 = version == SocketIpVersion::v4;
  std::optional<std::chrono::steady_clock::time_point> started;
  if (log_exists()) started = std::chrono::steady_clock::now();
  if (!tables_->tcp_table(version, table_buffer_)) {
    log_error("Cannot get TCP-table");
    return;
  }
  std::unordered_set<TcpControlBlockKey, TcpControlBlockKeyHash> alive;
  alive.reserve(table_buffer_.size());
  for (const auto& row : table_buffer_) {
    // Connections only: a listener on the port is no game-side connection.
    if (row.state == TcpRowState::listen) continue;
    if (row.pid == own_process_id_ || connections_by_pid_.count(row.pid) == 0) continue;
    alive.insert({v4, row.local_port});
  }
  bool closed_any = false;
  for (auto& [pid, weak] : connections_by_pid_) {
    const auto connection = weak.lock();
    if (!connection || connection->closed.load() || connection->is_ipv6 == v4) continue;
    const auto source = connection->source();
    if (alive.count({unmap_ipv4(source.address).is_v4(), source.port}) > 0) continue;
    log_debug_format(make_log_format("Closing zombie connection: %1%:%2% -> %3%:%4%") %
                     source.address.to_string() % source.port %
                     connection->destination.to_string() % connection->destination_port);
    client_base_->post(
        [pool = connection->bridge_pool] { pool->close("Original connection does not exist"); });
    weak.reset();
    closed_any = true;
  }
  if (closed_any) {
    for (auto it = connections_by_pid_.begin(); it != connections_by_pid_.end();) {
      it = it->second.expired() ? connections_by_pid_.erase(it) : std::next(it);
    }
  }
  if (started) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - *started)
                             .count();
    if (elapsed > 0) {
      log_debug_format(make_log_format("[Proxy] Time to detect %1% zombie connections: %2% ms.") %
                       (v4 ? "IPv4" : "IPv6") % elapsed);
    }
  }
}
