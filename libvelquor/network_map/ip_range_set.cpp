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

// The low 32 bits of the varint at `at`, which ends at or before the payload's end; `at` moves
// behind it.
inline uint32_t read_one_varint(const uint8_t* bytes, std::size_t& at) noexcept {
  uint32_t value = 0;
  for (unsigned shift = 0;; shift += 7) {
    const uint8_t byte = bytes[at++];
    if (shift < 32) value |= static_cast<uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
}

constexpr std::array<uint32_t, 33> kPrefixMasks = [] {
  std::array<uint32_t, 33> masks{};
  for (uint32_t prefix = 0; prefix <= 32; ++prefix) masks[prefix] = prefix_length_to_mask(prefix);
  return masks;
}();

// check_packed_prefix_lengths one element at a time where needed, which finds the first failure.
int check_packed_prefix_lengths_in_order(const uint8_t* payload, uint32_t length) noexcept {
  const uint8_t* cursor = payload;
  const uint8_t* const end = payload + length;
  while (cursor < end) {
    // Prefix lengths are one byte each: sixteen or eight of them at once when none of the bytes
    // has the continuation bit and none is above 32 (adding 95 sets the high bit of those).
#if defined(__SSE2__)
    if (end - cursor >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cursor));
      if (_mm_movemask_epi8(_mm_or_si128(bytes, _mm_add_epi8(bytes, _mm_set1_epi8(0x5F)))) == 0) {
        cursor += 16;
        continue;
      }
    }
#endif
    if (end - cursor >= 8) {
      const uint64_t word = load_word(cursor);
      if (((word | (word + 0x5F5F5F5F5F5F5F5Full)) & kHighBits) == 0) {
        cursor += 8;
        continue;
      }
    }
    if (*cursor < 0x80) {  // one byte, as nearly all are
      if (*cursor++ > 32) return VELQUOR_E_BAD_IP_MASK_LENGTH;
      continue;
    }
    uint32_t value = 0;
    if (const int code = read_varint(&cursor, end, &value)) return code;
    if (value > 32) return VELQUOR_E_BAD_IP_MASK_LENGTH;
  }
  return VELQUOR_E_SUCCESS;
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

namespace {

// Sorts each bucket whose networks did not arrive in order (`in_order` tells), enters the
// buckets' masks and ends into the set's words and sets the bounds: the lowest network, the
// highest address covered.
void finish_buckets(uint32_t* words, std::size_t buckets, const uint32_t* masks,
                    const uint32_t* ends, bool (*in_order)(const uint32_t*, std::size_t),
                    uint32_t& lower_bound, uint32_t& upper_bound) {
  uint32_t* const networks = IpRangeSetWriter::networks_of(words);
  uint32_t lower = 0xFFFFFFFFu;
  uint32_t upper = 0;
  uint32_t start = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    uint32_t* const first = networks + start;
    uint32_t* const last = networks + ends[b];
    if (!in_order(first, ends[b] - start)) std::sort(first, last);
    lower = std::min(lower, *first);
    upper = std::max(upper, *(last - 1) | ~masks[b]);
    IpRangeSetWriter::set_bucket(words, b, masks[b], ends[b]);
    start = ends[b];
  }
  lower_bound = lower;
  upper_bound = upper;
}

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
  finish_buckets(
      words, buckets, masks.data(), ends.data(),
      [](const uint32_t* first, std::size_t count) { return std::is_sorted(first, first + count); },
      lower_bound, upper_bound);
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

namespace {

// How many of `count` bytes `matches` (a byte's test), and with SSE2 `lanes` (the same test on
// sixteen bytes at once, all bits set in a lane whose byte passes).
template <typename Matches, typename Lanes>
std::size_t count_bytes(const uint8_t* bytes, std::size_t count, Matches matches,
                        [[maybe_unused]] Lanes lanes_matching) noexcept {
  std::size_t total = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time, counted per byte lane for up to 255 rounds, then summed.
  while (count - i >= 16) {
    const std::size_t rounds = std::min<std::size_t>((count - i) / 16, 255);
    __m128i lanes = _mm_setzero_si128();
    for (std::size_t round = 0; round < rounds; ++round, i += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      lanes = _mm_sub_epi8(lanes, lanes_matching(chunk));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    total += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; i < count; ++i) total += matches(bytes[i]);
  return total;
}

// How many of `count` bytes end a varint (have no continuation bit).
std::size_t count_varint_ends(const uint8_t* bytes, std::size_t count) noexcept {
#if defined(__SSE2__)
  // Below 0x80: not negative.
  const auto lanes = [](__m128i chunk) { return _mm_cmpgt_epi8(chunk, _mm_set1_epi8(-1)); };
#else
  const auto lanes = nullptr;
#endif
  return count_bytes(
      bytes, count, [](uint8_t byte) { return byte < 0x80; }, lanes);
}

// How many of `count` bytes are `value`.
std::size_t count_bytes_equal(const uint8_t* bytes, std::size_t count, uint8_t value) noexcept {
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(value));
  const auto lanes = [wanted](__m128i chunk) { return _mm_cmpeq_epi8(chunk, wanted); };
#else
  const auto lanes = nullptr;
#endif
  return count_bytes(
      bytes, count, [value](uint8_t byte) { return byte == value; }, lanes);
}

// Bits of the bytes that end a varint (no continuation bit) among `count` bytes, at most 64.
inline uint64_t varint_end_bits(const uint8_t* bytes, std::size_t count) noexcept {
#if defined(__SSE2__)
  if (count == 64) {
    uint64_t continued = 0;
    for (unsigned part = 0; part < 4; ++part) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
      continued |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(chunk)))
                   << (16 * part);
    }
    return ~continued;
  }
#endif
  uint64_t ends = 0;
  for (std::size_t i = 0; i < count; ++i) ends |= uint64_t{bytes[i] < 0x80} << i;
  return ends;
}

// The low 32 bits of a varint of `size` bytes (1 to 8) that `word` begins with: its 7-bit groups
// joined pairwise, then the pairs, then the two halves, the steps the vector build takes per lane.
inline uint32_t join_word_varint(uint64_t word, std::size_t size) noexcept {
  const uint64_t groups = word & (~uint64_t{0} >> (64 - 8 * size)) & ~kHighBits;
  const uint64_t pairs = (groups & 0x007F007F007F007Full) | ((groups & 0x7F007F007F007F00ull) >> 1);
  const uint64_t quads = (pairs & 0x00003FFF00003FFFull) | ((pairs & 0x3FFF00003FFF0000ull) >> 2);
  return static_cast<uint32_t>(quads) | static_cast<uint32_t>(quads >> 32) << 28;
}

