// Probes of a chosen interface leave through it: a client with two links, each to a peer that
// holds the same target address, and its default route over the second link. A ping test bound to
// the first link's address reaches the first peer; one without a bind address follows the default
// route (root; skipped elsewhere, required in CI).
#include <net/if.h>
#include <unistd.h>

#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/diagnostics/diagnostic_interface.h"
#include "client/diagnostics/ping_test.h"
#include "client/diagnostics/register_qml_types.h"
#include "client/netenv/network_interface.h"
#include "client/platform/linux/linux_icmp_echo.h"
#include "client/platform/linux/qt_host_resolver.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "tests/client/pingers/pinger_test_support.h"
#include "tests/client/support/event_loop.h"

namespace {

// The two uplinks, with a TCP listener on peerA's 10.64.9.9 and nothing listening on peerB's.
class ProbesOfAChosenInterface : public ::testing::Test, protected TwoUplinks {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ASSERT_TRUE(make_uplinks(namespace_with_datagram_icmp(error), error)) << error;
    listener = testns::listen_tcp(*peerA, "10.64.9.9", port);
    ASSERT_GE(listener, 0);
    loopbackListener = testns::listen_tcp(*client, "127.0.0.1", loopbackPort);
    ASSERT_GE(loopbackListener, 0);
  }
  void TearDown() override {
    if (listener >= 0) ::close(listener);
    if (loopbackListener >= 0) ::close(loopbackListener);
  }

  // Three probes of `protocol` (IP number) to `target` from `bind`; the replies received.
  int replies(int protocol, const QHostAddress& bind, const QString& target) {
    int received = -1;
    run_with_event_loop(*client, [&] {
      LinuxIcmpEcho echo;
      PingTest test(protocol, target, 3, 300, nullptr,
                    target.startsWith("127.") ? loopbackPort : port, &echo);
      test.setBindAddress(bind);
      bool ended = false;
      QObject::connect(&test, &DiagnosticTest::finished, &test, [&](DiagnosticTest::Result* r) {
        ended = true;
        if (r) received = r->toJson()["received"].toInt();
      });
      test.start();
      EXPECT_TRUE(wait_for([&] { return ended; }, 30000));
    });
    return received;
  }

  int listener = -1;
  int loopbackListener = -1;
  uint16_t port = 0;
  uint16_t loopbackPort = 0;
};

}  // namespace

TEST_F(ProbesOfAChosenInterface, LeaveThroughItsDevice) {
  struct Case {
    const char* name;
    int protocol;
    const char* bind;  // empty: none
    bool reachesPeerA;
  };
  for (const Case& c :
       {Case{"TCP from a0", 6, "10.64.1.1", true}, Case{"ICMP from a0", 1, "10.64.1.1", true},
        Case{"TCP without a bind address", 6, "", false}}) {
    SCOPED_TRACE(c.name);
    const int received =
        replies(c.protocol, c.bind[0] ? QHostAddress(QString::fromLatin1(c.bind)) : QHostAddress(),
                QStringLiteral("10.64.9.9"));
    if (c.reachesPeerA) {
      EXPECT_GT(received, 0);
    } else {
      EXPECT_EQ(received, 0);
    }
  }
}

// The loopback answers whichever interface was chosen: a probe of it is not tied to the chosen
// interface's device, which could never reach it.
TEST_F(ProbesOfAChosenInterface, TheLoopbackAnswersFromAnyInterface) {
  for (const int protocol : {1, 6}) {
    SCOPED_TRACE(protocol);
    EXPECT_EQ(replies(protocol, QHostAddress(QStringLiteral("10.64.1.1")), "127.0.0.1"), 3);
  }
}

// The real-time monitoring's gateway search as the program makes it, with the probe host given
// as "localhost:PORT" (a run's stand-in of the public host): it connects to that port through
// loopback, from the chosen interface's address, and finds that interface's gateway. Tied to
// the interface's device its connection would leave through it and never come back.
TEST_F(ProbesOfAChosenInterface, TheGatewaySearchReachesALoopbackProbeHostThroughLoopback) {
  QString gateway;
  QString failure;
  run_with_event_loop(*client, [&] {
    RtnetlinkNetworkTables tables;
    QtHostResolver resolver;
    DiagnosticsQmlServices services;
    services.network_tables = &tables;
    services.host_resolver = &resolver;
    services.gateway_probe_host = QStringLiteral("localhost:%1").arg(loopbackPort);
    const MonitoringEnvironment environment = monitoring_environment_of(services);
    EXPECT_EQ(environment.gatewayProbeHost, QStringLiteral("localhost"));
    EXPECT_EQ(environment.gatewayProbePort, loopbackPort);
    auto a0 = std::make_shared<NetworkInterface>();
    a0->index = static_cast<int>(::if_nametoindex("a0"));
    a0->name = QStringLiteral("a0");
    a0->addresses.push_back({QHostAddress(QStringLiteral("10.64.1.1")), true});
    DiagnosticInterface monitored(a0, MonitoringSettings{}, environment);
    QObject::connect(monitored.gatewayServer(), &DiagnosticServer::messageLogged,
                     monitored.gatewayServer(), [&](DiagnosticsLogLine* line) {
                       if (line->message().startsWith("Cannot find gateway")) {
                         failure = line->message();
                       }
                     });
    monitored.start();
    EXPECT_TRUE(wait_for(
        [&] { return !monitored.gatewayIpAddress().isEmpty() || !failure.isEmpty(); }, 20000));
    gateway = monitored.gatewayIpAddress();
    monitored.stop();
  });
  EXPECT_EQ(gateway, QStringLiteral("10.64.1.2")) << failure.toStdString();
  EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}
