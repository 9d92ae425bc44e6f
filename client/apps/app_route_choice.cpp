// The final-server choice of an app, its route counts and preferences.
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <utility>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/log/log.h"
#include "client/netmap/network_map_view.h"

using libvelquor::CommunityServerID;
using libvelquor::Continents;
using libvelquor::FinalServerID;
using libvelquor::RegionID;

namespace {

// Flags a continent in the set; anything but one of the six codes is ignored.
void add_continent(Continents& set, uint8_t continent) {
  switch (continent) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 32:
      set[libvelquor::continent_flag_to_index(continent)] = true;
      break;
    default:
      break;
  }
}

}  // namespace

void App::publish(FsChoice choice) {
  fs_choice_.store(std::make_shared<const FsChoice>(std::move(choice)));
}

RouteSelectionMethod App::route_selection_method() const {
  const auto choice = fs_choice();
  if (choice->community_server) return RouteSelectionMethod::community_server;
  if (choice->dynamic) return RouteSelectionMethod::automatic;
  if (choice->static_fs) return RouteSelectionMethod::static_fs;
  return RouteSelectionMethod::none;
}

bool App::is_fs_defined() const {
  const auto choice = fs_choice();
  return choice->dynamic || choice->static_fs.has_value();
}

bool App::uses_dynamic_fs_region() const { return uses_dynamic_fs_region(*fs_choice()); }

bool App::uses_dynamic_fs_region(const FsChoice& choice) const {
  return has_regions_ && choice.dynamic;
}

RouteTarget App::route_target_id() const { return route_target_id(*fs_choice()); }

RouteTarget App::route_target_id(const FsChoice& choice) const {
  if (choice.community_server) return choice.community_server->id;
  return id_;
}

FsChoice App::cleared_fs_choice() {
  FsChoice choice;
  choice.region_id = RegionID(0);
  return choice;
}

void App::reset_fs_selection() {
  publish(cleared_fs_choice());
  withdraw_background_ping_registration();
}

void App::switch_to_static_fs(FinalServerID id) {
  const auto current = fs_choice();
  if (!current->dynamic && current->static_fs == id) return;
  FsChoice choice = cleared_fs_choice();
  choice.static_fs = id;
  publish(std::move(choice));
  withdraw_background_ping_registration();
  emit switched_to_static_fs(id);
  emit route_selection_method_changed(route_selection_method());
}

void App::switch_to_dynamic_fs_continent(uint8_t continent) {
  const auto current = fs_choice();
  if (current->dynamic && current->continent == continent && !current->community_server) return;
  FsChoice choice = cleared_fs_choice();
  choice.dynamic = true;
  choice.continent = continent;
  publish(std::move(choice));
  withdraw_background_ping_registration();
  emit switched_to_dynamic_fs_continent(continent);
  emit route_selection_method_changed(route_selection_method());
}

void App::switch_to_dynamic_fs_region(const Region& region) {
  const auto current = fs_choice();
  if (current->dynamic && current->region_id == region.id) return;
  FsChoice choice = cleared_fs_choice();
  choice.dynamic = true;
  choice.region_id = region.id;
  publish(std::move(choice));
  withdraw_background_ping_registration();
  emit switched_to_dynamic_fs_region(region);
  emit route_selection_method_changed(route_selection_method());
}

bool App::set_region(RegionID id) {
  const std::shared_ptr<Region> region = find_region(id);
  if (!region) {
    log_error_format(make_log_format("Trying to set an unknown region: %1%") % id.value());
    return false;
  }
  switch_to_dynamic_fs_region(*region);
  return true;
}

bool App::select_community_server(CommunityServerID id) {
  const auto current = fs_choice();
  const std::shared_ptr<CommunityServer>& selected = current->community_server;
  if ((selected && selected->id == id) || (id.value() == 0 && !selected)) return true;
  std::string name;
  if (id.value() != 0) {
    const auto it = std::find_if(community_servers_.begin(), community_servers_.end(),
                                 [id](const auto& server) { return server->id == id; });
    if (it == community_servers_.end()) return false;
    name = (*it)->name;
    FsChoice choice = cleared_fs_choice();
    choice.community_server = *it;
    choice.dynamic = true;
    choice.continent = 0;
    publish(std::move(choice));
    withdraw_background_ping_registration();
  } else {
    // Only the selection goes; the dynamic choice stays as it was.
    FsChoice choice = *current;
    choice.community_server.reset();
    publish(std::move(choice));
  }
  emit changed_community_server(id, name);
  emit route_selection_method_changed(route_selection_method());
  return true;
}

void App::clear_fs_selection() {
  reset_fs_selection();
  emit route_selection_method_changed(RouteSelectionMethod::none);
  disable();
}