// What the plain build takes (and the AVX2 build, found 32 bytes at a time), found from the bytes
// before anything is built: one or two prefix lengths, each one byte of at most 32, as many
// networks as prefix lengths (as many bytes that end a varint), the last network whole. Sets
// `usual` and returns true for such lists.
struct UsualLists {
  uint8_t first_prefix;     // the lower prefix length
  uint8_t second_prefix;    // the higher one, the same when there is one
  std::size_t first_count;  // elements with the first
};

bool take_usual_lists(std::span<const uint8_t> network_bytes, std::span<const uint8_t> prefix_bytes,
                      UsualLists& usual) noexcept {
  const uint8_t* const prefixes = prefix_bytes.data();
  const std::size_t pairs = prefix_bytes.size();
  const uint8_t* const bytes = network_bytes.data();
  const std::size_t length = network_bytes.size();
  if (pairs == 0 || length == 0 || (bytes[length - 1] & 0x80) != 0) return false;

  uint8_t first_prefix = 0xFF;
  uint8_t second_prefix = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  if (pairs >= 16) {
    __m128i lowest = _mm_set1_epi8(static_cast<char>(0xFF));
    __m128i highest = _mm_setzero_si128();
    for (; pairs - i >= 16; i += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prefixes + i));
      lowest = _mm_min_epu8(lowest, chunk);
      highest = _mm_max_epu8(highest, chunk);
    }
    // The lowest and the highest of the sixteen lanes.
    lowest = _mm_min_epu8(lowest, _mm_srli_si128(lowest, 8));
    lowest = _mm_min_epu8(lowest, _mm_srli_si128(lowest, 4));
    lowest = _mm_min_epu8(lowest, _mm_srli_si128(lowest, 2));
    lowest = _mm_min_epu8(lowest, _mm_srli_si128(lowest, 1));
    highest = _mm_max_epu8(highest, _mm_srli_si128(highest, 8));
    highest = _mm_max_epu8(highest, _mm_srli_si128(highest, 4));
    highest = _mm_max_epu8(highest, _mm_srli_si128(highest, 2));
    highest = _mm_max_epu8(highest, _mm_srli_si128(highest, 1));
    first_prefix = static_cast<uint8_t>(_mm_cvtsi128_si32(lowest));
    second_prefix = static_cast<uint8_t>(_mm_cvtsi128_si32(highest));
  }
#endif
  for (; i < pairs; ++i) {
    first_prefix = std::min(first_prefix, prefixes[i]);
    second_prefix = std::max(second_prefix, prefixes[i]);
  }
  if (second_prefix > 32) return false;
  std::size_t first_count = pairs;
  if (first_prefix != second_prefix) {
    first_count = count_bytes_equal(prefixes, pairs, first_prefix);
    if (first_count + count_bytes_equal(prefixes, pairs, second_prefix) != pairs) {
      return false;  // a third prefix length
    }
  }
  if (count_varint_ends(bytes, length) != pairs) return false;
  usual = {first_prefix, second_prefix, first_count};
  return true;
}

// The build from the packed bytes in plain C++ (with SSE2 where the CPU is x86-64): the same
// lists taken and left as the vector build's, the same set built. The prefix lengths are
// checked and counted first and the networks' ends counted, so that the set's array is sized
// once; then each network is decoded from the eight bytes it begins, straight into its bucket.
bool build_from_packed_plain(std::span<const uint8_t> network_bytes,
                             std::span<const uint8_t> prefix_bytes, uint32_t& lower_bound,
                             uint32_t& upper_bound, IpRangeSet& ranges, IpRangeArena* arena) {
  UsualLists usual;
  if (!take_usual_lists(network_bytes, prefix_bytes, usual)) return false;
  const uint8_t* const prefixes = prefix_bytes.data();
  const std::size_t pairs = prefix_bytes.size();
  const uint8_t* const bytes = network_bytes.data();
  const std::size_t length = network_bytes.size();
  const uint8_t first_prefix = usual.first_prefix;
  const uint8_t second_prefix = usual.second_prefix;
  const std::size_t first_count = usual.first_count;

  const bool two = first_count != pairs;
  const uint32_t first_mask = kPrefixMasks[first_prefix];
  const uint32_t second_mask = kPrefixMasks[second_prefix];
  uint32_t* const words = IpRangeSetWriter::allocate(ranges, two ? 2 : 1, pairs, arena);
  uint32_t* const networks = IpRangeSetWriter::networks_of(words);
  uint32_t* front = networks;
  uint32_t* back = networks + first_count;
  std::size_t i = 0;
  // The network of element `i` into its bucket, without a branch on which bucket; a network
  // below the one before it in its bucket marks the bucket (bit 0 the first, bit 1 the second)
  // for sorting.
  uint32_t last_first = 0;
  uint32_t last_second = 0;
  unsigned out_of_order = 0;
  const auto place = [&](uint32_t value) {
    const bool first = !two || prefixes[i] == first_prefix;
    const uint32_t network = value & (first ? first_mask : second_mask);
    uint32_t* const out = first ? front : back;
    *out = network;
    out_of_order |= static_cast<unsigned>(network < (first ? last_first : last_second)) << !first;
    last_first = first ? network : last_first;
    last_second = first ? last_second : network;
    front += first;
    back += !first;
    ++i;
  };
  // Where each element ends comes from the bits of the bytes that end one, 64 bytes at a time,
  // so that no element's read waits for the one before it. An element whose eight bytes run past
  // the payload is read from a copy of the payload's last bytes padded with zeros.
  uint8_t tail[32] = {};
  const std::size_t tail_start = length > 16 ? length - 16 : 0;
  std::memcpy(tail, bytes + tail_start, length - tail_start);
  std::size_t start = 0;  // of the next element
  for (std::size_t block = 0; block < length; block += 64) {
    uint64_t ends = varint_end_bits(bytes + block, std::min<std::size_t>(64, length - block));
    while (ends != 0) {
      const std::size_t end = block + static_cast<std::size_t>(__builtin_ctzll(ends)) + 1;
      ends &= ends - 1;
      const std::size_t size = end - start;
      if (size > 8) {
        place(read_one_varint(bytes, start));  // nine bytes or more
        continue;
      }
      const uint64_t word =
          length - start >= 8 ? load_word(bytes + start) : load_word(tail + (start - tail_start));
      place(join_word_varint(word, size));
      start = end;
    }
  }

  if ((out_of_order & 1) != 0) std::sort(networks, networks + first_count);
  if ((out_of_order & 2) != 0) std::sort(networks + first_count, networks + pairs);
  const uint32_t ends[2] = {static_cast<uint32_t>(first_count), static_cast<uint32_t>(pairs)};
  const uint32_t masks[2] = {first_mask, second_mask};
  finish_buckets(
      words, two ? 2 : 1, masks, ends, [](const uint32_t*, std::size_t) { return true; },
      lower_bound, upper_bound);
  return true;
}

}  // namespace

