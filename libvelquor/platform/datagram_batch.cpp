#include "libvelquor/platform/datagram_batch.h"

#include <netinet/in.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

// Older C libraries lack the name; the kernel has had the option since 4.18.
#ifndef UDP_SEGMENT
#define UDP_SEGMENT 103
#endif

namespace libvelquor {
namespace {

boost::system::error_code last_error() {
  return boost::system::error_code(errno, boost::system::system_category());
}

// Most datagrams in one segmented send (the kernel takes 64 on every release that has it), and
// most bytes: a run stays well inside one UDP datagram's 64 KiB.
constexpr std::size_t kMaxSegments = 64;
constexpr std::size_t kMaxSegmentedBytes = 60000;

// The message headers of one batched receive, one buffer each.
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

bool same_destination(const OutgoingDatagram& a, const OutgoingDatagram& b) {
  if (a.to == b.to) return true;
  return a.to != nullptr && b.to != nullptr && a.to_size == b.to_size &&
         std::memcmp(a.to, b.to, a.to_size) == 0;
}

// The datagrams from `first` on that can leave as one segmented send: those of the first one's
// size to its destination, and one shorter last one.
std::size_t run_length(std::span<const OutgoingDatagram> datagrams, std::size_t first) {
  const OutgoingDatagram& head = datagrams[first];
  if (head.size == 0 || head.size > kMaxSegmentedDatagram) return 1;
  std::size_t end = first + 1;
  std::size_t bytes = head.size;
  while (end < datagrams.size() && end - first < kMaxSegments) {
    const OutgoingDatagram& next = datagrams[end];
    if (next.size == 0 || next.size > head.size || bytes + next.size > kMaxSegmentedBytes ||
        !same_destination(head, next)) {
      break;
    }
    bytes += next.size;
    ++end;
    if (next.size < head.size) break;  // only the last segment may be shorter
  }
  return end - first;
}

// The messages of one batched send: one per datagram, or one per run of datagrams that the kernel
// segments.
class SendBatch {
 public:
  SendBatch(std::span<const OutgoingDatagram> datagrams, bool segmented) {
    for (std::size_t i = 0; i < datagrams.size(); ++i) {
      vectors_[i].iov_base = const_cast<uint8_t*>(datagrams[i].data);
      vectors_[i].iov_len = datagrams[i].size;
    }
    for (std::size_t first = 0; first < datagrams.size();) {
      const std::size_t length = segmented ? run_length(datagrams, first) : 1;
      const std::size_t index = count_++;
      msghdr& header = messages_[index].msg_hdr;
      header.msg_iov = &vectors_[first];
      header.msg_iovlen = length;
      header.msg_name = const_cast<void*>(datagrams[first].to);
      header.msg_namelen = static_cast<socklen_t>(datagrams[first].to_size);
      if (length > 1) {
        header.msg_control = controls_[index].bytes;
        header.msg_controllen = sizeof(controls_[index].bytes);
        cmsghdr* control = CMSG_FIRSTHDR(&header);
        control->cmsg_level = SOL_UDP;
        control->cmsg_type = UDP_SEGMENT;
        control->cmsg_len = CMSG_LEN(sizeof(uint16_t));
        const auto segment = static_cast<uint16_t>(datagrams[first].size);
        std::memcpy(CMSG_DATA(control), &segment, sizeof(segment));
      }
      lengths_[index] = length;
      first += length;
    }
  }

  // Sends the messages; the datagrams they carried, or -1 with errno.
  long send(int native_socket) {
    const int sent =
        count_ == 1
            ? (::sendmsg(native_socket, &messages_[0].msg_hdr, MSG_DONTWAIT | MSG_NOSIGNAL) < 0 ? -1
                                                                                                : 1)
            : ::sendmmsg(native_socket, messages_.data(), static_cast<unsigned>(count_),
                         MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0) return -1;
    long datagrams = 0;
    for (int i = 0; i < sent; ++i) {
      datagrams += static_cast<long>(lengths_[static_cast<std::size_t>(i)]);
    }
    return datagrams;
  }

  bool first_is_segmented() const { return lengths_[0] > 1; }

 private:
  struct Control {
    alignas(cmsghdr) unsigned char bytes[CMSG_SPACE(sizeof(uint16_t))];
  };
  std::array<iovec, kMaxDatagramBatch> vectors_{};
  std::array<mmsghdr, kMaxDatagramBatch> messages_{};
  std::array<Control, kMaxDatagramBatch> controls_{};
  std::array<std::size_t, kMaxDatagramBatch> lengths_{};
  std::size_t count_ = 0;
};

// What a socket or its route says when it cannot take a segmented send: no checksum offload or a
// transform on the route (EIO), a segment above the MTU or a kernel without the option (EINVAL),
// or no support at all.
bool refuses_segmentation(int error) {
  return error == EIO || error == EINVAL || error == EOPNOTSUPP || error == ENOPROTOOPT;
}

}  // namespace

std::size_t send_datagrams(int native_socket, std::span<const OutgoingDatagram> datagrams,
                           boost::system::error_code& error, DatagramSegmentation* segmentation) {
  error.clear();
  datagrams = datagrams.first(std::min(datagrams.size(), kMaxDatagramBatch));
  if (datagrams.empty()) return 0;
  for (;;) {
    const bool segmented = segmentation != nullptr && segmentation->enabled;
    SendBatch batch(datagrams, segmented);
    long sent = 0;
    do {
      sent = batch.send(native_socket);
    } while (sent < 0 && errno == EINTR);
    if (sent >= 0) return static_cast<std::size_t>(sent);
    if (segmented && batch.first_is_segmented() && refuses_segmentation(errno)) {
      // Nothing of the run left: it goes again datagram by datagram, and so does the rest.
      segmentation->enabled = false;
      continue;
    }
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
    const int received = ::recvmmsg(native_socket, batch.messages.data(),
                                    static_cast<unsigned>(count), MSG_DONTWAIT, nullptr);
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
