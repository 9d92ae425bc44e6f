// The route trace's bookkeeping over scripted echoes: hops, refinement of the target's TTL,
// routers that move, unreachable answers, reports and the final hop list.
#include <QJsonArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "client/diagnostics/mtr.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// Drives Mtr with a SimIcmpEcho whose script decides, from each request's TTL, who answers, how,
// and after what delay. A test sets the script, gives Mtr a simulated name resolver, attaches
// MtrObserved before start(), waits on the event loop for reports or for a state, and then calls
// stop(). Stopping delivers the final result or error before it returns, so the checks follow
// directly. Periodic updates and the final list differ: updates begin with a placeholder for TTL
// 0, the final list with TTL 1.
const QHostAddress kTarget(QStringLiteral("192.0.2.50"));

QHostAddress router(int n) { return QHostAddress(QStringLiteral("198.51.100.%1").arg(n)); }

// Routers 1..n-1 answer "time exceeded", the target answers from TTL n on.
SimIcmpEcho::Script path_of(
    int targetTtl, std::function<int(int)> rttOf = [](int ttl) { return ttl * 2; }) {
  // Captures by copy, because the script is called long after path_of has returned. With
  // path_of(3), TTL 1 gives router(1) after 2 ms, TTL 2 router(2) after 4 ms, and TTL 3 or more
  // the target itself, at 6 ms for TTL 3.
  return [=](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
    SimIcmpEcho::Answer answer;
    answer.reply.round_trip_ms = rttOf(request.ttl);
    if (request.ttl < targetTtl) {
      answer.reply.status = IcmpEchoStatus::ttl_expired;
      answer.reply.responder = router(request.ttl);
    } else {
      answer.reply.status = IcmpEchoStatus::success;
      answer.reply.responder = request.target;
    }
    return answer;
  };
}

// Collects what a run emits. `final` stays empty when the run ends with a null result, so
// hadResult is checked before its hops are relied on.
struct MtrObserved {
  explicit MtrObserved(Mtr& test) {
    QObject::connect(&test, &DiagnosticTest::updated, &test,
                     [this](const QJsonObject& r) { updates.push_back(r); });
    QObject::connect(&test, &DiagnosticTest::finished, &test, [this](DiagnosticTest::Result* r) {
      ended = true;
      if (r) final = r->toJson();
      hadResult = r != nullptr;
    });
    QObject::connect(&test, &DiagnosticTest::errorOccurred, &test,
                     [this](const QString& e) { errors.push_back(e); });
  }
  std::vector<QJsonObject> updates;
  QJsonObject final;
  bool ended = false, hadResult = false;
  std::vector<QString> errors;
};

}  // namespace

TEST(Mtr, ReportsEveryHopUpToTheTarget) {
  SimIcmpEcho echo;
  echo.setScript(path_of(3));
  Mtr mtr(kTarget.toString(), 0, nullptr, echo, 500);
  SimHostResolver names;  // no lookup leaves the machine
  mtr.setResolver(&names);
  MtrObserved run(mtr);
  mtr.start();
  // The first cycle reports nothing: the target had not answered yet.
  EXPECT_TRUE(run.updates.empty());
  // Two reports mean that two full cycles were answered, which the check for at least two received
  // replies per hop depends on.
  ASSERT_TRUE(wait_for([&] { return run.updates.size() >= 2; }));
  const QJsonArray first = run.updates[0]["hops"].toArray();
  ASSERT_EQ(first.size(), 4);  // TTL 0 (placeholder) to 3
  EXPECT_EQ(first[0].toObject()["ip"].toString(), "");
  EXPECT_EQ(first[0].toObject()["error"].toInt(), Mtr::WaitingReply);
  mtr.stop();
  ASSERT_TRUE(run.hadResult);
  const QJsonArray hops = run.final["hops"].toArray();
  // The placeholder row is dropped here, so four rows in the update become three.
  ASSERT_EQ(hops.size(), 3);
  EXPECT_EQ(hops[0].toObject()["ip"].toString(), router(1).toString());
  EXPECT_EQ(hops[1].toObject()["ip"].toString(), router(2).toString());
  EXPECT_EQ(hops[2].toObject()["ip"].toString(), kTarget.toString());
  for (int i = 0; i < 3; ++i) {
    const QJsonObject h = hops[i].toObject();
    EXPECT_EQ(h["error"].toInt(), Mtr::NoError);
    EXPECT_GE(h["sent"].toInt(), h["recv"].toInt());
    EXPECT_GE(h["recv"].toInt(), 2);
    // The script's default time is twice the TTL: row 2 is TTL 3 and shows 6 ms. As the time never
    // varies, the minimum equals it.
    EXPECT_EQ(h["rtt"].toInt(), (i + 1) * 2);
    EXPECT_EQ(h["minRtt"].toInt(), (i + 1) * 2);
  }
  // Thirty probes per cycle, each with its own TTL and the stored payload size.
  ASSERT_GE(echo.requests().size(), 30u);
  // Requests are recorded in sending order starting with TTL 1, so index 29 holds the thirtieth
  // probe.
  EXPECT_EQ(echo.requests()[29].ttl, 30);
  EXPECT_EQ(echo.requests()[0].payload.size(), 64);
}

