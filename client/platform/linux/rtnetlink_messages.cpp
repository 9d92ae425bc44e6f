/*
 * Turns the raw bytes of rtnetlink answers into plain rows, with no socket and no state of its
 * own. walk_replies goes through one datagram and hands on the messages that answer one request;
 * the callback passes each to the reader of its type, which refuses other types and messages too
 * short for their header. A reader's output counts only when it returns true. A route over a
 * nexthop object carries just the object's id, so nexthop_paths finds its ways out once the
 * nexthops have been read too.
 */
#include "client/platform/linux/rtnetlink_messages.h"

#include <arpa/inet.h>
#include <linux/if_addr.h>
#include <linux/nexthop.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

#include <QStringList>
#include <cerrno>
#include <cstring>

namespace rtnetlink {

namespace {

// The message's body of type Body, or null when the message is too short to hold it.
template <typename Body>
const Body* body_of(const nlmsghdr* message) {
  // The length counts the netlink header: for rtmsg's 12 bytes a message needs at least 16 + 12 =
  // 28. The pointer returned points into the caller's buffer and lasts no longer than it.
  if (message->nlmsg_len < NLMSG_LENGTH(sizeof(Body))) return nullptr;
  return static_cast<const Body*>(NLMSG_DATA(message));
}

// The bytes of an address of `family` (4 or 16 of them), or null when the attribute holds
// another length.
const void* address_bytes(int family, const rtattr* attribute) {
  const std::size_t length = RTA_PAYLOAD(attribute);
  if ((family == AF_INET && length != 4) || (family == AF_INET6 && length != 16)) return nullptr;
  // Another family has passed the check above whatever its length, so it is refused here.
  if (family != AF_INET && family != AF_INET6) return nullptr;
  return RTA_DATA(attribute);
}

// Reads 4 or 16 bytes without a check, so the bytes must come from address_bytes with the same
// family.
QHostAddress address_from(int family, const void* bytes, int index, bool linkLocalScope) {
  if (family == AF_INET) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    // The kernel sends network byte order and QHostAddress takes a host-order number: the bytes
    // 192, 168, 1, 1 become 0xC0A80101 on any machine.
    return QHostAddress(ntohl(value));
  }
  QHostAddress address(static_cast<const quint8*>(bytes));
  // A link-local address is unique only on its own link, so it carries the interface: fe80::1 on
  // index 3 reads as fe80::1%3.
  if (linkLocalScope && address.isLinkLocal()) address.setScopeId(QString::number(index));
  return address;
}

// Two upper-case digits per byte, so the bytes 10 and 255 give "0A:FF"; no bytes give an empty
// string.
QString hardware_text(const unsigned char* bytes, int length) {
  QStringList parts;
  for (int i = 0; i < length; ++i) {
    parts << QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
  }
  return parts.join(QLatin1Char(':'));
}

template <typename T>
T attribute_value(const rtattr* attribute) {
  // An attribute too short for T reads as zero, which the callers take as "none" for an interface
  // index or a nexthop id. The value is copied out, so the attribute need not be aligned for T.
  T value{};
  if (RTA_PAYLOAD(attribute) >= sizeof(T)) std::memcpy(&value, RTA_DATA(attribute), sizeof(T));
  return value;
}

// A gateway attribute of `family`, or a null address when its length does not fit the family.
QHostAddress gateway_from(int family, const rtattr* attribute) {
  const void* bytes = address_bytes(family, attribute);
  // No scope is set on a link-local gateway: the route or path holds the interface beside it.
  return bytes ? address_from(family, bytes, 0, false) : QHostAddress();
}

// The paths of an RTA_MULTIPATH attribute: one rtnexthop record per path, each with its
// interface and its own attributes (the gateway among them).
std::vector<RoutePath> multipath_paths(int family, const rtattr* multipath) {
  std::vector<RoutePath> paths;
  // Signed, because the aligned step below can pass the end: a last record of 13 bytes with 14
  // left takes off 16 and leaves -2, which ends the loop.
  int length = static_cast<int>(RTA_PAYLOAD(multipath));
  auto* hop = static_cast<const rtnexthop*>(RTA_DATA(multipath));
  // RTNH_OK reads the record's own length field, so a whole rtnexthop must be known to remain
  // first.
  while (length >= static_cast<int>(sizeof(rtnexthop)) && RTNH_OK(hop, length)) {
    RoutePath path;
    path.interfaceIndex = hop->rtnh_ifindex;
    // What follows the record's 8-byte header: a record of 16 bytes leaves 8, just enough for one
    // IPv4 gateway (4 bytes of attribute header, 4 of address).
    int attributes = static_cast<int>(hop->rtnh_len) - static_cast<int>(RTNH_LENGTH(0));
    for (auto* attribute = static_cast<const rtattr*>(RTNH_DATA(hop));
         RTA_OK(attribute, attributes); attribute = RTA_NEXT(attribute, attributes)) {
      if (attribute->rta_type == RTA_GATEWAY) path.gateway = gateway_from(family, attribute);
    }
    if (path.interfaceIndex != 0) paths.push_back(std::move(path));
    // The length goes down before hop moves on, since both steps use the current record's
    // rtnh_len.
    length -= static_cast<int>(RTNH_ALIGN(hop->rtnh_len));
    hop = RTNH_NEXT(hop);
  }
  return paths;
}

// NLMSG_OK with the rest kept signed, compared with the message's unsigned length only once
// it is known to be positive.
bool message_fits(const nlmsghdr* message, int rest) {
  // The rest is compared first, so that nlmsg_len is read only from a complete header. A message
  // length of 0 must not pass: NLMSG_NEXT would stay on the same message forever.
  return rest >= static_cast<int>(sizeof(nlmsghdr)) && message->nlmsg_len >= sizeof(nlmsghdr) &&
         message->nlmsg_len <= static_cast<unsigned>(rest);
}

}  // namespace

