#include "client/remote/app_updater.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <boost/asio/io_context.hpp>

#include "client/common/hidden_literals.h"
#include "client/http/file_downloader.h"
#include "client/http/http_context.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"
#include "client/remote/update_signature.h"
#include "client/ui/blur_interface.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/error_codes.h"
#include "libvelquor/api/update_response.h"
#include "libvelquor/webservice/web_service.h"

namespace {

QList<int> version_parts(const QString& version) {
  QList<int> parts;
  for (const QString& part : version.split('.')) {
    bool ok = false;
    const int number = part.toInt(&ok, 10);
    if (!ok || number < 0) return {};
    parts.push_back(number);
  }
  return parts;
}

bool is_https(const QUrl& url) {
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void parsed(const char* version, const char* url, VELQUOR_USER_DATA user_data) {
  auto* response = static_cast<AppUpdaterResponse*>(user_data.pointer);
  response->version = version;
  response->url = url;
}

}  // namespace

std::vector<QString> measure_library_endpoints(
    const std::optional<std::pair<std::string, uint16_t>>& override_endpoint) {
  auto io_context = std::make_shared<boost::asio::io_context>();
  // A private library object, never started: only its endpoint list and their ping are used.
  const std::shared_ptr<libvelquor::API> api = libvelquor::API::create(io_context);
  if (override_endpoint) {
    const char* host = override_endpoint->first.c_str();
    const uint16_t port = override_endpoint->second;
    api->web_service->set_endpoints_threadsafe(&host, &port, 1);
  }
  std::vector<QString> urls;
  for (const auto& endpoint : api->web_service->ping_webservices_and_sort_by_ping_threadsafe()) {
    urls.push_back(QStringLiteral("https://%1:%2")
                       .arg(QString::fromStdString(endpoint->host))
                       .arg(endpoint->port));
  }
  return urls;
}

AppUpdater::AppUpdater(HttpContext& http, SoftwareUpdates& system, Options options, QObject* parent)
    : QObject(parent), http_(http), system_(system), options_(std::move(options)) {
  qRegisterMetaType<std::optional<AppUpdaterResponse>>();
  if (options_.updateKey.isEmpty()) options_.updateKey = built_in_update_key();
  connect(
      this, &AppUpdater::package_download_progress, this,
      [](qlonglong received, qlonglong total) {
        BlurInterface::postUpdateProgress(BlurInterface::instance(),
                                          QStringLiteral("%1 / %2").arg(received).arg(total),
                                          received == total);
      },
      Qt::DirectConnection);
  connect(
      this, &AppUpdater::package_download_finished, this,
      [](bool succeeded) {
        if (!succeeded) BlurInterface::postHideBlur(BlurInterface::instance());
      },
      Qt::DirectConnection);
  connect(this, &AppUpdater::updates_checked, this, &AppUpdater::startInstallation,
          Qt::DirectConnection);
}

AppUpdater::~AppUpdater() = default;

QString AppUpdater::updateFileName(const QString& url) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]{0,127}$"));
  const QString name = QUrl(url, QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
  if (plain.match(name).hasMatch() && !name.endsWith(QLatin1String(".sig"))) return name;
  return QStringLiteral("velquor-update.bin");
}

bool AppUpdater::isNewerVersion(const QString& offered, const QString& running) {
  const QList<int> a = version_parts(offered);
  const QList<int> b = version_parts(running);
  if (a.isEmpty() || b.isEmpty()) return false;
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int x = a.value(i, 0);
    const int y = b.value(i, 0);
    if (x != y) return x > y;
  }
  return false;
}

void AppUpdater::checkForUpdates() {
  QPointer<AppUpdater> self(this);
  std::function<std::vector<QString>()> measure = measureEndpoints;
  QThreadPool::globalInstance()->start([self, measure] {
    std::vector<QString> endpoints = measure ? measure() : std::vector<QString>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, endpoints] {
          if (!self) return;
          if (self->isClosing && self->isClosing()) {
            if (log_exists()) log_warning("[AppUpdater] About to quit, skip check");
            emit self->updates_checked(std::nullopt);
            return;
          }
          if (log_exists()) {
            log_info("[AppUpdater] Checking for updates..");
            log_info_format(make_log_format("[AppUpdater] Pinged %1% WS endpoints") %
                            endpoints.size());
          }
          self->requestUpdate(endpoints);
        },
        Qt::QueuedConnection);
  });
}

void AppUpdater::requestUpdate(const std::vector<QString>& endpoints) {
  if (endpoints.empty()) {
    if (log_exists()) log_error("[AppUpdater] No default endpoints");
    emit updates_checked(std::nullopt);
    return;
  }
  auto* manager = new WsNetworkAccessManager("AppUpdater", http_, this);
  connect(manager, &WsNetworkAccessManager::finished, this, &AppUpdater::onCheckReply);
  manager->endpoints = endpoints;
  manager->disableRetry = true;
  QNetworkRequest request;
  request.setRawHeader(VQ_HIDDEN_LITERAL("X-Client-Kind", 0x27c4e9a1b6f03d58ULL),
                       VQ_HIDDEN_LITERAL("desktop", 0x5f8b2d6e0a4c1937ULL));
  // 100-ns ticks since 1970, low 32 bits: only defeats caches.
  const auto ticks = static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() * 10000);
  // The system is named as this system is, so that the service never offers an installer built
  // for another one.
  const QString os = system_.os_description().id;
  const QString path =
      QStringLiteral("/check_update?os=%1&version=%2&nocache=%3")
          .arg(QString::fromLatin1(QUrl::toPercentEncoding(os)), options_.runningVersion)
          .arg(ticks);
  manager->get(request, path);
}

