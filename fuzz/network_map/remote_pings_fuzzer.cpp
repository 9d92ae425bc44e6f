// Any bytes as the server-measured pings message: a message that parses builds its tables (bad
// entries and pairs skipped) and every lookup stays within them.
#include <cstddef>
#include <cstdint>

#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

// Parses the input as one protobuf message, builds the ping tables from it, then looks up the
// pairs the message itself names, across its four kinds of source. Lookup results are discarded,
// so only a crash or a sanitizer report counts as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Velquor_WebService_Protocol_L2::RemotePings3 message;
  if (!message.ParseFromArray(data, static_cast<int>(size))) return 0;
  // The loops below take their ids from the message, not from these tables, so pairs left out of
  // the tables are looked up too.
  const libvelquor::RemotePings pings(message);
  for (const auto& from : message.from_bridges()) {
    // Duplicates are not filtered: bridge 5 listing 1, 1, 9 gives lookups (5,1), (5,1), (5,9), and
    // an empty list gives none.
    for (const uint32_t to : from.to_bridges__bridge_id()) {
      (void)pings.find_bridge_to_bridge(libvelquor::BridgeServerID(from.id()),
                                        libvelquor::BridgeServerID(to));
    }
  }
  for (const auto& from : message.from_finals()) {
    for (const uint32_t to : from.to_bridges__bridge_id()) {
      (void)pings.find_final_to_bridge(libvelquor::FinalServerID(from.id()),
                                       libvelquor::BridgeServerID(to));
    }
  }
  // From here on the destinations are finals, no longer bridges.
  for (const auto& from : message.from_datacenters()) {
    for (const uint32_t to : from.to_finals__final_id()) {
      (void)pings.find_datacenter_to_final(libvelquor::DatacenterID(from.id()),
                                           libvelquor::FinalServerID(to));
    }
  }
  for (const auto& from : message.from_ip_groups()) {
    for (const uint32_t to : from.to_finals__final_id()) {
      (void)pings.find_ip_group_to_final(libvelquor::IpGroupID(from.id()),
                                         libvelquor::FinalServerID(to));
    }
  }
  return 0;
}
