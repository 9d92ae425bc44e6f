// velquor-helper as a stranger meets it: a caller of another uid, unknown commands, malformed
// bodies, things it did not make, a second program, a second helper, a session that also hears of
// execs; and what it leaves when its program is killed, or when it is killed itself. Each case runs
// the real helper in a network namespace of its own. Needs root (CI runs as root); elsewhere it
// skips and says why.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/tools/helper/helper_test_client.h"
#include "tools/helper/cgroup_tree.h"
#include "tools/helper/exec_watcher.h"

namespace {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;

constexpr uid_t kStranger = 65534;

std::string cgroup_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cgroup");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("0::", 0) == 0) return line.substr(3);
  }
  return {};
}

// Where the unified control-group tree is mounted here.
std::string cgroup_mount() {
  std::ifstream in("/proc/self/mountinfo");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto mount = find_cgroup2_mount(text);
  return mount ? mount->mount_point : std::string("/sys/fs/cgroup");
}

pid_t sleeper(uid_t uid) { return velquor_test::waiting_process_of(uid); }
void end(pid_t pid) { velquor_test::end_waiting_process(pid); }

class HelperRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    helper = velquor_test::HelperProcess::start(*ns, error);
    ASSERT_TRUE(helper) << error;
  }

  std::string tables() { return helper_test::tables_in(*ns); }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};

// A stopping helper says what it undid, and what it could not undo and why, not that everything
// went: here a folder that someone else made inside its control group keeps that group.
TEST_F(HelperRefusalTest, AStoppingHelperSaysWhatItCouldNotUndo) {
  helper->stop();
  helper_test::HelperLog log;
  std::string error;
  auto second = log.start(*ns, error);
  ASSERT_TRUE(second) << error;
  Client client = helper_test::connect_in(*ns, second->socket_path());
  ASSERT_TRUE(client.connected());
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok);
  for (int fd : started.fds) ::close(fd);
  const pid_t mine = sleeper(::getuid());
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(mine);
  ASSERT_EQ(client.call(Command::move_process, process).status, Status::ok);
  const std::string group = cgroup_of(mine);
  ASSERT_NE(group.find("/velquor-"), std::string::npos);
  const std::string top = cgroup_mount() + group.substr(0, group.find('/', 1));
  const std::string foreign = top + "/someone-elses";
  ASSERT_EQ(::mkdir(foreign.c_str(), 0755), 0) << std::strerror(errno);
  second->stop();
  ::rmdir(foreign.c_str());
  ::rmdir(top.c_str());
  end(mine);
  const std::string text = log.text();
  EXPECT_EQ(text.find("stopping: everything set up is undone"), std::string::npos) << text;
  EXPECT_NE(text.find("stopping: not everything set up is undone: NOT undone: routing: the "
                      "control group " +
                      top + " stays: Device or resource busy"),
            std::string::npos)
      << text;
}

TEST_F(HelperRefusalTest, ACallerOfAnotherUidIsTurnedAway) {
  // The socket made reachable for everyone, so that only the helper's own check stands.
  ::chmod(helper->runtime_folder().c_str(), 0755);
  ::chmod((helper->runtime_folder() + "/velquor").c_str(), 0755);
  ::chmod(helper->socket_path().c_str(), 0777);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A stranger of the helper's own namespace: only the user is wrong.
    if (::setns(ns->fd(), CLONE_NEWNET) != 0 || ::setuid(kStranger) != 0) ::_exit(10);
    Client client(helper->socket_path());
    if (!client.connected()) ::_exit(11);
    const Answer answer = client.call(Command::routing_start);
    // Refused at once, and the connection is over.
    if (answer.status != Status::refused) ::_exit(12);
    if (!client.call(Command::hello, HelloBody{}).closed) ::_exit(13);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(tables().find("velquor_"), std::string::npos);
}

