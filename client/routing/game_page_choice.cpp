// The game page's selection of a game and of its route choice, the lists it shows for a game, and
// applying the choice to the game.
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <exception>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/apps/apps_registry.h"
#include "client/apps/community_server.h"
#include "client/apps/overwatch.h"
#include "client/apps/region.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/log/log.h"
#include "client/netmap/continent_codes.h"
#include "client/netmap/network_map_view.h"
#include "client/routing/fs_selection_controller.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map.h"
#include "client/routing/recent_apps.h"
#include "client/routing/routing_environment.h"
#include "client/settings/disk_storage.h"

namespace {

// Index 0 to 5 of a continent flag in a continent set; empty, with a log line, for any other
// value (a record with a bad continent is skipped, never thrown through the event loop).
std::optional<std::size_t> continent_set_index(uint8_t flag, const char* what) {
  // Only an exact single flag matches: 1, 2, 4, 8, 16 and 32 give 0 to 5, so 4 gives 2. A value of
  // 0 or a mix of flags such as 3 equals none of them and ends in the log line.
  for (std::size_t i = 0; i < 6; ++i) {
    if (flag == (1u << i)) return i;
  }
  log_error_format(make_log_format("[GamePage] %1% with unknown continent %2% skipped") % what %
                   static_cast<int>(flag));
  return std::nullopt;
}

// Takes one flag, not a set: 0 or several flags together give an empty string and never null, so
// the result can be put into a text unchecked. The names are not translated.
const char* continent_name(uint8_t flag) {
  switch (flag) {
    case 1:
      return "North America";
    case 2:
      return "South America";
    case 4:
      return "Europe";
    case 8:
      return "Asia";
    case 16:
      return "Africa";
    case 32:
      return "Oceania";
    default:
      return "";
  }
}

}  // namespace

QJsonObject region_to_json(const Region& region) {
  // A region without an id is written with id 0, as it also is in the log lines of this page.
  return QJsonObject{
      {"id", static_cast<qint64>(region.id ? region.id->value() : 0)},
      {"name", region.name},
      {"continent", QString::fromStdString(continent_code_from_flag(region.continent))}};
}

// --- selecting a game
// ---------------------------------------------------------------------------------

