/*
 * Writes Ethernet frames from a description and reads them back with arithmetic of its own,
 * keeping numbers in network byte order. One parser finds the IP header, the transport header and
 * the end of the packet, and the reading, splitting and checking functions start from its answer,
 * so a frame it refuses is refused by them too. Checksums pass through two steps: a running sum
 * over one or more pieces, then a fold and complement. Building stores that result in the header,
 * while checking sums the same bytes with the stored checksum included and expects zero.
 */
#include "tests/support/test_frames.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

namespace testframes {
namespace {

// The high byte goes first whatever the machine's own byte order: 0x0800 is stored as 08 00.
void put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 8);
  p[1] = static_cast<std::uint8_t>(v);
}
void put32(std::uint8_t* p, std::uint32_t v) {
  put16(p, static_cast<std::uint16_t>(v >> 16));
  put16(p + 2, static_cast<std::uint16_t>(v));
}
std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }
std::uint32_t get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(get16(p)) << 16 | get16(p + 2);
}

// Plain ones'-complement sum, one byte pair at a time.
std::uint32_t add(std::uint32_t sum, const std::uint8_t* data, std::size_t size) {
  // The sum is left unfolded so that pieces can be chained, which needs each piece but the last to
  // have an even size. An odd last byte counts as the high half of a pair padded with zero: 01 02
  // 03 gives 0x0102 + 0x0300 = 0x0402.
  for (std::size_t i = 0; i + 1 < size; i += 2) sum += get16(data + i);
  if (size % 2) sum += static_cast<std::uint32_t>(data[size - 1]) << 8;
  return sum;
}
// Carries are folded back until none is left, since one fold can make another: 0x1ffff becomes
// 0x10000, then 1, and the result is 0xfffe. Over data that already holds its right checksum the
// result is 0.
std::uint16_t finish(std::uint32_t sum) {
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum);
}

std::uint32_t pseudo_sum(bool ipv6, const std::uint8_t* source, const std::uint8_t* destination,
                         std::uint8_t protocol, std::uint32_t length) {
  // The zero padding of either pseudo header adds nothing to a sum, so one function serves both
  // families. The length is added in two halves because IPv6 gives it 32 bits.
  const std::size_t size = ipv6 ? 16 : 4;
  std::uint32_t sum = add(0, source, size);
  sum = add(sum, destination, size);
  sum += protocol;
  sum += length >> 16;
  sum += length & 0xffff;
  return sum;
}

std::string address_text(bool ipv6, const std::uint8_t* bytes) {
  char text[INET6_ADDRSTRLEN];
  ::inet_ntop(ipv6 ? AF_INET6 : AF_INET, bytes, text, sizeof text);
  return text;
}

// Offsets of the parts of a frame.
struct Layout {
  bool ipv6 = false;
  std::size_t ip = 14;
  std::size_t ip_header = 0;
  std::size_t transport = 0;  // 0 when the frame carries none (a later fragment)
  std::size_t end = 0;        // end of the IP packet
  std::uint8_t protocol = 0;
};

