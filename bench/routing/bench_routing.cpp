// Game routing control against velquor-testbed: ranking 200 candidate final servers of a game on
// the picker's thread, and the game page from selecting an enabled game to its routes shown, with
// the longest stretch the GUI thread was kept from its event loop meanwhile.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/routing/fs_list_model.h"
#include "client/routing/fs_selection_controller.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map.h"
#include "client/routing/network_map_controller.h"
#include "client/routing/ping_rule_monitor.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/routing/routing_testbed.h"
#include "tests/client/support/event_loop.h"

namespace {

constexpr int kCandidates = 200;
constexpr int kFirstCandidate = 1000;

// The demo data set with `kCandidates` more final servers, each 10 + i ms from the Berlin and
// Paris bridges, all allowed to the demo game.
std::string data_set(const QTemporaryDir& dir) {
  QFile demo(QString::fromStdString(velquor_test::TestbedProcess::default_data_path()));
  if (!demo.open(QIODevice::ReadOnly)) return {};
  QJsonObject root = QJsonDocument::fromJson(demo.readAll()).object();
  QJsonObject catalogue = root.value("catalogue").toObject();
  QJsonArray finals = catalogue.value("sorted_finals").toArray();
  QJsonArray apps = catalogue.value("sorted_apps").toArray();
  QJsonObject game = apps.at(0).toObject();
  QJsonArray allowed = game.value("allowed_fs_ids").toArray();
  QJsonArray candidate_pings;
  for (int i = 0; i < kCandidates; ++i) {
    const int id = kFirstCandidate + i;
    finals.append(QJsonObject{{"id", id},
                              {"alias", QStringLiteral("fs%1").arg(id)},
                              {"name", QStringLiteral("Candidate %1").arg(i)},
                              {"country_code", "DE"}});
    allowed.append(id);
    candidate_pings.append(QJsonObject{{"id", id},
                                       {"to_bridges__bridge_id", QJsonArray{200, 201}},
                                       {"to_bridges__ping", QJsonArray{10 + i, 12 + i}}});
  }
  game.insert("allowed_fs_ids", allowed);
  apps.replace(0, game);
  // The pings come with the initial data and with every refresh of the remote pings.
  const auto with_candidates = [&candidate_pings](QJsonObject pings) {
    QJsonArray from_finals = pings.value("from_finals").toArray();
    for (const QJsonValue& entry : candidate_pings) from_finals.append(entry);
    pings.insert("from_finals", from_finals);
    return pings;
  };
  catalogue.insert("sorted_finals", finals);
  catalogue.insert("sorted_apps", apps);
  catalogue.insert("remote_pings3", with_candidates(catalogue.value("remote_pings3").toObject()));
  root.insert("catalogue", catalogue);
  root.insert("remote_pings", with_candidates(root.value("remote_pings").toObject()));
  const QString path = dir.filePath("candidates.json");
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return {};
  out.write(QJsonDocument(root).toJson());
  return path.toStdString();
}

class LoginAppEnvironment : public TestEnvironment {
 public:
  std::shared_ptr<const NetworkMapView> network_map() const override { return real_map; }
  std::shared_ptr<NetworkMap> real_map;
};

// One login for all benchmarks: the testbed, the client map, the demo game with every
// candidate, and its continent analysed.
struct Fixture {
  Fixture()
      : login([this] {
          velquor_test::TestbedProcess::Options options;
          options.data_path = data_set(dir);
          return options;
        }()) {
    libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::ipv4_only;
    libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::tcp;
    ok = login.login_error().empty() && env.storage_ok;
    if (!ok) return;
    libvelquor::DualStackPing ping;
    ping.ipv4 = 20;
    ping.ipv4_valid = true;
    login.set_client_ping(200, ping);
    ping.ipv4 = 30;
    login.set_client_ping(201, ping);
    env.host = login.host;
    env.map = login.client_map();
    env.monitor =
        std::make_unique<PingRuleMonitor>(std::nullopt, nullptr, PingRuleMonitor::Requests{});
    env.disk.routes.smart_optimization2.set_value(false);
    apps_env.real_map = env.map;
    registry = std::make_unique<AppsRegistry>(apps_env, env.disk);
    apps_env.registry = registry.get();
    InitialData data;
    AppDescriptor game;
    game.id = libvelquor::AppID(5000);
    game.name = QStringLiteral("Demo Arena");
    game.library_flags = {true, false, true, true, false};
    game.allowed_fs_ids.push_back(libvelquor::FinalServerID(100));
    for (int i = 0; i < kCandidates; ++i) {
      game.allowed_fs_ids.push_back(libvelquor::FinalServerID(kFirstCandidate + i));
    }
    data.apps = {game};
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &apps_env);
    AppFactory factory(apps_data, apps_env);
    registry->load_apps(factory, data, AppsRegistry::load_local_settings(env.disk));
    env.registry = registry.get();
    app = registry->find_app(libvelquor::AppID(5000));
    app->set_routes_for_udp_connection(0, 2);
    app->switch_to_static_fs(libvelquor::FinalServerID(100));
    ok = app->enable();
    // Every continent counts as analysed, as after the first run after login.
    network_map.analyse_everything();
  }

