#include "client/capture/dns_override_path.h"

#include <cstring>

#include "client/capture/frame_rewrite.h"
#include "client/dns/dns_message.h"
#include "client/dns/dns_override.h"
#include "client/log/log.h"
#include "client/netbase/address_conversion.h"
#include "client/netbase/redirect_table.h"

namespace {

using frame_rewrite::host_port;
using frame_rewrite::port_at;

std::string dotted(std::uint32_t network_order) {
  boost::asio::ip::address_v4::bytes_type bytes;
  std::memcpy(bytes.data(), &network_order, 4);
  return boost::asio::ip::address_v4(bytes).to_string();
}

// The UDP payload when the header's length fits the frame; empty otherwise.
std::span<const std::uint8_t> whole_udp_payload(const ParsedPacket& packet) {
  if (!packet.udp) return {};
  const std::size_t available = packet.length - static_cast<std::size_t>(packet.udp - packet.data);
  const std::size_t udp_length = host_port(packet.udp + 4);
  if (udp_length < kUdpHeaderLength || udp_length > available) return {};
  return {packet.udp + kUdpHeaderLength, udp_length - kUdpHeaderLength};
}

std::uint16_t swapped(std::uint16_t port) {
  return static_cast<std::uint16_t>((port >> 8) | (port << 8));
}

std::uint32_t ipv4_at(const std::uint8_t* field) {
  std::uint32_t address = 0;
  std::memcpy(&address, field, sizeof address);
  return address;
}

}  // namespace

void DnsOverridePath::on_changed() {
  log_debug("[Proxy] DnsOverride changed");
  if (DnsOverride* dns_override = state_.services.dns_override.data()) {
    state_.dns_override_target = dns_override->redirect_address();
  }
  // The target first, the flag second: whoever sees the flag reads the new target.
  state_.dns_override_changed = true;
}

void DnsOverridePath::reset_dns_override_tables(bool enabled) {
  if (enabled) {
    state_.dns_override_udp_table = std::make_unique<RedirectTable>();
    state_.dns_override_tcp_table = std::make_unique<RedirectTable>();
  } else {
    state_.dns_override_udp_table.reset();
    state_.dns_override_tcp_table.reset();
  }
}

void DnsOverridePath::offer_dns_query(const ConnectionInfo& flow, const ParsedPacket& packet) {
  if (state_.udp_packet_filters.empty() || flow.dst_port != dns::kPort) return;
  const std::span<const std::uint8_t> payload = whole_udp_payload(packet);
  if (payload.empty()) return;
  for (const auto& filter : state_.udp_packet_filters) filter->filter_outbound(flow, payload);
}

bool DnsOverridePath::pass_outbound_frame(PacketDivert& api, CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  const std::uint32_t target = state_.dns_override_target.load();
  if (target == 0 || !packet.ipv4) return false;
  const std::uint32_t asked = ipv4_at(packet.ipv4 + 16);
  if (asked == target) return false;
  const DivertFrame* one[] = {frame.frame};

  if (packet.udp && state_.dns_override_udp_table) {
    const std::span<const std::uint8_t> payload = whole_udp_payload(packet);
    if (!dns::is_dns_query(payload.data(), payload.size(), host_port(packet.udp + 2))) {
      return false;
    }
    state_.dns_override_udp_table->remember(asked, port_at(packet.udp), target,
                                            dns::message_id(payload.data()));
    std::memcpy(packet.ipv4 + 16, &target, sizeof target);
    frame_rewrite::update_udp_checksums(packet);
    if (!api.send_to_adapter(frame.adapter, one)) {
      log_error("[Proxy] DnsOverride: outbound UDP packet send failed");
      return false;
    }
    if (log_exists()) {
      log_debug_format(
          make_log_format("[Proxy] DnsOverride: redirect UDP DNS query from %1% to %2%") %
          dotted(asked) % dotted(target));
    }
    return true;
  }

  if (packet.tcp && state_.dns_override_tcp_table && host_port(packet.tcp + 2) == dns::kPort) {
    state_.dns_override_tcp_table->remember(asked, port_at(packet.tcp), target);
    std::memcpy(packet.ipv4 + 16, &target, sizeof target);
    frame_rewrite::update_tcp_checksums(packet);
    if (!api.send_to_adapter(frame.adapter, one)) {
      log_error("[Proxy] DnsOverride: outbound TCP packet send failed");
      return false;
    }
    if (log_exists()) {
      log_debug_format(make_log_format("[Proxy] DnsOverride: redirect TCP DNS from %1% to %2%") %
                       dotted(asked) % dotted(target));
    }
    return true;
  }
  return false;
}

