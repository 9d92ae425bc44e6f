// The program's calls on a message bus that may hang (a system bus whose daemon stops answering):
// the flush of systemd-resolved's cache, which waits on the thread that asks, ends at once when
// the program's end calls it off.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "client/platform/linux/resolved_dns_cache.h"
#include "tests/client/platform/private_bus.h"

namespace {

class BusWaitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    address = bus.start();
    if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
    client = QDBusConnection::connectToBus(address, QStringLiteral("bus-waits-client"));
    ASSERT_TRUE(client.isConnected());
  }
  void TearDown() override {
    bus.resume();
    QDBusConnection::disconnectFromBus(QStringLiteral("bus-waits-client"));
  }

  PrivateBus bus;
  QString address;
  QDBusConnection client{QStringLiteral("none")};
};

// The program's end calls off a flush of resolved's cache that waits for a bus that hangs.
TEST_F(BusWaitsTest, TheProgramsEndCallsOffAFlushThatWaitsForTheBus) {
  ResolvedDnsCache cache(client);
  bus.pause();
  std::atomic<bool> asking{false};
  std::optional<DnsCache::FlushResult> result;
  std::thread flush([&] {
    asking = true;
    result = cache.flush();
  });
  while (!asking) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  cache.call_off_waits();
  flush.join();
  // Not the bus's answer past the time limit (no answer: resolved taken for absent).
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->outcome, DnsCache::Outcome::failed);
  EXPECT_EQ(result->detail, "the program ends");
  EXPECT_EQ(cache.flush().outcome, DnsCache::Outcome::failed) << "a later flush asked the bus";
}

}  // namespace
