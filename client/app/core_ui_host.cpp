#include "client/app/core_ui_host.h"

#include "client/account/account.h"
#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/capture/divert_driver_detection.h"
#include "client/common/command_line_options.h"
#include "client/common/service_hooks.h"
#include "client/discovery/app_scanner.h"
#include "client/discovery/generic_scanner.h"
#include "client/discovery/steam_scanner.h"
#include "client/http/track_manager.h"
#include "client/http/track_reasons.h"
#include "client/icons/cached_image_provider.h"
#include "client/log/log.h"
#include "client/quality/event_service.h"
#include "client/routing/community_servers_model.h"
#include "client/shell/apps_model.h"
#include "client/system/conflicting_drivers.h"

namespace {

// How long a desktop notification stays.
constexpr int kNotificationTimeoutMs = 10000;

}  // namespace

CoreUiHost::CoreUiHost(QObject* parent, ClientContext& context, ClientCore* core,
                       VelquorApp* application)
    : AppControllerHost(parent),
      application_(application),
      context_(context),
      core_(core),
      appsModel_(new AppsModel([this] { return appsRegistry(); }, this)) {
  check_service_hooks("AppsModel", appsModel_->hooks());
  if (application) {
    connect(application, &VelquorApp::newLogLine, this, &AppControllerHost::newLogLine);
  }
  // Remote pictures download through the core's access manager; the provider outlives the host.
  CachedImageProvider::Services images;
  images.network = [core = QPointer<ClientCore>(core)]() -> QNetworkAccessManager* {
    return core ? core->networkAccessManager() : nullptr;
  };
  images.debug_banners = [debug = has_command_line_option("debug-banners")] { return debug; };
  images.account_country = [core = QPointer<ClientCore>(core)] {
    const std::shared_ptr<Account> account = core ? core->account() : nullptr;
    return account ? account->country_code : QString();
  };
  images.track_fetch_error = [](const QVariantMap& properties) {
    TrackManager::trackEvent(TrackReasons::APP_SYSTEM_BANNER_IMAGE_FETCH_ERROR, properties);
  };
  check_service_hooks("CachedImageProvider", images.hooks());
  context.image_providers().cache.set_services(std::move(images));
  if (!core) return;
  connect(core, &ClientCore::velquorStatsJsonChanged, this,
          &AppControllerHost::velquorStatsJsonChanged);
  connect(core, &ClientCore::passwordExpired, this, &AppControllerHost::passwordExpired);
  connect(core, &ClientCore::proxy_started, this, &AppControllerHost::proxyStarted);
  connect(core, &ClientCore::proxyStartWaitingChanged, this,
          &AppControllerHost::proxyStartWaitingChanged);
  connect(core, &ClientCore::proxyStartingChanged, this, &AppControllerHost::proxyStartingChanged);
  connect(core, &ClientCore::routingInterruptionChanged, this,
          &AppControllerHost::routingInterruptionChanged);
  connect(core, &ClientCore::routingResumed, this, &AppControllerHost::routingResumed);
  connect(core, &ClientCore::proxy_stopped, this, &AppControllerHost::proxyStopped);
  // The rows are rebuilt before anyone else hears that the apps are loaded.
  connect(core, &ClientCore::appsLoaded, this, [this] {
    AppsRegistry* registry = appsRegistry();
    if (!registry) return;
    for (const auto& [id, app] : registry->apps()) {
      if (!app) continue;
      const auto follow = [this, app = QPointer<App>(app)] {
        if (app) appsModel_->updateAppEnabled(*app);
      };
      connect(app, &App::enabled, this, follow);
      connect(app, &App::disabled, this, follow);
    }
    appsModel_->resetApps(*registry);
    emit appsLoaded();
  });
  connect(core, &ClientCore::connection_created, this, &AppControllerHost::connectionCreated);
  connect(core, &ClientCore::connection_closed, this, &AppControllerHost::connectionClosed);
  connect(core, &ClientCore::socket_created, this, &AppControllerHost::socketCreated);
  connect(core, &ClientCore::socket_closed, this, &AppControllerHost::socketClosed);
  context.connections().attach(this);
  connect(core, &ClientCore::remoteBannersReady, this, &AppControllerHost::remoteBannersReady);
  connect(core, &ClientCore::remoteSurveysReady, this, &AppControllerHost::remoteSurveysReady);
  connect(core, &ClientCore::npsCloseModalRequested, this,
          &AppControllerHost::npsCloseModalRequested);
  connect(core, &ClientCore::minimizeToTrayRequested, this,
          &AppControllerHost::minimizeToTrayRequested);
}

