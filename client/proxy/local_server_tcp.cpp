// The TCP half of the local server: accepting a redirected connection, asking for its pool, and
// relaying both ways with back-pressure.
#include <boost/asio/error.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <variant>

#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "client/proxy/local_server.h"
#include "client/proxy/pool_close_guard.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/error_codes.h"
#include "libvelquor/bridge/bridge_pool.h"

namespace asio = boost::asio;

namespace {

constexpr std::size_t kInitialReadBuffer = 2048;
constexpr std::size_t kGrownReadBuffer = 32768;

}  // namespace

struct GatheredDownstream {
  explicit GatheredDownstream(std::shared_ptr<asio::io_context> io)
      : context(std::move(io)), timer(*context) {}
  // The record may outlive the local server (the program's views hold connections): the timer
  // keeps its context.
  const std::shared_ptr<asio::io_context> context;
  asio::steady_timer timer;
  std::vector<std::uint8_t> bytes;
};

struct ClosedConnectionGrace {
  ClosedConnectionGrace(std::shared_ptr<asio::io_context> io, LocalServer::ConnectionPtr closed)
      : context(std::move(io)), timer(*context), connection(std::move(closed)) {}
  const std::shared_ptr<asio::io_context> context;
  asio::steady_timer timer;
  const LocalServer::ConnectionPtr connection;
};

void LocalServer::accept_next(std::optional<Acceptor>& acceptor) {
  TcpSocketHandle accepted = boost::make_local_shared<asio::ip::tcp::socket>(*io_context_);
  auto self = shared_from_this();
  acceptor->async_accept(*accepted,
                         [self, &acceptor, accepted](const boost::system::error_code& error) {
                           self->on_tcp_accepted(acceptor, accepted, error);
                         });
}

void LocalServer::on_tcp_accepted(std::optional<Acceptor>& acceptor, const TcpSocketHandle& socket,
                                  const boost::system::error_code& error) {
  const int intake = &acceptor == &tcp_acceptor_v4_ ? 0 : 1;
  if (error) {
    if (stopped_.load() || !acceptor || !acceptor->is_open()) return;
    log_error("[Proxy] Cannot accept LS TCP-connection: " + error.message());
    // The listener goes on; errors in a row pause it briefly so that it does not spin.
    if (++error_runs_[intake] == 1) {
      accept_next(acceptor);
    } else {
      auto timer = std::make_shared<asio::steady_timer>(*io_context_, kErrorPause);
      auto self = shared_from_this();
      timer->async_wait([self, timer, &acceptor](const boost::system::error_code&) {
        if (!self->stopped_.load() && acceptor && acceptor->is_open()) self->accept_next(acceptor);
      });
    }
    return;
  }
  error_runs_[intake] = 0;
  if (!stopped_.load()) accept_next(acceptor);
  handle_accepted(socket);
}

