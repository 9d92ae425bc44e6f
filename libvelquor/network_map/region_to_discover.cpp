#include "libvelquor/network_map/region_to_discover.h"

namespace libvelquor {

DatacenterLinks::DatacenterLinks(std::initializer_list<std::shared_ptr<Datacenter>> datacenters) {
  links_.reserve(datacenters.size());
  for (const std::shared_ptr<Datacenter>& datacenter : datacenters) push_back(datacenter);
}

void DatacenterLinks::push_back(const std::shared_ptr<Datacenter>& datacenter) {
  // Compared by owner, not by address: the links into one block have different addresses and
  // one owner, and a record's links usually all lie in its catalogue's block.
  const bool new_owner =
      datacenter && (owners_.empty() || owners_.back().owner_before(datacenter) ||
                     datacenter.owner_before(owners_.back()));
  if (new_owner) owners_.push_back(datacenter);
  links_.push_back(datacenter.get());
}

void DatacenterLinks::clear() noexcept {
  links_.clear();
  owners_.clear();
}

}  // namespace libvelquor
