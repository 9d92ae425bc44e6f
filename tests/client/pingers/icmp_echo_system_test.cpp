// ICMP echo on this machine's sockets, inside network namespaces of the test's own (root).

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "client/pingers/icmp_pinger.h"
#include "client/platform/linux/linux_icmp_echo.h"
#include "tests/client/pingers/pinger_test_support.h"

namespace {

using namespace std::chrono_literals;

using IcmpEchoSystem = NetworkNamespaceTest;

// A socket kind with a name for SCOPED_TRACE, so that a failure inside the loops tells which kind
// it came from.
struct KindCase {
  IcmpSocketKind kind;
  const char* name;
};
// The automatic kind is left out because it chooses between these two by itself; the closed group
// case covers it.
const KindCase kKinds[] = {{IcmpSocketKind::datagram, "datagram"}, {IcmpSocketKind::raw, "raw"}};

// Four combinations of socket kind and address family, each with its own echo and pinger so that
// nothing carries over from one to the next.
TEST_F(IcmpEchoSystem, LoopbackAnswersBothSocketKindsAndFamilies) {
  run([] {
    for (const KindCase& k : kKinds) {
      for (const QString& target : {QStringLiteral("127.0.0.1"), QStringLiteral("::1")}) {
        SCOPED_TRACE(std::string(k.name) + " " + target.toStdString());
        LinuxIcmpEcho echo(k.kind);
        IcmpPinger pinger(echo);
        std::vector<IcmpEchoCompletion> completions;
        // The completion carries the reply as it was received, while PingerOutcomes sees the
        // verdict drawn from it. The case checks both for the same probe.
        QObject::connect(&pinger, &IcmpPinger::echoSendCompleted, &pinger,
                         [&](const IcmpEchoCompletion& c) { completions.push_back(c); });
        PingerOutcomes outcomes(&pinger);
        pinger.ping(QHostAddress(target), 2000ms);
        ASSERT_TRUE(outcomes.waitFor(1));
        ASSERT_TRUE(outcomes.all[0].ok) << pinger.errorString.toStdString();
        EXPECT_GE(outcomes.all[0].rtt, 0);
        // A dot appears in the IPv4 text and not in "::1", which is enough to tell the two targets
        // apart.
        const bool v4 = target.contains(QLatin1Char('.'));
        // Linux answers with its default TTL of 64; IPv6 reports none.
        EXPECT_EQ(outcomes.all[0].ttl, v4 ? 64 : -1);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].reply.status, IcmpEchoStatus::success);
        EXPECT_EQ(completions[0].reply.responder, QHostAddress(target));
        // Echo reply is type 0 in ICMP and 129 in ICMPv6.
        EXPECT_EQ(completions[0].reply.icmp_type, v4 ? 0 : 129);
        // This is the TTL the request was sent with, the pinger's default, and is independent of
        // the 64 that came back with the reply.
        EXPECT_EQ(completions[0].requestTtl, 128);
      }
    }
  });
}

