/*
 * Drives a run of the program from the update check through start, login, loading of the apps,
 * network map and proxy to logout and close. A start opens a session with its library host, the
 * login fills it, and logout empties it and then starts the core again or quits. Slow work runs on
 * other threads and hops back to the GUI thread, where run numbers and status checks drop late
 * answers. The flags for stopping, closing and the proxy decide which step may follow, and
 * logout() is entered again until its waits are over.
 */
#include "client/app/client_core.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QThread>
#include <QUnhandledException>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>

#include "client/account/account.h"
#include "client/app/apps_data_task.h"
#include "client/app/core_network_environment.h"
#include "client/app/core_quality_environment.h"
#include "client/app/shaper_wiring.h"
#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/capture/divert_driver_detection.h"
#include "client/capture/winpkfilter_thread.h"
#include "client/common/hidden_literals.h"
#include "client/common/job_waits.h"
#include "client/common/language_codes.h"
#include "client/common/program_version.h"
#include "client/common/service_hooks.h"
#include "client/diagnostics/diagnostics.h"
#include "client/dns/dns_override.h"
#include "client/dns/domain_name_server.h"
#include "client/host/client_base.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/host/library_callbacks.h"
#include "client/host/library_options.h"
#include "client/host/startup_options.h"
#include "client/http/custom_network_access_manager.h"
#include "client/http/tallyport.h"
#include "client/http/track_manager.h"
#include "client/http/track_reasons.h"
#include "client/http/ws_network_access_manager.h"
#include "client/icons/icon_cache.h"
#include "client/log/log.h"
#include "client/netenv/game_page_network_interfaces_model.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netmap/initial_data.h"
#include "client/netmap/published_catalogue.h"
#include "client/pingers/rtt_samples.h"
#include "client/platform/platform.h"
#include "client/proxy/connection.h"
#include "client/proxy/proxy.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/quality/event_service.h"
#include "client/quality/last_session_data.h"
#include "client/quality/ping_monitor.h"
#include "client/remote/alerts_receiver.h"
#include "client/remote/app_updater.h"
#include "client/remote/remote_banners.h"
#include "client/remote/remote_config.h"
#include "client/remote/remote_surveys.h"
#include "client/routing/community_servers_model.h"
#include "client/routing/network_map.h"
#include "client/routing/network_map_controller.h"
#include "client/routing/ping_protocols.h"
#include "client/routing/ping_rule_monitor.h"
#include "client/routing/recent_apps.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/traffic_shaper.h"
#include "client/system/computer_restart.h"
#include "client/system/conflicting_drivers.h"
#include "client/system/redirection_refusals.h"
#include "client/tweaks/dns_optimizer.h"
#include "client/tweaks/fast_keys.h"
#include "client/tweaks/unreal_presets.h"
#include "client/ui/blur_interface.h"
#include "client/ui/dialog_callback.h"
#include "client/ui/error_interface.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/webservice/web_service.h"

namespace {

// What the DNS optimizer reads to tell whether the adapters use one of the offered providers'
// servers: the platform's adapter layer, the settings and the providers, which outlive the core.
DnsOptimizer::Environment dns_optimizer_environment(Platform& platform, DiskStorage& storage,
                                                    const std::vector<DnsProvider>& providers) {
  DnsOptimizer::Environment environment;
  environment.adapters = platform.adapter_dns.get();
  environment.settings = &storage.dns_optimizer;
  environment.providers = providers;
  return environment;
}

// The web service's notices, from the routing library's I/O thread to the core.
class CoreNotices final : public LibraryNotices {
 public:
  explicit CoreNotices(ClientCore* core) : core_(core) {}
  void authentication_expired() override {
    // The core's pointer is copied into the step, so that the step does not read this object when
    // it runs later on the GUI thread.
    invoke_on_main_thread(core_, [core = core_] { core->onAuthenticationExpired(); });
  }
  void password_expired() override {
    invoke_on_main_thread(core_, [core = core_] { core->onPasswordExpired(); });
  }

 private:
  ClientCore* const core_;
};

QString driver_display_name(std::optional<DivertDriver> driver) {
  // An empty optional equals neither enumerator, so no driver at all ends as "Unknown".
  if (driver == DivertDriver::WinpkFilter) return QStringLiteral("NDIS");
  if (driver == DivertDriver::NetFilterSdk) return QStringLiteral("WFP");
  return QStringLiteral("Unknown");
}

// The built-in defaults of the web service and the portal, stored hidden; any values of their
// kind serve.
QString default_web_service_url() {
  return QString::fromLatin1(
      VQ_HIDDEN_LITERAL("https://ws.velquor.invalid", 0x012f726a2fb4da6cULL));
}
QString default_portal_url() {
  return QString::fromLatin1(
      VQ_HIDDEN_LITERAL("https://portal.velquor.invalid", 0xa1a6ad43515bfc7dULL));
}
QString portal_via_wscdn_path() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("/portal-api/", 0x49c1acffdc158659ULL));
}
const char* staging_host() {
  return VQ_HIDDEN_LITERAL("staging.velquor.invalid", 0x169bef4970518096ULL);
}
// How long the network-map start waits for the multi-internet hand-off.
constexpr int kMultiInternetWaitMs = 10000;
QString recaptcha_site_key() {
  return QString::fromLatin1(
      VQ_HIDDEN_LITERAL("velquor-recaptcha-site-key", 0x413ccc02dac62e6aULL));
}
QString recaptcha_site_key_staging() {
  return QString::fromLatin1(
      VQ_HIDDEN_LITERAL("velquor-recaptcha-staging-key", 0xafc0217cc446b283ULL));
}

}  // namespace

const char* app_status_name(AppStatus status) {
  // Without a default label the compiler can warn about an enumerator that is added and not named
  // here. A value outside the enum leaves the switch and gives "unknown".
  switch (status) {
    case AppStatus::initialized:
      return "initialized";
    case AppStatus::started:
      return "started";
    case AppStatus::login:
      return "login";
    case AppStatus::loading_apps:
      return "loading_apps";
    case AppStatus::discover_network_interfaces:
      return "discover_network_interfaces";
    case AppStatus::network_map:
      return "network_map";
    case AppStatus::waiting_remote_config:
      return "waiting_remote_config";
    case AppStatus::running:
      return "running";
    case AppStatus::do_logout:
      return "do_logout";
    case AppStatus::logout:
      return "logout";
  }
  return "unknown";
}

