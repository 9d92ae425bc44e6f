// The routes the game page shows with their pings, the estimates behind them, and keeping those
// pings fresh: the routes ping update and the custom-regions ping thread.
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <utility>

#include "client/apps/app.h"
#include "client/apps/region.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/log/log.h"
#include "client/netmap/continent_codes.h"
#include "client/netmap/datacenter.h"
#include "client/platform/icmp_echo.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map.h"
#include "client/routing/ping_task.h"
#include "client/routing/routing_environment.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/network_map/ping_protocols.h"

namespace {

// The test is on presence, not on value: a ping of 0 still prints "0", and only a missing one
// becomes the word "timeout".
QString ms_or_timeout(const std::optional<libvelquor::Ping>& ping) {
  return ping ? QStringLiteral("%1").arg(*ping) : QStringLiteral("timeout");
}

QString continent_text(uint8_t flag) {
  return QString::fromStdString(continent_code_from_flag(flag));
}

}  // namespace

// A game that uses both protocols gets the larger of its two sums, not their total. With 2 + 1
// routes for TCP and 3 + 2 for UDP the result is 5; if the game does not use UDP, b is 0 and the
// result is 3. Without an app or its counts the result is 0, which rebuild_routes treats as
// nothing to show or query.
int GamePageController::total_route_count() const {
  if (!app_ || !route_counts_) return 0;
  const int a =
      app_->uses_tcp() ? route_counts_->tcp_routes_for_tcp + route_counts_->udp_routes_for_tcp : 0;
  const int b =
      app_->uses_udp() ? route_counts_->tcp_routes_for_udp + route_counts_->udp_routes_for_udp : 0;
  return std::max(a, b);
}

// In automatic mode no server is fixed yet, so the rows carry only "Auto" and the name of the
// chosen region or continent. There is one row for each route that would be used. A region that is
// no longer found leaves the name empty.
void GamePageController::show_automatic_route_placeholders() {
  const int n = total_route_count();
  QString region;
  if (app_ && app_->has_regions()) {
    if (const auto found = app_->find_region(auto_fs_region_)) region = found->name;
  } else {
    region = continent_text(auto_fs_continent_);
  }
  // The flag judges one fixed server, so an earlier verdict must not stay on screen in automatic
  // mode.
  set_server_unavailable(false);
  QJsonArray rows;
  const QString automatic = tr("Auto");
  for (int i = 0; i < n; ++i) {
    rows.append(QJsonObject{{"bsName", automatic},
                            {"bsRoute", automatic},
                            {"bsPing", automatic},
                            {"fsPing", automatic},
                            {"bsRegion", region}});
  }
  routes_ = rows;
  emit routesChanged(routes_);
  refresh_state();
}

// What a route-details run needs, copied on the GUI thread.
struct GamePageController::RouteDetailsRequest {
  enum class Show { default_interface, all, interface, stop };

  // Shared ownership keeps the map alive for the pool thread, even if the controller lets go of
  // its own pointer meanwhile.
  std::shared_ptr<NetworkMap> map;
  libvelquor::FinalServerID fs;
  uint64_t count = 0;
  bool query_routes = false;
  bool prefer_local = false;
  bool prefer_ipv6 = false;
  RouteTarget target;
  RoutesByInterface previous;  // the last query's answer, used without a new query
  Show show = Show::default_interface;
  // Set and read only with Show::interface.
  libvelquor::NetworkInterfaceID interface;
};

// What it found, handed back to the GUI thread.
struct GamePageController::RouteDetails {
  // Tells an empty answer from no query at all: only when this is true does apply_route_details
  // replace the stored routes and judge the server.
  bool queried = false;
  RoutesByInterface query;
  bool stopped = false;  // logged; the shown rows stay as they are
  // Can hold more entries than rows, since a route without bridges gets no row but stays here.
  std::vector<DisplayedRoute> displayed;
  QJsonArray rows;
  std::optional<libvelquor::Ping> estimate;
  std::optional<QString> failure;  // an exception's text, shown as the "Routes" dialog
};

