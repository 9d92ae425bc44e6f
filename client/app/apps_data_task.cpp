/*
 * Gathers what building a login's apps needs into one shared object: the datacenters, the stored
 * settings of the apps and the rules parsed from the login's data.
 */
#include "client/app/apps_data_task.h"

#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/netmap/initial_data.h"

std::shared_ptr<AppsData> build_apps_data(DiskStorage& storage, const InitialData& initial_data,
                                          AppEnvironment* environment) {
  auto data = std::make_shared<AppsData>();
  data->datacenters = initial_data.datacenters;
  data->local_settings = AppsRegistry::load_local_settings(storage);
  data->parse_rules(initial_data, environment);
  return data;
}
