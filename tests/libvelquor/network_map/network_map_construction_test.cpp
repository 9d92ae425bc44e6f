#include <gtest/gtest.h>

#include <set>

#include "libvelquor/api/api.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/network_map_options.h"
#include "log_capture.h"

namespace libvelquor::testing {
namespace {

struct Seen {
  std::vector<int32_t> bridges;
  std::vector<int32_t> finals;
  std::string first_bridge_name;
};

void on_bridge(const VELQUOR_BRIDGE_SERVER_INFO* info, VELQUOR_USER_DATA user) {
  auto* seen = static_cast<Seen*>(user.pointer);
  if (seen->bridges.empty()) seen->first_bridge_name.assign(info->name.data, info->name.size);
  seen->bridges.push_back(info->id.value());
}
void on_final(const VELQUOR_FINAL_SERVER_INFO* info, VELQUOR_USER_DATA user) {
  static_cast<Seen*>(user.pointer)->finals.push_back(info->id.value());
}

class NetworkMapConstructionTest : public ::testing::Test {
 protected:
  NetworkMapConstructionTest() {
    data.remote_pings3.emplace();
    options.on_bridge_server = &on_bridge;
    options.on_final_server = &on_final;
    options.user_data.pointer = &seen;
  }

  void add_bridge(int32_t id, const char* branch = "", const char* group = "") {
    auto bridge = std::make_shared<BridgeServer>();
    bridge->id = BridgeServerID(id);
    bridge->name = "bs-" + std::to_string(id);
    bridge->ipv4 = 0x0A000001;
    bridge->git_branch = branch;
    bridge->group_alias = group;
    data.bridges.push_back(bridge);
  }
  void add_final(int32_t id, const char* branch = "") {
    auto server = std::make_shared<FinalServer>();
    server->id = FinalServerID(id);
    server->git_branch = branch;
    data.final_servers[server->id] = server;
  }

  Result<std::shared_ptr<NetworkMap>> try_build() {
    seen = {};
    return NetworkMap::build(api, options, data, nullptr);
  }

  std::shared_ptr<NetworkMap> build() {
    Result<std::shared_ptr<NetworkMap>> built = try_build();
    if (const Error* error = std::get_if<Error>(&built)) {
      ADD_FAILURE() << error->view();
      return std::make_shared<NetworkMap>();
    }
    return std::get<std::shared_ptr<NetworkMap>>(built);
  }

  // The failure of a build expected to fail, with its code after " / ".
  std::string build_failure() {
    const Result<std::shared_ptr<NetworkMap>> built = try_build();
    const Error* error = std::get_if<Error>(&built);
    if (error == nullptr) return "no failure";
    return std::string(error->view()) + " / " + std::to_string(error->code());
  }

  std::set<int32_t> bridge_ids(const NetworkMap& map) {
    std::set<int32_t> ids;
    for (const auto& entry : map.bridges) ids.insert(entry.first.value());
    return ids;
  }

