#pragma once

// ICMP messages as the sockets deliver them, for the reply matcher's tests and fuzz seeds.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace velquor_test::icmp_messages {

using Bytes = std::vector<uint8_t>;

// What a raw IPv4 socket puts before the ICMP message: a 20-byte header, loopback to loopback.
inline Bytes ipv4_header() {
  return Bytes{0x45, 0, 0, 0, 0, 0, 0, 0, 64, 1, 0, 0, 127, 0, 0, 1, 127, 0, 0, 1};
}

// The 40-byte IPv6 header that an ICMPv6 error quotes before the original echo.
inline Bytes ipv6_header() {
  Bytes header(40, 0);
  header[0] = 0x60;
  return header;
}

// An echo message (request 8/128, answer 0/129) with a zero checksum.
inline Bytes echo(uint8_t type, uint16_t identifier, uint16_t sequence) {
  return Bytes{type,
               0,
               0,
               0,
               uint8_t(identifier >> 8),
               uint8_t(identifier),
               uint8_t(sequence >> 8),
               uint8_t(sequence)};
}

// The first 8 bytes of an error report: type and code, the rest zero.
inline Bytes error_header(uint8_t type, uint8_t code) {
  return Bytes{type, code, 0, 0, 0, 0, 0, 0};
}

inline Bytes join(std::initializer_list<Bytes> chunks) {
  Bytes all;
  for (const Bytes& chunk : chunks) all.insert(all.end(), chunk.begin(), chunk.end());
  return all;
}

}  // namespace velquor_test::icmp_messages
