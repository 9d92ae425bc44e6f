#include "tools/helper/exec_watcher.h"

#include <fcntl.h>
#include <linux/cn_proc.h>
#include <linux/connector.h>
#include <linux/netlink.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace velquor_helper {

namespace {

// NLMSG_OK with the rest of the datagram kept signed: NLMSG_NEXT takes each message's aligned
// length from it, and a rest that goes below zero ends the walk. The rest is compared with the
// message's unsigned length only once it is known to be positive.
bool message_fits(const nlmsghdr* header, int rest) {
  return rest >= static_cast<int>(sizeof(nlmsghdr)) && header->nlmsg_len >= sizeof(nlmsghdr) &&
         header->nlmsg_len <= static_cast<unsigned>(rest);
}

int open_connector(std::string& error) {
  const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_CONNECTOR);
  if (fd < 0) {
    error = std::string("no process connector: ") + std::strerror(errno);
    return -1;
  }
  sockaddr_nl local{};
  local.nl_family = AF_NETLINK;
  local.nl_groups = CN_IDX_PROC;
  // nlmsghdr, cn_msg and the operation, back to back.
  alignas(nlmsghdr)
      std::uint8_t listen[NLMSG_LENGTH(sizeof(cn_msg) + sizeof(proc_cn_mcast_op))] = {};
  auto* header = reinterpret_cast<nlmsghdr*>(listen);
  header->nlmsg_len = sizeof(listen);
  header->nlmsg_type = NLMSG_DONE;
  auto* message = static_cast<cn_msg*>(NLMSG_DATA(header));
  message->id.idx = CN_IDX_PROC;
  message->id.val = CN_VAL_PROC;
  message->len = sizeof(proc_cn_mcast_op);
  const proc_cn_mcast_op op = PROC_CN_MCAST_LISTEN;
  std::memcpy(message->data, &op, sizeof(op));
  if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
      ::send(fd, listen, sizeof(listen), 0) < 0) {
    error = std::string("the process connector refused: ") + std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

std::uint64_t inode_of(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

ExecWatcher::~ExecWatcher() {
  if (fd_ >= 0) ::close(fd_);
}

void ExecWatcher::adopt(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

int open_exec_events(std::string& error) { return open_connector(error); }

bool ExecWatcher::open(std::string& error) {
  if (fd_ >= 0) return true;
  fd_ = open_connector(error);
  if (fd_ >= 0) return true;
  // Another network namespace: the socket is made in the initial one, where the events are.
  std::string there;
  std::thread([&] {
    const int initial = ::open("/proc/1/ns/net", O_RDONLY | O_CLOEXEC);
    if (initial < 0 || ::setns(initial, CLONE_NEWNET) != 0) {
      there =
          std::string("the initial network namespace cannot be entered: ") + std::strerror(errno);
    } else {
      fd_ = open_connector(there);
    }
    if (initial >= 0) ::close(initial);
  }).join();
  if (fd_ < 0) error += "; " + there;
  return fd_ >= 0;
}

void ExecWatcher::read(const std::function<void(pid_t)>& started) {
  alignas(nlmsghdr) std::uint8_t buffer[8192];
  for (;;) {
    const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), 0);
    if (got <= 0) return;
    int n = static_cast<int>(got);
    for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); message_fits(header, n);
         header = NLMSG_NEXT(header, n)) {
      if (header->nlmsg_len < NLMSG_LENGTH(sizeof(cn_msg) + sizeof(proc_event))) continue;
      const auto* message = static_cast<const cn_msg*>(NLMSG_DATA(header));
      if (message->id.idx != CN_IDX_PROC || message->id.val != CN_VAL_PROC) continue;
      proc_event event;
      std::memcpy(&event, message->data, sizeof(event));
      if (event.what == proc_event::PROC_EVENT_EXEC) {
        started(static_cast<pid_t>(event.event_data.exec.process_tgid));
      }
    }
  }
}

bool process_in(pid_t pid, uid_t uid, std::uint64_t netns) {
  const std::string folder = "/proc/" + std::to_string(pid);
  if (netns != 0 && inode_of(folder + "/ns/net") != netns) return false;
  std::ifstream in(folder + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Uid:", 0) != 0) continue;
    std::istringstream ids(line.substr(4));
    unsigned long id = 0;
    int seen = 0;
    while (ids >> id) {
      if (id != uid) return false;
      ++seen;
    }
    return seen == 4;
  }
  return false;
}

}  // namespace velquor_helper