// Building a set straight from the element's packed bytes, 16 or 8 elements at a time with the
// AVX-512 instructions (byte and word lanes, VL, VBMI) where the CPU has them.
#if defined(__x86_64__) && defined(__GNUC__)
#define VELQUOR_PACKED_RANGES_VECTOR 1
#define VELQUOR_AVX512 \
  __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,bmi,bmi2,popcnt")))
#endif

#ifdef VELQUOR_PACKED_RANGES_VECTOR
}  // namespace libvelquor
#include <immintrin.h>
namespace libvelquor {
// GCC 12 takes the undefined first operand inside the AVX-512 intrinsics for an uninitialised
// variable (its bug 105593).
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
namespace {

bool cpu_has_packed_ranges_vector() noexcept {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  }();
  return has;
}

// The first `count` of 64 bits (all of them from 64 on).
VELQUOR_AVX512 inline uint64_t low_bits(std::size_t count) noexcept {
  return count >= 64 ? ~uint64_t{0} : _bzhi_u64(~uint64_t{0}, static_cast<unsigned>(count));
}

// Bytes [at, at + 64) of `bytes`, zeros past `length`; never reads past it.
VELQUOR_AVX512 inline __m512i load_bytes(const uint8_t* bytes, std::size_t at,
                                         std::size_t length) noexcept {
  return _mm512_maskz_loadu_epi8(low_bits(length - at), bytes + at);
}

// Bits of the bytes that end a varint (no continuation bit), of the first `valid` bytes.
VELQUOR_AVX512 inline uint64_t varint_ends(__m512i bytes, std::size_t valid) noexcept {
  return ~_mm512_movepi8_mask(bytes) & low_bits(valid);
}

VELQUOR_AVX512 inline uint8_t min_byte(__m512i v) noexcept {
  __m256i half = _mm256_min_epu8(_mm512_castsi512_si256(v), _mm512_extracti64x4_epi64(v, 1));
  __m128i q = _mm_min_epu8(_mm256_castsi256_si128(half), _mm256_extracti128_si256(half, 1));
  q = _mm_min_epu8(q, _mm_srli_si128(q, 8));
  q = _mm_min_epu8(q, _mm_srli_si128(q, 4));
  q = _mm_min_epu8(q, _mm_srli_si128(q, 2));
  q = _mm_min_epu8(q, _mm_srli_si128(q, 1));
  return static_cast<uint8_t>(_mm_cvtsi128_si32(q));
}

// Sixteen 4-byte varints, one per 32-bit lane: the 7-bit groups joined pairwise, then the pairs.
VELQUOR_AVX512 inline __m512i join_four_byte_varints(__m512i bytes) noexcept {
  const __m512i groups = _mm512_and_si512(bytes, _mm512_set1_epi32(0x7F7F7F7F));
  const __m512i pairs = _mm512_or_si512(
      _mm512_and_si512(groups, _mm512_set1_epi32(0x007F007F)),
      _mm512_srli_epi32(_mm512_and_si512(groups, _mm512_set1_epi32(0x7F007F00)), 1));
  return _mm512_or_si512(
      _mm512_and_si512(pairs, _mm512_set1_epi32(0x3FFF)),
      _mm512_srli_epi32(_mm512_and_si512(pairs, _mm512_set1_epi32(0x3FFF0000)), 2));
}

// Eight 5-byte varints, each spread into a 64-bit lane and joined the same way; the low 32 bits
// of each.
VELQUOR_AVX512 inline __m256i join_five_byte_varints(__m512i bytes) noexcept {
  // Lane k takes bytes 5k to 5k + 4; its three high bytes stay zero.
  const __m512i spread =
      _mm512_set_epi8(0, 0, 0, 39, 38, 37, 36, 35, 0, 0, 0, 34, 33, 32, 31, 30, 0, 0, 0, 29, 28, 27,
                      26, 25, 0, 0, 0, 24, 23, 22, 21, 20, 0, 0, 0, 19, 18, 17, 16, 15, 0, 0, 0, 14,
                      13, 12, 11, 10, 0, 0, 0, 9, 8, 7, 6, 5, 0, 0, 0, 4, 3, 2, 1, 0);
  const __m512i lanes = _mm512_maskz_permutexvar_epi8(0x1F1F1F1F1F1F1F1Full, spread, bytes);
  const __m512i groups = _mm512_and_si512(lanes, _mm512_set1_epi64(0x7F7F7F7F7Fll));
  const __m512i pairs = _mm512_or_si512(
      _mm512_and_si512(groups, _mm512_set1_epi64(0x007F007F007Fll)),
      _mm512_srli_epi64(_mm512_and_si512(groups, _mm512_set1_epi64(0x7F007F007F00ll)), 1));
  const __m512i quads = _mm512_or_si512(
      _mm512_and_si512(pairs, _mm512_set1_epi64(0x00003FFF00003FFFll)),
      _mm512_srli_epi64(_mm512_and_si512(pairs, _mm512_set1_epi64(0x3FFF00003FFF0000ll)), 2));
  const __m512i joined = _mm512_or_si512(_mm512_and_si512(quads, _mm512_set1_epi64(0x0FFFFFFFll)),
                                         _mm512_slli_epi64(_mm512_srli_epi64(quads, 32), 28));
  return _mm512_cvtepi64_epi32(joined);
}

// The terminator bits of 16 lanes of 4 bytes and of 8 lanes of 5 bytes.
constexpr uint64_t kFourByteEnds = 0x8888888888888888ull;
constexpr uint64_t kFiveByteEnds = 0x0000008421084210ull;

VELQUOR_AVX512 bool is_sorted_words(const uint32_t* words, std::size_t count) noexcept {
  for (std::size_t i = 0; i + 1 < count; i += 16) {
    const __mmask16 lanes =
        static_cast<__mmask16>(low_bits(std::min<std::size_t>(16, count - 1 - i)));
    const __m512i here = _mm512_maskz_loadu_epi32(lanes, words + i);
    const __m512i next = _mm512_maskz_loadu_epi32(lanes, words + i + 1);
    if (_mm512_mask_cmpgt_epu32_mask(lanes, here, next) != 0) return false;
  }
  return true;
}

// Writes decoded networks into the one or two buckets, in order: the first bucket from the front
// of the array, the second after the first's count.
struct BucketFill {
  uint32_t* front;
  uint32_t* back;
  const uint8_t* prefixes;
  __m512i first_prefix;  // in every byte
  __m512i first_masks;
  __m512i second_masks;
  bool two;

