/*
 * Answers the helper's protocol from a thread of the test's process, one connection at a time.
 * start() makes the folder, the listening socket and a wake pipe, then launches serve(), which
 * polls them, hands each message to the session and sends its reply back with the descriptors that
 * belong to it. Connection and session live inside serve(); last_logged_ is shared with the test
 * and guarded by mutex_. The destructor wakes the thread through the pipe and joins it before it
 * closes the descriptors and removes the folder.
 */
#include "tests/support/helper_session_host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/helper/helper_server.h"

namespace vh = velquor_helper;

namespace velquor_test {

std::unique_ptr<HelperSessionHost> HelperSessionHost::start(vh::SessionSetup setup,
                                                            std::string& error) {
  if (::geteuid() != 0) {
    error = "the program trusts only a helper that runs as root, and this test does not";
    return nullptr;
  }
  std::unique_ptr<HelperSessionHost> host(new HelperSessionHost());
  host->setup_ = std::move(setup);
  char pattern[] = "/tmp/vq-session-XXXXXX";
  if (!::mkdtemp(pattern)) {
    error = "no folder for the session's socket";
    return nullptr;
  }
  host->folder_ = pattern;
  host->socket_path_ = host->folder_ + "/helper.socket";
  // SOCK_SEQPACKET keeps message boundaries, so one recv in serve() yields one request.
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, host->socket_path_.c_str(), sizeof(address.sun_path) - 1);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(fd, 4) != 0 || ::pipe2(host->wake_, O_CLOEXEC) != 0) {
    // errno is read before close(), which could change it.
    error = std::string("the session cannot listen: ") + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  host->listener_ = fd;
  // Started last, since serve() reads listener_, wake_ and setup_ without a lock. The raw pointer
  // holds because the destructor joins the thread.
  host->thread_ = std::thread([raw = host.get()] { raw->serve(); });
  return host;
}

HelperSessionHost::~HelperSessionHost() {
  if (wake_[1] >= 0) {
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], "x", 1);
  }
  if (thread_.joinable()) thread_.join();
  for (int fd : {listener_, wake_[0], wake_[1]}) {
    if (fd >= 0) ::close(fd);
  }
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::string HelperSessionHost::last_logged() const {
  std::lock_guard lock(mutex_);
  return last_logged_;
}

void HelperSessionHost::serve() {
  // One byte more than the limit: a message that is too long then shows as such instead of being
  // cut to a length that looks valid.
  std::vector<std::uint8_t> buffer(vh::kMaxMessage + 1);
  int connection = -1;
  std::unique_ptr<vh::HelperSession> session;
  const auto end_session = [&] {
    // The session goes first, so a peer that sees the connection close finds it already ended.
    session.reset();
    if (connection >= 0) ::close(connection);
    connection = -1;
  };
  for (;;) {
    // One program at a time: the next waits in the queue until this one's session ends.
    pollfd ready[3] = {{wake_[0], POLLIN, 0},
                       {connection >= 0 ? -1 : listener_, POLLIN, 0},
                       {connection, POLLIN, 0}};
    // poll skips a negative descriptor, which keeps the listener out while a connection is open.
    if (::poll(ready, connection >= 0 ? 3 : 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready[0].revents) break;
    if (ready[1].revents & POLLIN) {
      connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      ucred peer{};
      socklen_t length = sizeof(peer);
      if (connection >= 0 &&
          ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0) {
        session = std::make_unique<vh::HelperSession>(setup_, peer.pid);
      } else {
        end_session();
      }
      continue;
    }
    // A hang-up sets revents too, and the recv below then returns 0 and ends the session.
    if (connection < 0 || !ready[2].revents) continue;
    const ssize_t n = ::recv(connection, buffer.data(), buffer.size(), 0);
    if (n <= 0 || static_cast<std::size_t>(n) > vh::kMaxMessage) {
      end_session();
      continue;
    }
    const vh::HelperSession::Reply reply =
        session->handle({buffer.data(), static_cast<std::size_t>(n)});
    {
      // Stored before the reply is sent, so a test that has its answer can read the matching
      // last_logged().
      std::lock_guard lock(mutex_);
      last_logged_ = session->last_error();
    }
    const bool sent = vh::send_message(connection, reply.bytes, reply.fds);
    // The receiver gets duplicates, so these are closed whether or not the send worked.
    for (int fd : reply.fds) ::close(fd);
    if (!sent) end_session();
  }
  end_session();
}

}  // namespace velquor_test