// Copies what the job needs, queues it and returns at once. True means that a job was queued, not
// that routes were found; the result arrives later in apply_route_details. False means there is no
// map, fixed server or app, and nothing was queued.
bool GamePageController::update_route_details(bool query_routes) {
  const auto map = network_map();
  if (!map || !static_fs_ || !app_) return false;
  // A newer request makes the answer of an older one be dropped. If the older one was to query the
  // library and this one is not, the query would be lost with it, so an unanswered query is
  // carried over to each following request until an answer is accepted.
  if (route_query_pending_) query_routes = true;
  route_query_pending_ = query_routes;
  RouteDetailsRequest request;
  request.map = map;
  request.fs = static_fs_->id;
  // A negative count would turn into a huge unsigned number, so it is cut to 0 first.
  request.count = static_cast<uint64_t>(std::max(0, total_route_count()));
  request.query_routes = query_routes;
  request.prefer_local = prefer_local_routes_;
  request.prefer_ipv6 = prefer_ipv6_routes_;
  request.target = app_->route_target_id();
  if (!query_routes) request.previous = route_query_result_;
  using Show = RouteDetailsRequest::Show;
  if (environment_.is_multi_internet_enabled()) {
    std::optional<RoutingEnvironment::InterfaceListItem> item;
    if (!environment_.has_interface_list()) {
      log_error("Network interfaces model is not defined.");
      // The job still runs with Show::stop: a query that was asked for is made and stored, and
      // only the shown rows are left alone.
      request.show = Show::stop;
    } else {
      item = environment_.interface_list_item(network_interface_list_index_);
      if (!item) {
        // The reaction to the index change asks for its own refresh before this one goes on.
        setNetworkInterfaceListIndex(0);
        item = environment_.interface_list_item(0);
        if (!item) {
          log_error("Requested network interface list item does not exist.");
          request.show = Show::stop;
        }
      }
    }
    if (item && item->all) {
      request.show = Show::all;
    } else if (item && !item->interface) {
      log_error("Network interface does not exists.");
      request.show = Show::stop;
    } else if (item) {
      request.show = Show::interface;
      request.interface = *item->interface;
    }
  }
  // The library questions block for a round trip each: they run on a pool thread, and only the
  // answer of the newest request is shown.
  const uint64_t generation = ++route_details_generation_;
  // The controller may be deleted while the job runs. The pool thread only carries this pointer
  // along; it is tested and used on the main thread.
  QPointer<GamePageController> self(this);
  QThreadPool::globalInstance()->start([self, generation, request = std::move(request)] {
    RouteDetails details;
    try {
      details = compute_route_details(request);
    } catch (const std::exception& e) {
      // An exception must not leave the pool job, so it travels back as text. Starting from a
      // fresh object drops half-built rows and leaves queried false, which keeps the last stored
      // routes.
      details = RouteDetails{};
      details.stopped = true;
      details.failure = QString::fromUtf8(e.what());
    }
    invoke_on_main_thread(QCoreApplication::instance(),
                          [self, generation, details = std::move(details)] {
                            if (self) self->apply_route_details(generation, details);
                          });
  });
  return true;
}

