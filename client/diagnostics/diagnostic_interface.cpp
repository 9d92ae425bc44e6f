/*
 * Monitors one network interface through three probes: an internet pair, a cloud endpoint and the
 * interface's default gateway. The first two have configured hosts and start at once, while the
 * gateway's address must be searched for, so its probe starts when the search answers. A failed
 * search or repeated packet loss arms a single retry timer, which starts a new search. The started
 * flag, the current search object and a search counter are shared by these steps and keep late
 * answers from acting on a stopped or restarted session. Everything here relies on one thread's
 * event loop.
 */
#include "client/diagnostics/diagnostic_interface.h"

#include <QDateTime>
#include <QTimer>

#include "client/diagnostics/diagnostic_server.h"
#include "client/diagnostics/servers_aggregate.h"
#include "client/log/log.h"
#include "client/netenv/gateway_finder.h"
#include "client/netenv/network_interface.h"
#include "client/platform/host_resolver.h"

// Splits "host:port" at the last colon. With default port 443, "host:8443" gives host and 8443.
// "host:0", "host:70000" and "host:abc" have no valid port, so the whole text stays the host and
// 443 is used.
ProbeTarget probe_target_of(const QString& text, uint16_t defaultPort) {
  ProbeTarget target{text, defaultPort};
  const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0) return target;
  bool number = false;
  const uint port = text.mid(colon + 1).toUInt(&number);
  if (!number || port == 0 || port > 65535) return target;
  return {text.left(colon), static_cast<uint16_t>(port)};
}

// The returned function refers to the tables without copying them, so they must outlive it and the
// searches it starts.
GatewaySearch gateway_search_over(NetworkTables& tables) {
  return [&tables](const QString& host, uint16_t port, const QHostAddress& bindAddress,
                   QObject* parent, std::function<void(const QString&)> found,
                   std::function<void(const QString&)> failed) -> QObject* {
    auto* finder = new GatewayFinder(tables, parent);
    // Queued: the answer never comes while the search is being started.
    QObject::connect(
        finder, &GatewayFinder::found, finder,
        [found = std::move(found)](const QString& address) { found(address); },
        Qt::QueuedConnection);
    QObject::connect(
        finder, &GatewayFinder::failed, finder,
        [failed = std::move(failed)](const QString& error) { failed(error); },
        Qt::QueuedConnection);
    // Started after both signals are connected, so no answer can be missed.
    finder->find_default(host, port, GatewayFinder::AllowIPv6::No, bindAddress);
    return finder;
  };
}

// Adds a name lookup in front of the direct search; without a resolver the direct search is
// returned unchanged.
GatewaySearch gateway_search_over(NetworkTables& tables, HostResolver* resolver) {
  GatewaySearch direct = gateway_search_over(tables);
  if (!resolver) return direct;
  return [direct = std::move(direct), resolver](
             const QString& host, uint16_t port, const QHostAddress& bindAddress, QObject* parent,
             std::function<void(const QString&)> found,
             std::function<void(const QString&)> failed) -> QObject* {
    // Dropping the search deletes this object, which ends the lookup's callback and the finder.
    auto* search = new QObject(parent);
    resolver->lookup(
        host, search,
        [direct, search, host, port, bindAddress, found = std::move(found),
         failed = std::move(failed)](const HostResolver::Answer& answer) {
          for (const QHostAddress& address : answer.addresses) {
            // The finder is told not to use IPv6, so such addresses are skipped. The first IPv4
            // address decides: for one IPv6 and two IPv4 answers, the search runs on the first
            // IPv4 one and the second is not tried.
            if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
            direct(address.toString(), port, bindAddress, search, found, failed);
            return;
          }
          // Also reached when the lookup succeeded with IPv6 addresses alone; the error is then
          // empty and the shorter text is used.
          failed(answer.error.isEmpty()
                     ? QStringLiteral("Cannot resolve %1").arg(host)
                     : QStringLiteral("Cannot resolve %1: %2").arg(host, answer.error));
        });
    return search;
  };
}

