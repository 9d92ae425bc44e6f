#pragma once

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "client/diagnostics/diagnostic_interface.h"
#include "client/pingers/pinger.h"

class DiskStorage;
class NetworkInterfacesModel;
struct NetworkInterface;

// The real-time monitoring tab's controller: while enabled, one monitored interface for every
// interface of the network-interfaces model, fed with the five persisted monitoring settings
// (cloud endpoint, two Internet hosts from a table of public DNS resolvers, two protocols), which
// it checks, stores and pushes to every listed interface. Keeps the shown interface selected
// while its network interface briefly goes away. GUI thread.
class DiagnosticsController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
  Q_PROPERTY(QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint RESET resetAwsEndpoint NOTIFY
                 awsEndpointChanged)
  Q_PROPERTY(QString internetHost1 READ internetHost1 WRITE setInternetHost1 RESET
                 resetInternetHost1 NOTIFY internetInternetHost1Changed)
  Q_PROPERTY(QString internetHost2 READ internetHost2 WRITE setInternetHost2 RESET
                 resetInternetHost2 NOTIFY internetInternetHost2Changed)
  Q_PROPERTY(Pinger::Protocol internetProtocol READ internetProtocol WRITE setInternetProtocol RESET
                 resetInternetProtocol NOTIFY internetProtocolChanged)
  Q_PROPERTY(Pinger::Protocol gatewayProtocol READ gatewayProtocol WRITE setGatewayProtocol RESET
                 resetGatewayProtocol NOTIFY gatewayProtocolChanged)
  Q_PROPERTY(QJsonArray internetHosts READ internetHosts CONSTANT)
  Q_PROPERTY(QList<DiagnosticInterface*> interfaces READ interfaces NOTIFY interfacesChanged)
  Q_PROPERTY(DiagnosticInterface* selectedInterface READ selectedInterface WRITE
                 setSelectedInterface NOTIFY selectedInterfaceChanged)

 public:
  // The protocols and the metric grades as QML names them on this type
  // (DiagnosticsController.Protocol.Tcp, DiagnosticsController.MetricHealth.Bad): QML reaches an
  // enumeration by its own name only when it is scoped. The values are those of Pinger::Protocol
  // and DiagnosticServer::MetricHealth, so the properties of both compare equal to them.
  enum class Protocol { Icmp = 0, Tcp = 1, Udp = 2 };
  Q_ENUM(Protocol)
  enum class MetricHealth { Unknown = 0, Good = 1, Bad = 2 };
  Q_ENUM(MetricHealth)

  struct InternetHost {
    QString name;
    QString primaryIp;
    QString secondaryIp;
    bool isAnyCast = true;
  };

  // The ten public resolvers the Internet hosts are chosen from.
  static QList<InternetHost> defaultInternetHosts();

  // `storage` holds the settings (without it every value reads its default and writes are
  // dropped); `interfaces` may be null (no interface is listed then).
  DiagnosticsController(NetworkInterfacesModel* interfaces, DiskStorage* storage,
                        MonitoringEnvironment environment, QObject* parent = nullptr);
  ~DiagnosticsController() override;

  // Replaces the host table (tests point the hosts at local peers); names stay the keys.
  void setInternetHostTable(const QList<InternetHost>& hosts) { hosts_ = hosts; }
  // The host the monitoring's cloud server probes, whichever endpoint is chosen (the command
  // line's), as host[:port] (port 443 without one); empty: the chosen one.
  void setCloudEndpointOverride(const QString& endpoint);

  bool enabled() const { return enabled_; }
  QString awsEndpoint();
  QString internetHost1();
  QString internetHost2();
  Pinger::Protocol internetProtocol();
  Pinger::Protocol gatewayProtocol();
  QJsonArray internetHosts() const;
  QList<DiagnosticInterface*> interfaces() const { return interfaces_; }
  DiagnosticInterface* selectedInterface() const { return selectedInterface_; }

  void setAwsEndpoint(const QString& endpoint);
  void setInternetHost1(const QString& name);
  void setInternetHost2(const QString& name);
  void setInternetProtocol(Pinger::Protocol protocol);
  void setGatewayProtocol(Pinger::Protocol protocol);
  void setSelectedInterface(DiagnosticInterface* iface);
  void resetAwsEndpoint();
  void resetInternetHost1();
  void resetInternetHost2();
  void resetInternetProtocol();
  void resetGatewayProtocol();

  MonitoringSettings monitoringSettings();

 public slots:
  void setEnabled(bool value);
  void resetEnabled();

 signals:
  void enabledChanged(bool value);
  void awsEndpointChanged(const QString& endpoint);
  void internetInternetHost1Changed(const QString& host);
  void internetInternetHost2Changed(const QString& host);
  void internetProtocolChanged(Pinger::Protocol protocol);
  void gatewayProtocolChanged(Pinger::Protocol protocol);
  void interfacesChanged(const QList<DiagnosticInterface*>& interfaces);
  void selectedInterfaceChanged(DiagnosticInterface* iface);
  void interfaceRemoved(int ifindex);
  // A choice of hosts, protocols or the cloud endpoint that the settings did not take, and why.
  void settingRefused(const QString& reason);

 private:
  void refuseSetting();
  std::optional<InternetHost> findInternetHost(const QString& name) const;
  int findInterface(int ifindex) const;
  QString readHost(int which);
  // The host the cloud server probes: the command line's, else the chosen endpoint.
  QString monitoredAwsEndpoint();
  void pushHost(int which, const QString& name);
  // Hands the cloud endpoint to every listed interface and signals it.
  void pushAwsEndpoint(const QString& endpoint);
  void rebuildInterfaces();
  void stopInterfaces();
  void removePendingInterface();
  void removeAt(int position);
  DiagnosticInterface* makeInterface(std::shared_ptr<NetworkInterface> iface);
  void onInterfaceAdded(std::shared_ptr<NetworkInterface> iface);
  void onInterfaceChanged(std::shared_ptr<NetworkInterface> iface);
  void onInterfaceRemoved(int ifindex);

  NetworkInterfacesModel* model_;
  DiskStorage* storage_;
  MonitoringEnvironment environment_;
  QList<InternetHost> hosts_;
  QString cloudEndpointOverride_;
  uint16_t cloudPortOverride_ = 443;
  bool enabled_ = false;
  QList<DiagnosticInterface*> interfaces_;
  DiagnosticInterface* selectedInterface_ = nullptr;
  int pendingRemovedIfindex_ = -1;
};
