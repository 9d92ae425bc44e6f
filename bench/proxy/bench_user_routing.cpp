// A game routed as a player routes it, measured with stock tools: the program's core
// (routed_program: logged in to velquor-testbed, on this system's flow-filter driver) runs as a
// normal user, velquor-helper serves that user, and the games are sockperf, iperf3 and socat
// copied under the catalogue's executable name, started as the user, their sockets steered from
// their birth. Side by side in one run, the servers on this namespace's loopback:
// - game-like UDP, 128-byte datagrams at 128 Hz (sockperf ping-pong, full round trips): straight
//   to the server, through one plain user-space relay hop, through a chain of as many plain hops
//   as the routed path crosses processes (the program, and the testbed, whose bridges and final
//   server take a datagram in and send it on in one turn of one thread), through two plain hops
//   that exchange only the bridge protocol's datagrams (two copies each way, each copy
//   confirmed), and routed through the bridges; p50 and p99 in microseconds (medians over the
//   rounds, the paths in turn each round), and the routed path's added latency (routed over
//   direct) as a multiple of the relay hop's (relay over direct), of the chain's and of the
//   protocol's floor: what the hop count and the protocol explain and what is the program's own;
// - bulk TCP (iperf3), upload and download, straight and routed, in Mbit/s at the receiver;
// - the time from a game process's start to its first answer through the bridges, UDP and TCP
//   (socat writing one line at its start), in milliseconds.
// For the routed path also what it costs per round trip: how often the program's threads and the
// testbed's (its bridges and final server) went to sleep, each sleep ended by a wake-up, and the
// system calls of the program's threads (counted by the kernel's tracepoint counters; needs
// tracefs). The load average is printed before and after. Needs root (namespaces, a user of its
// own) and sockperf, iperf3, socat and setpriv; elsewhere it says why and measures nothing. Run by
// hand, on quiet cores: taskset -c 2-3 build/bench/proxy/bench_user_routing. The environment's
// VQ_ROUTED_PROGRAM, when set, names another build's routed_program to measure (one build against
// another, turn by turn, with the same bench).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <arpa/inet.h>
#include <linux/perf_event.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/client/platform/flow_netns_fixture.h"
#include "tests/support/helper_process.h"
#include "tests/support/test_netns.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kGameName[] = "relayarena.exe";
const std::string kServer = flow_test::kServerAddress;
// The routed program's echo peers stand behind these two ports of the game's server.
constexpr int kEchoTcp = 7000;
constexpr int kEchoUdp = 7001;
// sockperf's and iperf3's servers, on loopback; the bridges' final server reaches them there
// from the same ports of the game's server.
constexpr int kSockperfPort = 7101;
constexpr int kIperfPort = 5201;
constexpr int kRounds = 3;
constexpr int kUdpSeconds = 5;
constexpr int kTcpSeconds = 5;
constexpr int kStarts = 5;
// The processes a routed datagram crosses between the game and its server: the program and the
// testbed (its bridges and its final server share one thread).
constexpr int kChainHops = 2;

std::string load_average() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The threads of a process and of its children, from /proc.
std::vector<int> threads_of_tree(int root) {
  std::vector<int> pids = {root};
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    if (parent == root) pids.push_back(std::stoi(name));
  }
  std::vector<int> tids;
  for (const int pid : pids) {
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", error)) {
      tids.push_back(std::stoi(task.path().filename().string()));
    }
  }
  return tids;
}

