#pragma once

#include <memory>

class AppEnvironment;
class DiskStorage;
struct AppsData;
struct InitialData;

// The slow half of loading a login's apps, for a worker thread: every app's stored settings
// from the apps table and every app's parsed rules (an app whose rule text does not parse is
// marked and not built later). Exceptions of the settings read leave the function.
std::shared_ptr<AppsData> build_apps_data(DiskStorage& storage, const InitialData& initial_data,
                                          AppEnvironment* environment);
