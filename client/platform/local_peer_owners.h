#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string>

// Who answered a TCP connection that this program made to a listener on this machine: the user
// whose socket took the connection at the other end. What the program hands such a listener (its
// log lines, the account's record) is for a program of the same user alone, and a port on the
// loopback address is anyone's to listen on.
struct PeerOwner {
  // False where the system cannot tell (no such connection, no rights to ask); `error` says why.
  bool known = false;
  std::uint32_t uid = 0;
  std::string error;
};

class LocalPeerOwners {
 public:
  virtual ~LocalPeerOwners() = default;

  // The user of the socket that accepted the connection whose ends, as this program's socket
  // names them, are `local` and `remote` (with their ports).
  virtual PeerOwner accepting_user(const boost::asio::ip::address& local, std::uint16_t local_port,
                                   const boost::asio::ip::address& remote,
                                   std::uint16_t remote_port) = 0;
  // The user this program runs as.
  virtual std::uint32_t own_user() = 0;
};
