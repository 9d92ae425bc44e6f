// Creation of bridge pools and the pool-id pool of the API object.
#include <exception>
#include <memory>
#include <string>

#include "libvelquor/api/api.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/network_map.h"

namespace libvelquor {

namespace {

constexpr uint8_t kMaxRoutes = 4;
constexpr uint32_t kMaxIdAttempts = 2147483647u;

}  // namespace

std::optional<BridgePoolID> API::take_bridge_pool_id_from_id_pool_threadsafe() {
  auto& pool = bridge_pool_id_pool;
  for (uint32_t attempt = 0; attempt < kMaxIdAttempts; ++attempt) {
    const uint32_t id = pool.counter.fetch_add(1) + 1;
    if (id == 0) continue;
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (pool.in_use.insert(id).second) return BridgePoolID(id);
  }
  return std::nullopt;
}

Result<std::shared_ptr<BridgePool>> API::create_bridge_pool(const CreateConnectionArgs& args) {
  if (args.protocol != 2 && args.protocol != 4)
    return Error::fixed(VELQUOR_E_BAD_PROTOCOL, "Invalid protocol");
  const std::shared_ptr<NetworkMap> map = get_nullable_network_map();
  if (!map) return Error::fixed(VELQUOR_E_NOT_STARTED, "Not started");

  std::shared_ptr<CommunityServer> community_server;
  AppID app_id;
  if (const auto* app = std::get_if<AppID>(&args.target)) {
    app_id = *app;
  } else if (const auto* server_id = std::get_if<CommunityServerID>(&args.target)) {
    const auto found = map->community_servers.find(*server_id);
    if (found == map->community_servers.end() || !found->second) {
      return Error(VELQUOR_E_NOT_FOUND, "CommunityServer #{} not found", server_id->value());
    }
    community_server = found->second;
    app_id = community_server->original_app_id;
  } else {
    return Error::fixed(VELQUOR_E_INVALID_INPUT,
                        "Must be specified ID of application or community server");
  }

  const std::shared_ptr<const AppMap> app_map = get_nullable_apps();
  if (!app_map) return Error::fixed(VELQUOR_E_NOT_STARTED, "Not started");
  const auto app_entry = app_map->find(app_id);
  if (app_entry == app_map->end() || !app_entry->second) {
    return Error(VELQUOR_E_NOT_FOUND, "App #{} not found", app_id.value());
  }
  const std::shared_ptr<App>& app = app_entry->second;

  if (args.tcp_routes > kMaxRoutes || args.udp_routes > kMaxRoutes) {
    return Error::fixed(VELQUOR_E_INVALID_INPUT,
                        "Invalid number of routes to use (negative or greater than allowed)");
  }
  if (args.tcp_routes + args.udp_routes > kMaxRoutes) {
    return Error::fixed(VELQUOR_E_INVALID_INPUT, "Exceeded total allowed number of routes to use");
  }
  const DesiredRoutes desired{args.tcp_routes, args.udp_routes,
                              static_cast<uint8_t>(args.route_flags & 0x01),
                              static_cast<uint8_t>((args.route_flags >> 1) & 0x01)};

  const std::optional<BridgePoolID> id = take_bridge_pool_id_from_id_pool_threadsafe();
  if (!id)
    return Error::fixed(VELQUOR_E_TOO_MANY_BRIDGE_POOLS,
                        "Reached maximal number of existing bridge pools.");
  // Every way out below without a pool gives the id back.
  struct IdGuard {
    API* api;
    BridgePoolID id;
    bool keep = false;
    ~IdGuard() {
      if (!keep) api->release_bridge_pool_id_to_id_pool_threadsafe(id);
    }
  } guard{this, *id};

  FinalServerID fs_id;
  if (const auto* fixed = std::get_if<FinalServerID>(&args.final_server)) {
    log_debug_fmt("[BridgePool #{}] Use static FS #{}", id->value(), fixed->value());
    fs_id = *fixed;
  } else {
    log_debug_fmt("[BridgePool #{}] Search FS automatically...", id->value());
    const RegionID* region = std::get_if<RegionID>(&args.final_server);
    const uint8_t* continent = std::get_if<uint8_t>(&args.final_server);
    bool route_registered = false;
    if (const Error error =
            map->get_best_fs(*app, community_server.get(), region, continent, args.destination,
                             Port(args.port), id->value(), &fs_id, &route_registered)) {
      return Error(error.code(), "Cannot find FS automatically: {}", error);
    }
    if (!route_registered && log_enabled()) {
      Result<std::string> address = host_address_to_string(args.destination);
      if (Error* error = std::get_if<Error>(&address)) return std::move(*error);
      log_warning_fmt("No registered route for app #{} and {}", app->id.value(),
                      std::get<std::string>(address));
    }
  }

  std::shared_ptr<FinalServer> fs = map->find_fs(fs_id);
  if (!fs) return Error(VELQUOR_E_NOT_FOUND, "FS {} not found", fs_id.value());

  // An API that is not owned by a shared pointer (std::bad_weak_ptr) and a failed allocation end
  // the call as a low-level failure.
  try {
    std::shared_ptr<API> self = shared_from_this();
    Result<std::shared_ptr<BridgePool>> pool =
        BridgePool::create(std::move(self), *id, app, community_server, args.protocol, desired,
                           std::move(fs), args.destination, args.port, args.process);
    if (!has_error(pool)) guard.keep = true;
    return pool;
  } catch (const std::exception& e) {
    return Error(VELQUOR_E_EXCEPTION, "{}", e.what());
  }
}

}  // namespace libvelquor