TEST_F(HelperRefusalTest, UnknownCommandsAndMalformedBodiesAreAnsweredAndChangeNothing) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  struct Case {
    const char* name;
    std::vector<std::uint8_t> message;
    Status status;
  };
  ProcessBody process;
  process.pid = 1;
  auto with = [](Command command, std::vector<std::uint8_t> body) {
    return encode(static_cast<std::uint16_t>(command), 7, body);
  };
  const std::vector<std::uint8_t> process_bytes(
      reinterpret_cast<const std::uint8_t*>(&process),
      reinterpret_cast<const std::uint8_t*>(&process) + sizeof(process));
  const Case cases[] = {
      {"unknown command", encode(999, 1, {}), Status::unknown_command},
      {"a reply's command", encode(kReplyBit | 2, 2, {}), Status::unknown_command},
      {"hello without its body", with(Command::hello, {}), Status::bad_arguments},
      {"routing start with a body", with(Command::routing_start, {1, 2, 3}), Status::bad_arguments},
      {"a process body cut short",
       with(Command::move_process,
            std::vector<std::uint8_t>(process_bytes.begin(), process_bytes.end() - 1)),
       Status::bad_arguments},
      {"a rule list that lies about its count", with(Command::set_rules, {5, 0, 0, 0}),
       Status::bad_arguments},
      {"a class of minor 0", with(Command::class_add, std::vector<std::uint8_t>(sizeof(ClassBody))),
       Status::bad_arguments},
      {"drop caches with a body", with(Command::drop_caches, {1}), Status::bad_arguments},
  };
  for (const Case& c : cases) {
    const Answer answer = client.raw(c.message);
    ASSERT_FALSE(answer.closed) << c.name;
    EXPECT_EQ(answer.status, c.status) << c.name;
  }
  // The session goes on.
  EXPECT_EQ(client.call(Command::hello, HelloBody{}).status, Status::ok);
  EXPECT_EQ(tables().find("velquor_"), std::string::npos);
}

TEST_F(HelperRefusalTest, WhatTheHelperDidNotMakeIsNotItsToTouch) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  // Before routing starts, nothing of it can be asked for.
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(::getpid());
  EXPECT_EQ(client.call(Command::release_process, process).status, Status::not_started);
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok);
  for (int fd : started.fds) ::close(fd);
  EXPECT_EQ(client.call(Command::routing_start).status, Status::busy);

  const pid_t stranger = sleeper(kStranger);
  const pid_t mine = sleeper(::getuid());
  struct Case {
    const char* name;
    pid_t pid;
    Status status;
  };
  const Case moves[] = {
      {"another user's process", stranger, Status::refused},
      {"the program itself", ::getpid(), Status::refused},
      {"init", 1, Status::refused},
      {"a process that does not exist", 0x3ffffff, Status::refused},
  };
  for (const Case& c : moves) {
    process.pid = static_cast<std::uint32_t>(c.pid);
    EXPECT_EQ(client.call(Command::move_process, process).status, c.status) << c.name;
  }
  process.pid = static_cast<std::uint32_t>(mine);
  EXPECT_EQ(client.call(Command::release_process, process).status, Status::not_ours);
  EXPECT_EQ(client.call(Command::move_process, process).status, Status::ok);
  EXPECT_NE(cgroup_of(mine).find("/velquor-"), std::string::npos);
  EXPECT_EQ(client.call(Command::release_process, process).status, Status::ok);
  EXPECT_EQ(cgroup_of(mine).find("/velquor-"), std::string::npos);
  end(stranger);
  end(mine);

  // A socket that no process of this user has, and an answer socket in this machine's name.
  SocketBody socket;
  socket.local.address = make_address("10.9.9.9");
  socket.local.port = 4444;
  const auto datagram = encode_send_as(socket.local, socket.local, std::vector<std::uint8_t>(4));
  EXPECT_EQ(client.call(Command::send_as, std::span<const std::uint8_t>(datagram)).status,
            Status::not_ours);
  // An answer in the name of a resolver of this machine reaches only a socket of a selected
  // process: this user's own socket outside the helper's groups gets none.
  int unselected = -1;
  Endpoint unselected_end;
  unselected_end.address = make_address("127.0.0.1");
  ns->run([&] {
    unselected = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(unselected, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(unselected, reinterpret_cast<sockaddr*>(&address), &length);
    unselected_end.port = ntohs(address.sin_port);
  });
  ASSERT_GE(unselected, 0);
  Endpoint resolver;
  resolver.address = make_address("127.0.0.53");
  resolver.port = 53;
  const auto answer = encode_send_as(resolver, unselected_end, std::vector<std::uint8_t>(4));
  EXPECT_EQ(client.call(Command::send_as, std::span<const std::uint8_t>(answer)).status,
            Status::not_ours);
  ::close(unselected);
  for (const char* local : {"127.0.0.1", "0.0.0.0", "224.0.0.1", "::1"}) {
    ReplySocketBody reply;
    reply.bind.address = make_address(local);
    reply.bind.port = 53;
    reply.peer.address = make_address(local[0] == ':' ? "::2" : "10.9.9.9");
    reply.peer.port = 4444;
    EXPECT_EQ(client.call(Command::reply_socket, reply).status, Status::refused) << local;
  }
  // An answer socket only ever answers a live socket of a selected process.
  ReplySocketBody reply;
  reply.bind.address = make_address("192.0.2.7");
  reply.bind.port = 53;
  reply.peer = socket.local;
  EXPECT_EQ(client.call(Command::reply_socket, reply).status, Status::not_ours);

  // Classes: none before shaping starts, and only those it added.
  ClassBody shaping_class;
  shaping_class.minor = 9;
  EXPECT_EQ(client.call(Command::class_delete, shaping_class).status, Status::not_started);
}

