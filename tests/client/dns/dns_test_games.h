#pragma once

#include <memory>
#include <vector>

#include "client/apps/app.h"
#include "tests/client/apps/apps_test_environment.h"

// Games that can be enabled (they have a final server), each as a test says; shared by the
// tests, the fuzz target and the benchmark of DNS handling.
class Games {
 public:
  Games() {
    env.names = std::make_shared<FakeDomainNames>();
    env.map = std::make_shared<FakeNetworkMap>();
    env.map->add_fs(1, 4, "fra", "eu", true);
    env.map->routes_per_fs = {{1, 1}};
  }

  App* add(std::uint32_t id, bool enabled) {
    AppDescriptor descriptor;
    descriptor.id = libvelquor::AppID(id);
    descriptor.name = QStringLiteral("Game %1").arg(id);
    descriptor.library_flags.game = true;
    descriptor.allowed_fs_ids = {libvelquor::FinalServerID(1)};
    auto app = std::make_unique<App>(descriptor, datacenters, AppRules{}, env);
    app->switch_to_static_fs(libvelquor::FinalServerID(1));
    if (enabled) app->enable();
    apps.push_back(std::move(app));
    return apps.back().get();
  }

  TestEnvironment env;
  std::shared_ptr<DatacenterTable> datacenters = std::make_shared<DatacenterTable>();
  std::vector<std::unique_ptr<App>> apps;
};