void GamePageController::setAppId(int id) {
  // Closing a page that shows no game ends here, so a repeated close sends no signals and tears
  // nothing down.
  if (id == -1 && !app_) return;
  AppsRegistry* registry = environment_.apps_registry();
  if (!registry) {
    log_error("Apps not initialized");
    return;
  }
  // Opening the shown game again keeps everything, a waiting Apply included. A caller that wants
  // the page rebuilt for the same game has to close it with -1 first, as resetSettings does.
  if (app_ && app_->id().value() == id) {
    log_debug("[GamePage] App not changed");
    return;
  }
  log_debug_format(make_log_format("[GamePage] App ID: %1%") % id);
  // This comes while app_ is still the game the Apply was made for. Deciding and committing an
  // Apply work on whatever app_ holds, so one left waiting would put the old game's choice on the
  // new game.
  cancel_pending_apply(id == -1
                           ? tr("The game's page was closed before its routes were measured.")
                           : tr("Another game was opened before this one's routes were measured."));
  loading_app_ = true;
  // The destructor clears the flag at every return below, the early one for an empty page and the
  // one after load_app_routes alike.
  struct ClearLoading {
    bool& flag;
    ~ClearLoading() { flag = false; }
  } clear_loading{loading_app_};

  // The context is the receiver of the connections to the game, so its deletion ends them all.
  // deleteLater puts that off to the event loop, and until then its handlers can still run; that
  // is why the handlers of networkMapCompleted compare their own context with app_context_.
  if (app_context_) {
    app_context_->deleteLater();
    app_context_ = nullptr;
  }
  stop_custom_regions_pings_update();
  custom_regions_.clear();
  ping_after_route_details_ = false;
  stop_periodic_routes_ping_update();
  static_fs_.reset();
  auto_fs_continent_ = 0;
  fs_selection_controller_->reset();
  set_server_unavailable(false);

  App* app = nullptr;
  if (id != -1) {
    app = registry->find_app(libvelquor::AppID(id));
    if (!app) {
      // The page is left empty rather than half torn down around the previous game.
      log_error_format(make_log_format("App with id %1% not found") % id);
    }
  }
  // Null stands both for a closed page and for an id the registry does not know. Either way the
  // page reports -1 and not the id asked for.
  app_ = app;
  refresh_pings_blocked_reason();
  if (!app_) {
    community_server_.reset();
    emit appIdChanged(-1);
    emit downloadFromVelquorCDNChanged(false);
    session_timer_->stop();
    refresh_state();
    return;
  }
  // Sent before the game's values are read: a handler of this signal still finds the other
  // properties as the previous game left them. They follow with their own signals.
  emit appIdChanged(id);

  build_continents_table();
  if (const auto location = environment_.account_location()) {
    assign(user_location_, QStringLiteral("%1 - %2").arg(location->first, location->second),
           &GamePageController::userLocationChanged);
  }
  // Every connection that belongs to the shown game takes this object as its context. One made
  // with the page itself as context would outlive the game's stay and pile up with each game
  // opened.
  app_context_ = new QObject(this);
  connect(app_, &App::session_started, app_context_, [this] { refresh_state(); });
  connect(app_, &App::session_stopped, app_context_, [this] { refresh_state(); });
  connect(app_, &App::disabled, app_context_,
          [this] { assign(app_enabled_, false, &GamePageController::appEnabledChanged); });
  // The game tells of a change of its routing or its route choice, wherever it was made (its
  // card, a reset, another page): an Apply still waiting for its routes would undo it.
  connect(app_, &App::enabled, app_context_, [this] {
    assign(app_enabled_, true, &GamePageController::appEnabledChanged);
    cancel_pending_apply(tr("The game's routing was switched on meanwhile."));
  });
  // A second handler for the same signal: Qt runs them in the order they were connected, so
  // appEnabled is already up to date when the cancelled Apply is reported.
  connect(app_, &App::disabled, app_context_,
          [this] { cancel_pending_apply(tr("The game's routing was switched off meanwhile.")); });
  connect(app_, &App::route_selection_method_changed, app_context_,
          [this] { cancel_pending_apply(tr("The game's route choice was changed meanwhile.")); });
  prefer_ipv6_routes_ = app_->prefer_ipv6_routes();
  emit preferIPv6RoutesChanged(prefer_ipv6_routes_);
  prefer_local_routes_ = app_->prefer_local_bridges();
  emit preferLocalRoutesChanged(prefer_local_routes_);
  proxify_launcher_ = app_->proxify_launcher();
  emit proxifyLauncherChanged(proxify_launcher_);
  if (auto* overwatch = dynamic_cast<Overwatch*>(app_)) {
    build_game_servers_list(overwatch);
  } else {
    game_servers_.clear();
    emit gameServersChanged(game_servers_);
  }
  assign(last_estimated_ping_, 0, &GamePageController::lastEstimatedPingChanged);
  assign(ipv6_routes_available_, ipv6_reachable_, &GamePageController::ipv6RoutesAvailableChanged);
  assign(proxify_launcher_available_, app_->has_launcher(),
         &GamePageController::proxifyLauncherAvailableChanged);
  assign(cdn_download_available_, app_->has_game_redirectors(),
         &GamePageController::downloadFromVelquorCDNisAvailableChanged);
  // The game's own choice: the page's switch shows the game shown before until told.
  emit downloadFromVelquorCDNChanged(downloadFromVelquorCDN());
  assign(supports_tcp_, app_->uses_tcp(), &GamePageController::supportsTcpChanged);
  assign(supports_udp_, app_->uses_udp(), &GamePageController::supportsUdpChanged);
  assign(app_enabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
  assign(routes_configurable_, app_->is_game(), &GamePageController::routesConfigurableChanged);
  assign(supports_overlay_, environment_.is_overlay_supported(app_),
         &GamePageController::supportsOverlayChanged);
  refresh_state();
  session_timer_->start();
  // A copy of the game's counts for the page. The game gets numbers from it again in
  // apply_route_counts, and only there are they checked.
  route_counts_ =
      RouteCounts{app_->tcp_routes_for_tcp_connection(), app_->udp_routes_for_tcp_connection(),
                  app_->tcp_routes_for_udp_connection(), app_->udp_routes_for_udp_connection()};
  emit numTcpRoutesForTcpChanged(numTcpRoutesForTcp());
  emit numUdpRoutesForTcpChanged(numUdpRoutesForTcp());
  emit numTcpRoutesForUdpChanged(numTcpRoutesForUdp());
  emit numUdpRoutesForUdpChanged(numUdpRoutesForUdp());

  // Measuring comes first only for a game that is not routed now, and then only if a continent is
  // still unmeasured or smart optimization is on. With all continents measured and smart
  // optimization off, a switched-off game loads at once, as a switched-on one does in any case.
  const bool pre_load =
      !app_->is_enabled() &&
      (!network_map_controller_.all_continents_analyzed() || smart_optimization());
  if (!pre_load) {
    load_app_routes();
    return;
  }
  log_debug("[GamePage] Performing pre-load network map");
  // The helper makes the connection below work once. As a child of the context it also goes when
  // the game is left before the run completes.
  auto* once = new QObject(app_context_);
  // Connected before the run is asked for, because a run can end inside the call that asks for it
  // and its signal would be missed.
  connect(&network_map_controller_, &NetworkMapController::networkMapCompleted, once,
          [this, once, context = app_context_] {
            // deleteLater leaves the helper connected until the event loop runs, so a second
            // completion could still arrive. The property stops it from loading the routes twice.
            if (once->property("fired").toBool()) return;
            once->setProperty("fired", true);
            once->deleteLater();
            // The page may show another game, or none, by now: the context of the game it left
            // goes only later.
            if (context == app_context_) load_app_routes();
          });
  network_map_controller_.schedule_ping_for_app(RoutesOptimizationReason::GameSettingsChanged,
                                                app_);
}

// Needs an open game and its context. It runs once for a context, straight from setAppId or after
// the first measurement; a second run would connect networkMapCompleted again and do the work of
// each completed map twice.
void GamePageController::load_app_routes() {
  refresh_pings_blocked_reason();
  build_fs_list();
  rebuild_routes();
  start_periodic_routes_ping_update();
  connect(&network_map_controller_, &NetworkMapController::networkMapCompleted, app_context_,
          [this, context = app_context_] {
            if (context == app_context_) on_network_map_completed();
          });
  refresh_state();
  measure_unanalysed_continents();
}

// Redoes what rests on the last measurement. The game is tested before its regions are asked for,
// since region pings are started only for a game that has regions.
void GamePageController::on_network_map_completed() {
  refresh_pings_blocked_reason();
  fs_selection_controller_->restartPings();
  if (app_ && app_->has_regions()) start_custom_regions_pings_update(true);
  rebuild_routes();
}

// Only the optimization's own run ends it: another run (a measurement a choice of the page asked
// for a moment earlier) may end first.
void GamePageController::on_run_completed(uint64_t run, bool success) {
  // 0 means that no optimization is waiting for a run, so it must not count as a match. With
  // optimization_run_ at 7, the end of run 6 changes nothing and the page goes on waiting for 7.
  if (run == 0 || run != optimization_run_) return;
  optimization_run_ = 0;
  // The optimization's number is copied because the question about routes is answered later, when
  // optimizing_ may already belong to a newer optimization.
  const uint64_t number = optimizing_;
  // Pings this system does not let out (as it answers now) leave the run without a measurement,
  // however it ended: a route it "finds" stands on an earlier one. They also explain a failed
  // run better than the run's own end.
  refresh_pings_blocked_reason();
  // The reason is taken in this order: pings held back by the system, then the run's own failure,
  // then a general text. So even a run reported as successful ends as a failure while pings are
  // blocked.
  if (!success || !pings_blocked_reason_.isEmpty()) {
    QString why = pings_blocked_reason_.isEmpty() ? network_map_controller_.run_failure()
                                                  : pings_blocked_reason_;
    if (why.isEmpty()) why = tr("The routes could not be measured.");
    finish_optimization(number, std::nullopt, why);
    return;
  }
  // A completed run that found nothing is no success: the page must not say it optimized.
  if (!app_ || !app_->environment().network_map()) {
    finish_optimization(number, false);
    return;
  }
  // The answer comes back later through the event loop. Until then the optimization stays under
  // way, and the number lets finish_optimization drop the answer if another one was started
  // meanwhile.
  ask_route_found(optimization_candidates(), app_->route_target_id(),
                  [this, number](bool found) { finish_optimization(number, found); });
}

// The first source that applies decides: the servers of the chosen region, the one server chosen,
// the game's allowed servers, and last every server of the map. A region without an id is passed
// over here. Needs an open game. The list can be empty, for example for a region without servers,
// and ask_route_found then answers that no route was found.
std::vector<libvelquor::FinalServerID> GamePageController::optimization_candidates() const {
  std::vector<libvelquor::FinalServerID> candidates;
  // An automatic choice of a region is judged by that region's servers: a route to another of
  // the game's servers does not reach the region the game is routed to.
  const std::shared_ptr<Region> region =
      automatic_fs_ && app_->has_regions() ? app_->find_region(auto_fs_region_) : nullptr;
  if (region && region->id) {
    for (const auto& fs : region->final_servers) {
      if (fs) candidates.push_back(fs->id);
    }
  } else if (static_fs_) {
    candidates.push_back(static_fs_->id);
  } else if (!app_->allowed_fs_ids().empty()) {
    candidates = app_->allowed_fs_ids();
  } else if (const auto map = app_->environment().network_map()) {
    map->for_each_fs([&candidates](const std::shared_ptr<FinalServer>& fs) {
      if (fs) candidates.push_back(fs->id);
      return true;
    });
  }
  return candidates;
}

void GamePageController::finish_optimization(uint64_t number, std::optional<bool> found,
                                             const QString& failure) {
  // Drops what belongs to a replaced optimization: if number 3 gave way to 4, an answer for 3 is
  // ignored and the page stays busy until 4 ends. After the end optimizing_ is 0, so a second
  // answer with the same number is ignored too.
  if (number == 0 || number != optimizing_) return;
  // Cleared before the signals go out, so a handler that calls optimizeRoutes finds none under way
  // and the busy signal is sent anew.
  optimizing_ = 0;
  emit routesOptimizingChanged(false);
  // Three outcomes: true is a route found, false a completed measurement without a route, and no
  // value a measurement that failed, for the reason in the text.
  if (found)
    emit routesOptimized(*found);
  else
    emit routesOptimizationFailed(failure);
}

void GamePageController::refresh_pings_blocked_reason() {
  assign(pings_blocked_reason_, app_ ? pings_blocked_reason() : QString(),
         &GamePageController::pingsBlockedReasonChanged);
}

namespace {

// The apps' writes the settings store refused so far; a change whose count moved was not stored.
uint64_t refused_app_writes(RoutingEnvironment& environment) {
  // A single reading says nothing; callers take one before a change and one after and compare
  // them. If it goes from 2 to 3, a write was refused in between. Without a registry both readings
  // are 0, which counts as nothing refused.
  AppsRegistry* registry = environment.apps_registry();
  return registry ? registry->refused_writes() : 0;
}

}  // namespace

QString GamePageController::resetSettings() {
  if (!app_) return {};
  // Kept in a local because setAppId(-1) below sets app_ to null, while the game is still needed
  // to open the page again.
  App* app = app_;
  const uint64_t refused = refused_app_writes(environment_);
  app->reset();
  // Closing first is what makes the reload happen: setAppId returns early for the game already
  // shown, and the page would keep the values from before the reset. It also drops a waiting
  // Apply.
  setAppId(-1);
  setAppId(app->id().value());
  emit appReset(*app);
  if (refused_app_writes(environment_) == refused) return {};
  return tr(
      "Velquor could not save its settings, so this game's stored route settings come "
      "back at its next start.");
}

QString GamePageController::toggleApp(bool enabled) {
  if (!app_) return {};
  // The switch decides now: an Apply still waiting for its routes would undo it.
  cancel_pending_apply(enabled ? tr("The game's routing was switched on meanwhile.")
                               : tr("The game's routing was switched off meanwhile."));
  const uint64_t refused = refused_app_writes(environment_);
  if (enabled) {
    app_->enable();
  } else {
    app_->disable();
  }
  // The state is read back from the game and not taken from the argument, because a game can
  // refuse to be switched on.
  assign(app_enabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
  if (refused_app_writes(environment_) == refused) return {};
  return enabled ? tr("Velquor could not save its settings, so the game is not routed at its "
                      "next start.")
                 : tr("Velquor could not save its settings, so the game is routed again at its "
                      "next start.");
}

// --- the route choice
// -----------------------------------------------------------------------------------

uint64_t GamePageController::schedule_network_map_for_selected_fs(RoutesOptimizationReason reason) {
  if (!app_) return 0;
  log_debug("[GamePage] network map for selected FS");
  // Index i stands for the flag 1 << i, so a server with flag 4 sets entry 2. The set stays empty
  // when smart optimization is off, or when neither an automatic choice nor a server is there to
  // narrow it.
  libvelquor::Continents set{};
  const auto add = [&set](uint8_t flag, const char* what) {
    if (const auto index = continent_set_index(flag, what)) set[*index] = true;
  };
  if (smart_optimization()) {
    if (automatic_fs_ && app_->has_regions()) {
      const std::shared_ptr<Region> region = app_->find_region(auto_fs_region_);
      if (region && region->id) {
        const auto map = network_map();
        if (!map) return 0;
        for (const auto& candidate : app_->regions()) {
          // With regions grouped by continent, all regions on the chosen one's continent count;
          // otherwise just the chosen region, compared by pointer.
          const bool wanted = group_regions_by_continent_
                                  ? candidate->continent == region->continent
                                  : candidate == region;
          if (!wanted) continue;
          for (const auto& fs : candidate->final_servers) {
            // The server's own continent is marked, not the region's, so a region with servers on
            // two continents has both measured. Servers the map does not know add nothing.
            if (fs && map->find_fs(fs->id)) add(fs->continent, "Final server");
          }
        }
      } else {
        // Without a region, or with the region that has no id, the choice is not bound to a place,
        // so the continents come from the game with 0, which stands for no particular one.
        set = app_->fs_continents(0);
      }
    } else if (automatic_fs_) {
      if (auto_fs_continent_ == 0) {
        log_debug("[GamePage] for all continents");
      } else {
        log_debug_format(make_log_format("[GamePage] for auto continent: %1%") %
                         continent_code_from_flag(auto_fs_continent_));
      }
      set = app_->fs_continents(auto_fs_continent_);
    } else if (static_fs_) {
      log_debug_format(make_log_format("[GamePage] for continent: %1%") %
                       continent_code_from_flag(static_fs_->continent));
      add(static_fs_->continent, "Final server");
    }
  }
  return network_map_controller_.schedule_ping_for_explicit_optimization(reason, set, 1);
}

void GamePageController::setAutomaticFs(bool value) {
  if (value == automatic_fs_) return;
  automatic_fs_ = value;
  emit automaticFsChanged(value);
  refresh_state();
  // Going to a manual choice asks for no measurement here; setSelectedStaticFs does so once a
  // server is picked.
  if (value) schedule_network_map_for_selected_fs(RoutesOptimizationReason::GameSettingsChanged);
}

void GamePageController::setAutoFsContinent(const QString& code) {
  if (!app_) return;
  auto_fs_continent_ = continent_flag_from_code(code.toStdString());
  emit autoFsContinentChanged(autoFsContinent());
  log_debug_format(make_log_format("[GamePage] Selected continent: %1%") % code.toStdString());
  refresh_route_details(true);
  refresh_state();
  // With a manual choice the continent is only remembered; nothing is measured for it until the
  // automatic choice is switched on.
  if (automatic_fs_) {
    schedule_network_map_for_selected_fs(RoutesOptimizationReason::GameSettingsChanged);
  }
}

void GamePageController::setSelectedAutoFsRegion(int region_id, bool update_ping) {
  if (!app_) {
    log_error("[GamePage] Cannot select FS region: app is not defined");
    return;
  }
  // Looked up before anything is stored, so an unknown id leaves the region chosen before in
  // place.
  const auto region = app_->find_region(libvelquor::RegionID(region_id));
  if (!region) {
    log_error_format(make_log_format("[GamePage] Region not found: %1%") % region_id);
    return;
  }
  auto_fs_region_ = libvelquor::RegionID(region_id);
  emit autoFsRegionChanged(region_id);
  log_debug_format(make_log_format("[GamePage] Selected region: %1% (%2%)") %
                   (region->id ? region->id->value() : 0) % region->name.toStdString());
  refresh_route_details(true);
  refresh_state();
  if (automatic_fs_) {
    // update_ping changes just the reason handed on with the request. A measurement is asked for
    // either way.
    schedule_network_map_for_selected_fs(update_ping
                                             ? RoutesOptimizationReason::RegionPingUpdate
                                             : RoutesOptimizationReason::GameSettingsChanged);
  }
}

void GamePageController::setSelectedStaticFs(int fs_id, bool update_ping) {
  const auto map = network_map();
  if (!map || !app_) return;
  if (auto fs = map->find_fs(libvelquor::FinalServerID(fs_id))) {
    static_fs_ = fs;
    assign(fs_name_, fs->name, &GamePageController::fsNameChanged);
    assign(fs_continent_, QString::fromStdString(continent_code_from_flag(fs->continent)),
           &GamePageController::fsContinentChanged);
    refresh_route_details(true);
    schedule_network_map_for_selected_fs(update_ping
                                             ? RoutesOptimizationReason::RegionPingUpdate
                                             : RoutesOptimizationReason::GameSettingsChanged);
  } else {
    assign(fs_name_, QString(), &GamePageController::fsNameChanged);
    assign(fs_continent_, QString(), &GamePageController::fsContinentChanged);
  }
  refresh_state();
}

void GamePageController::setCommunityServerId(uint32_t id) {
  if (!app_) {
    log_error("[GamePage] Cannot select community server: app is not defined");
    return;
  }
  if (id == communityServerId()) return;
  if (id == 0) {
    community_server_.reset();
    emit communityServerIdChanged(0);
    refresh_state();
    return;
  }
  AppsRegistry* registry = environment_.apps_registry();
  auto server =
      registry
          ? registry->find_community_server(libvelquor::CommunityServerID(static_cast<int32_t>(id)))
          : nullptr;
  if (!server) {
    log_warning(QStringLiteral("[GamePage] Unknown community server #%1").arg(id).toStdString());
    return;
  }
  community_server_ = server;
  emit communityServerIdChanged(id);
  refresh_state();
  // Comes after the server is stored. Besides setting the continent it refreshes the route details
  // and, with an automatic choice, asks for a measurement, so neither needs a call of its own
  // here.
  setAutoFsContinent(QString());
}

void GamePageController::optimizeRoutes() {
  // A new optimization takes the place of one under way.
  const bool under_way = optimizing_ != 0;
  // A fresh number rather than a flag, so that late answers for the optimization it replaces can
  // be told apart. 0 is kept for none under way.
  optimizing_ = ++optimizations_;
  // Sent only when none was under way. Two calls in a row give one signal for the start and, when
  // the second optimization ends, one for the end.
  if (!under_way) emit routesOptimizingChanged(true);
  // A run whose pings cannot start ends inside the schedule call: its number is taken first.
  optimization_run_ = network_map_controller_.next_run_number();
  if (schedule_network_map_for_selected_fs(RoutesOptimizationReason::ExplicitOptimization) != 0)
    return;
  // No run took the number reserved above, so a later run may get it. Left in place, it would let
  // that run's end pass for the optimization's.
  optimization_run_ = 0;
  log_warning("[GamePage] No run could start to optimize the routes");
  finish_optimization(optimizing_, std::nullopt,
                      tr("No measurement of the routes could start: the game's servers are not "
                         "known yet."));
}

bool GamePageController::isContinentAvailable(const QString& regionCode) const {
  return fs_selection_controller_->isContinentAvailable(regionCode);
}

// --- lists of the shown game
// ------------------------------------------------------------------------------

QJsonObject GamePageController::getAppInfoById(int app_id) const {
  AppsRegistry* registry = environment_.apps_registry();
  if (!registry) {
    log_error("Apps not initialized");
    return {};
  }
  // Looks in the registry and not at the shown game, so it answers for any game the registry
  // knows. A missing registry and an unknown id both give an empty object.
  const App* app = registry->find_app(libvelquor::AppID(app_id));
  if (!app) {
    log_error_format(make_log_format("App not found id: %1%") % app_id);
    return {};
  }
  return QJsonObject{{"appId", app->id().value()},
                     {"gameName", app->name()},
                     {"gameIcon", QStringLiteral("image://appicon/%1").arg(app->id().value())},
                     {"category", app->category()}};
}

void GamePageController::build_continents_table() {
  struct Entry {
    const char* name;
    const char* code;
  };
  // The table keeps the source texts, merely marked for the translation tools. The lookup below
  // happens at each call, so a change of language shows the next time a game is opened. The
  // context "QObject" has to be the same in both places or no translation is found.
  static const Entry kEntries[] = {{QT_TRANSLATE_NOOP("QObject", "All regions"), ""},
                                   {QT_TRANSLATE_NOOP("QObject", "Africa"), "AF"},
                                   {QT_TRANSLATE_NOOP("QObject", "Asia"), "AS"},
                                   {QT_TRANSLATE_NOOP("QObject", "North America"), "NA"},
                                   {QT_TRANSLATE_NOOP("QObject", "South America"), "SA"},
                                   {QT_TRANSLATE_NOOP("QObject", "Europe"), "EU"},
                                   {QT_TRANSLATE_NOOP("QObject", "Oceania"), "OC"}};
  continents_.clear();
  for (const Entry& entry : kEntries) {
    continents_.push_back(
        {QString::fromLatin1(entry.code), QCoreApplication::translate("QObject", entry.name)});
  }
}

void GamePageController::build_fs_list() {
  const bool regions = app_->has_regions();
  const std::vector<libvelquor::FinalServerID> allowed = app_->allowed_fs_ids();
  bool worldwide = false;
  bool continent = false;
  // What automatic choices the page offers: a game with regions gets the worldwide and the region
  // choice but not the one by continent. A game without regions gets what its library and its own
  // settings allow, and with an empty list of allowed servers neither.
  if (regions) {
    start_custom_regions_pings_update(true);
    worldwide = true;
  } else {
    if (!allowed.empty()) {
      worldwide = app_->library_has_datacenters();
      continent = app_->semi_automatic_continent();
    }
    assign(available_fs_regions_, QJsonArray(), &GamePageController::availableFsRegionsChanged);
  }

  community_servers_ = QJsonArray();
  community_server_.reset();
  if (!app_->community_servers().empty()) {
    for (const auto& server : app_->community_servers()) {
      community_servers_.append(QJsonObject{
          {"id", static_cast<qint64>(server->id.value())},
          {"name", QString::fromStdString(server->name)},
          {"providerImage", server->partner_logo
                                ? QStringLiteral("image://cache/%1")
                                      .arg(QString::fromStdString(server->partner_logo->url))
                                : QString()},
          {"ping", 0}});
    }
    community_server_ = app_->community_server();
  }
  emit communityServersChanged(community_servers_);
  emit communityServerIdChanged(communityServerId());

  assign(worldwide_selection_available_, worldwide,
         &GamePageController::worldwideSelectionAvailableChanged);
  assign(continent_selection_available_, continent,
         &GamePageController::continentSelectionAvailableChanged);
  assign(region_selection_available_, regions,
         &GamePageController::regionSelectionAvailableChanged);
  assign(group_regions_by_continent_, regions && app_->semi_automatic_region(),
         &GamePageController::groupRegionsByContinentChanged);
  assign(fs_available_, app_->has_available_servers(), &GamePageController::fsAvailableChanged);
  const bool automatic_possible =
      worldwide || continent || regions || !app_->community_servers().empty();

  fs_selection_controller_->load(app_, allowed);
  assign(fs_name_, QString(), &GamePageController::fsNameChanged);
  assign(fs_continent_, QString(), &GamePageController::fsContinentChanged);

  bool automatic = false;
  // A game without any choice opens as automatic if an automatic one is offered. One with a stored
  // server and no dynamic choice opens as manual. With no choice and nothing automatic to offer it
  // is manual without a server, and an Apply is then refused until one is picked.
  if (app_->uses_dynamic_fs() || (automatic_possible && !app_->is_fs_defined())) {
    automatic = true;
    if (regions) {
      // Region and continent exclude each other: each branch fills one, empties the other and
      // announces both, so nothing of an earlier choice stays on the page.
      auto_fs_region_ = app_->fs_region_id();
      auto_fs_continent_ = 0;
      emit autoFsRegionChanged(autoFsRegion());
      emit autoFsContinentChanged(autoFsContinent());
    } else {
      auto_fs_continent_ = app_->fs_continent();
      auto_fs_region_.reset();
      emit autoFsContinentChanged(autoFsContinent());
      emit autoFsRegionChanged(autoFsRegion());
    }
  } else if (const auto id = app_->static_fs_id()) {
    const auto map = network_map();
    // A stored server the map does not hold is not shown: the names emptied above stay empty and
    // static_fs_ stays unset, so manual_apply refuses until a server is chosen.
    if (auto fs = map ? map->find_fs(*id) : nullptr) {
      static_fs_ = fs;
      assign(fs_name_, fs->name, &GamePageController::fsNameChanged);
      assign(fs_continent_, QString::fromStdString(continent_code_from_flag(fs->continent)),
             &GamePageController::fsContinentChanged);
    }
  }
  // Set directly and not through setAutomaticFs, which would ask for a measurement and would send
  // no signal for an unchanged value.
  automatic_fs_ = automatic;
  emit automaticFsChanged(automatic_fs_);
  emit fsInfoLoaded();
}

// The entries keep the order of the game's destination servers, because apply_overwatch_settings
// hands the position in this list back to the game as the index. Sorting or leaving out an entry
// here would select another server there.
void GamePageController::build_game_servers_list(Overwatch* game) {
  game_servers_.clear();
  const QString stored = game->specific_ds_alias();
  int position = 0;
  int index = 0;
  for (const auto& server : game->destination_servers()) {
    const QString alias = QString::fromStdString(server.alias);
    game_servers_.append(
        QStringLiteral("%1 (%2)").arg(QString::fromStdString(server.name), alias.toUpper()));
    // The alias is compared as stored; upper case is for display only. If the third server
    // matches, the position is 2. If none matches it stays 0, the first entry, and whether a
    // specific server is used at all is told by the separate switch below.
    if (alias == stored) position = index;
    ++index;
  }
  emit gameServersChanged(game_servers_);
  selected_game_server_index_ = position;
  emit selectedGameServerIndexChanged(position);
  use_specific_game_server_ = game->uses_specific_ds();
  emit useSpecificGameServerChanged(use_specific_game_server_);
}

// --- applying routes
// ------------------------------------------------------------------------------------

bool GamePageController::applyRoutes() {
  // True means that the Apply was taken up, not that it took effect; the outcome comes later with
  // routesApplyFinished. When false is returned, apply_refusal_ holds the reason, so the text of
  // an earlier attempt is cleared first.
  apply_refusal_.clear();
  if (!app_) {
    apply_refusal_ = tr("No game is open on this page.");
    return false;
  }
  std::unique_ptr<PendingApply> apply = automatic_fs_ ? automatic_apply() : manual_apply();
  // Returns before pending_apply_ is touched, so a refused attempt leaves an Apply that is still
  // waiting as it was.
  if (!apply) return false;
  // The number ties callbacks and answers to this Apply. Those still on their way for the one it
  // replaces carry a lower number and are ignored.
  apply->number = ++applies_;
  const bool waiting = pending_apply_ != nullptr;
  // A new Apply takes the place of one still waiting.
  pending_apply_ = std::move(apply);
  if (!waiting) emit routesMeasuringChanged(true);
  decide_pending_apply();
  return true;
}

std::unique_ptr<GamePageController::PendingApply> GamePageController::automatic_apply() {
  log_info("[GamePage] Apply automatic routes");
  if (!app_) return nullptr;
  auto apply = std::make_unique<PendingApply>();
  if (community_server_) {
    const auto& servers = app_->community_servers();
    // Matched by id in the list the game has now, and the entry found there is what the Apply
    // keeps, not the object the page holds. A server no longer in the list is refused.
    const auto found = std::find_if(servers.begin(), servers.end(), [this](const auto& server) {
      return server && server->id == community_server_->id;
    });
    if (found == servers.end()) {
      log_error_format(make_log_format("Could not use community server #%1% on app #%2%") %
                       community_server_->id.value() % app_->id().value());
      apply_refusal_ = tr("The community server you chose is no longer offered for this game.");
      return nullptr;
    }
    apply->kind = PendingApply::Kind::community;
    apply->community = *found;
    return apply;
  }
  if (app_->has_regions()) {
    const std::shared_ptr<Region> region = app_->find_region(auto_fs_region_);
    if (!region) {
      log_error("[GamePage] The requested automatic region-based FS search is not available");
      apply_refusal_ = tr("The region you chose is not offered for this game.");
      return nullptr;
    }
    apply->kind = PendingApply::Kind::region;
    apply->region = region;
    return apply;
  }
  // Reached only without a community server and for a game without regions. 0 asks for the whole
  // world and needs that choice to be offered; any other flag needs the choice by continent. Flag
  // 4 is refused for a game that offers worldwide only.
  const uint8_t c = auto_fs_continent_;
  if (c != 0 && !continent_selection_available_) {
    log_error("[GamePage] The requested continent-based FS search is not available");
    apply_refusal_ = tr("Automatic routes by continent are not offered for this game.");
    return nullptr;
  }
  if (c == 0 && !worldwide_selection_available_) {
    log_error("[GamePage] The requested automatic world-wide FS search is not available");
    apply_refusal_ = tr("Automatic routes over the whole world are not offered for this game.");
    return nullptr;
  }
  apply->kind = PendingApply::Kind::continent;
  apply->continent = c;
  return apply;
}

std::unique_ptr<GamePageController::PendingApply> GamePageController::manual_apply() {
  log_info("[GamePage] Apply manual routes");
  if (!app_) return nullptr;
  if (!static_fs_) {
    log_error("[GamePage] Invalid FS specified");
    apply_refusal_ =
        tr("The server you chose is not offered for this game: choose a server again.");
    return nullptr;
  }
  auto apply = std::make_unique<PendingApply>();
  apply->kind = PendingApply::Kind::manual;
  // The waiting Apply keeps the server it was made with: picking another one on the page meanwhile
  // does not change what is applied.
  apply->static_fs = static_fs_;
  return apply;
}

std::vector<libvelquor::FinalServerID> GamePageController::apply_candidates(
    const PendingApply& apply) const {
  std::vector<libvelquor::FinalServerID> candidates;
  const auto map = app_->environment().network_map();
  // 0 accepts every continent. Allowed servers the map does not know are left out, and without a
  // map nothing is added. With one allowed server on flag 4 and one on flag 8, asking for 4 gives
  // the first alone.
  const auto allowed_on = [&](uint8_t continent) {
    for (const libvelquor::FinalServerID id : app_->allowed_fs_ids()) {
      const auto fs = map ? map->find_fs(id) : nullptr;
      if (fs && (continent == 0 || fs->continent == continent)) candidates.push_back(id);
    }
  };
  switch (apply.kind) {
    case PendingApply::Kind::community:
      candidates = apply.community->final_server_ids;
      break;
    case PendingApply::Kind::manual:
      candidates.push_back(apply.static_fs->id);
      break;
    case PendingApply::Kind::region:
      // The region without an id stands for all of the game's servers.
      if (apply.region->id) {
        for (const auto& fs : apply.region->final_servers) {
          if (fs) candidates.push_back(fs->id);
        }
      } else {
        allowed_on(0);
      }
      break;
    case PendingApply::Kind::continent:
      allowed_on(apply.continent);
      break;
  }
  return candidates;
}

// The routes of the waiting choice are judged from the game's own view of the network map and of
// its ping runs, as the game's route answers are: once no run measures the continents of its
// servers and they have been measured, or a run asked for them has ended.
void GamePageController::decide_pending_apply() {
  if (!pending_apply_ || !app_) return;
  PendingApply& apply = *pending_apply_;
  AppEnvironment& world = app_->environment();
  const auto map = world.network_map();
  uint8_t continents = 0;
  if (map) {
    for (const libvelquor::FinalServerID id : apply_candidates(apply)) {
      if (const auto fs = map->find_fs(id)) continents |= fs->continent;
    }
  }
  const std::optional<uint8_t> analyzed = world.analyzed_continents();
  const bool measuring = (continents & world.map_measurements().running) != 0;
  // Example: servers on flags 4 and 8 make 12; with only 4 analyzed, 12 & ~4 is 8, so something is
  // unmeasured. If the game's environment gives no analyzed set, nothing counts as unmeasured and
  // no run is asked for on that ground.
  const bool unmeasured = analyzed && (continents & ~*analyzed) != 0;
  // An Apply asks for a measurement at most once. If its run ends and a continent is still
  // unmeasured, the question is put to the map as it is, instead of measuring over and over. An
  // Apply without any known server has a mask of 0 and goes straight on, too.
  if (!measuring && (!unmeasured || apply.measurement_asked)) {
    ask_pending_apply_route();
    return;
  }
  const uint64_t number = apply.number;
  // Each wait gets its own number, so only the callback of the latest one may decide. When the
  // route question is asked the number goes back to 0, and callbacks still registered then do
  // nothing.
  const uint64_t wait = apply.wait = ++apply_waits_;
  // Registered before the run below is asked for, since that run may end inside the call, and
  // before the return for a run already going, since both cases wait in the same way.
  world.after_next_map_measurement(this, [this, number, wait] {
    // A run can end inside the call that asks for it: the decision waits for the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, number, wait] {
          if (pending_apply_ && pending_apply_->number == number && pending_apply_->wait == wait)
            decide_pending_apply();
        },
        Qt::QueuedConnection);
  });
  // The run under way may leave out a continent needed here. The decision is made again when it
  // ends, and because measurement_asked is still false it can then ask for a run of its own.
  if (measuring) return;
  apply.measurement_asked = true;
  log_debug("[GamePage] The routes of the choice to apply are measured first");
  libvelquor::Continents set{};
  // Spreads the mask over the set: 12 sets the entries 2 and 3.
  for (std::size_t i = 0; i < set.size(); ++i) set[i] = (continents & (1u << i)) != 0;
  if (network_map_controller_.schedule_ping_for_explicit_optimization(
          RoutesOptimizationReason::GameSettingsChanged, set, 1) == 0) {
    // No run: none ends to wait for.
    ask_pending_apply_route();
  }
}

