#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "client/account/login_controller.h"
#include "client/app/app_status.h"
#include "client/app/client_session.h"
#include "client/apps/app_environment.h"
#include "client/capture/divert_driver.h"
#include "client/capture/proxy_error_code.h"
#include "client/capture/routing_event.h"
#include "client/common/background_stops.h"
#include "client/common/service_hooks.h"
#include "client/common/window_waits.h"
#include "client/dns/dns_cache_flushes.h"
#include "client/dns/dns_providers.h"
#include "client/host/bridge_socket_table.h"
#include "client/host/library_command_line.h"
#include "client/http/http_context.h"
#include "client/platform/process_memory.h"

class Account;
class App;
class AlertsReceiver;
class AppUpdater;
class AppsRegistry;
class CommunityServersModel;
class BlurInterface;
class ClientBase;
class Connection;
class CustomNetworkAccessManager;
class DialogCallback;
class DiskStorage;
class DnsOverride;
class DomainNameRegistry;
class DomainNameServer;
class ErrorInterface;
class FastKeys;
class EventService;
class LibraryNotices;
class LocalServer;
class NetworkEnvironment;
class NetworkMap;
class NetworkMapController;
class PingRuleMonitor;
class QualityEnvironment;
class Proxy;
class PublishedCatalogue;
class RecentApps;
class RemoteBanners;
class RemoteSurveys;
class Tallyport;
class RemoteConfig;
class ShaperEnvironment;
class TrafficShaper;
class WinpkFilterThread;
class ZombieConnCloser;
class GamePageNetworkInterfacesModel;
class IconCache;
class LastSessionData;
class NetworkInterfacesModel;
class PingMonitor;
struct AppDescriptor;
struct AppUpdaterResponse;
struct AppsData;
struct InitialData;
struct PingRule;
struct Platform;
namespace libvelquor {
class API;
class BridgePoolSocket;
}  // namespace libvelquor

// What the core takes from the command line, and the time units that tests shorten.
struct CoreOptions {
  LibraryCommandLine library;
  // "portalapi": host[:port] of the portal API; empty: the built-in default.
  QString portalapi;
  bool debug_report = false;
  bool debug_banners = false;
  bool enable_ping_monitoring = false;
  bool dont_ignore_19216800 = false;
  // "verify-proxy-rules-from-ws": the rules the service sends are checked, their errors shown.
  bool verify_rules_from_ws = false;
  // "proxify-tools": the final server's name the tool apps are routed through; empty: none.
  QString proxify_tools;
  // One second of a connection's report lifetime.
  std::chrono::milliseconds report_second{1000};
  // From the library's report that a connection closed to its removal from the list.
  std::chrono::milliseconds closed_delay{1000};
  // The period of the check for engaged app sessions.
  std::chrono::milliseconds engaged_interval{30000};
  // The period of the logout request after an expired authentication.
  std::chrono::milliseconds authentication_expired_interval{10000};
  // How long a close waits for the session's event reports still on their way: once, however
  // long the sends themselves take.
  std::chrono::milliseconds event_send_wait{5000};
  // How long the program's end waits for the proxy to report its stop: past it the program ends
  // all the same, the proxy going with the core.
  std::chrono::milliseconds quit_proxy_stop_wait{1000};
  // How long the program's end waits for the user's own key repeat to be back (the desktop's
  // tools run for it) before it calls off what it waits for; counted in the proxy's wait above.
  std::chrono::milliseconds quit_keyboard_wait{300};
  // Ends the event loop once a close has taken everything down.
  std::function<void()> quit;
  // Brings the main window in front of other windows (after a step in the browser).
  std::function<void()> bring_to_front;
  // Tests: runs first inside the apps-data task; an exception ends the task as a failure.
  std::function<void()> apps_data_probe;
  // Absolute path of the helper that marks a pending restart of the system.
  QString reboot_marker_program;
  // Absolute path of the script runner the service's alert programs run in.
  QString alert_script_runner;
  // The domain-name tracker's resolver of names; the system's resolver when empty.
  std::function<std::optional<std::string>(const std::string& name)> dns_resolver;
  // The DNS providers the DNS optimizer ranks and switches to (the command line's resolvers);
  // the built-in table when empty.
  std::vector<DnsProvider> dns_providers;
  // The pass interval of the zombie-connection closer; its own default when zero.
  std::chrono::milliseconds zombie_pass_interval{0};
  // "eventservice": host[:port] of the analytics API; empty: the built-in host.
  QString eventservice;
  // host[:port] of the event API the session's connection and ping reports go to; empty: the
  // built-in host (the command line's "eventservice" wins over both).
  QString event_api;
  // The start-up update check: the folder for downloaded installers and the key they are
  // signed with (empty: the built-in key).
  QString update_folder;
  QByteArray update_key;
  // The credentials IV that the deployment's bridges share (a setting of the deployment, not
  // built in); every host the core makes gets it. Without it no bridge pool can be set up.
  std::optional<std::array<std::uint8_t, 16>> bridge_credentials_iv;
  // Where no user interface runs (the core's own tests): a login's success starts the network
  // map at once. In the program the login screens start it, after a password change when the
  // account must make one first.
  bool start_network_map_at_login = false;
  // The hooks above, for the check of the one who makes the core; without `quit` the event loop
  // is told to quit.
  ServiceHooks hooks() const {
    return {optional_hook("quit"),
            {"bring_to_front", bool(bring_to_front)},
            optional_hook("apps_data_probe"),
            optional_hook("dns_resolver")};
  }
};

