#include "client/platform/linux/sock_diag_replies.h"

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace sock_diag {

namespace {

using boost::asio::ip::address;
using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;

TcpRowState row_state(int protocol, std::uint8_t state) {
  if (protocol != IPPROTO_TCP) return TcpRowState::none;
  switch (state) {
    case 1:
      return TcpRowState::established;
    case 2:
      return TcpRowState::syn_sent;
    case 3:
      return TcpRowState::syn_received;
    case 4:
      return TcpRowState::fin_wait1;
    case 5:
      return TcpRowState::fin_wait2;
    case 6:
      return TcpRowState::time_wait;
    case 7:
      return TcpRowState::closed;
    case 8:
      return TcpRowState::close_wait;
    case 9:
      return TcpRowState::last_ack;
    case 10:
      return TcpRowState::listen;
    case 11:
      return TcpRowState::closing;
    default:
      return TcpRowState::none;
  }
}

address read_address(int family, const __be32 words[4]) {
  if (family == AF_INET) {
    address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), words, 4);
    return address_v4(bytes);
  }
  address_v6::bytes_type bytes;
  std::memcpy(bytes.data(), words, 16);
  return address_v6(bytes);
}

// The IPv4 form of an IPv6 address of a dual-stack socket: mapped addresses convert, the
// unspecified address stays unspecified. Nothing for any other address.
std::optional<address> as_ipv4(const address& a) {
  const address_v6 v6 = a.to_v6();
  if (v6.is_v4_mapped())
    return address(boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6));
  if (v6.is_unspecified()) return address(address_v4::any());
  return std::nullopt;
}

}  // namespace

DumpStep read_dump(const void* buffer, std::size_t length, std::vector<DumpedSocket>& sockets) {
  const auto* at = static_cast<const char*>(buffer);
  std::size_t remaining = length;
  while (remaining >= sizeof(nlmsghdr)) {
    const auto* header = reinterpret_cast<const nlmsghdr*>(at);
    if (header->nlmsg_len < sizeof(nlmsghdr) || header->nlmsg_len > remaining) break;
    if (header->nlmsg_type == NLMSG_DONE) return DumpStep::done;
    if (header->nlmsg_type == NLMSG_ERROR) return DumpStep::refused;
    if (header->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
        header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
      DumpedSocket& dumped = sockets.emplace_back();
      std::memcpy(&dumped.message, NLMSG_DATA(header), sizeof(inet_diag_msg));
      int attributes_length =
          static_cast<int>(header->nlmsg_len - NLMSG_LENGTH(sizeof(inet_diag_msg)));
      for (auto* attribute = reinterpret_cast<const rtattr*>(
               static_cast<const char*>(NLMSG_DATA(header)) + sizeof(inet_diag_msg));
           RTA_OK(attribute, attributes_length);
           attribute = RTA_NEXT(attribute, attributes_length)) {
        if (attribute->rta_type == INET_DIAG_SKV6ONLY && RTA_PAYLOAD(attribute) >= 1) {
          dumped.v6only = *static_cast<const std::uint8_t*>(RTA_DATA(attribute)) != 0;
        }
      }
    }
    const std::size_t step = NLMSG_ALIGN(header->nlmsg_len);
    if (step >= remaining) break;
    at += step;
    remaining -= step;
  }
  return DumpStep::more;
}

void table_rows(int protocol, SocketIpVersion version, const std::vector<DumpedSocket>& sockets,
                std::vector<SocketRow>& rows, std::vector<std::uint64_t>& inodes) {
  rows.clear();
  inodes.clear();
  for (const DumpedSocket& dumped : sockets) {
    const inet_diag_msg& m = dumped.message;
    if (m.idiag_family != AF_INET6 &&
        (m.idiag_family != AF_INET || version != SocketIpVersion::v4)) {
      continue;
    }
    address local = read_address(m.idiag_family, m.id.idiag_src);
    address remote = read_address(m.idiag_family, m.id.idiag_dst);
    if (version == SocketIpVersion::v4 && m.idiag_family == AF_INET6) {
      if (dumped.v6only) continue;
      const auto local4 = as_ipv4(local);
      const auto remote4 = as_ipv4(remote);
      if (!local4 || !remote4) continue;
      local = *local4;
      remote = *remote4;
    } else if (version == SocketIpVersion::v6 && local.to_v6().is_v4_mapped()) {
      continue;
    }
    SocketRow& row = rows.emplace_back();
    row.local_address = local;
    row.local_port = ntohs(m.id.idiag_sport);
    row.remote_address = remote;
    row.remote_port = ntohs(m.id.idiag_dport);
    row.state = row_state(protocol, m.idiag_state);
    inodes.push_back(m.idiag_inode);
  }
}

std::optional<int> read_acknowledgement(const void* buffer, std::size_t length) {
  const auto* header = static_cast<const nlmsghdr*>(buffer);
  if (length < NLMSG_LENGTH(sizeof(nlmsgerr)) || header->nlmsg_type != NLMSG_ERROR) {
    return std::nullopt;
  }
  const int error = static_cast<const nlmsgerr*>(NLMSG_DATA(header))->error;
  // The kernel's errors are negative error numbers; the lowest int has no positive one.
  return error == INT_MIN ? EPROTO : -error;
}

}  // namespace sock_diag
