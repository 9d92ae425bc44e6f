#include "libvelquor/network_map/ip_range_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace libvelquor {

bool IpRangeCollector::grow(std::size_t count) noexcept {
  try {
    scratch_.resize(scratch_.size() + count, VELQUOR_IP_RANGE{0, 0});
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

namespace {

// Number of varints in a packed payload: the bytes without the continuation bit, counted eight
// bytes at a time.
std::size_t count_varints(const uint8_t* payload, uint32_t length) noexcept {
  std::size_t continuation = 0;
  uint32_t i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t word;
    std::memcpy(&word, payload + i, sizeof(word));
    // One bit per byte at bit 0 of each byte, then the sum of the eight bytes in the top byte.
    continuation += (((word >> 7) & 0x0101010101010101ull) * 0x0101010101010101ull) >> 56;
  }
  for (; i < length; ++i) continuation += payload[i] >> 7;
  return length - continuation;
}

// Reads one varint and keeps its low 32 bits: unrolled while ten bytes are surely there, else the
// bounds-checked reader. 92 when the varint does not end before `end`.
inline int read_varint32(const uint8_t** cursor, const uint8_t* end, uint32_t* value) noexcept {
  const uint8_t* p = *cursor;
  if (end - p < 10) return read_varint(cursor, end, value);
  uint32_t result = p[0];
  if (result < 0x80) {
    *cursor = p + 1;
    *value = result;
    return VELQUOR_E_SUCCESS;
  }
  result &= 0x7F;
  for (unsigned i = 1; i < 5; ++i) {
    const uint32_t byte = p[i];
    result |= (byte & 0x7F) << (7 * i);
    if (byte < 0x80) {
      *cursor = p + i + 1;
      *value = result;
      return VELQUOR_E_SUCCESS;
    }
  }
  // Bytes 6 to 10 only carry bits above the 32nd.
  for (unsigned i = 5; i < 10; ++i) {
    if (p[i] < 0x80) {
      *cursor = p + i + 1;
      *value = result;
      return VELQUOR_E_SUCCESS;
    }
  }
  // Longer than ten bytes: let the general reader decide.
  return read_varint(cursor, end, value);
}

}  // namespace

// Room is made only when the scratch space runs out (after the first few groups it rarely does),
// for the varints still in the payload.
int IpRangeCollector::add_packed_networks(const uint8_t* payload, uint32_t length) noexcept {
  const uint8_t* cursor = payload;
  const uint8_t* const end = payload + length;
  while (cursor < end) {
    uint32_t value = 0;
    if (const int code = read_varint32(&cursor, end, &value)) return code;
    if (network_position_ == scratch_.size() &&
        !grow(1 + count_varints(cursor, static_cast<uint32_t>(end - cursor)))) {
      return VELQUOR_E_NO_MEMORY;
    }
    scratch_[network_position_++].network = value;
  }
  return VELQUOR_E_SUCCESS;
}

int IpRangeCollector::add_packed_prefix_lengths(const uint8_t* payload, uint32_t length) noexcept {
  const uint8_t* cursor = payload;
  const uint8_t* const end = payload + length;
  while (cursor < end) {
    uint32_t value = 0;
    if (const int code = read_varint32(&cursor, end, &value)) return code;
    if (value > 32) return VELQUOR_E_BAD_IP_MASK_LENGTH;
    if (mask_position_ == scratch_.size() &&
        !grow(1 + count_varints(cursor, static_cast<uint32_t>(end - cursor)))) {
      return VELQUOR_E_NO_MEMORY;
    }
    ++prefix_counts_[value];
    scratch_[mask_position_++].mask = prefix_length_to_mask(value);
  }
  return VELQUOR_E_SUCCESS;
}

namespace {

// Prefix length of a prefix mask (countr_zero(0) is 32).
std::size_t prefix_length_of(uint32_t mask) noexcept {
  return 32 - static_cast<std::size_t>(std::countr_zero(mask));
}

// Any masks: sort the pairs by mask, then network, and cut them into buckets.
void build_by_sorting(VELQUOR_IP_RANGE* begin, VELQUOR_IP_RANGE* end, uint32_t& lower_bound,
                      uint32_t& upper_bound, std::vector<IpRangeBucket>& buckets) {
  std::sort(begin, end, [](const VELQUOR_IP_RANGE& a, const VELQUOR_IP_RANGE& b) {
    return a.mask != b.mask ? a.mask < b.mask : a.network < b.network;
  });
  std::size_t distinct_masks = 0;
  for (auto it = begin; it != end; ++it) {
    if (it == begin || it->mask != (it - 1)->mask) ++distinct_masks;
  }
  buckets.reserve(distinct_masks);
  for (auto it = begin; it != end;) {
    auto group_end = it;
    while (group_end != end && group_end->mask == it->mask) ++group_end;
    IpRangeBucket& bucket = buckets.emplace_back();
    bucket.mask = it->mask;
    bucket.networks.reserve(static_cast<std::size_t>(group_end - it));
    for (; it != group_end; ++it) {
      const uint32_t network = it->network & it->mask;
      bucket.networks.push_back(network);
      lower_bound = std::min(lower_bound, network);
      upper_bound = std::max(upper_bound, network | ~it->mask);
    }
  }
}

}  // namespace

void build_ip_range_set(std::vector<VELQUOR_IP_RANGE>& scratch, std::size_t pair_count,
                        uint32_t& lower_bound, uint32_t& upper_bound,
                        std::vector<IpRangeBucket>& buckets) {
  pair_count = std::min(pair_count, scratch.size());
  buckets.clear();
  lower_bound = 0xFFFFFFFFu;
  upper_bound = 0;
  build_by_sorting(scratch.data(), scratch.data() + pair_count, lower_bound, upper_bound, buckets);
}

void IpRangeCollector::build(uint32_t& lower_bound, uint32_t& upper_bound,
                             std::vector<IpRangeBucket>& buckets) {
  // The masks come from prefix lengths and take one of 33 values, counted as they arrived:
  // distribute the networks into their buckets in mask order and sort a bucket only when its
  // networks did not arrive in order. Same buckets as sorting all pairs by mask and network,
  // in linear time for the usual sorted lists.
  const std::size_t pairs = complete_pairs();
  std::array<uint32_t, 33> counts = prefix_counts_;
  for (std::size_t i = pairs; i < mask_position_; ++i) {
    --counts[prefix_length_of(scratch_[i].mask)];
  }
  std::size_t distinct_masks = 0;
  for (const uint32_t count : counts) distinct_masks += count != 0;
  buckets.clear();
  buckets.reserve(distinct_masks);
  std::array<uint32_t*, 33> next_slot{};
  for (uint32_t prefix = 0; prefix <= 32; ++prefix) {
    if (counts[prefix] == 0) continue;
    IpRangeBucket& bucket = buckets.emplace_back();
    bucket.mask = prefix_length_to_mask(prefix);
    bucket.networks.resize(counts[prefix]);
    next_slot[prefix] = bucket.networks.data();
  }
  std::array<uint32_t, 33> last{};
  uint64_t unsorted = 0;  // one bit per prefix length
  uint32_t lower = 0xFFFFFFFFu;
  uint32_t upper = 0;
  const VELQUOR_IP_RANGE* const begin = scratch_.data();
  for (const VELQUOR_IP_RANGE* it = begin; it != begin + pairs; ++it) {
    const std::size_t prefix = prefix_length_of(it->mask);
    const uint32_t network = it->network & it->mask;
    *next_slot[prefix]++ = network;
    unsorted |= static_cast<uint64_t>(network < last[prefix]) << prefix;
    last[prefix] = network;
    lower = std::min(lower, network);
    upper = std::max(upper, network | ~it->mask);
  }
  lower_bound = lower;
  upper_bound = upper;
  if (unsorted != 0) {
    for (IpRangeBucket& bucket : buckets) {
      if ((unsorted >> prefix_length_of(bucket.mask)) & 1) {
        std::sort(bucket.networks.begin(), bucket.networks.end());
      }
    }
  }
}

bool ip_range_set_owns(uint32_t lower_bound, uint32_t upper_bound,
                       const std::vector<IpRangeBucket>& buckets, uint32_t address) noexcept {
  if (address < lower_bound || address > upper_bound) return false;
  for (const IpRangeBucket& bucket : buckets) {
    const std::vector<uint32_t>& networks = bucket.networks;
    if (networks.empty()) continue;
    const uint32_t key = address & bucket.mask;
    std::size_t low = 0;
    std::size_t high = networks.size() - 1;
    while (low <= high) {
      const std::size_t middle = low + (high - low) / 2;
      const uint32_t value = networks[middle];
      if (value == key) return true;
      if (value < key) {
        low = middle + 1;
      } else {
        if (middle == 0) break;
        high = middle - 1;
      }
    }
  }
  return false;
}

}  // namespace libvelquor
