#pragma once

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "libvelquor/export.h"

namespace libvelquor {

struct FinalServer;
class Datacenter;
class IpGroup;

// Links to datacenters, in order: plain pointers, kept alive by references to what owns them, one
// reference for a run of links with the same owner. A catalogue's datacenters live in one block
// with one reference count, so a record's links to them hold one reference in all instead of
// changing a count per link. A link never outlives its datacenter.
class VELQUOR_API DatacenterLinks {
 public:
  using const_iterator = std::vector<const Datacenter*>::const_iterator;

  DatacenterLinks() = default;
  DatacenterLinks(std::initializer_list<std::shared_ptr<Datacenter>> datacenters);

  // Appends a link to `datacenter` (null stays a null link). Throws std::bad_alloc.
  void push_back(const std::shared_ptr<Datacenter>& datacenter);
  void reserve(std::size_t count) { links_.reserve(count); }
  void clear() noexcept;

  std::size_t size() const noexcept { return links_.size(); }
  bool empty() const noexcept { return links_.empty(); }
  const Datacenter* operator[](std::size_t index) const noexcept { return links_[index]; }
  const_iterator begin() const noexcept { return links_.begin(); }
  const_iterator end() const noexcept { return links_.end(); }

 private:
  std::vector<const Datacenter*> links_;
  boost::container::small_vector<std::shared_ptr<const void>, 1> owners_;
};

// Where route selection may look for final servers and which address ranges recognise a
// destination: for a whole application, one of its regions, or a community server.
struct RegionToDiscover {
  std::vector<std::shared_ptr<FinalServer>> final_servers;
  DatacenterLinks datacenters;
  std::vector<std::shared_ptr<IpGroup>> ip_groups;  // filled for community servers only
};

}  // namespace libvelquor
