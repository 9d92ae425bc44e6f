// The speed test against the testbed's speed-test service on loopback, with short phases; its
// measuring rules.
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/speedtest_worker.h"
#include "client/pingers/pinger.h"
#include "tests/client/diagnostics/testbed_peers.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// Collects what a run reports through its signals. It has to be created before start(), or the
// first states are missed, and it must not be copied or moved because the handlers keep its
// address.
struct SpeedtestObserved {
  explicit SpeedtestObserved(Speedtest& test) {
    QObject::connect(&test, &Speedtest::stateChanged, &test,
                     [this](Speedtest::State s) { states.push_back(s); });
    QObject::connect(&test, &DiagnosticTest::finished, &test, [this](DiagnosticTest::Result* r) {
      ended = true;
      // The result is turned into JSON inside the handler, so nothing here reads the result object
      // later. A null result marks a run that ended without one.
      if (r) json = r->toJson();
      hadResult = r != nullptr;
    });
    QObject::connect(&test, &DiagnosticTest::errorOccurred, &test,
                     [this](const QString& e) { errors.push_back(e); });
  }
  bool wait() {
    return wait_for([&] { return ended; }, 60000);
  }
  std::vector<Speedtest::State> states;
  bool ended = false, hadResult = false;
  QJsonObject json;
  std::vector<QString> errors;
};

}  // namespace

TEST(Speedtest, MeasuresBothDirectionsAgainstALoopbackPeer) {
  ScopedCapturedLog log;
  DiagnosticsTestbed testbed;
  ASSERT_EQ(testbed.error(), "");
  Speedtest test(true, true, true, nullptr, testbed.speedEndpoints());
  QSignalSpy best(&test, &Speedtest::bestServerFound);
  SpeedtestObserved run(test);
  test.start();
  ASSERT_TRUE(run.wait());
  ASSERT_TRUE(run.hadResult) << (run.errors.empty() ? "" : run.errors[0].toStdString());
  // The whole sequence is compared, so a state that is skipped, repeated or out of order fails the
  // test.
  EXPECT_EQ(run.states,
            (std::vector<Speedtest::State>{
                Speedtest::FetchConfig, Speedtest::FetchServers, Speedtest::FindBestServer,
                Speedtest::BufferbloatPreTest, Speedtest::DownloadPreTest, Speedtest::DownloadTest,
                Speedtest::UploadPreTest, Speedtest::UploadTest, Speedtest::Done}));
  ASSERT_EQ(best.size(), 1);
  EXPECT_EQ(run.json["serverName"].toString(), "Near");
  EXPECT_GT(run.json["downloadSpeed"].toDouble(), 0.0);
  EXPECT_GT(run.json["uploadSpeed"].toDouble(), 0.0);
  EXPECT_GT(run.json["downloadVolume"].toDouble(), 0.0);
  EXPECT_FALSE(run.json["downloadSamples"].toArray().isEmpty());
  ASSERT_TRUE(run.json.contains("bufferbloat"));
  const QJsonObject bloat = run.json["bufferbloat"].toObject();
  EXPECT_GT(bloat["noloadRtt"].toInt(), -1);
  // The ignored server and the nameless one never became candidates; the listed one once.
  EXPECT_EQ(test.partialResult()->servers.size(), 1);
  const DiagnosticsTestbed::SpeedCounts counts = testbed.speedCounts();
  EXPECT_GT(counts.downloaded, 0);
  EXPECT_GT(counts.uploaded, 0);

  // Every request of the run has a URL of its own ("x=N"), the transfers' too: a cache between
  // the client and the server cannot answer one for another.
  std::set<std::string> stamps;
  int transfers = 0;
  for (const std::string& target : counts.targets) {
    // The recorded targets are path and query without a host; QUrl splits off the query so that
    // the value of x can be read by name.
    const QUrlQuery query(QUrl(QString::fromStdString(target)).query());
    ASSERT_TRUE(query.hasQueryItem("x")) << target;
    stamps.insert(query.queryItemValue("x").toStdString());
    // Adds one for a download or an upload, the latter with or without a query. Configuration,
    // list and latency requests add nothing.
    transfers += target.rfind("/speedtest/random", 0) == 0 || target == "/speedtest/upload" ||
                 target.rfind("/speedtest/upload?", 0) == 0;
  }
  EXPECT_GT(transfers, 8);
  // The set drops duplicates, so the sizes match only if no two requests shared a stamp.
  EXPECT_EQ(stamps.size(), counts.targets.size());

  // Each test phase's speed is the trimmed mean of its own samples.
  const auto samples = [&](const char* key) {
    std::vector<float> values;
    for (const auto& v : run.json[key].toArray())
      values.push_back(static_cast<float>(v.toDouble()));
    return values;
  };
  // The speed is worked out again from the samples in the result with nothing skipped, so the
  // published list has to be exactly the one the speed was taken from.
  EXPECT_FLOAT_EQ(static_cast<float>(run.json["downloadSpeed"].toDouble()),
                  Speedtest::speedOfSamples(samples("downloadSamples"), 0));

  // The phases' result blocks.
  for (const char* line :
       {"Download pre-test result:", "Download test result:", "Upload pre-test result:",
        "Upload test result:", "Bufferbloat test result:"}) {
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug, line)) << line;
  }
  for (const char* part : {"  volume: ", "  grade: ", "  download: +", "  upload: +"}) {
    EXPECT_GT(log.writer->countContaining(LogLevel::Debug, part), 0u) << part;
  }

  // The log says the phases, not each request nor each tenth of a second: its lines stay a few
  // dozen however many requests and samples the run made, and the results count them all.
  int requests = 0, samplesSaid = 0;
  const auto lines = log.writer->snapshot();
  for (const auto& [level, text] : lines) {
    // Finding the text at position 0 means the line starts with it. The prefix is 12 characters
    // long and "samples: " is 9, and stoi stops at the first character that is no digit, so text
    // after the number does no harm.
    if (text.rfind("  requests: ", 0) != 0) continue;
    requests += std::stoi(text.substr(12));
    const auto at = text.find("samples: ");
    if (at != std::string::npos) samplesSaid += std::stoi(text.substr(at + 9));
  }
  const int samplesTaken = static_cast<int>(run.json["downloadSamples"].toArray().size() +
                                            run.json["uploadSamples"].toArray().size());
  // The log may count more requests than the transfers seen by the testbed, but not fewer. The
  // samples on the next line must match exactly.
  EXPECT_GE(requests, transfers);
  EXPECT_EQ(samplesSaid, samplesTaken);
  EXPECT_LT(lines.size(), 80u) << requests << " requests, " << samplesTaken << " samples";
}