  // Places the first `lanes` (a bit each) of `values`, elements `i` on.
  VELQUOR_AVX512 inline void place(__m512i values, uint32_t lanes, std::size_t i) noexcept {
    if (!two) {
      _mm512_mask_storeu_epi32(front, static_cast<__mmask16>(lanes),
                               _mm512_and_si512(values, first_masks));
      front += _mm_popcnt_u32(lanes);
      return;
    }
    const __m128i chunk = _mm_maskz_loadu_epi8(static_cast<__mmask16>(lanes), prefixes + i);
    const uint32_t first = _mm_mask_cmpeq_epi8_mask(static_cast<__mmask16>(lanes), chunk,
                                                    _mm512_castsi512_si128(first_prefix));
    const uint32_t second = lanes & ~first;
    const unsigned first_count = _mm_popcnt_u32(first);
    const unsigned second_count = _mm_popcnt_u32(second);
    _mm512_mask_storeu_epi32(front, static_cast<__mmask16>(low_bits(first_count)),
                             _mm512_maskz_compress_epi32(static_cast<__mmask16>(first),
                                                         _mm512_and_si512(values, first_masks)));
    _mm512_mask_storeu_epi32(back, static_cast<__mmask16>(low_bits(second_count)),
                             _mm512_maskz_compress_epi32(static_cast<__mmask16>(second),
                                                         _mm512_and_si512(values, second_masks)));
    front += first_count;
    back += second_count;
  }
};

VELQUOR_AVX512 bool build_from_packed_vector(std::span<const uint8_t> network_bytes,
                                             std::span<const uint8_t> prefix_bytes,
                                             uint32_t& lower_bound, uint32_t& upper_bound,
                                             IpRangeSet& ranges, IpRangeArena* arena) {
  const uint8_t* const prefixes = prefix_bytes.data();
  const std::size_t pairs = prefix_bytes.size();
  const uint8_t* const bytes = network_bytes.data();
  const std::size_t length = network_bytes.size();
  if (pairs == 0 || length == 0 || (bytes[length - 1] & 0x80) != 0) return false;

  // The prefix lengths: one or two different ones, at most 32 (so each is one byte).
  // The highest as the lowest of the bytes turned over.
  const __m512i all_ones = _mm512_set1_epi8(static_cast<char>(0xFF));
  __m512i lowest = all_ones;
  __m512i lowest_turned = all_ones;
  for (std::size_t at = 0; at < pairs; at += 64) {
    const __mmask64 valid = low_bits(pairs - at);
    const __m512i chunk = _mm512_maskz_loadu_epi8(valid, prefixes + at);
    lowest = _mm512_mask_min_epu8(lowest, valid, lowest, chunk);
    lowest_turned = _mm512_mask_min_epu8(lowest_turned, valid, lowest_turned,
                                         _mm512_xor_si512(chunk, all_ones));
  }
  const uint8_t first_prefix = min_byte(lowest);
  const uint8_t second_prefix = static_cast<uint8_t>(~min_byte(lowest_turned));
  if (second_prefix > 32) return false;
  std::size_t first_count = 0;
  const __m512i first_wide = _mm512_set1_epi8(static_cast<char>(first_prefix));
  if (first_prefix != second_prefix) {
    const __m512i second_wide = _mm512_set1_epi8(static_cast<char>(second_prefix));
    for (std::size_t at = 0; at < pairs; at += 64) {
      const __mmask64 valid = low_bits(pairs - at);
      const __m512i chunk = _mm512_maskz_loadu_epi8(valid, prefixes + at);
      const uint64_t first = _mm512_mask_cmpeq_epi8_mask(valid, chunk, first_wide);
      const uint64_t second = _mm512_mask_cmpeq_epi8_mask(valid, chunk, second_wide);
      if ((first | second) != valid) return false;  // a third prefix length
      first_count += static_cast<std::size_t>(_mm_popcnt_u64(first));
    }
  } else {
    first_count = pairs;
  }
  // As many networks as prefix lengths: as many bytes that end a varint.
  std::size_t network_count = 0;
  for (std::size_t at = 0; at < length; at += 64) {
    network_count += static_cast<std::size_t>(
        _mm_popcnt_u64(varint_ends(load_bytes(bytes, at, length), length - at)));
  }
  if (network_count != pairs) return false;

  const bool two = first_count != pairs;
  const uint32_t first_mask = kPrefixMasks[first_prefix];
  const uint32_t second_mask = kPrefixMasks[second_prefix];
  uint32_t* const words = IpRangeSetWriter::allocate(ranges, two ? 2 : 1, pairs, arena);
  uint32_t* const networks = IpRangeSetWriter::networks_of(words);
  const __m512i first_masks = _mm512_set1_epi32(static_cast<int>(first_mask));
  const __m512i second_masks = _mm512_set1_epi32(static_cast<int>(second_mask));
  uint32_t* const front = networks;
  uint32_t* const back = networks + first_count;

  BucketFill fill{front, back, prefixes, first_wide, first_masks, second_masks, two};
  std::size_t at = 0;
  for (std::size_t i = 0; i < pairs;) {
    const __m512i chunk = load_bytes(bytes, at, length);
    const uint64_t ends = varint_ends(chunk, length - at);
    const std::size_t left = pairs - i;
    const std::size_t fours = std::min<std::size_t>(16, left);
    const uint64_t four_bits = low_bits(4 * fours);
    if ((ends & four_bits) == (kFourByteEnds & four_bits)) {
      fill.place(join_four_byte_varints(chunk), static_cast<uint32_t>(low_bits(fours)), i);
      i += fours;
      at += 4 * fours;
      continue;
    }
    const std::size_t fives = std::min<std::size_t>(8, left);
    const uint64_t five_bits = low_bits(5 * fives);
    if ((ends & five_bits) == (kFiveByteEnds & five_bits)) {
      fill.place(_mm512_castsi256_si512(join_five_byte_varints(chunk)),
                 static_cast<uint32_t>(low_bits(fives)), i);
      i += fives;
      at += 5 * fives;
      continue;
    }
    // Any other length: one element alone, then the lanes again.
    const uint32_t value = read_one_varint(bytes, at);
    if (!two || prefixes[i] == first_prefix) {
      *fill.front++ = value & first_mask;
    } else {
      *fill.back++ = value & second_mask;
    }
    ++i;
  }

  const uint32_t ends[2] = {static_cast<uint32_t>(first_count), static_cast<uint32_t>(pairs)};
  const uint32_t masks[2] = {first_mask, second_mask};
  finish_buckets(words, two ? 2 : 1, masks, ends, is_sorted_words, lower_bound, upper_bound);
  return true;
}

// The same build with the AVX2 instructions, for the CPUs without those above: eight 4-byte or
// eight 5-byte elements at a time in 32-bit lanes, any other element alone. The lists are taken
// as the plain build takes them.
#define VELQUOR_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt")))

bool cpu_has_packed_ranges_avx2() noexcept {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("popcnt");
  }();
  return has;
}

