// velquor-helper and the numbers of processes: a number the kernel gave again, after the process
// the helper moved has ended, names another user's or root's process, which the helper must not
// move, whether the program releases the number, routing stops, the session ends or the next
// helper gives back what a killed one recorded; a move whose process ends, and whose number is
// taken again, while the helper is at it moves nothing. And at the end of routing a process in
// the helper's groups that is not entirely the user's (a setuid program) goes nowhere the user has
// a say over. The helper runs in a fresh pid namespace, where the test says which number each new
// process takes, so that the reuse is certain; the control groups are the machine's own (the
// test's are made at the top of the tree and removed). Needs root (CI runs as root); elsewhere it
// skips and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/tools/helper/helper_test_client.h"
#include "tools/helper/cgroup_tree.h"

// Named, as the test files of one program are compiled together.
namespace pid_reuse_test {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;

bool wait_until(const std::function<bool()>& done, int limit_ms = 10000) {
  for (int waited = 0; waited < limit_ms; waited += 5) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

class HelperPidReuseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::ifstream in("/proc/self/mountinfo");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto mount = find_cgroup2_mount(text);
    if (!mount || mount->root != "/" || mount->mount_point.rfind("/sys/fs/cgroup", 0) != 0) {
      GTEST_SKIP() << "no cgroup v2 tree whose top this test sees at /sys/fs/cgroup";
    }
    mount_point = mount->mount_point;
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    uid = 63000 + static_cast<unsigned>(::getpid() % 1000);
    second = uid + 1000;
    // The test's groups: where the games come from, one of root's and one delegated to the
    // user as systemd delegates a user's service, and where the later processes live.
    top = mount_point + "/vq-pid-" + std::to_string(::getpid());
    for (const std::string& folder :
         {top, folder_of("origin"), folder_of("delegated"), folder_of("other")}) {
      ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder << ": " << std::strerror(errno);
    }
    for (const char* file : {"", "/cgroup.procs", "/cgroup.threads", "/cgroup.subtree_control"}) {
      ASSERT_EQ(::chown((folder_of("delegated") + file).c_str(), uid, uid), 0) << file;
    }
    char pattern[] = "/tmp/vq-pid-helper-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern));
    runtime = pattern;
    ASSERT_EQ(::chown(pattern, uid, static_cast<gid_t>(-1)), 0);
    space = ns->spawn({VQ_PID_SPACE, velquor_test::helper_program()}, error);
    ASSERT_TRUE(space) << error;
    const std::optional<std::string> ready = space->read_line();
    ASSERT_TRUE(ready) << "the pid namespace did not start";
    if (*ready != "ready") {
      if (testns::required()) FAIL() << "no pid namespace: " << *ready;
      GTEST_SKIP() << "no pid namespace can be made here: " << *ready;
    }
    start_helper();
  }

  void TearDown() override {
    if (space) {
      if (helper > 0) ask("stop " + std::to_string(helper));
      // Every process of the namespace ends with its first.
      space.reset();
    }
    if (!top.empty()) {
      for (const std::string& folder :
           {folder_of("origin"), folder_of("delegated"), folder_of("other"), top}) {
        wait_until([&] { return ::rmdir(folder.c_str()) == 0 || errno == ENOENT; });
      }
    }
    if (!runtime.empty()) std::filesystem::remove_all(runtime);
  }

  std::string folder_of(const char* name) const { return top + "/" + name; }
  // A folder as /proc names a process's group.
  std::string group(const std::string& folder) const {
    return folder == mount_point ? "/" : folder.substr(mount_point.size());
  }

  std::string ask(const std::string& request) {
    EXPECT_TRUE(space->send_line(request));
    return space->read_line().value_or("no answer to " + request);
  }
  // A process of `user` with the number `number`, in `folder`; 0 when it did not start.
  pid_t spawn(unsigned user, pid_t number, const std::string& folder) {
    const std::string pid =
        ask("spawn " + std::to_string(user) + " " + std::to_string(number) + " " + folder);
    return pid.rfind("error", 0) == 0 ? 0 : std::stoi(pid);
  }
  std::string group_of(pid_t pid) { return ask("cgroup " + std::to_string(pid)); }
  void kill(pid_t pid) { ASSERT_EQ(ask("kill " + std::to_string(pid)), "ok") << pid; }

