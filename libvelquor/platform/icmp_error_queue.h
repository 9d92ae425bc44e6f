#pragma once

#include <linux/errqueue.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "libvelquor/platform/icmp_message.h"

// Routers' error reports about an echo request, as an ICMP datagram socket with IP_RECVERR or
// IPV6_RECVERR queues them. Header-only, so that the program's own ICMP layer reads them as the
// library's does.
namespace libvelquor::icmp {

struct ErrorReport {
  uint8_t type = 0;
  uint8_t code = 0;
  // Who sent the report.
  sockaddr_storage offender = {};
};

// Reads the error queue of the datagram socket `fd`, at most 64 entries, and hands each ICMP
// report about the echo request numbered `sequence` to `take`, which answers true to stop there.
// Entries about other requests and reports that no ICMP message made are dropped.
template <typename Take>
void read_error_queue(int fd, uint16_t sequence, Take&& take) {
  for (int round = 0; round < 64; ++round) {
    // The queued message is the request itself; its header tells whose it is.
    std::array<uint8_t, kHeaderSize> request = {};
    alignas(cmsghdr) std::array<uint8_t, 512> control = {};
    iovec io = {request.data(), request.size()};
    msghdr message = {};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    const ssize_t size = ::recvmsg(fd, &message, MSG_ERRQUEUE | MSG_DONTWAIT);
    if (size < 0) return;
    if (static_cast<std::size_t>(size) < kHeaderSize || read_be16(request.data() + 6) != sequence) {
      continue;
    }
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
      const bool is_error =
          (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_RECVERR) ||
          (header->cmsg_level == IPPROTO_IPV6 && header->cmsg_type == IPV6_RECVERR);
      if (!is_error) continue;
      sock_extended_err error;
      std::memcpy(&error, CMSG_DATA(header), sizeof(error));
      if (error.ee_origin != SO_EE_ORIGIN_ICMP && error.ee_origin != SO_EE_ORIGIN_ICMP6) continue;
      ErrorReport report;
      report.type = error.ee_type;
      report.code = error.ee_code;
      // The sender's address follows the record in the same ancillary data.
      const auto* offender =
          SO_EE_OFFENDER(reinterpret_cast<const sock_extended_err*>(CMSG_DATA(header)));
      const std::size_t record = CMSG_LEN(sizeof(sock_extended_err));
      const std::size_t room = header->cmsg_len > record ? header->cmsg_len - record : 0;
      std::memcpy(&report.offender, offender,
                  room < sizeof(report.offender) ? room : sizeof(report.offender));
      if (take(report)) return;
    }
  }
}

}  // namespace libvelquor::icmp
