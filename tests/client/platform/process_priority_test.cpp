// Process priorities on this system as a normal user meets them: the user lowers their own
// programs (nice value and disk access) alone; raising a routed game above normal and giving a
// lowered program its class back go through velquor-helper, which does it for the user's own
// processes only, above normal only for a process routing selected, and gives the game its
// priority back when the session ends. The helper runs in a network namespace for an
// unprivileged uid and the program is a process of that uid. Needs root (CI runs as root);
// elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_process_priority_classes.h"
#include "tests/support/child_process.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"

namespace {

namespace vh = velquor_helper;
using Classes = ProcessPriorityClasses;

constexpr uid_t kUser = 65534;
constexpr int kIoClassIdle = 3;

pid_t sleeper(uid_t uid) { return velquor_test::waiting_process_of(uid); }
void end(pid_t pid) { velquor_test::end_waiting_process(pid); }

int nice_of(pid_t pid) { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid)); }

class ProcessPriorityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    helper = velquor_test::HelperProcess::start(*ns, error, {}, kUser);
    ASSERT_TRUE(helper) << error;
  }

  // Runs `steps` in a process of the user's (the program), with its own link to the helper
  // (`adjust` may change its options) and its own classes; the number of the step that failed, or
  // 0. The program's session ends with it.
  int as_program(const std::function<int(HelperLink&, LinuxProcessPriorityClasses&)>& steps,
                 const std::function<void(HelperLink::Options&)>& adjust = {}) {
    HelperLink::Options options;
    options.socket_path = helper->socket_path();
    if (adjust) adjust(options);
    const pid_t program = ::fork();
    if (program == 0) {
      // The user's program in the helper's namespace.
      if (::setns(ns->fd(), CLONE_NEWNET) != 0 || ::setgid(kUser) != 0 || ::setuid(kUser) != 0) {
        ::_exit(100);
      }
      auto link = std::make_shared<HelperLink>(options);
      LinuxProcessPriorityClasses classes(link);
      ::_exit(steps(*link, classes));
    }
    int status = 0;
    ::waitpid(program, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};

TEST_F(ProcessPriorityTest, AboveNormalOnlyForARoutedGameAndGivenBackAtTheSessionsEnd) {
  const pid_t game = sleeper(kUser);
  const pid_t other = sleeper(kUser);
  const pid_t stranger = sleeper(::getuid());
  const int found = nice_of(game);
  const int failed = as_program([&](HelperLink& link, LinuxProcessPriorityClasses& classes) {
    int error = 0;
    // Before routing runs, no process is raised: the kernel refuses the user, the helper a
    // process that routing did not select.
    if (classes.set_priority_class(game, Classes::kHigh, &error)) return 1;
    if (error != Classes::kAccessDenied || nice_of(game) != found) return 2;
    HelperLink::Result started = link.call(vh::Command::routing_start);
    for (int fd : started.fds) ::close(fd);
    if (!started.ok()) return 3;
    vh::ProcessBody moved;
    moved.pid = static_cast<std::uint32_t>(game);
    if (!link.call(vh::Command::move_process, vh::bytes_of(moved)).ok()) return 4;
    if (!classes.set_priority_class(game, Classes::kHigh, &error)) return 5;
    if (classes.priority_class(game, &error) != Classes::kHigh) return 6;
    // Another program of the user's is no game: never above normal.
    if (classes.set_priority_class(other, Classes::kAboveNormal, &error)) return 7;
    // Lowered by the user alone, disk access too; its class given back through the helper.
    const int io = LinuxProcessPriorityClasses::io_priority(other);
    if (!classes.set_priority_class(other, Classes::kIdle, &error)) return 8;
    if (nice_of(other) != 19) return 9;
    if (LinuxProcessPriorityClasses::io_priority(other) >> 13 != kIoClassIdle) return 10;
    if (!classes.set_priority_class(other, Classes::kNormal, &error)) return 11;
    if (nice_of(other) != 0 || LinuxProcessPriorityClasses::io_priority(other) != io) return 12;
    // Another user's process is not the user's to change.
    if (classes.set_priority_class(stranger, Classes::kNormal, &error)) return 13;
    if (error != Classes::kAccessDenied) return 14;
    return 0;
  });
  EXPECT_EQ(failed, 0);
  // The program has gone: the game has its own priority again.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (nice_of(game) != found && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(nice_of(game), found);
  for (pid_t pid : {game, other, stranger}) end(pid);
}

TEST_F(ProcessPriorityTest, TheHelperTakesOnlyItsRange) {
  const pid_t game = sleeper(kUser);
  const int failed = as_program([&](HelperLink& link, LinuxProcessPriorityClasses&) {
    if (!link.connect().empty()) return 1;
    if ((link.helper_features() & vh::kFeaturePriority) == 0) return 2;
    HelperLink::Result started = link.call(vh::Command::routing_start);
    for (int fd : started.fds) ::close(fd);
    vh::ProcessBody moved;
    moved.pid = static_cast<std::uint32_t>(game);
    if (!link.call(vh::Command::move_process, vh::bytes_of(moved)).ok()) return 3;
    // Never realtime, never past the lowest, never the program itself.
    for (const vh::PriorityBody body :
         {vh::PriorityBody{static_cast<std::uint32_t>(game), -11},
          vh::PriorityBody{static_cast<std::uint32_t>(game), 20}, vh::PriorityBody{0, 0}}) {
      if (link.call(vh::Command::set_priority, vh::bytes_of(body)).status !=
          vh::Status::bad_arguments) {
        return 4;
      }
    }
    const vh::PriorityBody self{static_cast<std::uint32_t>(::getpid()), -5};
    if (link.call(vh::Command::set_priority, vh::bytes_of(self)).status != vh::Status::refused) {
      return 5;
    }
    return 0;
  });
  EXPECT_EQ(failed, 0);
  end(game);
}

// Switched off before any game was routed, the minimum priority gives a lowered program its class
// back only through a helper that runs: the pass starts none, so that nobody is asked for a
// password that no one asked for, and the class comes back once one runs.
TEST_F(ProcessPriorityTest, ALoweredProgramGetsItsClassBackOnlyThroughAHelperThatRuns) {
  const std::string folder = "/tmp/vq-priority-" + std::to_string(::getpid());
  ::mkdir(folder.c_str(), 0755);
  // The program's, which its pkexec writes in.
  ASSERT_EQ(::chown(folder.c_str(), kUser, kUser), 0);
  const std::string starts = folder + "/starts";
  const std::string pkexec = folder + "/pkexec";
  {
    std::ofstream script(pkexec);
    script << "#!/bin/sh\necho start >>'" << starts << "'\n"
           << "echo 'Error executing command as another user: No authentication agent found.' >&2\n"
           << "exit 127\n";
  }
  ::chmod(pkexec.c_str(), 0755);
  const pid_t lowered = sleeper(kUser);
  // No helper runs yet; it comes when the program asks for it.
  helper->kill_hard();
  int ready[2];
  int go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  std::string error;
  std::unique_ptr<velquor_test::HelperProcess> restarted;
  std::thread restarting([&] {
    char byte = 0;
    if (::read(ready[0], &byte, 1) == 1) {
      restarted = velquor_test::HelperProcess::restart(*ns, *helper, error, kUser);
    }
    [[maybe_unused]] const ssize_t n = ::write(go[1], "g", 1);
  });
  const int failed = as_program(
      [&](HelperLink&, LinuxProcessPriorityClasses& classes) {
        int error = 0;
        if (!classes.set_priority_class(lowered, Classes::kIdle, &error)) return 1;
        if (classes.set_priority_class(lowered, Classes::kNormal, &error)) return 2;
        if (error != Classes::kNotNow) return 3;
        if (nice_of(lowered) != 19) return 4;
        if (std::ifstream(starts).good()) return 5;
        char byte = 0;
        if (::write(ready[1], "r", 1) != 1 || ::read(go[0], &byte, 1) != 1) return 6;
        if (!classes.set_priority_class(lowered, Classes::kNormal, &error)) return 7;
        if (nice_of(lowered) != 0) return 8;
        return 0;
      },
      [&](HelperLink::Options& options) {
        // Any program the user may run: the stand-in never starts it.
        options.helper_program = "/bin/true";
        options.pkexec_program = pkexec;
      });
  // A program that failed before its signal: the restart is not waited for.
  [[maybe_unused]] const ssize_t n = ::write(ready[1], "", 0);
  ::close(ready[1]);
  restarting.join();
  for (int fd : {ready[0], go[0], go[1]}) ::close(fd);
  EXPECT_EQ(failed, 0) << error;
  EXPECT_FALSE(std::ifstream(starts).good()) << "the pass started a helper";
  end(lowered);
  std::filesystem::remove_all(folder);
}

}  // namespace