  std::string socket_path() const { return runtime + "/velquor/helper.socket"; }
  void start_helper() {
    struct stat before {};
    const bool was = ::stat(socket_path().c_str(), &before) == 0;
    const std::string pid = ask("helper " + std::to_string(uid) + " " + runtime);
    ASSERT_EQ(pid.find("error"), std::string::npos) << pid;
    helper = std::stoi(pid);
    ASSERT_TRUE(wait_until([&] {
      struct stat now {};
      return ::stat(socket_path().c_str(), &now) == 0 &&
             (!was || now.st_ino != before.st_ino ||
              now.st_ctim.tv_nsec != before.st_ctim.tv_nsec ||
              now.st_ctim.tv_sec != before.st_ctim.tv_sec);
    })) << "the helper made no socket";
  }
  // The served user's program: its connection, made as that user in the helper's namespace.
  std::unique_ptr<Client> program() {
    std::unique_ptr<Client> client;
    EXPECT_TRUE(ns->run_as(uid, [&] { client = std::make_unique<Client>(socket_path()); }));
    if (!client || !client->connected()) ADD_FAILURE() << "the program cannot reach the helper";
    return client ? std::move(client) : std::make_unique<Client>("");
  }
  // Routing started for `client`: the steered group's folder.
  std::string start_routing(Client& client) {
    Answer started = client.call(Command::routing_start);
    for (int fd : started.fds) ::close(fd);
    EXPECT_EQ(started.status, Status::ok) << started.detail;
    RoutingStartReply reply;
    if (started.payload.size() == sizeof(reply)) {
      std::memcpy(&reply, started.payload.data(), sizeof(reply));
    }
    return reply.cgroup_folder;
  }
  Status call(Client& client, Command command, pid_t pid) {
    ProcessBody body;
    body.pid = static_cast<std::uint32_t>(pid);
    return client.call(command, body).status;
  }

  std::string mount_point;
  std::string top;
  std::string runtime;
  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Child> space;
  pid_t helper = 0;
  unsigned uid = 0;
  unsigned second = 0;
};

TEST_F(HelperPidReuseTest, AReleasedNumberGivenToAnotherUsersProcessLeavesThatProcessWhereItIs) {
  enum class Way { release, routing_stop, session_end, next_helpers_stop };
  const struct Case {
    const char* name;
    Way way;
    bool roots;  // the number's next process is root's (else the second user's)
  } cases[] = {
      {"released by the program, the number now the second user's", Way::release, false},
      {"released by the program, the number now root's", Way::release, true},
      {"given back as routing stops", Way::routing_stop, false},
      {"given back as the program's session ends", Way::session_end, true},
      {"recorded by a killed helper, given back as the next one stops", Way::next_helpers_stop,
       false},
  };
  pid_t number = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    number += 20;
    std::unique_ptr<Client> client = program();
    const std::string steered = start_routing(*client);
    ASSERT_FALSE(steered.empty());
    const pid_t game = spawn(uid, number, folder_of("origin"));
    ASSERT_EQ(game, number);
    ASSERT_EQ(call(*client, Command::move_process, game), Status::ok);
    ASSERT_EQ(group_of(game), group(steered));
    if (c.way == Way::next_helpers_stop) {
      kill(helper);
      client.reset();
      start_helper();
      client = program();
      // Takes up the killed one's groups and their record, the game still in them.
      ASSERT_EQ(start_routing(*client), steered);
    }
    kill(game);
    const pid_t later = spawn(c.roots ? 0 : second, number, folder_of("other"));
    ASSERT_EQ(later, number) << "the number was not given again";

    switch (c.way) {
      case Way::release:
        EXPECT_EQ(call(*client, Command::release_process, number), Status::ok);
        break;
      case Way::routing_stop:
      case Way::next_helpers_stop:
        EXPECT_EQ(client->call(Command::routing_stop).status, Status::ok);
        break;
      case Way::session_end:
        client.reset();
        break;
    }
    if (c.way != Way::release) {
      EXPECT_TRUE(wait_until([&] { return !exists(steered); })) << "the steered group stays";
    }
    EXPECT_EQ(group_of(later), group(folder_of("other")));
    kill(later);
    if (client) client->call(Command::routing_stop);
    client.reset();
    ASSERT_TRUE(wait_until([&] { return !exists(steered); })) << "the steered group stays";
  }
}

