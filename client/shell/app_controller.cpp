#include "client/shell/app_controller.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <limits>
#include <memory>
#include <unordered_map>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/apps/apps_registry.h"
#include "client/common/command_line_options.h"
#include "client/common/json_inspector.h"
#include "client/common/json_numbers.h"
#include "client/common/language_codes.h"
#include "client/common/startup_trace.h"
#include "client/http/track_manager.h"
#include "client/log/log.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netmap/network_map_view.h"
#include "client/remote/notifications_receiver.h"
#include "client/remote/remote_banners.h"
#include "client/remote/remote_config.h"
#include "client/remote/remote_surveys.h"
#include "client/settings/disk_storage.h"
#include "client/shell/app_controller_host.h"
#include "client/shell/apps_model.h"
#include "client/shell/discovered_apps_model.h"
#include "client/shell/hardware_report.h"
#include "client/shell/register_qml_types.h"
#include "client/ui/blur_interface.h"
#include "client/ui/find_main_window.h"
#include "client/ui/font_substitutions.h"

namespace {

// The prefix the portal expects in front of the account token.
constexpr char kAuthorizationPrefix[] = "Bearer ";
constexpr int kPortalTimeoutMs = 10000;
constexpr int kHideBlurDelayMs = 500;
// How long the controller's end waits for an installed-games scan it called off: it stops before
// its next entry.
constexpr std::chrono::milliseconds kScanEndWait{250};
// The built-in web addresses; the options "web-portal" and "web-site" replace them.
const QString kDefaultWebPortalUrl = QStringLiteral("https://my.velquor.com");
const QString kDefaultWebSiteUrl = QStringLiteral("https://www.velquor.com");

QString option_text(const char* name) {
  const auto& values = command_line_values();
  const auto found = values.find(name);
  if (found == values.end()) return {};
  const std::string* text = boost::any_cast<std::string>(&found->second.value());
  return text ? QString::fromStdString(*text) : QString();
}

struct OptimizedPing {
  std::optional<libvelquor::FinalServerID> best_fs;
  libvelquor::Ping ping = 0;
};
using BoostedPingRequest =
    std::unordered_map<int32_t,
                       std::pair<OptimizedPingParams, std::shared_ptr<const NetworkMapView>>>;
using BoostedPingResult = std::unordered_map<int32_t, OptimizedPing>;

// Percent-encodes the double quotes and control characters of a URL, so that it always reaches
// the URL handler whole, as one URL.
QString encodeUnsafeUrlCharacters(const QString& url) {
  QString result;
  result.reserve(url.size());
  for (const QChar c : url) {
    if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f) {
      result += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    } else {
      result += c;
    }
  }
  return result;
}

QJsonArray surveyResults(const QString& document) {
  return QJsonDocument::fromJson(document.toUtf8())
      .object()
      .value(QStringLiteral("data"))
      .toObject()
      .value(QStringLiteral("results"))
      .toArray();
}

}  // namespace

AppController::AppController(QObject* parent) : AppController(shell_qml_services().host, parent) {}

