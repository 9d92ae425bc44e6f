#include "tools/helper/helper_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tools/helper/exec_watcher.h"

namespace velquor_helper {

namespace {

constexpr char kFolder[] = "velquor";
constexpr char kSocket[] = "helper.socket";
// Where the socket is bound and set listening before it takes its name: a program that finds
// the socket can always connect.
constexpr char kSocketBeingMade[] = "helper.socket.new";
constexpr char kLock[] = "helper.lock";

void log_line(const std::string& text) {
  std::fprintf(stderr, "velquor-helper: %s\n", text.c_str());
}

// A folder the user owns (or root), that nobody else may write to, not a link.
bool safe_folder(int fd, uid_t uid) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if (info.st_uid != uid && info.st_uid != 0) return false;
  return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The network namespace a socket belongs to, by the kernel's cookie for it; nothing where the
// kernel does not tell it.
std::optional<std::uint64_t> namespace_cookie(int fd) {
  std::uint64_t cookie = 0;
  socklen_t length = sizeof(cookie);
  if (::getsockopt(fd, SOL_SOCKET, SO_NETNS_COOKIE, &cookie, &length) != 0 ||
      length != sizeof(cookie)) {
    return std::nullopt;
  }
  return cookie;
}

}  // namespace

std::string runtime_folder_problem(const std::string& path, uid_t uid, bool caller_named, int& fd) {
  fd = -1;
  const std::string named = "the runtime folder " + path;
  if (path.empty() || path.front() != '/') return named + " is not an absolute path";
  // "." and ".." would let the same check name another folder than the one the caller meant.
  for (std::size_t start = 1; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part == "." || part == "..") return named + " is not a plain path (it has . or ..)";
    start = end + 1;
  }
  const int opened = ::open(path.c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (opened < 0) {
    const int error = errno;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      return named + " is a symbolic link, not a folder";
    }
    if (error == ENOENT) return named + " does not exist";
    if (error == ENOTDIR) return named + " is not a folder";
    return named + " cannot be opened: " + std::strerror(error);
  }
  struct stat info {};
  std::string problem;
  if (::fstat(opened, &info) != 0 || !S_ISDIR(info.st_mode)) {
    problem = named + " is not a folder";
  } else if (info.st_uid != uid && (caller_named || info.st_uid != 0)) {
    problem = named + " belongs to uid " + std::to_string(info.st_uid) + ", not to uid " +
              std::to_string(uid);
  } else if (info.st_mode & (S_IWGRP | S_IWOTH)) {
    problem = named + " may be written to by other users (mode " + [&] {
      char mode[8];
      std::snprintf(mode, sizeof(mode), "%04o", info.st_mode & 07777);
      return std::string(mode);
    }() + ")";
  }
  if (!problem.empty()) {
    ::close(opened);
    return problem;
  }
  fd = opened;
  return {};
}