// The program's services that the core uses and does not own.
struct CoreServices {
  DiskStorage& storage;
  Platform& platform;
  ErrorInterface& errors;
  BlurInterface* blur = nullptr;
  // The program's network-map controller (the core's maps read its analysed continents, the
  // interfaces ask it for route pings); null without one.
  NetworkMapController* network_map = nullptr;
  // Where the login's session lives (the context's); null: the core keeps its own.
  SessionHolder* sessions = nullptr;
};

// The client core: owns the per-login services (the routing-library host, the client network
// map, the apps registry, the proxy, the traffic shaper, the event service and the remote
// configuration), keeps the program's status, the live connections and the bridge-socket
// table, and runs the sequences that bring them up and down: start, login, network map, apps,
// proxy start and stop, logout with its automatic restart, close. GUI thread, except where a
// member says otherwise.
class ClientCore : public QObject, public AppEnvironment, public HttpContext, public LoginCore {
  Q_OBJECT

 public:
  ClientCore(CoreOptions options, CoreServices services, QObject* parent = nullptr);
  ~ClientCore() override;

  // --- start-up -------------------------------------------------------------------------------
  // The two first steps one of which the program schedules once: the update check, which starts
  // the core when no update is offered (or an offered one is abandoned), or the start at once.
  void check_updates_then_start();
  void start_without_update_check();

  // --- start and stop -------------------------------------------------------------------------
  // Creates the routing-library host and applies the stored routing settings to the library.
  // False (logged, `startFailed` emitted) when the host cannot be initialized: the core stays
  // stopped and a later start may try again.
  bool start(bool first);
  void onLoggedIn(const QString& authenticationSessionId);
  bool startNetworkMap(std::shared_ptr<InitialData> data);
  void onInitialNetworkMapDone();
  // Disables the enabled apps whose fixed final server has no usable route; each app is judged
  // when the answer to its route question comes back (on the GUI thread, later).
  void disableAppsWithUnavailableFs();
  // True when the proxy runs, or its start goes on: where the driver's privileged part must be
  // started first, which the system does only once an administrator's password is given, that
  // start runs off this thread, proxyStartWaiting() says meanwhile what the system asks for and
  // where, and the proxy starts when it is done (or the cause is shown when it failed). Where the
  // driver's start itself asks its privileged helper (routing's start, the rules), the capture
  // asks it off this thread too, and proxy_started follows once the helper has answered.
  bool startProxy();
  void stopProxy(bool confirm);
  // What the proxy's start waits for (a password the system asks for, and where); empty while it
  // waits for nothing.
  QString proxyStartWaiting() const { return proxyStartWaiting_; }
  // The proxy's start goes on off this thread (startProxy() returned true, the proxy does not
  // run yet): from its start to proxy_started, or to its failure or its call-off.
  bool proxyStarting() const { return proxyPreparing_ || proxyLaunching_; }
  // Why the latest start refused or failed; empty when it did not or named no reason.
  QString proxyStartFailure() const { return proxyStartFailure_; }
  // Calls off the start that goes on: the system's question (pkexec) ends too, and nothing
  // starts (a capture's start that waits for the helper is stopped again once the helper has
  // answered). Nothing when none goes on.
  void cancelProxyStart();
  // Why games are not routed while the proxy runs (its driver lost its privileged part), with
  // what the program does about it; empty while they are routed or the proxy does not run.
  QString routingInterruption() const;
  void stopAndLogout(bool waitForProxy);
  void requestLogout(bool forgetCredentials);
  void logout();
  void requestClose(bool force, bool minimizeToTray);
  void resumeShutdown();
  void clearNpsClosePending();
  void onAuthenticationExpired();
  void onPasswordExpired();
  // Qt is about to leave its event loop: stops the proxy (waiting for it) and logs out.
  void onAboutToQuit();
  // The login's main screen shows: alerts that waited for it run now.
  void onMainScreenShown();