std::uint64_t sleeps_of(int tid) {
  std::ifstream status("/proc/" + std::to_string(tid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stoull(line.substr(24));
  }
  return 0;
}

// Nanoseconds a thread has run, from the scheduler's own account.
std::uint64_t run_time_of(int tid) {
  std::ifstream schedstat("/proc/" + std::to_string(tid) + "/schedstat");
  std::uint64_t on_cpu = 0;
  schedstat >> on_cpu;
  return on_cpu;
}

std::uint64_t run_time_of(const std::vector<int>& tids) {
  std::uint64_t total = 0;
  for (const int tid : tids) total += run_time_of(tid);
  return total;
}

// The sum of counts by name; -1 when one was not counted.
std::int64_t total_of(const std::map<std::string, std::int64_t>& by_name) {
  std::int64_t total = 0;
  for (const auto& [name, count] : by_name) {
    if (count < 0) return -1;
    total += count;
  }
  return total;
}

// Over a stretch of the run: the sleeps of a process tree's threads and, where tracefs lets them
// be counted, their system calls.
class TreeWindow {
 public:
  explicit TreeWindow(int root) : tids_(threads_of_tree(root)) {
    int id = -1;
    std::ifstream file("/sys/kernel/tracing/events/raw_syscalls/sys_enter/id");
    if (!(file >> id))
      std::ifstream("/sys/kernel/debug/tracing/events/raw_syscalls/sys_enter/id") >> id;
    run_time_ = run_time_of(tids_);
    for (const int tid : tids_) {
      sleeps_ += sleeps_of(tid);
      perf_event_attr attr{};
      attr.type = PERF_TYPE_TRACEPOINT;
      attr.size = sizeof(attr);
      attr.config = static_cast<std::uint64_t>(id);
      counters_.push_back(id < 0 ? -1
                                 : static_cast<int>(::syscall(SYS_perf_event_open, &attr, tid, -1,
                                                              -1, PERF_FLAG_FD_CLOEXEC)));
    }
  }
  ~TreeWindow() {
    for (const int fd : counters_) {
      if (fd >= 0) ::close(fd);
    }
  }
  TreeWindow(const TreeWindow&) = delete;
  TreeWindow& operator=(const TreeWindow&) = delete;

  std::uint64_t sleeps() const {
    std::uint64_t now = 0;
    for (const int tid : tids_) now += sleeps_of(tid);
    return now - sleeps_;
  }
  // Nanoseconds the threads ran in the stretch.
  std::uint64_t run_time() const { return run_time_of(tids_) - run_time_; }
  // The system calls by thread name (a thread gone by now under "(gone)"); -1 when not counted.
  std::map<std::string, std::int64_t> syscalls_by_name() const {
    std::map<std::string, std::int64_t> by_name;
    for (std::size_t i = 0; i < tids_.size(); ++i) {
      std::ifstream comm("/proc/" + std::to_string(tids_[i]) + "/comm");
      std::string name;
      if (!std::getline(comm, name)) name = "(gone)";
      std::uint64_t value = 0;
      std::int64_t& calls = by_name[name];
      if (counters_[i] < 0 || calls < 0 ||
          ::read(counters_[i], &value, sizeof(value)) != static_cast<ssize_t>(sizeof(value))) {
        calls = -1;
        continue;
      }
      calls += static_cast<std::int64_t>(value);
    }
    return by_name;
  }

 private:
  std::vector<int> tids_;
  std::uint64_t sleeps_ = 0;
  std::uint64_t run_time_ = 0;
  std::vector<int> counters_;
};

// The loopback address with `port`.
sockaddr_in loopback_address(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

// A datagram socket bound to a free port of the loopback address.
int loopback_socket() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in local = loopback_address(0);
  ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local));
  return fd;
}

// The port a socket is bound to.
int port_of(int fd) {
  sockaddr_in local{};
  socklen_t length = sizeof(local);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
  return ntohs(local.sin_port);
}

// One user-space hop: every datagram from the client goes on to the server from the relay's
// socket, every answer back to the client that sent last.
class Relay {
 public:
  Relay(const testns::Namespace& ns, int server_port) {
    ns.run([&] {
      fd_ = loopback_socket();
      port_ = port_of(fd_);
      timeval limit{0, 100000};
      ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    });
    server_ = loopback_address(server_port);
    thread_ = std::thread([this] { run(); });
  }
  ~Relay() {
    stopping_ = true;
    thread_.join();
    ::close(fd_);
  }
  int port() const { return port_; }
  // The relay's thread, once it runs.
  std::vector<int> threads() const { return {tid_.load()}; }

