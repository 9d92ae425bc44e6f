/*
 * Answers the flow-filter driver's callbacks: for a new TCP connection or a UDP datagram it asks
 * the shared capture state for a verdict, then blocks, shapes, hands to the local server or lets
 * pass. TCP is decided at the connect request, by rewriting the remote address in place; UDP is
 * decided on datagrams, with verdicts cached per socket and remote endpoint. Starting goes through
 * driver, version check, shaper and rules in that order, and stopping undoes it. UDP sockets live
 * in a map under nf_udp_mutex, and each has a mutex of its own for its routing state.
 */
#include "client/capture/flow_filter_path.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "client/apps/app.h"
#include "client/apps/game_redirector.h"
#include "client/apps/proxy_rule.h"
#include "client/capture/dns_override_path.h"
#include "client/capture/flow_filter_connections.h"
#include "client/dns/dns_message.h"
#include "client/dns/dns_redirector.h"
#include "client/log/log.h"
#include "client/netbase/address_conversion.h"
#include "client/netbase/redirect_table.h"
#include "client/shaper/traffic_shaper.h"

namespace asio = boost::asio;

namespace {

// Both values are compared for equality, not as a minimum: a newer driver or extension level is
// turned away just like an older one.
constexpr char kExpectedDriverVersion[] = "1.7.1.6";
constexpr int kExpectedExtensionsVersion = 8;
// Longer names are cut to this many characters when they go into a rule, not refused.
constexpr std::size_t kMaxProcessName = 260;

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

// The lower-case file name of an executable's path, as the apps name their processes.
std::string executable_name(const std::string& path) {
  // Either separator ends a directory, so "Games\Bin/Foo.EXE" gives "foo.exe". A path without one
  // is taken whole, and a path that ends in one gives an empty name.
  const auto slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 0x7F.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// Swaps the two bytes unconditionally, so the same call converts in either direction: 0x3500
// becomes 0x0035, which is 53, and a second call restores it.
std::uint16_t host_order(std::uint16_t network_port) {
  return static_cast<std::uint16_t>((network_port >> 8) | (network_port << 8));
}

// The local side is the source and the remote side the destination, for inbound datagrams too.
// Both directions of a UDP exchange therefore describe the same flow and find the same entries.
ConnectionInfo flow_of(std::uint8_t protocol, const FlowSocketAddress& local,
                       const FlowSocketAddress& remote) {
  ConnectionInfo flow(protocol, flow_socket_address_port(local), flow_socket_address_port(remote),
                      flow_socket_address_ip(local), flow_socket_address_ip(remote));
  flow.normalize_destination();
  return flow;
}

}  // namespace

// The target is read at each call instead of being captured, so a changed override applies without
// building a new function. Zero stands for no override and gives nullopt. The function keeps a
// reference to state, which must outlive it.
DnsOverrideTcpRelay::Server FlowFilterPath::override_server(CaptureState& state) {
  return [&state]() -> std::optional<asio::ip::tcp::endpoint> {
    const std::uint32_t target = state.dns_override_target.load();
    if (target == 0) return std::nullopt;
    return asio::ip::tcp::endpoint(ipv4_from_raw(target), dns::kPort);
  };
}

// Has three outcomes: nullopt when the driver gives no version, false when it gives another one,
// true on an exact match. start() refuses to run on either of the first two.
std::optional<bool> FlowFilterPath::check_netfilter_driver_version() {
  const std::optional<std::string> version = state_.services.flow_divert->driver_version();
  if (!version || version->empty()) {
    log_warning("[Proxy] Process routing's driver gave no version");
    return std::nullopt;
  }
  const int extensions = state_.services.flow_divert->extensions_version();
  if (extensions == kExpectedExtensionsVersion && *version == kExpectedDriverVersion) {
    log_debug("[Proxy] Process routing's driver speaks this program's version");
    return true;
  }
  // The driver's own words: on this system the helper's protocol.
  log_warning_format(
      make_log_format("[Proxy] Process routing's driver is of another version (%1%, "
                      "extensions v%2%) than this program's (%3%, extensions v%4%)") %
      *version % extensions % kExpectedDriverVersion % kExpectedExtensionsVersion);
  return false;
}

// Returns false after reporting the reason. Once init has succeeded, each failing step releases
// the driver and clears nf_initialised before it returns; a failure of the rules also resets the
// shaper's flow controls, which are set up by then.
bool FlowFilterPath::start() {
  FlowDivert* divert = state_.services.flow_divert.get();
  if (divert) {
    // A driver that steers processes towards itself steers those of the enabled apps, and those
    // whose bandwidth the shaper governs: it can shape only the flows it is shown.
    divert->set_process_filter([this](std::uint32_t pid, const std::string& path) {
      // Kept per thread so that repeated calls reuse its storage. The apps found are not needed
      // here, only whether there were some.
      thread_local std::vector<App*> apps;
      if (state_.find_apps_for_process(executable_name(path), apps)) return true;
      const auto& shaper = state_.services.traffic_shaper;
      return shaper && shaper->needs_flows_of(pid, QString::fromStdString(path));
    });
    // The same two sources as the process filter, given as names: the enabled apps and the
    // shaper's rules. The shaper's entries go through executable_name so that they take the same
    // lower-case form. A name present in both sources appears twice.
    divert->set_game_names([this] {
      std::vector<std::string> names = state_.enabled_exe_names();
      if (const auto& shaper = state_.services.traffic_shaper) {
        for (const std::string& name : shaper->executable_names_with_rules()) {
          names.push_back(executable_name(name));
        }
      }
      return names;
    });
  }
  // A missing driver object takes the same failure path as one that does not start, which is why
  // the code below checks divert again before using it.
  const FlowStatus status = divert ? divert->init(*this) : FlowStatus::not_initialized;
  if (status != FlowStatus::success) {
    if (divert) {
      divert->set_process_filter({});
      divert->set_game_names({});
      const std::string why = divert->failure_text();
      if (!why.empty()) log_error("[Proxy] " + why);
    }
    log_error_format(make_log_format("[Proxy] Process routing did not start: %1% (error %2%)") %
                     flow_status_name(status) % (divert ? divert->last_error() : 0));
    state_.reports.specific_error(ProxyErrorCode::DriverNotLoaded);
    return false;
  }
  // stop() resets the UDP sockets only while this flag is set, so the failing exits below clear it
  // again.
  state_.nf_initialised = true;
  const std::optional<bool> version = check_netfilter_driver_version();
  if (!version || !*version) {
    state_.reports.specific_error(ProxyErrorCode::BadDriverVersion);
    divert->release();
    state_.nf_initialised = false;
    return false;
  }
  if (!state_.services.traffic_shaper->reinit_flow_controls(*divert)) {
    state_.reports.generic_error(QStringLiteral("Cannot set up traffic shaper"));
    divert->release();
    state_.nf_initialised = false;
    return false;
  }
  state_.dns_override_changed = true;
  if (!apply_netfilter_rules()) {
    // The driver's privileged part may say why (it refused, hung or went).
    const std::string why = divert->failure_text();
    state_.reports.generic_error(why.empty() ? QStringLiteral("Cannot update filter rules")
                                             : QStringLiteral("Cannot update filter rules: ") +
                                                   QString::fromStdString(why));
    state_.services.traffic_shaper->reset_flow_controls();
    divert->release();
    state_.nf_initialised = false;
    return false;
  }
  // Once the driver steers the games' new connections, or one made again at once would go past
  // the proxy.
  divert->selection_changed(
      [this] { connections_.close_active_tcp_connections_to_proxify(std::nullopt); });
  log_debug("[Proxy] Process routing started");
  return true;
}

// The routing callback is optional: the log line is written in any case, the event is sent only
// when a listener is set. The three handlers that follow keep to the same pattern.
void FlowFilterPath::driver_interrupted(const std::string& why) {
  log_error("[Proxy] Routing interrupted: " + why);
  if (state_.reports.routing) {
    state_.reports.routing(
        RoutingEvent::interrupted,
        QCoreApplication::translate("FlowFilterPath", "%1 Velquor is taking a new helper up.")
            .arg(QString::fromStdString(why)));
  }
}

void FlowFilterPath::driver_resume_refused(const std::string& why) {
  log_warning("[Proxy] Routing not resumed yet: " + why);
  if (state_.reports.routing) {
    state_.reports.routing(RoutingEvent::refused, QString::fromStdString(why));
  }
}

void FlowFilterPath::driver_resumed() {
  log_info("[Proxy] Routing resumed with a new helper");
  if (state_.reports.routing) {
    state_.reports.routing(
        RoutingEvent::resumed,
        QCoreApplication::translate("FlowFilterPath",
                                    "A new helper has taken over: the routed games' flows go "
                                    "through the bridges again, except a TCP connection a "
                                    "game opened while no helper ran, which stays direct "
                                    "until the game connects again."));
  }
}

void FlowFilterPath::driver_waiting(const std::string& what) {
  log_info("[Proxy] " + what);
  if (state_.reports.routing) {
    state_.reports.routing(RoutingEvent::waiting, QString::fromStdString(what));
  }
}

// The order matters. Flow controls, UDP sockets and TCP connections are dealt with while the
// driver is still held; then it is released, then the relays stop, and the socket map is emptied
// last. The checks on nf_initialised and flow_divert let this run after a start that failed or
// never happened.
void FlowFilterPath::stop() {
  state_.services.traffic_shaper->reset_flow_controls();
  if (state_.nf_initialised) connections_.reset_udp_sockets();
  connections_.close_tcp_connections(nullptr);
  if (state_.services.flow_divert) {
    state_.services.flow_divert->release();
    // Both callbacks hold a pointer to this object, so they are replaced by empty ones once the
    // driver is released.
    state_.services.flow_divert->set_process_filter({});
    state_.services.flow_divert->set_game_names({});
  }
  // No query reaches the driver's released sockets after this; none is answered.
  relay_.stop();
  tcp_relay_.stop();
  state_.nf_initialised = false;
  {
    std::lock_guard lock(state_.nf_udp_mutex);
    // A callback that already took its shared_ptr keeps that socket alive until it is done;
    // clearing the map only drops the map's own references.
    state_.nf_udp_sockets.clear();
  }
  log_debug("[Proxy] Process routing stopped");
}

// Leaves the filtering flag at its default, unlike the general outbound rule, which asks for
// connect requests. Protocol 6 is TCP, so UDP from these processes still falls under the general
// UDP rules.
void FlowFilterPath::add_excluded_processes(std::vector<FlowRule>& rules) {
  for (const char* name : kExcludedProcesses) {
    FlowRule rule;
    rule.protocol = 6;
    rule.direction = kFlowDirectionOut;
    rule.process_name = std::string(name).substr(0, kMaxProcessName);
    rules.push_back(rule);
  }
}

// Builds the whole list anew and hands it over in one call. After the optional packet rule come
// the exceptions, loopback and excluded processes, and only then the broad TCP and UDP rules they
// are exceptions to; a new exception belongs ahead of those. Only a refusal of the list itself
// makes this return false.
bool FlowFilterPath::apply_netfilter_rules() {
  std::vector<FlowRule> rules;
  FlowDivert& divert = *state_.services.flow_divert;
  {
    // Before the driver is asked: what it learns later (the sniffer hears it) stays.
    std::lock_guard lock(state_.packet_watch_mutex);
    state_.packet_watch_refusal.clear();
  }
  if (!state_.packet_notifications) {
    divert.set_ip_event_handler(nullptr);
  } else if (divert.set_ip_event_handler(&state_.sniffer) == FlowStatus::success) {
    // Added only once the sniffer is accepted as handler. It names no protocol, direction or
    // address, so it is not narrowed to some of the packets.
    FlowRule every_packet;
    every_packet.filtering_flag = kFlowFilterAsIpPackets | kFlowReadOnly;
    rules.push_back(every_packet);
  } else {
    // Not fatal: only the packet watching is lost and the flow rules are still installed. The
    // fallback text keeps the stored refusal non-empty, since an empty one is the state set above
    // for no refusal.
    std::string refusal = divert.ip_events_failure_text();
    if (refusal.empty()) refusal = "the flow-filter driver refused to show them";
    log_warning("[Proxy] The packets of the notifications cannot be watched: " + refusal);
    std::lock_guard lock(state_.packet_watch_mutex);
    state_.packet_watch_refusal = refusal;
  }
  // Loopback in three forms: IPv4, IPv6 and IPv4 mapped into IPv6. The mapped form parses as an
  // IPv6 address, so is_v4() is false and its rule gets the IPv6 family.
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
  // Outbound UDP also asks for connect requests, because udp_connect_request must see a socket
  // being connected to mark it and to redirect its DNS server. Inbound UDP needs only the
  // datagrams.
  udp_out.filtering_flag = kFlowFilter | kFlowIndicateConnectRequests;
  rules.push_back(udp_out);
  FlowRule udp_in;
  udp_in.protocol = 17;
  udp_in.direction = kFlowDirectionIn;
  udp_in.filtering_flag = kFlowFilter;
  rules.push_back(udp_in);

  const FlowStatus status = state_.services.flow_divert->set_rules(rules);
  if (status != FlowStatus::success) {
    log_error_format(make_log_format("[Proxy] Process routing's rules were refused: %1%") %
                     flow_status_name(status));
    return false;
  }
  return true;
}

// The first started redirector that knows the destination wins, so their order in the list counts.
// Only the address is replaced and the port stays. On true the caller stops at once, so such a
// connection gets no verdict, shaping or proxying.
bool FlowFilterPath::redirect_by_game_redirectors(const ConnectionInfo& flow,
                                                  FlowTcpConnInfo& info) {
  if (!flow.dst_address.is_v4()) return false;
  const std::uint32_t destination = ipv4_to_raw(flow.dst_address);
  for (const std::shared_ptr<GameRedirector>& redirector : state_.game_redirectors) {
    std::uint32_t target = 0;
    if (!redirector->is_started() || !redirector->get_redirect_address(destination, target)) {
      continue;
    }
    set_flow_socket_address_ip(info.remote_address, ipv4_from_raw(target));
    log_info_format(make_log_format("Redirected connection %1% to %2%") % flow.to_string() %
                    ipv4_net_to_std_string(target));
    return true;
  }
  return false;
}

// The local server has one port per address family, so the loopback address and the port must be
// chosen together by the family of the connection.
void FlowFilterPath::redirect_to_local_server(FlowTcpConnInfo& info) const {
  if (info.family == kFlowFamilyIpv4) {
    set_flow_socket_address_ip(info.remote_address, asio::ip::address_v4::loopback());
    set_flow_socket_address_port(info.remote_address, host_order(state_.local_tcp_port_v4));
  } else {
    // Flow information and scope id stay as they are.
    const auto bytes = asio::ip::address_v6::loopback().to_bytes();
    // In an IPv6 socket address the family (2 bytes), the port (2) and the flow information (4)
    // come before the 16 address bytes, hence the offset of 8.
    std::memcpy(info.remote_address.data() + 8, bytes.data(), bytes.size());
    set_flow_socket_address_port(info.remote_address, host_order(state_.local_tcp_port_v6));
  }
}

// Used for sending and receiving alike, so that a socket and a remote address give the same flow
// both ways. The second reading, as IPv4, is tried only when an IPv6 socket shows neither source
// nor destination, and is kept only if it finds a destination. It works on copies: callers still
// hand the original remote address to the driver.
ConnectionInfo FlowFilterPath::make_udp_connection_info(const FlowSocketAddress& local,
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
      // make_address_v4 throws for an IPv6 address that is not a mapped one, hence the check.
      if (v6.is_v4_mapped()) {
        set_flow_socket_address_ip(remote_v4, asio::ip::make_address_v4(asio::ip::v4_mapped, v6));
      }
    }
    ConnectionInfo second = flow_of(17, local_v4, remote_v4);
    if (!second.dst_address.is_unspecified()) return second;
  }
  return flow;
}

