// Name lookups of the analyzer's tools through the program's resolver: a test given one asks it
// (and nothing else), the scanner hands its resolver to the tests it starts, and the failure,
// timeout and no-address paths reach the scanner's reports as they do over the system's lookup.
#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// The smallest concrete result. The failure tests expect a null pointer in place of it, so a
// non-null end would mean the test had finished normally.
class NoResult : public DiagnosticTest::Result {
 public:
  QJsonObject toJson() const override { return {{"done", true}}; }
};

// Resolves one name when started; records what came back.
class LookupTest : public DiagnosticTest {
 public:
  LookupTest(QString host, bool critical) : host_(std::move(host)), critical_(critical) {}

  std::vector<QHostAddress> resolved;
  std::vector<QString> errors;
  std::vector<DiagnosticTest::Result*> ends;
  NoResult fixed;

  // Call it before start(), or signals sent early are missed. The connections have this object as
  // context and end with it.
  void watch() {
    connect(this, &DiagnosticTest::errorOccurred, this,
            [this](const QString& e) { errors.push_back(e); });
    connect(this, &DiagnosticTest::finished, this,
            [this](DiagnosticTest::Result* r) { ends.push_back(r); });
  }

 protected:
  // The answer's callback captures this object, so it must not run once the test is gone;
  // ADestroyedTestLeavesNoCallbackBehind covers that.
  void onStart() override {
    resolveHost(host_, [this](QHostAddress a) { resolved.push_back(a); }, critical_);
  }
  // Points at a member, so the pointer is good only as long as this test object lives.
  Result* result() override { return &fixed; }

 private:
  QString host_;
  bool critical_;
};

}  // namespace

TEST(ToolLookup, NamesGoToTheGivenResolverAndTheFirstIpv4Wins) {
  SimHostResolver resolver;
  resolver.setAddresses("game.example", {QHostAddress("fd00::7"), QHostAddress("127.0.0.9"),
                                         QHostAddress("127.0.0.10")});
  LookupTest test("game.example", true);
  test.setResolver(&resolver);
  test.watch();
  test.start();
  EXPECT_TRUE(test.resolved.empty()) << "answers come later, never during start()";
  ASSERT_TRUE(wait_for([&] { return !test.resolved.empty(); }));
  EXPECT_EQ(test.resolved[0], QHostAddress("127.0.0.9"));
  // Exactly one entry: the name was asked once, and no other name with it.
  EXPECT_EQ(resolver.asked(), QStringList{"game.example"});
  EXPECT_TRUE(test.errors.empty());
}

// What a failed or empty lookup does to a test, critical or not.
TEST(ToolLookup, FailuresAndEmptyAnswers) {
  struct Case {
    const char* name;
    bool critical;
    bool known;  // the resolver knows the name, with no address
    std::vector<QString> errors;
    size_t ends;
  };
  // A name the resolver was never given fails with "Host not found"; one registered with an empty
  // list succeeds without addresses. A critical lookup reports either as an error and finishes
  // once. An optional one reports no error, and finishes only in the second case; after an unknown
  // name it stays unfinished.
  const std::vector<Case> cases = {
      {"critical unknown name", true, false,
       {QStringLiteral("Host nowhere.example lookup failed: Host not found")}, 1},
      {"optional unknown name", false, false, {}, 0},
      {"critical name without address", true, true,
       {QStringLiteral("Host nowhere.example lookup failed: no addresses found")}, 1},
      {"optional name without address", false, true, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    SimHostResolver resolver;
    if (c.known) resolver.setAddresses("nowhere.example", {});
    LookupTest test("nowhere.example", c.critical);
    test.setResolver(&resolver);
    test.watch();
    test.start();
    // The optional unknown name sends neither signal, so the logged error is the only thing that
    // can end the wait for it.
    ASSERT_TRUE(wait_for([&] {
      return !test.ends.empty() ||
             log.writer->countContaining(LogLevel::Error, "lookup failed") > 0;
    }));
    // Lets anything still queued arrive, so that a second error or finish would show in the
    // counts.
    drain_events();
    EXPECT_EQ(test.errors, c.errors);
    EXPECT_EQ(test.ends.size(), c.ends);
    // A failed lookup ends with a null result, not with the one result() offers.
    if (!test.ends.empty()) EXPECT_EQ(test.ends[0], nullptr);
    EXPECT_TRUE(test.resolved.empty());
  }
}

TEST(ToolLookup, StoppingDuringALookupAbortsItAndReportsTheTimeout) {
  SimHostResolver resolver;
  resolver.setAddresses("slow.example", {QHostAddress("127.0.0.9")});
  LookupTest test("slow.example", true);
  test.setResolver(&resolver);
  test.watch();
  test.start();
  // No events run between start() and stop(), so the lookup is still open although the resolver
  // knows the name. The later drain would deliver the answer if the abort had not dropped it.
  test.stop();
  drain_events();
  EXPECT_EQ(test.errors, std::vector<QString>{QStringLiteral("DNS resolution timed out")});
  ASSERT_EQ(test.ends.size(), 1u);
  EXPECT_EQ(test.ends[0], nullptr);
  EXPECT_TRUE(test.resolved.empty()) << "the aborted answer is dropped";
}

TEST(ToolLookup, ADestroyedTestLeavesNoCallbackBehind) {
  SimHostResolver resolver;
  resolver.setAddresses("gone.example", {QHostAddress("127.0.0.9")});
  {
    // The inner scope destroys the test after the question is asked and before any event can bring
    // the answer.
    LookupTest test("gone.example", true);
    test.setResolver(&resolver);
    test.start();
  }
  drain_events();  // the answer's timer had the test as context: nothing runs
  // Shows that a lookup really was under way when the test went, so the quiet drain means
  // something.
  EXPECT_EQ(resolver.asked(), QStringList{"gone.example"});
}

namespace {

// Runs a real ScannerController over a simulated echo and resolver and a storage in a temporary
// folder. Errors and finishes are recorded in order of arrival, each with the kind of test it came
// from.
class ScannerLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    // A fatal failure in SetUp() makes gtest skip the test body, so no test goes on with a null
    // scanner.
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    ScannerServices services;
    services.icmp = &echo;
    services.resolver = &resolver;
    services.storage = &storage;
    scanner = std::make_unique<ScannerController>(std::move(services));
    QObject::connect(scanner.get(), &ScannerController::errorOccurred, scanner.get(),
                     [this](ScannerController::Test t, const QString& e) {
                       errors.push_back({t, e});
                     });
    QObject::connect(scanner.get(), &ScannerController::finished, scanner.get(),
                     [this](ScannerController::Test t, const QJsonObject& r) {
                       finishes.push_back({t, r});
                     });
  }

  QTemporaryDir dir;
  DiskStorage storage;
  SimIcmpEcho echo;
  SimHostResolver resolver;
  // Holds plain pointers to storage, echo and resolver, so it must be declared after them: members
  // are destroyed in reverse order, and the scanner then goes first.
  std::unique_ptr<ScannerController> scanner;
  std::vector<std::pair<ScannerController::Test, QString>> errors;
  std::vector<std::pair<ScannerController::Test, QJsonObject>> finishes;
};

}  // namespace

