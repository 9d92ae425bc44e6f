// The routing-library host on the simulated platform: its I/O thread, post and run_and_wait
// from every kind of thread, the stop, and the library's web-service notices.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "client/host/client_base.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"
#include "libvelquor/api/api.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace std::chrono_literals;

void alert_hook(int64_t, const char*, std::size_t) {}
void authentication_hook() {}
void password_hook() {}

// A one-shot gate that a test opens from another thread.
class Gate {
 public:
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

class ClientBaseTest : public ::testing::Test {
 protected:
  std::shared_ptr<ClientBase> make_host() {
    return std::make_shared<ClientBase>(
        stop_events, priority, WebServiceHooks{&alert_hook, &authentication_hook, &password_hook});
  }
  std::shared_ptr<ClientBase> started_host(const LibraryCommandLine& command_line = {}) {
    auto host = make_host();
    EXPECT_TRUE(host->init(command_line));
    return host;
  }

  // Holds the I/O thread busy, runs `caller` on a thread of its own until it surely waits
  // (it logs after its first second), stops the host, and tells whether the caller then stopped
  // waiting; the I/O thread runs what is queued before the stop ends.
  bool stops_waiting_when_the_host_stops(ClientBase& host, const std::function<void()>& caller) {
    Gate busy_until;
    Gate busy;
    host.post([&] {
      busy.open();
      busy_until.wait();
    });
    busy.wait();
    std::promise<void> caller_returned;
    std::thread waiting([&] {
      caller();
      caller_returned.set_value();
    });
    while (log.writer->countContaining(LogLevel::Debug, "[ClientBase] Waiting for `") == 0) {
      std::this_thread::sleep_for(5ms);
    }
    std::thread stopper([&] { host.stop(); });
    const bool returned = caller_returned.get_future().wait_for(30s) == std::future_status::ready;
    busy_until.open();
    waiting.join();
    stopper.join();
    return returned;
  }

  ScopedCapturedLog log;
  SimStopEvents stop_events;
  SimThreadPriority priority;
};

TEST_F(ClientBaseTest, InitInstallsTheNoticesAndTheCommandLineAddressBeforeItReturns) {
  velquor_webservice_on_alert_received = nullptr;
  velquor_webservice_on_authentication_expired = nullptr;
  velquor_webservice_on_password_expired = nullptr;
  auto host = started_host({.ws = "127.0.0.1:8443"});
  EXPECT_EQ(velquor_webservice_on_alert_received, &alert_hook);
  EXPECT_EQ(velquor_webservice_on_authentication_expired, &authentication_hook);
  EXPECT_EQ(velquor_webservice_on_password_expired, &password_hook);
  const auto endpoints = host->api->web_service->get_endpoints_threadsafe();
  ASSERT_EQ(endpoints.size(), 1u);
  EXPECT_EQ(endpoints[0]->host, "127.0.0.1");
  EXPECT_EQ(endpoints[0]->port, 8443);
  host->run_and_wait([] {});
  EXPECT_EQ(priority.raise_calls.load(), 1) << "raised before the thread runs any work";
  host->stop();
}

TEST_F(ClientBaseTest, InitWithoutSharedOwnerFailsBeforeAnythingIsCreated) {
  ClientBase host(stop_events, priority);
  EXPECT_THROW(host.init({}), std::bad_weak_ptr);
  EXPECT_EQ(stop_events.created.load(), 0);
}

TEST_F(ClientBaseTest, InitFailsWhenNoStopEventCanBeMade) {
  stop_events.refuse = true;
  auto host = make_host();
  EXPECT_FALSE(host->init({}));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[ClientBase] Cannot create stop event"));
  host->stop();
  EXPECT_FALSE(log.writer->contains(LogLevel::Debug, "[ClientBase] Join"));
}

TEST_F(ClientBaseTest, RefusedPriorityIsLoggedAndTheHostRunsAnyway) {
  priority.refuse = true;
  auto host = started_host();
  bool ran = false;
  host->run_and_wait([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info, "[ClientBase] The I/O thread keeps its priority: refused by simulation"));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "priority"), 0u)
      << "a refused raise is a fact of the system, not an error";
  host->stop();
}

