#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <boost/asio/ip/address.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/apps/app_rules.h"
#include "client/apps/community_server.h"
#include "client/apps/discovered_app.h"
#include "client/apps/region.h"
#include "client/apps/session_summary.h"
#include "client/netbase/domain_name_registry.h"
#include "client/netbase/udp_packet_filter.h"
#include "client/netmap/initial_data.h"
#include "client/netmap/optimized_ping_params.h"
#include "client/netmap/route.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/ids.h"

class AppEnvironment;
class GameRedirector;
namespace libvelquor {
class App;
struct BackgroundPingSmartOptimizationFilter;
}  // namespace libvelquor

// How an app's final server is chosen.
enum class RouteSelectionMethod : int {
  none = 0,
  automatic = 1,
  static_fs = 2,
  community_server = 3
};

// The final-server choice of an app, published whole: a reader on another thread gets one
// consistent choice.
struct FsChoice {
  bool dynamic = false;
  uint8_t continent = 0;                          // dynamic by continent; 0 none
  std::optional<libvelquor::RegionID> region_id;  // dynamic by region
  std::optional<libvelquor::FinalServerID> static_fs;
  std::shared_ptr<CommunityServer> community_server;
};

// One game or application the program can route: the service's description, the parsed rules and
// what they give, the user's choices (signalled on every change, stored by the registry), and the
// session state. Lives on the GUI thread; the members other threads read are atomics or published
// snapshots.
class App : public QObject, public UdpPacketFilter {
  Q_OBJECT

 public:
  App(const AppDescriptor& descriptor, std::shared_ptr<const DatacenterTable> datacenters,
      std::optional<AppRules> rules, AppEnvironment& environment, QObject* parent = nullptr);
  ~App() override;

  // --- description ----------------------------------------------------------------------------
  libvelquor::AppID id() const { return id_; }
  // The key of the app's stored rows; its id unless the registry keys it apart (tool apps).
  libvelquor::AppID storage_id() const { return storage_id_; }
  void set_storage_id(libvelquor::AppID id) { storage_id_ = id; }
  const QString& name() const { return name_; }
  const QString& tags() const { return tags_; }
  const QString& category() const { return category_; }
  const std::shared_ptr<libvelquor::App>& library_app() const { return library_app_; }
  bool is_game() const { return library_flags_.game; }
  bool uses_tcp() const { return library_flags_.tcp; }
  bool uses_udp() const { return library_flags_.udp; }
  // The game has datacenters of its own or a region with datacenters.
  bool library_has_datacenters() const { return library_flags_.has_datacenters; }
  const std::vector<libvelquor::FinalServerID>& allowed_fs_ids() const { return allowed_fs_ids_; }
  bool has_ipv6_fs() const { return has_ipv6_fs_.load(); }
  const std::vector<std::shared_ptr<Datacenter>>& datacenters() const { return datacenters_; }
  const std::vector<std::shared_ptr<Region>>& regions() const { return regions_; }
  const std::vector<std::shared_ptr<Region>>& ping_regions() const { return ping_regions_; }
  const std::vector<std::shared_ptr<CommunityServer>>& community_servers() const {
    return community_servers_;
  }
  uint32_t created_at() const { return created_at_; }
  // The address of the catalogue's icon of the app; empty when the catalogue gives none.
  QString icon_url() const;
  bool has_regions() const { return has_regions_; }
  bool semi_automatic_continent() const { return semi_automatic_continent_; }
  bool semi_automatic_region() const { return semi_automatic_region_; }
  bool measure_quality() const { return measure_quality_; }
  const std::vector<QualityPortRule>& quality_ports() const { return quality_ports_; }
  bool has_game_ping() const;

  // The best final server and its ping from the last boosted-ping measurement; GUI thread.
  const std::optional<libvelquor::FinalServerID>& boosted_fs() const { return boosted_fs_; }
  int32_t boosted_ping() const { return boosted_ping_; }
  void set_boosted(std::optional<libvelquor::FinalServerID> fs, int32_t ping) {
    boosted_fs_ = fs;
    boosted_ping_ = ping;
  }

