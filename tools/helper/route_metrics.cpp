#include "tools/helper/route_metrics.h"

#include <arpa/inet.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace velquor_helper {

namespace {

// One attribute as the kernel listed it: its type (with the kernel's flag bits) and payload.
struct Attribute {
  std::uint16_t type = 0;
  std::vector<std::uint8_t> payload;
};

// A plain default route of the main table through one interface, or one interface's path of an
// IPv6 route that the kernel keeps for several: what makes it again at another metric.
struct DefaultRoute {
  rtmsg header{};
  // Everything of the route but its metric, interface and gateway.
  std::vector<Attribute> attributes;
  int index = 0;
  // RTA_GATEWAY (or RTA_VIA) and its payload; no type for a route without a gateway.
  std::uint16_t gateway_type = 0;
  std::vector<std::uint8_t> gateway;
  std::uint32_t metric = 0;
  // A path of an IPv4 multipath route: the paths are one route, which this does not take apart.
  bool shared = false;
};

// Calls `each` for every attribute in `size` bytes at `data`.
void walk_attributes(
    const std::uint8_t* data, std::size_t size,
    const std::function<void(std::uint16_t, const std::uint8_t*, std::size_t)>& each) {
  while (size >= sizeof(rtattr)) {
    rtattr attribute;
    std::memcpy(&attribute, data, sizeof(attribute));
    if (attribute.rta_len < sizeof(rtattr) || attribute.rta_len > size) return;
    each(attribute.rta_type, data + RTA_LENGTH(0), attribute.rta_len - RTA_LENGTH(0));
    const std::size_t step = RTA_ALIGN(attribute.rta_len);
    if (step >= size) return;
    data += step;
    size -= step;
  }
}

template <typename T>
bool read_value(const std::uint8_t* data, std::size_t size, T& value) {
  if (size < sizeof(T)) return false;
  std::memcpy(&value, data, sizeof(T));
  return true;
}

// What a route is made with besides its metric, interface and gateway. Everything else the kernel
// lists (its cache figures, the user of a lookup, statistics) is no part of the route.
bool carried(std::uint16_t kind) {
  switch (kind) {
    case RTA_DST:
    case RTA_SRC:
    case RTA_PREFSRC:
    case RTA_METRICS:
    case RTA_FLOW:
    case RTA_TABLE:
    case RTA_PREF:
    case RTA_ENCAP_TYPE:
    case RTA_ENCAP:
    case RTA_TTL_PROPAGATE:
      return true;
    default:
      return false;
  }
}

// The route's time left (RTA_CACHEINFO, in the kernel's clock ticks) as the seconds a new route
// takes it with (RTA_EXPIRES); 0 for a route that does not expire.
std::uint32_t seconds_left(const std::uint8_t* data, std::size_t size) {
  rta_cacheinfo info{};
  if (!read_value(data, size, info) || info.rta_expires == 0) return 0;
  const long ticks = ::sysconf(_SC_CLK_TCK) > 0 ? ::sysconf(_SC_CLK_TCK) : 100;
  if (info.rta_expires < 0) return 1;
  return static_cast<std::uint32_t>((info.rta_expires + ticks - 1) / ticks);
}

// Every default route of the main table, one entry per interface's path; 0 or the kernel's error.
int read_default_routes(NetlinkSocket& socket, std::vector<DefaultRoute>& out) {
  if (!socket.is_open()) return EIO;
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
    if ((route.header.rtm_family != AF_INET && route.header.rtm_family != AF_INET6) ||
        route.header.rtm_dst_len != 0 || route.header.rtm_type != RTN_UNICAST) {
      return;
    }
    // Only the flag a route is made with; the others (link down, offloaded, ...) tell its state.
    route.header.rtm_flags &= RTNH_F_ONLINK;
    std::uint32_t table = route.header.rtm_table;
    bool nexthop_object = false;
    std::vector<std::uint8_t> multipath;
    walk_attributes(
        static_cast<const std::uint8_t*>(NLMSG_DATA(&message)) + NLMSG_ALIGN(sizeof(rtmsg)),
        message.nlmsg_len - NLMSG_LENGTH(NLMSG_ALIGN(sizeof(rtmsg))),
        [&](std::uint16_t type, const std::uint8_t* data, std::size_t size) {
          const std::uint16_t kind = type & NLA_TYPE_MASK;
          if (kind == RTA_TABLE) read_value(data, size, table);
          if (kind == RTA_PRIORITY) read_value(data, size, route.metric);
          if (kind == RTA_OIF) read_value(data, size, route.index);
          if (kind == RTA_NH_ID) nexthop_object = true;
          if (kind == RTA_MULTIPATH) multipath.assign(data, data + size);
          if (kind == RTA_GATEWAY || kind == RTA_VIA) {
            route.gateway_type = kind;
            route.gateway.assign(data, data + size);
          }
          if (kind == RTA_CACHEINFO && route.header.rtm_family == AF_INET6) {
            if (const std::uint32_t left = seconds_left(data, size)) {
              Attribute expires{RTA_EXPIRES, std::vector<std::uint8_t>(sizeof(left))};
              std::memcpy(expires.payload.data(), &left, sizeof(left));
              route.attributes.push_back(std::move(expires));
            }
          }
          if (carried(kind)) route.attributes.push_back({type, {data, data + size}});
        });
    // A route over a nexthop object is the object's business.
    if (table != RT_TABLE_MAIN || nexthop_object) return;
    if (multipath.empty()) {
      if (route.index > 0) out.push_back(std::move(route));
      return;
    }
    // One entry per path: the kernel keeps IPv6 paths as routes of their own, which it lists as
    // one; IPv4 paths are one route.
    const std::uint8_t* at = multipath.data();
    std::size_t left = multipath.size();
    while (left >= sizeof(rtnexthop)) {
      rtnexthop hop;
      std::memcpy(&hop, at, sizeof(hop));
      if (hop.rtnh_len < sizeof(rtnexthop) || hop.rtnh_len > left) break;
      DefaultRoute path = route;
      path.index = hop.rtnh_ifindex;
      path.shared = route.header.rtm_family == AF_INET;
      path.header.rtm_flags |= hop.rtnh_flags & RTNH_F_ONLINK;
      walk_attributes(at + RTNH_LENGTH(0), hop.rtnh_len - RTNH_LENGTH(0),
                      [&](std::uint16_t type, const std::uint8_t* data, std::size_t size) {
                        const std::uint16_t kind = type & NLA_TYPE_MASK;
                        if (kind == RTA_GATEWAY || kind == RTA_VIA) {
                          path.gateway_type = kind;
                          path.gateway.assign(data, data + size);
                        } else if (carried(kind)) {
                          path.attributes.push_back({type, {data, data + size}});
                        }
                      });
      if (path.index > 0) out.push_back(std::move(path));
      const std::size_t step = RTNH_ALIGN(hop.rtnh_len);
      if (step >= left) break;
      at += step;
      left -= step;
    }
  });
}