bool DnsOverridePath::fix_dns_override_answer(CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  if (!packet.ipv4 || !packet.udp || !state_.dns_override_udp_table) return false;
  const std::span<const std::uint8_t> payload = whole_udp_payload(packet);
  if (!dns::is_dns_response(payload.data(), payload.size(), host_port(packet.udp))) return false;
  const std::uint32_t server = ipv4_at(packet.ipv4 + 12);
  std::uint32_t asked = 0;
  if (!state_.dns_override_udp_table->restore(server, port_at(packet.udp + 2), asked,
                                              dns::message_id(payload.data()))) {
    return false;
  }
  std::memcpy(packet.ipv4 + 12, &asked, sizeof asked);
  frame_rewrite::update_udp_checksums(packet);
  if (log_exists()) {
    log_debug_format(make_log_format("[Proxy] DnsOverride: fixed DNS response from %1% to %2%") %
                     dotted(server) % dotted(asked));
  }
  return true;
}

bool DnsOverridePath::pass_inbound_dns_answer(PacketDivert& api, CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  if (!packet.ipv4 || !packet.tcp || !state_.dns_override_tcp_table ||
      host_port(packet.tcp) != dns::kPort) {
    return false;
  }
  const std::uint32_t server = ipv4_at(packet.ipv4 + 12);
  std::uint32_t asked = 0;
  if (!state_.dns_override_tcp_table->restore(server, port_at(packet.tcp + 2), asked)) return false;
  std::memcpy(packet.ipv4 + 12, &asked, sizeof asked);
  frame_rewrite::update_tcp_checksums(packet);
  const DivertFrame* one[] = {frame.frame};
  if (!api.send_to_stack(frame.adapter, one)) {
    log_error("[Proxy] DnsOverride: inbound TCP packet injection failed");
    ++state_.failed_injections;
    return false;
  }
  if (log_exists()) {
    log_debug_format(
        make_log_format("[Proxy] DnsOverride: fixed TCP DNS response from %1% to %2%") %
        dotted(server) % dotted(asked));
  }
  return true;
}

namespace {

DnsOverridePath::ConnectFacts connect_facts(std::uint32_t target, const FlowSocketAddress& remote) {
  const boost::asio::ip::address asked = flow_socket_address_ip(remote);
  const bool ipv4 = flow_socket_address_family(remote) == kFlowFamilyIpv4 && asked.is_v4();
  return {target, ipv4 ? ipv4_to_raw(asked) : 0, flow_socket_address_port(remote),
          asked.is_loopback()};
}

}  // namespace

DnsOverridePath::FlowQuery DnsOverridePath::decide_connect(const ConnectFacts& facts) {
  if (facts.target == 0 || facts.asked == 0 || facts.port != dns::kPort ||
      facts.asked == facts.target) {
    return FlowQuery::as_sent;
  }
  // A connection to a resolver of this machine is made from the loopback, which no other host
  // could answer.
  return facts.loopback ? FlowQuery::relayed : FlowQuery::readdressed;
}

void DnsOverridePath::redirect_to_override_server(FlowSocketAddress& remote,
                                                  const char* what) const {
  const std::uint32_t target = state_.dns_override_target.load();
  // A socket connected to a resolver of this machine keeps it: its queries are relayed one by
  // one as they leave.
  if (decide_connect(connect_facts(target, remote)) != FlowQuery::readdressed) return;
  log_debug_format(make_log_format("[Proxy] DnsOverride: redirect %1% from %2% to %3%") % what %
                   flow_socket_address_ip(remote).to_string() % ipv4_net_to_std_string(target));
  set_flow_socket_address_ip(remote, ipv4_from_raw(target));
}

void DnsOverridePath::redirect_tcp_connection(FlowSocketAddress& remote,
                                              DnsOverrideTcpRelay& relay) const {
  const std::uint32_t target = state_.dns_override_target.load();
  const FlowQuery decision = decide_connect(connect_facts(target, remote));
  if (decision == FlowQuery::as_sent) return;
  if (decision == FlowQuery::readdressed) {
    redirect_to_override_server(remote, "TCP connection");
    return;
  }
  const std::optional<boost::asio::ip::tcp::endpoint> listener = relay.listening();
  if (!listener) return;
  log_debug_format(
      make_log_format("[Proxy] DnsOverride: relay TCP DNS queries to %1% through %2%") %
      flow_socket_address_ip(remote).to_string() % ipv4_net_to_std_string(target));
  set_flow_socket_address_ip(remote, listener->address());
  set_flow_socket_address_port(remote, listener->port());
}

