// Download throughput of the raw HTTP client with the body kept off, and of curl on the same
// testbed resource (a 64 MiB body the testbed makes), over HTTP and HTTPS. Each case reports
// MB/s; the client should reach at least 80 % of curl.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <memory>

#include "client/http/custom_http_request.h"
#include "client/http/tls_trust.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

// 67,108,864 bytes. The same constant goes into the URL, the check of the received length and the
// throughput, so they cannot drift apart.
constexpr qint64 kSize = 64ll << 20;

// The process is started on the first call and kept for all cases until the program exits. The
// certificate trust is set up after that start and before the first request, as every URL is built
// through this function.
velquor_test::TestbedProcess& testbed() {
  static const std::unique_ptr<velquor_test::TestbedProcess> process = [] {
    auto started = std::make_unique<velquor_test::TestbedProcess>();
    trust_ssl_cert_file_from_environment();
    return started;
  }();
  return *process;
}

QString url(bool tls) {
  const uint16_t port = tls ? testbed().https_ports()[0] : testbed().http_ports()[0];
  return QStringLiteral("%1://localhost:%2/testbed/blob?size=%3")
      .arg(tls ? "https" : "http")
      .arg(port)
      .arg(kSize);
}

void BM_RawClientDownload(benchmark::State& state) {
  const bool tls = state.range(0) != 0;
  for (auto _ : state) {
    CustomHttpRequest request;
    request.setUrl(QUrl(url(tls)));
    request.setKeepBody(false);
    qint64 received = 0;
    bool ok = false;
    QEventLoop loop;
    // The handler adds up the sizes, so it relies on each signal carrying the newly arrived bytes
    // and not a running total.
    QObject::connect(&request, &CustomHttpRequest::dataReceived,
                     [&](qlonglong bytes) { received += bytes; });
    QObject::connect(&request, &CustomHttpRequest::finished, [&](bool success) {
      ok = success;
      loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    if (!request.start()) {
      state.SkipWithError("the request did not start");
      return;
    }
    loop.exec();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    // Success alone is not enough: a body shorter or longer than kSize would make the rate below
    // wrong, as that assumes kSize bytes per iteration.
    if (!ok || received != kSize) {
      state.SkipWithError("the download failed");
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * kSize);
  // MB is decimal here, so an iteration counts as 67.108864. The flag multiplies this by the
  // iterations and divides by the time: 0.1 s per download gives about 671 MB/s.
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(kSize) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RawClientDownload)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("tls")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CurlDownload(benchmark::State& state) {
  const bool tls = state.range(0) != 0;
  for (auto _ : state) {
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    // --fail turns an HTTP error status into a non-zero exit code, and --cacert lets curl verify
    // the testbed's certificate. The time includes starting the curl process.
    curl.start(QStringLiteral("curl"), {"--silent", "--fail", "--output", "/dev/null", "--cacert",
                                        QString::fromStdString(testbed().ca_file()), url(tls)});
    if (!curl.waitForFinished(120000) || curl.exitCode() != 0) {
      state.SkipWithError("curl failed (is it installed?)");
      return;
    }
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  // Worked out as for the raw client, so the two figures can be compared directly.
  state.SetBytesProcessed(state.iterations() * kSize);
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(kSize) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CurlDownload)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("tls")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
