// The routing library's start-up record and the command line's web-service address.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/host/startup_options.h"
#include "client/platform/sim/sim_machine_identity.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::BridgeServerID;
using libvelquor::GitBranchUsageMode;

const StartupIdentity kIdentity{QStringLiteral("player@example.com"), "HWID-1",
                                QStringLiteral("zh_Hans")};

TEST(StartupOptions, IdentityVersionAndMachine) {
  ScopedCapturedLog log;
  SimMachineIdentity machine;
  machine.antivirus = QStringLiteral("Guard AV");
  machine.firewall = QStringLiteral("Wall");
  const auto options = make_startup_options(kIdentity, {}, machine, true, "captcha-token");
  EXPECT_EQ(options->email, "player@example.com");
  EXPECT_EQ(options->hwid, "HWID-1");
  EXPECT_EQ(options->hwid2, machine.processor);
  EXPECT_EQ(options->language, "zh_Hans");
  EXPECT_EQ(options->client_version, "5.23.2");
  EXPECT_EQ(options->user_agent, "desktop-client/" + options->client_version);
  ASSERT_GE(options->os_version.size(), 7u);
  EXPECT_EQ(options->os_version.substr(options->os_version.size() - 7), " 64-bit");
  EXPECT_EQ(options->antivirus, "Guard AV");
  EXPECT_EQ(options->firewall, "Wall");
  EXPECT_TRUE(options->is_mobile_isp);
  EXPECT_EQ(options->captcha_token, "captcha-token");
  EXPECT_TRUE(options->allowed_bridge_ids.empty());
  EXPECT_FALSE(options->git_branch_usage_mode);
  EXPECT_TRUE(log.writer->lines.empty());
}

TEST(StartupOptions, FailedProductQueriesLeaveTheirFieldsEmpty) {
  SimMachineIdentity machine;
  machine.antivirus = QStringLiteral("Guard AV");
  machine.products_unavailable = true;
  const auto options = make_startup_options(kIdentity, {}, machine, false, {});
  EXPECT_EQ(options->antivirus, "");
  EXPECT_EQ(options->firewall, "");
  EXPECT_EQ(options->hwid2, machine.processor) << "the other queries still count";
}

TEST(StartupOptions, CommandLineRestrictions) {
  struct Case {
    const char* name;
    LibraryCommandLine command_line;
    std::set<int> bridges;
    std::optional<GitBranchUsageMode> mode;
    std::set<std::string> branches;
    std::vector<std::string> errors;
  };
  const std::string both =
      "Not allowed to specify both servers to use and servers to add at the same time (use only "
      "one option).";
  const std::vector<Case> cases = {
      {"bridges with an empty and a bad element",
       {.bs_to_use = "12,,x,7"},
       {7, 12},
       {},
       {},
       {"Bad restricted bridge ID: x"}},
      {"only bad bridges",
       {.bs_to_use = "a,b"},
       {},
       {},
       {},
       {"Bad restricted bridge ID: a", "Bad restricted bridge ID: b"}},
      {"use branches",
       {.use_server_git_branch = "feature-a,fix-b"},
       {},
       GitBranchUsageMode::use,
       {"feature-a", "fix-b"},
       {}},
      {"use branches with a trailing comma",
       {.use_server_git_branch = "feature-a,fix-b,"},
       {},
       GitBranchUsageMode::use,
       {"feature-a", "fix-b", ""},
       {}},
      {"add branches, leading comma kept",
       {.add_server_git_branch = ",main"},
       {},
       GitBranchUsageMode::add,
       {"", "main"},
       {}},
      {"both branch options",
       {.use_server_git_branch = "a", .add_server_git_branch = "b"},
       {},
       {},
       {},
       {both}},
      {"both, one only commas",
       {.use_server_git_branch = ",,", .add_server_git_branch = "b"},
       {},
       {},
       {},
       {both}},
  };
  SimMachineIdentity machine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    const auto options = make_startup_options(kIdentity, c.command_line, machine, false, {});
    std::set<int> bridges;
    for (BridgeServerID id : options->allowed_bridge_ids) bridges.insert(id.value());
    EXPECT_EQ(bridges, c.bridges);
    EXPECT_EQ(options->git_branch_usage_mode, c.mode);
    EXPECT_EQ(options->git_branches, c.branches);
    std::vector<std::string> errors;
    for (const auto& [level, text] : log.writer->lines) {
      if (level == LogLevel::Error) errors.push_back(text);
    }
    EXPECT_EQ(errors, c.errors);
  }
}

TEST(StartupOptions, WebServiceOverride) {
  struct Case {
    std::string ws;
    std::string host;
    uint16_t port;
  };
  const std::vector<Case> cases = {
      {"203.0.113.7", "203.0.113.7", 443},
      {"203.0.113.7:8443", "203.0.113.7", 8443},
      {"203.0.113.7:", "203.0.113.7", 0},
      {"localhost:x1", "localhost", 0},
  };
  auto context = std::make_shared<boost::asio::io_context>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ws);
    ScopedCapturedLog log;
    auto api = libvelquor::API::create(context);
    apply_webservice_override(c.ws, api);
    const auto endpoints = api->web_service->get_endpoints_threadsafe();
    ASSERT_EQ(endpoints.size(), 1u);
    EXPECT_EQ(endpoints[0]->host, c.host);
    EXPECT_EQ(endpoints[0]->port, c.port);
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Use WebService from CLI: host=" + c.host +
                                                          ", port=" + std::to_string(c.port)));
  }

  ScopedCapturedLog log;
  auto api = libvelquor::API::create(context);
  const auto before = api->web_service->get_endpoints_threadsafe();
  apply_webservice_override("", api);
  const auto after = api->web_service->get_endpoints_threadsafe();
  ASSERT_EQ(after.size(), before.size()) << "no value, no change";
  EXPECT_TRUE(log.writer->lines.empty());
}

}  // namespace