void LocalServer::handle_accepted(const TcpSocketHandle& socket) {
  // A game that reset its connection at once fails these queries: only this socket is dropped.
  boost::system::error_code error;
  socket->set_option(asio::ip::tcp::no_delay(true), error);
  // Downstream payload is first written without waiting (see write_downstream_now).
  if (!error) socket->non_blocking(true, error);
  const auto remote = error ? asio::ip::tcp::endpoint() : socket->remote_endpoint(error);
  if (error) {
    log_debug("[Proxy] Accepted LS TCP-connection is gone: " + error.message());
    return;
  }
  asio::ip::address peer = remote.address();
  normalize_ipv4_mapped(peer);
  const std::uint16_t port = remote.port();

  ConnectionInfo conn_info;
  App* app = nullptr;
  std::shared_ptr<ProxyConnOwner> owner;
  std::shared_ptr<ProxyRule> rule;
  {
    std::unique_lock lock(control_blocks_->tcp_mutex);
    const auto it = control_blocks_->tcp_blocks.find({peer.is_v4(), port});
    if (it != control_blocks_->tcp_blocks.end()) {
      conn_info = it->second.conn_info;
      app = it->second.app;
      owner = it->second.owner;
      rule = it->second.rule;
    }
  }
  // On the packet-filter path the peer is the server the game addressed: a connection from any
  // other address merely shares the game's port and is not the recorded flow.
  const bool peer_matches =
      driver_ != DivertDriver::WinpkFilter || unmap_ipv4(conn_info.dst_address) == peer ||
      (!conn_info.dst_mapped_v4.is_unspecified() && conn_info.dst_mapped_v4 == peer);
  if (!app || !owner || !rule || !peer_matches) {
    log_error_format(
        make_log_format("[Proxy] No app, rule, or owner found for local port %1% and remote "
                        "address %2%") %
        port % peer.to_string());
    boost::system::error_code ignored;
    socket->close(ignored);
    return;
  }

  auto args = flow_connection_args(*app, *rule, true, conn_info, *owner);
  if (!args) return;
  auto pool = request_pool(*args);
  if (!pool) return;
  PoolCloseGuard guard(pool);

  const auto report_lifetime = find_connection_rule(*app, conn_info, owner->name);
  auto connection =
      std::make_shared<Connection>(*args, pool, app, owner, conn_info.dst_address.is_v6(),
                                   rule->attr_launcher, report_lifetime, uses_multi_internet());
  connection->transport = TcpTransport{};
  connection->tcp().socket = socket;
  connection->set_endpoints(conn_info);
  connections_[pool->get_id()] = connection;
  {
    // The block names its connection: the one it outlives its close for is told apart from a
    // later connection of the same game port.
    std::unique_lock lock(control_blocks_->tcp_mutex);
    const auto it = control_blocks_->tcp_blocks.find({peer.is_v4(), port});
    if (it != control_blocks_->tcp_blocks.end() && it->second.conn_info == conn_info) {
      it->second.connection = connection;
    }
  }

  const int started = pool->start(nullptr, 0);
  if (started != 0) {
    log_error(std::string("[Proxy] Cannot start TCP-connection: ") +
              velquor_get_error_string(started));
    return;  // the guard closes the pool
  }
  auto& tcp = connection->tcp();
  tcp.read_buffers[0] = boost::make_local_shared<std::vector<std::uint8_t>>(kInitialReadBuffer);
  tcp.read_buffers[1] = boost::make_local_shared<std::vector<std::uint8_t>>(kInitialReadBuffer);
  read_app_socket(connection);
  if (notify_connection_created) notify_connection_created(connection);
  connection->created_announced = true;
  guard.release();
}

void LocalServer::read_app_socket(const ConnectionPtr& connection) {
  if (stopped_.load()) return;
  auto& tcp = connection->tcp();
  int index;
  if ((tcp.read_buffers_busy & 1u) == 0) {
    index = 0;
  } else if ((tcp.read_buffers_busy & 2u) == 0) {
    index = 1;
  } else {
    return;
  }
  ByteBuffer buffer = tcp.read_buffers[index];
  auto self = shared_from_this();
  tcp.socket->async_read_some(
      asio::buffer(*buffer),
      [self, connection, buffer, index](const boost::system::error_code& error, std::size_t n) {
        self->on_app_socket_read(connection, index, error, n);
      });
  tcp.read_buffers_busy |= 1u << index;
}

void LocalServer::on_app_socket_read(const ConnectionPtr& connection, int index,
                                     const boost::system::error_code& error, std::size_t n) {
  if (stopped_.load() || connection->closed.load()) return;
  auto& tcp = connection->tcp();
  auto& pool = *connection->bridge_pool;
  if (error) {
    if (error == asio::error::eof) {
      log_debug("[Proxy] Proxified app sent TCP FIN");
      tcp.fin_sent = true;
      pool.send_tcp_fin();
    } else if (error == asio::error::operation_aborted) {
      pool.close("Reading payload from app socket was cancelled");
    } else if (error == asio::error::connection_reset) {
      pool.send_tcp_rst();
    } else {
      log_error_format(
          make_log_format("[BridgePool #%1%] Cannot receive payload from app socket: %2%") %
          connection->id.value() % error.message());
      pool.close("Cannot receive payload from app socket");
    }
    return;
  }
  if (tcp.upstream_ready) read_app_socket(connection);
  ByteBuffer buffer = tcp.read_buffers[index];
  if (n > 0) {
    const int sent = pool.send_payload(buffer->data(), n);
    if (sent == 0) {
      connection->bytes_sent += n;
      connection->upstream_rate.add(static_cast<std::uint32_t>(n));
    } else {
      // A stream with a hole in it is worth nothing to the game: end it with the reason.
      log_error_format(make_log_format("[Connection #%1%] Cannot send upstream data: %2%") %
                       connection->id.value() % velquor_get_error_string(sent));
      pool.close("Cannot send upstream data");
      return;
    }
  }
  if (n == buffer->size() && buffer->size() < kGrownReadBuffer) buffer->resize(kGrownReadBuffer);
  tcp.read_buffers_busy &= ~(1u << index);
}

