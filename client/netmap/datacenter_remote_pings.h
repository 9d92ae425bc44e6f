#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "client/netmap/datacenter.h"
#include "libvelquor/network_map/remote_pings.h"

using DatacenterLookup = std::function<std::shared_ptr<Datacenter>(libvelquor::DatacenterID)>;
using DatacenterToFinalPings =
    libvelquor::RemotePingTable<libvelquor::DatacenterID, libvelquor::FinalServerID>;

// Gives every datacenter that `pings` has entries for, and that `find` knows, a final-server
// table made of those entries, published whole; a datacenter whose table already is that list
// keeps it. Reads the entries under the library's borrow guard, so it throws std::logic_error
// while the library holds them for writing (and then changes nothing). The number of tables
// replaced.
std::size_t apply_datacenter_remote_pings(const DatacenterToFinalPings& pings,
                                          const DatacenterLookup& find);