// Runs on a pool thread and works from the request alone, without touching the controller's
// fields. It gets the routes, picks those to show, builds one row for each, and last estimates the
// ping of the first.
GamePageController::RouteDetails GamePageController::compute_route_details(
    const RouteDetailsRequest& request) {
  using Show = RouteDetailsRequest::Show;
  const NetworkMap& map = *request.map;
  RouteDetails details;
  RoutesByInterface routes = request.previous;
  if (request.query_routes) {
    routes = map.get_best_routes(request.fs, kDisplayPort, request.prefer_local,
                                 request.prefer_ipv6, request.count, request.target);
    // Recorded before an interface is picked, so that the early returns below still hand the new
    // answer back to be stored.
    details.queried = true;
    details.query = routes;
  }
  // The interface must have an entry in routes, because the result of find is used unchecked. Each
  // call below makes sure of that first.
  const auto show_interface = [&](libvelquor::NetworkInterfaceID interface) {
    for (const Route& route : routes.find(interface)->second) {
      details.displayed.push_back(DisplayedRoute{route, interface});
    }
  };
  switch (request.show) {
    case Show::stop:
      details.stopped = true;
      return details;
    case Show::all:
      details.displayed =
          select_best_routes_across_interfaces(map, routes, request.fs, request.count);
      break;
    case Show::interface:
      // With one interface the library routes through its default interface, which is that one.
      if (routes.size() == 1 && routes.begin()->first == libvelquor::NetworkInterfaceID(0) &&
          routes.find(request.interface) == routes.end()) {
        // The entries keep the library's interface 0 rather than the one chosen in the list, since
        // the ping lookups below must use the key under which the routes came.
        show_interface(routes.begin()->first);
        break;
      }
      if (routes.find(request.interface) == routes.end()) {
        log_error(fmt::format("No routes for interface {}", request.interface.value()));
        details.stopped = true;
        return details;
      }
      show_interface(request.interface);
      break;
    case Show::default_interface: {
      const libvelquor::NetworkInterfaceID default_interface(0);
      if (routes.find(default_interface) == routes.end()) {
        log_error("No routes for default network interface.");
        details.stopped = true;
        return details;
      }
      show_interface(default_interface);
      break;
    }
  }

  for (const DisplayedRoute& shown : details.displayed) {
    const auto& bridges = shown.route.bridges;
    if (bridges.empty()) continue;
    QJsonObject row;
    const auto& first = bridges.front();
    const libvelquor::DualStackPing to_first =
        map.find_best_ping_from_us_to_bs(shown.interface, first->id);
    QString label;
    std::optional<libvelquor::Ping> first_ping;
    if (to_first.ipv4_valid || to_first.ipv6_valid) {
      // The faster valid protocol wins and a tie goes to IPv6: 30 ms on both gives IPv6, while 30
      // ms on IPv4 against 45 ms on IPv6 gives IPv4. If only one is valid, it is taken.
      const bool prefer_ipv6 =
          !to_first.ipv4_valid || (to_first.ipv6_valid && to_first.ipv6 <= to_first.ipv4);
      // A route marked as IPv6 is labelled so whatever the pings say. If only the IPv4 ping is
      // valid then, first_ping stays empty and the row shows "timeout". With neither ping valid
      // the label stays empty too.
      const bool ipv6 = shown.route.ipv6 || prefer_ipv6;
      label = ipv6 ? tr("IPv6 route") : tr("IPv4 route");
      if (ipv6 && to_first.ipv6_valid) first_ping = to_first.ipv6;
      if (!ipv6 && to_first.ipv4_valid) first_ping = to_first.ipv4;
    }
    row.insert("bsName", first->name);
    row.insert("bsRegion", continent_text(first->continent));
    row.insert("bsRoute", label);
    row.insert("bsPing", ms_or_timeout(first_ping));
    // The bs2 keys exist only in rows with a second bridge. Their ping is the leg between the two
    // bridges, not a running total.
    if (bridges.size() >= 2) {
      const auto& second = bridges[1];
      row.insert("bs2Name", second->name);
      row.insert("bs2Region", continent_text(second->continent));
      row.insert("bs2Route", label);
      row.insert("bs2Ping", ms_or_timeout(map.find_ping_from_bs_to_bs(first->id, second->id)));
    }
    if (bridges.size() > 2) log_error("[GamePage] at most 2 BS in a route are supported");
    // The last leg starts at the last bridge, which for a route with one bridge is also the first.
    row.insert("fsPing",
               ms_or_timeout(map.find_ping_from_bs_to_fs(bridges.back()->id, request.fs)));
    details.rows.append(row);
  }
  if (!details.displayed.empty()) {
    // With Show::all the list is sorted by estimate, so the front is the fastest route. In the
    // other cases it is the first in the order the library gave.
    const DisplayedRoute& best = details.displayed.front();
    details.estimate = map.find_route_ping(best.interface, best.route, request.fs);
    if (!details.estimate) log_error("Cannot estimate ping for the best displayed route");
  }
  return details;
}

