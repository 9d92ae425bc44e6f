/*
 * Plays the helper's end of the socket protocol without doing the work behind it. A thread in
 * serve() takes requests from several connections and answers ok, or with the status the test
 * chose; requests for a stalled command are held until release(). The test steers and inspects it
 * from its own thread, with mutex_ around the state both sides use, and a byte on the wake pipe
 * makes serve() look at that state again. start() puts the socket in a folder of its own and
 * start_at() at a given path, and both go on in listen_at(). The destructor joins the thread
 * before it closes the descriptors.
 */
#include "tests/support/helper_stand_in.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace vh = velquor_helper;

namespace velquor_test {

namespace {

// The sockets routing_start hands over, which carry nothing here: the TCP listeners and the UDP
// sockets, bound on the loopback address. Empty where one cannot be made.
std::vector<int> routing_sockets(vh::RoutingStartReply& reply) {
  std::vector<int> fds;
  for (std::size_t i = 0; i < vh::kRoutingSockets; ++i) {
    // The first two are TCP listeners, the rest UDP sockets. ports[i] belongs to the descriptor at
    // the same index, so the order must stay.
    const bool tcp = i < 2;
    const int fd = ::socket(AF_INET, (tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        (tcp && ::listen(fd, 8) != 0) ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      if (fd >= 0) ::close(fd);
      // All or nothing: the sockets made so far are closed, so the caller has none to clean up.
      for (int made : fds) ::close(made);
      return {};
    }
    reply.ports[i] = ntohs(address.sin_port);
    fds.push_back(fd);
  }
  return fds;
}

}  // namespace

std::unique_ptr<HelperStandIn> HelperStandIn::start(std::string& error, std::uint32_t features) {
  if (::geteuid() != 0) {
    error = "the program trusts only a helper that runs as root, and this test does not";
    return nullptr;
  }
  std::unique_ptr<HelperStandIn> stand_in(new HelperStandIn());
  char pattern[] = "/tmp/vq-stand-in-XXXXXX";
  if (!::mkdtemp(pattern)) {
    error = "no folder for the stand-in's socket";
    return nullptr;
  }
  stand_in->folder_ = pattern;
  const std::string socket_path = stand_in->folder_ + "/helper.socket";
  return listen_at(std::move(stand_in), socket_path, features, error);
}

std::unique_ptr<HelperStandIn> HelperStandIn::start_at(const std::string& socket_path,
                                                       std::string& error, std::uint32_t features) {
  if (::geteuid() != 0) {
    error = "the program trusts only a helper that runs as root, and this test does not";
    return nullptr;
  }
  std::unique_ptr<HelperStandIn> stand_in(new HelperStandIn());
  // What a killed helper left there.
  ::unlink(socket_path.c_str());
  // The file exists only once listen_at() has bound the socket, with a mode cut by the umask, so
  // the mode can be widened only afterwards.
  auto started = listen_at(std::move(stand_in), socket_path, features, error);
  // The served user's program may connect, as to the helper's own socket.
  if (started) ::chmod(socket_path.c_str(), 0666);
  return started;
}

std::unique_ptr<HelperStandIn> HelperStandIn::listen_at(std::unique_ptr<HelperStandIn> stand_in,
                                                        const std::string& socket_path,
                                                        std::uint32_t features,
                                                        std::string& error) {
  stand_in->socket_path_ = socket_path;
  // Its replies are of the first form only, as an older helper's: it never gives reasons.
  stand_in->features_ = features & ~vh::kFeatureReasons;
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, stand_in->socket_path_.c_str(), sizeof(address.sun_path) - 1);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(fd, 8) != 0 || ::pipe2(stand_in->wake_, O_CLOEXEC) != 0) {
    error = std::string("the stand-in cannot listen: ") + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  stand_in->listener_ = fd;
  // The thread comes last, when the descriptors and features_ it reads are in place.
  stand_in->thread_ = std::thread([raw = stand_in.get()] { raw->serve(); });
  return stand_in;
}

HelperStandIn::~HelperStandIn() {
  {
    std::lock_guard lock(mutex_);
    // Set before the byte is written, so the woken thread finds it and returns.
    closing_ = true;
  }
  if (wake_[1] >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], "x", 1);
  }
  if (thread_.joinable()) thread_.join();
  for (int fd : connections_) ::close(fd);
  if (listener_ >= 0) ::close(listener_);
  for (int fd : wake_) {
    if (fd >= 0) ::close(fd);
  }
  std::error_code ignored;
  // folder_ is empty after start_at(): the folder is the caller's, and just the socket file is
  // removed.
  if (folder_.empty()) {
    std::filesystem::remove(socket_path_, ignored);
  } else {
    std::filesystem::remove_all(folder_, ignored);
  }
}

