#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <boost/system/error_code.hpp>

namespace libvelquor {

// Several datagrams of one connected datagram socket in one system call each way.

// Most datagrams one call moves.
inline constexpr std::size_t kMaxDatagramBatch = 32;

struct OutgoingDatagram {
  const uint8_t* data = nullptr;
  std::size_t size = 0;
};

struct IncomingDatagram {
  uint8_t* data = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;  // bytes received (at most capacity: a longer datagram is cut)
};

// Sends `datagrams` in order without blocking (at most kMaxDatagramBatch of them). Returns how many
// left; when none could, `error` says why (would_block: the socket has no room now).
std::size_t send_datagrams(int native_socket, std::span<const OutgoingDatagram> datagrams,
                           boost::system::error_code& error);

// Receives the datagrams queued on the socket, at most `datagrams.size()` (and
// kMaxDatagramBatch), without blocking. Returns how many; fewer than asked means the queue is
// empty now. When none was queued, 0 with `error` would_block; another error for a failure.
std::size_t receive_datagrams(int native_socket, std::span<IncomingDatagram> datagrams,
                              boost::system::error_code& error);

}  // namespace libvelquor