 private:
  void run() {
    tid_ = static_cast<int>(::syscall(SYS_gettid));
    char buffer[65536];
    sockaddr_in client{};
    while (!stopping_) {
      sockaddr_in from{};
      socklen_t length = sizeof(from);
      const ssize_t n =
          ::recvfrom(fd_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (n < 0) continue;
      const bool answer =
          from.sin_port == server_.sin_port && from.sin_addr.s_addr == server_.sin_addr.s_addr;
      if (!answer) client = from;
      const sockaddr_in& to = answer ? client : server_;
      ::sendto(fd_, buffer, static_cast<std::size_t>(n), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof(to));
    }
  }

  int fd_ = -1;
  int port_ = 0;
  sockaddr_in server_{};
  std::atomic<int> tid_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// Two user-space hops that exchange the datagrams the bridge protocol makes for one game datagram
// each way, and do nothing else: the floor of the routed path's own structure. The near hop (the
// program's place) sends every datagram of the client as two numbered copies, one over each of
// its two sockets; the far hop (the testbed's: its bridges and final server on one thread) hands
// the first copy to the server and confirms each copy over the socket it came on. Answers go back
// the same way, two copies, and the near hop hands the first to the client and confirms each copy
// over both sockets, as the program confirms the bridges' copies.
class ProtocolChain {
 public:
  ProtocolChain(const testns::Namespace& ns, int server_port) {
    ns.run([&] {
      client_fd_ = loopback_socket();
      port_ = port_of(client_fd_);
      for (int i = 0; i < 2; ++i) {
        near_[i] = loopback_socket();
        far_[i] = loopback_socket();
      }
      for (int i = 0; i < 2; ++i) {
        connect_to(near_[i], port_of(far_[i]));
        connect_to(far_[i], port_of(near_[i]));
      }
      server_fd_ = loopback_socket();
      connect_to(server_fd_, server_port);
    });
    near_thread_ = std::thread([this] { run_near(); });
    far_thread_ = std::thread([this] { run_far(); });
  }
  ~ProtocolChain() {
    stopping_ = true;
    near_thread_.join();
    far_thread_.join();
    for (const int fd : {client_fd_, near_[0], near_[1], far_[0], far_[1], server_fd_}) ::close(fd);
  }
  ProtocolChain(const ProtocolChain&) = delete;
  ProtocolChain& operator=(const ProtocolChain&) = delete;
  int port() const { return port_; }
  // The two hops' threads, once they run.
  std::vector<int> threads() const { return {near_tid_.load(), far_tid_.load()}; }

 private:
  enum : char { kData = 'd', kConfirmation = 'c' };
  static constexpr std::size_t kHeader = 1 + sizeof(std::uint64_t);

  static void connect_to(int fd, int port) {
    const sockaddr_in peer = loopback_address(port);
    ::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer));
  }
  static void write_header(char* buffer, char kind, std::uint64_t number) {
    buffer[0] = kind;
    std::memcpy(buffer + 1, &number, sizeof(number));
  }
  static std::uint64_t number_of(const char* buffer) {
    std::uint64_t number = 0;
    std::memcpy(&number, buffer + 1, sizeof(number));
    return number;
  }
  // Waits for the next datagram on any of `fds`; false when none came in a while.
  bool wait(pollfd (&fds)[3]) {
    for (pollfd& each : fds) each.revents = 0;
    return ::poll(fds, 3, 100) > 0;
  }

  void run_near() {
    near_tid_ = static_cast<int>(::syscall(SYS_gettid));
    pollfd fds[3] = {{client_fd_, POLLIN, 0}, {near_[0], POLLIN, 0}, {near_[1], POLLIN, 0}};
    char buffer[65536 + kHeader];
    sockaddr_in client{};
    std::uint64_t sent = 0, delivered = 0;
    while (!stopping_) {
      if (!wait(fds)) continue;
      if ((fds[0].revents & POLLIN) != 0) {
        socklen_t length = sizeof(client);
        const ssize_t n = ::recvfrom(client_fd_, buffer + kHeader, sizeof(buffer) - kHeader, 0,
                                     reinterpret_cast<sockaddr*>(&client), &length);
        if (n >= 0) {
          write_header(buffer, kData, ++sent);
          for (const int fd : near_) ::send(fd, buffer, kHeader + static_cast<std::size_t>(n), 0);
        }
      }
      for (int i = 0; i < 2; ++i) {
        if ((fds[i + 1].revents & POLLIN) == 0) continue;
        const ssize_t n = ::recv(near_[i], buffer, sizeof(buffer), 0);
        if (n < static_cast<ssize_t>(kHeader) || buffer[0] != kData) continue;
        const std::uint64_t number = number_of(buffer);
        if (number > delivered) {
          delivered = number;
          ::sendto(client_fd_, buffer + kHeader, static_cast<std::size_t>(n) - kHeader, 0,
                   reinterpret_cast<const sockaddr*>(&client), sizeof(client));
        }
        char confirmation[kHeader];
        write_header(confirmation, kConfirmation, number);
        for (const int fd : near_) ::send(fd, confirmation, sizeof(confirmation), 0);
      }
    }
  }