// Uses the caller's session holder, or the core's own when none is given; the rest of the code
// reaches either through sessions_. What is wired here lasts for the whole life of the core and
// belongs to no login. There is no library host yet: start() makes it.
ClientCore::ClientCore(CoreOptions options, CoreServices services, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      services_(services),
      sessions_(services.sessions ? *services.sessions : ownSessions_),
      sockets_(this),
      notices_(std::make_unique<CoreNotices>(this)),
      dnsFlushes_(std::make_unique<DnsCacheFlushes>(
          services_.platform.dns_cache, [](const std::string& type, const std::string& payload) {
            diagnostics_send_text(type, payload);
          })) {
  // Has to be registered before start() fetches the web service hooks for a host. The destructor
  // removes the same object again.
  library_callbacks::set_notices(notices_.get());
  check_service_hooks("DnsCacheFlushes", dnsFlushes_->hooks());
  // Read by recaptchaSiteKey(), which picks the built-in staging key when neither the remote
  // configuration nor the settings hold one.
  staging_ = options_.library.ws == staging_host();
  catalogue_ = std::make_shared<PublishedCatalogue>();
  shaperEnvironment_ = std::make_shared<ProgramShaperEnvironment>(services_.platform, this);

  // Sockets of the library whose bridge pool serves a listed connection add their interface to
  // it.
  sockets_.set_interface_sink([this](uint32_t connection_id, uint32_t interface_id) {
    // The connection may have left the list by the time its pool reports; the interface is then
    // dropped without a message.
    if (auto connection = findConnection(connection_id)) {
      connection->interfaces.insert(interface_id);
    }
  });
  // Each bridge socket keeps the round-trip times it measures for the route charts of its
  // connection: 2 s of warm-up, then the maximum of each half-second.
  sockets_.set_rtt_series({
      [](QObject* parent) { return new RTT_SamplesGenerator(parent, 2, true); },
      [](RTT_SamplesGenerator* series, uint16_t rtt,
         std::optional<std::chrono::system_clock::time_point> at) {
        if (at) {
          series->samples.addSample(rtt, *at);
        } else {
          series->samples.addSample(rtt);
        }
      },
      [](RTT_SamplesGenerator* series) { series->deleteLater(); },
  });
  // Comes after the interface sink and the round-trip series are set, because from here on the
  // library can report sockets and both must already be there to receive them.
  sockets_.install_library_callbacks();
  check_service_hooks("BridgeSocketTable", sockets_.hooks());
  recentApps_ = new RecentApps(&services_.storage.state.recent_apps, this);
  communityServers_ =
      new CommunityServersModel(&services_.storage.community_servers.favorite, this);
  // The order follows the constructor arguments: the environment exists before the model that
  // reads it, and the model before the game page's model built on it.
  networkEnvironment_ = new CoreNetworkEnvironment(*this, services_.storage, services_.network_map);
  networkInterfaces_ = new NetworkInterfacesModel(services_.platform.network_tables.get(),
                                                  networkEnvironment_, this);
  gamePageNetworkInterfaces_ = new GamePageNetworkInterfacesModel(networkInterfaces_, this);
  qualityEnvironment_ = new CoreQualityEnvironment(*this, services_);
  lastSessionData_ = new LastSessionData(qualityEnvironment_, this);
  connect(&sockets_, &BridgeSocketTable::socket_created, this, &ClientCore::socket_created);
  connect(&sockets_, &BridgeSocketTable::socket_closed, this, &ClientCore::socket_closed);

  // Both detections run before the first call of divertDriver() below, which chooses among the
  // drivers found available.
  detect_conflicting_drivers(*services_.platform.driver_inventory, false);
  detect_divert_drivers(*services_.platform.divert_driver_probes,
                        [this] { return isRebootRequired(); });
  // On for this run only if the setting and the driver agree. With the setting on and the NDIS
  // driver in use the flag is false, while the stored setting stays on, so a later run with the
  // other driver has multi-internet again.
  multiInternet_ = services_.storage.replication.is_enabled.value() &&
                   divertDriver() == DivertDriver::NetFilterSdk;
  connect(this, &ClientCore::divertDriverChanged, this, [this](DivertDriver driver) {
    // divertDriver() may itself send this signal when it falls back to the other driver. The
    // handler only ever switches multi-internet off, and that path of setMultiInternetEnabled does
    // not ask for the driver, so the two do not call each other in a circle.
    if (multiInternet_ && driver != DivertDriver::NetFilterSdk) {
      if (log_exists()) log_info("Disabling multi-internet, as the driver changed");
      setMultiInternetEnabled(false);
    }
  });
}

ClientCore::~ClientCore() {
  // The order matters. Monitoring and the proxy end while the host they use still exists, then the
  // apps' task is waited for because it reads this core. The host's own stop then gets a bounded
  // time. The notices are removed after that, since a host that is still stopping may call them.
  networkInterfaces_->stopMonitoring();
  if (session().proxy) session().proxy->stop_for_destruction();
  session().proxy.reset();
  // The apps' task reads this core until it ends. The future is the last step of its chain,
  // which does not run until the task has ended: it is waited for unless it has finished.
  wait_for_job(networkMapTask_);
  stopSessionThreads();
  sessionStops_.end(BackgroundStops::kEndWait);
  library_callbacks::remove_notices(notices_.get());
  // What is left of the session goes with the core that made it.
  sessions_.end();
}

// --- start-up ---------------------------------------------------------------------------------

void ClientCore::check_updates_then_start() {
  // The updater is made and connected once. A second check reuses it, so its signals do not reach
  // the core twice.
  if (!updater_) {
    AppUpdater::Options updaterOptions;
    updaterOptions.downloadFolder = options_.update_folder;
    updaterOptions.updateKey = options_.update_key;
    updaterOptions.runningVersion = QString::fromUtf8(velquor_program_version);
    auto* updater = new AppUpdater(*this, *services_.platform.software_updates,
                                   std::move(updaterOptions), this);
    // The service's name is copied into the function, so a measurement does not read the core's
    // options from another thread.
    updater->measureEndpoints = [ws = options_.library.ws] {
      return measure_library_endpoints(webservice_override_endpoint(ws));
    };
    updater->isClosing = [this] { return closing_.load(); };
    updater->showErrorDialog = [this](const QString& name, const QString& title,
                                      const QString& message) {
      showErrorDialog(name, title, message);
    };
    updater->requestClose = [this] { requestClose(true, false); };
    // The update's own thread or the GUI thread; the handler only hops.
    connect(
        updater, &AppUpdater::updates_checked, updater,
        [this](const std::optional<AppUpdaterResponse>& response) { on_updates_checked(response); },
        Qt::DirectConnection);
    // An offered update that could not be installed leaves the program as if none was offered.
    connect(updater, &AppUpdater::update_abandoned, this, &ClientCore::start_after_update_check);
    // A version this system installs itself is shown as information; the updater has logged it.
    connect(updater, &AppUpdater::update_offered, this, [this](const QString& version) {
      emit services_.errors.displayNotification(
          tr("Velquor %1 is available").arg(version),
          tr("Install it through your system's software updates."),
          severity_to_string(kDialogSeverityInfo));
    });
    check_service_hooks("AppUpdater", updater->hooks());
    updater_ = updater;
  }
  // False opens the check and true, sent by start_after_update_check, ends it. When an update
  // takes over, the closing signal comes only if that update is abandoned.
  emit checkUpdates(false);
  updater_->checkForUpdates();
}

void ClientCore::on_updates_checked(const std::optional<AppUpdaterResponse>& response) {
  if (closing_) quit();
  if (response) return;  // the update takes over
  // This may run on the update's own thread. A zero-delay call with the core as its context runs
  // on the core's thread instead, where start() belongs.
  QTimer::singleShot(0, this, &ClientCore::start_after_update_check);
}

void ClientCore::start_after_update_check() {
  // Reached after a check without an update and after an abandoned one. The signal goes out even
  // if the core is already started or closing, so a listener sees the check end in both cases.
  emit checkUpdates(true);
  start_without_update_check();
}

void ClientCore::start_without_update_check() {
  // A close that came first has ended the program already: nothing is started.
  if (closing_ || coreStarted_) return;
  start(true);
}

// --- start and stop ---------------------------------------------------------------------------

bool ClientCore::start(bool first) {
  DiskStorage& storage = services_.storage;
  storage.user.email.set_cached(false);
  storage.user.auth_token_enc2.set_cached(false);
  storage.user.jwt_token.set_cached(false);

  const WebServiceHooks notices = library_callbacks::web_service_hooks();
  check_service_hooks("ClientBase", notices.hooks());
  auto host = std::make_shared<ClientBase>(*services_.platform.stop_events,
                                           *services_.platform.thread_priority, notices);
  // begin() opens the session that session() refers to in the rest of this function and in the
  // login that follows, so it has to come before anything is stored there.
  sessions_.begin().host = host;
  if (!host->init(options_.library)) {
    // The core stays down; the caller may start again later.
    // The system's or the library's words say what to do about it: they go with the notice.
    const std::string why = host->init_failure();
    // Takes the failed host out of the session and stops it in the background. coreStarted_ stays
    // false, so startProxy() refuses, stopAndLogout() does nothing and requestClose() quits at
    // once.
    stopSessionThreads();
    const QString failure = QStringLiteral("Cannot initialize client base");
    if (log_exists()) log_error(failure.toStdString());
    const QString reason =
        why.empty() ? failure : failure + QStringLiteral(": ") + QString::fromStdString(why);
    showErrorDialog(QStringLiteral("core-start-failed"), tr("Error"), reason);
    emit startFailed(reason);
    return false;
  }

  // The settings are read here and go into the posted task as plain values, so the library's
  // thread does not touch the settings database.
  const bool dualBridge = storage.routes.dual_bridge.value();
  const bool highUdpPorts = storage.routes.high_udp_ports.value();
  const bool highQos = storage.routes.high_qos.value();
  const bool realtime = storage.routes.realtime_optimization.value();
  const bool smart = storage.routes.smart_optimization2.value();
  // Queued, never waited for: every later task of the library's thread runs after it.
  host->post([api = host->api, dualBridge, highUdpPorts, highQos, realtime, smart,
              iv = options_.bridge_credentials_iv] {
    // Set only when the options carry one; otherwise the library keeps what it has.
    if (iv) api->set_bridge_credentials_iv(*iv);
    api->set_multibridge_routes(dualBridge);
    set_library_high_udp_ports(*api, highUdpPorts);
    api->set_qualitative_socket_qos(highQos);
    (void)api->set_background_routes_update(realtime);
    api->get_background_ping_smart_optimization_filter_threadsafe()->enabled.store(smart);
  });

  // Read anew at each start, so a choice made since the previous start reaches the library with
  // the next one.
  const auto [upperProtocols, lowerProtocols] = read_user_ping_protocols(&storage);
  libvelquor::UpperPingProtocols::m_user_protocols =
      static_cast<libvelquor::UpperPingProtocols::Code>(upperProtocols);
  libvelquor::LowerPingProtocols::m_user_protocols =
      static_cast<libvelquor::LowerPingProtocols::Code>(lowerProtocols);

  if (const auto diagnostics = Diagnostics::existing(); diagnostics && diagnostics->isConnected()) {
    // Gathered only while diagnostics are connected. divertDriver() may change the stored method
    // and send divertDriverChanged when the preferred driver is missing, so this is not a pure
    // read.
    const std::optional<DivertDriver> driver = divertDriver();
    QJsonObject drivers;
    drivers.insert(QStringLiteral("current_driver"),
                   driver ? divert_driver_to_string(*driver) : QString());
    drivers.insert(QStringLiteral("winpktfilter_available"),
                   is_divert_driver_available(DivertDriver::WinpkFilter));
    drivers.insert(QStringLiteral("nfsdk_available"),
                   is_divert_driver_available(DivertDriver::NetFilterSdk));
    diagnostics_send_json("redir_drivers", drivers);
    sendConfigDiagnostics();
  }

  // Shared ownership only: a Qt parent would delete it a second time.
  TrafficShaperServices shaperServices;
  shaperServices.storage = &services_.storage;
  shaperServices.environment = shaperEnvironment_;
  // The expiry of temporary shaping runs on the library's I/O thread.
  shaperServices.io_context = session().host->io_context;
  session().trafficShaper = std::make_shared<TrafficShaper>(shaperServices);
  // A security product's network filter conflicts with shaping on the flow-filter driver.
  const bool flowFilter = divertDriver() == DivertDriver::NetFilterSdk;
  // Looked up again at each start and not just in the constructor, since such a product may have
  // been installed in the meantime. The packet-filter driver is not affected and skips the lookup.
  if (flowFilter) detect_conflicting_drivers(*services_.platform.driver_inventory, false);
  if (flowFilter && conflicting_drivers().drweb_lwf_present &&
      session().trafficShaper->is_enabled()) {
    if (log_exists()) log_info("[TrafficShaper] Disable to prevent Dr.Web conflict");
    // Shaping is switched off before the user is told, so the message describes a state that
    // already holds.
    session().trafficShaper->set_enabled(false);
    emit services_.errors.trafficShaperDisabledForDrWebConfict();
  }
  emit trafficShaperLoaded();
  {
    // The previous object goes first and gives the user's own keyboard settings back, so that
    // the new one captures those; off the window's thread (the desktop's tools may be run).
    FilterKeys* const keys = services_.platform.filter_keys.get();
    Setting<QString>* const kept = &services_.storage.fps_boost.quick_keys_kept;
    const bool on = services_.storage.general.quick_keys.value();
    // The running job is read and replaced under one lock. Two starts in quick succession
    // therefore form a chain in which the second job waits for the first, and no two jobs change
    // the keyboard settings at once.
    std::lock_guard lock(fastKeys_->mutex);
    fastKeys_->making =
        QtConcurrent::run([slot = fastKeys_, before = fastKeys_->making, keys, kept, on]() mutable {
          before.waitForFinished();
          std::shared_ptr<FastKeys> previous;
          {
            std::lock_guard held(slot->mutex);
            previous = std::move(slot->keys);
          }
          // The old object is destroyed outside the lock, because giving the keyboard settings
          // back may take time and fastKeys() would block the GUI thread meanwhile. Until the new
          // object is stored below, callers get null.
          previous.reset();
          auto made = std::make_shared<FastKeys>(keys, kept);
          if (on) {
            // The setting is applied before the object is published, so a caller of fastKeys()
            // does not meet one whose state is still undecided.
            made->enable();
          } else {
            made->disable();
          }
          std::lock_guard held(slot->mutex);
          slot->keys = std::move(made);
        });
  }
  // The two signals differ for their listeners: restarted() follows a logout, and
  // onPasswordExpired waits for it before it reports to the login screen.
  if (first) {
    emit started();
  } else {
    emit restarted();
  }
  // Set after the signals, so a slot that runs directly inside started() or restarted() still
  // finds the core not started, and startProxy() would refuse there.
  coreStarted_ = true;
  setStatus(AppStatus::started);
  return true;
}

std::shared_ptr<FastKeys> ClientCore::fastKeys() const {
  // The copy made under the lock keeps the object alive for the caller, even if a new start
  // replaces it right afterwards.
  std::lock_guard lock(fastKeys_->mutex);
  return fastKeys_->keys;
}

// Fills the session with what a login needs: the DNS tracker, alerts, analytics, the event service
// and, if enabled, the ping monitor. It expects the host from start() and the account from
// login_started(). Without an account it still runs, but user data stays out. loggedIn() comes
// last, when the helpers can be asked for.
void ClientCore::onLoggedIn(const QString& authenticationSessionId) {
  DomainNameServer::Options dnsOptions;
  dnsOptions.flush_dns_cache = [flushes = dnsFlushes_.get()] { flushes->flush(); };
  if (options_.dns_resolver) {
    dnsOptions.resolver =
        [resolve = options_.dns_resolver](
            const std::string& name) -> std::optional<boost::asio::ip::address_v4> {
      const std::optional<std::string> text = resolve(name);
      if (!text) return std::nullopt;
      boost::system::error_code error;
      const auto address = boost::asio::ip::make_address_v4(*text, error);
      if (error) return std::nullopt;
      return address;
    };
  }
  check_service_hooks("DomainNameServer", dnsOptions.hooks());
  // The tracker has the system's DNS cache cleared as it is made, off this thread.
  session().dnsTracker = std::make_shared<DomainNameServer>(std::move(dnsOptions));
  // Stored before the event service is made below, which is given the same id.
  session().authenticationSessionId = authenticationSessionId;

  auto* alerts = new AlertsReceiver(this);
  alerts->user = [this]() -> std::optional<AlertUser> {
    // The account is looked up each time the alerts ask, so after login_failed() or a logout they
    // get no user instead of an old one.
    if (!session().account) return std::nullopt;
    const Account& account = *session().account;
    AlertUser user;
    user.email = account.email;
    user.id = static_cast<int>(account.user_id);
    user.region = account.state;
    user.countryCode = account.country_code;
    user.city = account.city;
    user.asn = account.isp_asn;
    user.isp = account.isp_name;
    user.vipDays = account.vip_days;
    user.billingCycle = account.billing_cycle;
    user.clientLanguage = login_language_tag();
    user.hasIspContract = account.isp_contract.has_value();
    return user;
  };
  // A weak reference: the alerts must not keep the host alive after the session has let go of it.
  // A mark that comes after that is dropped.
  alerts->markAsRead = [host = std::weak_ptr<ClientBase>(session().host)](int64_t seconds) {
    if (const auto locked = host.lock()) {
      locked->api->web_service->mark_alert_as_read_threadsafe(seconds);
    }
  };
  alerts->showToast = [this](const QString& title, const QString& content) {
    emit services_.errors.displayToast(QStringLiteral("service-alert"), title, content,
                                       severity_to_string(kDialogSeverityInfo));
  };
  alerts->scriptRunner = options_.alert_script_runner;
  check_service_hooks("AlertsReceiver", alerts->hooks());
  session().alertsReceiver = alerts;
  // The library can deliver alerts from here on, so the hooks above have to be set first. logout()
  // takes the receiver out again before it is deleted.
  library_callbacks::set_alerts(alerts);

  // Needs the account, whose key is looked up in the stored list of accounts that have connected
  // before.
  loadFirstConnectionState();

  auto* analytics = new Tallyport(
      *this, options_.eventservice.isEmpty() ? Tallyport::default_host() : options_.eventservice,
      this);
  const OsDescription os = services_.platform.software_updates->os_description();
  Tallyport::LoginData loginData;
  // The fields about the user stay at their defaults without an account; version, system and
  // device type are filled in either case.
  if (const std::shared_ptr<Account>& account = session().account) {
    loginData.client_id = QString::number(account->client_id);
    loginData.subscription_state = account->planName();
    loginData.user_country = account->country_code;
  }
  loginData.client_version = QString::fromUtf8(velquor_program_version);
  loginData.os_name = os.name;
  loginData.os_version = os.version;
  loginData.device_type = QStringLiteral("desktop");
  analytics->set_login_data(loginData);
  connect(analytics, &Tallyport::events_send_completed, this,
          &ClientCore::on_tallyport_events_send_completed);
  session().analytics = analytics;
  // From here track() reaches this login's sender. logout() sets it back to null before the sender
  // goes.
  TrackManager::setSender(analytics);

  // Requested once in the life of the core. A second login in the same run does not repeat it.
  if (!statsRequested_) {
    statsRequested_ = true;
    requestStats();
  }
  // Left empty without an account, so the service is made without credentials instead of with a
  // zero user id.
  std::optional<EventService::Credentials> credentials;
  if (session().account)
    credentials = EventService::Credentials{session().account->user_id, session().account->token};
  EventService::Options events;
  events.baseAddress = options_.event_api;
  events.network = networkAccessManager();
  session().eventService =
      new EventService(credentials, session().authenticationSessionId, events, this);
  connect(session().eventService.data(), &EventService::all_requests_finished, this,
          &ClientCore::on_event_service_requests_finished);
  // A monitor that is still there is kept, so the login does not end up with two of them.
  if (options_.enable_ping_monitoring && !session().pingMonitor) {
    PingMonitor::Services monitored{services_.platform.icmp_echo.get(),
                                    services_.platform.network_tables.get(), networkAccessManager(),
                                    [this]() -> std::optional<QString> {
                                      // No account gives no value at all, which the monitor can
                                      // tell from an account whose token is empty.
                                      if (!session().account) return std::nullopt;
                                      return accountToken();
                                    }};
    monitored.environment = networkEnvironment_;
    check_service_hooks("PingMonitor", monitored.hooks());
    session().pingMonitor = new PingMonitor(monitored, this);
  }
  emit loggedIn();
}

// Starts the loading of a login's apps: makes the map and the registry, requests the remote data
// and sends the slow parsing to a pool thread. True means that loading began; the result arrives
// later in onAppsDataReady or onAppsDataFailed. A second call in the same session returns false,
// because the network map is already there.
bool ClientCore::startNetworkMap(std::shared_ptr<InitialData> data) {
  if (session().networkMap || !data) return false;
  session().initialData = data;
  // The map answers route questions through the host's library.
  session().networkMap = std::make_shared<NetworkMap>(session().host);
  if (services_.network_map) {
    session().networkMap->set_analyzed_continents(
        services_.network_map->analyzed_continents_record());
  }
  session().networkMap->load_initial_data(*data);

  // The registry is made empty on the GUI thread and connected first. The apps come in
  // onAppsDataReady, so errors and removed regions found during that load already have their
  // listeners.
  auto* registry = new AppsRegistry(*this, services_.storage, this);
  session().appsRegistry = registry;
  connect(registry, &AppsRegistry::error_occurred, this, [this](const QString& text) {
    showErrorDialog(QStringLiteral("apps-registry-error"), QStringLiteral("Apps registry error"),
                    text);
  });
  connect(registry, &AppsRegistry::app_region_not_found, this,
          [this](App* app, const std::string& fs_name, const std::string& country) {
            if (log_exists()) {
              log_info_format(make_log_format("Region '%1%' removed for app #%2%") % fs_name %
                              app->id().value());
            }
            emit services_.errors.displayFsRemoved(app->id().value(), app->name(), app->category(),
                                                   QString::fromStdString(fs_name),
                                                   QString::fromStdString(country));
          });
  connect(registry, &AppsRegistry::app_asia_automatic_fs_continent, this, [this] {
    if (log_exists()) {
      log_info("Detected at least one app configured in automatic FS mode with Asia continent");
    }
    emit services_.errors.displayAsiaAutomaticFSDialog();
  });
  connect(registry, &AppsRegistry::app_community_server_not_found, this,
          [this](App* app, const std::string& cs_name) {
            if (log_exists()) {
              log_info_format(make_log_format("Community server '%1%' removed for app #%2%") %
                              cs_name % app->id().value());
            }
            emit services_.errors.displayCustomServerRemoved(
                app->id().value(), app->name(), app->category(), QString::fromStdString(cs_name));
          });

  // Raised before the task exists. If the proxy stops while the flag is up, onProxyStopped puts
  // the logout off until the task reports its end.
  networkMapTaskRunning_ = true;
  ensureRemoteConfig();
  if (RemoteConfig* config = session().remoteConfig.data()) {
    connect(config, &RemoteConfig::requestFinished, this, &ClientCore::on_remote_config_settled);
    connect(config, &RemoteConfig::errorOccurred, this, &ClientCore::on_remote_config_settled);
    // The configuration may have been requested as early as login_endpoints(), and its signal may
    // have passed before the two connections above. The step is then run by hand; otherwise the
    // network map would wait for a signal that has already come.
    if (config->fetchDone()) {
      on_remote_config_settled();
    } else {
      // Makes continueAfterInterfaces hold the network map back until on_remote_config_settled
      // clears the mark. In the branch without a configuration it stays down, so nothing waits.
      session().remoteConfigPending = true;
    }
  } else if (log_exists()) {
    log_warning("RemoteConfig not requested (no WS endpoints), proceeding without it");
  }

  auto* banners = new RemoteBanners(*this, &services_.storage, this);
  // The service names banner texts by the stored language's code ("pt_BR").
  banners->languageCode = [storage = &services_.storage] {
    return language_entry(storage->user.language.value()).code;
  };
  connect(banners, &RemoteBanners::requestFinished, this, &ClientCore::on_remote_banners_settled);
  connect(banners, &RemoteBanners::errorOccurred, this, &ClientCore::on_remote_banners_settled);
  session().remoteBanners = banners;
  auto* surveys = new RemoteSurveys(*this, this);
  surveys->account = [this]() -> std::optional<SurveyAccount> {
    const std::shared_ptr<Account>& account = session().account;
    if (!account) return std::nullopt;
    return SurveyAccount{account->planName(),   account->client_id,    account->ip_address,
                         account->country_code, account->country_name, account->state,
                         account->city,         account->isp_asn,      account->isp_name};
  };
  surveys->postEvent = [this](const QString& path, const QJsonObject& body,
                              RemoteSurveys::Answered answered) {
    // Looked up at the time of sending, as a logout may have taken the event service away. The
    // survey then gets its answer at once, with a text that says why, and is not left waiting.
    if (EventService* events = session().eventService.data()) {
      events->postJson(path, body, true, std::move(answered));
      return;
    }
    if (log_exists()) log_error("[RemoteSurveys] Cannot submit survey: event service unavailable");
    if (answered) answered(tr("No event service is available."));
  };
  surveys->sessionId = [this] { return session().authenticationSessionId; };
  surveys->os = services_.platform.software_updates->os_description();
  connect(surveys, &RemoteSurveys::requestFinished, this, &ClientCore::remoteSurveysReady);
  connect(surveys, &RemoteSurveys::errorOccurred, this, &ClientCore::remoteSurveysReady);
  check_service_hooks("RemoteBanners", banners->hooks());
  check_service_hooks("RemoteSurveys", surveys->hooks());
  // Stored with its hooks and connections in place, before fetch() below may send its signals.
  session().remoteSurveys = surveys;
  if (webServiceUrls_.empty()) {
    // Their requests could only fail (the access manager throws without endpoints).
    if (log_exists()) log_warning("Banners and surveys not requested (no WS endpoints)");
  } else {
    banners->fetch();
    surveys->fetch();
  }

  // The continuations keep the host and the network map alive until the GUI step has run, also
  // when a logout released them meanwhile; a result of an earlier login is dropped there.
  const uint64_t run = ++networkMapRun_;
  // The steps below may run after the core is gone. The guarded pointer becomes null then, and
  // each step checks it on the GUI thread before use.
  QPointer<ClientCore> self(this);
  std::shared_ptr<ClientBase> host = session().host;
  std::shared_ptr<NetworkMap> map = session().networkMap;
  DiskStorage* storage = &services_.storage;
  std::function<void()> probe = options_.apps_data_probe;
  // Taken before the job is queued, so the reported time includes the wait for a free pool thread
  // and the making of the icon cache.
  const auto taskStart = std::chrono::steady_clock::now();
  // The cache asks this function whether the program is closing. A core that no longer exists
  // counts as closing.
  session().iconCache = make_shared_icon_cache(new IconCache(
      *this, services_.storage,
      [core = QPointer<ClientCore>(this)] { return !core || core->closing_.load(); }));
  check_service_hooks("IconCache", session().iconCache->hooks());
  set_current_icon_cache(session().iconCache);
  connect(session().iconCache.get(), &IconCache::icon_cache_completed, this,
          &ClientCore::on_icon_cache_completed);
  // The job parses on a pool thread and its follow-ups run where the previous step ended, so each
  // of them hops to the GUI thread. The result is posted before the task's end, and
  // onAppsDataReady therefore runs before onNetworkMapTaskFinished. An exception skips both and
  // goes to the first handler that fits. networkMapTask_ holds the end of this chain, so waiting
  // for it covers the follow-ups too.
  networkMapTask_ =
      QtConcurrent::run([storage, data, probe, env = static_cast<AppEnvironment*>(this),
                         icons = session().iconCache] {
        if (probe) probe();
        auto appsData = build_apps_data(*storage, *data, env);
        icons->restore_local_paths(*data);
        return appsData;
      })
          .then(QtFuture::Launch::Sync,
                [self, data, host, map, run, taskStart](std::shared_ptr<AppsData> appsData) {
                  const auto taskTime = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - taskStart);
                  invoke_on_main_thread(self, [self, appsData, data, host, map, run, taskTime] {
                    if (self) self->onAppsDataReady(run, appsData, data, taskTime);
                  });
                })
          .then(QtFuture::Launch::Sync,
                [self, run] {
                  invoke_on_main_thread(self, [self, run] {
                    if (self) self->onNetworkMapTaskFinished(run);
                  });
                })
          .onFailed([self, run](const QUnhandledException& wrapped) {
            // The pool keeps what the task threw inside this wrapper.
            QString reason = QStringLiteral("unknown exception");
            try {
              // The wrapped exception is thrown again only to learn its type: one derived from
              // std::exception gives its own text, while an empty wrapper or another type keeps
              // the general text set above.
              if (wrapped.exception()) std::rethrow_exception(wrapped.exception());
            } catch (const std::exception& error) {
              reason = QString::fromUtf8(error.what());
            } catch (...) {
            }
            invoke_on_main_thread(self, [self, run, reason] {
              if (self) self->onAppsDataFailed(run, reason);
            });
          })
          .onFailed([self, run](const std::exception& error) {
            // Has to stay behind the handler of the wrapper. QUnhandledException is itself a
            // std::exception, so this handler would otherwise take it and report the wrapper's
            // text instead of the real reason.
            const QString reason = QString::fromUtf8(error.what());
            invoke_on_main_thread(self, [self, run, reason] {
              if (self) self->onAppsDataFailed(run, reason);
            });
          })
          .onFailed([self, run] {
            invoke_on_main_thread(self, [self, run] {
              if (self) self->onAppsDataFailed(run, QStringLiteral("unknown exception"));
            });
          });

  // Set here, after the task has been queued. onAppsDataReady cannot come first, because it is
  // delivered on the GUI thread, where this function is still running.
  setStatus(AppStatus::loading_apps);
  return true;
}