// Deleted while it chooses its server, with a latency request in flight: the request ends
// without its handler, so nothing of the test runs on (no failed-latency line, no next round).
TEST(Speedtest, DeletedWhileChoosingAServerStartsNothingMore) {
  ScopedCapturedLog log;
  DiagnosticsTestbed testbed;
  ASSERT_EQ(testbed.error(), "");
  // The latency requests go to a listener that takes the connection and never answers.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  int connections = 0;
  QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
    while (QTcpSocket* socket = silent.nextPendingConnection()) {
      // The socket is kept but neither answered nor closed, so the latency request stays in flight
      // until the test object is deleted.
      ++connections;
      socket->setParent(&silent);
    }
  });
  Speedtest::Endpoints endpoints = testbed.speedEndpoints();
  // The port is filled in before the last "%1" is appended. In a single string arg() would replace
  // both marks with the port, and the one meant for the server would be lost.
  endpoints.latencyTemplate =
      QStringLiteral("http://127.0.0.1:%1/speedtest/latency.txt?of=").arg(silent.serverPort()) +
      QStringLiteral("%1");
  // Allocated with new because the test deletes it in the middle of its run.
  auto* test = new Speedtest(true, true, false, nullptr, endpoints);
  QObject watcher;
  int ends = 0;
  // The handlers hang on a separate object that outlives the speed test, so an end signalled even
  // during its deletion would be counted.
  QObject::connect(test, &DiagnosticTest::finished, &watcher, [&] { ++ends; });
  QObject::connect(test, &DiagnosticTest::errorOccurred, &watcher, [&] { ++ends; });
  test->start();
  // Both conditions are needed: the state alone does not show that a request has reached the
  // listener.
  ASSERT_TRUE(wait_for(
      [&] { return test->state() == Speedtest::FindBestServer && connections > 0; }, 30000));
  delete test;
  // Anything the deleted test had left in the event queue gets its chance to run here, before the
  // counts are checked.
  drain_events();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "latency failed"), 0u);
  EXPECT_EQ(ends, 0);
  // A second connection would mean that another latency round had begun after the first.
  EXPECT_EQ(connections, 1);
}