AppController::AppController(AppControllerHost* host, QObject* parent)
    : QObject(parent), host_(host), installedApps_(new DiscoveredAppsModel(this)) {
  {
    QPromise<std::vector<scanner_helper::DiscoveredApp>> done;
    discovery_ = done.future();
    done.start();
    done.future().cancel();
    done.finish();
  }
  // The program's end calls a scan under way off as its event loop ends, well before the
  // controller goes: the controller's end then has little or nothing left to wait for.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    connect(application, &QCoreApplication::aboutToQuit, this,
            [calledOff = scanCalledOff_] { calledOff->store(true); });
  }
  if (!host) {
    // Made before the application object: every value keeps its default.
    if (log_exists()) log_warning("[AppController] Created before the application is ready");
    return;
  }
  connect(host, &AppControllerHost::velquorStatsJsonChanged, this,
          &AppController::velquorStatsJsonChanged);
  connect(host, &AppControllerHost::newLogLine, this, &AppController::newLogLine);
  if (AppsModel* apps = host->appsModel()) {
    connect(apps, &AppsModel::hasEnabledAppsChanged, this, &AppController::hasEnabledAppsChanged);
  }
  connect(host, &AppControllerHost::passwordExpired, this, &AppController::passwordExpired,
          Qt::UniqueConnection);
  connect(host, &AppControllerHost::proxyStarted, this, [this] {
    setProxyRunning(true);
    scheduleHideBlur();
  });
  connect(host, &AppControllerHost::proxyStopped, this, [this] {
    setProxyRunning(false);
    if (!host_ || !host_->isClosing()) scheduleHideBlur();
  });
  setProxyRunning(host->hasProxy());
  if (DiskStorage* storage = host->storage()) {
    storage->state.general_onboarding_state.on_changed(this, [this](int state) {
      emit generalOnboardingStateChanged(static_cast<OnboardingState>(state));
    });
  }
  connect(host, &AppControllerHost::proxyStartWaitingChanged, this,
          &AppController::proxyStartWaitingChanged);
  connect(host, &AppControllerHost::proxyStartingChanged, this,
          &AppController::proxyStartingChanged);
  connect(host, &AppControllerHost::routingInterruptionChanged, this,
          &AppController::routingInterruptionChanged);
  connect(host, &AppControllerHost::routingResumed, this, &AppController::routingResumed);
  connect(host, &AppControllerHost::appsLoaded, this, [this] {
    const int count = host_ ? host_->communityServersCount() : 0;
    if (count != numCommunityServers_) {
      numCommunityServers_ = count;
      emit numCommunityServersChanged(count);
    }
    discoverInstalledApps();
  });
  if (host->overlayEnabled()) {
    overlayEnabled_ = true;
    emit overlayEnabledChanged(true);
  }
  connect(host, &AppControllerHost::overlayEnabledChanged, this, [this](bool enabled) {
    if (enabled == overlayEnabled_) return;
    overlayEnabled_ = enabled;
    emit overlayEnabledChanged(enabled);
  });
  if (NetworkInterfacesModel* interfaces = host->networkInterfaces()) {
    const auto follow = [this](bool AppController::*member, void (AppController::*signal)(bool)) {
      return [this, member, signal](bool value) {
        if (this->*member == value) return;
        this->*member = value;
        emit(this->*signal)(value);
      };
    };
    auto internet = follow(&AppController::hasInternetConnection_,
                           &AppController::hasInternetConnectionChanged);
    auto ipv4 = follow(&AppController::ipv4Online_, &AppController::ipv4OnlineChanged);
    auto ipv6 = follow(&AppController::ipv6Online_, &AppController::ipv6OnlineChanged);
    connect(interfaces, &NetworkInterfacesModel::hasInternetConnectionChanged, this, internet);
    connect(interfaces, &NetworkInterfacesModel::ipv4OnlineChanged, this, ipv4);
    connect(interfaces, &NetworkInterfacesModel::ipv6OnlineChanged, this, ipv6);
    connect(interfaces, &NetworkInterfacesModel::activeInterfacesModelChanged, this,
            &AppController::activeInterfacesModelChanged);
    internet(interfaces->hasInternetConnection());
    ipv4(interfaces->ipv4Online());
    ipv6(interfaces->ipv6Online());
  }
  connect(host, &AppControllerHost::remoteBannersReady, this,
          &AppController::remoteBannersJsonChanged);
  connect(host, &AppControllerHost::remoteSurveysReady, this,
          &AppController::checkSurveysAndNotify);
  connect(host, &AppControllerHost::npsCloseModalRequested, this,
          [this](bool) { emit npsCloseModalRequested(); });
  connect(host, &AppControllerHost::minimizeToTrayRequested, this,
          &AppController::minimizeToTrayRequested);
  setApplicationLanguage(applicationLanguage());
  if (host->isStaging()) {
    isStaging_ = true;
    emit isStagingChanged(true);
  }
}

AppController::~AppController() {
  // A scan under way stops before its next entry; what it finds is no longer wanted.
  scanCalledOff_->store(true);
  discovery_.cancel();
  scans_.end(kScanEndWait);
}

// --- persisted properties -----------------------------------------------------------------------

namespace {

DiskStorage* storageOf(const QPointer<AppControllerHost>& host) {
  return host ? host->storage() : nullptr;
}

template <typename T, typename Member>
T readSetting(const QPointer<AppControllerHost>& host, Member member, T fallback) {
  DiskStorage* storage = storageOf(host);
  return storage ? member(*storage).value() : fallback;
}

template <typename T, typename Member>
void writeSetting(const QPointer<AppControllerHost>& host, Member member, const T& value) {
  if (DiskStorage* storage = storageOf(host)) member(*storage).set_value(value);
}

}  // namespace

#define VQ_SETTING(type, expr) [](DiskStorage& s) -> Setting<type>& { return s.expr; }

void AppController::resetTo(const char* property, const QVariant& current, const QVariant& value) {
  if (current == value) return;
  setProperty(property, value);
}

bool AppController::betaSurveyShown() const {
  return readSetting<bool>(host_, VQ_SETTING(bool, state.beta_survey_shown), false);
}
void AppController::setBetaSurveyShown(bool val) {
  writeSetting(host_, VQ_SETTING(bool, state.beta_survey_shown), val);
  emit betaSurveyShownChanged(val);
}
void AppController::resetBetaSurveyShown() { resetTo("betaSurveyShown", betaSurveyShown(), false); }

QString AppController::applicationLanguage() const {
  DiskStorage* storage = storageOf(host_);
  return language_entry(storage ? storage->user.language.value() : QString()).code;
}
void AppController::resetApplicationLanguage() {
  resetTo("applicationLanguage", applicationLanguage(), QStringLiteral("en_US"));
}

int AppController::applicationWindowSize() const {
  return readSetting<int>(host_, VQ_SETTING(int, general.window_size), -1);
}
void AppController::setApplicationWindowSize(int val) {
  writeSetting(host_, VQ_SETTING(int, general.window_size), val);
  emit applicationWindowSizeChanged(val);
}
void AppController::resetApplicationWindowSize() {
  resetTo("applicationWindowSize", applicationWindowSize(), -1);
}