void ClientCore::onAppsDataReady(uint64_t run, std::shared_ptr<AppsData> appsData,
                                 std::shared_ptr<InitialData> data,
                                 std::chrono::milliseconds taskTime) {
  // The run number differs once a later login has started its own task, and then the result
  // belongs to apps nobody uses any more. With runs 3 and 4 started, an answer for 3 is dropped.
  if (loggingOut() || run != networkMapRun_) return;
  appsLoadTimings_ = {taskTime, std::chrono::milliseconds(0)};
  // With debug_banners the apps are not loaded at all, yet the steps below still run, so the
  // network map starts as usual.
  if (!options_.debug_banners && session().appsRegistry) {
    const auto loadStart = std::chrono::steady_clock::now();
    AppFactory factory(appsData, *this);
    session().appsRegistry->load_apps(factory, *data, appsData->local_settings);
    appsLoadTimings_.registry = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - loadStart);
    if (log_exists()) {
      log_debug_format(make_log_format("Apps loaded: data %1% ms, registry %2% ms") %
                       appsLoadTimings_.task.count() % appsLoadTimings_.registry.count());
    }
    // Checked again, because a close or logout may have begun during the load. The lists below are
    // not to be filled for a session on its way out.
    if (closing_ || loggingOut()) return;
    lastSessionData_->load();
    recentApps_->load(*session().appsRegistry);
    communityServers_->reload(*session().appsRegistry);
    // Turns an app id in a usage event into its name and category. The registry is held by a
    // guarded pointer, so a lookup after its deletion finds no app. logout() also removes the
    // lookup.
    TrackManager::setAppLookup(
        [registry = session().appsRegistry](uint id) -> std::optional<TrackedApp> {
          App* app =
              registry ? registry->find_app(libvelquor::AppID(static_cast<int32_t>(id))) : nullptr;
          if (!app) return std::nullopt;
          return TrackedApp{id, app->name(), app->category()};
        });
    for (const auto& entry : session().appsRegistry->apps()) {
      App* const app = entry.second;
      if (!app) continue;
      // The games' "cdn" redirections: each proxy start hands them to its capture.
      app->create_game_redirectors(session().dnsTracker);
      connect(app, &App::enabled, this, [this, app] { onAppStatusChanged(app); });
      connect(app, &App::disabled, this, [this, app] { onAppStatusChanged(app); });
      connect(app, &App::session_started, this, [this, app] { on_app_session_started(app); });
    }
  }
  if (session().iconCache) session().iconCache->update_icons(*data);
  // Sent once the registry, the recent apps and the community servers are filled, so listeners can
  // read them directly. It is also sent when the load was skipped.
  emit appsLoaded();
  checkDeliveryOptimization();
  continueAfterAppsLoaded();
}

void ClientCore::onAppsDataFailed(uint64_t run, const QString& reason) {
  // Only the run is checked at first, not the logout. The flag below has to be cleared even when a
  // logout is waiting, or that logout would not go on.
  if (run != networkMapRun_) return;
  // The task is over: a logout waiting for it may go on, and the session goes on without apps.
  networkMapTaskRunning_ = false;
  if (log_exists()) log_error("Cannot load apps data: " + reason.toStdString());
  emit appsLoadFailed(reason);
  // The proxy stopped while the task was still running and the logout was put off. This is the
  // moment it was waiting for.
  if (stopInProgress_ && logoutDeferred_) {
    logoutDeferred_ = false;
    logout();
    return;
  }
  if (loggingOut()) return;
  showErrorDialog(QStringLiteral("apps-registry-error"), QStringLiteral("Apps registry error"),
                  reason);
  // The session goes on without apps: interfaces and the network map start as after a successful
  // load.
  continueAfterAppsLoaded();
}

void ClientCore::onNetworkMapTaskFinished(uint64_t run) {
  // A logout that was put off has not changed the status yet, so loggingOut() is still false for
  // it and the call gets past this line. Once logout() is under way, it has waited for the task
  // itself and needs nothing from here.
  if (loggingOut() || run != networkMapRun_) return;
  networkMapTaskRunning_ = false;
  if (stopInProgress_ && logoutDeferred_) {
    logoutDeferred_ = false;
    logout();
  }
}

void ClientCore::onAppStatusChanged(App* app) {
  recentApps_->on_app_enabled_changed(app);
  // Only the packet-filter capture has such a thread; with the other driver, or without a proxy,
  // the pointer is null.
  if (auto capture = winpkFilterThread()) capture->on_app_status_changed(app);
}

void ClientCore::continueAfterAppsLoaded() {
  // Route pings wait for the first network map; with multi-internet on, the map waits for the
  // interfaces the library is to use.
  networkInterfaces_->setRoutePingsAllowed(false);
  // Kept so that a wait which ends after a newer login has begun does not start the network map
  // for the wrong session.
  const uint64_t run = networkMapRun_;
  if (multiInternet_) {
    if (log_exists()) log_info("Waiting for multi-internet interfaces discovery to finish...");
    setStatus(AppStatus::discover_network_interfaces);
  }
  // Only a model that is not monitoring yet has a discovery to wait for.
  if (multiInternet_ && !networkInterfaces_->isMonitoring()) {
    // Shared by the signal and the timer below. Whichever comes first continues the start, and the
    // other one finds the flag set and does nothing more.
    auto resumed = std::make_shared<bool>(false);
    auto resume = [this, run, resumed] {
      if (*resumed) return;
      *resumed = true;
      continueAfterInterfaces(run);
    };
    // Connected before monitoring starts, since the model could hand its interfaces over while
    // startMonitoring() is still running.
    connect(networkInterfaces_, &NetworkInterfacesModel::miInterfacesApplied, this, resume,
            Qt::SingleShotConnection);
    // A hand-off that cannot happen (no library, no usable interface) does not hold the start
    // for ever.
    QTimer::singleShot(kMultiInternetWaitMs, this, [resume] {
      if (log_exists()) log_warning("Multi-internet interfaces were not handed over in time");
      resume();
    });
    networkInterfaces_->startMonitoring();
    return;
  }
  networkInterfaces_->startMonitoring();
  continueAfterInterfaces(run);
}

