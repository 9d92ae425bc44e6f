#include "client/apps/game_redirector.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <chrono>
#include <thread>

#include "client/dns/domain_name_server.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/support/dns_messages.h"

namespace {

std::uint32_t game_ipv4(const char* text) {
  std::uint32_t value = 0;
  inet_pton(AF_INET, text, &value);
  return value;
}

// A game's DNS exchange as the packet path shows it to the tracker.
void sniff(DomainNameServer& tracker, const std::string& name, const char* address) {
  const ConnectionInfo flow(17, 50000, 53, boost::asio::ip::make_address("192.168.1.10"),
                            boost::asio::ip::make_address("203.0.113.53"));
  const testdns::Bytes query = testdns::build(testdns::query(name));
  tracker.filter_outbound(flow, query);
  testdns::Bytes answer = testdns::build(testdns::response(name, {testdns::a(address)}));
  std::vector<std::uint8_t> built;
  tracker.filter_inbound(flow, answer, built);
}

class GameRedirectorTest : public ::testing::Test {
 protected:
  GameRedirectorTest() {
    DomainNameServer::Options options;
    options.resolver =
        [this](const std::string& name) -> std::optional<boost::asio::ip::address_v4> {
      if (name != "target.example.net" || !target_resolves.load()) return std::nullopt;
      return boost::asio::ip::make_address_v4("192.0.2.50");
    };
    options.pause = [](std::chrono::seconds) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    tracker = std::make_shared<DomainNameServer>(options);
  }
  ~GameRedirectorTest() override { tracker->stop(); }

  bool redirected(GameRedirector& redirector, const char* address, std::uint32_t& out) {
    return redirector.get_redirect_address(game_ipv4(address), out);
  }
  bool eventually_redirected(GameRedirector& redirector, const char* address, std::uint32_t& out) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!redirected(redirector, address, out)) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::atomic<bool> target_resolves{true};
  std::shared_ptr<DomainNameServer> tracker;
};

TEST_F(GameRedirectorTest, RedirectsSniffedSourceAddressesToTheResolvedTarget) {
  target_resolves = false;
  GameRedirector redirector("Game", "*.cdn.example.com", "target.example.net");
  redirector.start(tracker);
  EXPECT_TRUE(redirector.is_started());
  std::uint32_t out = 7;
  // Nothing sniffed yet.
  EXPECT_FALSE(redirected(redirector, "198.51.100.1", out));
  sniff(*tracker, "edge.cdn.example.com", "198.51.100.1");
  // Sniffed, but the target is not resolved yet.
  EXPECT_FALSE(redirected(redirector, "198.51.100.1", out));
  EXPECT_EQ(out, 7u);
  target_resolves = true;
  ASSERT_TRUE(eventually_redirected(redirector, "198.51.100.1", out));
  EXPECT_EQ(out, game_ipv4("192.0.2.50"));
  // Addresses of other names stay.
  EXPECT_FALSE(redirected(redirector, "198.51.100.2", out));
}

TEST_F(GameRedirectorTest, StopKeepsTheRecordsAndASecondStartRegistersNothing) {
  auto names = std::make_shared<FakeDomainNames>();
  GameRedirector redirector("Game", "src.example.com", "target.example.net");
  redirector.start(names);
  redirector.start(names);
  EXPECT_EQ(names->resolved.size(), 1u);
  redirector.stop();
  EXPECT_FALSE(redirector.is_started());
  names->sniffed["src.example.com"]->ipv4.insert(boost::asio::ip::make_address_v4("198.51.100.9"));
  {
    std::lock_guard lock(names->resolved[0]->mutex);
    names->resolved[0]->resolved = domain_name_server::SimpleRecord::Resolved{
        boost::asio::ip::make_address_v4("192.0.2.60"), {}};
  }
  std::uint32_t out = 0;
  // An expired resolution still counts; the records outlive the stop.
  EXPECT_TRUE(redirected(redirector, "198.51.100.9", out));
  EXPECT_EQ(out, game_ipv4("192.0.2.60"));
  redirector.start(names);
  EXPECT_EQ(names->resolved.size(), 2u);
}

TEST_F(GameRedirectorTest, ARefusedSourceNameNeverRedirects) {
  GameRedirector redirector("Game", "a.*.example.com", "target.example.net");
  redirector.start(tracker);
  EXPECT_TRUE(redirector.is_started());
  sniff(*tracker, "a.b.example.com", "198.51.100.1");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::uint32_t out = 0;
  EXPECT_FALSE(redirected(redirector, "198.51.100.1", out));
}

}  // namespace
