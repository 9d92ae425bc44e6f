#pragma once

// Batches of datagrams for the testbed's bridge end: one system call reads every datagram queued
// on a socket (up to the slots offered) with the address of each sender. Runs of datagrams leave
// through the library's platform sends (libvelquor::send_datagrams), each to its own address or,
// on a connected socket, to its peer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <boost/asio/ip/udp.hpp>
#include <boost/system/error_code.hpp>

#include "libvelquor/platform/datagram_batch_reader.h"

namespace velquor_testbed::datagram_io {

// Most datagrams one call moves.
inline constexpr std::size_t kMaxBatch = 64;

struct Incoming {
  uint8_t* data = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;  // bytes received (a longer datagram is cut to capacity)
  boost::asio::ip::udp::endpoint from;
};

// Receives what is queued, at most `datagrams.size()` (and kMaxBatch), without blocking. Fewer
// than asked means the queue is empty now; none queued: 0 with `error` would_block.
std::size_t receive(int native_socket, std::span<Incoming> datagrams,
                    boost::system::error_code& error);

// Room for the datagrams of one read: `count` slots of `room` bytes each.
class Slots {
 public:
  Slots(std::size_t count, std::size_t room);
  std::span<Incoming> incoming() { return incoming_; }

 private:
  std::unique_ptr<uint8_t[]> bytes_;
  std::vector<Incoming> incoming_;
};

// Waits until `socket` has datagrams and takes the queued ones into `slots` in one call, then
// calls `handler(error, count)`. The read runs in the I/O context's reactor, so a read that
// drained the socket is followed by a wait that costs no system call of its own. The slots must
// stay valid until the handler runs.
template <typename Handler>
void async_receive(boost::asio::ip::udp::socket& socket, std::span<Incoming> slots,
                   Handler handler) {
  const int native = socket.native_handle();
  libvelquor::async_take_datagrams(
      socket,
      [native, slots](boost::system::error_code& error) {
        const std::size_t count = receive(native, slots, error);
        return libvelquor::DatagramsTaken{count, count < slots.size()};
      },
      std::move(handler));
}

}  // namespace velquor_testbed::datagram_io
