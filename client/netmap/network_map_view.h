#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "client/netmap/bridge_server.h"
#include "client/netmap/final_server.h"
#include "client/netmap/route.h"
#include "libvelquor/network_map/ids.h"
#include "libvelquor/network_map/ping.h"

struct OptimizedPingParams;

// What apps and their registry read of the client network map: its final servers and bridges by
// id, alias and in table order, and the route and ping questions it asks the routing library.
// The tables never change once loaded; the questions block the calling thread and must not be
// asked on the routing library's own thread. Empty answers are their failure value.
class NetworkMapView {
 public:
  virtual ~NetworkMapView() = default;

  virtual std::shared_ptr<FinalServer> find_fs(libvelquor::FinalServerID id) const = 0;
  // The first final server whose alias has exactly these bytes.
  virtual std::shared_ptr<FinalServer> find_fs_by_alias(std::string_view alias) const = 0;
  virtual std::shared_ptr<BridgeServer> find_bs(libvelquor::BridgeServerID id) const = 0;
  // Visits the final servers in table order until the visitor returns false.
  virtual void for_each_fs(
      const std::function<bool(const std::shared_ptr<FinalServer>&)>& visitor) const = 0;

  virtual RoutesByInterface get_best_routes(libvelquor::FinalServerID fs, libvelquor::Port port,
                                            bool prefer_local_bridges, bool prefer_ipv6_routes,
                                            uint64_t route_limit,
                                            const RouteTarget& target) const = 0;
  virtual std::optional<libvelquor::Ping> find_best_ping_to_fs(const OptimizedPingParams& params,
                                                               libvelquor::FinalServerID fs,
                                                               libvelquor::Port port) const = 0;
};
