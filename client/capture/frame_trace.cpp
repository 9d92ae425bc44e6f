#include "client/capture/frame_trace.h"

#include <boost/format.hpp>

#include <cstdint>
#include <cstring>

#include "client/log/log.h"
#include "client/netbase/address_conversion.h"
#include "client/netbase/packet_headers.h"

namespace {

std::uint32_t read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(read_be16(p)) << 16 | read_be16(p + 2);
}
// A checksum field as it lies in memory, read as a number of this machine.
std::uint16_t raw16(const std::uint8_t* p) {
  std::uint16_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

std::string address_text(const ParsedPacket& packet, PacketEnd end) {
  return packet_address(packet, end).to_string();
}

std::string without_transport(const std::string& label, const ParsedPacket& packet) {
  if (packet.ipv4) {
    return (boost::format("[Proxy] %1%: SRC=%2%  DST=%3%  ID=%4%  FRAG=%5%  MF=%6%") % label %
            address_text(packet, PacketEnd::source) % address_text(packet, PacketEnd::destination) %
            ipv4_identification(packet.ipv4) % ipv4_fragment_offset(packet.ipv4) %
            int(ipv4_more_fragments(packet.ipv4)))
        .str();
  }
  return (boost::format("[Proxy] %1%: SRC=%2%  DST=%3%") % label %
          address_text(packet, PacketEnd::source) % address_text(packet, PacketEnd::destination))
      .str();
}

}  // namespace

std::string tcp_frame_text(const std::string& label, const ParsedPacket& packet) {
  const std::uint8_t* tcp = packet.tcp;
  if (!tcp) return without_transport(label, packet);
  static constexpr const char* kFlagNames[] = {"FIN", "SYN", "RST", "PSH", "ACK", "URG"};
  std::string flags;
  for (int bit = 0; bit < 6; ++bit) {
    if (tcp[13] & (1 << bit)) {
      if (!flags.empty()) flags += ' ';
      flags += kFlagNames[bit];
    }
  }
  const std::size_t header_length = static_cast<std::size_t>(tcp[12] >> 4) * 4;
  std::string options;
  if (header_length > 20) {
    options = "OPTIONS={ ";
    for (std::size_t i = 20; i < header_length; ++i) {
      options += (boost::format("%1$#x ") % unsigned(tcp[i])).str();
    }
    options += "}";
  }
  const unsigned source_port = read_be16(tcp);
  const unsigned destination_port = read_be16(tcp + 2);
  const std::uint32_t sequence = read32(tcp + 4);
  const std::uint32_t acknowledgement = read32(tcp + 8);
  const unsigned window = read_be16(tcp + 14);
  const unsigned checksum = raw16(tcp + 16);
  const std::string source = address_text(packet, PacketEnd::source);
  const std::string destination = address_text(packet, PacketEnd::destination);
  if (packet.ipv4) {
    const long payload =
        static_cast<long>(ipv4_total_length(packet.ipv4)) - 20 - static_cast<long>(header_length);
    if (ipv4_is_fragment(packet.ipv4)) {
      return (boost::format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  ID=%7%  FRAG=%8%  "
                            "MF=%9%  SEQ=%10%  ACK=%11%  WS=%12%  PS=%13%  CHK=%14%  %15%") %
              label % flags % source % source_port % destination % destination_port %
              ipv4_identification(packet.ipv4) % ipv4_fragment_offset(packet.ipv4) %
              int(ipv4_more_fragments(packet.ipv4)) % sequence % acknowledgement % window %
              payload % checksum % options)
          .str();
    }
    return (boost::format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  SEQ=%7%  ACK=%8%  "
                          "WS=%9%  PS=%10%  CHK=%11%  %12%") %
            label % flags % source % source_port % destination % destination_port % sequence %
            acknowledgement % window % payload % checksum % options)
        .str();
  }
  return (boost::format("[Proxy] %1%: [%2%] SRC=[%3%]:%4%  DST=[%5%]:%6%  SEQ=%7%  ACK=%8%  "
                        "WS=%9%  PS=%10%  CHK=%11%  %12%") %
          label % flags % source % source_port % destination % destination_port % sequence %
          acknowledgement % window % tcp_payload_length(packet) % checksum % options)
      .str();
}

std::string udp_frame_text(const std::string& label, const ParsedPacket& packet) {
  const std::uint8_t* udp = packet.udp;
  // A later fragment's first eight bytes are read as if they were the header all the same.
  if (!udp && packet.ipv4 && ipv4_is_fragment(packet.ipv4) &&
      ipv4_header_length(packet.ipv4) + 8 <= packet.length) {
    udp = packet.ipv4 + ipv4_header_length(packet.ipv4);
  }
  if (!udp) return without_transport(label, packet);
  const unsigned source_port = read_be16(udp);
  const unsigned destination_port = read_be16(udp + 2);
  const int length = read_be16(udp + 4);
  const int payload = length == 0 ? 0 : length - 8;
  const unsigned checksum = raw16(udp + 6);
  const std::string source = address_text(packet, PacketEnd::source);
  const std::string destination = address_text(packet, PacketEnd::destination);
  if (packet.ipv4 && ipv4_is_fragment(packet.ipv4)) {
    return (boost::format("[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  ID=%6%  FRAG=%7%  MF=%8%  "
                          "PS=%9%  CHK=%10%") %
            label % source % source_port % destination % destination_port %
            ipv4_identification(packet.ipv4) % ipv4_fragment_offset(packet.ipv4) %
            int(ipv4_more_fragments(packet.ipv4)) % payload % checksum)
        .str();
  }
  if (packet.ipv4) {
    return (boost::format("[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  PS=%6%  CHK=%7%") % label %
            source % source_port % destination % destination_port % payload % checksum)
        .str();
  }
  return (boost::format("[Proxy] %1%: SRC=[%2%]:%3%  DST=[%4%]:%5%  PS=%6%  CHK=%7%") % label %
          source % source_port % destination % destination_port % payload % checksum)
      .str();
}

void trace_tcp_frame(const std::string& label, const ParsedPacket& packet) {
  log_debug(tcp_frame_text(label, packet));
}

void trace_udp_frame(const std::string& label, const ParsedPacket& packet) {
  log_debug(udp_frame_text(label, packet));
}