TEST(Speedtest, StoppedDuringTheDownloadKeepsWhatItHas) {
  DiagnosticsTestbed testbed;
  ASSERT_EQ(testbed.error(), "");
  Speedtest test(true, true, false, nullptr, testbed.speedEndpoints());
  SpeedtestObserved run(test);
  test.start();
  ASSERT_TRUE(wait_for([&] { return test.state() == Speedtest::DownloadTest; }, 30000));
  test.stop();
  // Checked straight after stop() with no event loop in between, so the result has to be delivered
  // within the call.
  ASSERT_TRUE(run.ended);
  ASSERT_TRUE(run.hadResult);
  // The interrupted phase yields no speed, while the bytes moved up to then still show in the
  // volume.
  EXPECT_EQ(run.json["downloadSpeed"].toDouble(), 0.0);
  EXPECT_GT(run.json["downloadVolume"].toDouble(), 0.0);
  EXPECT_EQ(test.state(), Speedtest::Done);
  // The third constructor flag is false here, and the result then has no bufferbloat block at all.
  EXPECT_FALSE(run.json.contains("bufferbloat"));
}

// Every body byte an upload stream writes is reported once, the last of them before the stream's
// end, although the reports come in batches rather than one a written piece.
TEST(SpeedtestWorker, AnUploadReportsEveryWrittenByteBeforeItEnds) {
  DiagnosticsTestbed testbed;
  ASSERT_EQ(testbed.error(), "");
  SpeedtestWorker::Spec spec;
  spec.url = QUrl(testbed.speedEndpoints().configUrl);
  // The configuration address serves only for its scheme, host and port; the path is replaced by
  // the upload path.
  spec.url.setPath(QStringLiteral("/speedtest/upload"));
  spec.upload = true;
  spec.uploadLength = 3'000'001;  // no whole number of pieces
  auto* worker = new SpeedtestWorker(spec);
  QObject receiver;
  qint64 reported = 0;
  // -1 means the stream has not ended yet, which keeps it apart from a stream that ended with 0
  // bytes reported.
  qint64 reportedAtEnd = -1;
  int status = 0;
  // The receiver lives in the test's thread, so signals sent from a worker's thread are queued and
  // handled here in the order they were sent. That is why the totals need no lock.
  QObject::connect(worker, &SpeedtestWorker::transferred, &receiver,
                   [&](qlonglong bytes) { reported += bytes; });
  QObject::connect(worker, &SpeedtestWorker::streamFinished, &receiver, [&](bool, int code) {
    // The total is copied at the moment of the end signal. A batch reported after it would leave
    // this copy short of the upload length.
    reportedAtEnd = reported;
    status = code;
  });
  worker->start();
  ASSERT_TRUE(wait_for([&] { return reportedAtEnd >= 0; }, 30000));
  EXPECT_EQ(status, 200);
  EXPECT_EQ(reportedAtEnd, spec.uploadLength);
  EXPECT_EQ(testbed.speedCounts().uploaded, spec.uploadLength);
  // The test never deletes the worker; it waits for it to go by itself. Draining the events lets a
  // deferred deletion take place.
  EXPECT_TRUE(wait_for([&] {
    drain_events();
    return SpeedtestWorker::liveCount() == 0;
  }));
}

TEST(Speedtest, AStreamEndsEvenWhenTheTestIsDeletedFirst) {
  DiagnosticsTestbed testbed;
  ASSERT_EQ(testbed.error(), "");
  auto* test = new Speedtest(true, false, false, nullptr, testbed.speedEndpoints());
  test->start();
  ASSERT_TRUE(wait_for([&] { return test->state() == Speedtest::DownloadPreTest; }, 30000));
  // Waits for real traffic, so that the deletion hits streams in the middle of a transfer.
  ASSERT_TRUE(wait_for([&] { return testbed.speedCounts().downloaded > 0; }, 30000));
  // Without a live worker at this point the final check for zero would prove nothing.
  ASSERT_GT(SpeedtestWorker::liveCount(), 0);
  delete test;
  // The workers' threads end and the workers go: nothing is left running.
  EXPECT_TRUE(wait_for([&] {
    drain_events();
    return SpeedtestWorker::liveCount() == 0;
  }));
}