void AppUpdater::onCheckReply(QNetworkReply* reply) {
  reply->deleteLater();
  if (auto* manager = qobject_cast<WsNetworkAccessManager*>(sender())) manager->deleteLater();
  const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
  if (log_exists()) {
    log_debug(
        "[AppUpdater] SSL cert subject/issuer Name: " + peer.subjectDisplayName().toStdString() +
        "/" + peer.issuerDisplayName().toStdString());
  }
  if (reply->error() != QNetworkReply::NoError) {
    if (log_exists()) {
      log_error("[AppUpdater] Cannot check updates: " + reply->errorString().toStdString());
    }
    emit updates_checked(std::nullopt);
    return;
  }
  const QByteArray body = reply->readAll();
  AppUpdaterResponse response;
  VELQUOR_USER_DATA target;
  target.pointer = &response;
  const int code = velquor_parse_update_response(body.constData(), static_cast<size_t>(body.size()),
                                                 &parsed, target);
  if (code != 0) {
    if (log_exists()) {
      log_error(std::string("[AppUpdater] Cannot deserialize update response: ") +
                velquor_error_to_string(code));
    }
    emit updates_checked(std::nullopt);
    return;
  }
  if (response.url.empty()) {
    if (log_exists()) log_debug("[AppUpdater] No update available");
    emit updates_checked(std::nullopt);
    return;
  }
  // The service decides what this installation gets, a step back included: an address is an
  // update whatever its version says. An offer that is not newer is only named in the log.
  const QString version = QString::fromStdString(response.version);
  if (!isNewerVersion(version, options_.runningVersion) && log_exists()) {
    log_info_format(make_log_format("[AppUpdater] Offered version \"%1%\" is not newer than %2%") %
                    response.version % options_.runningVersion.toStdString());
  }
  if (!is_https(QUrl(QString::fromStdString(response.url), QUrl::StrictMode))) {
    if (log_exists()) log_error("[AppUpdater] Update address is not https, not downloaded");
    emit updates_checked(std::nullopt);
    return;
  }
  if (!system_.installs_updates()) {
    // The system's own updates bring new versions here: the offer is only made known, and the
    // start goes on as after an update that was given up.
    if (log_exists()) {
      log_info("[AppUpdater] Version " + response.version +
               " is available; installing updates is not available on this system");
    }
    emit update_offered(version);
    emit updates_checked(std::nullopt);
    return;
  }
  if (log_exists()) log_debug("[AppUpdater] New version is available: " + response.version);
  emit updates_checked(response);
}

void AppUpdater::startInstallation(const std::optional<AppUpdaterResponse>& response) {
  if (!response) return;
  BlurInterface::postDisplayBlur(
      BlurInterface::instance(),
      QStringLiteral("Updating to ") + QString::fromStdString(response->version), QString());
  downloadPackage(QString::fromStdString(response->url));
}

void AppUpdater::downloadPackage(const QString& url) {
  QDir folder(options_.downloadFolder);
  if (options_.downloadFolder.isEmpty() || !folder.mkpath(QStringLiteral("."))) {
    failUpdate(tr("The update folder \"%1\" cannot be made").arg(options_.downloadFolder));
    return;
  }
  // The installer waits here until it runs: nobody but the user may read or change it.
  QFile::setPermissions(folder.absolutePath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString filePath = folder.filePath(updateFileName(url));
  const QString signaturePath = filePath + QStringLiteral(".sig");
  if (!downloader_) {
    downloader_ = new FileDownloader(http_, this);
    connect(downloader_, &FileDownloader::progress_changed, this,
            &AppUpdater::package_download_progress);
  }
  downloaded_ = {signaturePath, filePath};
  // The signature first (it is small), then the installer; one completion each.
  auto* step = new QObject(this);
  connect(downloader_, &FileDownloader::completed, step,
          [this, step, url, filePath, signaturePath, first = true](const QString& error) mutable {
            if (!error.isEmpty()) {
              step->deleteLater();
              failUpdate(error);
              return;
            }
            if (first) {
              first = false;
              downloader_->download(url, filePath, 0);
              return;
            }
            step->deleteLater();
            launchInstaller(filePath, signaturePath);
          });
  downloader_->download(url + QStringLiteral(".sig"), signaturePath, 0);
}

void AppUpdater::launchInstaller(const QString& filePath, const QString& signaturePath) {
  if (log_exists()) {
    log_info_format(make_log_format("[AppUpdater] Launching installer: %1% ...") %
                    filePath.toStdString());
  }
  QFile signatureFile(signaturePath);
  const QByteArray signature =
      signatureFile.open(QIODevice::ReadOnly) ? signatureFile.readAll() : QByteArray();
  QString reason;
  if (!verify_update_signature(filePath, signature, options_.updateKey, &reason)) {
    if (log_exists()) log_error("[AppUpdater] Installer refused: " + reason.toStdString());
    failUpdate(QStringLiteral("Failed to launch %1: %2").arg(filePath, reason));
    return;
  }
  if (!system_.launch_installer(filePath, {QStringLiteral("/SILENT")})) {
    failUpdate(QStringLiteral("Failed to launch %1").arg(filePath));
    return;
  }
  emit package_download_finished(true);
  QTimer::singleShot(closeDelayMs, this, [this] {
    if (requestClose) requestClose();
  });
}

void AppUpdater::failUpdate(const QString& error) {
  // Nothing that failed stays behind to be run later.
  for (const QString& path : std::as_const(downloaded_)) QFile::remove(path);
  downloaded_.clear();
  emit package_download_finished(false);
  if (showErrorDialog) showErrorDialog(QStringLiteral("update-failed"), tr("Update failed"), error);
  emit update_abandoned(error);
}
