#include "libvelquor/network_map/ip_range_set.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace libvelquor {

bool IpRangeSet::owns(uint32_t address) const noexcept {
  const std::size_t buckets = bucket_count();
  const uint32_t* const masks = words_.data() + 1;
  const uint32_t* const ends = masks + buckets;
  const uint32_t* const all = ends + buckets;
  uint32_t begin = 0;
  for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
    const uint32_t end = ends[bucket];
    std::size_t length = end - begin;
    if (length != 0) {
      // The last network not above the key, found without branches that depend on the data.
      const uint32_t key = address & masks[bucket];
      const uint32_t* base = all + begin;
      while (length > 1) {
        const std::size_t half = length / 2;
        base = base[half] <= key ? base + half : base;
        length -= half;
      }
      if (*base == key) return true;
    }
    begin = end;
  }
  return false;
}

// Lays out a set's one array for known buckets; the builders below fill the networks.
class IpRangeSetWriter {
 public:
  // Sizes `set` for `buckets` buckets of the given masks (ascending) and network counts and
  // returns where the networks go. Throws std::bad_alloc when memory runs out.
  static uint32_t* lay_out(IpRangeSet& set, const uint32_t* masks, const uint32_t* counts,
                           std::size_t buckets, std::size_t networks) {
    std::vector<uint32_t>& words = set.words_;
    words.clear();
    if (buckets == 0) {
      words.shrink_to_fit();
      return nullptr;
    }
    words.resize(1 + 2 * buckets + networks);
    words[0] = static_cast<uint32_t>(buckets);
    uint32_t end = 0;
    for (std::size_t i = 0; i < buckets; ++i) {
      words[1 + i] = masks[i];
      end += counts[i];
      words[1 + buckets + i] = end;
    }
    return words.data() + 1 + 2 * buckets;
  }
};

