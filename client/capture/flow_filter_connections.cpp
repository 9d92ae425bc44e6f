#include "client/capture/flow_filter_connections.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_set>

#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/capture/tcp_connection_closer.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "client/shaper/traffic_shaper.h"
#include "libvelquor/bridge/bridge_pool.h"

namespace {

constexpr char kReasonTimeout[] = "Detached connection timeout";
constexpr char kReasonSocketClosed[] = "app socket closed";
constexpr char kReasonAppDisabled[] = "app was disabled";

// Space of the record before the payload.
constexpr std::size_t kUpstreamHeader = 48;

}  // namespace

bool FlowFilterConnections::create_udp_connection(const ConnectionInfo& flow,
                                                  const ProxyConnOwner& owner, App* app,
                                                  const std::shared_ptr<ProxyRule>& rule,
                                                  FlowEndpointId id, FlowUdpOptions options) {
  std::lock_guard lock(state_.blocks->udp_mutex);
  UdpControlBlock& block =
      state_.blocks->udp_blocks[UdpControlBlockKey{flow.src_port, flow.dst_address, flow.dst_port}];
  const std::shared_ptr<ConnectionMarks> connection = block.connection.lock();
  if (connection && !connection->closed) return true;
  // Read only for a flow that is to get a connection, not for each datagram of a running one.
  std::optional<std::chrono::steady_clock::time_point> started;
  if (log_exists()) started = std::chrono::steady_clock::now();
  if (block.is_connection_being_created) {
    std::unique_lock<std::mutex> attempt(*block.is_connection_being_created, std::try_to_lock);
    if (!attempt.owns_lock()) {
      log_warning(
          "[Proxy] New connection creation will not be initiated, because already there is a "
          "connection with the same endpoints under construction");
      return false;
    }
  }
  block.app = app;
  block.conn_info = flow;
  block.owner = std::make_shared<ProxyConnOwner>(owner);
  block.rule = rule;
  block.creation_started = started;
  block.nf_endpoint_id = id;
  block.nf_udp_options =
      std::make_shared<std::vector<std::uint8_t>>(options.begin(), options.end());
  if (const auto reused = take_detached_connection(app, flow)) {
    log_info_format(make_log_format("[Proxy] Reusing detached connection: %1% -> %2%:%3%") %
                    flow.src_address.to_string() % flow.dst_address.to_string() % flow.dst_port);
    block.connection = reused;
    reused->take_over_source(flow.src_address, flow.src_port);
    // The local server moves the answers to the new socket when it sees the mark.
    reused->reattached = true;
  }
  return true;
}

void FlowFilterConnections::enqueue_upstream_datagram(const ConnectionInfo& flow,
                                                      const FlowSocketAddress& remote,
                                                      const std::uint8_t* payload,
                                                      std::int32_t length) {
  if (length > kMaxUpstreamPayload) {
    log_warning_format(make_log_format("%1% - discarding datagram with size %2%") %
                       flow.to_string() % length);
    return;
  }
  const std::size_t size = static_cast<std::size_t>(std::max<std::int32_t>(length, 0));
  const auto describe = [&](UpstreamDatagram& record) {
    record.ip_version = flow.dst_address.is_v6() ? 6 : 4;
    record.local_port = flow.src_port;
    std::memcpy(record.remote_address.data(), remote.data(),
                flow_socket_address_family(remote) == kFlowFamilyIpv6 ? 28 : 16);
  };
  if (state_.blocks->take_upstream_now) {
    bool queued_before = false;
    {
      std::lock_guard lock(state_.blocks->upstream_mutex);
      queued_before = !state_.blocks->upstream_datagrams.empty();
    }
    // Read on the local server's thread: carried on from the driver's buffer, nothing queued.
    UpstreamDatagram record;
    describe(record);
    if (!queued_before && state_.blocks->take_upstream_now(record, payload, size)) return;
  }
  void* memory = std::calloc(1, kUpstreamHeader + size);
  if (!memory) {
    log_error("[Proxy] No memory to allocate datagram");
    return;
  }
  static_assert(sizeof(UpstreamDatagram) <= kUpstreamHeader);
  UpstreamDatagramPtr record(new (memory) UpstreamDatagram);
  describe(*record);
  record->payload = static_cast<std::uint8_t*>(memory) + kUpstreamHeader;
  record->payload_size = static_cast<std::int32_t>(size);
  if (size != 0) std::memcpy(record->payload, payload, size);

  bool was_empty = false;
  {
    std::lock_guard lock(state_.blocks->upstream_mutex);
    auto& queue = state_.blocks->upstream_datagrams;
    if (queue.size() >= kMaxUpstreamDatagrams) {
      if (state_.dropped_upstream_datagrams.load() == 0) {
        log_warning("[Proxy] Upstream queue full, dropping datagrams");
      }
      ++state_.dropped_upstream_datagrams;
      return;  // the record is freed here
    }
    was_empty = queue.empty();
    queue.push_back(std::move(record));
  }
  // The local server's notifier posts the drain to its I/O context itself.
  if (was_empty && state_.blocks->on_upstream_datagram) {
    state_.blocks->on_upstream_datagram();
  }
}

