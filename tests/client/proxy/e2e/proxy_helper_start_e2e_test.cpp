// Routing started where velquor-helper must be started first, through the program's core as the
// program composes it (logged in to velquor-testbed, this system's flow-filter driver): polkit's
// pkexec is a stand-in that "asks for the password" until the test answers, and then runs the real
// helper as pkexec runs it (an emptied environment with PKEXEC_UID). While the system asks, the
// window's thread goes on serving its events (a timer of its own ticks) and the core says what is
// asked for and where; routing starts once the password is given. A question that is refused or
// outwaited ends the start with its cause. The helper's case needs root and a network namespace
// (the helper's table and route stay in there); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QObject>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "client/app/client_core.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/platform.h"
#include "client/proxy/proxy.h"
#include "tests/client/proxy/e2e/program_core.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

namespace {

using namespace proxy_test;
namespace fs = std::filesystem;

class HelperStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work = fs::temp_directory_path() / ("vq-core-helper-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "runtime");
    ::chmod(work.c_str(), 0700);
    ::chmod((work / "runtime").c_str(), 0700);
  }
  void TearDown() override {
    core.reset();
    if (original >= 0) {
      ::setns(original, CLONE_NEWNET);
      ::close(original);
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
  }

  // pkexec's stand-in: it says that it asks (writing its process id, and counting its starts),
  // runs `answered` (sh) once the answer file is there.
  std::string pkexec(const std::string& answered) {
    const fs::path path = work / "pkexec";
    std::ofstream(path) << "#!/bin/sh\necho start >>'" << (work / "starts").string()
                        << "'\necho $$ >'" << asking().string() << "'\nwhile [ ! -e '"
                        << answer().string() << "' ]; do sleep 0.05; done\n"
                        << answered;
    ::chmod(path.c_str(), 0755);
    return path.string();
  }
  fs::path asking() const { return work / "asking"; }
  fs::path answer() const { return work / "answer"; }

  void make_core(const std::string& answered, std::chrono::milliseconds wait,
                 velquor_test::TestbedProcess::Options testbed = {}) {
    HelperLink::Options link;
    link.runtime_folder = (work / "runtime").string();
    link.socket_path = (work / "runtime/velquor/helper.socket").string();
    link.helper_program = velquor_test::helper_program();
    link.pkexec_program = pkexec(answered);
    link.start_wait = wait;
    link.prompt_after = std::chrono::milliseconds(0);
    core = std::make_unique<ProgramCore>(testbed, [&](Platform& platform) {
      platform.flow_divert = std::make_shared<LinuxFlowDivert>(std::make_shared<HelperLink>(link));
      platform.socket_tables = std::make_shared<LinuxSocketTables>();
    });
    ASSERT_EQ(core->log_in(), "");
    // The data set's own complaints of the login are not this case's.
    core->dismiss_dialogs();
  }

  int starts() const {
    std::ifstream in(work / "starts");
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  // The process id of the stand-in that asks now, once it has written it; 0 before.
  pid_t asker() const {
    std::ifstream in(asking());
    pid_t pid = 0;
    return in >> pid ? pid : 0;
  }
  // The stand-in that asked has ended, and its question with it.
  bool question_ended(pid_t pid) const {
    return pid > 0 && core->settle([&] { return ::kill(pid, 0) != 0 && errno == ESRCH; });
  }

  bool told(const std::vector<std::string>& said, const std::string& part) const {
    for (const std::string& one : said) {
      if (one.find(part) != std::string::npos) return true;
    }
    return false;
  }

  fs::path work;
  int original = -1;
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<ProgramCore> core;
};

TEST_F(HelperStartTest, TheWindowsThreadGoesOnWhileThePasswordIsAskedAndRoutingStartsOnTheAnswer) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  // The program's thread, and the helper its start makes, live in the namespace for the case.
  original = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::setns(ns->fd(), CLONE_NEWNET), 0);
  velquor_test::TestbedProcess::Options testbed;
  testbed.netns_fd = ns->fd();
  make_core("exec env -i PKEXEC_UID=" + std::to_string(::getuid()) + " \"$@\"\n",
            std::chrono::seconds(120), testbed);
  if (HasFatalFailure()) return;

