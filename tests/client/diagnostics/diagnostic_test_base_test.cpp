// The life of a diagnostic test: one start, one end, the deadline, host resolution and errors.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/diagnostics/diagnostic_test.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

class FixedResult : public DiagnosticTest::Result {
 public:
  QJsonObject toJson() const override { return {{"fixed", true}}; }
};

// A test whose work is whatever the case gives it.
class ProbeTest : public DiagnosticTest {
 public:
  using DiagnosticTest::abortHostLookups;
  using DiagnosticTest::resolveHost;
  using DiagnosticTest::runBeforeDeadline;

  explicit ProbeTest(std::function<void(ProbeTest&)> work = {}) : work_(std::move(work)) {}

  int starts = 0;
  int stops = 0;
  FixedResult fixed;

 protected:
  void onStart() override {
    ++starts;
    if (work_) work_(*this);
  }
  void onStop() override { ++stops; }
  Result* result() override { return &fixed; }

 private:
  std::function<void(ProbeTest&)> work_;
};

struct Ends {
  explicit Ends(DiagnosticTest& test) {
    QObject::connect(&test, &DiagnosticTest::finished, &test,
                     [this](DiagnosticTest::Result* r) { results.push_back(r); order.push_back("finished"); });
    QObject::connect(&test, &DiagnosticTest::errorOccurred, &test, [this](const QString& e) {
      errors.push_back(e);
      order.push_back("error");
    });
  }
  std::vector<DiagnosticTest::Result*> results;
  std::vector<QString> errors;
  std::vector<std::string> order;
};

}  // namespace

TEST(DiagnosticTestBase, StartsOnceAndEndsOnceWithItsResult) {
  ScopedCapturedLog log;
  ProbeTest test;
  Ends ends(test);
  test.start();
  test.start();
  EXPECT_EQ(test.starts, 1);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Test already started"));
  test.stop();
  test.stop();
  ASSERT_EQ(ends.results.size(), 1u);
  EXPECT_EQ(ends.results[0], &test.fixed);
  EXPECT_EQ(test.stops, 1);
  test.start();  // an ended test is not started again
  EXPECT_EQ(test.starts, 1);
}

TEST(DiagnosticTestBase, StopBeforeStartAndLateDurationAreRefused) {
  ScopedCapturedLog log;
  ProbeTest test;
  Ends ends(test);
  test.stop();
  EXPECT_TRUE(ends.results.empty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Test not started"));
  test.setDuration(50);
  test.start();
  test.setDuration(100000);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Cannot set duration: test already started"));
  EXPECT_EQ(test.duration(), 50);
  ASSERT_TRUE(wait_for([&] { return !ends.results.empty(); }));
  EXPECT_EQ(ends.results[0], &test.fixed);
}

TEST(DiagnosticTestBase, AnErrorEndsTheTestWithoutResultBeforeLaterReceiversHearIt) {
  ScopedCapturedLog log;
  ProbeTest test([](ProbeTest& t) { emit t.errorOccurred(QStringLiteral("boom")); });
  Ends ends(test);
  test.start();
  ASSERT_EQ(ends.results.size(), 1u);
  EXPECT_EQ(ends.results[0], nullptr);
  EXPECT_TRUE(test.isFailed());
  EXPECT_EQ(ends.order, (std::vector<std::string>{"finished", "error"}));
  EXPECT_EQ(test.stops, 1);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "boom"));
}

TEST(DiagnosticTestBase, WithoutDeadlineTheLeadCallbackNeverRuns) {
  ScopedCapturedLog log;
  bool ran = false;
  ProbeTest test([&](ProbeTest& t) { t.runBeforeDeadline(10, [&] { ran = true; }); });
  test.start();
  drain_events();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "No deadline set"));
}

TEST(DiagnosticTestBase, ALeadLongerThanTheRemainingTimeRunsOnTheNextTurn) {
  bool ran = false;
  ProbeTest test([&](ProbeTest& t) { t.runBeforeDeadline(60000, [&] { ran = true; }); });
  test.setDuration(30000);
  test.start();
  EXPECT_FALSE(ran);
  ASSERT_TRUE(wait_for([&] { return ran; }));
  EXPECT_FALSE(test.isStopped());
}

