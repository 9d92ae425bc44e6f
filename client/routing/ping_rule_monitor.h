#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "client/common/service_hooks.h"
#include "client/netmap/ping_rule.h"

class NetworkInformation;
class QNetworkReply;
class WsNetworkAccessManager;

// The web service's path of rule requests, stored hidden in the program.
QString default_ping_rule_request_path();

// Keeps the service's ping rule current: applies the login's rule, and asks the web service for
// a new one whenever the network becomes reachable. The transports and IP layers go into the
// routing library's remote protocol codes; the rate limit and the chain range stay here for the
// ping tasks. GUI thread only; one per login.
class PingRuleMonitor : public QObject {
  Q_OBJECT

 public:
  // How a rule request is sent: a new access manager for the web service (its `finished` is
  // connected by the monitor), and the signed-in account's token (empty without an account).
  struct Requests {
    // The hooks below, for the check of the one who makes the monitor.
    ServiceHooks hooks() const {
      return {{"make_manager", bool(make_manager)}, {"account_token", bool(account_token)}};
    }
    std::function<WsNetworkAccessManager*(QObject* parent)> make_manager;
    std::function<QString()> account_token;
    QString path = default_ping_rule_request_path();
  };

  // Without network information nothing is applied, not even the initial rule.
  PingRuleMonitor(const std::optional<PingRule>& initial, NetworkInformation* network,
                  Requests requests, QObject* parent = nullptr);

  // Posts a rule request; false (with the reason logged) when it cannot be sent.
  bool request_rule();
  // Applies a rule; false for a combination or a thread range the library cannot use (the range
  // is checked first: such a rule changes nothing).
  bool apply_rule(const PingRule& rule);

  bool ping_bridges_in_fs_continent() const { return bridges_in_continent_; }
  std::optional<int32_t> rate_limit() const { return rate_limit_; }
  std::optional<int32_t> threads_min() const { return threads_min_; }
  std::optional<int32_t> threads_max() const { return threads_max_; }

 private:
  void handle_rule_reply(QNetworkReply* reply);

  QPointer<NetworkInformation> network_;
  Requests requests_;
  bool bridges_in_continent_ = false;
  std::optional<int32_t> rate_limit_;
  std::optional<int32_t> threads_min_;
  std::optional<int32_t> threads_max_;
};
