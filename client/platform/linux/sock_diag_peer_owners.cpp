#include "client/platform/linux/sock_diag_peer_owners.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "tools/helper/netlink_socket.h"

namespace asio = boost::asio;
using velquor_helper::NetlinkMessage;
using velquor_helper::NetlinkSocket;

namespace {

// The address as the diagnostics of `family` name it: an IPv4 address in its mapped form for
// an IPv6 socket, and the IPv4 one a mapped address stands for for an IPv4 socket.
void put_address(const asio::ip::address& address, int family, std::uint32_t (&field)[4]) {
  std::memset(field, 0, sizeof(field));
  if (family == AF_INET) {
    const auto v4 = address.is_v4()
                        ? address.to_v4()
                        : asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    const auto bytes = v4.to_bytes();
    std::memcpy(field, bytes.data(), 4);
    return;
  }
  const auto v6 = address.is_v6() ? address.to_v6()
                                  : asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4());
  const auto bytes = v6.to_bytes();
  std::memcpy(field, bytes.data(), 16);
}

bool is_ipv4(const asio::ip::address& address) {
  return address.is_v4() || address.to_v6().is_v4_mapped();
}

}  // namespace

PeerOwner SockDiagPeerOwners::accepting_user(const asio::ip::address& local,
                                             std::uint16_t local_port,
                                             const asio::ip::address& remote,
                                             std::uint16_t remote_port) {
  PeerOwner owner;
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) {
    owner.error = std::string("no socket diagnostics: ") + std::strerror(errno);
    return owner;
  }
  // An IPv4 connection's other end may be an IPv4 socket or a dual-stack IPv6 one.
  const bool v4 = is_ipv4(remote);
  int last_error = 0;
  for (const int family :
       v4 ? std::initializer_list<int>{AF_INET, AF_INET6} : std::initializer_list<int>{AF_INET6}) {
    NetlinkMessage message(SOCK_DIAG_BY_FAMILY, 0);
    inet_diag_req_v2 request{};
    request.sdiag_family = static_cast<std::uint8_t>(family);
    request.sdiag_protocol = IPPROTO_TCP;
    request.idiag_states = ~0u;
    // The other end's socket: its own end is this connection's remote one.
    request.id.idiag_sport = htons(remote_port);
    request.id.idiag_dport = htons(local_port);
    put_address(remote, family, request.id.idiag_src);
    put_address(local, family, request.id.idiag_dst);
    request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    message.put(request);
    const int error = diag.query(message, [&](const nlmsghdr& header) {
      if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY ||
          header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        return;
      }
      inet_diag_msg socket;
      std::memcpy(&socket, NLMSG_DATA(&header), sizeof(socket));
      // The lookup falls back to a listener of the port: only the connection itself answers.
      if (socket.idiag_family != family || ntohs(socket.id.idiag_dport) != local_port ||
          ntohs(socket.id.idiag_sport) != remote_port) {
        return;
      }
      owner.known = true;
      owner.uid = socket.idiag_uid;
    });
    if (owner.known) return owner;
    if (error != 0) last_error = error;
  }
  owner.error = last_error != 0
                    ? std::string("the kernel does not know the connection's other end (") +
                          std::strerror(last_error) + ")"
                    : "the kernel does not know the connection's other end";
  return owner;
}

std::uint32_t SockDiagPeerOwners::own_user() { return ::geteuid(); }