void ClientCore::continueAfterInterfaces(uint64_t run) {
  // The wait for interfaces can last for seconds. A logout or a new login in that time makes this
  // continuation void.
  if (run != networkMapRun_ || loggingOut()) return;
  // Two waits meet here. If the remote configuration has settled, the map starts now; otherwise
  // the status set below tells on_remote_config_settled to start it.
  if (!session().remoteConfigPending) {
    runNetworkMap();
    return;
  }
  if (log_exists()) log_info("Waiting for remote config...");
  setStatus(AppStatus::waiting_remote_config);
}

void ClientCore::on_remote_config_settled() {
  // Called for an answer and for a failure alike, so a service that cannot be reached does not
  // hold the start.
  session().remoteConfigPending = false;
  // Made once per session: a later refresh of the configuration comes through here again and keeps
  // the existing object.
  if (!session().dnsOverride) {
    DnsOverride::Sources sources;
    if (session().remoteConfig) {
      sources.override_server = [config = session().remoteConfig]() -> std::optional<QString> {
        // The configuration is a guarded pointer and may be deleted before this object; the
        // override server is then simply absent.
        return config ? config->dnsOverrideServer() : std::nullopt;
      };
    }
    // Whether the adapters use one of the servers the page offers, asked on a worker: it holds
    // the platform's adapter layer and the providers, nothing of this core.
    sources.optimizer_in_use = [environment =
                                    dns_optimizer_environment(services_.platform, services_.storage,
                                                              options_.dns_providers)] {
      return DnsOptimizer::serverInUse(environment);
    };
    check_service_hooks("DnsOverride", sources.hooks());
    auto* override = new DnsOverride(std::move(sources), this);
    connect(this, &ClientCore::dnsOptimizerInUseChanged, override, &DnsOverride::update_enabled);
    session().dnsOverride = override;
  }
  // Starts the map only if the interfaces were ready first. If they are still being discovered,
  // the status is another one, and continueAfterInterfaces starts the map when it finds the wait
  // cleared.
  if (status_ == AppStatus::waiting_remote_config) runNetworkMap();
}

bool ClientCore::dnsOptimizerServerInUse() const {
  // Reads the adapters on the calling thread and keeps nothing, so each call reflects the settings
  // and the system as they are at that time.
  return DnsOptimizer::serverInUse(
      dns_optimizer_environment(services_.platform, services_.storage, options_.dns_providers));
}

void ClientCore::on_remote_banners_settled() {
  // An empty answer or a failed request leaves the banners stored earlier in place. The signal
  // below goes out in both cases.
  if (session().remoteBanners && !session().remoteBanners->bannersJson.isEmpty()) {
    services_.storage.state.remote_banners.set_value(session().remoteBanners->bannersJson);
  }
  emit remoteBannersReady();
}

void ClientCore::on_tallyport_events_send_completed() {
  if (log_exists()) log_debug("[Tallyport] events send completed...");
  // A closing logout that was waiting for this send goes on from here. At other times the status
  // is not a logout one, and the signal only leaves a log line.
  if (loggingOut()) logout();
}

void ClientCore::on_event_service_requests_finished() {
  if (log_exists()) log_debug("[EventService] pending sends completed...");
  // The same way back into logout() for its second wait, the one for the event service.
  if (loggingOut()) logout();
}

void ClientCore::on_icon_cache_completed() {
  if (log_exists()) log_debug("Icon cache completed...");
  // The third way back into logout(), after the icon downloads were cancelled or have run out.
  if (loggingOut()) logout();
}

void ClientCore::runNetworkMap() {
  // A close may have come while the apps, the interfaces or the configuration were waited for. No
  // new work is begun then.
  if (closing_) {
    if (log_exists()) log_debug("Not running the network map, as app is closing");
    return;
  }
  emit startNetworkMapAfterLogin();
  setStatus(AppStatus::network_map);
  // Only a warning: the map runs without the configuration as well.
  if (!session().remoteConfig || !session().remoteConfig->isReceived()) {
    if (log_exists()) {
      log_warning("Getting the remote config failed, the overlay will be unvailable");
    }
  }
}

void ClientCore::onInitialNetworkMapDone() {
  if (log_exists()) log_debug("On initial network map done...");
  if (loggingOut()) return;
  // From here analyzed_continents() reports the controller's record. Before, it says that nothing
  // has been analysed, so that apps are not judged by a map without pings.
  session().firstMapRunDone = true;
  // Ends the hold that continueAfterAppsLoaded put on the route pings before the first map.
  networkInterfaces_->setRoutePingsAllowed(true);
  setStatus(AppStatus::running);
}

void ClientCore::disableAppsWithUnavailableFs() {
  if (loggingOut() || !session().appsRegistry) return;
  for (const auto& [id, app] : session().appsRegistry->apps()) {
    if (!app || !app->is_enabled()) continue;
    // The route question is answered on a pool thread; the app is judged when it comes.
    app->check_selected_fs_unavailable([this, app = app](bool unavailable) {
      // The answer comes later, so the state is checked again. The user may have switched the app
      // off meanwhile, or a logout may have begun.
      if (!unavailable || loggingOut() || !app->is_enabled()) return;
      // Only an app with a fixed server is meant. One without a server id, or whose server the map
      // does not know, is left enabled.
      const std::optional<libvelquor::FinalServerID> fs_id = app->static_fs_id();
      if (!fs_id || !session().networkMap) return;
      const std::shared_ptr<FinalServer> fs = session().networkMap->find_fs(*fs_id);
      if (!fs) return;
      if (log_exists()) {
        log_info_format(make_log_format("FS '%1%' unavailable for app #%2%") %
                        fs->name.toStdString() % app->id().value());
      }
      // Disabled before the notice is sent, so the user reads about a change that has already been
      // made.
      app->disable();
      emit services_.errors.displayFsUnavailable(app->id().value(), app->name(), app->category(),
                                                 fs->name,
                                                 QString::fromStdString(fs->country_code));
    });
  }
}

bool ClientCore::startProxy() {
  // It runs, or its start goes on: nothing is refused.
  if (session().proxy || proxyPreparing_) return false;
  proxyStartFailure_.clear();
  if (loggingOut()) {
    proxyStartFailure_ = tr("Velquor is signing out.");
    return false;
  }
  if (!coreStarted_) {
    proxyStartFailure_ = tr("Velquor has not finished starting yet.");
    return false;
  }
  const std::optional<DivertDriver> driver = divertDriver();
  if (!driver) {
    // No driver is usable, but the NDIS device opens and a restart is pending. A restart is then
    // all that is missing, so the user is offered one instead of an error.
    if (isRebootRequired() &&
        services_.platform.divert_driver_probes->packet_filter_device_opens()) {
      proxyStartFailure_ = tr("Please restart the system to use the NDIS driver");
      DialogCallback* dialog = services_.errors.showDialog(
          QStringLiteral("restart-needed"), tr("Restart needed"),
          tr("Please restart the system to use the NDIS driver"), kDialogSeverityInfo, tr("Cancel"),
          tr("Restart"), false, QString());
      connect(dialog, &DialogCallback::rightButtonClicked, this, [this] {
        restart_computer_for_user(
            *services_.platform.system_restart, this,
            [this](const QString& title, const QString& text) {
              showErrorDialog(QStringLiteral("restart-failed"), title, text);
            },
            [this](const QString& name, const QString& title, const QString& text) {
              emit services_.errors.displaySnackbar(name, title, text,
                                                    severity_to_string(kDialogSeverityWarning));
            });
      });
      return false;
    }
    // Here the dialog names what the system lacks for each method.
    Platform& platform = services_.platform;
    // On Windows the short text is enough. Elsewhere the text is extended with what the probes
    // found missing.
    proxyStartFailure_ = platform.family == SystemFamily::windows
                             ? tr("No packet redirection methods available")
                             : no_divert_driver_text(tr("No packet redirection methods available"),
                                                     *platform.divert_driver_probes);
    showErrorDialog(QStringLiteral("routing-no-redirection-method"), tr("Proxy error"),
                    proxyStartFailure_);
    return false;
  }

  // During a switch of drivers the window already shows its own cover from switchDivertDriver,
  // which this text would replace.
  if (!proxyRestartPending_) postOverlay(tr("Starting Proxy"));
  if (log_exists()) log_debug("Start proxy");
  // If the driver prepares itself in the background, the launch follows in onProxyPrepared. If
  // there is nothing to prepare, the proxy is launched at once.
  if (prepareProxy(*driver)) return true;
  return launchProxy(*driver);
}

bool ClientCore::prepareProxy(DivertDriver driver) {
  FlowDivert* divert = services_.platform.flow_divert.get();
  // Only the flow-filter driver has this step. False is no failure here: it tells startProxy() to
  // go on with the launch itself.
  if (driver != DivertDriver::NetFilterSdk || !divert) return false;
  // Numbers this preparation. Both callbacks carry the number, and endProxyPreparation() raises it
  // again: if this one is 5 and it is cancelled, the counter stands at 6 and a late answer for 5
  // is ignored.
  const std::uint64_t run = ++proxyPreparation_;
  QPointer<ClientCore> self(this);
  const bool preparing = divert->prepare_in_background(
      [self, run](const std::string& what) {
        invoke_on_main_thread(self, [self, run, text = QString::fromStdString(what)] {
          if (self->proxyPreparing_ && self->proxyPreparation_ == run) {
            self->onProxyStartWaiting(text);
          }
        });
      },
      [self, run, driver](const std::string& failure) {
        invoke_on_main_thread(self, [self, run, driver, failure] {
          if (self->proxyPreparing_ && self->proxyPreparation_ == run) {
            self->onProxyPrepared(driver, failure);
          }
        });
      });
  // Its answer comes on the GUI thread, after this.
  proxyPreparing_ = preparing;
  if (preparing) emit proxyStartingChanged(true);
  return preparing;
}

void ClientCore::onRoutingChanged(RoutingEvent event, const QString& text) {
  // Only a running proxy's: a late event of one stopped meanwhile says nothing now.
  if (!session().proxy) return;
  // routingLoss_ tells whether routing is interrupted, and routingProgress_ holds the latest word
  // on its return. Only an interruption sets the loss. The later events change the state only
  // while there is one, so a password question without a loss ends as a notification.
  switch (event) {
    case RoutingEvent::interrupted:
      routingLoss_ = text;
      // A new interruption starts without the progress text of an earlier one.
      routingProgress_.clear();
      showNotification(tr("Games are not routed"), text, kDialogSeverityWarning);
      break;
    case RoutingEvent::waiting:
      showNotification(tr("Password needed"), text, kDialogSeverityWarning);
      // The question was shown above in any case. Without a loss there is no interruption to add
      // it to, so the signal at the end is skipped.
      if (routingLoss_.isEmpty()) return;
      routingProgress_ = text;
      break;
    case RoutingEvent::refused:
      if (routingLoss_.isEmpty()) return;
      routingProgress_ = text;
      showNotification(tr("Games are not routed"), text, kDialogSeverityWarning);
      break;
    case RoutingEvent::resumed:
      // Nothing was reported as lost, so nothing is reported as back.
      if (routingLoss_.isEmpty()) return;
      routingLoss_.clear();
      routingProgress_.clear();
      showNotification(tr("Games are routed again"), text, kDialogSeverityInfo);
      emit routingResumed(text);
      break;
  }
  emit routingInterruptionChanged(routingInterruption());
}

QString ClientCore::routingInterruption() const {
  if (routingLoss_.isEmpty()) return {};
  // With the loss "Helper ended." and the progress "Waiting for the password." this gives both,
  // joined by a space. Without progress it is the loss alone.
  return routingProgress_.isEmpty() ? routingLoss_
                                    : routingLoss_ + QLatin1Char(' ') + routingProgress_;
}

void ClientCore::clearRoutingInterruption() {
  // Stays silent when there was no interruption, so an ordinary stop of the proxy sends no empty
  // change.
  if (routingLoss_.isEmpty()) return;
  routingLoss_.clear();
  routingProgress_.clear();
  emit routingInterruptionChanged({});
}

void ClientCore::onProxyStartWaiting(const QString& what) {
  // The window stays usable while the system asks; the notice says for what and where.
  if (!proxyRestartPending_) hideOverlay();
  setProxyStartWaiting(what);
  showNotification(tr("Password needed"), what, kDialogSeverityWarning);
}

void ClientCore::onProxyPrepared(DivertDriver driver, const std::string& failure) {
  // The start is told as ended once the proxy runs, or once it is known not to: whoever waits
  // for it never sees it end before proxy_started.
  endProxyPreparation();
  // Decided after the preparation has ended. A logout, a close or a core that has gone down since
  // the question was asked stops the start here, even though the driver is ready.
  const bool goesOn = failure.empty() && !loggingOut() && !closing_ && coreStarted_;
  if (!goesOn && !proxyRestartPending_) hideOverlay();
  // A failure is shown even if the program no longer wants the start; a success that is no longer
  // wanted is dropped silently.
  if (!failure.empty()) {
    if (log_exists()) log_error("[Proxy] Routing cannot start: " + failure);
    showDriverFailure(failure);
  } else if (goesOn) {
    // The cover went while the system asked; it shows again for the start's last steps.
    if (!proxyRestartPending_) postOverlay(tr("Starting Proxy"));
    launchProxy(driver);
  }
  // A capture whose start goes on is still the start's.
  if (!proxyLaunching_) emit proxyStartingChanged(false);
}

void ClientCore::endProxyPreparation() {
  // Clears the flag, raises the number and empties the waiting text together. An answer still on
  // its way then fails both checks in prepareProxy's callbacks.
  proxyPreparing_ = false;
  ++proxyPreparation_;
  setProxyStartWaiting({});
}

void ClientCore::cancelProxyPreparation() {
  // A stop, a logout and a cancelled start all call this without knowing whether a preparation
  // runs; without one it has no effect.
  if (!proxyPreparing_) return;
  // The system's question ends with the start: its pkexec goes.
  if (FlowDivert* divert = services_.platform.flow_divert.get()) divert->cancel_preparation();
  endProxyPreparation();
  // Sent after the state has been cleared, so a listener that asks at once sees no preparation any
  // more.
  emit proxyStartingChanged(false);
  if (!proxyRestartPending_) hideOverlay();
}

