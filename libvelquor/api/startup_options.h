#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "libvelquor/api/types.h"
#include "libvelquor/network_map/ids.h"
#include "libvelquor/network_map/server_info.h"

namespace libvelquor {

class RemotePings;

// How the git-branch tags of servers are applied: `use` keeps only tagged servers of the listed
// branches, `add` keeps untagged servers as well.
enum class GitBranchUsageMode : uint32_t { use = 0, add = 1 };

// Options the program fills before the start; so far the members the network map reads. The
// login members join them with the start sequence.
struct StartupOptions {
  std::set<BridgeServerID> allowed_bridge_ids;  // empty: every bridge
  std::optional<GitBranchUsageMode> git_branch_usage_mode;
  std::set<std::string> git_branches;
  void (*on_bridge_server)(const VELQUOR_BRIDGE_SERVER_INFO*, VELQUOR_USER_DATA) = nullptr;
  void (*on_final_server)(const VELQUOR_FINAL_SERVER_INFO*, VELQUOR_USER_DATA) = nullptr;
  VELQUOR_USER_DATA callback_user_data = {};
  std::function<void(std::shared_ptr<RemotePings>)> remote_pings_listener;
};

}  // namespace libvelquor