void GamePageController::ask_pending_apply_route() {
  PendingApply& apply = *pending_apply_;
  apply.wait = 0;
  // For a community server the routes are asked for that server's id, otherwise for the game's.
  const RouteTarget target =
      apply.community ? RouteTarget(apply.community->id) : RouteTarget(app_->id());
  ask_route_found(apply_candidates(apply), target, [this, number = apply.number](bool found) {
    on_pending_apply_answer(number, found);
  });
}

// Looks for a route on a pool thread and answers on the main thread. Everything needed from the
// game is copied into the task here, on the calling thread, so the worker touches neither the page
// nor the game. Needs an open game. The answer comes later, and callers have to check that it
// still matters.
void GamePageController::ask_route_found(std::vector<libvelquor::FinalServerID> candidates,
                                         RouteTarget target,
                                         std::function<void(bool found)> answer) {
  QPointer<GamePageController> self(this);
  QThreadPool::globalInstance()->start(
      [self, map = app_->environment().network_map(), candidates = std::move(candidates), target,
       prefer_local = app_->prefer_local_bridges(), prefer_ipv6 = app_->prefer_ipv6_routes(),
       limit = static_cast<uint64_t>(app_->max_routes_per_connection()),
       answer = std::move(answer)] {
        bool found = false;
        try {
          for (const libvelquor::FinalServerID fs : candidates) {
            // One route to any candidate is enough, so the search stops after the first server
            // that has one. No map, or no candidates, leaves the answer at false.
            if (!map || found) break;
            for (const auto& [interface, routes] :
                 map->get_best_routes(fs, kDisplayPort, prefer_local, prefer_ipv6, limit, target)) {
              found = found || !routes.empty();
            }
          }
        } catch (const std::exception& e) {
          log_error(std::string("[GamePage] Cannot get the routes of the choice: ") + e.what());
        }
        // Reached after an exception as well: without an answer, the waiting Apply or optimization
        // would never end. The exception is caught above because one that left the task would end
        // the program.
        invoke_on_main_thread(QCoreApplication::instance(), [self, answer, found] {
          // The pointer is tested on the main thread, where the page lives. If the page is gone by
          // now, the answer, which captured it, is not called.
          if (self) answer(found);
        });
      });
}