// The outcome is written into info: a new remote address redirects, kFlowBlock refuses, and
// leaving it alone lets the connection go ahead. The stages are own process, game redirectors,
// verdict, shaper, proxy and DNS override; a return at one stage skips those after it.
void FlowFilterPath::tcp_connect_request(FlowEndpointId id, FlowTcpConnInfo& info) {
  // The program's own connections are left alone; capturing them could lead the proxy's traffic
  // back into itself.
  if (info.process_id == state_.own_pid) return;
  bool from_driver = false;
  const std::string name = state_.process_file_name(info.process_id, &from_driver);
  log_debug_format(make_log_format("TCP #%1% connection from PID %2% (%3%) - from_kernel=%4%") %
                   id % info.process_id % name % (from_driver ? 1 : 0));
  auto owner = std::make_shared<ProxyConnOwner>();
  owner->pid = info.process_id;
  owner->name = name;
  // Taken before info is rewritten, so the control block below keeps the destination the
  // application asked for while the driver is given the local server's.
  const ConnectionInfo flow = flow_of(6, info.local_address, info.remote_address);

  if (redirect_by_game_redirectors(flow, info)) return;

  App* app = nullptr;
  std::shared_ptr<ProxyRule> rule;
  bool reserved = false;
  const std::uint8_t verdict = state_.decide_connection_verdict(flow, *owner, app, rule, reserved);
  log_info_format(
      make_log_format("%1% [%2% / %3%] -> %4%") % flow.to_string() % proxy_conn_owner_text(*owner) %
      (app ? app->name().toStdString() : std::string("<no-app>")) % ProxyRule::type_name(verdict));
  if (verdict == CaptureState::Drop) {
    info.filtering_flag |= kFlowBlock;
    return;
  }
  TrafficShaper& shaper = *state_.services.traffic_shaper;
  // Flows marked as reserved by the verdict skip the shaper entirely, its block policy included.
  // For the others that policy is tested before proxying, so it also stops a connection whose
  // verdict is Proxify.
  if (!reserved) {
    if (const auto shaping_class = shaper.bind_endpoint(id, true, info.process_id)) {
      if (shaping_class->policy() == ShapingPolicy::Block && shaper.is_enabled()) {
        info.filtering_flag |= kFlowBlock;
        return;
      }
      // A proxied connection is assigned too, but with shaping off and marked as proxied. Flow
      // control is requested only if the shaper accepts the assignment.
      if (shaper.assign_endpoint(id, true, shaping_class, verdict != CaptureState::Proxify,
                                 verdict == CaptureState::Proxify, app)) {
        info.filtering_flag |= kFlowControlFlow;
        if (verdict != CaptureState::Proxify && shaper.is_shaping_active()) {
          log_debug_format(make_log_format("[TrafficShaper] shape connection: %1% (%2%)") %
                           flow.to_string() % shaping_class->class_id.toStdString());
        }
      }
    }
  }
  if (verdict == CaptureState::Proxify) {
    std::unique_lock lock(state_.blocks->tcp_mutex);
    // Once redirected, the connection no longer carries its real destination, so the block is
    // keyed by what survives: IP version and source port. IPv4 and IPv6 connections from the same
    // port number get separate blocks.
    const TcpControlBlockKey key{flow.dst_address.is_v4(), flow.src_port};
    // Source ports come round again, so the key may already exist. The fields are then overwritten
    // and the link to the earlier connection is reset, or the new connection would be taken for
    // the old one.
    auto [it, inserted] = state_.blocks->tcp_blocks.try_emplace(key);
    TcpControlBlock& block = it->second;
    block.app = app;
    block.conn_info = flow;
    block.owner = owner;
    block.rule = rule;
    block.nf_endpoint_id = id;
    block.connection.reset();
    // The block is in place before the driver lets the connection reach the local server.
    redirect_to_local_server(info);
    return;
  }
  // Pass: a connection to a DNS server may go to the override server instead.
  dns_override_.redirect_tcp_connection(info.remote_address, tcp_relay_);
}