  bool is_installed() const { return installed_game_.has_value(); }
  const std::optional<scanner_helper::DiscoveredApp>& installed_game() const {
    return installed_game_;
  }
  void set_installed_game(std::optional<scanner_helper::DiscoveredApp> game) {
    installed_game_ = std::move(game);
  }

  // --- rules and what they give ---------------------------------------------------------------
  const ProxyRuleList& proxy_rules() const { return proxy_rules_; }
  const std::set<std::string>& process_patterns() const { return process_patterns_; }
  const std::vector<DnsRedirection>& dns_redirections() const { return dns_redirections_; }
  bool has_log_conn_rules() const { return (rule_flags_ & kLogConnRules) != 0; }
  bool has_log_err_rules() const { return (rule_flags_ & kLogErrRules) != 0; }
  bool has_udp_proxify_rules() const { return (rule_flags_ & kUdpProxifyRules) != 0; }
  const DefaultRuleSettings* default_rule() const { return default_rule_.get(); }
  // The addresses sniffed for a domain name the rules name; empty when the app does not track it.
  std::shared_ptr<domain_name_server::SniffedRecord> find_tracked_domain(
      const std::string& name) const;
  const std::unordered_map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>>&
  tracked_domain_names() const {
    return tracked_domain_names_;
  }

  // Takes a community server of the catalogue: its patterns, domain names, final servers and
  // datacenters join the app's.
  void add_community_server(const std::shared_ptr<CommunityServer>& server, const AppRules& rules,
                            const DatacenterTable* datacenters);
  // One game redirector per "cdn" redirect rule, started while the app is enabled.
  void create_game_redirectors(const std::shared_ptr<DomainNameRegistry>& domain_names);
  const std::vector<std::shared_ptr<GameRedirector>>& game_redirectors() const {
    return game_redirectors_;
  }
  bool has_game_redirectors() const { return !game_redirectors_.empty(); }

  // --- persisted free-form properties ---------------------------------------------------------
  bool download_from_velquor_cdn() const;
  void set_download_from_velquor_cdn(bool value);
  // Sets the dynamic property and, with `save`, stores it through the registry of the login.
  void set_persistent_property(const char* name, const QVariant& value, bool save);
  bool enable_overlay() const { return enable_overlay_.load(); }
  void set_enable_overlay(bool value);

  // --- final-server choice --------------------------------------------------------------------
  // The whole choice as one snapshot; safe from any thread.
  std::shared_ptr<const FsChoice> fs_choice() const { return fs_choice_.load(); }
  RouteSelectionMethod route_selection_method() const;
  bool is_fs_defined() const;
  bool uses_dynamic_fs() const { return fs_choice()->dynamic; }
  bool uses_dynamic_fs_region() const;
  // The same answers from one snapshot of the choice (fs_choice()), for a reader that derives
  // several of them and must not mix a choice changed in between.
  bool uses_dynamic_fs_region(const FsChoice& choice) const;
  uint8_t fs_continent() const { return fs_choice()->continent; }
  std::optional<libvelquor::RegionID> fs_region_id() const { return fs_choice()->region_id; }
  std::optional<libvelquor::FinalServerID> static_fs_id() const { return fs_choice()->static_fs; }
  std::shared_ptr<CommunityServer> community_server() const {
    return fs_choice()->community_server;
  }
  RouteTarget route_target_id() const;
  RouteTarget route_target_id(const FsChoice& choice) const;
  void switch_to_static_fs(libvelquor::FinalServerID id);
  void switch_to_dynamic_fs_continent(uint8_t continent);
  void switch_to_dynamic_fs_region(const Region& region);
  bool set_region(libvelquor::RegionID id);
  bool select_community_server(libvelquor::CommunityServerID id);
  void clear_fs_selection();
  std::shared_ptr<Region> find_region(std::optional<libvelquor::RegionID> id) const;
  void set_allowed_fs(std::vector<libvelquor::FinalServerID> ids);