void GamePageController::apply_route_details(uint64_t generation, const RouteDetails& details) {
  // An overtaken answer must leave before anything is changed, above all route_query_pending_,
  // which the newer request still relies on.
  if (generation != route_details_generation_) return;
  route_query_pending_ = false;
  if (details.queried) {
    route_query_result_ = details.query;
    // An interface with an empty list does not count: there is a route only if at least one list
    // has an entry.
    const bool any = std::any_of(route_query_result_.begin(), route_query_result_.end(),
                                 [](const auto& entry) { return !entry.second.empty(); });
    assign(can_apply_routes_, any, &GamePageController::canApplyRoutesChanged);
    // No route while a ping run measures the server's continent says only that its pings are
    // not in yet: the query stays owed, so the next look at the routes (the run's end rebuilds
    // them) asks again, and that answer judges the server.
    const bool measuring = static_fs_ && (static_fs_->continent &
                                          network_map_controller_.continents_in_measurement()) != 0;
    if (any || !measuring)
      set_server_unavailable(!any);
    else
      route_query_pending_ = true;
  }
  // Must be set before the postponed ping at the end, which takes its bridges from this list.
  displayed_routes_ = details.displayed;
  if (details.failure) {
    environment_.show_error_dialog(QStringLiteral("routes-details-failed"),
                                   QStringLiteral("Routes"), *details.failure);
  }
  if (!details.stopped) {
    // Without an estimate the last known value stays, instead of being replaced by a made-up
    // number.
    if (details.estimate) {
      assign(last_estimated_ping_, static_cast<int>(*details.estimate),
             &GamePageController::lastEstimatedPingChanged);
    }
    routes_ = details.rows;
    emit routesChanged(routes_);
    refresh_state();
  }
  emit routeDetailsUpdated();
  // The flag is cleared before the call, so one request gives one ping. A finished ping refreshes
  // the details and comes through here again; with the flag still set, each ping would ask for the
  // next.
  if (std::exchange(ping_after_route_details_, false)) updateRoutesPing();
}

// Keeps the count fastest routes of all interfaces without sorting the whole set. With count 2 and
// estimates 40, 25 and 30, the first two are kept, then 30 replaces 40, and the result is 25, 30.
// Routes without an estimate are left out.
std::vector<GamePageController::DisplayedRoute>
GamePageController::select_best_routes_across_interfaces(const NetworkMap& map,
                                                         const RoutesByInterface& routes,
                                                         libvelquor::FinalServerID fs,
                                                         uint64_t count) {
  std::vector<DisplayedRoute> kept;
  // With a count of 0 the list would never take an entry, and the search for the worst one would
  // end in the exception below.
  if (count == 0) return kept;
  kept.reserve(static_cast<std::size_t>(count));
  for (const auto& [interface, list] : routes) {
    for (const Route& route : list) {
      const auto estimate = map.find_route_ping(interface, route, fs);
      if (!estimate) {
        log_error("Cannot estimate route ping, skip");
        continue;
      }
      DisplayedRoute candidate{route, interface};
      // Each kept entry gets a ping here; the comparisons and the dereference of the worst one's
      // ping depend on that.
      candidate.route.ping = estimate;
      if (kept.size() < count) {
        kept.push_back(std::move(candidate));
        continue;
      }
      const auto worst = std::max_element(kept.begin(), kept.end(),
                                          [](const DisplayedRoute& a, const DisplayedRoute& b) {
                                            return a.route.ping < b.route.ping;
                                          });
      if (worst == kept.end()) throw std::logic_error("The worst route not found.");
      // Strictly less, so on a tie the route found earlier stays.
      if (*estimate < *worst->route.ping) *worst = std::move(candidate);
    }
  }
  // Replacing entries in place leaves them unordered, while compute_route_details takes the front
  // as the best.
  std::stable_sort(kept.begin(), kept.end(), [](const DisplayedRoute& a, const DisplayedRoute& b) {
    return a.route.ping < b.route.ping;
  });
  return kept;
}

// Takes the lowest sum of route ping and datacenter latency over all pairs of server and
// datacenter in the region. If one server is at 40 with offsets 5 and 12, and another at 30 with
// offset 20, the candidates are 45, 52 and 50, and the result is 45. It runs on a pool thread, so
// it works from its arguments only.
std::optional<int> GamePageController::estimate_region_ping(const NetworkMap* map,
                                                            const NetworkMap::AppRouteNeeds& app,
                                                            const Region& region) {
  if (!map) return std::nullopt;
  std::optional<int> best;
  for (const auto& fs : region.final_servers) {
    if (!fs) continue;
    const auto estimate = map->find_best_ping_through_routes(
        map->get_best_routes_for(app, fs->id, kDisplayPort), fs->id);
    // kMissingLatency marks a missing value; added to an offset it would pass for a real ping.
    if (!estimate || *estimate == Datacenter::kMissingLatency) continue;
    for (const auto& datacenter : region.datacenters) {
      if (!datacenter) continue;
      const std::optional<int32_t> offset = datacenter->latency_to(fs->id);
      if (!offset) continue;
      const int candidate = *estimate + *offset;
      if (!best || candidate < *best) best = candidate;
    }
  }
  // A region for which no datacenter gives a candidate has no ping: a made-up 0 would sort
  // first as the best region.
  return best;
}

