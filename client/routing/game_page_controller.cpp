/*
 * Keeps the state of a game's page and passes the user's edits on to the shown game. A changed
 * preference is stored and signalled first, and the handlers wired in the constructor then hand it
 * to the game and refresh the route details. The flags and texts the page shows are not set one by
 * one: refresh_state gathers the inputs into a snapshot, has a new state derived from it and
 * signals the differences. The IPv6 test and the community servers ping run asynchronously on the
 * event loop, at most one of each at a time, and report through signals.
 */
#include "client/routing/game_page_controller.h"

#include <QTcpSocket>
#include <QTimer>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/apps/community_server.h"
#include "client/log/log.h"
#include "client/netmap/continent_codes.h"
#include "client/routing/community_servers_ping.h"
#include "client/routing/fs_selection_controller.h"
#include "client/routing/network_map.h"
#include "client/routing/routing_environment.h"
#include "client/settings/disk_storage.h"
#include "libvelquor/network_map/ping_protocols.h"

namespace {

// IPv6 counts as enabled unless the effective IP-layer choice is IPv4 only.
bool ipv6_pings_enabled() {
  using libvelquor::LowerPingProtocols;
  // The user's own choice wins, and the remote one is read only while the user's is not_set. If
  // both are not_set, IPv6 counts as enabled, since only ipv4_only turns it off.
  LowerPingProtocols::Code code = LowerPingProtocols::m_user_protocols.load();
  if (code == LowerPingProtocols::not_set) code = LowerPingProtocols::m_remote_protocols.load();
  return code != LowerPingProtocols::ipv4_only;
}

// Two games whose overlays exclude each other.
constexpr int32_t kOverlayExclusivePair[2] = {1518, 1961};

}  // namespace

GamePageController::GamePageController(RoutingEnvironment& environment,
                                       NetworkMapController& network_map, QObject* parent)
    : QObject(parent),
      environment_(environment),
      network_map_controller_(network_map),
      session_timer_(new QTimer(this)) {
  // Once a second while it runs, which keeps the session time text current. The constructor sets
  // the timer up but does not start it.
  session_timer_->setInterval(1000);
  connect(session_timer_, &QTimer::timeout, this, &GamePageController::refresh_state);

  // The handlers read the member, not the signal's argument, which works because assign stores the
  // value before it emits. With a direct connection the game has the new preference by the time
  // the setter returns. While no game is shown the value stays in the page alone.
  connect(
      this, &GamePageController::preferIPv6RoutesChanged, this,
      [this] {
        if (!app_) return;
        app_->set_prefer_ipv6_routes(prefer_ipv6_routes_);
        refresh_route_details(true);
      },
      Qt::DirectConnection);
  connect(
      this, &GamePageController::preferLocalRoutesChanged, this,
      [this] {
        if (!app_) return;
        app_->set_prefer_local_bridges(prefer_local_routes_);
        refresh_route_details(true);
      },
      Qt::DirectConnection);
  connect(
      this, &GamePageController::proxifyLauncherChanged, this,
      [this] {
        if (app_) app_->set_proxify_launcher(proxify_launcher_);
      },
      Qt::DirectConnection);
  // Both the switch and the index lead to the same method, so a change to either one applies the
  // server choice again.
  connect(this, &GamePageController::selectedGameServerIndexChanged, this,
          &GamePageController::apply_overwatch_settings, Qt::DirectConnection);
  connect(this, &GamePageController::useSpecificGameServerChanged, this,
          &GamePageController::apply_overwatch_settings, Qt::DirectConnection);
  // Another interface changes which details are shown but asks for no new ping, hence false here
  // where the route preferences above pass true.
  connect(this, &GamePageController::networkInterfaceListIndexChanged, this,
          [this] { refresh_route_details(false); });
  connect(&network_map_controller_, &NetworkMapController::runCompleted, this,
          &GamePageController::on_run_completed);

  // IPv6 is taken as reachable until the test says otherwise: an error or a timeout sets the flag
  // to false later, from the event loop.
  if (ipv6_pings_enabled()) {
    ipv6_reachable_ = true;
    start_ipv6_test();
  } else {
    ipv6_reachable_ = false;
  }
  fs_selection_controller_ = new FsSelectionController(environment_, this);
}

GamePageController::~GamePageController() {
  stop_custom_regions_pings_update();
  if (ipv6_test_timer_) ipv6_test_timer_->stop();
}

