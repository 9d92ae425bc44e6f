// What the helper link makes its other users wait for: a call under way waits for the helper,
// and nothing else of the link (whether it is connected, its notices, a start of routing, a
// disconnect) waits for that call; a helper whose queue is full holds no connect, and counts as
// one that listens, so no second helper is started; a second start of routing in the background
// joins no thread on its caller's. The helper is the test's stand-in, trusted where the test runs
// as root.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/common/window_waits.h"
#include "client/platform/linux/helper_link.h"
#include "tests/support/helper_stand_in.h"

namespace helper_link_waits {

namespace fs = std::filesystem;
namespace vh = velquor_helper;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// What a background start told its caller.
struct Answer {
  std::mutex mutex;
  std::condition_variable given;
  std::optional<std::string> text;
  HelperLink::Done done() {
    return [this](const std::string& answer) {
      std::lock_guard lock(mutex);
      text = answer;
      given.notify_all();
    };
  }
  // A hang guard of a minute; empty when none came.
  std::optional<std::string> wait() {
    std::unique_lock lock(mutex);
    given.wait_for(lock, std::chrono::minutes(1), [this] { return text.has_value(); });
    return text;
  }
};

int threads_of_this_process() {
  int count = 0;
  for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++count;
  return count;
}

class HelperLinkWaits : public ::testing::Test {
 protected:
  void SetUp() override {
    work = fs::temp_directory_path() / ("vq-helper-waits-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "velquor");
  }
  void TearDown() override {
    window_waits::set_finding_handler({});
    window_waits::disarm();
    std::error_code ignored;
    fs::remove_all(work, ignored);
  }
  // A pkexec that counts its starts and fails.
  std::string counting_pkexec() {
    const fs::path path = work / "pkexec";
    std::ofstream(path) << "#!/bin/sh\necho start >>'" << (work / "starts").string()
                        << "'\necho 'Request dismissed' >&2\nexit 126\n";
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }
  int starts() {
    std::ifstream in(work / "starts");
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  HelperLink::Options options(const std::string& socket_path) {
    HelperLink::Options o;
    o.socket_path = socket_path;
    o.helper_program = "/bin/true";
    o.pkexec_program = counting_pkexec();
    o.start_wait = std::chrono::seconds(30);
    o.start_retry = std::chrono::milliseconds(0);
    // Past it the old link gave up the call: the cases below tell a wait for the call by that.
    o.call_limit = std::chrono::seconds(3);
    o.connect_limit = std::chrono::milliseconds(100);
    return o;
  }
  fs::path work;
};

// While a call waits for a helper that takes its time, the link's state answers at once: a
// start of routing finds it connected, the notices are taken, and a disconnect wakes the call.
TEST_F(HelperLinkWaits, ACallUnderWayHoldsNoneOfTheLinksOtherUsers) {
  std::string error;
  const auto helper = velquor_test::HelperStandIn::start(error);
  if (!helper) GTEST_SKIP() << error;
  HelperLink link(options(helper->socket_path()));
  ASSERT_EQ(link.connect_to_running(), "");
  helper->stall(vh::Command::routing_stop);

  std::atomic<bool> call_ended{false};
  auto call = std::async(std::launch::async, [&] {
    const HelperLink::Result result = link.call(vh::Command::routing_stop);
    call_ended = true;
    return result;
  });
  ASSERT_TRUE(helper->wait_until_held(1, std::chrono::seconds(30)));

  EXPECT_TRUE(link.connected());
  Answer answer;
  EXPECT_FALSE(link.connect_in_background({}, answer.done())) << "connected: nothing to start";
  EXPECT_FALSE(link.take_notices().lost);
  EXPECT_FALSE(call_ended) << "the link's users waited for the call under way";

  // A disconnect ends the call's wait at once: the connection it waited on is gone.
  link.disconnect();
  const HelperLink::Result result = call.get();
  EXPECT_FALSE(result.answered);
  EXPECT_EQ(result.detail, EPIPE) << "the call waited out its limit instead";
  EXPECT_FALSE(link.connected());
  helper->release();
}

// A listener whose queue is full takes no connection; a blocking connect would wait for it for
// ever. It is a helper that listens: the link says so, and starts no second helper beside it.
TEST_F(HelperLinkWaits, AHelperWhoseQueueIsFullHoldsNoConnectAndGetsNoSecondHelper) {
  if (::getuid() != 0) GTEST_SKIP() << "the link trusts only root's socket: run as root";
  const std::string path = (work / "velquor/helper.socket").string();
  const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // A queue of one, filled by a connection nobody accepts.
  ASSERT_EQ(::listen(listener, 0), 0);
  const int filler = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  HelperLink link(options(path));
  // A hang guard: were a connect to block, the queue is emptied after a minute, and the case
  // fails on what the link did meanwhile.
  std::atomic<bool> answered{false};
  std::thread unblock([&] {
    for (int i = 0; i < 600 && !answered; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (answered) return;
    ADD_FAILURE() << "a connect blocked on the full queue";
    while (true) {
      const int taken = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (taken < 0) break;
      ::close(taken);
    }
  });
  const std::string running = link.connect_to_running();
  Answer answer;
  const bool background = link.connect_in_background({}, answer.done());
  answered = true;
  unblock.join();

  EXPECT_TRUE(contains(running, "did not answer in time")) << running;
  EXPECT_TRUE(background) << "a helper that listens is connected to in the background";
  const std::optional<std::string> told = background ? answer.wait() : std::nullopt;
  ASSERT_TRUE(told.has_value());
  EXPECT_TRUE(contains(*told, "did not answer in time")) << *told;
  EXPECT_EQ(starts(), 0) << "a second helper was started beside the one that listens";
  ::close(filler);
  ::close(listener);
}

// A start of routing after an earlier one has ended finds the link's thread gone: the new start's
// thread waits for the old one to return, not the caller (the window's thread).
TEST_F(HelperLinkWaits, ASecondBackgroundStartJoinsNoThreadOnItsCallersThread) {
  HelperLink link(options((work / "velquor/helper.socket").string()));
  const int before = threads_of_this_process();
  Answer first;
  ASSERT_TRUE(link.connect_in_background({}, first.done()));
  const std::optional<std::string> refused = first.wait();
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(contains(*refused, "refused")) << *refused;
  // The start's thread has returned once the process has its threads of before again.
  for (int i = 0; i < 3000 && threads_of_this_process() > before; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(threads_of_this_process(), before);

  std::vector<std::string> found;
  window_waits::set_finding_handler(
      [&found](const window_waits::Finding& finding) { found.push_back(finding.text()); });
  window_waits::arm();
  Answer second;
  EXPECT_TRUE(link.connect_in_background({}, second.done()));
  window_waits::disarm();
  EXPECT_TRUE(found.empty()) << found.front();
  EXPECT_TRUE(second.wait().has_value());
  EXPECT_EQ(starts(), 2);
}

}  // namespace helper_link_waits
