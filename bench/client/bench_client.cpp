/*
 * Times a log call with and without a log, and a setting read with its cache on or off. Each case
 * builds its own state. Both log cases first reset the shared log, so neither inherits a writer
 * from an earlier run.
 */
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "client/log/file_log.h"
#include "client/log/log.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"

namespace {

// A run without any log option: a call site costs one test.
void BM_LogCallWithoutLog(benchmark::State& state) {
  reset_log_for_testing();
  for (auto _ : state) {
    if (log_exists()) log_debug_format(make_log_format("[Bench] %1%") % 42);
  }
}
BENCHMARK(BM_LogCallWithoutLog);

void BM_LogLineToFile(benchmark::State& state) {
  reset_log_for_testing();
  QTemporaryDir dir;
  Log::instance()->add_file_writer(dir.filePath("client.log").toStdString(), 0);
  const std::string line = "[Bench] a typical log line of moderate length";
  for (auto _ : state) log_debug(line);
  // Drops the file writer while its folder still exists, as dir removes the folder when the
  // function returns.
  reset_log_for_testing();
}
BENCHMARK(BM_LogLineToFile);

void BM_SettingRead(benchmark::State& state) {
  QTemporaryDir dir;
  DiskStorage storage;
  QString error;
  if (!storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>())) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  Setting<int>& setting = storage.general.window_size;
  setting.set_value(1024);
  // Arg(1) gives true and Arg(0) false; the stored 1024 is the same in both runs.
  setting.set_cached(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(setting.value());
}
BENCHMARK(BM_SettingRead)->Arg(1)->Arg(0)->ArgName("cached");

}  // namespace
