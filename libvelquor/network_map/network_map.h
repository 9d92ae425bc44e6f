#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "libvelquor/base/borrow_cell.h"
#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/base/ping.h"
#include "libvelquor/base/types.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/best_routes.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/dual_stack_ping.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/network_map/route_estimate.h"

namespace boost::asio {
class io_context;
class thread_pool;
}  // namespace boost::asio

struct VELQUOR_INITIAL_DATA;

namespace libvelquor {

class App;
class BridgePinger;
struct PingRoutesOptions;
struct NetworkMapOptions;
class NetworkMapOwner;
class CommunityServer;
class WebService;

// The routing graph: the bridges and final servers the user may use, the catalogue's address
// ranges, the server-measured pings and the local network interfaces. Always owned through
// shared pointers; everything runs on the library's I/O thread.
class VELQUOR_API NetworkMap : public std::enable_shared_from_this<NetworkMap> {
 public:
  // An empty map holding the default interface only; the catalogue is filled in by the start.
  NetworkMap();
  // Builds the map from the initial data, filtered by the options, and tells the program every
  // accepted bridge and final server; or the reason it cannot: INVALID_INPUT "Git branch usage
  // mode is undefined." (branches without a usage mode, and servers to filter),
  // REQUIRED_FIELD_MISSING "Remote pings is not defined." (after the callbacks).
  static Result<std::shared_ptr<NetworkMap>> build(const std::shared_ptr<NetworkMapOwner>& owner,
                                                   const NetworkMapOptions& options,
                                                   const VELQUOR_INITIAL_DATA& initial_data,
                                                   std::shared_ptr<WebService> web_service);
  ~NetworkMap();

  NetworkMap(const NetworkMap&) = delete;
  NetworkMap& operator=(const NetworkMap&) = delete;

  // Lookups by id: a new shared reference, or empty when the id is unknown.
  std::shared_ptr<BridgeServer> find_bs(BridgeServerID id) const;
  std::shared_ptr<FinalServer> find_fs(FinalServerID id) const;

  // The interface's client pings to the bridge, exactly as the bridge stores them.
  Result<DualStackPing> get_ping_from_client_to_bridge(NetworkInterfaceID interface_id,
                                                       BridgeServerID bridge) const;
  // Server-measured ping between two bridges, stored in either direction.
  Result<Ping> get_ping_from_bridge_to_bridge(BridgeServerID first, BridgeServerID second) const;
  // Server-measured ping between a bridge and a final server.
  Result<Ping> get_ping_from_bridge_to_final(BridgeServerID bridge,
                                             FinalServerID final_server) const;

  // Estimate of a route from the interface through one or two bridges to the final server:
  // the best client ping plus the remote pings, summed without overflow.
  Result<RouteEstimate> get_route_estimate(NetworkInterfaceID interface_id,
                                           BridgeServerID first_bridge,
                                           std::optional<BridgeServerID> second_bridge,
                                           FinalServerID final_server) const;

  // The final server that should carry a new connection to `destination`, or the failure (its
  // code: APP_HAS_NO_REGIONS, 31 for a region the app does not list, ASSERTION_FAILED, NOT_FOUND).
  // `final_server` is written only on success; `route_registered` once the candidate search has
  // run.
  Error get_best_fs(const App& app, const CommunityServer* community_server, const RegionID* region,
                    const uint8_t* continents, const VELQUOR_HOST_ADDRESS& destination, Port port,
                    std::size_t connection_number, FinalServerID* final_server,
                    bool* route_registered) const;

  // Up to min(count, 4) ranked routes to `final_server` for every network interface.
  Error get_best_initial_routes(const std::variant<AppID, CommunityServerID>& target,
                                FinalServerID final_server, Port port,
                                GetBestInitialRoutesFlags flags, std::size_t count,
                                BestInitialRoutesMap& routes) const;

  // One replacement single-bridge route after a bridge failure, or NOT_FOUND when none is left.
  Result<Route> get_best_spare_route(const App* app, FinalServerID final_server,
                                     const BridgeServerID* excluded_bridges,
                                     std::size_t excluded_count, bool expensive_allowed,
                                     const std::shared_ptr<NetworkInterface>& interface);

  // Schedules a ping session over every interface and returns at once; the results arrive
  // through the options' callbacks and in the bridges.
  Error ping_routes(const PingRoutesOptions& options);
  // Pings per bridge and interface for the options and protocol; throws std::logic_error for the
  // automatic code 0.
  static std::size_t get_number_of_ping_experiments(const PingRoutesOptions& options,
                                                    UpperPingProtocols::Effective effective);

  // Replaces the interface list; an empty vector stands for the default interface alone.
  void set_multi_internet_interfaces(std::vector<std::shared_ptr<NetworkInterface>> list);

  // Once-a-second driver: a background ping cycle every 2 s, then the remote-pings refresh.
  void process_1s_timer_event(int64_t now_ns, const BorrowedStopFlag& stop_flag);
  // The remote-pings refresh: `remote_pings_refresh` when set, else a download through the web
  // service once the current pings are older than the refresh interval (nothing without one).
  void refresh_remote_pings(int64_t now_ns, const BorrowedStopFlag& stop_flag);
  void stop_background_update();
  // Ends background work and waits for the unpack pool; the map stays usable for queries.
  void stop();
  // Logs the sizes of the current remote-ping tables under `title`.
  void print_remote_pings(const char* title) const;

  // Background pinging of one bridge every 2 s; the first cycle runs at once.
  Error start_background_update(const BorrowedStopFlag& stop_flag);
  // One background cycle: `background_ping_cycle` when set, else the map's own.
  Error run_background_ping_cycle(const BorrowedStopFlag& stop_flag);

  // Replacements of the background cycle, of the pinger start, of the remote-pings refresh and
  // of the clock, for tests and embedders; empty means the map's own.
  std::function<Error(const BorrowedStopFlag&)> background_ping_cycle;
  std::function<Error(BridgePinger&, const std::shared_ptr<NetworkMapOwner>&,
                      const BorrowedStopFlag&)>
      start_pinger;
  std::function<void(int64_t, const BorrowedStopFlag&)> remote_pings_refresh;
  std::function<int64_t()> steady_clock;

  Error async_ping_next_available_bridge(const BorrowedStopFlag& stop_flag);

  // The current remote pings; replaced as a whole when fresh ones arrive.
  std::shared_ptr<RemotePings> get_nullable_remote_pings() const { return remote_pings; }

  std::weak_ptr<NetworkMapOwner> owner;
  std::shared_ptr<boost::asio::io_context> io_context;
  bool background_ping_enabled = false;
  bool remote_pings_refresh_enabled = false;
  std::shared_ptr<WebService> web_service;
  std::shared_ptr<RemotePings> remote_pings;
  std::shared_ptr<boost::asio::thread_pool> unpack_pool;
  BridgeServerMap bridges;
  FinalServerMap final_servers;
  DatacenterMap datacenters;
  IpGroupMap ip_groups;
  CommunityServerMap community_servers;
  std::shared_ptr<NetworkInterface> default_interface;
  BorrowCell interfaces_cell;
  std::vector<std::shared_ptr<NetworkInterface>> interfaces;
  int64_t last_background_ping = 0;
  Continents background_continents = {};
  bool background_continents_valid = false;
  BorrowCell background_bridges_cell;
  std::vector<std::shared_ptr<BridgeServer>> background_bridges;
  uint64_t next_background_bridge = 0;
  std::function<void(std::shared_ptr<RemotePings>)> remote_pings_listener;
  int64_t last_remote_pings_refresh = 0;
};

}  // namespace libvelquor
