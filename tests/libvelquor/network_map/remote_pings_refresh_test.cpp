/*
 * Runs the remote pings refresh end to end against a local testbed server, with the test itself
 * driving the I/O context. A refresh stamps the time of the attempt and sends a request through
 * the map's web service; the reply is unpacked on the map's own pool, and the swap then waits for
 * the I/O context, where the listener receives the new tables. Because that context advances only
 * when a test runs it, the state between these steps can be checked. Failures are injected as
 * faults in the testbed and must leave the current tables in place.
 */
#include "libvelquor/network_map/remote_pings_refresh.h"

#include <gtest/gtest.h>

#include <boost/asio/thread_pool.hpp>
#include <memory>

#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/test_support.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

using libvelquor::BridgeServerID;
using libvelquor::FinalServerID;
using libvelquor::IpGroupID;
using libvelquor::kRemotePingsRefreshIntervalNs;
using libvelquor::NetworkMap;
using libvelquor::RemotePings;
using velquor_test::run_until;
using velquor_test::TestbedProcess;

// Used both to count downloads and to aim faults, so it has to equal the path that the refresh
// requests. Otherwise the counts stay at 0 and the faults hit nothing.
constexpr const char* kRemotePingsPath = "/3c1f7a52-8d6b-4d97-a2c4-9b05e6d17f38";

class RemotePingsRefreshTest : public velquor_test::SharedTestbedTest {
 protected:
  void SetUp() override {
    SharedTestbedTest::SetUp();
    // The service and the map share one context, so running it moves both the download and the
    // swap forward.
    auto service = std::make_shared<libvelquor::WebService>(context_);
    const char* hosts[] = {"localhost"};
    const uint16_t ports[] = {testbed_->https_ports().front()};
    service->set_endpoints_threadsafe(hosts, ports, 1);
    map_->io_context = context_;
    map_->web_service = service;
    map_->remote_pings = initial_;
    // The listener fills received_ without a lock; this holds because the swap runs on the context
    // that the test thread drives.
    map_->remote_pings_listener = [this](std::shared_ptr<RemotePings> pings) {
      received_.push_back(std::move(pings));
    };
  }

  // The map owns the unpack thread: its stop must wait for it and let it go.
  void TearDown() override {
    map_->stop();
    EXPECT_EQ(map_->unpack_pool, nullptr);
  }

  size_t downloads() const {
    size_t count = 0;
    for (const auto& line : testbed_->recorded_requests()) {
      if (line.find(kRemotePingsPath) != std::string::npos) ++count;
    }
    return count;
  }

  // The caller supplies the time, so a whole interval can pass without waiting.
  void refresh(int64_t now) {
    libvelquor::async_update_remote_pings_if_obsolete(*map_, now, stop_);
  }

  velquor_test::LogCapture log_;
  std::shared_ptr<boost::asio::io_context> context_ = std::make_shared<boost::asio::io_context>();
  std::shared_ptr<NetworkMap> map_ = std::make_shared<NetworkMap>();
  std::shared_ptr<RemotePings> initial_ = std::make_shared<RemotePings>();
  std::vector<std::shared_ptr<RemotePings>> received_;
  libvelquor::StopFlag stop_flag_ = std::make_shared<std::atomic<bool>>(false);
  // Borrows stop_flag_, which must therefore stay declared before it: members are initialised in
  // the order of declaration.
  libvelquor::BorrowedStopFlag stop_{stop_flag_};
};

TEST_F(RemotePingsRefreshTest, DownloadsUnpacksAndSwapsInTheTestbedsPings) {
  const int64_t now = kRemotePingsRefreshIntervalNs + 5;
  // The 7 ns gap makes the two stamps distinguishable: now is set when the attempt starts,
  // applied_at when the tables are swapped in.
  const int64_t applied_at = now + 7;
  map_->steady_clock = [&] { return applied_at; };
  refresh(now);
  // Checked before the context runs, so the attempt is already stamped while the reply is still
  // outstanding.
  EXPECT_EQ(map_->last_remote_pings_refresh, now);
  ASSERT_TRUE(run_until(*context_, [&] { return !received_.empty(); }));
  // The next refresh counts from the application.
  EXPECT_EQ(map_->last_remote_pings_refresh, applied_at);
  ASSERT_EQ(received_.size(), 1u);
  EXPECT_EQ(map_->remote_pings, received_[0]);
  EXPECT_NE(map_->remote_pings, initial_);
  const auto& pings = *map_->remote_pings;
  EXPECT_EQ(pings.find_final_to_bridge(FinalServerID(100), BridgeServerID(200)), 9);
  EXPECT_EQ(pings.find_bridge_to_bridge(BridgeServerID(200), BridgeServerID(202)), 85);
  EXPECT_EQ(pings.find_ip_group_to_final(IpGroupID(300), FinalServerID(101)), 90);
  // Whether a thread may change its priority depends on the system, so either line is accepted.
  EXPECT_TRUE(
      log_.contains("D [NerworkMap] Reduced priority of the thread to unpack remote pings.") ||
      log_.contains("E [NerworkMap] Cannot reduce unpacker thread priority."));
  EXPECT_TRUE(log_.contains("D [NetworkMap] Applied remote pings"));
  EXPECT_EQ(downloads(), 1u);
}

