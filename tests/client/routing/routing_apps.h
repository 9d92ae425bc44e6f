#pragma once

#include <memory>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/netmap/initial_data.h"
#include "tests/client/apps/apps_test_environment.h"

// Games of a login built by the real registry over a test's settings database.
class RoutingApps {
 public:
  static AppDescriptor game(int32_t id, const char* name, std::vector<int32_t> fs,
                            bool tcp = true, bool udp = true) {
    AppDescriptor d;
    d.id = libvelquor::AppID(id);
    d.name = QString::fromUtf8(name);
    d.category = QStringLiteral("Shooter");
    d.library_flags.game = true;
    d.library_flags.tcp = tcp;
    d.library_flags.udp = udp;
    for (int32_t f : fs) d.allowed_fs_ids.push_back(libvelquor::FinalServerID(f));
    return d;
  }

  explicit RoutingApps(DiskStorage& storage) : storage_(storage) {
    env.map = std::make_shared<FakeNetworkMap>();
  }

  // A new registry over the same database, as a new login (or a restart) builds it.
  AppsRegistry& load() {
    registries.push_back(std::make_unique<AppsRegistry>(env, storage_));
    AppsRegistry& registry = *registries.back();
    env.registry = &registry;
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &env);
    AppFactory factory(apps_data, env);
    registry.load_apps(factory, data, AppsRegistry::load_local_settings(storage_));
    return registry;
  }

  TestEnvironment env;
  InitialData data;
  std::vector<std::unique_ptr<AppsRegistry>> registries;

 private:
  DiskStorage& storage_;
};