void GamePageController::on_pending_apply_answer(uint64_t number, bool has_route) {
  // An answer for an Apply that was called off or replaced meanwhile is ignored here; the signals
  // for its end were sent then, or are left to the one that took its place.
  if (!pending_apply_ || pending_apply_->number != number || !app_) return;
  // Taken out of the page before the game is touched. The game's signals while it is switched run
  // cancel_pending_apply, which would otherwise report this very Apply as dropped in the middle of
  // being applied.
  const std::unique_ptr<PendingApply> apply = std::move(pending_apply_);
  emit routesMeasuringChanged(false);
  if (!has_route) {
    // Nothing of the game changes: it keeps the choice it had, routed as it was.
    refresh_pings_blocked_reason();
    log_warning_format(
        make_log_format("[GamePage] No route for application #%1% (%2%): the choice is not "
                        "applied%3%") %
        app_->id().value() % app_->name().toStdString() %
        (pings_blocked_reason_.isEmpty() ? std::string()
                                         : std::string(", this system lets it send no ICMP echo")));
    set_server_unavailable(true);
    refresh_state();
    emit routesApplyFinished(false, server_unavailable_reason_.isEmpty()
                                        ? tr("No relay reaches the game's server right now.")
                                        : server_unavailable_reason_);
    return;
  }
  QString refusal;
  const bool applied = commit_apply(*apply, refusal);
  // The game keeps the choice; where routing is interrupted it is not routed until routing is
  // back, which the page says instead of a success.
  emit routesApplyFinished(applied, applied ? environment_.routing_interruption() : refusal);
}

