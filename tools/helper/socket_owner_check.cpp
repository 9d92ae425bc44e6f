#include "tools/helper/socket_owner_check.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "tools/helper/netlink_socket.h"

namespace velquor_helper {

namespace {

bool same_bytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

// Whether a socket bound to `bound` (of the diagnostics' family) covers `local`.
bool covers(int family, const std::uint32_t (&bound)[4], const Address& local) {
  static const std::uint32_t any[4] = {};
  if (family == AF_INET) {
    return local.family == 4 && (bound[0] == 0 || same_bytes(bound, local.bytes.data(), 4));
  }
  if (same_bytes(bound, any, 16)) return true;  // [::] carries IPv4 too unless v6-only
  if (local.family == 6) return same_bytes(bound, local.bytes.data(), 16);
  // An IPv4 address seen through a dual-stack socket bound to its mapped form.
  const std::uint8_t mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  return same_bytes(bound, mapped, 12) &&
         same_bytes(reinterpret_cast<const std::uint8_t*>(bound) + 12, local.bytes.data(), 4);
}

}  // namespace

namespace {

// Whether `local` is a UDP socket of `uid` (bound to that address and port, or to the wildcard
// address with that port) for which `accepted` holds, given the rest of its diagnostics.
bool udp_socket_where(const Endpoint& local, uid_t uid,
                      const std::function<bool(const NetlinkAttributes&)>& accepted) {
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) return false;
  bool found = false;
  for (int family : {AF_INET, AF_INET6}) {
    if (family == AF_INET && local.address.family == 6) continue;
    const int error = dump_inet_sockets(
        diag, family, IPPROTO_UDP, [&](const inet_diag_msg& socket, const NetlinkAttributes& rest) {
          if (found || ntohs(socket.id.idiag_sport) != local.port || socket.idiag_uid != uid ||
              !covers(family, socket.id.idiag_src, local.address)) {
            return;
          }
          found = accepted(rest);
        });
    if (error != 0 || found) break;
  }
  return found;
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
// `uid`.
std::optional<inet_diag_msg> tcp_socket_find(NetlinkSocket& diag, const Endpoint& local,
                                             const Endpoint& remote, uid_t uid) {
  const int family = local.address.family == 4 ? AF_INET : AF_INET6;
  const std::size_t bytes = family == AF_INET ? 4 : 16;
  std::optional<inet_diag_msg> found;
  dump_inet_sockets(
      diag, family, IPPROTO_TCP, [&](const inet_diag_msg& socket, const NetlinkAttributes&) {
        if (!found && socket.idiag_uid == uid && ntohs(socket.id.idiag_sport) == local.port &&
            ntohs(socket.id.idiag_dport) == remote.port &&
            same_bytes(socket.id.idiag_src, local.address.bytes.data(), bytes) &&
            same_bytes(socket.id.idiag_dst, remote.address.bytes.data(), bytes)) {
          found = socket;
        }
      });
  return found;
}

}  // namespace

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
