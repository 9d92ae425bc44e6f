#include "client/netenv/connectivity_probe.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "client/netenv/network_environment.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/machine_addresses.h"

namespace {

quint16 refused_port() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  return server.serverPort();
}

// The probe's targets point at this machine: the resolver at a listener of the case, the service
// (when an environment is installed) where the case says.
class ConnectivityProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resolver.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&resolver, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = resolver.nextPendingConnection()) {
        ++accepted;
        socket->deleteLater();
      }
    });
    saved_targets = public_targets();
    PublicTargets targets = saved_targets;
    targets.resolversV4[0] = QHostAddress(QStringLiteral("127.0.0.1"));
    targets.resolverPort = resolver.serverPort();
    set_public_targets(targets);
  }
  void TearDown() override { set_public_targets(saved_targets); }

  QTcpServer resolver;
  int accepted = 0;
  PublicTargets saved_targets;
  // Attempts and retries shortened for the test.
  const ConnectivityProbe::Timing timing{3000, 50, 400};
};

class ServiceAt : public NetworkEnvironment {
 public:
  bool webServiceHostPort(QString& host, int& port) const override {
    host = QStringLiteral("127.0.0.1");
    port = service_port;
    return true;
  }
  int service_port = 0;
};

TEST_F(ConnectivityProbeTest, FirstSuccessDeclaresOnlineOnceAndStartTwiceMakesOneAttempt) {
  ConnectivityProbe probe(0, nullptr, nullptr, timing);
  QSignalSpy changed(&probe, &ConnectivityProbe::onlineChanged);
  probe.start();
  probe.start();
  ASSERT_TRUE(wait_for([&] { return changed.size() == 1; }));
  EXPECT_TRUE(changed.front().front().toBool());
  EXPECT_TRUE(probe.isKnown() && probe.isOnline());
  // The next attempt comes after the long interval; further successes say nothing.
  ASSERT_TRUE(wait_for([&] { return accepted >= 2; }));
  drain_events();
  EXPECT_EQ(changed.size(), 1);
  probe.stop();
}

TEST_F(ConnectivityProbeTest, FirstFailureDeclaresOfflineAtOnceThenASuccessComesBack) {
  resolver.close();
  ConnectivityProbe probe(0, nullptr, nullptr, timing);
  QSignalSpy changed(&probe, &ConnectivityProbe::onlineChanged);
  probe.start();
  ASSERT_TRUE(wait_for([&] { return changed.size() == 1; }));
  EXPECT_FALSE(changed.front().front().toBool());
  // Further failures do not repeat the verdict; a success reverses it.
  ASSERT_TRUE(resolver.listen(QHostAddress::LocalHost, public_targets().resolverPort));
  ASSERT_TRUE(wait_for([&] { return changed.size() == 2; }));
  EXPECT_TRUE(changed.back().front().toBool());
  probe.stop();
}

TEST_F(ConnectivityProbeTest, AnOnlineProbeGoesOfflineOnTheThirdFailureInARow) {
  ConnectivityProbe probe(0, nullptr, nullptr, timing);
  QSignalSpy changed(&probe, &ConnectivityProbe::onlineChanged);
  probe.start();
  ASSERT_TRUE(wait_for([&] { return changed.size() == 1; }));
  resolver.close();
  ASSERT_TRUE(wait_for([&] { return changed.size() == 2; }));
  EXPECT_FALSE(changed.back().front().toBool());
  probe.stop();
}

TEST_F(ConnectivityProbeTest, AfterAFailureTheOtherTargetIsTried) {
  ServiceAt service;
  service.service_port = refused_port();
  ConnectivityProbe probe(0, &service, nullptr, timing);
  QSignalSpy changed(&probe, &ConnectivityProbe::onlineChanged);
  probe.start();
  // The service refuses: offline; the resolver answers the next attempt: online.
  ASSERT_TRUE(wait_for([&] { return changed.size() == 2; }));
  EXPECT_FALSE(changed[0].front().toBool());
  EXPECT_TRUE(changed[1].front().toBool());
  EXPECT_EQ(accepted, 1);
  probe.stop();
}

TEST_F(ConnectivityProbeTest, AnAddressThatCannotBeBoundFailsEveryAttempt) {
  ConnectivityProbe probe(0, nullptr, nullptr, timing);
  // TEST-NET-1: held by no interface here.
  probe.setBindAddress(QHostAddress(QStringLiteral("192.0.2.77")));
  QSignalSpy changed(&probe, &ConnectivityProbe::onlineChanged);
  probe.start();
  ASSERT_EQ(changed.size(), 1);
  EXPECT_FALSE(changed.front().front().toBool());
  EXPECT_EQ(accepted, 0);
  probe.stop();
}

// A probe tied to an outside interface reaches a service on loopback (a stand-in of the service
// on this machine) through loopback: tied to the interface's device, its packets for 127.0.0.1
// would go out of that device and never come back.
TEST_F(ConnectivityProbeTest, AServiceOnLoopbackIsReachedFromAProbeTiedToAnInterface) {
  const QHostAddress outside = ipv4_address_outside_loopback();
  if (outside.isNull()) GTEST_SKIP() << "no IPv4 address outside loopback here";
  resolver.close();
  QTcpServer service_listener;
  ASSERT_TRUE(service_listener.listen(QHostAddress::LocalHost, 0));
  ServiceAt service;
  service.service_port = service_listener.serverPort();
  ConnectivityProbe probe(0, &service, nullptr, timing);
  probe.setBindAddress(outside);
  QSignalSpy changed(&probe, &ConnectivityProbe::onlineChanged);
  probe.start();
  ASSERT_TRUE(wait_for([&] { return !changed.isEmpty(); }));
  EXPECT_TRUE(changed.front().front().toBool()) << "tied to " << outside.toString().toStdString();
  probe.stop();
}

TEST_F(ConnectivityProbeTest, StopEndsAnAttemptWithoutVerdict) {
  // A target that should not answer: the attempt would run until its time limit.
  PublicTargets targets = public_targets();
  targets.resolversV4[0] = QHostAddress(QStringLiteral("192.0.2.1"));
  set_public_targets(targets);
  ConnectivityProbe probe(0, nullptr, nullptr, timing);
  QSignalSpy changed(&probe, &ConnectivityProbe::onlineChanged);
  // Stopped before the event loop turns: whatever the network answers (a test address may
  // also be refused at once on some machines) reaches a stopped probe only.
  probe.start();
  ASSERT_TRUE(probe.isRunning());
  probe.stop();
  drain_events();
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_FALSE(probe.isKnown());
  EXPECT_FALSE(probe.isRunning());
}

TEST(ConnectivityProbeLabel, NamesFamilyAndBindAddress) {
  ConnectivityProbe probe(1);
  EXPECT_EQ(probe.label(), QStringLiteral("IPv6"));
  probe.setBindAddress(QHostAddress(QStringLiteral("2001:db8::7")));
  EXPECT_EQ(probe.label(), QStringLiteral("IPv6 (2001:db8::7)"));
  probe.setBindAddress(QHostAddress());
  EXPECT_EQ(probe.label(), QStringLiteral("IPv6"));
  EXPECT_EQ(ConnectivityProbe(0).label(), QStringLiteral("IPv4"));
}

}  // namespace
