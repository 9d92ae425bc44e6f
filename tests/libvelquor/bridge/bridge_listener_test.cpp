// The testbed's loopback bridge answering pings written and read with the library's codec.
#include "tools/testbed/bridge/bridge_listener.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include "libvelquor/base/buffer.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "tests/libvelquor/bridge/bridge_test_util.h"

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using namespace libvelquor;
using namespace libvelquor::proxy_protocol;
using bridge_test::Bytes;
using bridge_test::hex;
using bridge_test::to_hex;

// The listener is built on the same io_context as the tests' own sockets, so both ends of an
// exchange share one thread. Handlers run only while a test drives that context, which is why a
// helper that waits for a reply has to keep running it.
class BridgeListenerTest : public ::testing::Test {
 protected:
  void SetUp() override { listener.start(); }
  void TearDown() override { listener.stop(); }

  // Drives the io_context until `done` or a generous limit (a hang must not stall the suite).
  template <typename Done>
  void run_until(Done done, std::chrono::milliseconds wait = std::chrono::seconds(10)) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    // The condition is checked between slices of 10 ms, so the wait can overrun its limit by about
    // one slice.
    while (!done() && std::chrono::steady_clock::now() < limit) {
      io.run_for(std::chrono::milliseconds(10));
      // An io_context that ran out of work stays stopped, and every later run_for would return at
      // once without calling a handler. The restart makes the next slice effective.
      io.restart();
    }
  }

  // Sends `request` on a fresh TCP connection and returns what one read brings back.
  Bytes tcp_exchange(const Bytes& request) {
    tcp::socket socket(io);
    // The blocking connect and write need no running io_context: the system completes them against
    // the listening socket, and the listener sees the data once run_until starts.
    socket.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), listener.tcp_port()));
    asio::write(socket, asio::buffer(request));
    std::array<uint8_t, 64> reply{};
    std::size_t received = 0;
    bool finished = false;
    // One read is enough for an eight-byte pong. The error is not looked at because a failed read
    // reports zero bytes, which gives an empty result.
    socket.async_read_some(asio::buffer(reply), [&](boost::system::error_code, std::size_t n) {
      received = n;
      finished = true;
    });
    run_until([&] { return finished; });
    return Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(received));
  }

  Bytes udp_exchange(const Bytes& request, std::chrono::milliseconds wait) {
    // Port 0 lets the system pick a free local port, to which the answer is then addressed.
    udp::socket socket(io, udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    socket.send_to(asio::buffer(request),
                   udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), listener.udp_port()));
    std::array<uint8_t, 24> reply{};
    std::size_t received = 0;
    bool finished = false;
    socket.async_receive(asio::buffer(reply), [&](boost::system::error_code error, std::size_t n) {
      if (!error) received = n;
      finished = true;
    });
    const auto limit = std::chrono::steady_clock::now() + wait;
    while (!finished && std::chrono::steady_clock::now() < limit) {
      io.run_for(std::chrono::milliseconds(10));
      io.restart();
    }
    // When no answer came, the receive is still pending and its handler refers to local variables
    // of this function. Closing the socket cancels it, and the run_until below lets the handler
    // finish before those variables go away.
    socket.close();
    run_until([&] { return finished; });
    return Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(received));
  }

  // Declared before the listener that refers to it, so that it is also destroyed after it.
  asio::io_context io;
  velquor_testbed::BridgeListener listener{io};
};

// Both writers append to the same borrowed 24-byte buffer, which starts empty. The result is a
// copy of the bytes used, because the memory ends with this function.
Bytes udp_ping(uint32_t number) {
  uint8_t memory[24] = {};
  Buffer buffer = Buffer::borrow(memory, 0, sizeof(memory));
  PacketWriter(buffer).add_uint_field(field_id::message_id, message_code::ping);
  PacketWriter(buffer).add_uint_field(field_id::ping_number, number);
  return Bytes(buffer.data(), buffer.data() + buffer.size());
}

TEST_F(BridgeListenerTest, TcpPingGetsEightBytePong) {
  EXPECT_EQ(to_hex(tcp_exchange(hex("01 04 00 00 05 01 01 01"))), "01 04 00 00 05 01 01 02");
  EXPECT_EQ(listener.tcp_pings(), 1u);
}

TEST_F(BridgeListenerTest, TcpStreamCutAndJoined) {
  tcp::socket socket(io);
  socket.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), listener.tcp_port()));
  const Bytes ping = hex("01 04 00 00 05 01 01 01");
  // Half a ping, then its rest together with a second whole ping.
  asio::write(socket, asio::buffer(ping.data(), 3));
  // The condition is never true, so this simply runs the listener for 50 ms. It can read the three
  // bytes on their own before the other 5 + 8 = 13 arrive.
  run_until([&] { return false; }, std::chrono::milliseconds(50));
  Bytes rest(ping.begin() + 3, ping.end());
  rest.insert(rest.end(), ping.begin(), ping.end());
  asio::write(socket, asio::buffer(rest));

  Bytes received;
  std::array<uint8_t, 64> chunk{};
  // The function refers to itself to start the next read, so it must stay in scope while reads
  // complete. It stops at 16 bytes, two pongs of eight, or at an error, after which the comparison
  // below fails.
  std::function<void()> read_more = [&] {
    socket.async_read_some(asio::buffer(chunk),
                           [&](boost::system::error_code error, std::size_t n) {
                             received.insert(received.end(), chunk.begin(),
                                             chunk.begin() + static_cast<std::ptrdiff_t>(n));
                             if (!error && received.size() < 16) read_more();
                           });
  };
  read_more();
  run_until([&] { return received.size() >= 16; });
  EXPECT_EQ(to_hex(received), "01 04 00 00 05 01 01 02 01 04 00 00 05 01 01 02");
  EXPECT_EQ(listener.tcp_pings(), 2u);
}

// The four bytes of the number all differ, so a swapped byte order would show in the echo.
TEST_F(BridgeListenerTest, UdpPingEchoesNumber) {
  const Bytes pong = udp_exchange(udp_ping(0x01020304), std::chrono::seconds(10));
  const BufferView view(pong.data(), pong.size());
  EXPECT_EQ(read_u32(find_packet_field(view, field_id::message_id)), message_code::pong);
  EXPECT_EQ(read_u32(find_packet_field(view, field_id::ping_number)), 0x01020304u);
  EXPECT_EQ(listener.udp_pings(), 1u);
}

// The count proves that the ping arrived, so the empty reply comes from silence and not from a
// lost datagram.
TEST_F(BridgeListenerTest, SilentListenerCountsButDoesNotAnswer) {
  listener.set_silent(true);
  EXPECT_TRUE(udp_exchange(udp_ping(1), std::chrono::milliseconds(200)).empty());
  EXPECT_EQ(listener.udp_pings(), 1u);
}

// These are the bytes of the TCP pong expected above, sent here as a datagram: they are counted as
// rejected and not as a ping.
TEST_F(BridgeListenerTest, MalformedDatagramGetsNoAnswer) {
  EXPECT_TRUE(udp_exchange(hex("01 04 00 00 05 01 01 02"), std::chrono::milliseconds(200)).empty());
  EXPECT_EQ(listener.rejected(), 1u);
}

}  // namespace