// Brings the route part of the page in line with the current choice: placeholders in automatic
// mode, a new query for a fixed server, or an empty list when neither is set.
void GamePageController::rebuild_routes() {
  if (!app_ || !network_map()) return;
  assign(has_route_, app_->is_fs_defined(), &GamePageController::hasRouteChanged);
  try {
    // The new answer comes later. Cleared now, the old routes can be neither pinged nor reused for
    // the new choice in the meantime.
    route_query_result_.clear();
    displayed_routes_.clear();
    const int n = total_route_count();
    if (automatic_fs_) {
      static_fs_.reset();
      assign(can_apply_routes_, n != 0, &GamePageController::canApplyRoutesChanged);
      show_automatic_route_placeholders();
    } else if (static_fs_) {
      // A fixed server replaces the automatic choice, so the continent and region picked for that
      // are reset.
      auto_fs_continent_ = 0;
      auto_fs_region_ = libvelquor::RegionID(0);
      if (n != 0) update_route_details(true);
    } else {
      routes_ = QJsonArray();
      emit routesChanged(routes_);
      assign(can_apply_routes_, false, &GamePageController::canApplyRoutesChanged);
    }
    // For a fixed server this overtakes the request queued just above. The query is not lost,
    // because route_query_pending_ turns this request into a query as well.
    update_latency();
  } catch (const std::exception& e) {
    // Catches only what is thrown here on the GUI thread; an exception in the pool job comes back
    // through RouteDetails::failure.
    environment_.show_error_dialog(QStringLiteral("routes-update-failed"), QStringLiteral("Routes"),
                                   QString::fromUtf8(e.what()));
  }
  refresh_state();
}

// Builds the rows again from the routes of the last query with the pings the map holds now. The
// library is asked for new routes only if a query is still unanswered.
void GamePageController::update_latency() {
  if (!network_map() || !app_ || !static_fs_ || automatic_fs_) return;
  log_debug("[GamePage] Update latency");
  update_route_details(false);
}

void GamePageController::refresh_route_details(bool update_ping) {
  if (loading_app_ || !app_) return;
  if (automatic_fs_) {
    show_automatic_route_placeholders();
  } else if (update_route_details(true)) {
    // The routes to ping come with the answer; asked now, the ping would go to the rows shown
    // before and take the one-second window from the ping the new rows need.
    if (update_ping) ping_after_route_details_ = true;
    return;
  }
  // Reached in automatic mode or when no details job could be queued, so there is no answer to
  // wait for.
  if (update_ping) updateRoutesPing();
}

// --- routes ping update
// -------------------------------------------------------------------------------

bool GamePageController::updateRoutesPing() {
  const auto host = environment_.client_base();
  if (!host) {
    // Without the client no ping can be sent, so the periodic timer is ended as well instead of
    // failing at each tick.
    stop_periodic_routes_ping_update();
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  if (last_routes_ping_update_) {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - *last_routes_ping_update_);
    if (since < kRoutesPingMinInterval) {
      log_warning_format(
          make_log_format("Request to update pings will be rejected because previous update "
                          "was done %1% ms. ago") %
          since.count());
      // A request that comes too soon is not a failure, but it starts no task, and no
      // routesPingDone follows for it.
      return true;
    }
  }
  // Set before the check for routes, so a request that finds nothing to ping also uses up the
  // interval. That is why refresh_route_details waits for the rows before it asks.
  last_routes_ping_update_ = now;
  if (displayed_routes_.empty()) {
    log_debug("No static routes available, request to update pings will be rejected");
    // Having no static routes is normal in automatic mode and a failure with a fixed server.
    return automatic_fs_;
  }
  auto* task = new PingTask(host, false, false, environment_, this);
  std::vector<libvelquor::BridgeServerID> bridges;
  bridges.reserve(displayed_routes_.size());
  for (const DisplayedRoute& shown : displayed_routes_) {
    // Only the first bridge of each route is pinged. Routes that share one put its id in the list
    // more than once.
    if (!shown.route.bridges.empty()) bridges.push_back(shown.route.bridges.front()->id);
  }
  task->set_bridges(std::move(bridges));
  ++routes_pings_running_;
  connect(task, &PingTask::done, this, [this, task](bool answered) {
    --routes_pings_running_;
    // The rows and the estimate are made again from the new pings before routesPingDone tells
    // listeners about the result.
    update_latency();
    // Pings that no relay answered measured nothing: the diagram shows them as lost.
    QString failure;
    if (!answered) {
      failure = task->failure();
    } else if (task->none_answered()) {
      answered = false;
      failure = tr("No relay of the routes shown answered their pings.");
    }
    emit routesPingDone(answered, failure);
  });
  connect(task, &PingTask::done, task, &QObject::deleteLater);
  if (!task->start()) {
    // A request that could not even be handed over reports failure.
    task->deleteLater();
    return false;
  }
  return true;
}