  void run_far() {
    far_tid_ = static_cast<int>(::syscall(SYS_gettid));
    pollfd fds[3] = {{far_[0], POLLIN, 0}, {far_[1], POLLIN, 0}, {server_fd_, POLLIN, 0}};
    char buffer[65536 + kHeader];
    std::uint64_t sent = 0, forwarded = 0;
    while (!stopping_) {
      if (!wait(fds)) continue;
      for (int i = 0; i < 2; ++i) {
        if ((fds[i].revents & POLLIN) == 0) continue;
        const ssize_t n = ::recv(far_[i], buffer, sizeof(buffer), 0);
        if (n < static_cast<ssize_t>(kHeader) || buffer[0] != kData) continue;
        const std::uint64_t number = number_of(buffer);
        if (number > forwarded) {
          forwarded = number;
          ::send(server_fd_, buffer + kHeader, static_cast<std::size_t>(n) - kHeader, 0);
        }
        char confirmation[kHeader];
        write_header(confirmation, kConfirmation, number);
        ::send(far_[i], confirmation, sizeof(confirmation), 0);
      }
      if ((fds[2].revents & POLLIN) != 0) {
        const ssize_t n = ::recv(server_fd_, buffer + kHeader, sizeof(buffer) - kHeader, 0);
        if (n >= 0) {
          write_header(buffer, kData, ++sent);
          for (const int fd : far_) ::send(fd, buffer, kHeader + static_cast<std::size_t>(n), 0);
        }
      }
    }
  }

  int client_fd_ = -1;
  int port_ = 0;
  int near_[2] = {-1, -1};
  int far_[2] = {-1, -1};
  int server_fd_ = -1;
  std::atomic<int> near_tid_{0}, far_tid_{0};
  std::atomic<bool> stopping_{false};
  std::thread near_thread_, far_thread_;
};

// The routed program this run measures: the environment's choice, else this build's.
std::string routed_program() {
  const char* chosen = std::getenv("VQ_ROUTED_PROGRAM");
  return chosen && *chosen ? chosen : VQ_ROUTED_PROGRAM;
}

// The namespaces, the user, the helper, the routed program, the servers, the relay and the chain
// of relays.
class World {
 public:
  std::string error;

  bool make() {
    for (const char* tool :
         {"/usr/bin/setpriv", "/usr/bin/socat", "/usr/bin/sockperf", "/usr/bin/iperf3"}) {
      if (!fs::exists(tool)) return fail(std::string(tool) + " is not installed");
    }
    if (::geteuid() != 0) return fail("needs root (network namespaces, a user of its own)");
    if (!spaces.make("vqb0", "vqb1", error)) return false;
    uid = 62000 + static_cast<unsigned>(::getpid() % 1000);
    folder = fs::path("/tmp") / ("vq-bench-user-" + std::to_string(::getpid()));
    fs::create_directories(folder / "home");
    for (const fs::path& each : {folder, folder / "home"}) ::chmod(each.c_str(), 0755);
    if (::chown((folder / "home").c_str(), uid, uid) != 0) return fail("home not the user's");
    helper = velquor_test::HelperProcess::start(*spaces.host, error, {}, uid);
    if (!helper) return false;
    servers.push_back(spaces.host->spawn(
        {"/usr/bin/sockperf", "server", "-i", "127.0.0.1", "-p", std::to_string(kSockperfPort)},
        error));
    servers.push_back(spaces.host->spawn(
        {"/usr/bin/iperf3", "-s", "-B", "127.0.0.1", "-p", std::to_string(kIperfPort)}, error));
    if (!servers[0] || !servers[1]) return false;
    relay = std::make_unique<Relay>(*spaces.host, kSockperfPort);
    // Built from the server's end: each hop relays to the one after it.
    for (int hop = 0; hop < kChainHops; ++hop) {
      const int next = chain.empty() ? kSockperfPort : chain.front()->port();
      chain.insert(chain.begin(), std::make_unique<Relay>(*spaces.host, next));
    }
    protocol_chain = std::make_unique<ProtocolChain>(*spaces.host, kSockperfPort);
    auto map = [](int port) {
      return kServer + ":" + std::to_string(port) + "=127.0.0.1:" + std::to_string(port);
    };
    program = spaces.host->spawn(
        as_user({routed_program(), "--helper-socket", helper->socket_path(), "--map-destination",
                 map(kSockperfPort), "--map-destination", map(kIperfPort)}),
        error);
    if (!program) return false;
    const std::string ready = program->read_line(60000).value_or("no answer");
    if (ready != "ready") return fail("the routed program: " + ready);
    for (const char* stock : {"/usr/bin/sockperf", "/usr/bin/iperf3", "/usr/bin/socat"}) {
      const fs::path place = folder / fs::path(stock).filename();
      fs::create_directories(place);
      ::chmod(place.c_str(), 0755);
      fs::copy_file(stock, place / kGameName, fs::copy_options::overwrite_existing);
      ::chmod((place / kGameName).c_str(), 0755);
    }
    return true;
  }