// Whether every byte of a payload of 32 bytes or more is at most 32, 32 bytes at a time (the last
// 32 bytes last): then each is a prefix length of one byte.
VELQUOR_AVX2 bool all_bytes_at_most_32_avx2(const uint8_t* payload, std::size_t length) noexcept {
  const __m256i limit = _mm256_set1_epi8(32);
  __m256i small = _mm256_set1_epi8(static_cast<char>(0xFF));
  for (std::size_t at = 0; at < length; at += 32) {
    const __m256i bytes =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(payload + std::min(at, length - 32)));
    small = _mm256_and_si256(small, _mm256_cmpeq_epi8(_mm256_max_epu8(bytes, limit), limit));
  }
  return _mm256_movemask_epi8(small) == -1;
}

// For each set of up to eight lanes (a bit each), the lanes' indices in order, one a byte: the
// permutation that packs those lanes at the front.
constexpr std::array<uint64_t, 256> kPackLanes = [] {
  std::array<uint64_t, 256> table{};
  for (unsigned lanes = 0; lanes < 256; ++lanes) {
    unsigned packed = 0;
    for (unsigned lane = 0; lane < 8; ++lane) {
      if ((lanes >> lane) & 1) table[lanes] |= uint64_t{lane} << (8 * packed++);
    }
  }
  return table;
}();

// Stores the first `count` (0 to 8) lanes of `values` at `out` and nothing past them: below
// eight, four, two and one at a time by the bits of the count. A masked store would do it in one
// instruction, but AMD's processors before Zen 4 take it as a long microcoded sequence, and a
// catalogue's range build ends each of its buckets with one or a few of them.
VELQUOR_AVX2 inline __attribute__((always_inline)) void store_first_lanes(uint32_t* out,
                                                                          __m256i values,
                                                                          unsigned count) noexcept {
  if (count >= 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), values);
    return;
  }
  __m128i part = _mm256_castsi256_si128(values);
  if (count & 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), part);
    part = _mm256_extracti128_si256(values, 1);
    out += 4;
  }
  if (count & 2) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), part);
    part = _mm_srli_si128(part, 8);
    out += 2;
  }
  if (count & 1) {
    const int32_t word = _mm_cvtsi128_si32(part);
    std::memcpy(out, &word, sizeof(word));
  }
}

// The 7-bit groups of the bytes of `bytes` joined within each 32-bit lane, the lowest byte the
// lowest group: pairs of groups into 14 bits (g0 + 128 g1), pairs of those into 28. Bytes past
// an element's end must be zero.
VELQUOR_AVX2 inline __m256i join_groups_avx2(__m256i bytes) noexcept {
  const __m256i groups = _mm256_and_si256(bytes, _mm256_set1_epi8(0x7F));
  const __m256i pairs = _mm256_maddubs_epi16(_mm256_set1_epi16(0x8001), groups);
  return _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x40000001));
}

// Eight 4-byte varints, one per 32-bit lane.
VELQUOR_AVX2 inline __m256i join_four_byte_varints_avx2(__m256i bytes) noexcept {
  return join_groups_avx2(bytes);
}

// Four 5-byte varints, from bytes p to p + 25: each spread into a 64-bit lane, its first four
// bytes joined in the low 32 bits and its fifth in the high 32 bits, and the low 32 bits of the
// whole left in the lane's low 32 bits.
VELQUOR_AVX2 inline __m256i join_four_five_byte_varints_avx2(const uint8_t* p) noexcept {
  // Bytes 0 to 9 in the low half, 10 to 19 in the high half; lane k takes its five bytes.
  const __m256i halves = _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 10)), 1);
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, 3, 4, -1, -1, -1, 5, 6, 7, 8, 9, -1, -1, -1, 0,
                                          1, 2, 3, 4, -1, -1, -1, 5, 6, 7, 8, 9, -1, -1, -1);
  const __m256i joined = join_groups_avx2(_mm256_shuffle_epi8(halves, spread));
  return _mm256_or_si256(joined, _mm256_slli_epi32(_mm256_srli_epi64(joined, 32), 28));
}

