#pragma once

// Batches of datagrams for the testbed's bridge end: one system call reads every datagram queued
// on a socket (up to the slots offered) with the address of each sender, and one call sends a run
// of datagrams, each to its own address (or, on a connected socket, to its peer).

#include <cstddef>
#include <cstdint>
#include <span>

#include <boost/asio/ip/udp.hpp>
#include <boost/system/error_code.hpp>

namespace velquor_testbed::datagram_io {

// Most datagrams one call moves.
inline constexpr std::size_t kMaxBatch = 64;

struct Outgoing {
  const uint8_t* data = nullptr;
  std::size_t size = 0;
  const boost::asio::ip::udp::endpoint* to = nullptr;  // none: the connected peer
};

struct Incoming {
  uint8_t* data = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;  // bytes received (a longer datagram is cut to capacity)
  boost::asio::ip::udp::endpoint from;
};

// Sends `datagrams` in order without blocking, at most kMaxBatch. Returns how many left; when none
// could, `error` says why (would_block: no room now).
std::size_t send(int native_socket, std::span<const Outgoing> datagrams,
                 boost::system::error_code& error);

// Receives what is queued, at most `datagrams.size()` (and kMaxBatch), without blocking. Fewer
// than asked means the queue is empty now; none queued: 0 with `error` would_block.
std::size_t receive(int native_socket, std::span<Incoming> datagrams,
                    boost::system::error_code& error);

}  // namespace velquor_testbed::datagram_io
