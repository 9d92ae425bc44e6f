#include "client/platform/packet_filter_table.h"

#include <optional>

namespace {

struct FrameFacts {
  FilterIpVersion version = FilterIpVersion::ipv4;
  const std::uint8_t* source = nullptr;
  const std::uint8_t* destination = nullptr;
  std::uint8_t protocol = 0;
  // Present for TCP and UDP frames that carry their transport header.
  std::optional<std::uint16_t> source_port;
  std::optional<std::uint16_t> destination_port;
};

std::uint16_t read16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

void read_ports(FrameFacts& facts, std::span<const std::uint8_t> frame, std::size_t offset) {
  if ((facts.protocol != 6 && facts.protocol != 17) || offset + 4 > frame.size()) return;
  facts.source_port = read16(frame.data() + offset);
  facts.destination_port = read16(frame.data() + offset + 2);
}

std::optional<FrameFacts> read_frame(std::span<const std::uint8_t> frame) {
  constexpr std::size_t ip = 14;
  if (frame.size() < ip) return std::nullopt;
  const std::uint16_t type = read16(frame.data() + 12);
  FrameFacts facts;
  if (type == 0x0800) {
    if (frame.size() < ip + 20) return std::nullopt;
    const std::uint8_t* h = frame.data() + ip;
    const std::size_t header_length = (h[0] & 0x0f) * 4u;
    if ((h[0] >> 4) != 4 || header_length < 20 || frame.size() < ip + header_length) {
      return std::nullopt;
    }
    facts.version = FilterIpVersion::ipv4;
    facts.protocol = h[9];
    facts.source = h + 12;
    facts.destination = h + 16;
    // Only the first fragment carries the transport header.
    if ((read16(h + 6) & 0x1fff) == 0) read_ports(facts, frame, ip + header_length);
    return facts;
  }
  if (type == 0x86dd) {
    if (frame.size() < ip + 40) return std::nullopt;
    const std::uint8_t* h = frame.data() + ip;
    facts.version = FilterIpVersion::ipv6;
    facts.source = h + 8;
    facts.destination = h + 24;
    std::uint8_t next = h[6];
    std::size_t offset = ip + 40;
    while (offset + 8 <= frame.size()) {
      const std::uint8_t* ext = frame.data() + offset;
      if (next == 0 || next == 43 || next == 60) {
        next = ext[0];
        offset += (ext[1] + 1u) * 8u;
        continue;
      }
      if (next == 44) {
        next = ext[0];
        facts.protocol = next;
        if ((read16(ext + 2) & 0xfff8) == 0) read_ports(facts, frame, offset + 8);
        return facts;
      }
      break;
    }
    facts.protocol = next;
    read_ports(facts, frame, offset);
    return facts;
  }
  return std::nullopt;
}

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

bool matches(const PacketFilter& filter, const std::optional<FrameFacts>& facts,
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
  const std::optional<FrameFacts> facts = read_frame(frame);
  for (const PacketFilter& filter : table) {
    if (matches(filter, facts, direction)) return filter.action;
  }
  return FilterAction::pass;
}