int AppController::lastPreChurnModalShown() const {
  return readSetting<int>(host_, VQ_SETTING(int, state.last_pre_churn_modal_shown), -1);
}
void AppController::setLastPreChurnModalShown(int val) {
  writeSetting(host_, VQ_SETTING(int, state.last_pre_churn_modal_shown), val);
  emit lastPreChurnModalShownChanged(val);
}
void AppController::resetLastPreChurnModalShown() {
  resetTo("lastPreChurnModalShown", lastPreChurnModalShown(), -1);
}

bool AppController::scannerModalShownFlag() const {
  return readSetting<bool>(host_, VQ_SETTING(bool, state.scanner_modal_shown_flag), false);
}
void AppController::setScannerModalShownFlag(bool val) {
  writeSetting(host_, VQ_SETTING(bool, state.scanner_modal_shown_flag), val);
  emit scannerModalShownFlagChanged(val);
}
void AppController::resetScannerModalShownFlag() {
  resetTo("scannerModalShownFlag", scannerModalShownFlag(), false);
}

bool AppController::generalOnboardingCreateAccountClicked() const {
  return readSetting<bool>(host_, VQ_SETTING(bool, state.general_onboarding_create_account_clicked),
                           false);
}
void AppController::setGeneralOnboardingCreateAccountClicked(bool val) {
  writeSetting(host_, VQ_SETTING(bool, state.general_onboarding_create_account_clicked), val);
  emit generalOnboardingCreateAccountClickedChanged(val);
}
void AppController::resetGeneralOnboardingCreateAccountClicked() {
  resetTo("generalOnboardingCreateAccountClicked", generalOnboardingCreateAccountClicked(), false);
}

QString AppController::generalOnboardingSurvey() const {
  return readSetting<QString>(host_, VQ_SETTING(QString, state.general_onboarding_survey),
                              QString());
}
void AppController::setGeneralOnboardingSurvey(QString val) {
  writeSetting(host_, VQ_SETTING(QString, state.general_onboarding_survey), val);
  emit generalOnboardingSurveyChanged(val);
}
void AppController::resetGeneralOnboardingSurvey() {
  resetTo("generalOnboardingSurvey", generalOnboardingSurvey(), QString());
}

bool AppController::ignoreIpv4Offline() const {
  return readSetting<bool>(host_, VQ_SETTING(bool, state.ignore_ipv4_offline), false);
}
void AppController::setIgnoreIpv4Offline(bool val) {
  writeSetting(host_, VQ_SETTING(bool, state.ignore_ipv4_offline), val);
  emit ignoreIpv4OfflineChanged(val);
}
void AppController::resetIgnoreIpv4Offline() {
  resetTo("ignoreIpv4Offline", ignoreIpv4Offline(), false);
}

AppController::OnboardingState AppController::generalOnboardingState() const {
  return static_cast<OnboardingState>(
      readSetting<int>(host_, VQ_SETTING(int, state.general_onboarding_state), 0));
}
void AppController::setGeneralOnboardingState(OnboardingState value) {
  // Announced by the setting's change, as a write from elsewhere (the login) is.
  writeSetting(host_, VQ_SETTING(int, state.general_onboarding_state), static_cast<int>(value));
}

#undef VQ_SETTING

// --- read-only properties -----------------------------------------------------------------------

QString AppController::homepageNewsblogJson() const {
  RemoteConfig* config = host_ ? host_->remoteConfig() : nullptr;
  return config ? config->homepageNewsblog() : QString();
}

bool AppController::hasEnabledApps() const {
  AppsModel* apps = host_ ? host_->appsModel() : nullptr;
  return apps && apps->hasEnabledApps();
}

QString AppController::velquorStatsJson() const { return host_ ? host_->statsJson() : QString(); }

int AppController::supportedGamesCount() const {
  const QJsonValue total = QJsonDocument::fromJson(velquorStatsJson().toUtf8())
                               .object()
                               .value(QStringLiteral("totalNumberOfApplications"));
  const std::optional<int> count = whole_number<int>(total);
  return count && *count > 0 ? *count : kKnownGamesCount;
}

QString AppController::remoteBannersJson() const {
  if (RemoteBanners* banners = host_ ? host_->remoteBanners() : nullptr) {
    if (!banners->bannersJson.isEmpty()) return banners->bannersJson;
  }
  if (DiskStorage* storage = storageOf(host_)) {
    const QString stored = storage->state.remote_banners.value();
    if (!stored.isEmpty() && RemoteBanners::validateCachedBanners(stored)) return stored;
  }
  return QStringLiteral("[]");
}

QString AppController::remoteNpsSurveysJson() const {
  RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr;
  return surveys ? surveys->surveysJson() : QString();
}

QAbstractItemModel* AppController::installedApps() const { return installedApps_; }

QJsonArray AppController::activeInterfacesModel() const {
  NetworkInterfacesModel* interfaces = host_ ? host_->networkInterfaces() : nullptr;
  return interfaces ? interfaces->activeInterfacesModel() : QJsonArray();
}