std::shared_ptr<NetworkMap> GamePageController::network_map() const {
  return environment_.network_map();
}

// Without a settings store the optimization counts as on.
bool GamePageController::smart_optimization() const {
  DiskStorage* storage = environment_.storage();
  return storage ? storage->routes.smart_optimization2.value() : true;
}

// --- properties
// -----------------------------------------------------------------------------------

int GamePageController::appId() const { return app_ ? app_->id().value() : -1; }

QString GamePageController::autoFsContinent() const {
  return QString::fromStdString(continent_code_from_flag(auto_fs_continent_));
}

// 0 stands for "no region chosen", and refresh_state relies on that when it looks for values above
// 0.
int GamePageController::autoFsRegion() const {
  return auto_fs_region_ ? auto_fs_region_->value() : 0;
}

uint32_t GamePageController::communityServerId() const {
  return community_server_ ? static_cast<uint32_t>(community_server_->id.value()) : 0;
}

bool GamePageController::downloadFromVelquorCDN() const {
  return app_ ? app_->download_from_velquor_cdn() : false;
}

// False while no game is shown or the game does not support the overlay, whatever setting is
// stored for it.
bool GamePageController::overlayEnabled() const {
  return supports_overlay_ && app_ && app_->enable_overlay();
}

// Picks one of the four route counts: `tcp` is the game's traffic, `first` the TCP routes that
// carry it rather than the UDP ones. So (true, false) gives udp_routes_for_tcp. Null without a
// game, without counts, or when the game does not use that protocol. The pointer leads into
// route_counts_ and must not be kept beyond a reset of it.
int* GamePageController::tcp_view(bool tcp, bool first) {
  if (!app_ || !route_counts_) return nullptr;
  if (tcp) {
    if (!app_->uses_tcp()) return nullptr;
    return first ? &route_counts_->tcp_routes_for_tcp : &route_counts_->udp_routes_for_tcp;
  }
  if (!app_->uses_udp()) return nullptr;
  return first ? &route_counts_->tcp_routes_for_udp : &route_counts_->udp_routes_for_udp;
}

int GamePageController::numTcpRoutesForTcp() const {
  // The cast only lets a const getter share tcp_view; the count is read, not written. A null view
  // reads as 0.
  const int* count = const_cast<GamePageController*>(this)->tcp_view(true, true);
  return count ? *count : 0;
}
int GamePageController::numUdpRoutesForTcp() const {
  const int* count = const_cast<GamePageController*>(this)->tcp_view(true, false);
  return count ? *count : 0;
}
int GamePageController::numTcpRoutesForUdp() const {
  const int* count = const_cast<GamePageController*>(this)->tcp_view(false, true);
  return count ? *count : 0;
}
int GamePageController::numUdpRoutesForUdp() const {
  const int* count = const_cast<GamePageController*>(this)->tcp_view(false, false);
  return count ? *count : 0;
}

// Like the five setters after it, this goes through assign: an unchanged value emits nothing, so
// the handlers wired in the constructor do not run for it.
void GamePageController::setNetworkInterfaceListIndex(int value) {
  assign(network_interface_list_index_, value,
         &GamePageController::networkInterfaceListIndexChanged);
}
void GamePageController::setPreferIPv6Routes(bool value) {
  assign(prefer_ipv6_routes_, value, &GamePageController::preferIPv6RoutesChanged);
}
void GamePageController::setPreferLocalRoutes(bool value) {
  assign(prefer_local_routes_, value, &GamePageController::preferLocalRoutesChanged);
}
void GamePageController::setProxifyLauncher(bool value) {
  assign(proxify_launcher_, value, &GamePageController::proxifyLauncherChanged);
}
void GamePageController::setUseSpecificGameServer(bool value) {
  assign(use_specific_game_server_, value, &GamePageController::useSpecificGameServerChanged);
}
void GamePageController::setSelectedGameServerIndex(int value) {
  assign(selected_game_server_index_, value, &GamePageController::selectedGameServerIndexChanged);
}

// --- plain set and reset slots
// ----------------------------------------------------------------------

void GamePageController::setContinentSet(bool value) { continent_set_ = value; }

void GamePageController::setDownloadFromVelquorCDN(bool value) {
  if (!app_) return;
  app_->set_download_from_velquor_cdn(value);
  emit downloadFromVelquorCDNChanged(value);
}

