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

// The message headers of one batched call, one buffer each.
struct MessageBatch {
  std::array<iovec, kMaxDatagramBatch> vectors{};
  std::array<mmsghdr, kMaxDatagramBatch> messages{};

  void set(std::size_t index, void* data, std::size_t size) {
    vectors[index].iov_base = data;
    vectors[index].iov_len = size;
    messages[index].msg_hdr.msg_iov = &vectors[index];
    messages[index].msg_hdr.msg_iovlen = 1;
  }
};

}  // namespace

std::size_t send_datagrams(int native_socket, std::span<const OutgoingDatagram> datagrams,
                           boost::system::error_code& error) {
  error.clear();
  const std::size_t count = std::min(datagrams.size(), kMaxDatagramBatch);
  if (count == 0) return 0;
  MessageBatch batch;
  for (std::size_t i = 0; i < count; ++i) {
    batch.set(i, const_cast<uint8_t*>(datagrams[i].data), datagrams[i].size);
  }
  for (;;) {
    const int sent = count == 1 ? (::send(native_socket, datagrams[0].data, datagrams[0].size,
                                          MSG_DONTWAIT | MSG_NOSIGNAL) < 0
                                       ? -1
                                       : 1)
                                : ::sendmmsg(native_socket, batch.messages.data(),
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
  MessageBatch batch;
  for (std::size_t i = 0; i < count; ++i) batch.set(i, datagrams[i].data, datagrams[i].capacity);
  for (;;) {
    const int received =
        ::recvmmsg(native_socket, batch.messages.data(), static_cast<unsigned>(count), MSG_DONTWAIT,
                   nullptr);
    if (received >= 0) {
      for (int i = 0; i < received; ++i) {
        datagrams[static_cast<std::size_t>(i)].size =
            std::min<std::size_t>(batch.messages[static_cast<std::size_t>(i)].msg_len,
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
