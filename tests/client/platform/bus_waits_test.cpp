// The program's calls on a message bus that may hang (a session or system bus whose daemon stops
// answering): a desktop notification never waits for it on the window's thread, and the flush of
// systemd-resolved's cache, which waits on the thread that asks, ends at once when the program's
// end calls it off, with a helper that hangs and a NetworkManager that never answers beside it.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "client/platform/linux/dbus_desktop_notifications.h"
#include "client/platform/linux/linux_power_plans.h"
#include "client/platform/linux/linux_program_end_waits.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/linux/resolved_adapter_dns.h"
#include "client/platform/linux/resolved_dns_cache.h"
#include "tests/client/platform/private_bus.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/stand_in_link.h"
#include "tests/client/support/window_ticks.h"

namespace {

// A notification server: it takes every Notify and answers it.
class NotificationServer : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() == QLatin1String("Notify")) {
      summaries << message.arguments().value(3).toString();
      connection.send(message.createReply(QVariant::fromValue(1u)));
    }
    return true;
  }
  QStringList summaries;
};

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
    QDBusConnection::disconnectFromBus(QStringLiteral("bus-waits-server"));
  }

  PrivateBus bus;
  QString address;
  QDBusConnection client{QStringLiteral("none")};
};

// A notification while the bus hangs: the window's timer ticks on through it, and the notification
// shows once the bus answers again; without a notification server it is said to be not shown.
TEST_F(BusWaitsTest, ANotificationNeverWaitsForTheBus) {
  QDBusConnection service =
      QDBusConnection::connectToBus(address, QStringLiteral("bus-waits-server"));
  ASSERT_TRUE(service.isConnected());
  NotificationServer server;
  ASSERT_TRUE(
      service.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &server));
  ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
  DbusDesktopNotifications notifications(client);
  int not_shown = 0;
  std::atomic<bool> asked{false};
  bus.pause();
  EXPECT_TRUE(window_ticks_through(
      [&](std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!asked && std::chrono::steady_clock::now() < until) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return asked.load();
      },
      [&] { bus.resume(); },
      [&] {
        asked = true;
        notifications.show(QStringLiteral("Routing stopped"), QStringLiteral("why"), 5000,
                           [&] { ++not_shown; });
      }));
  ASSERT_TRUE(wait_for([&] { return !server.summaries.isEmpty(); }));
  EXPECT_EQ(server.summaries.first(), QStringLiteral("Routing stopped"));
  EXPECT_EQ(not_shown, 0);

  service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
  notifications.show(QStringLiteral("Nobody shows this"), QString(), 5000, [&] { ++not_shown; });
  ASSERT_TRUE(wait_for([&] { return not_shown == 1; }));
  EXPECT_EQ(server.summaries.size(), 1);
}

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

// The program ends while a helper call, a flush of resolved's cache, a run of nmcli and a hold of
// the performance profile that may ask for the password each wait for a process that hangs (the
// helper, the bus, an nmcli that sleeps for a minute): all of them end at once, well within the
// two seconds the quit has, and what is asked later waits for none of them.
TEST_F(BusWaitsTest, TheProgramsEndEndsAHungHelperAHungBusAndAHungNmcliTogether) {
  StandInLink stand_in;
  if (!stand_in.helper) GTEST_SKIP() << stand_in.error;
  ProcessCommandRunner runs;
  const QString nmcli = QStringLiteral("/bin/sleep");
  auto cache = std::make_shared<ResolvedDnsCache>(client);
  ResolvedAdapterDns adapters(client);
  LinuxPowerPlans power(QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent"), address);
  LinuxProgramEndWaits waits(stand_in.link, adapters, cache, runs, &power);

  stand_in.helper->stall(velquor_helper::Command::class_stats);
  std::optional<HelperLink::Result> helperAnswer;
  std::thread helperJob(
      [&] { helperAnswer = stand_in.link->call(velquor_helper::Command::class_stats); });
  ASSERT_TRUE(stand_in.helper->wait_until_held(1, std::chrono::seconds(10)));
  bus.pause();
  std::atomic<bool> flushing{false};
  std::optional<DnsCache::FlushResult> flushed;
  std::thread flushJob([&] {
    flushing = true;
    flushed = cache->flush();
  });
  std::atomic<bool> running{false};
  std::optional<CommandResult> ran;
  std::thread nmcliJob([&] {
    running = true;
    ran = runs.run(nmcli, {QStringLiteral("60")}, std::chrono::seconds(60));
  });
  std::atomic<bool> holding{false};
  std::optional<std::uint32_t> held{0};
  std::string holdRefusal;
  std::thread holdJob([&] {
    holding = true;
    held = power.hold_performance(QStringLiteral("PC boost"), true, &holdRefusal);
  });
  while (!flushing || !running || !holding) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Each is deep in its wait by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  const auto begun = std::chrono::steady_clock::now();
  waits.call_off();
  helperJob.join();
  flushJob.join();
  nmcliJob.join();
  holdJob.join();
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(2));
  ASSERT_TRUE(helperAnswer.has_value());
  EXPECT_EQ(helperAnswer->detail, ECANCELED);
  ASSERT_TRUE(flushed.has_value());
  EXPECT_EQ(flushed->detail, "the program ends");
  ASSERT_TRUE(ran.has_value());
  EXPECT_TRUE(ran->started);
  EXPECT_TRUE(ran->cancelled) << ran->error.toStdString();
  EXPECT_FALSE(held.has_value());
  EXPECT_FALSE(holdRefusal.empty());

  // Asked after the end: nothing starts, and nothing waits.
  const auto again = std::chrono::steady_clock::now();
  const CommandResult later = runs.run(nmcli, {QStringLiteral("60")}, std::chrono::seconds(60));
  EXPECT_FALSE(later.started);
  EXPECT_TRUE(later.cancelled);
  EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::seconds(2));
  stand_in.helper->release();
}

}  // namespace