  ~World() {
    if (program) {
      program->send_line("quit");
      program->wait(20000);
    }
    program.reset();
    protocol_chain.reset();
    chain.clear();
    relay.reset();
    servers.clear();
    helper.reset();
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(folder, ignored);
  }

  // The game's copy of a stock program.
  std::string game(const char* stock) const { return (folder / stock / kGameName).string(); }

  // `argv` as the user, with the runtime folder the helper serves and a home of its own.
  std::vector<std::string> as_user(std::vector<std::string> argv) const {
    return velquor_test::as_user(uid, *helper, (folder / "home").string(), std::move(argv));
  }

  // What a program run as the user printed on its standard output and error, to its end.
  std::string output_of(const std::vector<std::string>& argv) {
    std::string command = "exec";
    for (const std::string& word : argv) command += " '" + word + "'";
    auto child = spaces.host->spawn(as_user({"/bin/sh", "-c", command + " 2>&1"}), error);
    std::string text;
    if (!child) return text;
    while (const auto line = child->read_line(60000)) text += *line + "\n";
    child->wait(5000);
    return text;
  }

  flow_test::Namespaces spaces;
  unsigned uid = 0;
  fs::path folder;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::vector<std::unique_ptr<testns::Child>> servers;
  std::unique_ptr<Relay> relay;
  // The game's end first.
  std::vector<std::unique_ptr<Relay>> chain;
  std::unique_ptr<ProtocolChain> protocol_chain;
  std::unique_ptr<testns::Child> program;

 private:
  bool fail(std::string why) {
    error = std::move(why);
    return false;
  }
};

World* world = nullptr;

// sockperf's percentile of a ping-pong report, microseconds; nothing when it is not there.
std::optional<double> percentile(const std::string& report, const std::string& which) {
  const std::string key = "percentile " + which + " =";
  const auto at = report.find(key);
  if (at == std::string::npos) return std::nullopt;
  return std::stod(report.substr(at + key.size()));
}