TEST(DiagnosticTestBase, LiteralAddressesResolveOnTheNextTurnWithoutLookup) {
  ScopedCapturedLog log;
  std::vector<QHostAddress> got;
  ProbeTest test([&](ProbeTest& t) {
    t.resolveHost(QStringLiteral("127.0.0.1"), [&](QHostAddress a) { got.push_back(a); }, true);
    t.resolveHost(QStringLiteral("::1"), [&](QHostAddress a) { got.push_back(a); }, true);
  });
  test.start();
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(wait_for([&] { return got.size() == 2; }));
  EXPECT_EQ(got[0], QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(got[1], QHostAddress(QHostAddress::LocalHostIPv6));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "Resolving host"), 0u);
}

TEST(DiagnosticTestBase, ChoosesTheFirstIpv4ElseTheLastIpv6) {
  const QHostAddress v4a("10.0.0.1"), v4b("10.0.0.2"), v6a("fd00::1"), v6b("fd00::2");
  EXPECT_EQ(DiagnosticTest::chooseAddress({v6a, v4a, v6b, v4b}), v4a);
  EXPECT_EQ(DiagnosticTest::chooseAddress({v6a, v6b}), v6b);
  EXPECT_TRUE(DiagnosticTest::chooseAddress({}).isNull());
}

TEST(DiagnosticTestBase, ACriticalLookupFailureIsAnErrorOfTheTest) {
  ProbeTest test([](ProbeTest& t) {
    t.resolveHost(QStringLiteral("no-such-host.invalid"), [](QHostAddress) { FAIL(); }, true);
  });
  Ends ends(test);
  test.start();
  ASSERT_TRUE(wait_for([&] { return !ends.results.empty(); }, 30000));
  EXPECT_EQ(ends.results[0], nullptr);
  ASSERT_EQ(ends.errors.size(), 1u);
  EXPECT_TRUE(ends.errors[0].startsWith("Host no-such-host.invalid lookup failed: "));
}

TEST(DiagnosticTestBase, ANonCriticalLookupFailureOnlyLogs) {
  ScopedCapturedLog log;
  bool called = false;
  ProbeTest test([&](ProbeTest& t) {
    t.resolveHost(QStringLiteral("no-such-host.invalid"), [&](QHostAddress) { called = true; },
                  false);
  });
  Ends ends(test);
  test.start();
  ASSERT_TRUE(wait_for(
      [&] { return log.writer->countContaining(LogLevel::Error, "lookup failed") > 0; }, 30000));
  EXPECT_FALSE(called);
  EXPECT_TRUE(ends.results.empty());
  EXPECT_FALSE(test.isStopped());
}

TEST(DiagnosticTestBase, StoppingDuringACriticalLookupReportsTheTimeout) {
  ProbeTest test([](ProbeTest& t) {
    // A lookup that is still running when the test is stopped.
    t.resolveHost(QStringLiteral("slow-lookup.example.invalid"), [](QHostAddress) {}, true);
  });
  Ends ends(test);
  test.start();
  test.stop();
  ASSERT_EQ(ends.results.size(), 1u);
  EXPECT_EQ(ends.results[0], nullptr);
  EXPECT_EQ(ends.errors, (std::vector<QString>{QStringLiteral("DNS resolution timed out")}));
  EXPECT_EQ(ends.order, (std::vector<std::string>{"finished", "error"}));
}

TEST(DiagnosticTestBase, StoppingDuringANonCriticalLookupKeepsTheResult) {
  ProbeTest test([](ProbeTest& t) {
    t.resolveHost(QStringLiteral("slow-lookup.example.invalid"), [](QHostAddress) {}, false);
  });
  Ends ends(test);
  test.start();
  test.stop();
  ASSERT_EQ(ends.results.size(), 1u);
  EXPECT_EQ(ends.results[0], &test.fixed);
  EXPECT_TRUE(ends.errors.empty());
}
