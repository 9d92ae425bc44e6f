// Feeds arbitrary bytes to the builds of a range set from an element's packed bytes, as a
// datacenter's read hands them its two packed lists: the first two bytes give the length of the
// prefix lengths' payload, which follows them, and the networks' payload is the rest. Every build
// this CPU has must leave the lists alike, untouched, or build exactly the set (and bounds) that
// the list build makes of the decoded lists; anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "libvelquor/network_map/ip_range_set.h"

namespace {

using PackedBuild = bool (*)(std::span<const uint8_t>, std::span<const uint8_t>, uint32_t&,
                             uint32_t&, libvelquor::IpRangeSet&, libvelquor::IpRangeArena*);

// The elements of a packed list as the generated parser keeps them: the low 32 bits of each
// varint, an element cut by the payload's end with the bits it has.
std::vector<uint32_t> decoded(std::span<const uint8_t> payload) {
  std::vector<uint32_t> values;
  std::size_t at = 0;
  while (at < payload.size()) {
    uint64_t value = 0;
    unsigned shift = 0;
    uint8_t byte = 0;
    do {
      byte = payload[at++];
      if (shift < 64) value |= uint64_t{byte & 0x7Fu} << shift;
      shift += 7;
    } while ((byte & 0x80) != 0 && at < payload.size());
    values.push_back(static_cast<uint32_t>(value));
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t rest = size - 2;
  const std::size_t prefix_length = (data[0] | std::size_t{data[1]} << 8) % (rest + 1);
  const std::span<const uint8_t> prefixes(data + 2, prefix_length);
  const std::span<const uint8_t> networks(data + 2 + prefix_length, rest - prefix_length);

  std::vector<PackedBuild> builds = {libvelquor::build_ip_range_set_from_packed,
                                     libvelquor::build_ip_range_set_from_packed_plain};
  if (libvelquor::packed_ranges_vector_available()) {
    builds.push_back(libvelquor::build_ip_range_set_from_packed_vector);
  }
  if (libvelquor::packed_ranges_avx2_available()) {
    builds.push_back(libvelquor::build_ip_range_set_from_packed_avx2);
  }

  uint32_t list_lower = 0, list_upper = 0;
  libvelquor::IpRangeSet from_lists;
  const bool lists_build = libvelquor::build_ip_range_set(decoded(networks), decoded(prefixes),
                                                          list_lower, list_upper, from_lists) == 0;
  int taken = -1;
  for (const PackedBuild build : builds) {
    libvelquor::IpRangeArena arena;
    libvelquor::IpRangeSet set;
    uint32_t lower = 7, upper = 9;
    const bool built = build(networks, prefixes, lower, upper, set, &arena);
    if (taken != -1 && built != (taken == 1)) std::abort();  // the builds disagree
    taken = built;
    if (!built) {
      if (!set.empty() || lower != 7 || upper != 9) std::abort();
      continue;
    }
    if (!lists_build || !(set == from_lists) || lower != list_lower || upper != list_upper) {
      std::abort();
    }
    (void)set.owns(0x0A000001u);
  }
  return 0;
}