void ClientCore::cancelProxyStart() {
  // A start has two stages. Once the capture is launching there is a proxy, and it has to be
  // stopped like a running one. Before that, only the system's question has to be withdrawn.
  if (proxyLaunching_) {
    // The capture's start ends with the helper's answer, and is then stopped.
    if (log_exists()) log_info("[Proxy] Routing's start is called off");
    stopProxy(false);
    return;
  }
  if (!proxyPreparing_) return;
  if (log_exists()) log_info("[Proxy] Routing's start is called off");
  cancelProxyPreparation();
}

void ClientCore::setProxyStartWaiting(const QString& what) {
  // Repeated texts are not signalled, and clearing an empty text is silent. endProxyPreparation()
  // can therefore call this each time.
  if (proxyStartWaiting_ == what) return;
  proxyStartWaiting_ = what;
  emit proxyStartWaitingChanged(what);
}

// Collects what the capture needs from the platform and the session, makes the proxy and starts
// it. True means that it runs or that its start goes on, in which case onProxyLaunched tells the
// outcome. The apps, servers and address groups are gathered as they are now; a change to those
// lists reaches the capture's copy with the next launch.
bool ClientCore::launchProxy(DivertDriver driver) {
  Platform& platform = services_.platform;
  ProxyServices proxyServices;
  proxyServices.client_base = session().host;
  // The platform owns its firewall; the proxy borrows it.
  proxyServices.firewall_rules =
      std::shared_ptr<FirewallRules>(std::shared_ptr<void>(), platform.firewall_rules.get());
  CaptureServices& capture = proxyServices.capture;
  capture.packet_divert = platform.packet_divert;
  capture.flow_divert = platform.flow_divert;
  capture.socket_tables = platform.socket_tables;
  capture.hardware_addresses = platform.hardware_addresses;
  if (session().remoteConfig) {
    // Read on the flow-filter driver's threads; the configuration's values are swapped whole.
    capture.udp_bridge_reuse_timeout = [config = session().remoteConfig](int app, int port) {
      int seconds = 0;
      // The call writes the seconds through its last argument and says by its result whether they
      // count. A missing configuration or entry gives no value, which leaves the choice to the
      // capture.
      return config && config->udpBridgeReuseTimeout(app, port, seconds) ? std::optional(seconds)
                                                                         : std::nullopt;
    };
  }
  capture.traffic_shaper = session().trafficShaper;
  capture.dns_tracker = session().dnsTracker;
  capture.dns_override = session().dnsOverride;
  if (session().appsRegistry) {
    std::vector<App*> apps;
    for (const auto& [id, app] : session().appsRegistry->apps()) {
      // Entries without an app are left out here, so the capture need not check for null.
      if (app) apps.push_back(app);
    }
    capture.apps = std::move(apps);
  }
  if (session().networkMap) {
    session().networkMap->for_each_fs([&capture](const std::shared_ptr<FinalServer>& fs) {
      if (fs->can_proxify_ipv6) capture.ipv6_capable_final_servers.push_back(fs->id.value());
      return true;
    });
  }
  if (session().initialData) {
    for (const auto& [id, group] : *session().initialData->ip_groups)
      capture.ip_groups.push_back(group);
  }
  capture.dont_ignore_19216800 = options_.dont_ignore_19216800;
  QPointer<ClientCore> self(this);
  capture.show_error_dialog = [this](const QString& name, const QString& title,
                                     const QString& text) { showErrorDialog(name, title, text); };
  check_service_hooks("Capture", capture.hooks());

  auto proxy = std::make_shared<Proxy>(std::move(proxyServices));
  // Stored before start(), because the signals sent while starting lead to handlers that look the
  // proxy up in the session.
  session().proxy = proxy;
  connect(proxy.get(), &Proxy::local_server_is_about_to_start, this,
          &ClientCore::local_server_is_about_to_start);
  connect(proxy.get(), &Proxy::winpkf_thread_is_about_to_start, this,
          &ClientCore::winpkf_thread_is_about_to_start);
  connect(proxy.get(), &Proxy::stopped, this, &ClientCore::onProxyStopped);
  connect(proxy.get(), &Proxy::generic_error_occurred, this, &ClientCore::on_proxy_generic_error);
  connect(proxy.get(), &Proxy::specific_error_occurred, this, &ClientCore::onProxyError);
  connect(proxy.get(), &Proxy::routing_changed, this, &ClientCore::onRoutingChanged);
  // Direct: the hooks must be in place before the local server starts accepting.
  connect(proxy.get(), &Proxy::local_server_is_about_to_start, this,
          &ClientCore::install_connection_hooks, Qt::DirectConnection);

  // An interval of zero or less leaves the closer at its own default.
  auto* closer = options_.zombie_pass_interval.count() > 0
                     ? new ZombieConnCloser(session().host, platform.socket_tables, proxy.get(),
                                            options_.zombie_pass_interval)
                     : new ZombieConnCloser(session().host, platform.socket_tables, proxy.get());
  // The closer is a child of the proxy and goes with it, so the session's pointer may turn null
  // before logout() looks at it.
  session().zombieCloser = closer;
  closer->start();

  if (!proxy->start(driver)) {
    // Nothing runs: the proxy goes now, so that the next start and a waiting quit go on.
    disconnect(proxy.get(), nullptr, this, nullptr);
    // Compared first, since a handler that ran during start() may already have taken the proxy out
    // of the session.
    if (session().proxy == proxy) session().proxy.reset();
    if (log_exists()) log_error("Cannot start proxy");
    if (!proxyRestartPending_) hideOverlay();
    return false;
  }
  if (proxy->starting()) {
    // The capture's driver asks its privileged helper off this thread, which a helper that hangs
    // would freeze: the proxy runs once the capture says so, and a failure is shown as the
    // capture's errors tell it (the helper's refusal, its silence or its end).
    const bool before = proxyStarting();
    // Marks the second stage of a start. cancelProxyStart() and stopProxy() read it to tell a
    // capture that is still coming up from one that runs.
    proxyLaunching_ = true;
    connect(proxy.get(), &Proxy::start_ended, this,
            [this, driver, started = proxy.get()](bool running) {
              onProxyLaunched(started, driver, running);
            });
    if (!before) emit proxyStartingChanged(true);
    return true;
  }
  if (log_exists()) log_debug("Proxy is now running");
  emit proxy_started(driver);
  return true;
}

void ClientCore::onProxyLaunched(const Proxy* proxy, DivertDriver driver, bool running) {
  // A stop came first: its `stopped` ends the proxy as any stop's does.
  if (!proxyLaunching_ || session().proxy.get() != proxy) return;
  if (running) {
    // The outcome reaches the window before the start's end: whoever waits for the end reads the
    // proxy running then, not a start that ended with nothing running.
    proxyLaunching_ = false;
    if (log_exists()) log_debug("Proxy is now running");
    emit proxy_started(driver);
    if (!proxyStarting()) emit proxyStartingChanged(false);
    return;
  }
  // As a start that fails at once: nothing runs, the proxy goes now, and then the start ends.
  proxyLaunching_ = false;
  // Moved out first, so the session has no proxy by the time the start is reported as ended, and a
  // new start is not refused because of the failed one.
  std::shared_ptr<Proxy> failed = std::move(session().proxy);
  disconnect(failed.get(), nullptr, this, nullptr);
  // A stop asked for during the start is settled too. Left set, the flag would make
  // switchDivertDriver wait for a stop that no longer comes.
  proxyStopRequested_ = false;
  if (log_exists()) log_error("Cannot start proxy");
  if (!proxyRestartPending_) hideOverlay();
  if (!proxyStarting()) emit proxyStartingChanged(false);
}

void ClientCore::endProxyLaunch() {
  if (!proxyLaunching_) return;
  proxyLaunching_ = false;
  // The signal waits until neither stage is under way, so a listener does not see the end while a
  // preparation is still going on.
  if (!proxyStarting()) emit proxyStartingChanged(false);
}

void ClientCore::stopProxy(bool confirm) {
  // Runs before the check for a proxy, because a start that is still preparing has none yet and
  // must be ended as well.
  cancelProxyPreparation();
  if (!session().proxy) return;
  // Asks only if there are connections to lose. The accepted answer comes back with confirm false
  // and passes this point.
  if (confirm && Connection::total() > 0) {
    showStopConfirmation(false, [this] { stopProxy(false); }, {});
    return;
  }
  if (!proxyRestartPending_) postOverlay(tr("Stopping Proxy"));
  if (log_exists()) log_debug("Stop proxy");
  // Only asks for the stop. The rest happens in onProxyStopped when the proxy reports its end, so
  // session().proxy may still be set when this function returns.
  session().proxy->stop();
  // A start under way is called off with it: it shows as under way no more.
  endProxyLaunch();
  // Tells switchDivertDriver that a stop is on its way and need not be asked for again.
  proxyStopRequested_ = true;
  // A real stop lets the firewall fallback be tried anew next time. During a switch the mark has
  // to survive, or the program could go back and forth between the two drivers.
  if (!proxyRestartPending_) fellBackAfterBadDriver_ = false;
}

void ClientCore::onProxyStopped() {
  proxyStopRequested_ = false;
  // A proxy whose launch failed has been taken away already. The follow-ups at the end, a pending
  // restart or logout, still have to run then.
  if (session().proxy) {
    if (log_exists()) log_debug("Proxy is now stopped");
    // A start still under way ends with its proxy, told once the proxy has gone: its start_ended,
    // should it come later, finds the proxy gone and tells nothing.
    const bool launching = proxyLaunching_;
    proxyLaunching_ = false;
    clearRoutingInterruption();
    // Moved to a local owner, so that the handlers called below find no proxy in the session while
    // the object itself lives on to the end of the block.
    std::shared_ptr<Proxy> stopped = std::move(session().proxy);
    disconnect(stopped.get(), nullptr, this, nullptr);
    // Works on a copy, because closing a connection may take it out of connections_ while the loop
    // is running.
    const std::vector<std::shared_ptr<Connection>> remaining = connections_;
    for (const auto& connection : remaining) on_connection_closed(connection);
    connections_.clear();
    emit proxy_stopped();
    if (session().appsRegistry) {
      for (const auto& [id, app] : session().appsRegistry->apps()) {
        if (app) app->stop_session();
      }
    }
    hideOverlay();
    if (launching && !proxyStarting()) emit proxyStartingChanged(false);
  }
  processConnections_.clear();
  // Put off to the event loop, so that the new start begins after this handler and the old proxy
  // are done.
  if (proxyRestartPending_) QTimer::singleShot(0, this, &ClientCore::switchDivertDriver);
  if (stopInProgress_) {
    // Logging out now would block the GUI thread in logout()'s wait for the task.
    // onNetworkMapTaskFinished or onAppsDataFailed calls it instead.
    if (networkMapTaskRunning_) {
      logoutDeferred_ = true;
    } else {
      logout();
    }
  }
}

void ClientCore::stopAndLogout(bool waitForProxy) {
  // One stop at a time: the flag stays up until logout() has run to its end. A core that is not
  // started has nothing to stop.
  if (stopInProgress_ || !coreStarted_) return;
  stopInProgress_ = true;
  cancelProxyPreparation();
  // With no proxy the logout follows directly. Otherwise onProxyStopped calls it, once the proxy
  // has reported its end.
  if (!session().proxy) {
    logout();
    return;
  }
  if (!closing_) postOverlay(tr("Stopping Proxy"));
  session().proxy->stop();
  endProxyLaunch();
  if (waitForProxy) {
    if (log_exists()) log_warning("Waiting for proxy to stop...");
    // No event loop runs: a stop that hangs (on a facility that never answers) would hold the
    // program's end and its instance lock for good.
    const auto until = std::chrono::steady_clock::now() + proxyStopWaitLeft();
    // The handler of the proxy's end runs inside processEvents and empties session().proxy, which
    // ends the loop. The short sleep keeps the wait from using a whole processor core.
    while (session().proxy && std::chrono::steady_clock::now() < until) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (session().proxy) logProxyStopOutwaited();
  }
}

void ClientCore::requestLogout(bool forgetCredentials) {
  if (session().account && session().account->user_id != 0) {
    track("LOGOUT_SUCCESS", {});
    // Sent at once, since the sender belongs to the session that is about to end.
    if (session().analytics) session().analytics->send_now();
  }
  if (forgetCredentials) {
    // Removes what an automatic login would use. Without this flag the stored values stay, as
    // after an expired session.
    services_.storage.user.email.erase();
    services_.storage.user.auth_token_enc2.erase();
    services_.storage.user.jwt_token.erase();
  }
  stopAndLogout(false);
}

