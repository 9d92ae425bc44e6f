#include "client/netmap/datacenter_remote_pings.h"

#include <utility>
#include <vector>

std::size_t apply_datacenter_remote_pings(const DatacenterToFinalPings& pings,
                                          const DatacenterLookup& find) {
  const libvelquor::BorrowCell::Immutable borrow = pings.cell.borrow();
  std::size_t replaced = 0;
  for (const auto& [datacenter_id, finals] : pings.map) {
    const std::shared_ptr<Datacenter> datacenter = find ? find(datacenter_id) : nullptr;
    if (!datacenter) continue;
    Datacenter::FinalServerTable table;
    table.reserve(finals.size());
    for (const auto& [final_server, ping] : finals) table.push_back({final_server, ping});
    if (datacenter->replace_final_servers(std::move(table))) ++replaced;
  }
  return replaced;
}
