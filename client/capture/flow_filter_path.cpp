// The flow-filter back-end: the driver shows every new TCP connection and every UDP socket and
// datagram; proxified TCP connections are re-addressed to the local server's loopback listeners,
// proxified UDP datagrams go to the local server through the upstream queue, everything else is
// handed back to the driver.
#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "client/apps/app.h"
#include "client/apps/game_redirector.h"
#include "client/apps/proxy_rule.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/dns/dns_message.h"
#include "client/dns/dns_redirector.h"
#include "client/log/log.h"
#include "client/netbase/address_conversion.h"
#include "client/netbase/redirect_table.h"
#include "client/shaper/traffic_shaper.h"

namespace asio = boost::asio;

namespace {

constexpr char kExpectedDriverVersion[] = "1.7.1.6";
constexpr int kExpectedExtensionsVersion = 8;
constexpr std::size_t kMaxProcessName = 260;
constexpr std::uint16_t kDnsPort = 53;

// Processes whose TCP connections are never redirected.
constexpr const char* kExcludedProcesses[] = {
    "fc24.exe",
    "eacefsubprocess.exe",
    "eaanticheat.installer.exe",
    "eaanticheat.gameservicelauncher.exe",
    "eaanticheat.gameservice.exe",
    "fc26.exe",
    "fc26_trial.exe",
    "eadesktop.exe",
    "ealocalhostsvc.exe",
};

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The lower-case file name of an executable's path, as the apps name their processes.
std::string executable_name(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return lower_case(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::uint16_t host_order(std::uint16_t network_port) {
  return static_cast<std::uint16_t>((network_port >> 8) | (network_port << 8));
}

// An IPv4 address of a driver's record in network order; 0 for anything else.
std::uint32_t ipv4_network_order(const asio::ip::address& address) {
  if (!address.is_v4()) return 0;
  const auto bytes = address.to_v4().to_bytes();
  std::uint32_t value;
  std::memcpy(&value, bytes.data(), 4);
  return value;
}

asio::ip::address from_network_order(std::uint32_t value) {
  asio::ip::address_v4::bytes_type bytes;
  std::memcpy(bytes.data(), &value, 4);
  return asio::ip::address_v4(bytes);
}

ConnectionInfo flow_of(std::uint8_t protocol, const FlowSocketAddress& local,
                       const FlowSocketAddress& remote) {
  ConnectionInfo flow(protocol, flow_socket_address_port(local), flow_socket_address_port(remote),
                      flow_socket_address_ip(local), flow_socket_address_ip(remote));
  flow.normalize_destination();
  return flow;
}

}  // namespace

std::size_t WinpkFilterThread::RemoteEndpointHash::operator()(
    const RemoteEndpoint& endpoint) const noexcept {
  std::size_t seed = address_hash(endpoint.address);
  boost::hash_combine(seed, endpoint.port);
  return seed;
}

std::optional<bool> WinpkFilterThread::check_netfilter_driver_version() {
  const std::optional<std::string> version = services_.flow_divert->driver_version();
  if (!version || version->empty()) {
    log_warning("Nfsdk empty version: was the driver moved?");
    return std::nullopt;
  }
  const int extensions = services_.flow_divert->extensions_version();
  log_debug_format(make_log_format("Nfsdk driver version: %1% (extensions v%2%)") % *version %
                   extensions);
  if (extensions == kExpectedExtensionsVersion && *version == kExpectedDriverVersion) return true;
  log_warning_format(make_log_format("Nfsdk bad driver version detected. Expected %1% (extensions "
                                     "v%2%)") %
                     kExpectedDriverVersion % kExpectedExtensionsVersion);
  return false;
}

bool WinpkFilterThread::start_netfilter() {
  FlowDivert* divert = services_.flow_divert.get();
  if (divert) {
    // A driver that steers processes towards itself steers those of the enabled apps.
    divert->set_process_filter([this](std::uint32_t, const std::string& path) {
      thread_local std::vector<App*> apps;
      return find_apps_for_process(executable_name(path), apps);
    });
  }
  const FlowStatus status = divert ? divert->init(*this) : FlowStatus::not_initialized;
  if (status != FlowStatus::success) {
    if (divert) {
      divert->set_process_filter({});
      const std::string why = divert->failure_text();
      if (!why.empty()) log_error("[Proxy] " + why);
    }
    log_error_format(make_log_format("Failed to connect to nfsdk driver: %1% / %2%") %
                     static_cast<int>(status) % (divert ? divert->last_error() : 0));
    emit specific_error_occurred(ProxyErrorCode::DriverNotLoaded);
    return false;
  }
  nf_initialised_ = true;
  const std::optional<bool> version = check_netfilter_driver_version();
  if (!version || !*version) {
    emit specific_error_occurred(ProxyErrorCode::BadDriverVersion);
    divert->release();
    nf_initialised_ = false;
    return false;
  }
  if (!services_.traffic_shaper->reinit_flow_controls(*divert)) {
    emit generic_error_occurred(QStringLiteral("Cannot set up traffic shaper"));
    divert->release();
    nf_initialised_ = false;
    return false;
  }
  dns_override_changed_ = true;
  if (!apply_netfilter_rules()) {
    emit generic_error_occurred(QStringLiteral("Cannot update filter rules"));
    services_.traffic_shaper->reset_flow_controls();
    divert->release();
    nf_initialised_ = false;
    return false;
  }
  close_active_tcp_connections_to_proxify(nullptr);
  log_debug("Nfsdk started");
  return true;
}

void WinpkFilterThread::stop_netfilter() {
  services_.traffic_shaper->reset_flow_controls();
  if (nf_initialised_) reset_udp_sockets();
  close_tcp_connections(nullptr);
  if (services_.flow_divert) {
    services_.flow_divert->release();
    services_.flow_divert->set_process_filter({});
  }
  nf_initialised_ = false;
  {
    std::lock_guard lock(nf_udp_mutex_);
    nf_udp_sockets_.clear();
  }
  log_debug("Nfsdk stopped");
}

void WinpkFilterThread::add_excluded_processes(std::vector<FlowRule>& rules) {
  for (const char* name : kExcludedProcesses) {
    FlowRule rule;
    rule.protocol = 6;
    rule.direction = kFlowDirectionOut;
    rule.process_name = std::string(name).substr(0, kMaxProcessName);
    rules.push_back(rule);
  }
}

bool WinpkFilterThread::apply_netfilter_rules() {
  std::vector<FlowRule> rules;
  if (packet_notifications_) {
    services_.flow_divert->set_ip_event_handler(&sniffer_);
    FlowRule every_packet;
    every_packet.filtering_flag = kFlowFilterAsIpPackets | kFlowReadOnly;
    rules.push_back(every_packet);
  }
  for (const char* loopback : {"127.0.0.1", "::1", "::ffff:127.0.0.1"}) {
    FlowRule rule;
    rule.remote_address = asio::ip::make_address(loopback);
    rule.family = rule.remote_address->is_v4() ? kFlowFamilyIpv4 : kFlowFamilyIpv6;
    rules.push_back(rule);
  }
  add_excluded_processes(rules);
  FlowRule tcp_out;
  tcp_out.protocol = 6;
  tcp_out.direction = kFlowDirectionOut;
  tcp_out.filtering_flag = kFlowIndicateConnectRequests;
  rules.push_back(tcp_out);
  FlowRule udp_out;
  udp_out.protocol = 17;
  udp_out.direction = kFlowDirectionOut;
  udp_out.filtering_flag = kFlowFilter | kFlowIndicateConnectRequests;
  rules.push_back(udp_out);
  FlowRule udp_in;
  udp_in.protocol = 17;
  udp_in.direction = kFlowDirectionIn;
  udp_in.filtering_flag = kFlowFilter;
  rules.push_back(udp_in);

  const FlowStatus status = services_.flow_divert->set_rules(rules);
  if (status != FlowStatus::success) {
    log_error_format(make_log_format("Nfsdk %1% (#%2%) failed: %3%") % "set rules" % 0 %
                     flow_status_name(status));
    return false;
  }
  return true;
}

std::string WinpkFilterThread::process_file_name(std::uint32_t pid, bool* from_driver) {
  if (from_driver) *from_driver = false;
  if (pid == 0) return {};
  const std::string path = services_.flow_divert->process_path(pid);
  if (!path.empty()) {
    if (from_driver) *from_driver = true;
    return executable_name(path);
  }
  return lower_case(ProxyConnOwnerCache::get_module_name(*services_.socket_tables, pid));
}

bool WinpkFilterThread::redirect_by_game_redirectors(const ConnectionInfo& flow,
                                                     FlowTcpConnInfo& info) {
  if (!flow.dst_address.is_v4()) return false;
  const std::uint32_t destination = ipv4_network_order(flow.dst_address);
  for (const std::shared_ptr<GameRedirector>& redirector : game_redirectors_) {
    std::uint32_t target = 0;
    if (!redirector->is_started() || !redirector->get_redirect_address(destination, target)) {
      continue;
    }
    set_flow_socket_address_ip(info.remote_address, from_network_order(target));
    log_info_format(make_log_format("Redirected connection %1% to %2%") % flow.to_string() %
                    ipv4_net_to_std_string(target));
    return true;
  }
  return false;
}

void WinpkFilterThread::redirect_to_local_server(FlowTcpConnInfo& info) const {
  if (info.family == kFlowFamilyIpv4) {
    set_flow_socket_address_ip(info.remote_address, asio::ip::address_v4::loopback());
    set_flow_socket_address_port(info.remote_address, host_order(local_tcp_port_v4_));
  } else {
    // Flow information and scope id stay as they are.
    const auto bytes = asio::ip::address_v6::loopback().to_bytes();
    std::memcpy(info.remote_address.data() + 8, bytes.data(), bytes.size());
    set_flow_socket_address_port(info.remote_address, host_order(local_tcp_port_v6_));
  }
}

ConnectionInfo WinpkFilterThread::make_udp_connection_info(const FlowSocketAddress& local,
                                                           std::uint16_t family,
                                                           const FlowSocketAddress& remote) {
  ConnectionInfo flow = flow_of(17, local, remote);
  if (family == kFlowFamilyIpv6 && flow.src_address.is_unspecified() &&
      flow.dst_address.is_unspecified()) {
    // A dual-stack socket bound to the unspecified address may hand IPv4 remote addresses in
    // IPv4 form.
    FlowSocketAddress local_v4 = local;
    set_flow_socket_address_ip(local_v4, asio::ip::address_v4::any());
    FlowSocketAddress remote_v4 = remote;
    if (flow_socket_address_family(remote_v4) != kFlowFamilyIpv4) {
      const auto v6 = flow_socket_address_ip(remote).to_v6();
      if (v6.is_v4_mapped()) {
        set_flow_socket_address_ip(remote_v4, asio::ip::make_address_v4(asio::ip::v4_mapped, v6));
      }
    }
    ConnectionInfo second = flow_of(17, local_v4, remote_v4);
    if (!second.dst_address.is_unspecified()) return second;
  }
  return flow;
}

void WinpkFilterThread::tcp_connect_request(FlowEndpointId id, FlowTcpConnInfo& info) {
  if (info.process_id == own_pid_) return;
  bool from_driver = false;
  const std::string name = process_file_name(info.process_id, &from_driver);
  log_debug_format(make_log_format("TCP #%1% connection from PID %2% (%3%) - from_kernel=%4%") %
                   id % info.process_id % name % (from_driver ? 1 : 0));
  auto owner = std::make_shared<ProxyConnOwner>();
  owner->pid = info.process_id;
  owner->name = name;
  const ConnectionInfo flow = flow_of(6, info.local_address, info.remote_address);

  if (redirect_by_game_redirectors(flow, info)) return;

  App* app = nullptr;
  std::shared_ptr<ProxyRule> rule;
  bool reserved = false;
  const std::uint8_t verdict = decide_connection_verdict(flow, *owner, app, rule, reserved);
  log_info_format(
      make_log_format("%1% [%2% / %3%] -> %4%") % flow.to_string() % proxy_conn_owner_text(*owner) %
      (app ? app->name().toStdString() : std::string("<no-app>")) % ProxyRule::type_name(verdict));
  if (verdict == Drop) {
    info.filtering_flag |= kFlowBlock;
    return;
  }
  TrafficShaper& shaper = *services_.traffic_shaper;
  if (!reserved) {
    if (const auto shaping_class = shaper.bind_endpoint(id, true, info.process_id)) {
      if (shaping_class->policy() == ShapingPolicy::Block && shaper.is_enabled()) {
        info.filtering_flag |= kFlowBlock;
        return;
      }
      if (shaper.assign_endpoint(id, true, shaping_class, verdict != Proxify, verdict == Proxify,
                                 app)) {
        info.filtering_flag |= kFlowControlFlow;
        if (verdict != Proxify && shaper.is_shaping_active()) {
          log_debug_format(make_log_format("[TrafficShaper] shape connection: %1% (%2%)") %
                           flow.to_string() % shaping_class->class_id.toStdString());
        }
      }
    }
  }
  if (verdict == Proxify) {
    std::unique_lock lock(protocol_control_blocks_->tcp_mutex);
    const TcpControlBlockKey key{flow.dst_address.is_v4(), flow.src_port};
    auto [it, inserted] = protocol_control_blocks_->tcp_blocks.try_emplace(key);
    TcpControlBlock& block = it->second;
    block.app = app;
    block.conn_info = flow;
    block.owner = owner;
    block.rule = rule;
    block.nf_endpoint_id = id;
    // The block is in place before the driver lets the connection reach the local server.
    redirect_to_local_server(info);
    return;
  }
  // Pass: a connection to a DNS server may go to the override server instead.
  const std::uint32_t target = dns_override_target_.load();
  const asio::ip::address asked = flow_socket_address_ip(info.remote_address);
  if (target != 0 && flow_socket_address_family(info.remote_address) == kFlowFamilyIpv4 &&
      flow_socket_address_port(info.remote_address) == kDnsPort &&
      ipv4_network_order(asked) != target) {
    log_debug_format(
        make_log_format("[Proxy] DnsOverride: redirect TCP connection from %1% to %2%") %
        asked.to_string() % ipv4_net_to_std_string(target));
    set_flow_socket_address_ip(info.remote_address, from_network_order(target));
  }
}

void WinpkFilterThread::tcp_closed(FlowEndpointId id, const FlowTcpConnInfo&) {
  services_.traffic_shaper->unbind_endpoint(id, true);
}

std::shared_ptr<WinpkFilterThread::NfUdpSocket> WinpkFilterThread::find_udp_socket(
    FlowEndpointId id) {
  std::lock_guard lock(nf_udp_mutex_);
  const auto it = nf_udp_sockets_.find(id);
  return it == nf_udp_sockets_.end() ? nullptr : it->second;
}

void WinpkFilterThread::udp_created(FlowEndpointId id, const FlowUdpConnInfo& info) {
  std::lock_guard lock(nf_udp_mutex_);
  auto [it, inserted] = nf_udp_sockets_.try_emplace(id);
  if (inserted) {
    it->second = std::make_shared<NfUdpSocket>();
    it->second->local_address = info.local_address;
    it->second->family = info.family;
    it->second->owner.pid = info.process_id;
  }
  close_expired_detached_connections();
}

void WinpkFilterThread::udp_connect_request(FlowEndpointId id, FlowUdpConnRequest& request) {
  const std::shared_ptr<NfUdpSocket> socket = find_udp_socket(id);
  if (!socket) return;
  socket->connected = true;
  const std::uint32_t target = dns_override_target_.load();
  const asio::ip::address asked = flow_socket_address_ip(request.remote_address);
  if (target != 0 && flow_socket_address_family(request.remote_address) == kFlowFamilyIpv4 &&
      flow_socket_address_port(request.remote_address) == kDnsPort &&
      ipv4_network_order(asked) != target) {
    log_debug_format(make_log_format("[Proxy] DnsOverride: redirect socket from %1% to %2%") %
                     asked.to_string() % ipv4_net_to_std_string(target));
    set_flow_socket_address_ip(request.remote_address, from_network_order(target));
  }
}

void WinpkFilterThread::udp_closed(FlowEndpointId id, const FlowUdpConnInfo&) {
  std::shared_ptr<NfUdpSocket> socket;
  {
    std::lock_guard lock(nf_udp_mutex_);
    const auto it = nf_udp_sockets_.find(id);
    if (it == nf_udp_sockets_.end()) return;
    socket = std::move(it->second);
    nf_udp_sockets_.erase(it);
  }
  bool proxified = false;
  {
    std::lock_guard lock(socket->mutex);
    proxified = socket->proxified;
  }
  services_.traffic_shaper->unbind_endpoint(id, false);
  if (proxified) on_app_socket_closed(id);
}

void WinpkFilterThread::udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                                 std::span<const std::uint8_t> data, FlowUdpOptions options) {
  if (stopping_) {
    services_.flow_divert->udp_post_send(id, remote, data, options);
    return;
  }
  try {
    handle_udp_send(id, remote, data, options);
  } catch (const std::exception& error) {
    // Nothing leaves a callback into the driver's thread; the datagram is lost.
    log_error(std::string("[Proxy] Outbound datagram handler failed: ") + error.what());
  }
}

void WinpkFilterThread::handle_udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                                        std::span<const std::uint8_t> data,
                                        FlowUdpOptions options) {
  FlowDivert& divert = *services_.flow_divert;
  std::shared_ptr<NfUdpSocket> socket;
  std::shared_ptr<UdpRuleInfo> rule_info;
  ConnectionInfo flow;
  bool shaper_was_reset = false;
  {
    std::lock_guard lock(nf_udp_mutex_);
    const auto it = nf_udp_sockets_.find(id);
    if (it == nf_udp_sockets_.end()) {
      log_warning_format(make_log_format("Untracked UDP connection #%1% ignored") % id);
      divert.udp_post_send(id, remote, data, options);
      // The driver stops showing this socket, so the warning is not repeated per datagram.
      divert.udp_disable_filtering(id);
      return;
    }
    socket = it->second;
    flow = make_udp_connection_info(socket->local_address, socket->family, remote);
    auto& cached = socket->rule_cache[RemoteEndpoint{flow.dst_address, flow.dst_port}];
    if (!cached) cached = std::make_shared<UdpRuleInfo>();
    rule_info = cached;
    shaper_was_reset = std::exchange(socket->shaper_reset, false);
  }
  TrafficShaper& shaper = *services_.traffic_shaper;
  std::unique_lock state(socket->mutex);
  if (shaper_was_reset) socket->shaped = false;
  if (!socket->owner_resolved) {
    if (socket->owner.pid != 0) {
      socket->owner.name = process_file_name(socket->owner.pid);
    } else if (const auto found = owner_cache_.find_owner(flow)) {
      socket->owner = *found;
    }
    if (socket->owner.pid != 0) {
      socket->shaping_class = shaper.bind_endpoint(id, false, socket->owner.pid);
    }
    socket->owner_resolved = true;
  }
  const ProxyConnOwner owner = socket->owner;

  std::uint8_t verdict = 0;
  App* app = nullptr;
  std::shared_ptr<ProxyRule> rule;
  {
    std::lock_guard decided(rule_info->mutex);
    if (rule_info->verdict == 0) {
      bool reserved = false;
      rule_info->verdict =
          decide_connection_verdict(flow, owner, rule_info->app, rule_info->rule, reserved);
      log_info_format(
          make_log_format("%1% [%2% / %3%] -> %4%") % flow.to_string() %
          proxy_conn_owner_text(owner) %
          (rule_info->app ? rule_info->app->name().toStdString() : std::string("<no-app>")) %
          ProxyRule::type_name(rule_info->verdict));
      if (rule_info->verdict == Pass && reserved && flow.src_port == flow.dst_port &&
          flow.src_address == flow.dst_address) {
        // The socket sends to itself.
        log_debug_format(make_log_format("Reinjecting local datagram: %1% [%2%]") %
                         flow.to_string() % proxy_conn_owner_text(owner));
        state.unlock();
        divert.udp_post_send(id, remote, data, options);
        return;
      }
      socket->local_seen = socket->local_seen || reserved;
    }
    verdict = rule_info->verdict;
    app = rule_info->app;
    rule = rule_info->rule;
  }
  if (verdict == Drop) return;
  if (socket->shaping_class && socket->shaping_class->policy() == ShapingPolicy::Block &&
      shaper.is_enabled()) {
    return;
  }
  const bool shape = verdict != Proxify && !socket->proxified && !socket->local_seen;
  if (socket->shaped && !shape) {
    if (shaper.is_shaping_active()) {
      log_info_format(make_log_format("[TrafficShaper] disable shaping on connection: %1%") %
                      flow.to_string());
    }
    shaper.ignore_endpoint(id, false);
    socket->shaped = false;
  }
  if (socket->shaping_class &&
      ((verdict == Proxify && !socket->proxified) || (shape && !socket->shaped))) {
    if (shaper.assign_endpoint(id, false, socket->shaping_class, shape, verdict == Proxify, app)) {
      if (shape && shaper.is_shaping_active()) {
        log_debug_format(make_log_format("[TrafficShaper] shape connection: %1% (%2%)") %
                         flow.to_string() % socket->shaping_class->class_id.toStdString());
      }
      socket->shaped = shape;
    }
  }
  if (verdict == Proxify) {
    socket->proxified = true;
    state.unlock();
    if (create_udp_connection(flow, owner, app, rule, id, options)) {
      enqueue_upstream_datagram(flow, remote, data.data(), static_cast<std::int32_t>(data.size()));
    }
    return;
  }
  const bool connected = socket->connected.load();
  state.unlock();

  // Pass.
  const bool dns_query = dns::is_dns_query(data.data(), data.size(), flow.dst_port);
  if (dns_query) {
    // The tracker believes only answers to queries it saw leaving.
    for (const auto& filter : udp_packet_filters_) filter->filter_outbound(flow, data);
  }
  const std::uint32_t target = dns_override_target_.load();
  {
    std::lock_guard lock(dns_override_flow_mutex_);
    if (dns_override_changed_.exchange(false)) {
      if (target != 0) {
        dns_override_flow_table_ = std::make_unique<RedirectTable>();
      } else {
        dns_override_flow_table_.reset();
      }
    }
    const std::uint32_t asked = ipv4_network_order(flow.dst_address);
    if (dns_query && dns_override_flow_table_ && target != 0 && !connected && asked != 0 &&
        asked != target) {
      log_debug_format(make_log_format("[Proxy] DnsOverride: redirect DNS query from %1% to %2%") %
                       ipv4_net_to_std_string(asked) % ipv4_net_to_std_string(target));
      // Queries from one port to several servers are told apart by their DNS id.
      dns_override_flow_table_->remember(asked, host_order(flow.src_port), target,
                                         dns::message_id(data.data()));
      FlowSocketAddress instead = remote;
      set_flow_socket_address_ip(instead, from_network_order(target));
      divert.udp_post_send(id, instead, data, options);
      return;
    }
  }
  divert.udp_post_send(id, remote, data, options);
  if (!dns_query) {
    // The driver stops showing the datagrams between the socket and this endpoint.
    divert.udp_add_remote_address_rule(id, flow.dst_address, flow.dst_port);
    log_debug_format(make_log_format("Offload: %1%") % flow.to_string());
  }
}

