#pragma once

#include "client/platform/local_peer_owners.h"

// The owner of a connection's other end from the kernel's socket diagnostics: an exact lookup of
// the accepting side's socket by the connection's own four values, in the calling thread's
// network namespace (a user may ask it of any socket there).
class SockDiagPeerOwners : public LocalPeerOwners {
 public:
  PeerOwner accepting_user(const boost::asio::ip::address& local, std::uint16_t local_port,
                           const boost::asio::ip::address& remote,
                           std::uint16_t remote_port) override;
  std::uint32_t own_user() override;
};