// Answers each probe on the next turn of the event loop with the latency of the test's phase.
class PhaseLatencyPinger : public Pinger {
 public:
  // Keeps a reference to the speed test, which therefore has to outlive the pinger.
  PhaseLatencyPinger(const Speedtest& test, QObject* parent) : Pinger(parent), test_(test) {}
  void ping(const QHostAddress&, std::chrono::milliseconds) override {
    // The phase is read when the probe is sent, not when its answer is delivered, so a probe sent
    // just before a change of phase keeps the earlier phase's latency.
    const Speedtest::State state = test_.state();
    // The 500 ms for all other phases is far from the three expected values, so a single sample
    // leaking in from a pre-test would visibly shift a figure.
    const int rtt = state == Speedtest::BufferbloatPreTest ? 40
                    : state == Speedtest::DownloadTest     ? 5
                    : state == Speedtest::UploadTest       ? 9
                                                           : 500;
    // The answer comes after ping() has returned, as with a real probe. With the pinger as
    // context, the timer does nothing if the pinger is deleted first.
    QTimer::singleShot(0, this, [this, rtt] { emit success(rtt, -1); });
  }

 private:
  const Speedtest& test_;
};

TEST(Speedtest, EachLatencyFigureStandsForItsOwnPhase) {
  DiagnosticsTestbed testbed;
  ASSERT_EQ(testbed.error(), "");
  Speedtest test(true, true, true, nullptr, testbed.speedEndpoints());
  // The factory is set before start() so that the first phase already uses it. The port argument
  // is ignored because no packet is sent.
  test.setLatencyPingerFactory(
      [&test](uint16_t, QObject* parent) { return new PhaseLatencyPinger(test, parent); });
  SpeedtestObserved run(test);
  test.start();
  ASSERT_TRUE(run.wait());
  ASSERT_TRUE(run.hadResult) << (run.errors.empty() ? "" : run.errors[0].toStdString());
  // An idle baseline of 40 ms, 5 ms while downloading and 9 ms while uploading: no figure takes
  // in the samples of the phase before it, and no jitter compares across two phases.
  const QJsonObject bloat = run.json["bufferbloat"].toObject();
  EXPECT_EQ(bloat["noloadRtt"].toInt(), 40);
  EXPECT_EQ(bloat["downloadRtt"].toInt(), 5);
  EXPECT_EQ(bloat["uploadRtt"].toInt(), 9);
  // Within a phase all latencies are equal, so the jitter must be 0. Comparing the last idle
  // sample with the first download sample would bring in a difference of 35 ms.
  for (const char* jitter : {"noloadJitter", "downloadJitter", "uploadJitter"}) {
    EXPECT_EQ(bloat[jitter].toDouble(), 0.0) << jitter;
  }
}

