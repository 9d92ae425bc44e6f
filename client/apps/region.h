#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/netmap/datacenter.h"
#include "client/netmap/final_server.h"
#include "libvelquor/network_map/ids.h"

// One region of a game: its datacenters and the final servers the network map knew when the app
// was built. Always held by shared pointer.
struct Region {
  std::optional<libvelquor::RegionID> id;
  QString name;
  uint8_t continent = 0;
  std::vector<std::shared_ptr<Datacenter>> datacenters;
  std::vector<std::shared_ptr<FinalServer>> final_servers;

  // The one region with every field empty that stands for "no region".
  static const std::shared_ptr<Region>& default_region();
};