void FlowFilterConnections::reset_udp_sockets() {
  std::lock_guard lock(state_.nf_udp_mutex);
  for (auto& [id, socket] : state_.nf_udp_sockets) {
    socket->rule_cache.clear();
    state_.services.flow_divert->udp_enable_filtering(id);
    if (state_.services.traffic_shaper) {
      socket->shaper_reset = true;
      state_.services.traffic_shaper->ignore_endpoint(id, false);
    }
    log_debug_format(make_log_format("Reset UDP socket #%1%") % id);
  }
}

void FlowFilterConnections::close_bridge_pools(Pools pools, const char* reason) {
  if (pools.empty()) return;
  if (!state_.services.client_base) {
    log_error("[Proxy] Client base is not available");
    return;
  }
  // Never on the driver's threads: the pools close on the routing library's I/O thread.
  state_.services.client_base->post([pools = std::move(pools), reason] {
    for (const auto& pool : pools) pool->close(reason);
  });
}

void FlowFilterConnections::on_app_socket_closed(FlowEndpointId id) {
  Pools pools;
  {
    std::lock_guard lock(state_.blocks->udp_mutex);
    for (auto& [key, block] : state_.blocks->udp_blocks) {
      if (block.nf_endpoint_id != id) continue;
      const std::shared_ptr<ConnectionMarks> connection = block.connection.lock();
      if (const auto timeout =
              state_.udp_bridge_reuse_timeout(block.app, block.conn_info.dst_port)) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(*timeout);
        {
          std::lock_guard detached(state_.detached_mutex);
          CaptureState::DetachedConnection& record =
              state_.detached_connections[CaptureState::RemoteEndpoint{block.conn_info.dst_address,
                                                                       block.conn_info.dst_port}];
          record.connection = block.connection;
          record.deadline = deadline;
          record.source_port = block.conn_info.src_port;
        }
        if (connection) connection->detached = true;
        log_debug_format(make_log_format("[Proxy] Connection detached (socket closed): %1%") %
                         block.conn_info.to_string());
      } else {
        log_debug_format(make_log_format("[Proxy] Connection to close found #%1%: %2%") % id %
                         block.conn_info.to_string());
        if (connection) {
          if (auto pool = connection->relaying_pool()) pools.push_back(std::move(pool));
        }
      }
    }
  }
  close_bridge_pools(std::move(pools), kReasonSocketClosed);
}

void FlowFilterConnections::close_expired_detached_connections() {
  const auto now = std::chrono::steady_clock::now();
  Pools pools;
  std::vector<UdpControlBlockKey> keys;
  {
    std::lock_guard lock(state_.detached_mutex);
    for (auto it = state_.detached_connections.begin(); it != state_.detached_connections.end();) {
      const std::shared_ptr<ConnectionMarks> connection = it->second.connection.lock();
      if (!state_.stopping && now <= it->second.deadline && connection) {
        ++it;
        continue;
      }
      log_debug_format(make_log_format("[Proxy] Closing expired detached connection: %1%:%2%") %
                       it->first.address.to_string() % it->first.port);
      if (connection) {
        if (auto pool = connection->relaying_pool()) pools.push_back(std::move(pool));
      }
      keys.push_back(UdpControlBlockKey{
          it->second.source_port, it->first.address,
          state_.driver == DivertDriver::WinpkFilter ? std::uint16_t{0} : it->first.port});
      it = state_.detached_connections.erase(it);
    }
  }
  if (!keys.empty()) {
    std::lock_guard lock(state_.blocks->udp_mutex);
    for (const auto& key : keys) state_.blocks->udp_blocks.erase(key);
  }
  close_bridge_pools(std::move(pools), kReasonTimeout);
}

std::shared_ptr<ConnectionMarks> FlowFilterConnections::take_detached_connection(
    App* app, const ConnectionInfo& flow) {
  if (!state_.udp_bridge_reuse_timeout(app, flow.dst_port)) return nullptr;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(state_.detached_mutex);
  const auto it = state_.detached_connections.find(
      CaptureState::RemoteEndpoint{flow.dst_address, flow.dst_port});
  if (it == state_.detached_connections.end()) return nullptr;
  std::shared_ptr<ConnectionMarks> connection = it->second.connection.lock();
  if (now > it->second.deadline || !connection || connection->closed ||
      connection->relayed_app() != app) {
    return nullptr;  // the record stays for the sweep
  }
  state_.detached_connections.erase(it);
  return connection;
}