std::shared_ptr<Region> App::find_region(std::optional<RegionID> id) const {
  if (!id || id->value() == 0) return Region::default_region();
  for (const auto& region : regions_) {
    if (region->id == id) return region;
  }
  return nullptr;
}

void App::set_allowed_fs(std::vector<FinalServerID> ids) {
  allowed_fs_ids_ = std::move(ids);
  recompute_has_ipv6_fs();
}

Continents App::selected_fs_continents() const {
  Continents set{};
  const auto map = network_map();
  if (!map) return set;
  const auto choice = fs_choice();
  auto all_allowed = [&] {
    for (FinalServerID id : allowed_fs_ids_) {
      if (const auto fs = map->find_fs(id)) add_continent(set, fs->continent);
    }
  };
  if (choice->static_fs && !choice->dynamic) {
    if (const auto fs = map->find_fs(*choice->static_fs)) add_continent(set, fs->continent);
  } else if (choice->dynamic && has_regions_) {
    const std::shared_ptr<Region> region = find_region(choice->region_id);
    if (region && region->id) {
      for (const auto& server : region->final_servers) {
        if (const auto fs = map->find_fs(server->id)) add_continent(set, fs->continent);
      }
    } else {
      all_allowed();
    }
  } else if (choice->dynamic) {
    if (choice->continent != 0) {
      add_continent(set, choice->continent);
    } else {
      all_allowed();
    }
  }
  return set;
}

Continents App::fs_continents(uint8_t filter) const {
  Continents set{};
  const auto map = network_map();
  if (!map) return set;
  for (FinalServerID id : allowed_fs_ids_) {
    const auto fs = map->find_fs(id);
    if (fs && (filter == 0 || fs->continent == filter)) add_continent(set, fs->continent);
  }
  return set;
}

std::optional<uint8_t> App::optimized_ping_continent(std::optional<uint8_t> requested) const {
  if (!network_map()) {
    log_error("[App] Cannot calculate optimized ping because network map is unavailable");
    return std::nullopt;
  }
  const auto choice = fs_choice();
  if (has_regions_) {
    const std::shared_ptr<Region> region = find_region(choice->region_id);
    if (!region) {
      log_debug(
          "[App] Skip calculate optimized ping because for the selected region, region is not "
          "found");
      return std::nullopt;
    }
    return region->continent;
  }
  if (library_flags_.has_datacenters) {
    if (choice->continent != 0) return choice->continent;
    log_debug(
        "[App] Skip calculate optimized ping because for the selected continent, continent is not "
        "found");
    return std::nullopt;
  }
  if (!semi_automatic_continent_) return std::nullopt;
  if (requested) return requested;
  log_debug(
      "[App] Skip calculate optimized ping because for the selected continent, continent is not "
      "defined");
  return std::nullopt;
}

bool App::has_available_servers() const {
  if (!community_servers_.empty()) return true;
  const auto map = network_map();
  if (!map) return false;
  return std::any_of(allowed_fs_ids_.begin(), allowed_fs_ids_.end(),
                     [&map](FinalServerID id) { return map->find_fs(id) != nullptr; });
}

bool App::RouteCheckKey::same_question(const RouteCheckKey& other) const {
  return map_address == other.map_address && !map.expired() && !other.map.expired() &&
         fs == other.fs && prefer_local == other.prefer_local && prefer_ipv6 == other.prefer_ipv6 &&
         limit == other.limit && target == other.target && measurements == other.measurements;
}

App::SelectedFsState App::selected_fs_state() const {
  SelectedFsState state;
  const auto choice = fs_choice();
  state.map = network_map();
  if (!choice->static_fs || choice->dynamic || !state.map) {
    state.decided = false;
    return state;
  }
  const auto fs = state.map->find_fs(*choice->static_fs);
  if (!fs) {
    state.decided = true;
    return state;
  }
  if (const std::optional<uint8_t> analyzed = environment_.analyzed_continents()) {
    if ((fs->continent & *analyzed) == 0) {
      state.decided = false;
      return state;
    }
  }
  const AppEnvironment::MapMeasurements measurements = environment_.map_measurements();
  state.measuring = (fs->continent & measurements.running) != 0;
  state.question = RouteCheckKey{state.map,
                                 state.map.get(),
                                 fs->id,
                                 prefer_local_bridges(),
                                 prefer_ipv6_routes(),
                                 static_cast<uint64_t>(max_routes_per_connection()),
                                 route_target_id(),
                                 measurements.completed};
  return state;
}

