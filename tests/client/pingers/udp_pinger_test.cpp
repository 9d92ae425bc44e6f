/*
 * Checks the plain UDP pinger and the bridge pinger by sending real datagrams and comparing the
 * recorded outcomes. Most tests talk to a UdpResponder on the test's own thread, which receives
 * and answers only while a wait or drain_events turns the event loop. Two tests probe the bridges
 * of a testbed process instead. The last fixture uses UdpEcho, which serves plain sockets on a
 * separate thread inside network namespaces, to show which interface a probe leaves through.
 */
#include "client/pingers/udp_pinger.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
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

  // With port 0 the system picks a free port, which `port()` then reports. A failed bind shows
  // only in `bound`, so a test that depends on the address checks it first.
  explicit UdpResponder(const QHostAddress& address = kUdpLocal, uint16_t port = 0) {
    bound = socket.bind(address, port);
    QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
      // Reads until nothing is pending, because Qt does not emit readyRead again for datagrams
      // left unread.
      while (socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        received.push_back(datagram.data());
        // The sender is stored before the script runs, so a script can already use `last_sender`
        // to answer from some other socket.
        last_sender = datagram.senderAddress();
        last_sender_port = static_cast<uint16_t>(datagram.senderPort());
        // With no script the datagram is only recorded, and the test answers by hand later through
        // sendToLastSender.
        if (!script) continue;
        // No value means silence, while an empty QByteArray is still a value and goes out as a
        // datagram of zero bytes. The echo of an empty payload relies on that difference.
        if (const std::optional<QByteArray> answer = script(datagram.data())) {
          socket.writeDatagram(*answer, last_sender, last_sender_port);
        }
      }
    });
  }

  uint16_t port() const { return socket.localPort(); }
  // Needs a datagram to have arrived before, since until then there is no address or port to send
  // to.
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

// Byte 7 tells a probe (1) from a pong (2); the rest is the same. Thus pong(1) is 01 08 00 00 05
// 01 01 02 05 1e 01 01, with the sequence in the last byte.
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

  // An empty payload must still send a datagram, and its empty echo must still count as an answer.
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
  // Shares the target's port number on another loopback address, so only the address tells the two
  // apart. The target has to be bound first for its port to be known.
  UdpResponder other_address(QHostAddress(QStringLiteral("127.0.0.2")), target.port());
  ASSERT_TRUE(target.bound && other_port.bound && other_address.bound);
  UdpPinger pinger(target.port());
  pinger.payload = QByteArray("x");
  PingerOutcomes outcomes(&pinger);
  // Once the probe arrives, both strangers answer it with the right bytes and the target itself
  // stays silent. A time-out therefore proves that neither answer was accepted.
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
  // The probe was received while waitFor turned the loop, so its sender is known, and the pinger
  // has no probe waiting when this arrives.
  responder.sendToLastSender("late");
  drain_events();
  QTest::qWait(20);
  EXPECT_EQ(outcomes.all.size(), 1u);

  responder.script = echo_back();
  // Had the late answer or the old probe stayed behind, this probe could be credited wrongly or a
  // third outcome could appear.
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
    // Sending does not wait for an answer, and this responder gives none, so only the order and
    // the bytes of the probes matter here.
    pinger.ping(kUdpLocal, 5000ms);
    if (i % 32 == 0 || i == 257) {
      ASSERT_TRUE(wait_for([&] { return responder.received.size() == i; }));
    }
  }
  EXPECT_EQ(responder.received[0], QByteArray::fromHex("0108000005010101051e0101"));
  // Probes count from 1 while `received` counts from 0: entry 254 is probe 255 (0xFF), entry 255
  // is probe 256, which wraps to 0x00, and entry 256 starts again at 0x01.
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

  // A correct pong in all but its source port. It must be dropped before its contents are checked,
  // so it leaves no log line.
  other_port.socket.writeDatagram(pong(1), responder.last_sender, responder.last_sender_port);
  // One byte too long, 13 instead of 12, though it starts with a valid pong.
  QByteArray long_pong = pong(1) + "!";
  responder.sendToLastSender(long_pong);
  QByteArray echoed = pong(1);
  // Puts the probe's own value back in byte 7, as a peer that merely echoes would send it.
  echoed[7] = 1;
  responder.sendToLastSender(echoed);
  responder.sendToLastSender(pong(5));
  // The wrong sequence is sent last, so once its line is logged the earlier datagrams have been
  // handled too and the total of three lines can be checked.
  ASSERT_TRUE(wait_for([&] {
    return log.writer->contains(LogLevel::Debug,
                                "[UdpPing] Invalid pong sequence: expected 1, got 5");
  }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[UdpPing] Length mismatch"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[UdpPing] Not a valid pong message"));
  EXPECT_EQ(log.writer->lines.size(), 3u);  // nothing about the foreign port
  EXPECT_TRUE(outcomes.all.empty());

  // None of the rejected datagrams ended the probe, so the right pong still completes it.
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
  // 256 probes use each value of the sequence byte once, 1 to 255 and then 0. Waiting after every
  // 32 keeps at most 32 unanswered, and waitFor takes the running total, not the size of the
  // batch.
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
  // The first outcome is thus that of probe 2. Both pongs go to the sender of the latest datagram,
  // so the pinger must send both probes from one socket.
  responder.sendToLastSender(pong(2));
  ASSERT_TRUE(outcomes.waitFor(1));
  responder.sendToLastSender(pong(1));
  ASSERT_TRUE(outcomes.waitFor(2));
  EXPECT_TRUE(outcomes.all[0].ok && outcomes.all[1].ok);
  // Probe 1 is already finished, so a repeated pong for it must not produce a third outcome.
  responder.sendToLastSender(pong(1));
  drain_events();
  EXPECT_EQ(outcomes.all.size(), 2u);
}