bool same_way(const DefaultRoute& a, std::uint8_t family, int index, std::uint16_t gateway_type,
              const std::vector<std::uint8_t>& gateway) {
  return a.header.rtm_family == family && a.index == index && a.gateway_type == gateway_type &&
         a.gateway == gateway;
}

// A request for `route` at `metric`: an add carries all of the route as it was (an identical
// route that is there already is no failure: EEXIST names it), a delete what sets the route (for
// IPv6, the one path of it) apart from the others.
int route_request(NetlinkSocket& socket, const DefaultRoute& route, std::uint32_t metric,
                  bool add) {
  // Without NLM_F_EXCL: the kernel keeps another interface's route of the same metric beside it.
  NetlinkMessage message(add ? RTM_NEWROUTE : RTM_DELROUTE, add ? NLM_F_CREATE : 0);
  message.put(route.header);
  for (const Attribute& attribute : route.attributes) {
    const std::uint16_t kind = attribute.type & NLA_TYPE_MASK;
    if (add || kind == RTA_TABLE || kind == RTA_DST || kind == RTA_SRC) {
      message.attribute(attribute.type, attribute.payload.data(), attribute.payload.size());
    }
  }
  message.attribute(RTA_OIF, static_cast<std::uint32_t>(route.index));
  if (route.gateway_type != 0) {
    message.attribute(route.gateway_type, route.gateway.data(), route.gateway.size());
  }
  message.attribute(RTA_PRIORITY, metric);
  return socket.request(message);
}