// Common path of the four count setters. `count` names the field, and `tcp_connection` says which
// protocol the game must use for the edit to be taken. With 1 stored, a call with 3 stores 3,
// emits the signal with 3 and then applies the counts; a second call with 3 stops at the
// comparison.
void GamePageController::set_route_count(int RouteCounts::*count, bool tcp_connection, int value,
                                         void (GamePageController::*signal)(int)) {
  if (!app_ || !route_counts_) return;
  if (tcp_connection ? !app_->uses_tcp() : !app_->uses_udp()) return;
  int& stored = (*route_counts_).*count;
  if (stored == value) return;
  stored = value;
  emit(this->*signal)(value);
  apply_route_counts();
}

void GamePageController::setNumTcpRoutesForTcp(int value) {
  set_route_count(&RouteCounts::tcp_routes_for_tcp, true, value,
                  &GamePageController::numTcpRoutesForTcpChanged);
}
void GamePageController::setNumUdpRoutesForTcp(int value) {
  set_route_count(&RouteCounts::udp_routes_for_tcp, true, value,
                  &GamePageController::numUdpRoutesForTcpChanged);
}
void GamePageController::setNumTcpRoutesForUdp(int value) {
  set_route_count(&RouteCounts::tcp_routes_for_udp, false, value,
                  &GamePageController::numTcpRoutesForUdpChanged);
}
void GamePageController::setNumUdpRoutesForUdp(int value) {
  set_route_count(&RouteCounts::udp_routes_for_udp, false, value,
                  &GamePageController::numUdpRoutesForUdpChanged);
}

void GamePageController::setOverlayEnabled(bool value) {
  if (!app_ || !supports_overlay_) return;
  app_->set_enable_overlay(value);
  // Signals what the game reports after the call rather than the value asked for.
  emit overlayEnabledChanged(app_->enable_overlay());
  if (!value) return;
  const int32_t id = app_->id().value();
  // Turning the overlay on for one game of the pair turns it off for the other. For game 1518 the
  // match is at i = 0, so index 1 - 0 selects 1961; for 1961 it is the reverse. Other games match
  // neither entry, and turning an overlay off never gets this far.
  for (int i = 0; i < 2; ++i) {
    if (id != kOverlayExclusivePair[i]) continue;
    AppsRegistry* registry = environment_.apps_registry();
    App* other =
        registry ? registry->find_app(libvelquor::AppID(kOverlayExclusivePair[1 - i])) : nullptr;
    if (other) other->set_enable_overlay(false);
  }
}

// The reset slots write through setProperty, which ends in the property's WRITE method, and only
// when the value differs from its default, so resetting twice does no extra work. Here the default
// is -1, no game.
void GamePageController::resetAppId() {
  if (appId() != -1) setProperty("appId", -1);
}
void GamePageController::resetContinentSet() {
  if (continent_set_) setProperty("continentSet", false);
}
void GamePageController::resetAutoFsContinent() {
  if (!autoFsContinent().isEmpty()) setProperty("autoFsContinent", QString());
}
// The literal is unsigned to match the property's uint32_t type; 0 means no community server.
void GamePageController::resetCommunityServerId() {
  if (communityServerId() != 0) setProperty("communityServerId", 0u);
}
// The default is true, so the test is the reverse of the other boolean resets.
void GamePageController::resetAutomaticFs() {
  if (!automatic_fs_) setProperty("automaticFs", true);
}
void GamePageController::resetDownloadFromVelquorCDN() {
  if (downloadFromVelquorCDN()) setProperty("downloadFromVelquorCDN", false);
}
void GamePageController::resetNumTcpRoutesForTcp() {
  if (numTcpRoutesForTcp() != 0) setProperty("numTcpRoutesForTcp", 0);
}
void GamePageController::resetNumUdpRoutesForTcp() {
  if (numUdpRoutesForTcp() != 0) setProperty("numUdpRoutesForTcp", 0);
}
void GamePageController::resetNumTcpRoutesForUdp() {
  if (numTcpRoutesForUdp() != 0) setProperty("numTcpRoutesForUdp", 0);
}
void GamePageController::resetNumUdpRoutesForUdp() {
  if (numUdpRoutesForUdp() != 0) setProperty("numUdpRoutesForUdp", 0);
}
void GamePageController::resetOverlayEnabled() {
  if (overlayEnabled()) setProperty("overlayEnabled", false);
}

