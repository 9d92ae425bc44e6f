#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/ip_range_set.h"
#include "libvelquor/network_map/proto_forward.h"

namespace libvelquor {

// Where and how a datacenter's game servers can be pinged.
struct DatacenterGamePing {
  uint32_t ipv4 = 0;      // host order
  uint32_t protocol = 0;  // 1 ICMP, 2 TCP, 3 UDP
  uint16_t port = 0;
  std::vector<uint8_t> payload;
};

// Address ranges where game servers are hosted, with their city. Its first members have the
// same form as an IpGroup's, and membership is tested the same way.
class VELQUOR_API Datacenter {
 public:
  // Reads a datacenter from the bytes of one DataCenter element that the generated parser accepts
  // (check_message). The ranges are built straight from the bytes when each list stands in one
  // packed field of the usual kind (build_ip_range_set_from_packed), else from the lists collected
  // as the generated parser collects them; the prefix lengths are checked in their place either
  // way. The ranges' array comes from `arena` when one is given. The reasons it cannot: "Cannot
  // parse datacenter: " and the text of the element reader's code (that code: 27 negative id, 87
  // game ping protocol, 111 prefix length, 112 game ping port, 92 ...), REQUIRED_FIELD_MISSING
  // "Datacenter ID or City ID is not defined", NOT_SORTED "Bridge IDs are not sorted.". Raises
  // std::bad_alloc when memory runs out.
  static Result<Datacenter> read(const void* bytes, std::size_t length,
                                 IpRangeArena* arena = nullptr);
  // Whether a reading that fails logs its game-ping lines ("Bad datacenter game ping ..."): a
  // silent reading is one made ahead, whose failure is reported by reading the element again.
  enum class FailureLog : bool { logged, silent };
  // The same into `datacenter`, which must be as a default-constructed one is (the catalogue's
  // block of datacenters is read in place). On failure `datacenter` holds a part of the element.
  static Error read_into(Datacenter& datacenter, const void* bytes, std::size_t length,
                         IpRangeArena* arena = nullptr, FailureLog log = FailureLog::logged);

  bool owns_ipv4(uint32_t address) const noexcept {
    return address >= lower_bound && address <= upper_bound && ranges.owns(address);
  }

  uint32_t lower_bound = 0xFFFFFFFFu;
  uint32_t upper_bound = 0;
  DatacenterID id;
  int32_t city_id = 0;
  IpRangeSet ranges;
  std::unique_ptr<DatacenterGamePing> game_ping;  // absent unless the message has one of its fields
  std::vector<int32_t> sorted_bridge_ids;         // non-decreasing
  std::string alias;
};

}  // namespace libvelquor
