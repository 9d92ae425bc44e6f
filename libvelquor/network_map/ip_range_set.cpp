#include "libvelquor/network_map/ip_range_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/platform/large_block.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace libvelquor {

bool IpRangeSet::owns(uint32_t address) const noexcept {
  const std::size_t buckets = bucket_count();
  const uint32_t* const masks = words_.get() + 1;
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

bool operator==(const IpRangeSet& a, const IpRangeSet& b) noexcept {
  return a.length_ == b.length_ &&
         std::equal(a.words_.get(), a.words_.get() + a.length_, b.words_.get());
}

namespace {

constexpr std::size_t kLargeBlockWords = kLargeBlockBytes / sizeof(uint32_t);

// A block of `words` words; the large ones come from large_block, whose fresh pages fault in a
// huge page at a time (a big catalogue's ranges fill some 3,000 small pages otherwise).
std::shared_ptr<uint32_t[]> new_arena_block(std::size_t words) {
  if (words < kLargeBlockWords) return std::make_shared_for_overwrite<uint32_t[]>(words);
  void* const block = allocate_large_block(words * sizeof(uint32_t));
  if (block == nullptr) throw std::bad_alloc();
  try {
    return std::shared_ptr<uint32_t[]>(static_cast<uint32_t*>(block),
                                       [](uint32_t* words) { release_large_block(words); });
  } catch (...) {
    release_large_block(block);
    throw;
  }
}

}  // namespace

std::shared_ptr<uint32_t[]> IpRangeArena::allocate(std::size_t words) {
  if (words > next_block_words_ / 4) return std::make_shared_for_overwrite<uint32_t[]>(words);
  if (size_ - used_ < words) {
    // Each block twice the one before, up to a large block: a small catalogue keeps small blocks,
    // a big one soon fills large blocks.
    block_ = new_arena_block(next_block_words_);
    used_ = 0;
    size_ = next_block_words_;
    next_block_words_ = std::min(2 * next_block_words_, kLargeBlockWords);
  }
  std::shared_ptr<uint32_t[]> room(block_, block_.get() + used_);
  used_ += words;
  return room;
}

// Lays out a set's one array; the builders below fill it.
class IpRangeSetWriter {
 public:
  // Sizes `set` for `buckets` buckets holding `networks` networks in all, from `arena` when one
  // is given, and returns its words for the builder to fill (null for an empty set). Throws
  // std::bad_alloc when memory runs out.
  static uint32_t* allocate(IpRangeSet& set, std::size_t buckets, std::size_t networks,
                            IpRangeArena* arena) {
    set.words_.reset();
    set.length_ = 0;
    if (buckets == 0) return nullptr;
    const std::size_t length = 1 + 2 * buckets + networks;
    std::shared_ptr<uint32_t[]> words = arena != nullptr
                                            ? arena->allocate(length)
                                            : std::make_shared_for_overwrite<uint32_t[]>(length);
    words[0] = static_cast<uint32_t>(buckets);
    uint32_t* const raw = words.get();
    set.words_ = std::move(words);
    set.length_ = length;
    return raw;
  }
  static uint32_t* networks_of(uint32_t* words) noexcept {
    return words == nullptr ? nullptr : words + 1 + 2 * words[0];
  }
  // Bucket `bucket` has `mask` and its networks end at index `end` of the networks.
  static void set_bucket(uint32_t* words, std::size_t bucket, uint32_t mask,
                         uint32_t end) noexcept {
    words[1 + bucket] = mask;
    words[1 + words[0] + bucket] = end;
  }
};

namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t load_word(const uint8_t* p) noexcept {
  uint64_t word;
  std::memcpy(&word, p, sizeof(word));
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

constexpr std::array<uint32_t, 33> kPrefixMasks = [] {
  std::array<uint32_t, 33> masks{};
  for (uint32_t prefix = 0; prefix <= 32; ++prefix) masks[prefix] = prefix_length_to_mask(prefix);
  return masks;
}();

}  // namespace

int check_packed_prefix_lengths(const uint8_t* payload, uint32_t length) noexcept {
  const uint8_t* cursor = payload;
  const uint8_t* const end = payload + length;
  while (cursor < end) {
    // Prefix lengths are one byte each: eight of them at once when none of the eight bytes has
    // the continuation bit and none is above 32.
    if (end - cursor >= 8) {
      const uint64_t word = load_word(cursor);
      if (((word | (word + 0x5F5F5F5F5F5F5F5Full)) & kHighBits) == 0) {
        cursor += 8;
        continue;
      }
    }
    uint32_t value = 0;
    if (const int code = read_varint(&cursor, end, &value)) return code;
    if (value > 32) return VELQUOR_E_BAD_IP_MASK_LENGTH;
  }
  return VELQUOR_E_SUCCESS;
}

void build_ip_range_set(std::vector<VELQUOR_IP_RANGE>& scratch, std::size_t pair_count,
                        uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges) {
  pair_count = std::min(pair_count, scratch.size());
  VELQUOR_IP_RANGE* const begin = scratch.data();
  VELQUOR_IP_RANGE* const end_pair = begin + pair_count;
  // Masked before sorting: with a mask that is not a prefix mask, masking does not keep the
  // order of the networks, and a bucket must be in order for its binary search.
  for (VELQUOR_IP_RANGE* it = begin; it != end_pair; ++it) it->network &= it->mask;
  std::sort(begin, end_pair, [](const VELQUOR_IP_RANGE& a, const VELQUOR_IP_RANGE& b) {
    return a.mask != b.mask ? a.mask < b.mask : a.network < b.network;
  });
  std::vector<uint32_t> masks;
  std::vector<uint32_t> counts;
  for (VELQUOR_IP_RANGE* it = begin; it != end_pair; ++it) {
    if (it == begin || it->mask != (it - 1)->mask) {
      masks.push_back(it->mask);
      counts.push_back(0);
    }
    ++counts.back();
  }
  uint32_t* const words = IpRangeSetWriter::allocate(ranges, masks.size(), pair_count, nullptr);
  uint32_t* out = IpRangeSetWriter::networks_of(words);
  uint32_t end = 0;
  for (std::size_t b = 0; b < masks.size(); ++b) {
    end += counts[b];
    IpRangeSetWriter::set_bucket(words, b, masks[b], end);
  }
  uint32_t lower = 0xFFFFFFFFu;
  uint32_t upper = 0;
  for (VELQUOR_IP_RANGE* it = begin; it != end_pair; ++it) {
    *out++ = it->network;
    lower = std::min(lower, it->network);
    upper = std::max(upper, it->network | ~it->mask);
  }
  lower_bound = lower;
  upper_bound = upper;
}

namespace {

template <typename Prefix>
int build_from_lists(std::span<const uint32_t> network_list, std::span<const Prefix> prefix_lengths,
                     uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges,
                     IpRangeArena* arena) {
  // The masks come from prefix lengths, so there is one bucket per prefix length present. The
  // usual set has one or two: one bucket is a masked copy; two are counted, then filled in one
  // pass. With more, the pairs are counted per bucket and then distributed. A bucket is sorted only
  // when its networks did not arrive in order. Same set as sorting all pairs by mask and network.
  const std::size_t pairs = std::min(network_list.size(), prefix_lengths.size());
  const uint32_t* const in = network_list.data();
  const Prefix* const prefixes = prefix_lengths.data();
  uint64_t present = 0;
  uint32_t too_long = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    too_long |= prefixes[i] > 32;
    present |= uint64_t{1} << (prefixes[i] & 63);
  }
  if (too_long != 0) return VELQUOR_E_BAD_IP_MASK_LENGTH;

  std::array<uint32_t, 33> masks{};
  std::array<uint32_t, 33> ends{};
  std::array<uint32_t, 33> bucket_of{};  // per prefix length
  std::size_t buckets = 0;
  for (uint32_t prefix = 0; prefix <= 32; ++prefix) {
    if ((present >> prefix) & 1) {
      bucket_of[prefix] = static_cast<uint32_t>(buckets);
      masks[buckets++] = kPrefixMasks[prefix];
    }
  }
  uint32_t* const words = IpRangeSetWriter::allocate(ranges, buckets, pairs, arena);
  uint32_t* const networks = IpRangeSetWriter::networks_of(words);
  if (buckets == 1) {
    for (std::size_t i = 0; i < pairs; ++i) networks[i] = in[i] & masks[0];
    ends[0] = static_cast<uint32_t>(pairs);
  } else if (buckets == 2) {
    // Counted first, then both buckets filled forward, so that nothing is turned round after.
    const uint32_t first_prefix = static_cast<uint32_t>(std::countr_zero(present));
    std::size_t first_count = 0;
    for (std::size_t i = 0; i < pairs; ++i) first_count += prefixes[i] == first_prefix;
    const uint32_t first_mask = masks[0];
    const uint32_t second_mask = masks[1];
    uint32_t* front = networks;
    uint32_t* back = networks + first_count;
    for (std::size_t i = 0; i < pairs; ++i) {
      if (prefixes[i] == first_prefix) {
        *front++ = in[i] & first_mask;
      } else {
        *back++ = in[i] & second_mask;
      }
    }
    ends[0] = static_cast<uint32_t>(first_count);
    ends[1] = static_cast<uint32_t>(pairs);
  } else if (buckets > 2) {
    std::array<uint32_t, 33> next{};
    for (std::size_t i = 0; i < pairs; ++i) ++next[bucket_of[prefixes[i]]];
    uint32_t end = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
      end += next[b];
      ends[b] = end;
      next[b] = end - next[b];
    }
    for (std::size_t i = 0; i < pairs; ++i) {
      const uint32_t bucket = bucket_of[prefixes[i]];
      networks[next[bucket]++] = in[i] & masks[bucket];
    }
  }
  uint32_t lower = 0xFFFFFFFFu;
  uint32_t upper = 0;
  uint32_t start = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    uint32_t* const first = networks + start;
    uint32_t* const last = networks + ends[b];
    if (!std::is_sorted(first, last)) std::sort(first, last);
    lower = std::min(lower, *first);
    upper = std::max(upper, *(last - 1) | ~masks[b]);
    IpRangeSetWriter::set_bucket(words, b, masks[b], ends[b]);
    start = ends[b];
  }
  lower_bound = lower;
  upper_bound = upper;
  return VELQUOR_E_SUCCESS;
}

}  // namespace

int build_ip_range_set(std::span<const uint32_t> networks, std::span<const uint32_t> prefix_lengths,
                       uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges,
                       IpRangeArena* arena) {
  return build_from_lists(networks, prefix_lengths, lower_bound, upper_bound, ranges, arena);
}

int build_ip_range_set(std::span<const uint32_t> networks, std::span<const uint8_t> prefix_lengths,
                       uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges,
                       IpRangeArena* arena) {
  return build_from_lists(networks, prefix_lengths, lower_bound, upper_bound, ranges, arena);
}

}  // namespace libvelquor
