#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "libvelquor/base/ids.h"
#include "libvelquor/base/types.h"
#include "libvelquor/network_map/server_info.h"

namespace libvelquor {

class RemotePings;

// How the git-branch tags of servers are applied: `use` keeps only tagged servers of the listed
// branches, `add` keeps untagged servers as well.
enum class GitBranchUsageMode : uint32_t { use = 0, add = 1 };

// What the network map reads when the start builds it: which servers to keep, and whom to tell
// about them. Every callback may be empty.
struct NetworkMapOptions {
  std::set<BridgeServerID> allowed_bridge_ids;  // empty: every bridge
  std::optional<GitBranchUsageMode> git_branch_usage_mode;
  std::set<std::string> git_branches;
  void (*on_bridge_server)(const VELQUOR_BRIDGE_SERVER_INFO*, VELQUOR_USER_DATA) = nullptr;
  void (*on_final_server)(const VELQUOR_FINAL_SERVER_INFO*, VELQUOR_USER_DATA) = nullptr;
  std::function<void(std::shared_ptr<RemotePings>)> remote_pings_listener;
  // Handed back to every C callback of these options and of the start options built on them.
  VELQUOR_USER_DATA user_data = {};
};

}  // namespace libvelquor