  // --- packet-redirection driver --------------------------------------------------------------
  std::optional<DivertDriver> divertDriver();
  bool isMultiInternetEnabled() const { return multiInternet_; }
  bool setMultiInternetEnabled(bool enabled);
  void switchDivertDriver();
  void onProxyError(ProxyErrorCode code);
  bool startRebootRequiredCheck();
  bool isRebootRequired();

  // --- state ----------------------------------------------------------------------------------
  AppStatus status() const { return status_; }
  void setStatus(AppStatus status);
  bool isCoreStarted() const { return coreStarted_; }
  bool isClosing() const { return closing_.load(); }
  bool isStaging() const { return staging_; }
  int64_t uptimeSeconds() const;

  // The current login's session: what the core made for it, from the start that leads to the
  // login to its logout (an empty record between logins).
  ClientSession& session() { return sessions_.current(); }
  const ClientSession& session() const { return sessions_.current(); }
  std::shared_ptr<ClientBase> clientBase() const { return session().host; }
  // After the event loop: stops the session's library host (and DNS tracker) that the end left
  // running, waiting for them within a bound.
  void stopRemainingHost();
  // The program ends: the user's own settings that the core changed (the key repeat) are given
  // back within a bound, and then the waits for the user or another process that its stop may
  // meet end. Again later, it only calls them off.
  void callOffProgramWaits();
  std::shared_ptr<libvelquor::API> api() const;
  std::shared_ptr<Account> account() const { return session().account; }
  std::shared_ptr<NetworkMap> clientNetworkMap() const { return session().networkMap; }
  AppsRegistry* appsRegistry() const;
  AppsRegistry* apps_registry() const override;
  std::shared_ptr<Proxy> proxy() const { return session().proxy; }
  std::shared_ptr<WinpkFilterThread> winpkFilterThread() const;
  std::shared_ptr<TrafficShaper> trafficShaper() const { return session().trafficShaper; }
  // What every shaper of this core knows of the system (processes, windows, drivers).
  std::shared_ptr<ShaperEnvironment> shaperEnvironment() const { return shaperEnvironment_; }
  // Quick keys, made anew at each start of the core; any thread.
  std::shared_ptr<FastKeys> fastKeys() const;
  EventService* eventService() const;
  RemoteConfig* remoteConfig() const;
  // The login's domain-name tracker; empty before the login and after logout.
  std::shared_ptr<DomainNameServer> dnsTracker() const { return session().dnsTracker; }
  // Made when the login's remote configuration has settled; null before and after logout.
  DnsOverride* dnsOverride() const;
  // Whether the adapters use servers of one of the DNS optimizer's providers now (the DNS
  // override steps aside then).
  bool dnsOptimizerServerInUse() const;
  // The running proxy's closer of connections whose game side is gone; null without a proxy.
  ZombieConnCloser* zombieConnCloser() const;
  AppUpdater* updater() const;
  // The analytics client of the login; null before and after.
  Tallyport* analytics() const;
  AlertsReceiver* alertsReceiver() const;
  RemoteBanners* remoteBanners() const;
  RemoteSurveys* remoteSurveys() const;
  // The recently used games; lives as long as the core.
  RecentApps* recentApps() const { return recentApps_; }
  // The program's one model of the machine's network interfaces and the game page's list over
  // it; both live as long as the core. The model monitors from the network-map start to logout.
  NetworkInterfacesModel* networkInterfaces() const { return networkInterfaces_; }
  // What the network environment's lookups and probes read of the core.
  const NetworkEnvironment* networkEnvironment() const { return networkEnvironment_; }
  GamePageNetworkInterfacesModel* gamePageNetworkInterfaces() const {
    return gamePageNetworkInterfaces_;
  }
  // The last app session's statistics; lives as long as the core.
  LastSessionData* lastSessionData() const { return lastSessionData_; }
  // The icons of the signed-in session's apps; empty outside a session.
  std::shared_ptr<IconCache> iconCache() const { return session().iconCache; }
  // The optional monitor of the connections' pings ("enable-ping-monitoring"); from a login to
  // its logout, null otherwise.
  PingMonitor* pingMonitor() const;
  // The community servers of the login's games (filled when the games are loaded).
  CommunityServersModel* communityServers() const { return communityServers_; }
  // The keeper of the service's ping rule; from the login to its logout.
  PingRuleMonitor* pingRuleMonitor() const;
  // Makes the login's ping-rule monitor with the login's rule (the login makes it before the
  // post-login setup); a second call in one login does nothing.
  void createPingRuleMonitor(const std::optional<PingRule>& initial);
  // Who starts the network map with the login's data: the network-map controller, which then
  // follows the first ping run; the core itself when none is set.
  void setNetworkMapStarter(std::function<bool(std::shared_ptr<InitialData>)> starter) {
    networkMapStarter_ = std::move(starter);
  }
  std::shared_ptr<const InitialData> initialData() const { return session().initialData; }
  // The datacenters and IP groups that the last login handed over (from the routing library's
  // I/O thread); any thread. The logout drops the datacenters.
  const std::shared_ptr<PublishedCatalogue>& catalogue() const { return catalogue_; }
  const QString& authenticationSessionId() const { return session().authenticationSessionId; }