LastSessionData* AppController::lastSessionData() const {
  return host_ ? host_->lastSessionData() : nullptr;
}

int AppController::getStartCount() {
  DiskStorage* storage = storageOf(host_);
  if (!storage) return -1;
  const int count = storage->state.start_count.value();
  if (count >= std::numeric_limits<int>::max()) return count;
  storage->state.start_count.set_value(count + 1);
  return count + 1;
}

qlonglong AppController::sessionDurationSeconds() const {
  if (!host_) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                          host_->startTime())
      .count();
}

// --- proxy and drivers --------------------------------------------------------------------------

void AppController::setProxyRunning(bool value) {
  if (proxyRunning_ == value) return;
  proxyRunning_ = value;
  emit proxyRunningChanged(value);
}

void AppController::scheduleHideBlur() {
  QTimer::singleShot(kHideBlurDelayMs, this,
                     [] { BlurInterface::postHideBlur(BlurInterface::instance()); });
}

bool AppController::startProxy() {
  if (host_ && host_->startProxy()) return true;
  // A refusal because a proxy already runs leaves the running state as the host reports it.
  setProxyRunning(host_ && host_->hasProxy());
  BlurInterface::postHideBlur(BlurInterface::instance());
  return false;
}

QString AppController::proxyStartWaiting() const {
  return host_ ? host_->proxyStartWaiting() : QString();
}

bool AppController::proxyStarting() const { return host_ && host_->proxyStarting(); }

void AppController::cancelProxyStart() {
  if (host_) host_->cancelProxyStart();
}

QString AppController::proxyStartFailure() const {
  return host_ ? host_->proxyStartFailure() : QString();
}

QString AppController::routingInterruption() const {
  return host_ ? host_->routingInterruption() : QString();
}

void AppController::stopProxy() {
  if (host_) host_->stopProxy(true);
}

QString AppController::getDivertDriver() const {
  const std::optional<int> driver = host_ ? host_->divertDriver() : std::nullopt;
  if (!driver) return {};
  if (*driver == 0) return QStringLiteral("winpkf");
  if (*driver == 1) return QStringLiteral("nfsdk");
  return {};
}

bool AppController::isWinpktfAvailable() const {
  return host_ && host_->isDivertDriverAvailable(0);
}
bool AppController::isNfsdkAvailable() const { return host_ && host_->isDivertDriverAvailable(1); }
bool AppController::isWinDivertRunning() const { return host_ && host_->isWinDivertRunning(); }
bool AppController::isDrWebFirewallRunning() const {
  return host_ && host_->isDrWebFirewallRunning();
}
bool AppController::isShortcutsEnabled() const {
  return host_ && host_->hasCommandLineOption("enable-shortcuts");
}
bool AppController::debugBanners() const {
  return host_ && host_->hasCommandLineOption("debug-banners");
}
bool AppController::debugOverlay() const {
  return host_ && host_->hasCommandLineOption("debug-overlay");
}
QString AppController::getEventService() const {
  return host_ ? host_->eventServiceAddress() : QString();
}
QString AppController::webAddress(const QString& hostAndPort, const QString& fallback) {
  if (hostAndPort.isEmpty()) return fallback;
  const QUrl url(QStringLiteral("https://") + hostAndPort, QUrl::StrictMode);
  // Only a host and a port: a path, query or user part would change what the pages build on it.
  if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
      url.hasFragment() || !url.userInfo().isEmpty()) {
    if (log_exists()) {
      log_warning("[AppController] Ignoring the web address " + hostAndPort.toStdString());
    }
    return fallback;
  }
  return url.toString();
}

// The options are read once at start-up: the values never change while the program runs.
QString AppController::webPortalUrl() const {
  return webAddress(option_text(command_line_option::web_portal), kDefaultWebPortalUrl);
}

QString AppController::webSiteUrl() const {
  return webAddress(option_text(command_line_option::web_site), kDefaultWebSiteUrl);
}

QString AppController::getPortalApiBaseUrl() const {
  return host_ ? host_->portalApiBaseUrl() : QString();
}

bool AppController::windowsSystem() const { return !host_ || host_->windowsSystem(); }

bool AppController::hasFsAvailable(int app_id) {
  AppsRegistry* registry = host_ ? host_->appsRegistry() : nullptr;
  const App* app = registry ? registry->find_app(libvelquor::AppID(app_id)) : nullptr;
  return app && app->has_available_servers();
}

QVariantMap AppController::getAppInfoById(int appId) const {
  AppsRegistry* registry = host_ ? host_->appsRegistry() : nullptr;
  const App* app = registry ? registry->find_app(libvelquor::AppID(appId)) : nullptr;
  if (!app) return {};
  return {{QStringLiteral("appId"), appId},
          {QStringLiteral("gameName"), app->name()},
          {QStringLiteral("gameIcon"), QStringLiteral("image://appicon/%1").arg(appId)},
          {QStringLiteral("category"), app->category()}};
}

void AppController::migrateAppsFromAsiaToOceania() {
  if (AppsRegistry* registry = host_ ? host_->appsRegistry() : nullptr) {
    registry->migrate_apps_from_asia_to_oceania();
  }
}

