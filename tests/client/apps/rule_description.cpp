#include "tests/client/apps/rule_description.h"

#include <sstream>

#include "client/netmap/datacenter.h"
#include "libvelquor/network_map/ip_group.h"

namespace {

void describe_ports(std::ostringstream& out, const char* name,
                    const std::vector<PortRangeEntry>& ports) {
  out << ' ' << name << '[';
  for (std::size_t i = 0; i < ports.size(); ++i) {
    if (i) out << ',';
    out << ports[i].first << '-' << ports[i].last;
    for (uint16_t port : ports[i].excepted) out << '!' << port;
  }
  out << ']';
}

}  // namespace

std::string describe_rule(const ProxyRule& rule) {
  std::ostringstream out;
  out << ProxyRule::type_name(rule.type);
  if (rule.type == ProxyRule::ForceRegion) out << "(forceregion)";
  if (rule.has_protocol) out << (rule.protocol == 6 ? " tcp" : rule.protocol == 17 ? " udp" : " ?");
  if (!rule.ipv4) out << " ipv6";
  if (!rule.ipv6) out << " ipv4";
  if (rule.attr_off) out << " [off]";
  if (rule.attr_cdn) out << " [cdn]";
  if (rule.attr_dns) out << " [dns]";
  if (rule.attr_launcher) out << (rule.launcher_enabled ? " [launcher enabled]" : " [launcher]");
  const ProxyBridges& b = rule.bridges;
  if (b.has_tcp || b.has_udp || b.has_icmp) {
    out << " bridges(";
    bool first = true;
    auto item = [&](bool has, const char* name, int count) {
      if (!has) return;
      out << (first ? "" : ",") << name << count;
      first = false;
    };
    item(b.has_tcp, "tcp", b.tcp);
    item(b.has_udp, "udp", b.udp);
    item(b.has_icmp, "icmp", b.icmp);
    out << ")";
  }
  if (!rule.files.empty()) {
    out << " files[";
    for (std::size_t i = 0; i < rule.files.size(); ++i) {
      out << (i ? "," : "") << rule.files[i].text();
    }
    out << "]";
  }
  if (rule.domain_names) {
    out << " domains[";
    for (std::size_t i = 0; i < rule.domain_names->size(); ++i) {
      out << (i ? "," : "") << (*rule.domain_names)[i];
    }
    out << "]";
  }
  if (rule.remote_ip_ranges) {
    out << " ips[";
    bool first = true;
    rule.remote_ip_ranges->walk([&](const TriePrefix& prefix, uint64_t) {
      out << (first ? "" : ",");
      first = false;
      if (prefix.family == AddressFamily::ipv4) {
        out << int(prefix.address[0]) << '.' << int(prefix.address[1]) << '.'
            << int(prefix.address[2]) << '.' << int(prefix.address[3]);
      } else {
        out << "v6";
      }
      out << '/' << prefix.bit_length;
    });
    out << "]";
  }
  if (rule.all_datacenters || !rule.datacenters.empty()) {
    out << " dc[";
    if (rule.all_datacenters) out << "all";
    for (const auto& dc : rule.datacenters) out << ' ' << dc->id.value();
    out << "]";
  }
  if (rule.all_ip_groups || !rule.ip_groups.empty()) {
    out << " ipg[";
    if (rule.all_ip_groups) out << "all";
    for (const auto& group : rule.ip_groups) out << ' ' << group->id.value();
    out << "]";
  }
  if (!rule.remote_ports.empty()) describe_ports(out, "rport", rule.remote_ports);
  if (rule.local_ports) describe_ports(out, "lport", *rule.local_ports);
  if (rule.duration) out << " duration=" << *rule.duration;
  if (rule.name) out << " name=" << *rule.name;
  if (rule.alias) out << " alias=" << *rule.alias;
  if (rule.defaults) {
    const DefaultRuleSettings& d = *rule.defaults;
    out << " defaults(";
    if (d.has_tcp_bridges) out << "tcpb=" << int(d.tcp_bridges) << ' ';
    if (d.has_udp_bridges) out << "udpb=" << int(d.udp_bridges) << ' ';
    if (d.has_tcp_routes) {
      out << "tcpr=" << int(d.tcp_routes_tcp) << '+' << int(d.tcp_routes_udp) << ' ';
    }
    if (d.has_udp_routes) {
      out << "udpr=" << int(d.udp_routes_tcp) << '+' << int(d.udp_routes_udp) << ' ';
    }
    if (d.icmp_bridges) out << "icmpb=" << int(*d.icmp_bridges) << ' ';
    if (d.semi_auto_fs) out << "semi=" << (*d.semi_auto_fs ? "true" : "false") << ' ';
    out << ")";
  }
  if (rule.redirect)
    out << " redirect(" << rule.redirect->source << "->" << rule.redirect->destination << ")";
  if (rule.errors) {
    for (const std::string& error : *rule.errors) out << " error(" << error << ")";
  }
  return out.str();
}

std::string describe_rules(const ProxyRules& rules) {
  std::string text;
  for (const auto& rule : rules) {
    if (!text.empty()) text += " | ";
    text += describe_rule(*rule);
  }
  return text;
}
