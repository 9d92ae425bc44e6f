#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// Networks that share one mask, ascending.
struct VELQUOR_API IpRangeBucket {
  uint32_t mask = 0;
  std::vector<uint32_t> networks;

  friend bool operator==(const IpRangeBucket&, const IpRangeBucket&) = default;
};

// Mask with the `prefix_length` highest bits set (0 to 32).
constexpr uint32_t prefix_length_to_mask(uint32_t prefix_length) noexcept {
  return prefix_length == 0 ? 0u : ~uint32_t{0} << (32 - prefix_length);
}

// Pairs the n-th network with the n-th prefix length as the two packed lists arrive. Called once
// per list element, so the calls are inline.
class IpRangeCollector {
 public:
  // Starts at the first pair of `scratch`. Earlier contents are overwritten pair by pair; only
  // pairs that get both halves are used, so nothing stale is ever read.
  explicit IpRangeCollector(std::vector<VELQUOR_IP_RANGE>& scratch) noexcept : scratch_(scratch) {}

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
    ++prefix_counts_[prefix_length];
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

  // Turns the complete pairs into buckets and bounds, exactly as build_ip_range_set does, without
  // sorting lists that arrived in order. Throws std::bad_alloc when memory runs out.
  void build(uint32_t& lower_bound, uint32_t& upper_bound, std::vector<IpRangeBucket>& buckets);

 private:
  // Makes room for `count` more pairs past the end, cleared; false when memory runs out.
  bool grow(std::size_t count) noexcept;

  std::vector<VELQUOR_IP_RANGE>& scratch_;
  std::size_t network_position_ = 0;
  std::size_t mask_position_ = 0;
  std::array<uint32_t, 33> prefix_counts_{};  // masks added per prefix length
};

// Sorts the first `pair_count` pairs of `scratch` by mask, then network, and turns them into
// buckets (one per mask, ascending, networks masked) and bounds. Any masks are accepted. Throws
// std::bad_alloc when memory runs out.
void build_ip_range_set(std::vector<VELQUOR_IP_RANGE>& scratch, std::size_t pair_count,
                        uint32_t& lower_bound, uint32_t& upper_bound,
                        std::vector<IpRangeBucket>& buckets);

// True when the host-order `address` lies in one of the ranges. No allocation, no lock.
VELQUOR_API bool ip_range_set_owns(uint32_t lower_bound, uint32_t upper_bound,
                                   const std::vector<IpRangeBucket>& buckets,
                                   uint32_t address) noexcept;

}  // namespace libvelquor