// A loopback TCP connection made in the helper's namespace, its client socket made as `uid` (the
// socket's owner, as the kernel's socket diagnostics name it).
struct Connection {
  int client = -1;
  int server = -1;
  TcpConnectionBody ends;
  ~Connection() {
    if (client >= 0) ::close(client);
    if (server >= 0) ::close(server);
  }
};

void connect_as(uid_t uid, Connection& connection) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const uid_t before = ::setfsuid(uid);
  connection.client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ::setfsuid(before);
  ASSERT_EQ(::connect(connection.client, reinterpret_cast<sockaddr*>(&address), sizeof(address)),
            0);
  connection.server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  ::close(listener);
  sockaddr_in local{};
  length = sizeof(local);
  ::getsockname(connection.client, reinterpret_cast<sockaddr*>(&local), &length);
  connection.ends.local.address = make_address("127.0.0.1");
  connection.ends.local.port = ntohs(local.sin_port);
  connection.ends.remote.address = make_address("127.0.0.1");
  connection.ends.remote.port = ntohs(address.sin_port);
}

// The socket's pending error: 0 while it is connected, ECONNABORTED once destroyed.
int pending_error(int fd) {
  int error = 0;
  socklen_t length = sizeof(error);
  ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
  return error;
}

TEST_F(HelperRefusalTest, OnlyTheServedUsersOwnConnectionsAreClosed) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  Answer hello = client.call(Command::hello, HelloBody{});
  ASSERT_EQ(hello.status, Status::ok);
  const auto features = body_as<HelloReply>(hello.payload);
  ASSERT_TRUE(features && (features->features & kFeatureCloseTcp));

  Connection mine, strangers;
  ns->run([&] {
    connect_as(::getuid(), mine);
    connect_as(kStranger, strangers);
  });
  ASSERT_GE(mine.client, 0);
  ASSERT_GE(strangers.client, 0);

  // Another user's connection stays as it is; so does one that does not exist.
  EXPECT_EQ(client.call(Command::close_tcp, strangers.ends).status, Status::not_ours);
  EXPECT_EQ(pending_error(strangers.client), 0);
  TcpConnectionBody nowhere = mine.ends;
  nowhere.remote.port = static_cast<std::uint16_t>(nowhere.remote.port + 1);
  EXPECT_EQ(client.call(Command::close_tcp, nowhere).status, Status::not_ours);
  TcpConnectionBody mixed = mine.ends;
  mixed.remote.address = make_address("::1");
  EXPECT_EQ(client.call(Command::close_tcp, mixed).status, Status::bad_arguments);
  EXPECT_EQ(pending_error(mine.client), 0);

  // The served user's own connection ends: its program sees it aborted.
  EXPECT_EQ(client.call(Command::close_tcp, mine.ends).status, Status::ok);
  EXPECT_EQ(pending_error(mine.client), ECONNABORTED);
  EXPECT_EQ(pending_error(strangers.client), 0);
}

TEST_F(HelperRefusalTest, ASecondProgramAndASecondHelperAreTurnedAway) {
  Client first = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_EQ(first.call(Command::hello, HelloBody{}).status, Status::ok);
  Client second = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(second.connected());
  EXPECT_EQ(second.call(Command::hello, HelloBody{}).status, Status::busy);
  // The first one is served on.
  EXPECT_EQ(first.call(Command::hello, HelloBody{}).status, Status::ok);

  std::string error;
  auto other = ns->spawn({velquor_test::helper_program(), "--uid", std::to_string(::getuid()),
                          "--runtime-dir", helper->runtime_folder()},
                         error);
  ASSERT_TRUE(other) << error;
  EXPECT_EQ(other->wait(), std::optional<int>(1));
  // The refused helper leaves the serving one's socket where it is: its program goes on, and a
  // program that comes later still finds it.
  struct stat socket_info {};
  EXPECT_EQ(::stat(helper->socket_path().c_str(), &socket_info), 0) << "the socket is gone";
  EXPECT_EQ(first.call(Command::hello, HelloBody{}).status, Status::ok);
  Client later = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(later.connected());
  EXPECT_EQ(later.call(Command::hello, HelloBody{}).status, Status::busy);
}

