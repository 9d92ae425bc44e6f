#include "client/platform/packet_filter_table.h"

#include "client/netbase/packet_headers.h"

// The frame's IP packet as the capture's own parser reads it: bounded by the packet's own
// length (IPv4 total length, IPv6 header and payload length), never by the frame's, so that
// padding and whatever follows the packet decide nothing. A frame that holds no whole packet
// has no facts.
std::optional<FilterFrameFacts> read_filter_frame_facts(std::span<const std::uint8_t> frame) {
  if (frame.size() <= kEthernetHeaderLength) return std::nullopt;
  const std::uint16_t type = read_be16(frame.data() + 12);
  const std::uint8_t* ip = frame.data() + kEthernetHeaderLength;
  // The frame's type and the packet's version agree, or the packet is not read further.
  if (!(type == 0x0800 && (ip[0] >> 4) == 4) && !(type == 0x86dd && (ip[0] >> 4) == 6)) {
    return std::nullopt;
  }
  ParsedPacket packet;
  // The parser only reads: its view is mutable for the helpers that rewrite packets.
  if (!parse_ip_packet(const_cast<std::uint8_t*>(ip), frame.size() - kEthernetHeaderLength,
                       packet)) {
    return std::nullopt;
  }
  FilterFrameFacts facts;
  if (packet.ipv4) {
    facts.version = FilterIpVersion::ipv4;
    facts.source = packet.ipv4 + 12;
    facts.destination = packet.ipv4 + 16;
  } else {
    facts.version = FilterIpVersion::ipv6;
    facts.source = packet.ipv6 + 8;
    facts.destination = packet.ipv6 + 24;
  }
  facts.protocol = packet.protocol;
  // Only a whole TCP or UDP header of a first fragment gives ports.
  if (const std::uint8_t* transport = packet.tcp ? packet.tcp : packet.udp) {
    facts.source_port = read_be16(transport);
    facts.destination_port = read_be16(transport + 2);
  }
  return facts;
}

namespace {

bool address_matches(const FilterAddress& condition, const std::uint8_t* address,
                     std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if ((address[i] & condition.mask[i]) != (condition.address[i] & condition.mask[i])) {
      return false;
    }
  }
  return true;
}

bool in_range(const FilterPortRange& range, std::optional<std::uint16_t> port) {
  return port && *port >= range.first && *port <= range.last;
}

bool matches(const PacketFilter& filter, const std::optional<FilterFrameFacts>& facts,
             std::uint32_t direction) {
  if ((filter.direction & direction) == 0) return false;
  if (filter.valid_layers & (kFilterNetworkLayer | kFilterTransportLayer)) {
    if (!facts) return false;
  }
  if (filter.valid_layers & kFilterNetworkLayer) {
    const FilterNetwork& network = filter.network;
    if (network.version != facts->version) return false;
    const std::size_t size = facts->version == FilterIpVersion::ipv4 ? 4 : 16;
    if ((network.valid_fields & kFilterSourceAddress) &&
        !address_matches(network.source, facts->source, size)) {
      return false;
    }
    if ((network.valid_fields & kFilterDestinationAddress) &&
        !address_matches(network.destination, facts->destination, size)) {
      return false;
    }
    if ((network.valid_fields & kFilterProtocol) && network.protocol != facts->protocol) {
      return false;
    }
  }
  if (filter.valid_layers & kFilterTransportLayer) {
    const FilterTransport& transport = filter.transport;
    if ((transport.valid_fields & kFilterSourcePort) &&
        !in_range(transport.source_port, facts->source_port)) {
      return false;
    }
    if ((transport.valid_fields & kFilterDestinationPort) &&
        !in_range(transport.destination_port, facts->destination_port)) {
      return false;
    }
  }
  return true;
}

}  // namespace

FilterAction evaluate_filter_table(const PacketFilterTable& table,
                                   std::span<const std::uint8_t> frame, std::uint32_t direction) {
  const std::optional<FilterFrameFacts> facts = read_filter_frame_facts(frame);
  for (const PacketFilter& filter : table) {
    if (matches(filter, facts, direction)) return filter.action;
  }
  return FilterAction::pass;
}
