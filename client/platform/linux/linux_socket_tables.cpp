/*
 * Builds the TCP and UDP tables from netlink dumps, names the owning processes from /proc, and
 * closes TCP connections. A table read dumps the sockets, turns them into rows with their inodes,
 * and looks the inodes up in a cached map of owners, which is rebuilt when one is missing. A close
 * asks the kernel first; only a refusal for lack of rights goes on to the helper, on a pool of one
 * thread, so that outcome reaches the log and not the caller. The mutex guards the map of owners
 * alone.
 */
#include "client/platform/linux/linux_socket_tables.h"

#include <dirent.h>
#include <errno.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <QThreadPool>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/proc_stat_line.h"
#include "client/platform/linux/sock_diag_replies.h"

namespace {

// Holds one descriptor for one exchange with the kernel. It is negative when the socket could not
// be opened, so users check fd() before sending.
class NetlinkSocket {
 public:
  NetlinkSocket() : fd_(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}
  ~NetlinkSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The two parts are sent as one block, so the request has to follow the header directly, and
// nlmsg_len is the size of the whole struct.
struct DiagRequest {
  nlmsghdr header;
  inet_diag_req_v2 request;
};

// The address keeps port id 0, which is the kernel's own. A send of fewer bytes than the message
// counts as a failure.
bool send_request(const NetlinkSocket& socket, DiagRequest& message) {
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  return ::sendto(socket.fd(), &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel),
                  sizeof kernel) == static_cast<ssize_t>(sizeof message);
}

// Runs one dump; false when the kernel refuses it.
bool dump(int family, int protocol, std::vector<sock_diag::DumpedSocket>& sockets) {
  NetlinkSocket socket;
  if (socket.fd() < 0) return false;
  DiagRequest message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  message.request.sdiag_family = static_cast<std::uint8_t>(family);
  message.request.sdiag_protocol = static_cast<std::uint8_t>(protocol);
  // All bits set asks for sockets in every state, listening ones included.
  message.request.idiag_states = ~0u;
  if (!send_request(socket, message)) return false;
  // The message headers are read in place, so the buffer needs their alignment.
  alignas(nlmsghdr) std::array<char, 32768> buffer;
  for (;;) {
    const ssize_t got = ::recv(socket.fd(), buffer.data(), buffer.size(), 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A dump arrives in several messages: sockets gathers the entries of each until the reader
    // reports the end. After a false return it may hold part of a table.
    switch (sock_diag::read_dump(buffer.data(), static_cast<std::size_t>(got), sockets)) {
      case sock_diag::DumpStep::more:
        break;
      case sock_diag::DumpStep::done:
        return true;
      case sock_diag::DumpStep::refused:
        return false;
    }
  }
}

// Files in /proc report no useful size, so the stream is read to its end. An empty file gives true
// and an empty text.
bool read_text(const std::string& path, std::string& text) {
  std::ifstream file(path);
  if (!file) return false;
  std::ostringstream out;
  out << file.rdbuf();
  text = out.str();
  return true;
}

// "/usr/bin/game" gives "game"; a path with no slash comes back whole.
std::string file_name_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Socket inodes of every process, from the links of their open descriptors.
void scan_socket_owners(std::unordered_map<std::uint64_t, std::uint32_t>& owners) {
  // Clearing first drops the inodes of sockets closed since the last scan. If /proc cannot be
  // opened the map stays empty.
  owners.clear();
  DIR* processes = ::opendir("/proc");
  if (!processes) return;
  while (const dirent* process = ::readdir(processes)) {
    char* end = nullptr;
    const unsigned long pid = std::strtoul(process->d_name, &end, 10);
    // Only all-digit names are processes: "1234" passes, while "self" stops the conversion at its
    // first letter.
    if (*end != '\0' || pid == 0) continue;
    const std::string fd_folder = std::string("/proc/") + process->d_name + "/fd";
    DIR* descriptors = ::opendir(fd_folder.c_str());
    // The descriptors of other users' processes are usually closed to an ordinary user; their
    // sockets then get no owner from this scan.
    if (!descriptors) continue;
    while (const dirent* descriptor = ::readdir(descriptors)) {
      char target[64];
      const std::string link = fd_folder + "/" + descriptor->d_name;
      const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
      // "socket:[" alone is 8 characters, so a shorter or equal target cannot hold an inode. This
      // also covers a failed readlink, which gives -1.
      if (length <= 8) continue;
      target[length] = '\0';
      std::uint64_t inode = 0;
      if (std::sscanf(target, "socket:[%lu]", &inode) == 1) {
        // emplace keeps the first process found when several share a socket, as after a fork.
        owners.emplace(inode, static_cast<std::uint32_t>(pid));
      }
    }
    ::closedir(descriptors);
  }
  ::closedir(processes);
}

// Closes a connection of the user's own through the helper, when one is there already: closing a
// connection is no reason to ask the user for the administrator's password. What became of it is
// logged.
void close_with_helper(HelperLink& helper, const SocketRow& row) {
  namespace vh = velquor_helper;
  const std::string connection =
      row.local_address.to_string() + ":" + std::to_string(row.local_port) + " -> " +
      row.remote_address.to_string() + ":" + std::to_string(row.remote_port);
  // Runs on the pool's thread. It goes by the link as it stands and starts no helper, since a
  // start could bring up the password question.
  if (!helper.connected() || !(helper.helper_features() & vh::kFeatureCloseTcp)) {
    if (log_exists()) {
      log_debug("TCP connection " + connection + " left to end by itself: no helper may close it");
    }
    return;
  }
  vh::TcpConnectionBody body;
  body.local = helper_endpoint_of(row.local_address, row.local_port);
  body.remote = helper_endpoint_of(row.remote_address, row.remote_port);
  const HelperLink::Result answer = helper.call(vh::Command::close_tcp, vh::bytes_of(body));
  if (!log_exists()) return;
  if (answer.ok()) {
    log_debug("TCP connection " + connection + " closed by the helper");
  } else if (answer.status == vh::Status::not_ours) {
    log_debug("TCP connection " + connection + " left to end by itself: it is not this user's");
  } else {
    log_warning("Close TCP connection " + connection +
                " failed: the helper could not close it: " + vh::status_name(answer.status) +
                (answer.detail ? std::string(" (") + ::strerror(answer.detail) + ")" : ""));
  }
}

}  // namespace

bool LinuxSocketTables::tcp_table(SocketIpVersion version, std::vector<SocketRow>& rows) {
  return read_table(IPPROTO_TCP, version, rows);
}

bool LinuxSocketTables::udp_table(SocketIpVersion version, std::vector<SocketRow>& rows) {
  return read_table(IPPROTO_UDP, version, rows);
}

// On failure the rows are left empty, because they are cleared before the first dump.
bool LinuxSocketTables::read_table(int protocol, SocketIpVersion version,
                                   std::vector<SocketRow>& rows) {
  rows.clear();
  std::vector<sock_diag::DumpedSocket> sockets;
  if (version == SocketIpVersion::v4 && !dump(AF_INET, protocol, sockets)) return false;
  // IPv6 sockets that are not IPv6-only carry IPv4 flows as mapped addresses.
  if (!dump(AF_INET6, protocol, sockets)) return false;
  std::vector<std::uint64_t> inodes;
  sock_diag::table_rows(protocol, version, sockets, rows, inodes);
  // Taken after the dumps, so other callers do not wait for the kernel's answers, only for a
  // lookup or a scan of /proc.
  std::lock_guard lock(owners_mutex_);
  bool rescanned = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Inode 0 means no open descriptor belongs to the socket, as in TIME_WAIT; without this check
    // each such row would call for a scan.
    if (inodes[i] == 0) continue;
    auto found = owners_.find(inodes[i]);
    // One scan a call at most: sockets of unreadable processes stay unknown after it, and would
    // otherwise start a new scan for each row. The lookup is repeated because the scan clears the
    // map and makes the old iterator invalid.
    if (found == owners_.end() && !rescanned) {
      scan_socket_owners(owners_);
      rescanned = true;
      found = owners_.find(inodes[i]);
    }
    if (found != owners_.end()) rows[i].pid = found->second;
  }
  return true;
}