// A new Linux network namespace starts with an empty range in net.ipv4.ping_group_range, so no
// group may open datagram ICMP sockets, not even root's. That is why this case creates a bare
// namespace itself instead of using the fixture, whose cases need those sockets to work.
TEST(IcmpEchoSystemClosedGroup, ClosedPingGroupRefusesDatagramSocketsAndAutomaticFallsBackToRaw) {
  VQ_REQUIRE_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  run_with_event_loop(*ns, [] {
    LinuxIcmpEcho datagram_only(IcmpSocketKind::datagram);
    IcmpPinger refused(datagram_only);
    PingerOutcomes refused_outcomes(&refused);
    refused.ping(QHostAddress(QStringLiteral("127.0.0.1")), 1000ms);
    // No wait is needed: a socket that cannot be created is reported inside ping().
    ASSERT_EQ(refused_outcomes.all.size(), 1u);
    EXPECT_EQ(refused_outcomes.all[0].error, QAbstractSocket::OperationError);
    EXPECT_EQ(refused.errorString, QStringLiteral("Cannot create ICMP-ping: error %1").arg(EACCES));

    // The same refusal happens to the first choice here, but the automatic kind goes on to a raw
    // socket, which depends on privileges and not on the group range.
    LinuxIcmpEcho automatic(IcmpSocketKind::automatic);
    IcmpPinger pinger(automatic);
    PingerOutcomes outcomes(&pinger);
    pinger.ping(QHostAddress(QStringLiteral("127.0.0.1")), 2000ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_TRUE(outcomes.all[0].ok);
  });
}

// A raw socket sees every echo reply of the machine: a pinger of a silent host must not take
// the replies meant for the pingers of a host that answers.
TEST_F(IcmpEchoSystem, ConcurrentProbesEachGetTheirOwnReply) {
  const QHostAddress silent_host = silentHost();
  run([&] {
    for (const KindCase& k : kKinds) {
      SCOPED_TRACE(k.name);
      LinuxIcmpEcho echo(k.kind);
      // Pingers and their observers are held by pointer, so they do not move while the vectors
      // grow. The echo is declared before them and outlives them all.
      std::vector<std::unique_ptr<IcmpPinger>> answered;
      std::vector<std::unique_ptr<PingerOutcomes>> answered_outcomes;
      for (int i = 0; i < 3; ++i) {
        answered.push_back(std::make_unique<IcmpPinger>(echo));
        answered_outcomes.push_back(std::make_unique<PingerOutcomes>(answered.back().get()));
      }
      IcmpPinger silent(echo);
      PingerOutcomes silent_outcomes(&silent);
      // The silent probe starts first and waits 400 ms, so it is still open while the loopback
      // replies arrive. If it took one of them, it would succeed instead of timing out.
      silent.ping(silent_host, 400ms);
      // Each pinger sends three probes without waiting for an answer, so one pinger also has to
      // keep its own overlapping probes apart: nine in total, three outcomes each.
      for (int round = 0; round < 3; ++round) {
        for (auto& pinger : answered)
          pinger->ping(QHostAddress(QStringLiteral("127.0.0.1")), 2000ms);
      }
      ASSERT_TRUE(silent_outcomes.waitFor(1));
      EXPECT_FALSE(silent_outcomes.all[0].ok);
      EXPECT_EQ(silent_outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
      for (auto& outcomes : answered_outcomes) {
        ASSERT_TRUE(outcomes->waitFor(3));
        for (const PingerOutcomes::Outcome& outcome : outcomes->all) EXPECT_TRUE(outcome.ok);
      }
      drain_events();
      // Counted again after the remaining events have run: a reply credited twice would raise the
      // count above 3.
      for (auto& outcomes : answered_outcomes) EXPECT_EQ(outcomes->all.size(), 3u);
    }
  });
}

TEST_F(IcmpEchoSystem, BindAddressIsTheSource) {
  std::string error;
  ASSERT_TRUE(ns->add_address("lo", "10.8.0.1/32", error)) << error;
  struct Case {
    const char* bind;
    const char* target;
    bool answered;
  };
  // The loopback answers an echo from any address of this host; an address of no interface here
  // cannot be the source, not even to the loopback.
  const Case cases[] = {{"10.8.0.1", "10.8.0.1", true},
                        {"10.8.0.1", "127.0.0.1", true},
                        {"192.0.2.1", "10.8.0.1", false},
                        {"192.0.2.1", "127.0.0.1", false}};
  run([&] {
    for (const KindCase& k : kKinds) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(k.name) + " from " + c.bind + " to " + c.target);
        LinuxIcmpEcho echo(k.kind);
        IcmpPinger pinger(echo);
        // The address is read when a ping starts, so it has to be set before the call.
        pinger.bindAddress = QHostAddress(QString::fromLatin1(c.bind));
        PingerOutcomes outcomes(&pinger);
        pinger.ping(QHostAddress(QString::fromLatin1(c.target)), 2000ms);
        ASSERT_TRUE(outcomes.waitFor(1));
        EXPECT_EQ(outcomes.all[0].ok, c.answered);
        if (!c.answered) {
          EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::OperationError);
          // The text speaks of sending, not of creating the ping: an address that cannot be bound
          // counts as a failed send, with the system's error number in the message.
          EXPECT_EQ(pinger.errorString,
                    QStringLiteral("Cannot send ICMP-echo: error %1").arg(EADDRNOTAVAIL));
        }
      }
    }
  });
}

