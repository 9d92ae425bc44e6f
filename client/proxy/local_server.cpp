// The local server: construction, start, stop and teardown, the library's callbacks other than
// the TCP-only ones, and the bridge-pool request both relays make.
#include "client/proxy/local_server.h"

#include <QString>

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "libvelquor/api/api.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/process_information.h"

namespace asio = boost::asio;

bool address_to_host_address(const asio::ip::address& address, VELQUOR_HOST_ADDRESS& host_address) {
  host_address = VELQUOR_HOST_ADDRESS{};
  if (address.is_v4()) {
    host_address.version = 4;
    host_address.ipv4 = address.to_v4().to_uint();
    return true;
  }
  if (address.is_v6()) {
    host_address.version = 6;
    const auto bytes = address.to_v6().to_bytes();
    std::copy(bytes.begin(), bytes.end(), host_address.ipv6);
    return true;
  }
  return false;
}

void normalize_ipv4_mapped(asio::ip::address& address) { address = unmap_ipv4(address); }

LocalServer::LocalServer(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> control_blocks,
                         std::shared_ptr<ClientBase> client_base)
    : driver_(driver),
      client_base_(client_base ? std::move(client_base)
                               : throw std::runtime_error("[Proxy] Client base is not available")),
      control_blocks_(std::move(control_blocks)),
      io_context_(client_base_->io_context) {
  connections_.max_load_factor(1.0);
  connections_.rehash(8);
}

LocalServer::~LocalServer() = default;

LocalServerPorts LocalServer::start() {
  auto self = shared_from_this();
  LocalServerPorts ports;
  ports.tcp4_port = listen_tcp(4);
  ports.tcp6_port = listen_tcp(6);

  if (driver_ != DivertDriver::WinpkFilter) {
    // The capture side calls this from the driver's threads when the queue was empty; it posts
    // the drain to the I/O thread and never keeps the server alive.
    std::weak_ptr<LocalServer> weak = self;
    control_blocks_->on_upstream_datagram = [weak, io = io_context_] {
      asio::post(*io, [weak] {
        if (auto server = weak.lock()) server->drain_upstream_queue();
      });
    };
    // Where the driver's datagrams are read on this thread, they go on to the bridges at once.
    control_blocks_->take_upstream_now = [weak, io = io_context_](const UpstreamDatagram& record,
                                                                  const std::uint8_t* data,
                                                                  std::size_t size) {
      if (!io->get_executor().running_in_this_thread()) return false;
      const auto server = weak.lock();
      if (!server) return false;
      server->handle_upstream_record(record, data, size);
      return true;
    };
  } else {
    udp_socket_.emplace(*io_context_);
    boost::system::error_code error;
    udp_socket_->open(asio::ip::udp::v6(), error);
    if (!error) {
      // Also IPv4 datagrams, as IPv4-mapped senders.
      udp_socket_->set_option(asio::ip::v6_only(false));
      udp_socket_->bind({asio::ip::address_v6::any(), 0});
    } else {
      // A machine without IPv6: an IPv4 socket takes the IPv4 flows.
      log_warning("[Proxy] UDP LS has no IPv6: " + error.message());
      udp_socket_->open(asio::ip::udp::v4());
      udp_socket_->bind({asio::ip::address_v4::any(), 0});
    }
    ports.udp_port = udp_socket_->local_endpoint().port();
    log_debug_format(make_log_format("[Proxy] UDP LS started at port %1%") % ports.udp_port);
  }

  // The callbacks are in place before the first accept or datagram can make a pool.
  library_callbacks::set_connection_events(self);

  if (tcp_acceptor_v4_) accept_next(tcp_acceptor_v4_);
  if (tcp_acceptor_v6_) accept_next(tcp_acceptor_v6_);
  if (udp_socket_) receive_udp(0);
  return ports;
}

