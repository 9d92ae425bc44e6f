#include "client/capture/connection_classification.h"

#include <algorithm>

#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/log/log.h"
#include "client/netmap/datacenter.h"
#include "libvelquor/network_map/ip_group.h"

namespace {

bool port_in_ranges(std::uint16_t port, const std::vector<PortRangeEntry>& ranges) {
  for (const PortRangeEntry& range : ranges) {
    if (port < range.first || port > range.last) continue;
    if (std::find(range.excepted.begin(), range.excepted.end(), port) != range.excepted.end()) {
      continue;
    }
    return true;
  }
  return false;
}

bool domain_names_hold(const App& app, const std::vector<std::string>& names,
                       const boost::asio::ip::address& destination) {
  for (const std::string& name : names) {
    const auto record = app.find_tracked_domain(name);
    if (!record) continue;
    if (destination.is_v4()) {
      if (record->has_ipv4(destination.to_v4())) return true;
    } else {
      std::shared_lock lock(record->ipv6_lock);
      if (record->ipv6.contains(destination.to_v6())) return true;
    }
  }
  return false;
}

bool rule_matches(const App& app, const ProxyRule& rule, const ConnectionInfo& flow,
                  const std::string& process_name, const boost::asio::ip::address& destination,
                  const std::vector<std::shared_ptr<libvelquor::IpGroup>>& all_ip_groups) {
  if (rule.type == ProxyRule::LogErr) return false;
  if (rule.has_protocol && rule.protocol != flow.protocol) return false;
  if (flow.dst_address.is_v4() ? !rule.ipv4 : !rule.ipv6) return false;
  if (rule.attr_launcher && !app.proxify_launcher()) return false;
  if (rule.local_ports && !rule.local_ports->empty() &&
      !port_in_ranges(flow.src_port, *rule.local_ports)) {
    return false;
  }
  if (!rule.remote_ports.empty() && !port_in_ranges(flow.dst_port, rule.remote_ports)) {
    return false;
  }
  // D4: the IPv4 destination, 0 for IPv6 or an unspecified destination.
  const std::uint32_t d4 =
      destination.is_v4() ? destination.to_v4().to_uint() : 0u;  // host order
  if (rule.remote_ip_ranges && !rule.remote_ip_ranges->empty() &&
      (d4 != 0 || destination.is_v6()) && !rule.remote_ip_ranges->find(destination)) {
    return false;
  }
  if (rule.domain_names && !rule.domain_names->empty() &&
      !domain_names_hold(app, *rule.domain_names, destination)) {
    return false;
  }
  if (!rule.files.empty() &&
      std::none_of(rule.files.begin(), rule.files.end(),
                   [&](const WildcardPattern& file) { return file.matches(process_name); })) {
    return false;
  }
  if (d4 == 0) return true;
  if (rule.all_ip_groups || !rule.ip_groups.empty()) {
    if (log_exists()) log_debug("[Proxy] Check IpGroup match");
    const auto& groups = rule.all_ip_groups ? all_ip_groups : rule.ip_groups;
    return std::any_of(groups.begin(), groups.end(), [&](const auto& group) {
      return group && group->owns_ipv4(d4);
    });
  }
  if (rule.datacenters.empty() && !rule.all_datacenters) return true;
  for (const auto& datacenter : rule.datacenters) {
    if (datacenter && address_in_datacenter(d4, *datacenter)) return true;
  }
  if (rule.all_datacenters) {
    for (const auto& datacenter : app.datacenters()) {
      if (!datacenter) continue;
      const bool listed = std::find(rule.datacenters.begin(), rule.datacenters.end(),
                                    datacenter) != rule.datacenters.end();
      if (!listed && address_in_datacenter(d4, *datacenter)) return true;
    }
  }
  return false;
}

}  // namespace

bool address_in_datacenter(std::uint32_t address, const Datacenter& datacenter) {
  if (address < datacenter.lowest_address || address > datacenter.highest_address) return false;
  for (const Datacenter::Range& range : datacenter.ranges) {
    if (range.mask == 0xFFFFFFFFu) {
      if (range.subnet == 0 || range.subnet == address) return true;
    } else if ((address & range.mask) == (range.subnet & range.mask)) {
      return true;
    }
  }
  return false;
}

std::shared_ptr<ProxyRule> match_proxy_rule(
    const App& app, const ConnectionInfo& flow, const std::string& process_name,
    const std::vector<std::shared_ptr<libvelquor::IpGroup>>& all_ip_groups) {
  // Held for the whole match: a list replaced meanwhile does not disturb it.
  ProxyRuleList rules;
  if (const auto community_server = app.community_server()) {
    rules = community_server->rules;
  } else {
    rules = app.proxy_rules();
  }
  if (!rules) return nullptr;
  const boost::asio::ip::address destination = flow.effective_destination();
  for (const std::shared_ptr<ProxyRule>& rule : *rules) {
    if (rule && rule_matches(app, *rule, flow, process_name, destination, all_ip_groups)) {
      return rule;
    }
  }
  return nullptr;
}