// --- URLs, files, window, notifications ---------------------------------------------------------

// Web pages only: the service's messages and banners reach this opener with addresses of their
// own, and a local address there could open anything the user's file manager opens.
void AppController::openUrl(QString url) {
  const QUrl target(encodeUnsafeUrlCharacters(url), QUrl::TolerantMode);
  const QString scheme = target.scheme().toLower();
  const bool allowed = target.isValid() &&
                       (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                       !target.host().isEmpty();
  if (!allowed) {
    if (log_exists()) {
      log_warning("[AppController] openUrl refused: " +
                  target.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString());
    }
    return;
  }
  if (QDesktopServices::openUrl(target)) return;
  // The desktop's opener found no browser to start (Qt's log line says only "Unable to detect a
  // web browser"): the user gets the address to open by hand.
  if (host_) {
    host_->showErrorDialog(
        QStringLiteral("browser-missing"), QStringLiteral("Failed"),
        tr("No web browser was found to open the page with. Open this address in a browser by "
           "hand:\n\n%1")
            .arg(target.toString()));
  }
}

// Only an existing local folder (the analyzer shows the folder of a file it saved): a file could be
// a program, and no service text reaches this opener.
bool AppController::openFolder(QString folderUrl) {
  const QUrl target(folderUrl, QUrl::TolerantMode);
  const bool allowed = target.isValid() && target.isLocalFile() && target.host().isEmpty() &&
                       QFileInfo(target.toLocalFile()).isDir();
  if (!allowed) {
    if (log_exists()) {
      log_warning("[AppController] openFolder refused: " +
                  target.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString());
    }
    return false;
  }
  if (QDesktopServices::openUrl(target)) return true;
  if (log_exists()) log_warning("[AppController] openFolder failed: " + folderUrl.toStdString());
  return false;
}

void AppController::openAuthenticatedUrl(QString authPath, QString fallbackUrl) {
  QNetworkAccessManager* manager = host_ ? host_->networkAccessManager() : nullptr;
  // The token goes only to the portal itself: a path that does not start with "/" could name
  // another host ("@other.example").
  if (!manager || !authPath.startsWith(QLatin1Char('/'))) {
    if (log_exists() && manager) {
      log_warning("[AppController] openAuthenticatedUrl: refused path " + authPath.toStdString());
    }
    openUrl(fallbackUrl);
    return;
  }
  const QUrl url(host_->portalApiBaseUrl() + authPath, QUrl::TolerantMode);
  QNetworkRequest request(url);
  request.setRawHeader("Authorization",
                       QByteArray(kAuthorizationPrefix) + host_->accountToken().toUtf8());
  request.setRawHeader("accept", "application/json");
  request.setTransferTimeout(kPortalTimeoutMs);
  request.setAttribute(static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 100), true);
  QNetworkReply* reply = manager->post(request, QByteArray());
  pendingAuthenticatedRequest_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply, authPath, fallbackUrl] {
    reply->deleteLater();
    if (pendingAuthenticatedRequest_ != reply) return;
    pendingAuthenticatedRequest_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString target = fallbackUrl;
    if (reply->error() != QNetworkReply::NoError) {
      if (status == 0 || status >= 400) {
        const bool viaWscdn = host_ && host_->portalApiViaWscdn();
        TrackManager::trackEvent(
            TrackReasons::APP_SYSTEM_PORTAL_API_REQUEST_ERROR,
            {{"api_endpoint", authPath.section(QLatin1Char('?'), 0, 0)},
             {"http_status", QString::number(status)},
             {"is_via_wscdn", viaWscdn ? QStringLiteral("true") : QStringLiteral("false")},
             {"error_type", status != 0 ? QStringLiteral("http") : QStringLiteral("network")},
             {"error_message", reply->errorString()}});
      }
    } else {
      const QByteArray body = reply->readAll();
      JsonInspector inspector(body);
      inspector.expectObject({}).expectString({QStringLiteral("url")});
      if (inspector.errors().isEmpty()) {
        target = QJsonDocument::fromJson(body).object().value(QStringLiteral("url")).toString();
      } else if (log_exists()) {
        for (const QString& error : inspector.errors()) {
          log_warning("[AppController] openAuthenticatedUrl: " + error.toStdString());
        }
      }
    }
    openUrl(target);
  });
}

void AppController::cancelAuthenticatedUrl() {
  if (!pendingAuthenticatedRequest_) return;
  QNetworkReply* reply = pendingAuthenticatedRequest_.data();
  pendingAuthenticatedRequest_ = nullptr;
  reply->abort();
}