void GamePageController::on_logged_out() {
  stop_periodic_routes_ping_update();
  // The session's games go with it: the page lets go of its game first, so that its timers find
  // none.
  setAppId(-1);
}

// Whether the proxy runs is an input of the derived state and is read afresh on each refresh.
void GamePageController::on_proxy_state_changed() { refresh_state(); }

// --- derived flags and texts
// ------------------------------------------------------------------------

void GamePageController::refresh_state() {
  // Without a game the snapshot keeps its defaults apart from `shown`, so nothing of an earlier
  // game gets into the derived state.
  GamePageApp app;
  app.shown = app_ != nullptr;
  if (app_) {
    app.automatic_fs = automatic_fs_;
    app.community_server_id = communityServerId();
    app.fs_name = fs_name_;
    app.fs_continent = fs_continent_;
    app.auto_fs_continent = autoFsContinent();
    app.auto_fs_region = autoFsRegion();
    app.region_selection_available = region_selection_available_;
    // The list is copied only when a community server is chosen; the regions below are likewise
    // copied only for a chosen region. This keeps the refresh that comes with each timer tick
    // cheap.
    if (app.community_server_id != 0) {
      for (const QJsonValue& value : community_servers_) {
        const QJsonObject entry = value.toObject();
        app.community_servers.push_back(
            {entry.value("id").toInteger(), entry.value("name").toString(), QString()});
      }
    }
    if (app.auto_fs_region > 0) {
      for (const QJsonValue& value : available_fs_regions_) {
        const QJsonObject entry = value.toObject();
        app.regions.push_back({entry.value("id").toInt(), entry.value("name").toString(),
                               entry.value("continent").toString()});
      }
    }
    app.session_running = app_->session_start().has_value();
    app.session_seconds = app_->total_session_seconds();
  }
  GamePageMapView map;
  map.has_route = has_route_;
  map.fs_available = fs_available_;
  map.can_apply_routes = can_apply_routes_;
  map.routes_empty = routes_.isEmpty();
  map.server_unavailable = server_unavailable_;
  map.proxy_running = environment_.is_proxy_running();
  // The whole new state is in place before the first signal, so a receiver that reads another
  // derived property does not see a mix of old and new. The comparisons below use the local
  // copies, which a nested refresh cannot alter.
  const GamePageState next = derive(app, map, GamePageSettings{continent_set_, continents_});
  const GamePageState previous = std::exchange(state_, next);
  // Signalled with the state as it stands: a receiver may already have changed it again.
  if (previous.show_empty_state != next.show_empty_state) {
    emit showEmptyStateChanged(state_.show_empty_state);
  }
  if (previous.diagram_visible != next.diagram_visible) {
    emit diagramVisibleChanged(state_.diagram_visible);
  }
  if (previous.enable_apply_routes != next.enable_apply_routes) {
    emit enableApplyRoutesChanged(state_.enable_apply_routes);
  }
  if (previous.route_text != next.route_text) emit routeTextChanged(state_.route_text);
  if (previous.route_region != next.route_region) emit routeRegionChanged(state_.route_region);
  if (previous.app_session_time != next.app_session_time) {
    emit appSessionTimeChanged(state_.app_session_time);
  }
}

// The order matters: refresh_state reads the lists and the routes, so it comes after they are
// rebuilt.
void GamePageController::reloadCurrentApp() {
  if (!app_) return;
  build_fs_list();
  rebuild_routes();
  refresh_state();
}

// --- IPv6 availability test
// ---------------------------------------------------------------------------

void GamePageController::recheckIPv6Availability() { start_ipv6_test(); }

