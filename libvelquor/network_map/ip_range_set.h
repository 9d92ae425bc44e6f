#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/export.h"

// One (mask, network) pair while a range set is read; the caller lends a vector of these as
// scratch space so that building thousands of sets reuses one allocation.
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
// take one allocation per block instead of one each and lie close together. A block lives as
// long as any set in it. One thread at a time.
class VELQUOR_API IpRangeArena {
 public:
  // Room for `words` words, in the current block when it fits. Throws std::bad_alloc.
  std::shared_ptr<uint32_t[]> allocate(std::size_t words);

 private:
  std::shared_ptr<uint32_t[]> block_;
  std::size_t used_ = 0;
  std::size_t size_ = 0;
};

// Pairs the n-th network with the n-th prefix length as the two packed lists arrive. Called once
// per list element, so the calls are inline.
class IpRangeCollector {
 public:
  // Starts at the first pair of `scratch`. Earlier contents are overwritten pair by pair; only
  // pairs that get both halves are used, so nothing stale is ever read.
  // The built set's array comes from `arena` when one is given, else from an allocation of its
  // own.
  explicit IpRangeCollector(std::vector<VELQUOR_IP_RANGE>& scratch,
                            IpRangeArena* arena = nullptr) noexcept
      : scratch_(scratch), arena_(arena) {}

  // 0, or 11 when memory runs out.
  int add_network(uint32_t network) noexcept {
    if (network_position_ == scratch_.size() && !grow(1)) return VELQUOR_E_NO_MEMORY;
    scratch_[network_position_++].network = network;
    return VELQUOR_E_SUCCESS;
  }
  // 0; 111 for a prefix length above 32; 11 when memory runs out.
  int add_prefix_length(uint32_t prefix_length) noexcept {
    if (prefix_length > 32) return VELQUOR_E_BAD_IP_MASK_LENGTH;
    if (mask_position_ == scratch_.size() && !grow(1)) return VELQUOR_E_NO_MEMORY;
    prefixes_present_ |= uint64_t{1} << prefix_length;
    scratch_[mask_position_++].mask = prefix_length_to_mask(prefix_length);
    return VELQUOR_E_SUCCESS;
  }

  // A whole packed list of networks or prefix lengths (the payload of one packed field), read
  // in one loop: each element is a varint of which the low 32 bits count. 92 when an element
  // runs past the payload, and the codes of add_network/add_prefix_length.
  int add_packed_networks(const uint8_t* payload, uint32_t length) noexcept;
  int add_packed_prefix_lengths(const uint8_t* payload, uint32_t length) noexcept;

  // Pairs that got both halves; a network without mask (or a mask without network) is dropped,
  // since filling the missing half with zero would make it cover far more than it should.
  std::size_t complete_pairs() const noexcept {
    return network_position_ < mask_position_ ? network_position_ : mask_position_;
  }

  // Turns the complete pairs into `ranges` and its bounds (lowest network, highest address
  // covered; 0xFFFFFFFF and 0 when there is none), exactly as build_ip_range_set does, without
  // sorting lists that arrived in order. Throws std::bad_alloc when memory runs out.
  void build(uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges);

 private:
  // Makes room for `count` more pairs past the end, cleared; false when memory runs out.
  bool grow(std::size_t count) noexcept;

  std::vector<VELQUOR_IP_RANGE>& scratch_;
  IpRangeArena* arena_;
  std::size_t network_position_ = 0;
  std::size_t mask_position_ = 0;
  uint64_t prefixes_present_ = 0;  // one bit per prefix length added
};

// Sorts the first `pair_count` pairs of `scratch` by mask, then network, and turns them into
// `ranges` and its bounds. Any masks are accepted. Throws std::bad_alloc when memory runs out.
void build_ip_range_set(std::vector<VELQUOR_IP_RANGE>& scratch, std::size_t pair_count,
                        uint32_t& lower_bound, uint32_t& upper_bound, IpRangeSet& ranges);

}  // namespace libvelquor
