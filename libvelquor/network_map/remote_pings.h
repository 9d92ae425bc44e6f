#pragma once

#include <boost/container/flat_map.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

#include "libvelquor/base/borrow_cell.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/base/ping.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/proto_forward.h"

namespace libvelquor {

// Pings measured by the service from each source to its targets: sorted vectors keyed by the
// ids' own order, each behind a borrow guard. The program reads these tables too, so their order
// and entry layout are part of the interface.
template <typename SourceID, typename TargetID>
struct RemotePingTable {
  using Inner = boost::container::flat_map<TargetID, Ping>;
  using Outer = boost::container::flat_map<SourceID, Inner>;

  BorrowCell cell;
  Outer map;

  // Two binary searches under an immutable borrow; no allocation.
  std::optional<Ping> find(SourceID source, TargetID target) const {
    const BorrowCell::Immutable borrow = cell.borrow();
    const auto outer = map.find(source);
    if (outer == map.end()) return std::nullopt;
    const auto inner = outer->second.find(target);
    if (inner == outer->second.end()) return std::nullopt;
    return inner->second;
  }

  // Sum of the inner maps' sizes.
  std::size_t pair_count() const {
    const BorrowCell::Immutable borrow = cell.borrow();
    std::size_t count = 0;
    for (const auto& entry : map) count += entry.second.size();
    return count;
  }
};

// Server-measured pings, built once from a RemotePings3 message and never modified afterwards;
// a refresh builds a new object and replaces the shared pointer.
class VELQUOR_API RemotePings {
 public:
  RemotePings();
  // A bad entry or pair is logged and skipped; only a failed reservation of an outer table
  // leaves the constructor (std::bad_alloc).
  explicit RemotePings(const Velquor_WebService_Protocol_L2::RemotePings3& message);
  // The same from the bytes of a RemotePings3 message that the generated parser accepts
  // (check_message), read as the parser would read them.
  explicit RemotePings(std::string_view remote_pings3);
  // Members are destroyed in reverse order: the IP-group table first, the bridge table last.
  ~RemotePings();

  RemotePings(const RemotePings&) = delete;
  RemotePings& operator=(const RemotePings&) = delete;

  // Bridge-to-bridge ping in the stored direction only.
  std::optional<Ping> find_bridge_to_bridge(BridgeServerID from, BridgeServerID to) const {
    return m_bridge_to_bridge.find(from, to);
  }
  std::optional<Ping> find_final_to_bridge(FinalServerID from, BridgeServerID to) const {
    return m_final_to_bridge.find(from, to);
  }
  std::optional<Ping> find_datacenter_to_final(DatacenterID from, FinalServerID to) const {
    return m_datacenter_to_final.find(from, to);
  }
  std::optional<Ping> find_ip_group_to_final(IpGroupID from, FinalServerID to) const {
    return m_ip_group_to_final.find(from, to);
  }

  RemotePingTable<BridgeServerID, BridgeServerID> m_bridge_to_bridge;
  RemotePingTable<FinalServerID, BridgeServerID> m_final_to_bridge;
  RemotePingTable<DatacenterID, FinalServerID> m_datacenter_to_final;
  RemotePingTable<IpGroupID, FinalServerID> m_ip_group_to_final;
};

}  // namespace libvelquor
