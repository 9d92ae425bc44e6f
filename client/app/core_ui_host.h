#pragma once

#include <QPointer>

#include "client/shell/app_controller_host.h"

class ClientContext;
class ClientCore;
class VelquorApp;

// The application controller's view of this run: the program's context, the client core (which
// may be absent) and the application object (absent in a headless run of the core), with the
// core's signals relayed. Owns the program's apps model and keeps it in step with the core's
// apps, and attaches the context's connections model. GUI thread.
class CoreUiHost : public AppControllerHost {
  Q_OBJECT

 public:
  CoreUiHost(QObject* parent, ClientContext& context, ClientCore* core, VelquorApp* application);
  ~CoreUiHost() override;

  DiskStorage* storage() const override;
  AppsRegistry* appsRegistry() const override;
  AppsModel* appsModel() const override { return appsModel_; }
  int communityServersCount() const override;
  QAbstractItemModel* communityServersModel() const override;
  NetworkInterfacesModel* networkInterfaces() const override;
  LastSessionData* lastSessionData() const override;
  RemoteConfig* remoteConfig() const override;
  RemoteBanners* remoteBanners() const override;
  RemoteSurveys* remoteSurveys() const override;
  NotificationsReceiver* notificationsReceiver() const override;
  bool overlayEnabled() const override { return false; }
  bool isStaging() const override;
  bool windowsSystem() const override;
  bool isClosing() const override;
  std::chrono::steady_clock::time_point startTime() const override { return startTime_; }
  QString statsJson() const override;

  bool hasProxy() const override;
  bool startProxy() override;
  QString proxyStartWaiting() const override;
  bool proxyStarting() const override;
  void cancelProxyStart() override;
  QString proxyStartFailure() const override;
  QString routingInterruption() const override;
  void stopProxy(bool ask) override;
  std::optional<int> divertDriver() override;
  bool isDivertDriverAvailable(int driver) override;
  bool isWinDivertRunning() override;
  bool isDrWebFirewallRunning() override;
  bool hasCommandLineOption(const char* name) const override;

  QString eventServiceAddress() const override;
  QString portalApiBaseUrl() const override;
  bool portalApiViaWscdn() const override;
  QString accountToken() const override;
  std::optional<uint8_t> optimizedPingHint() const override;
  QNetworkAccessManager* networkAccessManager() override;

  void showErrorDialog(const QString& name, const QString& title, const QString& message) override;
  void clearNpsClosePending() override;
  void showDesktopNotification(const QString& title, const QString& message,
                               std::function<void()> not_shown) override;
  quintptr mainWindowHandle() const override;
  std::function<void(const ScanReport&)> installedAppsScan() const override;
  CalledOffScan installedAppsScanToCallOff() const override;
  HardwareInfo* hardwareInfo() const override;
  std::vector<std::shared_ptr<Connection>> liveConnections() const override;
  std::shared_ptr<Connection> connectionById(int id) const override;
  std::vector<std::shared_ptr<Socket>> connectionSockets(int id) const override;
  std::shared_ptr<ClientBase> clientBase() const override;
  std::shared_ptr<const NetworkMapView> networkMap() const override;
  ErrorInterface* errorInterface() const override;

 private:
  QPointer<VelquorApp> application_;
  ClientContext& context_;
  QPointer<ClientCore> core_;
  AppsModel* appsModel_;
  const std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();
};
