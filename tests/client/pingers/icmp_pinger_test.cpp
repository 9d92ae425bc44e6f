/*
 * Checks how the pinger turns its settings into an echo request and the result of the echo into a
 * success or failure signal. The echo is simulated: it records requests, can be told to fail when
 * opening or sending, and answers from a script, so no packet leaves the machine. Refusals and
 * system failures are reported inside ping() and can be checked at once, while answers and
 * timeouts need the event loop, which the cases turn through PingerOutcomes. The echo is declared
 * before its pinger in each case and outlives it.
 */
#include "client/pingers/icmp_pinger.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cerrno>

#include "client/platform/sim/sim_icmp_echo.h"
#include "tests/client/pingers/pinger_test_support.h"

namespace {

using namespace std::chrono_literals;

// An address from a block reserved for documentation; it serves as a plain IPv4 target off the
// loopback.
const QHostAddress kTarget(QStringLiteral("192.0.2.7"));

TEST(IcmpPinger, RequestCarriesTtlPayloadSourceAndTimeout) {
  SimIcmpEcho echo;
  IcmpPinger pinger(echo);
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kTarget, 700ms);
  // Changed while the first probe is still waiting. The checks below show that each request keeps
  // the settings of the moment ping() was called.
  pinger.ttl = 5;
  pinger.payloadSize = 40;
  pinger.bindAddress = QHostAddress(QStringLiteral("10.0.0.2"));
  pinger.ping(kTarget, 300ms);
  ASSERT_EQ(echo.requests().size(), 2u);
  const IcmpEchoRequest& first = echo.requests()[0];
  EXPECT_EQ(first.ttl, 128);
  // The default payload is 32 bytes: the 23 letters from a to w, then a to i.
  EXPECT_EQ(first.payload, QByteArray("abcdefghijklmnopqrstuvwabcdefghi"));
  EXPECT_TRUE(first.source.isNull());
  EXPECT_EQ(first.target, kTarget);
  EXPECT_EQ(first.timeout, 700ms);
  const IcmpEchoRequest& second = echo.requests()[1];
  EXPECT_EQ(second.ttl, 5);
  // Beyond 32 bytes the whole block starts again: byte 33 is an "a", not the "j" that would
  // continue the alphabet. A size of 40 adds a to h.
  EXPECT_EQ(second.payload, QByteArray("abcdefghijklmnopqrstuvwabcdefghiabcdefgh"));
  EXPECT_EQ(second.source, QHostAddress(QStringLiteral("10.0.0.2")));
  EXPECT_EQ(second.timeout, 300ms);
  ASSERT_TRUE(outcomes.waitFor(2));
  EXPECT_TRUE(outcomes.all[0].ok);
  // The TTL of the simulated reply, not the 128 that the request was sent with.
  EXPECT_EQ(outcomes.all[0].ttl, 64);
}

