#include "tools/testbed/bridge/datagram_batch_io.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace velquor_testbed::datagram_io {
namespace {

struct Headers {
  std::array<iovec, kMaxBatch> vectors{};
  std::array<mmsghdr, kMaxBatch> messages{};

  void set(std::size_t index, void* data, std::size_t size, void* name, socklen_t name_size) {
    vectors[index] = iovec{data, size};
    msghdr& header = messages[index].msg_hdr;
    header.msg_iov = &vectors[index];
    header.msg_iovlen = 1;
    header.msg_name = name;
    header.msg_namelen = name_size;
  }
};

// Makes the call again when a signal interrupted it; a failure sets `error` and counts 0.
template <typename Call>
std::size_t uninterrupted(Call call, boost::system::error_code& error) {
  for (;;) {
    const int done = call();
    if (done >= 0) return static_cast<std::size_t>(done);
    if (errno != EINTR) {
      error = boost::system::error_code(errno, boost::system::system_category());
      return 0;
    }
  }
}

}  // namespace

std::size_t receive(int native_socket, std::span<Incoming> datagrams,
                    boost::system::error_code& error) {
  error.clear();
  const std::size_t count = std::min(datagrams.size(), kMaxBatch);
  if (count == 0) return 0;
  Headers headers;
  for (std::size_t i = 0; i < count; ++i) {
    Incoming& datagram = datagrams[i];
    headers.set(i, datagram.data, datagram.capacity, datagram.from.data(),
                static_cast<socklen_t>(datagram.from.capacity()));
  }
  const std::size_t received = uninterrupted(
      [&] {
        return ::recvmmsg(native_socket, headers.messages.data(), static_cast<unsigned>(count),
                          MSG_DONTWAIT, nullptr);
      },
      error);
  for (std::size_t i = 0; i < received; ++i) {
    Incoming& datagram = datagrams[i];
    datagram.size = std::min<std::size_t>(headers.messages[i].msg_len, datagram.capacity);
    datagram.from.resize(headers.messages[i].msg_hdr.msg_namelen);
  }
  return received;
}

Slots::Slots(std::size_t count, std::size_t room)
    : bytes_(new uint8_t[count * room]), incoming_(count) {
  for (std::size_t slot = 0; slot < count; ++slot) {
    incoming_[slot].data = bytes_.get() + slot * room;
    incoming_[slot].capacity = room;
  }
}

}  // namespace velquor_testbed::datagram_io