  QString accountToken() const override;
  QString accountKey() const;
  QString webServiceUrl() const;
  void webServiceHostPort(QString& host, int& port) const;
  void setWebServiceEndpoints(const std::vector<std::pair<std::string, uint16_t>>& endpoints);
  void ensureRemoteConfig();
  bool portalApiViaWscdn() const;
  QString portalApiBaseUrl() const;
  QString recaptchaSiteKey();
  const AppDescriptor* appDescriptor(libvelquor::AppID id) const;

  // How long the last loading of the apps took: the worker's task (stored settings, rule
  // parsing) and the registry's load on the GUI thread.
  struct AppsLoadTimings {
    std::chrono::milliseconds task{0};
    std::chrono::milliseconds registry{0};
  };
  AppsLoadTimings appsLoadTimings() const { return appsLoadTimings_; }

  const std::vector<std::shared_ptr<Connection>>& connections() const { return connections_; }
  std::shared_ptr<Connection> findConnection(uint32_t id) const;
  // Any thread.
  std::vector<std::shared_ptr<Socket>> connectionSockets(uint32_t id) const;
  BridgeSocketTable& sockets() { return sockets_; }

  void loadFirstConnectionState();
  void markFirstConnectionDone();
  bool isFirstConnection() const { return firstConnection_; }

  // --- connection events ----------------------------------------------------------------------
  // Points the local server's notices at this core; they hop to the GUI thread.
  void install_connection_hooks(const std::shared_ptr<LocalServer>& local_server);
  void on_connection_created(const std::shared_ptr<Connection>& connection);
  void on_connection_close_initiated(
      const std::shared_ptr<Connection>& connection,
      std::vector<std::shared_ptr<libvelquor::BridgePoolSocket>> sockets);
  void on_connection_closed(const std::shared_ptr<Connection>& connection);
  void on_connection_rejected(const char* reason);
  void on_app_session_started(App* app);
  void on_app_session_ended(App* app, int64_t seconds);
  void check_engaged_sessions();
  QVariantMap commonEventProperties(App* app);
  // "ethernet" or "wifi" for the medium of the first active interface, "unknown" for any other
  // (mobile, virtual) and when no interface is active.
  QString networkType() const;