void ClientCore::logout() {
  // Guards against being called again from a slot of onLogout or by a late sender. The status
  // stays at this value until start() sets the next one.
  if (status_ == AppStatus::logout) return;
  setStatus(AppStatus::do_logout);
  // Blocks until the task and its follow-ups have ended, because the task works with the session's
  // data and icon cache, which are released below.
  if (!networkMapTask_.isFinished()) {
    if (log_exists()) log_debug("Waiting for network map task to finish...");
    wait_for_job(networkMapTask_);
  }
  // Only a closing program waits for its senders; each wait's end runs the logout again.
  if (closing_ && !eventLoopEnded_ && session().analytics &&
      session().analytics->has_pending_work() && !session().analytics->deadline_reached()) {
    if (log_exists()) log_debug("Waiting for pending analytics send...");
    session().analytics->send_pending(5);
    // Leaves with the status at do_logout. on_tallyport_events_send_completed sees that status and
    // calls logout() again, which then gets past this wait because nothing is pending or the
    // deadline has been reached.
    return;
  }
  if (closing_ && !eventLoopEnded_ && session().eventService &&
      session().eventService->pending() > 0 && !session().eventService->deadline_reached()) {
    if (log_exists()) log_debug("Waiting for pending event-service send...");
    session().eventService->waitForPending(options_.event_send_wait);
    // Continued by on_event_service_requests_finished, in the same way.
    return;
  }
  if (closing_ && !eventLoopEnded_ && session().iconCache &&
      session().iconCache->running_count() > 0) {
    // Unfinished icons are fetched again next session.
    if (log_exists()) log_debug("Canceling cache active downloads...");
    session().iconCache->cancel_downloads();
    // Continued by on_icon_cache_completed once the cancelled downloads have ended.
    return;
  }

  if (log_exists()) log_debug("Logout");
  // The library's host stops taking work before anyone hears of the logout: a read of it under
  // way on a worker (the login's progress, its continent) ends now instead of waiting for the
  // library's thread, which may be busy for long.
  if (session().host) session().host->begin_stop();
  // Gone before onLogout is sent, so listeners that ask for the account or its token find none.
  session().account.reset();
  networkInterfaces_->stopMonitoring();
  if (session().pingMonitor) session().pingMonitor->deleteLater();
  session().pingMonitor = nullptr;
  setStatus(AppStatus::logout);
  emit onLogout();

  // The session's parts are taken down after onLogout, so its slots can still read the registry,
  // the map and the analytics.
  session().trafficShaper.reset();
  if (session().iconCache) {
    // The downloads of a plain logout go with the cache.
    disconnect(session().iconCache.get(), nullptr, this, nullptr);
    set_current_icon_cache(nullptr);
    session().iconCache.reset();
  }
  session().networkMap.reset();
  session().initialData.reset();
  catalogue_->drop_datacenters();
  // One registry per login: the next login makes its own. Nothing keeps its apps.
  recentApps_->forget_apps();
  // Deleted later and not at once, because this code may be running inside a signal of one of its
  // apps. The pointer is cleared right away, so nobody finds it meanwhile.
  if (session().appsRegistry) session().appsRegistry->deleteLater();
  session().appsRegistry = nullptr;
  sessionApps_.clear();
  engagedApps_.clear();
  if (engagedTimer_) engagedTimer_->stop();
  session().authenticationSessionId.clear();
  networkMapTaskRunning_ = false;
  logoutDeferred_ = false;

  // Takes the host and the DNS tracker out of the session. The helpers deleted below are then no
  // longer fed by it.
  stopSessionThreads();

  if (session().eventService) session().eventService->deleteLater();
  session().eventService = nullptr;
  if (session().remoteBanners) session().remoteBanners->deleteLater();
  session().remoteBanners = nullptr;
  if (session().remoteSurveys) session().remoteSurveys->deleteLater();
  session().remoteSurveys = nullptr;
  if (session().remoteConfig) session().remoteConfig->deleteLater();
  session().remoteConfig = nullptr;
  session().remoteConfigPending = false;
  if (session().zombieCloser) session().zombieCloser->deleteLater();
  session().zombieCloser = nullptr;
  if (session().alertsReceiver) {
    // The library must not deliver to a receiver that is about to be deleted, so it is taken out
    // of the callbacks first.
    library_callbacks::remove_alerts(session().alertsReceiver);
    session().alertsReceiver->deleteLater();
  }
  session().alertsReceiver = nullptr;
  TrackManager::setSender(nullptr);
  TrackManager::setAppLookup({});
  if (Tallyport* analytics = session().analytics.data()) {
    // Without this, the end of the last send would call on_tallyport_events_send_completed, which
    // could touch a later session's logout.
    disconnect(analytics, nullptr, this, nullptr);
    if (analytics->has_pending_work()) {
      // A plain logout does not wait, but what is queued or on its way (the logout's own event)
      // still goes out: the client goes once that send has ended.
      connect(analytics, &Tallyport::events_send_completed, analytics, &QObject::deleteLater);
    } else {
      analytics->deleteLater();
    }
  }
  session().analytics = nullptr;

  if (session().authenticationExpiredTimer) {
    session().authenticationExpiredTimer->stop();
    // This code may be running inside the timer's own timeout, through requestLogout(), so the
    // timer is not deleted directly.
    session().authenticationExpiredTimer->deleteLater();
    session().authenticationExpiredTimer = nullptr;
    if (!closing_) {
      // The timer existed, so the service ended this session. The notice is put off until the core
      // has started again below; a closing program does not show it.
      QTimer::singleShot(100, this, [this] { emit services_.errors.reuseDetected(); });
    }
  }

  if (session().pingRuleMonitor) session().pingRuleMonitor->deleteLater();
  session().pingRuleMonitor = nullptr;
  if (session().dnsOverride) session().dnsOverride->deleteLater();
  session().dnsOverride = nullptr;

  // The login's session is over: what is left of it goes.
  sessions_.end();
  // Cleared together with the started flag before the core goes on, as requestClose() and
  // stopAndLogout() refuse to work while a stop is marked.
  stopInProgress_ = false;
  emit loggedOut();
  coreStarted_ = false;
  if (closing_) {
    // A close ends here. A plain logout starts the core again with a new session and host, and the
    // login screen follows.
    quit();
  } else {
    start(false);
  }
}

void ClientCore::stopSessionThreads() {
  // Both are moved out, so a second call finds nothing and returns, and the session holds no host
  // from this line on.
  std::shared_ptr<DomainNameServer> tracker = std::move(session().dnsTracker);
  std::shared_ptr<ClientBase> host = std::move(session().host);
  if (!tracker && !host) return;
  // Stopping at once, as the window sees it: nothing more is posted to the library.
  if (host) host->begin_stop();
  // Stopping joins threads and may take long, so it runs in the background. The job owns both
  // objects until it is done; the tracker stops before the host.
  sessionStops_.run([tracker = std::move(tracker), host = std::move(host)] {
    if (tracker) tracker->stop();
    if (host) host->stop();
  });
}

// An unforced close may pass here several times: first the question about open connections, then
// the closing survey, then the close itself. A forced one skips both questions. With
// minimizeToTray the core keeps running and only the window goes.
void ClientCore::requestClose(bool force, bool minimizeToTray) {
  if (stopInProgress_) {
    if (log_exists()) log_debug("Stop already in progress");
    return;
  }
  // Remembered for resumeShutdown(), which continues the close after the survey without knowing
  // what was asked for.
  minimizeToTray_ = minimizeToTray;
  if (!force) {
    if (!closeConfirmationShown_ && !minimizeToTray && Connection::total() > 0) {
      // The accepted answer calls this function again, and the mark lets that call through. A
      // rejected or dismissed question clears it, so the next close asks again.
      closeConfirmationShown_ = true;
      showStopConfirmation(
          true, [this] { requestClose(false, false); },
          [this] { closeConfirmationShown_ = false; });
      return;
    }
    // The first unforced close shows the survey and stops here. Another one while the survey is
    // open finds the mark set and goes on to close.
    if (!npsClosePending_) {
      npsClosePending_ = true;
      emit npsCloseModalRequested(true);
      return;
    }
  }
  closeConfirmationShown_ = false;
  if (minimizeToTray_) {
    npsClosePending_ = false;
    emit minimizeToTrayRequested();
    return;
  }
  postOverlay(tr("Closing Velquor"));
  // Set before the stop: it makes logout() wait for pending sends and end in quit() instead of a
  // new start.
  closing_ = true;
  if (!coreStarted_) {
    // Nothing runs yet (the start failed or has not happened): the close ends here.
    quit();
    return;
  }
  // The close ends the program: as at its end, the waits that the stop may meet (the helper, a
  // system service on the bus, a system program) end first, and the proxy's stop is waited for
  // only within the end's bound, the key repeat's give-back before them counted in it.
  callOffProgramWaits();
  const std::chrono::milliseconds proxyWait = proxyStopWaitLeft();
  stopAndLogout(false);
  // Either the logout has already run through, or no proxy is left to wait for. Only a proxy that
  // is still stopping needs the limit below.
  if (!stopInProgress_ || !session().proxy) return;
  QTimer::singleShot(proxyWait, this, [this, proxy = session().proxy.get()] {
    // The captured pointer is only compared, not used, so it may belong to a proxy that is already
    // gone. A proxy that stopped in time makes this do nothing.
    if (!closing_ || session().proxy.get() != proxy) return;
    logProxyStopOutwaited();
    quit();
  });
}

void ClientCore::stopRemainingHost() {
  // Hands a host that is still there to the background stops, then waits for them within the end's
  // bound. Without a host only the earlier stops are waited for.
  stopSessionThreads();
  sessionStops_.end(BackgroundStops::kEndWait);
}

void ClientCore::callOffProgramWaits() {
  // First, while the desktop's tools still run: the call-off ends every run, and a desktop that
  // keeps the key repeat in the user's stored settings (GNOME's) would keep the program's.
  giveBackKeyboard(options_.quit_keyboard_wait);
  if (ProgramEndWaits* waits = services_.platform.program_end_waits.get()) waits->call_off();
}

void ClientCore::giveBackKeyboard(std::chrono::milliseconds limit) {
  // Both requestClose() and onAboutToQuit() lead here; the settings are given back and the time is
  // counted once.
  if (keyboardGivenBack_) return;
  keyboardGivenBack_ = true;
  BackgroundStops giving;
  giving.run([slot = fastKeys_] {
    QFuture<void> making;
    {
      std::lock_guard lock(slot->mutex);
      // Only the future is copied under the lock. The job being waited for takes the same lock, so
      // waiting for it while holding the lock would not end.
      making = slot->making;
    }
    wait_for_job(making);
    std::shared_ptr<FastKeys> keys;
    {
      std::lock_guard lock(slot->mutex);
      // Read after the wait, since the job stores the object as its last act. An earlier read
      // could miss it and leave the program's key repeat in place.
      keys = slot->keys;
    }
    // A give-back cut off by the call-off keeps the record of the user's values: the next start
    // puts them back.
    if (keys) keys->disable();
  });
  const auto begun = std::chrono::steady_clock::now();
  // Waits at most for the given limit. A give-back that takes longer goes on in the background
  // while the close continues.
  giving.end(limit);
  // Kept so that proxyStopWaitLeft() can take it off the proxy's time. If the limit is 2000 ms and
  // the work took 350 ms, 350 is kept; an overrun is counted as 2000.
  keyboardWaited_ = std::min(limit, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - begun));
}

std::chrono::milliseconds ClientCore::proxyStopWaitLeft() const {
  // With 5000 ms for the proxy and 350 ms spent on the keyboard, 4650 ms are left. If more was
  // spent than allowed the result is zero, so no negative time reaches a timer or a loop.
  return std::max(std::chrono::milliseconds(0), options_.quit_proxy_stop_wait - keyboardWaited_);
}

void ClientCore::logProxyStopOutwaited() {
  if (!log_exists()) return;
  log_warning_format(make_log_format("The proxy did not stop within %1% ms: the program ends "
                                     "without waiting for it") %
                     options_.quit_proxy_stop_wait.count());
}

void ClientCore::resumeShutdown() {
  // Goes on with force, so neither the question about connections nor the survey appears again.
  npsClosePending_ = false;
  requestClose(true, minimizeToTray_);
}

void ClientCore::clearNpsClosePending() {
  npsClosePending_ = false;
  requestClose(true, minimizeToTray_);
}

void ClientCore::onAuthenticationExpired() {
  // The service may send several notices for one expiry. The first starts the countdown, and the
  // later ones do not restart it. logout() clears the timer for the next session.
  if (session().authenticationExpiredTimer) return;
  try {
    auto* timer = new QTimer(this);
    timer->setInterval(static_cast<int>(options_.authentication_expired_interval.count()));
    // An expired session keeps the stored credentials: the logout is asked for without forgetting
    // them.
    connect(
        timer, &QTimer::timeout, timer, [this] { requestLogout(false); }, Qt::DirectConnection);
    timer->start();
    session().authenticationExpiredTimer = timer;
    if (log_exists())
      log_warning(
          VQ_HIDDEN_LITERAL("The service ended this session; logging out", 0xc552cbf752f6f43dULL));
  } catch (const std::exception& error) {
    if (log_exists())
      log_error(VQ_HIDDEN_LITERAL("Cannot schedule the logout: ", 0xda9a14335867344fULL) +
                std::string(error.what()));
  }
}

void ClientCore::onPasswordExpired() {
#if 0
  // Read only by the translation catalogues' extraction: the program keeps the text hidden.
  tr("Your password has expired. Please log in again and change it.");
#endif
  const QString message = tr(VQ_HIDDEN_LITERAL(
      "Your password has expired. Please log in again and change it.", 0x3e08d1ccfac0cf66ULL));
  showNotification(QCoreApplication::applicationName(), message, kDialogSeverityWarning);
  // Holds the connection, so that the slot can end it from inside: the notice is meant for the
  // next restart and not for later ones.
  auto fired = std::make_shared<QMetaObject::Connection>();
  *fired = connect(this, &ClientCore::restarted, this, [this, fired] {
    // Disconnected before the signal goes out, so a slot that leads to another restart does not
    // run this a second time.
    disconnect(*fired);
    emit passwordExpired();
  });
  passwordExpiredConnection_ = *fired;
  // Leads through logout() to start(false), which sends restarted() and with it passwordExpired().
  // The connection above therefore has to exist before this call, as the restart may happen inside
  // it.
  requestLogout(false);
  if (log_exists()) log_warning(message.toStdString());
}

void ClientCore::onMainScreenShown() {
  emit mainScreenShown();
  if (session().alertsReceiver) session().alertsReceiver->on_main_screen_shown();
}

void ClientCore::onAboutToQuit() {
  if (log_exists()) log_debug("About to quit");
  // First of all: the stop below and the services' jobs that the end waits for may wait for the
  // user or another process (a password question, the helper, a system service on the bus, a
  // system program); those waits end now, so that the program ends within seconds.
  callOffProgramWaits();
  // The event loop has ended (the last window closed, or a quit): the program is closing, so the
  // logout on the way out must not start the core again.
  closing_ = true;
  // No event loop runs any more to wait for the senders: the logout ends at once.
  eventLoopEnded_ = true;
  // Waits for the proxy in place, since nothing else would deliver its end. If a close is already
  // under way, the call returns at once.
  stopAndLogout(true);
}

// --- packet-redirection driver ----------------------------------------------------------------

