/*
 * Checks the DNS pinger in two ways: its static functions on fixed bytes, and whole pings against
 * a DNS peer on loopback. The peer answers from its records, or from a script that a test installs
 * to send wrong, stale or several datagrams. Each ping ends in an outcome, collected by
 * PingerOutcomes, which the tests wait for before they look at results. An answer counts only if
 * it matches the query; otherwise the ping runs into its timeout.
 */
#include "client/pingers/dns_pinger.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSignalSpy>

#include "tests/client/pingers/pinger_test_support.h"
#include "tests/client/support/loopback_dns_peer.h"

namespace {

using namespace std::chrono_literals;

TEST(DnsPinger, QueryBytes) {
  // The identifier goes out high byte first: 0x1234 opens the datagram as 12 34, and 1 below as 00
  // 01.
  EXPECT_EQ(DnsPinger::buildQuery(QStringLiteral("a.bc"), 0x1234),
            QByteArray::fromHex("123401000001000000000000016102626300"
                                "00010001"));
  // Empty parts are kept.
  EXPECT_EQ(DnsPinger::buildQuery(QStringLiteral("a..b"), 1),
            QByteArray::fromHex("000101000001000000000000016100016200"
                                "00010001"));
}

// The answer count is passed apart from the records so that a case can claim more records than it
// carries. It fills one byte, with the high byte fixed at zero. The sum must start with a
// QByteArray: each char is then appended as a byte, while char + char alone would add two
// integers.
QByteArray response_with(const QByteArray& answers, int count) {
  QByteArray response = QByteArray::fromHex("abcd81800001") + char(0) + char(count) +
                        QByteArray::fromHex("00000000") +
                        QByteArray::fromHex("076578616d706c6503636f6d0000010001");
  return response + answers;
}

TEST(DnsPinger, AddressRecordTest) {
  const QByteArray a = QByteArray::fromHex("c00c000100010000003c00040a000001");
  const QByteArray aaaa = QByteArray::fromHex("c00c001c00010000003c0010") + QByteArray(16, '\x01');
  const QByteArray cname = QByteArray::fromHex("c00c000500010000003c0002c00c");
  const QByteArray txt = QByteArray::fromHex("c00c001000010000003c000100");
  const QByteArray a_wrong_length = QByteArray::fromHex("c00c000100010000003c0003010203");
  const QByteArray a_chaos = QByteArray::fromHex("c00c000100030000003c00040a000001");
  const QByteArray a_full_name =
      QByteArray::fromHex("076578616d706c6503636f6d00000100010000003c00040a000001");
  struct Case {
    const char* name;
    QByteArray datagram;
    bool expected;
  };
  // The record a is 16 bytes long, the last four being the address. Cut to 12 it has no address
  // bytes, cut to 14 it has two of them, and neither counts. A count of 2 with one record present
  // is still true, because the good record is found before the data runs out.
  const Case cases[] = {
      {"A", response_with(a, 1), true},
      {"AAAA", response_with(aaaa, 1), true},
      {"CNAME then A", response_with(cname + a, 2), true},
      {"TXT only", response_with(txt, 1), false},
      {"A of 3 bytes", response_with(a_wrong_length, 1), false},
      {"A of class CH", response_with(a_chaos, 1), false},
      {"uncompressed owner name", response_with(a_full_name, 1), true},
      {"no answers", response_with({}, 0), false},
      {"count beyond the data", response_with(a, 2), true},
      {"record cut short", response_with(a.left(12), 1), false},
      {"data cut short", response_with(a.left(14), 1), false},
      {"a query, not a response", QByteArray::fromHex("abcd01000001") + QByteArray(6, 0), false},
      {"header only", QByteArray::fromHex("abcd81800001000100000000"), false},
      {"unterminated name", QByteArray::fromHex("abcd8180000100010000000007657861"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(DnsPinger::hasIpRecords(c.datagram), c.expected) << c.name;
}

class DnsPingerPeer : public ::testing::Test {
 protected:
  DnsPingerPeer() {
    peer.addRecord(QStringLiteral("example.com"), QHostAddress(QStringLiteral("93.184.216.34")));
    pinger.port = peer.port();
  }

  LoopbackDnsPeer peer;
  DnsPinger pinger;
  // Declared after the pinger it listens to, so it is built later and destroyed earlier.
  PingerOutcomes outcomes{&pinger};
};

TEST_F(DnsPingerPeer, AnswerIsTimedAndReported) {
  QSignalSpy replies(&pinger, &DnsPinger::dnsReply);
  pinger.ping(peer.address(), 2000ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_TRUE(outcomes.all[0].ok);
  EXPECT_EQ(outcomes.all[0].ttl, -1);
  // Replies are not signalled until reportDnsReplies is set, although the ping itself succeeded.
  EXPECT_EQ(replies.size(), 0);
  ASSERT_EQ(peer.queries().size(), 1u);
  EXPECT_EQ(peer.queries()[0].name, QStringLiteral("example.com"));
  EXPECT_EQ(peer.queries()[0].type, 1);

  pinger.reportDnsReplies = true;
  pinger.ping(peer.address(), 2000ms);
  // The name is changed while the ping before it may still be waiting. That ping must keep the old
  // name, or the set below would not hold both true and false.
  pinger.queryName = QStringLiteral("missing.example");
  pinger.ping(peer.address(), 2000ms);
  ASSERT_TRUE(outcomes.waitFor(3));
  ASSERT_TRUE(wait_for([&] { return replies.size() == 2; }));
  // A name error is still an answer, without address records.
  QSet<bool> has_records;
  for (const QList<QVariant>& reply : replies) {
    EXPECT_EQ(reply[0].value<QHostAddress>(), peer.address());
    has_records.insert(reply[1].toBool());
  }
  EXPECT_EQ(has_records, (QSet<bool>{true, false}));
}

TEST_F(DnsPingerPeer, SilentServerTimesOut) {
  peer.setSilent(true);
  pinger.ping(peer.address(), 100ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
  // Lets anything still queued run, so that a second report of the same ping would show up.
  drain_events();
  EXPECT_EQ(outcomes.all.size(), 1u);
}

// Answers that are not the answer to this query: another identifier, another question, another
// sender port, another opcode, two questions. The ping times out.
TEST_F(DnsPingerPeer, ForeignAnswersAreIgnored) {
  struct Case {
    const char* name;
    std::function<LoopbackDnsPeer::Reply(const LoopbackDnsPeer::Query&)> make;
  };
  const Case cases[] = {
      {"other id",
       [&](const LoopbackDnsPeer::Query& q) {
         QByteArray answer = peer.answerFor(q);
         answer[1] = static_cast<char>(answer[1] ^ 0x5A);
         return LoopbackDnsPeer::Reply{answer};
       }},
      {"other question",
       [&](const LoopbackDnsPeer::Query& q) {
         QByteArray answer = peer.answerFor(q);
         // The DNS header takes 12 bytes and byte 12 is the length of the first label, so byte 13
         // is the first letter of the name.
         answer[13] = 'X';
         return LoopbackDnsPeer::Reply{answer};
       }},
      {"other port",
       [&](const LoopbackDnsPeer::Query& q) {
         // The bytes are the right answer; the sender's port alone makes it foreign.
         return LoopbackDnsPeer::Reply{peer.answerFor(q), true};
       }},
      {"opcode 2",
       [&](const LoopbackDnsPeer::Query& q) {
         QByteArray answer = peer.answerFor(q);
         // The opcode sits in bits 3 to 6 of this byte, so opcode 2 is 2 << 3 = 0x10.
         answer[2] = static_cast<char>(answer[2] | 0x10);
         return LoopbackDnsPeer::Reply{answer};
       }},
      {"two questions",
       [&](const LoopbackDnsPeer::Query& q) {
         QByteArray answer = peer.answerFor(q);
         // Low byte of the question count, which goes from 1 to 2 while the datagram still holds
         // one question.
         answer[5] = 2;
         return LoopbackDnsPeer::Reply{answer};
       }},
      {"not a response",
       [&](const LoopbackDnsPeer::Query& q) { return LoopbackDnsPeer::Reply{q.datagram}; }},
  };
  for (const Case& c : cases) {
    // A collector per case, so that waitFor(1) and all[0] refer to this case's ping and not to an
    // earlier one.
    PingerOutcomes own(&pinger);
    peer.setScript([&](const LoopbackDnsPeer::Query& q) {
      return std::vector<LoopbackDnsPeer::Reply>{c.make(q)};
    });
    pinger.ping(peer.address(), 150ms);
    ASSERT_TRUE(own.waitFor(1)) << c.name;
    EXPECT_EQ(own.all[0].error, QAbstractSocket::SocketTimeoutError) << c.name;
  }
}

// Datagrams queued ahead of the answer (too short, stale, foreign) are read and dropped in the
// same pass: the answer behind them is not left waiting.
TEST_F(DnsPingerPeer, StaleDatagramsAreDrainedInOnePass) {
  peer.setScript([&](const LoopbackDnsPeer::Query& q) {
    QByteArray stale = peer.answerFor(q);
    stale[0] = static_cast<char>(stale[0] ^ 0x33);
    return std::vector<LoopbackDnsPeer::Reply>{{QByteArray("short")}, {stale}, {peer.answerFor(q)}};
  });
  pinger.ping(peer.address(), 2000ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_TRUE(outcomes.all[0].ok);
}

TEST_F(DnsPingerPeer, ConcurrentQueriesUseDistinctRandomIdentifiers) {
  for (int i = 0; i < 20; ++i) pinger.ping(peer.address(), 3000ms);
  ASSERT_TRUE(outcomes.waitFor(20));
  for (const PingerOutcomes::Outcome& outcome : outcomes.all) EXPECT_TRUE(outcome.ok);
  QSet<uint16_t> ids;
  for (const LoopbackDnsPeer::Query& query : peer.queries()) ids.insert(query.id);
  EXPECT_EQ(ids.size(), 20);
  // Not a counter: consecutive identifiers of a run of 20 are rarely all adjacent.
  int adjacent = 0;
  // Twenty identifiers make 19 neighbouring pairs, and a plain counter would score all 19. The
  // cast wraps the sum to 16 bits, so a step from 0xFFFF to 0 counts as adjacent too.
  for (std::size_t i = 1; i < peer.queries().size(); ++i) {
    adjacent += static_cast<uint16_t>(peer.queries()[i - 1].id + 1) == peer.queries()[i].id;
  }
  EXPECT_LT(adjacent, 19);
}

TEST_F(DnsPingerPeer, DelayedAnswerStillCounts) {
  peer.setDelay(30ms);
  pinger.ping(peer.address(), 2000ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_TRUE(outcomes.all[0].ok);
}

TEST(DnsPinger, IPv6Server) {
  // This peer listens on the IPv6 loopback address and is given no record by the test; the ping is
  // still expected to succeed.
  LoopbackDnsPeer peer(QHostAddress(QStringLiteral("::1")));
  DnsPinger pinger;
  pinger.port = peer.port();
  PingerOutcomes outcomes(&pinger);
  pinger.ping(QHostAddress(QStringLiteral("::1")), 2000ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_TRUE(outcomes.all[0].ok);
}

}  // namespace
