// What a user's program may take of the whole machine through velquor-helper: the cache drops,
// the compactions, the prefetch service's switches and the routes' order by rate (the test's
// clock); what the helper waits for by time (a write-back that does not end, a systemd tool that
// does not end or leaves a process behind); what it keeps for the program by count (the bypass
// sets, answer sockets, moved and raised processes). Each refusal names its bound. A session runs
// in a network namespace of the test's own, the real helper in one of its own. The namespace cases
// need root (CI runs as root); elsewhere they skip and say why.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/systemctl_stand_in.h"
#include "tests/tools/helper/helper_test_client.h"
#include "tests/tools/helper/two_users_fixture.h"
#include "tools/helper/command_bounds.h"
#include "tools/helper/helper_session.h"
#include "tools/helper/memory_cleanup.h"
#include "tools/helper/prefetch_service.h"

// Named, as the test files of one program are compiled together.
namespace bounds_test {

using namespace velquor_helper;
using namespace std::chrono_literals;

std::filesystem::path fresh_folder(const char* name) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("vq-bounds-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A /proc of the test's own with the two memory controls as plain files.
std::filesystem::path memory_controls(const char* name) {
  const std::filesystem::path root = fresh_folder(name);
  std::filesystem::create_directories(root / "sys/vm");
  std::ofstream(root / "sys/vm/drop_caches").flush();
  std::ofstream(root / "sys/vm/compact_memory").flush();
  return root;
}

std::string first_line(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Ended: no process of that number, or one the kernel has ended and its parent not yet reaped
// (a process the tool started is its init's to reap). The kill takes its moment to land.
bool ended(pid_t pid) {
  for (int i = 0; i < 500; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const auto close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z') {
      return true;
    }
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

pid_t pid_in(const std::filesystem::path& file) {
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(file);
    pid_t pid = 0;
    if (in >> pid && pid > 0) return pid;
    std::this_thread::sleep_for(10ms);
  }
  return 0;
}

// One session in a network namespace of the test's own, its clock and its helper-wide bounds
// the test's: each machine-wide command as often as its rate allows, refused with the bound's
// name after that, taken again once its window has passed, and a program that connects again
// finds the count where it was.
TEST(HelperBounds, TheMachineWideCommandsAreTakenAsOftenAsTheirRateAllows) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  const std::filesystem::path proc = memory_controls("rates");
  velquor_test::SystemctlStandIn systemctl(proc / "tool");
  systemctl.set("absent", false);
  std::chrono::steady_clock::time_point now{};
  CommandBounds bounds([&] { return now; });
  SessionSetup setup;
  setup.uid = ::getuid();
  setup.proc_root = proc.string();
  setup.prefetch.systemctl = systemctl.tool();
  setup.prefetch.state_dir = (proc / "state").string();
  setup.bounds = &bounds;

  struct Case {
    const char* name;
    Command command;
    Bound bound;
    std::vector<std::uint8_t> body;
    // Its answer while the rate allows it.
    Status allowed;
    const char* refusal;
  };
  PrefetchBody stop;
  stop.action = static_cast<std::uint8_t>(PrefetchAction::stop);
  RouteMetricBody metric;
  metric.index = 1;  // the namespace's loopback: no default route, nothing to move
  metric.metric = kFirstOrderMetric;
  const auto bytes = [](auto value) {
    const auto span = bytes_of(value);
    return std::vector<std::uint8_t>(span.begin(), span.end());
  };
  const Case cases[] = {
      {"drop_caches",
       Command::drop_caches,
       Bound::drop_caches,
       {},
       Status::ok,
       "at most 2 drop_caches a minute"},
      {"compact_memory",
       Command::compact_memory,
       Bound::compact_memory,
       {},
       Status::ok,
       "at most 2 compact_memory a minute"},
      // The service is not installed here: the tool still runs for each.
      {"prefetch_service", Command::prefetch_service, Bound::prefetch_commands, bytes(stop),
       Status::unavailable, "at most 30 prefetch_service a minute"},
      {"set_route_metric", Command::set_route_metric, Bound::route_metrics, bytes(metric),
       Status::ok, "at most 64 set_route_metric a minute"},
  };

  ns->run([&] {
    auto session = std::make_unique<HelperSession>(setup, ::getpid());
    std::uint32_t sequence = 0;
    const auto call = [&](const Case& c) {
      const HelperSession::Reply reply =
          session->handle(encode(static_cast<std::uint16_t>(c.command), ++sequence, c.body));
      ReplyStatus status{};
      EXPECT_GE(reply.bytes.size(), sizeof(Header) + sizeof(status));
      if (reply.bytes.size() >= sizeof(Header) + sizeof(status)) {
        std::memcpy(&status, reply.bytes.data() + sizeof(Header), sizeof(status));
      }
      return std::pair{static_cast<Status>(status.status), status.detail};
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const RateLimit limit = rate_limit(c.bound);
      // Every use within the window, the first one step after the start.
      const auto step =
          std::chrono::duration_cast<std::chrono::milliseconds>(limit.window) / (limit.times + 2);
      const auto start = now;
      for (std::size_t i = 0; i < limit.times; ++i) {
        now += step;
        ASSERT_EQ(call(c).first, c.allowed) << "use " << i + 1;
      }
      const std::string calls = systemctl.calls();
      now += step;
      EXPECT_EQ(call(c), std::pair(Status::refused, EAGAIN));
      EXPECT_EQ(session->last_error(), c.refusal);
      // Refused before it reached the system.
      EXPECT_EQ(systemctl.calls(), calls);
      // A program that connects again starts no fresh count.
      session = std::make_unique<HelperSession>(setup, ::getpid());
      now = start + limit.window;
      EXPECT_EQ(call(c).first, Status::refused) << "the first use is not a window old yet";
      now += step;
      EXPECT_EQ(call(c).first, c.allowed) << "the first use is a window old";
    }
  });
  EXPECT_EQ(first_line(proc / "sys/vm/drop_caches"), "1");
  EXPECT_EQ(first_line(proc / "sys/vm/compact_memory"), "1");
  std::filesystem::remove_all(proc);
}

// A system service stopped and started again is every user's: the program's switches of the
// prefetch service change it a few times in ten minutes at most, also across its sessions. A
// switch that finds nothing to change is none.
TEST(HelperBounds, ThePrefetchServiceIsNotFlappedMoreOftenThanItsBound) {
  const std::filesystem::path folder = fresh_folder("flaps");
  velquor_test::SystemctlStandIn systemctl(folder / "tool");
  systemctl.set("enabled", true);
  std::chrono::steady_clock::time_point now{};
  CommandBounds bounds([&] { return now; });
  SessionSetup setup;
  setup.uid = ::getuid();
  setup.prefetch.systemctl = systemctl.tool();
  setup.prefetch.state_dir = (folder / "state").string();
  setup.bounds = &bounds;
  auto session = std::make_unique<HelperSession>(setup, ::getpid());
  std::uint32_t sequence = 0;
  const auto ask = [&](PrefetchAction action) {
    PrefetchBody body;
    body.action = static_cast<std::uint8_t>(action);
    const HelperSession::Reply reply = session->handle(
        encode(static_cast<std::uint16_t>(Command::prefetch_service), ++sequence, bytes_of(body)));
    ReplyStatus status{};
    if (reply.bytes.size() >= sizeof(Header) + sizeof(status)) {
      std::memcpy(&status, reply.bytes.data() + sizeof(Header), sizeof(status));
    }
    return std::pair{static_cast<Status>(status.status), status.detail};
  };
  constexpr auto stop = PrefetchAction::stop;
  constexpr auto back = PrefetchAction::give_back;
  const struct Step {
    const char* name;
    PrefetchAction action;
    int seconds_later;
    Status status;
    int detail;
    const char* state;  // after the step
  } steps[] = {
      {"a first stop", stop, 1, Status::ok, 0, "disabled inactive"},
      {"a stop of what is stopped", stop, 1, Status::ok, 0, "disabled inactive"},
      {"its give-back", back, 1, Status::ok, 0, "enabled active"},
      {"a give-back with nothing to give back", back, 1, Status::not_ours, 0, "enabled active"},
      {"a second stop", stop, 1, Status::ok, 0, "disabled inactive"},
      {"its give-back", back, 1, Status::ok, 0, "enabled active"},
      {"a fifth switch within ten minutes", stop, 1, Status::refused, EAGAIN, "enabled active"},
      {"the fifth once the first is ten minutes old", stop, 600 - 6, Status::ok, 0,
       "disabled inactive"},
  };
  for (const Step& step : steps) {
    now += std::chrono::seconds(step.seconds_later);
    EXPECT_EQ(ask(step.action), std::pair(step.status, step.detail)) << step.name;
    EXPECT_EQ(systemctl.state(), step.state) << step.name;
    if (step.status == Status::refused) {
      EXPECT_EQ(session->last_error(), "at most 4 prefetch_service switches in 10 minutes");
      // A program that connects again starts no fresh count.
      session = std::make_unique<HelperSession>(setup, ::getpid());
      EXPECT_EQ(ask(step.action).first, Status::refused) << step.name;
    }
  }
  EXPECT_EQ(ask(back).first, Status::refused) << "a sixth";
  std::filesystem::remove_all(folder);
}

// The write-back (sync) waits on the disks for as long as they take; a cache drop waits for it a
// bounded while, drops what is clean by then and answers, and a drop asked for meanwhile starts
// no second one.
TEST(HelperBounds, ACacheDropDoesNotWaitForAWriteBackThatDoesNotEnd) {
  struct Disk {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool outwaited = false;
    int syncs = 0;
  };
  const auto disk = std::make_shared<Disk>();
  const auto write_back = std::make_shared<WriteBack>([disk] {
    std::unique_lock lock(disk->mutex);
    // The first write-back hangs until the test lets it go (a stuck disk); a helper that waits
    // for it outwaits the test's patience instead.
    if (++disk->syncs == 1 && !disk->changed.wait_for(lock, 5s, [&] { return disk->released; })) {
      disk->outwaited = true;
    }
  });
  const std::filesystem::path proc = memory_controls("write-back");
  const MemoryCleanup briefly(proc.string(), write_back, 20ms);
  for (const char* attempt : {"the drop that starts it", "a drop while it still runs"}) {
    SCOPED_TRACE(attempt);
    std::filesystem::remove(proc / "sys/vm/drop_caches");
    std::ofstream(proc / "sys/vm/drop_caches").flush();
    int detail = -1;
    bool pending = false;
    EXPECT_EQ(briefly.drop_caches(detail, pending), Status::ok);
    EXPECT_EQ(detail, 0);
    EXPECT_TRUE(pending);
    EXPECT_EQ(first_line(proc / "sys/vm/drop_caches"), "1");
  }
  {
    std::lock_guard lock(disk->mutex);
    EXPECT_EQ(disk->syncs, 1);
    EXPECT_FALSE(disk->outwaited);
    disk->released = true;
  }
  disk->changed.notify_all();
  // Once it has ended, the next drop has a write-back of its own, and waits for it to end.
  // The first drop after it may still find it ending, and waits for that; the one after that has
  // a write-back of its own, and waits for it to end.
  const MemoryCleanup patiently(proc.string(), write_back, 60s);
  int detail = -1;
  bool pending = true;
  EXPECT_EQ(patiently.drop_caches(detail, pending), Status::ok);
  EXPECT_FALSE(pending);
  int syncs = 0;
  {
    std::lock_guard lock(disk->mutex);
    syncs = disk->syncs;
  }
  pending = true;
  EXPECT_EQ(patiently.drop_caches(detail, pending), Status::ok);
  EXPECT_FALSE(pending);
  std::lock_guard lock(disk->mutex);
  EXPECT_EQ(disk->syncs, syncs + 1);
  std::filesystem::remove_all(proc);
}

// systemd's tool under a stand-in that never ends, or that ends and leaves a process of its own
// holding its output: the first is ended with what it started and reaped at the bound, and the
// command answers the bound; the second is answered by its own end.
TEST(HelperBounds, TheServicesToolIsWaitedForABoundedWhile) {
  const std::filesystem::path folder = fresh_folder("tool");
  const std::filesystem::path tool = folder / "systemctl";
  {
    std::ofstream script(tool);
    script << "#!/bin/sh\n"
              "dir=$(dirname \"$0\")\n"
              "echo $$ > \"$dir/tool.$1\"\n"
              "if [ -e \"$dir/hang\" ]; then\n"
              "  sleep 1000 &\n"
              "  echo $! > \"$dir/child.$1\"\n"
              "  wait\n"
              "fi\n"
              "case \"$1\" in\n"
              "is-enabled) echo disabled;;\n"
              "is-active) echo inactive;;\n"
              "esac\n"
              "sleep 1000 &\n"
              "echo $! > \"$dir/left.$1\"\n"
              "exit 0\n";
  }
  ::chmod(tool.c_str(), 0755);
  PrefetchPlaces places;
  places.systemctl = tool.string();
  places.state_dir = (folder / "state").string();
  places.tool_wait = 300ms;

  std::ofstream(folder / "hang").flush();
  int detail = 0;
  std::string error;
  EXPECT_EQ(switch_prefetch_service(places, PrefetchAction::stop, detail, error), Status::busy);
  EXPECT_EQ(detail, ETIMEDOUT);
  EXPECT_EQ(error,
            "at most 0.3 s for systemctl: is-enabled preload.service did not end and was ended");
  const pid_t hung = pid_in(folder / "tool.is-enabled");
  const pid_t started = pid_in(folder / "child.is-enabled");
  ASSERT_GT(hung, 0);
  ASSERT_GT(started, 0);
  // Reaped before the answer: not even a zombie of it is left.
  EXPECT_EQ(::kill(hung, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  EXPECT_TRUE(ended(started));
  // Nothing after the one that did not end ran.
  EXPECT_FALSE(std::filesystem::exists(folder / "tool.is-active"));

  std::filesystem::remove(folder / "hang");
  detail = 0;
  error.clear();
  EXPECT_EQ(switch_prefetch_service(places, PrefetchAction::stop, detail, error), Status::ok)
      << error;
  EXPECT_TRUE(std::filesystem::exists(folder / "tool.is-active"));
  for (const char* verb : {"is-enabled", "is-active"}) {
    const pid_t left = pid_in(folder / (std::string("left.") + verb));
    if (left > 0) ::kill(left, SIGKILL);
  }
  std::filesystem::remove_all(folder);
}

// The real helper in a network namespace, its tool a stand-in that never ends: the program's
// switch is answered at the helper's bound with the bound's name, the tool is gone, and the
// helper serves the next command.
TEST(HelperBoundsOnTheKernel, AToolThatNeverEndsHoldsTheHelperOnlyUntilItsBound) {
  VQ_NEED_NETWORK_NAMESPACES();
  const std::filesystem::path folder = fresh_folder("kernel-tool");
  const std::filesystem::path tool = folder / "systemctl";
  {
    std::ofstream script(tool);
    script << "#!/bin/sh\n"
              "echo $$ > \"$(dirname \"$0\")/tool\"\n"
              "exec sleep 1000\n";
  }
  ::chmod(tool.c_str(), 0755);
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  char log_path[] = "/tmp/vq-bounds-log-XXXXXX";
  const int log_fd = ::mkstemp(log_path);
  ASSERT_GE(log_fd, 0);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(log_fd, STDERR_FILENO);
  auto helper = velquor_test::HelperProcess::start(
      *ns, error, {"--systemctl", tool.string(), "--state-dir", (folder / "state").string()});
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  ASSERT_TRUE(helper) << error;
  helper_test::Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  PrefetchBody stop;
  stop.action = static_cast<std::uint8_t>(PrefetchAction::stop);
  const helper_test::Answer answer = client.call(Command::prefetch_service, stop);
  EXPECT_EQ(answer.status, Status::busy);
  EXPECT_EQ(answer.detail, ETIMEDOUT);
  const pid_t hung = pid_in(folder / "tool");
  ASSERT_GT(hung, 0);
  EXPECT_EQ(::kill(hung, 0), -1) << "the tool is still there, or its zombie";
  EXPECT_EQ(client.call(Command::hello, HelloBody{}).status, Status::ok);
  helper->stop();
  std::ifstream in(log_path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("at most 5 s for systemctl: is-enabled preload.service did not end and "
                      "was ended"),
            std::string::npos)
      << text;
  ::close(log_fd);
  ::unlink(log_path);
  std::filesystem::remove_all(folder);
}

// The real helper in a network namespace, routing started: the bypass sets hold no more than
// their bounds, in the kernel as in the helper, and what is taken away makes room again; asking
// to take away what is not there neither makes room nor takes any.
TEST(HelperBoundsOnTheKernel, TheBypassSetsHoldNoMoreThanTheirBounds) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto ns = testns::Namespace::create(error);
  ASSERT_TRUE(ns) << error;
  auto helper = velquor_test::HelperProcess::start(*ns, error);
  ASSERT_TRUE(helper) << error;
  helper_test::Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  const helper_test::Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok);
  for (int fd : started.fds) ::close(fd);
  const std::string table = "velquor_route_" + std::to_string(::getuid());
  // The elements of one of the table's sets, as the kernel holds them: the times the last port
  // of an element is listed.
  const auto elements = [&](const char* set, const std::string& last) {
    std::string listing, ignored;
    ns->run([&] {
      NftRuleset nft;
      nft.query("list set inet " + table + " " + set, listing, ignored);
    });
    std::size_t count = 0;
    const std::string needle = " . " + last;
    for (std::size_t at = listing.find(needle); at != std::string::npos;
         at = listing.find(needle, at + 1)) {
      ++count;
    }
    return count;
  };
  const auto address = [](std::size_t i, int third) {
    return make_address("10." + std::to_string(third) + "." + std::to_string(i >> 8) + "." +
                        std::to_string(i & 255));
  };

  const std::size_t sockets = count_limit(Bound::quiet_sockets);
  const auto quiet = [&](std::size_t i, bool add) {
    SocketBody body;
    body.add = add ? 1 : 0;
    body.local.address = address(i, 1);
    body.local.port = 5000;
    return client.call(Command::bypass_socket, body);
  };
  for (std::size_t i = 0; i < sockets; ++i) ASSERT_EQ(quiet(i, true).status, Status::ok) << i;
  helper_test::Answer over = quiet(sockets, true);
  EXPECT_EQ(over.status, Status::refused);
  EXPECT_EQ(over.detail, ENOSPC);
  EXPECT_EQ(quiet(0, true).status, Status::ok) << "one that is there already";
  EXPECT_EQ(elements("quiet4", "5000"), sockets);
  EXPECT_EQ(quiet(sockets + 1, false).status, Status::ok) << "one that was never there";
  EXPECT_EQ(quiet(sockets, true).status, Status::refused);
  EXPECT_EQ(quiet(0, false).status, Status::ok);
  EXPECT_EQ(quiet(sockets, true).status, Status::ok);
  EXPECT_EQ(elements("quiet4", "5000"), sockets);

  // Flows of many sockets, and flows that were never there taken away from sockets never named.
  const std::size_t flows = count_limit(Bound::bypassed_flows);
  const auto flow = [&](std::size_t i, bool add) {
    FlowBody body;
    body.add = add ? 1 : 0;
    body.local.address = address(i % 64, 2);
    body.local.port = 5000;
    body.remote.address = address(i, 3);
    body.remote.port = 6000;
    return client.call(Command::bypass_flow, body);
  };
  for (std::size_t i = 0; i < flows; ++i) ASSERT_EQ(flow(i, true).status, Status::ok) << i;
  over = flow(flows, true);
  EXPECT_EQ(over.status, Status::refused);
  EXPECT_EQ(over.detail, ENOSPC);
  EXPECT_EQ(elements("bypass4", "6000"), flows);
  for (std::size_t i = flows; i < flows + 8; ++i) {
    EXPECT_EQ(flow(i, false).status, Status::ok) << "one that was never there";
  }
  EXPECT_EQ(flow(flows, true).status, Status::refused);
  // A socket forgotten takes its flows with it.
  SocketBody forgotten;
  forgotten.add = 0;
  forgotten.local.address = address(0, 2);
  forgotten.local.port = 5000;
  EXPECT_EQ(client.call(Command::forget_socket, forgotten).status, Status::ok);
  EXPECT_EQ(elements("bypass4", "6000"), flows - flows / 64);
  EXPECT_EQ(flow(flows, true).status, Status::ok);
}

// What the helper holds for the program's moved games, beside the kernel's sets: the answer
// sockets of their flows (a descriptor each in the helper) and the records of the processes it
// raised above normal priority. No more than their bounds; a flow that ended and a process that
// ended make room again.
class HelperKeptBoundsTest : public helper_test::TwoUsersNamespace {
 protected:
  void TearDown() override {
    for (pid_t pid : processes) velquor_test::end_waiting_process(pid);
    TwoUsersNamespace::TearDown();
  }
  pid_t waiting_process() {
    pid_t pid = -1;
    ns->run([&] { pid = velquor_test::waiting_process_of(uid); });
    processes.push_back(pid);
    return pid;
  }
  void end(pid_t pid) {
    velquor_test::end_waiting_process(pid);
    std::erase(processes, pid);
  }
  std::vector<pid_t> processes;
};

TEST_F(HelperKeptBoundsTest, TheAnswerSocketsAndTheRaisedProcessesHoldNoMoreThanTheirBounds) {
  helper_test::Client client = program();
  ASSERT_TRUE(client.connected());
  const helper_test::Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  for (int fd : started.fds) ::close(fd);
  const auto move = [&](pid_t pid) {
    ProcessBody process;
    process.pid = static_cast<std::uint32_t>(pid);
    return client.call(Command::move_process, process).status;
  };

  // A game's socket, steered with the process that holds it.
  int game = helper_test::udp_socket(*ns, uid, "0.0.0.0", 41301);
  ASSERT_GE(game, 0);
  pid_t holder = waiting_process();
  ::close(game);
  ASSERT_EQ(move(holder), Status::ok);
  const auto answer_socket = [&](std::size_t i, int port) {
    ReplySocketBody reply;
    reply.bind = helper_test::endpoint(
        "198.18." + std::to_string(i >> 8) + "." + std::to_string(i & 255), 53);
    reply.peer = helper_test::endpoint(helper_test::kLocal4, port);
    helper_test::Answer answer = client.call(Command::reply_socket, reply);
    for (int fd : answer.fds) ::close(fd);
    return std::pair(answer.status, answer.detail);
  };
  const std::size_t sockets = count_limit(Bound::answer_sockets);
  for (std::size_t i = 0; i < sockets; ++i) {
    ASSERT_EQ(answer_socket(i, 41301).first, Status::ok) << i;
  }
  EXPECT_EQ(answer_socket(sockets, 41301), std::pair(Status::refused, ENOSPC));
  // The game's socket ends with its process: its answer sockets go at the helper's next round,
  // and a new game's flow has answer sockets again.
  end(holder);
  game = helper_test::udp_socket(*ns, uid, "0.0.0.0", 41302);
  ASSERT_GE(game, 0);
  holder = waiting_process();
  ::close(game);
  ASSERT_EQ(move(holder), Status::ok);
  Status again = Status::refused;
  for (int i = 0; i < 100 && again == Status::refused; ++i) {
    std::this_thread::sleep_for(50ms);
    again = answer_socket(sockets, 41302).first;
  }
  EXPECT_EQ(again, Status::ok);

  // Moved games raised above normal priority.
  const auto raise = [&](pid_t pid) {
    PriorityBody priority;
    priority.pid = static_cast<std::uint32_t>(pid);
    priority.nice = -1;
    const helper_test::Answer answer = client.call(Command::set_priority, priority);
    return std::pair(answer.status, answer.detail);
  };
  const std::size_t raised = count_limit(Bound::raised_processes);
  std::vector<pid_t> games;
  for (std::size_t i = 0; i <= raised; ++i) {
    games.push_back(waiting_process());
    ASSERT_EQ(move(games.back()), Status::ok) << i;
  }
  for (std::size_t i = 0; i < raised; ++i) ASSERT_EQ(raise(games[i]).first, Status::ok) << i;
  EXPECT_EQ(raise(games[raised]), std::pair(Status::refused, ENOSPC));
  EXPECT_EQ(raise(games[0]).first, Status::ok) << "one raised already";
  end(games[0]);
  EXPECT_EQ(raise(games[raised]).first, Status::ok) << "once a raised one has ended";
}

// The records of the moved processes stop at their bound; those of processes that have ended
// make room, and a process moved already moves again (to another group) whatever the count.
TEST_F(HelperKeptBoundsTest, TheMovedProcessesHoldNoMoreThanTheirBound) {
  helper_test::Client client = program();
  ASSERT_TRUE(client.connected());
  const helper_test::Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  for (int fd : started.fds) ::close(fd);
  const auto move = [&](pid_t pid, std::uint8_t group) {
    ProcessBody process;
    process.pid = static_cast<std::uint32_t>(pid);
    process.group = group;
    const helper_test::Answer answer = client.call(Command::move_process, process);
    return std::pair(answer.status, answer.detail);
  };
  const std::size_t moved = count_limit(Bound::moved_processes);
  std::vector<pid_t> games;
  for (std::size_t i = 0; i <= moved; ++i) games.push_back(waiting_process());
  for (std::size_t i = 0; i < moved; ++i) ASSERT_EQ(move(games[i], 0).first, Status::ok) << i;
  EXPECT_EQ(move(games[moved], 0), std::pair(Status::refused, ENOSPC));
  EXPECT_EQ(move(games[1], 1).first, Status::ok) << "one moved already";
  end(games[0]);
  EXPECT_EQ(move(games[moved], 0).first, Status::ok) << "once a moved one has ended";
}

}  // namespace bounds_test