std::optional<DivertDriver> ClientCore::divertDriver() {
  // Picks the driver to use and repairs the stored choice on the way. If "winpkf" is stored and
  // only the other driver is available, "nfsdk" is stored and signalled. Under "auto" the other
  // driver is used for now and the setting stays as it is.
  DiskStorage& storage = services_.storage;
  const QString remoteDefault =
      session().remoteConfig ? session().remoteConfig->defaultMethod() : QString();
  const DivertDriver preferred = preferred_divert_driver(storage, remoteDefault);
  // The usual case: the preferred driver is there, and nothing is written or signalled.
  if (is_divert_driver_available(preferred)) return preferred;
  const bool automatic = storage.packet_redirection.method2.value() == QLatin1String("auto");
  const DivertDriver other = preferred == DivertDriver::WinpkFilter ? DivertDriver::NetFilterSdk
                                                                    : DivertDriver::WinpkFilter;
  if (!is_divert_driver_available(other)) return std::nullopt;
  if (!automatic) {
    storage.packet_redirection.method2.set_value(divert_driver_to_string(other));
    emit divertDriverChanged(other);
  }
  return other;
}

bool ClientCore::setMultiInternetEnabled(bool enabled) {
  // False means that nothing changed, either because the value was the same or because the switch
  // was refused below.
  if (enabled == multiInternet_) return false;
  if (enabled && divertDriver() != DivertDriver::NetFilterSdk) {
    if (log_exists()) {
      log_error(
          "Cannot enable multi-internet: it needs the process routing method, which is not "
          "in use");
    }
    return false;
  }
  if (log_exists()) {
    log_debug_format(make_log_format("Multi-internet changed: enabled=%1%") % (enabled ? 1 : 0));
  }
  // The flag and the setting are both changed before the signal, so a listener reads the new state
  // from either.
  multiInternet_ = enabled;
  services_.storage.replication.is_enabled.set_value(enabled);
  emit enableMultiInternetChanged(enabled);
  // The model's records are children of the GUI thread: a change made on a worker rediscovers
  // there.
  QMetaObject::invokeMethod(networkInterfaces_, &NetworkInterfacesModel::rediscoverIfMonitoring,
                            Qt::AutoConnection);
  return true;
}

void ClientCore::switchDivertDriver() {
  // The first call for a switch shows the cover. When onProxyStopped calls again, the mark is set
  // and the cover is already there.
  if (!proxyRestartPending_) {
    if (log_exists()) log_debug("Restart proxy");
    const std::optional<DivertDriver> driver = divertDriver();
    if (!driver) return;
    if (services_.blur) {
      BlurInterface::postDisplayBlur(services_.blur, tr("Changing Packet Redirection"),
                                     tr("to %1").arg(driver_display_name(driver)));
    }
  }
  if (proxyStopRequested_) {
    // A stop is under way already, so only the wish for a restart is noted; onProxyStopped then
    // calls this function again.
    proxyRestartPending_ = true;
    hideOverlay();
    return;
  }
  if (session().proxy) {
    // Set before stopProxy(), which reads it to leave the cover alone and to keep the mark of an
    // earlier fallback.
    proxyRestartPending_ = true;
    stopProxy(false);
    return;
  }
  // No proxy is left, so the switch ends with a start. The mark is cleared first, because
  // startProxy() and its follow-ups would otherwise treat the start as part of a restart and leave
  // the cover to it.
  proxyRestartPending_ = false;
  startProxy();
  hideOverlay();
}

void ClientCore::onProxyError(ProxyErrorCode code) {
  DiskStorage& storage = services_.storage;
  switch (static_cast<int>(code)) {
    case 0: {
      // A flow-filter driver of this system can say what is missing and what to install.
      showDriverFailure(divertDriver() == DivertDriver::NetFilterSdk &&
                                services_.platform.flow_divert
                            ? services_.platform.flow_divert->failure_text()
                            : std::string());
      // The message goes first, while the driver can still be asked for its reason; then the proxy
      // is stopped without a question.
      stopProxy(false);
      return;
    }
    case 1: {
      const std::optional<DivertDriver> driver = divertDriver();
      if (!driver) return;
      const QString title = tr("Proxy is inactive");
      // The other driver is tried only if it is available and this run has not just come from it.
      // Otherwise the user is told to change the firewall.
      if (*driver == DivertDriver::WinpkFilter &&
          is_divert_driver_available(DivertDriver::NetFilterSdk) && !fellBackAfterBadDriver_) {
        showNotification(title,
                         tr("Seems that a Firewall is blocking Velquor driver. The packet "
                            "redirection method will be changed in an attempt to solve the "
                            "problem."),
                         kDialogSeverityWarning);
        reportError(QStringLiteral("Firewall blocks Proxy (winpktfilter)"));
        if (log_exists())
          log_warning("Firewall blocked Velquor's packet capture. Switching to process routing.");
        // Written before switchDivertDriver() asks divertDriver(), so that the restart chooses the
        // new method.
        storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
        emit divertDriverChanged(DivertDriver::NetFilterSdk);
        switchDivertDriver();
      } else {
        showNotification(title, tr("Firewall blocked Velquor."), kDialogSeverityWarning);
        if (*driver == DivertDriver::NetFilterSdk) {
          reportError(QStringLiteral("Firewall blocks Proxy (nfsdk)"));
        }
        showErrorDialog(QStringLiteral("routing-firewall-blocked"), title,
                        tr("Firewall blocked Velquor.") + QStringLiteral("\n\n") +
                            tr("Please disable Firewall or add Velquor to exceptions. If "
                               "error persist contact our support."));
      }
      // Reports the driver that was blocked, not the one switched to: the local value was read
      // before the change.
      track("APP_SYSTEM_FIREWALL_BLOCK_WARNING",
            {{QStringLiteral("network_driver"), *driver == DivertDriver::NetFilterSdk
                                                    ? QStringLiteral("nfsdk")
                                                    : QStringLiteral("winpktfilter")}});
      return;
    }
    case 2:
      showErrorDialog(QStringLiteral("routing-bad-driver"), tr("Proxy"),
                      tr("A bad driver version was detected. Please reinstall Velquor, and if the "
                         "problem persists, contact our support."));
      reportError(QStringLiteral("Bad driver version"));
      if (is_divert_driver_available(DivertDriver::WinpkFilter)) {
        storage.packet_redirection.method2.set_value(QStringLiteral("winpkf"));
        emit divertDriverChanged(DivertDriver::WinpkFilter);
        // Remembers that the flow filter failed. If the firewall then blocks the packet filter
        // too, case 1 does not switch back to the driver that was bad a moment ago.
        fellBackAfterBadDriver_ = true;
        switchDivertDriver();
      } else {
        stopProxy(false);
      }
      return;
    default:
      // The proxy reports only the three codes above.
      if (log_exists()) {
        // An unknown code is logged and changes nothing: the proxy is neither stopped nor
        // switched.
        log_error("Unknown proxy error code: " + std::to_string(static_cast<int>(code)));
      }
  }
}

void ClientCore::showDriverFailure(const std::string& why) {
  // Kept as well as shown, so whoever asked for the start can read why it failed. A reason given
  // by the driver replaces the general advice to reinstall.
  proxyStartFailure_ = why.empty()
                           ? tr("Velquor driver is not installed or failed to load. Please "
                                "reboot your machine and reinstall Velquor, if the error "
                                "persists, contact our support.")
                           : tr("Games cannot be routed: %1").arg(QString::fromStdString(why));
  showErrorDialog(QStringLiteral("routing-start-refused"), tr("Proxy error"), proxyStartFailure_);
  reportError(QStringLiteral("WinpkFilter is not loaded"));
}

bool ClientCore::isRebootRequired() {
  // Asked of the system once and then remembered, since startProxy() and the driver detection come
  // here repeatedly.
  if (!rebootRequired_) rebootRequired_ = services_.platform.system_restart->reboot_pending();
  return *rebootRequired_;
}

bool ClientCore::startRebootRequiredCheck() {
  // With a restart already pending no marker is needed, and the answer is true.
  if (isRebootRequired()) return true;
  // The remembered "no" is dropped, so the next question goes to the system again and can see what
  // the marker program reports.
  rebootRequired_.reset();
  return services_.platform.system_restart->start_reboot_marker(options_.reboot_marker_program);
}

// --- state ------------------------------------------------------------------------------------

void ClientCore::setStatus(AppStatus status) {
  // Setting the same status again has no effect, so listeners hear of real changes only. The new
  // value is stored before the signal, and they can read it back.
  if (status == status_) return;
  status_ = status;
  emit statusChanged(status);
  if (log_exists()) log_debug(std::string("App status: ") + app_status_name(status));
  diagnostics_send_text("status", app_status_name(status));
}

int64_t ClientCore::uptimeSeconds() const {
  // Uses the steady clock, so a change of the system's time does not disturb the count.
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                          startTime_)
      .count();
}

AppsRegistry* ClientCore::appsRegistry() const { return session().appsRegistry.data(); }
AppsRegistry* ClientCore::apps_registry() const { return session().appsRegistry.data(); }
EventService* ClientCore::eventService() const { return session().eventService.data(); }
RemoteConfig* ClientCore::remoteConfig() const { return session().remoteConfig.data(); }
AppUpdater* ClientCore::updater() const { return updater_.data(); }
Tallyport* ClientCore::analytics() const { return session().analytics.data(); }
AlertsReceiver* ClientCore::alertsReceiver() const { return session().alertsReceiver.data(); }
RemoteBanners* ClientCore::remoteBanners() const { return session().remoteBanners.data(); }
RemoteSurveys* ClientCore::remoteSurveys() const { return session().remoteSurveys.data(); }
DnsOverride* ClientCore::dnsOverride() const { return session().dnsOverride.data(); }
ZombieConnCloser* ClientCore::zombieConnCloser() const { return session().zombieCloser.data(); }
PingRuleMonitor* ClientCore::pingRuleMonitor() const { return session().pingRuleMonitor.data(); }

void ClientCore::createPingRuleMonitor(const std::optional<PingRule>& initial) {
  // Keeps a monitor that exists. login_ping_rule() may have made one with the rule of the login's
  // answer, and login_succeeded() calls this again without a rule.
  if (session().pingRuleMonitor) return;
  PingRuleMonitor::Requests requests;
  requests.make_manager = [this](QObject* parent) {
    return new WsNetworkAccessManager("PingRule", *this, parent);
  };
  requests.account_token = [this] { return accountToken(); };
  check_service_hooks("PingRuleMonitor", requests.hooks());
  session().pingRuleMonitor = new PingRuleMonitor(
      initial, services_.platform.network_information.get(), std::move(requests), this);
}

std::shared_ptr<libvelquor::API> ClientCore::api() const {
  // Null between the stop of one host and the start of the next, so callers have to check.
  return session().host ? session().host->api : nullptr;
}

std::shared_ptr<WinpkFilterThread> ClientCore::winpkFilterThread() const {
  return session().proxy ? session().proxy->winpkf_thread() : nullptr;
}

QString ClientCore::accountToken() const {
  // Gives an empty string without an account, the same as for an account without a token.
  return session().account ? session().account->api_token : QString();
}

QString ClientCore::accountKey() const {
  // User 42 on the machine "ab12" gives "42@ab12", so the first-connection mark is kept per user
  // and machine. Without an account the key is empty.
  return session().account ? QStringLiteral("%1@%2")
                                 .arg(session().account->user_id)
                                 .arg(QString::fromStdString(session().account->hwid))
                           : QString();
}

QString ClientCore::webServiceUrl() const {
  // The first endpoint wins. The list is empty until the service has named its endpoints, and it
  // survives a logout, so a later login starts from the known ones.
  if (!webServiceUrls_.empty()) return webServiceUrls_.front();
  // Before the service has named its endpoints: the command line's service where it names one.
  const PublicTargets& targets = public_targets();
  if (!targets.defaultServiceHost.isEmpty()) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(targets.defaultServiceHost);
    url.setPort(targets.defaultServicePort);
    return url.toString();
  }
  return default_web_service_url();
}

void ClientCore::webServiceHostPort(QString& host, int& port) const {
  const QUrl url(webServiceUrl());
  host = url.host();
  // A URL that names no port, such as the built-in default, gives the HTTPS port 443.
  port = url.port(443);
}

void ClientCore::setWebServiceEndpoints(
    const std::vector<std::pair<std::string, uint16_t>>& endpoints) {
  // The new list replaces the old one completely; endpoints of an earlier answer are not kept.
  webServiceUrls_.clear();
  for (const auto& [host, port] : endpoints) {
    webServiceUrls_.push_back(
        QStringLiteral("https://%1:%2").arg(QString::fromStdString(host)).arg(port));
  }
  // The configuration could not be requested before there was an endpoint, so this is the first
  // moment it can be. If it has been requested already, nothing happens.
  ensureRemoteConfig();
}

void ClientCore::ensureRemoteConfig() {
  // One configuration per session, and none without an endpoint to ask. Both
  // setWebServiceEndpoints() and startNetworkMap() call this, in whichever order the login takes.
  if (session().remoteConfig || webServiceUrls_.empty()) return;
  auto* config = new RemoteConfig(*this, this);
  config->accountCountry = [this] {
    return session().account ? session().account->country_code : QString();
  };
  config->diagnostics = [](const QJsonObject& copy) {
    diagnostics_send_json("remote_config", copy);
  };
  config->unrealEngineParser = [](const QString& text) -> std::optional<int> {
    // Text that does not parse gives no value, which differs from a valid list with zero entries.
    const auto configs = parse_unreal_app_configs(text.toStdString());
    if (!configs) return std::nullopt;
    return static_cast<int>(configs->size());
  };
  check_service_hooks("RemoteConfig", config->hooks());
  session().remoteConfig = config;
  // Connected before startNetworkMap() connects on_remote_config_settled. Slots run in the order
  // of their connection, so the received values are stored before the start goes on.
  connect(config, &RemoteConfig::requestFinished, this, &ClientCore::on_remote_config_received);
  config->fetch();
}

