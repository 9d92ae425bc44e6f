#include "client/pingers/udp_pinger.h"

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <functional>
#include <optional>
#include <vector>

#include "tests/client/pingers/pinger_test_support.h"
#include "tests/client/support/log_capture.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

using namespace std::chrono_literals;

const QHostAddress kUdpLocal(QStringLiteral("127.0.0.1"));

// A UDP peer on loopback that records what arrives and answers as its script says.
class UdpResponder {
 public:
  using Script = std::function<std::optional<QByteArray>(const QByteArray&)>;

  explicit UdpResponder(const QHostAddress& address = kUdpLocal, uint16_t port = 0) {
    bound = socket.bind(address, port);
    QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
      while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        received.push_back(datagram.data());
        last_sender = datagram.senderAddress();
        last_sender_port = static_cast<uint16_t>(datagram.senderPort());
        if (!script) continue;
        if (const std::optional<QByteArray> answer = script(datagram.data())) {
          socket.writeDatagram(*answer, last_sender, last_sender_port);
        }
      }
    });
  }

  uint16_t port() const { return socket.localPort(); }
  void sendToLastSender(const QByteArray& data) {
    socket.writeDatagram(data, last_sender, last_sender_port);
  }

  QUdpSocket socket;
  bool bound = false;
  Script script;
  std::vector<QByteArray> received;
  QHostAddress last_sender;
  uint16_t last_sender_port = 0;
};

UdpResponder::Script echo_back() {
  return [](const QByteArray& data) { return std::optional<QByteArray>(data); };
}

QByteArray pong(uint8_t sequence) {
  QByteArray message = UdpBridgePinger::pingMessage(sequence);
  message[7] = 2;
  return message;
}

TEST(UdpPinger, SendsThePayloadAndTimesTheAnswer) {
  UdpResponder responder;
  ASSERT_TRUE(responder.bound);
  responder.script = echo_back();
  UdpPinger pinger(responder.port());
  pinger.payload = QByteArray("game ping");
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kUdpLocal, 2000ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_TRUE(outcomes.all[0].ok);
  EXPECT_EQ(outcomes.all[0].ttl, -1);
  EXPECT_EQ(responder.received, std::vector<QByteArray>{QByteArray("game ping")});

  pinger.payload.clear();
  pinger.ping(kUdpLocal, 2000ms);
  ASSERT_TRUE(outcomes.waitFor(2));
  ASSERT_EQ(responder.received.size(), 2u);
  EXPECT_TRUE(responder.received[1].isEmpty());
}