bool AppController::exportTextFile(QString fileUrl, QString content) {
  const QUrl url(fileUrl, QUrl::TolerantMode);
  const QString path = url.isLocalFile() ? url.toLocalFile() : fileUrl;
  exportTextFileError_.clear();
  const auto failed = [&](const QString& reason) {
    exportTextFileError_ = reason;
    if (log_exists()) {
      log_warning("[AppController] exportTextFile: " + path.toStdString() + ": " +
                  reason.toStdString());
    }
    return false;
  };
  if (path.isEmpty()) return failed(tr("no file was chosen"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    return failed(file.errorString());
  }
  // UTF-8 without a byte-order mark. The file is saved only once every byte has reached it and
  // it is closed: a full disk or a failing device shows up at the flush or the close.
  const QByteArray bytes = content.toUtf8();
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  if (!written || file.error() != QFileDevice::NoError) return failed(file.errorString());
  return true;
}

QPointF AppController::getAbsCursorPos() const {
  const QPoint logical = QCursor::pos();
  QScreen* screen = QGuiApplication::screenAt(logical);
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  return QPointF(logical.x() * ratio, logical.y() * ratio);
}

void AppController::resizeWindow(int xOff, int yOff, bool xMove, bool yMove) {
  QQuickWindow* window = find_main_window();
  if (!window) return;
  const QRect rect = window->geometry();
  const int left = xMove ? rect.left() + xOff : rect.left();
  const int top = yMove ? rect.top() + yOff : rect.top();
  window->setGeometry(left, top, rect.width() - xOff, rect.height() - yOff);
  window->requestUpdate();
}

void AppController::setOverrideCursor(Qt::CursorShape cursor) {
  QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void AppController::restoreOverrideCursor() { QGuiApplication::restoreOverrideCursor(); }

void AppController::showNotification(QString title, QString msg) {
  if (!host_) return;
  QPointer<AppController> self(this);
  host_->showDesktopNotification(title, msg, [self, title, msg] {
    if (self) emit self->notificationNotShown(title, msg);
  });
}

void AppController::submitHardwareInfo(QString windowSizeMode, QString screenResolution,
                                       QString devicePixelRatio) {
  TrackManager::trackEvent(TrackReasons::SETTINGS_RESOLUTION_CONFIG,
                           {{QStringLiteral("window_size_mode"), windowSizeMode},
                            {QStringLiteral("screen_resolution"), screenResolution},
                            {QStringLiteral("device_pixel_ratio"), devicePixelRatio}});
  HardwareInfo* hardware = host_ ? host_->hardwareInfo() : nullptr;
  if (!hardware) return;
  // The facts come from /proc, sysfs and the file system: read on a worker, sent from here.
  QtConcurrent::run([hardware, windowSizeMode, screenResolution, devicePixelRatio] {
    return hardware_report(*hardware, windowSizeMode, screenResolution, devicePixelRatio);
  }).then(this, [](const QVariantMap& report) {
    TrackManager::trackEvent(TrackReasons::APP_HARDWARE_INFO_SUBMIT, report);
  });
}

void AppController::setApplicationLanguage(QString val) {
  const QLocale locale(val);
  const bool known = language_entry(val).code == val;
  if (!translator_.load(locale, QStringLiteral("velquor"), QStringLiteral("_"),
                        QStringLiteral(":/translations"), QString())) {
    // A language of the program's table without a translation file shows the source texts;
    // any other locale is refused.
    if (!known) {
      qDebug() << "System translation initialization error for locate:" << locale;
      return;
    }
    QCoreApplication::removeTranslator(&translator_);
  } else {
    QCoreApplication::installTranslator(&translator_);
  }
  // Arabic lays the window out from the right; the pages' mirroring follows the application's
  // direction (Qt.application.layoutDirection).
  QGuiApplication::setLayoutDirection(locale.textDirection());
  // The pages made from now on draw the language's text as it does at start.
  apply_text_render_type(val);
  if (QQmlEngine* engine = qmlEngine(this)) {
    engine->retranslate();
    qDebug() << "Application language changed to" << val;
  }
  // At start this runs while the first page is being built: the trace shows where.
  startup_trace("interface language applied");
  if (val == applicationLanguage()) return;
  if (DiskStorage* storage = storageOf(host_); storage && !storage->user.language.set_value(val)) {
    // Not kept: the language of before comes back (its call ends at the check above), and the
    // window says why.
    if (log_exists()) log_error("[AppController] The interface language was not saved");
    setApplicationLanguage(applicationLanguage());
    emit applicationLanguageRefused(
        tr("Velquor could not save its settings, so the language stays as it was."));
    return;
  }
  emit applicationLanguageChanged(val);
  if (!host_) return;
  if (NotificationsReceiver* receiver = host_->notificationsReceiver()) receiver->refreshLocale();
  // The refetched list reaches the pages through the host's remoteBannersReady.
  if (RemoteBanners* banners = host_->remoteBanners()) banners->refetch();
  if (RemoteSurveys* surveys = host_->remoteSurveys()) {
    surveys->refetch();
    connect(surveys, &RemoteSurveys::requestFinished, this, &AppController::checkSurveysAndNotify,
            Qt::UniqueConnection);
    connect(surveys, &RemoteSurveys::errorOccurred, this, &AppController::checkSurveysAndNotify,
            Qt::UniqueConnection);
  }
}

// --- surveys ------------------------------------------------------------------------------------

void AppController::checkSurveysAndNotify() {
  const QString document = remoteNpsSurveysJson();
  emit remoteNpsSurveysJsonChanged();
  if (document.isEmpty()) return;
  for (const QJsonValue& element : surveyResults(document)) {
    const QJsonObject survey = element.toObject();
    const QString slugType = survey.value(QStringLiteral("slug_type")).toString();
    if (!slugType.isEmpty()) emit surveyAvailable(slugType, survey.toVariantMap());
  }
}

QVariantMap AppController::getSurveyByType(QString type) const {
  const QString document = remoteNpsSurveysJson();
  if (document.isEmpty()) return {};
  for (const QJsonValue& element : surveyResults(document)) {
    const QJsonObject survey = element.toObject();
    if (survey.value(QStringLiteral("slug_type")).toString() == type) {
      return survey.toVariantMap();
    }
  }
  return {};
}

QVariantMap AppController::getSurveyResponseSettings(int surveyId) const {
  QVariantMap settings{{"responseTextFieldCharLimit", 1000},
                       {"textFieldVisible", true},
                       {"dontShowAgainVisible", true}};
  const QString document = remoteNpsSurveysJson();
  if (document.isEmpty()) return settings;
  for (const QJsonValue& element : surveyResults(document)) {
    const QJsonObject survey = element.toObject();
    if (survey.value(QStringLiteral("id")).toInt(0) != surveyId) continue;
    for (const QJsonValue& entry : survey.value(QStringLiteral("settings")).toArray()) {
      const QJsonObject setting = entry.toObject();
      const QString key = setting.value(QStringLiteral("key")).toString();
      const QJsonValue value = setting.value(QStringLiteral("value"));
      if (key == QLatin1String("response_text_field_char_limit")) {
        settings["responseTextFieldCharLimit"] = value.isDouble() ? value.toInt(1000) : 1000;
      } else if (key == QLatin1String("response_text_field_visible")) {
        settings["textFieldVisible"] = RemoteSurveys::jsonValueToBool(value, true);
      } else if (key == QLatin1String("dont_show_again_checkbox_visible")) {
        settings["dontShowAgainVisible"] = RemoteSurveys::jsonValueToBool(value, true);
      }
    }
    break;
  }
  return settings;
}

bool AppController::isSurveyBlockedUntilRefetch(QString slugType) const {
  RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr;
  return surveys && surveys->isSurveyConsumed(slugType);
}

void AppController::submitCsatResponse(int surveyId, QString surveySlug, int questionId, int score,
                                       QString feedback, int appId, QString connectionId) {
  qDebug() << "[CSAT] submitCsatResponse: surveyId=" << surveyId << "surveySlug=" << surveySlug
           << "questionId=" << questionId << "appId=" << appId << "connectionId=" << connectionId
           << "score=" << score << "feedback=" << feedback;
  RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr;
  if (!surveys) {
    qDebug() << "[CSAT] submitCsatResponse: FAILED — no remote_surveys";
    emit csatReportFailed(tr("No survey service is available in this session."));
    return;
  }
  surveys->markSurveyConsumed(QStringLiteral("csat"));
  // Sent is what the service took: its refusal reaches the pop-over with the service's words.
  surveys->submitResponse(surveyId, surveySlug, questionId, score, feedback, appId, connectionId,
                          [self = QPointer<AppController>(this)](const QString& failure) {
                            if (!self) return;
                            if (failure.isEmpty()) {
                              emit self->csatReportSubmitted();
                            } else {
                              emit self->csatReportFailed(failure);
                            }
                          });
}

void AppController::skipCsatSurvey(int surveyId, QString surveySlug, int questionId, int appId,
                                   QString connectionId) {
  qDebug() << "[CSAT] skipCsatSurvey: surveyId=" << surveyId << "surveySlug=" << surveySlug
           << "questionId=" << questionId << "appId=" << appId << "connectionId=" << connectionId;
  if (RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr) {
    surveys->markSurveyConsumed(QStringLiteral("csat"));
    surveys->submitSkip(surveyId, surveySlug, questionId, appId, connectionId);
  }
}

void AppController::dismissCsatSurvey(int surveyId, QString surveySlug, int questionId, int appId,
                                      QString connectionId) {
  qDebug() << "[CSAT] dismissCsatSurvey: surveyId=" << surveyId << "surveySlug=" << surveySlug
           << "questionId=" << questionId << "appId=" << appId << "connectionId=" << connectionId;
  if (RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr) {
    surveys->markSurveyConsumed(QStringLiteral("csat"));
    surveys->submitDismiss(surveyId, surveySlug, questionId, appId, connectionId);
  }
}

void AppController::submitNpsCloseSurvey(int surveyId, QString surveySlug, int questionId,
                                         int score, QString feedback) {
  if (RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr) {
    surveys->markSurveyConsumed(QStringLiteral("nps"));
    surveys->submitResponse(surveyId, surveySlug, questionId, score, feedback, 0, QString());
  }
}

void AppController::skipNpsCloseSurvey(int surveyId, QString surveySlug, int questionId) {
  if (RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr) {
    surveys->markSurveyConsumed(QStringLiteral("nps"));
    surveys->submitSkip(surveyId, surveySlug, questionId, 0, QString());
  }
}

void AppController::dismissNpsCloseSurvey(int surveyId, QString surveySlug, int questionId) {
  if (RemoteSurveys* surveys = host_ ? host_->remoteSurveys() : nullptr) {
    surveys->markSurveyConsumed(QStringLiteral("nps"));
    surveys->submitDismiss(surveyId, surveySlug, questionId, 0, QString());
  }
}

void AppController::confirmNpsCloseDismissed() {
  if (host_) host_->clearNpsClosePending();
}

// --- installed games ----------------------------------------------------------------------------

void AppController::discoverInstalledApps() {
  if (discovery_.isRunning()) {
    if (log_exists()) {
      log_warning(
          "[AppController] Already discovering installed apps, skipping new discovery request");
    }
    return;
  }
  if (installedApps_->rowCount() > 0) {
    if (log_exists()) {
      log_warning(
          "[AppController] Installed apps are already discovered, inform the listeners with the "
          "currently discovered apps");
    }
    emit installedGamesDiscovered();
  }
  if (!host_ || !host_->appsRegistry()) {
    if (log_exists()) {
      log_warning("[AppController] Apps registry is unavailable, cannot discover installed apps");
    }
    return;
  }
  auto promise = std::make_shared<QPromise<std::vector<scanner_helper::DiscoveredApp>>>();
  discovery_ = promise->future();
  auto* watcher = new QFutureWatcher<std::vector<scanner_helper::DiscoveredApp>>(this);
  connect(watcher, &QFutureWatcherBase::resultReadyAt, this, &AppController::onDiscoveryResult);
  // The end of the scan reaches QML on the GUI thread, and not at all once the controller is
  // gone.
  connect(watcher, &QFutureWatcherBase::finished, this, &AppController::gameDiscoveringFinished);
  connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
  watcher->setFuture(discovery_);
  promise->start();
  scans_.run([promise, scan = host_->installedAppsScanToCallOff(), calledOff = scanCalledOff_] {
    try {
      if (scan) {
        scan(
            [&promise](std::vector<scanner_helper::DiscoveredApp> list) {
              if (!promise->isCanceled()) promise->addResult(std::move(list));
            },
            *calledOff);
      }
    } catch (const std::exception& e) {
      if (log_exists()) {
        log_error_format(
            make_log_format("[AppController] Unhandled exception in app scan thread: %1%") %
            e.what());
      }
    } catch (...) {
      if (log_exists()) log_error("[AppController] Unknown exception in app scan thread");
    }
    promise->finish();
  });
}

void AppController::onDiscoveryResult(int index) {
  AppsRegistry* registry = host_ ? host_->appsRegistry() : nullptr;
  if (!registry) {
    if (log_exists()) log_warning("[AppController] Apps registry is unavailable");
    installedApps_->setApps({});
    return;
  }
  const std::vector<scanner_helper::DiscoveredApp> list = discovery_.resultAt(index);
  installedApps_->setApps(registry->reconcile_discovered_apps(list));
  if (AppsModel* apps = host_->appsModel()) apps->updateInstalled();
  emit installedGamesDiscovered();
}

void AppController::measureBoostedPingOnDiscoveredApps() {
  AppsRegistry* registry = host_ ? host_->appsRegistry() : nullptr;
  if (!registry) {
    if (log_exists()) {
      log_warning(
          "[AppController] Apps registry is unavailable, cannot perform boosted ping on "
          "discovered apps");
    }
    return;
  }
  // Without a signed-in account the measurement runs without the account's hint.
  const std::optional<uint8_t> hint = host_->optimizedPingHint();
  BoostedPingRequest request;
  installedApps_->forEachApp([&](const QPointer<App>& app) {
    request.try_emplace(app->id().value(), app->route_preferences(hint),
                        app->environment().network_map());
  });
  QFuture<BoostedPingResult> job = QtConcurrent::run([request = std::move(request)] {
    BoostedPingResult result;
    for (const auto& [id, entry] : request) {
      OptimizedPing ping;
      if (const auto best = OptimizedPingParams::calculate(entry.first, entry.second.get())) {
        ping.best_fs = best->first;
        ping.ping = best->second;
      }
      result.emplace(id, ping);
    }
    return result;
  });
  job.then(this, [this](QFuture<BoostedPingResult> finished) {
    std::optional<BoostedPingResult> result;
    try {
      if (finished.resultCount() > 0) result = finished.result();
    } catch (...) {
    }
    if (!result) {
      if (log_exists()) {
        log_error("[AppController] Failed to calculate boosted ping for discovered apps");
      }
    } else {
      installedApps_->forEachApp([&](const QPointer<App>& app) {
        const auto entry = result->find(app->id().value());
        if (entry == result->end()) return;
        app->set_boosted(entry->second.best_fs, entry->second.ping);
        if (log_exists()) {
          log_debug_format(
              make_log_format(
                  "[AppController] Boosted ping for app %1%: best FS = %2%, ping = %3%") %
              app->name().toStdString() %
              (entry->second.best_fs ? std::to_string(entry->second.best_fs->value())
                                     : std::string("none")) %
              entry->second.ping);
        }
      });
    }
    emit boostedPingResultReady();
  });
  emit boostedPingResultReady();
}
