/*
 * Searches one loaded snapshot, which a concurrent publish or drop cannot free mid-search.
 */
#include "client/netmap/published_catalogue.h"

std::shared_ptr<Datacenter> PublishedCatalogue::find_datacenter(libvelquor::DatacenterID id) const {
  const DatacenterTablePtr table = datacenters_.load();
  return table ? ::find_datacenter(*table, id) : nullptr;
}
