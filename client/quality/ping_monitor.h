#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/common/rtt_statistics.h"
#include "client/common/service_hooks.h"

class Connection;
class GatewayFinder;
class IcmpEcho;
class IcmpPinger;
class NetworkEnvironment;
class NetworkTables;
class Pinger;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One series of round-trip samples in milliseconds; a negative sample is a lost probe.
// The loss and spike flags tell about the whole series: each is set by the first lost sample,
// respectively the first spike, and stays set (the service reads them so). Once a spike was seen
// the spike test's recent samples no longer change.
class RttWindow {
 public:
  void add_sample(std::int32_t sample);

  // Mean of the valid samples, truncated; 0 without one.
  int average_ms() const;
  int jitter_ms() const { return static_cast<int>(jitter_.value()); }
  std::int32_t last() const { return last_; }
  bool loss() const { return loss_; }
  bool spiked() const { return spiked_; }
  std::uint64_t count() const { return count_; }

 private:
  std::uint64_t count_ = 0;
  std::int64_t sum_ = 0;
  RttJitter jitter_;
  std::int32_t last_ = -1;
  RttSpikeWindow recent_;
  bool loss_ = false;
  bool spiked_ = false;
};

// How one connection is probed outside the service.
struct PingMethod {
  QHostAddress address;
  int protocol = 1;  // IP protocol number: 1 ICMP, 6 TCP, 17 UDP
  std::uint16_t port = 0;
};

// Whether the ping-method lookup may name `address` as a target: public unicast only, unless
// others are allowed (tests).
bool is_allowed_ping_target(const QHostAddress& address, bool allowNonPublic);

// The ping method the service's lookup names for a connection's server, from the reply's body (an
// array whose first entry has a "datacenter" object with "protocol", "ipfix" and "port"). Without
// a usable method, nothing, and `why` says what was wrong; `protocolText` is the protocol as
// named. The target must be allowed (is_allowed_ping_target), and UDP and TCP need a port.
enum class LookupFault { none, not_an_array, empty, no_datacenter, protocol, target };
std::optional<PingMethod> read_ping_lookup_reply(const QByteArray& body, bool allowNonPublic,
                                                 LookupFault& why, QString& protocolText);

// The address a connection's direct pings go to: its destination, an IPv4-mapped one as IPv4.
QHostAddress connection_ping_address(const Connection& connection);

// Optional diagnostic monitor of the routed connections (the program runs it only on request):
// per connection a direct series (a target found by the ping-method detection, pinged every
// second), the connection's proxied series (sampled at each direct result) and the default
// gateway's series shared by all; after every direct result one JSON snapshot of the three is
// posted to the service. GUI thread only.
class PingMonitor : public QObject {
  Q_OBJECT

 public:
  // What the monitor uses of the program; all must outlive it.
  struct Services {
    IcmpEcho* echo = nullptr;
    NetworkTables* tables = nullptr;
    QNetworkAccessManager* network = nullptr;
    // The signed-in account's token; nothing when nobody is signed in (then no detection).
    std::function<std::optional<QString>()> accountToken;
    // Where the ping-method lookup finds the service (may be null: the built-in address).
    const NetworkEnvironment* environment = nullptr;
    // The hooks above, for the check of the one who makes the monitor.
    ServiceHooks hooks() const {
      return {{"echo", echo != nullptr},
              {"tables", tables != nullptr},
              {"network", network != nullptr},
              {"accountToken", bool(accountToken)},
              {"environment", environment != nullptr}};
    }
  };

  // Built-in addresses; tests point them at their own peers.
  struct Targets {
    // The ping-method lookup: "%1" becomes the web-service URL ("https://host:port").
    QString lookupTemplate;
    QUrl reportUrl;
    // Host and port the gateway finder connects to.
    QString gatewayHost;
    std::uint16_t gatewayPort = 443;
    // Whether a looked-up target may be other than a public unicast address (tests).
    bool allowNonPublicTargets = false;
  };
  static Targets builtinTargets();

  // Periods and limits in milliseconds; tests shorten them.
  struct Timing {
    int pingInterval = 1000;
    int probeTimeout = 500;
    int gatewayRetry = 5000;
    int uploadRetry = 500;
    int detectionDelay = 1000;
    int detectionDeadline = 5000;
    int detectionRetry = 1000;
  };

  // The built-in targets and periods unless given.
  struct Options {
    std::optional<Targets> targets;
    Timing timing;
  };

  explicit PingMonitor(const Services& services, QObject* parent = nullptr)
      : PingMonitor(services, parent, Options()) {}
  PingMonitor(const Services& services, QObject* parent, Options options);
  ~PingMonitor() override;

  // The application object's connection events (after registering / after removing it).
  void on_connection_created(const std::shared_ptr<Connection>& connection);
  void on_connection_closed(const std::shared_ptr<Connection>& connection);
  // Starts the pings of `connection` with `method`; false when the method cannot be used.
  bool start_monitoring(const std::shared_ptr<Connection>& connection, const PingMethod& method);

  const QUrl& ipfix_url() const { return ipfixUrl_; }
  const QUrl& report_url() const { return reportUrl_; }
  bool is_monitoring(std::int32_t id) const { return connections_.contains(id); }
  QHostAddress gateway_address() const { return gatewayAddress_; }

 private:
  struct MonitoredConnection {
    std::weak_ptr<Connection> connection;
    QHostAddress target;
    int protocol = 0;
    std::uint16_t port = 0;
    QTimer* timer = nullptr;
    Pinger* pinger = nullptr;
    std::int64_t last_ping_time = 0;
    RttWindow direct;
    RttWindow proxy;
  };
  class DetectionAttempt;

  void detect_gateway();
  void on_gateway_found(GatewayFinder* finder, const QString& address);
  void on_gateway_detection_failed(GatewayFinder* finder, const QString& error);
  void ping_gateway();
  void on_gateway_ping(int rtt);
  void ping_connection(std::int32_t id);
  void on_connection_ping(std::int32_t id, int rtt);
  void remove_entry(std::int32_t id);
  void upload_report(std::int32_t id, const QByteArray& body, int attempt);
  void on_upload_finished(QNetworkReply* reply, std::int32_t id, int attempt,
                          const QByteArray& body);

  // Ping-method detection.
  void detect_ping_method(const std::shared_ptr<Connection>& connection, int attempt);
  void on_probe_reply(DetectionAttempt* attempt);
  void on_lookup_finished(DetectionAttempt* attempt);
  void on_detection_timeout(DetectionAttempt* attempt);
  bool parse_lookup_reply(DetectionAttempt* attempt, const std::shared_ptr<Connection>& connection);
  void use_fallback_icmp(DetectionAttempt* attempt);

  Services services_;
  const Targets targets_;
  const Timing timing_;
  QUrl ipfixUrl_;
  QUrl reportUrl_;
  IcmpPinger* gatewayPinger_;
  QHash<std::int32_t, MonitoredConnection> connections_;
  QHostAddress gatewayAddress_;
  RttWindow gatewayWindow_;
  QTimer* gatewayTimer_ = nullptr;
  int gatewayFailures_ = 0;
  bool detectingGateway_ = false;
};