DiagnosticInterface::DiagnosticInterface(std::shared_ptr<NetworkInterface> iface,
                                         const MonitoringSettings& settings,
                                         const MonitoringEnvironment& environment, QObject* parent)
    : QObject(parent),
      environment_(environment),
      iface_(std::move(iface)),
      internetServer_(new ServersAggregate(this, environment.icmp)),
      gatewayServer_(new DiagnosticServer(this, environment.icmp)),
      awsServer_(new DiagnosticServer(this, environment.icmp)) {
  // Covers the aggregate and also the two servers inside it, as each needs the resolver and the
  // optional preparation. This comes before any host or protocol is set below. The cast gives the
  // list a single element type.
  for (DiagnosticServer* server :
       {static_cast<DiagnosticServer*>(internetServer_), internetServer_->server1(),
        internetServer_->server2(), gatewayServer_, awsServer_}) {
    server->setResolver(environment_.resolver);
    if (environment_.prepareServer) environment_.prepareServer(*server);
  }
  if (iface_) {
    setName(iface_->name);
    setPublicIpAddress(iface_->publicIp());
  }
  internetServer_->setPingProtocol(settings.internetProtocol, 0);
  internetServer_->setHost(settings.internetHost1Address);
  internetServer_->setHost2(settings.internetHost2Address);
  awsServer_->setPingProtocol(Pinger::Tcp, settings.awsPort);
  awsServer_->setHost(settings.awsEndpoint);
  connect(gatewayServer_, &DiagnosticServer::unreacheable, this,
          &DiagnosticInterface::scheduleGatewayRetry);
  // Fires at 10, 20, 30 lost packets in a row, so a gateway that changed is searched for again.
  // The test for n > 0 matters because a reset to 0 would also pass the modulo.
  connect(gatewayServer_, &DiagnosticServer::consecutiveLostPacketsChanged, this, [this](int n) {
    if (n > 0 && n % 10 == 0) scheduleGatewayRetry();
  });
  gatewayServer_->setPingProtocol(settings.gatewayProtocol, 0);
  gatewayServer_->setServerKind(1);
  updateBindAddress();
}

DiagnosticInterface::~DiagnosticInterface() = default;

DiagnosticServer* DiagnosticInterface::internetServer() const { return internetServer_; }

int DiagnosticInterface::index() const { return iface_ ? iface_->index : -1; }

void DiagnosticInterface::setName(const QString& value) {
  if (value == name_) return;
  name_ = value;
  emit nameChanged(value);
}

void DiagnosticInterface::setPublicIpAddress(const QString& value) {
  if (value == publicIpAddress_) return;
  publicIpAddress_ = value;
  emit publicIpAddressChanged(value);
}

// The gateway server is not started here; onGatewayFound does that once an address is known.
// Calling this on a running session changes nothing.
void DiagnosticInterface::start() {
  if (started_) return;
  started_ = true;
  const qlonglong now = QDateTime::currentSecsSinceEpoch();
  // A stop and start within the same second keeps the timestamp and emits no signal.
  if (now != sessionTimestamp_) {
    sessionTimestamp_ = now;
    emit sessionTimestampChanged(now);
  }
  awsServer_->startMonitoring();
  internetServer_->startMonitoring();
  startGatewayFinder();
}

void DiagnosticInterface::stop() {
  if (!started_) return;
  // Cleared first, so the gateway callbacks and the retry scheduling refuse to act from here on.
  started_ = false;
  awsServer_->stopMonitoring();
  internetServer_->stopMonitoring();
  gatewayServer_->stopMonitoring();
  if (retryTimer_) {
    retryTimer_->stop();
    retryTimer_->deleteLater();
    // The null pointer lets the next session arm a timer; a leftover one would block
    // scheduleGatewayRetry.
    retryTimer_ = nullptr;
  }
  dropGatewayFinder();
}

void DiagnosticInterface::refresh() {
  if (iface_) {
    setName(iface_->name);
    setPublicIpAddress(iface_->publicIp());
  }
  updateBindAddress();
}

void DiagnosticInterface::updateBindAddress() {
  const QHostAddress address = iface_ ? iface_->bindAddress() : QHostAddress();
  // An unchanged address leaves a running gateway search alone.
  if (address == bindAddress_) return;
  bindAddress_ = address;
  awsServer_->setBindAddress(address);
  internetServer_->setBindAddress(address);
  gatewayServer_->setBindAddress(address);
  // A search under way was bound to the old address, so it is replaced by one using the new
  // address. With none under way, none is started.
  if (gatewayFinder_) {
    dropGatewayFinder();
    startGatewayFinder();
  }
}

