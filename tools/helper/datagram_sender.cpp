#include "tools/helper/datagram_sender.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tools/helper/netlink_socket.h"

namespace velquor_helper {

namespace {

bool same_bytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

// Whether a socket bound to `bound` (of the diagnostics' family) covers `local`.
bool covers(int family, const std::uint32_t (&bound)[4], const Address& local) {
  static const std::uint32_t any[4] = {};
  if (family == AF_INET) {
    return local.family == 4 && (bound[0] == 0 || same_bytes(bound, local.bytes.data(), 4));
  }
  if (same_bytes(bound, any, 16)) return true;  // [::] carries IPv4 too unless v6-only
  if (local.family == 6) return same_bytes(bound, local.bytes.data(), 16);
  // An IPv4 address seen through a dual-stack socket bound to its mapped form.
  const std::uint8_t mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  return same_bytes(bound, mapped, 12) &&
         same_bytes(reinterpret_cast<const std::uint8_t*>(bound) + 12, local.bytes.data(), 4);
}

}  // namespace

bool udp_socket_of(const Endpoint& local, uid_t uid, const std::set<std::uint64_t>& cgroups,
                   const std::function<bool(const Endpoint&)>& steered) {
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) return false;
  bool found = false;
  for (int family : {AF_INET, AF_INET6}) {
    if (family == AF_INET && local.address.family == 6) continue;
    NetlinkMessage message(SOCK_DIAG_BY_FAMILY, 0);
    inet_diag_req_v2 request{};
    request.sdiag_family = static_cast<std::uint8_t>(family);
    request.sdiag_protocol = IPPROTO_UDP;
    request.idiag_states = ~0u;
    request.id.idiag_sport = htons(local.port);
    message.put(request);
    const int error = diag.dump(message, [&](const nlmsghdr& header) {
      if (found || header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) return;
      inet_diag_msg socket;
      std::memcpy(&socket, NLMSG_DATA(&header), sizeof(socket));
      if (ntohs(socket.id.idiag_sport) != local.port || socket.idiag_uid != uid) return;
      if (!covers(family, socket.id.idiag_src, local.address)) return;
      const NetlinkAttributes attributes(
          reinterpret_cast<const std::uint8_t*>(NLMSG_DATA(&header)) + sizeof(inet_diag_msg),
          header.nlmsg_len - NLMSG_LENGTH(sizeof(inet_diag_msg)));
      std::uint64_t cgroup = 0;
      if (attributes.read(INET_DIAG_CGROUP_ID, cgroup) && cgroups.count(cgroup)) {
        found = true;
        return;
      }
      Endpoint bound = local;
      if (family == AF_INET) {
        std::memcpy(bound.address.bytes.data(), socket.id.idiag_src, 4);
      }
      found = steered(local) || steered(bound);
    });
    if (error != 0 || found) break;
  }
  return found;
}

DatagramSender::DatagramSender() = default;

DatagramSender::~DatagramSender() {
  if (raw4_ >= 0) ::close(raw4_);
  if (raw6_ >= 0) ::close(raw6_);
}

int DatagramSender::socket_for(std::uint8_t family, int& detail) {
  int& fd = family == 4 ? raw4_ : raw6_;
  if (fd >= 0) return fd;
  fd = ::socket(family == 4 ? AF_INET : AF_INET6, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_UDP);
  if (fd < 0) {
    detail = errno;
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
                            const std::set<std::uint64_t>& cgroups,
                            const std::function<bool(const Endpoint&)>& steered, int& detail) {
  detail = 0;
  const Endpoint& from = datagram.head.from;
  const Endpoint& to = datagram.head.to;
  if (!udp_socket_of(from, uid, cgroups, steered)) return Status::not_ours;
  const int fd = socket_for(from.address.family, detail);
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
