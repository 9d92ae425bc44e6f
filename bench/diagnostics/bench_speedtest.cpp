// The speed test against velquor-testbed.
//  - SpeedtestAcrossAShapedLink/RATE: a veth link between two namespaces shaped with tc (tbf)
//    to RATE Mbit/s both ways; the download and upload speeds the test reports, beside the speeds
//    the bytes counted by the testbed over the same test phases give (counters *_reported,
//    *_counted in Mbit/s and *_diff_pct). Needs root.
//  - SpeedtestCpuPerMB: a run over unshaped loopback; this process's CPU time per MB that the
//    run moved (both directions), in milliseconds.
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "client/diagnostics/speedtest.h"
#include "tests/client/diagnostics/testbed_peers.h"
#include "tests/client/support/event_loop.h"
#include "tests/support/test_netns.h"

namespace {

// What measure() brings back from one test. ok becomes true only when the test finishes with a
// result, so it stays false after a timeout or an error, and error may then still be empty. A time
// left at 0 means that the state was not seen.
struct Run {
  bool ok = false;
  std::string error;
  QJsonObject json;
  // Steady-clock milliseconds at which each test phase began and ended.
  int64_t downloadFrom = 0, downloadTo = 0, uploadFrom = 0, uploadTo = 0;
};

// One speed test without the latency measurement, on the calling thread's event loop.
Run measure(const Speedtest::Endpoints& endpoints) {
  Run run;
  Speedtest test(true, true, false, nullptr, endpoints);
  bool ended = false;
  // The download is closed by UploadPreTest and the upload opened by UploadTest, so the warm-up
  // between them falls in neither interval. The bytes counted by the testbed are later cut at
  // these same four times.
  QObject::connect(&test, &Speedtest::stateChanged, &test, [&](Speedtest::State state) {
    const int64_t now = steady_ms_now();
    if (state == Speedtest::DownloadTest) run.downloadFrom = now;
    if (state == Speedtest::UploadPreTest) run.downloadTo = now;
    if (state == Speedtest::UploadTest) run.uploadFrom = now;
    // Only the first Done sets the end of the upload; a repeated one leaves it alone.
    if (state == Speedtest::Done && run.uploadTo == 0) run.uploadTo = now;
  });
  // A null result also ends the wait but leaves ok false. The result is turned into JSON inside
  // the handler, so nothing refers to r afterwards.
  QObject::connect(&test, &DiagnosticTest::finished, &test, [&](DiagnosticTest::Result* r) {
    ended = true;
    run.ok = r != nullptr;
    if (r) run.json = r->toJson();
  });
  QObject::connect(&test, &DiagnosticTest::errorOccurred, &test,
                   [&](const QString& text) { run.error = text.toStdString(); });
  // Started only after all handlers are connected, so that a state or an error signalled during
  // start() is not lost.
  test.start();
  // The outcome of the wait is not looked at here: after a timeout run is returned as it stands,
  // and callers must test ok before they use the figures.
  wait_for([&] { return ended; }, 180000);
  return run;
}

// Bits per millisecond divided by 1000 are Mbit/s: 62,500,000 bytes from 0 to 10,000 ms give
// 500,000,000 / 1000 / 10,000 = 50. An empty or reversed interval, as when a phase end was never
// recorded, gives 0 instead of a division by zero.
double mbps(int64_t bytes, int64_t fromMs, int64_t toMs) {
  return toMs > fromMs ? static_cast<double>(bytes) * 8.0 / 1000.0 / static_cast<double>(toMs - fromMs)
                       : 0.0;
}

// CPU time used so far by all threads of the process, so only the difference of two readings tells
// what a run cost. 1 s and 500,000,000 ns read as 1500.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SpeedtestAcrossAShapedLink(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  std::string error;
  if (const std::string reason = testns::unavailable_reason(); !reason.empty()) {
    state.SkipWithError(("network namespaces: " + reason).c_str());
    return;
  }
  // The second namespace is tried only if the first was made, so the test of server below covers
  // both. The chain of || stops at the first failing step, which leaves that step's message in
  // error.
  auto client = testns::Namespace::create(error);
  auto server = client ? testns::Namespace::create(error) : nullptr;
  if (!server || !testns::add_veth_pair(*client, "c0", *server, "s0", error) ||
      !client->add_address("c0", "10.63.0.1/24", error) ||
      !server->add_address("s0", "10.63.0.2/24", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // A bucket of 10 ms at the rate (at least 32 kbit) and a 100 ms queue.
  const std::string burst = std::to_string(std::max(32, rate * 10)) + "kbit";
  // tbf limits what leaves a device, so each end needs its own: s0 shapes the download and c0 the
  // upload. The burst is 500kbit at rate 50 and 5000kbit at 500; the floor of 32 would matter only
  // for rates below 4.
  for (auto [ns, dev] : {std::pair{client.get(), "c0"}, std::pair{server.get(), "s0"}}) {
    if (!testns::run_command(*ns, {"/usr/sbin/tc", "qdisc", "add", "dev", dev, "root", "tbf", "rate",
                                   std::to_string(rate) + "mbit", "burst", burst, "latency", "100ms"})) {
      state.SkipWithError("tc qdisc add failed");
      return;
    }
  }
  DiagnosticsTestbed testbed(*server, "10.63.0.2", *client);
  if (!testbed.error().empty()) {
    state.SkipWithError(testbed.error().c_str());
    return;
  }
  Speedtest::Endpoints endpoints = testbed.speedEndpoints();
  const Speedtest::Endpoints program = Speedtest::defaultEndpoints();
  // The addresses stay those of the testbed, while the phase lengths and the upload size come from
  // the program's defaults, so the test measured runs as long as the program's own.
  endpoints.downloadPreTestSec = program.downloadPreTestSec;
  endpoints.testSec = program.testSec;
  endpoints.uploadPreTestSec = program.uploadPreTestSec;
  endpoints.uploadBytes = program.uploadBytes;
  for (auto _ : state) {
    Run run;
    client->run([&] {
      // Constructing a QEventLoop gives the thread an event dispatcher if it has none. Qt's timers
      // and socket notifiers need one, so it has to exist before measure() creates the test.
      QEventLoop dispatcher_for_this_thread;
      run = measure(endpoints);
    });
    if (!run.ok) {
      state.SkipWithError(("the speed test failed: " + run.error).c_str());
      return;
    }
    const DiagnosticsTestbed::SpeedCounts counts = testbed.speedCounts();
    // Index 0 is the download and index 1 the upload. Each is cut to its own phase, which keeps
    // warm-up traffic out of the counted speed.
    const auto down = counts.movedBetween(run.downloadFrom, run.downloadTo)[0];
    const auto up = counts.movedBetween(run.uploadFrom, run.uploadTo)[1];
    const double downReported = run.json["downloadSpeed"].toDouble();
    const double upReported = run.json["uploadSpeed"].toDouble();
    const double downCounted = mbps(down, run.downloadFrom, run.downloadTo);
    const double upCounted = mbps(up, run.uploadFrom, run.uploadTo);
    state.counters["down_reported"] = downReported;
    state.counters["down_counted"] = downCounted;
    // Signed, relative to the counted speed: 47.5 reported against 50 counted gives -5. With
    // nothing counted it is 0, to avoid a division by zero.
    state.counters["down_diff_pct"] = downCounted > 0 ? 100.0 * (downReported - downCounted) / downCounted : 0;
    state.counters["up_reported"] = upReported;
    state.counters["up_counted"] = upCounted;
    state.counters["up_diff_pct"] = upCounted > 0 ? 100.0 * (upReported - upCounted) / upCounted : 0;
    testbed.control("POST", "speed/clear");
  }
}
// One iteration is a whole speed test, so the count is fixed rather than left to the library. Real
// time is used because the test mostly waits on the network.
BENCHMARK(SpeedtestAcrossAShapedLink)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void SpeedtestCpuPerMB(benchmark::State& state) {
  DiagnosticsTestbed testbed;
  if (!testbed.error().empty()) {
    state.SkipWithError(testbed.error().c_str());
    return;
  }
  Speedtest::Endpoints endpoints = testbed.speedEndpoints();
  // Only the measured phases and the upload size are set here; the pre-test lengths remain as the
  // testbed gave them.
  endpoints.testSec = 4;
  endpoints.uploadBytes = Speedtest::defaultEndpoints().uploadBytes;
  for (auto _ : state) {
    const double cpuBefore = cpu_ms();
    const Run run = measure(endpoints);
    const double cpu = cpu_ms() - cpuBefore;
    if (!run.ok) {
      state.SkipWithError(("the speed test failed: " + run.error).c_str());
      return;
    }
    const DiagnosticsTestbed::SpeedCounts counts = testbed.speedCounts();
    // A MB here is 1,048,576 bytes, whereas mbps() works with decimal megabits. 300 ms of CPU over
    // 600 MB moved gives 0.5 ms per MB.
    const double mb = static_cast<double>(counts.downloaded + counts.uploaded) / 1048576.0;
    state.counters["moved_MB"] = mb;
    state.counters["cpu_ms_per_MB"] = mb > 0 ? cpu / mb : 0;
    state.counters["down_Mbps"] = run.json["downloadSpeed"].toDouble();
    state.counters["up_Mbps"] = run.json["uploadSpeed"].toDouble();
    testbed.control("POST", "speed/clear");
  }
}
BENCHMARK(SpeedtestCpuPerMB)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