// Tries a TCP connection over IPv6 and ends in one of three ways: connected, error or timeout.
// Until then ipv6_reachable_ keeps its previous value. A non-null socket marks a test in progress,
// and a second request during it is dropped.
void GamePageController::start_ipv6_test() {
  if (ipv6_test_socket_) {
    log_debug("IPv6 test already in progress");
    return;
  }
  if (!ipv6_pings_enabled()) {
    ipv6_reachable_ = false;
    return;
  }
  QString host = QStringLiteral("ipv6.google.com");
  quint16 port = 80;
  // The host is chosen in rising precedence: the built-in default, the settings store, then the
  // environment if it names one. The port does not follow the environment's host; it stays the
  // stored one, or 80 without a store.
  if (DiskStorage* storage = environment_.storage()) {
    host = storage->routes.ipv6_test_host.value();
    port = static_cast<quint16>(storage->routes.ipv6_test_port.value());
  }
  if (const QString service = environment_.ipv6_test_host(); !service.isEmpty()) host = service;
  ipv6_test_socket_ = new QTcpSocket(this);
  ipv6_test_timer_ = new QTimer(this);
  // Each of the three handlers ends the test before it records the result, which stops the other
  // two from overwriting it.
  connect(ipv6_test_socket_, &QTcpSocket::connected, this, [this] {
    log_debug("Test IPv6 socket connected");
    end_ipv6_test();
    ipv6_reachable_ = true;
  });
  connect(
      ipv6_test_socket_, &QTcpSocket::errorOccurred, this,
      [this](QAbstractSocket::SocketError error) {
        log_debug_format(make_log_format("Test IPv6 socket error: %1%") % static_cast<int>(error));
        end_ipv6_test();
        ipv6_reachable_ = false;
      });
  connect(ipv6_test_timer_, &QTimer::timeout, this, [this] {
    log_debug("Test IPv6 socket timed out");
    end_ipv6_test();
    ipv6_reachable_ = false;
  });
  log_debug("Start IPv6 test");
  ipv6_test_timer_->start(kIpv6TestTimeout);
  // Comes last, so that whatever the attempt signals finds the handlers connected and the timer
  // running. Restricting it to IPv6 matters: a connection made over IPv4 would prove nothing.
  ipv6_test_socket_->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::IPv6Protocol);
}

// Can be called with no test under way. The socket is disconnected first, so that nothing it still
// emits reaches this object. Both objects go through deleteLater because this runs inside a signal
// of one of them, where deleting at once would destroy the sender. The null pointers allow the
// next test.
void GamePageController::end_ipv6_test() {
  if (ipv6_test_socket_) {
    ipv6_test_socket_->disconnect(this);
    ipv6_test_socket_->deleteLater();
    ipv6_test_socket_ = nullptr;
  }
  if (ipv6_test_timer_) {
    ipv6_test_timer_->stop();
    ipv6_test_timer_->deleteLater();
    ipv6_test_timer_ = nullptr;
  }
}

// --- community servers ping
// ---------------------------------------------------------------------------

void GamePageController::updateCommunityServersPing() {
  if (!app_) return;
  // A QPointer turns null by itself once the ping object is destroyed, so nothing has to clear it.
  // As deleteLater postpones that to the event loop, the ping still counts as in progress while
  // communityServersPingDone is being emitted.
  if (community_servers_ping_) {
    log_debug("[GamePage] Community servers ping already in progress");
    return;
  }
  if (app_->community_servers().empty()) {
    log_debug("[GamePage] No community servers available");
    return;
  }
  IcmpEcho* echo = environment_.icmp_echo();
  if (!echo) {
    log_error("[GamePage] No ICMP echo to ping community servers with");
    return;
  }
  log_debug("[GamePage] Start community servers ping");
  auto* ping = new CommunityServersPing(*echo, app_context_);
  community_servers_ping_ = ping;
  for (const auto& server : app_->community_servers()) ping->addServer(server);
  // With app_context_ as the receiver, the connection ends when that object is destroyed, and
  // later results no longer reach the page's list.
  connect(ping, &CommunityServersPing::serverPinged, app_context_,
          [this](std::shared_ptr<CommunityServer> server, int rtt) {
            on_community_server_pinged(server->id.value(), rtt);
          });
  connect(ping, &CommunityServersPing::allServersPinged, this, [this, ping] {
    log_debug("[GamePage] Community servers ping done");
    ping->deleteLater();
    emit communityServersPingDone();
  });
  ping->start();
}

// Stores a round-trip time in the page's list and signals it. If entry 2 has id 7, a call with (7,
// 42) sets its "ping" to 42, emits the whole list and then the single update. An id that is not
// listed gives only the single update.
void GamePageController::on_community_server_pinged(int server_id, int rtt) {
  for (int i = 0; i < community_servers_.size(); ++i) {
    // JSON values are copies, so the changed entry has to be put back with replace to take effect.
    // The loop stops at the first entry with the id.
    QJsonObject entry = community_servers_.at(i).toObject();
    if (entry.value("id").toInt(0) != server_id) continue;
    entry.insert("ping", rtt);
    community_servers_.replace(i, entry);
    emit communityServersChanged(community_servers_);
    break;
  }
  emit communityServerPingUpdated(server_id, rtt);
}