// Ends only the shaper's binding. The entry in tcp_blocks stays and is overwritten when its key is
// used again.
void FlowFilterPath::tcp_closed(FlowEndpointId id, const FlowTcpConnInfo&) {
  state_.services.traffic_shaper->unbind_endpoint(id, true);
}

// Returns a shared_ptr copy, so the socket stays usable after the lock is gone even if udp_closed
// erases it meanwhile; nullptr when the id is unknown.
std::shared_ptr<CaptureState::NfUdpSocket> FlowFilterPath::find_udp_socket(FlowEndpointId id) {
  std::lock_guard lock(state_.nf_udp_mutex);
  const auto it = state_.nf_udp_sockets.find(id);
  return it == state_.nf_udp_sockets.end() ? nullptr : it->second;
}

// An id that is already known keeps its entry and state. Only the owner's process id is stored
// here; the name is looked up with the first datagram.
void FlowFilterPath::udp_created(FlowEndpointId id, const FlowUdpConnInfo& info) {
  std::lock_guard lock(state_.nf_udp_mutex);
  auto [it, inserted] = state_.nf_udp_sockets.try_emplace(id);
  if (inserted) {
    it->second = std::make_shared<CaptureState::NfUdpSocket>();
    it->second->local_address = info.local_address;
    it->second->family = info.family;
    it->second->owner.pid = info.process_id;
  }
  // New sockets serve as the occasion to close connections kept for reuse past their time.
  // nf_udp_mutex is still held during this call.
  connections_.close_expired_detached_connections();
}

