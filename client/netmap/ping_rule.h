#pragma once

#include <QJsonObject>

#include <cstdint>
#include <optional>

// One ping rule of the service: which transports and IP layers the background pings use, the
// share of failed attempts that counts as a rate limit, and a range of ping chains. Every member
// may be absent.
struct PingRule {
  std::optional<bool> use_icmp;
  std::optional<bool> use_tcp;
  std::optional<bool> use_udp;
  std::optional<bool> use_ipv4;
  std::optional<bool> use_ipv6;
  std::optional<bool> ping_only_bridges_in_fs_continent;
  std::optional<int32_t> rate_limit;
  std::optional<int32_t> threads_min;
  std::optional<int32_t> threads_max;

  friend bool operator==(const PingRule&, const PingRule&) = default;
};

// The "pingRule" object of the service's answer; members of the wrong type read as false or 0.
PingRule ping_rule_from_json(const QJsonObject& object);
