#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/netbase/ip_prefix_set.h"
#include "client/netbase/wildcard_pattern.h"

struct Datacenter;
namespace libvelquor {
class IpGroup;
}

// Bridge counts of a proxify header; a count means something only when its bit is set.
struct ProxyBridges {
  bool has_tcp = false;
  bool has_udp = false;
  bool has_icmp = false;
  uint8_t tcp = 0;
  uint8_t udp = 0;
  uint8_t icmp = 0;

  // The sum of the counts whose bit is set.
  unsigned total() const {
    return (has_tcp ? tcp : 0u) + (has_udp ? udp : 0u) + (has_icmp ? icmp : 0u);
  }
};

// Ports first..last (inclusive) except the listed ones.
struct PortRangeEntry {
  uint16_t first = 0;
  uint16_t last = 65535;
  std::vector<uint16_t> excepted;

  bool contains(uint16_t port) const;
};

// The count and flag keys of a rule ("default" is the one rule they are read from).
struct DefaultRuleSettings {
  bool has_tcp_bridges = false;
  bool has_udp_bridges = false;
  bool has_tcp_routes = false;
  bool has_udp_routes = false;
  uint8_t tcp_bridges = 0;
  uint8_t udp_bridges = 0;
  uint8_t tcp_routes_tcp = 0;  // routes over TCP bridges for one TCP connection
  uint8_t tcp_routes_udp = 0;  // routes over UDP bridges for one TCP connection
  uint8_t udp_routes_tcp = 0;
  uint8_t udp_routes_udp = 0;
  std::optional<uint8_t> icmp_bridges;
  std::optional<bool> semi_auto_fs;
};

struct RedirectDomains {
  std::string source;
  std::string destination;
};

// One parsed rule of the proxy-rule language. Published rule lists are read from several threads
// without a lock, so a record never changes once its list has been handed to an app.
struct ProxyRule {
  enum Type : uint8_t {
    Default = 0,
    Define = 1,
    Proxify = 2,
    Drop = 3,
    Pass = 4,
    Redirect = 5,
    LogConn = 6,
    LogErr = 7,
    ForceRegion = 8,
    Unknown = 9,
  };

  // "default", "define", "proxify", "drop", "pass", "redirect", "log_conn", "log_err"; "unknown"
  // for any other kind.
  static const char* type_name(uint8_t type);

  uint8_t type = Unknown;
  bool ipv4 = true;
  bool ipv6 = true;
  bool all_datacenters = false;
  bool all_ip_groups = false;
  bool has_protocol = false;
  uint8_t protocol = 0;  // 6 TCP, 17 UDP
  bool attr_off = false;
  bool attr_cdn = false;
  bool attr_dns = false;
  bool attr_launcher = false;
  bool launcher_enabled = false;
  ProxyBridges bridges;
  std::vector<WildcardPattern> files;
  std::optional<std::vector<std::string>> domain_names;
  std::optional<IpPrefixSet> remote_ip_ranges;
  std::vector<std::shared_ptr<Datacenter>> datacenters;
  std::vector<std::shared_ptr<libvelquor::IpGroup>> ip_groups;
  std::vector<PortRangeEntry> remote_ports;
  std::optional<std::vector<PortRangeEntry>> local_ports;
  std::optional<uint64_t> duration;  // seconds
  std::optional<std::string> name;
  std::optional<std::string> alias;
  std::unique_ptr<DefaultRuleSettings> defaults;
  std::optional<RedirectDomains> redirect;
  std::optional<std::vector<std::string>> errors;  // unknown keys and rule keywords
};

using ProxyRules = std::vector<std::shared_ptr<ProxyRule>>;
using ProxyRuleList = std::shared_ptr<ProxyRules>;
