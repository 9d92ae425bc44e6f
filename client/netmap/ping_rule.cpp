#include "client/netmap/ping_rule.h"

namespace {

std::optional<bool> read_bool(const QJsonObject& object, const char* key) {
  if (!object.contains(QLatin1String(key))) return std::nullopt;
  return object.value(QLatin1String(key)).toBool(false);
}

std::optional<int32_t> read_int(const QJsonObject& object, const char* key) {
  if (!object.contains(QLatin1String(key))) return std::nullopt;
  return object.value(QLatin1String(key)).toInt(0);
}

}  // namespace

PingRule ping_rule_from_json(const QJsonObject& object) {
  PingRule rule;
  rule.use_icmp = read_bool(object, "useIcmp");
  rule.use_tcp = read_bool(object, "useTcp");
  rule.use_udp = read_bool(object, "useUdp");
  rule.use_ipv4 = read_bool(object, "useIpv4");
  rule.use_ipv6 = read_bool(object, "useIpv6");
  rule.ping_only_bridges_in_fs_continent = read_bool(object, "pingOnlyBridgesInFsContinent");
  rule.rate_limit = read_int(object, "rateLimit");
  rule.threads_min = read_int(object, "threadsMin");
  rule.threads_max = read_int(object, "threadsMax");
  return rule;
}
