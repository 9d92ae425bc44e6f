#pragma once

#include <atomic>
#include <memory>

#include "client/netmap/datacenter.h"
#include "libvelquor/network_map/catalogue_maps.h"

// The datacenters and IP groups of the last login, as the application keeps them: each login's
// start hands its tables over from the routing library's I/O thread as soon as they are complete,
// and any thread reads them. A table is replaced whole; a reader keeps the one it took alive.
class PublishedCatalogue {
 public:
  using DatacenterTablePtr = std::shared_ptr<const DatacenterTable>;
  using IpGroupTablePtr = std::shared_ptr<const libvelquor::IpGroupMap>;

  void publish_datacenters(DatacenterTablePtr table) { datacenters_.store(std::move(table)); }
  void publish_ip_groups(IpGroupTablePtr groups) { ip_groups_.store(std::move(groups)); }
  // At a logout: no datacenter is found any more.
  void drop_datacenters() { datacenters_.store(nullptr); }

  DatacenterTablePtr datacenters() const { return datacenters_.load(); }
  IpGroupTablePtr ip_groups() const { return ip_groups_.load(); }
  // The record of `id` in the last table handed over; null when the id is unknown or no table is
  // held.
  std::shared_ptr<Datacenter> find_datacenter(libvelquor::DatacenterID id) const;

 private:
  std::atomic<DatacenterTablePtr> datacenters_;
  std::atomic<IpGroupTablePtr> ip_groups_;
};
