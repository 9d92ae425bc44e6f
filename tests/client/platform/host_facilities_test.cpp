// The facilities of the routing-library host and the client core, on both sides.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <boost/asio/io_context.hpp>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "client/platform/linux/eventfd_stop_events.h"
#include "client/platform/linux/linux_machine_identity.h"
#include "client/platform/linux/linux_system_restart.h"
#include "client/platform/linux/linux_thread_priority.h"
#include "client/platform/linux/proc_process_memory.h"
#include "client/platform/sim/sim_stop_events.h"
#include "tests/client/platform/private_bus.h"

namespace {

// What became of one wait.
struct WaitResult {
  bool completed = false;
  std::error_code error;
};

class StopEventTest : public ::testing::TestWithParam<const char*> {
 protected:
  std::unique_ptr<StopEvents> events() {
    if (std::string(GetParam()) == "eventfd") return std::make_unique<EventFdStopEvents>();
    return std::make_unique<SimStopEvents>();
  }
  std::unique_ptr<StopEvent> wait_on(StopEvents& events, WaitResult& result) {
    std::string reason;
    auto event = events.create(context, &reason);
    EXPECT_TRUE(event) << reason;
    event->async_wait([&result](const std::error_code& error) {
      result.completed = true;
      result.error = error;
    });
    return event;
  }