std::uint16_t LocalServer::listen_tcp(int ip_version) {
  auto& acceptor = ip_version == 4 ? tcp_acceptor_v4_ : tcp_acceptor_v6_;
  acceptor.reset();
  acceptor.emplace(*io_context_);
  const bool flow_filter = driver_ != DivertDriver::WinpkFilter;
  asio::ip::address address;
  if (ip_version == 4) {
    acceptor->open(asio::ip::tcp::v4());
    address = flow_filter ? asio::ip::address(asio::ip::make_address("127.0.0.1"))
                          : asio::ip::address(asio::ip::address_v4::any());
  } else {
    boost::system::error_code error;
    acceptor->open(asio::ip::tcp::v6(), error);
    if (error) {
      // A machine without IPv6 routes no IPv6 flow: no listener, port 0.
      log_warning("[Proxy] Local server has no IPv6 listener: " + error.message());
      acceptor.reset();
      return 0;
    }
    // IPv4 flows have their own listener; this system defaults to dual-stack sockets.
    acceptor->set_option(asio::ip::v6_only(true));
    address = flow_filter ? asio::ip::address(asio::ip::make_address("::1"))
                          : asio::ip::address(asio::ip::address_v6::any());
  }
  acceptor->bind({address, 0});
  acceptor->listen(asio::socket_base::max_listen_connections);
  const std::uint16_t port = acceptor->local_endpoint().port();
  log_debug_format(make_log_format("TCP%1% proxy listening on port %2%") % ip_version % port);
  return port;
}

void LocalServer::stop() {
  if (stopped_.exchange(true)) return;
  auto self = shared_from_this();
  asio::post(*io_context_, [self] { self->teardown(); });
}

void LocalServer::teardown() {
  boost::system::error_code ignored;
  if (tcp_acceptor_v4_) tcp_acceptor_v4_->close(ignored);
  if (tcp_acceptor_v6_) tcp_acceptor_v6_->close(ignored);
  if (udp_socket_) udp_socket_->close(ignored);
  auto moved = std::move(connections_);
  connections_ = {};
  connections_.max_load_factor(1.0);
  connections_.rehash(8);
  // Closed connections still in their grace let the games' sockets go now.
  finish_closed_in_grace();
  for (auto& [id, connection] : moved) {
    if (!connection->close_initiated && notify_connection_closing) {
      notify_connection_closing(connection);
    }
    if (connection->protocol == 2) {
      auto& tcp = connection->tcp();
      if (tcp.socket && tcp.socket->is_open()) tcp.socket->close(ignored);
    }
    if (!connection->closed.load()) connection->bridge_pool->close("Local server stopped");
    if (notify_connection_closed) notify_connection_closed(connection);
  }
}

LocalServer::ConnectionPtr LocalServer::find_connection(libvelquor::BridgePoolID id) const {
  const auto it = connections_.find(id);
  return it == connections_.end() ? nullptr : it->second;
}

bool LocalServer::uses_multi_internet() const {
  return multi_internet_enabled && multi_internet_enabled();
}

ByteBuffer LocalServer::acquire_downstream_buffer(std::size_t size) {
  ByteBuffer taken;
  for (const auto& buffer : downstream_buffers_) {
    if (buffer.local_use_count() == 1) {
      taken = buffer;
      break;
    }
  }
  if (!taken) {
    downstream_buffers_.push_back(boost::make_local_shared<std::vector<std::uint8_t>>());
    taken = downstream_buffers_.back();
  }
  if (taken->capacity() < size) {
    // Exactly the asked capacity, keeping the contents.
    std::vector<std::uint8_t> grown;
    grown.reserve(size);
    grown.assign(taken->begin(), taken->end());
    taken->swap(grown);
  }
  return taken;
}

// --- bridge-pool request ----------------------------------------------------------------------

