/*
 * Links two namespaces by three uplinks and holds the default routes expected before, during and
 * after the orders. The metrics that add_three_uplinks gives the routes are the ones
 * system_default_routes lists, so the two must change together. The steps build on each other:
 * each starts from the metrics that the one before it left.
 */
#include "tests/support/network_orders.h"

namespace testns {

// Stops at the first failure with the reason in `error`; what was made until then stays in place.
bool add_three_uplinks(const Namespace& ns, const Namespace& peer, std::string& error) {
  struct Uplink {
    const char* device;
    const char* peer_device;
    const char* net;
    int metric;
  };
  const Uplink uplinks[] = {
      {"up0", "gw0", "61", 100}, {"up1", "gw1", "62", 600}, {"up2", "gw2", "63", 700}};
  for (const Uplink& uplink : uplinks) {
    const std::string v4 = std::string("10.") + uplink.net + ".0.";
    const std::string v6 = std::string("2001:db8:") + uplink.net + "::";
    const std::string metric = std::to_string(uplink.metric);
    if (!add_veth_pair(ns, uplink.device, peer, uplink.peer_device, error) ||
        !ns.add_address(uplink.device, v4 + "2/24", error) ||
        !ns.add_address(uplink.device, v6 + "2/64", error) ||
        !peer.add_address(uplink.peer_device, v4 + "1/24", error) ||
        !peer.add_address(uplink.peer_device, v6 + "1/64", error)) {
      return false;
    }
    std::vector<std::string> route = {"/usr/sbin/ip", "route", "add",         "default", "via",
                                      v4 + "1",       "dev",   uplink.device, "metric",  metric};
    // Metric 100 picks up0 alone; the source written out here must stay the address it got above,
    // 10.61.0.2.
    if (uplink.metric == 100) {
      for (const char* word : {"proto", "dhcp", "src", "10.61.0.2"}) route.emplace_back(word);
    }
    if (!run_command(ns, route) ||
        !run_command(ns, {"/usr/sbin/ip", "-6", "route", "add", "default", "via", v6 + "1", "dev",
                          uplink.device, "metric", metric})) {
      error = std::string("cannot add the default routes through ") + uplink.device;
      return false;
    }
  }
  return true;
}

// The swap moves up0 from 11 to 10 while up1 still holds 10, since up0 goes first.
const std::vector<NetworkOrderStep>& network_order_steps() {
  static const std::vector<NetworkOrderStep> steps = {
      {"a first order",
       {11, 10, 12},
       {"up0 11", "up1 10", "up2 12"},
       {"up0 11", "up1 10", "up2 12"}},
      {"a swap", {10, 11, 12}, {"up0 10", "up1 11", "up2 12"}, {"up0 10", "up1 11", "up2 12"}},
      {"a rotation", {12, 10, 11}, {"up0 12", "up1 10", "up2 11"}, {"up0 12", "up1 10", "up2 11"}},
      {"equal priorities", {13, 13, 10}, {"up0 13", "up1 13", "up2 10"}, {"up0+up1 13", "up2 10"}},
      {"apart again", {11, 10, 12}, {"up0 11", "up1 10", "up2 12"}, {"up0 11", "up1 10", "up2 12"}},
  };
  return steps;
}

// One table serves both families: the three metrics differ, so IPv6 has no routes to join.
const std::vector<std::string>& system_default_routes() {
  static const std::vector<std::string> table = {"up0 100", "up1 600", "up2 700"};
  return table;
}

}  // namespace testns
