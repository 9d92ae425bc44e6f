#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Reading and writing ICMP echo messages as the system's ICMP sockets carry them. Header-only, so
// that the program's own ICMP layer reads them the same way as the library's.
namespace libvelquor::icmp {

inline constexpr uint8_t kEchoRequestV4 = 8;
inline constexpr uint8_t kEchoReplyV4 = 0;
inline constexpr uint8_t kUnreachableV4 = 3;
inline constexpr uint8_t kTimeExceededV4 = 11;
inline constexpr uint8_t kEchoRequestV6 = 128;
inline constexpr uint8_t kEchoReplyV6 = 129;
inline constexpr uint8_t kUnreachableV6 = 1;
inline constexpr uint8_t kTimeExceededV6 = 3;
inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kIpv4MinHeaderSize = 20;
inline constexpr std::size_t kIpv6HeaderSize = 40;

inline uint16_t read_be16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

inline void write_be16(uint8_t* bytes, uint16_t value) {
  bytes[0] = static_cast<uint8_t>(value >> 8);
  bytes[1] = static_cast<uint8_t>(value);
}

inline uint16_t internet_checksum(const uint8_t* bytes, std::size_t size) {
  uint32_t sum = 0;
  for (std::size_t i = 0; i + 1 < size; i += 2) sum += read_be16(bytes + i);
  if (size % 2 != 0) sum += static_cast<uint32_t>(bytes[size - 1]) << 8;
  while (sum >> 16 != 0) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

// The ICMP message inside what a socket delivered: a raw IPv4 socket hands over the IP header too.
struct Message {
  const uint8_t* data = nullptr;
  std::size_t size = 0;
  // Time-to-live of the IPv4 header where it came with the message; -1 otherwise.
  int ttl = -1;
};

// Empty for a truncated or malformed IPv4 header, or a message shorter than an ICMP header.
inline std::optional<Message> icmp_message(const uint8_t* data, std::size_t size,
                                           bool with_ipv4_header) {
  Message message{data, size, -1};
  if (with_ipv4_header) {
    if (size < kIpv4MinHeaderSize) return std::nullopt;
    const std::size_t header_size = static_cast<std::size_t>(data[0] & 0x0F) * 4;
    if (header_size < kIpv4MinHeaderSize || size < header_size) return std::nullopt;
    message = {data + header_size, size - header_size, data[8]};
  }
  if (message.size < kHeaderSize) return std::nullopt;
  return message;
}

// Whether the ICMP error message at `icmp` (`size` bytes) quotes the echo request with
// `identifier` and `sequence`.
inline bool quotes_echo_request(const uint8_t* icmp, std::size_t size, bool ipv4,
                                uint16_t identifier, uint16_t sequence) {
  if (size < kHeaderSize) return false;
  const uint8_t* inner = icmp + kHeaderSize;
  const std::size_t inner_size = size - kHeaderSize;
  std::size_t header_size = kIpv6HeaderSize;
  if (ipv4) {
    if (inner_size < kIpv4MinHeaderSize) return false;
    header_size = static_cast<std::size_t>(inner[0] & 0x0F) * 4;
  }
  if (header_size < kIpv4MinHeaderSize || inner_size < header_size + kHeaderSize) return false;
  const uint8_t* request = inner + header_size;
  return request[0] == (ipv4 ? kEchoRequestV4 : kEchoRequestV6) &&
         read_be16(request + 4) == identifier && read_be16(request + 6) == sequence;
}

}  // namespace libvelquor::icmp