// Gives nothing for a frame that is too short, is neither IPv4 nor IPv6, or whose IP length runs
// past its bytes. Bytes after the IP packet, such as Ethernet padding, are accepted but stay
// outside `end`.
std::optional<Layout> layout(std::span<const std::uint8_t> frame) {
  if (frame.size() < 14) return std::nullopt;
  Layout l;
  const std::uint16_t type = get16(frame.data() + 12);
  const std::uint8_t* ip = frame.data() + 14;
  if (type == 0x0800) {
    if (frame.size() < 34) return std::nullopt;
    // The low four bits count 32-bit words: 0x45 gives 5 * 4 = 20 bytes.
    l.ip_header = (ip[0] & 0x0f) * 4u;
    l.end = 14u + get16(ip + 2);
    l.protocol = ip[9];
    if (l.end > frame.size() || l.ip_header < 20) return std::nullopt;
    // Only a nonzero offset means there is no transport header. The first fragment has offset 0
    // and still carries it, even with its more-fragments bit set.
    l.transport = (get16(ip + 6) & 0x1fff) ? 0 : 14 + l.ip_header;
    return l;
  }
  if (type == 0x86dd) {
    if (frame.size() < 54) return std::nullopt;
    l.ipv6 = true;
    l.ip_header = 40;
    // IPv6's length field leaves out its fixed 40-byte header but counts the extension headers,
    // unlike the IPv4 total length.
    l.end = 54u + get16(ip + 4);
    if (l.end > frame.size()) return std::nullopt;
    std::uint8_t next = ip[6];
    std::size_t at = 54;
    // Each extension header names the next one in its first byte and gives its size in the second,
    // in units of eight bytes beyond the first eight, so 0 means 8 bytes and 1 means 16. The walk
    // stops at any other value, which is then reported as the protocol.
    while ((next == 0 || next == 43 || next == 60) && at + 8 <= l.end) {
      next = frame[at];
      at += (frame[at + 1] + 1u) * 8u;
    }
    l.protocol = next;
    l.transport = at;
    return l;
  }
  return std::nullopt;
}

}  // namespace

Frame build(const FrameSpec& spec) {
  // The source alone decides the family; a destination of the other family fails to parse below
  // and throws.
  const bool ipv6 = spec.source.find(':') != std::string::npos;
  std::uint8_t source[16];
  std::uint8_t destination[16];
  if (::inet_pton(ipv6 ? AF_INET6 : AF_INET, spec.source.c_str(), source) != 1 ||
      ::inet_pton(ipv6 ? AF_INET6 : AF_INET, spec.destination.c_str(), destination) != 1) {
    throw std::invalid_argument("bad address in frame spec");
  }
  std::vector<std::uint8_t> transport;
  if (spec.protocol == 6) {
    // Padded in a copy because the TCP header length is counted in 32-bit words. Its field has
    // four bits, so at most 40 bytes of options fit.
    std::vector<std::uint8_t> options = spec.tcp_options;
    while (options.size() % 4) options.push_back(0);
    transport.resize(20 + options.size());
    put16(&transport[0], spec.source_port);
    put16(&transport[2], spec.destination_port);
    put32(&transport[4], spec.sequence);
    put32(&transport[8], spec.acknowledgement);
    // With four bytes of options the header is 24 bytes, 6 words, and the byte becomes 0x60.
    transport[12] = static_cast<std::uint8_t>((transport.size() / 4) << 4);
    transport[13] = static_cast<std::uint8_t>(spec.tcp_flags);
    put16(&transport[14], spec.window);
    std::copy(options.begin(), options.end(), transport.begin() + 20);
  } else if (spec.protocol == 17) {
    transport.resize(8);
    put16(&transport[0], spec.source_port);
    put16(&transport[2], spec.destination_port);
    put16(&transport[4], static_cast<std::uint16_t>(8 + spec.payload.size()));
  }
  transport.insert(transport.end(), spec.payload.begin(), spec.payload.end());
  const std::size_t extensions = spec.ipv6_extensions.size() * 8;
  const std::size_t ip_header = ipv6 ? 40 + extensions : 20;
  // The frame starts zeroed, so both checksum fields are zero while their sums are taken and
  // fields not set here stay zero.
  Frame frame(14 + ip_header + transport.size());
  std::copy(spec.destination_mac.begin(), spec.destination_mac.end(), frame.begin());
  std::copy(spec.source_mac.begin(), spec.source_mac.end(), frame.begin() + 6);
  put16(&frame[12], ipv6 ? 0x86dd : 0x0800);
  std::uint8_t* ip = &frame[14];
  if (ipv6) {
    ip[0] = 0x60;
    put16(ip + 4, static_cast<std::uint16_t>(extensions + transport.size()));
    // The protocol moves to the end of the chain: with extensions {0, 60} and UDP, the IP header
    // says 0, the first extension 60 and the second 17.
    ip[6] = spec.ipv6_extensions.empty() ? spec.protocol : spec.ipv6_extensions.front();
    ip[7] = spec.ttl;
    std::memcpy(ip + 8, source, 16);
    std::memcpy(ip + 24, destination, 16);
    for (std::size_t i = 0; i < spec.ipv6_extensions.size(); ++i) {
      std::uint8_t* ext = ip + 40 + i * 8;
      ext[0] = i + 1 < spec.ipv6_extensions.size() ? spec.ipv6_extensions[i + 1] : spec.protocol;
      ext[1] = 0;
      ext[2] = 1;  // a PadN option filling the header
      ext[3] = 4;
    }
  } else {
    ip[0] = 0x45;
    put16(ip + 2, static_cast<std::uint16_t>(20 + transport.size()));
    put16(ip + 4, spec.identification);
    ip[8] = spec.ttl;
    ip[9] = spec.protocol;
    std::memcpy(ip + 12, source, 4);
    std::memcpy(ip + 16, destination, 4);
    put16(ip + 10, finish(add(0, ip, 20)));
  }
  std::uint8_t* t = ip + ip_header;
  std::copy(transport.begin(), transport.end(), t);
  if (spec.protocol == 6 || spec.protocol == 17) {
    const std::size_t at = spec.protocol == 6 ? 16 : 6;
    std::uint16_t sum = finish(add(pseudo_sum(ipv6, source, destination, spec.protocol,
                                              static_cast<std::uint32_t>(transport.size())),
                                   t, transport.size()));
    // In UDP a checksum of zero means that none was made, so a computed zero is sent as 0xffff,
    // which has the same value in ones'-complement arithmetic.
    if (spec.protocol == 17 && sum == 0) sum = 0xffff;
    put16(t + at, sum);
  }
  return frame;
}

