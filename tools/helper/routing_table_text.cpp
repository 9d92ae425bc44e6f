#include "tools/helper/routing_table_text.h"

#include <algorithm>
#include <cstdio>

namespace velquor_helper {

namespace {

std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08x", value);
  return text;
}

std::string cgroup_match(const RoutingTableSpec& spec, std::uint8_t group) {
  return "socket cgroupv2 level " + std::to_string(spec.group_level(group)) + " \"" +
         spec.group_path(group) + "\"";
}

std::string address_of(std::uint8_t family, const std::array<std::uint8_t, 16>& bytes) {
  Address address;
  address.family = family;
  address.bytes = bytes;
  return address_text(address);
}

std::string endpoint_text(const Endpoint& endpoint) {
  return address_text(endpoint.address) + " . " + std::to_string(endpoint.port);
}

// The match of one rule in one direction, without its action; empty when the rule cannot apply
// to that direction (a TCP rule for inbound datagrams).
struct Match {
  std::string text;
  bool applies = true;
};

Match rule_match(const RoutingTableSpec& spec, const RuleRecord& rule, bool outbound) {
  Match match;
  if (!outbound && rule.protocol == 6) {
    match.applies = false;
    return match;
  }
  std::string& m = match.text;
  if (rule.group != 0) m += cgroup_match(spec, rule.group) + " ";
  if (rule.family == 4) m += "meta nfproto ipv4 ";
  if (rule.family == 6) m += "meta nfproto ipv6 ";
  if (rule.protocol == 6) m += "meta l4proto tcp ";
  if (rule.protocol == 17 || !outbound) m += "meta l4proto udp ";
  if (rule.has_address) {
    m += std::string(rule.family == 4 ? "ip " : "ip6 ") + (outbound ? "daddr " : "saddr ") +
         address_of(rule.family, rule.address) + " ";
  }
  if (rule.port != 0)
    m += std::string(outbound ? "th dport " : "th sport ") + std::to_string(rule.port) + " ";
  return match;
}

void add_rule_to(std::string& out, const std::string& table, const char* chain,
                 const std::string& body) {
  out += "add rule inet " + table + " " + chain + " " + body + "\n";
}

void add_rule(std::string& out, const RoutingTableSpec& spec, const char* chain,
              const std::string& body) {
  add_rule_to(out, spec.table, chain, body);
}

}  // namespace

std::string delete_table_text(const std::string& table) {
  return "delete table inet " + table + "\n";
}