  std::shared_ptr<API> api = std::make_shared<API>(nullptr);
  VELQUOR_INITIAL_DATA data;
  NetworkMapOptions options;
  Seen seen;
  LogCapture log;
};

TEST_F(NetworkMapConstructionTest, GitBranchFilter) {
  struct Case {
    const char* name;
    std::optional<GitBranchUsageMode> mode;
    std::set<std::string> branches;
    std::set<int32_t> kept;
  };
  add_bridge(1, "  ");
  add_bridge(2, "fix-b");
  add_bridge(3, "feature-a , fix-b");
  add_bridge(4, "feature-a");
  const Case cases[] = {
      {"no mode keeps untagged servers only", std::nullopt, {}, {1}},
      {"add keeps untagged and listed", GitBranchUsageMode::add, {"fix-b"}, {1, 2, 3}},
      {"use keeps listed only", GitBranchUsageMode::use, {"fix-b"}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options.git_branch_usage_mode = c.mode;
    options.git_branches = c.branches;
    const auto map = build();
    EXPECT_EQ(bridge_ids(*map), c.kept);
    EXPECT_EQ(seen.bridges.size(), c.kept.size());
  }
  options.git_branch_usage_mode.reset();
  options.git_branches = {"fix-b"};
  EXPECT_EQ(build_failure(),
            "Git branch usage mode is undefined. / " + std::to_string(VELQUOR_E_INVALID_INPUT));
  EXPECT_TRUE(seen.bridges.empty());

  // Without a server to filter, branches without a mode are not looked at.
  data.bridges.clear();
  EXPECT_TRUE(build()->bridges.empty());
}

TEST_F(NetworkMapConstructionTest, GroupsAllowedListAndCallbacks) {
  add_bridge(1, "", "g");
  add_bridge(2, "", "g");
  add_bridge(3, "", "g");
  add_bridge(4);
  add_final(10);
  const auto map = build();
  const auto ids = bridge_ids(*map);
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_TRUE(ids.contains(4));
  EXPECT_EQ(seen.finals, std::vector<int32_t>{10});
  EXPECT_EQ(seen.first_bridge_name.substr(0, 3), "bs-");
  EXPECT_TRUE(log.has_debug("Initial network map: BS=2, FS=1"));
  EXPECT_TRUE(log.has_debug("[NetworkMap] Initial remote pings: BB=0, BF=0, FD=0 (connections)"));

  // An allowed list without the group's kept member leaves the group out entirely.
  const int32_t kept = *std::find_if(ids.begin(), ids.end(), [](int32_t id) { return id != 4; });
  options.allowed_bridge_ids = {BridgeServerID(4)};
  for (int32_t id : {1, 2, 3}) {
    if (id != kept) options.allowed_bridge_ids.insert(BridgeServerID(id));
  }
  // The choice rotates with the clock; keep only maps that chose the same member.
  for (int attempt = 0; attempt < 50; ++attempt) {
    const auto again = build();
    const auto again_ids = bridge_ids(*again);
    if (again_ids.size() == 1) {
      EXPECT_EQ(again_ids, std::set<int32_t>{4});
      return;
    }
  }
}

TEST_F(NetworkMapConstructionTest, RemotePingsAreRequiredAndAnnounced) {
  int calls = 0;
  options.remote_pings_listener = [&](std::shared_ptr<RemotePings> pings) {
    calls += pings != nullptr;
  };
  const auto map = build();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(map->remote_pings_listener);
  data.remote_pings3.reset();
  add_bridge(1);
  EXPECT_EQ(build_failure(),
            "Remote pings is not defined. / " + std::to_string(VELQUOR_E_REQUIRED_FIELD_MISSING));
  // The accepted servers were announced before the remote pings were looked for.
  EXPECT_EQ(seen.bridges, std::vector<int32_t>{1});
  EXPECT_EQ(calls, 1);
}

TEST_F(NetworkMapConstructionTest, TimerRunsBackgroundWorkEveryTwoSeconds) {
  const auto map = build();
  std::vector<int64_t> cycles;
  int refreshes = 0;
  map->background_ping_cycle = [&](const BorrowedStopFlag&) {
    map->last_background_ping = 5'000'000'000;  // a cycle that started its pingers
    cycles.push_back(1);
    return Error::success();
  };
  map->remote_pings_refresh = [&](int64_t, const BorrowedStopFlag&) { ++refreshes; };
  const StopFlag flag = std::make_shared<std::atomic<bool>>(false);
  const BorrowedStopFlag borrowed(flag);

  map->process_1s_timer_event(9'000'000'000, borrowed);
  EXPECT_TRUE(cycles.empty());  // both flags off after construction
  map->background_ping_enabled = true;
  map->remote_pings_refresh_enabled = true;
  map->last_background_ping = 3'000'000'000;
  map->process_1s_timer_event(4'999'000'000, borrowed);
  EXPECT_EQ(cycles.size(), 0u);
  map->process_1s_timer_event(5'000'000'000, borrowed);
  EXPECT_EQ(cycles.size(), 1u);
  EXPECT_EQ(refreshes, 2);
  flag->store(true);
  map->process_1s_timer_event(9'000'000'000, borrowed);
  EXPECT_EQ(cycles.size(), 1u);
  EXPECT_EQ(refreshes, 2);

  map->stop();
  EXPECT_FALSE(map->background_ping_enabled);
  EXPECT_FALSE(map->remote_pings_refresh_enabled);
}

TEST_F(NetworkMapConstructionTest, PrintWithoutRemotePingsWarns) {
  NetworkMap map;
  map.print_remote_pings("x");
  EXPECT_TRUE(log.has_warning("[NetworkMap] No remote pings"));
}

}  // namespace
}  // namespace libvelquor::testing
