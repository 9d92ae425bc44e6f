#include "client/common/window_waits.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "client/common/job_waits.h"
#include "tests/client/support/log_capture.h"

namespace {

// A call site of the program's (not a test's, which the allowed list lets through).
constexpr WaitSite kCore{"/build/tree/client/app/client_core.cpp", 426, "onLoggedIn"};
constexpr WaitSite kOther{"/build/tree/client/dns/domain_name_server.cpp", 75, "DomainNameServer"};

class WindowWaitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_waits::set_finding_handler(
        [this](const window_waits::Finding& finding) { found.push_back(finding.text()); });
  }
  void TearDown() override {
    window_waits::set_finding_handler({});
    window_waits::disarm();
  }
  std::vector<std::string> found;
};

TEST_F(WindowWaitsTest, AWaitOnTheWindowsThreadIsNamedWithItsCallSite) {
  window_waits::check_wait("DnsCache::flush", kCore);
  EXPECT_TRUE(found.empty()) << "disarmed, nothing is checked";

  window_waits::arm();
  window_waits::check_wait("DnsCache::flush", kCore);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front(),
            "DnsCache::flush from client/app/client_core.cpp:426 (onLoggedIn) waits on the "
            "window's thread");

  // Another thread waits as it likes.
  std::thread([] { window_waits::check_wait("DnsCache::flush", kCore); }).join();
  EXPECT_EQ(found.size(), 1u);
}

TEST_F(WindowWaitsTest, TheAllowedListLetsItsCallsThroughFromTheirPlacesOnly) {
  window_waits::arm();
  window_waits::check_wait("netlink request", kCore);
  EXPECT_TRUE(found.empty()) << "the kernel's netlink answers are allowed anywhere";
  EXPECT_FALSE(window_waits::allowed_because("netlink request", kCore).empty());

  // A child process is allowed where its wait is bounded, not elsewhere.
  const WaitSite pkexec{"/x/client/platform/linux/helper_link.cpp", 230, "~HelperLink"};
  window_waits::check_wait("child process", pkexec);
  EXPECT_TRUE(found.empty());
  window_waits::check_wait("child process", kCore);
  EXPECT_EQ(found.size(), 1u);

  // An entry that names its function allows that function only.
  const WaitSite logout{"/x/client/app/client_core.cpp", 1201, "logout"};
  const WaitSite other{"/x/client/app/client_core.cpp", 1300, "stopAndLogout"};
  window_waits::check_wait("QFuture::waitForFinished", logout);
  EXPECT_EQ(found.size(), 1u);
  window_waits::check_wait("QFuture::waitForFinished", other);
  EXPECT_EQ(found.size(), 2u);

  // A test's own look at the program passes; a path merely containing "tests/" does not.
  window_waits::check_wait("ClientBase::ask", {"/w/tests/client/app/core_fixture.h", 9, "f"});
  EXPECT_EQ(found.size(), 2u);
  window_waits::check_wait("ClientBase::ask", {"/w/client/tests/x.cpp", 9, "f"});
  EXPECT_EQ(found.size(), 3u);
}

TEST_F(WindowWaitsTest, TheWaitsInsideACheckedCallAreItsOwn) {
  window_waits::arm();
  {
    const window_waits::CheckedWait outer("DnsCache::flush", kCore);
    window_waits::check_wait("bus call", kOther);
    window_waits::check_wait("bus call", kOther);
  }
  ASSERT_EQ(found.size(), 1u) << "the bus calls of the flush are the flush's wait";
  EXPECT_NE(found.front().find("DnsCache::flush"), std::string::npos);
  window_waits::check_wait("bus call", kOther);
  EXPECT_EQ(found.size(), 2u) << "after the flush, a bus call is a wait of its own";
}

TEST_F(WindowWaitsTest, WithoutAHandlerTheLogNamesEachCallSiteOnce) {
  window_waits::set_finding_handler({});
  ScopedCapturedLog log;
  window_waits::arm();
  // Sites of their own: the log remembers each site for the program's run.
  const WaitSite first{"/x/client/tweaks/once_test_site.cpp", 11, "first"};
  const WaitSite second{"/x/client/tweaks/once_test_site.cpp", 12, "second"};
  for (int i = 0; i < 3; ++i) {
    window_waits::check_wait("CommandRunner::run", first);
    window_waits::check_wait("CommandRunner::run", second);
  }
  EXPECT_EQ(log.writer->count(LogLevel::Error,
                              "[WindowWaits] CommandRunner::run from "
                              "client/tweaks/once_test_site.cpp:11 (first) waits on the window's "
                              "thread"),
            1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "once_test_site.cpp:12 (second)"), 1u);
}

}  // namespace

// A pool's wait for its jobs is a wait on the window's thread only while a job is under way.
TEST_F(WindowWaitsTest, APoolWithAJobUnderWayIsAWaitAndAnIdleOneIsNot) {
  window_waits::arm();
  QThreadPool pool;
  wait_for_pool(pool, kCore);
  EXPECT_TRUE(found.empty()) << "a pool with nothing to do waits for nothing";

  std::atomic<bool> go{false};
  std::atomic<bool> running{false};
  pool.start([&] {
    running = true;
    while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  while (!running) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    go = true;
  });
  wait_for_pool(pool, kCore);
  release.join();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front(),
            "QThreadPool::waitForDone from client/app/client_core.cpp:426 (onLoggedIn) waits on "
            "the window's thread");
  EXPECT_EQ(pool.activeThreadCount(), 0);
}