// Eight 5-byte varints, one per 32-bit lane, from bytes p to p + 45.
VELQUOR_AVX2 inline __m256i join_five_byte_varints_avx2(const uint8_t* p) noexcept {
  const __m256i first = join_four_five_byte_varints_avx2(p);
  const __m256i second = join_four_five_byte_varints_avx2(p + 20);
  // Lanes 0, 2, 4, 6 of each: interleaved, then put in order.
  const __m256i both = _mm256_blend_epi32(first, _mm256_slli_epi64(second, 32), 0xAA);
  return _mm256_permutevar8x32_epi32(both, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
}

VELQUOR_AVX2 bool is_sorted_words_avx2(const uint32_t* words, std::size_t count) noexcept {
  if (count < 9) return std::is_sorted(words, words + count);
  // Each word against the next, eight at a time, the last eight pairs last (some again).
  for (std::size_t i = 0;; i += 8) {
    const std::size_t at = std::min(i, count - 9);
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + at));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + at + 1));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(here, next), next)) != -1) {
      return false;
    }
    if (at == count - 9) return true;
  }
}

// 32 bytes of the `count` at `bytes` from `at` on, and a bit for each lane that holds one of them:
// the last chunk is the last 32 bytes (its first lanes repeat bytes already seen) or, of fewer
// than 32 in all, a copy filled up with the first byte.
struct Chunk32 {
  __m256i bytes;
  uint32_t lanes;
};

VELQUOR_AVX2 inline Chunk32 chunk_at(const uint8_t* bytes, std::size_t at,
                                     std::size_t count) noexcept {
  if (count - at >= 32) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at)), ~uint32_t{0}};
  }
  const unsigned left = static_cast<unsigned>(count - at);
  if (count >= 32) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + count - 32)),
            ~uint32_t{0} << (32 - left)};
  }
  alignas(32) uint8_t copy[32];
  std::memset(copy, bytes[0], sizeof(copy));
  std::memcpy(copy, bytes, count);
  return {_mm256_load_si256(reinterpret_cast<const __m256i*>(copy)), (uint32_t{1} << left) - 1};
}

// The bits of the 64 bytes at `p` that end a varint (no continuation bit).
VELQUOR_AVX2 inline uint64_t varint_end_bits_avx2(const uint8_t* p) noexcept {
  const uint32_t low = static_cast<uint32_t>(
      _mm256_movemask_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))));
  const uint32_t high = static_cast<uint32_t>(
      _mm256_movemask_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32))));
  return ~(low | static_cast<uint64_t>(high) << 32);
}

// How many of the `length` bytes at `bytes` end a varint, 64 at a time: the last bytes from the
// 64 that end the payload, or, of fewer than 64 in all, from a copy filled up with continued
// bytes.
VELQUOR_AVX2 std::size_t count_varint_ends_avx2(const uint8_t* bytes, std::size_t length) noexcept {
  std::size_t count = 0;
  std::size_t at = 0;
  for (; length - at >= 64; at += 64) {
    count += static_cast<std::size_t>(_mm_popcnt_u64(varint_end_bits_avx2(bytes + at)));
  }
  if (at == length) return count;
  if (length >= 64) {
    const uint64_t ends = varint_end_bits_avx2(bytes + length - 64) >> (64 - (length - at));
    return count + static_cast<std::size_t>(_mm_popcnt_u64(ends));
  }
  alignas(32) uint8_t copy[64];
  std::memset(copy, 0x80, sizeof(copy));
  std::memcpy(copy, bytes, length);
  return static_cast<std::size_t>(_mm_popcnt_u64(varint_end_bits_avx2(copy)));
}

// take_usual_lists 32 bytes at a time: the same lists taken, the same counts.
VELQUOR_AVX2 bool take_usual_lists_avx2(std::span<const uint8_t> network_bytes,
                                        std::span<const uint8_t> prefix_bytes,
                                        UsualLists& usual) noexcept {
  const uint8_t* const prefixes = prefix_bytes.data();
  const std::size_t pairs = prefix_bytes.size();
  const uint8_t* const bytes = network_bytes.data();
  const std::size_t length = network_bytes.size();
  if (pairs == 0 || length == 0 || (bytes[length - 1] & 0x80) != 0) return false;

  __m256i lowest = _mm256_set1_epi8(static_cast<char>(0xFF));
  __m256i highest = _mm256_setzero_si256();
  for (std::size_t at = 0; at < pairs; at += 32) {
    const Chunk32 chunk = chunk_at(prefixes, at, pairs);
    lowest = _mm256_min_epu8(lowest, chunk.bytes);
    highest = _mm256_max_epu8(highest, chunk.bytes);
  }
  __m128i low = _mm_min_epu8(_mm256_castsi256_si128(lowest), _mm256_extracti128_si256(lowest, 1));
  __m128i high =
      _mm_max_epu8(_mm256_castsi256_si128(highest), _mm256_extracti128_si256(highest, 1));
  low = _mm_min_epu8(low, _mm_srli_si128(low, 8));
  low = _mm_min_epu8(low, _mm_srli_si128(low, 4));
  low = _mm_min_epu8(low, _mm_srli_si128(low, 2));
  low = _mm_min_epu8(low, _mm_srli_si128(low, 1));
  high = _mm_max_epu8(high, _mm_srli_si128(high, 8));
  high = _mm_max_epu8(high, _mm_srli_si128(high, 4));
  high = _mm_max_epu8(high, _mm_srli_si128(high, 2));
  high = _mm_max_epu8(high, _mm_srli_si128(high, 1));
  const uint8_t first_prefix = static_cast<uint8_t>(_mm_cvtsi128_si32(low));
  const uint8_t second_prefix = static_cast<uint8_t>(_mm_cvtsi128_si32(high));
  if (second_prefix > 32) return false;

  std::size_t first_count = pairs;
  if (first_prefix != second_prefix) {
    const __m256i first_wide = _mm256_set1_epi8(static_cast<char>(first_prefix));
    const __m256i second_wide = _mm256_set1_epi8(static_cast<char>(second_prefix));
    std::size_t firsts = 0;
    std::size_t seconds = 0;
    for (std::size_t at = 0; at < pairs; at += 32) {
      const Chunk32 chunk = chunk_at(prefixes, at, pairs);
      const uint32_t first =
          static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chunk.bytes, first_wide)));
      const uint32_t second =
          static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(chunk.bytes, second_wide)));
      firsts += static_cast<std::size_t>(_mm_popcnt_u32(first & chunk.lanes));
      seconds += static_cast<std::size_t>(_mm_popcnt_u32(second & chunk.lanes));
    }
    if (firsts + seconds != pairs) return false;  // a third prefix length
    first_count = firsts;
  }
  if (count_varint_ends_avx2(bytes, length) != pairs) return false;
  usual = {first_prefix, second_prefix, first_count};
  return true;
}

