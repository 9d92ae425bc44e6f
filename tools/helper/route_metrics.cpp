#include "tools/helper/route_metrics.h"

#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tools/helper/netlink_socket.h"

namespace velquor_helper {

namespace {

// A plain default route of the main table, as the kernel lists it.
struct DefaultRoute {
  rtmsg header{};
  std::uint32_t table = RT_TABLE_MAIN;
  std::uint32_t metric = 0;
  std::size_t gateway_size = 0;
  std::array<std::uint8_t, 16> gateway{};
};

int read_default_routes(NetlinkSocket& socket, int index, std::vector<DefaultRoute>& out) {
  NetlinkMessage request(RTM_GETROUTE, 0);
  rtmsg all{};
  all.rtm_family = AF_UNSPEC;
  request.put(all);
  return socket.dump(request, [&](const nlmsghdr& message) {
    if (message.nlmsg_type != RTM_NEWROUTE || message.nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg))) {
      return;
    }
    DefaultRoute route;
    std::memcpy(&route.header, NLMSG_DATA(&message), sizeof(rtmsg));
    const rtmsg& header = route.header;
    if ((header.rtm_family != AF_INET && header.rtm_family != AF_INET6) ||
        header.rtm_dst_len != 0 || header.rtm_type != RTN_UNICAST) {
      return;
    }
    const NetlinkAttributes attributes(
        static_cast<const std::uint8_t*>(NLMSG_DATA(&message)) + NLMSG_ALIGN(sizeof(rtmsg)),
        message.nlmsg_len - NLMSG_LENGTH(NLMSG_ALIGN(sizeof(rtmsg))));
    route.table = header.rtm_table;
    attributes.read(RTA_TABLE, route.table);
    std::uint32_t through = 0;
    // A path of a multipath route or a nexthop object's route is no route of the interface alone.
    if (route.table != RT_TABLE_MAIN || !attributes.read(RTA_OIF, through) ||
        static_cast<int>(through) != index || attributes.has(RTA_MULTIPATH) ||
        attributes.has(RTA_NH_ID)) {
      return;
    }
    attributes.read(RTA_PRIORITY, route.metric);
    const auto gateway = attributes.get(RTA_GATEWAY);
    route.gateway_size = std::min(gateway.size(), route.gateway.size());
    std::copy_n(gateway.begin(), route.gateway_size, route.gateway.begin());
    out.push_back(route);
  });
}

int change_route(NetlinkSocket& socket, const DefaultRoute& route, int index, std::uint32_t metric,
                 bool add) {
  NetlinkMessage message(add ? RTM_NEWROUTE : RTM_DELROUTE, add ? NLM_F_CREATE | NLM_F_EXCL : 0);
  rtmsg header{};
  header.rtm_family = route.header.rtm_family;
  header.rtm_table = route.table < 256 ? static_cast<unsigned char>(route.table)
                                       : static_cast<unsigned char>(RT_TABLE_UNSPEC);
  header.rtm_protocol = route.header.rtm_protocol;
  header.rtm_scope = route.header.rtm_scope;
  header.rtm_type = route.header.rtm_type;
  message.put(header);
  message.attribute(RTA_TABLE, route.table);
  message.attribute(RTA_OIF, static_cast<std::uint32_t>(index));
  message.attribute(RTA_PRIORITY, metric);
  if (route.gateway_size != 0)
    message.attribute(RTA_GATEWAY, route.gateway.data(), route.gateway_size);
  return socket.request(message);
}

// The metric is part of a route's key: the route is added with the new one, then the old goes.
int move_route(NetlinkSocket& socket, const DefaultRoute& route, int index, std::uint32_t metric) {
  if (const int code = change_route(socket, route, index, metric, true)) return code;
  if (const int code = change_route(socket, route, index, route.metric, false)) {
    change_route(socket, route, index, metric, false);
    return code;
  }
  return 0;
}

// The interface's default routes; false with the kernel's error number and what failed.
bool read_routes(NetlinkSocket& socket, int index, std::vector<DefaultRoute>& routes, int& detail,
                 std::string& error) {
  detail = socket.is_open() ? read_default_routes(socket, index, routes) : EIO;
  if (detail == 0) return true;
  error = std::string("cannot read the routes: ") + std::strerror(detail);
  return false;
}

}  // namespace

Status RouteMetrics::set(int index, std::uint32_t metric, int& detail, std::string& error) {
  if (metric == 0) return restore(index, detail, error);
  NetlinkSocket socket(NETLINK_ROUTE);
  std::vector<DefaultRoute> routes;
  if (!read_routes(socket, index, routes, detail, error)) return Status::failed;
  std::vector<Changed>& changed = changed_[index];
  for (const DefaultRoute& route : routes) {
    const auto known = std::find_if(changed.begin(), changed.end(), [&](const Changed& entry) {
      return entry.family == route.header.rtm_family && entry.gateway == route.gateway;
    });
    if (route.metric != metric) {
      detail = move_route(socket, route, index, metric);
      if (detail != 0) {
        error = "cannot change the metric of interface " + std::to_string(index) +
                "'s default route: " + std::strerror(detail);
        return Status::failed;
      }
    }
    if (known != changed.end()) {
      known->now = metric;
    } else if (route.metric != metric) {
      changed.push_back({route.header.rtm_family, route.gateway, route.metric, metric});
    }
  }
  return Status::ok;
}

Status RouteMetrics::restore(int index, int& detail, std::string& error) {
  const auto found = changed_.find(index);
  if (found == changed_.end()) return Status::ok;
  NetlinkSocket socket(NETLINK_ROUTE);
  std::vector<DefaultRoute> routes;
  const bool read = read_routes(socket, index, routes, detail, error);
  // What could not be given back now is not tried again: the routes are the system's again.
  const std::vector<Changed> changed = std::move(found->second);
  changed_.erase(found);
  if (!read) return Status::failed;
  Status status = Status::ok;
  for (const Changed& entry : changed) {
    // A route the connection manager has made again since is its own: it is left as it is.
    for (const DefaultRoute& route : routes) {
      if (route.header.rtm_family != entry.family || route.gateway != entry.gateway ||
          route.metric != entry.now) {
        continue;
      }
      if (const int code = move_route(socket, route, index, entry.before)) {
        detail = code;
        error = "cannot give interface " + std::to_string(index) +
                "'s default route its metric back: " + std::strerror(code);
        status = Status::failed;
      }
    }
  }
  return status;
}

void RouteMetrics::restore_all() {
  while (!changed_.empty()) {
    int ignored = 0;
    std::string unused;
    restore(changed_.begin()->first, ignored, unused);
  }
}

}  // namespace velquor_helper
