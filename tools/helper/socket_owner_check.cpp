#include "tools/helper/socket_owner_check.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "tools/helper/netlink_socket.h"

namespace velquor_helper {

namespace {

bool same_bytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

constexpr std::uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

// The IPv4 address a packet of `address` carries: the address itself, or the one an IPv4-mapped
// IPv6 address names (a dual-stack socket's view of an IPv4 peer); nothing for a native IPv6
// address.
std::optional<std::array<std::uint8_t, 4>> ipv4_of(const Address& address) {
  std::array<std::uint8_t, 4> v4{};
  if (address.family == 4) {
    std::memcpy(v4.data(), address.bytes.data(), 4);
    return v4;
  }
  if (address.family == 6 && same_bytes(address.bytes.data(), kMappedPrefix, 12)) {
    std::memcpy(v4.data(), address.bytes.data() + 12, 4);
    return v4;
  }
  return std::nullopt;
}

// Whether `field` (a socket's address as the diagnostics of `family` give it) is `v4`: the
// address itself for an IPv4 socket, its mapped form for an IPv6 one.
bool same_ipv4(int family, const std::uint32_t (&field)[4], const std::array<std::uint8_t, 4>& v4) {
  if (family == AF_INET) return same_bytes(field, v4.data(), 4);
  return same_bytes(field, kMappedPrefix, 12) &&
         same_bytes(reinterpret_cast<const std::uint8_t*>(field) + 12, v4.data(), 4);
}

// Whether a socket bound to `bound` (of the diagnostics' family) covers `local`; `rest`, the
// socket's other diagnostics, says whether an IPv6 socket takes IPv4 too. An IPv4 address and
// its mapped form name the same packets, which an IPv4 socket and a dual-stack IPv6 one may
// take alike; a v6-only socket takes none of them.
bool covers(int family, const std::uint32_t (&bound)[4], const NetlinkAttributes& rest,
            const Address& local) {
  static const std::uint32_t any[4] = {};
  const auto v4 = ipv4_of(local);
  if (family == AF_INET) return v4 && (bound[0] == 0 || same_ipv4(family, bound, *v4));
  if (!v4) return same_bytes(bound, any, 16) || same_bytes(bound, local.bytes.data(), 16);
  // [::] carries IPv4 too unless v6-only; the kernel says which of an unconnected socket, and a
  // socket it says nothing of is taken to carry none.
  if (same_bytes(bound, any, 16)) {
    std::uint8_t v6only = 1;
    return rest.read(INET_DIAG_SKV6ONLY, v6only) && v6only == 0;
  }
  return same_ipv4(family, bound, *v4);
}

// Whether the diagnostics' `field` of a socket of `family` is `address`; for an IPv4 address or
// a mapped one, in either family's form.
bool same_address(int family, const std::uint32_t (&field)[4], const Address& address) {
  if (const auto v4 = ipv4_of(address)) return same_ipv4(family, field, *v4);
  return family == AF_INET6 && same_bytes(field, address.bytes.data(), 16);
}

// The families whose sockets may carry packets of `address`.
std::vector<int> families_of(const Address& address) {
  if (ipv4_of(address)) return {AF_INET, AF_INET6};
  return {AF_INET6};
}

}  // namespace

namespace {

// Whether `local` is a UDP socket of `uid` (bound to that address and port, or to the wildcard
// address with that port) for which `accepted` holds, given the rest of its diagnostics, and no
// other user's socket takes that address and port too (as two sockets that both let others
// reuse the address may): a datagram in its name would be in theirs.
bool udp_socket_where(const Endpoint& local, uid_t uid,
                      const std::function<bool(const NetlinkAttributes&)>& accepted) {
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) return false;
  bool ours = false;
  bool theirs = false;
  for (int family : families_of(local.address)) {
    const int error = dump_inet_sockets(
        diag, family, IPPROTO_UDP, [&](const inet_diag_msg& socket, const NetlinkAttributes& rest) {
          if (ntohs(socket.id.idiag_sport) != local.port ||
              !covers(family, socket.id.idiag_src, rest, local.address)) {
            return;
          }
          if (socket.idiag_uid != uid) {
            theirs = true;
          } else if (!ours) {
            ours = accepted(rest);
          }
        });
    if (error != 0) return false;
  }
  return ours && !theirs;
}

}  // namespace

bool udp_socket_of(const Endpoint& local, uid_t uid) {
  return udp_socket_where(local, uid, [](const NetlinkAttributes&) { return true; });
}