ReplyEnd walk_replies(const void* buffer, std::size_t size, unsigned sequence,
                      const std::function<void(const nlmsghdr*)>& each, int& error) {
  int remaining = static_cast<int>(size);
  // NLMSG_NEXT also takes the aligned length off `remaining`, which may end below zero: a last
  // message of 18 bytes counts as 20 and leaves -2.
  for (auto* message = static_cast<const nlmsghdr*>(buffer); message_fits(message, remaining);
       message = NLMSG_NEXT(message, remaining)) {
    // Answers to another request on the same socket, such as the rest of one given up early, must
    // not mix with this one's.
    if (message->nlmsg_seq != sequence) continue;
    if (message->nlmsg_type == NLMSG_DONE) return ReplyEnd::done;
    if (message->nlmsg_type == NLMSG_ERROR) {
      const auto* failure = body_of<nlmsgerr>(message);
      if (failure == nullptr) {
        error = EBADMSG;
        return ReplyEnd::failed;
      }
      // An error message with the number 0 is the kernel's acknowledgement of a request.
      if (failure->error == 0) return ReplyEnd::done;
      // The kernel refuses with a negated errno (at most 4095). Any other number, INT_MIN among
      // them (whose negation overflows), is no answer the kernel gives: a malformed message.
      constexpr int largest_errno = 4095;
      // So -1 gives 1 (EPERM), while 5 or -5000 gives EBADMSG.
      error = failure->error < 0 && failure->error >= -largest_errno ? -failure->error : EBADMSG;
      return ReplyEnd::failed;
    }
    // The message lies in the receive buffer, so `each` must copy what it keeps. Messages handed
    // on before a refusal are not taken back.
    each(message);
  }
  return ReplyEnd::more;
}

