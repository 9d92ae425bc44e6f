#include "client/routing/network_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "client/apps/app.h"
#include "client/host/client_base.h"
#include "client/log/log.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/best_routes.h"
#include "libvelquor/network_map/network_map.h"

namespace {

using libvelquor::BridgeServerID;
using libvelquor::DualStackPing;
using libvelquor::FinalServerID;
using libvelquor::NetworkInterfaceID;
using libvelquor::Ping;

// The library's map of the host, or empty with the log line every query writes then.
std::shared_ptr<libvelquor::NetworkMap> library_map(const ClientBase& host) {
  auto map = host.api->get_nullable_network_map();
  if (!map) log_error("Pointer to the network map is undefined");
  return map;
}

// Each question is a named read so that the host's waiting line names it. It returns its answer
// to the host's `ask`, which hands it over only when the read ran: a caller that gave up on a
// stopping host never reads what a late read is still writing.
struct PingToBridgeQuery {
  std::shared_ptr<ClientBase> host;
  NetworkInterfaceID interface;
  BridgeServerID bridge;

  DualStackPing operator()() const {
    const auto map = library_map(*host);
    if (!map) return {};
    auto answer = map->get_ping_from_client_to_bridge(interface, bridge);
    if (auto* error = std::get_if<libvelquor::Error>(&answer)) {
      log_error(fmt::format("Cannot get ping to bridge: {}", error->view()));
      return {};
    }
    return std::get<DualStackPing>(answer);
  }
};

struct PingBridgeToBridgeQuery {
  std::shared_ptr<ClientBase> host;
  BridgeServerID from;
  BridgeServerID to;

  std::optional<Ping> operator()() const {
    const auto map = library_map(*host);
    if (!map) return std::nullopt;
    auto answer = map->get_ping_from_bridge_to_bridge(from, to);
    if (auto* error = std::get_if<libvelquor::Error>(&answer)) {
      log_error(fmt::format("Cannot get ping from BS #{} to BS #{}: {}", from.value(), to.value(),
                            error->view()));
      return std::nullopt;
    }
    return std::get<Ping>(answer);
  }
};

struct PingBridgeToFinalQuery {
  std::shared_ptr<ClientBase> host;
  BridgeServerID bridge;
  FinalServerID fs;

  std::optional<Ping> operator()() const {
    const auto map = library_map(*host);
    if (!map) return std::nullopt;
    auto answer = map->get_ping_from_bridge_to_final(bridge, fs);
    if (auto* error = std::get_if<libvelquor::Error>(&answer)) {
      log_error(fmt::format("Cannot get ping from BS #{} to FS #{}: {}", bridge.value(), fs.value(),
                            error->view()));
      return std::nullopt;
    }
    return std::get<Ping>(answer);
  }
};

struct BestRoutesQuery {
  std::shared_ptr<ClientBase> host;
  std::shared_ptr<const std::unordered_map<BridgeServerID, std::shared_ptr<BridgeServer>>> bridges;
  FinalServerID fs;
  libvelquor::Port port;
  libvelquor::GetBestInitialRoutesFlags flags;
  uint64_t limit;
  RouteTarget target;