void BM_UdpRoundTrip128Hz(benchmark::State& state) {
  if (!world) return state.SkipWithError("no world");
  struct Path {
    const char* name;
    std::string program;
    std::string address;
    int port;
    // The threads between the client and its server (the routed path's are the program's
    // tree's, counted apart).
    std::vector<int> threads;
    std::vector<double> p50, p99;
    double round_trips = 0, run_ns = 0;
  };
  std::vector<int> chain_threads;
  for (const auto& hop : world->chain) {
    for (const int tid : hop->threads()) chain_threads.push_back(tid);
  }
  Path paths[] = {
      {"direct", "/usr/bin/sockperf", "127.0.0.1", kSockperfPort, {}, {}, {}},
      {"relay",
       "/usr/bin/sockperf",
       "127.0.0.1",
       world->relay->port(),
       world->relay->threads(),
       {},
       {}},
      {"routed", world->game("sockperf"), kServer, kSockperfPort, {}, {}, {}},
      {"chain",
       "/usr/bin/sockperf",
       "127.0.0.1",
       world->chain.front()->port(),
       chain_threads,
       {},
       {}},
      {"protocol",
       "/usr/bin/sockperf",
       "127.0.0.1",
       world->protocol_chain->port(),
       world->protocol_chain->threads(),
       {},
       {}},
  };
  double testbed_run_ns = 0;
  // The routed path's sleeps and system calls per round trip: the program's, the testbed's.
  double round_trips = 0, program_sleeps = 0, testbed_sleeps = 0, program_calls = 0;
  bool calls_counted = true;
  // The program's system calls by thread name: the datagram path's thread beside the process
  // scanner's and the others' (whose share grows with the processes the machine starts).
  std::map<std::string, double> program_calls_by_name;
  const int testbed = [] {
    for (const int tid : threads_of_tree(world->program->pid())) {
      std::ifstream comm("/proc/" + std::to_string(tid) + "/comm");
      std::string name;
      if (std::getline(comm, name) && name == "velquor-testbed") return tid;
    }
    return -1;
  }();
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (Path& path : paths) {
        const bool routed = &path == &paths[2];
        std::optional<TreeWindow> program_window, testbed_window;
        if (routed) {
          program_window.emplace(world->program->pid());
          if (testbed > 0) testbed_window.emplace(testbed);
        }
        const std::uint64_t ran_before = run_time_of(path.threads);
        const std::string report = world->output_of(
            {path.program, "ping-pong", "-i", path.address, "-p", std::to_string(path.port),
             "--mps", "128", "-m", "128", "-t", std::to_string(kUdpSeconds), "--full-rtt"});
        path.run_ns += static_cast<double>(run_time_of(path.threads) - ran_before);
        const std::string key = "ReceivedMessages=";
        const auto received_at = report.find(key);
        const double received = received_at == std::string::npos
                                    ? 0
                                    : std::stod(report.substr(received_at + key.size()));
        path.round_trips += received;
        if (routed) {
          round_trips += received;
          const double testbed_ran = testbed_window ? testbed_window->run_time() : 0;
          path.run_ns += static_cast<double>(program_window->run_time()) - testbed_ran;
          testbed_run_ns += testbed_ran;
          // The program's tree holds the testbed: its sleeps are the program's own.
          const double testbed_part = testbed_window ? testbed_window->sleeps() : 0;
          program_sleeps += program_window->sleeps() - testbed_part;
          testbed_sleeps += testbed_part;
          const auto by_name = program_window->syscalls_by_name();
          const auto testbed_by_name =
              testbed_window ? testbed_window->syscalls_by_name() : decltype(by_name){};
          for (const auto& [name, count] : by_name) {
            const auto testbed_part = testbed_by_name.find(name);
            program_calls_by_name[name] +=
                static_cast<double>(count) -
                (testbed_part == testbed_by_name.end() ? 0 : testbed_part->second);
          }
          const std::int64_t calls = total_of(by_name);
          const std::int64_t testbed_calls = total_of(testbed_by_name);
          if (calls < 0 || testbed_calls < 0) calls_counted = false;
          program_calls += static_cast<double>(calls - testbed_calls);
        }
        const auto p50 = percentile(report, "50.000");
        const auto p99 = percentile(report, "99.000");
        if (!p50 || !p99) {
          std::fprintf(stderr, "%s: no percentiles in:\n%s\n", path.name, report.c_str());
          return state.SkipWithError("sockperf gave no percentiles");
        }
        path.p50.push_back(*p50);
        path.p99.push_back(*p99);
      }
    }
  }
  const double direct50 = median(paths[0].p50), direct99 = median(paths[0].p99);
  const double relay50 = median(paths[1].p50), relay99 = median(paths[1].p99);
  const double routed50 = median(paths[2].p50), routed99 = median(paths[2].p99);
  const double chain50 = median(paths[3].p50), chain99 = median(paths[3].p99);
  const double protocol50 = median(paths[4].p50), protocol99 = median(paths[4].p99);
  for (const Path& path : paths) {
    state.counters[std::string(path.name) + "_p50_us"] = median(path.p50);
    state.counters[std::string(path.name) + "_p99_us"] = median(path.p99);
  }
  // On a busy machine the relay's added latency can vanish in the noise: no ratio then.
  auto over_relay = [&](double routed, double relay, double direct) {
    return relay > direct ? (routed - direct) / (relay - direct) : std::nan("");
  };
  const double added50 = over_relay(routed50, relay50, direct50);
  const double added99 = over_relay(routed99, relay99, direct99);
  state.counters["routed_added_over_relay_p50"] = added50;
  state.counters["routed_added_over_relay_p99"] = added99;
  const double over_chain50 = over_relay(routed50, chain50, direct50);
  const double over_chain99 = over_relay(routed99, chain99, direct99);
  state.counters["routed_added_over_chain_p50"] = over_chain50;
  state.counters["routed_added_over_chain_p99"] = over_chain99;
  const double over_protocol50 = over_relay(routed50, protocol50, direct50);
  const double over_protocol99 = over_relay(routed99, protocol99, direct99);
  state.counters["routed_added_over_protocol_p50"] = over_protocol50;
  state.counters["routed_added_over_protocol_p99"] = over_protocol99;
  if (round_trips > 0) {
    state.counters["routed_program_sleeps_per_rtt"] = program_sleeps / round_trips;
    state.counters["routed_testbed_sleeps_per_rtt"] = testbed_sleeps / round_trips;
    if (calls_counted)
      state.counters["routed_program_syscalls_per_rtt"] = program_calls / round_trips;
    std::printf(
        "routed, per round trip: the program's threads slept %.2f times, the testbed's %.2f; the "
        "program made %s system calls\n",
        program_sleeps / round_trips, testbed_sleeps / round_trips,
        calls_counted ? std::to_string(program_calls / round_trips).c_str() : "(not counted)");
    if (calls_counted) {
      std::string split;
      for (const auto& [name, calls] : program_calls_by_name) {
        // The testbed's threads, counted in both windows, leave only the few calls between reads.
        if (calls / round_trips < 0.005) continue;
        char figure[96];
        std::snprintf(figure, sizeof(figure), "%s%s %.2f", split.empty() ? "" : ", ", name.c_str(),
                      calls / round_trips);
        split += figure;
      }
      std::printf("routed, the program's system calls per round trip by thread name: %s\n",
                  split.c_str());
    }
  }
  // What each path's own threads ran per round trip: the work the path does, which on shared
  // cores stands in the round trip's way.
  std::string ran;
  for (const Path& path : paths) {
    if (&path == &paths[0] || path.round_trips <= 0) continue;
    char figure[128];
    std::snprintf(figure, sizeof(figure), "%s%s %.1f", ran.empty() ? "" : ", ", path.name,
                  path.run_ns / path.round_trips / 1000);
    ran += figure;
    state.counters[std::string(path.name) + "_cpu_us_per_rtt"] =
        path.run_ns / path.round_trips / 1000;
  }
  if (paths[2].round_trips > 0) {
    char figure[96];
    std::snprintf(figure, sizeof(figure), " (and its testbed %.1f)",
                  testbed_run_ns / paths[2].round_trips / 1000);
    ran += figure;
    state.counters["testbed_cpu_us_per_rtt"] = testbed_run_ns / paths[2].round_trips / 1000;
  }
  std::printf("processor time of each path's threads per round trip, us: %s\n", ran.c_str());
  std::printf(
      "UDP 128 Hz round trip, us (p50 / p99): direct %.1f / %.1f, relay hop %.1f / %.1f, "
      "routed %.1f / %.1f; routed's added latency over the relay hop's: p50 %.2fx, p99 %.2fx "
      "(nan: the relay hop added nothing measurable)\n",
      direct50, direct99, relay50, relay99, routed50, routed99, added50, added99);
  std::printf(
      "a chain of %d relay hops (as many as the routed path crosses processes), us (p50 / p99): "
      "%.1f / %.1f; routed's added latency over the chain's: p50 %.2fx, p99 %.2fx\n",
      kChainHops, chain50, chain99, over_chain50, over_chain99);
  std::printf(
      "the protocol's datagrams alone between two plain hops (two copies each way, each copy "
      "confirmed), us (p50 / p99): %.1f / %.1f; added over direct as a multiple of the relay "
      "hop's: p50 %.2fx, p99 %.2fx; routed's added latency over this floor's: p50 %.2fx, p99 "
      "%.2fx\n",
      protocol50, protocol99, over_relay(protocol50, relay50, direct50),
      over_relay(protocol99, relay99, direct99), over_protocol50, over_protocol99);
}