  libvelquor::Continents selected_fs_continents() const;
  libvelquor::Continents fs_continents(uint8_t filter) const;
  std::optional<uint8_t> optimized_ping_continent(std::optional<uint8_t> requested) const;

  bool has_available_servers() const;
  // Whether the fixed final server of the choice has no usable route. Never waits for the
  // routing library: the route question runs on a pool thread, and this answers from the last
  // answer for the current choice (false while none has come yet; a question is then asked, as it
  // is when the answer is older than kRouteCheckMaxAge). A server the map does not know is
  // unavailable at once; a dynamic choice, a missing map or a continent not analysed yet is not,
  // nor is a server whose continent a ping run is measuring: it is asked about when the run ends.
  // An answer counts only for the pings it was computed from: one that comes after a ping run
  // ended, or while a run measures the server's continent, is dropped and the question asked again.
  // selected_fs_unavailable_changed reports each new answer that differs from the last.
  bool is_selected_fs_unavailable() const;
  // The same question answered fresh: `done` runs on the GUI thread with the answer of a route
  // question about the pings at hand (at once where no question is needed; after the run where a
  // ping run measures the server's continent), unless the app has gone.
  void check_selected_fs_unavailable(std::function<void(bool unavailable)> done);
  static constexpr std::chrono::seconds kRouteCheckMaxAge{5};

  // --- route counts and preferences -----------------------------------------------------------
  uint8_t tcp_routes_for_tcp_connection() const { return tcp_routes_for_tcp_.load(); }
  uint8_t udp_routes_for_tcp_connection() const { return udp_routes_for_tcp_.load(); }
  uint8_t tcp_routes_for_udp_connection() const { return tcp_routes_for_udp_.load(); }
  uint8_t udp_routes_for_udp_connection() const { return udp_routes_for_udp_.load(); }
  static bool route_counts_valid(int tcp, int udp);
  bool set_routes_for_tcp_connection(int tcp, int udp);
  bool set_routes_for_udp_connection(int tcp, int udp);
  int max_routes_per_connection() const;
  // The TCP and UDP routes a new connection of `protocol` gets: the matched rule's own bridge
  // counts when it names any, else the app's counts for that kind of connection.
  std::pair<uint8_t, uint8_t> routes_for_protocol(uint8_t protocol, const ProxyRule& rule) const;
  void apply_default_rule_routes(const DefaultRuleSettings& settings);

  bool prefer_local_bridges() const { return prefer_local_bridges_.load(); }
  bool prefer_ipv6_routes() const { return prefer_ipv6_routes_.load(); }
  void set_prefer_local_bridges(bool value);
  void set_prefer_ipv6_routes(bool value);

  bool has_launcher() const { return has_launcher_; }
  bool proxify_launcher() const;
  bool default_proxify_launcher() const;
  void set_proxify_launcher(bool value);

  // Restores the app's defaults and clears its final-server choice (which disables it).
  virtual void reset();
  OptimizedPingParams route_preferences(std::optional<uint8_t> requested_continent) const;

  // Whether outbound traffic of the app to `address` is dropped outright. None for a plain app.
  virtual bool must_drop_outbound(const boost::asio::ip::address& address, uint8_t protocol) const;

  // --- enabling, sessions, statistics ---------------------------------------------------------
  bool is_enabled() const { return enabled_.load(); }
  bool enable();
  void disable();
  void connection_opened(libvelquor::CommunityServerID community_server);
  void connection_closed();
  int active_connections() const { return active_connections_; }
  bool start_session(libvelquor::CommunityServerID community_server);
  void pause_session();
  void stop_session();
  int64_t total_session_seconds() const;
  std::optional<std::chrono::steady_clock::time_point> session_start() const;
  bool session_active() const { return session_active_; }
  const std::optional<SessionSummary>& last_session_summary() const {
    return last_session_summary_;
  }
  // Folds one connection's figures into the running session's statistics.
  void add_connection_stats(const RttSummary& figures, std::optional<QString> connection_id);
  // Whether connections of the app on `protocol` (2 TCP, 4 UDP) and `port` are quality-measured.
  bool matches_quality_ports(int protocol, uint16_t port) const;

