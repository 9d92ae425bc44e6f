#include "client/platform/linux/helper_link.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace vh = velquor_helper;

namespace {

constexpr auto kCallLimit = std::chrono::seconds(15);
constexpr auto kStartRetry = std::chrono::seconds(30);

bool executable(const std::string& path) {
  return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

std::string program_folder() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return {};
  std::string text(path, static_cast<std::size_t>(n));
  const auto slash = text.rfind('/');
  return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

}  // namespace

vh::Endpoint helper_endpoint_of(boost::asio::ip::address address, std::uint16_t port) {
  vh::Endpoint endpoint;
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
  }
  if (address.is_v4()) {
    endpoint.address.family = 4;
    const auto bytes = address.to_v4().to_bytes();
    std::copy(bytes.begin(), bytes.end(), endpoint.address.bytes.begin());
  } else {
    endpoint.address.family = 6;
    endpoint.address.bytes = address.to_v6().to_bytes();
  }
  endpoint.port = port;
  return endpoint;
}

HelperLink::Options HelperLink::system_options() {
  Options options;
  options.socket_path = "/run/user/" + std::to_string(::getuid()) + "/velquor/helper.socket";
  if (const char* chosen = std::getenv("VELQUOR_HELPER"); chosen && *chosen) {
    options.helper_program = chosen;
    return options;
  }
  const std::string folder = program_folder();
  // Installed beside the program, or where the build tree puts it.
  for (const std::string& candidate :
       {folder + "/../libexec/velquor/velquor-helper", folder + "/../tools/helper/velquor-helper",
        std::string("/usr/libexec/velquor/velquor-helper")}) {
    if (executable(candidate)) {
      options.helper_program = candidate;
      break;
    }
  }
  return options;
}

