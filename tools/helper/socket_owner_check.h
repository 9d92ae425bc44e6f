#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <set>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// Whose a socket is, from the kernel's socket diagnostics of the calling thread's network
// namespace: what the helper checks before it acts on a socket the program names.

// Whether `local` is a UDP socket of `uid` (bound to that address and port, or to the wildcard
// address with that port).
bool udp_socket_of(const Endpoint& local, uid_t uid);
// The same, of a socket whose control group is one of `cgroups` or that carries `mark` (a socket
// of a selected process made before the process was moved, or marked at its birth).
bool udp_socket_of(const Endpoint& local, uid_t uid, const std::set<std::uint64_t>& cgroups,
                   std::uint32_t mark);
// Whether the TCP connection between `local` and `remote` is a socket of `uid`.
bool tcp_socket_of(const Endpoint& local, const Endpoint& remote, uid_t uid);
// Destroys the TCP connection between `local` and `remote` when it is a socket of `uid`: that
// very socket, named by its cookie, so that no other socket that takes the same ends meanwhile is
// hit. 0, ENOENT when there is no such socket of `uid`, or the kernel's error number.
int destroy_tcp_socket_of(const Endpoint& local, const Endpoint& remote, uid_t uid);

}  // namespace velquor_helper
