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

using TcpPingerTest = NetworkNamespaceTest;

const QHostAddress kLocal(QStringLiteral("127.0.0.1"));

// One pinger serves both halves, so `outcomes` keeps growing: entry 0 belongs to the probe of 443
// and entry 1 to the probe of 853.
TEST_F(TcpPingerTest, ListeningAndClosedPort) {
  run([] {
    QTcpServer server;
    ASSERT_TRUE(server.listen(kLocal, 443));
    TcpPinger pinger(443, nullptr);
    PingerOutcomes outcomes(&pinger);
    // The result comes back through the event loop, so the server and the outcome recorder are
    // both in place before the ping.
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_TRUE(outcomes.all[0].ok);
    EXPECT_GE(outcomes.all[0].rtt, 0);
    EXPECT_EQ(outcomes.all[0].ttl, -1);

    // Nothing listens on 853 in this namespace, so loopback refuses the connect at once and the
    // 2000 ms limit plays no part.
    pinger.setPort(853);
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_FALSE(outcomes.all[1].ok);
    EXPECT_EQ(outcomes.all[1].error, QAbstractSocket::ConnectionRefusedError);
    // A probe has to report once. Turning the loop again lets a second report already queued for
    // either probe show up in the count.
    drain_events();
    EXPECT_EQ(outcomes.all.size(), 2u);
  });
}

// Port 80 refuses, 443 listens: the search finds 443 instead of failing on the first refusal,
// and the next ping probes 443 alone.
TEST_F(TcpPingerTest, PortSearchGoesPastARefusedPort) {
  run([] {
    ScopedCapturedLog log;
    QTcpServer server;
    ASSERT_TRUE(server.listen(kLocal, 443));
    // Without a port the pinger has to search for one; `port()` then gives the port it found.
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
    // The pinger now holds 443, so the server must listen there again before the second ping, or
    // that probe would be refused.
    ASSERT_TRUE(server.listen(kLocal, 443));
    pinger.ping(kLocal, 2000ms);
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_TRUE(outcomes.all[1].ok);
    // The second probe goes to a known port, so it succeeds without announcing the port again.
    EXPECT_EQ(found.size(), 1);
    drain_events();
    EXPECT_EQ(outcomes.all.size(), 2u);
  });
}

// No server is started here. The refusals of all the searched ports must fold into a single failed
// outcome, and `port()` must stay 0 with no port announced.
TEST_F(TcpPingerTest, PortSearchWithEveryPortRefusedFailsOnce) {
  run([] {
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
TEST_F(TcpPingerTest, SilentHostTimesOut) {
  const QHostAddress silent = silentHost();
  run([&] {
    // 443 takes the fixed-port path and 0 the search. The braces give both list elements the type
    // uint16_t, which the loop's initializer list needs in order to deduce one type.
    for (uint16_t port : {uint16_t{443}, uint16_t{0}}) {
      TcpPinger pinger(port, nullptr);
      PingerOutcomes outcomes(&pinger);
      pinger.ping(silent, 150ms);
      ASSERT_TRUE(outcomes.waitFor(1));
      EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
      // In the search several connects may be under way when the time runs out; none of them may
      // add an outcome of its own.
      drain_events();
      EXPECT_EQ(outcomes.all.size(), 1u);
    }
  });
}

TEST_F(TcpPingerTest, BindAddressIsTheSourceAndAForeignOneFails) {
  run([] {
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
    // The kernel completes the handshake before the server's slot has run, so the pinger can
    // report success while `peer` is still null; hence a wait of its own.
    ASSERT_TRUE(wait_for([&] { return !peer.isNull(); }));
    EXPECT_EQ(peer, QHostAddress(QStringLiteral("127.0.0.2")));

    // An address no device holds, towards a target off the loopback device (a probe of loopback
    // leaves from it whatever is bound): the bind itself fails.
    pinger.bindAddress = QHostAddress(QStringLiteral("192.0.2.1"));
    pinger.ping(QHostAddress(QStringLiteral("198.51.100.1")), 2000ms);
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_EQ(outcomes.all[1].error, QAbstractSocket::SocketAddressNotAvailableError);
  });
}

}  // namespace
