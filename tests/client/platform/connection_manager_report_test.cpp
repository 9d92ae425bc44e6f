// The per-interface internet report of this system's network tables, asked of a stand-in of
// NetworkManager on a private message bus of the test's own: the manager is asked off the
// caller's thread with a time limit, so that one that answers late or never holds no window.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QThreadPool>

#include <net/if.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "client/platform/linux/rtnetlink_tables.h"
#include "tests/client/platform/private_bus.h"
#include "tests/client/support/event_loop.h"

namespace {

const QString kManagerService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerRoot = QStringLiteral("/org/freedesktop/NetworkManager");

// NetworkManager as far as the report asks it: its device list and each device's interface
// and connectivity. It lives on the thread that runs the test, so it answers only while that
// thread turns its event loop. While `hang` is set, the device list is never answered.
class ManagerStandIn : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() == QLatin1String("GetDevices")) {
      ++deviceLists;
      if (hang) return true;
      connection.send(message.createReply(QVariant::fromValue(
          QList<QDBusObjectPath>{QDBusObjectPath(kManagerRoot + QStringLiteral("/Devices/1"))})));
      return true;
    }
    if (message.member() == QLatin1String("GetAll")) {
      connection.send(message.createReply(QVariantMap{
          {"Interface", QStringLiteral("lo")}, {"Ip4Connectivity", 4u}, {"Ip6Connectivity", 1u}}));
      return true;
    }
    return false;
  }

  std::atomic<bool> hang{false};
  std::atomic<int> deviceLists{0};
};

class ConnectionManagerReport : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString address = bus.start();
    if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
    service = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("manager-stand-in")));
    ASSERT_TRUE(service->isConnected()) << service->lastError().message().toStdString();
    ASSERT_TRUE(service->registerService(kManagerService));
    ASSERT_TRUE(service->registerVirtualObject(kManagerRoot, &manager, QDBusConnection::SubPath));
    client = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(address, QStringLiteral("manager-client")));
    ASSERT_TRUE(client->isConnected());
  }
  void TearDown() override {
    // A report still being asked holds the client's connection: it ends first (the stand-in
    // answers it while this thread turns).
    EXPECT_TRUE(wait_for([] { return QThreadPool::globalInstance()->waitForDone(0); }, 20000));
    if (service) service->unregisterObject(kManagerRoot, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(QStringLiteral("manager-stand-in"));
    QDBusConnection::disconnectFromBus(QStringLiteral("manager-client"));
    service.reset();
    client.reset();
  }

  RtnetlinkNetworkTables::ConnectionManagerAccess access(std::chrono::milliseconds limit) {
    RtnetlinkNetworkTables::ConnectionManagerAccess a;
    a.bus = *client;
    a.callLimit = limit;
    return a;
  }

  static bool reportsLoopback(const QHash<int, InterfaceInternet>& report) {
    const int lo = static_cast<int>(::if_nametoindex("lo"));
    return report.contains(lo) && report.value(lo).ipv4 && !report.value(lo).ipv6;
  }

  PrivateBus bus;
  ManagerStandIn manager;
  std::unique_ptr<QDBusConnection> service;
  std::unique_ptr<QDBusConnection> client;
};

// The manager answers on the caller's own thread: asked from that thread and waited for there,
// it could never answer. Asked off it, its report arrives and is announced.
TEST_F(ConnectionManagerReport, AManagerThatAnswersOnTheCallersThreadIsHeard) {
  RtnetlinkNetworkTables tables(access(std::chrono::milliseconds(5000)));
  QSignalSpy changed(&tables, &NetworkTables::changed);
  EXPECT_TRUE(tables.internetReport().isEmpty()) << "nothing is known before the first answer";
  ASSERT_TRUE(wait_for([&] { return reportsLoopback(tables.internetReport()); }, 20000));
  EXPECT_GE(changed.size(), 1);
  // The same report again is no change.
  const int announced = changed.size();
  const int lists = manager.deviceLists;
  ASSERT_TRUE(wait_for([&] {
    tables.internetReport();
    return manager.deviceLists > lists + 1;
  }));
  drain_events();
  EXPECT_EQ(changed.size(), announced);
}

// A manager that never answers holds neither the caller nor the report for longer than one
// call's limit: once it answers again, its report arrives.
TEST_F(ConnectionManagerReport, AManagerThatHangsHoldsNothing) {
  manager.hang = true;
  RtnetlinkNetworkTables tables(access(std::chrono::milliseconds(300)));
  EXPECT_TRUE(tables.internetReport().isEmpty());
  ASSERT_TRUE(wait_for([&] { return manager.deviceLists > 0; }));
  EXPECT_TRUE(tables.internetReport().isEmpty());
  manager.hang = false;
  EXPECT_TRUE(wait_for([&] { return reportsLoopback(tables.internetReport()); }, 20000));
}

}  // namespace