// The failed test's finish comes out before its error (the tab copes with either order).
TEST_F(ScannerLookups, AnUnknownPingHostFailsWithTheResolversReasonAndNoResult) {
  // Both protocols need the address before they can send, so both must fail in the same way. The
  // records are cleared for each pass because the checks below count from zero.
  for (const auto proto : {Pinger::Icmp, Pinger::Tcp}) {
    SCOPED_TRACE(static_cast<int>(proto));
    errors.clear();
    finishes.clear();
    ASSERT_TRUE(scanner->startPingTest(proto, "no-such-host.example", 4));
    ASSERT_TRUE(wait_for([&] { return !finishes.empty(); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, ScannerController::Ping);
    EXPECT_EQ(errors[0].second,
              QStringLiteral("Host no-such-host.example lookup failed: Host not found"));
    // A run without a result leaves the key out altogether.
    EXPECT_FALSE(finishes[0].second.contains("result"));
    EXPECT_EQ(scanner->currentTest(), ScannerController::NoTest);
  }
  // One question for each run: the first failure is not remembered for the second.
  EXPECT_EQ(resolver.asked(),
            (QStringList{"no-such-host.example", "no-such-host.example"}));
}

TEST_F(ScannerLookups, AKnownNameIsPingedAtItsAddress) {
  resolver.setAddresses("loop.example", {QHostAddress("127.0.0.1")});
  // The resolver's address has to come back as serverIpAddress, and the 4 asked for here as the
  // number of samples.
  ASSERT_TRUE(scanner->startPingTest(Pinger::Icmp, "loop.example", 4));
  ASSERT_TRUE(wait_for([&] { return !finishes.empty(); }, 20000));
  EXPECT_TRUE(errors.empty());
  const QJsonObject result = finishes[0].second["result"].toObject();
  EXPECT_EQ(result["serverIpAddress"].toString(), "127.0.0.1");
  EXPECT_EQ(result["samples"].toArray().size(), 4);
}

TEST_F(ScannerLookups, StoppingDuringTheLookupReportsTheTimeout) {
  resolver.setAddresses("loop.example", {QHostAddress("127.0.0.1")});
  // Stopped before any event runs, so the known address never arrives: one timeout error and one
  // finish without a result.
  ASSERT_TRUE(scanner->startPingTest(Pinger::Icmp, "loop.example", 0));
  scanner->stop();
  drain_events();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].second, QStringLiteral("DNS resolution timed out"));
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_FALSE(finishes[0].second.contains("result"));
}

TEST_F(ScannerLookups, TheRouteTraceAsksTheSameResolver) {
  // The name is not registered, so the trace ends at its lookup. That is enough to show whose
  // resolver was asked.
  ASSERT_TRUE(scanner->startMtrTest("trace.example"));
  ASSERT_TRUE(wait_for([&] { return !finishes.empty(); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, ScannerController::Mtr);
  // Only the start is compared; the ping test above checks the reason's wording.
  EXPECT_TRUE(errors[0].second.startsWith("Host trace.example lookup failed: "));
  EXPECT_EQ(resolver.asked(), QStringList{"trace.example"});
}
