#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/netmap/initial_data.h"
#include "client/netmap/network_map_view.h"
#include "libvelquor/network_map/dual_stack_ping.h"

class App;
class ClientBase;

// The program's catalogue of the bridges and final servers of one login, and the front through
// which it asks the routing library's map for pings and routes. The tables are written once, on
// the GUI thread, right after the map is made, and read afterwards from any thread without a
// lock. Every library question blocks the calling thread for one round trip to the host's I/O
// thread and must never be asked on that thread; an empty answer is its failure value.
class NetworkMap : public NetworkMapView {
 public:
  // Bound to `host`, which it keeps alive; without one every library question answers empty.
  explicit NetworkMap(std::shared_ptr<ClientBase> host = {});

  // The continents the network-map controller has analysed (routes through continents not yet
  // analysed have no best ping); without a record no route has one. GUI thread, before use.
  void set_analyzed_continents(std::shared_ptr<const std::atomic<uint8_t>> record) {
    analyzed_continents_ = std::move(record);
  }

  // Fills both tables from the login's records; a record that cannot be made is logged and left
  // out, and the later of two records with one id wins.
  void load_initial_data(const InitialData& initial_data);

  std::shared_ptr<FinalServer> find_fs(libvelquor::FinalServerID id) const override;
  std::shared_ptr<FinalServer> find_fs_by_alias(std::string_view alias) const override;
  std::shared_ptr<BridgeServer> find_bs(libvelquor::BridgeServerID id) const override;
  void for_each_fs(
      const std::function<bool(const std::shared_ptr<FinalServer>&)>& visitor) const override;

  // The pings from a local interface to a bridge; both halves empty on failure.
  libvelquor::DualStackPing find_best_ping_from_us_to_bs(libvelquor::NetworkInterfaceID interface,
                                                         libvelquor::BridgeServerID bridge) const;
  std::optional<libvelquor::Ping> find_ping_from_bs_to_bs(libvelquor::BridgeServerID from,
                                                          libvelquor::BridgeServerID to) const;
  std::optional<libvelquor::Ping> find_ping_from_bs_to_fs(libvelquor::BridgeServerID bridge,
                                                          libvelquor::FinalServerID fs) const;
  // Up to four routes per usable interface, best first; an interface without routes is present
  // with an empty list. Routes naming a bridge this map does not know are dropped.
  RoutesByInterface get_best_routes(libvelquor::FinalServerID fs, libvelquor::Port port,
                                    bool prefer_local_bridges, bool prefer_ipv6_routes,
                                    uint64_t route_limit, const RouteTarget& target) const override;
  RoutesByInterface get_best_routes_for_app(const App& app, libvelquor::FinalServerID fs,
                                            libvelquor::Port port) const;
  // What of an app its best routes depend on, read where the app lives: a look on another thread
  // reads these, never the app, which may go meanwhile.
  struct AppRouteNeeds {
    bool prefer_local_bridges = false;
    bool prefer_ipv6_routes = false;
    uint64_t route_limit = 0;
    RouteTarget target;
  };
  static AppRouteNeeds route_needs_of(const App& app);
  RoutesByInterface get_best_routes_for(const AppRouteNeeds& needs, libvelquor::FinalServerID fs,
                                        libvelquor::Port port) const;

  // Client to first bridge (the lower of the two families, IPv6 on a tie), plus bridge to bridge,
  // plus last bridge to the final server; empty when any leg has no ping.
  std::optional<libvelquor::Ping> find_route_ping(libvelquor::NetworkInterfaceID interface,
                                                  const Route& route,
                                                  libvelquor::FinalServerID fs) const;
  // The lowest route ping over all interfaces; empty while the final server's continent has not
  // been analysed by a ping run (nothing is asked then).
  std::optional<libvelquor::Ping> find_best_ping_through_routes(const RoutesByInterface& routes,
                                                                libvelquor::FinalServerID fs) const;
  std::optional<libvelquor::Ping> find_best_ping_to_fs(const OptimizedPingParams& params,
                                                       libvelquor::FinalServerID fs,
                                                       libvelquor::Port port) const override;
  std::optional<libvelquor::Ping> find_best_ping_for_app(const App& app,
                                                         libvelquor::FinalServerID fs,
                                                         libvelquor::Port port) const;
  std::optional<libvelquor::Ping> find_best_ping_for(const AppRouteNeeds& needs,
                                                     libvelquor::FinalServerID fs,
                                                     libvelquor::Port port) const;

  const std::shared_ptr<ClientBase>& host() const { return host_; }

 private:
  using BridgeTable =
      std::unordered_map<libvelquor::BridgeServerID, std::shared_ptr<BridgeServer>>;

  std::shared_ptr<ClientBase> host_;
  std::shared_ptr<const std::atomic<uint8_t>> analyzed_continents_;
  // Shared with route queries still queued on a stopping host, which may outlive the map.
  std::shared_ptr<BridgeTable> bridges_ = std::make_shared<BridgeTable>();
  std::unordered_map<libvelquor::FinalServerID, std::shared_ptr<FinalServer>> final_servers_;
};
