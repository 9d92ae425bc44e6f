// The I/O context as the flow-filter driver's datagram loop: a watched socket's datagrams are
// taken on the context's thread, all of them even when a drain takes only part of what is queued,
// and a forgotten socket is never drained again and its descriptor closes.
#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/proxy/io_datagram_loop.h"
#include "tests/client/proxy/routing_library_fixture.h"

namespace {

namespace asio = boost::asio;
using asio::ip::udp;
using namespace std::chrono_literals;

// A guard against hangs, not a timing check.
template <typename Done>
bool eventually(Done done) {
  return proxy_test::wait_for(std::move(done), 5000ms);
}

class IoDatagramLoopTest : public ::testing::Test {
 protected:
  IoDatagramLoopTest()
      : io_(std::make_shared<asio::io_context>()),
        work_(asio::make_work_guard(*io_)),
        receiver_(own_context_, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
        sender_(own_context_, udp::v4()) {
    receiver_.non_blocking(true);
    thread_ = std::thread([this] {
      loop_thread_ = std::this_thread::get_id();
      io_->run();
    });
    loop_ = std::make_shared<IoDatagramLoop>(io_);
  }
  ~IoDatagramLoopTest() override {
    loop_.reset();
    work_.reset();
    io_->stop();
    thread_.join();
  }

  void send(const std::string& text) {
    sender_.send_to(asio::buffer(text), receiver_.local_endpoint());
  }
  // A descriptor of the receiver's socket for the loop.
  int duplicate() { return ::fcntl(receiver_.native_handle(), F_DUPFD_CLOEXEC, 0); }

  // Takes one datagram a call, as a drain with a batch of one; true when none is left.
  bool take_one() {
    std::array<char, 256> buffer;
    boost::system::error_code error;
    const std::size_t n = receiver_.receive(asio::buffer(buffer), 0, error);
    if (!error) {
      std::lock_guard lock(mutex_);
      taken_.emplace_back(buffer.data(), n);
      on_loop_thread_ = on_loop_thread_ && std::this_thread::get_id() == loop_thread_;
    }
    return error || receiver_.available() == 0;
  }
  std::vector<std::string> taken() {
    std::lock_guard lock(mutex_);
    return taken_;
  }

  std::shared_ptr<asio::io_context> io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  asio::io_context own_context_;
  udp::socket receiver_;
  udp::socket sender_;
  std::thread thread_;
  std::atomic<std::thread::id> loop_thread_;
  std::shared_ptr<IoDatagramLoop> loop_;
  std::mutex mutex_;
  std::vector<std::string> taken_;
  bool on_loop_thread_ = true;
};

TEST_F(IoDatagramLoopTest, EveryQueuedDatagramIsTakenOnTheLoopsThreadInOrder) {
  // Queued before the watch, so one readiness covers them all, and each drain takes one.
  const std::vector<std::string> sent = {"one", "two", "three", "four", "five"};
  for (const std::string& text : sent) send(text);
  ASSERT_TRUE(eventually([&] { return receiver_.available() > 0; }));
  loop_->watch(duplicate(), [this] { return take_one(); });
  ASSERT_TRUE(eventually([&] { return taken().size() == sent.size(); })) << taken().size();
  // Later datagrams come one readiness each.
  send("six");
  ASSERT_TRUE(eventually([&] { return taken().size() == sent.size() + 1; }));
  std::vector<std::string> expected = sent;
  expected.push_back("six");
  EXPECT_EQ(taken(), expected);
  std::lock_guard lock(mutex_);
  EXPECT_TRUE(on_loop_thread_);
}

TEST_F(IoDatagramLoopTest, ADescriptorItCannotWaitOnIsRefused) {
  // A descriptor that is not open: the caller learns that nothing is watched (and reads it itself).
  const int given = duplicate();
  ASSERT_GE(given, 0);
  ::close(given);
  EXPECT_FALSE(loop_->watch(given, [] { return true; }));
}

TEST_F(IoDatagramLoopTest, AForgottenSocketIsNotDrainedAgainAndTheLoopsDescriptorCloses) {
  struct Case {
    const char* name;
    bool from_the_drain;  // forgotten by its own drain, on the loop's thread
  };
  for (const Case& each : {Case{"from another thread", false}, Case{"from its drain", true}}) {
    SCOPED_TRACE(each.name);
    const int given = duplicate();
    ASSERT_GE(given, 0);
    std::atomic<bool> forgotten{false};
    std::atomic<int> drains_after{0};
    loop_->watch(given, [&, given] {
      if (forgotten) ++drains_after;
      const bool drained = take_one();
      if (each.from_the_drain && !forgotten && !taken().empty() && taken().back() == "before") {
        loop_->forget(given);
        forgotten = true;
      }
      return drained;
    });
    send("before");
    ASSERT_TRUE(eventually([&] { return !taken().empty() && taken().back() == "before"; }));
    if (!each.from_the_drain) {
      loop_->forget(given);
      forgotten = true;
    }
    send("after");
    ASSERT_TRUE(eventually([&] { return receiver_.available() > 0; }));
    // The loop closes its descriptor on its thread; the socket itself stays the test's.
    EXPECT_TRUE(eventually([&] { return ::fcntl(given, F_GETFD) == -1 && errno == EBADF; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(drains_after.load(), 0);
    EXPECT_EQ(taken().back(), "before");
    take_one();
  }
}

}  // namespace