TEST(IcmpPinger, RefusedBeforeSendingWithTheReasonInErrorString) {
  struct Case {
    QHostAddress target;
    QHostAddress bind;
    QString text;
  };
  // The error code is the same for all three, so the text is what tells the reasons apart. A null
  // bind address means no particular source and is not compared with the target's family.
  const Case cases[] = {
      {QHostAddress(), QHostAddress(), "IP-address is not specified or version is unknown"},
      // Targets off the loopback device: a probe of loopback leaves from it whatever is bound.
      {QHostAddress(QStringLiteral("2001:db8::1")), QHostAddress(QStringLiteral("10.0.0.2")),
       "Bind address family (IPv4) does not match target address family (IPv6)"},
      {kTarget, QHostAddress(QStringLiteral("fe80::1")),
       "Bind address family (IPv6) does not match target address family (IPv4)"},
  };
  for (const Case& c : cases) {
    SimIcmpEcho echo;
    IcmpPinger pinger(echo);
    QSignalSpy failed(&pinger, &Pinger::failed);
    pinger.bindAddress = c.bind;
    pinger.ping(c.target, 100ms);
    ASSERT_EQ(failed.size(), 1) << c.text.toStdString();
    EXPECT_EQ(failed[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::OperationError);
    EXPECT_EQ(pinger.errorString, c.text);
    // Nothing reached the echo: these checks come before a request is made.
    EXPECT_TRUE(echo.requests().empty());
  }
}

TEST(IcmpPinger, SystemFailuresAtOpenAndSend) {
  struct Case {
    int open_error;
    IcmpSendResult send;
    QAbstractSocket::SocketError error;
    QString text;
  };
  // Two errors carry the system's number in the text, 13 for EACCES and 1 for EPERM. An
  // unreachable network has its own error code and a text without a number. In the first case
  // opening fails, so the send result plays no part.
  const Case cases[] = {
      {EACCES, {}, QAbstractSocket::OperationError, "Cannot create ICMP-ping: error 13"},
      {0,
       {IcmpSendResult::network_unreachable, ENETUNREACH},
       QAbstractSocket::HostNotFoundError,
       "The network location cannot be reached"},
      {0,
       {IcmpSendResult::failed, EPERM},
       QAbstractSocket::OperationError,
       "Cannot send ICMP-echo: error 1"},
  };
  for (const Case& c : cases) {
    SimIcmpEcho echo;
    echo.setOpenError(c.open_error);
    echo.setSendResult(c.send);
    IcmpPinger pinger(echo);
    QSignalSpy failed(&pinger, &Pinger::failed);
    pinger.ping(kTarget, 100ms);
    ASSERT_EQ(failed.size(), 1) << c.text.toStdString();
    EXPECT_EQ(failed[0][0].value<QAbstractSocket::SocketError>(), c.error);
    EXPECT_EQ(pinger.errorString, c.text);
    // The pinger stays usable.
    echo.setOpenError(0);
    echo.setSendResult({IcmpSendResult::started, 0});
    // Created after the first failure, so it counts the second ping alone and its first entry is
    // the success.
    PingerOutcomes outcomes(&pinger);
    pinger.ping(kTarget, 100ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_TRUE(outcomes.all[0].ok);
  }
}

TEST(IcmpPinger, CompletionIsReportedBeforeItIsJudged) {
  struct Case {
    IcmpEchoStatus status;
    bool ipv6;
    bool ok;
    QAbstractSocket::SocketError error;
    int ttl;
  };
  // For the successful cases the error is a filler that is not compared. The TTL is 57 or, for
  // IPv6, -1, although the script below reports 57 every time.
  const Case cases[] = {
      {IcmpEchoStatus::success, false, true, QAbstractSocket::UnknownSocketError, 57},
      {IcmpEchoStatus::success, true, true, QAbstractSocket::UnknownSocketError, -1},
      {IcmpEchoStatus::timed_out, false, false, QAbstractSocket::SocketTimeoutError, -1},
      {IcmpEchoStatus::ttl_expired, false, false, QAbstractSocket::NetworkError, -1},
      {IcmpEchoStatus::destination_unreachable, true, false, QAbstractSocket::NetworkError, -1},
  };
  for (const Case& c : cases) {
    SimIcmpEcho echo;
    // The answers name a responder other than the target, and the success cases still succeed: the
    // pinger goes by the status and leaves the sender check to the echo.
    const QHostAddress router(c.ipv6 ? QStringLiteral("2001:db8::1") : QStringLiteral("10.1.1.1"));
    echo.setScript([&](const IcmpEchoRequest&) {
      SimIcmpEcho::Answer answer;
      answer.reply.status = c.status;
      answer.reply.round_trip_ms = 12;
      answer.reply.reply_ttl = 57;
      answer.reply.responder = router;
      return std::optional<SimIcmpEcho::Answer>(answer);
    });
    IcmpPinger pinger(echo);
    pinger.ttl = 3;
    std::vector<std::string> order;
    IcmpEchoCompletion seen;
    // Both signals write into one list, so their order can be compared. A listener that needs
    // details of a failure can rely on having the completion first.
    QObject::connect(&pinger, &IcmpPinger::echoSendCompleted, &pinger,
                     [&](const IcmpEchoCompletion& completion) {
                       order.push_back("completion");
                       seen = completion;
                     });
    PingerOutcomes outcomes(&pinger);
    QObject::connect(&pinger, &Pinger::success, [&] { order.push_back("outcome"); });
    QObject::connect(&pinger, &Pinger::failed, [&] { order.push_back("outcome"); });
    pinger.ping(c.ipv6 ? QHostAddress(QStringLiteral("2001:db8::9")) : kTarget, 100ms);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(order, (std::vector<std::string>{"completion", "outcome"}));
    // The TTL set on the pinger, kept apart from the 57 in the reply.
    EXPECT_EQ(seen.requestTtl, 3);
    EXPECT_EQ(seen.reply.status, c.status);
    EXPECT_EQ(seen.reply.responder, router);
    const PingerOutcomes::Outcome& outcome = outcomes.all[0];
    EXPECT_EQ(outcome.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(outcome.rtt, 12);
      EXPECT_EQ(outcome.ttl, c.ttl);
    } else {
      EXPECT_EQ(outcome.error, c.error);
    }
  }
}

TEST(IcmpPinger, NoAnswerTimesOut) {
  SimIcmpEcho echo;
  // An empty optional means that no answer ever comes, so the probe ends by its 20 ms timeout. It
  // still gives exactly one completion and one failure.
  echo.setScript([](const IcmpEchoRequest&) { return std::optional<SimIcmpEcho::Answer>(); });
  IcmpPinger pinger(echo);
  QSignalSpy completed(&pinger, &IcmpPinger::echoSendCompleted);
  PingerOutcomes outcomes(&pinger);
  pinger.ping(kTarget, 20ms);
  ASSERT_TRUE(outcomes.waitFor(1));
  EXPECT_EQ(completed.size(), 1);
  EXPECT_FALSE(outcomes.all[0].ok);
  EXPECT_EQ(outcomes.all[0].error, QAbstractSocket::SocketTimeoutError);
}

TEST(IcmpPinger, DestroyedPingerAbandonsItsProbesSilently) {
  SimIcmpEcho echo;
  int outcomes = 0;
  {
    // The pinger goes out of scope with two probes waiting. Answers come through the event loop,
    // which does not run inside this block, so neither can have been delivered before the pinger
    // is gone.
    IcmpPinger pinger(echo);
    QObject::connect(&pinger, &Pinger::success, [&] { ++outcomes; });
    pinger.ping(kTarget, 100ms);
    pinger.ping(kTarget, 100ms);
  }
  // Longer than the simulated answer's delay.
  QTest::qWait(20);
  // The wait gives the answers time to come due; none may lead to a success signal once the pinger
  // is destroyed.
  EXPECT_EQ(outcomes, 0);
}

}  // namespace