App::SelectedFsAnswer App::selected_fs_answer() const {
  const SelectedFsState state = selected_fs_state();
  if (state.decided) return SelectedFsAnswer{*state.decided, true};
  if (state.measuring) {
    // The routes to the server are being measured: not judged before the run ends.
    wait_for_measurement();
    return SelectedFsAnswer{false, false};
  }
  const bool known = route_check_ && route_check_->key.same_question(state.question);
  const bool fresh = known && environment_.now() - route_check_->answered_at < kRouteCheckMaxAge;
  if (!fresh) {
    if (route_questions_running_ == 0) {
      ask_route_question(state, {});
    } else {
      route_question_wanted_ = true;
    }
  }
  return SelectedFsAnswer{known && route_check_->unavailable, fresh};
}

bool App::is_selected_fs_unavailable() const { return selected_fs_answer().unavailable; }

void App::check_selected_fs_unavailable(std::function<void(bool unavailable)> done) {
  const SelectedFsState state = selected_fs_state();
  if (!state.decided && state.measuring) {
    answers_after_measurement_.push_back(std::move(done));
    wait_for_measurement();
    return;
  }
  if (!state.decided) {
    ask_route_question(state, std::move(done));
    return;
  }
  QMetaObject::invokeMethod(
      this, [done = std::move(done), unavailable = *state.decided] { done(unavailable); },
      Qt::QueuedConnection);
}

void App::ask_route_question(const SelectedFsState& state,
                             std::function<void(bool unavailable)> done) const {
  ++route_questions_running_;
  // The question waits for a round trip to the routing library's thread: never on this one.
  QPointer<App> self(const_cast<App*>(this));
  QThreadPool::globalInstance()->start(
      [self, map = state.map, key = state.question, done = std::move(done)] {
        std::optional<bool> unavailable;
        try {
          const RoutesByInterface routes =
              map->get_best_routes(key.fs, libvelquor::Port(50000), key.prefer_local,
                                   key.prefer_ipv6, key.limit, key.target);
          unavailable = std::all_of(routes.begin(), routes.end(),
                                    [](const auto& entry) { return entry.second.empty(); });
        } catch (const std::exception& e) {
          log_error(std::string("[App] Cannot get routes to the selected FS: ") + e.what());
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key, unavailable, done] {
              if (self) self->on_route_answer(key, unavailable, done);
            },
            Qt::QueuedConnection);
      });
}

void App::on_route_answer(const RouteCheckKey& key, std::optional<bool> unavailable,
                          std::function<void(bool unavailable)> done) {
  --route_questions_running_;
  const SelectedFsState state = selected_fs_state();
  if (!state.decided && !state.measuring && state.question.same_question(key)) {
    if (unavailable) {
      const bool before =
          route_check_ && route_check_->key.same_question(key) && route_check_->unavailable;
      route_check_ = RouteCheck{key, *unavailable, environment_.now()};
      if (*unavailable != before) emit selected_fs_unavailable_changed(*unavailable);
      if (enabled_unchecked_) {
        enabled_unchecked_ = false;
        if (*unavailable && is_enabled()) {
          log_error_format(
              make_log_format("[App #%1%] Disabled because the selected FS is unavailable") %
              id_.value());
          disable();
        }
      }
    }
    if (done) done(unavailable.value_or(false));
  } else {
    // The choice or the pings changed while the question was under way, or a ping run measures
    // the server now: the answer says nothing of the routes at hand, the current question does.
    if (done) check_selected_fs_unavailable(std::move(done));
    if (enabled_unchecked_) route_question_wanted_ = true;
  }
  if (route_question_wanted_ && route_questions_running_ == 0) {
    route_question_wanted_ = false;
    (void)selected_fs_answer();
  }
}

void App::wait_for_measurement() const {
  if (waiting_for_measurement_) return;
  waiting_for_measurement_ = true;
  App* self = const_cast<App*>(this);
  environment_.after_next_map_measurement(self, [self] { self->on_measurement_end(); });
}

void App::on_measurement_end() {
  waiting_for_measurement_ = false;
  for (auto& done : std::exchange(answers_after_measurement_, {})) {
    check_selected_fs_unavailable(std::move(done));
  }
  // Enabled while the run measured: the answer after it decides.
  if (enabled_unchecked_) (void)selected_fs_answer();
}

bool App::route_counts_valid(int tcp, int udp) {
  return tcp >= 0 && tcp <= 4 && udp >= 0 && udp <= 4 && tcp + udp >= 1 && tcp + udp <= 4;
}

bool App::set_routes_for_tcp_connection(int tcp, int udp) {
  if (!route_counts_valid(tcp, udp)) return false;
  if (tcp_routes_for_tcp_.exchange(static_cast<uint8_t>(tcp)) != tcp) {
    emit tcp_routes_for_tcp_connection_changed(tcp);
  }
  if (udp_routes_for_tcp_.exchange(static_cast<uint8_t>(udp)) != udp) {
    emit udp_routes_for_tcp_connection_changed(udp);
  }
  return true;
}

