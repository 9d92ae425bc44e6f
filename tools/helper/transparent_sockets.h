#pragma once

#include <cstdint>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// Sockets that the kernel lets hold addresses that are not this machine's (IP_TRANSPARENT), which
// only a privileged process can make; the helper makes them and hands them to the program.
// Each answers the descriptor, or -1 with the system's error in `error`.

// A TCP listener on the loopback address of `family` (4 or 6), port chosen by the system: the
// target of the table's TPROXY rule for the selected processes' connections.
int transparent_tcp_listener(std::uint8_t family, std::uint16_t& port, int& error);
// A UDP socket on the loopback address that reports each datagram's original destination, with
// `mark` on what it sends.
int transparent_udp_socket(std::uint8_t family, std::uint32_t mark, std::uint16_t& port,
                           int& error);
// A UDP socket bound to a remote endpoint (a selected process's server), made for `peer` (that
// process's socket), from which the program answers that process as if the server had.
// Refused (EADDRNOTAVAIL) for an address of this machine, loopback, multicast, broadcast or the
// unspecified address: such a socket could share a local service's port.
int reply_socket(const Endpoint& bind, const Endpoint& peer, std::uint32_t mark, int& error);
// Takes a transparent socket's transparency away and disconnects it: a copy of it that the
// program holds can no longer send, neither to its peer (its route goes with the connection) nor
// from its address to anywhere else (the kernel refuses the address once it is not transparent).
void retire_transparent_socket(int fd);

// Whether an address belongs to this machine (any interface of the calling thread's network
// namespace) or is one that no server has.
bool local_or_special(const Address& address);

}  // namespace velquor_helper