std::optional<libvelquor::CreateConnectionArgs> LocalServer::make_connection_args(
    const App& app, const ProxyRule& rule, bool is_tcp, const VELQUOR_HOST_ADDRESS& destination,
    std::uint16_t destination_port, const ProxyConnOwner& owner) {
  libvelquor::CreateConnectionArgs args;
  // One snapshot of the choice gives the final server, the target and the log line: a route
  // that the user applies meanwhile reaches the next request whole.
  const auto choice = app.fs_choice();
  if (choice->dynamic) {
    if (app.uses_dynamic_fs_region(*choice)) {
      if (choice->region_id) args.final_server.emplace<2>(*choice->region_id);
    } else if (choice->continent != 0) {
      args.final_server.emplace<3>(choice->continent);
    }
  } else if (!choice->static_fs) {
    log_error_format(make_log_format("[Proxy] Static FS ID is undefined for app #%1%") %
                     app.id().value());
    return std::nullopt;
  } else {
    args.final_server.emplace<1>(*choice->static_fs);
  }
  const auto [tcp_routes, udp_routes] = app.routes_for_protocol(is_tcp ? 6 : 17, rule);
  args.tcp_routes = tcp_routes;
  args.udp_routes = udp_routes;
  args.target = app.route_target_id(*choice);
  args.protocol = is_tcp ? 2 : 4;
  args.destination = destination;
  args.port = destination_port;
  args.route_flags = static_cast<std::uint8_t>((app.prefer_local_bridges() ? 1 : 0) |
                                               (app.prefer_ipv6_routes() ? 2 : 0));
  // The owner's module name is UTF-8 already.
  args.process = std::make_shared<libvelquor::ProcessInformation>(owner.name, owner.pid);
  return args;
}

std::optional<libvelquor::CreateConnectionArgs> LocalServer::flow_connection_args(
    const App& app, const ProxyRule& rule, bool is_tcp, const ConnectionInfo& conn_info,
    const ProxyConnOwner& owner) {
  VELQUOR_HOST_ADDRESS destination;
  if (!address_to_host_address(conn_info.effective_destination(), destination)) {
    log_error("[Proxy] Cannot convert DS IP-address");
    return std::nullopt;
  }
  return make_connection_args(app, rule, is_tcp, destination, conn_info.dst_port, owner);
}

std::shared_ptr<libvelquor::BridgePool> LocalServer::request_pool(
    const libvelquor::CreateConnectionArgs& args) {
  auto result = client_base_->api->create_bridge_pool(args);
  if (auto* failure = std::get_if<libvelquor::Error>(&result)) {
    log_error(std::string(args.protocol == 2 ? "[Proxy] Cannot create TCP-connection: "
                                             : "[Proxy] Cannot create UDP-connection: ") +
              failure->c_str());
    return nullptr;
  }
  auto pool = std::get<std::shared_ptr<libvelquor::BridgePool>>(std::move(result));
  if (!pool) log_error("[Proxy] Result does not contain a bridge pool");
  return pool;
}

