// Core start to `appsLoaded` against velquor-testbed with a generated catalogue of 1,500 apps,
// each with a rule text, and 1,500 apps' stored rows: milliseconds of the login (to the start of
// the apps' loading), the apps-data task (stored settings and rule parsing), the registry's load
// and, untimed, the logout with the automatic restart (the host's start) before the next run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "client/account/login_controller.h"
#include "client/app/client_core.h"
#include "client/app/login_wiring.h"
#include "client/apps/apps_registry.h"
#include "client/capture/divert_driver_detection.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/settings/disk_storage.h"
#include "client/ui/error_interface.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

// Ids run from 20000 to 21499 with this count.
constexpr int kApps = 1500;

// Runs this thread's event loop until `done` holds or 300 seconds pass, because queued signals and
// timers are delivered here only while events are processed. `done` is read once more at the end,
// so a condition met just at the limit still counts as success.
template <typename Pred>
bool settle(Pred done) {
  QDeadlineTimer limit(300000);
  while (!done() && !limit.hasExpired()) {
    // Without a wait flag this returns as soon as nothing is pending, so the loop polls rather
    // than sleeps. The 5 ms bound makes a busy queue give way to the check of `done`.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return done();
}

// The core data set with its apps replaced by `kApps` generated ones.
QString write_catalogue(const QTemporaryDir& folder) {
  QFile source(QStringLiteral(VQ_CORE_DATA));
  source.open(QIODevice::ReadOnly);
  QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
  QJsonObject catalogue = root.value(QStringLiteral("catalogue")).toObject();
  // The first app of the data set serves as the model, which gives each generated app the other
  // fields an app carries. The data set must hold at least one app.
  const QJsonObject model =
      catalogue.value(QStringLiteral("sorted_apps")).toArray().at(0).toObject();
  QJsonArray apps;
  for (int i = 0; i < kApps; ++i) {
    QJsonObject app = model;
    app.insert(QStringLiteral("id"), 20000 + i);
    app.insert(QStringLiteral("name"), QStringLiteral("Game %1").arg(i));
    // The first `arg` fills %1 and the second %2. App 1234 gets the file game1234.exe and the drop
    // port 9234. The remainder keeps the port at four digits at most, 9999 being the highest, so
    // it stays a valid port number.
    app.insert(QStringLiteral("proxy_rules"),
               QStringLiteral("default { tcp_bridges: 2; } proxify udp { file: game%1.exe; "
                              "remote_port: 7000-7100; } drop { remote_port: 9%2; }")
                   .arg(i)
                   .arg(i % 1000));
    apps.append(app);
  }
  // `toObject` gave a copy, so the changed catalogue has to be put back into `root`, or the file
  // would keep the old apps.
  catalogue.insert(QStringLiteral("sorted_apps"), apps);
  root.insert(QStringLiteral("catalogue"), catalogue);
  const QString path = folder.filePath(QStringLiteral("catalogue.json"));
  // The file is closed, and so flushed, when `out` goes out of scope at the return, before the
  // caller hands the path to the testbed.
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
  return path;
}

using Millis = std::chrono::duration<double, std::milli>;

void BM_CoreStartToAppsLoaded(benchmark::State& state) {
  // Holds both the generated catalogue and the core's storage. Declared first, it is destroyed
  // last, after the testbed and the storage that use it.
  QTemporaryDir folder;
  velquor_test::TestbedProcess::Options testbedOptions;
  testbedOptions.data_path = write_catalogue(folder).toStdString();
  velquor_test::TestbedProcess testbed(testbedOptions);

  forget_divert_driver_detection_for_testing();
  Platform platform = make_platform(PlatformKind::sim, {});
  // The cast is unchecked and holds because the platform was just made with `PlatformKind::sim`.
  static_cast<SimDivertDriverProbes&>(*platform.divert_driver_probes).packet_filter_device = true;
  DiskStorage storage;
  QString error;
  storage.open(QDir(folder.path()), error, platform.secret_store);
  ErrorInterface errors;
  CoreOptions options;
  options.library.ws = "localhost:" + std::to_string(testbed.https_ports().front());
  options.quit = [] {};
  ClientCore core(options, CoreServices{storage, platform, errors, nullptr});
  std::unique_ptr<LoginController> login =
      make_login_controller(core, options, CoreServices{storage, platform, errors, nullptr});
  bool loaded = false;
  QObject::connect(&core, &ClientCore::appsLoaded, [&loaded] { loaded = true; });
  auto log_in = [&] {
    login->startLogin(QStringLiteral("demo@velquor.test"), QStringLiteral("testbed-demo-password"),
                      false);
  };

  // A first session stores a row for every app.
  if (!core.start(true)) {
    // `SkipWithError` marks the run as failed but does not leave the function, so each failure
    // path returns by itself.
    state.SkipWithError("the core did not start");
    return;
  }
  log_in();
  if (!settle([&] { return loaded; })) {
    state.SkipWithError("the apps did not load");
    return;
  }
  for (const auto& [id, app] : core.appsRegistry()->apps()) {
    core.appsRegistry()->save_property(id, QStringLiteral("overlay"), true);
  }
  // A logout restarts the core on its own (a close would end it for good, and a closing core
  // loads no apps): each run logs in on a freshly restarted core.
  bool restarted = false;
  QObject::connect(&core, &ClientCore::restarted, [&restarted] { restarted = true; });
  const auto log_out = [&] {
    // Cleared before the request, so that a restart signalled at any moment after it is seen and
    // one left from an earlier logout is not.
    restarted = false;
    const auto begin = std::chrono::steady_clock::now();
    core.requestLogout(false);
    const bool done = settle([&] { return restarted; });
    return done ? Millis(std::chrono::steady_clock::now() - begin).count() : -1.0;
  };
  if (log_out() < 0) {
    state.SkipWithError("the core did not restart after a logout");
    return;
  }

  double restartMs = 0, loginMs = 0, taskMs = 0, registryMs = 0, totalMs = 0;
  for (auto _ : state) {
    // Still true from the previous login. Left so, `settle` would return at once and the run would
    // measure nothing.
    loaded = false;
    const auto begin = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point loading;
    // Connected anew in each run because it writes to this run's `loading`, and disconnected below
    // before that variable goes out of scope.
    auto watch = QObject::connect(&core, &ClientCore::statusChanged, [&loading](AppStatus s) {
      if (s == AppStatus::loading_apps) loading = std::chrono::steady_clock::now();
    });
    log_in();
    if (!settle([&] { return loaded; })) {
      state.SkipWithError("the apps did not load");
      return;
    }
    // Taken once `settle` returns, so it also includes whatever else the last pass of the event
    // loop handled after `loaded` was set.
    const auto end = std::chrono::steady_clock::now();
    QObject::disconnect(watch);
    // With the loading status at 400 ms and the apps loaded at 900 ms, login adds 400 and the
    // total 900. The task and registry figures are the core's own and are not derived from these
    // two clocks.
    loginMs += Millis(loading - begin).count();
    taskMs += static_cast<double>(core.appsLoadTimings().task.count());
    registryMs += static_cast<double>(core.appsLoadTimings().registry.count());
    totalMs += Millis(end - begin).count();
    // Keeps the logout out of the benchmark's own time. `log_out` measures itself with its own
    // clock, which the pause does not affect.
    state.PauseTiming();
    const double restart = log_out();
    if (restart < 0) {
      state.SkipWithError("the core did not restart after a logout");
      return;
    }
    restartMs += restart;
    state.ResumeTiming();
  }
  // The counters are means: totals of 900, 930 and 960 ms give 930.
  const double n = static_cast<double>(state.iterations());
  state.counters["logout_and_restart_ms"] = restartMs / n;
  state.counters["login_ms"] = loginMs / n;
  state.counters["apps_data_task_ms"] = taskMs / n;
  state.counters["registry_load_ms"] = registryMs / n;
  state.counters["total_ms"] = totalMs / n;
}
// The fixed count keeps the library from calling the function repeatedly to find one, as each call
// starts a testbed and stores all rows again. Real time is used because much of a run is spent
// waiting, which processor time would miss.
BENCHMARK(BM_CoreStartToAppsLoaded)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
