// Any bytes as an IP packet: the parsed view and every length stay inside the packet, and the
// checksum helpers touch nothing past it (ASan watches the copy's end).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "client/netbase/connection_info.h"
#include "client/netbase/packet_headers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The heap copy ends where the input does, so a read one byte past a non-empty packet is caught.
  // It is also writable, which the input is not.
  std::unique_ptr<uint8_t[]> copy(new uint8_t[size == 0 ? 1 : size]);
  if (size != 0) std::memcpy(copy.get(), data, size);
  ParsedPacket packet;
  if (!parse_ip_packet(copy.get(), size, packet)) return 0;
  const uint8_t* end = packet.data + packet.length;
  // The checks below measure against end, which comes from packet.length, so that length is itself
  // held to the real buffer.
  if (packet.length > size) __builtin_trap();
  // 20 bytes is a TCP header without options and 8 a whole UDP header.
  if (packet.tcp != nullptr && packet.tcp + 20 > end) __builtin_trap();
  if (packet.udp != nullptr && packet.udp + 8 > end) __builtin_trap();
  if (packet.udp != nullptr && packet.udp + 8 + udp_payload_length(packet) > end) __builtin_trap();
  if (packet.tcp != nullptr && tcp_payload_length(packet) > packet.length) __builtin_trap();
  if (ipv4_payload_length(packet) > packet.length) __builtin_trap();
  if (ipv6_upper_layer_length(packet) > packet.length) __builtin_trap();
  if (packet.ipv6 != nullptr) {
    const UpperLayer upper = ipv6_find_upper_layer(packet.ipv6, packet.length);
    // Four bytes hold the source and destination ports, which TCP and UDP both put first.
    if (upper.header != nullptr && (upper.header < packet.data || upper.header + 4 > end)) {
      __builtin_trap();
    }
  }
  const ConnectionInfo outbound(packet.protocol, packet, PacketDirection::outbound);
  const ConnectionInfo inbound(packet.protocol, packet, PacketDirection::inbound);
  (void)outbound.to_string();
  (void)connection_info_hash(inbound);
  // These work on the packet in place, so they come after the checks.
  update_transport_checksum(packet);
  ipv4_update_header_checksum(packet);
  swap_ip_addresses(packet);
  return 0;
}
