#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <boost/system/error_code.hpp>

namespace libvelquor {

// Several datagrams of one datagram socket in one system call each way.

// Most datagrams one call moves.
inline constexpr std::size_t kMaxDatagramBatch = 32;

struct OutgoingDatagram {
  const uint8_t* data = nullptr;
  std::size_t size = 0;
  // Where it goes (a sockaddr of `to_size` bytes); none: the connected peer.
  const void* to = nullptr;
  std::size_t to_size = 0;
};

struct IncomingDatagram {
  uint8_t* data = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;  // bytes received (at most capacity: a longer datagram is cut)
};

// Whether a socket's runs of datagrams of one size may leave as one segmented send: the kernel
// cuts the run into its datagrams (UDP generic segmentation offload), so the run passes the stack
// once instead of once a datagram. What the peer receives is the same datagrams. On until the
// socket or its route refuses a segmented send; the run then leaves datagram by datagram, and so
// does everything after it on that socket.
struct DatagramSegmentation {
  bool enabled = true;
};

// Datagrams longer than this never join a segmented run: a segment must fit the route's MTU
// (else the kernel refuses it where a lone datagram would be fragmented).
inline constexpr std::size_t kMaxSegmentedDatagram = 1400;

// Sends `datagrams` in order without blocking (at most kMaxDatagramBatch of them). Returns how many
// left; when none could, `error` says why (would_block: the socket has no room now). With
// `segmentation`, runs of equal datagrams to one destination (the last may be shorter) leave as
// one segmented send each while it is enabled.
std::size_t send_datagrams(int native_socket, std::span<const OutgoingDatagram> datagrams,
                           boost::system::error_code& error,
                           DatagramSegmentation* segmentation = nullptr);

// Receives the datagrams queued on the socket, at most `datagrams.size()` (and
// kMaxDatagramBatch), without blocking. Returns how many; fewer than asked means the queue is
// empty now. When none was queued, 0 with `error` would_block; another error for a failure.
std::size_t receive_datagrams(int native_socket, std::span<IncomingDatagram> datagrams,
                              boost::system::error_code& error);

}  // namespace libvelquor
