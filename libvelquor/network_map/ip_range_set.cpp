#include "libvelquor/network_map/ip_range_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "libvelquor/base/error_codes.h"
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

std::shared_ptr<uint32_t[]> IpRangeArena::allocate(std::size_t words) {
  constexpr std::size_t kBlockWords = std::size_t{1} << 16;  // 256 KiB
  if (words > kBlockWords / 4) return std::make_shared_for_overwrite<uint32_t[]>(words);
  if (size_ - used_ < words) {
    block_ = std::make_shared_for_overwrite<uint32_t[]>(kBlockWords);
    used_ = 0;
    size_ = kBlockWords;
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
constexpr std::array<uint32_t, 33> kPrefixMasks = [] {
  std::array<uint32_t, 33> masks{};
  for (uint32_t prefix = 0; prefix <= 32; ++prefix) masks[prefix] = prefix_length_to_mask(prefix);
  return masks;
}();

// The high bit of each of the eight bytes of `word`, gathered into one byte (byte i to bit i).
inline uint64_t high_bits_of(uint64_t word) noexcept {
  return ((word & kHighBits) * 0x0002040810204081ull) >> 56;
}

std::size_t count_varints(const uint8_t* payload, uint32_t length) noexcept {
  std::size_t continuation = 0;
  uint32_t i = 0;
  for (; i + 8 <= length; i += 8) {
    // One bit per byte at bit 0 of each byte, then the sum of the eight bytes in the top byte
    // (no population-count instruction is assumed).
    continuation +=
        (((load_word(payload + i) >> 7) & 0x0101010101010101ull) * 0x0101010101010101ull) >> 56;
  }
  for (; i < length; ++i) continuation += payload[i] >> 7;
  return length - continuation;
}

// Joins the seven-bit groups of a varint of `bytes` (1 to 5) bytes that starts the little-endian
// `word`, keeping the low 32 bits.
inline uint32_t join_varint(uint64_t word, unsigned bytes) noexcept {
  const uint64_t kept = bytes == 5 ? word : word & ((uint64_t{1} << (8 * bytes)) - 1);
  return static_cast<uint32_t>((kept & 0x7F) | ((kept >> 1) & (0x7Full << 7)) |
                               ((kept >> 2) & (0x7Full << 14)) | ((kept >> 3) & (0x7Full << 21)) |
                               ((kept >> 4) & (0x7Full << 28)));
}

// Reads one varint of at least eight readable bytes and keeps its low 32 bits: a varint of at
// most five bytes is cut out of one 64-bit load, a longer one (a value written as a 64-bit
// negative) takes the general reader. 92 when the varint does not end before `end`.
inline int read_varint32_unrolled(const uint8_t** cursor, const uint8_t* end,
                                  uint32_t* value) noexcept {
  const uint8_t* const p = *cursor;
  const uint64_t word = load_word(p);
  const unsigned bytes = static_cast<unsigned>(std::countr_zero(~word & kHighBits)) / 8 + 1;
  if (bytes > 5) return read_varint(cursor, end, value);  // 9: no end in the eight bytes
  *value = join_varint(word, bytes);
  *cursor = p + bytes;
  return VELQUOR_E_SUCCESS;
}

// Decodes the varints that end in the 64 bytes at `block` (the payload has at least 72 bytes
// from there on), starting at `block`, into the networks of `out`. Where each varint ends comes
// from one bitmap of the 64 bytes, so one varint's decoding does not wait for the one before it.
// Stops early at a varint longer than five bytes. Returns the first byte not decoded; `out` is
// advanced.
inline const uint8_t* decode_block(const uint8_t* block, VELQUOR_IP_RANGE*& out) noexcept {
  uint64_t stops = 0;
#if defined(__SSE2__)
  for (unsigned i = 0; i < 4; ++i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
    stops |= static_cast<uint64_t>(static_cast<uint16_t>(~_mm_movemask_epi8(bytes))) << (16 * i);
  }
#else
  for (unsigned i = 0; i < 8; ++i) stops |= high_bits_of(~load_word(block + 8 * i)) << (8 * i);
#endif
  // Twelve five-byte varints in a row (addresses from 16.0.0.0 up, most of a catalogue) are cut
  // out at fixed places without walking the bitmap.
  constexpr uint64_t kTwelveOfFive = [] {
    uint64_t pattern = 0;
    for (unsigned k = 0; k < 12; ++k) pattern |= uint64_t{1} << (5 * k + 4);
    return pattern;
  }();
  if ((stops & ((uint64_t{1} << 60) - 1)) == kTwelveOfFive) {
    for (unsigned k = 0; k < 12; ++k) (out++)->network = join_varint(load_word(block + 5 * k), 5);
    return block + 60;
  }
  const uint8_t* start = block;
  while (stops != 0) {
    const uint8_t* const last = block + std::countr_zero(stops);
    const auto bytes = static_cast<unsigned>(last - start) + 1;
    if (bytes > 5) break;
    (out++)->network = join_varint(load_word(start), bytes);
    start = last + 1;
    stops &= stops - 1;
  }
  return start;
}

}  // namespace

// Room for the whole list is made once, for the varints the payload holds (after the first few
// sets the lent space rarely needs to grow); no element needs more room than that, since each
// one ends at a byte that was counted.
int IpRangeCollector::add_packed_networks(const uint8_t* payload, uint32_t length) noexcept {
  const std::size_t count = count_varints(payload, length);
  if (network_position_ + count > scratch_.size() &&
      !grow(network_position_ + count - scratch_.size())) {
    return VELQUOR_E_NO_MEMORY;
  }
  VELQUOR_IP_RANGE* const first = scratch_.data();
  VELQUOR_IP_RANGE* out = first + network_position_;
  const uint8_t* cursor = payload;
  const uint8_t* const end = payload + length;
  int code = VELQUOR_E_SUCCESS;
  while (cursor < end) {
    if (end - cursor >= 72) {
      const uint8_t* const next = decode_block(cursor, out);
      if (next != cursor) {
        cursor = next;
        continue;
      }
    }
    uint32_t value = 0;
    code = end - cursor >= 8 ? read_varint32_unrolled(&cursor, end, &value)
                             : read_varint(&cursor, end, &value);
    if (code != VELQUOR_E_SUCCESS) break;
    (out++)->network = value;
  }
  network_position_ = static_cast<std::size_t>(out - first);
  return code;
}

int IpRangeCollector::add_packed_prefix_lengths(const uint8_t* payload, uint32_t length) noexcept {
  const std::size_t count = count_varints(payload, length);
  if (mask_position_ + count > scratch_.size() && !grow(mask_position_ + count - scratch_.size())) {
    return VELQUOR_E_NO_MEMORY;
  }
  VELQUOR_IP_RANGE* const first = scratch_.data();
  VELQUOR_IP_RANGE* out = first + mask_position_;
  uint64_t present = prefixes_present_;
  const uint8_t* cursor = payload;
  const uint8_t* const end = payload + length;
  int code = VELQUOR_E_SUCCESS;
  while (cursor < end) {
    // Prefix lengths are one byte each: eight of them at once when none of the eight bytes has
    // the continuation bit and none is above 32.
    if (end - cursor >= 8) {
      const uint64_t word = load_word(cursor);
      if (((word | (word + 0x5F5F5F5F5F5F5F5Full)) & kHighBits) == 0) {
        for (unsigned i = 0; i < 8; ++i) {
          const uint32_t prefix = static_cast<uint32_t>(word >> (8 * i)) & 0xFF;
          present |= uint64_t{1} << prefix;
          (out++)->mask = kPrefixMasks[prefix];
        }
        cursor += 8;
        continue;
      }
    }
    uint32_t value = 0;
    code = read_varint(&cursor, end, &value);
    if (code != VELQUOR_E_SUCCESS) break;
    if (value > 32) {
      code = VELQUOR_E_BAD_IP_MASK_LENGTH;
      break;
    }
    present |= uint64_t{1} << value;
    (out++)->mask = prefix_length_to_mask(value);
  }
  mask_position_ = static_cast<std::size_t>(out - first);
  prefixes_present_ = present;
  return code;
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

void IpRangeCollector::build(uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges) {
  // The masks come from prefix lengths, so there is one bucket per prefix length present. The
  // usual set has one or two: one bucket is a masked copy; two are filled in one pass from both
  // ends of the array, the second one backwards and turned round after. With more, the pairs are
  // counted per bucket and then distributed. A bucket is sorted only when its networks did not
  // arrive in order. Same set as sorting all pairs by mask and network.
  const std::size_t pairs = complete_pairs();
  const VELQUOR_IP_RANGE* const begin = scratch_.data();
  // Prefix lengths of masks without network do not count.
  uint64_t present = prefixes_present_;
  if (pairs < mask_position_) {
    present = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
      present |= uint64_t{1} << prefix_length_of(begin[i].mask);
    }
  }
  std::array<uint32_t, 33> masks{};
  std::array<uint32_t, 33> ends{};
  std::array<uint32_t, 33> bucket_of{};  // per prefix length
  std::size_t buckets = 0;
  for (uint32_t prefix = 0; prefix <= 32; ++prefix) {
    if ((present >> prefix) & 1) {
      bucket_of[prefix] = static_cast<uint32_t>(buckets);
      masks[buckets++] = prefix_length_to_mask(prefix);
    }
  }
  uint32_t* const words = IpRangeSetWriter::allocate(ranges, buckets, pairs, arena_);
  uint32_t* const networks = IpRangeSetWriter::networks_of(words);
  if (buckets == 1) {
    for (std::size_t i = 0; i < pairs; ++i) networks[i] = begin[i].network & masks[0];
    ends[0] = static_cast<uint32_t>(pairs);
  } else if (buckets == 2) {
    uint32_t* front = networks;
    uint32_t* back = networks + pairs;
    for (std::size_t i = 0; i < pairs; ++i) {
      const bool first_bucket = begin[i].mask == masks[0];
      uint32_t* const slot = first_bucket ? front : back - 1;
      *slot = begin[i].network & begin[i].mask;
      front += first_bucket;
      back -= !first_bucket;
    }
    std::reverse(back, networks + pairs);
    ends[0] = static_cast<uint32_t>(front - networks);
    ends[1] = static_cast<uint32_t>(pairs);
  } else if (buckets > 2) {
    std::array<uint32_t, 33> next{};
    for (std::size_t i = 0; i < pairs; ++i) ++next[bucket_of[prefix_length_of(begin[i].mask)]];
    uint32_t end = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
      end += next[b];
      ends[b] = end;
      next[b] = end - next[b];
    }
    for (std::size_t i = 0; i < pairs; ++i) {
      const uint32_t bucket = bucket_of[prefix_length_of(begin[i].mask)];
      networks[next[bucket]++] = begin[i].network & begin[i].mask;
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
}

}  // namespace libvelquor
