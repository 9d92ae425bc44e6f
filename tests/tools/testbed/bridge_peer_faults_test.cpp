// The bridge peer's fault settings and dice, without sockets.
#include "tools/testbed/bridge/bridge_peer_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using velquor_testbed::BridgeFaults;
using velquor_testbed::FaultAction;
using velquor_testbed::FaultDirection;
using velquor_testbed::FaultInjection;
using velquor_testbed::SessionGid;

BridgeFaults faults_with(double drop, double delay, double reorder, double duplicate) {
  BridgeFaults faults;
  faults.drop_percent = drop;
  faults.delay_percent = delay;
  faults.reorder_percent = reorder;
  faults.duplicate_percent = duplicate;
  return faults;
}

TEST(FaultInjection, SessionFaultsOverBridgeFaultsOverGlobalOnes) {
  FaultInjection injection(2, 1);
  injection.set_global(faults_with(1, 0, 0, 0));
  EXPECT_TRUE(injection.set_bridge(1, faults_with(2, 0, 0, 0)));
  EXPECT_FALSE(injection.set_bridge(2, faults_with(3, 0, 0, 0)));
  const std::optional<BridgeFaults> session = faults_with(4, 0, 0, 0);
  struct PrecedenceCase {
    std::size_t bridge;
    std::optional<BridgeFaults> session;
    double drop;
  };
  const PrecedenceCase cases[] = {{0, std::nullopt, 1}, {1, std::nullopt, 2}, {0, session, 4},
                                  {1, session, 4}};
  for (const PrecedenceCase& item : cases) {
    EXPECT_EQ(injection.faults_for(item.bridge, item.session).drop_percent, item.drop);
  }
  EXPECT_TRUE(injection.set_bridge(1, std::nullopt));
  EXPECT_EQ(injection.faults_for(1, std::nullopt).drop_percent, 1);

  const SessionGid gid{1, 2, 3};
  EXPECT_FALSE(injection.session_preset(gid));
  injection.set_session(gid, faults_with(5, 0, 0, 0));
  ASSERT_TRUE(injection.session_preset(gid));
  EXPECT_EQ(injection.session_preset(gid)->drop_percent, 5);
  injection.set_session(gid, std::nullopt);
  EXPECT_FALSE(injection.session_preset(gid));
}

TEST(FaultInjection, SilenceEverywhereOrOnOneBridge) {
  FaultInjection injection(2, 1);
  EXPECT_FALSE(injection.bridge_silent(0));
  EXPECT_TRUE(injection.set_bridge_silent(1, true));
  EXPECT_FALSE(injection.set_bridge_silent(5, true));
  EXPECT_FALSE(injection.bridge_silent(0));
  EXPECT_TRUE(injection.bridge_silent(1));
  BridgeFaults silent;
  silent.silent = true;
  injection.set_bridge(0, silent);
  EXPECT_TRUE(injection.bridge_silent(0));
  injection.set_bridge(0, std::nullopt);
  injection.set_bridge_silent(1, false);
  injection.set_silent(true);
  EXPECT_TRUE(injection.bridge_silent(0));
  EXPECT_TRUE(injection.bridge_silent(1));
}

TEST(FaultInjection, RefusalsOfABridgeComeBeforeTheGlobalOnes) {
  FaultInjection injection(2, 1);
  EXPECT_FALSE(injection.take_refusal(0));
  injection.refuse(6, 2);
  EXPECT_TRUE(injection.refuse_on_bridge(1, 9, 1));
  EXPECT_FALSE(injection.refuse_on_bridge(2, 9, 1));
  // Bridge 1: its own refusal, then the global ones it shares with bridge 0.
  const std::vector<std::pair<std::size_t, std::optional<uint32_t>>> sequence = {
      {1, 9}, {1, 6}, {0, 6}, {0, std::nullopt}, {1, std::nullopt}};
  for (const auto& [bridge, status] : sequence) EXPECT_EQ(injection.take_refusal(bridge), status);

  injection.refuse(10, -1);  // every setup
  for (int i = 0; i < 5; ++i) EXPECT_EQ(injection.take_refusal(0), 10u);
  injection.refuse(2, -1);  // the accepting status ends refusing
  EXPECT_FALSE(injection.take_refusal(0));
  injection.refuse(10, 0);
  EXPECT_FALSE(injection.take_refusal(0));
}

TEST(FaultInjection, CertainFaultsInTheirOrder) {
  struct DrawCase {
    const char* name;
    BridgeFaults faults;
    FaultDirection direction;
    bool may_hold;
    FaultAction action;
  };
  BridgeFaults upstream_only = faults_with(100, 0, 0, 0);
  upstream_only.downstream = false;
  const DrawCase cases[] = {
      {"none", faults_with(0, 0, 0, 0), FaultDirection::upstream, true, FaultAction::pass},
      {"drop first", faults_with(100, 100, 100, 100), FaultDirection::downstream, true,
       FaultAction::drop},
      {"then delay", faults_with(0, 100, 100, 100), FaultDirection::upstream, true,
       FaultAction::delay},
      {"then hold", faults_with(0, 0, 100, 100), FaultDirection::upstream, true,
       FaultAction::hold},
      {"one held at a time", faults_with(0, 0, 100, 100), FaultDirection::upstream, false,
       FaultAction::duplicate},
      {"then duplicate", faults_with(0, 0, 0, 100), FaultDirection::downstream, true,
       FaultAction::duplicate},
      {"direction off", upstream_only, FaultDirection::downstream, true, FaultAction::pass},
      {"direction on", upstream_only, FaultDirection::upstream, true, FaultAction::drop},
  };
  for (const DrawCase& item : cases) {
    FaultInjection injection(1, 1);
    EXPECT_EQ(injection.draw(0, item.faults, item.direction, item.may_hold), item.action)
        << item.name;
  }
}

// A seed repeats its faults; bridge i draws as bridge 0 of seed + i would.
TEST(FaultInjection, SeededDicePerBridge) {
  const BridgeFaults half = faults_with(50, 0, 0, 0);
  const auto draws = [&half](FaultInjection& injection, std::size_t bridge) {
    std::vector<FaultAction> out;
    for (int i = 0; i < 64; ++i) {
      out.push_back(injection.draw(bridge, half, FaultDirection::upstream, true));
    }
    return out;
  };
  FaultInjection first(2, 11);
  FaultInjection again(2, 11);
  FaultInjection next_seed(1, 12);
  const auto bridge0 = draws(first, 0);
  EXPECT_EQ(bridge0, draws(again, 0));
  EXPECT_EQ(draws(first, 1), draws(next_seed, 0));
  EXPECT_NE(bridge0, draws(again, 1));
  EXPECT_NE(std::count(bridge0.begin(), bridge0.end(), FaultAction::drop), 0);
  EXPECT_NE(std::count(bridge0.begin(), bridge0.end(), FaultAction::pass), 0);
}

}  // namespace