std::vector<Frame> fragment_ipv4(const Frame& frame, std::size_t fragment_payload) {
  const auto l = layout(frame);
  // Offsets are stored in units of eight bytes, so a size that is no multiple of 8 could not be
  // expressed.
  if (!l || l->ipv6 || fragment_payload % 8) throw std::invalid_argument("cannot fragment");
  const std::size_t data_start = 14 + l->ip_header;
  // Everything after the IP header is split, the transport header included. A UDP payload of 1000
  // bytes makes 1008, which at 400 a fragment gives 400, 400 and 208 bytes with stored offsets 0,
  // 50 and 100.
  const std::size_t data_size = l->end - data_start;
  std::vector<Frame> fragments;
  for (std::size_t offset = 0; offset < data_size; offset += fragment_payload) {
    const std::size_t size = std::min(fragment_payload, data_size - offset);
    Frame fragment(frame.begin(), frame.begin() + static_cast<long>(data_start));
    fragment.insert(fragment.end(), frame.begin() + static_cast<long>(data_start + offset),
                    frame.begin() + static_cast<long>(data_start + offset + size));
    std::uint8_t* ip = &fragment[14];
    put16(ip + 2, static_cast<std::uint16_t>(l->ip_header + size));
    const bool more = offset + size < data_size;
    put16(ip + 6, static_cast<std::uint16_t>((more ? 0x2000 : 0) | (offset / 8)));
    // The copied header still holds the whole frame's checksum, which must be cleared before the
    // new sum.
    put16(ip + 10, 0);
    put16(ip + 10, finish(add(0, ip, l->ip_header)));
    fragments.push_back(std::move(fragment));
  }
  return fragments;
}

