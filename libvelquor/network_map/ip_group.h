#pragma once

#include <cstddef>
#include <cstdint>

#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/ip_range_set.h"
#include "libvelquor/network_map/proto_forward.h"

namespace libvelquor {

// A set of IPv4 ranges with an id. Immutable once built, so any thread may test membership.
class VELQUOR_API IpGroup {
 public:
  IpGroup() = default;
  // Reads a group from the bytes of one IpGroup element that the generated parser accepts
  // (check_message); the range lists are collected as the generated parser collects them (the
  // prefix lengths are checked in their place). The ranges' array comes from `arena` when one is
  // given. The reasons it cannot: "Cannot parse ip_group: " and the text of the element reader's
  // code (that code), REQUIRED_FIELD_MISSING "IpGroup ID is not defined". Raises std::bad_alloc
  // when memory runs out.
  static Result<IpGroup> read(const void* bytes, std::size_t length, IpRangeArena* arena = nullptr);
  IpGroup(const IpGroup&) = default;
  IpGroup(IpGroup&&) noexcept = default;
  IpGroup& operator=(const IpGroup&) = default;
  IpGroup& operator=(IpGroup&&) noexcept = default;

  // True when the host-order IPv4 address lies in one of the ranges. No lock, no allocation.
  bool owns_ipv4(uint32_t address) const noexcept {
    return address >= lower_bound && address <= upper_bound && ranges.owns(address);
  }

  uint32_t lower_bound = 0xFFFFFFFFu;
  uint32_t upper_bound = 0;
  IpGroupID id;
  IpRangeSet ranges;
};

}  // namespace libvelquor