// A child a moved game starts is born in the helper's group, with no record of where it came
// from; the program lets it go with its game (a game switched off, also one a killed helper moved
// and the next one took up): it goes where its game came from, before or after its game.
TEST_F(HelperPidReuseTest, AChildBornInTheGroupIsLetGoWhereItsGameCameFrom) {
  const struct Case {
    const char* name;
    bool child_first;
    bool taken_up;
  } cases[] = {
      {"the child let go before its game", true, false},
      {"the child let go after its game", false, false},
      {"both taken up from a killed helper, the child after its game", false, true},
  };
  pid_t number = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    number += 20;
    std::unique_ptr<Client> client = program();
    const std::string steered = start_routing(*client);
    ASSERT_FALSE(steered.empty());
    const pid_t game = spawn(uid, number, folder_of("origin"));
    ASSERT_EQ(game, number);
    ASSERT_EQ(call(*client, Command::move_process, game), Status::ok);
    const std::string child =
        ask("fork " + std::to_string(game) + " " + std::to_string(number + 1) + " -");
    ASSERT_EQ(child, std::to_string(number + 1));
    ASSERT_EQ(group_of(number + 1), group(steered)) << "not born in the group";
    if (c.taken_up) {
      kill(helper);
      client.reset();
      start_helper();
      client = program();
      ASSERT_EQ(start_routing(*client), steered);
    }
    const std::vector<pid_t> order =
        c.child_first ? std::vector<pid_t>{number + 1, game} : std::vector<pid_t>{game, number + 1};
    for (pid_t each : order) {
      EXPECT_EQ(call(*client, Command::release_process, each), Status::ok) << each;
    }
    EXPECT_EQ(group_of(game), group(folder_of("origin")));
    EXPECT_EQ(group_of(number + 1), group(folder_of("origin")));
    kill(number + 1);
    kill(game);
    client->call(Command::routing_stop);
    client.reset();
    ASSERT_TRUE(wait_until([&] { return !exists(steered); })) << "the steered group stays";
  }
}

// The helper is held as it opens the group's member list to write the number in; meanwhile the
// game ends and its number goes to another user's or root's process.
TEST_F(HelperPidReuseTest, AMoveWhoseProcessEndsAndWhoseNumberIsTakenAgainMovesNothing) {
  const struct Case {
    const char* name;
    bool roots;
  } cases[] = {
      {"the number now the second user's", false},
      {"the number now root's", true},
  };
  pid_t number = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    number += 20;
    std::unique_ptr<Client> client = program();
    const std::string steered = start_routing(*client);
    ASSERT_FALSE(steered.empty());
    const pid_t game = spawn(uid, number, folder_of("origin"));
    ASSERT_EQ(game, number);

    const int watch = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
    if (watch < 0) GTEST_SKIP() << "no fanotify here: " << std::strerror(errno);
    if (::fanotify_mark(watch, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD,
                        (steered + "/cgroup.procs").c_str()) != 0) {
      ::close(watch);
      GTEST_SKIP() << "the group's member list cannot be watched: " << std::strerror(errno);
    }
    std::atomic<bool> answered{false};
    Status moved = Status::ok;
    std::thread mover([&] {
      moved = call(*client, Command::move_process, game);
      answered = true;
    });
    // The first opening is held; any later one is let through.
    pollfd ready{watch, POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "the helper never opened the member list";
    fanotify_event_metadata event{};
    ASSERT_EQ(::read(watch, &event, sizeof(event)), static_cast<ssize_t>(sizeof(event)));
    kill(game);
    const pid_t later = spawn(c.roots ? 0 : second, number, folder_of("other"));
    EXPECT_EQ(later, number) << "the number was not given again";
    fanotify_response allow{event.fd, FAN_ALLOW};
    ::write(watch, &allow, sizeof(allow));
    ::close(event.fd);
    std::thread letting([&] {
      while (!answered) {
        pollfd more{watch, POLLIN, 0};
        if (::poll(&more, 1, 20) != 1) continue;
        fanotify_event_metadata next{};
        if (::read(watch, &next, sizeof(next)) != static_cast<ssize_t>(sizeof(next))) continue;
        fanotify_response through{next.fd, FAN_ALLOW};
        ::write(watch, &through, sizeof(through));
        ::close(next.fd);
      }
    });
    mover.join();
    letting.join();
    ::close(watch);

    EXPECT_NE(moved, Status::ok);
    EXPECT_EQ(group_of(later), group(folder_of("other")));
    kill(later);
    EXPECT_EQ(client->call(Command::routing_stop).status, Status::ok);
    client.reset();
    ASSERT_TRUE(wait_until([&] { return !exists(steered); })) << "the steered group stays";
  }
}