  AppEnvironment& environment() const { return environment_; }

 signals:
  void enabled();
  void disabled();
  void tcp_routes_for_tcp_connection_changed(int number);
  void udp_routes_for_tcp_connection_changed(int number);
  void tcp_routes_for_udp_connection_changed(int number);
  void udp_routes_for_udp_connection_changed(int number);
  void icmp_bridges_number_changed(int number);
  void proxify_launcher_changed(bool is_enabled);
  void prefer_local_bridges_changed(bool is_preferred);
  void prefer_ipv6_routes_changed(bool is_preferred);
  void switched_to_static_fs(libvelquor::FinalServerID fs_id);
  void switched_to_dynamic_fs_continent(uint8_t continent_or_null);
  void switched_to_dynamic_fs_region(const Region& region);
  void changed_community_server(libvelquor::CommunityServerID cs_id, const std::string& cs_name);
  void route_selection_method_changed(RouteSelectionMethod method);
  void reset_done();
  void enable_overlay_changed(bool is_enabled);
  void new_property_from_disk_created(const QString& name, const QVariant& value);
  void session_started(std::chrono::steady_clock::time_point start_time,
                       libvelquor::CommunityServerID cs_id);
  void session_stopped();
  // A route question about the fixed final server answered differently from the last one.
  void selected_fs_unavailable_changed(bool unavailable);

 private slots:
  void update_background_ping_registration();

 private:
  static constexpr uint8_t kConstructing = 1;
  static constexpr uint8_t kLogConnRules = 2;
  static constexpr uint8_t kLogErrRules = 4;
  static constexpr uint8_t kUdpProxifyRules = 8;

  struct BackgroundPingRegistration {
    std::shared_ptr<libvelquor::BackgroundPingSmartOptimizationFilter> filter;
    libvelquor::Continents continents{};
  };

  // What a route question about the fixed final server asks; answers are kept per question.
  struct RouteCheckKey {
    std::weak_ptr<const NetworkMapView> map;
    const NetworkMapView* map_address = nullptr;
    libvelquor::FinalServerID fs;
    bool prefer_local = false;
    bool prefer_ipv6 = false;
    uint64_t limit = 0;
    RouteTarget target;
    // The ping runs ended when it was asked: an answer from before the last one is out of date.
    uint64_t measurements = 0;
    bool same_question(const RouteCheckKey& other) const;
  };
  struct RouteCheck {
    RouteCheckKey key;
    bool unavailable = false;
    std::chrono::steady_clock::time_point answered_at;
  };
  // The answer of the steps that need no library question, or the question to ask.
  struct SelectedFsState {
    std::optional<bool> decided;
    RouteCheckKey question;
    std::shared_ptr<const NetworkMapView> map;
    // A ping run measures the server's continent: the question waits for its end.
    bool measuring = false;
  };
  // is_selected_fs_unavailable's answer, and whether it is current: decided without a question,
  // or from an answer to the current question younger than kRouteCheckMaxAge.
  struct SelectedFsAnswer {
    bool unavailable = false;
    bool current = false;
  };
  SelectedFsState selected_fs_state() const;
  SelectedFsAnswer selected_fs_answer() const;
  void ask_route_question(const SelectedFsState& state,
                          std::function<void(bool unavailable)> done) const;
  void on_route_answer(const RouteCheckKey& key, std::optional<bool> unavailable,
                       std::function<void(bool unavailable)> done);
  void wait_for_measurement() const;
  void on_measurement_end();

  void take_rules(AppRules&& rules);
  void recompute_has_ipv6_fs();
  static FsChoice cleared_fs_choice();
  void reset_fs_selection();
  void publish(FsChoice choice);
  void withdraw_background_ping_registration();
  std::shared_ptr<const NetworkMapView> network_map() const;

