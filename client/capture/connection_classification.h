#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/netbase/connection_info.h"

class App;
struct Datacenter;
struct ProxyRule;
namespace libvelquor {
class IpGroup;
}

// The first rule of the app (or of its selected community server) that the flow of a process
// matches; empty when none does. `all_ip_groups` are the groups a rule's "ALL" stands for.
std::shared_ptr<ProxyRule> match_proxy_rule(
    const App& app, const ConnectionInfo& flow, const std::string& process_name,
    const std::vector<std::shared_ptr<libvelquor::IpGroup>>& all_ip_groups);

// Whether the host-order IPv4 address falls into the datacenter: within its bounds and accepted
// by one of its (mask, network) pairs; a pair with a full mask accepts every address when its
// network is 0 and exactly its network otherwise.
bool address_in_datacenter(std::uint32_t address, const Datacenter& datacenter);