// Writes decoded networks into the one or two buckets (`kTwo`), in order: the first bucket from
// the front of the array, the second after the first's count. A bucket's lanes are packed to the
// front of the vector and stored whole while eight words of room remain in the bucket (the words
// past its networks are written again by the next store), and only as many as it has after that.
template <bool kTwo>
struct BucketFillAvx2 {
  uint32_t* front;
  uint32_t* back;
  uint32_t* front_end;
  uint32_t* back_end;
  const uint8_t* prefixes;
  std::size_t pairs;
  __m256i first_prefix;  // in every 32-bit lane
  __m256i first_masks;
  __m256i second_masks;

  VELQUOR_AVX2 static inline __attribute__((always_inline)) void store(uint32_t*& out,
                                                                       const uint32_t* end,
                                                                       __m256i values,
                                                                       unsigned count) noexcept {
    if (end - out >= 8) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), values);
    } else {
      store_first_lanes(out, values, count);
    }
    out += count;
  }

  VELQUOR_AVX2 static inline __attribute__((always_inline)) void store_lanes(
      uint32_t*& out, const uint32_t* end, __m256i values, unsigned lanes) noexcept {
    const __m256i order =
        _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(kPackLanes[lanes])));
    store(out, end, _mm256_permutevar8x32_epi32(values, order),
          static_cast<unsigned>(_mm_popcnt_u32(lanes)));
  }

  // Places the first `count` (1 to 8) lanes of `values`, elements `i` on.
  VELQUOR_AVX2 inline __attribute__((always_inline)) void place(__m256i values, unsigned count,
                                                                std::size_t i) noexcept {
    if constexpr (!kTwo) {
      store(front, front_end, _mm256_and_si256(values, first_masks), count);
    } else {
      uint64_t lane_prefixes = 0;
      if (count == 8 || pairs - i >= 8) {
        std::memcpy(&lane_prefixes, prefixes + i, 8);
      } else {
        for (unsigned k = 0; k < count; ++k) lane_prefixes |= uint64_t{prefixes[i + k]} << (8 * k);
      }
      const __m256i first = _mm256_cmpeq_epi32(
          _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(lane_prefixes))),
          first_prefix);
      const unsigned all = (1u << count) - 1;
      const unsigned first_lanes =
          static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(first))) & all;
      if (first_lanes == all) {  // no lane for the second bucket
        store(front, front_end, _mm256_and_si256(values, first_masks), count);
        return;
      }
      const __m256i masked =
          _mm256_and_si256(values, _mm256_blendv_epi8(second_masks, first_masks, first));
      store_lanes(front, front_end, masked, first_lanes);
      store_lanes(back, back_end, masked, all & ~first_lanes);
    }
  }
};

// The terminator bits of eight lanes of 4 bytes and of eight lanes of 5 bytes.
constexpr uint64_t kFourByteEndsAvx2 = 0x88888888ull;
constexpr uint64_t kFiveByteEndsAvx2 = 0x8421084210ull;

// Decodes the `pairs` networks of the payload into their buckets through `fill`.
template <bool kTwo>
VELQUOR_AVX2 void decode_networks_avx2(BucketFillAvx2<kTwo> fill, const uint8_t* bytes,
                                       std::size_t length, std::size_t pairs) noexcept {
  // Eight elements at a time while eight are left and the payload has the 64 bytes a step reads;
  // five-byte elements first, those of most addresses.
  std::size_t i = 0;
  std::size_t at = 0;
  while (pairs - i >= 8 && length - at >= 64) {
    const uint8_t* const p = bytes + at;
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const uint64_t ends = static_cast<uint32_t>(~_mm256_movemask_epi8(chunk));
    const uint64_t more_ends = static_cast<uint32_t>(
        ~_mm256_movemask_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32))));
    if (((ends | more_ends << 32) & 0xFFFFFFFFFFull) == kFiveByteEndsAvx2) {
      fill.place(join_five_byte_varints_avx2(p), 8, i);
      i += 8;
      at += 40;
      continue;
    }
    if (ends == kFourByteEndsAvx2) {
      fill.place(join_four_byte_varints_avx2(chunk), 8, i);
      i += 8;
      at += 32;
      continue;
    }
    fill.place(_mm256_set1_epi32(static_cast<int>(read_one_varint(bytes, at))), 1, i);
    ++i;
  }
  // The same for the last elements, fewer lanes where fewer are left. The 64 bytes read at each
  // step come from the payload while it has them, then from a copy of its last bytes followed by
  // zeros: a zero byte ends a varint, and the checks look only at the ends of elements that are
  // there.
  if (i == pairs) return;
  alignas(32) uint8_t tail[128];
  const std::size_t tail_start = length > 64 ? length - 64 : 0;
  if (length >= 64) {
    const __m256i* const last = reinterpret_cast<const __m256i*>(bytes + tail_start);
    _mm256_store_si256(reinterpret_cast<__m256i*>(tail), _mm256_loadu_si256(last));
    _mm256_store_si256(reinterpret_cast<__m256i*>(tail + 32), _mm256_loadu_si256(last + 1));
    _mm256_store_si256(reinterpret_cast<__m256i*>(tail + 64), _mm256_setzero_si256());
    _mm256_store_si256(reinterpret_cast<__m256i*>(tail + 96), _mm256_setzero_si256());
  } else {
    std::memset(tail, 0, sizeof(tail));
    std::memcpy(tail, bytes, length);
  }
  while (i < pairs) {
    const uint8_t* const p = length - at >= 64 ? bytes + at : tail + (at - tail_start);
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const uint64_t ends = static_cast<uint32_t>(~_mm256_movemask_epi8(chunk));
    const unsigned lanes = static_cast<unsigned>(std::min<std::size_t>(8, pairs - i));
    const uint64_t four_bits = (uint64_t{1} << (4 * lanes)) - 1;
    if ((ends & four_bits) == (kFourByteEndsAvx2 & four_bits)) {
      fill.place(join_four_byte_varints_avx2(chunk), lanes, i);
      i += lanes;
      at += 4 * lanes;
      continue;
    }
    const uint64_t five_bits = (uint64_t{1} << (5 * lanes)) - 1;
    const uint64_t more_ends = static_cast<uint32_t>(
        ~_mm256_movemask_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32))));
    if (((ends | more_ends << 32) & five_bits) == (kFiveByteEndsAvx2 & five_bits)) {
      fill.place(join_five_byte_varints_avx2(p), lanes, i);
      i += lanes;
      at += 5 * lanes;
      continue;
    }
    // Any other length: one element alone, then the lanes again. It ends inside the payload,
    // whose last byte ends a varint.
    fill.place(_mm256_set1_epi32(static_cast<int>(read_one_varint(bytes, at))), 1, i);
    ++i;
  }
}

