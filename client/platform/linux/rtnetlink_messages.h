#pragma once

// The readers of rtnetlink's answers, apart from the sockets that receive them: walk_replies()
// takes what one recv() gave, the others one message of it. Each reads only within the message's
// own length and takes an attribute only when its length fits what it holds.

#include <linux/netlink.h>

#include <QHostAddress>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "client/platform/network_tables.h"

namespace rtnetlink {

// One way out of a route: the interface and the gateway (null without one).
struct RoutePath {
  int interfaceIndex = 0;
  QHostAddress gateway;
};

struct RouteRow {
  SystemRoute route;
  int family = 0;
  unsigned table = 0;
  unsigned char protocol = 0;
  unsigned char scope = 0;
  unsigned char type = 0;
  // One path of a route with several (an IPv4 multipath route, or a route over a nexthop
  // object): the route cannot be replaced by a plain one of this interface without dropping the
  // other paths. (IPv6 keeps each path of a multipath route as a route of its own.)
  bool shared = false;
};

// A route message as read: the row, the paths of a multipath route (RTA_MULTIPATH) and the
// nexthop object the route goes over (RTA_NH_ID, 0 without one).
struct RouteMessage {
  RouteRow row;
  std::vector<RoutePath> paths;
  std::uint32_t nexthop = 0;
};

// The nexthop objects of the kernel by id: a plain nexthop has its path, a group the ids of its
// members.
struct NexthopObject {
  RoutePath path;
  std::vector<std::uint32_t> group;
};

enum class ReplyEnd { more, done, failed };

// Hands each message of `buffer` (one datagram of the kernel) that answers `sequence` to
// `each`, until the dump ends or the request is acknowledged (done) or refused (failed, the
// kernel's errno in `error`; a refusal too short to hold one, or whose number is no negated
// errno, is EBADMSG). `more`: the answer goes on in the next datagram.
ReplyEnd walk_replies(const void* buffer, std::size_t size, unsigned sequence,
                      const std::function<void(const nlmsghdr*)>& each, int& error);

// An RTM_NEWROUTE of IPv4 or IPv6. False for another message, one too short for its header, or
// a destination whose length is not the family's.
bool read_route(const nlmsghdr* message, RouteMessage& out);
// An RTM_NEWNEXTHOP with its id; false without one.
bool read_nexthop(const nlmsghdr* message, std::uint32_t& id, NexthopObject& out);
// An RTM_NEWLINK: index, flags, name and hardware address.
bool read_link(const nlmsghdr* message, SystemInterface& out);
// An RTM_NEWADDR of IPv4 or IPv6 with an address of the family's length: the interface's index
// and the entry.
bool read_address(const nlmsghdr* message, int& interfaceIndex, SystemAddress& out);

// The paths of nexthop object `id`: its own, or those of its group's members (a group holds
// plain nexthops only).
std::vector<RoutePath> nexthop_paths(const std::map<std::uint32_t, NexthopObject>& nexthops,
                                     std::uint32_t id);

}  // namespace rtnetlink
