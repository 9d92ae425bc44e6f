#pragma once

// What the tests of the reads that run inside the reactor (datagrams and streams) share: an I/O
// context kept running, the outcome of the read in progress, and the count of its receives (a
// receive is one system call).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace libvelquor {

template <typename Outcome>
class ReactorReadTest : public ::testing::Test {
 protected:
  // Runs the I/O context until the read in progress has completed.
  const Outcome& finish_read() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!outcome && std::chrono::steady_clock::now() < deadline) {
      io.run_one_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(outcome.has_value()) << "the read did not complete";
    if (!outcome) outcome.emplace();
    return *outcome;
  }

  boost::asio::io_context io;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work =
      boost::asio::make_work_guard(io);
  std::optional<Outcome> outcome;
  int takes = 0;
};

// A read still waiting when its I/O context is destroyed: its handler is released, never called.
// `start(io, handler)` starts the read on sockets of its own, which the object it returns keeps.
inline void expect_pending_read_released_uncalled(
    const std::function<std::shared_ptr<void>(boost::asio::io_context&, std::function<void()>)>&
        start) {
  auto alive = std::make_shared<int>(0);
  bool called = false;
  {
    boost::asio::io_context io;
    const std::shared_ptr<void> sockets = start(io, [keep = alive, &called] { called = true; });
    io.poll();
    EXPECT_EQ(alive.use_count(), 2);
  }
  EXPECT_EQ(alive.use_count(), 1);
  EXPECT_FALSE(called);
}

}  // namespace libvelquor