OwnerModuleStatus LinuxSocketTables::owner_module(const SocketRow& row, std::string& name) {
  name.clear();
  if (row.pid == 0) return OwnerModuleStatus::failed;
  char target[4096];
  const std::string link = "/proc/" + std::to_string(row.pid) + "/exe";
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  if (length <= 0) {
    // Reading the link of another user's process is refused with a rights error; a process that
    // has ended gives another error and so failed.
    return errno == EACCES || errno == EPERM ? OwnerModuleStatus::access_denied
                                             : OwnerModuleStatus::failed;
  }
  target[length] = '\0';
  std::string path(target);
  // A deleted executable is still named, with a mark after it.
  constexpr std::string_view deleted = " (deleted)";
  // "/opt/game (deleted)" becomes "/opt/game", and the name "game".
  if (path.ends_with(deleted)) path.resize(path.size() - deleted.size());
  name = file_name_of(path);
  return OwnerModuleStatus::found;
}

// The command line holds its arguments separated by NUL characters, so "/usr/bin/python3", NUL,
// "a.py" gives "python3". Kernel threads have an empty one and are named from comm, which ends in
// a newline.
std::string LinuxSocketTables::process_name(std::uint32_t pid) {
  std::string text;
  if (pid == 0 || !read_text("/proc/" + std::to_string(pid) + "/cmdline", text)) return {};
  const std::string first = text.substr(0, text.find('\0'));
  if (!first.empty()) return file_name_of(first);
  if (!read_text("/proc/" + std::to_string(pid) + "/comm", text)) return {};
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::optional<std::uint64_t> LinuxSocketTables::process_start_time(std::uint32_t pid) {
  std::string text;
  if (pid == 0 || !read_text("/proc/" + std::to_string(pid) + "/stat", text)) return {};
  const std::optional<ProcStatLine> stat = read_proc_stat(text);
  if (!stat) return {};
  // Field 22 is the start time in clock ticks since boot, not a time of day. With the pid it tells
  // a process from a later one that got the same number.
  return proc_stat_number(stat->field(22));
}

std::uint32_t LinuxSocketTables::current_process_id() {
  return static_cast<std::uint32_t>(::getpid());
}

// Only a close the kernel has confirmed gives true; one handed to the helper gives false, with the
// error text saying so.
bool LinuxSocketTables::close_tcp_connection(const SocketRow& row, std::string& error) {
  return close_tcp_connection_checked(row, error) == TcpCloseResult::closed;
}

LinuxSocketTables::LinuxSocketTables(std::shared_ptr<HelperLink> helper)
    : helper_(std::move(helper)), closes_(std::make_unique<QThreadPool>()) {
  // One thread makes the closes run one after another, in the order they were handed over.
  closes_->setMaxThreadCount(1);
}

LinuxSocketTables::~LinuxSocketTables() {
  // Closes not begun are dropped: the program ends, and its helper with it.
  closes_->clear();
  // A close already running still uses the helper link, so the pool is waited for after the queue
  // is emptied.
  wait_for_pool(*closes_);
}

TcpCloseResult LinuxSocketTables::close_tcp_connection_checked(const SocketRow& row,
                                                               std::string& error) {
  int code = 0;
  if (destroy_tcp_socket(row, error, code)) return TcpCloseResult::closed;
  // Only a lack of rights is worth another try with the helper. Other errors, such as ENOENT for a
  // connection already gone, end here as failed.
  if (code != EPERM && code != EACCES) return TcpCloseResult::failed;
  return close_through_helper(row, error);
}

// The job takes its own copies of the link and the row, so the caller's row may go away at once.
// handed_over says that the close is queued, not that it has happened.
TcpCloseResult LinuxSocketTables::close_through_helper(const SocketRow& row, std::string& error) {
  if (!helper_) return TcpCloseResult::access_denied;
  // The helper may take its time, or hang: whoever asks does not wait for it.
  closes_->start([helper = helper_, row] { close_with_helper(*helper, row); });
  error = "handed to the helper";
  return TcpCloseResult::handed_over;
}

// Identifies the socket by family, addresses and ports, then waits for the kernel's
// acknowledgement. error and code are set on each failure and left untouched on success.
bool LinuxSocketTables::destroy_tcp_socket(const SocketRow& row, std::string& error, int& code) {
  NetlinkSocket socket;
  if (socket.fd() < 0) {
    code = errno;
    error = std::string("netlink: ") + ::strerror(errno);
    return false;
  }
  DiagRequest message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DESTROY;
  // Without NLM_F_ACK the kernel would send no message on success, and the receive below would
  // wait for one.
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
  const bool v4 = row.local_address.is_v4();
  message.request.sdiag_family = v4 ? AF_INET : AF_INET6;
  message.request.sdiag_protocol = IPPROTO_TCP;
  message.request.idiag_states = ~0u;
  inet_diag_sockid& id = message.request.id;
  // The kernel expects network byte order: port 443 (0x01BB) is stored as the bytes 01 BB.
  id.idiag_sport = htons(row.local_port);
  id.idiag_dport = htons(row.remote_port);
  if (v4) {
    // An IPv4 address fills the first 4 of the 16 bytes; the rest stay zero from the message's
    // initialisation. The remote address is taken to be of the local one's family.
    const auto local = row.local_address.to_v4().to_bytes();
    const auto remote = row.remote_address.to_v4().to_bytes();
    std::memcpy(id.idiag_src, local.data(), 4);
    std::memcpy(id.idiag_dst, remote.data(), 4);
  } else {
    const auto local = row.local_address.to_v6().to_bytes();
    const auto remote = row.remote_address.to_v6().to_bytes();
    std::memcpy(id.idiag_src, local.data(), 16);
    std::memcpy(id.idiag_dst, remote.data(), 16);
  }
  // No cookie is known from a row, so the kernel is told to match by addresses and ports alone.
  id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
  id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
  if (!send_request(socket, message)) {
    code = errno;
    error = std::string("netlink: ") + ::strerror(errno);
    return false;
  }
  alignas(nlmsghdr) std::array<char, 4096> buffer;
  const ssize_t got = ::recv(socket.fd(), buffer.data(), buffer.size(), 0);
  const std::optional<int> answer =
      got < 0 ? std::nullopt
              : sock_diag::read_acknowledgement(buffer.data(), static_cast<std::size_t>(got));
  // A failed receive and an unreadable answer both become EIO, which is not a rights error, so the
  // helper is not tried.
  if (!answer) {
    code = EIO;
    error = "no answer from the kernel";
    return false;
  }
  // The acknowledgement carries a system error number, 0 for success. EPERM here is what leads to
  // the helper.
  if (*answer != 0) {
    code = *answer;
    error = ::strerror(*answer);
    return false;
  }
  return true;
}
