// The UDP half of the local server: the packet-filter socket's receive loop, the flow-filter
// queue's drain, one connection per flow, and answers back to the game.
#include <boost/asio/error.hpp>

#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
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
#include "libvelquor/bridge/bridge_pool_socket.h"

namespace asio = boost::asio;

namespace {

constexpr std::size_t kUdpReceiveBuffer = 16384;

// The remote address and port of a driver's socket address record (family first, then the port
// in network order; IPv4: the address at byte 4; IPv6: the address at byte 8).
void read_socket_address(std::uint8_t ip_version, const std::array<std::uint8_t, 28>& record,
                         asio::ip::address& address, std::uint16_t& port) {
  // High byte first: bytes 0x1F 0x90 give 31 * 256 + 144 = 8080, whatever the machine's own byte
  // order.
  port = static_cast<std::uint16_t>((record[2] << 8) | record[3]);
  if (ip_version == 4) {
    asio::ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), record.data() + 4, 4);
    address = asio::ip::address_v4(bytes);
  } else {
    asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), record.data() + 8, 16);
    // A version other than 4 lands here too. The scope is set to 0 instead of being read from the
    // record, because asio compares it along with the address and this address goes into the
    // flow's key.
    address = asio::ip::address_v6(bytes, 0);
  }
}

}  // namespace

// Arms one receive into the given slot. Buffer and sender live in the slot because asio fills them
// after this call returns; the handler's shared pointer keeps the server alive until then.
void LocalServer::receive_udp(int slot) {
  auto& receive = receive_slots_[slot];
  receive.buffer.resize(kUdpReceiveBuffer);
  auto self = shared_from_this();
  udp_socket_->async_receive_from(
      asio::buffer(receive.buffer), receive.sender,
      [self, slot](const boost::system::error_code& error, std::size_t n) {
        self->on_udp_received(error, n, slot);
      });
}

void LocalServer::on_udp_received(const boost::system::error_code& error, std::size_t n, int slot) {
  if (error == asio::error::operation_aborted || stopped_.load() || !udp_socket_->is_open()) {
    return;
  }
  if (error) {
    log_error("[Proxy] Cannot receive UDP-packet via LS: " + error.message());
    // The socket goes on being read; errors in a row pause it briefly.
    if (++error_runs_[2] == 1) {
      receive_udp(slot);
    } else {
      // The timer is captured by its own handler, since destroying it would cancel the wait. The
      // server may have stopped or closed the socket during the pause, so both are checked again.
      auto timer = std::make_shared<asio::steady_timer>(*io_context_, kErrorPause);
      auto self = shared_from_this();
      timer->async_wait([self, timer, slot](const boost::system::error_code&) {
        if (!self->stopped_.load() && self->udp_socket_->is_open()) self->receive_udp(slot);
      });
    }
    return;
  }
  error_runs_[2] = 0;
  // Re-armed before the datagram is handled, with the other slot (0 ^ 1 = 1, 1 ^ 1 = 0), so the
  // next datagram lands there while this slot's bytes and sender stay intact for the code below.
  receive_udp(slot ^ 1);
  const auto& receive = receive_slots_[slot];
  UdpDatagram datagram;
  // On this path the sender describes the flow: its port is the flow's local port, its address the
  // flow's remote address. The remote port is not in it, so the block is looked up with port 0.
  datagram.key.local_port = receive.sender.port();
  datagram.key.remote_address = receive.sender.address();
  normalize_ipv4_mapped(datagram.key.remote_address);
  datagram.key.remote_port = 0;
  datagram.sender = receive.sender;
  handle_udp_datagram(datagram, receive.buffer.data(), n);
}

// Handles one record per call and posts itself again while more wait, so other handlers can run in
// between. With three records queued, the first two calls post a successor and the third sees
// `last`. Nothing is pending after that, so a datagram queued later needs a new call.
void LocalServer::drain_upstream_queue() {
  UpstreamDatagramPtr record;
  bool last = false;
  {
    std::lock_guard lock(control_blocks_->upstream_mutex);
    auto& queue = control_blocks_->upstream_datagrams;
    if (queue.empty()) return;
    record = std::move(queue.front());
    queue.pop_front();
    last = queue.empty();
    if (!last) {
      std::weak_ptr<LocalServer> weak = weak_from_this();
      asio::post(*io_context_, [weak] {
        if (auto server = weak.lock()) server->drain_upstream_queue();
      });
    }
  }
  // The last queued datagram leaves for the bridges as this handler ends, not from a handler
  // posted behind the reactor's next look for events (a system call per datagram). The earlier
  // ones of a run have started their bridges' writes already, and it joins them there.
  std::optional<libvelquor::SenderTurn> turn;
  if (last) turn.emplace();
  handle_upstream_record(*record, record->payload, static_cast<std::size_t>(record->payload_size));
}