bool IpRangeCollector::grow(std::size_t count) noexcept {
  try {
    scratch_.resize(scratch_.size() + count, VELQUOR_IP_RANGE{0, 0});
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t load_word(const uint8_t* p) noexcept {
  uint64_t word;
  std::memcpy(&word, p, sizeof(word));
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Number of varints in a packed payload: the bytes without the continuation bit, counted eight
// bytes at a time.
std::size_t count_varints(const uint8_t* payload, uint32_t length) noexcept {
  std::size_t continuation = 0;
  uint32_t i = 0;
  for (; i + 8 <= length; i += 8) {
    continuation += static_cast<std::size_t>(std::popcount(load_word(payload + i) & kHighBits));
  }
  for (; i < length; ++i) continuation += payload[i] >> 7;
  return length - continuation;
}

// Reads one varint and keeps its low 32 bits. While eight bytes are there, a varint of at most
// five bytes is cut out of one 64-bit load; longer ones (values written as 64-bit negatives) and
// the last bytes of the payload take the bounds-checked reader. 92 when the varint does not end
// before `end`.
inline int read_varint32(const uint8_t** cursor, const uint8_t* end, uint32_t* value) noexcept {
  const uint8_t* p = *cursor;
  if (end - p >= 8) {
    const uint64_t word = load_word(p);
    const uint64_t stops = ~word & kHighBits;
    const unsigned bytes = static_cast<unsigned>(std::countr_zero(stops)) / 8 + 1;  // 9: none
    if (bytes <= 5) {
      const uint64_t kept = bytes == 5 ? word : word & ((uint64_t{1} << (8 * bytes)) - 1);
      const uint64_t joined = (kept & 0x7F) | ((kept >> 1) & (0x7Full << 7)) |
                              ((kept >> 2) & (0x7Full << 14)) | ((kept >> 3) & (0x7Full << 21)) |
                              ((kept >> 4) & (0x7Full << 28));
      *value = static_cast<uint32_t>(joined);
      *cursor = p + bytes;
      return VELQUOR_E_SUCCESS;
    }
  }
  return read_varint(cursor, end, value);
}

}  // namespace

// Room is made only when the scratch space runs out (after the first few sets it rarely does),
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
    // Prefix lengths are one byte each: eight of them at once when none of the eight bytes has
    // the continuation bit and none is above 32.
    if (end - cursor >= 8 && scratch_.size() - mask_position_ >= 8) {
      const uint64_t word = load_word(cursor);
      if (((word | (word + 0x5F5F5F5F5F5F5F5Full)) & kHighBits) == 0) {
        for (unsigned i = 0; i < 8; ++i) {
          const uint32_t prefix = static_cast<uint32_t>(word >> (8 * i)) & 0xFF;
          ++prefix_counts_[prefix];
          scratch_[mask_position_ + i].mask = prefix_length_to_mask(prefix);
        }
        mask_position_ += 8;
        cursor += 8;
        continue;
      }
    }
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

}  // namespace

void build_ip_range_set(std::vector<VELQUOR_IP_RANGE>& scratch, std::size_t pair_count,
                        uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges) {
  pair_count = std::min(pair_count, scratch.size());
  VELQUOR_IP_RANGE* const begin = scratch.data();
  VELQUOR_IP_RANGE* const end = begin + pair_count;
  // Masked before sorting: with a mask that is not a prefix mask, masking does not keep the
  // order of the networks, and a bucket must be in order for its binary search.
  for (VELQUOR_IP_RANGE* it = begin; it != end; ++it) it->network &= it->mask;
  std::sort(begin, end, [](const VELQUOR_IP_RANGE& a, const VELQUOR_IP_RANGE& b) {
    return a.mask != b.mask ? a.mask < b.mask : a.network < b.network;
  });
  std::vector<uint32_t> masks;
  std::vector<uint32_t> counts;
  for (VELQUOR_IP_RANGE* it = begin; it != end; ++it) {
    if (it == begin || it->mask != (it - 1)->mask) {
      masks.push_back(it->mask);
      counts.push_back(0);
    }
    ++counts.back();
  }
  uint32_t* out = IpRangeSetWriter::lay_out(ranges, masks.data(), counts.data(), masks.size(),
                                            pair_count);
  uint32_t lower = 0xFFFFFFFFu;
  uint32_t upper = 0;
  for (VELQUOR_IP_RANGE* it = begin; it != end; ++it) {
    *out++ = it->network;
    lower = std::min(lower, it->network);
    upper = std::max(upper, it->network | ~it->mask);
  }
  lower_bound = lower;
  upper_bound = upper;
}

void IpRangeCollector::build(uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges) {
  // The masks come from prefix lengths and take one of 33 values, counted as they arrived:
  // distribute the networks into their buckets in mask order and sort a bucket only when its
  // networks did not arrive in order. Same set as sorting all pairs by mask and network, in
  // linear time for the usual sorted lists, into one allocation.
  const std::size_t pairs = complete_pairs();
  std::array<uint32_t, 33> counts = prefix_counts_;
  for (std::size_t i = pairs; i < mask_position_; ++i) {
    --counts[prefix_length_of(scratch_[i].mask)];
  }
  std::array<uint32_t, 33> masks{};
  std::array<uint32_t, 33> bucket_counts{};
  std::array<uint32_t, 33> first_slot{};  // per prefix length: its bucket's first network
  std::size_t buckets = 0;
  uint32_t slot = 0;
  for (uint32_t prefix = 0; prefix <= 32; ++prefix) {
    if (counts[prefix] == 0) continue;
    masks[buckets] = prefix_length_to_mask(prefix);
    bucket_counts[buckets] = counts[prefix];
    ++buckets;
    first_slot[prefix] = slot;
    slot += counts[prefix];
  }
  uint32_t* const networks =
      IpRangeSetWriter::lay_out(ranges, masks.data(), bucket_counts.data(), buckets, pairs);
  std::array<uint32_t, 33> next_slot = first_slot;
  std::array<uint32_t, 33> last{};
  uint64_t unsorted = 0;  // one bit per prefix length
  uint32_t lower = 0xFFFFFFFFu;
  uint32_t upper = 0;
  const VELQUOR_IP_RANGE* const begin = scratch_.data();
  for (const VELQUOR_IP_RANGE* it = begin; it != begin + pairs; ++it) {
    const std::size_t prefix = prefix_length_of(it->mask);
    const uint32_t network = it->network & it->mask;
    networks[next_slot[prefix]++] = network;
    unsorted |= static_cast<uint64_t>(network < last[prefix]) << prefix;
    last[prefix] = network;
    lower = std::min(lower, network);
    upper = std::max(upper, network | ~it->mask);
  }
  lower_bound = lower;
  upper_bound = upper;
  for (uint32_t prefix = 0; unsorted != 0 && prefix <= 32; ++prefix) {
    if ((unsorted >> prefix) & 1) {
      std::sort(networks + first_slot[prefix], networks + first_slot[prefix] + counts[prefix]);
    }
  }
}

}  // namespace libvelquor
