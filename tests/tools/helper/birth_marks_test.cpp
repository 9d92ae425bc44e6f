// The socket program that marks a routed game's sockets at their birth, loaded for real: only
// the served user's sockets, only in the helper's network namespace, only for the games' names
// (whatever their case), and nothing once the program's object is gone. Needs root; elsewhere it
// skips and says why.
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/netns_gtest.h"
#include "tools/helper/birth_marks.h"
#include "tools/helper/cgroup_tree.h"

namespace {

using velquor_helper::BirthMarks;

constexpr std::uint32_t kMark = 0x56530000u | 0x1234u;
constexpr uid_t kServed = 61999;

// The mark a new UDP socket gets, made by a process of `uid` whose thread is named `name` (in
// the calling thread's network namespace); -1 when the child could not tell.
int mark_at_birth(uid_t uid, const std::string& name) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0) ::_exit(1);
    ::prctl(PR_SET_NAME, name.c_str());
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int mark = -1;
    socklen_t length = sizeof(mark);
    ::getsockopt(fd, SOL_SOCKET, SO_MARK, &mark, &length);
    (void)!::write(pipe_fds[1], &mark, sizeof(mark));
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  int mark = -1;
  if (::read(pipe_fds[0], &mark, sizeof(mark)) != sizeof(mark)) mark = -1;
  ::close(pipe_fds[0]);
  ::waitpid(child, nullptr, 0);
  return mark;
}

std::string cgroup_top() {
  std::ifstream in("/proc/self/mountinfo");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto mount = velquor_helper::find_cgroup2_mount(text);
  return mount ? mount->mount_point : std::string();
}

TEST(BirthMarks, OnlyTheServedUsersGameSocketsInTheHelpersNamespaceAreMarkedAtBirth) {
  VQ_NEED_NETWORK_NAMESPACES();
  const std::string top = cgroup_top();
  if (top.empty()) GTEST_SKIP() << "no cgroup v2 tree is mounted";
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  std::unique_ptr<BirthMarks> marks;
  ns->run([&] { marks = BirthMarks::attach(top, kServed, kMark, error); });
  ASSERT_TRUE(marks) << error;
  ASSERT_TRUE(marks->set_names({"RelayArena.exe", "AVeryLongGameName-Win64.exe"}, error)) << error;

  struct Case {
    const char* what;
    uid_t uid;
    const char* name;
    bool inside;
    bool marked;
  };
  const Case cases[] = {
      {"the game", kServed, "relayarena.exe", true, true},
      {"the game in other case", kServed, "RELAYARENA.EXE", true, true},
      {"a long name as the kernel cuts it", kServed, "AVeryLongGameName-Win64.exe", true, true},
      {"another program of the user", kServed, "socat", true, false},
      {"a name the game's starts with", kServed, "relayarena", true, false},
      {"another user's program of that name", kServed + 1, "relayarena.exe", true, false},
      {"the game outside the helper's namespace", kServed, "relayarena.exe", false, false},
  };
  for (const Case& c : cases) {
    int mark = -1;
    if (c.inside) {
      ns->run([&] { mark = mark_at_birth(c.uid, c.name); });
    } else {
      mark = mark_at_birth(c.uid, c.name);
    }
    EXPECT_EQ(mark, c.marked ? static_cast<int>(kMark) : 0) << c.what;
  }

  ASSERT_TRUE(marks->set_names({"other.exe"}, error)) << error;
  int mark = -1;
  ns->run([&] { mark = mark_at_birth(kServed, "relayarena.exe"); });
  EXPECT_EQ(mark, 0) << "a name taken away";
  marks.reset();
  ns->run([&] { mark = mark_at_birth(kServed, "other.exe"); });
  EXPECT_EQ(mark, 0) << "once the program is gone";
}

// The whole uid is compared: one of 2^31 or more, as a domain account may have, and none of
// the uids whose low bits or sign alone are the same.
TEST(BirthMarks, AUidOfTwoToTheThirtyFirstOrMoreIsMarked) {
  VQ_NEED_NETWORK_NAMESPACES();
  const std::string top = cgroup_top();
  if (top.empty()) GTEST_SKIP() << "no cgroup v2 tree is mounted";
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  for (const uid_t served : {uid_t{0x80000000u + kServed}, uid_t{0xfffffffeu}}) {
    std::unique_ptr<BirthMarks> marks;
    ns->run([&] { marks = BirthMarks::attach(top, served, kMark, error); });
    ASSERT_TRUE(marks) << error;
    ASSERT_TRUE(marks->set_names({"relayarena.exe"}, error)) << error;
    const struct Case {
      uid_t uid;
      bool marked;
    } cases[] = {{served, true}, {served & 0x7fffffffu, false}, {served & 0xffffu, false}};
    for (const Case& c : cases) {
      int mark = -1;
      ns->run([&] { mark = mark_at_birth(c.uid, "relayarena.exe"); });
      EXPECT_EQ(mark, c.marked ? static_cast<int>(kMark) : 0)
          << "uid " << c.uid << " served " << served;
    }
  }
}

}  // namespace
