#include "libvelquor/platform/datagram_batch_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "tests/libvelquor/platform/reactor_read_fixture.h"

namespace libvelquor {
namespace {

using boost::asio::ip::udp;

// A connected pair of loopback sockets; the reads under test are the receiver's. Each read counts
// the calls of its `take`: a call is one receive system call.
struct DatagramsRead {
  boost::system::error_code error;
  std::vector<std::string> datagrams;
};

class DatagramBatchReaderTest : public ReactorReadTest<DatagramsRead> {
 protected:
  DatagramBatchReaderTest() {
    sender.connect(receiver.local_endpoint());
    receiver.connect(sender.local_endpoint());
  }

  void send(const std::string& text) { sender.send(boost::asio::buffer(text)); }

  // Starts a read into `slots` buffers; its outcome lands in `outcome`.
  void start_read(std::size_t slots) {
    buffers.assign(slots, std::vector<uint8_t>(64));
    incoming.clear();
    for (auto& buffer : buffers) incoming.push_back({buffer.data(), buffer.size(), 0});
    outcome.reset();
    async_take_datagrams(
        receiver,
        [this](boost::system::error_code& error) {
          ++takes;
          const std::size_t count = receive_datagrams(receiver.native_handle(), incoming, error);
          return DatagramsTaken{count, count < incoming.size()};
        },
        [this](const boost::system::error_code& error, std::size_t count) {
          DatagramsRead done{error, {}};
          for (std::size_t i = 0; i < count; ++i) {
            done.datagrams.emplace_back(reinterpret_cast<const char*>(incoming[i].data),
                                        incoming[i].size);
          }
          outcome = std::move(done);
        });
  }

  udp::socket receiver{io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
  udp::socket sender{io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
  std::vector<std::vector<uint8_t>> buffers;
  std::vector<IncomingDatagram> incoming;
};

using ReadTexts = std::vector<std::string>;

TEST_F(DatagramBatchReaderTest, ADrainedReadIsFollowedByAWaitThatTriesNoReceive) {
#if !defined(VELQUOR_READS_IN_REACTOR)
  GTEST_SKIP() << "this Boost release reads after async_wait, which waits before every receive";
#endif
  start_read(4);
  io.poll();
  EXPECT_EQ(takes, 1);  // tried once at the start: nothing queued yet
  send("a");
  send("b");
  EXPECT_EQ(finish_read().datagrams, (ReadTexts{"a", "b"}));
  EXPECT_EQ(takes, 2);

  // Drained: the next read waits for the socket's next datagram without trying to receive.
  start_read(4);
  io.poll();
  EXPECT_EQ(takes, 2);
  EXPECT_FALSE(outcome.has_value());
  send("c");
  EXPECT_EQ(finish_read().datagrams, (ReadTexts{"c"}));
  EXPECT_EQ(takes, 3);
}

TEST_F(DatagramBatchReaderTest, AReadThatFilledEverySlotIsFollowedByOneThatTakesTheRestAtOnce) {
  for (const char* text : {"1", "2", "3", "4", "5"}) send(text);
  start_read(2);
  EXPECT_EQ(finish_read().datagrams, (ReadTexts{"1", "2"}));
  start_read(2);
  EXPECT_EQ(finish_read().datagrams, (ReadTexts{"3", "4"}));
  start_read(2);
  EXPECT_EQ(finish_read().datagrams, (ReadTexts{"5"}));
  EXPECT_EQ(takes, 3);  // one receive per read, none that found nothing
}

TEST_F(DatagramBatchReaderTest, DatagramsThatArriveWhileNoReadIsWaitingAreTakenByTheNextRead) {
  send("a");
  start_read(4);
  EXPECT_EQ(finish_read().datagrams, (ReadTexts{"a"}));
  // The socket becomes readable while no read waits, and the I/O context sees it so.
  send("b");
  send("c");
  for (int i = 0; i < 5; ++i) io.poll();
  start_read(4);
  EXPECT_EQ(finish_read().datagrams, (ReadTexts{"b", "c"}));
}

TEST_F(DatagramBatchReaderTest, ClosingTheSocketAbortsAWaitingReadWithoutAReceive) {
  start_read(4);
  io.poll();
  const int takes_before = takes;
  receiver.close();
  EXPECT_EQ(finish_read().error, boost::asio::error::operation_aborted);
  EXPECT_EQ(takes, takes_before);
}

TEST_F(DatagramBatchReaderTest, AFailedReceiveReachesTheHandler) {
  // A peer without a socket: the ICMP report of the first send fails the next receive.
  udp::socket gone(io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
  const udp::endpoint nowhere = gone.local_endpoint();
  gone.close();
  receiver.connect(nowhere);
  start_read(4);
  receiver.send(boost::asio::buffer(std::string("lost")));
  EXPECT_EQ(finish_read().error, boost::asio::error::connection_refused);
}

TEST(DatagramBatchReader, APendingReadOfADestroyedContextReleasesItsHandlerUncalled) {
  expect_pending_read_released_uncalled(
      [](boost::asio::io_context& io, std::function<void()> done) {
        struct Sockets {
          explicit Sockets(boost::asio::io_context& io)
              : socket(io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)) {}
          udp::socket socket;
          std::array<uint8_t, 16> buffer{};
          std::array<IncomingDatagram, 1> slots{};
        };
        auto sockets = std::make_shared<Sockets>(io);
        sockets->socket.connect(sockets->socket.local_endpoint());
        sockets->slots[0] = IncomingDatagram{sockets->buffer.data(), sockets->buffer.size(), 0};
        async_receive_datagrams(sockets->socket, sockets->slots,
                                [done](const boost::system::error_code&, std::size_t) { done(); });
        return std::shared_ptr<void>(sockets);
      });
}

}  // namespace
}  // namespace libvelquor
