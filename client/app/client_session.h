#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class Account;
class AlertsReceiver;
class AppsRegistry;
class ClientBase;
class DnsOverride;
class DomainNameServer;
class EventService;
class IconCache;
struct InitialData;
class NetworkMap;
class PingMonitor;
class PingRuleMonitor;
class Proxy;
class RemoteBanners;
class RemoteConfig;
class RemoteSurveys;
class Tallyport;
class TrafficShaper;
class ZombieConnCloser;

// What one login of the client core holds, from the start that leads to it to its logout: the
// routing-library host, the signed-in account, the client network map with the login's catalogue,
// the apps registry, the proxy, the traffic shaper, the event service and the service's other
// clients (remote configuration, banners, surveys, alerts, analytics), the DNS tracker and
// override, the zombie-connection closer, the ping monitor and the ping rule's keeper. An empty
// record between logins. GUI thread.
struct ClientSession {
  std::shared_ptr<ClientBase> host;
  std::shared_ptr<Account> account;
  QString authenticationSessionId;
  std::shared_ptr<NetworkMap> networkMap;
  std::shared_ptr<InitialData> initialData;
  QPointer<AppsRegistry> appsRegistry;
  std::shared_ptr<IconCache> iconCache;
  std::shared_ptr<Proxy> proxy;
  std::shared_ptr<TrafficShaper> trafficShaper;
  std::shared_ptr<DomainNameServer> dnsTracker;
  QPointer<DnsOverride> dnsOverride;
  QPointer<ZombieConnCloser> zombieCloser;
  QPointer<EventService> eventService;
  QPointer<Tallyport> analytics;
  QPointer<AlertsReceiver> alertsReceiver;
  QPointer<RemoteConfig> remoteConfig;
  bool remoteConfigPending = false;
  // The login's first ping run of the network map has ended: before it the map holds no pings.
  bool firstMapRunDone = false;
  QPointer<RemoteBanners> remoteBanners;
  QPointer<RemoteSurveys> remoteSurveys;
  QPointer<PingMonitor> pingMonitor;
  QPointer<PingRuleMonitor> pingRuleMonitor;
  // Asks for a logout while the service reports the authentication expired.
  QPointer<QTimer> authenticationExpiredTimer;
};

// Where the current login's session lives: the context owns one for the program, a core made
// without one keeps its own. There is always a record; `begin` replaces it with a fresh one for a
// new login and `end` drops it at logout (the core takes its objects down first).
class SessionHolder {
 public:
  ClientSession& current() { return *current_; }
  const ClientSession& current() const { return *current_; }
  ClientSession& begin() {
    current_ = std::make_unique<ClientSession>();
    return *current_;
  }
  void end() { current_ = std::make_unique<ClientSession>(); }

 private:
  std::unique_ptr<ClientSession> current_ = std::make_unique<ClientSession>();
};
