#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/platform/software_updates.h"

class FileDownloader;
class HttpContext;

// What the service offers: a version and where its installer is. An update is offered exactly
// when the url is not empty.
struct AppUpdaterResponse {
  std::string version;
  std::string url;
};
Q_DECLARE_METATYPE(std::optional<AppUpdaterResponse>)

// The base URLs of the routing library's built-in web-service endpoints (or of the one endpoint
// that overrides them), measured and sorted fastest first. Blocks: run it on a pool thread.
std::vector<QString> measure_library_endpoints(
    const std::optional<std::pair<std::string, uint16_t>>& override_endpoint);

// Once per start, before the core runs: asks the fastest web-service endpoint whether an update
// is offered; when one is, downloads the installer and its signature into the program's
// private update folder, checks the signature against the program's update key, and hands the
// installer to the system, after which the program closes. Where the system takes no installers
// the offered version is only made known (update_offered) and nothing is downloaded.
//
// An https download address counts as an update, whatever version the service names with it.
// A download, signature check or hand-over that fails removes what was downloaded, shows an error
// and emits update_abandoned(): the program goes on starting as if no update had been offered.
class AppUpdater : public QObject {
  Q_OBJECT

 public:
  struct Options {
    // The program's own folder for update files (made private to the user when created).
    QString downloadFolder;
    // The public key that signs update files (PEM); empty: the built-in key.
    QByteArray updateKey;
    QString runningVersion;
  };

  // `http` and `system` must outlive the updater.
  AppUpdater(HttpContext& http, SoftwareUpdates& system, Options options,
             QObject* parent = nullptr);
  ~AppUpdater() override;

  // Starts one check; its outcome comes as updates_checked().
  void checkForUpdates();

  // Measures the web-service endpoints on a pool thread: their base URLs, fastest first
  // (measure_library_endpoints in the program).
  std::function<std::vector<QString>()> measureEndpoints;
  // True while the program is closing.
  std::function<bool()> isClosing;
  std::function<void(const QString& name, const QString& title, const QString& message)>
      showErrorDialog;
  // Closes the program without asking (after the installer was handed over).
  std::function<void()> requestClose;
  // The hooks above, for the check of the one who makes the updater.
  ServiceHooks hooks() const {
    return {{"measureEndpoints", bool(measureEndpoints)},
            {"isClosing", bool(isClosing)},
            {"showErrorDialog", bool(showErrorDialog)},
            {"requestClose", bool(requestClose)}};
  }
  int closeDelayMs = 500;

  // The file name under which an installer of this address is kept: the address's last path
  // segment when it is a plain file name, else "velquor-update.bin".
  static QString updateFileName(const QString& url);
  // Dotted numbers compared part by part; false when either does not read.
  static bool isNewerVersion(const QString& offered, const QString& running);

 signals:
  void updates_checked(std::optional<AppUpdaterResponse> parsed_response);
  void package_download_progress(qlonglong bytes_received, qlonglong bytes_total);
  void package_download_finished(bool succeeded);
  // The offered update could not be carried out; the program should start as usual.
  void update_abandoned(QString reason);
  // An update is offered that this system does not take from the program (its package
  // manager updates it); comes before the empty updates_checked().
  void update_offered(QString version);

 private:
  void requestUpdate(const std::vector<QString>& endpoints);
  void onCheckReply(QNetworkReply* reply);
  void startInstallation(const std::optional<AppUpdaterResponse>& response);
  void downloadPackage(const QString& url);
  void launchInstaller(const QString& filePath, const QString& signaturePath);
  void failUpdate(const QString& error);

  HttpContext& http_;
  SoftwareUpdates& system_;
  Options options_;
  FileDownloader* downloader_ = nullptr;
  QStringList downloaded_;
};