bool read_route(const nlmsghdr* message, RouteMessage& out) {
  if (message->nlmsg_type != RTM_NEWROUTE) return false;
  const auto* info = body_of<rtmsg>(message);
  if (info == nullptr) return false;
  if (info->rtm_family != AF_INET && info->rtm_family != AF_INET6) return false;
  RouteRow& row = out.row;
  // The caller may reuse `out`, so nothing of an earlier route may stay in it. A message refused
  // above leaves it untouched; one refused for its destination leaves it partly filled.
  row = RouteRow();
  out.paths.clear();
  out.nexthop = 0;
  row.family = info->rtm_family;
  row.table = info->rtm_table;
  row.protocol = info->rtm_protocol;
  row.scope = info->rtm_scope;
  row.type = info->rtm_type;
  row.route.prefixLength = info->rtm_dst_len;
  // The kernel sends no RTA_DST for a default route, so the family's zero address stands unless an
  // attribute replaces it.
  row.route.destination = info->rtm_family == AF_INET ? QHostAddress(QStringLiteral("0.0.0.0"))
                                                      : QHostAddress(QStringLiteral("::"));
  int length = static_cast<int>(RTM_PAYLOAD(message));
  for (auto* attribute = RTM_RTA(info); RTA_OK(attribute, length);
       attribute = RTA_NEXT(attribute, length)) {
    switch (attribute->rta_type) {
      case RTA_DST: {
        // A destination of another length is no route of this family: leaving the default in
        // its place would make it one.
        const void* bytes = address_bytes(info->rtm_family, attribute);
        if (bytes == nullptr) return false;
        row.route.destination = address_from(info->rtm_family, bytes, 0, false);
        break;
      }
      case RTA_GATEWAY:
        row.route.gateway = gateway_from(info->rtm_family, attribute);
        break;
      case RTA_OIF:
        row.route.interfaceIndex = attribute_value<int>(attribute);
        break;
      case RTA_PRIORITY:
        row.route.metric = attribute_value<int>(attribute);
        break;
      // The header's table field has only 8 bits; a table such as 1000 comes whole only in this
      // attribute, which therefore replaces it.
      case RTA_TABLE:
        row.table = attribute_value<unsigned>(attribute);
        break;
      // read_routes uses these paths only when the route names no interface of its own.
      case RTA_MULTIPATH:
        out.paths = multipath_paths(info->rtm_family, attribute);
        break;
      case RTA_NH_ID:
        out.nexthop = attribute_value<std::uint32_t>(attribute);
        break;
      default:
        break;
    }
  }
  return true;
}

bool read_nexthop(const nlmsghdr* message, std::uint32_t& id, NexthopObject& out) {
  if (message->nlmsg_type != RTM_NEWNEXTHOP) return false;
  const auto* info = body_of<nhmsg>(message);
  if (info == nullptr) return false;
  id = 0;
  out = NexthopObject();
  int length = static_cast<int>(NLMSG_PAYLOAD(message, sizeof(nhmsg)));
  // The attributes begin after the aligned nhmsg, 8 bytes past `info`.
  for (auto* attribute = reinterpret_cast<const rtattr*>(reinterpret_cast<const char*>(info) +
                                                         NLMSG_ALIGN(sizeof(nhmsg)));
       RTA_OK(attribute, length); attribute = RTA_NEXT(attribute, length)) {
    switch (attribute->rta_type) {
      case NHA_ID:
        id = attribute_value<std::uint32_t>(attribute);
        break;
      case NHA_OIF:
        out.path.interfaceIndex = static_cast<int>(attribute_value<std::uint32_t>(attribute));
        break;
      case NHA_GATEWAY:
        out.path.gateway = gateway_from(info->nh_family, attribute);
        break;
      case NHA_GROUP: {
        const auto* members = static_cast<const char*>(RTA_DATA(attribute));
        // Each entry takes 8 bytes, so 24 bytes give three members; an incomplete entry at the end
        // is dropped. Only the ids are kept, not the weights.
        const std::size_t count = RTA_PAYLOAD(attribute) / sizeof(nexthop_grp);
        for (std::size_t i = 0; i < count; ++i) {
          nexthop_grp member;
          std::memcpy(&member, members + i * sizeof(nexthop_grp), sizeof(member));
          out.group.push_back(member.id);
        }
        break;
      }
      default:
        break;
    }
  }
  // Id 0 stands for "no nexthop object" in RouteMessage, so an object without an id could not be
  // looked up.
  return id != 0;
}