void FlowFilterPath::udp_connect_request(FlowEndpointId id, FlowUdpConnRequest& request) {
  const std::shared_ptr<CaptureState::NfUdpSocket> socket = find_udp_socket(id);
  if (!socket) return;
  // Set without the socket's mutex and read with load(). handle_udp_send passes it on, so that the
  // query redirection can tell a connected socket from one that names its destination per
  // datagram.
  socket->connected = true;
  dns_override_.redirect_to_override_server(request.remote_address, "socket");
}

// The entry leaves the map first, so a later datagram with this id counts as untracked. The map's
// lock is released before the socket's is taken, as in handle_udp_send; in neither are both held
// at once. The connections are told only about sockets that were proxied.
void FlowFilterPath::udp_closed(FlowEndpointId id, const FlowUdpConnInfo&) {
  std::shared_ptr<CaptureState::NfUdpSocket> socket;
  {
    std::lock_guard lock(state_.nf_udp_mutex);
    const auto it = state_.nf_udp_sockets.find(id);
    if (it == state_.nf_udp_sockets.end()) return;
    socket = std::move(it->second);
    state_.nf_udp_sockets.erase(it);
  }
  bool proxified = false;
  {
    std::lock_guard lock(socket->mutex);
    proxified = socket->proxified;
  }
  state_.services.traffic_shaper->unbind_endpoint(id, false);
  if (proxified) connections_.on_app_socket_closed(id);
}

