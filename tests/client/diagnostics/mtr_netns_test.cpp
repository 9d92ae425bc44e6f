// The route trace through real routers: a client, two routers and a target in four network
// namespaces joined by veth pairs (root; skipped elsewhere, required in CI).
#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/diagnostics/mtr.h"
#include "client/platform/linux/linux_icmp_echo.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "tests/client/pingers/pinger_test_support.h"

namespace {

// Builds a small routed network in namespaces and runs Mtr across it with the Linux ICMP echo, so
// that the kernel's own replies are what gets checked. The fixture's SetUp creates links,
// addresses, routes and kernel settings; trace() then runs one Mtr inside the client namespace,
// stops it, and leaves the outcome in fixture members. The tests read those members after trace()
// returns, since the Mtr itself is gone by then.
bool sysctl(const testns::Namespace& ns, const QString& setting) {
  return run_in(ns, QStringLiteral("/usr/sbin/sysctl"), {QStringLiteral("-qw"), setting});
}

// client 10.61.1.1 -- 10.61.1.2 router1 10.61.2.1 -- 10.61.2.2 router2 10.61.3.1 -- 10.61.3.2
// target; router1 has no route to 10.61.9.0/24.
class MtrThroughRouters : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    client = namespace_with_datagram_icmp(error);
    ASSERT_TRUE(client) << error;
    for (auto* ns : {&router1, &router2, &target}) {
      *ns = testns::Namespace::create(error);
      ASSERT_TRUE(*ns) << error;
    }
    // The order of the steps below matters: a link needs both namespaces, an address needs its
    // interface, and a route's gateway has to lie in a subnet that is already configured.
    ASSERT_TRUE(testns::add_veth_pair(*client, "c0", *router1, "r1a", error)) << error;
    ASSERT_TRUE(testns::add_veth_pair(*router1, "r1b", *router2, "r2a", error)) << error;
    ASSERT_TRUE(testns::add_veth_pair(*router2, "r2b", *target, "t0", error)) << error;
    ASSERT_TRUE(client->add_address("c0", "10.61.1.1/24", error)) << error;
    ASSERT_TRUE(router1->add_address("r1a", "10.61.1.2/24", error)) << error;
    ASSERT_TRUE(router1->add_address("r1b", "10.61.2.1/24", error)) << error;
    ASSERT_TRUE(router2->add_address("r2a", "10.61.2.2/24", error)) << error;
    ASSERT_TRUE(router2->add_address("r2b", "10.61.3.1/24", error)) << error;
    ASSERT_TRUE(target->add_address("t0", "10.61.3.2/24", error)) << error;
    ASSERT_TRUE(ip(*client, "route add default via 10.61.1.2"));
    ASSERT_TRUE(ip(*router1, "route add 10.61.3.0/24 via 10.61.2.2"));
    ASSERT_TRUE(ip(*router1, "route add unreachable 10.61.9.0/24"));
    ASSERT_TRUE(ip(*router2, "route add default via 10.61.2.1"));
    ASSERT_TRUE(ip(*target, "route add default via 10.61.3.1"));
    for (auto* ns : {&router1, &router2}) {
      // Without forwarding a router would drop the probes meant for the next hop, and the trace
      // would end at router 1.
      ASSERT_TRUE(sysctl(**ns, "net.ipv4.ip_forward=1"));
      // Zero turns the kernel's limit on ICMP errors off; otherwise expired probes could go
      // unanswered and look like loss.
      ASSERT_TRUE(sysctl(**ns, "net.ipv4.icmp_ratelimit=0"));
    }
  }

  // Runs an MTR to `host` in the client namespace until `cycles` reports came, or (with
  // `until`) until that holds.
  void trace(const QString& host, std::size_t cycles, const std::function<bool(Mtr&)>& until = {}) {
    run_with_event_loop(*client, [&] {
      LinuxIcmpEcho echo;
      Mtr mtr(host, 0, nullptr, echo, 500);
      SimHostResolver names;  // no lookup leaves the machine
      mtr.setResolver(&names);
      QObject::connect(&mtr, &DiagnosticTest::updated, &mtr,
                       [&](const QJsonObject&) { ++reports; });
      QObject::connect(&mtr, &DiagnosticTest::finished, &mtr, [&](DiagnosticTest::Result* r) {
        ended = true;
        if (r) final = r->toJson();
        hadResult = r != nullptr;
      });
      QObject::connect(&mtr, &DiagnosticTest::errorOccurred, &mtr,
                       [&](const QString& e) { errors.push_back(e.toStdString()); });
      mtr.start();
      // The time allowed grows with the cycles: 3 cycles give 3 * 500 + 15000 = 16500 ms. When
      // `until` is given, `cycles` affects only this limit.
      const bool done = wait_for([&] { return until ? until(mtr) : reports >= cycles; },
                                 static_cast<int>(cycles) * 500 + 15000);
      EXPECT_TRUE(done);
      // Has to happen while the echo, the resolver and the slots' targets still exist: stopping is
      // what delivers the final result or the error.
      mtr.stop();
    });
  }

  std::unique_ptr<testns::Namespace> client, router1, router2, target;
  std::size_t reports = 0;
  bool ended = false, hadResult = false;
  QJsonObject final;
  std::vector<std::string> errors;
};