// Through a router in a second namespace: a TTL of 1 expires at the router, and a network the
// router cannot reach is reported unreachable. Both arrive as typed completions naming the router.
TEST_F(IcmpEchoSystem, RouterReportsExpiredTtlAndUnreachableNetwork) {
  std::string error;
  const auto router = testns::Namespace::create(error);
  ASSERT_TRUE(router) << error;
  ASSERT_TRUE(testns::add_veth_pair(*ns, "v0", *router, "v1", error)) << error;
  ASSERT_TRUE(ns->add_address("v0", "10.77.0.1/30", error)) << error;
  ASSERT_TRUE(router->add_address("v1", "10.77.0.2/30", error)) << error;
  ASSERT_TRUE(ip(*ns, "route add 10.78.0.0/16 via 10.77.0.2"));
  // The router needs a usable route for this network, or it would report it unreachable before the
  // TTL matters. The route points back to the sender, which is harmless because a TTL of 1 does
  // not get past the router.
  ASSERT_TRUE(ip(*router, "route add 10.78.1.0/24 via 10.77.0.1"));
  ASSERT_TRUE(ip(*router, "route add unreachable 10.78.2.0/24"));
  // The router's own rate limits allow the four reports below.
  ASSERT_TRUE(run_in(*router, QStringLiteral("/usr/sbin/sysctl"),
                     {QStringLiteral("-qw"), QStringLiteral("net.ipv4.ip_forward=1")}));
  run([] {
    struct Case {
      const char* target;
      IcmpEchoStatus status;
      int type;
    };
    for (const KindCase& k : kKinds) {
      // Type 11 is time exceeded and type 3 is destination unreachable. Both probes leave with a
      // TTL of 1, yet the second gives type 3, because the route is looked up before the TTL is
      // checked.
      for (const Case& c : {Case{"10.78.1.5", IcmpEchoStatus::ttl_expired, 11},
                            Case{"10.78.2.5", IcmpEchoStatus::destination_unreachable, 3}}) {
        SCOPED_TRACE(std::string(k.name) + " " + c.target);
        LinuxIcmpEcho echo(k.kind);
        IcmpPinger pinger(echo);
        pinger.ttl = 1;
        std::vector<IcmpEchoCompletion> completions;
        QObject::connect(
            &pinger, &IcmpPinger::echoSendCompleted, &pinger,
            [&](const IcmpEchoCompletion& completion) { completions.push_back(completion); });
        PingerOutcomes outcomes(&pinger);
        pinger.ping(QHostAddress(QString::fromLatin1(c.target)), 3000ms);
        ASSERT_TRUE(outcomes.waitFor(1));
        // The pinger gives the same error for both reports; the status and type in the completion
        // tell them apart.
        EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::NetworkError);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].reply.status, c.status);
        EXPECT_EQ(completions[0].reply.icmp_type, c.type);
        EXPECT_EQ(completions[0].reply.responder, QHostAddress(QStringLiteral("10.77.0.2")));
      }
    }
  });
}

