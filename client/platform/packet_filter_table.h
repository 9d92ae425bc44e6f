#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The packet-filter driver's static filter table: which frames it hands to the program and
// which it lets through untouched. The first entry whose conditions all hold decides.

enum class FilterAction : std::uint32_t {
  pass = 1,    // the driver lets the frame through
  drop = 2,    // the driver drops the frame
  divert = 5,  // the frame goes to the program and not on its way
};

// Bits of PacketFilter::direction (as kDivertFrameOutbound and kDivertFrameInbound).
inline constexpr std::uint32_t kFilterOutbound = 1;
inline constexpr std::uint32_t kFilterInbound = 2;
inline constexpr std::uint32_t kFilterBothDirections = 3;

// Bits of PacketFilter::valid_layers; 0 matches every frame of the direction.
inline constexpr std::uint32_t kFilterNetworkLayer = 2;
inline constexpr std::uint32_t kFilterTransportLayer = 4;

enum class FilterIpVersion : std::uint32_t { ipv4 = 1, ipv6 = 2 };

// Bits of FilterNetwork::valid_fields.
inline constexpr std::uint32_t kFilterSourceAddress = 1;
inline constexpr std::uint32_t kFilterDestinationAddress = 2;
inline constexpr std::uint32_t kFilterProtocol = 4;

// Bits of FilterTransport::valid_fields (TCP and UDP).
inline constexpr std::uint32_t kFilterSourcePort = 1;
inline constexpr std::uint32_t kFilterDestinationPort = 2;

// An address condition: `address` under `mask`, both in network byte order (IPv4 in the first
// four bytes).
struct FilterAddress {
  std::array<std::uint8_t, 16> address{};
  std::array<std::uint8_t, 16> mask{};
};

struct FilterPortRange {
  std::uint16_t first = 0;
  std::uint16_t last = 0;
};

struct FilterNetwork {
  FilterIpVersion version = FilterIpVersion::ipv4;
  std::uint32_t valid_fields = 0;
  FilterAddress source;
  FilterAddress destination;
  std::uint8_t protocol = 0;
};

struct FilterTransport {
  std::uint32_t valid_fields = 0;
  FilterPortRange source_port;
  FilterPortRange destination_port;
};

struct PacketFilter {
  std::uint32_t direction = 0;
  FilterAction action = FilterAction::pass;
  std::uint32_t valid_layers = 0;
  FilterNetwork network;
  FilterTransport transport;
};

using PacketFilterTable = std::vector<PacketFilter>;

// What the table's conditions see of one Ethernet frame: the IP version, addresses and upper-layer
// protocol of its IP packet, and the ports of a whole TCP or UDP header. Nothing when the frame
// holds no whole IPv4 or IPv6 packet. The pointers point into the frame.
struct FilterFrameFacts {
  FilterIpVersion version = FilterIpVersion::ipv4;
  const std::uint8_t* source = nullptr;
  const std::uint8_t* destination = nullptr;
  std::uint8_t protocol = 0;
  std::optional<std::uint16_t> source_port;
  std::optional<std::uint16_t> destination_port;
};
std::optional<FilterFrameFacts> read_filter_frame_facts(std::span<const std::uint8_t> frame);

// What the table decides for one Ethernet frame going in `direction` (kFilterOutbound or
// kFilterInbound). A frame that no entry matches passes.
FilterAction evaluate_filter_table(const PacketFilterTable& table,
                                   std::span<const std::uint8_t> frame, std::uint32_t direction);
