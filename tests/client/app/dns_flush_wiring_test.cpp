// The system's DNS cache flushes of the program (the login's, and a game's switch-on with DNS
// redirections), over a system bus whose resolved takes the flush and does not answer: the
// window's thread goes on meanwhile, and a switch-on's `then` follows the flush.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "client/app/client_core.h"
#include "client/platform/linux/resolved_dns_cache.h"
#include "tests/client/app/core_fixture.h"
#include "tests/client/platform/private_bus.h"
#include "tests/client/support/window_ticks.h"

namespace {

using namespace core_test;

const QString kResolve = QStringLiteral("org.freedesktop.resolve1");

// systemd-resolved as the test stands in for it: it takes every FlushCaches and answers none
// until released. Any thread asks; it answers on its own connection's thread.
class StalledResolved : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() != QLatin1String("FlushCaches")) return false;
    std::lock_guard lock(mutex_);
    if (released_) {
      connection.send(message.createReply());
    } else {
      held_.push_back(message);
      connection_ = connection;
    }
    ++flushes_;
    return true;
  }
  // Waits until `count` flushes have come; false once `limit` has passed.
  bool wait_for_flushes(int count, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (flushes() < count && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return flushes() >= count;
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    for (const QDBusMessage& message : held_) connection_.send(message.createReply());
    held_.clear();
  }
  int flushes() {
    std::lock_guard lock(mutex_);
    return flushes_;
  }

 private:
  std::mutex mutex_;
  std::vector<QDBusMessage> held_;
  QDBusConnection connection_{QStringLiteral("none")};
  bool released_ = false;
  int flushes_ = 0;
};

class DnsFlushWiringTest : public ClientCoreTest {
 protected:
  void SetUp() override {
    address = bus.start();
    if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
    service = QDBusConnection::connectToBus(address, QStringLiteral("dns-flush-resolved"));
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(
        service.registerVirtualObject(QStringLiteral("/org/freedesktop/resolve1"), &resolved));
    ASSERT_TRUE(service.registerService(kResolve));
    client = QDBusConnection::connectToBus(address, QStringLiteral("dns-flush-program"));
    ASSERT_TRUE(client.isConnected());
    // The program's system bus is the test's.
    platform.dns_cache = std::make_shared<ResolvedDnsCache>(client);
  }
  void TearDown() override {
    resolved.release();
    login.reset();
    core.reset();
    drain_events();
    service.unregisterObject(QStringLiteral("/org/freedesktop/resolve1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("dns-flush-program"));
    QDBusConnection::disconnectFromBus(QStringLiteral("dns-flush-resolved"));
  }

  PrivateBus bus;
  QString address;
  QDBusConnection service{QStringLiteral("none")};
  QDBusConnection client{QStringLiteral("none")};
  StalledResolved resolved;
};

// The login's domain-name tracker has the cache flushed: the window's timer ticks on while
// resolved holds the flush, and the login ends.
TEST_F(DnsFlushWiringTest, TheLoginsFlushLeavesTheWindowsThreadFree) {
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  bool asked = false;
  EXPECT_TRUE(window_ticks_through(
      [&](std::chrono::milliseconds limit) { return resolved.wait_for_flushes(1, limit); },
      [&] { resolved.release(); },
      [&] {
        asked =
            login->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false);
      }))
      << "the window's thread waited for resolved";
  ASSERT_TRUE(asked);
  ASSERT_TRUE(settle([this] { return !login->isLoginInProgress(); }));
  EXPECT_TRUE(c.dnsTracker());
  EXPECT_TRUE(settle(
      [&] { return log.writer->contains(LogLevel::Debug, "The system's DNS cache cleared"); }));
}

// A game's switch-on with DNS redirections asks the core for the flush: the core answers at once,
// and runs the switch-on's `then` (its `enabled`) once resolved has answered, not before.
TEST_F(DnsFlushWiringTest, ASwitchOnsFlushEndsBeforeItsThenOffTheWindowsThread) {
  ClientCore& c = make_core();
  QObject context;
  int then = 0;
  int thenBeforeAnswer = -1;
  EXPECT_TRUE(window_ticks_through(
      [&](std::chrono::milliseconds limit) { return resolved.wait_for_flushes(1, limit); },
      [&] {
        thenBeforeAnswer = then;
        resolved.release();
      },
      [&] { static_cast<AppEnvironment&>(c).flush_dns_cache(&context, [&] { ++then; }); }))
      << "the window's thread waited for resolved";
  EXPECT_EQ(thenBeforeAnswer, 0) << "the switch-on went on before the flush ended";
  ASSERT_TRUE(settle([&] { return then == 1; }));

  // One whose asker has gone hears nothing.
  {
    QObject gone;
    static_cast<AppEnvironment&>(c).flush_dns_cache(&gone, [&] { ++then; });
  }
  ASSERT_TRUE(settle([&] { return resolved.flushes() >= 2; }));
  static_cast<AppEnvironment&>(c).flush_dns_cache(&context, [&] { ++then; });
  ASSERT_TRUE(settle([&] { return then == 2; }));
}

}  // namespace