// Mbit/s the receiving end of an iperf3 run counted.
double received_mbps(const std::string& report) {
  const auto start = report.find('{');
  if (start == std::string::npos) return 0;
  const QJsonObject all =
      QJsonDocument::fromJson(QByteArray::fromStdString(report.substr(start))).object();
  return all["end"].toObject()["sum_received"].toObject()["bits_per_second"].toDouble() / 1e6;
}

void BM_TcpThroughput(benchmark::State& state) {
  if (!world) return state.SkipWithError("no world");
  double rates[2][2] = {};  // [routed][download]
  for (auto _ : state) {
    for (const bool routed : {false, true}) {
      for (const bool download : {false, true}) {
        std::vector<std::string> argv = {routed ? world->game("iperf3") : "/usr/bin/iperf3",
                                         "-c",
                                         routed ? kServer : "127.0.0.1",
                                         "-p",
                                         std::to_string(kIperfPort),
                                         "-t",
                                         std::to_string(kTcpSeconds),
                                         "-J"};
        if (download) argv.push_back("-R");
        rates[routed][download] = received_mbps(world->output_of(argv));
      }
    }
  }
  state.counters["direct_up_Mbps"] = rates[0][0];
  state.counters["direct_down_Mbps"] = rates[0][1];
  state.counters["routed_up_Mbps"] = rates[1][0];
  state.counters["routed_down_Mbps"] = rates[1][1];
  std::printf("TCP (iperf3), Mbit/s: direct up %.0f, down %.0f; routed up %.0f, down %.0f\n",
              rates[0][0], rates[0][1], rates[1][0], rates[1][1]);
}