void DiagnosticInterface::dropGatewayFinder() {
  ++gatewaySearchId_;  // a dropped search's late answer changes nothing
  if (!gatewayFinder_) return;
  // Deleted later because this can run inside a callback belonging to the search itself.
  gatewayFinder_->deleteLater();
  gatewayFinder_ = nullptr;
}

void DiagnosticInterface::startGatewayFinder() {
  if (gatewayFinder_ || !environment_.gatewaySearch) return;
  log_debug_format(boost::format("[DiagnosticInterface #%1%] Start gateway finder") % index());
  // Starting and dropping both advance the counter: a search starts as 1, dropping it makes 2, the
  // next is 3. A late answer carrying 1 no longer matches and is ignored.
  const int id = ++gatewaySearchId_;
  // The search must not answer before it returns, because the pointer is assigned afterwards; an
  // early answer would leave a finished search stored and block the next one.
  gatewayFinder_ = environment_.gatewaySearch(
      environment_.gatewayProbeHost, environment_.gatewayProbePort, bindAddress_, this,
      [this, id](const QString& address) {
        if (id == gatewaySearchId_) onGatewayFound(address);
      },
      [this, id](const QString& error) {
        if (id == gatewaySearchId_) onGatewayFailed(error);
      });
}

void DiagnosticInterface::onGatewayFound(const QString& address) {
  // Frees the slot before anything else, so a later retry can start a new search.
  dropGatewayFinder();
  if (!started_) return;
  gatewayServer_->logMessage(tr("Gateway: %1").arg(address), 0);
  // The host is set before monitoring starts. When a retry finds the same address, no change
  // signal is sent but startMonitoring is still called.
  gatewayServer_->setHost(address);
  if (address != gatewayIpAddress_) {
    gatewayIpAddress_ = address;
    emit gatewayIpAddressChanged(address);
  }
  log_debug_format(boost::format("[DiagnosticInterface #%1%] Found gateway: %2%") % index() %
                   address.toStdString());
  gatewayServer_->startMonitoring();
}

void DiagnosticInterface::onGatewayFailed(const QString& error) {
  dropGatewayFinder();
  if (!started_) return;
  gatewayServer_->logMessage(tr("Cannot find gateway: %1").arg(error), 0);
  // Raised on the server's own signal, so a failed search looks like an unreachable gateway to
  // listeners and reaches scheduleGatewayRetry through the constructor's connection.
  emit gatewayServer_->unreacheable();
}

void DiagnosticInterface::scheduleGatewayRetry() {
  // One pending timer at a time: further losses while it runs neither add a retry nor push it
  // back.
  if (!started_ || retryTimer_) return;
  retryTimer_ = new QTimer(this);
  retryTimer_->setSingleShot(true);
  connect(retryTimer_, &QTimer::timeout, this, [this] {
    retryTimer_->deleteLater();
    // Cleared before the new search, so that its failure can arm the next timer. The old search is
    // dropped first, since startGatewayFinder returns early while one is set.
    retryTimer_ = nullptr;
    dropGatewayFinder();
    startGatewayFinder();
  });
  retryTimer_->start(kGatewayRetryMs);
}

void DiagnosticInterface::setAwsEndpoint(const QString& host) {
  awsServer_->setHost(host);
  // The cloud server of a running session had no region to probe until now: it starts with the
  // user's first choice instead of waiting for the next session.
  if (started_ && !host.isEmpty() && !awsServer_->isMonitoring()) awsServer_->startMonitoring();
}

void DiagnosticInterface::setInternetHost1Address(const QString& address) {
  internetServer_->setHost(address);
}

void DiagnosticInterface::setInternetHost2Address(const QString& address) {
  internetServer_->setHost2(address);
}

void DiagnosticInterface::setInternetProtocol(Pinger::Protocol p) {
  internetServer_->setPingProtocol(p, 0);
}

// The server object exists from construction, so the protocol can be chosen before a gateway is
// known.
void DiagnosticInterface::setGatewayProtocol(Pinger::Protocol p) {
  gatewayServer_->setPingProtocol(p, 0);
}