namespace {

bool port_in_ranges(const std::vector<PortRangeEntry>& ranges, std::uint16_t port) {
  for (const auto& range : ranges) {
    if (range.contains(port)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::uint64_t> LocalServer::find_connection_rule(const App& app,
                                                               const ConnectionInfo& conn_info,
                                                               const std::string& path) {
  if (!app.has_log_conn_rules()) return std::nullopt;
  const ProxyRuleList rules = app.proxy_rules();
  if (!rules) return std::nullopt;
  const bool ipv4 = conn_info.dst_address.is_v4();
  for (const auto& rule : *rules) {
    if (!rule || rule->type != ProxyRule::LogConn) continue;
    if (ipv4 ? !rule->ipv4 : !rule->ipv6) continue;
    if (rule->has_protocol && rule->protocol != conn_info.protocol) continue;
    if (!rule->remote_ports.empty() && !port_in_ranges(rule->remote_ports, conn_info.dst_port)) {
      continue;
    }
    if (rule->local_ports && !rule->local_ports->empty() &&
        !port_in_ranges(*rule->local_ports, conn_info.src_port)) {
      continue;
    }
    if (!rule->files.empty()) {
      bool matched = false;
      for (const auto& pattern : rule->files) matched = matched || pattern.matches(path);
      if (!matched) continue;
    }
    return rule->duration;
  }
  return std::nullopt;
}

// --- library callbacks ------------------------------------------------------------------------

void LocalServer::connection_rejected(libvelquor::BridgePool& pool, const char* reason) {
  const auto connection = find_connection(pool.get_id());
  if (!connection || connection->closed.load()) return;
  if (notify_connection_rejected) notify_connection_rejected(connection, reason);
}

void LocalServer::payload_received(libvelquor::BridgePool& pool, const std::uint8_t* data,
                                   std::size_t size) {
  const auto connection = find_connection(pool.get_id());
  if (!connection || connection->closed.load()) return;
  payload_received(connection, data, size);
}

void LocalServer::payload_received(const ConnectionPtr& connection, const std::uint8_t* data,
                                   std::size_t size) {
  connection->bytes_received += size;
  connection->downstream_rate.add(static_cast<std::uint32_t>(size));
  if (connection->protocol == 2) {
    if (gather_downstream(connection, data, size)) return;
    send_downstream(connection, data, size);
  } else if (connection->protocol == 4) {
    deliver_udp_downstream(connection, data, size);
  }
}

void LocalServer::close_initiated(libvelquor::BridgePool& pool) {
  const auto connection = find_connection(pool.get_id());
  if (!connection || connection->close_initiated) return;
  connection->close_initiated = true;
  if (notify_connection_closing) notify_connection_closing(connection);
}

void LocalServer::connection_closed(libvelquor::BridgePool& pool) {
  const auto it = connections_.find(pool.get_id());
  if (it == connections_.end()) return;
  ConnectionPtr connection = std::move(it->second);
  connections_.erase(it);
  if (connection->closed.exchange(true)) return;
  if (connection->created_announced && notify_connection_closed) {
    notify_connection_closed(connection);
  }
  if (connection->protocol == 2) {
    auto& tcp = connection->tcp();
    // Answers still gathered or queued for the game are written first; the write completion
    // closes the socket once the queue has drained.
    flush_gathered(connection);
    if (tcp.write_queue.empty()) close_app_socket(connection);
    // On the packet-filter path the capture side rewrites the socket's last segments (the
    // answer still in flight, the FIN) through the block and erases it itself once the
    // connection has ended; erased here, those segments would never reach the game.
    if (driver_ != DivertDriver::WinpkFilter) erase_tcp_block(*connection);
    if (driver_ == DivertDriver::WinpkFilter || (tcp.socket && tcp.socket->is_open())) {
      finish_closed_later(connection);
    }
  } else if (connection->protocol == 4) {
    erase_udp_block(*connection);
  }
}

void LocalServer::erase_tcp_block(const Connection& connection) {
  const auto source = connection.source();
  const TcpControlBlockKey key{unmap_ipv4(source.address).is_v4(), source.port};
  std::unique_lock lock(control_blocks_->tcp_mutex);
  control_blocks_->tcp_blocks.erase(key);
}

void LocalServer::erase_udp_block(const Connection& connection) {
  const auto source = connection.source();
  UdpControlBlockKey key;
  key.local_port = source.port;
  key.remote_address = connection.destination;
  key.remote_port = driver_ == DivertDriver::WinpkFilter ? 0 : connection.destination_port;
  std::lock_guard lock(control_blocks_->udp_mutex);
  control_blocks_->udp_blocks.erase(key);
}

void LocalServer::ping_measured(libvelquor::BridgePool& pool, libvelquor::Ping rtt) {
  const auto connection = find_connection(pool.get_id());
  if (!connection || connection->closed.load()) return;
  try {
    ping_measured(connection, rtt);
  } catch (const std::exception& e) {
    log_error(std::string("[Proxy] Cannot process ping: ") + e.what());
  }
}

void LocalServer::ping_measured(const ConnectionPtr& connection, libvelquor::Ping rtt) {
  // The library counts whole milliseconds: a confirmation that came back within the first one (a
  // bridge on this machine or next to it) took a round trip all the same, and a connection's 0
  // reads as no measurement in its details, the connections list and the last session's data.
  const auto sample = std::max<std::int32_t>(1, static_cast<std::uint16_t>(rtt));
  connection->add_rtt_sample(sample);
  if (!high_rtt_detection_active || !high_rtt_detection_active()) return;
  if (!connection->high_rtt_detector) connection->high_rtt_detector.emplace();
  if (connection->high_rtt_detector->add_sample(sample)) {
    log_warning_format(make_log_format("[BridgePool #%1%] Detected high RTT: %2% ms.") %
                       connection->id.value() % sample);
    if (notify_high_rtt) notify_high_rtt();
  }
}
