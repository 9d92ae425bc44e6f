#pragma once

// Reads of a stream socket for an Asio I/O context that know when they drained it, so that the
// read after one that took everything waits for the socket's next data without a receive that
// would find nothing (see reactor_read.h).
//
// A read that takes fewer bytes than its room does not tell by itself that nothing is left: the
// end of the stream may be queued behind the data, and a read that waited for more would then
// never see it. The kernel says how many bytes each receive left queued (Linux's TCP_INQ, which
// counts a received end of stream as one byte), and a read is drained only where it says none.
// Without that answer every read is taken for one that may have left something, as Asio's own
// reads are.

#include <cstddef>
#include <cstdint>
#include <utility>

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

#include "libvelquor/platform/reactor_read.h"

namespace libvelquor {

// Asks the kernel to say, with every receive of the TCP socket `native_socket`, how many bytes it
// left queued. False where it cannot (the reads then never count as drained).
bool enable_stream_queue_hint(int native_socket) noexcept;

// Receives into `data` (room for `size` bytes, at least 1) without blocking. Returns the bytes
// taken and whether the kernel said that nothing (not even the end of the stream) is left. The
// end of the stream is 0 bytes with `error` eof; nothing queued is 0 with would_block.
ReadTaken receive_stream(int native_socket, uint8_t* data, std::size_t size,
                         boost::system::error_code& error) noexcept;

// The library's read of a connected TCP socket: takes what is queued, up to `room` (which must stay
// valid until the handler runs), once the socket is readable, and calls `handler(error, bytes)`.
// Tries at once unless the last read of the socket drained it.
template <typename Handler>
void async_read_stream(boost::asio::ip::tcp::socket& socket, boost::asio::mutable_buffer room,
                       Handler handler) {
  const int native = socket.native_handle();
  async_take_when_readable(
      socket,
      [native, room](boost::system::error_code& error) {
        return receive_stream(native, static_cast<uint8_t*>(room.data()), room.size(), error);
      },
      std::move(handler));
}

}  // namespace libvelquor
