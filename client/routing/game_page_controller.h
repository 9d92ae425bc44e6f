#pragma once

#include <QAbstractSocket>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <boost/container/flat_map.hpp>

#include "client/common/elapsed_duration.h"
#include "client/netmap/final_server.h"
#include "client/netmap/route.h"
#include "client/routing/community_servers_ping.h"
#include "client/routing/fs_selection_controller.h"
#include "client/routing/game_page_state.h"
#include "client/routing/network_map.h"
#include "client/routing/network_map_controller.h"
#include "libvelquor/api/types.h"
#include "libvelquor/network_map/ids.h"

class App;
class NetworkMap;
class Overwatch;
class QTcpSocket;
class QTimer;
class RoutingEnvironment;
struct CommunityServer;
struct FsChoice;
struct Region;

// A region of a game as the page's JSON lists show it: "id" (0 without one), "name", "continent".
QJsonObject region_to_json(const Region& region);

// The program's half of a game's page: which game is shown, how its routes are to be chosen
// (automatically by continent or region, a fixed final server, or a community server), the route
// counts and preferences the user edits, the lists and texts the page shows, and the flags that
// say what the page may offer. GUI thread; the route ping thread and the custom-regions thread
// work on copies and hand their results back.
class GamePageController : public QObject {
  Q_OBJECT
  Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)
  Q_PROPERTY(bool appEnabled READ appEnabled NOTIFY appEnabledChanged)
  Q_PROPERTY(QString appSessionTime READ appSessionTime NOTIFY appSessionTimeChanged)
  Q_PROPERTY(QString fsName READ fsName NOTIFY fsNameChanged)
  Q_PROPERTY(QString fsContinent READ fsContinent NOTIFY fsContinentChanged)
  Q_PROPERTY(QString userLocation READ userLocation NOTIFY userLocationChanged)
  Q_PROPERTY(int lastEstimatedPing READ lastEstimatedPing NOTIFY lastEstimatedPingChanged)
  Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY hasRouteChanged)
  Q_PROPERTY(bool canApplyRoutes READ canApplyRoutes NOTIFY canApplyRoutesChanged)
  // An Apply waits for the routes of its choice: for the ping run that measures them where they
  // are not measured yet (or are being measured), then for the network map's answer. Until then
  // the game keeps what it had; routesApplyFinished tells the outcome.
  Q_PROPERTY(bool routesMeasuring READ routesMeasuring NOTIFY routesMeasuringChanged)
  // A re-optimization is under way: its ping run, then the question whether the network map has
  // a route to the game's server; routesOptimized or routesOptimizationFailed ends it.
  Q_PROPERTY(bool routesOptimizing READ routesOptimizing NOTIFY routesOptimizingChanged)
  Q_PROPERTY(bool downloadFromVelquorCDNisAvailable READ downloadFromVelquorCDNisAvailable NOTIFY
                 downloadFromVelquorCDNisAvailableChanged)
  Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE
                 setNetworkInterfaceListIndex NOTIFY networkInterfaceListIndexChanged)
  Q_PROPERTY(QJsonArray routes READ routes NOTIFY routesChanged)
  Q_PROPERTY(bool enableApplyRoutes READ enableApplyRoutes NOTIFY enableApplyRoutesChanged)
  Q_PROPERTY(bool diagramVisible READ diagramVisible NOTIFY diagramVisibleChanged)
  Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY showEmptyStateChanged)
  Q_PROPERTY(QString routeText READ routeText NOTIFY routeTextChanged)
  Q_PROPERTY(QString routeRegion READ routeRegion NOTIFY routeRegionChanged)
  Q_PROPERTY(bool continentSet READ continentSet WRITE setContinentSet RESET resetContinentSet
                 NOTIFY continentSetChanged)
  Q_PROPERTY(bool worldwideSelectionAvailable READ worldwideSelectionAvailable NOTIFY
                 worldwideSelectionAvailableChanged)
  Q_PROPERTY(bool continentSelectionAvailable READ continentSelectionAvailable NOTIFY
                 continentSelectionAvailableChanged)
  Q_PROPERTY(bool regionSelectionAvailable READ regionSelectionAvailable NOTIFY
                 regionSelectionAvailableChanged)
  Q_PROPERTY(bool ipv6RoutesAvailable READ ipv6RoutesAvailable NOTIFY ipv6RoutesAvailableChanged)
  Q_PROPERTY(bool proxifyLauncherAvailable READ proxifyLauncherAvailable NOTIFY
                 proxifyLauncherAvailableChanged)
  Q_PROPERTY(QString autoFsContinent READ autoFsContinent WRITE setAutoFsContinent RESET
                 resetAutoFsContinent NOTIFY autoFsContinentChanged)
  Q_PROPERTY(int autoFsRegion READ autoFsRegion NOTIFY autoFsRegionChanged)
  Q_PROPERTY(uint32_t communityServerId READ communityServerId WRITE setCommunityServerId RESET
                 resetCommunityServerId NOTIFY communityServerIdChanged)
  Q_PROPERTY(bool automaticFs READ automaticFs WRITE setAutomaticFs RESET resetAutomaticFs NOTIFY
                 automaticFsChanged)
  Q_PROPERTY(FsSelectionController* fsSelectionController READ fsSelectionController CONSTANT)
  Q_PROPERTY(bool fsAvailable READ fsAvailable NOTIFY fsAvailableChanged)
  Q_PROPERTY(bool serverUnavailable READ serverUnavailable NOTIFY serverUnavailableChanged)
  // Why no route to the server could be found, when the cause lies on this machine rather than
  // with the server; empty otherwise.
  Q_PROPERTY(QString serverUnavailableReason READ serverUnavailableReason NOTIFY
                 serverUnavailableReasonChanged)
  // Why no server of the shown game can be measured, when this machine keeps the pings from going
  // out; empty otherwise (the region and server lists show it).
  Q_PROPERTY(QString pingsBlockedReason READ pingsBlockedReason NOTIFY pingsBlockedReasonChanged)
  Q_PROPERTY(QJsonArray availableFsRegions READ availableFsRegions NOTIFY availableFsRegionsChanged)
  Q_PROPERTY(QJsonArray communityServers READ communityServers NOTIFY communityServersChanged)
  Q_PROPERTY(bool groupRegionsByContinent READ groupRegionsByContinent NOTIFY
                 groupRegionsByContinentChanged)
  Q_PROPERTY(bool preferIPv6Routes READ preferIPv6Routes WRITE setPreferIPv6Routes NOTIFY
                 preferIPv6RoutesChanged)
  Q_PROPERTY(bool preferLocalRoutes READ preferLocalRoutes WRITE setPreferLocalRoutes NOTIFY
                 preferLocalRoutesChanged)
  Q_PROPERTY(bool proxifyLauncher READ proxifyLauncher WRITE setProxifyLauncher NOTIFY
                 proxifyLauncherChanged)
  Q_PROPERTY(bool useSpecificGameServer READ useSpecificGameServer WRITE setUseSpecificGameServer
                 NOTIFY useSpecificGameServerChanged)
  Q_PROPERTY(QStringList gameServers READ gameServers NOTIFY gameServersChanged)
  Q_PROPERTY(int selectedGameServerIndex READ selectedGameServerIndex WRITE
                 setSelectedGameServerIndex NOTIFY selectedGameServerIndexChanged)
  Q_PROPERTY(bool downloadFromVelquorCDN READ downloadFromVelquorCDN WRITE setDownloadFromVelquorCDN
                 RESET resetDownloadFromVelquorCDN NOTIFY downloadFromVelquorCDNChanged)
  Q_PROPERTY(bool routesConfigurable READ routesConfigurable NOTIFY routesConfigurableChanged)
  Q_PROPERTY(bool supportsTcp READ supportsTcp NOTIFY supportsTcpChanged)
  Q_PROPERTY(int numTcpRoutesForTcp READ numTcpRoutesForTcp WRITE setNumTcpRoutesForTcp RESET
                 resetNumTcpRoutesForTcp NOTIFY numTcpRoutesForTcpChanged)
  Q_PROPERTY(int numUdpRoutesForTcp READ numUdpRoutesForTcp WRITE setNumUdpRoutesForTcp RESET
                 resetNumUdpRoutesForTcp NOTIFY numUdpRoutesForTcpChanged)
  Q_PROPERTY(int minTcpRoutesForTcp READ minTcpRoutesForTcp CONSTANT)
  Q_PROPERTY(int maxTcpRoutesForTcp READ maxTcpRoutesForTcp CONSTANT)
  Q_PROPERTY(int minUdpRoutesForTcp READ minUdpRoutesForTcp CONSTANT)
  Q_PROPERTY(int maxUdpRoutesForTcp READ maxUdpRoutesForTcp CONSTANT)
  Q_PROPERTY(bool supportsUdp READ supportsUdp NOTIFY supportsUdpChanged)
  Q_PROPERTY(int numTcpRoutesForUdp READ numTcpRoutesForUdp WRITE setNumTcpRoutesForUdp RESET
                 resetNumTcpRoutesForUdp NOTIFY numTcpRoutesForUdpChanged)
  Q_PROPERTY(int numUdpRoutesForUdp READ numUdpRoutesForUdp WRITE setNumUdpRoutesForUdp RESET
                 resetNumUdpRoutesForUdp NOTIFY numUdpRoutesForUdpChanged)
  Q_PROPERTY(int minTcpRoutesForUdp READ minTcpRoutesForUdp CONSTANT)
  Q_PROPERTY(int maxTcpRoutesForUdp READ maxTcpRoutesForUdp CONSTANT)
  Q_PROPERTY(int minUdpRoutesForUdp READ minUdpRoutesForUdp CONSTANT)
  Q_PROPERTY(int maxUdpRoutesForUdp READ maxUdpRoutesForUdp CONSTANT)
  Q_PROPERTY(bool supportsOverlay READ supportsOverlay NOTIFY supportsOverlayChanged)
  Q_PROPERTY(bool overlayEnabled READ overlayEnabled WRITE setOverlayEnabled RESET
                 resetOverlayEnabled NOTIFY overlayEnabledChanged)

 public:
  // The port a displayed or estimated route is asked for.
  static constexpr libvelquor::Port kDisplayPort{50000};
  // Requests closer together than this are answered without a new ping.
  static constexpr std::chrono::milliseconds kRoutesPingMinInterval{1000};
  static constexpr std::chrono::milliseconds kRoutesPingPeriod{3000};
  static constexpr std::chrono::milliseconds kIpv6TestTimeout{3000};

  // A route the page shows, with the interface it leaves from.
  struct DisplayedRoute {
    Route route;
    libvelquor::NetworkInterfaceID interface;
  };
  // A region of the shown game with its estimated ping.
  struct CustomRegion {
    std::shared_ptr<Region> region;
    std::optional<int> ping;
  };

  GamePageController(RoutingEnvironment& environment, NetworkMapController& network_map,
                     QObject* parent = nullptr);
  ~GamePageController() override;

  // --- properties -------------------------------------------------------------------------------
  int appId() const;
  bool appEnabled() const { return app_enabled_; }
  const QString& appSessionTime() const { return state_.app_session_time; }
  const QString& fsName() const { return fs_name_; }
  const QString& fsContinent() const { return fs_continent_; }
  const QString& userLocation() const { return user_location_; }
  int lastEstimatedPing() const { return last_estimated_ping_; }
  bool hasRoute() const { return has_route_; }
  bool canApplyRoutes() const { return can_apply_routes_; }
  bool routesMeasuring() const { return pending_apply_ != nullptr; }
  bool routesOptimizing() const { return optimizing_ != 0; }
  bool downloadFromVelquorCDNisAvailable() const { return cdn_download_available_; }
  int networkInterfaceListIndex() const { return network_interface_list_index_; }
  const QJsonArray& routes() const { return routes_; }
  bool enableApplyRoutes() const { return state_.enable_apply_routes; }
  bool diagramVisible() const { return state_.diagram_visible; }
  bool showEmptyState() const { return state_.show_empty_state; }
  const QString& routeText() const { return state_.route_text; }
  const QString& routeRegion() const { return state_.route_region; }
  bool continentSet() const { return continent_set_; }
  bool worldwideSelectionAvailable() const { return worldwide_selection_available_; }
  bool continentSelectionAvailable() const { return continent_selection_available_; }
  bool regionSelectionAvailable() const { return region_selection_available_; }
  bool ipv6RoutesAvailable() const { return ipv6_routes_available_; }
  bool proxifyLauncherAvailable() const { return proxify_launcher_available_; }
  QString autoFsContinent() const;
  int autoFsRegion() const;
  uint32_t communityServerId() const;
  bool automaticFs() const { return automatic_fs_; }
  FsSelectionController* fsSelectionController() const { return fs_selection_controller_; }
  bool fsAvailable() const { return fs_available_; }
  bool serverUnavailable() const { return server_unavailable_; }
  const QString& serverUnavailableReason() const { return server_unavailable_reason_; }
  const QString& pingsBlockedReason() const { return pings_blocked_reason_; }
  const QJsonArray& availableFsRegions() const { return available_fs_regions_; }
  const QJsonArray& communityServers() const { return community_servers_; }
  bool groupRegionsByContinent() const { return group_regions_by_continent_; }
  bool preferIPv6Routes() const { return prefer_ipv6_routes_; }
  bool preferLocalRoutes() const { return prefer_local_routes_; }
  bool proxifyLauncher() const { return proxify_launcher_; }
  bool useSpecificGameServer() const { return use_specific_game_server_; }
  const QStringList& gameServers() const { return game_servers_; }
  int selectedGameServerIndex() const { return selected_game_server_index_; }
  bool downloadFromVelquorCDN() const;
  bool routesConfigurable() const { return routes_configurable_; }
  bool supportsTcp() const { return supports_tcp_; }
  int numTcpRoutesForTcp() const;
  int numUdpRoutesForTcp() const;
  int minTcpRoutesForTcp() const { return 1; }
  int maxTcpRoutesForTcp() const { return 4; }
  int minUdpRoutesForTcp() const { return 0; }
  int maxUdpRoutesForTcp() const { return 3; }
  bool supportsUdp() const { return supports_udp_; }
  int numTcpRoutesForUdp() const;
  int numUdpRoutesForUdp() const;
  int minTcpRoutesForUdp() const { return 0; }
  int maxTcpRoutesForUdp() const { return 3; }
  int minUdpRoutesForUdp() const { return 1; }
  int maxUdpRoutesForUdp() const { return 4; }
  bool supportsOverlay() const { return supports_overlay_; }
  bool overlayEnabled() const;

  void setNetworkInterfaceListIndex(int value);
  void setPreferIPv6Routes(bool value);
  void setPreferLocalRoutes(bool value);
  void setProxifyLauncher(bool value);
  void setUseSpecificGameServer(bool value);
  void setSelectedGameServerIndex(int value);

  // --- invokables -------------------------------------------------------------------------------
  Q_INVOKABLE void loadMockedData() {}
  Q_INVOKABLE bool updateRoutesPing();
  // A routes ping is under way: its end comes as routesPingDone.
  Q_INVOKABLE bool routesPingRunning() const { return routes_pings_running_ > 0; }
  // Both answer why the change is not stored (the settings store refused its writes), empty
  // when it is: the change holds in this run either way.
  Q_INVOKABLE QString resetSettings();
  Q_INVOKABLE void setSelectedStaticFs(int fs_id, bool update_ping = false);
  Q_INVOKABLE void setSelectedAutoFsRegion(int region_id, bool update_ping = false);
  Q_INVOKABLE QString toggleApp(bool enabled);
  Q_INVOKABLE bool isContinentAvailable(const QString& regionCode) const;
  Q_INVOKABLE void recheckIPv6Availability();
  Q_INVOKABLE void optimizeRoutes();
  Q_INVOKABLE void updateCommunityServersPing();
  // False when the choice cannot be applied at all (the reason is logged; nothing changes). True
  // when it is under way: the game gets the choice and is routed only once the network map has a
  // route for it, and routesApplyFinished follows in either case.
  Q_INVOKABLE bool applyRoutes();
  // Why the last applyRoutes() answered false, in words for the user; empty after one it took.
  Q_INVOKABLE QString applyRoutesRefusal() const { return apply_refusal_; }
  // Ends the Apply that waits for its routes, as not applied; nothing when none waits.
  Q_INVOKABLE void cancelApplyRoutes();
  Q_INVOKABLE QJsonObject getAppInfoById(int app_id) const;
  Q_INVOKABLE void reloadCurrentApp();

  // --- what tests and the program read ----------------------------------------------------------
  App* app() const { return app_; }
  bool ipv6_reachable() const { return ipv6_reachable_; }
  bool ipv6_test_running() const { return ipv6_test_socket_ != nullptr; }
  const std::vector<DisplayedRoute>& displayed_routes() const { return displayed_routes_; }
  bool periodic_routes_ping_running() const { return routes_ping_timer_ != nullptr; }
  bool custom_regions_ping_running() const { return custom_regions_ping_running_.load(); }
  bool community_servers_ping_running() const { return community_servers_ping_ != nullptr; }
  // The `count` routes with the lowest estimates over all interfaces, best first. Any thread.
  static std::vector<DisplayedRoute> select_best_routes_across_interfaces(
      const NetworkMap& map, const RoutesByInterface& routes, libvelquor::FinalServerID fs,
      uint64_t count);
  // A region's estimated best ping for the game; empty when no final server of it gives one, and
  // when no datacenter of it gives a candidate. Any thread.
  static std::optional<int> estimate_region_ping(const NetworkMap* map,
                                                 const NetworkMap::AppRouteNeeds& app,
                                                 const Region& region);

 public slots:
  void setAppId(int id);
  void resetAppId();
  void setContinentSet(bool value);
  void resetContinentSet();
  void setAutoFsContinent(const QString& code);
  void resetAutoFsContinent();
  void setCommunityServerId(uint32_t id);
  void resetCommunityServerId();
  void setAutomaticFs(bool value);
  void resetAutomaticFs();
  void setDownloadFromVelquorCDN(bool value);
  void resetDownloadFromVelquorCDN();
  void setNumTcpRoutesForTcp(int value);
  void resetNumTcpRoutesForTcp();
  void setNumUdpRoutesForTcp(int value);
  void resetNumUdpRoutesForTcp();
  void setNumTcpRoutesForUdp(int value);
  void resetNumTcpRoutesForUdp();
  void setNumUdpRoutesForUdp(int value);
  void resetNumUdpRoutesForUdp();
  void setOverlayEnabled(bool value);
  void resetOverlayEnabled();

  // Wired by the program: the user logged out; the proxy started or stopped.
  void on_logged_out();
  void on_proxy_state_changed();

 signals:
  void appIdChanged(int value);
  void appEnabledChanged(bool value);
  void appSessionTimeChanged(QString value);
  void fsNameChanged(QString value);
  void fsContinentChanged(QString value);
  void userLocationChanged(QString value);
  void lastEstimatedPingChanged(int value);
  void hasRouteChanged(bool value);
  void canApplyRoutesChanged(bool value);
  void routesMeasuringChanged(bool value);
  void routesOptimizingChanged(bool value);
  // The end of an Apply that applyRoutes() took, once for each: `applied` when the game now has
  // the choice and is routed, unless `reason` says why games are not routed now (routing is
  // interrupted: the game keeps the choice and is routed once routing is back). Not applied: the
  // game, its stored choice and its routing are as they were, and `reason` says why (no route
  // was found, or the Apply was dropped: called off, or the game's routing or route choice
  // changed meanwhile); it may be empty.
  void routesApplyFinished(bool applied, QString reason);
  void downloadFromVelquorCDNisAvailableChanged(bool value);
  void enableApplyRoutesChanged(bool value);
  void diagramVisibleChanged(bool value);
  void showEmptyStateChanged(bool value);
  void routeTextChanged(QString value);
  void routeRegionChanged(QString value);
  void continentSetChanged(bool value);
  void worldwideSelectionAvailableChanged(bool value);
  void continentSelectionAvailableChanged(bool value);
  void regionSelectionAvailableChanged(bool value);
  void ipv6RoutesAvailableChanged(bool value);
  void proxifyLauncherAvailableChanged(bool value);
  void autoFsContinentChanged(QString value);
  void communityServerIdChanged(uint32_t value);
  void automaticFsChanged(bool value);
  void fsAvailableChanged(bool value);
  void serverUnavailableChanged(bool value);
  void serverUnavailableReasonChanged(QString value);
  void pingsBlockedReasonChanged(QString value);
  void availableFsRegionsChanged(QJsonArray value);
  void groupRegionsByContinentChanged(bool value);
  void downloadFromVelquorCDNChanged(bool value);
  void routesConfigurableChanged(bool value);
  void supportsTcpChanged(bool value);
  void numTcpRoutesForTcpChanged(int value);
  void numUdpRoutesForTcpChanged(int value);
  void supportsUdpChanged(bool value);
  void numTcpRoutesForUdpChanged(int value);
  void numUdpRoutesForUdpChanged(int value);
  void supportsOverlayChanged(bool value);
  void overlayEnabledChanged(bool value);
  void appReset(const App& app);
  void autoContinentalRoutesApplied(const App& app, VELQUOR_CONTINENT continent);
  void autoRegionalRoutesApplied(const App& app, const Region& region);
  void manualRoutesApplied(const App& app, std::shared_ptr<FinalServer> fs);
  void routesChanged(QJsonArray value);
  void autoFsRegionChanged(int value);
  void communityServersChanged(QJsonArray value);
  void preferIPv6RoutesChanged(bool value);
  void preferLocalRoutesChanged(bool value);
  void proxifyLauncherChanged(bool value);
  void useSpecificGameServerChanged(bool value);
  void gameServersChanged(QStringList value);
  void selectedGameServerIndexChanged(int value);
  void communityServerPingUpdated(int server_id, int rtt);
  void communityServersPingDone();
  void fsInfoLoaded();
  void networkInterfaceListIndexChanged(int value);
  // A routes ping run of the page has ended; `answered`: the servers answered it (the page says
  // the diagram is updated only then).
  // `failure` says why the ping did not answer, empty when it did.
  void routesPingDone(bool answered, const QString& failure);
  // The route details of a fixed final server have been worked out (tests and benchmarks).
  void routeDetailsUpdated();
  // A run started by optimizeRoutes() has completed: `found` tells whether the network map now
  // has a route to the game's server (the chosen one, else any the game may use). A run that
  // failed or could not start reports routesOptimizationFailed instead, with why in words for
  // the user.
  void routesOptimized(bool found);
  void routesOptimizationFailed(QString reason);

 private:
  struct RouteDetailsRequest;
  struct RouteDetails;

  // An Apply that waits for the routes of its choice, with the choice it gives the game.
  struct PendingApply {
    enum class Kind { community, region, continent, manual };
    uint64_t number = 0;
    Kind kind = Kind::manual;
    std::shared_ptr<CommunityServer> community;
    std::shared_ptr<Region> region;
    uint8_t continent = 0;
    std::shared_ptr<FinalServer> static_fs;
    // A ping run was asked for the choice's continents: after its end the map's answer counts,
    // whatever it measured.
    bool measurement_asked = false;
    // The measurement end it waits for; 0 while it waits for none.
    uint64_t wait = 0;
  };

  struct RouteCounts {
    int tcp_routes_for_tcp = 0;
    int udp_routes_for_tcp = 0;
    int tcp_routes_for_udp = 0;
    int udp_routes_for_udp = 0;
  };

  // Stores and signals a read-only property only when it changes.
  // The server's availability with the reason the page names.
  void set_server_unavailable(bool value);
  // Why no route could be measured when this system keeps the pings from going out: they are
  // ICMP echoes, which this process may not send. Empty when that is not the cause.
  QString pings_blocked_reason() const;
  template <typename T, typename Signal>
  void assign(T& member, const T& value, Signal signal) {
    if (member == value) return;
    member = value;
    emit(this->*signal)(member);
  }

  std::shared_ptr<NetworkMap> network_map() const;
  bool smart_optimization() const;
  int* tcp_view(bool tcp, bool first);

  // Derives the flags and texts from the rest of the state and signals those that changed.
  void refresh_state();

  // game selection and choices
  void load_app_routes();
  void on_network_map_completed();
  // The final servers a re-optimization judges: the chosen one, else any the game may use.
  std::vector<libvelquor::FinalServerID> optimization_candidates() const;
  // Ends the optimization numbered `number` (the newest only) with its outcome: found, not
  // found, or failed (empty).
  void finish_optimization(uint64_t number, std::optional<bool> found, const QString& failure = {});
  void refresh_pings_blocked_reason();
  // Returns the run's number (0: none started).
  uint64_t schedule_network_map_for_selected_fs(RoutesOptimizationReason reason);
  void on_run_completed(uint64_t run, bool success);
  void build_fs_list();
  void build_game_servers_list(Overwatch* game);
  void build_continents_table();

  // applying routes: the choice checked (null when it cannot be applied, said in the log), its
  // routes waited for, then given to the game
  std::unique_ptr<PendingApply> automatic_apply();
  std::unique_ptr<PendingApply> manual_apply();
  std::vector<libvelquor::FinalServerID> apply_candidates(const PendingApply& apply) const;
  void decide_pending_apply();
  void ask_pending_apply_route();
  // Asks off the GUI thread whether the game's view of the network map has a route to any of
  // `candidates` for `target` (each library question waits for a round trip to the library's
  // thread); `answer` gets it on the GUI thread, unless the page has gone by then.
  void ask_route_found(std::vector<libvelquor::FinalServerID> candidates, RouteTarget target,
                       std::function<void(bool found)> answer);
  void on_pending_apply_answer(uint64_t number, bool has_route);
  // False, with why in `refusal`, where the game refused the choice: the game and the page then
  // have what they had before.
  bool commit_apply(const PendingApply& apply, QString& refusal);
  void restore_choice(const FsChoice& before);
  // Drops the Apply that waits for its routes, which ends as not applied for `why`.
  void cancel_pending_apply(const QString& why);
  void drop_community_server();
  // Whether the game took its choice (App::enable's answer).
  bool enable_current_app();
  void apply_overwatch_settings();
  bool apply_route_counts();
  void set_route_count(int RouteCounts::*count, bool tcp_connection, int value,
                       void (GamePageController::*signal)(int));

  // route details and estimates
  int total_route_count() const;
  void show_automatic_route_placeholders();
  // False when no request was made (no map, game or fixed server).
  bool update_route_details(bool query_routes);
  static RouteDetails compute_route_details(const RouteDetailsRequest& request);
  void apply_route_details(uint64_t generation, const RouteDetails& details);
  void rebuild_routes();
  void update_latency();
  void refresh_route_details(bool update_ping);

  // ping updates
  void start_periodic_routes_ping_update();
  void stop_periodic_routes_ping_update();
  void start_custom_regions_pings_update(bool start);
  void stop_custom_regions_pings_update();
  void on_custom_regions_pings_updated(std::vector<CustomRegion> results);
  void publish_custom_regions();
  void measure_unanalysed_continents();

  // IPv6 test and community servers ping
  void start_ipv6_test();
  void end_ipv6_test();
  void on_community_server_pinged(int server_id, int rtt);

  RoutingEnvironment& environment_;
  NetworkMapController& network_map_controller_;

  bool app_enabled_ = false;
  QString fs_name_;
  QString fs_continent_;
  QString user_location_;
  int last_estimated_ping_ = 0;
  bool has_route_ = false;
  bool can_apply_routes_ = false;
  bool cdn_download_available_ = false;
  GamePageState state_;
  bool worldwide_selection_available_ = false;
  bool continent_selection_available_ = false;
  bool region_selection_available_ = false;
  bool ipv6_routes_available_ = false;
  bool proxify_launcher_available_ = false;
  bool fs_available_ = false;
  bool server_unavailable_ = false;
  QString server_unavailable_reason_;
  QString pings_blocked_reason_;
  QJsonArray available_fs_regions_;
  bool group_regions_by_continent_ = false;
  bool routes_configurable_ = false;
  bool supports_tcp_ = false;
  bool supports_udp_ = false;
  bool supports_overlay_ = false;
  std::optional<RouteCounts> route_counts_;
  bool prefer_ipv6_routes_ = false;
  bool prefer_local_routes_ = false;
  bool proxify_launcher_ = false;
  bool use_specific_game_server_ = false;
  bool ipv6_reachable_ = false;
  QTcpSocket* ipv6_test_socket_ = nullptr;
  QTimer* ipv6_test_timer_ = nullptr;
  bool loading_app_ = false;
  bool automatic_fs_ = true;
  std::vector<GamePageSettings::Continent> continents_;
  bool continent_set_ = false;
  App* app_ = nullptr;
  QTimer* routes_ping_timer_ = nullptr;
  QTimer* session_timer_;
  QObject* app_context_ = nullptr;
  FsSelectionController* fs_selection_controller_;
  int network_interface_list_index_ = 0;
  QJsonArray routes_;
  QJsonArray community_servers_;
  std::shared_ptr<FinalServer> static_fs_;
  uint8_t auto_fs_continent_ = 0;
  std::optional<libvelquor::RegionID> auto_fs_region_;
  std::shared_ptr<CommunityServer> community_server_;
  std::optional<std::chrono::steady_clock::time_point> last_routes_ping_update_;
  int routes_pings_running_ = 0;
  QStringList game_servers_;
  int selected_game_server_index_ = 0;
  QPointer<CommunityServersPing> community_servers_ping_;
  std::atomic<bool> custom_regions_ping_running_{false};
  // The custom regions' run under way goes on while this holds; it is never waited for.
  std::shared_ptr<std::atomic<bool>> custom_regions_going_;
  std::vector<CustomRegion> custom_regions_;
  RoutesByInterface route_query_result_;
  std::vector<DisplayedRoute> displayed_routes_;
  // Raised by every route-details request; an answer of an older one is dropped.
  uint64_t route_details_generation_ = 0;
  // A request with a new route query has not been answered yet: a later request without one
  // asks again, or the query's answer would be lost with the superseded request.
  bool route_query_pending_ = false;
  // A routes ping update waits for the answer of the newest route-details request: it pings
  // the routes that answer shows, not those shown before the choice that asked for it.
  bool ping_after_route_details_ = false;
  // The run optimizeRoutes() started whose completion has not been reported yet; 0: none.
  uint64_t optimization_run_ = 0;
  // The number of the optimization under way (its run or its route question); 0: none.
  uint64_t optimizing_ = 0;
  uint64_t optimizations_ = 0;
  std::unique_ptr<PendingApply> pending_apply_;
  QString apply_refusal_;
  uint64_t applies_ = 0;
  uint64_t apply_waits_ = 0;
};