  struct Controller : NetworkMapController {
    using NetworkMapController::NetworkMapController;
    void analyse_everything() { add_analyzed_continents(63); }
  };

  QTemporaryDir dir;
  TestbedLogin login;
  TestRoutingEnvironment env;
  LoginAppEnvironment apps_env;
  std::unique_ptr<AppsRegistry> registry;
  Controller network_map{env};
  App* app = nullptr;
  bool ok = false;
};

// Made by the first benchmark that runs and torn down by main before the application object, so
// that the routing-library host stops and velquor-testbed ends with the program (a fixture left
// to the end of the process kept both running past main).
std::unique_ptr<Fixture> g_fixture;

Fixture& fixture() {
  if (!g_fixture) g_fixture = std::make_unique<Fixture>();
  return *g_fixture;
}

// A wait of one iteration; long enough for a loaded machine, short enough that a broken run ends
// with its reason instead of looking stalled.
constexpr int kIterationWaitMs = 30000;

void BM_RankCandidateFinalServers(benchmark::State& state) {
  Fixture& f = fixture();
  if (!f.ok) {
    state.SkipWithError("no login to velquor-testbed");
    return;
  }
  FsSelectionController picker(f.env);
  std::vector<libvelquor::FinalServerID> ids = f.app->allowed_fs_ids();
  for (auto _ : state) {
    QSignalSpy applied(&picker, &FsSelectionController::pingsApplied);
    picker.load(f.app, ids);
    if (!wait_for([&] { return applied.count() > 0; }, kIterationWaitMs)) {
      state.SkipWithError("the pings did not arrive");
      return;
    }
  }
  state.counters["servers"] = static_cast<double>(picker.source_model()->rowCount());
}
BENCHMARK(BM_RankCandidateFinalServers)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_GamePageShowsAnEnabledGame(benchmark::State& state) {
  Fixture& f = fixture();
  if (!f.ok) {
    state.SkipWithError("no login to velquor-testbed");
    return;
  }
  GamePageController page(f.env, f.network_map);
  qint64 longest_stall_ms = 0;
  qint64 longest_call_ms = 0;
  for (auto _ : state) {
    page.setAppId(-1);
    drain_events();
    QSignalSpy details(&page, &GamePageController::routeDetailsUpdated);
    // A timer that fires on every turn of the event loop: the gaps between its ticks are the
    // stretches the GUI thread spent elsewhere.
    QElapsedTimer since_tick;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longest_stall_ms = std::max(longest_stall_ms, since_tick.restart()); });
    since_tick.start();
    ticker.start();
    QElapsedTimer call;
    call.start();
    page.setAppId(5000);
    longest_call_ms = std::max(longest_call_ms, call.elapsed());
    longest_stall_ms = std::max(longest_stall_ms, longest_call_ms);
    since_tick.restart();
    if (!wait_for([&] { return details.count() > 0 && !page.routes().isEmpty(); },
                  kIterationWaitMs)) {
      state.SkipWithError("the routes were not shown");
      return;
    }
    ticker.stop();
  }
  state.counters["longest_gui_stall_ms"] = static_cast<double>(longest_stall_ms);
  state.counters["longest_set_app_id_ms"] = static_cast<double>(longest_call_ms);
}
BENCHMARK(BM_GamePageShowsAnEnabledGame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_fixture.reset();
  return 0;
}