// With no replacement installed, the map's own timer downloads through its web service.
TEST_F(RemotePingsRefreshTest, TheMapsTimerRefreshesThroughItsWebService) {
  map_->process_1s_timer_event(kRemotePingsRefreshIntervalNs, stop_);
  EXPECT_EQ(map_->last_remote_pings_refresh, 0);  // the refresh is off until enabled
  map_->remote_pings_refresh_enabled = true;
  // Same time as the call before, so only the enabled flag can explain that the refresh now
  // starts.
  map_->process_1s_timer_event(kRemotePingsRefreshIntervalNs, stop_);
  EXPECT_EQ(map_->last_remote_pings_refresh, kRemotePingsRefreshIntervalNs);
  ASSERT_TRUE(run_until(*context_, [&] { return !received_.empty(); }));
  EXPECT_EQ(downloads(), 1u);
}

TEST_F(RemotePingsRefreshTest, WaitsForTheIntervalSinceTheLastAttempt) {
  map_->last_remote_pings_refresh = 1'000'000'000'000;
  // One nanosecond short of the interval, so no attempt may start.
  refresh(map_->last_remote_pings_refresh + kRemotePingsRefreshIntervalNs - 1);
  // A context that has run out of work counts as stopped, and poll() would then return at once.
  // After the restart, poll() runs whatever is ready without waiting, which gives a wrongly
  // started request a chance to show.
  context_->restart();
  context_->poll();
  EXPECT_EQ(map_->last_remote_pings_refresh, 1'000'000'000'000);
  EXPECT_EQ(downloads(), 0u);

  // Exactly the interval counts as obsolete.
  testbed_->add_fault(std::string(R"({"kind":"status","status":304,"value":"","path":")") +
                      kRemotePingsPath + "\"}");
  refresh(map_->last_remote_pings_refresh + kRemotePingsRefreshIntervalNs);
  ASSERT_TRUE(run_until(*context_, [&] { return log_.contains("instead of remote pings"); }));
  EXPECT_TRUE(log_.contains("E [NetworkMap] Received HTTP 304 instead of remote pings"));
  // The failed reply leaves the stamp at the time of the attempt, so the next try waits a full
  // interval.
  EXPECT_EQ(map_->last_remote_pings_refresh, 1'000'000'000'000 + kRemotePingsRefreshIntervalNs);
}

TEST_F(RemotePingsRefreshTest, FailedRefreshKeepsTheCurrentTables) {
  struct Case {
    const char* fault;
    const char* line;
  };
  const Case cases[] = {
      {R"({"kind":"bad_gzip"})", "E [WebService] Cannot decompress remote pings: "},
      {R"({"kind":"truncate"})", "E [WebService] Cannot decompress remote pings: "},
      {R"({"kind":"wrong_content","value":"plain"})",
       "E [WebService] Cannot decompress remote pings: zlib's inflate() returned error"},
      {R"({"kind":"status","status":500,"value":"down"})",
       "E [NetworkMap] Received HTTP 500 instead of remote pings"},
  };
  // Failed attempts count for the interval as well. Each case has to move the time on, or its
  // refresh would be skipped and its line would never come.
  int64_t now = kRemotePingsRefreshIntervalNs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Consecutive cases can expect the same line, so one left from the previous case would satisfy
    // the wait too early.
    log_.clear();
    std::string fault(c.fault);
    std::string path_member = R"(,"path":")";
    path_member.append(kRemotePingsPath).append("\"");
    // Inserts before the closing brace: {"kind":"truncate"} gains a path member after the kind,
    // which limits the fault to the pings download.
    fault.insert(fault.size() - 1, path_member);
    testbed_->add_fault(fault);
    refresh(now);
    now += kRemotePingsRefreshIntervalNs;
    ASSERT_TRUE(run_until(*context_, [&] { return log_.contains(c.line); }));
    EXPECT_EQ(map_->remote_pings, initial_);
    EXPECT_TRUE(received_.empty());
  }
}