  // --- notices and statistics -----------------------------------------------------------------
  // Any thread: logs now, shows the dialog on the GUI thread (null from other threads).
  // `name`: the dialog's fixed name, given at each call.
  DialogCallback* showErrorDialog(const QString& name, const QString& title,
                                  const QString& message);
  DialogCallback* showInfoDialog(const QString& name, const QString& title, const QString& message);
  // Any thread.
  void showNotification(const QString& title, const QString& message, int severity);
  // Asks the web service for the user's statistics; skipped (logged) without endpoints.
  void requestStats();
  const QString& velquorStatsJson() const { return statsJson_; }
  // The memory-usage lines of "print-memory-usage": logged and written to standard error.
  void printMemoryUsage();
  // The diagnostics record of the system settings that matter to games ("config").
  void sendConfigDiagnostics();
  // Switches the peer-to-peer delivery of system updates off, telling the user first.
  void checkDeliveryOptimization();

  // --- AppEnvironment, HttpContext, LoginCore -------------------------------------------------
  std::shared_ptr<const NetworkMapView> network_map() const override;
  std::optional<uint8_t> analyzed_continents() const override;
  MapMeasurements map_measurements() const override;
  void after_next_map_measurement(QObject* context, std::function<void()> then) override;
  void schedule_explicit_optimization_ping() override;
  bool verify_rules_from_ws() const override { return options_.verify_rules_from_ws; }
  QString proxify_tools() const override { return options_.proxify_tools; }
  std::shared_ptr<DomainNameRegistry> domain_names() const override;
  void flush_dns_cache(QObject* context, std::function<void()> then) override;
  // The flush on the calling thread, which waits for the system's resolver: never the window's.
  void flush_dns_cache_here(WaitSite site = WaitSite::here());
  std::optional<bool> login_redirected(libvelquor::AppID id) const override;
  std::shared_ptr<libvelquor::BackgroundPingSmartOptimizationFilter> background_ping_filter()
      const override;
  void app_session_ended(App& app, int64_t seconds) override;
  void session_summary_ready(const SessionSummary& summary) override;
  void show_error_dialog(const QString& name, const QString& title,
                         const QString& message) override;
  bool loading_interrupted() const override;
  QNetworkAccessManager* networkAccessManager() override;
  std::vector<QString> webServiceEndpoints() const override { return webServiceUrls_; }
  std::shared_ptr<ClientBase> login_client_base() const override { return session().host; }
  void login_started(std::shared_ptr<Account> account) override;
  QString login_language_tag() const override;
  void login_endpoints(const std::vector<std::pair<std::string, uint16_t>>& endpoints) override;
  void login_succeeded(const QString& session_id,
                       std::shared_ptr<InitialData> initial_data) override;
  void login_failed(const QString& error) override;
  bool login_logging_out() const override { return loggingOut(); }
  void login_track(const QString& event, const QVariantMap& properties) override;
  bool login_ping_rule(const std::optional<PingRule>& rule) override;
  HttpContext* login_http() override { return this; }
  bool login_staging() const override { return staging_; }
  QString login_captcha_site_key() override { return recaptchaSiteKey(); }
  QString login_portal_base_url() const override { return portalApiBaseUrl(); }
  std::shared_ptr<PublishedCatalogue> login_catalogue() override { return catalogue_; }
  bool login_portal_via_wscdn() const override { return portalApiViaWscdn(); }
  void login_bring_to_front() override;

 signals:
  void started();
  void restarted();
  // False as the start-up update check begins; true when it ended without an update.
  void checkUpdates(bool done);
  // The host could not be initialized; the core did not start.
  void startFailed(QString reason);
  void loggedIn();
  void onLogout();
  void loggedOut();
  void passwordExpired();
  void statusChanged(AppStatus status);
  void appsLoaded();
  // The apps-data task failed; the session goes on without apps.
  void appsLoadFailed(QString reason);
  void startNetworkMapAfterLogin();
  void trafficShaperLoaded();
  void connection_created(std::shared_ptr<Connection> connection);
  void connection_closed(std::shared_ptr<Connection> connection);
  void first_app_connection_created(std::shared_ptr<Connection> connection);
  void last_app_connection_closed(uint32_t process_id);
  void local_server_is_about_to_start(std::shared_ptr<LocalServer> local_server);
  void winpkf_thread_is_about_to_start(std::shared_ptr<WinpkFilterThread> winpkf_thread);
  void proxy_started(DivertDriver driver);
  void proxy_stopped();
  void proxyStartWaitingChanged(QString what);
  void proxyStartingChanged(bool starting);
  void routingInterruptionChanged(QString why);
  // Routing came back after an interruption, by itself.
  void routingResumed(QString text);
  void enableMultiInternetChanged(bool enabled);
  void divertDriverChanged(DivertDriver driver);
  // Whether the DNS optimizer has one of its servers in use; the core only relays it.
  void dnsOptimizerInUseChanged(bool in_use);
  void appSessionStarted(App* app);
  void unrealEngineAppConfigsChanged();
  void socket_created(std::shared_ptr<Socket> socket);
  void socket_closed(std::shared_ptr<Socket> socket);
  void velquorStatsJsonChanged(QString stats);
  // A fetch of the banner list has ended (the list is the new one, or the kept one after a
  // failure).
  void remoteBannersReady();
  void remoteSurveysReady();
  void mainScreenShown();
  void npsCloseModalRequested(bool eligible);
  void minimizeToTrayRequested();
  // A usage event for the track manager: the event's name and its properties.
  void usageEvent(QString event, QVariantMap properties);