void FlowFilterConnections::close_udp_connections(App* app) {
  std::unordered_set<FlowEndpointId> sockets;
  std::vector<std::shared_ptr<ConnectionMarks>> connections;
  {
    std::lock_guard lock(state_.blocks->udp_mutex);
    for (auto& [key, block] : state_.blocks->udp_blocks) {
      if (app && (!block.app || block.app->id() != app->id())) continue;
      sockets.insert(block.nf_endpoint_id);
      log_debug_format(make_log_format("[proxy] Connection to close found #%1%: %2%") %
                       block.nf_endpoint_id % block.conn_info.to_string());
      if (auto connection = block.connection.lock()) connections.push_back(std::move(connection));
    }
  }
  if (!sockets.empty()) {
    std::lock_guard lock(state_.nf_udp_mutex);
    for (const FlowEndpointId id : sockets) {
      const auto it = state_.nf_udp_sockets.find(id);
      if (it == state_.nf_udp_sockets.end()) continue;
      if (!it->second->rule_cache.empty()) {
        log_debug_format(make_log_format("Reset UDP socket #%1% info") % id);
      }
      it->second->rule_cache.clear();
    }
  }
  if (connections.empty()) return;
  Pools pools;
  {
    std::lock_guard lock(state_.detached_mutex);
    for (const auto& connection : connections) {
      state_.detached_connections.erase(
          CaptureState::RemoteEndpoint{connection->remote_address(), connection->remote_port()});
      if (auto pool = connection->relaying_pool()) pools.push_back(std::move(pool));
    }
  }
  close_bridge_pools(std::move(pools), kReasonAppDisabled);
}

void FlowFilterConnections::close_tcp_connections(App* app) {
  std::unique_lock lock(state_.blocks->tcp_mutex);
  // The game's end of each proxied flow: its local address as well as its port, so that no
  // other connection on the same port (and no listener) is taken for it.
  std::unordered_set<ConnectionInfo> flows;
  for (const auto& [key, block] : state_.blocks->tcp_blocks) {
    if (app && (!block.app || block.app->id() != app->id())) continue;
    log_debug_format(make_log_format("[proxy] Connection to close found #%1%: %2%") %
                     block.nf_endpoint_id % block.conn_info.to_string());
    flows.insert(block.conn_info);
  }
  if (flows.empty() || !state_.services.socket_tables) return;
  close_tcp_connections_matching(
      *state_.services.socket_tables,
      [&flows](const ConnectionInfo& row, std::uint32_t) -> std::uint8_t {
        // A listener has no remote end.
        if (row.dst_port == 0) return 0;
        for (const ConnectionInfo& flow : flows) {
          if (flow.src_port == row.src_port &&
              (flow.src_address == row.src_address || flow.src_address.is_unspecified())) {
            return ConnectionFilterClose;
          }
        }
        return 0;
      });
}

void FlowFilterConnections::close_active_tcp_connections_to_proxify(
    std::optional<libvelquor::AppID> app) {
  if (!state_.services.socket_tables) return;
  const std::uint32_t own = state_.own_pid;
  close_tcp_connections_matching(
      *state_.services.socket_tables,
      [this, app, own](const ConnectionInfo& row, std::uint32_t pid) -> std::uint8_t {
        if (pid == own) return 0;
        ProxyConnOwner owner;
        owner.pid = pid;
        owner.name = state_.process_file_name(pid);
        App* claimed = nullptr;
        std::shared_ptr<ProxyRule> rule;
        bool reserved = false;
        const std::uint8_t verdict =
            state_.decide_connection_verdict(row, owner, claimed, rule, reserved);
        if (verdict == CaptureState::Pass || (app && (!claimed || claimed->id() != *app))) return 0;
        log_debug_format(make_log_format("Closing active connection: %1% - %2% (verdict: %3%)") %
                         row.to_string() % proxy_conn_owner_text(owner) %
                         ProxyRule::type_name(verdict));
        return ConnectionFilterClose;
      });
}

void FlowFilterConnections::on_app_enabled(libvelquor::AppID app) {
  reset_udp_sockets();
  close_active_tcp_connections_to_proxify(app);
}

void FlowFilterConnections::on_app_status_changed(App* app) {
  if (app->is_enabled()) {
    on_app_enabled(app->id());
    return;
  }
  close_udp_connections(app);
  close_tcp_connections(app);
  if (state_.services.traffic_shaper)
    state_.services.traffic_shaper->refresh_optimized_for_app(app);
}
