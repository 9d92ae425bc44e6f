// Route selection on a large map: 2,000 bridges, 200 final servers, 2 interfaces, full
// final-to-bridge table and 50 bridge-to-bridge pings per bridge.
#include <benchmark/benchmark.h>

#include <random>

#include "libvelquor/api/api.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace {

struct LargeMap {
  // The default initialisers of api and map run before this body, so both exist here. The fixed
  // seed and the fixed order of the draws give the same pings on each run with the same standard
  // library.
  LargeMap() {
    std::mt19937 random(42);
    std::uniform_int_distribution<Ping> ping(5, 300);
    map->owner = api;
    map->remote_pings = std::make_shared<RemotePings>();
    api->get_settings().multibridge_routes = true;
    Velquor_WebService_Protocol_L2::App message;
    message.set_id(1);
    message.set_category("game");
    app = std::make_shared<App>(&message, FinalServerMap{}, DatacenterMap{});
    auto apps = std::make_shared<AppMap>();
    (*apps)[app->id] = app;
    api->set_apps(apps);

    std::vector<std::shared_ptr<NetworkInterface>> interfaces;
    for (int32_t id : {1, 2}) {
      interfaces.push_back(std::make_shared<NetworkInterface>());
      interfaces.back()->id = NetworkInterfaceID(id);
    }
    map->set_multi_internet_interfaces(std::move(interfaces));

    for (int32_t b = 1; b <= 2000; ++b) {
      auto bridge = std::make_shared<BridgeServer>();
      bridge->id = BridgeServerID(b);
      // 200 bridges get tier 3. The 40 bridges in the user's country are all among them, as a
      // multiple of 50 is also a multiple of 10.
      bridge->tier_id = b % 10 == 0 ? 3 : 0;
      bridge->same_country_as_user = b % 50 == 0;
      for (int32_t i : {1, 2}) {
        // A braced list is evaluated from left to right, so the two draws keep their order.
        bridge->client_pings[NetworkInterfaceID(i)] = {ping(random), true, ping(random),
                                                       b % 3 == 0};
      }
      map->bridges[bridge->id] = bridge;
      auto& b2b = map->remote_pings->m_bridge_to_bridge.map[bridge->id];
      // 37 shares no factor with 2000, so the 50 targets of a bridge are distinct, and none is the
      // bridge itself. For b = 1990 and k = 1 the target is 2027 % 2000 + 1 = 28.
      for (int k = 1; k <= 50; ++k) b2b[BridgeServerID((b + k * 37) % 2000 + 1)] = ping(random);
    }
    for (int32_t f = 1; f <= 200; ++f) {
      auto server = std::make_shared<FinalServer>();
      server->id = FinalServerID(f);
      server->continent = 4;
      map->final_servers[server->id] = server;
      app->targets.final_servers.push_back(server);
      auto& list = map->remote_pings->m_final_to_bridge.map[server->id];
      // Each of the 200 lists gets an entry for all 2000 bridges, 400,000 pings in total, so the
      // room is reserved first.
      list.reserve(2000);
      for (int32_t b = 1; b <= 2000; ++b) list[BridgeServerID(b)] = ping(random);
    }
  }

  std::shared_ptr<API> api = std::make_shared<API>(nullptr);
  std::shared_ptr<NetworkMap> map = std::make_shared<NetworkMap>();
  std::shared_ptr<App> app;
};

// Built on the first call, which both benchmarks make before their timed loop. They share the
// instance, so whatever one changes in the map is there for the other.
LargeMap& large_map() {
  static LargeMap instance;
  return instance;
}

void BM_GetBestFs(benchmark::State& state) {
  LargeMap& m = large_map();
  VELQUOR_HOST_ADDRESS destination{};
  destination.version = 4;
  destination.ipv4 = 0xCB007101;
  for (auto _ : state) {
    FinalServerID chosen;
    bool registered = false;
    benchmark::DoNotOptimize(m.map->get_best_fs(*m.app, nullptr, nullptr, nullptr, destination,
                                                Port(443), 1, &chosen, &registered));
  }
}
BENCHMARK(BM_GetBestFs)->Unit(benchmark::kMicrosecond);

void BM_GetBestInitialRoutes(benchmark::State& state) {
  LargeMap& m = large_map();
  // Declared outside the loop, so from the second iteration on the call receives the map that the
  // previous one filled.
  BestInitialRoutesMap routes;
  const GetBestInitialRoutesFlags flags{false, true, true};
  for (auto _ : state) {
    Error error =
        m.map->get_best_initial_routes(m.app->id, FinalServerID(7), Port(443), flags, 4, routes);
    benchmark::DoNotOptimize(error);
  }
}
BENCHMARK(BM_GetBestInitialRoutes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace libvelquor
BENCHMARK_MAIN();