std::string routing_table_text(const RoutingTableSpec& spec, bool confinement_exists,
                               bool steering_exists) {
  const std::string& t = spec.table;
  const std::string& c = spec.confinement_table;
  const std::string mark = hex(spec.divert_mark);
  const std::string reply = hex(spec.reply_mark);
  const std::string steer = hex(spec.steer_mark);
  const std::string top = cgroup_match(spec, 0);
  std::string out;

  // The confinement of the transparent sockets handed to the program outlives a helper that was
  // killed: a dead helper can take their transparency no more, so the table that keeps them from
  // sending off this machine stays until a helper replaces it.
  if (confinement_exists) out += delete_table_text(c);
  out += "add table inet " + c + "\n";
  out += "add chain inet " + c +
         " output { type filter hook output priority filter; policy accept; }\n";
  // The program's transparent UDP sockets answer the selected processes only.
  add_rule_to(out, c, "output", "meta mark " + reply + " fib daddr type != local drop");
  // A routed TCP connection's segments wait while no helper diverts them (the server across the
  // wire does not know the connection): they reach the program's end of it again once a new
  // helper steers them. This chain comes after the steering's.
  add_rule_to(
      out, c, "output",
      "meta l4proto tcp ct direction original ct mark " + mark + " meta mark != " + mark + " drop");
  out +=
      "add chain inet " + c + " input { type filter hook input priority filter; policy accept; }\n";
  // The program's answers reach the selected processes' sockets only, and only on a flow that a
  // socket of the served user's began or answered (its tracking mark: no owner can be matched
  // where packets arrive).
  const std::string owned = "ct mark " + steer;
  add_rule_to(out, c, "input", "meta mark " + reply + " " + owned + " " + top + " accept");
  add_rule_to(out, c, "input",
              "meta mark " + reply + " " + owned + " socket mark " + steer + " accept");
  add_rule_to(out, c, "input", "meta mark " + reply + " drop");

  // The steering is the helper's alone: the kernel removes the table with the helper's netlink
  // socket, however the helper ends, and the games' flows then take their direct paths.
  if (steering_exists) out += delete_table_text(t);
  out += "add table inet " + t + " { flags owner; }\n";
  // Flows between a selected socket and one remote endpoint that are not shown (offloaded), and
  // selected sockets that are not shown at all.
  out += "add set inet " + t +
         " bypass4 { type ipv4_addr . inet_service . ipv4_addr . inet_service; }\n";
  out += "add set inet " + t +
         " bypass6 { type ipv6_addr . inet_service . ipv6_addr . inet_service; }\n";
  out += "add set inet " + t + " quiet4 { type ipv4_addr . inet_service; }\n";
  out += "add set inet " + t + " quiet6 { type ipv6_addr . inet_service; }\n";
  out += "add chain inet " + t + " select_out\n";
  out += "add chain inet " + t + " select_in\n";
  out += "add chain inet " + t + " outbound\n";
  out += "add chain inet " + t + " inbound\n";
  out += "add chain inet " + t + " inbound_shown\n";
  out += "add chain inet " + t + " local_dns_out\n";
  out += "add chain inet " + t + " local_dns_in\n";
  out += "add chain inet " + t + " local_dns_shown\n";

  out += "add chain inet " + t +
         " output { type route hook output priority mangle; policy accept; }\n";
  // A TCP connection keeps the path it began on: one that was not diverted from its start (made
  // while no helper ran) is not turned to the program mid-way.
  add_rule(out, spec, "output",
           "meta l4proto tcp ct direction original ct state != new ct mark != " + mark + " accept");
  // Only the served user's own sockets: a process of the group may run a set-user-id program,
  // whose connections the user's program must not see, nor its sockets marked at their birth.
  const std::string own = "meta skuid " + std::to_string(spec.owner);
  add_rule(out, spec, "output", own + " " + top + " jump outbound");
  // A datagram or segment carries its socket's mark.
  add_rule(out, spec, "output", own + " meta mark " + steer + " jump outbound");
  // A diverted TCP connection is known as one to its end, for the confinement's wait above.
  add_rule(out, spec, "output",
           "meta mark " + mark + " meta l4proto tcp ct direction original ct mark set " + mark);
  // What comes back on the flow is the user's socket's, as its owner was seen here.
  add_rule(out, spec, "outbound", "meta l4proto udp ct mark set " + steer);
  // Nothing that stays on this machine is diverted, but for the queries to a resolver of this
  // machine (a local stub resolver), which the program's DNS handling must see: datagrams, and
  // IPv4 connections, whose queries the program may answer from the override server.
  add_rule(out, spec, "outbound", "udp dport 53 fib daddr type local goto local_dns_out");
  add_rule(out, spec, "outbound",
           "meta nfproto ipv4 tcp dport 53 fib daddr type local goto local_dns_out");
  add_rule(out, spec, "outbound", "fib daddr type local return");
  add_rule(out, spec, "outbound", "meta l4proto udp ip saddr . udp sport @quiet4 return");
  add_rule(out, spec, "outbound", "meta l4proto udp ip6 saddr . udp sport @quiet6 return");
  add_rule(out, spec, "outbound",
           "meta l4proto udp ip saddr . udp sport . ip daddr . udp dport @bypass4 return");
  add_rule(out, spec, "outbound",
           "meta l4proto udp ip6 saddr . udp sport . ip6 daddr . udp dport @bypass6 return");
  add_rule(out, spec, "outbound", "jump select_out");
  add_rule(out, spec, "local_dns_out", "ip saddr . udp sport @quiet4 return");
  add_rule(out, spec, "local_dns_out", "ip6 saddr . udp sport @quiet6 return");
  add_rule(out, spec, "local_dns_out", "meta mark set " + mark);

  out += "add chain inet " + t +
         " prerouting { type filter hook prerouting priority mangle; policy accept; }\n";
  const std::string diverted = "meta mark " + mark;
  add_rule(out, spec, "prerouting",
           diverted + " meta l4proto tcp tproxy ip to 127.0.0.1:" + std::to_string(spec.tcp4) +
               " accept");
  add_rule(
      out, spec, "prerouting",
      diverted + " meta l4proto tcp tproxy ip6 to [::1]:" + std::to_string(spec.tcp6) + " accept");
  add_rule(out, spec, "prerouting",
           diverted + " meta l4proto udp tproxy ip to 127.0.0.1:" + std::to_string(spec.udp_out4) +
               " accept");
  add_rule(out, spec, "prerouting",
           diverted + " meta l4proto udp tproxy ip6 to [::1]:" + std::to_string(spec.udp_out6) +
               " accept");
  // Received datagrams are shown only on a flow the served user's socket began or answered.
  add_rule(out, spec, "prerouting", "iif != lo meta l4proto udp " + owned + " jump inbound");
  // The answers of a local resolver to the selected sockets, apart from the program's rules
  // (which leave the loopback alone). The answers the program hands on carry the reply mark.
  add_rule(out, spec, "prerouting",
           "iif lo udp sport 53 fib saddr type local meta mark != " + reply + " " + owned +
               " jump local_dns_in");
  add_rule(out, spec, "local_dns_in", top + " goto local_dns_shown");
  add_rule(out, spec, "local_dns_in", "socket mark " + steer + " goto local_dns_shown");
  add_rule(out, spec, "local_dns_shown", "ip daddr . udp dport @quiet4 return");
  add_rule(out, spec, "local_dns_shown", "ip6 daddr . udp dport @quiet6 return");
  add_rule(out, spec, "local_dns_shown",
           "meta nfproto ipv4 meta l4proto udp tproxy ip to 127.0.0.1:" +
               std::to_string(spec.udp_in4) + " accept");
  add_rule(out, spec, "local_dns_shown",
           "meta nfproto ipv6 meta l4proto udp tproxy ip6 to [::1]:" +
               std::to_string(spec.udp_in6) + " accept");

  add_rule(out, spec, "inbound", top + " goto inbound_shown");
  add_rule(out, spec, "inbound", "socket mark " + steer + " goto inbound_shown");
  add_rule(out, spec, "inbound_shown", "ip daddr . udp dport @quiet4 return");
  add_rule(out, spec, "inbound_shown", "ip6 daddr . udp dport @quiet6 return");
  add_rule(out, spec, "inbound_shown",
           "ip daddr . udp dport . ip saddr . udp sport @bypass4 return");
  add_rule(out, spec, "inbound_shown",
           "ip6 daddr . udp dport . ip6 saddr . udp sport @bypass6 return");
  add_rule(out, spec, "inbound_shown", "jump select_in");

  return out;
}