void GamePageController::start_periodic_routes_ping_update() {
  if (routes_ping_timer_) return;
  routes_ping_timer_ = new QTimer(this);
  connect(routes_ping_timer_, &QTimer::timeout, this, [this] {
    DiskStorage* storage = environment_.storage();
    // The setting is read at each tick, so switching it takes effect without restarting the timer.
    if (storage && storage->routes.realtime_optimization.value()) updateRoutesPing();
  });
  routes_ping_timer_->start(kRoutesPingPeriod);
  log_debug("[GamePage] Periodic routes ping update started");
}

void GamePageController::stop_periodic_routes_ping_update() {
  if (!routes_ping_timer_) return;
  routes_ping_timer_->stop();
  // This can be reached from the timer's own timeout handler, through updateRoutesPing when the
  // client is gone, so the timer must not be deleted on the spot. The null pointer below lets a
  // later start create a new one.
  routes_ping_timer_->deleteLater();
  routes_ping_timer_ = nullptr;
  log_debug("[GamePage] Periodic routes ping update stopped");
}

// --- custom regions
// --------------------------------------------------------------------------------------

void GamePageController::start_custom_regions_pings_update(bool start) {
  // Fills the list with regions without pings, so that they can be shown before the first
  // estimates are in.
  if (custom_regions_.empty() && app_) {
    for (const auto& region : app_->regions()) custom_regions_.push_back(CustomRegion{region, {}});
  }
  if (start && app_) {
    stop_custom_regions_pings_update();
    log_debug("[GamePage] Start custom regions pings update");
    custom_regions_ping_running_.store(true);
    // Each run has a flag of its own. The previous run keeps its old one, which stays false; a
    // single flag set back to true here would bring that run back to life.
    custom_regions_going_ = std::make_shared<std::atomic<bool>>(true);
    // The map and what of the app the routes depend on are taken here, on the GUI thread, where
    // the application's pointer changes. The estimates wait for the library's thread: the run
    // reads nothing of this object or the app, and a stop leaves it to end by itself, unwaited
    // for (its result is dropped).
    QThreadPool::globalInstance()->start([going = custom_regions_going_,
                                          self = QPointer<GamePageController>(this),
                                          map = network_map(),
                                          needs = NetworkMap::route_needs_of(*app_),
                                          regions = app_->regions()] {
      if (!map) return;
      std::vector<CustomRegion> results;
      results.reserve(regions.size());
      for (const auto& region : regions) {
        // A stop takes effect between two regions; an estimate already begun is finished first.
        if (!going->load()) return;
        results.push_back(CustomRegion{region, estimate_region_ping(map.get(), needs, *region)});
      }
      invoke_on_main_thread(self, [self, going, results = std::move(results)]() mutable {
        // Tested again on the main thread, because a stop may have come after the result was
        // posted.
        if (self && going->load()) self->on_custom_regions_pings_updated(std::move(results));
      });
    });
  }
  publish_custom_regions();
}

void GamePageController::publish_custom_regions() {
  std::stable_sort(custom_regions_.begin(), custom_regions_.end(),
                   [](const CustomRegion& a, const CustomRegion& b) {
                     // Regions with a ping come first, fastest on top, and the rest follow by
                     // name. With B at 40, C at 25 and A without a ping, the order is C, B, A.
                     if (a.ping && b.ping) return *a.ping < *b.ping;
                     if (a.ping || b.ping) return a.ping.has_value();
                     return QString::localeAwareCompare(a.region->name, b.region->name) < 0;
                   });
  QJsonArray regions;
  for (const CustomRegion& entry : custom_regions_) {
    QJsonObject object = region_to_json(*entry.region);
    // The 0 stands for no ping here; isUpdatePingButton tells it from a measured one.
    object.insert("ping", entry.ping.value_or(0));
    object.insert("isUpdatePingButton", !entry.ping.has_value());
    regions.append(object);
  }
  assign(available_fs_regions_, regions, &GamePageController::availableFsRegionsChanged);
  // The chosen region's name in the route text comes from this list.
  refresh_state();
}

