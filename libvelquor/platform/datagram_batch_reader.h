#pragma once

// Reads of a datagram socket for an Asio I/O context: a read waits until the socket has datagrams
// and takes every queued one (up to the room it has) in one system call. A read that took fewer
// than it had room for drained the socket, and the next one waits without a receive that would
// find nothing (see reactor_read.h).

#include <cstddef>
#include <span>
#include <utility>

#include <boost/asio/ip/udp.hpp>
#include <boost/system/error_code.hpp>

#include "libvelquor/platform/datagram_batch.h"
#include "libvelquor/platform/reactor_read.h"

namespace libvelquor {

// What one call of a read's `take` did: the datagrams it took, and whether that left none queued
// (it took fewer than it had room for).
using DatagramsTaken = ReadTaken;

// Waits until `socket` (open) has datagrams, then calls `take(error)`, which takes them in one
// system call and returns what it did, and calls `handler(error, count)` on the socket's executor
// with its outcome (see async_take_when_readable).
template <typename Take, typename Handler>
void async_take_datagrams(boost::asio::ip::udp::socket& socket, Take take, Handler handler) {
  async_take_when_readable(socket, std::move(take), std::move(handler));
}

// The library's read of a connected bridge socket: the queued datagrams go into `room` (at most
// kMaxDatagramBatch), which must stay valid until `handler(error, count)` runs. Fewer datagrams
// than `room` has slots means the socket was drained.
template <typename Handler>
void async_receive_datagrams(boost::asio::ip::udp::socket& socket, std::span<IncomingDatagram> room,
                             Handler handler) {
  if (room.size() > kMaxDatagramBatch) room = room.first(kMaxDatagramBatch);
  const int native = socket.native_handle();
  async_take_datagrams(
      socket,
      [native, room](boost::system::error_code& error) {
        const std::size_t count = receive_datagrams(native, room, error);
        return DatagramsTaken{count, count < room.size()};
      },
      std::move(handler));
}

}  // namespace libvelquor
