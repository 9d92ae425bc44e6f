#include "libvelquor/platform/stream_read.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/asio/write.hpp>

#include "tests/libvelquor/platform/reactor_read_fixture.h"

namespace libvelquor {
namespace {

using boost::asio::ip::tcp;

// A connected pair of loopback TCP sockets; the reads under test are the receiver's, each as the
// library makes it (async_read_stream) with its receives counted.
struct BytesRead {
  boost::system::error_code error;
  std::string bytes;
};

class StreamReadTest : public ReactorReadTest<BytesRead> {
 protected:
  StreamReadTest() { connect(); }

  // A new connection; the receiver asks for the kernel's word on what each receive left.
  void connect() {
    receiver = tcp::socket(io);
    sender = tcp::socket(io);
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
          ++takes;
          return receive_stream(receiver.native_handle(), buffer.data(), buffer.size(), error);
        },
        [this](const boost::system::error_code& error, std::size_t count) {
          outcome = BytesRead{error, std::string(buffer.begin(), buffer.begin() + count)};
        });
  }

  // Lets the kernel and the reactor see what was sent, with no read waiting.
  void settle() {
    for (int i = 0; i < 5; ++i) {
      io.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  tcp::socket receiver{io};
  tcp::socket sender{io};
  bool hinted = false;
  std::vector<uint8_t> buffer;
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
  EXPECT_EQ(takes, 1);

  // Drained, though the read had room left and though a read exactly fills its room: the next
  // one waits for the sender's next bytes without trying to receive.
  for (const std::string& text : {std::string("c"), std::string(64, 'x')}) {
    SCOPED_TRACE(text.size());
    const int before = takes;
    start_read(text.size());
    io.poll();
    EXPECT_EQ(takes, before);
    EXPECT_FALSE(outcome.has_value());
    send(text);
    EXPECT_EQ(finish_read().bytes, text);
    EXPECT_EQ(takes, before + 1);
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
  if (hinted) EXPECT_EQ(takes, 3);  // none that found nothing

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
    connect();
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
  const int before = takes;
  receiver.close();
  EXPECT_EQ(finish_read().error, boost::asio::error::operation_aborted);
  EXPECT_EQ(takes, before);
}

TEST(StreamRead, APendingReadOfADestroyedContextReleasesItsHandlerUncalled) {
  expect_pending_read_released_uncalled(
      [](boost::asio::io_context& io, std::function<void()> done) {
        struct Sockets {
          explicit Sockets(boost::asio::io_context& io) : socket(io), peer(io) {}
          tcp::socket socket;
          tcp::socket peer;
          std::array<uint8_t, 16> room{};
        };
        auto sockets = std::make_shared<Sockets>(io);
        tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        sockets->socket.connect(acceptor.local_endpoint());
        acceptor.accept(sockets->peer);
        async_read_stream(sockets->socket, boost::asio::buffer(sockets->room),
                          [done](const boost::system::error_code&, std::size_t) { done(); });
        return std::shared_ptr<void>(sockets);
      });
}

}  // namespace
}  // namespace libvelquor