  RoutesByInterface operator()() const {
    const auto map = library_map(*host);
    if (!map) return {};
    libvelquor::BestInitialRoutesMap answer;
    const libvelquor::Error error =
        map->get_best_initial_routes(target, fs, port, flags, static_cast<std::size_t>(limit),
                                     answer);
    if (error) {
      log_error(fmt::format("Cannot get best initial routes: {}", error.view()));
      return {};
    }
    RoutesByInterface routes;
    for (const auto& [interface, best] : answer) {
      std::vector<Route>& list = routes[interface];
      const std::size_t count = std::min<std::size_t>(best.count, best.routes.size());
      list.reserve(count);
      for (std::size_t i = 0; i < count; ++i) {
        const libvelquor::Route& source = best.routes[i];
        Route route;
        bool complete = true;
        for (BridgeServerID id : {source.first_bridge, source.second_bridge}) {
          if (id.value() == 0) break;
          const auto found = bridges->find(id);
          if (found == bridges->end()) {
            log_error(fmt::format("Bridge #{} not found", id.value()));
            complete = false;
            break;
          }
          route.bridges.push_back(found->second);
        }
        if (!complete) continue;
        route.ipv6 = (source.flags & libvelquor::Route::kIpv6) != 0;
        list.push_back(std::move(route));
      }
    }
    return routes;
  }
};

// Asks the host's I/O thread; empty without a host or once it stops.
template <typename Result, typename Query>
Result ask(const std::shared_ptr<ClientBase>& host, Query query) {
  if (!host) return {};
  query.host = host;
  return host->ask(std::move(query)).value_or(Result{});
}

// The client's ping to a bridge as a route uses it: the lower family, IPv6 on a tie.
std::optional<Ping> preferred_ping(const DualStackPing& ping) {
  if (ping.ipv4_valid && ping.ipv6_valid) return ping.ipv4 < ping.ipv6 ? ping.ipv4 : ping.ipv6;
  if (ping.ipv4_valid) return ping.ipv4;
  if (ping.ipv6_valid) return ping.ipv6;
  return std::nullopt;
}

}  // namespace

NetworkMap::NetworkMap(std::shared_ptr<ClientBase> host) : host_(std::move(host)) {}

void NetworkMap::load_initial_data(const InitialData& initial_data) {
  for (const BridgeServerDescriptor& descriptor : initial_data.bridges) {
    try {
      (*bridges_)[descriptor.id] = std::make_shared<BridgeServer>(descriptor);
    } catch (const std::exception& e) {
      log_error("Cannot parse BS #" + std::to_string(descriptor.id.value()) + ": " + e.what());
    }
  }
  for (const FinalServer& record : initial_data.final_servers) {
    try {
      final_servers_[record.id] = std::make_shared<FinalServer>(record);
    } catch (const std::exception& e) {
      log_error("Cannot parse FS #" + std::to_string(record.id.value()) + ": " + e.what());
    }
  }
}

std::shared_ptr<FinalServer> NetworkMap::find_fs(FinalServerID id) const {
  const auto it = final_servers_.find(id);
  return it == final_servers_.end() ? nullptr : it->second;
}

std::shared_ptr<FinalServer> NetworkMap::find_fs_by_alias(std::string_view alias) const {
  for (const auto& [id, fs] : final_servers_) {
    if (fs->alias == alias) return fs;
  }
  return nullptr;
}

std::shared_ptr<BridgeServer> NetworkMap::find_bs(BridgeServerID id) const {
  const auto it = bridges_->find(id);
  return it == bridges_->end() ? nullptr : it->second;
}

void NetworkMap::for_each_fs(
    const std::function<bool(const std::shared_ptr<FinalServer>&)>& visitor) const {
  for (const auto& [id, fs] : final_servers_) {
    if (!visitor(fs)) return;
  }
}

DualStackPing NetworkMap::find_best_ping_from_us_to_bs(NetworkInterfaceID interface,
                                                       BridgeServerID bridge) const {
  return ask<DualStackPing>(host_, PingToBridgeQuery{{}, interface, bridge});
}

std::optional<Ping> NetworkMap::find_ping_from_bs_to_bs(BridgeServerID from,
                                                        BridgeServerID to) const {
  return ask<std::optional<Ping>>(host_, PingBridgeToBridgeQuery{{}, from, to});
}

std::optional<Ping> NetworkMap::find_ping_from_bs_to_fs(BridgeServerID bridge,
                                                        FinalServerID fs) const {
  return ask<std::optional<Ping>>(host_, PingBridgeToFinalQuery{{}, bridge, fs});
}