CoreUiHost::~CoreUiHost() = default;

DiskStorage* CoreUiHost::storage() const { return context_.storage(); }

AppsRegistry* CoreUiHost::appsRegistry() const { return core_ ? core_->appsRegistry() : nullptr; }

int CoreUiHost::communityServersCount() const {
  CommunityServersModel* servers = core_ ? core_->communityServers() : nullptr;
  return servers ? servers->rowCount(QModelIndex()) : 0;
}

QAbstractItemModel* CoreUiHost::communityServersModel() const {
  return core_ ? core_->communityServers() : nullptr;
}

NetworkInterfacesModel* CoreUiHost::networkInterfaces() const {
  return core_ ? core_->networkInterfaces() : nullptr;
}
LastSessionData* CoreUiHost::lastSessionData() const {
  return core_ ? core_->lastSessionData() : nullptr;
}
RemoteConfig* CoreUiHost::remoteConfig() const { return core_ ? core_->remoteConfig() : nullptr; }
RemoteBanners* CoreUiHost::remoteBanners() const {
  return core_ ? core_->remoteBanners() : nullptr;
}
RemoteSurveys* CoreUiHost::remoteSurveys() const {
  return core_ ? core_->remoteSurveys() : nullptr;
}
NotificationsReceiver* CoreUiHost::notificationsReceiver() const {
  return application_ ? application_->notificationsReceiver : nullptr;
}
bool CoreUiHost::isStaging() const { return core_ && core_->isStaging(); }
bool CoreUiHost::windowsSystem() const {
  return context_.platform().family == SystemFamily::windows;
}
bool CoreUiHost::isClosing() const { return core_ && core_->isClosing(); }
QString CoreUiHost::statsJson() const { return core_ ? core_->velquorStatsJson() : QString(); }

bool CoreUiHost::hasProxy() const { return core_ && core_->proxy() != nullptr; }
bool CoreUiHost::startProxy() { return core_ && core_->startProxy(); }
QString CoreUiHost::proxyStartWaiting() const {
  return core_ ? core_->proxyStartWaiting() : QString();
}
bool CoreUiHost::proxyStarting() const { return core_ && core_->proxyStarting(); }
void CoreUiHost::cancelProxyStart() {
  if (core_) core_->cancelProxyStart();
}

QString CoreUiHost::proxyStartFailure() const {
  return core_ ? core_->proxyStartFailure() : QString();
}
QString CoreUiHost::routingInterruption() const {
  return core_ ? core_->routingInterruption() : QString();
}
void CoreUiHost::stopProxy(bool ask) {
  if (core_) core_->stopProxy(ask);
}

std::optional<int> CoreUiHost::divertDriver() {
  if (!core_) return std::nullopt;
  const std::optional<DivertDriver> driver = core_->divertDriver();
  if (!driver) return std::nullopt;
  return static_cast<int>(*driver);
}

bool CoreUiHost::isDivertDriverAvailable(int driver) {
  return is_divert_driver_available(static_cast<DivertDriver>(driver));
}

bool CoreUiHost::isWinDivertRunning() {
  detect_conflicting_drivers(*context_.platform().driver_inventory, false);
  return conflicting_drivers().windivert_present;
}

bool CoreUiHost::isDrWebFirewallRunning() {
  detect_conflicting_drivers(*context_.platform().driver_inventory, false);
  return conflicting_drivers().drweb_lwf_present;
}

