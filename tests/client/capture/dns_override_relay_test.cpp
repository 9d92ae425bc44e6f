// The relay of the DNS override against a server on the loopback: only the server's answer to the
// query reaches the asker, once; nothing is answered after a stop, and the relay starts again
// after it; the queries under way at once are bounded.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "client/capture/dns_override_relay.h"
#include "tests/support/dns_messages.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

// What the relay handed on.
struct Answers {
  std::mutex mutex;
  std::vector<std::vector<std::uint8_t>> got;
  DnsOverrideRelay::Answered take() {
    return [this](std::vector<std::uint8_t> answer) {
      std::lock_guard lock(mutex);
      got.push_back(std::move(answer));
    };
  }
  std::size_t count() {
    std::lock_guard lock(mutex);
    return got.size();
  }
  // A guard against hangs, not a timing check.
  bool wait_for(std::size_t n) {
    const auto give_up = std::chrono::steady_clock::now() + 30s;
    while (count() < n && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(2ms);
    }
    return count() >= n;
  }
};

class DnsOverrideRelayTest : public ::testing::Test {
 protected:
  // The next query the server got, and where from.
  std::vector<std::uint8_t> next_query(asio::ip::udp::endpoint& from) {
    std::vector<std::uint8_t> buffer(2048);
    server.non_blocking(true);
    const auto give_up = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < give_up) {
      boost::system::error_code error;
      const std::size_t n = server.receive_from(asio::buffer(buffer), from, 0, error);
      if (!error) {
        buffer.resize(n);
        return buffer;
      }
      std::this_thread::sleep_for(2ms);
    }
    return {};
  }
  void answer(const asio::ip::udp::endpoint& to, const testdns::Message& message) {
    server.send_to(asio::buffer(testdns::build(message)), to);
  }

  asio::io_context context;
  asio::ip::udp::socket server{context, {asio::ip::address_v4::loopback(), 0}};
  DnsOverrideRelay relay;
  Answers answers;
};

TEST_F(DnsOverrideRelayTest, OnlyTheServersAnswerToTheQueryReachesTheAsker) {
  const auto query = testdns::build(testdns::query("game.example.com", 1, 0x4242));
  ASSERT_TRUE(relay.relay(server.local_endpoint(), query, answers.take()));
  asio::ip::udp::endpoint from;
  EXPECT_EQ(next_query(from), query);
  // Another query, and an answer under another id, are not the answer.
  answer(from, testdns::query("game.example.com", 1, 0x4242));
  answer(from, testdns::response("game.example.com", {testdns::a("45.10.20.99")}, 1, 0x4343));
  answer(from, testdns::response("game.example.com", {testdns::a("45.10.20.31")}, 1, 0x4242));
  ASSERT_TRUE(answers.wait_for(1));
  EXPECT_EQ(testdns::answer_addresses(answers.got.front()),
            std::vector<std::string>{"45.10.20.31"});
  // A second query goes from another socket of the relay's.
  ASSERT_TRUE(relay.relay(server.local_endpoint(), query, answers.take()));
  asio::ip::udp::endpoint again;
  EXPECT_EQ(next_query(again), query);
  EXPECT_NE(again.port(), from.port());
  answer(again, testdns::response("game.example.com", {testdns::a("45.10.20.32")}, 1, 0x4242));
  ASSERT_TRUE(answers.wait_for(2));
  EXPECT_EQ(answers.count(), 2u);
}

TEST_F(DnsOverrideRelayTest, NothingIsAnsweredAfterAStopAndALaterQueryStartsItAgain) {
  const auto query = testdns::build(testdns::query("game.example.com", 1, 0x0101));
  ASSERT_TRUE(relay.relay(server.local_endpoint(), query, answers.take()));
  asio::ip::udp::endpoint from;
  ASSERT_EQ(next_query(from), query);
  relay.stop();
  answer(from, testdns::response("game.example.com", {testdns::a("45.10.20.31")}, 1, 0x0101));

  ASSERT_TRUE(relay.relay(server.local_endpoint(), query, answers.take()));
  asio::ip::udp::endpoint again;
  ASSERT_EQ(next_query(again), query);
  answer(again, testdns::response("game.example.com", {testdns::a("45.10.20.32")}, 1, 0x0101));
  ASSERT_TRUE(answers.wait_for(1));
  // Only the query asked after the stop was answered.
  relay.stop();
  ASSERT_EQ(answers.count(), 1u);
  EXPECT_EQ(testdns::answer_addresses(answers.got.front()),
            std::vector<std::string>{"45.10.20.32"});
}

TEST_F(DnsOverrideRelayTest, QueriesBeyondTheBoundAreNotSentUntilThoseUnderWayGo) {
  const auto query = testdns::build(testdns::query("game.example.com"));
  for (std::size_t i = 0; i < DnsOverrideRelay::kMaxQueries; ++i) {
    ASSERT_TRUE(relay.relay(server.local_endpoint(), query, answers.take())) << i;
  }
  EXPECT_FALSE(relay.relay(server.local_endpoint(), query, answers.take()));
  relay.stop();
  EXPECT_TRUE(relay.relay(server.local_endpoint(), query, answers.take()));
}

}  // namespace