TEST_F(ClientBaseTest, PostAndRunAndWaitRunOnTheIoThreadFromAnyCaller) {
  auto host = started_host();
  std::thread::id io_thread;
  host->run_and_wait([&] { io_thread = std::this_thread::get_id(); });
  ASSERT_NE(io_thread, std::this_thread::get_id());

  struct Caller {
    const char* name;
    bool from_worker;
  };
  for (const Caller& caller : {Caller{"GUI thread", false}, Caller{"worker", true}}) {
    SCOPED_TRACE(caller.name);
    std::promise<std::thread::id> posted_on;
    std::thread::id waited_on;
    auto calls = [&] {
      host->post([&] { posted_on.set_value(std::this_thread::get_id()); });
      host->run_and_wait([&] { waited_on = std::this_thread::get_id(); });
    };
    if (caller.from_worker) {
      std::thread(calls).join();
    } else {
      calls();
    }
    EXPECT_EQ(waited_on, io_thread) << "run_and_wait returns after its task ran";
    EXPECT_EQ(posted_on.get_future().get(), io_thread);
  }
  host->stop();
}

TEST_F(ClientBaseTest, PostNeverRunsItsHandlerInlineOnTheIoThread) {
  auto host = started_host();
  std::vector<int> order;
  host->run_and_wait([&] {
    host->post([&] { order.push_back(2); });
    order.push_back(1);
  });
  host->run_and_wait([] {});
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  host->stop();
}

TEST_F(ClientBaseTest, RunAndWaitOnTheIoThreadFailsAtOnce) {
  auto host = started_host();
  std::string failure;
  host->run_and_wait([&] {
    try {
      host->run_and_wait([] {});
    } catch (const std::logic_error& error) {
      failure = error.what();
    }
  });
  EXPECT_NE(failure.find("called on the I/O thread"), std::string::npos) << failure;
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "called on the I/O thread"), 1u);
  host->stop();
}

TEST_F(ClientBaseTest, TheTasksExceptionReachesTheCaller) {
  auto host = started_host();
  try {
    host->run_and_wait([] { throw std::runtime_error("task failed"); });
    FAIL() << "the exception must reach the caller";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "task failed");
  }
  host->stop();
}

// The function that threw is released before the thread goes on: what it held (a task's
// outcome) learns that it never came to its end.
TEST_F(ClientBaseTest, AHandlerThatThrowsIsLoggedAndTheThreadGoesOn) {
  auto host = started_host();
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  host->post([held = std::move(held)] { throw std::runtime_error("handler failed"); });
  bool later_ran = false;
  bool released_before = false;
  host->run_and_wait([&] {
    released_before = watch.expired();
    later_ran = true;
  });
  EXPECT_TRUE(later_ran);
  EXPECT_TRUE(released_before);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[ClientBase] Exception in I/O-thread: handler failed"));
  host->stop();
}

TEST_F(ClientBaseTest, StopStopsTheLibraryThenJoins) {
  auto host = started_host();
  host->stop();
  std::vector<std::string> lines;
  for (const auto& [level, text] : log.writer->lines) {
    if (level == LogLevel::Debug) lines.push_back(text);
  }
  const std::vector<std::string> expected = {
      "[ClientBase] libvelquor stop", "[Proxy] I/O-thread finished", "Leave libvelquor thread"};
  std::vector<std::string> seen;
  for (const auto& line : lines) {
    if (std::find(expected.begin(), expected.end(), line) != expected.end()) seen.push_back(line);
  }
  // The thread's lines, in order, all written before stop returned.
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[ClientBase] Join"), 1u);
  EXPECT_TRUE(host->io_context->stopped());

  host->stop();
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[ClientBase] Join"), 1u)
      << "a second stop neither logs nor joins";
}

