#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/netmap/initial_data.h"
#include "client/netmap/network_map_view.h"

// The program's catalogue of the bridges and final servers of one login. The look-ups are
// complete; the questions to the routing library answer empty until the map is bound to the
// library's host.
class NetworkMap : public NetworkMapView {
 public:
  NetworkMap() = default;

  // Fills both tables from the login's records; a bridge without an address is logged and left out.
  void load_initial_data(const InitialData& initial_data);

  std::shared_ptr<FinalServer> find_fs(libvelquor::FinalServerID id) const override;
  std::shared_ptr<FinalServer> find_fs_by_alias(std::string_view alias) const override;
  std::shared_ptr<BridgeServer> find_bs(libvelquor::BridgeServerID id) const override;
  void for_each_fs(
      const std::function<bool(const std::shared_ptr<FinalServer>&)>& visitor) const override;
  RoutesByInterface get_best_routes(libvelquor::FinalServerID fs, libvelquor::Port port,
                                    bool prefer_local_bridges, bool prefer_ipv6_routes,
                                    uint64_t route_limit, const RouteTarget& target) const override;
  std::optional<libvelquor::Ping> find_best_ping_to_fs(const OptimizedPingParams& params,
                                                       libvelquor::FinalServerID fs,
                                                       libvelquor::Port port) const override;

 private:
  std::unordered_map<libvelquor::BridgeServerID, std::shared_ptr<BridgeServer>> bridges_;
  std::unordered_map<libvelquor::FinalServerID, std::shared_ptr<FinalServer>> final_servers_;
};