void BM_FirstRoutedAnswer(benchmark::State& state) {
  if (!world) return state.SkipWithError("no world");
  const std::string socat = world->game("socat");
  std::vector<double> udp, tcp;
  for (auto _ : state) {
    for (int i = 0; i < kStarts; ++i) {
      for (const bool over_tcp : {false, true}) {
        const std::string target = std::string(over_tcp ? "TCP:" : "UDP:") + kServer + ":" +
                                   std::to_string(over_tcp ? kEchoTcp : kEchoUdp);
        const auto start = Clock::now();
        auto game = world->spaces.host->spawn(world->as_user({socat, "-t", "2", "-", target}),
                                              world->error);
        if (!game || !game->send_line("first")) return state.SkipWithError("no game");
        // The echo peers behind the bridges answer with the line itself.
        const std::string answer = game->read_line(10000).value_or("no answer");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (answer != "first") {
          std::fprintf(stderr, "the game's first answer was \"%s\"\n", answer.c_str());
          return state.SkipWithError("the first answer did not come through the bridges");
        }
        (over_tcp ? tcp : udp).push_back(ms);
        game.reset();
      }
    }
  }
  state.counters["udp_median_ms"] = median(udp);
  state.counters["udp_max_ms"] = *std::max_element(udp.begin(), udp.end());
  state.counters["tcp_median_ms"] = median(tcp);
  state.counters["tcp_max_ms"] = *std::max_element(tcp.begin(), tcp.end());
  std::printf(
      "from the game's start to its first routed answer, ms (median / max of %d): UDP %.1f / "
      "%.1f, TCP %.1f / %.1f\n",
      kStarts, median(udp), *std::max_element(udp.begin(), udp.end()), median(tcp),
      *std::max_element(tcp.begin(), tcp.end()));
}

BENCHMARK(BM_UdpRoundTrip128Hz)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TcpThroughput)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstRoutedAnswer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("load average before: %s\n", load_average().c_str());
  std::printf("routed program: %s\n", routed_program().c_str());
  auto made = std::make_unique<World>();
  if (made->make()) {
    world = made.get();
  } else {
    std::fprintf(stderr, "bench_user_routing cannot run: %s\n", made->error.c_str());
  }
  benchmark::RunSpecifiedBenchmarks();
  world = nullptr;
  made.reset();
  std::printf("load average after: %s\n", load_average().c_str());
  benchmark::Shutdown();
  return 0;
}