  AppEnvironment& environment_;
  std::shared_ptr<libvelquor::App> library_app_;
  LibraryAppFlags library_flags_;
  libvelquor::AppID id_;
  libvelquor::AppID storage_id_;
  QString name_;
  QString tags_;
  QString category_;
  std::vector<libvelquor::FinalServerID> allowed_fs_ids_;
  std::atomic<bool> has_ipv6_fs_{false};
  std::optional<scanner_helper::DiscoveredApp> installed_game_;
  std::vector<std::shared_ptr<Datacenter>> datacenters_;
  std::vector<std::shared_ptr<GameRedirector>> game_redirectors_;
  std::vector<QMetaObject::Connection> redirector_connections_;
  ProxyRuleList proxy_rules_;
  std::set<std::string> process_patterns_;
  std::unordered_map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>>
      tracked_domain_names_;
  std::unique_ptr<DefaultRuleSettings> default_rule_;
  std::atomic<uint8_t> tcp_routes_for_tcp_{0};
  std::atomic<uint8_t> udp_routes_for_tcp_{0};
  std::atomic<uint8_t> tcp_routes_for_udp_{0};
  std::atomic<uint8_t> udp_routes_for_udp_{0};
  std::atomic<bool> prefer_local_bridges_{false};
  std::atomic<bool> prefer_ipv6_routes_{false};
  bool semi_automatic_continent_ = false;
  bool has_regions_ = false;
  bool semi_automatic_region_ = false;
  std::atomic<bool> enabled_{false};
  uint32_t created_at_ = 0;
  std::optional<libvelquor::FinalServerID> boosted_fs_;
  int32_t boosted_ping_ = 0;
  std::atomic<bool> enable_overlay_{false};
  bool has_pingable_datacenter_ = false;
  bool measure_quality_ = false;
  std::vector<QualityPortRule> quality_ports_;
  std::vector<std::shared_ptr<Region>> regions_;
  std::vector<std::shared_ptr<Region>> ping_regions_;
  std::vector<std::shared_ptr<CommunityServer>> community_servers_;
  std::atomic<std::shared_ptr<const FsChoice>> fs_choice_;
  std::optional<BackgroundPingRegistration> background_ping_registration_;
  std::chrono::steady_clock::time_point session_start_;
  bool session_running_ = false;
  int64_t session_total_seconds_ = 0;
  bool session_active_ = false;
  std::optional<SessionSummary> last_session_summary_;
  QTimer* session_stop_timer_;
  int active_connections_ = 0;
  uint8_t rule_flags_ = 0;
  std::vector<DnsRedirection> dns_redirections_;
  bool has_launcher_ = false;
  bool launcher_default_ = false;
  bool launcher_choice_ = false;
  bool launcher_follows_default_ = true;
  // Route answers about the fixed final server (GUI thread only; asked from const readers).
  mutable std::optional<RouteCheck> route_check_;
  mutable int route_questions_running_ = 0;
  // Asked for while a question was under way: asked again once it is answered.
  mutable bool route_question_wanted_ = false;
  // Waiting for the end of a ping run of the server's continent, with the fresh answers promised.
  mutable bool waiting_for_measurement_ = false;
  mutable std::vector<std::function<void(bool unavailable)>> answers_after_measurement_;
  // Enabled while the route answer for its choice was not known: an unavailable answer that
  // follows disables the app, as enable would have refused it.
  bool enabled_unchecked_ = false;
  // Counts the switches on and off: a switch-on's `enabled`, held until the DNS cache has been
  // flushed, is dropped when another switch came meanwhile.
  std::atomic<unsigned> enable_turn_{0};
  static constexpr const char* kDownloadProperty = "download_from_velquor_cdn";
  static constexpr bool kDownloadDefault = true;
};

Q_DECLARE_METATYPE(RouteSelectionMethod)