void FlowFilterPath::udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                              std::span<const std::uint8_t> data, FlowUdpOptions options) {
  // While the capture is stopping, datagrams go on unchanged, with no verdict and no new proxy
  // connection for a state that is being taken down.
  if (state_.stopping) {
    state_.services.flow_divert->udp_post_send(id, remote, data, options);
    return;
  }
  try {
    handle_udp_send(id, remote, data, options);
  } catch (const std::exception& error) {
    // Nothing leaves a callback into the driver's thread; the datagram is lost.
    log_error(std::string("[Proxy] Outbound datagram handler failed: ") + error.what());
  }
}

// The datagram is in this method's hands: it goes on only if a path posts it or queues it for the
// proxy, and a plain return drops it. This is the reverse of the receiving side, where an
// unhandled datagram is posted by the caller.
void FlowFilterPath::handle_udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                                     std::span<const std::uint8_t> data, FlowUdpOptions options) {
  FlowDivert& divert = *state_.services.flow_divert;
  std::shared_ptr<CaptureState::NfUdpSocket> socket;
  std::shared_ptr<CaptureState::UdpRuleInfo> rule_info;
  ConnectionInfo flow;
  bool shaper_was_reset = false;
  {
    std::lock_guard lock(state_.nf_udp_mutex);
    const auto it = state_.nf_udp_sockets.find(id);
    if (it == state_.nf_udp_sockets.end()) {
      log_warning_format(make_log_format("Untracked UDP connection #%1% ignored") % id);
      divert.udp_post_send(id, remote, data, options);
      // The driver stops showing this socket, so the warning is not repeated per datagram.
      divert.udp_disable_filtering(id);
      return;
    }
    socket = it->second;
    flow = make_udp_connection_info(socket->local_address, socket->family, remote);
    // One socket may talk to many servers, so verdicts are cached per remote endpoint. The entry
    // is made here with no verdict and decided later under its own mutex, which keeps the map's
    // lock short.
    auto& cached =
        socket->rule_cache[CaptureState::RemoteEndpoint{flow.dst_address, flow.dst_port}];
    if (!cached) cached = std::make_shared<CaptureState::UdpRuleInfo>();
    rule_info = cached;
    // This flag is handled under the map's lock but shaped under the socket's, so it is taken and
    // cleared here and applied once the second lock is held.
    shaper_was_reset = std::exchange(socket->shaper_reset, false);
  }
  TrafficShaper& shaper = *state_.services.traffic_shaper;
  std::unique_lock state(socket->mutex);
  if (shaper_was_reset) socket->shaped = false;
  // Done once per socket, even without a result. If the driver gave no process id, the owner cache
  // is asked by flow; if that finds nothing either, the socket goes on with id 0 and without a
  // shaping class.
  if (!socket->owner_resolved) {
    if (socket->owner.pid != 0) {
      socket->owner.name = state_.process_file_name(socket->owner.pid);
    } else if (const auto found = state_.owner_cache.find_owner(flow)) {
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
    // Zero means not decided yet. The mutex is held through the decision, so a concurrent datagram
    // to the same endpoint waits and uses the stored verdict instead of deciding and logging
    // again.
    if (rule_info->verdict == 0) {
      bool reserved = false;
      rule_info->verdict =
          state_.decide_connection_verdict(flow, owner, rule_info->app, rule_info->rule, reserved);
      log_info_format(
          make_log_format("%1% [%2% / %3%] -> %4%") % flow.to_string() %
          proxy_conn_owner_text(owner) %
          (rule_info->app ? rule_info->app->name().toStdString() : std::string("<no-app>")) %
          ProxyRule::type_name(rule_info->verdict));
      if (rule_info->verdict == CaptureState::Pass && reserved && flow.src_port == flow.dst_port &&
          flow.src_address == flow.dst_address) {
        // The socket sends to itself.
        log_debug_format(make_log_format("Reinjecting local datagram: %1% [%2%]") %
                         flow.to_string() % proxy_conn_owner_text(owner));
        state.unlock();
        divert.udp_post_send(id, remote, data, options);
        return;
      }
      // Never cleared by later datagrams: one reserved destination ends shaping for the whole
      // socket.
      socket->local_seen = socket->local_seen || reserved;
    }
    verdict = rule_info->verdict;
    app = rule_info->app;
    rule = rule_info->rule;
  }
  if (verdict == CaptureState::Drop) return;
  if (socket->shaping_class && socket->shaping_class->policy() == ShapingPolicy::Block &&
      shaper.is_enabled()) {
    return;
  }
  // Shaping applies to the socket, verdicts to a remote endpoint. Say a socket is shaped while
  // sending to one server and then sends to a second whose verdict is Proxify: shape turns false,
  // shaping is taken off, and proxified is set. Datagrams to the first server still pass but stay
  // unshaped, because proxified is now true.
  const bool shape = verdict != CaptureState::Proxify && !socket->proxified && !socket->local_seen;
  if (socket->shaped && !shape) {
    if (shaper.is_shaping_active()) {
      log_info_format(make_log_format("[TrafficShaper] disable shaping on connection: %1%") %
                      flow.to_string());
    }
    shaper.ignore_endpoint(id, false);
    socket->shaped = false;
  }
  // Runs on a change of state, not per datagram: at the first proxied datagram or when shaping
  // begins. A refused shaping assignment leaves shaped false, so the next datagram tries again.
  if (socket->shaping_class &&
      ((verdict == CaptureState::Proxify && !socket->proxified) || (shape && !socket->shaped))) {
    if (shaper.assign_endpoint(id, false, socket->shaping_class, shape,
                               verdict == CaptureState::Proxify, app)) {
      if (shape && shaper.is_shaping_active()) {
        log_debug_format(make_log_format("[TrafficShaper] shape connection: %1% (%2%)") %
                         flow.to_string() % socket->shaping_class->class_id.toStdString());
      }
      socket->shaped = shape;
    }
  }
  if (verdict == CaptureState::Proxify) {
    // Stays set even if no connection can be made, so udp_closed still reports the socket. The
    // socket's mutex is released before the connection code is entered.
    socket->proxified = true;
    state.unlock();
    // Called for each proxied datagram, not just the first. If it fails, the datagram is dropped,
    // not sent past the proxy.
    if (connections_.create_udp_connection(flow, owner, app, rule, id, options)) {
      connections_.enqueue_upstream_datagram(flow, remote, data.data(),
                                             static_cast<std::int32_t>(data.size()));
    }
    return;
  }
  const bool connected = socket->connected.load();
  state.unlock();

  // Pass.
  const bool dns_query = dns::is_dns_query(data.data(), data.size(), flow.dst_port);
  if (dns_query) {
    // The tracker believes only answers to queries it saw leaving.
    for (const auto& filter : state_.udp_packet_filters) filter->filter_outbound(flow, data);
  }
  // On true the query has been dealt with; posting it below as well would send it a second time.
  if (dns_override_.redirect_flow_query(divert, *this, id, flow, remote, data, options, dns_query,
                                        connected, relay_)) {
    return;
  }
  divert.udp_post_send(id, remote, data, options);
  // DNS queries are excepted: the tracker has to see each one, and a later change of the override
  // must still reach them.
  if (!dns_query) {
    // The driver stops showing the datagrams between the socket and this endpoint.
    divert.udp_add_remote_address_rule(id, flow.dst_address, flow.dst_port);
    log_debug_format(make_log_format("Offload: %1%") % flow.to_string());
  }
}

void FlowFilterPath::udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                                 std::span<const std::uint8_t> data, FlowUdpOptions options) {
  // Whatever happens below, a datagram nobody posted or dropped reaches the socket unchanged.
  // Nothing leaves a callback into the driver's thread.
  bool done = false;
  try {
    done = handle_udp_receive(id, remote, data, options);
  } catch (const std::exception& error) {
    log_error(std::string("[Proxy] Inbound datagram handler failed: ") + error.what());
  }
  if (!done) state_.services.flow_divert->udp_post_receive(id, remote, data, options);
}