bool read_link(const nlmsghdr* message, SystemInterface& out) {
  if (message->nlmsg_type != RTM_NEWLINK) return false;
  const auto* info = body_of<ifinfomsg>(message);
  if (info == nullptr) return false;
  out = SystemInterface();
  out.index = info->ifi_index;
  out.flags = info->ifi_flags;
  // IFF_UP says the interface is switched on, IFF_RUNNING that it is operational: with its cable
  // out, an interface can be up without running.
  out.up = (info->ifi_flags & IFF_UP) != 0;
  out.running = (info->ifi_flags & IFF_RUNNING) != 0;
  out.loopback = (info->ifi_flags & IFF_LOOPBACK) != 0;
  int length = static_cast<int>(IFLA_PAYLOAD(message));
  for (auto* attribute = IFLA_RTA(info); RTA_OK(attribute, length);
       attribute = RTA_NEXT(attribute, length)) {
    if (attribute->rta_type == IFLA_IFNAME) {
      // The name ends at its terminator, or at the attribute's end without one.
      const auto* name = static_cast<const char*>(RTA_DATA(attribute));
      out.name = QString::fromLocal8Bit(
          name, static_cast<qsizetype>(strnlen(name, RTA_PAYLOAD(attribute))));
    } else if (attribute->rta_type == IFLA_ADDRESS) {
      out.hardwareAddress = hardware_text(static_cast<const unsigned char*>(RTA_DATA(attribute)),
                                          static_cast<int>(RTA_PAYLOAD(attribute)));
    }
  }
  // Set after the loop, once the name attribute has been read; the kernel's name serves as the
  // readable one.
  out.humanReadableName = out.name;
  return true;
}

bool read_address(const nlmsghdr* message, int& interfaceIndex, SystemAddress& out) {
  if (message->nlmsg_type != RTM_NEWADDR) return false;
  const auto* info = body_of<ifaddrmsg>(message);
  if (info == nullptr) return false;
  if (info->ifa_family != AF_INET && info->ifa_family != AF_INET6) return false;
  // Both are kept until the loop ends, so the choice between them does not depend on the order of
  // the attributes.
  const void* local = nullptr;
  const void* address = nullptr;
  unsigned flags = info->ifa_flags;
  int length = static_cast<int>(IFA_PAYLOAD(message));
  for (auto* attribute = IFA_RTA(info); RTA_OK(attribute, length);
       attribute = RTA_NEXT(attribute, length)) {
    if (attribute->rta_type == IFA_LOCAL) local = address_bytes(info->ifa_family, attribute);
    if (attribute->rta_type == IFA_ADDRESS) address = address_bytes(info->ifa_family, attribute);
    // The wider IFA_FLAGS replaces the header's 8 bits. The length is checked here because
    // attribute_value would turn a short attribute into 0 and wipe the header's flags.
    if (attribute->rta_type == IFA_FLAGS && RTA_PAYLOAD(attribute) >= sizeof(unsigned)) {
      flags = attribute_value<unsigned>(attribute);
    }
  }
  // IPv4: IFA_LOCAL is the interface's own address (IFA_ADDRESS the peer's on a point-to-point
  // link).
  const void* own = info->ifa_family == AF_INET && local ? local : address;
  // Neither output has been written yet, so a refused message leaves both as they were.
  if (!own) return false;
  interfaceIndex = static_cast<int>(info->ifa_index);
  out = SystemAddress();
  out.ip = address_from(info->ifa_family, own, interfaceIndex, true);
  out.prefixLength = info->ifa_prefixlen;
  out.temporary = (flags & IFA_F_TEMPORARY) != 0;
  return true;
}

std::vector<RoutePath> nexthop_paths(const std::map<std::uint32_t, NexthopObject>& nexthops,
                                     std::uint32_t id) {
  std::vector<RoutePath> paths;
  const auto found = nexthops.find(id);
  // An id that is not in the map, perhaps removed between the two dumps, gives no paths and so no
  // route rows.
  if (found == nexthops.end()) return paths;
  if (found->second.group.empty()) {
    // A nexthop without an interface, such as a blackhole, offers no way out.
    if (found->second.path.interfaceIndex != 0) paths.push_back(found->second.path);
    return paths;
  }
  // Members that are unknown, groups themselves or without an interface are passed over: a group
  // of 1, 2 and 9 where 9 is unknown gives the paths of 1 and 2. Nested groups are not followed,
  // so a cycle cannot trap the lookup.
  for (const std::uint32_t member : found->second.group) {
    const auto plain = nexthops.find(member);
    if (plain != nexthops.end() && plain->second.group.empty() &&
        plain->second.path.interfaceIndex != 0) {
      paths.push_back(plain->second.path);
    }
  }
  return paths;
}

}  // namespace rtnetlink