TEST(Mtr, ALateEchoFromALowerTtlRefinesTheTarget) {
  // Set up before the run, because two of the checks rely on debug messages logged along the way.
  ScopedCapturedLog log;
  SimIcmpEcho echo;
  // The target answers TTL 3 and above; its TTL 2 echo comes back late (after the TTL 3 one),
  // while TTL 1 is a router.
  echo.setScript([](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
    SimIcmpEcho::Answer answer;
    answer.reply.round_trip_ms = 5;
    if (request.ttl == 1) {
      answer.reply.status = IcmpEchoStatus::ttl_expired;
      answer.reply.responder = router(1);
    } else {
      answer.reply.status = IcmpEchoStatus::success;
      answer.reply.responder = request.target;
      // At 60 ms the TTL 2 echo arrives after the 1 ms ones, yet well inside the 500 ms cycle. The
      // target is therefore first placed at TTL 3 and then moved down to 2 when the late echo
      // comes in.
      answer.delay = std::chrono::milliseconds(request.ttl == 2 ? 60 : 1);
    }
    return answer;
  });
  Mtr mtr(kTarget.toString(), 0, nullptr, echo, 500);
  SimHostResolver names;  // no lookup leaves the machine
  mtr.setResolver(&names);
  MtrObserved run(mtr);
  mtr.start();
  ASSERT_TRUE(wait_for([&] { return mtr.serverTtl() == 2; }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Refined server TTL: 3 to 2"));
  EXPECT_GE(log.writer->count(LogLevel::Debug, "The actual server TTL is lower, ignore"), 1u);
  ASSERT_TRUE(wait_for([&] { return !run.updates.empty(); }));
  mtr.stop();
  ASSERT_TRUE(run.hadResult);
  const QJsonArray hops = run.final["hops"].toArray();
  ASSERT_EQ(hops.size(), 2);
  EXPECT_EQ(hops[1].toObject()["ip"].toString(), kTarget.toString());
  // The target answered many TTLs in each cycle, but echoes from beyond its real distance must not
  // be added to this row.
  EXPECT_LE(hops[1].toObject()["recv"].toInt(), hops[1].toObject()["sent"].toInt());
}

TEST(Mtr, ARouterHeardAgainAtAnotherTtlIsCountedOnItsFirstRow) {
  ScopedCapturedLog log;
  SimIcmpEcho echo;
  // Router 1 answers TTL 1 and TTL 2 alike; the target answers from TTL 3.
  echo.setScript([](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
    SimIcmpEcho::Answer answer;
    answer.reply.round_trip_ms = 3;
    answer.reply.status = request.ttl < 3 ? IcmpEchoStatus::ttl_expired : IcmpEchoStatus::success;
    answer.reply.responder = request.ttl < 3 ? router(1) : request.target;
    // The delay grows with the TTL so that router 1 is heard at TTL 1 first; only then is its
    // answer at TTL 2 a repeat.
    answer.delay = std::chrono::milliseconds(request.ttl);
    return answer;
  });
  Mtr mtr(kTarget.toString(), 0, nullptr, echo, 500);
  SimHostResolver names;  // no lookup leaves the machine
  mtr.setResolver(&names);
  MtrObserved run(mtr);
  mtr.start();
  ASSERT_TRUE(wait_for([&] { return !run.updates.empty(); }));
  mtr.stop();
  const QJsonArray hops = run.final["hops"].toArray();
  ASSERT_EQ(hops.size(), 3);
  EXPECT_EQ(hops[0].toObject()["ip"].toString(), router(1).toString());
  // Row 2 keeps its place although its only answers were credited elsewhere: probes were sent,
  // none counted as received, so it ends without an address and is marked as having no reply.
  EXPECT_EQ(hops[1].toObject()["ip"].toString(), "");
  EXPECT_EQ(hops[1].toObject()["recv"].toInt(), 0);
  EXPECT_GE(hops[1].toObject()["sent"].toInt(), 1);
  EXPECT_EQ(hops[1].toObject()["error"].toInt(), Mtr::NoReply);
  EXPECT_LE(hops[0].toObject()["recv"].toInt(), hops[0].toObject()["sent"].toInt());
  EXPECT_GE(log.writer->countContaining(LogLevel::Debug, "TTL changed from 1 to 2, ignore"), 1u);
}

TEST(Mtr, UnreachableOrSilentTargetsEndWithoutRoute) {
  struct Case {
    const char* name;
    SimIcmpEcho::Script script;
    int unreachableRows;
  };
  // Answers every TTL alike, so the trace is refused at the first hop and no row ever belongs to
  // the target.
  const auto unreachable = [](const IcmpEchoRequest&) -> std::optional<SimIcmpEcho::Answer> {
    SimIcmpEcho::Answer answer;
    answer.reply.status = IcmpEchoStatus::destination_unreachable;
    answer.reply.responder = router(1);
    return answer;
  };
  const auto silent = [](const IcmpEchoRequest&) -> std::optional<SimIcmpEcho::Answer> {
    return std::nullopt;
  };
  for (const Case& c : {Case{"unreachable", unreachable, 1}, Case{"silent", silent, 0}}) {
    SCOPED_TRACE(c.name);
    SimIcmpEcho echo;
    echo.setScript(c.script);
    Mtr mtr(kTarget.toString(), 0, nullptr, echo, 500);
    SimHostResolver names;  // no lookup leaves the machine
    mtr.setResolver(&names);
    MtrObserved run(mtr);
    mtr.start();
    drain_events();
    // Only the unreachable case has a state to wait for. The silent one never changes, so it goes
    // straight to stop().
    if (c.unreachableRows) {
      ASSERT_TRUE(wait_for([&] {
        Mtr::Hop* h = mtr.hop(1);
        return h && h->error == Mtr::Unreacheable;
      }));
      // An unreachable answer marks the hop with an error but does not count as a received reply.
      EXPECT_EQ(mtr.hop(1)->recv, 0u);
    }
    mtr.stop();
    EXPECT_FALSE(run.hadResult);
    EXPECT_EQ(run.errors, (std::vector<QString>{QStringLiteral("No route to the test server")}));
    // No report may be sent while the target has not answered.
    EXPECT_TRUE(run.updates.empty());
  }
}

TEST(Mtr, StoppedBeforeTheFirstReportListsNoHops) {
  SimIcmpEcho echo;
  echo.setScript(path_of(2));
  // The 5000 ms interval keeps the second cycle, and with it the first report, from starting
  // before stop().
  Mtr mtr(kTarget.toString(), 0, nullptr, echo, 5000);
  SimHostResolver names;  // no lookup leaves the machine
  mtr.setResolver(&names);
  MtrObserved run(mtr);
  mtr.start();
  ASSERT_TRUE(wait_for([&] { return mtr.serverTtl() == 2; }));
  mtr.stop();
  // The target did answer, so this is a success and not the missing-route error, even though the
  // hop list is still empty.
  ASSERT_TRUE(run.hadResult);
  EXPECT_TRUE(run.final["hops"].toArray().isEmpty());
}

TEST(Mtr, AZeroReplyLeavesTheMinimumUnset) {
  SimIcmpEcho echo;
  int calls = 0;
  echo.setScript([&](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
    SimIcmpEcho::Answer answer;
    answer.reply.status = IcmpEchoStatus::success;
    answer.reply.responder = request.target;
    // The counter moves only for TTL 1, the row under test: its first reply takes 0 ms and later
    // ones 2 ms. Higher TTLs always take 9 ms.
    answer.reply.round_trip_ms = request.ttl == 1 ? (calls++ == 0 ? 0 : 2) : 9;
    return answer;
  });
  Mtr mtr(kTarget.toString(), 0, nullptr, echo, 500);
  SimHostResolver names;  // no lookup leaves the machine
  mtr.setResolver(&names);
  MtrObserved run(mtr);
  mtr.start();
  ASSERT_TRUE(wait_for([&] { return run.updates.size() >= 2; }));
  mtr.stop();
  const QJsonArray hops = run.final["hops"].toArray();
  ASSERT_EQ(hops.size(), 1);
  // Had the first 0 been stored as a real minimum, the later 2 could never replace it.
  EXPECT_EQ(hops[0].toObject()["minRtt"].toInt(), 2);
}

TEST(Mtr, StoredIntervalAndPayloadHaveMinimums) {
  // Values below the floor are raised and others pass unchanged: 100 becomes 500 while 1500 stays,
  // and a payload of 0 becomes 1 byte.
  EXPECT_EQ(Mtr::effectiveIntervalMs(100), 500);
  EXPECT_EQ(Mtr::effectiveIntervalMs(1500), 1500);
  EXPECT_EQ(Mtr::effectivePingSize(0), 1);
  EXPECT_EQ(Mtr::effectivePingSize(64), 64);
  SimIcmpEcho echo;
  echo.setScript(path_of(1));
  Mtr mtr(kTarget.toString(), 0, nullptr, echo, 100, 0);
  SimHostResolver names;  // no lookup leaves the machine
  mtr.setResolver(&names);
  mtr.start();
  // No event loop runs in between, so this also shows that start() itself sends the first probes.
  ASSERT_FALSE(echo.requests().empty());
  EXPECT_EQ(echo.requests()[0].payload.size(), 1);
  mtr.stop();
}

TEST(Mtr, ANameShowsOnTheTargetRowAndTheDeadlineEndsTheRun) {
  SimIcmpEcho echo;
  echo.setScript(path_of(1));
  // Nothing calls stop() here: the 1800 ms limit has to end the run. It leaves room for several
  // 500 ms cycles, so at least one report exists and the final list is not empty.
  Mtr mtr(QStringLiteral("localhost"), 1800, nullptr, echo, 500);
  SimHostResolver names;  // no lookup leaves the machine
  mtr.setResolver(&names);
  MtrObserved run(mtr);
  mtr.start();
  ASSERT_TRUE(wait_for([&] { return run.ended; }, 20000));
  ASSERT_TRUE(run.hadResult);
  const QJsonArray hops = run.final["hops"].toArray();
  ASSERT_EQ(hops.size(), 1);
  // The row keeps the name the test was given, next to the address that it stands for.
  EXPECT_EQ(hops[0].toObject()["host"].toString(), "localhost");
  EXPECT_EQ(hops[0].toObject()["ip"].toString(), "127.0.0.1");
}

// Router names come from the test's resolver, once per address; a router without a name keeps
// its address, and a name is taken as it stands (the views show it as plain text).
TEST(Mtr, RouterNamesComeFromTheResolverOncePerAddress) {
  SimIcmpEcho echo;
  echo.setScript(path_of(3));
  SimHostResolver resolver;
  const QString markup = QStringLiteral("<b>edge</b>.example");
  resolver.setName(router(1), markup);
  Mtr mtr(kTarget.toString(), 0, nullptr, echo, 500);
  mtr.setResolver(&resolver);
  MtrObserved run(mtr);
  mtr.start();
  ASSERT_TRUE(wait_for([&] {
    // A name may arrive after a report was already sent, so the latest one is checked each time;
    // the size test also keeps back() off an empty vector. Router 1 is at index 1 here because of
    // the placeholder, but at index 0 in the final list.
    if (run.updates.size() < 2) return false;
    const QJsonArray hops = run.updates.back()["hops"].toArray();
    return hops.size() == 4 && hops[1].toObject()["host"].toString() == markup;
  }));
  mtr.stop();
  ASSERT_TRUE(run.hadResult);
  const QJsonArray hops = run.final["hops"].toArray();
  ASSERT_EQ(hops.size(), 3);
  EXPECT_EQ(hops[0].toObject()["host"].toString(), markup);
  EXPECT_EQ(hops[1].toObject()["host"].toString(), router(2).toString());
  EXPECT_EQ(hops[2].toObject()["host"].toString(), kTarget.toString());
  // Sorting makes the comparison independent of the order of lookups. Duplicates would still show,
  // so equality proves one question per address although several cycles heard each router.
  QStringList asked = resolver.asked();
  asked.sort();
  QStringList expected{router(1).toString(), router(2).toString(), kTarget.toString()};
  expected.sort();
  EXPECT_EQ(asked, expected);
}