void LocalServer::handle_upstream_record(const UpstreamDatagram& record, const std::uint8_t* data,
                                         std::size_t size) {
  UdpDatagram datagram;
  datagram.key.local_port = record.local_port;
  read_socket_address(record.ip_version, record.remote_address, datagram.key.remote_address,
                      datagram.key.remote_port);
  // The raw record is kept beside the parsed key because answers hand it back to the driver,
  // through nf_remote_address.
  datagram.socket_address = record.remote_address;
  handle_udp_datagram(datagram, data, size);
}

// Finds the flow's block, then either sends over its live connection or builds one while holding
// the block's creation mutex. A datagram without a block, an enabled app, a rule or a pool is
// dropped.
void LocalServer::handle_udp_datagram(const UdpDatagram& datagram, const std::uint8_t* data,
                                      std::size_t size) {
  if (stopped_.load()) return;
  try {
    ConnectionPtr connection;
    // Only a flow without a connection yet needs its block beyond the lock: no block (and no
    // mutex of its own) is made for each datagram of a running flow.
    std::optional<UdpControlBlock> copy;
    // Must stay declared after `copy`: once the loop's own pointer is gone, `copy` is what keeps
    // the locked mutex alive, so this lock has to be destroyed, and unlock, first.
    std::unique_lock<std::mutex> creating;
    for (;;) {
      std::shared_ptr<std::mutex> creation_mutex;
      {
        std::lock_guard lock(control_blocks_->udp_mutex);
        const auto it = control_blocks_->udp_blocks.find(datagram.key);
        // A sender the capture side never registered gets no block and no connection.
        if (it == control_blocks_->udp_blocks.end()) break;
        auto& block = it->second;
        // The block refers to its connection weakly: once that is gone, the flow's next datagram
        // gets null here and builds a new one.
        connection = std::dynamic_pointer_cast<Connection>(block.connection.lock());
        if (connection) {
          // The exchange lets a single datagram do the takeover: the connection adopts the block's
          // current endpoint and options, and clearing `detached` lets deliver_udp_downstream pass
          // answers again.
          if (connection->reattached.exchange(false)) {
            connection->detached = false;
            log_debug_format(make_log_format("[Connection #%1%] Reattach to endpoint: %2%") %
                             connection->id.value() % block.nf_endpoint_id);
            if (auto* udp = std::get_if<UdpTransport>(&connection->transport)) {
              udp->nf_endpoint_id = block.nf_endpoint_id;
              udp->nf_options = block.nf_udp_options;
            }
          }
          break;
        }
        copy.emplace(block);
        creation_mutex = block.is_connection_being_created;
      }
      if (!creation_mutex) throw std::logic_error("Null pointer to is_connection_being_created");
      // udp_mutex is released by now; further down it is taken while the creation mutex is held,
      // so the two are not nested the other way round here. A failed try starts over with a fresh
      // lookup, since the block may have changed or gone.
      std::unique_lock<std::mutex> attempt(*creation_mutex, std::try_to_lock);
      if (attempt.owns_lock()) {
        creating = std::move(attempt);
        break;
      }
      // The capture side holds it for an instant while it checks the block.
      std::this_thread::yield();
    }

    if (!connection) {
      // The lock is checked as well as the copy: if the block vanished after a failed try, `copy`
      // still holds the earlier round's data, but the lock is not owned.
      if (!creating.owns_lock() || !copy || !copy->app || !copy->rule) {
        log_error("[Proxy] No app or/and rule found to proxify an UDP connection");
        return;
      }
      std::optional<std::int64_t> delay_ms;
      if (log_exists() && copy->creation_started) {
        delay_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - *copy->creation_started)
                       .count();
      }
      if (!copy->app->is_enabled()) {
        log_debug("[Proxy] ignoring disabled app datagram");
        return;
      }
      const ProxyConnOwner owner = copy->owner ? *copy->owner : ProxyConnOwner{};
      auto args = flow_connection_args(*copy->app, *copy->rule, false, copy->conn_info, owner);
      if (!args) return;
      auto pool = request_pool(*args);
      if (!pool) return;
      PoolCloseGuard guard(pool);
      const auto report_lifetime = find_connection_rule(*copy->app, copy->conn_info, owner.name);
      auto created = std::make_shared<Connection>(
          *args, pool, copy->app, copy->owner, copy->conn_info.dst_address.is_v6(),
          copy->rule->attr_launcher, report_lifetime, uses_multi_internet());
      created->transport = UdpTransport{};
      created->set_endpoints(copy->conn_info);
      connections_[pool->get_id()] = created;
      auto& udp = created->udp();
      if (driver_ == DivertDriver::WinpkFilter) {
        udp.app_endpoint = datagram.sender;
      } else {
        udp.nf_endpoint_id = copy->nf_endpoint_id;
        udp.nf_options = copy->nf_udp_options;
        udp.nf_remote_address = datagram.socket_address;
      }
      {
        std::lock_guard lock(control_blocks_->udp_mutex);
        // Looked up again because the block may have gone while the lock was released. The
        // connection is stored before the creation mutex is unlocked; the other way round, a
        // second holder could find no connection and build another.
        const auto it = control_blocks_->udp_blocks.find(datagram.key);
        if (it != control_blocks_->udp_blocks.end()) it->second.connection = created;
      }
      creating.unlock();
      if (delay_ms) {
        std::ostringstream thread;
        thread << std::this_thread::get_id();
        log_debug_format(
            make_log_format(
                "[Connection #%1%] Time to initiate construction: %2% ms. (thread %3%)") %
            created->id.value() % *delay_ms % thread.str());
      }
      const int started = pool->start(data, size);
      if (started != 0) {
        log_error(std::string("[Proxy] Cannot start UDP-connection: ") +
                  velquor_error_to_string(started));
        return;  // the guard closes the pool
      }
      // The first datagram went up with the start: it counts like every later one.
      created->bytes_sent += size;
      created->upstream_rate.add(static_cast<std::uint32_t>(size));
      if (notify_connection_created) notify_connection_created(created);
      created->created_announced = true;
      // Released only after the callback, so an exception thrown there still closes the pool.
      guard.release();
      return;
    }

    const int sent = connection->bridge_pool->send_payload(data, size);
    if (sent == 0) {
      connection->bytes_sent += size;
      connection->upstream_rate.add(static_cast<std::uint32_t>(size));
    } else {
      log_error_format(make_log_format("[Connection #%1%] Cannot send upstream data: %2%") %
                       connection->id.value() % velquor_get_error_string(sent));
    }
  } catch (const std::exception& e) {
    log_error(std::string("[Proxy] Cannot serve LS's UDP-connection: ") + e.what());
  }
}

// Answers go back in one of two ways: through the driver callback to the flow's endpoint or, with
// the packet filter, through the server's own socket to the sender of the datagram that created
// the connection.
void LocalServer::deliver_udp_downstream(const ConnectionPtr& connection, const std::uint8_t* data,
                                         std::size_t size) {
  auto* udp = std::get_if<UdpTransport>(&connection->transport);
  if (!udp) return;
  if (driver_ != DivertDriver::WinpkFilter) {
    if (connection->detached.load()) {
      log_debug_format(
          make_log_format("[Connection #%1%] Ignore downstream for detatched connection") %
          connection->id.value());
      return;
    }
    if (udp_post_receive) {
      udp_post_receive(udp->nf_endpoint_id, udp->nf_remote_address, data, size, udp->nf_options);
    }
    return;
  }
  if (!udp_socket_ || !udp_socket_->is_open()) return;
  // The send may end after this call returns, so the bytes are copied and the handler holds the
  // buffer until then. A failed send is ignored.
  ByteBuffer buffer = acquire_downstream_buffer(size);
  buffer->assign(data, data + size);
  udp_socket_->async_send_to(asio::buffer(*buffer), udp->app_endpoint,
                             [buffer](const boost::system::error_code&, std::size_t) {});
}