 private:
  // Hands the session's DNS tracker and library host, if any, to a stop off the window's thread.
  void stopSessionThreads();
  // The quick keys give the user's own key repeat back, waited for at most `limit`; once.
  void giveBackKeyboard(std::chrono::milliseconds limit);
  // The end's wait for the proxy's stop, less what the key repeat's give-back took of it.
  std::chrono::milliseconds proxyStopWaitLeft() const;
  void logProxyStopOutwaited();
  // `run` numbers the network-map starts: a result of an earlier login is dropped.
  void onAppsDataReady(uint64_t run, std::shared_ptr<AppsData> appsData,
                       std::shared_ptr<InitialData> data, std::chrono::milliseconds taskTime);
  void onAppsDataFailed(uint64_t run, const QString& reason);
  // Any thread (the update check's task or the GUI thread).
  void on_updates_checked(const std::optional<AppUpdaterResponse>& response);
  void start_after_update_check();
  void on_tallyport_events_send_completed();
  void on_event_service_requests_finished();
  void on_icon_cache_completed();
  void on_remote_banners_settled();
  void onNetworkMapTaskFinished(uint64_t run);
  void continueAfterAppsLoaded();
  // The rest of the network-map start once the interfaces are known.
  void continueAfterInterfaces(uint64_t run);
  void on_remote_config_received();
  void on_remote_config_settled();
  void runNetworkMap();
  void onProxyStopped();
  // The proxy's start: readied off the GUI thread where the driver must be started first
  // (true), then made and started.
  bool prepareProxy(DivertDriver driver);
  void onProxyStartWaiting(const QString& what);
  void onProxyPrepared(DivertDriver driver, const std::string& failure);
  // The preparation's end (its answer came), or its end for a stop, a logout or a close.
  void endProxyPreparation();
  void cancelProxyPreparation();
  void setProxyStartWaiting(const QString& what);
  // The end of a proxy's start that went on off this thread (its driver asks its privileged
  // helper): its outcome (the proxy running, or gone) reaches the window before the start's end.
  void onProxyLaunched(const Proxy* proxy, DivertDriver driver, bool running);
  // A start that is called off (a stop) ends at once.
  void endProxyLaunch();
  void onRoutingChanged(RoutingEvent event, const QString& text);
  void clearRoutingInterruption();
  bool launchProxy(DivertDriver driver);
  // "Games cannot be routed" with the driver's reason, or the driver's absence without one.
  void showDriverFailure(const std::string& why);
  void onAppStatusChanged(App* app);
  void on_proxy_generic_error(const QString& text);
  void on_first_process_connection(const std::shared_ptr<Connection>& connection);
  void send_connection_start_report(const std::weak_ptr<Connection>& connection);
  // The question of whether to stop the proxy with live connections; `accepted` on yes. Asked by
  // the window's close (`closing`), it also says that Velquor then closes.
  void showStopConfirmation(bool closing, std::function<void()> accepted,
                            std::function<void()> rejected);
  void postOverlay(const QString& status);
  void hideOverlay();
  void reportError(const QString& text);
  void track(const char* event, const QVariantMap& properties);
  bool loggingOut() const;
  void quit();

  CoreOptions options_;
  CoreServices services_;
  SessionHolder ownSessions_;
  SessionHolder& sessions_;
  const std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();