  // A timer of the window's thread; the password is given once it has ticked while the system
  // asked and the core said so (a thread that waits for the start never serves it: the answer
  // then comes after a hang guard, for the case to end).
  std::atomic<int> ticks{0};
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  std::atomic<bool> noticed{false};
  QObject::connect(&core->core(), &ClientCore::proxyStartWaitingChanged,
                   [&](const QString& what) { noticed = noticed || !what.isEmpty(); });
  std::atomic<int> ticks_while_asked{-1};
  std::atomic<bool> answered{false};
  std::thread answering([&] {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(fs::exists(asking()) && noticed) && std::chrono::steady_clock::now() < guard) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const int before = ticks.load();
    while (ticks.load() < before + 5 && std::chrono::steady_clock::now() < guard) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ticks_while_asked = ticks.load() - before;
    std::ofstream(answer()) << "yes";
    answered = true;
  });
  timer.start();
  EXPECT_TRUE(core->core().startProxy());
  // The core says, while the system asks, what it asks for and where.
  QString waiting;
  EXPECT_TRUE(core->settle([&] {
    waiting = core->core().proxyStartWaiting();
    return !waiting.isEmpty() || answered;
  }));
  EXPECT_TRUE(waiting.contains(QStringLiteral("asks for an administrator's password")))
      << waiting.toStdString();
  EXPECT_TRUE(waiting.contains(QStringLiteral("password window"))) << waiting.toStdString();
  // Answered: routing starts, and the notice goes.
  EXPECT_TRUE(core->settle([&] { return core->local_server() != nullptr; }));
  answering.join();
  EXPECT_GE(ticks_while_asked.load(), 5) << "the window's thread waited for the start";
  EXPECT_NE(core->core().proxy(), nullptr);
  EXPECT_TRUE(core->core().proxyStartWaiting().isEmpty());
  EXPECT_TRUE(told(core->notifications(), "Password needed | The system asks"));
  EXPECT_TRUE(core->dialogs().empty()) << core->dialogs().front();
}

TEST_F(HelperStartTest, AQuestionRefusedOrOutwaitedEndsTheStartWithItsCause) {
  struct Case {
    const char* name;
    // What the stand-in does once "answered"; without an answer it asks on.
    std::string answered;
    bool answer;
    std::chrono::milliseconds wait;
    const char* cause;
  };
  const Case cases[] = {
      {"refused",
       "echo 'Error executing command as another user: Request dismissed' >&2\nexit 126\n", true,
       std::chrono::seconds(120), "The authorisation for the helper was refused"},
      {"outwaited", "exit 1\n", false, std::chrono::milliseconds(500),
       "the system still waits for the administrator's password"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove(asking(), ignored);
    fs::remove(answer(), ignored);
    core.reset();
    make_core(c.answered, c.wait);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(core->core().startProxy());
    ASSERT_TRUE(core->settle([&] { return !core->core().proxyStartWaiting().isEmpty(); }));
    if (c.answer) std::ofstream(answer()) << "no";
    ASSERT_TRUE(core->settle([&] { return !core->dialogs().empty(); }));
    EXPECT_TRUE(told(core->dialogs(), "Proxy error | Games cannot be routed: "));
    EXPECT_TRUE(told(core->dialogs(), c.cause)) << core->dialogs().front();
    EXPECT_EQ(core->core().proxy(), nullptr);
    EXPECT_TRUE(core->core().proxyStartWaiting().isEmpty());
    EXPECT_EQ(core->local_server(), nullptr);
  }
}

// While the system asks for the password, routing's start can be called off: the question ends
// with its pkexec, nothing starts and nothing is said to have failed; a start asked for later
// asks at once. The old ways out, the switch's stop and a logout, end the question too.
TEST_F(HelperStartTest, AStartCalledOffWhileThePasswordIsAskedEndsTheQuestionAndStartsNothing) {
  struct Case {
    const char* name;
    std::function<void(ClientCore&)> call_off;
  };
  const Case cases[] = {
      {"called off", [](ClientCore& c) { c.cancelProxyStart(); }},
      {"switched off", [](ClientCore& c) { c.stopProxy(true); }},
      {"logged out", [](ClientCore& c) { c.requestLogout(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove(asking(), ignored);
    fs::remove(work / "starts", ignored);
    core.reset();
    make_core("exit 1\n", std::chrono::seconds(120));
    if (HasFatalFailure()) return;
    std::vector<bool> starting;
    QObject::connect(&core->core(), &ClientCore::proxyStartingChanged,
                     [&](bool now) { starting.push_back(now); });
    ASSERT_TRUE(core->core().startProxy());
    EXPECT_TRUE(core->core().proxyStarting());
    ASSERT_TRUE(
        core->settle([&] { return !core->core().proxyStartWaiting().isEmpty() && asker() > 0; }));
    const pid_t first = asker();

    c.call_off(core->core());
    EXPECT_FALSE(core->core().proxyStarting());
    EXPECT_TRUE(core->core().proxyStartWaiting().isEmpty());
    EXPECT_TRUE(question_ended(first)) << "pkexec still asks";
    EXPECT_EQ(starting, (std::vector<bool>{true, false}));
    // Its late answer starts nothing and says nothing.
    QTest::qWait(300);
    EXPECT_EQ(core->core().proxy(), nullptr);
    EXPECT_TRUE(core->dialogs().empty()) << core->dialogs().front();
    if (std::string(c.name) == "logged out") continue;
    // Asked again: the system asks again, at once.
    fs::remove(asking(), ignored);
    ASSERT_TRUE(core->core().startProxy());
    ASSERT_TRUE(core->settle([&] { return asker() > 0; }));
    EXPECT_EQ(starts(), 2);
    const pid_t second = asker();
    core->core().cancelProxyStart();
    EXPECT_TRUE(question_ended(second));
  }
}

}  // namespace