VELQUOR_AVX2 bool build_from_packed_avx2(std::span<const uint8_t> network_bytes,
                                         std::span<const uint8_t> prefix_bytes,
                                         uint32_t& lower_bound, uint32_t& upper_bound,
                                         IpRangeSet& ranges, IpRangeArena* arena) {
  UsualLists usual;
  if (!take_usual_lists_avx2(network_bytes, prefix_bytes, usual)) return false;
  const std::size_t pairs = prefix_bytes.size();
  const bool two = usual.first_count != pairs;
  const uint32_t first_mask = kPrefixMasks[usual.first_prefix];
  const uint32_t second_mask = kPrefixMasks[usual.second_prefix];
  uint32_t* const words = IpRangeSetWriter::allocate(ranges, two ? 2 : 1, pairs, arena);
  uint32_t* const networks = IpRangeSetWriter::networks_of(words);
  uint32_t* const middle = networks + usual.first_count;
  const __m256i first_prefix = _mm256_set1_epi32(usual.first_prefix);
  const __m256i first_masks = _mm256_set1_epi32(static_cast<int>(first_mask));
  const __m256i second_masks = _mm256_set1_epi32(static_cast<int>(second_mask));
  if (two) {
    decode_networks_avx2(
        BucketFillAvx2<true>{networks, middle, middle, networks + pairs, prefix_bytes.data(), pairs,
                             first_prefix, first_masks, second_masks},
        network_bytes.data(), network_bytes.size(), pairs);
  } else {
    decode_networks_avx2(
        BucketFillAvx2<false>{networks, middle, middle, networks + pairs, prefix_bytes.data(),
                              pairs, first_prefix, first_masks, second_masks},
        network_bytes.data(), network_bytes.size(), pairs);
  }

  const uint32_t ends[2] = {static_cast<uint32_t>(usual.first_count), static_cast<uint32_t>(pairs)};
  const uint32_t masks[2] = {first_mask, second_mask};
  finish_buckets(words, two ? 2 : 1, masks, ends, is_sorted_words_avx2, lower_bound, upper_bound);
  return true;
}

}  // namespace
#pragma GCC diagnostic pop
#endif

bool packed_ranges_vector_available() noexcept {
#ifdef VELQUOR_PACKED_RANGES_VECTOR
  return cpu_has_packed_ranges_vector();
#else
  return false;
#endif
}

bool packed_ranges_avx2_available() noexcept {
#ifdef VELQUOR_PACKED_RANGES_VECTOR
  return cpu_has_packed_ranges_avx2();
#else
  return false;
#endif
}

bool packed_ranges_build_available() noexcept { return true; }

int check_packed_prefix_lengths(const uint8_t* payload, uint32_t length) noexcept {
#ifdef VELQUOR_PACKED_RANGES_VECTOR
  // The usual list passes in one sweep; any other is checked again in order for its code.
  if (length >= 32 && cpu_has_packed_ranges_avx2() && all_bytes_at_most_32_avx2(payload, length)) {
    return VELQUOR_E_SUCCESS;
  }
#endif
  return check_packed_prefix_lengths_in_order(payload, length);
}

bool build_ip_range_set_from_packed_plain(std::span<const uint8_t> networks,
                                          std::span<const uint8_t> prefix_lengths,
                                          uint32_t& lower_bound, uint32_t& upper_bound,
                                          IpRangeSet& ranges, IpRangeArena* arena) {
  return build_from_packed_plain(networks, prefix_lengths, lower_bound, upper_bound, ranges, arena);
}

bool build_ip_range_set_from_packed_vector(std::span<const uint8_t> networks,
                                           std::span<const uint8_t> prefix_lengths,
                                           uint32_t& lower_bound, uint32_t& upper_bound,
                                           IpRangeSet& ranges, IpRangeArena* arena) {
#ifdef VELQUOR_PACKED_RANGES_VECTOR
  if (cpu_has_packed_ranges_vector()) {
    return build_from_packed_vector(networks, prefix_lengths, lower_bound, upper_bound, ranges,
                                    arena);
  }
#endif
  (void)networks, (void)prefix_lengths, (void)lower_bound, (void)upper_bound, (void)ranges,
      (void)arena;
  return false;
}

bool build_ip_range_set_from_packed_avx2(std::span<const uint8_t> networks,
                                         std::span<const uint8_t> prefix_lengths,
                                         uint32_t& lower_bound, uint32_t& upper_bound,
                                         IpRangeSet& ranges, IpRangeArena* arena) {
#ifdef VELQUOR_PACKED_RANGES_VECTOR
  if (cpu_has_packed_ranges_avx2()) {
    return build_from_packed_avx2(networks, prefix_lengths, lower_bound, upper_bound, ranges,
                                  arena);
  }
#endif
  (void)networks, (void)prefix_lengths, (void)lower_bound, (void)upper_bound, (void)ranges,
      (void)arena;
  return false;
}

bool build_ip_range_set_from_packed(std::span<const uint8_t> networks,
                                    std::span<const uint8_t> prefix_lengths, uint32_t& lower_bound,
                                    uint32_t& upper_bound, IpRangeSet& ranges,
                                    IpRangeArena* arena) {
#ifdef VELQUOR_PACKED_RANGES_VECTOR
  if (cpu_has_packed_ranges_vector()) {
    return build_from_packed_vector(networks, prefix_lengths, lower_bound, upper_bound, ranges,
                                    arena);
  }
  if (cpu_has_packed_ranges_avx2()) {
    return build_from_packed_avx2(networks, prefix_lengths, lower_bound, upper_bound, ranges,
                                  arena);
  }
#endif
  return build_from_packed_plain(networks, prefix_lengths, lower_bound, upper_bound, ranges, arena);
}

}  // namespace libvelquor
