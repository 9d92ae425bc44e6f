#pragma once

#include <QHostAddress>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class ClientBase;
class NetworkInterfacesModel;
class QObject;

// What the network environment reads of the running program: the core hands its own to the
// interfaces model, which hands it on to its probes and lookups. Every answer here is the
// neutral one of a program without those services, which is what tests start from.
class NetworkEnvironment {
 public:
  virtual ~NetworkEnvironment() = default;

  // Host and port of the fastest web-service endpoint; false while none is known.
  virtual bool webServiceHostPort(QString& host, int& port) const {
    (void)host;
    (void)port;
    return false;
  }
  virtual bool isMultiInternetEnabled() const { return false; }
  // The stored multi-internet choice: hardware-address texts joined with ",".
  virtual QString macAddressSelection() const { return {}; }
  virtual void setMacAddressSelection(const QString& text) { (void)text; }
  // The program's one interfaces model; null while there is none.
  virtual NetworkInterfacesModel* interfacesModel() const { return nullptr; }
  // The routing-library host; empty when none runs.
  virtual std::shared_ptr<ClientBase> clientBase() const { return {}; }
  // The network-map controller (it signals networkMapCompleted(bool)); null while none exists.
  virtual QObject* networkMapController() const { return nullptr; }
  // Asks the network-map controller for route pings after a change of the multi-internet
  // interfaces; false when there is no controller.
  virtual bool scheduleRoutePings() { return false; }
};

// Built-in public addresses of the network environment: one process-wide table, which tests
// point at their own peers.
struct PublicTargets {
  // Two public resolvers per family: the first of each is the connectivity probe's target; all
  // four decide which routes lead to the internet.
  std::array<QHostAddress, 2> resolversV4{QHostAddress(QStringLiteral("1.1.1.1")),
                                          QHostAddress(QStringLiteral("9.9.9.9"))};
  std::array<QHostAddress, 2> resolversV6{QHostAddress(QStringLiteral("2606:4700:4700::1111")),
                                          QHostAddress(QStringLiteral("2620:fe::fe"))};
  // The port the connectivity probe connects to on a resolver.
  std::uint16_t resolverPort = 443;
  // Host and port of the service before any endpoint is known; empty host: the built-in one.
  QString defaultServiceHost;
  int defaultServicePort = 443;
  // The scheme of the public-address lookup; tests whose peer has no certificate for the
  // address they reach it at use plain "http".
  QString lookupScheme = QStringLiteral("https");
  // The host towards which the packet-filter capture's firewall test opens its socket, to learn
  // the local address of the internet route; any well-known public host serves. A run pointed at
  // a stand-in of the service uses the service's host, so that nothing is looked up outside it.
  QString firewallProbeHost = QStringLiteral("www.example.com");
};

const PublicTargets& public_targets();
void set_public_targets(const PublicTargets& targets);
// The service host and port a lookup or probe uses: the environment's web-service endpoint, else
// the default of the targets, else the built-in default. `environment` may be null.
void service_host_port(const NetworkEnvironment* environment, QString& host, int& port);