// Holds for each later request of this command until it is set again. It has no effect on a hello,
// nor on a request that is held, which is answered ok.
void HelperStandIn::answer(vh::Command command, vh::Status status, int detail) {
  std::lock_guard lock(mutex_);
  answers_[static_cast<std::uint16_t>(command)] = {status, detail};
}

void HelperStandIn::stall(vh::Command command) {
  std::lock_guard lock(mutex_);
  stalled_.insert(static_cast<std::uint16_t>(command));
}

// Ends every stall, not one command's. The held answers are sent by serve(), so they may still be
// on their way when this returns.
void HelperStandIn::release() {
  {
    std::lock_guard lock(mutex_);
    stalled_.clear();
  }
  // poll waits without a time limit; without this byte the held requests would stay until some
  // other traffic came.
  [[maybe_unused]] const ssize_t n = ::write(wake_[1], "r", 1);
}

// The closing is done by serve(), so connections can still be open for a moment after the return.
// The flag is not taken back: no connection is accepted from then on.
void HelperStandIn::hang_up() {
  {
    std::lock_guard lock(mutex_);
    hung_up_ = true;
  }
  [[maybe_unused]] const ssize_t n = ::write(wake_[1], "h", 1);
}

// Counts a request when it is read, held ones included. A hello counts only while it is stalled.
int HelperStandIn::received(vh::Command command) const {
  std::lock_guard lock(mutex_);
  const auto it = received_.find(static_cast<std::uint16_t>(command));
  return it == received_.end() ? 0 : it->second;
}

// In order of arrival, including requests that were held or given an error.
std::vector<std::int32_t> HelperStandIn::priorities_asked(std::uint32_t pid) const {
  std::lock_guard lock(mutex_);
  std::vector<std::int32_t> nice;
  for (const vh::PriorityBody& body : priorities_) {
    if (body.pid == pid) nice.push_back(body.nice);
  }
  return nice;
}

int HelperStandIn::held() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(held_.size());
}

// Returns true at once if enough requests are held already, and false when the limit passes. The
// wait gives up the mutex, which lets serve() add to held_.
bool HelperStandIn::wait_until_held(int count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return static_cast<int>(held_.size()) >= count; });
}

// Takes no lock itself, so serve() may call it with mutex_ held or without. A failed send is
// ignored: if the peer is gone, serve() learns it from the next recv, and MSG_NOSIGNAL keeps
// SIGPIPE away.
void HelperStandIn::reply(int fd, std::uint16_t command, std::uint32_t sequence, vh::Status status,
                          int detail) {
  // An ok answer carries what the program reads of it.
  std::vector<std::uint8_t> payload;
  std::vector<int> fds;
  if (status == vh::Status::ok && command == static_cast<std::uint16_t>(vh::Command::class_stats)) {
    // resize fills the reply with zeros, so every figure in it reads as 0.
    payload.resize(sizeof(vh::ClassStatsReply));
  }
  if (status == vh::Status::ok && command == static_cast<std::uint16_t>(vh::Command::hello)) {
    vh::HelloReply hello;
    hello.features = features_;
    const auto bytes = vh::bytes_of(hello);
    payload.assign(bytes.begin(), bytes.end());
  }
  if (status == vh::Status::ok &&
      command == static_cast<std::uint16_t>(vh::Command::routing_start)) {
    vh::RoutingStartReply started;
    std::strncpy(started.cgroup_folder, "/sys/fs/cgroup/velquor-stand-in",
                 sizeof(started.cgroup_folder) - 1);
    // Must come before the bytes are taken, as it writes the ports into `started`.
    fds = routing_sockets(started);
    const auto bytes = vh::bytes_of(started);
    payload.assign(bytes.begin(), bytes.end());
  }
  // The status comes first and the payload behind it; an error or a command without a payload
  // sends the status alone.
  std::vector<std::uint8_t> body(sizeof(vh::ReplyStatus) + payload.size());
  const vh::ReplyStatus head{static_cast<std::int32_t>(status), detail};
  std::memcpy(body.data(), &head, sizeof(head));
  if (!payload.empty()) std::memcpy(body.data() + sizeof(head), payload.data(), payload.size());
  // The reply repeats the request's sequence, by which the program can match the two.
  auto message = vh::encode(static_cast<std::uint16_t>(command | vh::kReplyBit), sequence, body);
  iovec part{message.data(), message.size()};
  msghdr sent{};
  sent.msg_iov = &part;
  sent.msg_iovlen = 1;
  std::vector<std::uint8_t> control(CMSG_SPACE(sizeof(int) * std::max<std::size_t>(fds.size(), 1)));
  if (!fds.empty()) {
    sent.msg_control = control.data();
    sent.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
    cmsghdr* rights = CMSG_FIRSTHDR(&sent);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    // CMSG_LEN leaves out the padding at the end that CMSG_SPACE counts: three descriptors on
    // 64-bit Linux give 28 and 32.
    rights->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
    std::memcpy(CMSG_DATA(rights), fds.data(), sizeof(int) * fds.size());
  }
  ::sendmsg(fd, &sent, MSG_NOSIGNAL);
  // The receiver has its own duplicates by now, so this side's are closed.
  for (int handed : fds) ::close(handed);
}