  AppStatus status_ = AppStatus::started;
  std::shared_ptr<PublishedCatalogue> catalogue_;
  std::shared_ptr<ShaperEnvironment> shaperEnvironment_;
  // The quick keys of this login. Where the desktop keeps the key repeat in the user's stored
  // settings, making them reads and writes those through the desktop's tools, so they are made on
  // a worker; the slot outlives the core while a making is under way.
  struct FastKeysSlot {
    std::mutex mutex;
    std::shared_ptr<FastKeys> keys;
    // The last making asked for; each making waits for the one before it.
    QFuture<void> making;
  };
  std::shared_ptr<FastKeysSlot> fastKeys_ = std::make_shared<FastKeysSlot>();
  // What the reports and measurements read of the core; its child.
  QualityEnvironment* qualityEnvironment_ = nullptr;
  QPointer<AppUpdater> updater_;
  RecentApps* recentApps_ = nullptr;
  NetworkInterfacesModel* networkInterfaces_ = nullptr;
  GamePageNetworkInterfacesModel* gamePageNetworkInterfaces_ = nullptr;
  LastSessionData* lastSessionData_ = nullptr;
  // The session's icon cache (also published for the icon controller and image provider).
  CommunityServersModel* communityServers_ = nullptr;
  std::function<bool(std::shared_ptr<InitialData>)> networkMapStarter_;
  QPointer<CustomNetworkAccessManager> networkAccessManager_;
  QFuture<void> networkMapTask_;
  uint64_t networkMapRun_ = 0;
  AppsLoadTimings appsLoadTimings_;
  QMetaObject::Connection passwordExpiredConnection_;

  std::vector<QString> webServiceUrls_;
  QString statsJson_;
  ProcessMemoryCounters memorySnapshot_{};

  BridgeSocketTable sockets_;
  // What the network environment reads of the core; its child.
  NetworkEnvironment* networkEnvironment_ = nullptr;
  // Carries the web service's notices about the session here; installed while the core lives.
  std::unique_ptr<LibraryNotices> notices_;
  // The system's DNS cache, flushed off the window's thread.
  std::unique_ptr<DnsCacheFlushes> dnsFlushes_;
  // The ended sessions' library hosts and DNS trackers, stopped off the window's thread: their
  // threads may wait for a name resolution under way.
  BackgroundStops sessionStops_;
  std::vector<std::shared_ptr<Connection>> connections_;
  std::unordered_map<uint32_t, uint32_t> processConnections_;
  std::unordered_set<int32_t> sessionApps_;
  std::unordered_set<int32_t> engagedApps_;
  QPointer<QTimer> engagedTimer_;

  std::optional<bool> rebootRequired_;
  bool coreStarted_ = false;
  bool stopInProgress_ = false;
  bool networkMapTaskRunning_ = false;
  bool logoutDeferred_ = false;
  bool proxyStopRequested_ = false;
  bool proxyRestartPending_ = false;
  bool fellBackAfterBadDriver_ = false;
  // A start whose driver is readied off the GUI thread; each gets a number, so that the answer
  // of one given up is dropped.
  bool proxyPreparing_ = false;
  std::uint64_t proxyPreparation_ = 0;
  // A proxy made and started, whose capture's start goes on off this thread.
  bool proxyLaunching_ = false;
  QString proxyStartFailure_;
  QString proxyStartWaiting_;
  // While the proxy runs without its driver's privileged part: why, and the latest word of the
  // new one's start (refused, or a password asked for).
  QString routingLoss_;
  QString routingProgress_;
  // Read by the update check's task.
  std::atomic<bool> closing_{false};
  // The event loop has returned: nothing waits for senders any more.
  bool eventLoopEnded_ = false;
  bool keyboardGivenBack_ = false;
  std::chrono::milliseconds keyboardWaited_{0};
  bool staging_ = false;
  // Read by new connections on the routing library's I/O thread.
  std::atomic<bool> multiInternet_{false};
  bool npsClosePending_ = false;
  bool closeConfirmationShown_ = false;
  bool minimizeToTray_ = false;
  bool firstConnection_ = true;
  bool statsRequested_ = false;
};

Q_DECLARE_METATYPE(DivertDriver)
Q_DECLARE_METATYPE(AppStatus)