bool HelperLink::available() const {
  struct stat info {};
  const bool listening = ::stat(options_.socket_path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
  if (!listening && !executable(options_.helper_program)) return false;
  std::ifstream mounts("/proc/self/mountinfo");
  std::string line;
  while (std::getline(mounts, line)) {
    if (line.find(" - cgroup2 ") != std::string::npos) return true;
  }
  return false;
}

HelperLink::HelperLink(Options options)
    : options_(std::move(options)), buffer_(vh::kMaxMessage + 1) {}

HelperLink::~HelperLink() {
  disconnect();
  // pkexec ends with the helper, which ends with our connection.
  if (starter_ > 0) {
    int status = 0;
    for (int i = 0; i < 50 && ::waitpid(starter_, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
}

bool HelperLink::connected() const {
  std::lock_guard lock(mutex_);
  return fd_ >= 0;
}

void HelperLink::disconnect() {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int HelperLink::try_connect(std::string& error) {
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (options_.socket_path.size() >= sizeof(address.sun_path)) {
    ::close(fd);
    error = "the helper's socket path is too long";
    return -1;
  }
  std::memcpy(address.sun_path, options_.socket_path.c_str(), options_.socket_path.size());
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  // Only root may answer: anyone could have put a socket of their own there.
  ucred peer{};
  socklen_t length = sizeof(peer);
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != 0) {
    error = "what listens at " + options_.socket_path + " is not the helper";
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string HelperLink::start_helper() {
  if (!executable(options_.helper_program)) {
    return "Routing games on Linux needs velquor-helper, which is not installed next to the "
           "program. Reinstall Velquor, or enable the helper as a service "
           "(systemctl enable --now velquor-helper@" +
           std::to_string(::getuid()) + ".service).";
  }
  std::string pkexec;
  for (const char* candidate : {"/usr/bin/pkexec", "/bin/pkexec"}) {
    if (executable(candidate)) pkexec = candidate;
  }
  if (pkexec.empty()) {
    return "Starting the helper needs polkit's pkexec (Debian package \"pkexec\"), or the helper "
           "enabled as a service (systemctl enable --now velquor-helper@" +
           std::to_string(::getuid()) + ".service).";
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv = {pkexec.data(), const_cast<char*>(options_.helper_program.c_str()),
                             nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, pkexec.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::string("pkexec could not be started: ") + std::strerror(spawned);
  starter_ = pid;
  return {};
}

std::string HelperLink::start_and_connect(int& fd) {
  if (std::string started = start_helper(); !started.empty()) return started;
  std::string error;
  const auto deadline = std::chrono::steady_clock::now() + options_.start_wait;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (starter_ > 0 && ::waitpid(starter_, &status, WNOHANG) == starter_) {
      starter_ = -1;
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (code == 126) return "The authorisation for the helper was refused.";
      if (code == 127) {
        return "The helper could not be authorised (is a polkit authentication agent running?).";
      }
      return "The helper ended at once (status " + std::to_string(code) + "): see the system log.";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    fd = try_connect(error);
    if (fd >= 0) return {};
  }
  return "The helper did not start in time.";
}

std::string HelperLink::connect() {
  std::lock_guard lock(mutex_);
  return connect_locked();
}

std::string HelperLink::connect_locked() {
  if (fd_ >= 0) return {};
  std::string error;
  int fd = try_connect(error);
  if (fd < 0) {
    if (options_.helper_program.empty()) {
      return "The helper is not running at " + options_.socket_path + " (" + error + ").";
    }
    if (!start_failure_.empty() &&
        std::chrono::steady_clock::now() - start_failed_at_ < kStartRetry) {
      return start_failure_;
    }
    const std::string failure = start_and_connect(fd);
    if (!failure.empty()) {
      start_failure_ = failure;
      start_failed_at_ = std::chrono::steady_clock::now();
      return failure;
    }
    start_failure_.clear();
  }
  fd_ = fd;
  lost_ = false;
  started_.clear();

  // hello: the first answer also tells a refusal (another user's helper) or a busy one.
  vh::HelloBody hello;
  const Result answer = call_locked(vh::Command::hello, vh::bytes_of(hello));
  if (!answer.ok()) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (answer.status == vh::Status::refused) {
      return "The helper running here serves another user.";
    }
    if (answer.status == vh::Status::busy) {
      return "Another Velquor of this user is already using the helper.";
    }
    return "The helper did not answer: " + explain(answer);
  }
  const auto reply = vh::body_as<vh::HelloReply>(answer.payload);
  helper_version_ = reply ? reply->version : 0;
  helper_features_ = reply ? reply->features : 0;
  return {};
}

HelperLink::Result HelperLink::call(vh::Command command, std::span<const std::uint8_t> body) {
  std::function<void()> waiting;
  Result result;
  {
    std::lock_guard lock(mutex_);
    result = call_locked(command, body);
    if (notice_waiting_) {
      notice_waiting_ = false;
      waiting = waiting_;
    }
  }
  if (waiting) waiting();
  return result;
}

void HelperLink::set_notice_waiting(std::function<void()> waiting) {
  std::lock_guard lock(mutex_);
  waiting_ = std::move(waiting);
}

int HelperLink::descriptor() const {
  std::lock_guard lock(mutex_);
  return fd_;
}

void HelperLink::lose_connection_locked() {
  if (fd_ >= 0) {
    ::close(fd_);
    lost_ = true;
  }
  fd_ = -1;
}

bool HelperLink::keep_notice(std::span<const std::uint8_t> bytes) {
  const auto header = vh::decode_header(bytes);
  if (!header || (header->command & vh::kNoticeBit) == 0 || (header->command & vh::kReplyBit)) {
    return false;
  }
  const auto notice = static_cast<vh::Notice>(header->command & ~vh::kNoticeBit);
  const auto body = vh::body_as<vh::ProcessBody>(bytes.subspan(sizeof(vh::Header)));
  if (notice == vh::Notice::process_started && body) {
    started_.push_back(body->pid);
    notice_waiting_ = true;
  }
  return true;
}

HelperLink::Notices HelperLink::take_notices() {
  std::lock_guard lock(mutex_);
  while (fd_ >= 0) {
    const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) {
      lose_connection_locked();
      break;
    }
    // Between calls only notices come; anything else has no one waiting for it.
    keep_notice({buffer_.data(), static_cast<std::size_t>(n)});
  }
  Notices notices;
  notices.started = std::move(started_);
  started_.clear();
  notices.lost = lost_;
  lost_ = false;
  notice_waiting_ = false;
  return notices;
}

HelperLink::Result HelperLink::call_locked(vh::Command command,
                                           std::span<const std::uint8_t> body) {
  Result result;
  result.detail = EPIPE;
  if (fd_ < 0) return result;
  const std::uint32_t sequence = ++sequence_;
  const auto message = vh::encode(static_cast<std::uint16_t>(command), sequence, body);
  // A helper that turns the program away speaks first and hangs up: a failed send still reads
  // its word below.
  const bool sent = ::send(fd_, message.data(), message.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(message.size());
  if (!sent) result.detail = errno;
  for (;;) {
    pollfd ready{fd_, POLLIN, 0};
    const int polled = ::poll(
        &ready, 1, sent ? static_cast<int>(std::chrono::milliseconds(kCallLimit).count()) : 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      result.detail = polled == 0 ? ETIMEDOUT : errno;
      lose_connection_locked();
      return result;
    }
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(int) * vh::kMaxReplyFds)];
    iovec part{buffer_.data(), buffer_.size()};
    msghdr received{};
    received.msg_iov = &part;
    received.msg_iovlen = 1;
    received.msg_control = control;
    received.msg_controllen = sizeof(control);
    const ssize_t n = ::recvmsg(fd_, &received, MSG_CMSG_CLOEXEC);
    if (n < 0 && errno == EINTR) continue;
    std::vector<int> fds;
    for (cmsghdr* cmsg = CMSG_FIRSTHDR(&received); cmsg; cmsg = CMSG_NXTHDR(&received, cmsg)) {
      if (cmsg->cmsg_level == SOL_SOCKET && cmsg->cmsg_type == SCM_RIGHTS) {
        const std::size_t count = (cmsg->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
          int fd;
          std::memcpy(&fd, CMSG_DATA(cmsg) + i * sizeof(int), sizeof(int));
          fds.push_back(fd);
        }
      }
    }
    auto drop_fds = [&] {
      for (int fd : fds) ::close(fd);
    };
    if (n <= 0) {
      drop_fds();
      result.detail = n == 0 ? EPIPE : errno;
      lose_connection_locked();
      return result;
    }
    const std::span<const std::uint8_t> bytes(buffer_.data(), static_cast<std::size_t>(n));
    if (keep_notice(bytes)) {
      drop_fds();
      continue;
    }
    const auto header = vh::decode_header(bytes);
    vh::ReplyStatus status;
    if (!header || (header->command & vh::kReplyBit) == 0 ||
        header->size < sizeof(vh::ReplyStatus)) {
      drop_fds();
      result.detail = EPROTO;
      ::close(fd_);
      fd_ = -1;
      return result;
    }
    std::memcpy(&status, bytes.data() + sizeof(vh::Header), sizeof(status));
    // A turn-away (sequence 0) answers whatever was asked first.
    if (header->sequence != sequence && header->sequence != 0) {
      drop_fds();
      if (!sent) break;
      continue;
    }
    result.status = static_cast<vh::Status>(status.status);
    result.detail = status.detail;
    result.payload.assign(bytes.begin() + sizeof(vh::Header) + sizeof(vh::ReplyStatus),
                          bytes.end());
    result.fds = std::move(fds);
    if (!sent) {
      ::close(fd_);
      fd_ = -1;
    }
    return result;
  }
  ::close(fd_);
  fd_ = -1;
  return result;
}

std::string HelperLink::explain(const Result& result) {
  using vh::Status;
  switch (result.status) {
    case Status::ok:
      return {};
    case Status::unavailable: {
      const auto facility = static_cast<vh::Facility>(result.detail);
      switch (facility) {
        case vh::Facility::cgroup2:
          return "This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), "
                 "which routing games needs.";
        case vh::Facility::nftables:
          return "The kernel's nftables could not be used (Debian package \"libnftables1\" and "
                 "a kernel with nf_tables).";
        case vh::Facility::tproxy:
          return "The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games "
                 "needs.";
        case vh::Facility::policy_routing:
          return "The policy route for diverted traffic could not be added.";
        case vh::Facility::transparent_sockets:
          return "The kernel refused transparent sockets (IP_TRANSPARENT).";
        case vh::Facility::traffic_control:
          return "The kernel's traffic control (HTB) could not be set up.";
        case vh::Facility::ifb:
          return "The kernel lacks IFB devices (module ifb), which limiting downloads needs.";
        case vh::Facility::uplink:
          return "No uplink interface (default route) was found to shape.";
        case vh::Facility::socket_programs:
          return "The kernel runs no socket programs for the helper: a game's sockets are steered "
                 "once the game is found.";
        case vh::Facility::process_madvise:
          return "The kernel lacks process_madvise, which trimming other processes needs.";
        case vh::Facility::none:
          break;
      }
      return "A facility of the system is missing.";
    }
    case Status::refused:
      return "The helper refused the request.";
    case Status::busy:
      return "The helper is busy with another request of the same kind.";
    case Status::not_started:
      return "The helper was asked out of order.";
    case Status::not_ours:
      return "The helper did not make what the request names.";
    case Status::failed:
      return std::string("The kernel refused: ") + std::strerror(result.detail);
    case Status::unknown_command:
    case Status::bad_arguments:
      return "The helper does not understand this program's request: reinstall Velquor.";
  }
  return "The helper answered with an unknown status.";
}