TEST_F(ClientBaseTest, StopBeforeInitOnlyMarksTheHostStopping) {
  auto host = make_host();
  host->stop();
  EXPECT_TRUE(host->is_stopping());
  EXPECT_FALSE(log.writer->contains(LogLevel::Debug, "[ClientBase] Join"));
}

TEST_F(ClientBaseTest, AfterStopNothingRunsAndNothingWaits) {
  auto host = started_host();
  host->stop();
  bool ran = false;
  host->post([&] { ran = true; });
  host->run_and_wait([&] { ran = true; });
  std::thread([&] { host->run_and_wait([&] { ran = true; }); }).join();
  host->io_context->restart();
  host->io_context->poll();
  EXPECT_FALSE(ran) << "work offered to a stopped host is dropped, not queued";
}

TEST_F(ClientBaseTest, AWaitingCallerReturnsWhenTheHostStopsAndItsTaskWritesNowhere) {
  auto host = started_host();
  // The task owns what it writes: the caller may be gone when it finally runs.
  auto written = std::make_shared<std::atomic<bool>>(false);
  EXPECT_TRUE(stops_waiting_when_the_host_stops(
      *host, [&] { host->run_and_wait([written] { *written = true; }); }));
  EXPECT_TRUE(*written) << "queued work still ran before the thread ended";
}

TEST_F(ClientBaseTest, AskGivesTheReadsValueOrItsException) {
  auto host = started_host();
  for (const bool from_worker : {false, true}) {
    SCOPED_TRACE(from_worker ? "worker" : "GUI thread");
    std::optional<std::thread::id> read_on;
    std::optional<std::unique_ptr<int>> moved;
    auto calls = [&] {
      read_on = host->ask([] { return std::this_thread::get_id(); });
      // A value that can only be moved, from a read that can only be moved.
      moved = host->ask([held = std::make_unique<int>(7)]() mutable { return std::move(held); });
    };
    if (from_worker) {
      std::thread(calls).join();
    } else {
      calls();
    }
    ASSERT_TRUE(read_on && moved && *moved);
    EXPECT_NE(*read_on, std::this_thread::get_id());
    EXPECT_EQ(**moved, 7);
  }
  EXPECT_THROW(host->ask([]() -> int { throw std::runtime_error("read failed"); }),
               std::runtime_error);
  host->stop();
  bool ran = false;
  EXPECT_EQ(host->ask([&ran] { return ran = true; }), std::nullopt)
      << "a stopped host reads nothing";
  EXPECT_FALSE(ran);
}

TEST_F(ClientBaseTest, AnAskerThatStopsWaitingGetsNothingAndTheLateReadKeepsItsAnswer) {
  auto host = started_host();
  // The read's value is a large one written after the asker returned: it must land in state
  // the read owns, never in the asker's finished frame.
  auto late_read = std::make_shared<std::atomic<bool>>(false);
  std::optional<std::vector<int>> answer{std::vector<int>{}};
  EXPECT_TRUE(stops_waiting_when_the_host_stops(*host, [&] {
    answer = host->ask([late_read] {
      *late_read = true;
      return std::vector<int>(4096, 1);
    });
  }));
  EXPECT_EQ(answer, std::nullopt) << "the read had not run when the asker stopped waiting";
  EXPECT_TRUE(*late_read) << "queued work still ran before the thread ended";
}

TEST_F(ClientBaseTest, ALongTaskIsLoggedOnceASecondWithItsTypeName) {
  auto host = started_host();
  auto waits = [&] {
    return log.writer->countContaining(LogLevel::Debug, "[ClientBase] Waiting for `");
  };
  // The task ends as soon as the caller has logged two waits: no fixed durations.
  struct SlowTask {
    std::function<std::size_t()> waits;
    void operator()() const {
      while (waits() < 2) std::this_thread::sleep_for(5ms);
    }
  };
  host->run_and_wait(SlowTask{waits});
  EXPECT_EQ(waits(), 2u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "SlowTask"), 2u);
  host->stop();
}

}  // namespace