bool send_message(int fd, std::span<const std::uint8_t> bytes, std::span<const int> fds) {
  iovec part{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  std::vector<std::uint8_t> control;
  if (!fds.empty()) {
    control.resize(CMSG_SPACE(sizeof(int) * fds.size()));
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* cmsg = CMSG_FIRSTHDR(&message);
    cmsg->cmsg_level = SOL_SOCKET;
    cmsg->cmsg_type = SCM_RIGHTS;
    cmsg->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
    std::memcpy(CMSG_DATA(cmsg), fds.data(), sizeof(int) * fds.size());
  }
  for (;;) {
    if (::sendmsg(fd, &message, MSG_NOSIGNAL) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

std::unique_ptr<HelperServer> HelperServer::open(ServerOptions options, std::string& error) {
  std::unique_ptr<HelperServer> server(new HelperServer(std::move(options)));
  // Made here, in the network namespace the helper serves.
  server->route_metrics_ = std::make_unique<RouteMetrics>();
  server->options_.setup.route_metrics = server->route_metrics_.get();
  server->eee_changes_ = std::make_unique<AdapterEeeChanges>();
  server->options_.setup.eee_changes = server->eee_changes_.get();
  server->bounds_ = std::make_unique<CommandBounds>();
  server->options_.setup.bounds = server->bounds_.get();
  const ServerOptions& o = server->options_;
  int runtime = -1;
  if (std::string problem =
          runtime_folder_problem(o.runtime_folder, o.uid, o.runtime_folder_from_caller, runtime);
      !problem.empty()) {
    error = std::move(problem);
    return nullptr;
  }
  if (::mkdirat(runtime, kFolder, 0700) != 0 && errno != EEXIST) {
    error = std::string("cannot make the helper's folder: ") + std::strerror(errno);
    ::close(runtime);
    return nullptr;
  }
  server->folder_fd_ = ::openat(runtime, kFolder, O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  ::close(runtime);
  if (server->folder_fd_ < 0 || !safe_folder(server->folder_fd_, o.uid) ||
      ::fchown(server->folder_fd_, o.uid, o.gid) != 0) {
    error = "the helper's folder is not safe to use";
    return nullptr;
  }
  server->lock_fd_ = ::openat(server->folder_fd_, kLock,
                              O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat lock_info {};
  if (server->lock_fd_ < 0 || ::fstat(server->lock_fd_, &lock_info) != 0 ||
      !S_ISREG(lock_info.st_mode) || lock_info.st_nlink != 1) {
    error = "cannot open the helper's lock";
    return nullptr;
  }
  if (::flock(server->lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    error = "another helper already serves this user";
    return nullptr;
  }

  server->listen_fd_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (server->listen_fd_ < 0) {
    error = std::string("no Unix socket: ") + std::strerror(errno);
    return nullptr;
  }
  ::unlinkat(server->folder_fd_, kSocketBeingMade, 0);
  // Bound through the folder already checked, so that no link swapped in meanwhile can move it.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof(address.sun_path), "/proc/self/fd/%d/%s",
                server->folder_fd_, kSocketBeingMade);
  const mode_t old_mask = ::umask(0177);
  const int bound =
      ::bind(server->listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::umask(old_mask);
  // A socket of a killed helper is replaced in one step.
  if (bound != 0 ||
      ::fchownat(server->folder_fd_, kSocketBeingMade, o.uid, o.gid, AT_SYMLINK_NOFOLLOW) != 0 ||
      ::listen(server->listen_fd_, 4) != 0 ||
      ::renameat(server->folder_fd_, kSocketBeingMade, server->folder_fd_, kSocket) != 0) {
    error = std::string("cannot listen on the helper's socket: ") + std::strerror(errno);
    ::unlinkat(server->folder_fd_, kSocketBeingMade, 0);
    return nullptr;
  }
  server->socket_path_ = o.runtime_folder + "/" + kFolder + "/" + kSocket;
  server->own_namespace_cookie_ = namespace_cookie(server->listen_fd_);

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGHUP);
  ::sigprocmask(SIG_BLOCK, &signals, nullptr);
  server->signal_fd_ = ::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
  return server;
}

HelperServer::~HelperServer() {
  end_session();
  // Only the socket this helper made is its to remove: a helper refused because another one
  // serves the user never made one, and the socket there is the serving helper's.
  if (folder_fd_ >= 0 && !socket_path_.empty()) ::unlinkat(folder_fd_, kSocket, 0);
  for (int fd : {listen_fd_, signal_fd_, lock_fd_, folder_fd_}) {
    if (fd >= 0) ::close(fd);
  }
}

std::string HelperServer::end_session() {
  // Everything the session set up goes before another can begin, but the order of the
  // interfaces, which is the server's.
  HelperSession::Teardown teardown;
  if (session_) teardown = session_->end();
  session_.reset();
  if (session_fd_ >= 0) ::close(session_fd_);
  session_fd_ = -1;
  const auto list = [](const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
  };
  if (teardown.failed.empty()) {
    return teardown.undone.empty() ? "everything set up is undone"
                                   : "everything set up is undone (" + list(teardown.undone) + ")";
  }
  std::string text = "not everything set up is undone: ";
  if (!teardown.undone.empty()) text += "undone: " + list(teardown.undone) + "; ";
  text += "NOT undone: ";
  for (std::size_t i = 0; i < teardown.failed.size(); ++i) {
    text += (i == 0 ? "" : "; ") + teardown.failed[i];
  }
  return text;
}

bool HelperServer::of_own_network_namespace(int fd, pid_t pid) const {
  // The accepted end of a Unix socket belongs to the namespace of the socket that connected,
  // where the caller's requests were made. The caller's process names a namespace only by its
  // first thread, whose namespace may be another, and by a process id that may be taken again
  // meanwhile: it is asked only where the kernel names no socket's namespace.
  if (own_namespace_cookie_) {
    if (const auto cookie = namespace_cookie(fd)) return *cookie == *own_namespace_cookie_;
  }
  return options_.setup.netns != 0 && process_in(pid, options_.uid, options_.setup.netns);
}

void HelperServer::accept_one() {
  const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  ucred peer{};
  socklen_t length = sizeof(peer);
  const bool known = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0;
  auto turn_away = [&](Status status, std::int32_t detail, const std::string& why) {
    // A socket closed with unread messages makes the caller's next read fail, and the answer
    // would be lost: what the caller sends is read until it hangs up, a short while at most (a
    // caller that sends its request just as the answer leaves is the common case).
    ReplyStatus head{static_cast<std::int32_t>(status), detail};
    const auto bytes =
        encode(static_cast<std::uint16_t>(static_cast<std::uint16_t>(Command::hello) | kReplyBit),
               0, bytes_of(head));
    send_message(fd, bytes, {});
    ::shutdown(fd, SHUT_WR);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          limit - std::chrono::steady_clock::now());
      pollfd wait{fd, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
      std::uint8_t scratch[256];
      if (::recv(fd, scratch, sizeof(scratch), MSG_DONTWAIT) <= 0) break;
    }
    ::close(fd);
    log_line(why);
  };
  if (!known || peer.uid != options_.uid) {
    turn_away(Status::refused, static_cast<std::int32_t>(Refusal::other_user),
              "refused a caller of uid " + std::to_string(peer.uid));
    return;
  }
  // Every command's interfaces, routes, sockets and processes are read in the helper's own
  // namespace: a program of another would name things it does not mean.
  if (!of_own_network_namespace(fd, peer.pid)) {
    turn_away(
        Status::refused, static_cast<std::int32_t>(Refusal::other_network_namespace),
        "refused a program of another network namespace (pid " + std::to_string(peer.pid) + ")");
    return;
  }
  if (session_) {
    turn_away(Status::busy, 0, "refused a second program while one is served");
    return;
  }
  session_fd_ = fd;
  session_ = std::make_unique<HelperSession>(options_.setup, peer.pid);
  served_once_ = true;
}

bool HelperServer::serve_one() {
  std::vector<std::uint8_t> buffer(kMaxMessage + 1);
  iovec part{buffer.data(), buffer.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  // No control buffer: descriptors the program might send are never taken in.
  const ssize_t n = ::recvmsg(session_fd_, &message, MSG_DONTWAIT);
  if (n < 0) return errno == EAGAIN || errno == EINTR;
  if (n == 0) return false;
  if ((message.msg_flags & MSG_TRUNC) || static_cast<std::size_t>(n) > kMaxMessage) {
    log_line("refused an oversized message");
    return false;
  }
  HelperSession::Reply reply = session_->handle({buffer.data(), static_cast<std::size_t>(n)});
  if (!session_->last_error().empty()) log_line(session_->last_error());
  const bool sent = send_message(session_fd_, reply.bytes, reply.fds);
  for (int fd : reply.fds) ::close(fd);
  return sent;
}

int HelperServer::run() {
  const auto started = std::chrono::steady_clock::now();
  for (;;) {
    const int notices = session_ ? session_->notice_fd() : -1;
    pollfd fds[4] = {{listen_fd_, POLLIN, 0},
                     {signal_fd_, POLLIN, 0},
                     {session_fd_, POLLIN, 0},
                     {notices, POLLIN, 0}};
    const int count = session_fd_ < 0 ? 2 : notices < 0 ? 3 : 4;
    const int ready = ::poll(fds, count, 1000);
    if (ready < 0 && errno != EINTR) return 1;
    if (fds[1].revents & POLLIN) {
      log_line("stopping: " + end_session() + what_stays());
      return 0;
    }
    // The program's requests, whether or not the session also listens for exec notices.
    if (count >= 3 && fds[2].revents) {
      if (!serve_one()) {
        const std::string undone = end_session();
        const std::string stays = what_stays();
        if (!stays.empty() || undone.rfind("not ", 0) == 0) {
          log_line("the program's session ended: " + undone + stays);
        }
        if (options_.once) return 0;
      }
    }
    if (count == 4 && (fds[3].revents & POLLIN) && session_) {
      for (const auto& notice : session_->take_notices()) send_message(session_fd_, notice, {});
    }
    if (fds[0].revents & POLLIN) accept_one();
    if (session_) session_->tick();
    if (options_.once && !served_once_ &&
        std::chrono::steady_clock::now() - started > std::chrono::seconds(options_.idle_seconds)) {
      log_line("no program came: leaving");
      return 0;
    }
  }
}

std::string HelperServer::what_stays() const {
  const std::vector<std::string> held = route_metrics_->held();
  if (held.empty()) return {};
  std::string text =
      ", but the order of the network interfaces, which stays until the program "
      "gives it back:";
  for (std::size_t i = 0; i < held.size(); ++i) text += (i == 0 ? " " : "; ") + held[i];
  return text;
}

}  // namespace velquor_helper
