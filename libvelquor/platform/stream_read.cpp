/*
 * Turns on the kernel's report of bytes still queued, then receives from a TCP socket without
 * blocking and reads that report out of the control data. The report decides only the drained
 * flag; the byte count and the error come from the receive itself.
 */
#include "libvelquor/platform/stream_read.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstring>

// Older C libraries lack the names; the kernel has had the option since 4.18.
#ifndef TCP_INQ
#define TCP_INQ 36
#endif
#ifndef TCP_CM_INQ
#define TCP_CM_INQ TCP_INQ
#endif

namespace libvelquor {

bool enable_stream_queue_hint(int native_socket) noexcept {
  const int on = 1;
  return ::setsockopt(native_socket, IPPROTO_TCP, TCP_INQ, &on, sizeof(on)) == 0;
}

ReadTaken receive_stream(int native_socket, uint8_t* data, std::size_t size,
                         boost::system::error_code& error) noexcept {
  error.clear();
  iovec vector{data, size};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
  msghdr message{};
  message.msg_iov = &vector;
  message.msg_iovlen = 1;
  for (;;) {
    // The kernel writes the used length back into the message, so a retry after EINTR must offer
    // the full control room again.
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    const ssize_t received = ::recvmsg(native_socket, &message, MSG_DONTWAIT);
    if (received < 0) {
      if (errno == EINTR) continue;
      error = boost::system::error_code(errno, boost::system::system_category());
      if (error == boost::asio::error::try_again) error = boost::asio::error::would_block;
      return ReadTaken{0, false};
    }
    if (received == 0) {
      error = boost::asio::error::eof;
      return ReadTaken{0, false};
    }
    // No answer from the kernel: something may be left.
    bool drained = false;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
      if (header->cmsg_level == IPPROTO_TCP && header->cmsg_type == TCP_CM_INQ &&
          header->cmsg_len >= CMSG_LEN(sizeof(int))) {
        int queued = 0;
        // With 3000 bytes queued and room for 1024, the report is 1976 and drained stays false; it
        // turns true at 0.
        std::memcpy(&queued, CMSG_DATA(header), sizeof(queued));
        drained = queued == 0;
      }
    }
    return ReadTaken{static_cast<std::size_t>(received), drained};
  }
}

}  // namespace libvelquor
