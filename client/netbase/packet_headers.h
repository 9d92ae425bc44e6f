#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Helpers that read and rewrite IPv4, IPv6, TCP and UDP headers in place, in network byte order.
// A packet is first parsed into a `ParsedPacket`, whose pointers are only ever set to headers
// that lie wholly inside the packet; the length helpers never count bytes past its end.

inline constexpr std::size_t kEthernetHeaderLength = 14;  // the frame's header before its IP packet
inline constexpr uint8_t kIpProtocolTcp = 6;
inline constexpr uint8_t kIpProtocolUdp = 17;
inline constexpr std::size_t kIpv4MinHeaderLength = 20;
inline constexpr std::size_t kIpv6HeaderLength = 40;
inline constexpr std::size_t kTcpMinHeaderLength = 20;
inline constexpr std::size_t kUdpHeaderLength = 8;

// A 16-bit field of a header, in network order, as a number.
inline uint16_t read_be16(const uint8_t* p) noexcept { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// One IP packet parsed in place. `data` is the first byte of the IP header and `length` the bytes
// of the packet: the IP header's own length, which never exceeds what the frame held.
struct ParsedPacket {
  uint8_t* data = nullptr;
  std::size_t length = 0;
  uint8_t* ipv4 = nullptr;  // set for an IPv4 packet
  uint8_t* ipv6 = nullptr;  // set for an IPv6 packet
  uint8_t protocol = 0;     // upper-layer protocol (after IPv6 extension headers)
  uint8_t* tcp = nullptr;   // whole TCP header (data offset included) inside the packet
  uint8_t* udp = nullptr;   // whole 8-byte UDP header inside the packet
};

// Parses the IP packet at `data` (`length` bytes available). False for anything that is not a
// complete IPv4 or IPv6 packet: too short, a header length below the minimum or past the end, a
// total length that the bytes do not hold. Trailing bytes beyond the IP length are ignored.
bool parse_ip_packet(uint8_t* data, std::size_t length, ParsedPacket& out) noexcept;

// Field readers of a whole IPv4 header (host order).
uint16_t ipv4_identification(const uint8_t* ip) noexcept;
uint16_t ipv4_fragment_offset(const uint8_t* ip) noexcept;  // in bytes
uint8_t ipv4_more_fragments(const uint8_t* ip) noexcept;
bool ipv4_is_fragment(const uint8_t* ip) noexcept;
bool ipv4_is_first_fragment(const uint8_t* ip) noexcept;
std::size_t ipv4_header_length(const uint8_t* ip) noexcept;
uint16_t ipv4_total_length(const uint8_t* ip) noexcept;

// Bytes after the IPv4 header; 0 for a packet that is not IPv4.
std::size_t ipv4_payload_length(const ParsedPacket& packet) noexcept;
// The UDP length field minus 8, limited to the bytes that follow the UDP header; 0 without a UDP
// header or when the field is below 8.
std::size_t udp_payload_length(const ParsedPacket& packet) noexcept;
// Bytes after the TCP header; 0 without a TCP header.
std::size_t tcp_payload_length(const ParsedPacket& packet) noexcept;
// The IPv6 payload length minus the extension headers before the upper-layer header; 0 for a
// packet that is not IPv6 or has no upper-layer header.
std::size_t ipv6_upper_layer_length(const ParsedPacket& packet) noexcept;
// Exchanges the source and destination addresses of the IPv4 header, or else the IPv6 header.
void swap_ip_addresses(ParsedPacket& packet) noexcept;

struct UpperLayer {
  uint8_t protocol = 0;
  const uint8_t* header = nullptr;  // set only when the whole fixed header lies in the packet
};

// Walks the IPv6 extension headers of the `length` bytes at `ip6` to the upper-layer header. A
// pointer is handed out only for a header that fits: 20 bytes (with its data offset) for TCP,
// 8 for UDP, 4 for anything else; a later fragment carries no upper-layer header.
UpperLayer ipv6_find_upper_layer(const uint8_t* ip6, std::size_t length) noexcept;

// RFC 1071 checksum of `length` bytes added to `initial` (a partial sum), folded and complemented.
uint16_t internet_checksum(const uint8_t* data, std::size_t length, uint64_t initial = 0) noexcept;

// Each stores the recomputed checksum (network order) in its field. The packet must have the
// header the helper names; without it nothing changes.
void ipv4_update_header_checksum(ParsedPacket& packet) noexcept;
void ipv4_update_tcp_checksum(ParsedPacket& packet) noexcept;
void ipv4_update_tcp_checksums(ParsedPacket& packet) noexcept;
void ipv4_update_udp_checksum(ParsedPacket& packet) noexcept;
void ipv6_update_tcp_checksum(ParsedPacket& packet) noexcept;
void ipv6_update_udp_checksum(ParsedPacket& packet) noexcept;
// Updates whichever of the four transport checksums the packet has.
void update_transport_checksum(ParsedPacket& packet) noexcept;

// For a datagram reassembled in a buffer of the caller's: the partial sum of the IPv4 pseudo
// header with `udp_length` and the header's protocol, then the UDP checksum over `length` bytes
// starting at `udp` (which the caller guarantees to own).
uint64_t ipv4_udp_pseudo_header_sum(const uint8_t* ip, uint16_t udp_length) noexcept;
void udp_update_checksum(uint64_t partial_sum, uint8_t* udp, std::size_t length) noexcept;

using MacAddress = std::array<uint8_t, 6>;

// "00:1A:2B:3C:4D:5E".
std::string format_mac_address(const MacAddress& mac);
bool is_mac_address_set(const MacAddress& mac) noexcept;
// Six hexadecimal parts separated by ":"; false at the first part that is not a number (earlier
// bytes stay written) or unless there are exactly six parts.
bool parse_mac_address(std::string_view text, MacAddress& out);
