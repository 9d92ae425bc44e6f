/*
 * Keeps track of fragmented IPv4 datagrams in two independent ways that share a key type.
 * FragmentGroups stores no payload: it remembers the flow learnt from a first fragment and counts
 * bytes until the datagram has passed. UdpReassembly holds copies of the fragments, sorted and
 * free of overlaps, until they cover the datagram without a gap, then hands out a pointer into its
 * own map; the user erases the entry when done. Both limit their maps by age and number, take the
 * time from the clock function given to them, and do no locking.
 */
#include "client/capture/udp_reassembly.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <cstring>

#include "client/netbase/packet_headers.h"
#include "client/platform/frame_ring.h"

namespace {

// The largest UDP datagram an IPv4 packet can carry.
constexpr std::uint32_t kMaxDatagramBytes = 65535 - 20;

std::uint32_t raw32(const std::uint8_t* p) {
  std::uint32_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

}  // namespace

std::size_t FragmentKeyHash::operator()(const FragmentKey& key) const noexcept {
  std::size_t seed = 0;
  boost::hash_combine(seed, key.source);
  boost::hash_combine(seed, key.destination);
  boost::hash_combine(seed, key.identification);
  boost::hash_combine(seed, key.protocol);
  return seed;
}

FragmentKey fragment_key(const ParsedPacket& packet) {
  FragmentKey key;
  key.source = raw32(packet.ipv4 + 12);
  key.destination = raw32(packet.ipv4 + 16);
  key.identification = ipv4_identification(packet.ipv4);
  key.protocol = packet.ipv4[9];
  return key;
}

FragmentGroups::FragmentGroups(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

void FragmentGroups::add(const FragmentKey& key, const ConnectionInfo& flow,
                         std::uint32_t length) {
  const Clock::time_point now = now_();
  // Replacing a known key does not grow the map, so room is made only for a new one.
  if (groups_.size() >= kMaxGroups && !groups_.contains(key)) purge(now);
  groups_.insert_or_assign(key, Group{flow, now, length, 0});
}

bool FragmentGroups::passed(const FragmentKey& key, std::uint32_t offset, std::uint32_t length,
                            bool more) {
  const auto found = groups_.find(key);
  if (found == groups_.end()) return false;
  Group& group = found->second;
  group.received += length;
  // The last fragment alone reveals the size. After a first fragment of 1480 bytes, a last one of
  // 520 at offset 1480 makes both total and received 2000, and the group ends. Should the last
  // overtake a middle one, received stays short and the group waits.
  if (!more) group.total = offset + length;
  if (group.total == 0 || group.received < group.total) return false;
  groups_.erase(found);
  return true;
}

const ConnectionInfo* FragmentGroups::find(const FragmentKey& key) {
  const auto found = groups_.find(key);
  if (found == groups_.end()) return nullptr;
  // purge() runs only when the map is full, so an expired group can still be here and is dropped
  // on sight.
  if (now_() - found->second.created >= kLifetime) {
    groups_.erase(found);
    return nullptr;
  }
  return &found->second.flow;
}

void FragmentGroups::erase(const FragmentKey& key) { groups_.erase(key); }

void FragmentGroups::purge(Clock::time_point now) {
  std::erase_if(groups_, [&](const auto& entry) { return now - entry.second.created >= kLifetime; });
  if (groups_.size() < kMaxGroups) return;
  // All still young: the oldest makes room.
  const auto oldest = std::min_element(groups_.begin(), groups_.end(), [](const auto& a,
                                                                          const auto& b) {
    return a.second.created < b.second.created;
  });
  groups_.erase(oldest);
}

UdpReassembly::UdpReassembly(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

UdpReassembly::Result UdpReassembly::add(const DivertFrame& frame, const ParsedPacket& packet,
                                         const ConnectionInfo& flow, Datagram*& complete) {
  complete = nullptr;
  const Clock::time_point now = now_();
  const FragmentKey key = fragment_key(packet);
  // Comes before the entry is looked up, since purging may erase entries and could leave `found`
  // dangling. An expired datagram with the same key also starts anew this way.
  purge(now);

  const std::size_t header_length = ipv4_header_length(packet.ipv4);
  const std::uint32_t offset = ipv4_fragment_offset(packet.ipv4);
  const std::uint32_t length = static_cast<std::uint32_t>(packet.length - header_length);
  const bool more = ipv4_more_fragments(packet.ipv4) != 0;

  const auto emplaced = datagrams_.try_emplace(key);
  const auto found = emplaced.first;
  const bool inserted = emplaced.second;
  Datagram& datagram = found->second;
  if (inserted) {
    // Later fragments do not renew this, so the lifetime runs from the first arrival.
    datagram.created = now;
    datagram.flow = flow;
  }
  // Only the fragment at offset 0 carries the ports, so its flow replaces one given with an
  // earlier arrival.
  if (offset == 0) datagram.flow = flow;

  const auto discard = [&] {
    datagrams_.erase(found);
    return Result::discarded;
  };
  const std::uint32_t end = offset + length;
  // Offsets count in units of 8 bytes, so a fragment with more to follow must be a multiple of 8
  // long, such as 1480. The limit of 65515 also lets offset and length fit the 16-bit fields
  // below.
  if (length == 0 || end > kMaxDatagramBytes || (more && length % 8 != 0)) return discard();
  for (const Fragment& other : datagram.fragments) {
    const std::uint32_t other_end = other.offset + other.length;
    // Ranges are half-open: 0 to 1480 and 1480 to 2960 only touch, while 1472 to 2952 would
    // overlap the first.
    if (offset < other_end && other.offset < end) {
      // A repeat of a fragment we hold changes nothing; any other overlap is not trusted.
      if (other.offset == offset && other.length == length) return Result::held;
      return discard();
    }
  }
  if (!more) {
    if (datagram.total_length != 0 && datagram.total_length != end) return discard();
    datagram.total_length = end;
  }
  if (datagram.total_length != 0) {
    for (const Fragment& other : datagram.fragments) {
      if (other.offset + other.length > datagram.total_length) return discard();
    }
    if (end > datagram.total_length) return discard();
  }
  if (datagram.fragments.size() >= kMaxFragments) return discard();

  Fragment fragment;
  fragment.offset = static_cast<std::uint16_t>(offset);
  fragment.length = static_cast<std::uint16_t>(length);
  fragment.frame = clone_frame(frame);
  // Keeps the list in offset order, which finished() and the later sending of the fragments rely
  // on.
  const auto at = std::upper_bound(
      datagram.fragments.begin(), datagram.fragments.end(), offset,
      [](std::uint32_t value, const Fragment& f) { return value < f.offset; });
  datagram.fragments.insert(at, std::move(fragment));

  if (!finished(datagram)) return Result::held;
  // The UDP length must say what the fragments hold, or the checksum would cover other bytes.
  if (datagram.bytes.size() < 8 ||
      static_cast<std::uint32_t>(datagram.bytes[4] << 8 | datagram.bytes[5]) !=
          datagram.total_length) {
    return discard();
  }
  complete = &datagram;
  return Result::complete;
}

bool UdpReassembly::finished(Datagram& datagram) {
  if (datagram.total_length == 0) return false;
  std::uint32_t covered = 0;
  for (const Fragment& fragment : datagram.fragments) {
    // With order kept and overlaps refused, a start other than the bytes covered so far can only
    // be a gap.
    if (fragment.offset != covered) return false;
    covered += fragment.length;
  }
  if (covered != datagram.total_length) return false;
  datagram.bytes.resize(datagram.total_length);
  for (const Fragment& fragment : datagram.fragments) {
    const std::uint8_t* ip = fragment.frame->data + kEthernetHeaderLength;
    // Read for each fragment, as IP options may make the headers differ in length.
    const std::size_t header_length = ipv4_header_length(ip);
    std::memcpy(datagram.bytes.data() + fragment.offset, ip + header_length, fragment.length);
  }
  return true;
}

void UdpReassembly::erase(const FragmentKey& key) { datagrams_.erase(key); }

void UdpReassembly::purge(Clock::time_point now) {
  std::erase_if(datagrams_,
                [&](const auto& entry) { return now - entry.second.created >= kLifetime; });
  if (datagrams_.size() < kMaxDatagrams) return;
  // All still young: the oldest makes room.
  const auto oldest = std::min_element(
      datagrams_.begin(), datagrams_.end(),
      [](const auto& a, const auto& b) { return a.second.created < b.second.created; });
  datagrams_.erase(oldest);
}