std::string rules_text(const RoutingTableSpec& spec, std::span<const RuleRecord> rules) {
  std::string out = "flush chain inet " + spec.table + " select_out\nflush chain inet " +
                    spec.table + " select_in\n";
  const std::string mark = hex(spec.divert_mark);
  for (const RuleRecord& rule : rules) {
    const auto action = static_cast<RuleAction>(rule.action);
    if (rule.direction != 1) {
      const Match match = rule_match(spec, rule, true);
      switch (action) {
        case RuleAction::allow:
          add_rule(out, spec, "select_out", match.text + "return");
          break;
        case RuleAction::block:
          if (rule.protocol != 17) {
            add_rule(out, spec, "select_out",
                     match.text + (rule.protocol == 6 ? "" : "meta l4proto tcp ") +
                         "reject with tcp reset");
          }
          if (rule.protocol != 6) add_rule(out, spec, "select_out", match.text + "drop");
          break;
        case RuleAction::divert:
          add_rule(out, spec, "select_out",
                   match.text + (rule.protocol == 0 ? "meta l4proto { tcp, udp } " : "") +
                       "meta mark set " + mark + " return");
          break;
      }
    }
    if (rule.direction != 2) {
      const Match match = rule_match(spec, rule, false);
      if (!match.applies) continue;
      switch (action) {
        case RuleAction::allow:
          add_rule(out, spec, "select_in", match.text + "return");
          break;
        case RuleAction::block:
          add_rule(out, spec, "select_in", match.text + "drop");
          break;
        case RuleAction::divert:
          if (rule.family != 6) {
            add_rule(out, spec, "select_in",
                     (rule.family == 4 ? match.text : "meta nfproto ipv4 " + match.text) +
                         "tproxy ip to 127.0.0.1:" + std::to_string(spec.udp_in4) + " accept");
          }
          if (rule.family != 4) {
            add_rule(out, spec, "select_in",
                     (rule.family == 6 ? match.text : "meta nfproto ipv6 " + match.text) +
                         "tproxy ip6 to [::1]:" + std::to_string(spec.udp_in6) + " accept");
          }
          break;
      }
    }
  }
  return out;
}

std::string flow_element_text(const RoutingTableSpec& spec, const FlowBody& flow) {
  const char* set = flow.local.address.family == 4 ? "bypass4" : "bypass6";
  return std::string(flow.add ? "add" : "delete") + " element inet " + spec.table + " " + set +
         " { " + endpoint_text(flow.local) + " . " + endpoint_text(flow.remote) + " }\n";
}

std::string socket_element_text(const RoutingTableSpec& spec, const char* set,
                                const SocketBody& socket) {
  return std::string(socket.add ? "add" : "delete") + " element inet " + spec.table + " " + set +
         (socket.local.address.family == 4 ? "4" : "6") + " { " + endpoint_text(socket.local) +
         " }\n";
}

}  // namespace velquor_helper