void GamePageController::stop_custom_regions_pings_update() {
  // The flag is lowered before the pointer is dropped, since the running job holds its own
  // reference and learns of the stop only through it. Nothing waits for the job to end.
  if (custom_regions_going_) custom_regions_going_->store(false);
  custom_regions_going_.reset();
  if (!custom_regions_ping_running_.exchange(false)) return;
  log_debug("[GamePage] Stop custom regions pings update");
}

void GamePageController::on_custom_regions_pings_updated(std::vector<CustomRegion> results) {
  if (!custom_regions_ping_running_.load()) return;
  log_debug("[GamePage] Custom regions pings update done");
  custom_regions_ = std::move(results);
  // With false no new run starts; the call only sorts and publishes the list just stored.
  start_custom_regions_pings_update(false);
}

// A game's final servers and regions on continents that the network map has not analysed yet (a
// new user's first run measured only the continents of the games already chosen) would show no
// ping until a click on each asked for one, and a region would take a click to measure and a
// second to choose: their routes are measured once for each loaded game, behind the window
// (without the network map's cover), and the estimates are made again from the result.
void GamePageController::measure_unanalysed_continents() {
  if (!app_ || !app_context_) return;
  libvelquor::Continents continents = app_->fs_continents(0);
  for (const auto& region : app_->regions()) {
    if (!region) continue;
    for (const auto& fs : region->final_servers) {
      if (!fs) continue;
      for (std::size_t i = 0; i < continents.size(); ++i) {
        // The server's continent is a bit mask and the list is indexed by bit number: a value of 4
        // sets entry 2.
        if (fs->continent & (1u << i)) continents[i] = true;
      }
    }
  }
  const uint8_t analysed = network_map_controller_.analyzed_continents();
  bool any = false;
  for (std::size_t i = 0; i < continents.size(); ++i) {
    // Continents already analysed are taken out again, so only the gaps are measured. An analysed
    // mask of 5 clears entries 0 and 2.
    if (analysed & (1u << i)) continents[i] = false;
    any = any || continents[i];
  }
  if (!any) return;
  log_debug("[GamePage] Measuring the routes of the continents not analysed yet");
  PingTask* task = network_map_controller_.start_background_measurement(continents, app_context_);
  if (!task) return;
  // With app_context_ as the receiver, Qt drops the connection when that object is destroyed, so a
  // late result does not reach the page through it.
  connect(task, &PingTask::done, app_context_, [this] {
    if (app_) on_network_map_completed();
  });
}

void GamePageController::set_server_unavailable(bool value) {
  assign(server_unavailable_, value, &GamePageController::serverUnavailableChanged);
  // The reason is looked up only when the server is unavailable, as that may open a socket, and it
  // is emptied together with the flag.
  assign(server_unavailable_reason_, value ? pings_blocked_reason() : QString(),
         &GamePageController::serverUnavailableReasonChanged);
}

// An empty text means that missing permission was not found to be the cause.
QString GamePageController::pings_blocked_reason() const {
  // Pings of TCP and UDP need no permission; the library falls back to them by itself where the
  // service's rule allows them.
  if (!libvelquor::UpperPingProtocols::effective().uses_icmp()) return {};
  IcmpEcho* echo = environment_.icmp_echo();
  if (!echo) return {};
  int error = 0;
  // Opening the socket is the test itself. Only EACCES and EPERM point to a missing permission;
  // success or another error gives no reason to show the advice below.
  if (echo->open(QAbstractSocket::IPv4Protocol, error) || (error != EACCES && error != EPERM)) {
    return {};
  }
  return tr(
      "This system does not let Velquor send pings (ICMP echo requests), and the "
      "service's ping rule allows no other kind, so no route to the server can be "
      "measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or "
      "UDP pings in the settings.");
}
