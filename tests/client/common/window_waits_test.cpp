#include "client/common/window_waits.h"

#include <gtest/gtest.h>

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/common/job_waits.h"
#include "tests/client/support/log_capture.h"

namespace {

// A file of the source tree as the compiler names it (absolute, under the build's root).
const char* in_tree(const std::string& path) {
  static std::vector<std::unique_ptr<std::string>> kept;
  kept.push_back(std::make_unique<std::string>(std::string(window_waits::source_root()) + path));
  return kept.back()->c_str();
}

// A call site of the program's (not a test's, which passes as the test's own).
const WaitSite kCore{in_tree("client/app/client_core.cpp"), 426, "onLoggedIn"};
const WaitSite kOther{in_tree("client/dns/domain_name_server.cpp"), 75, "DomainNameServer"};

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

TEST_F(WindowWaitsTest, TheAllowedListLetsItsCallsThroughFromTheirOneFileAndFunctionOnly) {
  window_waits::arm();
  struct Case {
    const char* call;
    WaitSite site;
    bool allowed;
  };
  const Case cases[] = {
      // The kernel's netlink answers, where the routing tables ask for them; not from elsewhere.
      {"netlink request",
       {in_tree("client/platform/linux/rtnetlink_tables.cpp"), 79, "exchange"},
       true},
      {"netlink request", kCore, false},
      {"netlink request",
       {in_tree("client/platform/linux/ip_packet_watcher.cpp"), 3, "exchange"},
       false},
      // A pkexec's end is allowed where it is bounded, not elsewhere.
      {"child process",
       {in_tree("client/platform/linux/helper_link.cpp"), 230, "~HelperLink"},
       true},
      {"child process", kCore, false},
      // The bounded end of the background stops, from the core's end, not from any file.
      {"BackgroundStops::end", {in_tree("client/app/client_core.cpp"), 248, "~ClientCore"}, true},
      {"BackgroundStops::end", {in_tree("client/app/client_core.cpp"), 900, "startProxy"}, false},
      {"BackgroundStops::end",
       {in_tree("client/shell/app_controller.cpp"), 9, "~ClientCore"},
       false},
      {"ClientBase::init", {in_tree("client/app/client_core.cpp"), 323, "start"}, true},
      {"ClientBase::init", {in_tree("client/account/login_controller.cpp"), 3, "start"}, false},
      // An entry that names its function allows that function only.
      {"QFuture::waitForFinished", {in_tree("client/app/client_core.cpp"), 1201, "logout"}, true},
      {"QFuture::waitForFinished",
       {in_tree("client/app/client_core.cpp"), 1300, "stopAndLogout"},
       false},
      // A file of the same name in another folder is another file.
      {"QFuture::waitForFinished",
       {in_tree("client/other/client_core.cpp"), 1201, "logout"},
       false},
      // A test's own look at the program passes; a path merely containing "tests/" does not.
      {"ClientBase::ask", {in_tree("tests/client/app/core_fixture.h"), 9, "f"}, true},
      {"ClientBase::ask", {in_tree("client/tests/x.cpp"), 9, "f"}, false},
      // A checkout whose own path has a folder named tests (a file outside the tree the build
      // names) is no test's: the path is cut at the build's root, not at the first such folder.
      {"ClientBase::ask",
       {"/home/user/tests/velquor/client/app/client_core.cpp", 9, "start"},
       false},
      {"netlink request",
       {"/home/user/tests/velquor/client/platform/linux/rtnetlink_tables.cpp", 79, "exchange"},
       false},
  };
  for (const Case& c : cases) {
    found.clear();
    window_waits::check_wait(c.call, c.site);
    EXPECT_EQ(found.empty(), c.allowed) << c.call << " from " << c.site.text();
    EXPECT_EQ(window_waits::allowed_because(c.call, c.site).empty(), !c.allowed)
        << c.call << " from " << c.site.text();
  }
}

TEST_F(WindowWaitsTest, ASiteIsNamedByItsPathBelowTheBuildsRoot) {
  EXPECT_EQ(kCore.text(), "client/app/client_core.cpp:426 (onLoggedIn)");
  const WaitSite outside{"/home/user/tests/velquor/client/app/client_core.cpp", 9, "start"};
  EXPECT_EQ(outside.text(), "/home/user/tests/velquor/client/app/client_core.cpp:9 (start)");
  // This very file, as the compiler names it.
  EXPECT_EQ(WaitSite::here().text().rfind("tests/client/common/window_waits_test.cpp:", 0), 0u)
      << WaitSite::here().text();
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
  const WaitSite first{in_tree("client/tweaks/once_test_site.cpp"), 11, "first"};
  const WaitSite second{in_tree("client/tweaks/once_test_site.cpp"), 12, "second"};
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

// A wait for a job is a finding by its call: whether the job has ended by then is the machine's
// timing, not the program's. Only a future that was never given a job waits for nothing.
TEST_F(WindowWaitsTest, AWaitForAJobIsAFindingWhetherOrNotTheJobHasEnded) {
  QThreadPool pool;
  QFuture<int> ended = QtConcurrent::run(&pool, [] { return 1; });
  ended.waitForFinished();
  std::promise<int> kept;
  kept.set_value(2);
  std::future<int> ready = kept.get_future();
  QPromise<void> promise;
  QFuture<void> running = promise.future();
  promise.start();
  std::thread finishing;
  struct Case {
    const char* what;
    std::function<void()> wait;
    const char* found;
  };
  const Case cases[] = {
      {"an idle pool", [&] { wait_for_pool(pool, kCore); }, "QThreadPool::waitForDone"},
      {"a pool whose job has ended",
       [&] {
         pool.start([] {});
         pool.waitForDone();
         wait_for_pool(pool, kCore);
       },
       "QThreadPool::waitForDone"},
      {"a future whose job has ended", [&] { wait_for_job(ended, kCore); },
       "QFuture::waitForFinished"},
      {"a future still running",
       [&] {
         finishing = std::thread([&promise] { promise.finish(); });
         wait_for_job(running, kCore);
         finishing.join();
       },
       "QFuture::waitForFinished"},
      {"a standard future that is ready", [&] { EXPECT_EQ(take_job(ready, kCore), 2); },
       "std::future::get"},
      {"a future never given a job", [] { wait_for_job(QFuture<int>(), kCore); }, nullptr},
  };
  window_waits::arm();
  for (const Case& c : cases) {
    found.clear();
    c.wait();
    if (!c.found) {
      EXPECT_TRUE(found.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.what;
    EXPECT_EQ(found.front(), std::string(c.found) +
                                 " from client/app/client_core.cpp:426 (onLoggedIn) waits on the "
                                 "window's thread")
        << c.what;
  }
}
