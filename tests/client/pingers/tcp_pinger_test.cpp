// TCP pings inside a network namespace of the test's own: ports 80, 443 and 853 are privileged
// and may be taken on the machine itself.

#include "client/pingers/tcp_pinger.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "tests/client/pingers/pinger_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace std::chrono_literals;

const QHostAddress kLocal(QStringLiteral("127.0.0.1"));

TEST(TcpPinger, ListeningAndClosedPort) {
  VQ_REQUIRE_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  run_with_event_loop(*ns, [] {
    QTcpServer server;
    ASSERT_TRUE(server.listen(kLocal, 443));
    TcpPinger pinger(443, nullptr);
    PingerOutcomes outcomes(&pinger);
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_TRUE(outcomes.all[0].ok);
    EXPECT_GE(outcomes.all[0].rtt, 0);
    EXPECT_EQ(outcomes.all[0].ttl, -1);

    pinger.setPort(853);
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_FALSE(outcomes.all[1].ok);
    EXPECT_EQ(outcomes.all[1].error, QAbstractSocket::ConnectionRefusedError);
    drain_events();
    EXPECT_EQ(outcomes.all.size(), 2u);
  });
}

// Port 80 refuses, 443 listens: the search finds 443 instead of failing on the first refusal,
// and the next ping probes 443 alone.
TEST(TcpPinger, PortSearchGoesPastARefusedPort) {
  VQ_REQUIRE_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  run_with_event_loop(*ns, [] {
    ScopedCapturedLog log;
    QTcpServer server;
    ASSERT_TRUE(server.listen(kLocal, 443));
    TcpPinger pinger;
    QSignalSpy found(&pinger, &TcpPinger::openPortFound);
    PingerOutcomes outcomes(&pinger);
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_TRUE(outcomes.all[0].ok);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0][0].value<uint16_t>(), 443);
    EXPECT_EQ(pinger.port(), 443);
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[TcpPing] host 127.0.0.1, port found: 443"));

    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        ++connections;
        socket->deleteLater();
      }
    });
    server.close();
    ASSERT_TRUE(server.listen(kLocal, 443));
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_TRUE(outcomes.all[1].ok);
    EXPECT_EQ(found.size(), 1);
    drain_events();
    EXPECT_EQ(outcomes.all.size(), 2u);
  });
}

TEST(TcpPinger, PortSearchWithEveryPortRefusedFailsOnce) {
  VQ_REQUIRE_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  run_with_event_loop(*ns, [] {
    TcpPinger pinger;
    QSignalSpy found(&pinger, &TcpPinger::openPortFound);
    PingerOutcomes outcomes(&pinger);
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::ConnectionRefusedError);
    drain_events();
    EXPECT_EQ(outcomes.all.size(), 1u);
    EXPECT_EQ(found.size(), 0);
    EXPECT_EQ(pinger.port(), 0);
  });
}

// A host on a link where nobody answers: the time-out decides, once.
TEST(TcpPinger, SilentHostTimesOut) {
  VQ_REQUIRE_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  // 10.9.0.2 is on a link where nobody answers.
  const auto nobody = testns::Namespace::create(error);
  ASSERT_TRUE(nobody) << error;
  ASSERT_TRUE(testns::add_veth_pair(*ns, "v0", *nobody, "v1", error)) << error;
  ASSERT_TRUE(ns->add_address("v0", "10.9.0.1/24", error)) << error;
  run_with_event_loop(*ns, [] {
    for (uint16_t port : {uint16_t{443}, uint16_t{0}}) {
      TcpPinger pinger(port, nullptr);
      PingerOutcomes outcomes(&pinger);
      pinger.ping(QHostAddress(QStringLiteral("10.9.0.2")), 150ms);
      ASSERT_TRUE(outcomes.waitFor(1));
      EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
      drain_events();
      EXPECT_EQ(outcomes.all.size(), 1u);
    }
  });
}

TEST(TcpPinger, BindAddressIsTheSourceAndAForeignOneFails) {
  VQ_REQUIRE_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  run_with_event_loop(*ns, [] {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4, 8443));
    QHostAddress peer;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        peer = socket->peerAddress();
        socket->deleteLater();
      }
    });
    TcpPinger pinger(8443, nullptr);
    pinger.bindAddress = QHostAddress(QStringLiteral("127.0.0.2"));
    PingerOutcomes outcomes(&pinger);
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_TRUE(outcomes.all[0].ok);
    ASSERT_TRUE(wait_for([&] { return !peer.isNull(); }));
    EXPECT_EQ(peer, QHostAddress(QStringLiteral("127.0.0.2")));

    pinger.bindAddress = QHostAddress(QStringLiteral("192.0.2.1"));
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_EQ(outcomes.all[1].error, QAbstractSocket::SocketAddressNotAvailableError);
  });
}

}  // namespace