void ClientCore::on_remote_config_received() {
  // A logout clears the pointer while the object is still waiting for its deletion, so a late
  // answer is ignored.
  if (!session().remoteConfig) return;
  DiskStorage& storage = services_.storage;
  const QString key = session().remoteConfig->recaptchaSiteKey();
  // Stored for later runs. An empty key leaves the stored one, which recaptchaSiteKey() uses until
  // a configuration has come.
  if (!key.isEmpty()) storage.state.recaptcha_site_key.set_value(key);
  if (const std::optional<QString> configs = session().remoteConfig->unrealEngineAppConfigs()) {
    // Compared first, so the signal, which makes the booster apply its settings again, is sent
    // only for a real change.
    if (storage.fps_boost.unreal_engine_app_configs.value() != *configs) {
      storage.fps_boost.unreal_engine_app_configs.set_value(*configs);
      emit unrealEngineAppConfigsChanged();
    }
  }
}

bool ClientCore::portalApiViaWscdn() const {
  // True unless a received configuration says otherwise. Before the answer, and after a failed
  // request, the portal is therefore reached through the web service.
  return !(session().remoteConfig && session().remoteConfig->isReceived() &&
           !session().remoteConfig->portalApiRequestsViaWscdn());
}

QString ClientCore::portalApiBaseUrl() const {
  // Two routes: the web service's own address with a fixed path, or the portal's host from the
  // options, with the built-in one if that is empty.
  if (portalApiViaWscdn()) return webServiceUrl() + portal_via_wscdn_path();
  return options_.portalapi.isEmpty() ? default_portal_url()
                                      : QStringLiteral("https://") + options_.portalapi;
}

QString ClientCore::recaptchaSiteKey() {
  // The freshest source comes first: this session's configuration, then the key stored by an
  // earlier one, then the built-in key for the staging or the normal service.
  if (session().remoteConfig) {
    const QString remote = session().remoteConfig->recaptchaSiteKey();
    if (!remote.isEmpty()) return remote;
  }
  const QString stored = services_.storage.state.recaptcha_site_key.value();
  if (!stored.isEmpty()) return stored;
  return staging_ ? recaptcha_site_key_staging() : recaptcha_site_key();
}

const AppDescriptor* ClientCore::appDescriptor(libvelquor::AppID id) const {
  if (!session().initialData) return nullptr;
  for (const AppDescriptor& descriptor : session().initialData->apps) {
    // The pointer leads into the session's initial data, so it must not be kept beyond the logout
    // that releases them.
    if (descriptor.id == id) return &descriptor;
  }
  return nullptr;
}

std::shared_ptr<Connection> ClientCore::findConnection(uint32_t id) const {
  for (const auto& connection : connections_) {
    if (connection->id.value() == id) return connection;
  }
  // Null for an id that is not listed, for example a connection that has just been closed.
  return nullptr;
}

std::vector<std::shared_ptr<Socket>> ClientCore::connectionSockets(uint32_t id) const {
  return sockets_.connectionSockets(id);
}

void ClientCore::loadFirstConnectionState() {
  const QJsonDocument document =
      QJsonDocument::fromJson(services_.storage.state.first_connection_done_ids.value().toUtf8());
  // Text that is empty or no JSON object counts as "nobody yet", so the connection is treated as
  // the account's first.
  firstConnection_ = !(document.isObject() && document.object().contains(accountKey()));
}

void ClientCore::markFirstConnectionDone() {
  // Writes the setting once per login at most; later connections return here.
  if (!firstConnection_) return;
  firstConnection_ = false;
  auto& setting = services_.storage.state.first_connection_done_ids;
  const QJsonDocument document = QJsonDocument::fromJson(setting.value().toUtf8());
  // The list is read again and added to, so the entries of other accounts are kept. Unreadable
  // text is replaced by a new list.
  QJsonObject done = document.isObject() ? document.object() : QJsonObject();
  done.insert(accountKey(), true);
  setting.set_value(QString::fromUtf8(QJsonDocument(done).toJson(QJsonDocument::Compact)));
}

// --- notices ----------------------------------------------------------------------------------

DialogCallback* ClientCore::showErrorDialog(const QString& name, const QString& title,
                                            const QString& message) {
  if (log_exists()) {
    log_error_format(make_log_format("Error: %1% - %2%") % title.toStdString() %
                     message.toStdString());
  }
  if (QThread::currentThread() != thread()) {
    invoke_on_main_thread(this, [this, name, title, message] {
      services_.errors.showDialog(name, title, message, kDialogSeverityError, QString(), QString(),
                                  false, QString());
    });
    // On another thread the dialog is made later by the GUI thread, so there is none to hand back.
    // Callers off the GUI thread cannot connect to its buttons.
    return nullptr;
  }
  return services_.errors.showDialog(name, title, message, kDialogSeverityError, QString(),
                                     QString(), false, QString());
}

DialogCallback* ClientCore::showInfoDialog(const QString& name, const QString& title,
                                           const QString& message) {
  if (log_exists()) {
    log_info_format(make_log_format("Info: %1% - %2%") % title.toStdString() %
                    message.toStdString());
  }
  // Unlike showErrorDialog(), this does not change threads, so it has to be called on the GUI
  // thread.
  return services_.errors.showDialog(name, title, message, kDialogSeverityInfo, QString(),
                                     QString(), false, QString());
}

void ClientCore::showNotification(const QString& title, const QString& message, int severity) {
  const QString severityText = severity_to_string(severity);
  if (log_exists()) {
    log_info_format(make_log_format("Notification [%1%]: %2% - %3%") % severityText.toStdString() %
                    title.toStdString() % message.toStdString());
  }
  emit services_.errors.displayNotification(title, message, severityText);
}

void ClientCore::showStopConfirmation(bool closing, std::function<void()> accepted,
                                      std::function<void()> rejected) {
  QString message =
      tr("All active connections will be stopped. You won’t be able to optimize any applications "
         "until the toggle is turned back on.");
  if (closing) message += QStringLiteral("\n\n") + tr("Velquor will then close.");
  DialogCallback* dialog = services_.errors.showDialog(
      QStringLiteral("stop-confirmation"), tr("Turn off Velquor optimization"), message,
      kDialogSeverityInfo, tr("Cancel"), tr("Yes, turn off"), false,
      tr("Do you want to continue?"));
  // Without a dialog neither function is called, and the caller's request ends there.
  if (!dialog) return;
  if (accepted) connect(dialog, &DialogCallback::rightButtonClicked, this, std::move(accepted));
  if (rejected) {
    // Connected twice, since the cancel button and closing the dialog in another way both mean no.
    // It is copied here and not moved, unlike the accepted function.
    connect(dialog, &DialogCallback::leftButtonClicked, this, rejected);
    connect(dialog, &DialogCallback::dismissed, this, rejected);
  }
}

void ClientCore::postOverlay(const QString& status) {
  if (services_.blur) BlurInterface::postDisplayBlur(services_.blur, status, QString());
}

void ClientCore::hideOverlay() {
  if (services_.blur) BlurInterface::postHideBlur(services_.blur);
}

void ClientCore::reportError(const QString& text) {
  // Dropped without a message when no event service exists, so errors before a login are not
  // reported through it.
  if (session().eventService) session().eventService->sendError(text);
}

void ClientCore::track(const char* event, const QVariantMap& properties) {
  // Sent for each event, also one whose name is not in the list. The sending below takes only
  // names of the TrackReasons::Event enumeration.
  emit usageEvent(QString::fromLatin1(event), properties);
  bool known = false;
  const int value = QMetaEnum::fromType<TrackReasons::Event>().keyToValue(event, &known);
  if (known) {
    TrackManager::trackEvent(static_cast<TrackReasons::Event>(value), properties);
  } else if (log_exists()) {
    log_error(std::string("Unknown usage event: ") + event);
  }
}

bool ClientCore::loggingOut() const {
  // Covers the logout itself, not the time before it: while stopInProgress_ waits for the proxy,
  // this is still false.
  return status_ == AppStatus::do_logout || status_ == AppStatus::logout;
}

void ClientCore::quit() {
  networkInterfaces_->stopMonitoring();
  // A caller of the core, such as a test, can put its own end in place of the application's.
  if (options_.quit) {
    options_.quit();
  } else {
    QCoreApplication::quit();
  }
}

void ClientCore::on_proxy_generic_error(const QString& text) {
  proxyStartFailure_ = text;
  showErrorDialog(QStringLiteral("routing-failed"), tr("Proxy error"), text);
  // Asks the proxy directly, without stopProxy(), so no cover is shown and no stop is marked as
  // requested. onProxyStopped cleans up as usual.
  if (session().proxy) session().proxy->stop();
}

// --- AppEnvironment, HttpContext, LoginCore ---------------------------------------------------

std::shared_ptr<const NetworkMapView> ClientCore::network_map() const {
  return session().networkMap;
}

std::optional<uint8_t> ClientCore::analyzed_continents() const {
  if (!services_.network_map) return std::nullopt;
  // The controller's record grows over every login of the run, while each login's map starts
  // without a ping: until the login's first ping run has ended no continent of it is analysed,
  // and an app's fixed server is not judged from the empty map.
  if (!session().firstMapRunDone) return 0;
  return services_.network_map->analyzed_continents();
}

AppEnvironment::MapMeasurements ClientCore::map_measurements() const {
  if (!services_.network_map) return {};
  return {services_.network_map->completed_runs(),
          services_.network_map->continents_in_measurement()};
}

void ClientCore::after_next_map_measurement(QObject* context, std::function<void()> then) {
  // Without a controller no measurement will come, and the function is dropped uncalled.
  if (!services_.network_map) return;
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(services_.network_map, &NetworkMapController::networkMapCompleted, context,
                        [connection, then = std::move(then)] {
                          // Disconnected before the call, so a measurement started by the function
                          // does not run it again. If the context is destroyed first, the
                          // connection goes with it and the function is not called.
                          QObject::disconnect(*connection);
                          then();
                        });
}

void ClientCore::schedule_explicit_optimization_ping() {
  if (!services_.network_map) return;
  services_.network_map->schedule_ping_for_explicit_optimization(
      RoutesOptimizationReason::AfterLogin, libvelquor::Continents(), 1);
}

std::shared_ptr<DomainNameRegistry> ClientCore::domain_names() const {
  return session().dnsTracker;
}

void ClientCore::flush_dns_cache(QObject* context, std::function<void()> then) {
  dnsFlushes_->flush(context, std::move(then));
}

void ClientCore::flush_dns_cache_here(WaitSite site) {
  // This variant flushes on the calling thread, so the caller names the place of the wait. The
  // other one leaves the work to dnsFlushes_ and calls back.
  const window_waits::CheckedWait checked("DnsCache::flush", site);
  flush_windows_dns_cache(services_.platform.dns_cache.get(),
                          [](const std::string& type, const std::string& payload) {
                            diagnostics_send_text(type, payload);
                          });
}

std::optional<bool> ClientCore::login_redirected(libvelquor::AppID id) const {
  // No configuration gives no value: "not known yet" is kept apart from "not redirected".
  if (!session().remoteConfig) return std::nullopt;
  return session().remoteConfig->isLoginRedirected(id);
}

std::shared_ptr<libvelquor::BackgroundPingSmartOptimizationFilter>
ClientCore::background_ping_filter() const {
  // Without a host there is no filter, so callers have to check for null.
  if (!session().host) return nullptr;
  return session().host->api->get_background_ping_smart_optimization_filter_threadsafe();
}

void ClientCore::session_summary_ready(const SessionSummary& summary) {
  lastSessionData_->set(summary);
}

PingMonitor* ClientCore::pingMonitor() const { return session().pingMonitor.data(); }

void ClientCore::app_session_ended(App& app, int64_t seconds) {
  on_app_session_ended(&app, seconds);
}

void ClientCore::show_error_dialog(const QString& name, const QString& title,
                                   const QString& message) {
  showErrorDialog(name, title, message);
}

// True from the moment a close is decided, even before the logout has changed the status.
bool ClientCore::loading_interrupted() const { return closing_ || loggingOut(); }

QNetworkAccessManager* ClientCore::networkAccessManager() {
  // Made at the first request and kept over logins. It is a child of the core and goes with it.
  if (!networkAccessManager_) networkAccessManager_ = new CustomNetworkAccessManager(this);
  return networkAccessManager_.data();
}

void ClientCore::login_started(std::shared_ptr<Account> account) {
  // The account is in the session before the status changes, so listeners of the login status can
  // read it.
  session().account = std::move(account);
  setStatus(AppStatus::login);
}

void ClientCore::login_bring_to_front() {
  if (options_.bring_to_front) options_.bring_to_front();
}

QString ClientCore::login_language_tag() const {
  return language_entry(services_.storage.user.language.value()).name;
}

void ClientCore::login_endpoints(const std::vector<std::pair<std::string, uint16_t>>& endpoints) {
  // An answer without endpoints keeps the ones known from before, instead of sending
  // webServiceUrl() back to the default.
  if (!endpoints.empty()) setWebServiceEndpoints(endpoints);
}

void ClientCore::login_succeeded(const QString& session_id,
                                 std::shared_ptr<InitialData> initial_data) {
  // Made by the login with the rule of its answer; without one the monitor asks for a rule.
  createPingRuleMonitor(std::nullopt);
  // The helpers of the login exist before the network map starts, because its apps use the DNS
  // tracker and its surveys the event service.
  onLoggedIn(session_id);
  if (!options_.start_network_map_at_login) return;
  if (networkMapStarter_) {
    networkMapStarter_(std::move(initial_data));
  } else {
    startNetworkMap(std::move(initial_data));
  }
}

bool ClientCore::login_ping_rule(const std::optional<PingRule>& rule) {
  // One keeper per session: a previous login's is ended before the new one starts.
  const bool replaced = !session().pingRuleMonitor.isNull();
  if (replaced) session().pingRuleMonitor->deleteLater();
  // Deletion happens later and would leave the pointer set until then. Without clearing it,
  // createPingRuleMonitor() would take the old monitor for the current one and make none.
  session().pingRuleMonitor.clear();
  createPingRuleMonitor(rule);
  return replaced;
}

void ClientCore::login_track(const QString& event, const QVariantMap& properties) {
  track(event.toLatin1().constData(), properties);
}

// The status stays `login`: the program did not start again, and the next attempt goes on from
// the login screen.
void ClientCore::login_failed(const QString& error) {
  (void)error;
  // Drops what login_started() stored, so the token and the account key are empty again until the
  // next attempt.
  session().account.reset();
}