TEST(UdpBridgePinger, TestbedBridgesAnswer) {
  velquor_test::TestbedProcess testbed;
  // With an empty list the loop below would check nothing and the test would still pass.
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
  // Bridge 0 is silenced before the ping, and the first port of the list is the one probed. The
  // testbed belongs to this test alone, so the setting does not reach the other tests.
  ASSERT_EQ(testbed.bridge_control("silent", R"({"bridge":0,"on":true})").status, 200);
  UdpBridgePinger pinger(testbed.bridge_udp_ports()[0]);
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kUdpLocal, 200ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
}

// Echoes every datagram on an IPv4 address of `ns` (port 0: a free one) on a thread of its own.
class UdpEcho {
 public:
  UdpEcho(const testns::Namespace& ns, const char* address) {
    // A socket stays in the network namespace it was created in, so only its setup has to run
    // inside `ns`; the serving thread can use it from outside. On failure `port_` stays 0, which
    // the caller must check.
    ns.run([&] {
      fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      sockaddr_in local{};
      local.sin_family = AF_INET;
      ::inet_pton(AF_INET, address, &local.sin_addr);
      // In and out: bind takes the size of the address, and getsockname writes back the size it
      // filled in along with the port the kernel chose.
      socklen_t length = sizeof(local);
      if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&local), length) != 0 ||
          ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return;
      }
      port_ = ntohs(local.sin_port);
    });
    // Started last, when `fd_` and `port_` have their final values, so the thread reads the
    // descriptor without a lock.
    if (port_ != 0) thread_ = std::thread([this] { serve(); });
  }
  // The thread is joined before the descriptor is closed; otherwise it could poll a closed
  // descriptor or one reused for something else.
  ~UdpEcho() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  uint16_t port() const { return port_; }

 private:
  void serve() {
    while (!stopping_) {
      pollfd ready{fd_, POLLIN, 0};
      // The 50 ms limit bounds how long the destructor waits for the thread to see `stopping_`. A
      // time-out and an error both lead back to that check.
      if (::poll(&ready, 1, 50) <= 0) continue;
      char buffer[2048];
      sockaddr_storage from{};
      socklen_t length = sizeof(from);
      const ssize_t n =
          ::recvfrom(fd_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
      // Zero is a valid result, an empty datagram, and is echoed as well; only a negative one is
      // an error.
      if (n >= 0) {
        ::sendto(fd_, buffer, static_cast<size_t>(n), 0, reinterpret_cast<sockaddr*>(&from),
                 length);
      }
    }
  }

  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

constexpr unsigned kNobody = 65534;

// The two uplinks, with a UDP echo on peerA's 10.64.9.9 and on the client's loopback; the pingers
// run as a user.
class UdpPingerOfAChosenInterface : public ::testing::Test, protected TwoUplinks {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ASSERT_TRUE(make_uplinks(testns::Namespace::create(error), error)) << error;
    // The echoes bind inside the namespaces, so these and their addresses must exist first. A
    // constructor that failed is caught by the port check after it.
    remote = std::make_unique<UdpEcho>(*peerA, "10.64.9.9");
    ASSERT_NE(remote->port(), 0);
    loopback = std::make_unique<UdpEcho>(*client, "127.0.0.1");
    ASSERT_NE(loopback->port(), 0);
  }

  // Members are destroyed before base classes, so both echo threads have stopped and their sockets
  // are closed before TwoUplinks is taken down.
  std::unique_ptr<UdpEcho> remote, loopback;
};

// The games-ping page's UDP probe of an interface measures that interface's way, its socket tied
// to the device as a user's may be; a probe without a bind address follows the default route, and
// the loopback answers from whichever interface was chosen.
TEST_F(UdpPingerOfAChosenInterface, ProbesLeaveThroughTheDeviceOfTheirAddress) {
  struct Case {
    const char* name;
    const char* bind;  // empty: none
    const char* target;
    // Borrowed from the fixture, which outlives the table.
    const UdpEcho* echo;
    bool answered;
  };
  // The second row is the control: the same target without a bind address gets no answer, so the
  // success of the first row comes from the chosen interface and not from the default route.
  const Case cases[] = {
      {"from a0", "10.64.1.1", "10.64.9.9", remote.get(), true},
      {"without a bind address", "", "10.64.9.9", remote.get(), false},
      {"from a0 to the loopback", "10.64.1.1", "127.0.0.1", loopback.get(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint16_t port = c.echo->port();
    const bool as_user = client->run_as(kNobody, [&] {
      // Qt's timers and socket notifiers need an event dispatcher in their thread, and
      // constructing a QEventLoop installs one if there is none. It therefore comes before the
      // pinger.
      QEventLoop event_dispatcher_for_this_thread;
      UdpPinger pinger(port);
      pinger.payload = QByteArray("probe");
      if (c.bind[0]) pinger.bindAddress = QHostAddress(QString::fromLatin1(c.bind));
      PingerOutcomes outcomes(&pinger);
      // The three probes are sent without waiting in between, so the row that gets no answer takes
      // about 500 ms, not 1500.
      for (int probe = 0; probe < 3; ++probe) {
        pinger.ping(QHostAddress(QString::fromLatin1(c.target)), 500ms);
      }
      ASSERT_TRUE(outcomes.waitFor(3));
      for (const PingerOutcomes::Outcome& outcome : outcomes.all) {
        EXPECT_EQ(outcome.ok, c.answered);
      }
    });
    // An ASSERT inside the lambda leaves only the lambda. This one checks that running as the user
    // worked at all, since otherwise the probes might never have been made.
    ASSERT_TRUE(as_user);
  }
}

}  // namespace
