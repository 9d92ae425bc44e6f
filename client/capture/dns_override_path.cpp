// The DNS override on the packet path: DNS queries that pass the capture thread go to the
// override server instead of the one asked, and the answers get back the address of the server
// that was asked. Only IPv4 is overridden; UDP queries are told apart by port and DNS id.
#include <cstring>
#include <span>

#include "client/capture/frame_rewrite.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/dns/dns_message.h"
#include "client/dns/dns_override.h"
#include "client/log/log.h"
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

std::uint32_t ipv4_at(const std::uint8_t* field) {
  std::uint32_t address = 0;
  std::memcpy(&address, field, sizeof address);
  return address;
}

}  // namespace

void WinpkFilterThread::on_dns_override_changed(bool) {
  log_debug("[Proxy] DnsOverride changed");
  if (DnsOverride* dns_override = services_.dns_override.data()) {
    dns_override_target_ = dns_override->redirect_address();
  }
  // The target first, the flag second: whoever sees the flag reads the new target.
  dns_override_changed_ = true;
}

void WinpkFilterThread::reset_dns_override_tables(bool enabled) {
  if (enabled) {
    dns_override_udp_table_ = std::make_unique<RedirectTable>();
    dns_override_tcp_table_ = std::make_unique<RedirectTable>();
  } else {
    dns_override_udp_table_.reset();
    dns_override_tcp_table_.reset();
  }
}

void WinpkFilterThread::offer_dns_query(const ConnectionInfo& flow, const ParsedPacket& packet) {
  if (udp_packet_filters_.empty() || flow.dst_port != dns::kPort) return;
  const std::span<const std::uint8_t> payload = whole_udp_payload(packet);
  if (payload.empty()) return;
  for (const auto& filter : udp_packet_filters_) filter->filter_outbound(flow, payload);
}

bool WinpkFilterThread::pass_outbound_frame(PacketDivert& api, CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  const std::uint32_t target = dns_override_target_.load();
  if (target == 0 || !packet.ipv4) return false;
  const std::uint32_t asked = ipv4_at(packet.ipv4 + 16);
  if (asked == target) return false;
  const DivertFrame* one[] = {frame.frame};

  if (packet.udp && dns_override_udp_table_) {
    const std::span<const std::uint8_t> payload = whole_udp_payload(packet);
    if (!dns::is_dns_query(payload.data(), payload.size(), host_port(packet.udp + 2))) {
      return false;
    }
    dns_override_udp_table_->remember(asked, port_at(packet.udp), target,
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

  if (packet.tcp && dns_override_tcp_table_ && host_port(packet.tcp + 2) == dns::kPort) {
    dns_override_tcp_table_->remember(asked, port_at(packet.tcp), target);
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

bool WinpkFilterThread::fix_dns_override_answer(CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  if (!packet.ipv4 || !packet.udp || !dns_override_udp_table_) return false;
  const std::span<const std::uint8_t> payload = whole_udp_payload(packet);
  if (!dns::is_dns_response(payload.data(), payload.size(), host_port(packet.udp))) return false;
  const std::uint32_t server = ipv4_at(packet.ipv4 + 12);
  std::uint32_t asked = 0;
  if (!dns_override_udp_table_->restore(server, port_at(packet.udp + 2), asked,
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

bool WinpkFilterThread::pass_inbound_dns_answer(PacketDivert& api, CapturedFrame& frame) {
  ParsedPacket& packet = frame.packet;
  if (!packet.ipv4 || !packet.tcp || !dns_override_tcp_table_ ||
      host_port(packet.tcp) != dns::kPort) {
    return false;
  }
  const std::uint32_t server = ipv4_at(packet.ipv4 + 12);
  std::uint32_t asked = 0;
  if (!dns_override_tcp_table_->restore(server, port_at(packet.tcp + 2), asked)) return false;
  std::memcpy(packet.ipv4 + 12, &asked, sizeof asked);
  frame_rewrite::update_tcp_checksums(packet);
  const DivertFrame* one[] = {frame.frame};
  if (!api.send_to_stack(frame.adapter, one)) {
    log_error("[Proxy] DnsOverride: inbound TCP packet injection failed");
    ++failed_injections_;
    return false;
  }
  if (log_exists()) {
    log_debug_format(
        make_log_format("[Proxy] DnsOverride: fixed TCP DNS response from %1% to %2%") %
        dotted(server) % dotted(asked));
  }
  return true;
}
