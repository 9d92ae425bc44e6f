#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <cstdint>

#include <functional>
#include <memory>

#include "client/common/service_hooks.h"
#include "client/diagnostics/diagnostic_server.h"
#include "client/diagnostics/servers_aggregate.h"
#include "client/pingers/pinger.h"

class HostResolver;
class IcmpEcho;
class NetworkTables;
class QTimer;
struct NetworkInterface;

// The monitoring settings a new interface starts with.
struct MonitoringSettings {
  QString awsEndpoint;
  // The TCP port the cloud server's pings connect to.
  uint16_t awsPort = 443;
  QString internetHost1Address;
  QString internetHost2Address;
  Pinger::Protocol internetProtocol = Pinger::Icmp;
  Pinger::Protocol gatewayProtocol = Pinger::Icmp;
};

// A host the monitoring probes, named "host[:port]": the host and the port (`defaultPort` when
// the text names none, or none that is a port).
struct ProbeTarget {
  QString host;
  uint16_t port = 0;
};
ProbeTarget probe_target_of(const QString& text, uint16_t defaultPort);

// Starts one search for the default gateway towards `host` and `port` from `bindAddress` (IPv4);
// the returned object is the running search, deleting it abandons it; one of the two callbacks
// follows later (never during the call) unless it was deleted first.
using GatewaySearch = std::function<QObject*(
    const QString& host, uint16_t port, const QHostAddress& bindAddress, QObject* parent,
    std::function<void(const QString&)> found, std::function<void(const QString&)> failed)>;

// The gateway search of the network environment over the system's network tables.
GatewaySearch gateway_search_over(NetworkTables& tables);
// The same, with the probe host's name looked up through `resolver` first (the platform's, so
// that a simulated one is never bypassed by a system lookup); without a resolver, as above.
GatewaySearch gateway_search_over(NetworkTables& tables, HostResolver* resolver);

// What the monitored interfaces are made over.
struct MonitoringEnvironment {
  IcmpEcho* icmp = nullptr;
  // Looks up the monitored hosts' names (the cloud endpoint); without it only addresses work.
  HostResolver* resolver = nullptr;
  GatewaySearch gatewaySearch;
  // The well-known host the gateway search connects to, and its port.
  QString gatewayProbeHost = QStringLiteral("www.cloudflare.com");
  uint16_t gatewayProbePort = 443;
  // Sees every new monitored server (the aggregate's inner ones included) before it is used.
  std::function<void(DiagnosticServer&)> prepareServer;
  // The hooks above, for the check of the one who makes the monitoring.
  ServiceHooks hooks() const {
    return {{"icmp", icmp != nullptr},
            optional_hook("resolver"),
            {"gatewaySearch", bool(gatewaySearch)},
            optional_hook("prepareServer")};
  }
};

// The monitoring of one network interface: its name, public address, session start and default
// gateway, and three monitored servers whose probes leave through the interface's address: the
// Internet (two public hosts), the gateway, and a cloud endpoint (TCP 443). GUI thread.
class DiagnosticInterface : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name NOTIFY nameChanged)
  Q_PROPERTY(QString publicIpAddress READ publicIpAddress NOTIFY publicIpAddressChanged)
  Q_PROPERTY(qlonglong sessionTimestamp READ sessionTimestamp NOTIFY sessionTimestampChanged)
  Q_PROPERTY(QString gatewayIpAddress READ gatewayIpAddress NOTIFY gatewayIpAddressChanged)
  Q_PROPERTY(DiagnosticServer* internetServer READ internetServer CONSTANT)
  Q_PROPERTY(DiagnosticServer* gatewayServer READ gatewayServer CONSTANT)
  Q_PROPERTY(DiagnosticServer* awsServer READ awsServer CONSTANT)

 public:
  static constexpr int kGatewayRetryMs = 3000;

  DiagnosticInterface(std::shared_ptr<NetworkInterface> iface, const MonitoringSettings& settings,
                      const MonitoringEnvironment& environment, QObject* parent = nullptr);
  ~DiagnosticInterface() override;

  QString name() const { return name_; }
  QString publicIpAddress() const { return publicIpAddress_; }
  qlonglong sessionTimestamp() const { return sessionTimestamp_; }
  QString gatewayIpAddress() const { return gatewayIpAddress_; }
  DiagnosticServer* internetServer() const;
  ServersAggregate* internetAggregate() const { return internetServer_; }
  DiagnosticServer* gatewayServer() const { return gatewayServer_; }
  DiagnosticServer* awsServer() const { return awsServer_; }
  const std::shared_ptr<NetworkInterface>& networkInterface() const { return iface_; }
  int index() const;
  bool isStarted() const { return started_; }
  const QHostAddress& bindAddress() const { return bindAddress_; }
  bool gatewaySearchRunning() const { return gatewayFinder_ != nullptr; }
  bool gatewayRetryPending() const { return retryTimer_ != nullptr; }

  void start();
  void stop();
  void refresh();
  void setAwsEndpoint(const QString& host);
  void setInternetHost1Address(const QString& address);
  void setInternetHost2Address(const QString& address);
  void setInternetProtocol(Pinger::Protocol p);
  void setGatewayProtocol(Pinger::Protocol p);

 signals:
  void nameChanged(const QString& value);
  void publicIpAddressChanged(const QString& value);
  void sessionTimestampChanged(qlonglong value);
  void gatewayIpAddressChanged(const QString& value);

 private:
  void updateBindAddress();
  void startGatewayFinder();
  void dropGatewayFinder();
  void onGatewayFound(const QString& address);
  void onGatewayFailed(const QString& error);
  void scheduleGatewayRetry();
  void setName(const QString& value);
  void setPublicIpAddress(const QString& value);

  MonitoringEnvironment environment_;
  QString name_;
  QString publicIpAddress_;
  qlonglong sessionTimestamp_ = 0;
  QString gatewayIpAddress_;
  std::shared_ptr<NetworkInterface> iface_;
  ServersAggregate* internetServer_;
  DiagnosticServer* gatewayServer_;
  DiagnosticServer* awsServer_;
  QObject* gatewayFinder_ = nullptr;
  int gatewaySearchId_ = 0;
  bool started_ = false;
  QTimer* retryTimer_ = nullptr;
  QHostAddress bindAddress_;
};