bool CoreUiHost::hasCommandLineOption(const char* name) const {
  return has_command_line_option(name);
}

QString CoreUiHost::eventServiceAddress() const {
  EventService* service = core_ ? core_->eventService() : nullptr;
  return service ? service->baseAddress() : QString();
}
QString CoreUiHost::portalApiBaseUrl() const {
  return core_ ? core_->portalApiBaseUrl() : QString();
}
bool CoreUiHost::portalApiViaWscdn() const { return core_ && core_->portalApiViaWscdn(); }
QString CoreUiHost::accountToken() const { return core_ ? core_->accountToken() : QString(); }

std::optional<uint8_t> CoreUiHost::optimizedPingHint() const {
  const std::shared_ptr<Account> account = core_ ? core_->account() : nullptr;
  if (!account) return std::nullopt;
  return account->continent;
}

QNetworkAccessManager* CoreUiHost::networkAccessManager() {
  return core_ ? core_->networkAccessManager() : nullptr;
}

void CoreUiHost::showErrorDialog(const QString& name, const QString& title,
                                 const QString& message) {
  if (core_) {
    core_->showErrorDialog(name, title, message);
  } else if (log_exists()) {
    log_error("Error: " + title.toStdString() + " - " + message.toStdString());
  }
}

void CoreUiHost::clearNpsClosePending() {
  if (core_) core_->clearNpsClosePending();
}

void CoreUiHost::showDesktopNotification(const QString& title, const QString& message,
                                         std::function<void()> window) {
  const auto not_shown = [title, window = std::move(window)] {
    if (log_exists()) {
      log_warning("Notification not shown (no notification service): " + title.toStdString());
    }
    if (window) window();
  };
  DesktopNotifications* notifications = context_.platform().desktop_notifications.get();
  if (!notifications) {
    not_shown();
    return;
  }
  notifications->show(title, message, kNotificationTimeoutMs, not_shown);
}

HardwareInfo* CoreUiHost::hardwareInfo() const { return context_.platform().hardware_info.get(); }

quintptr CoreUiHost::mainWindowHandle() const {
  return application_ ? application_->mainWindowId : 0;
}

std::function<void(const AppControllerHost::ScanReport&)> CoreUiHost::installedAppsScan() const {
  CalledOffScan scan = installedAppsScanToCallOff();
  return [scan](const ScanReport& report) {
    const std::atomic<bool> never{false};
    scan(report, never);
  };
}

AppControllerHost::CalledOffScan CoreUiHost::installedAppsScanToCallOff() const {
  scanner_helper::AppScanner::Options options;
  options.steam_folders = scanner_helper::SteamScanner::default_folders();
  // The platform's: its caller calls the scan off, and waits for it, before the platform goes.
  options.hive = context_.platform().config_hive.get();
  options.desktop_programs = context_.platform().desktop_programs.get();
  options.windows_prefixes = scanner_helper::GenericScanner::default_prefixes();
  return [options](const ScanReport& report, const std::atomic<bool>& called_off) mutable {
    options.called_off = &called_off;
    scanner_helper::AppScanner(options).run(report);
  };
}

std::vector<std::shared_ptr<Connection>> CoreUiHost::liveConnections() const {
  return core_ ? core_->connections() : std::vector<std::shared_ptr<Connection>>();
}

std::shared_ptr<Connection> CoreUiHost::connectionById(int id) const {
  return core_ && id >= 0 ? core_->findConnection(static_cast<uint32_t>(id)) : nullptr;
}

std::vector<std::shared_ptr<Socket>> CoreUiHost::connectionSockets(int id) const {
  if (!core_ || id < 0) return {};
  return core_->connectionSockets(static_cast<uint32_t>(id));
}

std::shared_ptr<ClientBase> CoreUiHost::clientBase() const {
  return core_ ? core_->clientBase() : nullptr;
}

std::shared_ptr<const NetworkMapView> CoreUiHost::networkMap() const {
  return core_ ? core_->network_map() : nullptr;
}

ErrorInterface* CoreUiHost::errorInterface() const { return &context_.errors(); }