std::optional<FrameView> read(std::span<const std::uint8_t> frame) {
  const auto l = layout(frame);
  if (!l) return std::nullopt;
  FrameView v;
  v.ether_type = get16(frame.data() + 12);
  std::copy(frame.begin(), frame.begin() + 6, v.destination_mac.begin());
  std::copy(frame.begin() + 6, frame.begin() + 12, v.source_mac.begin());
  v.ipv6 = l->ipv6;
  const std::uint8_t* ip = frame.data() + 14;
  v.source = address_text(l->ipv6, ip + (l->ipv6 ? 8 : 12));
  v.destination = address_text(l->ipv6, ip + (l->ipv6 ? 24 : 16));
  v.protocol = l->protocol;
  if (!l->ipv6) {
    v.identification = get16(ip + 4);
    v.fragment_offset = static_cast<std::uint16_t>((get16(ip + 6) & 0x1fff) * 8);
    v.more_fragments = get16(ip + 6) & 0x2000;
  }
  // Stays here for a later fragment, another protocol or a transport header cut short; the ports
  // then remain 0.
  std::size_t payload = l->transport ? l->transport : 14 + l->ip_header;
  if (l->transport && l->protocol == 6 && l->transport + 20 <= l->end) {
    const std::uint8_t* t = frame.data() + l->transport;
    v.source_port = get16(t);
    v.destination_port = get16(t + 2);
    v.sequence = get32(t + 4);
    v.acknowledgement = get32(t + 8);
    v.tcp_flags = t[13];
    payload = l->transport + (t[12] >> 4) * 4u;
  } else if (l->transport && l->protocol == 17 && l->transport + 8 <= l->end) {
    const std::uint8_t* t = frame.data() + l->transport;
    v.source_port = get16(t);
    v.destination_port = get16(t + 2);
    v.udp_length = get16(t + 4);
    payload = l->transport + 8;
  }
  if (payload <= l->end)
    v.payload.assign(frame.begin() + static_cast<long>(payload),
                     frame.begin() + static_cast<long>(l->end));
  return v;
}

bool checksums_valid(std::span<const std::uint8_t> frame) {
  const auto l = layout(frame);
  if (!l || !l->transport) return false;
  const std::uint8_t* ip = frame.data() + 14;
  if (!l->ipv6 && finish(add(0, ip, l->ip_header)) != 0) return false;
  // Other protocols have no transport checksum looked at here, so a right IP header is enough.
  if (l->protocol != 6 && l->protocol != 17) return true;
  const std::size_t length = l->end - l->transport;
  if (l->protocol == 17 && (length < 8 || get16(frame.data() + l->transport + 4) != length)) {
    return false;
  }
  const std::uint8_t* source = ip + (l->ipv6 ? 8 : 12);
  const std::uint8_t* destination = ip + (l->ipv6 ? 24 : 16);
  return finish(add(pseudo_sum(l->ipv6, source, destination, l->protocol,
                               static_cast<std::uint32_t>(length)),
                    frame.data() + l->transport, length)) == 0;
}

bool reassembled_udp_valid(const std::vector<Frame>& fragments,
                           std::vector<std::uint8_t>* payload) {
  // Keyed by byte offset, so the fragments sort themselves; of two with the same offset the later
  // in the list replaces the earlier.
  std::map<std::size_t, std::vector<std::uint8_t>> parts;
  const std::uint8_t* addresses = nullptr;
  for (const Frame& fragment : fragments) {
    const auto l = layout(fragment);
    if (!l || l->ipv6 || l->protocol != 17) return false;
    const std::uint8_t* ip = fragment.data() + 14;
    if (finish(add(0, ip, l->ip_header)) != 0) return false;
    const std::size_t offset = (get16(ip + 6) & 0x1fff) * 8u;
    if (offset == 0) addresses = ip + 12;
    parts[offset].assign(fragment.begin() + 14 + static_cast<long>(l->ip_header),
                         fragment.begin() + static_cast<long>(l->end));
  }
  std::vector<std::uint8_t> datagram;
  for (const auto& [offset, bytes] : parts) {
    // A gap or an overlap ends it: after 400 bytes the next part must start at 400.
    if (offset != datagram.size()) return false;
    datagram.insert(datagram.end(), bytes.begin(), bytes.end());
  }
  // The more-fragments bits are not consulted; a lost last fragment shows as a UDP length greater
  // than the bytes gathered.
  if (!addresses || datagram.size() < 8 || get16(&datagram[4]) != datagram.size()) return false;
  // Filled before the checksum is judged, so it can be set although the answer is false.
  if (payload) payload->assign(datagram.begin() + 8, datagram.end());
  return finish(add(pseudo_sum(false, addresses, addresses + 4, 17,
                               static_cast<std::uint32_t>(datagram.size())),
                    datagram.data(), datagram.size())) == 0;
}

}  // namespace testframes