RoutesByInterface NetworkMap::get_best_routes(FinalServerID fs, libvelquor::Port port,
                                              bool prefer_local_bridges, bool prefer_ipv6_routes,
                                              uint64_t route_limit,
                                              const RouteTarget& target) const {
  libvelquor::GetBestInitialRoutesFlags flags;
  flags.log_candidates = false;
  flags.prefer_local_bridges = prefer_local_bridges;
  flags.prefer_ipv6_routes = prefer_ipv6_routes;
  return ask<RoutesByInterface>(
      host_, BestRoutesQuery{{}, bridges_, fs, port, flags, route_limit, target});
}

NetworkMap::AppRouteNeeds NetworkMap::route_needs_of(const App& app) {
  const uint64_t for_tcp = app.uses_tcp() ? uint64_t{app.tcp_routes_for_tcp_connection()} +
                                                app.udp_routes_for_tcp_connection()
                                          : 0;
  const uint64_t for_udp = app.uses_udp() ? uint64_t{app.tcp_routes_for_udp_connection()} +
                                                app.udp_routes_for_udp_connection()
                                          : 0;
  return {app.prefer_local_bridges(), app.prefer_ipv6_routes(), std::max(for_tcp, for_udp),
          app.route_target_id()};
}

RoutesByInterface NetworkMap::get_best_routes_for(const AppRouteNeeds& needs, FinalServerID fs,
                                                  libvelquor::Port port) const {
  return get_best_routes(fs, port, needs.prefer_local_bridges, needs.prefer_ipv6_routes,
                         needs.route_limit, needs.target);
}

RoutesByInterface NetworkMap::get_best_routes_for_app(const App& app, FinalServerID fs,
                                                      libvelquor::Port port) const {
  return get_best_routes_for(route_needs_of(app), fs, port);
}

std::optional<Ping> NetworkMap::find_route_ping(NetworkInterfaceID interface, const Route& route,
                                                FinalServerID fs) const {
  if (route.bridges.empty()) return std::nullopt;
  std::optional<Ping> total =
      preferred_ping(find_best_ping_from_us_to_bs(interface, route.bridges.front()->id));
  if (!total) return std::nullopt;
  for (std::size_t i = 1; i < route.bridges.size(); ++i) {
    const auto leg = find_ping_from_bs_to_bs(route.bridges[i - 1]->id, route.bridges[i]->id);
    if (!leg) return std::nullopt;
    *total += *leg;
  }
  const auto last = find_ping_from_bs_to_fs(route.bridges.back()->id, fs);
  if (!last) return std::nullopt;
  return *total + *last;
}

std::optional<Ping> NetworkMap::find_best_ping_through_routes(const RoutesByInterface& routes,
                                                              FinalServerID fs) const {
  if (!analyzed_continents_) return std::nullopt;
  const uint8_t analyzed = analyzed_continents_->load();
  const auto record = find_fs(fs);
  if (!record || (record->continent & analyzed) == 0) return std::nullopt;
  std::optional<Ping> best;
  for (const auto& [interface, list] : routes) {
    for (const Route& route : list) {
      const auto ping = find_route_ping(interface, route, fs);
      if (ping && (!best || *ping < *best)) best = ping;
    }
  }
  return best;
}

std::optional<Ping> NetworkMap::find_best_ping_to_fs(const OptimizedPingParams& params,
                                                     FinalServerID fs,
                                                     libvelquor::Port port) const {
  const auto routes = get_best_routes(
      fs, port, params.prefer_local_bridges, params.prefer_ipv6_routes,
      static_cast<uint64_t>(std::max(
          {0, params.tcp_connection_total_routes, params.udp_connection_total_routes})),
      params.target);
  return find_best_ping_through_routes(routes, fs);
}

std::optional<Ping> NetworkMap::find_best_ping_for_app(const App& app, FinalServerID fs,
                                                       libvelquor::Port port) const {
  return find_best_ping_for(route_needs_of(app), fs, port);
}

std::optional<Ping> NetworkMap::find_best_ping_for(const AppRouteNeeds& needs, FinalServerID fs,
                                                   libvelquor::Port port) const {
  return find_best_ping_through_routes(get_best_routes_for(needs, fs, port), fs);
}
