// Any bytes as an Ethernet frame through the packet-filter driver's tables as the capture installs
// them: nothing crashes, every byte the table reads lies within the frame's IP packet (IPv4 total
// length, IPv6 40 + payload length; ASan watches the rest of the frame, and the frame cut after
// its packet gets the same verdicts), and where the capture's own parser finds a TCP or UDP
// header, the table sees its protocol and ports.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "client/capture/static_filter_table.h"
#include "client/netbase/packet_headers.h"
#include "client/platform/packet_filter_table.h"

namespace {

// Where the frame's IP packet ends: the bytes the table may read. A header too short to say its
// length is read as far as the frame goes.
std::size_t packet_end(const std::uint8_t* frame, std::size_t size) {
  if (size < kEthernetHeaderLength) return size;
  const std::uint16_t type = read_be16(frame + 12);
  const std::uint8_t* ip = frame + kEthernetHeaderLength;
  const std::size_t available = size - kEthernetHeaderLength;
  std::size_t length = 0;
  if (type == 0x0800 && available >= 4) {
    // The first four bytes say the version, header length and total length.
    length = std::max<std::size_t>(read_be16(ip + 2), 4);
  } else if (type == 0x86dd && available >= kIpv6HeaderLength) {
    length = kIpv6HeaderLength + read_be16(ip + 4);
  } else if (type == 0x0800 || type == 0x86dd) {
    return size;
  }
  return std::min(size, kEthernetHeaderLength + length);
}

// The tables the capture installs: with the DNS override and the entries of every DNS query, and
// the plainest one.
std::vector<PacketFilterTable> program_tables() {
  PacketFilterTable full = build_static_filter_table(true, true);
  add_dns_query_entries(full);
  return {full, build_static_filter_table(false, false)};
}

bool same_facts(const std::optional<FilterFrameFacts>& a,
                const std::optional<FilterFrameFacts>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->version == b->version && a->protocol == b->protocol &&
         a->source_port == b->source_port && a->destination_port == b->destination_port;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<PacketFilterTable> tables = program_tables();
  // The frame in a buffer of its own size, the bytes after its IP packet poisoned.
  std::unique_ptr<std::uint8_t[]> frame(new std::uint8_t[size == 0 ? 1 : size]);
  if (size != 0) std::memcpy(frame.get(), data, size);
  const std::size_t end = packet_end(frame.get(), size);
  ASAN_POISON_MEMORY_REGION(frame.get() + end, size - end);
  const std::span<const std::uint8_t> whole(frame.get(), size);
  const std::span<const std::uint8_t> cut(frame.get(), end);

  const std::optional<FilterFrameFacts> facts = read_filter_frame_facts(whole);
  if (!same_facts(facts, read_filter_frame_facts(cut))) __builtin_trap();
  for (const PacketFilterTable& table : tables) {
    for (const std::uint32_t direction : {kFilterOutbound, kFilterInbound}) {
      if (evaluate_filter_table(table, whole, direction) !=
          evaluate_filter_table(table, cut, direction)) {
        __builtin_trap();
      }
    }
  }
  if (facts) {
    const std::size_t address = facts->version == FilterIpVersion::ipv4 ? 4 : 16;
    const std::uint8_t* first = frame.get() + kEthernetHeaderLength;
    if (facts->source < first || facts->source + address > frame.get() + end ||
        facts->destination < first || facts->destination + address > frame.get() + end) {
      __builtin_trap();
    }
  }
  ASAN_UNPOISON_MEMORY_REGION(frame.get() + end, size - end);

  // The parser's view of the same packet, where the frame's type names the packet's version.
  if (size <= kEthernetHeaderLength) return 0;
  std::vector<std::uint8_t> packet(frame.get() + kEthernetHeaderLength, frame.get() + size);
  ParsedPacket parsed;
  if (!parse_ip_packet(packet.data(), packet.size(), parsed)) return 0;
  const std::uint16_t type = read_be16(frame.get() + 12);
  if ((type == 0x0800) != (parsed.ipv4 != nullptr) || (type == 0x86dd) != (parsed.ipv6 != nullptr))
    return 0;
  const std::uint8_t* transport = parsed.tcp ? parsed.tcp : parsed.udp;
  if (!transport) return 0;
  if (!facts || facts->protocol != parsed.protocol || facts->source_port != read_be16(transport) ||
      facts->destination_port != read_be16(transport + 2)) {
    __builtin_trap();
  }
  return 0;
}