std::size_t LocalServer::write_downstream_now(TcpTransport& tcp, const std::uint8_t* data,
                                              std::size_t size) {
  if (!tcp.write_queue.empty() || !tcp.socket || !tcp.socket->is_open() ||
      !tcp.socket->non_blocking()) {
    return 0;
  }
  // The socket does not block: what the game's receive buffer takes now is written at once and
  // needs no queue entry. A failure other than a full buffer leaves the payload to the queued
  // write, which reports it.
  boost::system::error_code error;
  return tcp.socket->write_some(asio::buffer(data, size), error);
}

void LocalServer::send_downstream(const ConnectionPtr& connection, const std::uint8_t* data,
                                  std::size_t size) {
  auto& tcp = connection->tcp();
  // Mostly the game's socket takes the payload whole: nothing queues and the pool reads on.
  const std::size_t written = write_downstream_now(tcp, data, size);
  if (written == size) return;
  data += written;
  size -= written;
  ByteBuffer buffer = acquire_downstream_buffer(size);
  buffer->assign(data, data + size);
  tcp.write_queue.push_back(std::move(buffer));
  const std::size_t n = tcp.write_queue.size();
  if (n == 1) {
    write_to_app_socket(connection);
  } else {
    log_debug_format(make_log_format("[Connection #%1%] Downstream queue is not empty (%2% "
                                     "packets), suspend downstream...") %
                     connection->id.value() % n);
    connection->bridge_pool->suspend_downstream(
        static_cast<std::int32_t>(std::min<std::size_t>(n, 1u << 30)));
  }
}

bool LocalServer::gather_downstream(const ConnectionPtr& connection, const std::uint8_t* data,
                                    std::size_t size) {
  auto& tcp = connection->tcp();
  const bool dense = tcp.pacing.dense(DownstreamPacing::Clock::now());
  // A queue means the game is behind: its entries go in order, one write each.
  if (!tcp.write_queue.empty()) return false;
  const bool gathering = tcp.gathered && !tcp.gathered->bytes.empty();
  if (!gathering && !dense) return false;
  if (!tcp.gathered) tcp.gathered = std::make_shared<GatheredDownstream>(io_context_);
  auto& gathered = *tcp.gathered;
  gathered.bytes.insert(gathered.bytes.end(), data, data + size);
  if (gathered.bytes.size() >= DownstreamPacing::kMaxGathered) {
    flush_gathered(connection);
  } else if (!gathering) {
    gathered.timer.expires_after(DownstreamPacing::kGap);
    // Weak both: a wait still pending when the I/O thread ends holds nothing alive.
    std::weak_ptr<LocalServer> weak_server = shared_from_this();
    std::weak_ptr<Connection> weak_connection = connection;
    gathered.timer.async_wait([weak_server, weak_connection](const boost::system::error_code& e) {
      auto self = weak_server.lock();
      auto gathering = weak_connection.lock();
      if (!e && self && gathering) self->flush_gathered(gathering);
    });
  }
  return true;
}

void LocalServer::flush_gathered(const ConnectionPtr& connection) {
  auto& tcp = connection->tcp();
  if (!tcp.gathered || tcp.gathered->bytes.empty()) return;
  tcp.gathered->timer.cancel();
  std::vector<std::uint8_t> bytes;
  bytes.swap(tcp.gathered->bytes);
  send_downstream(connection, bytes.data(), bytes.size());
  // The vector's room serves the next run.
  bytes.clear();
  tcp.gathered->bytes.swap(bytes);
}

void LocalServer::write_to_app_socket(const ConnectionPtr& connection) {
  auto& tcp = connection->tcp();
  if (tcp.write_queue.empty() || !tcp.socket) return;
  ByteBuffer front = tcp.write_queue.front();
  TcpSocketHandle socket = tcp.socket;
  auto self = shared_from_this();
  asio::async_write(
      *socket, asio::buffer(*front),
      [self, connection, socket, front](const boost::system::error_code& error, std::size_t) {
        self->on_app_socket_written(connection, socket, error);
      });
}

