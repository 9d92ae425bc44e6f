// The report a Ping test sends after each sample: every report carries all samples of the run.
// BM_PingReport/N: a run of N samples gets one more, and its report is built with the scanner's
// copy of it (the report header with the result and duration added), as one `updated` does; the
// report is dropped before the next sample, as the signal's receivers drop theirs. Target at
// 7,200 samples (an hour at 500 ms): 2 ms.
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include "client/diagnostics/ping_test.h"

namespace {

void BM_PingReport(benchmark::State& state) {
  PingTest::Result result;
  result.serverIpAddress = QStringLiteral("127.0.0.1");
  result.protocol = 1;
  result.pingSize = 32;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    result.samples.push_back({i % 37 == 0 ? -1 : 20 + i % 13, 64, 1'704'110'400'000 + i * 500LL});
    ++result.sent;
    if (i % 37 != 0) ++result.received;
  }
  const QJsonObject header{{"timestamp", 1704110400}, {"isp", "Isp"}, {"city", "City"},
                           {"country", "Country"}, {"ip", "203.0.113.9"}};
  qint64 duration = 0;
  benchmark::DoNotOptimize(result.toJson());
  int next = count;
  for (auto _ : state) {
    result.samples.push_back({20 + next % 13, 64, 1'704'110'400'000 + next * 500LL});
    ++next;
    ++result.sent;
    ++result.received;
    QJsonObject report = header;
    report["result"] = result.toJson();
    report["duration"] = ++duration;
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_PingReport)->Arg(600)->Arg(3600)->Arg(7200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
