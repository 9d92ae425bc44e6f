#include "libvelquor/platform/datagram_batch.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace libvelquor {
namespace {

boost::system::error_code last_error() {
  return boost::system::error_code(errno, boost::system::system_category());
}

}  // namespace

std::size_t send_datagrams(int native_socket, std::span<const OutgoingDatagram> datagrams,
                           boost::system::error_code& error) {
  error.clear();
  const std::size_t count = std::min(datagrams.size(), kMaxDatagramBatch);
  if (count == 0) return 0;
  std::array<iovec, kMaxDatagramBatch> vectors{};
  std::array<mmsghdr, kMaxDatagramBatch> messages{};
  for (std::size_t i = 0; i < count; ++i) {
    vectors[i].iov_base = const_cast<uint8_t*>(datagrams[i].data);
    vectors[i].iov_len = datagrams[i].size;
    messages[i].msg_hdr.msg_iov = &vectors[i];
    messages[i].msg_hdr.msg_iovlen = 1;
  }
  for (;;) {
    const int sent = count == 1 ? (::send(native_socket, vectors[0].iov_base, vectors[0].iov_len,
                                          MSG_DONTWAIT | MSG_NOSIGNAL) < 0
                                       ? -1
                                       : 1)
                                : ::sendmmsg(native_socket, messages.data(),
                                             static_cast<unsigned>(count),
                                             MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<std::size_t>(sent);
    if (errno == EINTR) continue;
    error = last_error();
    return 0;
  }
}

std::size_t receive_datagrams(int native_socket, std::span<IncomingDatagram> datagrams,
                              boost::system::error_code& error) {
  error.clear();
  const std::size_t count = std::min(datagrams.size(), kMaxDatagramBatch);
  if (count == 0) return 0;
  std::array<iovec, kMaxDatagramBatch> vectors{};
  std::array<mmsghdr, kMaxDatagramBatch> messages{};
  for (std::size_t i = 0; i < count; ++i) {
    vectors[i].iov_base = datagrams[i].data;
    vectors[i].iov_len = datagrams[i].capacity;
    messages[i].msg_hdr.msg_iov = &vectors[i];
    messages[i].msg_hdr.msg_iovlen = 1;
  }
  for (;;) {
    const int received =
        ::recvmmsg(native_socket, messages.data(), static_cast<unsigned>(count), MSG_DONTWAIT,
                   nullptr);
    if (received >= 0) {
      for (int i = 0; i < received; ++i) {
        datagrams[static_cast<std::size_t>(i)].size =
            std::min<std::size_t>(messages[static_cast<std::size_t>(i)].msg_len,
                                  datagrams[static_cast<std::size_t>(i)].capacity);
      }
      return static_cast<std::size_t>(received);
    }
    if (errno == EINTR) continue;
    error = last_error();
    return 0;
  }
}

}  // namespace libvelquor
