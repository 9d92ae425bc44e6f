#pragma once

#include <QAbstractItemModel>
#include <QFuture>
#include <QJsonArray>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "client/apps/discovered_app.h"
#include "client/common/background_stops.h"

class AppControllerHost;
class DiscoveredAppsModel;
#include "client/quality/last_session_data.h"
class QNetworkReply;

// The main facade of the QML user interface (singleton "AppController" of module "velquor"):
// persisted interface settings, proxy control, driver and option queries, desktop services,
// surveys, installed-game discovery and boosted pings. It reaches the program through the
// installed AppControllerHost; made before there is one, it answers defaults and does nothing.
// GUI thread.
class AppController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool betaSurveyShown READ betaSurveyShown WRITE setBetaSurveyShown RESET
                 resetBetaSurveyShown NOTIFY betaSurveyShownChanged)
  Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage RESET
                 resetApplicationLanguage NOTIFY applicationLanguageChanged)
  Q_PROPERTY(int applicationWindowSize READ applicationWindowSize WRITE setApplicationWindowSize
                 RESET resetApplicationWindowSize NOTIFY applicationWindowSizeChanged)
  Q_PROPERTY(int lastPreChurnModalShown READ lastPreChurnModalShown WRITE setLastPreChurnModalShown
                 RESET resetLastPreChurnModalShown NOTIFY lastPreChurnModalShownChanged)
  Q_PROPERTY(bool scannerModalShownFlag READ scannerModalShownFlag WRITE setScannerModalShownFlag
                 RESET resetScannerModalShownFlag NOTIFY scannerModalShownFlagChanged)
  Q_PROPERTY(
      bool generalOnboardingCreateAccountClicked READ generalOnboardingCreateAccountClicked WRITE
          setGeneralOnboardingCreateAccountClicked RESET resetGeneralOnboardingCreateAccountClicked
              NOTIFY generalOnboardingCreateAccountClickedChanged)
  Q_PROPERTY(
      QString generalOnboardingSurvey READ generalOnboardingSurvey WRITE setGeneralOnboardingSurvey
          RESET resetGeneralOnboardingSurvey NOTIFY generalOnboardingSurveyChanged)
  Q_PROPERTY(int numCommunityServers READ numCommunityServers NOTIFY numCommunityServersChanged)
  Q_PROPERTY(bool ignoreIpv4Offline READ ignoreIpv4Offline WRITE setIgnoreIpv4Offline RESET
                 resetIgnoreIpv4Offline NOTIFY ignoreIpv4OfflineChanged)
  Q_PROPERTY(bool isStaging READ isStaging NOTIFY isStagingChanged)
  // Whether the system's facilities are Windows': pages name the start-up entry, the network
  // reset and the redirection methods by it. Read when a page is made.
  Q_PROPERTY(bool windowsSystem READ windowsSystem CONSTANT)
  Q_PROPERTY(QString homepageNewsblogJson READ homepageNewsblogJson CONSTANT)
  Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)
  Q_PROPERTY(QString velquorStatsJson READ velquorStatsJson NOTIFY velquorStatsJsonChanged)
  // How many games the service supports, the one figure every text that counts them reads: the
  // service's own total once its statistics came, until then kKnownGamesCount.
  Q_PROPERTY(int supportedGamesCount READ supportedGamesCount NOTIFY velquorStatsJsonChanged)
  Q_PROPERTY(QString remoteBannersJson READ remoteBannersJson NOTIFY remoteBannersJsonChanged)
  Q_PROPERTY(
      QString remoteNpsSurveysJson READ remoteNpsSurveysJson NOTIFY remoteNpsSurveysJsonChanged)
  Q_PROPERTY(OnboardingState generalOnboardingState READ generalOnboardingState WRITE
                 setGeneralOnboardingState NOTIFY generalOnboardingStateChanged)
  Q_PROPERTY(
      bool hasInternetConnection READ hasInternetConnection NOTIFY hasInternetConnectionChanged)
  Q_PROPERTY(bool ipv4Online READ ipv4Online NOTIFY ipv4OnlineChanged)
  Q_PROPERTY(bool ipv6Online READ ipv6Online NOTIFY ipv6OnlineChanged)
  Q_PROPERTY(bool proxyRunning READ proxyRunning NOTIFY proxyRunningChanged)
  // What the proxy's start waits for (a password the system asks for, and where); empty while it
  // waits for nothing.
  Q_PROPERTY(QString proxyStartWaiting READ proxyStartWaiting NOTIFY proxyStartWaitingChanged)
  // startProxy() was true and the proxy does not run yet: its start goes on (it may wait for
  // the password); cancelProxyStart() calls it off.
  Q_PROPERTY(bool proxyStarting READ proxyStarting NOTIFY proxyStartingChanged)
  // Why games are not routed while the proxy runs, and what the program does about it; empty
  // while they are (or the proxy is off). routingResumed follows its end by itself.
  Q_PROPERTY(QString routingInterruption READ routingInterruption NOTIFY routingInterruptionChanged)
  Q_PROPERTY(bool overlayEnabled READ overlayEnabled NOTIFY overlayEnabledChanged)
  Q_PROPERTY(QAbstractItemModel* installedApps READ installedApps CONSTANT)
  Q_PROPERTY(QJsonArray activeInterfacesModel READ activeInterfacesModel NOTIFY
                 activeInterfacesModelChanged)
  Q_PROPERTY(LastSessionData* lastSessionData READ lastSessionData CONSTANT)
  // The https addresses, without a path, of the service's web portal and of its web site.
  Q_PROPERTY(QString webPortalUrl READ webPortalUrl CONSTANT)
  Q_PROPERTY(QString webSiteUrl READ webSiteUrl CONSTANT)

 public:
  // Scoped so that QML reads both AppController.SurveyDone and
  // AppController.OnboardingState.SurveyDone.
  enum class OnboardingState { NotShown = 0, SurveyDone = 1, SurveySent = 2 };
  Q_ENUM(OnboardingState)

  // Over the host of the shell's QML registration (how QML makes it).
  explicit AppController(QObject* parent = nullptr);
  AppController(AppControllerHost* host, QObject* parent);
  ~AppController() override;

  // --- properties -----------------------------------------------------------------------------
  bool betaSurveyShown() const;
  QString applicationLanguage() const;
  int applicationWindowSize() const;
  int lastPreChurnModalShown() const;
  bool scannerModalShownFlag() const;
  bool generalOnboardingCreateAccountClicked() const;
  QString generalOnboardingSurvey() const;
  int numCommunityServers() const { return numCommunityServers_; }
  bool ignoreIpv4Offline() const;
  bool isStaging() const { return isStaging_; }
  bool windowsSystem() const;
  QString homepageNewsblogJson() const;
  bool hasEnabledApps() const;
  QString velquorStatsJson() const;
  // The figure the texts give while the service's is not known.
  static constexpr int kKnownGamesCount = 2000;
  int supportedGamesCount() const;
  QString remoteBannersJson() const;
  QString remoteNpsSurveysJson() const;
  OnboardingState generalOnboardingState() const;
  void setGeneralOnboardingState(OnboardingState value);
  bool hasInternetConnection() const { return hasInternetConnection_; }
  bool ipv4Online() const { return ipv4Online_; }
  bool ipv6Online() const { return ipv6Online_; }
  bool proxyRunning() const { return proxyRunning_; }
  QString proxyStartWaiting() const;
  bool proxyStarting() const;
  QString routingInterruption() const;
  bool overlayEnabled() const { return overlayEnabled_; }
  QString webPortalUrl() const;
  QString webSiteUrl() const;
  // "https://" and `hostAndPort` when that names a host (and a port) and nothing more, else
  // `fallback`.
  static QString webAddress(const QString& hostAndPort, const QString& fallback);
  QAbstractItemModel* installedApps() const;
  QJsonArray activeInterfacesModel() const;
  LastSessionData* lastSessionData() const;

  Q_INVOKABLE int getStartCount();
  Q_INVOKABLE qlonglong sessionDurationSeconds() const;
  Q_INVOKABLE void mockPasswordExpired() {}

  // --- proxy, connectivity and drivers --------------------------------------------------------
  Q_INVOKABLE bool startProxy();
  Q_INVOKABLE void stopProxy();
  Q_INVOKABLE void cancelProxyStart();
  // Why the latest start of the proxy refused or failed (startProxy() false, or its start ended
  // without the proxy); empty when the start path named no reason.
  Q_INVOKABLE QString proxyStartFailure() const;
  Q_INVOKABLE QString getDivertDriver() const;
  Q_INVOKABLE bool isWinpktfAvailable() const;
  Q_INVOKABLE bool isNfsdkAvailable() const;
  Q_INVOKABLE bool isWinDivertRunning() const;
  Q_INVOKABLE bool isDrWebFirewallRunning() const;
  Q_INVOKABLE bool isShortcutsEnabled() const;
  Q_INVOKABLE bool debugBanners() const;
  Q_INVOKABLE bool debugOverlay() const;
  Q_INVOKABLE QString getEventService() const;
  Q_INVOKABLE QString getPortalApiBaseUrl() const;
  Q_INVOKABLE bool hasFsAvailable(int app_id);
  Q_INVOKABLE void migrateAppsFromAsiaToOceania();

  // --- URLs, files, cursor, window, notifications, hardware -----------------------------------
  Q_INVOKABLE void openUrl(QString url);
  Q_INVOKABLE bool openFolder(QString folderUrl);
  Q_INVOKABLE void openAuthenticatedUrl(QString authPath, QString fallbackUrl);
  Q_INVOKABLE void cancelAuthenticatedUrl();
  // True only once the whole text is in the file and the file is closed.
  Q_INVOKABLE bool exportTextFile(QString fileUrl, QString content);
  // Why the last exportTextFile failed, in the system's words; empty after a success.
  Q_INVOKABLE QString exportTextFileError() const { return exportTextFileError_; }
  Q_INVOKABLE QPointF getAbsCursorPos() const;
  Q_INVOKABLE void resizeWindow(int xOff, int yOff, bool xMove, bool yMove);
  Q_INVOKABLE void setOverrideCursor(Qt::CursorShape cursor);
  Q_INVOKABLE void restoreOverrideCursor();
  // A desktop notification; where no notification service runs, notificationNotShown says what
  // it said, for the window to show.
  Q_INVOKABLE void showNotification(QString title, QString msg);
  Q_INVOKABLE void submitHardwareInfo(QString windowSizeMode, QString screenResolution,
                                      QString devicePixelRatio);

  // --- surveys --------------------------------------------------------------------------------
  Q_INVOKABLE QVariantMap getSurveyByType(QString type) const;
  Q_INVOKABLE QVariantMap getSurveyResponseSettings(int surveyId) const;
  // The game page's inputs for an app of the registry: {appId, gameName, gameIcon, category
  // (the category key)}; empty for an id the registry does not know.
  Q_INVOKABLE QVariantMap getAppInfoById(int appId) const;
  Q_INVOKABLE bool isSurveyBlockedUntilRefetch(QString slugType) const;
  Q_INVOKABLE void submitCsatResponse(int surveyId, QString surveySlug, int questionId, int score,
                                      QString feedback, int appId, QString connectionId);
  Q_INVOKABLE void skipCsatSurvey(int surveyId, QString surveySlug, int questionId, int appId,
                                  QString connectionId);
  Q_INVOKABLE void dismissCsatSurvey(int surveyId, QString surveySlug, int questionId, int appId,
                                     QString connectionId);
  Q_INVOKABLE void submitNpsCloseSurvey(int surveyId, QString surveySlug, int questionId, int score,
                                        QString feedback);
  Q_INVOKABLE void skipNpsCloseSurvey(int surveyId, QString surveySlug, int questionId);
  Q_INVOKABLE void dismissNpsCloseSurvey(int surveyId, QString surveySlug, int questionId);
  Q_INVOKABLE void confirmNpsCloseDismissed();

  // --- installed games ------------------------------------------------------------------------
  Q_INVOKABLE void discoverInstalledApps();
  Q_INVOKABLE void measureBoostedPingOnDiscoveredApps();

 public slots:
  void setBetaSurveyShown(bool val);
  void resetBetaSurveyShown();
  void setApplicationLanguage(QString val);
  void resetApplicationLanguage();
  void setApplicationWindowSize(int val);
  void resetApplicationWindowSize();
  void setLastPreChurnModalShown(int val);
  void resetLastPreChurnModalShown();
  void setScannerModalShownFlag(bool val);
  void resetScannerModalShownFlag();
  void setGeneralOnboardingCreateAccountClicked(bool val);
  void resetGeneralOnboardingCreateAccountClicked();
  void setGeneralOnboardingSurvey(QString val);
  void resetGeneralOnboardingSurvey();
  void setIgnoreIpv4Offline(bool val);
  void resetIgnoreIpv4Offline();

 signals:
  // A notification that no desktop notification service took.
  void notificationNotShown(QString title, QString message);
  void betaSurveyShownChanged(bool value);
  void applicationLanguageChanged(QString value);
  // A language chosen that the settings refused to save (the one before stays), and why.
  void applicationLanguageRefused(const QString& reason);
  void applicationWindowSizeChanged(int value);
  void lastPreChurnModalShownChanged(int value);
  void scannerModalShownFlagChanged(bool value);
  void generalOnboardingCreateAccountClickedChanged(bool value);
  void generalOnboardingSurveyChanged(QString value);
  void numCommunityServersChanged(int value);
  void ignoreIpv4OfflineChanged(bool value);
  void isStagingChanged(bool value);
  void hasEnabledAppsChanged(bool value);
  void velquorStatsJsonChanged(QString value);
  void remoteBannersJsonChanged();
  void remoteNpsSurveysJsonChanged();
  void generalOnboardingStateChanged(OnboardingState value);
  void hasInternetConnectionChanged(bool value);
  void ipv4OnlineChanged(bool value);
  void ipv6OnlineChanged(bool value);
  void proxyRunningChanged(bool value);
  void proxyStartWaitingChanged(QString what);
  void proxyStartingChanged(bool starting);
  void routingInterruptionChanged(QString why);
  void routingResumed(QString text);
  void overlayEnabledChanged(bool value);
  void activeInterfacesModelChanged(QJsonArray value);

  void newLogLine(QString line);
  void passwordExpired();
  void installedGamesDiscovered();
  void gameDiscoveringFinished();
  void boostedPingResultReady() const;
  void csatReportSubmitted();
  // Why the answer did not reach the service.
  void csatReportFailed(const QString& reason);
  void surveyAvailable(QString slugType, QVariantMap survey);
  void npsCloseModalRequested();
  void minimizeToTrayRequested();

 private slots:
  void checkSurveysAndNotify();

 private:
  // Stores through the meta-object system when the current value differs from `value`.
  void resetTo(const char* property, const QVariant& current, const QVariant& value);
  void setProxyRunning(bool value);
  void scheduleHideBlur();
  void onDiscoveryResult(int index);

  QPointer<AppControllerHost> host_;
  int numCommunityServers_ = 0;
  bool isStaging_ = false;
  bool hasInternetConnection_ = true;
  bool ipv4Online_ = true;
  bool ipv6Online_ = true;
  bool proxyRunning_ = false;
  bool overlayEnabled_ = false;
  QTranslator translator_;
  DiscoveredAppsModel* installedApps_;
  QPointer<QNetworkReply> pendingAuthenticatedRequest_;
  QFuture<std::vector<scanner_helper::DiscoveredApp>> discovery_;
  // The installed-games scan runs on a thread of its own, off the window's, and reads the
  // platform through the host: the controller's end calls it off and waits for it, within a
  // bound, before what it reads goes. Shared with the scan, which may outlive the wait.
  std::shared_ptr<std::atomic<bool>> scanCalledOff_ = std::make_shared<std::atomic<bool>>(false);
  BackgroundStops scans_;
  QString exportTextFileError_;
};