// The index counts from 0 and the final list starts at the first router, so row i belongs to TTL i
// + 1.
QJsonObject row(const QJsonObject& result, int i) { return result["hops"].toArray()[i].toObject(); }

}  // namespace

TEST_F(MtrThroughRouters, ShowsEachHopUpToTheTarget) {
  trace(QStringLiteral("10.61.3.2"), 3);
  ASSERT_TRUE(hadResult) << (errors.empty() ? "" : errors[0]);
  ASSERT_EQ(final["hops"].toArray().size(), 3);
  const char* expected[] = {"10.61.1.2", "10.61.2.2", "10.61.3.2"};
  for (int i = 0; i < 3; ++i) {
    const QJsonObject h = row(final, i);
    EXPECT_EQ(h["ip"].toString().toStdString(), expected[i]);
    EXPECT_EQ(h["error"].toInt(), Mtr::NoError);
    // Every cycle but the one in flight at the stop was answered.
    EXPECT_GE(h["recv"].toInt(), h["sent"].toInt() - 1) << expected[i];
    EXPECT_LE(h["recv"].toInt(), h["sent"].toInt());
  }
}

TEST_F(MtrThroughRouters, AnUnreachableRouteIsMarkedAndEndsWithoutRoute) {
  // Waits for a state and not for reports, because a run that never reaches its target has nothing
  // to count. The hop is checked for null since its row may not exist yet.
  trace(QStringLiteral("10.61.9.9"), 0, [](Mtr& mtr) {
    const Mtr::Hop* first = mtr.hop(1);
    return first && first->error == Mtr::Unreacheable &&
           first->address == QHostAddress(QStringLiteral("10.61.1.2"));
  });
  EXPECT_FALSE(hadResult);
  EXPECT_EQ(errors, (std::vector<std::string>{"No route to the test server"}));
}

TEST_F(MtrThroughRouters, ARateLimitedRouterShowsLoss) {
  // Router 2 answers expired probes to one peer at most once per 5 s after a burst of six.
  ASSERT_TRUE(sysctl(*router2, "net.ipv4.icmp_ratelimit=5000"));
  // Twelve cycles at 500 ms take about six seconds. The burst covers six probes and the refill one
  // or two more, so around four stay unanswered; the check below asks for three.
  trace(QStringLiteral("10.61.3.2"), 12);
  ASSERT_TRUE(hadResult) << (errors.empty() ? "" : errors[0]);
  ASSERT_EQ(final["hops"].toArray().size(), 3);
  const QJsonObject limited = row(final, 1);
  EXPECT_EQ(limited["ip"].toString(), "10.61.2.2");
  EXPECT_GE(limited["sent"].toInt() - limited["recv"].toInt(), 3);
  // Loss at router 2 must not spread to its neighbours: it limits its own error messages, not the
  // probes and replies it forwards.
  for (int i : {0, 2}) {
    EXPECT_GE(row(final, i)["recv"].toInt(), row(final, i)["sent"].toInt() - 1);
  }
}