TEST(Speedtest, FailuresEndTheRunWithTheirText) {
  // Each case changes either the testbed's answers or the endpoints, then names the one error text
  // that the run must end with.
  struct Case {
    const char* name;
    std::function<void(const DiagnosticsTestbed&, Speedtest::Endpoints&)> setup;
    QString error;
  };
  for (const Case& c : std::vector<Case>{
           {"config",
            [](const DiagnosticsTestbed&t, Speedtest::Endpoints&) {
              t.setSpeedAnswers(R"({"config":500})");
            },
            "Could not retrieve the speedtest configuration"},
           {"lists",
            [](const DiagnosticsTestbed&t, Speedtest::Endpoints&) {
              t.setSpeedAnswers(R"({"lists":503})");
            },
            "No test servers could be retrieved"},
           {"latency",
            [](const DiagnosticsTestbed&t, Speedtest::Endpoints&) {
              t.setSpeedAnswers(R"({"latency":500})");
            },
            "Test servers did not respond"},
           {"private targets",
            [](const DiagnosticsTestbed&, Speedtest::Endpoints&e) {
              // The testbed sits on a private address, so every listed server is refused. The run
              // then ends with the same text as when the lists cannot be fetched.
              e.allowPrivateTargets = false;
            },
            "No test servers could be retrieved"},
       }) {
    SCOPED_TRACE(c.name);
    // Each case gets a testbed of its own, so a failure status set for one does not carry over to
    // the next.
    DiagnosticsTestbed testbed;
    ASSERT_EQ(testbed.error(), "");
    Speedtest::Endpoints e = testbed.speedEndpoints();
    // Has to come before the speed test is built, since the endpoints are passed to its
    // constructor.
    c.setup(testbed, e);
    Speedtest test(true, true, false, nullptr, e);
    SpeedtestObserved run(test);
    test.start();
    ASSERT_TRUE(run.wait());
    EXPECT_FALSE(run.hadResult);
    // Compares the full list, so a second error message for the same failure would fail too.
    EXPECT_EQ(run.errors, (std::vector<QString>{c.error}));
  }
}

TEST(SpeedtestRules, TheSpeedIsTheTrimmedMeanOfTheSamples) {
  const auto numbers = [](int n) {
    std::vector<float> values;
    // Out of order on purpose: the rule sorts.
    for (int i = n; i >= 1; --i) values.push_back(static_cast<float>(i));
    return values;
  };
  struct Case {
    int samples;
    int skip;
    float speed;
  };
  // Positions count from 0 in ascending order, so position p holds the value p + 1. For 20
  // samples, positions 2 to 14 are the values 3 to 15 with a mean of 9. In the case of 18 samples
  // the skip comes before the sort: 18 down to 9 are dropped, 8 to 1 remain and the third-lowest
  // is 3. Skipping after the sort would leave 11 to 18.
  for (const Case& c : {Case{7, 0, 4.f},      // plain mean
                        Case{8, 0, 3.f},      // the third-lowest alone
                        Case{9, 0, 3.5f},     // positions 2 and 3
                        Case{20, 0, 9.f},     // positions 2 to 14
                        Case{120, 0, 63.5f},  // positions 11 to 114
                        Case{18, 10, 3.f},    // the first ten left out: 8 remain
                        Case{5, 10, 3.f}}) {  // fewer than skipped: all of them
    SCOPED_TRACE(c.samples);
    EXPECT_FLOAT_EQ(Speedtest::speedOfSamples(numbers(c.samples), c.skip), c.speed);
  }
  // No samples give a speed of 0, not a division by zero.
  EXPECT_FLOAT_EQ(Speedtest::speedOfSamples({}, 0), 0.f);
  // The latency figures: the highest fifth from eight samples on.
  std::vector<float> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The highest fifth of ten values is 9 and 10, with a mean of 9.5. Seven values are too few for
  // the cut, so the next check expects the plain mean, 28 / 7 = 4.
  EXPECT_FLOAT_EQ(Speedtest::tailMean(ten, 0.8f, 0, 0), 9.5f);
  EXPECT_FLOAT_EQ(Speedtest::tailMean(numbers(7), 0.8f, 0, 0), 4.f);
}

TEST(SpeedtestRules, RequestSizesStreamsAndGrades) {
  struct Size {
    float mbps;
    int streams, code;
  };
  // The chosen size code falls with the measured speed, and a speed of 0 still gives a usable one,
  // 350, the same as for 0.1.
  for (const Size& s : {Size{100, 4, 4000}, Size{10, 4, 1500}, Size{2, 2, 1000}, Size{0.5f, 1, 500},
                        Size{0.1f, 1, 350}, Size{0, 4, 350}}) {
    EXPECT_EQ(Speedtest::chooseRequestSize(s.mbps, s.streams, 12), s.code) << s.mbps;
  }
  // Near 32 million, neighbouring float values lie 2 apart, hence the tolerance of 2.
  EXPECT_NEAR(Speedtest::requestBytes(4000), 32050678.f, 2.f);
  struct Grade {
    int base, down, up;
    const char* grade;
  };
  // The larger rise over the baseline decides: 20 to 24 is 4 and still A+, 20 to 25 is 5 and
  // already A, 20 to 420 is 400 and F. There is no grade for a baseline of 0, nor when a loaded
  // latency lies far below the baseline: 20 against 50 gives none, 30 against 50 still does.
  for (const Grade& g : {Grade{50, 40, 20, ""}, Grade{50, 40, 30, "A+"}, Grade{20, 24, 28, "A"},
                         Grade{20, 24, 24, "A+"}, Grade{20, 25, 20, "A"}, Grade{20, 420, 20, "F"},
                         Grade{0, 1, 1, ""}}) {
    EXPECT_EQ(Speedtest::bufferbloatGrade(g.base, g.down, g.up), QString::fromLatin1(g.grade));
  }
}

