#pragma once

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "client/netmap/bridge_server.h"
#include "libvelquor/network_map/ids.h"
#include "libvelquor/network_map/ping.h"

// One path client -> bridge(s) -> final server as the client network map returns it.
struct Route {
  boost::container::small_vector<std::shared_ptr<BridgeServer>, 2> bridges;  // path order
  bool ipv6 = false;
  std::optional<libvelquor::Ping> ping;  // filled by estimates, empty when made
};

// Routes per local network interface, ordered by interface; two interfaces fit inline.
using RoutesByInterface = boost::container::flat_map<
    libvelquor::NetworkInterfaceID, std::vector<Route>, std::less<libvelquor::NetworkInterfaceID>,
    boost::container::small_vector<std::pair<libvelquor::NetworkInterfaceID, std::vector<Route>>,
                                   2>>;

// Whose rules and allowed servers a route query applies: an app or a community server.
using RouteTarget = std::variant<libvelquor::AppID, libvelquor::CommunityServerID>;
