#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "libvelquor/base/ids.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/ip_range_set.h"
#include "libvelquor/network_map/proto_forward.h"

namespace libvelquor {

// A set of IPv4 ranges with an id. Immutable once built, so any thread may test membership.
class VELQUOR_API IpGroup {
 public:
  IpGroup() = default;
  // Reads the group from the element's raw bytes; `scratch` is lent space reused across groups,
  // the ranges' array comes from `arena` when one is given.
  // Throws std::runtime_error ("Cannot parse ip_group: ...", "IpGroup ID is not defined").
  IpGroup(const Velquor_WebService_Protocol_L2::IpGroup& message, const void* bytes,
          std::size_t length, std::vector<VELQUOR_IP_RANGE>& scratch,
          IpRangeArena* arena = nullptr);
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