bool GamePageController::commit_apply(const PendingApply& apply, QString& refusal) {
  // What the game and the page had: a game that refuses the new choice gets it back, so that
  // a refused Apply leaves nothing stored as if applied.
  const FsChoice before = *app_->fs_choice();
  // The page's own fields are saved apart from the game's choice: the cases below change them, and
  // restore_choice gives back the game's part alone.
  const std::shared_ptr<CommunityServer> page_community = community_server_;
  const uint8_t page_continent = auto_fs_continent_;
  // The text is chosen first, while the refused choice is still set in the game, because it
  // depends on whether that choice has a server. Only then is the old choice given back, and the
  // page's values are read from the game after that.
  const auto refused = [&] {
    // The game refuses a choice without a server, or one whose server no relay reaches.
    refusal = app_->is_fs_defined()
                  ? tr("The game could not be switched on with this choice: no relay reaches "
                       "its server now. The game keeps its previous choice.")
                  : tr("The game could not be switched on with this choice. The game keeps its "
                       "previous choice.");
    log_warning_format(
        make_log_format("[GamePage] Application #%1% (%2%) refused the applied choice; the "
                        "previous one is given back") %
        app_->id().value() % app_->name().toStdString());
    restore_choice(before);
    auto_fs_continent_ = page_continent;
    if (page_community != community_server_) {
      community_server_ = page_community;
      emit communityServerIdChanged(communityServerId());
    }
    assign(app_enabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
    assign(has_route_, app_->is_fs_defined(), &GamePageController::hasRouteChanged);
    refresh_state();
    return false;
  };
  switch (apply.kind) {
    case PendingApply::Kind::community:
      // A server the game does not take ends the Apply before any field of the page is changed, so
      // there is nothing to give back to the page.
      if (!app_->select_community_server(apply.community->id)) {
        log_error_format(make_log_format("Could not use community server #%1% on app #%2%") %
                         apply.community->id.value() % app_->id().value());
        refusal = tr("The community server you chose is no longer offered for this game.");
        return false;
      }
      auto_fs_continent_ = 0;
      log_debug_format(
          make_log_format("Application #%1% (%2%) will proxify community server #%3% (%4%)") %
          app_->id().value() % app_->name().toStdString() % apply.community->id.value() %
          apply.community->name);
      emit autoContinentalRoutesApplied(*app_, auto_fs_continent_);
      break;
    case PendingApply::Kind::region: {
      const Region& region = *apply.region;
      app_->switch_to_dynamic_fs_region(region);
      drop_community_server();
      log_debug_format(
          make_log_format(
              "FS for application #%1% (%2%) will be chosen automatically in region #%3% (%4%)") %
          app_->id().value() % app_->name().toStdString() % (region.id ? region.id->value() : 0) %
          region.name.toStdString());
      emit autoRegionalRoutesApplied(*app_, region);
      break;
    }
    case PendingApply::Kind::continent: {
      const uint8_t c = apply.continent;
      // 0 means the whole world. The log line then has no ending, while flag 4 adds " in continent
      // Europe".
      app_->switch_to_dynamic_fs_continent(c);
      drop_community_server();
      log_debug_format(
          make_log_format("FS for application #%1% (%2%) will be chosen automatically%3%") %
          app_->id().value() % app_->name().toStdString() %
          (c == 0 ? std::string() : std::string(" in continent ") + continent_name(c)));
      emit autoContinentalRoutesApplied(*app_, c);
      break;
    }
    case PendingApply::Kind::manual:
      app_->switch_to_static_fs(apply.static_fs->id);
      drop_community_server();
      update_route_details(true);
      log_debug_format(make_log_format("FS #%1% (%2%) will be used for application #%3% (%4%)") %
                       apply.static_fs->id.value() % apply.static_fs->name.toStdString() %
                       app_->id().value() % app_->name().toStdString());
      // A manual choice switches the game on here and does not reach the shared end below, which
      // shows placeholders for automatic routes. Its signal goes out only once the game has taken
      // the choice.
      if (!enable_current_app()) return refused();
      emit manualRoutesApplied(*app_, apply.static_fs);
      return true;
  }
  // The shared end of the three automatic kinds: the server is not picked by the user, so
  // placeholders stand in the page until the game's routes are known.
  show_automatic_route_placeholders();
  if (!enable_current_app()) return refused();
  return true;
}

void GamePageController::restore_choice(const FsChoice& before) {
  // The first kind that fits is given back. A dynamic choice without a region id still counts as
  // one by region if the game has regions, since one of them may have no id. For a game without
  // regions the same choice goes back by continent, with 0 for the whole world.
  if (before.community_server) {
    app_->select_community_server(before.community_server->id);
  } else if (before.dynamic && (before.region_id || app_->has_regions())) {
    if (const std::shared_ptr<Region> region = app_->find_region(before.region_id)) {
      app_->switch_to_dynamic_fs_region(*region);
    }
  } else if (before.dynamic) {
    app_->switch_to_dynamic_fs_continent(before.continent);
  } else if (before.static_fs) {
    app_->switch_to_static_fs(*before.static_fs);
  } else {
    // The game had no choice before, so the refused one is removed and not left as its first.
    app_->clear_fs_selection();
  }
}

void GamePageController::cancel_pending_apply(const QString& why) {
  // Callers need not check for a waiting Apply: without one, no signal is sent.
  if (!pending_apply_) return;
  // Emptied before the signals, so a handler no longer sees it as waiting. A route answer still on
  // its way finds nothing pending and is ignored.
  pending_apply_.reset();
  log_info("[GamePage] The Apply waiting for its routes is dropped: " + why.toStdString());
  emit routesMeasuringChanged(false);
  emit routesApplyFinished(false, why);
}

void GamePageController::cancelApplyRoutes() {
  cancel_pending_apply(tr("The Apply was called off."));
}

void GamePageController::drop_community_server() {
  if (!community_server_) return;
  community_server_.reset();
  emit communityServerIdChanged(0);
}

bool GamePageController::enable_current_app() {
  // A refusal does not end the method: the page's values are read from the game again in either
  // case, so they show what the game did and not what was asked.
  const bool taken = app_->enable();
  assign(app_enabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
  assign(has_route_, app_->is_fs_defined(), &GamePageController::hasRouteChanged);
  refresh_state();
  // Only a game that was really switched on moves up in the recent games.
  if (taken) {
    if (RecentApps* recent = environment_.recent_apps()) recent->touch(app_);
  }
  return taken;
}

void GamePageController::apply_overwatch_settings() {
  // The cast gives null for another game and for no game at all, so both end here.
  auto* game = dynamic_cast<Overwatch*>(app_);
  if (!game) return;
  log_debug("Apply overwatch settings");
  // The game's own server selection is kept only if all three hold: a specific server is wanted,
  // the index is not negative, and the game accepts it. If one fails, the reset below takes the
  // game back to no specific server.
  if (use_specific_game_server_ && selected_game_server_index_ >= 0 &&
      game->select_destination_server(static_cast<uint64_t>(selected_game_server_index_))) {
    return;
  }
  game->reset_destination_server();
}

bool GamePageController::apply_route_counts() {
  // route_counts_ is empty until a game has been loaded, and the tests are ordered so that nothing
  // is read from it before that is known.
  if (!app_ || !routes_configurable_ || !route_counts_) return false;
  // Counts of a protocol the game does not use are never handed over, so a bad number there cannot
  // cause a refusal.
  if (app_->uses_tcp() && !app_->set_routes_for_tcp_connection(route_counts_->tcp_routes_for_tcp,
                                                               route_counts_->udp_routes_for_tcp)) {
    environment_.show_error_dialog(QStringLiteral("routes-tcp-count-refused"),
                                   QStringLiteral("Routes configuration"),
                                   QStringLiteral("Bad TCP-connection routes number"));
    return false;
  }
  if (app_->uses_udp() && !app_->set_routes_for_udp_connection(route_counts_->tcp_routes_for_udp,
                                                               route_counts_->udp_routes_for_udp)) {
    environment_.show_error_dialog(QStringLiteral("routes-udp-count-refused"),
                                   QStringLiteral("Routes configuration"),
                                   QStringLiteral("Bad UDP-connection routes number"));
    return false;
  }
  refresh_route_details(true);
  return true;
}
