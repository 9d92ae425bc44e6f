#include "client/netbase/packet_headers.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

uint16_t read16(const uint8_t* p) noexcept { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

void write16(uint8_t* p, uint16_t value) noexcept {
  p[0] = static_cast<uint8_t>(value >> 8);
  p[1] = static_cast<uint8_t>(value);
}

// Adds the big-endian 16-bit words of `length` bytes (an odd last byte padded with zero).
uint64_t add_words(uint64_t sum, const uint8_t* data, std::size_t length) noexcept {
  std::size_t i = 0;
  for (; i + 1 < length; i += 2) sum += read16(data + i);
  if (i < length) sum += static_cast<uint64_t>(data[i]) << 8;
  return sum;
}

uint16_t fold(uint64_t sum) noexcept {
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

std::size_t tcp_header_length(const uint8_t* tcp) noexcept {
  return static_cast<std::size_t>(tcp[12] >> 4) * 4;
}

// Whether the fixed header of `protocol` fits in the `available` bytes at `header`.
bool header_fits(uint8_t protocol, const uint8_t* header, std::size_t available) noexcept {
  switch (protocol) {
    case kIpProtocolTcp:
      if (available < kTcpMinHeaderLength) return false;
      {
        const std::size_t length = tcp_header_length(header);
        return length >= kTcpMinHeaderLength && length <= available;
      }
    case kIpProtocolUdp:
      return available >= kUdpHeaderLength;
    default:
      return available >= 4;
  }
}

std::size_t offset_of(const ParsedPacket& packet, const uint8_t* p) noexcept {
  return static_cast<std::size_t>(p - packet.data);
}

uint64_t ipv4_pseudo_sum(const uint8_t* ip, uint8_t protocol, std::size_t length) noexcept {
  uint64_t sum = add_words(0, ip + 12, 8);
  return sum + protocol + length;
}

uint64_t ipv6_pseudo_sum(const uint8_t* ip6, uint8_t next_header, std::size_t length) noexcept {
  uint64_t sum = add_words(0, ip6 + 8, 32);
  return sum + (length >> 16) + (length & 0xFFFF) + next_header;
}

void store_checksum(uint8_t* field, uint16_t checksum) noexcept { write16(field, checksum); }

// A computed UDP checksum of 0 is sent as all ones: 0 means "no checksum" on the wire.
uint16_t udp_wire_checksum(uint16_t checksum) noexcept { return checksum == 0 ? 0xFFFF : checksum; }

}  // namespace

bool parse_ip_packet(uint8_t* data, std::size_t length, ParsedPacket& out) noexcept {
  out = ParsedPacket{};
  if (data == nullptr || length == 0) return false;
  const int version = data[0] >> 4;
  if (version == 4) {
    if (length < kIpv4MinHeaderLength) return false;
    const std::size_t header_length = ipv4_header_length(data);
    const std::size_t total = ipv4_total_length(data);
    if (header_length < kIpv4MinHeaderLength || total < header_length || total > length) {
      return false;
    }
    out.data = data;
    out.length = total;
    out.ipv4 = data;
    out.protocol = data[9];
    if (ipv4_fragment_offset(data) == 0) {
      uint8_t* header = data + header_length;
      const std::size_t available = total - header_length;
      if (out.protocol == kIpProtocolTcp && header_fits(kIpProtocolTcp, header, available)) {
        out.tcp = header;
      } else if (out.protocol == kIpProtocolUdp && header_fits(kIpProtocolUdp, header, available)) {
        out.udp = header;
      }
    }
    return true;
  }
  if (version == 6) {
    if (length < kIpv6HeaderLength) return false;
    const std::size_t total = kIpv6HeaderLength + read16(data + 4);
    if (total > length) return false;
    out.data = data;
    out.length = total;
    out.ipv6 = data;
    const UpperLayer upper = ipv6_find_upper_layer(data, total);
    out.protocol = upper.protocol;
    if (upper.header != nullptr) {
      uint8_t* header = data + (upper.header - data);
      if (upper.protocol == kIpProtocolTcp) out.tcp = header;
      if (upper.protocol == kIpProtocolUdp) out.udp = header;
    }
    return true;
  }
  return false;
}

uint16_t ipv4_identification(const uint8_t* ip) noexcept { return read16(ip + 4); }

uint16_t ipv4_fragment_offset(const uint8_t* ip) noexcept {
  return static_cast<uint16_t>((read16(ip + 6) & 0x1FFF) * 8);
}

uint8_t ipv4_more_fragments(const uint8_t* ip) noexcept {
  return (read16(ip + 6) & 0x2000) ? 1 : 0;
}

bool ipv4_is_fragment(const uint8_t* ip) noexcept {
  return ipv4_fragment_offset(ip) != 0 || ipv4_more_fragments(ip) != 0;
}

bool ipv4_is_first_fragment(const uint8_t* ip) noexcept {
  return ipv4_fragment_offset(ip) == 0 && ipv4_more_fragments(ip) != 0;
}

std::size_t ipv4_header_length(const uint8_t* ip) noexcept {
  return static_cast<std::size_t>(ip[0] & 0x0F) * 4;
}

uint16_t ipv4_total_length(const uint8_t* ip) noexcept { return read16(ip + 2); }

std::size_t ipv4_payload_length(const ParsedPacket& packet) noexcept {
  if (packet.ipv4 == nullptr) return 0;
  return packet.length - ipv4_header_length(packet.ipv4);
}

std::size_t udp_payload_length(const ParsedPacket& packet) noexcept {
  if (packet.udp == nullptr) return 0;
  const std::size_t field = read16(packet.udp + 4);
  if (field < kUdpHeaderLength) return 0;
  const std::size_t available = packet.length - offset_of(packet, packet.udp) - kUdpHeaderLength;
  return std::min(field - kUdpHeaderLength, available);
}

std::size_t tcp_payload_length(const ParsedPacket& packet) noexcept {
  if (packet.tcp == nullptr) return 0;
  return packet.length - offset_of(packet, packet.tcp) - tcp_header_length(packet.tcp);
}

std::size_t ipv6_upper_layer_length(const ParsedPacket& packet) noexcept {
  if (packet.ipv6 == nullptr) return 0;
  const uint8_t* l4 = packet.tcp != nullptr ? packet.tcp : packet.udp;
  if (l4 == nullptr) return 0;
  return packet.length - offset_of(packet, l4);
}

void swap_ip_addresses(ParsedPacket& packet) noexcept {
  uint8_t buffer[16];
  if (packet.ipv4 != nullptr) {
    std::memcpy(buffer, packet.ipv4 + 12, 4);
    std::memmove(packet.ipv4 + 12, packet.ipv4 + 16, 4);
    std::memcpy(packet.ipv4 + 16, buffer, 4);
  } else if (packet.ipv6 != nullptr) {
    std::memcpy(buffer, packet.ipv6 + 8, 16);
    std::memmove(packet.ipv6 + 8, packet.ipv6 + 24, 16);
    std::memcpy(packet.ipv6 + 24, buffer, 16);
  }
}

UpperLayer ipv6_find_upper_layer(const uint8_t* ip6, std::size_t length) noexcept {
  if (length < kIpv6HeaderLength) return {ip6 != nullptr && length > 6 ? ip6[6] : uint8_t{0}};
  uint8_t next = ip6[6];
  std::size_t position = kIpv6HeaderLength;
  while (position <= length && length - position >= 4) {
    const uint8_t* header = ip6 + position;
    switch (next) {
      case 0:
      case 43:
      case 60:
        next = header[0];
        position += (static_cast<std::size_t>(header[1]) + 1) * 8;
        continue;
      case 44: {
        const uint8_t upper = header[0];
        const uint16_t offset = read16(header + 2) & 0xFFF8;
        const std::size_t after = position + 8;
        if (offset != 0 || after > length) return {upper};
        if (!header_fits(upper, ip6 + after, length - after)) return {upper};
        return {upper, ip6 + after};
      }
      default:
        if (!header_fits(next, header, length - position)) return {next};
        return {next, header};
    }
  }
  return {next};
}

uint16_t internet_checksum(const uint8_t* data, std::size_t length, uint64_t initial) noexcept {
  return fold(add_words(initial, data, length));
}

void ipv4_update_header_checksum(ParsedPacket& packet) noexcept {
  if (packet.ipv4 == nullptr) return;
  uint8_t* ip = packet.ipv4;
  write16(ip + 10, 0);
  store_checksum(ip + 10, internet_checksum(ip, ipv4_header_length(ip)));
}

void ipv4_update_tcp_checksum(ParsedPacket& packet) noexcept {
  if (packet.ipv4 == nullptr || packet.tcp == nullptr) return;
  const std::size_t length = packet.length - offset_of(packet, packet.tcp);
  write16(packet.tcp + 16, 0);
  store_checksum(
      packet.tcp + 16,
      internet_checksum(packet.tcp, length, ipv4_pseudo_sum(packet.ipv4, kIpProtocolTcp, length)));
}

void ipv4_update_tcp_checksums(ParsedPacket& packet) noexcept {
  ipv4_update_tcp_checksum(packet);
  ipv4_update_header_checksum(packet);
}

void ipv4_update_udp_checksum(ParsedPacket& packet) noexcept {
  if (packet.ipv4 == nullptr || packet.udp == nullptr) return;
  const std::size_t length = packet.length - offset_of(packet, packet.udp);
  write16(packet.udp + 6, 0);
  store_checksum(packet.udp + 6,
                 udp_wire_checksum(internet_checksum(
                     packet.udp, length, ipv4_pseudo_sum(packet.ipv4, kIpProtocolUdp, length))));
}

void ipv6_update_tcp_checksum(ParsedPacket& packet) noexcept {
  if (packet.ipv6 == nullptr || packet.tcp == nullptr) return;
  const std::size_t length = ipv6_upper_layer_length(packet);
  write16(packet.tcp + 16, 0);
  store_checksum(
      packet.tcp + 16,
      internet_checksum(packet.tcp, length, ipv6_pseudo_sum(packet.ipv6, kIpProtocolTcp, length)));
}

void ipv6_update_udp_checksum(ParsedPacket& packet) noexcept {
  if (packet.ipv6 == nullptr || packet.udp == nullptr) return;
  const std::size_t length = ipv6_upper_layer_length(packet);
  write16(packet.udp + 6, 0);
  store_checksum(packet.udp + 6,
                 udp_wire_checksum(internet_checksum(
                     packet.udp, length, ipv6_pseudo_sum(packet.ipv6, kIpProtocolUdp, length))));
}

void update_transport_checksum(ParsedPacket& packet) noexcept {
  if (packet.ipv4 != nullptr) {
    if (packet.tcp != nullptr) ipv4_update_tcp_checksum(packet);
    if (packet.udp != nullptr) ipv4_update_udp_checksum(packet);
  } else if (packet.ipv6 != nullptr) {
    if (packet.tcp != nullptr) ipv6_update_tcp_checksum(packet);
    if (packet.udp != nullptr) ipv6_update_udp_checksum(packet);
  }
}

uint64_t ipv4_udp_pseudo_header_sum(const uint8_t* ip, uint16_t udp_length) noexcept {
  return add_words(0, ip + 12, 8) + ip[9] + udp_length;
}

void udp_update_checksum(uint64_t partial_sum, uint8_t* udp, std::size_t length) noexcept {
  write16(udp + 6, 0);
  store_checksum(udp + 6, udp_wire_checksum(internet_checksum(udp, length, partial_sum)));
}

std::string format_mac_address(const MacAddress& mac) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(17);
  for (std::size_t i = 0; i < mac.size(); ++i) {
    if (i != 0) text.push_back(':');
    text.push_back(kDigits[mac[i] >> 4]);
    text.push_back(kDigits[mac[i] & 0x0F]);
  }
  return text;
}

bool is_mac_address_set(const MacAddress& mac) noexcept {
  return std::any_of(mac.begin(), mac.end(), [](uint8_t b) { return b != 0; });
}

bool parse_mac_address(std::string_view text, MacAddress& out) {
  std::size_t parts = 1;
  for (char c : text) parts += c == ':' ? 1 : 0;
  if (parts != out.size()) return false;
  std::size_t index = 0;
  std::size_t start = 0;
  while (index < out.size()) {
    const std::size_t end = std::min(text.find(':', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    unsigned long long value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return false;
    out[index++] = static_cast<uint8_t>(value);
    start = end + 1;
  }
  return true;
}
