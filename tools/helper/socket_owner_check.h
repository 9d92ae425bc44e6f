#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "tools/helper/netlink_socket.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// Whose a socket is, from the kernel's socket diagnostics of the calling thread's network
// namespace: what the helper checks before it acts on a socket the program names.

// Whether `local` is a UDP socket of `uid` (bound to that address and port, or to the wildcard
// address with that port, an IPv6 one for IPv4 too unless it is v6-only), and no other user's
// socket takes it too. An IPv4 address and its IPv4-mapped IPv6 form are one and the same: the
// sockets of both families that may take its packets are asked.
bool udp_socket_of(const Endpoint& local, uid_t uid);
// The same, of a socket whose control group is one of `cgroups` or that carries `mark` (a socket
// of a selected process made before the process was moved, or marked at its birth).
bool udp_socket_of(const Endpoint& local, uid_t uid, const std::set<std::uint64_t>& cgroups,
                   std::uint32_t mark);
struct SocketOwner {
  uid_t uid = 0;
  // The kernel's name of that one socket, which no later socket of the same ends gets.
  std::uint64_t cookie = 0;
};
// The socket that a packet of `protocol` (IPPROTO_TCP or IPPROTO_UDP) from `remote` to `local`
// reaches now, as the kernel chooses it (`interface`: the device it came in by, or 0), through
// `diag` (a socket diagnostics socket); nothing when none does, or, with `cookie`, when that one
// socket no longer does.
std::optional<SocketOwner> receiving_socket(NetlinkSocket& diag, int protocol,
                                            const Endpoint& local, const Endpoint& remote,
                                            std::uint32_t interface = 0,
                                            std::optional<std::uint64_t> cookie = std::nullopt);
// Whether the TCP connection between `local` and `remote` is a socket of `uid` (named in IPv4 or
// IPv4-mapped form, it may be an IPv4 socket's or a dual-stack IPv6 socket's).
bool tcp_socket_of(const Endpoint& local, const Endpoint& remote, uid_t uid);
// Destroys the TCP connection between `local` and `remote` when it is a socket of `uid`: that
// very socket, named by its cookie, so that no other socket that takes the same ends meanwhile is
// hit. 0, ENOENT when there is no such socket of `uid`, or the kernel's error number.
int destroy_tcp_socket_of(const Endpoint& local, const Endpoint& remote, uid_t uid);

}  // namespace velquor_helper
