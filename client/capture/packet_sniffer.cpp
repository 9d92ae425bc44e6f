#include "client/capture/packet_sniffer.h"

#include <algorithm>

#include "client/netbase/packet_headers.h"

PacketSniffer::PacketSniffer(std::shared_ptr<SocketTables> tables, Report report, Changed changed)
    : owner_cache_(tables),
      own_process_id_(tables->current_process_id()),
      report_(std::move(report)),
      changed_(std::move(changed)) {}

void PacketSniffer::ip_receive(std::span<const std::uint8_t> packet, const FlowIpOptions& options) {
  handle(false, packet, options);
}

void PacketSniffer::ip_send(std::span<const std::uint8_t> packet, const FlowIpOptions& options) {
  handle(true, packet, options);
}

void PacketSniffer::ip_events_changed(const std::string& refusal) {
  if (changed_) changed_(refusal);
}

void PacketSniffer::handle(bool outbound, std::span<const std::uint8_t> packet,
                           const FlowIpOptions& options) {
  // The flow's record reads the addresses and ports through a parsed packet; only the header
  // fields read here are trusted, never the lengths the packet claims.
  ParsedPacket parsed;
  parsed.data = const_cast<std::uint8_t*>(packet.data());
  parsed.length = packet.size();
  const std::uint8_t* transport = nullptr;
  if (options.family == kFlowFamilyIpv4) {
    if (packet.size() < kIpv4MinHeaderLength) return;
    parsed.ipv4 = parsed.data;
    parsed.protocol = packet[9];
    transport = packet.data() + static_cast<std::size_t>(packet[0] & 0x0f) * 4;
  } else if (options.family == kFlowFamilyIpv6) {
    if (packet.size() < kIpv6HeaderLength) return;
    parsed.ipv6 = parsed.data;
    const UpperLayer upper = ipv6_find_upper_layer(packet.data(), packet.size());
    parsed.protocol = upper.protocol;
    transport = upper.header;
  } else {
    return;
  }
  if (!transport || transport >= packet.data() + packet.size()) return;
  const std::size_t rest = static_cast<std::size_t>(packet.data() + packet.size() - transport);

  std::size_t payload = 0;
  if (parsed.protocol == 6 && rest >= 20) {
    parsed.tcp = const_cast<std::uint8_t*>(transport);
    const std::size_t tcp_header = static_cast<std::size_t>(transport[12] >> 4) * 4;
    // What the IP header says the segment carries.
    std::size_t claimed = 0;
    if (parsed.ipv4) {
      const std::size_t ip_header = static_cast<std::size_t>(transport - packet.data());
      const std::size_t total = read_be16(packet.data() + 2);
      if (total > ip_header + tcp_header) claimed = total - ip_header - tcp_header;
    } else {
      const std::size_t upper = read_be16(packet.data() + 4) + kIpv6HeaderLength -
                                static_cast<std::size_t>(transport - packet.data());
      if (upper > tcp_header) claimed = upper - tcp_header;
    }
    payload = std::min(rest - 20, claimed);
  } else if (parsed.protocol == 17 && rest >= 8) {
    parsed.udp = const_cast<std::uint8_t*>(transport);
    const std::size_t length = read_be16(transport + 4);
    payload = std::min(rest - 8, length > 8 ? length - 8 : 0);
  } else {
    return;
  }
  const ConnectionInfo flow(parsed.protocol, parsed,
                            outbound ? PacketDirection::outbound : PacketDirection::inbound);
  std::shared_ptr<ProxyConnOwner> owner = owner_cache_.find_owner(flow);
  if (!owner || owner->pid == own_process_id_) return;
  report_(outbound, flow, std::move(owner), static_cast<int>(payload));
}
