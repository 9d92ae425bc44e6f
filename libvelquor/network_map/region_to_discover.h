#pragma once

#include <memory>
#include <vector>

namespace libvelquor {

struct FinalServer;
class Datacenter;
class IpGroup;

// Where route selection may look for final servers and which address ranges recognise a
// destination: for a whole application, one of its regions, or a community server.
struct RegionToDiscover {
  std::vector<std::shared_ptr<FinalServer>> final_servers;
  std::vector<std::shared_ptr<Datacenter>> datacenters;
  std::vector<std::shared_ptr<IpGroup>> ip_groups;  // filled for community servers only
};

}  // namespace libvelquor