// The helper reads every interface, route, socket and process a request names in its own network
// namespace: a program of another one is turned away as it connects, whatever it asks first, and
// is told why. Nothing it asked for is done.
TEST_F(HelperRefusalTest, AProgramOfAnotherNetworkNamespaceIsTurnedAwayWhateverItAsks) {
  std::string error;
  auto peer = testns::Namespace::create(error);
  auto elsewhere = testns::Namespace::create(error);
  ASSERT_TRUE(peer && elsewhere) << error;
  ASSERT_TRUE(testns::add_uplink(*ns, "vqn0", *peer, "vqn1", "10.8.0.1/24", "10.8.0.2", 100, error))
      << error;
  int uplink = 0;
  ns->run([&] { uplink = static_cast<int>(if_nametoindex("vqn0")); });
  const pid_t game = sleeper(::getuid());
  // The game's priority as it started: the suite itself may run at another one than 0 (nice).
  const int started_at = ::getpriority(PRIO_PROCESS, static_cast<id_t>(game));
  RouteMetricBody metric;
  metric.index = uplink;
  metric.metric = 11;
  PriorityBody priority;
  priority.pid = static_cast<std::uint32_t>(game);
  priority.nice = 5;
  const HelloBody hello;
  struct Case {
    const char* name;
    Command command;
    std::span<const std::uint8_t> body;
  };
  const Case cases[] = {
      {"hello", Command::hello, bytes_of(hello)},
      {"routing start", Command::routing_start, {}},
      {"the uplink's metric", Command::set_route_metric, bytes_of(metric)},
      {"a process's priority", Command::set_priority, bytes_of(priority)},
      {"shaping start", Command::shaping_start, {}},
  };
  // Another namespace of the test's own, and the one the test's process itself is in.
  for (const testns::Namespace* from :
       {elsewhere.get(), static_cast<testns::Namespace*>(nullptr)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (from ? " from another namespace" : " from the test's"));
      Client client = from ? helper_test::connect_in(*from, helper->socket_path())
                           : Client(helper->socket_path());
      ASSERT_TRUE(client.connected());
      const Answer answer = client.call(c.command, c.body);
      EXPECT_EQ(answer.status, Status::refused);
      EXPECT_EQ(answer.detail, static_cast<int>(Refusal::other_network_namespace));
      EXPECT_TRUE(client.call(Command::hello, HelloBody{}).closed);
    }
  }
  EXPECT_EQ(tables().find("velquor_"), std::string::npos) << tables();
  EXPECT_EQ(testns::default_route_metrics(*ns, 4, "vqn0"), std::vector<int>{100});
  EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(game)), started_at);

  // The same request from the helper's own namespace is taken.
  Client mine = helper_test::connect_in(*ns, helper->socket_path());
  EXPECT_EQ(mine.call(Command::hello, HelloBody{}).status, Status::ok);
  EXPECT_EQ(mine.call(Command::set_route_metric, metric).status, Status::ok);
  EXPECT_EQ(testns::default_route_metrics(*ns, 4, "vqn0"), std::vector<int>{11});
  end(game);
}

// A helper serving a program of another namespace hears of the machine's execs from the initial
// one: once routing starts it listens for them beside the program's line, and still answers
// every call.
TEST(HelperExecNoticesTest, ARoutingSessionThatHearsOfExecsAnswersEachCall) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const int events = open_exec_events(error);
  if (events < 0) GTEST_SKIP() << "this system gives no exec events here: " << error;
  ::close(events);
  auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  auto helper = velquor_test::HelperProcess::start_entering(*ns, error);
  ASSERT_TRUE(helper) << error;
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok);
  for (int fd : started.fds) ::close(fd);
  const pid_t stranger = sleeper(kStranger);
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(stranger);
  EXPECT_EQ(client.call(Command::routing_start).status, Status::busy);
  EXPECT_EQ(client.call(Command::move_process, process).status, Status::refused);
  EXPECT_EQ(client.call(Command::hello, HelloBody{}).status, Status::ok);
  end(stranger);
}