void HelperStandIn::serve() {
  std::vector<std::uint8_t> buffer(vh::kMaxMessage);
  for (;;) {
    // Built anew each turn: the pipe at 0, the listener at 1, connections from 2 on.
    std::vector<pollfd> ready{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (int fd : connections_) ready.push_back({fd, POLLIN, 0});
    // An interrupted poll goes on with revents still 0, so that turn only looks at the flags.
    if (::poll(ready.data(), ready.size(), -1) < 0 && errno != EINTR) return;
    std::vector<Held> answering;
    {
      std::lock_guard lock(mutex_);
      if (closing_) return;
      if (ready[0].revents) {
        char drained[16];
        // Unread bytes would make each later poll return at once. Several wakes may merge into
        // one, since the flags are read afresh.
        [[maybe_unused]] const ssize_t n = ::read(wake_[0], drained, sizeof(drained));
      }
      // Taken out under the lock and answered after it. A stall set before this point keeps all of
      // them held.
      if (stalled_.empty()) answering.swap(held_);
      if (hung_up_) {
        for (int fd : connections_) ::close(fd);
        connections_.clear();
        // The requests taken above go as well, because their descriptors have just been closed.
        answering.clear();
        held_.clear();
        if (listener_ >= 0) {
          ::close(listener_);
          // poll skips -1 from now on, and the destructor does not close the number a second time.
          listener_ = -1;
          ::unlink(socket_path_.c_str());
        }
        changed_.notify_all();
        continue;
      }
    }
    for (const Held& request : answering) {
      reply(request.fd, request.command, request.sequence, vh::Status::ok, 0);
    }
    if (ready[1].revents & POLLIN) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      // Not in `ready` yet, so it is first read in the next turn.
      if (fd >= 0) connections_.push_back(fd);
    }
    for (std::size_t i = 2; i < ready.size(); ++i) {
      if (!ready[i].revents) continue;
      const int fd = ready[i].fd;
      const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
      if (n <= 0) {
        ::close(fd);
        std::lock_guard lock(mutex_);
        std::erase(connections_, fd);
        // The kernel may give this number to a later connection, which would then receive the
        // answer to a request it did not make.
        std::erase_if(held_, [fd](const Held& held) { return held.fd == fd; });
        continue;
      }
      const auto header = vh::decode_header({buffer.data(), static_cast<std::size_t>(n)});
      // A message without a readable header is neither answered nor counted, and its connection
      // stays open.
      if (!header) continue;
      const bool hello = header->command == static_cast<std::uint16_t>(vh::Command::hello);
      std::pair<vh::Status, int> answer{vh::Status::ok, 0};
      {
        std::lock_guard lock(mutex_);
        // A hello is answered as the helper answers it, unless it is stalled.
        if (hello && !stalled_.count(header->command)) {
          reply(fd, header->command, header->sequence, vh::Status::ok, 0);
          continue;
        }
        ++received_[header->command];
        if (header->command == static_cast<std::uint16_t>(vh::Command::set_priority)) {
          const auto body = vh::body_as<vh::PriorityBody>(
              std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n))
                  .subspan(sizeof(vh::Header)));
          // A body that cannot be read is left out here, though the request was counted.
          if (body) priorities_.push_back(*body);
        }
        // Checked before answers_, so a stall wins over a status the test has set.
        if (stalled_.count(header->command)) {
          held_.push_back({fd, header->command, header->sequence});
          changed_.notify_all();
          continue;
        }
        if (const auto it = answers_.find(header->command); it != answers_.end()) {
          answer = it->second;
        }
      }
      // Sent without the lock, so a slow send does not hold up the test's calls.
      reply(fd, header->command, header->sequence, answer.first, answer.second);
    }
  }
}

}  // namespace velquor_test
