#include "client/routing/ping_rule_monitor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <string>

#include "client/common/hidden_literals.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"
#include "client/platform/network_information.h"
#include "client/routing/ping_protocols.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/network_map/ping_session.h"

QString default_ping_rule_request_path() {
  return QString::fromLatin1(
      VQ_HIDDEN_LITERAL("/v2/client/ping-rule-request", 0x2c7e95d1a04b6f38ULL));
}

PingRuleMonitor::PingRuleMonitor(const std::optional<PingRule>& initial,
                                 NetworkInformation* network, Requests requests, QObject* parent)
    : QObject(parent), network_(network), requests_(std::move(requests)) {
  if (!network) {
    log_error("Ping rules will not be updated because network information is not available");
    return;
  }
  connect(network, &NetworkInformation::reachabilityChanged, this,
          [this](NetworkInformation::Reachability reachability) {
            if (reachability != NetworkInformation::Reachability::Online) return;
            if (!request_rule()) log_error("Cannot request new ping rule");
          });
  if (initial) {
    if (!apply_rule(*initial)) log_error("Cannot apply initial ping rule");
  } else {
    log_debug("Initial ping rule is not defined");
  }
}

bool PingRuleMonitor::request_rule() {
  if (!network_) {
    log_error("Network information is not available");
    return false;
  }
  const bool metered = network_->is_metered();
  log_debug_format(make_log_format("Load ping rule for %1% connection...") %
                   (metered ? "metered" : "unlimited"));
  const QString token = requests_.account_token ? requests_.account_token() : QString();
  if (token.isEmpty()) {
    log_error("Account is not defined");
    return false;
  }
  WsNetworkAccessManager* manager = requests_.make_manager ? requests_.make_manager(this) : nullptr;
  if (!manager) {
    log_error("Global app context is not created");
    return false;
  }
  const QJsonObject body{{"authentication_token", token}, {"os", 1}, {"is_mobile_isp", metered}};
  QNetworkRequest request;
  request.setRawHeader("Accept", "application/json");
  request.setRawHeader("Content-Type", "application/json");
  connect(manager, &WsNetworkAccessManager::finished, this, &PingRuleMonitor::handle_rule_reply);
  manager->post(request, requests_.path, QJsonDocument(body).toJson(QJsonDocument::Compact));
  return true;
}

void PingRuleMonitor::handle_rule_reply(QNetworkReply* reply) {
  reply->deleteLater();
  if (QObject* manager = sender()) manager->deleteLater();
  if (reply->error() != QNetworkReply::NoError) {
    log_error("Cannot get ping rule: " + reply->errorString().toStdString());
    return;
  }
  const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
  if (!document.isObject()) {
    log_error("Cannot parse received ping rule from JSON");
    return;
  }
  const QJsonObject object = document.object();
  if (!object.contains(QLatin1String("pingRule"))) {
    log_debug("Response does not contain a ping rule");
    return;
  }
  if (!apply_rule(ping_rule_from_json(object.value(QLatin1String("pingRule")).toObject()))) {
    log_error("Cannot apply ping rule");
  }
}

bool PingRuleMonitor::apply_rule(const PingRule& rule) {
  using libvelquor::LowerPingProtocols;
  using libvelquor::UpperPingProtocols;
  // Checked before anything of the rule is taken: a range the library cannot run leaves the last
  // good rule in place whole.
  constexpr auto kMaxThreads = static_cast<int32_t>(libvelquor::PingRoutesOptions::kMaxThreads);
  const auto in_bounds = [](std::optional<int32_t> count) {
    return !count || (*count >= 0 && *count <= kMaxThreads);
  };
  if (!in_bounds(rule.threads_min) || !in_bounds(rule.threads_max) ||
      (rule.threads_min && rule.threads_max && *rule.threads_min > *rule.threads_max)) {
    const auto text = [](std::optional<int32_t> count) {
      return count ? std::to_string(*count) : std::string("none");
    };
    log_error("Bad thread range of the ping rule: " + text(rule.threads_min) + ".." +
              text(rule.threads_max) + " (each from 0 to " + std::to_string(kMaxThreads) +
              ", the first at most the second)");
    return false;
  }
  uint32_t upper = 0;
  // A rule that allows ICMP and the transport pings too pings with ICMP where the system lets the
  // program send echoes, and with the others where it does not (the library decides at every
  // ping run).
  uint32_t fallback = 0;
  if (rule.use_icmp || rule.use_tcp || rule.use_udp) {
    const bool icmp = rule.use_icmp.value_or(false);
    const bool tcp = rule.use_tcp.value_or(false);
    const bool udp = rule.use_udp.value_or(false);
    const uint32_t transport = tcp && udp ? 4 : tcp ? 2 : udp ? 3 : 0;
    upper = icmp ? 1 : transport;
    if (icmp) fallback = transport;
  }
  UpperPingProtocols::m_remote_protocols.exchange(static_cast<UpperPingProtocols::Code>(upper));
  UpperPingProtocols::m_remote_fallback_protocols.exchange(
      static_cast<UpperPingProtocols::Code>(fallback));

  uint32_t lower = 0;
  if (rule.use_ipv4 || rule.use_ipv6) {
    const bool ipv4 = rule.use_ipv4.value_or(false);
    const bool ipv6 = rule.use_ipv6.value_or(false);
    if (ipv6 && !ipv4) {
      log_error("Bad combination of lower layer ping protocols.");
      return false;
    }
    lower = ipv4 && ipv6 ? 2 : ipv4 ? 1 : 0;
  }
  LowerPingProtocols::m_remote_protocols.exchange(static_cast<LowerPingProtocols::Code>(lower));

  bridges_in_continent_ = rule.ping_only_bridges_in_fs_continent.value_or(false);
  if (bridges_in_continent_) {
    log_warning(
        "Flag 'Ping bridges in FS continent only' is not processed yet due to unclear "
        "requirements");
  }
  rate_limit_ = rule.rate_limit;
  threads_min_ = rule.threads_min;
  threads_max_ = rule.threads_max;

  std::string text =
      "Applied new ping rule: " + upper_ping_protocol_display_name(upper).toStdString();
  if (fallback != 0) {
    text += " (" + upper_ping_protocol_display_name(fallback).toStdString() + " without ICMP echo)";
  }
  text += lower == 0 ? "/Automatic" : lower == 1 ? "/IPv4" : "/IPv4/IPv6";
  if (rate_limit_) text += ", rate limit is " + std::to_string(*rate_limit_) + "%";
  if (threads_min_ && threads_max_) {
    text += ", threads is " + std::to_string(*threads_min_) + ".." + std::to_string(*threads_max_);
  }
  if (bridges_in_continent_) text += ", ping bridges only in FS continent";
  log_debug(text);
  return true;
}