void WinpkFilterThread::udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                                    std::span<const std::uint8_t> data, FlowUdpOptions options) {
  // Whatever happens below, a datagram nobody posted or dropped reaches the socket unchanged.
  // Nothing leaves a callback into the driver's thread.
  bool done = false;
  try {
    done = handle_udp_receive(id, remote, data, options);
  } catch (const std::exception& error) {
    log_error(std::string("[Proxy] Inbound datagram handler failed: ") + error.what());
  }
  if (!done) services_.flow_divert->udp_post_receive(id, remote, data, options);
}

bool WinpkFilterThread::handle_udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                                           std::span<const std::uint8_t> data,
                                           FlowUdpOptions options) {
  if (data.empty()) return false;
  FlowDivert& divert = *services_.flow_divert;
  ConnectionInfo flow;
  {
    std::lock_guard lock(nf_udp_mutex_);
    const auto it = nf_udp_sockets_.find(id);
    if (it == nf_udp_sockets_.end()) return false;
    flow = make_udp_connection_info(it->second->local_address, it->second->family, remote);
  }

  // The answer of an overridden query gets the address of the server asked before anything
  // reads it, so that it matches the query as the application sent it.
  FlowSocketAddress from = remote;
  const bool dns_response = dns::is_dns_response(data.data(), data.size(), flow.dst_port);
  if (dns_response && flow.dst_address.is_v4()) {
    std::lock_guard lock(dns_override_flow_mutex_);
    std::uint32_t asked = 0;
    if (dns_override_flow_table_ &&
        dns_override_flow_table_->restore(ipv4_network_order(flow.dst_address),
                                          host_order(flow.src_port), asked,
                                          dns::message_id(data.data()))) {
      log_debug_format(make_log_format("[Proxy] DnsOverride: fixed DNS response from %1% to %2%") %
                       flow.dst_address.to_string() % ipv4_net_to_std_string(asked));
      set_flow_socket_address_ip(from, from_network_order(asked));
      flow.dst_address = from_network_order(asked);
    }
  }

  if (dns_response) {
    // Filters and the redirector may change the answer: they work on a copy.
    std::vector<std::uint8_t> answer(data.begin(), data.end());
    std::vector<std::uint8_t> built;
    for (const auto& filter : udp_packet_filters_) filter->filter_inbound(flow, answer, built);
    if (dns_redirector_) {
      built.clear();
      const auto verdict =
          dns_redirector_->rewrite_dns_response(answer.data(), answer.size(), built, nullptr);
      if (verdict == UdpPacketVerdict::Modified) {
        divert.udp_post_receive(id, from, answer, options);
        return true;
      }
      if (verdict == UdpPacketVerdict::Replaced && !built.empty()) {
        divert.udp_post_receive(id, from, built, options);
        return true;
      }
    }
  }

  {
    std::lock_guard lock(protocol_control_blocks_->udp_mutex);
    const auto& blocks = protocol_control_blocks_->udp_blocks;
    const auto found =
        blocks.find(UdpControlBlockKey{flow.src_port, flow.dst_address, flow.dst_port});
    if (found != blocks.end()) {
      const std::shared_ptr<ConnectionMarks> connection = found->second.connection.lock();
      if (connection && !connection->closed) {
        // The local proxy delivers this flow's answers.
        log_debug_format(
            make_log_format("Drop inbound UDP datagram because belongs to direct connection: %1%") %
            flow.to_string());
        return true;
      }
    }
  }
  if (from != remote) {
    divert.udp_post_receive(id, from, data, options);
    return true;
  }
  return false;
}