DnsOverridePath::FlowQuery DnsOverridePath::decide_flow_query(const FlowQueryFacts& facts) {
  if (!facts.dns_query || facts.target == 0 || facts.asked == 0 || facts.asked == facts.target) {
    return FlowQuery::as_sent;
  }
  // Connected or not: a socket on the loopback is never re-addressed when it connects.
  if (facts.loopback) return FlowQuery::relayed;
  if (facts.connected) return FlowQuery::as_sent;
  return facts.connects_shown ? FlowQuery::readdressed : FlowQuery::relayed;
}

bool DnsOverridePath::redirect_flow_query(FlowDivert& divert, FlowEventHandler& handler,
                                          FlowEndpointId id, const ConnectionInfo& flow,
                                          const FlowSocketAddress& remote,
                                          std::span<const std::uint8_t> data,
                                          FlowUdpOptions options, bool dns_query, bool connected,
                                          DnsOverrideRelay& relay) {
  const std::uint32_t target = state_.dns_override_target.load();
  std::lock_guard lock(state_.dns_override_flow_mutex);
  if (state_.dns_override_changed.exchange(false)) {
    if (target != 0) {
      state_.dns_override_flow_table = std::make_unique<RedirectTable>();
    } else {
      state_.dns_override_flow_table.reset();
    }
  }
  const std::uint32_t asked = ipv4_to_raw(flow.dst_address);
  const FlowQuery decision =
      decide_flow_query({dns_query, state_.dns_override_flow_table ? target : 0, asked, connected,
                         flow.src_address.is_loopback() || flow.dst_address.is_loopback(),
                         divert.shows_udp_connects()});
  if (decision == FlowQuery::as_sent) return false;
  log_debug_format(make_log_format("[Proxy] DnsOverride: redirect DNS query from %1% to %2%") %
                   ipv4_net_to_std_string(asked) % ipv4_net_to_std_string(target));
  if (decision == FlowQuery::relayed) {
    // The answer comes in as the answer of the server asked, as if the driver had brought it.
    const boost::asio::ip::udp::endpoint server(ipv4_from_raw(target), dns::kPort);
    auto answered = [this, &handler, id, remote, target,
                     kept = std::vector<std::uint8_t>(options.begin(), options.end())](
                        std::vector<std::uint8_t> answer) {
      if (state_.stopping) return;
      log_debug_format(make_log_format("[Proxy] DnsOverride: fixed DNS response from %1% to %2%") %
                       ipv4_net_to_std_string(target) % flow_socket_address_ip(remote).to_string());
      handler.udp_receive(id, remote, answer, kept);
    };
    if (!relay.relay(server, data, std::move(answered))) {
      log_warning("[Proxy] DnsOverride: too many queries under way, one is not asked");
    }
    return true;
  }
  // Queries from one port to several servers are told apart by their DNS id.
  state_.dns_override_flow_table->remember(asked, swapped(flow.src_port), target,
                                           dns::message_id(data.data()));
  FlowSocketAddress instead = remote;
  set_flow_socket_address_ip(instead, ipv4_from_raw(target));
  divert.udp_post_send(id, instead, data, options);
  return true;
}

void DnsOverridePath::fix_flow_answer(ConnectionInfo& flow, FlowSocketAddress& from,
                                      std::span<const std::uint8_t> data) {
  std::lock_guard lock(state_.dns_override_flow_mutex);
  std::uint32_t asked = 0;
  if (!state_.dns_override_flow_table || !state_.dns_override_flow_table->restore(
                                             ipv4_to_raw(flow.dst_address), swapped(flow.src_port),
                                             asked, dns::message_id(data.data()))) {
    return;
  }
  log_debug_format(make_log_format("[Proxy] DnsOverride: fixed DNS response from %1% to %2%") %
                   flow.dst_address.to_string() % ipv4_net_to_std_string(asked));
  set_flow_socket_address_ip(from, ipv4_from_raw(asked));
  flow.dst_address = ipv4_from_raw(asked);
}