// Answers from another port or another address of the same host are not the target's.
TEST(UdpPinger, AnswersFromOtherSendersAreIgnored) {
  UdpResponder target;
  UdpResponder other_port;
  UdpResponder other_address(QHostAddress(QStringLiteral("127.0.0.2")), target.port());
  ASSERT_TRUE(target.bound && other_port.bound && other_address.bound);
  UdpPinger pinger(target.port());
  pinger.payload = QByteArray("x");
  PingerOutcomes outcomes(&pinger);
  target.script = [&](const QByteArray&) {
    other_port.socket.writeDatagram("x", target.last_sender, target.last_sender_port);
    other_address.socket.writeDatagram("x", target.last_sender, target.last_sender_port);
    return std::optional<QByteArray>();
  };
  pinger.ping(kUdpLocal, 150ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
}

// A probe leaves the queue at its time-out: a late answer is not credited to it, and the next
// probe is timed from its own send.
TEST(UdpPinger, TimedOutProbeLeavesTheQueueAtItsTimeOut) {
  UdpResponder responder;
  UdpPinger pinger(responder.port());
  pinger.payload = QByteArray("p");
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kUdpLocal, 50ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
  responder.sendToLastSender("late");
  drain_events();
  QTest::qWait(20);
  EXPECT_EQ(outcomes.all.size(), 1u);

  responder.script = echo_back();
  pinger.ping(kUdpLocal, 2000ms);
  ASSERT_TRUE(outcomes.waitFor(2));
  EXPECT_TRUE(outcomes.all[1].ok);
  drain_events();
  EXPECT_EQ(outcomes.all.size(), 2u);
}

TEST(UdpBridgePinger, ProbeMessagesCarryARollingSequence) {
  UdpResponder responder;
  UdpBridgePinger pinger(responder.port());
  // In rounds, so that no datagram overflows the responder's socket buffer.
  for (std::size_t i = 1; i <= 257; ++i) {
    pinger.ping(kUdpLocal, 5000ms);
    if (i % 32 == 0 || i == 257) {
      ASSERT_TRUE(wait_for([&] { return responder.received.size() == i; }));
    }
  }
  EXPECT_EQ(responder.received[0], QByteArray::fromHex("0108000005010101051e0101"));
  EXPECT_EQ(static_cast<uint8_t>(responder.received[254][11]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(responder.received[255][11]), 0x00);
  EXPECT_EQ(static_cast<uint8_t>(responder.received[256][11]), 0x01);
}

// Pongs are checked and credited to the probe whose sequence they carry.
TEST(UdpBridgePinger, PongChecks) {
  ScopedCapturedLog log;
  UdpResponder responder;
  UdpResponder other_port;
  UdpBridgePinger pinger(responder.port());
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kUdpLocal, 2000ms);  // sequence 1
  ASSERT_TRUE(wait_for([&] { return responder.received.size() == 1; }));

  other_port.socket.writeDatagram(pong(1), responder.last_sender, responder.last_sender_port);
  QByteArray long_pong = pong(1) + "!";
  responder.sendToLastSender(long_pong);
  QByteArray echoed = pong(1);
  echoed[7] = 1;
  responder.sendToLastSender(echoed);
  responder.sendToLastSender(pong(5));
  ASSERT_TRUE(wait_for([&] {
    return log.writer->contains(LogLevel::Debug,
                                "[UdpPing] Invalid pong sequence: expected 1, got 5");
  }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[UdpPing] Length mismatch"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[UdpPing] Not a valid pong message"));
  EXPECT_EQ(log.writer->lines.size(), 3u);  // nothing about the foreign port
  EXPECT_TRUE(outcomes.all.empty());

  responder.sendToLastSender(pong(1));
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_TRUE(outcomes.all[0].ok);
}

TEST(UdpBridgePinger, SequencesWrapAround) {
  UdpResponder responder;
  responder.script = [](const QByteArray& probe) {
    QByteArray answer = probe;
    answer[7] = 2;
    return std::optional<QByteArray>(answer);
  };
  UdpBridgePinger pinger(responder.port());
  PingerOutcomes outcomes(&pinger);
  for (std::size_t i = 1; i <= 256; ++i) {
    pinger.ping(kUdpLocal, 5000ms);
    if (i % 32 == 0) {
      ASSERT_TRUE(outcomes.waitFor(i));
    }
  }
  for (const PingerOutcomes::Outcome& outcome : outcomes.all) EXPECT_TRUE(outcome.ok);
}

// Two probes answered in reverse order: each pong ends its own probe.
TEST(UdpBridgePinger, PongIsCreditedToTheProbeItAnswers) {
  UdpResponder responder;
  UdpBridgePinger pinger(responder.port());
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kUdpLocal, 2000ms);  // 1
  pinger.ping(kUdpLocal, 2000ms);  // 2
  ASSERT_TRUE(wait_for([&] { return responder.received.size() == 2; }));
  responder.sendToLastSender(pong(2));
  ASSERT_TRUE(outcomes.waitFor(1));
  responder.sendToLastSender(pong(1));
  ASSERT_TRUE(outcomes.waitFor(2));
  EXPECT_TRUE(outcomes.all[0].ok && outcomes.all[1].ok);
  responder.sendToLastSender(pong(1));
  drain_events();
  EXPECT_EQ(outcomes.all.size(), 2u);
}

TEST(UdpBridgePinger, TestbedBridgesAnswer) {
  velquor_test::TestbedProcess testbed;
  ASSERT_FALSE(testbed.bridge_udp_ports().empty());
  for (uint16_t port : testbed.bridge_udp_ports()) {
    UdpBridgePinger pinger(port);
    PingerOutcomes outcomes(&pinger);
    for (int i = 0; i < 3; ++i) pinger.ping(kUdpLocal, 3000ms);
    ASSERT_TRUE(outcomes.waitFor(3));
    for (const PingerOutcomes::Outcome& outcome : outcomes.all) {
      EXPECT_TRUE(outcome.ok) << "bridge port " << port;
      EXPECT_EQ(outcome.ttl, -1);
    }
  }
}

TEST(UdpBridgePinger, SilentTestbedBridgeTimesOut) {
  velquor_test::TestbedProcess testbed;
  ASSERT_FALSE(testbed.bridge_udp_ports().empty());
  ASSERT_EQ(testbed.bridge_control("silent", R"({"bridge":0,"on":true})").status, 200);
  UdpBridgePinger pinger(testbed.bridge_udp_ports()[0]);
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kUdpLocal, 200ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
}

}  // namespace
