#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/netmap/datacenter.h"
#include "client/netmap/route.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/ids.h"
#include "libvelquor/network_map/ping.h"

class NetworkMapView;

// A game's request for its best reachable final server: what it may use and how its routes are
// counted. Built by App::route_preferences.
struct OptimizedPingParams {
  std::vector<libvelquor::FinalServerID> allowed_fs_ids;
  std::unordered_map<libvelquor::DatacenterID, std::vector<Datacenter::FinalServerOffset>>
      datacenters;
  bool prefer_local_bridges = false;
  bool prefer_ipv6_routes = false;
  int tcp_connection_total_routes = 0;
  int udp_connection_total_routes = 0;
  std::optional<VELQUOR_CONTINENT> continent;
  RouteTarget target;

  // The allowed final server with the lowest ping plus datacenter latency offset, and that sum;
  // empty (with a log line saying why) when there is none. Blocks while the map asks the library.
  static std::optional<std::pair<libvelquor::FinalServerID, libvelquor::Ping>> calculate(
      const OptimizedPingParams& params, const NetworkMapView* network_map);
};
