// The testbed's game server, as games and the final server reach it: bursts of datagrams from
// several senders, each answered to its own sender, and a TCP session echoing a large block.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/support/test_sockets.h"

namespace {

namespace asio = boost::asio;
namespace json = boost::json;

class TestbedGameServerTest : public velquor_test::SharedTestbedTest {
 protected:
  static json::object state() {
    const auto answer = testbed_->request("GET", "/testbed/game-server");
    EXPECT_EQ(answer.status, 200) << answer.body;
    return json::parse(answer.body).as_object();
  }
  static uint64_t number(const json::object& object, const char* key) {
    const json::value* value = object.if_contains(key);
    return value != nullptr ? json::value_to<uint64_t>(*value) : 0;
  }
  static asio::ip::address address() {
    return asio::ip::make_address(std::string(state().at("address").as_string()));
  }
};

// Datagram `index` of sender `sender`: its own bytes, `size` long.
std::vector<uint8_t> datagram(int sender, int index, std::size_t size) {
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<uint8_t>(sender * 31 + index * 7 + static_cast<int>(i));
  }
  return bytes;
}

// Each round, two senders send a burst before reading: the server takes several datagrams of
// both at a time and its answers leave together, runs of equal-sized ones to one sender among
// them (which may go as one segmented send, its last datagram shorter). Every sender must get back
// exactly its own datagrams, in order, whole.
TEST_F(TestbedGameServerTest, AnswersEverySendersBurstToItInOrderAndCountsBySender) {
  const json::object before = state();
  const asio::ip::udp::endpoint server(address(), static_cast<uint16_t>(number(before, "udp")));
  asio::io_context io;
  std::vector<asio::ip::udp::socket> senders;
  for (int i = 0; i < 2; ++i) {
    senders.emplace_back(io, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    velquor_test::limit_socket(senders.back().native_handle(), 5);
  }
  // Sizes of one burst: a run of equal game-sized datagrams, a tiny one, a large one, the largest.
  struct Round {
    std::vector<std::size_t> sizes;
  };
  const std::vector<Round> rounds = {
      {{1200, 1200, 1200, 1200, 1200, 1200, 1200, 1000, 1, 128, 9000}},
      {{128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128}},
      {{65507}},
  };
  std::vector<uint64_t> sent(senders.size(), 0);
  uint64_t bytes = 0;
  int index = 0;
  for (const Round& round : rounds) {
    SCOPED_TRACE("round of " + std::to_string(round.sizes.size()));
    const int first = index;
    // One sender's whole burst after the other's: the server's queue holds runs to one sender.
    for (std::size_t s = 0; s < senders.size(); ++s) {
      for (std::size_t i = 0; i < round.sizes.size(); ++i) {
        const std::size_t size = round.sizes[i];
        const int number = first + static_cast<int>(i);
        senders[s].send_to(asio::buffer(datagram(static_cast<int>(s), number, size)), server);
        ++sent[s];
        bytes += size;
      }
    }
    index += static_cast<int>(round.sizes.size());
    std::vector<uint8_t> buffer(65536);
    for (std::size_t s = 0; s < senders.size(); ++s) {
      for (int i = first; i < index; ++i) {
        asio::ip::udp::endpoint from;
        boost::system::error_code error;
        const std::size_t size = senders[s].receive_from(asio::buffer(buffer), from, 0, error);
        ASSERT_FALSE(error) << "sender " << s << ", datagram " << i << ": " << error.message();
        EXPECT_EQ(from, server);
        const std::vector<uint8_t> got(buffer.begin(), buffer.begin() + size);
        const std::vector<uint8_t> expected =
            datagram(static_cast<int>(s), i, round.sizes[i - first]);
        EXPECT_TRUE(got == expected) << "sender " << s << ", datagram " << i << ": " << got.size()
                                     << " bytes, " << expected.size() << " sent";
      }
    }
  }

  const json::object after = state();
  EXPECT_EQ(number(after, "udp_datagrams") - number(before, "udp_datagrams"), sent[0] + sent[1]);
  EXPECT_EQ(number(after, "udp_bytes") - number(before, "udp_bytes"), bytes);
  const json::object& by_sender = after.at("udp_senders").as_object();
  for (std::size_t s = 0; s < senders.size(); ++s) {
    const std::string key = "127.0.0.1:" + std::to_string(senders[s].local_endpoint().port());
    ASSERT_TRUE(by_sender.contains(key)) << key << " in " << json::serialize(by_sender);
    EXPECT_EQ(json::value_to<uint64_t>(by_sender.at(key)), sent[s]) << key;
  }
}

// A block far larger than one read of the server comes back whole and in order while it is still
// being written; the session counts while open and not once the client has gone.
TEST_F(TestbedGameServerTest, EchoesALargeBlockOverTcpAndCountsTheSession) {
  const json::object before = state();
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({address(), static_cast<uint16_t>(number(before, "tcp"))});
  velquor_test::limit_socket(socket.native_handle(), 10);
  std::vector<uint8_t> block(3 << 20);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 13 + i / 997);
  boost::system::error_code write_error;
  std::thread writer([&] { asio::write(socket, asio::buffer(block), write_error); });
  std::vector<uint8_t> echoed(block.size());
  boost::system::error_code read_error;
  asio::read(socket, asio::buffer(echoed), read_error);
  writer.join();
  ASSERT_FALSE(write_error) << write_error.message();
  ASSERT_FALSE(read_error) << read_error.message();
  EXPECT_TRUE(echoed == block);

  const json::object open = state();
  EXPECT_EQ(number(open, "tcp_bytes") - number(before, "tcp_bytes"), block.size());
  EXPECT_EQ(number(open, "tcp_sessions") - number(before, "tcp_sessions"), 1u);
  EXPECT_EQ(number(open, "tcp_open"), number(before, "tcp_open") + 1);

  socket.close();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (number(state(), "tcp_open") != number(before, "tcp_open") &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(number(state(), "tcp_open"), number(before, "tcp_open"));
}

}  // namespace
