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
// address with that port) whose control group is one of `cgroups` or for which `steered` holds.
bool udp_socket_of(const Endpoint& local, uid_t uid, const std::set<std::uint64_t>& cgroups,
                   const std::function<bool(const Endpoint&)>& steered);
// Whether `local` is a UDP socket of `uid` whose control group is one of `cgroups` or that carries
// `mark` (a socket of a selected process made before the process was moved).
bool udp_socket_of(const Endpoint& local, uid_t uid, const std::set<std::uint64_t>& cgroups,
                   std::uint32_t mark);
// Whether the TCP connection between `local` and `remote` is a socket of `uid`.
bool tcp_socket_of(const Endpoint& local, const Endpoint& remote, uid_t uid);

}  // namespace velquor_helper