int add_route(NetlinkSocket& socket, const DefaultRoute& route, std::uint32_t metric) {
  return route_request(socket, route, metric, true);
}

int delete_route(NetlinkSocket& socket, const DefaultRoute& route, std::uint32_t metric) {
  return route_request(socket, route, metric, false);
}

// Moves `route` from its metric to `metric`: added there first, so that its interface never lacks
// it, then deleted where it was. Where the system has its own route through the same interface
// and gateway at `metric` already, ours only goes. 0 or the kernel's error, with nothing changed.
int move_route(NetlinkSocket& socket, const std::vector<DefaultRoute>& routes,
               const DefaultRoute& route, std::uint32_t metric, bool& added) {
  const bool there = std::any_of(routes.begin(), routes.end(), [&](const DefaultRoute& other) {
    return other.metric == metric &&
           same_way(other, route.header.rtm_family, route.index, route.gateway_type, route.gateway);
  });
  added = false;
  if (!there) {
    const int code = add_route(socket, route, metric);
    if (code != 0 && code != EEXIST) return code;
    added = code == 0;
  }
  if (const int code = delete_route(socket, route, route.metric)) {
    if (added) delete_route(socket, route, metric);
    added = false;
    return code;
  }
  return 0;
}

std::string family_name(std::uint8_t family) { return family == AF_INET6 ? "IPv6" : "IPv4"; }

std::string gateway_text(std::uint8_t family, std::uint16_t type,
                         const std::vector<std::uint8_t>& gateway) {
  if (type == 0) return "";
  char text[INET6_ADDRSTRLEN] = {};
  const std::uint8_t* address = gateway.data();
  int address_family = family;
  std::size_t size = gateway.size();
  if (type == RTA_VIA && size >= sizeof(std::uint16_t)) {
    std::uint16_t via_family = 0;
    std::memcpy(&via_family, address, sizeof(via_family));
    address_family = via_family;
    address += sizeof(via_family);
    size -= sizeof(via_family);
  }
  const std::size_t wanted = address_family == AF_INET6 ? 16 : 4;
  if (size < wanted || ::inet_ntop(address_family, address, text, sizeof(text)) == nullptr) {
    return "";
  }
  return std::string(" via ") + text;
}

std::string route_name(int index, std::uint8_t family, std::uint16_t type,
                       const std::vector<std::uint8_t>& gateway) {
  return "interface #" + std::to_string(index) + "'s " + family_name(family) + " default route" +
         gateway_text(family, type, gateway);
}

}  // namespace

RouteMetrics::RouteMetrics() : socket_(NETLINK_ROUTE) {}

