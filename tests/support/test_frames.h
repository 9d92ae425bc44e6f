#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Ethernet frames for tests, built and read by code of their own, so that what the program
// writes into frames (addresses, ports, lengths, checksums) is checked independently.
namespace testframes {

using Frame = std::vector<std::uint8_t>;
using Mac = std::array<std::uint8_t, 6>;

inline constexpr std::uint16_t kFin = 0x01;
inline constexpr std::uint16_t kSyn = 0x02;
inline constexpr std::uint16_t kRst = 0x04;
inline constexpr std::uint16_t kPsh = 0x08;
inline constexpr std::uint16_t kAck = 0x10;
inline constexpr std::uint16_t kUrg = 0x20;

struct FrameSpec {
  Mac source_mac{0x02, 0, 0, 0, 0, 0x01};
  Mac destination_mac{0x02, 0, 0, 0, 0, 0xfe};
  std::uint8_t protocol = 17;  // 6 TCP, 17 UDP, anything else: raw payload after the IP header
  std::string source = "192.0.2.1";  // IPv4 or IPv6 text; both ends of one family
  std::string destination = "198.51.100.1";
  std::uint16_t source_port = 0;
  std::uint16_t destination_port = 0;
  // TCP
  std::uint32_t sequence = 0;
  std::uint32_t acknowledgement = 0;
  std::uint16_t tcp_flags = 0;
  std::uint16_t window = 64240;
  std::vector<std::uint8_t> tcp_options;  // padded to a multiple of 4
  // IPv4
  std::uint16_t identification = 0;
  std::uint8_t ttl = 64;
  // IPv6 extension headers before the transport header: each a next-header value of 0, 43 or
  // 60 (eight bytes each).
  std::vector<std::uint8_t> ipv6_extensions;
  std::vector<std::uint8_t> payload;
};

// A whole frame with correct lengths and checksums.
Frame build(const FrameSpec& spec);
// The IPv4 frame split into fragments of at most `fragment_payload` bytes after the IP header
// each (a multiple of 8), in order; each fragment has a correct header checksum.
std::vector<Frame> fragment_ipv4(const Frame& frame, std::size_t fragment_payload);

// What a frame says, read back.
struct FrameView {
  std::uint16_t ether_type = 0;
  Mac source_mac{};
  Mac destination_mac{};
  bool ipv6 = false;
  std::string source;
  std::string destination;
  std::uint8_t protocol = 0;
  std::uint16_t identification = 0;
  std::uint16_t fragment_offset = 0;  // bytes
  bool more_fragments = false;
  std::uint16_t source_port = 0;
  std::uint16_t destination_port = 0;
  std::uint32_t sequence = 0;
  std::uint32_t acknowledgement = 0;
  std::uint16_t tcp_flags = 0;
  std::uint16_t udp_length = 0;
  std::vector<std::uint8_t> payload;
};
std::optional<FrameView> read(std::span<const std::uint8_t> frame);

// The IPv4 header checksum and the TCP or UDP checksum (IPv4 or IPv6 pseudo header) of an
// unfragmented frame are right, and the IP and UDP lengths agree with the frame.
bool checksums_valid(std::span<const std::uint8_t> frame);
// The UDP checksum of a datagram reassembled from IPv4 fragments (the frames in any order) is
// right; the reassembled datagram's payload is returned in `payload`.
bool reassembled_udp_valid(const std::vector<Frame>& fragments,
                           std::vector<std::uint8_t>* payload = nullptr);

}  // namespace testframes