TEST(SpeedtestRules, DocumentsAndTargets) {
  Speedtest::Config config;
  EXPECT_TRUE(Speedtest::parseConfig(
      "<s><client ip=\"1.2.3.4\" isp=\"I\" lat=\"1\" lon=\"2\"/><server-config ignoreids=\"5,,6\"/>"
      "<upload threads=\"0\"/><socket-upload maxthreads=\"x\"/></s>",
      "server-config", config));
  // A thread count of 0 and one that is no number are both replaced, by 2 and 32, and do not make
  // the document fail.
  EXPECT_EQ(config.uploadThreads, 2);
  EXPECT_EQ(config.maxUploadThreads, 32);
  // The empty piece between the two commas in "5,,6" is kept as an entry of its own.
  EXPECT_TRUE(config.ignoreIds.contains("5") && config.ignoreIds.contains(""));
  Speedtest::Config twoClients;
  // A document with two client elements is refused, not read from the first or the last.
  EXPECT_FALSE(
      Speedtest::parseConfig("<s><client ip=\"1\" isp=\"I\"/><client ip=\"2\" isp=\"I\"/></s>",
                             "server-config", twoClients));
  // 524289 bytes is one more than 512 KiB.
  EXPECT_FALSE(Speedtest::parseConfig(QByteArray(524289, ' '), "server-config", twoClients));
  const auto servers = Speedtest::parseServers(
      "<s><server id=\"1\" name=\"a\" url=\"http://x/u\" host=\"x:8080\"/>"
      "<server id=\"5\" name=\"b\" url=\"http://y/u\" host=\"y\"/>"
      "<server id=\"7\" name=\"c\" url=\"http://z/u\" host=\"unlisted.z\"/></s>",
      config, "unlisted.");
  // Server 5 is on the ignore list parsed above and the host of server 7 starts with the given
  // prefix "unlisted.", so only server 1 is left.
  ASSERT_EQ(servers.size(), 1);
  EXPECT_EQ(servers[0].id, "1");
  // With private targets off, only http and https pass, and loopback, private, link-local and
  // multicast addresses are refused. The name under .example passes although that domain is
  // reserved and has no address, so the check judges a host name without needing to resolve it.
  for (const auto& [url, allowed] :
       std::vector<std::pair<const char*, bool>>{{"http://8.8.8.8/x", true},
                                                 {"https://speed.example/x", true},
                                                 {"ftp://8.8.8.8/x", false},
                                                 {"file:///etc/passwd", false},
                                                 {"http://127.0.0.1/x", false},
                                                 {"http://10.1.1.1/x", false},
                                                 {"http://192.168.0.2/x", false},
                                                 {"http://[fe80::1]/x", false},
                                                 {"http://[::1]/x", false},
                                                 {"http://224.0.0.1/x", false}}) {
    EXPECT_EQ(Speedtest::isAllowedTarget(QUrl(url), false), allowed) << url;
  }
  EXPECT_TRUE(Speedtest::isAllowedTarget(QUrl("http://127.0.0.1/x"), true));
  // Allowing private targets lifts the address rule only; the scheme must still be http or https.
  EXPECT_FALSE(Speedtest::isAllowedTarget(QUrl("ftp://127.0.0.1/x"), true));
  // The points are Paris and London, with degrees given as latitude then longitude. The 2 km of
  // slack leaves room for the choice of earth radius.
  EXPECT_NEAR(Speedtest::distanceKm(48.85, 2.35, 51.5, -0.12), 344.0, 2.0);
}