class HelperCleanupTest : public HelperRefusalTest {
 protected:
  // A program of this user that starts routing, steers `game`, adds a traffic class and waits.
  std::unique_ptr<testns::Child> program(pid_t game) {
    std::string error;
    auto child =
        ns->spawn({VQ_HELPER_TEST_PROGRAM, helper->socket_path(), std::to_string(game)}, error);
    EXPECT_TRUE(child) << error;
    if (child) EXPECT_EQ(child->read_line(), std::optional<std::string>("ready"));
    return child;
  }
  void SetUp() override {
    HelperRefusalTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    std::string error;
    // Shaping needs an uplink: a default route over a veth wire.
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(peer) << error;
    ASSERT_TRUE(testns::add_veth_pair(*ns, "vqc0", *peer, "vqc1", error) &&
                ns->add_address("vqc0", "10.8.0.1/24", error) &&
                ns->add_default_route("10.8.0.2", error))
        << error;
  }
  std::unique_ptr<testns::Namespace> peer;
};

TEST_F(HelperCleanupTest, AProgramKilledMidSessionLeavesNothingBehind) {
  const pid_t game = sleeper(::getuid());
  const std::string before = cgroup_of(game);
  auto child = program(game);
  ASSERT_TRUE(child);
  const std::string steered = cgroup_of(game);
  ASSERT_NE(steered.find("/velquor-"), std::string::npos);
  EXPECT_NE(tables().find("table inet velquor_"), std::string::npos);
  EXPECT_NE(tables().find("table netdev velquor_shape_"), std::string::npos);

  ::kill(child->pid(), SIGKILL);
  child->wait();
  // The helper sees the connection end and undoes the session, one step after another (the
  // tables go before the game leaves its group): wait for the whole undo, not its first step.
  const auto ifb_left = [&] {
    bool ifb = true;
    ns->run([&] { ifb = if_nametoindex(("vqi" + std::to_string(::getuid())).c_str()) != 0; });
    return ifb;
  };
  const auto group_left = [&] {
    struct stat info {};
    return ::stat((cgroup_mount() + steered).c_str(), &info) == 0;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while ((tables().find("velquor_") != std::string::npos || cgroup_of(game) != before ||
          group_left() || ifb_left()) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(tables().find("velquor_"), std::string::npos) << tables();
  EXPECT_EQ(cgroup_of(game), before);
  EXPECT_FALSE(group_left());
  EXPECT_FALSE(ifb_left());
  end(game);
}

// A killed helper undoes nothing, but the kernel takes its steering with it: the games' flows take
// their direct paths, while what confines the program's transparent sockets stays. The next
// helper takes up the control groups it left (their sockets are steered again) and, at its end,
// sends the game back to the group it came from, not to the top of the tree.
TEST_F(HelperCleanupTest, WhatAKilledHelperLeftTheNextOneTakesUpAndClearsAway) {
  const pid_t game = sleeper(::getuid());
  const std::string origin = "/vq-origin-" + std::to_string(::getpid());
  ASSERT_EQ(::mkdir((cgroup_mount() + origin).c_str(), 0755), 0) << std::strerror(errno);
  std::ofstream(cgroup_mount() + origin + "/cgroup.procs") << game;
  ASSERT_EQ(cgroup_of(game), origin);
  auto child = program(game);
  ASSERT_TRUE(child);
  const std::string steered = cgroup_of(game);
  ASSERT_NE(steered.find("/velquor-"), std::string::npos);
  helper->kill_hard();
  child.reset();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (tables().find("velquor_route_") != std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(tables().find("table inet velquor_route_"), std::string::npos) << tables();
  EXPECT_NE(tables().find("table inet velquor_" + std::to_string(::getuid())), std::string::npos)
      << tables();
  EXPECT_EQ(cgroup_of(game), steered);

  std::string error;
  helper = velquor_test::HelperProcess::start(*ns, error);
  ASSERT_TRUE(helper) << error;
  auto again = program(game);
  ASSERT_TRUE(again);
  EXPECT_EQ(cgroup_of(game), steered) << "the group left was not taken up";
  again.reset();
  EXPECT_TRUE(helper->stop().has_value());
  EXPECT_EQ(tables().find("velquor_"), std::string::npos) << tables();
  struct stat info {};
  EXPECT_NE(::stat((cgroup_mount() + steered).c_str(), &info), 0);
  EXPECT_EQ(cgroup_of(game), origin);
  end(game);
  ::rmdir((cgroup_mount() + origin).c_str());
}

}  // namespace