TEST_F(RemotePingsRefreshTest, StopWaitsForUnpackingAndTheSwapStillHappens) {
  refresh(kRemotePingsRefreshIntervalNs);
  // The pool appears once the download is in and its unpacking is queued.
  ASSERT_TRUE(run_until(*context_, [&] { return map_->unpack_pool != nullptr; }));
  // Waits for the unpacking on the test's thread. The context is not running meanwhile, so the
  // finished tables cannot be swapped in before the checks below.
  map_->stop();
  EXPECT_EQ(map_->unpack_pool, nullptr);
  EXPECT_TRUE(log_.contains("D [NetworkMap] Deserialize remote pings..."));
  EXPECT_TRUE(received_.empty());  // the swap waits for the I/O thread
  ASSERT_TRUE(run_until(*context_, [&] { return !received_.empty(); }));
  EXPECT_EQ(map_->remote_pings, received_[0]);
}

TEST_F(RemotePingsRefreshTest, SendFailureIsLogged) {
  // stop_ borrows this flag, so the request sees it set and is refused before anything is
  // downloaded.
  stop_flag_->store(true);
  refresh(kRemotePingsRefreshIntervalNs);
  ASSERT_TRUE(run_until(*context_, [&] { return log_.contains("Cannot send request"); }));
  EXPECT_TRUE(log_.contains("E [NetworkMap] Cannot send request to update remote pings: Stopped."));
  EXPECT_EQ(map_->remote_pings, initial_);
}

// A message without entries: its gzip member inflates to nothing. The served pings change for
// this suite only (every suite starts a testbed of its own).
class EmptyRemotePingsTest : public RemotePingsRefreshTest {
 protected:
  void SetUp() override {
    RemotePingsRefreshTest::SetUp();
    // A fatal failure in SetUp skips the test body, so no test runs against pings that are not
    // empty.
    ASSERT_EQ(testbed_->request("POST", "/testbed/remote-pings", "{}").status, 200);
  }
};

TEST_F(EmptyRemotePingsTest, CompleteEmptyMessageInstallsFourEmptyTables) {
  refresh(kRemotePingsRefreshIntervalNs);
  ASSERT_TRUE(run_until(*context_, [&] { return !received_.empty(); }));
  ASSERT_EQ(map_->remote_pings, received_[0]);
  // A different pointer shows that an empty message counts as a successful refresh, not as a
  // reason to keep the old tables.
  EXPECT_NE(map_->remote_pings, initial_);
  const RemotePings& pings = *map_->remote_pings;
  EXPECT_EQ(pings.m_bridge_to_bridge.pair_count(), 0u);
  EXPECT_EQ(pings.m_final_to_bridge.pair_count(), 0u);
  EXPECT_EQ(pings.m_datacenter_to_final.pair_count(), 0u);
  EXPECT_EQ(pings.m_ip_group_to_final.pair_count(), 0u);
  EXPECT_FALSE(log_.contains("Cannot decompress"));
}

TEST_F(EmptyRemotePingsTest, DamagedEmptyMessageStaysAnError) {
  // The intact message inflates to nothing as well, so an empty output cannot decide between
  // success and failure: the damage itself must be reported.
  const char* faults[] = {R"({"kind":"truncate"})", R"({"kind":"bad_gzip"})"};
  int64_t now = kRemotePingsRefreshIntervalNs;
  for (const char* base : faults) {
    SCOPED_TRACE(base);
    log_.clear();
    std::string fault(base);
    fault.insert(fault.size() - 1, std::string(R"(,"path":")") + kRemotePingsPath + "\"");
    testbed_->add_fault(fault);
    refresh(now);
    // As the failed attempt was stamped, the second fault needs a time one interval later to be
    // reached at all.
    now += kRemotePingsRefreshIntervalNs;
    ASSERT_TRUE(run_until(*context_, [&] {
      return log_.contains("E [WebService] Cannot decompress remote pings: ");
    }));
    EXPECT_EQ(map_->remote_pings, initial_);
    EXPECT_TRUE(received_.empty());
  }
}

}  // namespace
