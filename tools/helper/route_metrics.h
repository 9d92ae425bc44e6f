#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/helper/netlink_socket.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// The order of the interfaces the program uses at once: the metric of an interface's default
// routes (the plain routes of the main table through it, IPv4 and IPv6, and its paths of an IPv6
// route that the kernel keeps for several interfaces), which the user may not change alone. Over
// rtnetlink in the network namespace of the thread that made the object; one caller at a time.
//
// A route keeps everything but its metric when it moves: its source address, its metrics (MTU,
// advertised MSS, ...), its preference, its expiry, its protocol and its flags. It is added at the
// new metric before the old one goes, so that an interface always has its default route, and a
// route the system already has at the new metric (through the same interface and gateway) is
// not made twice: ours goes. Interfaces may share a metric: IPv4 keeps their routes apart, and
// IPv6 keeps gateway routes of one metric as one route with a path through each interface, which
// spreads the connections over them; a later order takes the paths apart again.
//
// The metric each route had before its first change is kept for as long as the object lives, and
// given back when asked; nothing is given back by itself: the order stays until then.
class RouteMetrics {
 public:
  RouteMetrics();
  RouteMetrics(const RouteMetrics&) = delete;
  RouteMetrics& operator=(const RouteMetrics&) = delete;

  // The helper's command: `metric` (move), or with 0 the metrics from before (give_back).
  Status set(int index, std::uint32_t metric, int& detail, std::string& error) {
    return metric == 0 ? give_back(index, detail, error) : move(index, metric, detail, error);
  }
  // Gives interface `index`'s default routes `metric`. An interface without a default route has
  // nothing to change (ok). On failure the routes this call moved are back where they were, the
  // kernel's error number is in `detail` and what failed in `error`.
  Status move(int index, std::uint32_t metric, int& detail, std::string& error);
  // Gives the routes of interface `index` that this object moved the metrics they had before.
  // A route the system has made again since (at its own metric) keeps that one, and ours goes;
  // one the system has dropped is forgotten. What cannot be given back stays known (held()).
  Status give_back(int index, int& detail, std::string& error);
  // The routes still at a metric of the order, one line each ("interface #3's IPv4 default route
  // via 10.61.0.1 has metric 10 (was 100)").
  std::vector<std::string> held() const;
  bool holds(int index) const { return changed_.count(index) != 0; }

 private:
  // A route this object moved, by what names it apart from the other default routes of its
  // interface.
  struct Changed {
    std::uint8_t family = 0;
    // RTA_GATEWAY or RTA_VIA, and the attribute's payload; 0 for a route without a gateway.
    std::uint16_t gateway_type = 0;
    std::vector<std::uint8_t> gateway;
    std::uint32_t before = 0;
    std::uint32_t now = 0;
  };
  // Notes a route's move (`before` its metric then, `now` its new one): its first metric is kept
  // until it has it again.
  void remember(int index, const Changed& change);

  NetlinkSocket socket_;
  std::map<int, std::vector<Changed>> changed_;
};

}  // namespace velquor_helper
