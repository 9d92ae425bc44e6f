#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

// The process that owns a TCP connection or UDP socket of this network namespace, from the
// kernel's socket diagnostics (the socket's inode) and the open descriptors in /proc of a few
// candidate processes (those the caller steers), so that one lookup reads a handful of folders
// rather than every process's.
class SocketOwners {
 public:
  explicit SocketOwners(std::function<std::vector<std::uint32_t>()> candidates);

  // 0 when the socket or its owner is not found.
  std::uint32_t tcp_owner(const boost::asio::ip::address& local, std::uint16_t local_port,
                          const boost::asio::ip::address& remote, std::uint16_t remote_port);
  std::uint32_t udp_owner(const boost::asio::ip::address& local, std::uint16_t local_port);
  // The local ports of the UDP sockets that exist now, by IP version (4, 6); false when the
  // table cannot be read.
  static bool udp_ports(std::set<std::pair<int, std::uint16_t>>& ports);
  // The inodes of a process's sockets (UDP and TCP alike).
  static std::vector<std::uint64_t> socket_inodes(std::uint32_t pid);

 private:
  std::uint32_t owner_of(std::uint64_t inode);

  const std::function<std::vector<std::uint32_t>()> candidates_;
  std::mutex mutex_;
  std::unordered_map<std::uint64_t, std::uint32_t> owners_;
};