// What a raw socket hands over, judged against one echo (identifier 0x1234, sequence 7).
TEST(IcmpMessage, RawMessagesAreMatchedByIdentifierSequenceAndSender) {
  // Puts a 20-byte IPv4 header before the ICMP message: 0x45 is version 4 with five 32-bit words,
  // byte 8 is the TTL and byte 9 is protocol 1, ICMP. Length and checksum stay zero, so a match
  // cannot depend on them.
  const auto ipv4_packet = [](uint8_t ttl, std::vector<uint8_t> icmp) {
    std::vector<uint8_t> packet = {0x45, 0, 0,  0, 0, 0, 0,  0, ttl, 1,
                                   0,    0, 10, 0, 0, 1, 10, 0, 0,   2};
    for (uint8_t byte : icmp) packet.push_back(byte);
    return packet;
  };
  // An echo reply of 8 bytes: type, code, checksum, then identifier and sequence in network order.
  // The next two differ from it in one byte each.
  const std::vector<uint8_t> reply = {0, 0, 0, 0, 0x12, 0x34, 0, 7};
  const std::vector<uint8_t> other_id = {0, 0, 0, 0, 0x12, 0x35, 0, 7};
  const std::vector<uint8_t> other_seq = {0, 0, 0, 0, 0x12, 0x34, 0, 8};
  // A time exceeded message: 8 bytes of its own header, the 20-byte header of the packet that
  // expired, and the first 8 bytes of that packet's echo request. Our identifier and sequence are
  // found in this quoted part, not at the front.
  std::vector<uint8_t> expired = {11, 0, 0,  0, 0, 0, 0,  0, 0x45, 0, 0, 0, 0, 0, 0,    0,    1, 1,
                                  0,  0, 10, 0, 0, 2, 10, 0, 0,    9, 8, 0, 0, 0, 0x12, 0x34, 0, 7};
  std::vector<uint8_t> expired_other = expired;
  // The last byte is the low half of the quoted sequence, so this report is about probe 8 and not
  // 7.
  expired_other.back() = 8;
  struct Case {
    const char* name;
    std::vector<uint8_t> packet;
    bool from_target;
    bool matches;
    IcmpEchoStatus status;
  };
  // An echo reply counts only when it comes from the target, but an error report may come from any
  // router on the way, so the quoted request decides instead. In the last case 0x4F claims 15
  // words, 60 bytes of header, in a packet of 20. Where no match is expected, the status is not
  // looked at.
  const Case cases[] = {
      {"reply", ipv4_packet(61, reply), true, true, IcmpEchoStatus::success},
      {"reply from another host", ipv4_packet(61, reply), false, false, {}},
      {"another identifier", ipv4_packet(61, other_id), true, false, {}},
      {"another sequence", ipv4_packet(61, other_seq), true, false, {}},
      {"expired, quoting us", ipv4_packet(250, expired), false, true, IcmpEchoStatus::ttl_expired},
      {"expired, quoting another", ipv4_packet(250, expired_other), false, false, {}},
      {"truncated", {0x45, 0, 0}, true, false, {}},
      {"header longer than packet",
       {0x4F, 0, 0, 0, 0, 0, 0, 0, 64, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       true,
       false,
       {}},
  };
  for (const Case& c : cases) {
    IcmpEchoFilter filter;
    filter.ipv4 = true;
    filter.raw = true;
    filter.identifier = 0x1234;
    filter.sequence = 7;
    filter.from_target = c.from_target;
    const std::optional<IcmpMessageMatch> match =
        match_icmp_message(c.packet.data(), c.packet.size(), filter);
    EXPECT_EQ(match.has_value(), c.matches) << c.name;
    // Short packets do not match, so byte 8 is read below only when it exists. It is the TTL of
    // the outer header, 61 or 250, and not the 1 in the quoted header.
    if (match && c.matches) {
      EXPECT_EQ(match->status, c.status) << c.name;
      EXPECT_EQ(match->reply_ttl, c.packet[8]) << c.name;
    }
  }
  // A datagram socket hands over the ICMP message alone; only the target's reply counts.
  IcmpEchoFilter datagram;
  datagram.ipv4 = false;
  datagram.sequence = 7;
  // An ICMPv6 echo reply whose identifier, 0x5555, was not given to the filter. It still matches
  // by sequence: on datagram sockets the kernel sets the identifier and sorts the replies by it.
  const std::vector<uint8_t> v6_reply = {129, 0, 0, 0, 0x55, 0x55, 0, 7};
  datagram.from_target = true;
  EXPECT_TRUE(match_icmp_message(v6_reply.data(), v6_reply.size(), datagram));
  datagram.from_target = false;
  EXPECT_FALSE(match_icmp_message(v6_reply.data(), v6_reply.size(), datagram));
}

}  // namespace
