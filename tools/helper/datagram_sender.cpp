#include "tools/helper/datagram_sender.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tools/helper/socket_owner_check.h"
#include "tools/helper/transparent_sockets.h"

namespace velquor_helper {

DatagramSender::DatagramSender() = default;

DatagramSender::~DatagramSender() {
  for (const int fd : {raw4_, raw6_, answers4_, answers6_}) {
    if (fd >= 0) ::close(fd);
  }
}

int DatagramSender::socket_for(std::uint8_t family, std::uint32_t mark, int& detail) {
  int& fd = mark == 0 ? (family == 4 ? raw4_ : raw6_) : (family == 4 ? answers4_ : answers6_);
  if (fd >= 0) return fd;
  fd = ::socket(family == 4 ? AF_INET : AF_INET6, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_UDP);
  if (fd < 0 || (mark != 0 && ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark)) != 0)) {
    detail = errno;
    if (fd >= 0) ::close(fd);
    fd = -1;
    return -1;
  }
  // A raw UDP socket would also get a copy of every datagram: it takes none.
  sock_filter none[] = {BPF_STMT(BPF_RET | BPF_K, 0)};
  sock_fprog program{1, none};
  ::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof(program));
  if (family == 6) {
    // The kernel computes the UDP checksum, which IPv6 requires.
    const int offset = 6;
    ::setsockopt(fd, SOL_IPV6, IPV6_CHECKSUM, &offset, sizeof(offset));
  }
  return fd;
}

Status DatagramSender::send(const SendAs& datagram, uid_t uid,
                            const std::set<std::uint64_t>& cgroups, std::uint32_t steer_mark,
                            std::uint32_t reply_mark, int& detail) {
  detail = 0;
  const Endpoint& from = datagram.head.from;
  const Endpoint& to = datagram.head.to;
  std::uint32_t mark = 0;
  if (!udp_socket_of(from, uid, cgroups, steer_mark)) {
    // An answer to a selected socket, from an address of this machine only.
    if (from.address.family != to.address.family || !local_or_special(from.address) ||
        !udp_socket_of(to, uid, cgroups, steer_mark)) {
      return Status::not_ours;
    }
    mark = reply_mark;
  }
  const int fd = socket_for(from.address.family, mark, detail);
  if (fd < 0) return Status::failed;

  std::vector<std::uint8_t> packet(sizeof(udphdr) + datagram.payload.size());
  udphdr header{};
  header.source = htons(from.port);
  header.dest = htons(to.port);
  header.len = htons(static_cast<std::uint16_t>(packet.size()));
  // IPv4 allows a datagram without checksum; IPv6 gets the kernel's.
  header.check = 0;
  std::memcpy(packet.data(), &header, sizeof(header));
  if (!datagram.payload.empty()) {
    std::memcpy(packet.data() + sizeof(header), datagram.payload.data(), datagram.payload.size());
  }

  sockaddr_storage storage{};
  socklen_t length = 0;
  alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(in6_pktinfo))] = {};
  msghdr message{};
  iovec part{packet.data(), packet.size()};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  if (from.address.family == 4) {
    auto& in = reinterpret_cast<sockaddr_in&>(storage);
    in.sin_family = AF_INET;
    std::memcpy(&in.sin_addr, to.address.bytes.data(), 4);
    length = sizeof(in);
    message.msg_controllen = CMSG_SPACE(sizeof(in_pktinfo));
    cmsghdr* cmsg = CMSG_FIRSTHDR(&message);
    cmsg->cmsg_level = SOL_IP;
    cmsg->cmsg_type = IP_PKTINFO;
    cmsg->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    std::memcpy(&info.ipi_spec_dst, from.address.bytes.data(), 4);
    std::memcpy(CMSG_DATA(cmsg), &info, sizeof(info));
  } else {
    auto& in6 = reinterpret_cast<sockaddr_in6&>(storage);
    in6.sin6_family = AF_INET6;
    std::memcpy(&in6.sin6_addr, to.address.bytes.data(), 16);
    length = sizeof(in6);
    message.msg_controllen = CMSG_SPACE(sizeof(in6_pktinfo));
    cmsghdr* cmsg = CMSG_FIRSTHDR(&message);
    cmsg->cmsg_level = SOL_IPV6;
    cmsg->cmsg_type = IPV6_PKTINFO;
    cmsg->cmsg_len = CMSG_LEN(sizeof(in6_pktinfo));
    in6_pktinfo info{};
    std::memcpy(&info.ipi6_addr, from.address.bytes.data(), 16);
    std::memcpy(CMSG_DATA(cmsg), &info, sizeof(info));
  }
  message.msg_name = &storage;
  message.msg_namelen = length;
  if (::sendmsg(fd, &message, 0) < 0) {
    detail = errno;
    return Status::failed;
  }
  return Status::ok;
}

}  // namespace velquor_helper
