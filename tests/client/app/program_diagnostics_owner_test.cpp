// The program's diagnostics channel as its start-up wires it over the system's platform layer: a
// receiver on a loopback port whose connection another user's program takes gets no byte, and
// the start ends with the reason. Needs root to take another user's identity for the receiver;
// elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "tests/client/app/program_fixture.h"

namespace velquor_program_test {
namespace {

// A receiver on 127.0.0.1 whose connections are accepted by a thread that has taken the
// identity of `uid`: the accepted socket is that user's, as the kernel names its owner.
class ForeignReceiver {
 public:
  explicit ForeignReceiver(unsigned uid) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, uid] {
      // This thread's identity alone (the C library's calls would change every thread's).
      if (::syscall(SYS_setresgid, uid, uid, uid) != 0 ||
          ::syscall(SYS_setresuid, uid, uid, uid) != 0) {
        return;
      }
      serve();
    });
  }
  ~ForeignReceiver() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }

  std::uint16_t port() const { return port_; }
  bool accepted() const { return accepted_.load(); }
  std::string received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void serve() {
    pollfd ready{listener_, POLLIN, 0};
    while (!stop_ && ::poll(&ready, 1, 50) == 0) {
    }
    if (stop_) return;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    accepted_ = true;
    const std::string greeting = "VQDIAG v1\n";
    ::send(connection, greeting.data(), greeting.size(), MSG_NOSIGNAL);
    char buffer[4096];
    while (!stop_) {
      pollfd readable{connection, POLLIN, 0};
      if (::poll(&readable, 1, 50) == 0) continue;
      const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      std::lock_guard lock(mutex_);
      received_.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(connection);
  }

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> accepted_{false};
  std::mutex mutex_;
  std::string received_;
};

TEST_F(AppProgram, DiagnosticsToAnotherUsersReceiverEndTheStartWithTheReason) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "taking another user's identity for the receiver needs root";
  const unsigned other = this_account().uid + 64000;
  ForeignReceiver receiver(other);
  ASSERT_NE(receiver.port(), 0);
  const QString address = QStringLiteral("127.0.0.1:%1").arg(receiver.port());
  QProcess process;
  start(process, {"--platform-layer=system", "--diagnostics=" + address});
  ASSERT_TRUE(process.waitForFinished(30000)) << "the start waits for ever";
  EXPECT_EQ(process.exitCode(), 1);
  const QString error = QString::fromUtf8(process.readAllStandardError());
  EXPECT_TRUE(error.contains("Velquor: Cannot connect to the diagnostics server at " + address +
                             ": The diagnostics server on port " +
                             QString::number(receiver.port()) + " is another user's program (uid " +
                             QString::number(other) + ")"))
      << error.toStdString();
  EXPECT_TRUE(receiver.accepted());
  EXPECT_EQ(receiver.received(), "") << "the other user's program heard from the program";
}

}  // namespace
}  // namespace velquor_program_test
