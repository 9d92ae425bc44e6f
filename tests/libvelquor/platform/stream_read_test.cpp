#include "libvelquor/platform/stream_read.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/asio/write.hpp>

namespace libvelquor {
namespace {

using boost::asio::ip::tcp;

// A connected pair of loopback TCP sockets; the reads under test are the receiver's, each as the
// library makes it (async_read_stream) with its receives counted: a receive is one system call.
class StreamReadTest : public ::testing::Test {
 protected:
  struct Outcome {
    boost::system::error_code error;
    std::string bytes;
  };

  StreamReadTest() {
    tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    receiver.connect(acceptor.local_endpoint());
    acceptor.accept(sender);
    hinted = enable_stream_queue_hint(receiver.native_handle());
  }

  void send(const std::string& text) { boost::asio::write(sender, boost::asio::buffer(text)); }

  // Sends a reset instead of an end of stream.
  void reset_sender() {
    sender.set_option(boost::asio::socket_base::linger(true, 0));
    sender.close();
  }

  // Starts a read with room for `room` bytes; its outcome lands in `outcome`.
  void start_read(std::size_t room) {
    buffer.assign(room, 0);
    outcome.reset();
    async_take_when_readable(
        receiver,
        [this](boost::system::error_code& error) {
          ++receives;
          return receive_stream(receiver.native_handle(), buffer.data(), buffer.size(), error);
        },
        [this](const boost::system::error_code& error, std::size_t count) {
          outcome = Outcome{error, std::string(buffer.begin(), buffer.begin() + count)};
        });
  }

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

  // Lets the kernel and the reactor see what was sent, with no read waiting.
  void settle() {
    for (int i = 0; i < 5; ++i) {
      io.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  boost::asio::io_context io;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work =
      boost::asio::make_work_guard(io);
  tcp::socket receiver{io};
  tcp::socket sender{io};
  bool hinted = false;
  std::vector<uint8_t> buffer;
  std::optional<Outcome> outcome;
  int receives = 0;
};

TEST_F(StreamReadTest, ADrainedReadIsFollowedByAWaitThatTriesNoReceive) {
#if !defined(VELQUOR_READS_IN_REACTOR)
  GTEST_SKIP() << "this Boost release reads after async_wait, which waits before every receive";
#endif
  if (!hinted) GTEST_SKIP() << "this kernel does not say what a receive left queued";
  send("ab");
  settle();
  start_read(64);
  EXPECT_EQ(finish_read().bytes, "ab");
  EXPECT_EQ(receives, 1);

  // Drained, though the read had room left and though a read exactly fills its room: the next
  // one waits for the sender's next bytes without trying to receive.
  for (const std::string& text : {std::string("c"), std::string(64, 'x')}) {
    SCOPED_TRACE(text.size());
    const int before = receives;
    start_read(text.size());
    io.poll();
    EXPECT_EQ(receives, before);
    EXPECT_FALSE(outcome.has_value());
    send(text);
    EXPECT_EQ(finish_read().bytes, text);
    EXPECT_EQ(receives, before + 1);
  }
}

// A read that filled its room, with more queued behind it: the next read takes the rest at once,
// and one that left the socket empty waits; what comes while no read waits is taken by the next.
TEST_F(StreamReadTest, WhatIsLeftOrComesLaterIsTakenWithoutAStall) {
  send("123456789");
  settle();
  start_read(4);
  EXPECT_EQ(finish_read().bytes, "1234");
  start_read(4);
  EXPECT_EQ(finish_read().bytes, "5678");
  start_read(4);
  EXPECT_EQ(finish_read().bytes, "9");
  if (hinted) EXPECT_EQ(receives, 3);  // none that found nothing

  send("later");  // while no read waits
  settle();
  start_read(64);
  EXPECT_EQ(finish_read().bytes, "later");
}

// What ends the stream is seen by the read after the last data, whether it came with the data
// (the kernel says the end is queued, so that read does not wait) or while a read waits.
TEST_F(StreamReadTest, TheEndOrAResetOfTheStreamReachesTheRead) {
  struct Case {
    const char* name;
    bool with_data;  // sent right behind the data, before the data is read
    bool reset;
    boost::system::error_code error;
  };
  const Case cases[] = {
      {"end behind the data", true, false, boost::asio::error::eof},
      {"end during a wait", false, false, boost::asio::error::eof},
      {"reset during a wait", false, true, boost::asio::error::connection_reset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    receiver = tcp::socket(io);
    sender = tcp::socket(io);
    {
      tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
      receiver.connect(acceptor.local_endpoint());
      acceptor.accept(sender);
    }
    hinted = enable_stream_queue_hint(receiver.native_handle());
    const auto end = [&] {
      if (c.reset) {
        reset_sender();
      } else {
        sender.shutdown(tcp::socket::shutdown_send);
      }
    };
    send("data");
    if (c.with_data) end();
    settle();
    start_read(64);
    EXPECT_EQ(finish_read().bytes, "data");
    start_read(64);
    io.poll();
    if (!c.with_data) {
      EXPECT_FALSE(outcome.has_value());
      end();
    }
    EXPECT_EQ(finish_read().error, c.error);
  }
}

TEST_F(StreamReadTest, ClosingTheSocketAbortsAWaitingReadWithoutAReceive) {
  start_read(64);
  io.poll();
  const int before = receives;
  receiver.close();
  EXPECT_EQ(finish_read().error, boost::asio::error::operation_aborted);
  EXPECT_EQ(receives, before);
}

TEST(StreamRead, APendingReadOfADestroyedContextReleasesItsHandlerUncalled) {
  auto alive = std::make_shared<int>(0);
  bool called = false;
  {
    boost::asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    tcp::socket socket(io);
    socket.connect(acceptor.local_endpoint());
    tcp::socket peer = acceptor.accept();
    std::vector<uint8_t> room(16);
    async_read_stream(
        socket, boost::asio::buffer(room),
        [keep = alive, &called](const boost::system::error_code&, std::size_t) { called = true; });
    io.poll();
    EXPECT_EQ(alive.use_count(), 2);
  }
  EXPECT_EQ(alive.use_count(), 1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace libvelquor