Status RouteMetrics::move(int index, std::uint32_t metric, int& detail, std::string& error) {
  std::vector<DefaultRoute> routes;
  if (const int code = read_default_routes(socket_, routes)) {
    detail = code;
    error = std::string("cannot read the routes: ") + std::strerror(code);
    return Status::failed;
  }
  // A family whose only default route through the interface is a path of a shared one keeps its
  // metric: moving the other family alone would set half the order.
  for (const std::uint8_t family : {std::uint8_t{AF_INET}, std::uint8_t{AF_INET6}}) {
    bool plain = false;
    bool shared = false;
    for (const DefaultRoute& route : routes) {
      if (route.index != index || route.header.rtm_family != family) continue;
      (route.shared ? shared : plain) = true;
    }
    if (shared && !plain) {
      detail = EOPNOTSUPP;
      error = "interface #" + std::to_string(index) + "'s " + family_name(family) +
              " default route is a path of a multipath route, whose metric is the route's as a "
              "whole: the order is not changed";
      return Status::failed;
    }
  }
  struct Moved {
    const DefaultRoute* route;
    bool added;
  };
  std::vector<Moved> moved;
  for (const DefaultRoute& route : routes) {
    if (route.index != index || route.shared || route.metric == metric) continue;
    bool added = false;
    if (const int code = move_route(socket_, routes, route, metric, added)) {
      // The routes moved so far go back: the interface keeps the metrics it had.
      for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        const int back = add_route(socket_, *it->route, it->route->metric);
        if ((back == 0 || back == EEXIST) && it->added) {
          delete_route(socket_, *it->route, metric);
        }
      }
      detail = code;
      error = "cannot give " +
              route_name(index, route.header.rtm_family, route.gateway_type, route.gateway) +
              " metric " + std::to_string(metric) + ": " + std::strerror(code);
      return Status::failed;
    }
    moved.push_back({&route, added});
  }
  for (const Moved& entry : moved) {
    const DefaultRoute& route = *entry.route;
    remember(index,
             {route.header.rtm_family, route.gateway_type, route.gateway, route.metric, metric});
  }
  return Status::ok;
}

Status RouteMetrics::give_back(int index, int& detail, std::string& error) {
  const auto found = changed_.find(index);
  if (found == changed_.end()) return Status::ok;
  std::vector<DefaultRoute> routes;
  if (const int code = read_default_routes(socket_, routes)) {
    detail = code;
    error = std::string("cannot read the routes: ") + std::strerror(code);
    return Status::failed;
  }
  Status status = Status::ok;
  std::vector<Changed> left;
  for (const Changed& entry : found->second) {
    const auto route = std::find_if(routes.begin(), routes.end(), [&](const DefaultRoute& r) {
      return !r.shared && r.metric == entry.now &&
             same_way(r, entry.family, index, entry.gateway_type, entry.gateway);
    });
    // Gone: the system dropped it (a connection that went down, or was made again).
    if (route == routes.end()) continue;
    bool added = false;
    if (const int code = move_route(socket_, routes, *route, entry.before, added)) {
      detail = code;
      if (!error.empty()) error += "; ";
      error += "cannot give " + route_name(index, entry.family, entry.gateway_type, entry.gateway) +
               " its metric " + std::to_string(entry.before) + " back: " + std::strerror(code);
      status = Status::failed;
      left.push_back(entry);
    }
  }
  if (left.empty()) {
    changed_.erase(found);
  } else {
    found->second = std::move(left);
  }
  return status;
}

std::vector<std::string> RouteMetrics::held() const {
  std::vector<std::string> lines;
  for (const auto& [index, changed] : changed_) {
    for (const Changed& entry : changed) {
      lines.push_back(route_name(index, entry.family, entry.gateway_type, entry.gateway) +
                      " has metric " + std::to_string(entry.now) + " (was " +
                      std::to_string(entry.before) + ")");
    }
  }
  return lines;
}

void RouteMetrics::remember(int index, const Changed& change) {
  std::vector<Changed>& changed = changed_[index];
  const auto known = std::find_if(changed.begin(), changed.end(), [&](const Changed& entry) {
    return entry.family == change.family && entry.gateway_type == change.gateway_type &&
           entry.gateway == change.gateway;
  });
  if (known == changed.end()) {
    changed.push_back(change);
  } else if (known->before == change.now) {
    changed.erase(known);
  } else {
    known->now = change.now;
  }
  if (changed.empty()) changed_.erase(index);
}

}  // namespace velquor_helper