// A copy of sleep that runs as root whoever starts it, on a file system that lets it; empty with
// the reason in `why` where none can be made.
std::string setuid_sleep(std::string& folder, std::string& why) {
  char pattern[] = "/tmp/vq-setuid-XXXXXX";
  if (!::mkdtemp(pattern)) {
    why = "no folder for it";
    return {};
  }
  folder = pattern;
  ::chmod(pattern, 0755);
  struct statvfs info {};
  if (::statvfs(pattern, &info) != 0 || (info.f_flag & ST_NOSUID) != 0) {
    why = "/tmp does not honour setuid programs";
    return {};
  }
  const std::string program = folder + "/vq-setuid-sleep";
  std::error_code error;
  std::filesystem::copy_file("/bin/sleep", program, error);
  if (error || ::chown(program.c_str(), 0, 0) != 0 || ::chmod(program.c_str(), 04755) != 0) {
    why = "no copy of /bin/sleep";
    return {};
  }
  return program;
}

TEST_F(HelperPidReuseTest, AtTheEndWhatIsNotTheUsersGoesNowhereTheUserHasASay) {
  std::string folder, why;
  const std::string setuid = setuid_sleep(folder, why);
  struct Remove {
    std::string folder;
    ~Remove() {
      if (!folder.empty()) std::filesystem::remove_all(folder);
    }
  } remove{folder};
  if (setuid.empty()) GTEST_SKIP() << why;

  enum class What { setuid_child, setuid_exec, users_child_of_the_second_game };
  const struct Case {
    const char* name;
    What what;
    const char* from;  // the game's group
    std::string expected;
  } cases[] = {
      {"a setuid program the game started, the game from the user's own group", What::setuid_child,
       "delegated", group(top)},
      {"a setuid program the game started, the game from a group of root's", What::setuid_child,
       "origin", group(folder_of("origin"))},
      {"the game itself once it ran a setuid program, from the user's own group", What::setuid_exec,
       "delegated", group(top)},
      {"the user's own child of the second of two games from different groups",
       What::users_child_of_the_second_game, "delegated", group(folder_of("delegated"))},
  };
  pid_t number = 700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    number += 20;
    std::unique_ptr<Client> client = program();
    const std::string steered = start_routing(*client);
    ASSERT_FALSE(steered.empty());
    // A first game from root's group: where a process of unknown descent went.
    const pid_t first = spawn(uid, number, folder_of("origin"));
    const pid_t game = spawn(uid, number + 1, folder_of(c.from));
    ASSERT_EQ(first, number);
    ASSERT_EQ(game, number + 1);
    ASSERT_EQ(call(*client, Command::move_process, first), Status::ok);
    ASSERT_EQ(call(*client, Command::move_process, game), Status::ok);
    pid_t watched = game;
    const std::string child = std::to_string(number + 2);
    switch (c.what) {
      case What::setuid_child:
        ASSERT_EQ(ask("fork " + std::to_string(game) + " " + child + " " + setuid), child);
        watched = number + 2;
        break;
      case What::setuid_exec:
        ASSERT_EQ(ask("exec " + std::to_string(game) + " " + setuid), std::to_string(game));
        break;
      case What::users_child_of_the_second_game:
        ASSERT_EQ(ask("fork " + std::to_string(game) + " " + child + " -"), child);
        watched = number + 2;
        break;
    }
    ASSERT_EQ(group_of(watched), group(steered));
    EXPECT_EQ(client->call(Command::routing_stop).status, Status::ok);
    EXPECT_TRUE(wait_until([&] { return !exists(steered); })) << "the steered group stays";
    EXPECT_EQ(group_of(watched), c.expected);
    EXPECT_EQ(group_of(first), group(folder_of("origin")));
    if (watched != game) kill(watched);
    kill(game);
    kill(first);
    client.reset();
  }
}

}  // namespace pid_reuse_test