// Returns true when the datagram is finished with, whether posted in another form or dropped, and
// false to have udp_receive post it as it came. The remote server is the flow's destination here
// as well, so the DNS check looks at dst_port.
bool FlowFilterPath::handle_udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                                        std::span<const std::uint8_t> data,
                                        FlowUdpOptions options) {
  if (data.empty()) return false;
  FlowDivert& divert = *state_.services.flow_divert;
  ConnectionInfo flow;
  {
    std::lock_guard lock(state_.nf_udp_mutex);
    const auto it = state_.nf_udp_sockets.find(id);
    if (it == state_.nf_udp_sockets.end()) return false;
    flow = make_udp_connection_info(it->second->local_address, it->second->family, remote);
  }

  // The answer of an overridden query gets the address of the server asked before anything
  // reads it, so that it matches the query as the application sent it.
  FlowSocketAddress from = remote;
  const bool dns_response = dns::is_dns_response(data.data(), data.size(), flow.dst_port);
  // The override target is an IPv4 address, so only an answer from an IPv4 server can need its
  // sender put back.
  if (dns_response && flow.dst_address.is_v4()) dns_override_.fix_flow_answer(flow, from, data);

  if (dns_response) {
    // Filters and the redirector may change the answer: they work on a copy.
    std::vector<std::uint8_t> answer(data.begin(), data.end());
    std::vector<std::uint8_t> built;
    for (const auto& filter : state_.udp_packet_filters)
      filter->filter_inbound(flow, answer, built);
    if (state_.dns_redirector) {
      // Anything a filter left in this buffer must not pass for the redirector's replacement.
      built.clear();
      const auto verdict =
          state_.dns_redirector->rewrite_dns_response(answer.data(), answer.size(), built, nullptr);
      // Modified posts the working copy, Replaced posts the newly built message. With another
      // verdict, or an empty replacement, the datagram goes on to the checks below.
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
    std::lock_guard lock(state_.blocks->udp_mutex);
    const auto& blocks = state_.blocks->udp_blocks;
    const auto found =
        blocks.find(UdpControlBlockKey{flow.src_port, flow.dst_address, flow.dst_port});
    if (found != blocks.end()) {
      // The block does not own the connection. If it is gone or closed, the proxy no longer serves
      // this flow and the datagram is delivered normally; while it lives, a direct answer would
      // reach the application beside the proxy's.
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
  // Only the sender was put back, so the payload is posted as received under the address the
  // application asked. Returning false would post it under the override server's address, which a
  // resolver that checks the sender ignores.
  if (from != remote) {
    divert.udp_post_receive(id, from, data, options);
    return true;
  }
  return false;
}
