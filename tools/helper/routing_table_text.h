#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// What the routing table is made of: its name, its two marks, the ports of the transparent
// sockets and how the rule language names the control groups.
struct RoutingTableSpec {
  // The steering's table, owned by the helper's netlink socket, and the table that confines the
  // transparent sockets, which outlives a helper that was killed.
  std::string table;
  std::string confinement_table;
  // Set on the packets of diverted flows, which the policy route sends to the local table.
  std::uint32_t divert_mark = 0;
  // Carried by the transparent UDP sockets handed to the program: their datagrams may only go
  // to sockets of the selected processes on this machine.
  std::uint32_t reply_mark = 0;
  // Carried by the sockets that selected processes made before they were moved into the control
  // group (the helper sets it on them): their flows are steered as the group's are, for as long
  // as the socket lives and no longer.
  std::uint32_t steer_mark = 0;
  // The served user: only sockets of theirs are steered (a set-user-id program that one of the
  // user's processes started stays in its control group and may carry the steering mark). The
  // flows of the sockets steered carry the steering mark as their connection-tracking mark too,
  // by which what they receive is known: no owner can be matched where packets arrive.
  std::uint32_t owner = 0;
  std::uint16_t tcp4 = 0, tcp6 = 0, udp_out4 = 0, udp_out6 = 0, udp_in4 = 0, udp_in6 = 0;
  // Group 0 is the top folder, which holds all the others.
  std::function<std::string(std::uint8_t group)> group_path;
  std::function<int(std::uint8_t group)> group_level;
};

// The commands that replace any tables of those names with fresh ones: their sets, their chains
// and the fixed rules, and an empty rule list.
std::string routing_table_text(const RoutingTableSpec& spec, bool confinement_exists,
                               bool steering_exists);
// The commands that replace the rule list (both directions) in one transaction.
std::string rules_text(const RoutingTableSpec& spec, std::span<const RuleRecord> rules);
// One element of a flow set (bypass) or of the socket set (quiet): add or delete.
std::string flow_element_text(const RoutingTableSpec& spec, const FlowBody& flow);
std::string socket_element_text(const RoutingTableSpec& spec, const char* set,
                                const SocketBody& socket);
std::string delete_table_text(const std::string& table);

}  // namespace velquor_helper