void LocalServer::on_app_socket_written(const ConnectionPtr& connection,
                                        const TcpSocketHandle& socket,
                                        const boost::system::error_code& error) {
  auto& tcp = connection->tcp();
  const bool closed = connection->closed.load();
  if (error) {
    if (!closed && !stopped_.load()) {
      log_error_format(
          make_log_format("[BridgePool #%1%] Cannot write payload to app socket: %2%") %
          connection->id.value() % error.message());
    }
    // The pending read then ends with operation-aborted, which closes the pool.
    boost::system::error_code ignored;
    socket->close(ignored);
    return;
  }
  // Written whole, also after the game's own FIN: its receiving side is still open.
  if (!tcp.write_queue.empty()) tcp.write_queue.pop_front();
  if (!tcp.write_queue.empty()) {
    write_to_app_socket(connection);
    return;
  }
  // Drained: a FIN of the remote side that waited for the queue goes out now, and a connection
  // that the library closed meanwhile lets its socket go.
  if (tcp.fin_received) shut_down_sending(tcp);
  if (closed) close_app_socket(connection);
}

void LocalServer::shut_down_sending(TcpTransport& tcp) {
  if (!tcp.socket || !tcp.socket->is_open()) return;
  boost::system::error_code ignored;
  tcp.socket->shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
}

void LocalServer::close_app_socket(const ConnectionPtr& connection) {
  auto& tcp = connection->tcp();
  if (!tcp.socket || !tcp.socket->is_open()) return;
  boost::system::error_code ignored;
  if (tcp.fin_received) tcp.socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  tcp.socket->close(ignored);
}

void LocalServer::finish_closed_later(const ConnectionPtr& connection) {
  auto grace = std::make_shared<ClosedConnectionGrace>(io_context_, connection);
  closed_in_grace_[connection->id] = grace;
  grace->timer.expires_after(closed_connection_grace);
  std::weak_ptr<LocalServer> weak_server = shared_from_this();
  std::weak_ptr<ClosedConnectionGrace> weak_grace = grace;
  grace->timer.async_wait([weak_server, weak_grace](const boost::system::error_code& error) {
    auto self = weak_server.lock();
    auto ended = weak_grace.lock();
    if (error || !self || !ended) return;
    self->closed_in_grace_.erase(ended->connection->id);
    self->finish_closed(ended->connection);
  });
}

void LocalServer::finish_closed(const ConnectionPtr& connection) {
  // Answers the game did not take in time are dropped with its socket (a pending write then
  // ends, aborted).
  close_app_socket(connection);
  if (driver_ != DivertDriver::WinpkFilter) return;
  // The block goes unless the game's port is another connection's by now.
  const auto source = connection->source();
  const TcpControlBlockKey key{unmap_ipv4(source.address).is_v4(), source.port};
  std::unique_lock lock(control_blocks_->tcp_mutex);
  const auto block = control_blocks_->tcp_blocks.find(key);
  if (block != control_blocks_->tcp_blocks.end() &&
      block->second.connection.lock().get() == connection.get()) {
    control_blocks_->tcp_blocks.erase(block);
  }
}

void LocalServer::finish_closed_in_grace() {
  for (auto& [id, grace] : std::exchange(closed_in_grace_, {})) {
    grace->timer.cancel();
    finish_closed(grace->connection);
  }
}

void LocalServer::tcp_fin_received(libvelquor::BridgePool& pool) {
  auto connection = find_connection(pool.get_id());
  if (!connection || connection->closed.load() || connection->protocol != 2) return;
  auto& tcp = connection->tcp();
  tcp.fin_received = true;
  // Answers still gathered or queued reach the game before its FIN.
  flush_gathered(connection);
  if (tcp.write_queue.empty()) shut_down_sending(tcp);
}

void LocalServer::upstream_buffer_state_changed(libvelquor::BridgePool& pool, bool ready) {
  auto connection = find_connection(pool.get_id());
  if (!connection || connection->closed.load() || connection->protocol != 2) return;
  connection->tcp().upstream_ready = ready;
  if (ready) read_app_socket(connection);
}
