#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include "client/capture/proxy_conn_owner_cache.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "tests/client/support/log_capture.h"

namespace {

using boost::asio::ip::make_address;
using namespace std::chrono_literals;

constexpr std::uint32_t kOwnPid = 100;
constexpr std::uint32_t kGamePid = 4242;

class OwnerCacheTest : public ::testing::Test {
 protected:
  OwnerCacheTest() {
    tables->set_process(kGamePid, {"Game.EXE", 1});
    tables->add_tcp({make_address("192.0.2.10"), 50000, make_address("203.0.113.7"), 443,
                     TcpRowState::established, kGamePid});
    tables->add_udp({make_address("0.0.0.0"), 27005, {}, 0, TcpRowState::none, kGamePid});
    tables->add_tcp({make_address("192.0.2.10"), 50001, make_address("203.0.113.7"), 443,
                     TcpRowState::established, kOwnPid});
  }

  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  static std::shared_ptr<SimSocketTables> make_tables() {
    auto tables = std::make_shared<SimSocketTables>();
    tables->set_current_process_id(kOwnPid);
    return tables;
  }

  std::shared_ptr<SimSocketTables> tables = make_tables();
  ProxyConnOwnerCache cache{tables, [this] { return now; }};
  ConnectionInfo tcp_flow{6, 50000, 443, make_address("192.0.2.10"), make_address("203.0.113.7")};
  ConnectionInfo udp_flow{17, 27005, 27015, make_address("192.0.2.10"),
                          make_address("198.51.100.1")};
};

TEST_F(OwnerCacheTest, TcpOwnerIsFoundWithItsLowerCaseName) {
  const auto owner = cache.find_owner(tcp_flow);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->pid, kGamePid);
  EXPECT_EQ(owner->name, "game.exe");
  EXPECT_EQ(owner->creation_time, now);
  EXPECT_EQ(proxy_conn_owner_text(*owner), "game.exe (pid 4242)");
}

TEST_F(OwnerCacheTest, AnswersAreKeptOneSecondForTcpAndThreeForUdp) {
  struct Step {
    const char* name;
    const ConnectionInfo* flow;
    std::chrono::milliseconds later;
    bool same_record;
  };
  const Step steps[] = {
      {"tcp again at once", &tcp_flow, 0ms, true},
      {"tcp just before a second", &tcp_flow, 999ms, true},
      {"tcp after a second", &tcp_flow, 1000ms, false},
      {"udp within three seconds", &udp_flow, 2999ms, true},
      {"udp after three seconds", &udp_flow, 3000ms, false},
  };
  for (const Step& step : steps) {
    const auto first = cache.find_owner(*step.flow);
    const std::size_t reads = tables->table_reads();
    now += step.later;
    const auto second = cache.find_owner(*step.flow);
    ASSERT_TRUE(first && second) << step.name;
    EXPECT_EQ(first == second, step.same_record) << step.name;
    EXPECT_EQ(tables->table_reads() == reads, step.same_record) << step.name;
    if (!step.same_record) {
      EXPECT_EQ(second->creation_time, now) << step.name;
    }
  }
}

TEST_F(OwnerCacheTest, UdpSocketOnTheAnyAddressOwnsFlowsFromEveryLocalAddress) {
  ConnectionInfo other_local{17, 27005, 53, make_address("10.1.1.1"), make_address("8.8.8.8")};
  const auto owner = cache.find_owner(other_local);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->pid, kGamePid);
}

TEST_F(OwnerCacheTest, TheProgramsOwnFlowsHaveNoName) {
  ConnectionInfo own{6, 50001, 443, make_address("192.0.2.10"), make_address("203.0.113.7")};
  const auto owner = cache.find_owner(own);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->pid, kOwnPid);
  EXPECT_EQ(owner->name, "");
  EXPECT_EQ(tables->owner_module_queries(), 0u);
}

TEST_F(OwnerCacheTest, FlowsInNoTableAreLookedUpAgain) {
  ConnectionInfo unknown{6, 1, 2, make_address("192.0.2.10"), make_address("203.0.113.7")};
  EXPECT_FALSE(cache.find_owner(unknown));
  const std::size_t reads = tables->table_reads();
  EXPECT_FALSE(cache.find_owner(unknown));
  EXPECT_EQ(tables->table_reads(), reads + 1);
  // A flow whose ends are of two versions is in no table; it is not an error.
  ConnectionInfo mixed{6, 50000, 443, make_address("2001:db8::1"), make_address("203.0.113.7")};
  EXPECT_FALSE(cache.find_owner(mixed));
}

TEST_F(OwnerCacheTest, OtherProtocolsAndUnreadableTablesAreReported) {
  ScopedCapturedLog log;
  ConnectionInfo icmp{1, 0, 0, make_address("192.0.2.10"), make_address("203.0.113.7")};
  EXPECT_FALSE(cache.find_owner(icmp));
  EXPECT_FALSE(cache.find_owner(icmp));
  EXPECT_EQ(log.writer->count(LogLevel::Error, "[Proxy] Undefined transport layer protocol"), 2u);
  tables->fail_table_reads(true);
  EXPECT_FALSE(cache.find_owner(tcp_flow));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[Proxy] Cannot get system TCP/UDP-table"));
}

TEST_F(OwnerCacheTest, ADeniedProcessKeepsTheNameItHadBefore) {
  ScopedCapturedLog log;
  ASSERT_EQ(cache.find_owner(tcp_flow)->name, "game.exe");
  tables->deny_owner_module(kGamePid, true);
  tables->set_process(kGamePid, {"", 1, true});  // not even the process list names it now
  now += 2s;
  const auto owner = cache.find_owner(tcp_flow);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->name, "game.exe");
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug,
      "[Proxy] Access to process 4242 is denied, used module name from history: Game.EXE"));
}

TEST_F(OwnerCacheTest, AReusedPidGetsNoNameOfTheProcessBeforeIt) {
  ASSERT_EQ(cache.find_owner(tcp_flow)->name, "game.exe");
  // The pid now belongs to another process, which hides its module and is not in the list.
  tables->set_process(kGamePid, {"", 2, true});
  now += 2s;
  const auto owner = cache.find_owner(tcp_flow);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->pid, kGamePid);
  EXPECT_EQ(owner->name, "");
}

TEST_F(OwnerCacheTest, TheProcessListNamesWhatTheModuleQueryCannot) {
  tables->deny_owner_module(kGamePid, true);
  const auto owner = cache.find_owner(tcp_flow);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->name, "game.exe");
}

TEST_F(OwnerCacheTest, Ipv6RowsMatchWithoutScopeIds) {
  tables->add_tcp({make_address("fe80::1"), 40000, make_address("fe80::2"), 80,
                   TcpRowState::established, kGamePid});
  ConnectionInfo scoped{6, 40000, 80, make_address("fe80::1%2"), make_address("fe80::2%2")};
  const auto owner = cache.find_owner(scoped);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->pid, kGamePid);
}

TEST_F(OwnerCacheTest, TheCacheIsBounded) {
  for (std::uint32_t port = 1; port <= ProxyConnOwnerCache::kMaxCachedFlows + 500; ++port) {
    ConnectionInfo flow{17, static_cast<std::uint16_t>(port % 65536), 53,
                        make_address("192.0.2.10"), make_address("198.51.100.1")};
    cache.find_owner(flow);
  }
  EXPECT_LE(cache.cached_flows(), ProxyConnOwnerCache::kMaxCachedFlows);
}

}  // namespace
