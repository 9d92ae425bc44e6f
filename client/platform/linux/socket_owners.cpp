#include "client/platform/linux/socket_owners.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tools/helper/netlink_socket.h"

namespace asio = boost::asio;
using velquor_helper::NetlinkSocket;

namespace {

void put_address(const asio::ip::address& address, std::uint32_t (&field)[4]) {
  std::memset(field, 0, sizeof(field));
  if (address.is_v4()) {
    const auto bytes = address.to_v4().to_bytes();
    std::memcpy(field, bytes.data(), 4);
  } else {
    const auto bytes = address.to_v6().to_bytes();
    std::memcpy(field, bytes.data(), 16);
  }
}

bool matches(const std::uint32_t (&field)[4], const asio::ip::address& address, bool wildcard) {
  static const std::uint32_t any[4] = {};
  if (wildcard && std::memcmp(field, any, address.is_v4() ? 4 : 16) == 0) return true;
  std::uint32_t wanted[4];
  put_address(address, wanted);
  return std::memcmp(field, wanted, address.is_v4() ? 4 : 16) == 0;
}

}  // namespace

SocketOwners::SocketOwners(std::function<std::vector<std::uint32_t>()> candidates)
    : candidates_(std::move(candidates)) {}

std::vector<std::uint64_t> SocketOwners::socket_inodes(std::uint32_t pid) {
  std::vector<std::uint64_t> inodes;
  const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return inodes;
  while (dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    char target[64];
    const ssize_t n = ::readlinkat(::dirfd(dir), entry->d_name, target, sizeof(target) - 1);
    if (n <= 8) continue;
    target[n] = '\0';
    if (std::strncmp(target, "socket:[", 8) != 0) continue;
    inodes.push_back(std::strtoull(target + 8, nullptr, 10));
  }
  ::closedir(dir);
  return inodes;
}

std::uint32_t SocketOwners::owner_of(std::uint64_t inode) {
  if (inode == 0) return 0;
  std::lock_guard lock(mutex_);
  if (const auto found = owners_.find(inode); found != owners_.end()) return found->second;
  // A new socket: the candidates' descriptors are read again (they are few).
  for (std::uint32_t pid : candidates_ ? candidates_() : std::vector<std::uint32_t>()) {
    for (std::uint64_t each : socket_inodes(pid)) owners_[each] = pid;
  }
  if (owners_.size() > 65536) owners_.clear();
  if (const auto found = owners_.find(inode); found != owners_.end()) return found->second;
  // A socket made at the birth of a game not moved yet: its owner is one of this user's
  // processes, whose folders are read only then.
  const uid_t uid = ::getuid();
  if (DIR* dir = ::opendir("/proc")) {
    while (dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
      struct stat info {};
      if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || info.st_uid != uid) continue;
      const auto pid = static_cast<std::uint32_t>(std::strtoul(entry->d_name, nullptr, 10));
      for (std::uint64_t each : socket_inodes(pid)) owners_[each] = pid;
    }
    ::closedir(dir);
  }
  const auto found = owners_.find(inode);
  return found == owners_.end() ? 0 : found->second;
}

std::uint32_t SocketOwners::tcp_owner(const asio::ip::address& local, std::uint16_t local_port,
                                      const asio::ip::address& remote, std::uint16_t remote_port) {
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) return 0;
  std::uint64_t inode = 0;
  velquor_helper::dump_inet_sockets(
      diag, local.is_v4() ? AF_INET : AF_INET6, IPPROTO_TCP,
      [&](const inet_diag_msg& socket, const velquor_helper::NetlinkAttributes&) {
        if (inode || ntohs(socket.id.idiag_sport) != local_port ||
            ntohs(socket.id.idiag_dport) != remote_port ||
            !matches(socket.id.idiag_src, local, false) ||
            !matches(socket.id.idiag_dst, remote, false)) {
          return;
        }
        inode = socket.idiag_inode;
      });
  return owner_of(inode);
}

std::uint32_t SocketOwners::udp_owner(const asio::ip::address& local, std::uint16_t local_port) {
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) return 0;
  std::uint64_t inode = 0;
  for (int family : {AF_INET, AF_INET6}) {
    if (inode || (family == AF_INET && !local.is_v4())) continue;
    velquor_helper::dump_inet_sockets(
        diag, family, IPPROTO_UDP,
        [&](const inet_diag_msg& socket, const velquor_helper::NetlinkAttributes&) {
          if (inode || ntohs(socket.id.idiag_sport) != local_port) return;
          const bool same_family = (family == AF_INET) == local.is_v4();
          if (same_family && !matches(socket.id.idiag_src, local, true)) return;
          if (!same_family) {
            // An IPv4 address through a dual-stack socket: bound to [::] or to the mapped
            // address.
            const asio::ip::address mapped =
                asio::ip::make_address_v6(asio::ip::v4_mapped, local.to_v4());
            if (!matches(socket.id.idiag_src, mapped, true)) return;
          }
          inode = socket.idiag_inode;
        });
  }
  return owner_of(inode);
}

bool SocketOwners::udp_ports(std::set<std::pair<int, std::uint16_t>>& ports) {
  ports.clear();
  NetlinkSocket diag(NETLINK_SOCK_DIAG);
  if (!diag.is_open()) return false;
  for (int family : {AF_INET, AF_INET6}) {
    const int error = velquor_helper::dump_inet_sockets(
        diag, family, IPPROTO_UDP,
        [&](const inet_diag_msg& socket, const velquor_helper::NetlinkAttributes&) {
          const std::uint16_t port = ntohs(socket.id.idiag_sport);
          ports.insert({family == AF_INET ? 4 : 6, port});
          // A dual-stack socket carries IPv4 too.
          if (family == AF_INET6) ports.insert({4, port});
        });
    if (error != 0) return false;
  }
  return true;
}
