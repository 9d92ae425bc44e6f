#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/export.h"

// One (mask, network) pair of a range set.
struct VELQUOR_IP_RANGE {
  uint32_t mask;
  uint32_t network;
};

namespace libvelquor {

// Mask with the `prefix_length` highest bits set (0 to 32).
constexpr uint32_t prefix_length_to_mask(uint32_t prefix_length) noexcept {
  return prefix_length == 0 ? 0u : ~uint32_t{0} << (32 - prefix_length);
}

// IPv4 networks (host order, masked) grouped by mask, all in one flat array: one bucket per
// mask, masks ascending, networks ascending within a bucket (repeats kept). The layout is
// [bucket count][masks][end of each bucket's networks][networks]. The array is immutable once
// built and shared by copies; the sets of one catalogue share blocks (IpRangeArena). Any thread
// may read.
class VELQUOR_API IpRangeSet {
 public:
  IpRangeSet() = default;

  // True when `address` lies in one of the ranges: a binary search per bucket. No lock, no
  // allocation.
  bool owns(uint32_t address) const noexcept;

  std::size_t bucket_count() const noexcept { return length_ == 0 ? 0 : words_[0]; }
  uint32_t mask(std::size_t bucket) const noexcept { return words_[1 + bucket]; }
  std::span<const uint32_t> networks(std::size_t bucket) const noexcept {
    const std::size_t buckets = bucket_count();
    const uint32_t* all = words_.get() + 1 + 2 * buckets;
    const uint32_t begin = bucket == 0 ? 0 : words_[1 + buckets + bucket - 1];
    return {all + begin, all + words_[1 + buckets + bucket]};
  }
  // Networks over all buckets.
  std::size_t size() const noexcept { return length_ == 0 ? 0 : length_ - 1 - 2 * bucket_count(); }
  bool empty() const noexcept { return length_ == 0; }

  friend bool operator==(const IpRangeSet& a, const IpRangeSet& b) noexcept;

 private:
  friend class IpRangeSetWriter;
  std::shared_ptr<const uint32_t[]> words_;  // points into its own block or an arena's
  std::size_t length_ = 0;                   // words
};

// Hands out the arrays of many range sets from shared blocks, so that the sets of one catalogue
// take one allocation per block instead of one each and lie close together. Blocks grow from
// 256 KiB to 2 MiB. A block lives as long as any set in it. One thread at a time.
class VELQUOR_API IpRangeArena {
 public:
  // Room for `words` words, in the current block when it fits. Throws std::bad_alloc.
  std::shared_ptr<uint32_t[]> allocate(std::size_t words);

 private:
  std::shared_ptr<uint32_t[]> block_;
  std::size_t used_ = 0;
  std::size_t size_ = 0;
  std::size_t next_block_words_ = std::size_t{1} << 16;
};

// Builds `ranges` and its bounds (lowest network, highest address covered; 0xFFFFFFFF and 0 when
// there is none) from two lists that pair the n-th network with the n-th prefix length; a
// network without prefix length (or a prefix length without network) is dropped, since filling
// the missing half with zero would make it cover far more than it should. The same set as
// build_ip_range_set below gives for the pairs, without sorting lists that arrived in order.
// The array comes from `arena` when one is given. VELQUOR_E_BAD_IP_MASK_LENGTH (111) for a
// prefix length above 32, before anything is built; throws std::bad_alloc when memory runs out.
int build_ip_range_set(std::span<const uint32_t> networks, std::span<const uint32_t> prefix_lengths,
                       uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges,
                       IpRangeArena* arena = nullptr);
// The same with one byte per prefix length: a packed list whose elements are all single bytes is
// its own list of values, read straight from the message's bytes.
int build_ip_range_set(std::span<const uint32_t> networks, std::span<const uint8_t> prefix_lengths,
                       uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges,
                       IpRangeArena* arena = nullptr);

// Builds `ranges` and its bounds straight from an element's bytes: `networks` the payload of its
// one packed networks field, `prefix_lengths` the payload of its one packed prefix-lengths field.
// The same set as build_ip_range_set gives for the decoded lists, for the usual lists only: as
// many networks as prefix lengths, every prefix length one byte of at most 32, at most two
// different ones, the networks' last element whole. Returns false without building anything for
// other lists; the caller then builds from the decoded lists. On CPUs with the AVX-512
// instructions it uses (F, BW, VL, VBMI, BMI2) it reads 16 or 8 elements at a time, on those with
// AVX2 (and BMI2) 8, elsewhere one at a time in plain C++; all take the same lists and build
// the same set. Throws std::bad_alloc when memory runs out.
bool build_ip_range_set_from_packed(std::span<const uint8_t> networks,
                                    std::span<const uint8_t> prefix_lengths, uint32_t& lower_bound,
                                    uint32_t& upper_bound, IpRangeSet& ranges,
                                    IpRangeArena* arena = nullptr);
// The builds behind it, each on its own, to compare them: the plain one runs on any CPU; the
// vector (AVX-512) one and the AVX2 one return false without building anything where the CPU
// lacks their instructions.
bool build_ip_range_set_from_packed_plain(std::span<const uint8_t> networks,
                                          std::span<const uint8_t> prefix_lengths,
                                          uint32_t& lower_bound, uint32_t& upper_bound,
                                          IpRangeSet& ranges, IpRangeArena* arena = nullptr);
bool build_ip_range_set_from_packed_vector(std::span<const uint8_t> networks,
                                           std::span<const uint8_t> prefix_lengths,
                                           uint32_t& lower_bound, uint32_t& upper_bound,
                                           IpRangeSet& ranges, IpRangeArena* arena = nullptr);
bool build_ip_range_set_from_packed_avx2(std::span<const uint8_t> networks,
                                         std::span<const uint8_t> prefix_lengths,
                                         uint32_t& lower_bound, uint32_t& upper_bound,
                                         IpRangeSet& ranges, IpRangeArena* arena = nullptr);

// Whether build_ip_range_set_from_packed builds the usual lists on this CPU: true on every CPU,
// by the vector build, the AVX2 build or the plain one.
bool packed_ranges_build_available() noexcept;
// Whether this CPU has the instructions of the vector build, and of the AVX2 build.
bool packed_ranges_vector_available() noexcept;
bool packed_ranges_avx2_available() noexcept;

// Checks a packed list of prefix lengths (the payload of one packed field) without keeping it:
// 0 when every element is at most 32 (of a varint the low 32 bits count), 111 at the first one
// above, 92 when an element runs past the payload.
int check_packed_prefix_lengths(const uint8_t* payload, uint32_t length) noexcept;

// Sorts the first `pair_count` (mask, network) pairs of `scratch` by mask, then network, and
// turns them into `ranges` and its bounds. Any masks are accepted. Throws std::bad_alloc when
// memory runs out.
void build_ip_range_set(std::vector<VELQUOR_IP_RANGE>& scratch, std::size_t pair_count,
                        uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges);

}  // namespace libvelquor
