#pragma once

// Orders of the network interfaces as every path that sets them must take them on the kernel:
// three uplinks, each with an IPv4 and an IPv6 default route, given one order after another
// (a first order, a swap, a rotation, equal priorities, apart again), with the default routes the
// kernel must then list.

#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_netns.h"

namespace testns {

// up0, up1 and up2 of `ns`, each a veth pair to `peer` with IPv4 and IPv6 addresses and a default
// route of each family through the peer's end at the metrics 100, 600 and 700 (up0's IPv4 one
// also from DHCP with its source address, as a connection manager makes it).
bool add_three_uplinks(const Namespace& ns, const Namespace& peer, std::string& error);

struct NetworkOrderStep {
  const char* name;
  // The metric of up0, up1 and up2, in that order.
  int metrics[3];
  // default_route_table() of each family afterwards.
  std::vector<std::string> ipv4;
  std::vector<std::string> ipv6;
};

// Applied in order, each interface in list order: the kernel refuses a route at a metric that
// another interface's route already holds when it is added exclusively, and IPv6 joins gateway
// routes of one metric into one route with a path through each.
const std::vector<NetworkOrderStep>& network_order_steps();

// default_route_table() of either family before any order, and after the order is given back.
const std::vector<std::string>& system_default_routes();

}  // namespace testns