  boost::asio::io_context context;
};

TEST_P(StopEventTest, ARaisedEventCompletesTheWaitFromAnotherThread) {
  auto factory = events();
  WaitResult result;
  auto event = wait_on(*factory, result);
  std::thread raiser([&] { event->signal(); });
  context.run();  // returns once the wait completed: the pending wait was the only work
  raiser.join();
  EXPECT_TRUE(result.completed);
  EXPECT_FALSE(result.error);
}

TEST_P(StopEventTest, AnEventRaisedBeforeTheWaitStillCompletesIt) {
  auto factory = events();
  std::string reason;
  auto event = factory->create(context, &reason);
  ASSERT_TRUE(event) << reason;
  event->signal();
  event->signal();
  WaitResult result;
  event->async_wait([&](const std::error_code& error) {
    result.completed = true;
    result.error = error;
  });
  context.run();
  EXPECT_TRUE(result.completed);
  EXPECT_FALSE(result.error);
}

TEST_P(StopEventTest, DestroyingTheEventFailsItsWait) {
  auto factory = events();
  WaitResult result;
  auto event = wait_on(*factory, result);
  event.reset();
  context.run();
  EXPECT_TRUE(result.completed);
  EXPECT_TRUE(result.error);
}

INSTANTIATE_TEST_SUITE_P(BothSides, StopEventTest, ::testing::Values("eventfd", "sim"));

TEST(SimStopEventsTest, ARefusalGivesNoEvent) {
  SimStopEvents events;
  events.refuse = true;
  boost::asio::io_context context;
  std::string reason;
  EXPECT_FALSE(events.create(context, &reason));
  EXPECT_FALSE(reason.empty());
}

TEST(LinuxThreadPriorityTest, RaisesTheCallingThreadOrSaysWhyNot) {
  // Run on a thread of its own: the test's main thread keeps its priority.
  bool raised = false;
  std::string error;
  std::thread([&] { raised = LinuxThreadPriority().raise_current_thread(&error); }).join();
  EXPECT_TRUE(raised || !error.empty());
  if (raised) {
    EXPECT_TRUE(error.empty());
  }
}

TEST(ProcProcessMemoryTest, ReadsThisProcesssCounters) {
  const std::optional<ProcessMemoryCounters> counters = ProcProcessMemory().read();
  ASSERT_TRUE(counters);
  EXPECT_GT(counters->working_set, 0u);
  EXPECT_GE(counters->peak_working_set, counters->working_set);
  EXPECT_GT(counters->pagefile_usage, 0u);
  EXPECT_GE(counters->peak_pagefile_usage, counters->pagefile_usage);
  EXPECT_GT(counters->page_fault_count, 0u);
  EXPECT_EQ(counters->quota_paged_pool, 0u);
}

TEST(ProcProcessMemoryTest, ReleasingTheFreeHeapHandsItsPagesBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator stands in for glibc's, whose free heap the release "
                  "hands back";
#endif
  // 48 MiB in blocks below the allocator's mmap threshold, touched, then all freed but the last,
  // which keeps the freed run from the heap's top: only a release inside the heap returns it.
  constexpr std::size_t kBlock = 16 * 1024;
  constexpr std::size_t kBlocks = 48 * 1024 * 1024 / kBlock;
  std::vector<char*> blocks;
  for (std::size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
    ASSERT_NE(blocks.back(), nullptr);
    std::memset(blocks.back(), 0x5a, kBlock);
  }
  for (std::size_t i = 0; i + 1 < kBlocks; ++i) std::free(blocks[i]);
  ProcProcessMemory memory;
  const std::optional<ProcessMemoryCounters> before = memory.read();
  memory.release_free_heap();
  const std::optional<ProcessMemoryCounters> after = memory.read();
  std::free(blocks.back());
  ASSERT_TRUE(before && after);
  EXPECT_GE(before->working_set, after->working_set + 24 * 1024 * 1024)
      << "resident before " << before->working_set << ", after " << after->working_set;
}

TEST(LinuxMachineIdentityTest, ProcessorIdIsSixteenHexDigitsOrEmpty) {
  LinuxMachineIdentity identity;
  const std::string id = identity.processor_id();
#if defined(__x86_64__) || defined(__i386__)
  ASSERT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
#else
  EXPECT_TRUE(id.empty());
#endif
  EXPECT_TRUE(identity.antivirus_product_name().isEmpty());
}

// The distribution's marker of a restart after package updates (/run/reboot-required) is no
// restart the program waits for: with it present, no restart is pending (which would hold the
// packet-capture path back and offer a restart for it). The marker is made on a /run of the test's
// own mount namespace; the machine's stays as it is. Needs root; elsewhere it skips.
TEST(LinuxSystemRestartTest, TheDistributionsRestartMarkerIsNoPendingRestart) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a mount namespace needs root";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(10);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(11);
    if (::mount("tmpfs", "/run", "tmpfs", 0, "size=64k") != 0) ::_exit(12);
    const int marker = ::open("/run/reboot-required", O_CREAT | O_WRONLY, 0644);
    if (marker < 0) ::_exit(13);
    ::close(marker);
    LinuxSystemRestart restart(QStringLiteral("unix:path=/nonexistent/bus"));
    ::_exit(restart.reboot_pending() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the marker reads as a pending restart; 10-13: the "
                                       "namespace or the marker could not be made";
}

// The firewall named at login is the one whose rules run: firewalld while its daemon is on the
// system bus, else ufw where its configuration switches it on.
TEST(LinuxMachineIdentityTest, TheFirewallIsFirewalldWhileItRunsElseAnEnabledUfw) {
  PrivateBus bus;
  const QString address = bus.start();
  if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
  QTemporaryDir etc;
  ASSERT_TRUE(etc.isValid());
  QDir(etc.path()).mkpath("ufw");
  LinuxMachineIdentity identity(address, etc.path());
  EXPECT_EQ(identity.firewall_product_name(), "") << "neither";

  const struct {
    const char* conf;
    const char* name;
  } cases[] = {
      {"# /etc/ufw/ufw.conf\n\nENABLED=yes\nLOGLEVEL=low\n", "ufw"},
      {"ENABLED=\"yes\"\n", "ufw"},
      {"ENABLED=no\n", ""},
      {"#ENABLED=yes\nENABLED=no\n", ""},
      {"ENABLED=yes\nENABLED=no\n", ""},
  };
  for (const auto& c : cases) {
    QFile conf(etc.filePath("ufw/ufw.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(c.conf);
    conf.close();
    EXPECT_EQ(identity.firewall_product_name(), c.name) << c.conf;
  }

  QDBusConnection firewalld = QDBusConnection::connectToBus(address, "firewalld-stand-in");
  ASSERT_TRUE(firewalld.registerService("org.fedoraproject.FirewallD1"));
  EXPECT_EQ(identity.firewall_product_name(), "firewalld");
  firewalld.unregisterService("org.fedoraproject.FirewallD1");
  QDBusConnection::disconnectFromBus("firewalld-stand-in");
  EXPECT_EQ(identity.firewall_product_name(), "") << "its daemon gone, a disabled ufw";
}

// The helper that marks a pending restart is not started here (restarts themselves go to logind:
// logind_restart_test.cpp).
TEST(LinuxSystemRestartTest, TheMarkersStartIsRecordedNeverRun) {
  LinuxSystemRestart restart(QStringLiteral("unix:path=/nonexistent/bus"));
  EXPECT_FALSE(restart.start_reboot_marker(QStringLiteral("/opt/velquor/velquor_reboot_required")));
  EXPECT_EQ(restart.recorded(),
            QStringList{QStringLiteral("start /opt/velquor/velquor_reboot_required")});
}

}  // namespace
