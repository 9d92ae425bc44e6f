// The diagnostics channel as a user's program makes it, in a network namespace of the test's own:
// a receiver on the channel's port that another user's program runs gets no byte, and the
// program says why it does not connect; a receiver of the program's own user is served. The
// kernel's socket diagnostics tell whose socket took the connection. Needs root (CI runs as
// root) to make the namespace and take the two users' identities; elsewhere it skips and says
// why.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/diagnostics/diagnostics.h"
#include "client/platform/linux/sock_diag_peer_owners.h"
#include "client/platform/sim/sim_local_peer_owners.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

using namespace std::chrono_literals;

namespace {

constexpr std::uint16_t kChannelPort = 10450;

// A receiver on 127.0.0.1 at the channel's port in `ns`, run by `uid`: it accepts one
// connection, greets it as a receiver does and keeps every byte the sender writes until the
// sender closes.
class UserReceiver {
 public:
  UserReceiver(const testns::Namespace& ns, unsigned uid) {
    std::promise<bool> listening;
    auto ready = listening.get_future();
    thread_ = std::thread([&ns, uid, this, &listening] {
      const bool ran = ns.run_as(uid, [&] {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(kChannelPort);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool bound =
            ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(listener, 4) == 0;
        listening.set_value(bound);
        if (bound) serve(listener);
        ::close(listener);
      });
      if (!ran) listening.set_value(false);
    });
    listening_ = ready.get();
  }
  ~UserReceiver() {
    stop_ = true;
    thread_.join();
  }

  bool listening() const { return listening_; }
  // Whether the sender has closed its end (all it wrote is then here).
  bool closed() const { return closed_.load(); }
  std::string received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void serve(int listener) {
    pollfd ready{listener, POLLIN, 0};
    while (!stop_ && ::poll(&ready, 1, 50) == 0) {
    }
    if (stop_) return;
    const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    const std::string greeting = "VQDIAG v1\n";
    ::send(connection, greeting.data(), greeting.size(), MSG_NOSIGNAL);
    char buffer[4096];
    for (;;) {
      pollfd readable{connection, POLLIN, 0};
      if (stop_) break;
      if (::poll(&readable, 1, 50) == 0) continue;
      const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
      if (n <= 0) {
        closed_ = true;
        break;
      }
      std::lock_guard lock(mutex_);
      received_.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(connection);
  }

  std::thread thread_;
  bool listening_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> closed_{false};
  std::mutex mutex_;
  std::string received_;
};

class AnsweringDialogs : public DiagnosticsDialogs {
 public:
  bool waitWithProgress(const std::function<bool()>& finished) override {
    while (!finished()) std::this_thread::sleep_for(5ms);
    return true;
  }
  void showError(const QString& text) override { errors.push_back(text.toStdString()); }
  std::vector<std::string> errors;
};

bool eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace

TEST(DiagnosticsChannelOwner, SendsOnlyToAReceiverOfTheProgramsOwnUser) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  const unsigned user = 63000 + static_cast<unsigned>(::getpid() % 1000);
  const unsigned other = user + 1000;

  const struct Case {
    const char* name;
    unsigned receiver;
    bool served;
  } cases[] = {
      {"another user's receiver on the channel's port", other, false},
      {"a receiver of the program's own user", user, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserReceiver receiver(*ns, c.receiver);
    ASSERT_TRUE(receiver.listening());
    auto sender = Diagnostics::makeForTesting();
    sender->setPeerOwners(std::make_shared<SockDiagPeerOwners>());
    sender->setLimits(5s, 5s);
    AnsweringDialogs dialogs;
    bool connected = false;
    // The program runs as its user; its channel's threads start from this one and stay so.
    ASSERT_TRUE(ns->run_as(user, [&] { connected = sender->connect("", &dialogs); }));
    EXPECT_EQ(connected, c.served);
    if (c.served) {
      EXPECT_TRUE(dialogs.errors.empty());
      sender->write(LogLevel::Info, "a line of the log");
      EXPECT_TRUE(eventually([&] {
        return receiver.received().find("|log|I|a line of the log") != std::string::npos;
      })) << receiver.received();
      EXPECT_EQ(receiver.received().rfind("OK\n", 0), 0u) << receiver.received();
      sender.reset();
      EXPECT_TRUE(eventually([&] { return receiver.closed(); }));
      continue;
    }
    // Nothing reached the other user's program: not the answer to its greeting, not a record.
    sender->write(LogLevel::Info, "a line of the log");
    EXPECT_TRUE(eventually([&] { return receiver.closed(); }));
    EXPECT_EQ(receiver.received(), "");
    // The program says why, in its window and where start-up reports the channel's state.
    const std::string why = "another user's program (uid " + std::to_string(other) + ")";
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find(why), std::string::npos) << dialogs.errors[0];
    EXPECT_NE(sender->connectError().find(why), std::string::npos) << sender->connectError();
    EXPECT_NE(sender->connectError().find(std::to_string(kChannelPort)), std::string::npos);
  }
}

TEST(DiagnosticsChannelOwner, AReceiverWhoseOwnerCannotBeToldGetsNothing) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  const unsigned user = 63000 + static_cast<unsigned>(::getpid() % 1000);

  const struct Case {
    const char* name;
    bool facility;
    const char* why;
  } cases[] = {
      {"the system does not know the connection", true,
       "Cannot tell whose program the diagnostics server is (no such connection here)"},
      {"nothing to ask the system with", false,
       "Cannot tell whose program the diagnostics server is (nothing here can ask the system)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserReceiver receiver(*ns, user);
    ASSERT_TRUE(receiver.listening());
    auto sender = Diagnostics::makeForTesting();
    if (c.facility) {
      auto owners = std::make_shared<SimLocalPeerOwners>();
      owners->set_listener_unknown(kChannelPort, "no such connection here");
      sender->setPeerOwners(owners);
    }
    AnsweringDialogs dialogs;
    bool connected = true;
    ASSERT_TRUE(ns->run_as(user, [&] { connected = sender->connect("", &dialogs); }));
    EXPECT_FALSE(connected);
    EXPECT_TRUE(eventually([&] { return receiver.closed(); }));
    EXPECT_EQ(receiver.received(), "");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0].rfind(c.why, 0), 0u) << dialogs.errors[0];
  }
}