bool App::set_routes_for_udp_connection(int tcp, int udp) {
  if (!route_counts_valid(tcp, udp)) return false;
  if (tcp_routes_for_udp_.exchange(static_cast<uint8_t>(tcp)) != tcp) {
    emit tcp_routes_for_udp_connection_changed(tcp);
  }
  if (udp_routes_for_udp_.exchange(static_cast<uint8_t>(udp)) != udp) {
    emit udp_routes_for_udp_connection_changed(udp);
  }
  return true;
}

int App::max_routes_per_connection() const {
  int routes = 0;
  if (uses_tcp()) routes = tcp_routes_for_tcp_connection() + udp_routes_for_tcp_connection();
  if (uses_udp()) {
    routes = std::max(routes, tcp_routes_for_udp_connection() + udp_routes_for_udp_connection());
  }
  return routes;
}

std::pair<uint8_t, uint8_t> App::routes_for_protocol(uint8_t protocol,
                                                     const ProxyRule& rule) const {
  const ProxyBridges& bridges = rule.bridges;
  if (bridges.total() != 0) {
    return {bridges.has_tcp ? bridges.tcp : uint8_t{0}, bridges.has_udp ? bridges.udp : uint8_t{0}};
  }
  if (protocol == 6) return {tcp_routes_for_tcp_connection(), udp_routes_for_tcp_connection()};
  if (protocol == 17) return {tcp_routes_for_udp_connection(), udp_routes_for_udp_connection()};
  return {0, 0};
}

void App::apply_default_rule_routes(const DefaultRuleSettings& settings) {
  if (settings.has_tcp_routes) {
    tcp_routes_for_tcp_.store(settings.tcp_routes_tcp);
    udp_routes_for_tcp_.store(settings.tcp_routes_udp);
  } else if (settings.has_tcp_bridges) {
    tcp_routes_for_tcp_.store(settings.tcp_bridges);
    tcp_routes_for_udp_.store(settings.tcp_bridges);
  }
  if (settings.has_udp_routes) {
    tcp_routes_for_udp_.store(settings.udp_routes_tcp);
    udp_routes_for_udp_.store(settings.udp_routes_udp);
  } else if (settings.has_udp_bridges) {
    udp_routes_for_tcp_.store(settings.udp_bridges);
    udp_routes_for_udp_.store(settings.udp_bridges);
  }
}

void App::set_prefer_local_bridges(bool value) {
  if (prefer_local_bridges_.exchange(value) != value) emit prefer_local_bridges_changed(value);
}

void App::set_prefer_ipv6_routes(bool value) {
  if (prefer_ipv6_routes_.exchange(value) != value) emit prefer_ipv6_routes_changed(value);
}

bool App::proxify_launcher() const {
  if (!has_launcher_) return false;
  return launcher_follows_default_ ? default_proxify_launcher() : launcher_choice_;
}

bool App::default_proxify_launcher() const {
  const std::optional<bool> redirected = environment_.login_redirected(id_);
  if (redirected && *redirected) return true;
  return launcher_default_;
}

void App::set_proxify_launcher(bool value) {
  if (!has_launcher_ || value == proxify_launcher()) return;
  launcher_choice_ = value;
  launcher_follows_default_ = false;
  emit proxify_launcher_changed(value);
}

void App::reset() {
  if (default_rule_) apply_default_rule_routes(*default_rule_);
  prefer_local_bridges_.store(false);
  prefer_ipv6_routes_.store(false);
  launcher_choice_ = default_proxify_launcher();
  launcher_follows_default_ = true;
  if (has_game_redirectors()) set_download_from_velquor_cdn(true);
  clear_fs_selection();
  emit reset_done();
}

OptimizedPingParams App::route_preferences(std::optional<uint8_t> requested_continent) const {
  OptimizedPingParams params;
  params.allowed_fs_ids = allowed_fs_ids_;
  for (const auto& dc : datacenters_) {
    if (dc) params.datacenters[dc->id] = *dc->final_servers();
  }
  params.prefer_local_bridges = prefer_local_bridges();
  params.prefer_ipv6_routes = prefer_ipv6_routes();
  params.tcp_connection_total_routes =
      uses_tcp() ? tcp_routes_for_tcp_connection() + udp_routes_for_tcp_connection() : 0;
  params.udp_connection_total_routes =
      uses_udp() ? tcp_routes_for_udp_connection() + udp_routes_for_udp_connection() : 0;
  params.continent = optimized_ping_continent(requested_continent);
  params.target = id_;
  return params;
}