bool udp_socket_of(const Endpoint& local, uid_t uid, const std::set<std::uint64_t>& cgroups,
                   std::uint32_t mark) {
  return udp_socket_where(local, uid, [&](const NetlinkAttributes& rest) {
    std::uint64_t cgroup = 0;
    std::uint32_t socket_mark = 0;
    return (rest.read(INET_DIAG_CGROUP_ID, cgroup) && cgroups.count(cgroup)) ||
           (mark != 0 && rest.read(INET_DIAG_MARK, socket_mark) && socket_mark == mark);
  });
}

namespace {

// The diagnostics of the TCP connection between `local` and `remote` when it is a socket of
// `uid`. An IPv4 connection may be held by an IPv4 socket or by a dual-stack IPv6 one, whichever
// form the ends are named in: the kernel keeps one socket for the two ends, and that one decides.
std::optional<inet_diag_msg> tcp_socket_find(NetlinkSocket& diag, const Endpoint& local,
                                             const Endpoint& remote, uid_t uid) {
  if (ipv4_of(local.address).has_value() != ipv4_of(remote.address).has_value()) {
    return std::nullopt;
  }
  std::optional<inet_diag_msg> found;
  bool theirs = false;
  for (int family : families_of(local.address)) {
    const int error = dump_inet_sockets(
        diag, family, IPPROTO_TCP, [&](const inet_diag_msg& socket, const NetlinkAttributes&) {
          if (ntohs(socket.id.idiag_sport) != local.port ||
              ntohs(socket.id.idiag_dport) != remote.port ||
              !same_address(family, socket.id.idiag_src, local.address) ||
              !same_address(family, socket.id.idiag_dst, remote.address)) {
            return;
          }
          if (socket.idiag_uid != uid) {
            theirs = true;
          } else if (!found) {
            found = socket;
          }
        });
    if (error != 0) return std::nullopt;
  }
  if (theirs) return std::nullopt;
  return found;
}

}  // namespace

std::optional<SocketOwner> receiving_socket(NetlinkSocket& diag, int protocol,
                                            const Endpoint& local, const Endpoint& remote,
                                            std::uint32_t interface,
                                            std::optional<std::uint64_t> cookie) {
  if (local.address.family != remote.address.family) return std::nullopt;
  const bool v4 = local.address.family == 4;
  NetlinkMessage message(SOCK_DIAG_BY_FAMILY, 0);
  inet_diag_req_v2 request{};
  request.sdiag_family = static_cast<std::uint8_t>(v4 ? AF_INET : AF_INET6);
  request.sdiag_protocol = static_cast<std::uint8_t>(protocol);
  request.idiag_states = ~0u;
  // The lookup of UDP takes the packet's source first, that of TCP the socket's own end.
  const bool udp = protocol == IPPROTO_UDP;
  const Endpoint& first = udp ? remote : local;
  const Endpoint& second = udp ? local : remote;
  request.id.idiag_sport = htons(first.port);
  request.id.idiag_dport = htons(second.port);
  std::memcpy(request.id.idiag_src, first.address.bytes.data(), v4 ? 4 : 16);
  std::memcpy(request.id.idiag_dst, second.address.bytes.data(), v4 ? 4 : 16);
  request.id.idiag_if = interface;
  request.id.idiag_cookie[0] = cookie ? static_cast<std::uint32_t>(*cookie) : INET_DIAG_NOCOOKIE;
  request.id.idiag_cookie[1] =
      cookie ? static_cast<std::uint32_t>(*cookie >> 32) : INET_DIAG_NOCOOKIE;
  message.put(request);
  std::optional<SocketOwner> found;
  const int error = diag.query(message, [&](const nlmsghdr& header) {
    if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY ||
        header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
      return;
    }
    inet_diag_msg socket;
    std::memcpy(&socket, NLMSG_DATA(&header), sizeof(socket));
    found = SocketOwner{socket.idiag_uid,
                        std::uint64_t{socket.id.idiag_cookie[1]} << 32 | socket.id.idiag_cookie[0]};
  });
  if (error != 0) return std::nullopt;
  return found;
}

bool tcp_socket_of(const Endpoint& local, const Endpoint& remote, uid_t uid) {
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  return diag.is_open() && tcp_socket_find(diag, local, remote, uid).has_value();
}

int destroy_tcp_socket_of(const Endpoint& local, const Endpoint& remote, uid_t uid) {
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) return errno ? errno : EIO;
  const std::optional<inet_diag_msg> socket = tcp_socket_find(diag, local, remote, uid);
  if (!socket) return ENOENT;
  NetlinkMessage message(SOCK_DESTROY, 0);
  inet_diag_req_v2 request{};
  request.sdiag_family = socket->idiag_family;
  request.sdiag_protocol = IPPROTO_TCP;
  request.idiag_states = ~0u;
  request.id = socket->id;
  message.put(request);
  return diag.request(message);
}

}  // namespace velquor_helper
