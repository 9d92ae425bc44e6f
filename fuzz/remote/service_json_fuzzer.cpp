// Any bytes as one of the service's JSON answers, the first byte choosing which: the remote
// configuration, the ping rule, the public address, the two-factor reply and the account
// document of a login. Each reader keeps to what it was given and leaves its values within their
// meaning.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/account/account.h"
#include "client/account/login_properties.h"
#include "client/account/remote_2fa_service.h"
#include "client/netenv/ip_info.h"
#include "client/remote/remote_config.h"
#include "client/routing/ping_rule_monitor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  switch (data[0] % 5) {
    case 0: {
      RemoteConfigValues values;
      QJsonObject copy;
      RemoteConfig::read_entries(body, values, &copy, {});
      if (values.initial_message_window_days < 1 || values.message_poll_interval_minutes < 1) {
        std::abort();
      }
      for (const int app : values.overlay_apps) {
        if (app <= 0) std::abort();
      }
      for (const UdpBridgeReuseRule& rule : values.udp_bridge_reuse) {
        if (rule.app_id <= 0 || rule.timeout_seconds < 1) std::abort();
        for (const int port : rule.remote_ports) {
          if (port < 1 || port > 65535) std::abort();
        }
      }
      break;
    }
    case 1: {
      const PingRule rule = ping_rule_from_json(QJsonDocument::fromJson(body).object());
      (void)rule;
      break;
    }
    case 2: {
      IpInfo lookup(nullptr, nullptr);
      lookup.parseResponse(body);
      break;
    }
    case 3:
      (void)Remote2FAService::parseReply(body);
      break;
    case 4: {
      LoginProperties properties;
      properties.account_document = QString::fromUtf8(body);
      Account account;
      account.updateFromInitialData(properties);
      (void)account.planName();
      break;
    }
  }
  return 0;
}
