// The flow-filter path of this system: velquor-helper's table, TPROXY and the program's answer
// sockets, measured side by side with one plain user-space relay hop, and the time a game's
// selection takes (its rules into the table, its processes into the control group). Needs root
// and network namespaces, as the tests of the path do; elsewhere each benchmark says why it
// cannot run.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "tests/client/platform/flow_netns_fixture.h"

namespace {

using namespace flow_test;
namespace asio = boost::asio;

// Answers every datagram at once from the address it was sent to: the program's side of the
// flow path with no work of its own.
class AnsweringHandler : public FlowEventHandler {
 public:
  FlowDivert* divert = nullptr;
  void udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                std::span<const std::uint8_t> data, FlowUdpOptions options) override {
    divert->udp_post_receive(id, remote, data, options);
  }
};

// One user-space hop: a UDP socket on the loopback address that sends every datagram back, with
// the same wait-receive-send loop as the flow path's thread; it counts its system calls.
class Relay {
 public:
  explicit Relay(const testns::Namespace& ns) {
    ns.run([&] {
      fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      sockaddr_in local{};
      local.sin_family = AF_INET;
      local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof(local));
      socklen_t length = sizeof(local);
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length);
      port_ = ntohs(local.sin_port);
      epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
      epoll_event event{};
      event.events = EPOLLIN;
      ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd_, &event);
      thread_ = std::thread([this] { run(); });
    });
  }
  ~Relay() {
    stopping_ = true;
    thread_.join();
    ::close(fd_);
    ::close(epoll_);
  }
  int port() const { return port_; }
  std::uint64_t calls() const { return calls_.load(); }
  std::uint64_t datagrams() const { return datagrams_.load(); }

 private:
  void run() {
    char buffer[2048];
    while (!stopping_) {
      epoll_event event;
      const int n = ::epoll_wait(epoll_, &event, 1, 200);
      ++calls_;
      if (n <= 0) continue;
      for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t got =
            ::recvfrom(fd_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
        ++calls_;
        if (got < 0) break;
        ++datagrams_;
        ::sendto(fd_, buffer, static_cast<std::size_t>(got), 0, reinterpret_cast<sockaddr*>(&from),
                 length);
        ++calls_;
      }
    }
  }
  int fd_ = -1;
  int epoll_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<std::uint64_t> calls_{0};
  std::atomic<std::uint64_t> datagrams_{0};
  std::thread thread_;
};

// The namespaces, the helper and the flow path, made once for every benchmark of the program.
struct Bench {
  Namespaces spaces;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::shared_ptr<LinuxFlowDivert> divert;
  AnsweringHandler handler;
  std::mutex mutex;
  std::set<int> selected;
  std::string failure;

  Bench() {
    if (std::string reason = testns::unavailable_reason(); !reason.empty()) {
      failure = "needs network namespaces (root): " + reason;
      return;
    }
    if (!spaces.make("vqb0", "vqb1", failure)) return;
    helper = velquor_test::HelperProcess::start(*spaces.host, failure);
    if (!helper) return;
    HelperLink::Options options;
    options.socket_path = helper->socket_path();
    LinuxFlowDivert::Options divert_options;
    divert_options.scan_interval = std::chrono::milliseconds(20);
    divert =
        std::make_shared<LinuxFlowDivert>(std::make_shared<HelperLink>(options), divert_options);
    handler.divert = divert.get();
    divert->set_process_filter([this](std::uint32_t pid, const std::string&) {
      std::lock_guard lock(mutex);
      return selected.count(static_cast<int>(pid)) != 0;
    });
    FlowStatus status = FlowStatus::fail;
    spaces.host->run([&] {
      status = divert->init(handler);
      if (status != FlowStatus::success) return;
      FlowRule udp_out;
      udp_out.protocol = 17;
      udp_out.direction = kFlowDirectionOut;
      udp_out.filtering_flag = kFlowFilter;
      FlowRule loopback;
      loopback.remote_address = asio::ip::make_address("127.0.0.1");
      loopback.family = kFlowFamilyIpv4;
      const FlowRule rules[] = {loopback, udp_out};
      status = divert->set_rules(rules);
    });
    if (status != FlowStatus::success) failure = "routing did not start: " + divert->failure_text();
  }
  ~Bench() {
    if (divert) spaces.host->run([&] { divert->release(); });
  }
  void choose(int pid, bool on) {
    std::lock_guard lock(mutex);
    if (on) {
      selected.insert(pid);
    } else {
      selected.erase(pid);
    }
  }
};

// Made on first use, released by main once the benchmarks have run: the helper undoes what it
// set up and its runtime folder goes.
std::unique_ptr<Bench> g_bench;

Bench& bench() {
  if (!g_bench) g_bench = std::make_unique<Bench>();
  return *g_bench;
}

void BM_UdpFlowPathAgainstRelayHop(benchmark::State& state) {
  Bench& b = bench();
  if (!b.failure.empty()) {
    state.SkipWithError(b.failure.c_str());
    return;
  }
  const bool burst = state.range(0) != 0;
  Relay relay(*b.spaces.host);
  std::string error;
  for (auto _ : state) {
    auto game = b.spaces.host->spawn(
        {VQ_BENCH_FLOW_GAME, kServerAddress, std::to_string(kUdpPort), std::to_string(relay.port()),
         burst ? "burst" : "steady", burst ? "640" : "1280"},
        error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    b.choose(game->pid(), true);
    b.divert->scan_now();
    const auto before = b.divert->counters();
    const std::uint64_t relay_calls = relay.calls(), relay_datagrams = relay.datagrams();
    game->send_line("go");
    const std::string line = game->read_line(120000).value_or("");
    const auto after = b.divert->counters();
    std::istringstream in(line);
    std::string word;
    double flow50 = 0, flow99 = 0, relay50 = 0, relay99 = 0;
    int lost = 0;
    in >> word >> flow50 >> flow99 >> word >> relay50 >> relay99 >> word >> lost;
    state.counters["flow_p50_us"] = flow50;
    state.counters["flow_p99_us"] = flow99;
    state.counters["relay_p50_us"] = relay50;
    state.counters["relay_p99_us"] = relay99;
    state.counters["p50_ratio"] = relay50 > 0 ? flow50 / relay50 : 0;
    state.counters["lost"] = lost;
    const double datagrams = static_cast<double>(after.datagrams - before.datagrams);
    const double relayed = static_cast<double>(relay.datagrams() - relay_datagrams);
    state.counters["flow_syscalls_per_packet"] =
        datagrams > 0 ? (after.wakeups - before.wakeups + after.receive_calls -
                         before.receive_calls + after.answers - before.answers) /
                            datagrams
                      : 0;
    state.counters["relay_syscalls_per_packet"] =
        relayed > 0 ? (relay.calls() - relay_calls) / relayed : 0;
    b.choose(game->pid(), false);
    game->wait();
  }
}
BENCHMARK(BM_UdpFlowPathAgainstRelayHop)
    ->ArgName("burst16")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A game of 20 processes and 500 address rules selected: the rules into the table (one
// transaction) and every process into the control group.
void BM_SelectGameWith20ProcessesAnd500Rules(benchmark::State& state) {
  Bench& b = bench();
  if (!b.failure.empty()) {
    state.SkipWithError(b.failure.c_str());
    return;
  }
  std::vector<std::unique_ptr<testns::Child>> processes;
  std::string error;
  for (int i = 0; i < 20; ++i) {
    processes.push_back(b.spaces.host->spawn({VQ_FLOW_TEST_GAME}, error));
    if (!processes.back()) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  std::vector<FlowRule> rules;
  for (int i = 0; i < 500; ++i) {
    FlowRule rule;
    rule.protocol = i % 2 ? 6 : 17;
    rule.direction = kFlowDirectionOut;
    rule.remote_address = asio::ip::make_address_v4(0x0b000000u + static_cast<unsigned>(i) * 7);
    rule.family = kFlowFamilyIpv4;
    rule.remote_port = static_cast<std::uint16_t>(27000 + i % 100);
    rule.filtering_flag = kFlowFilter | kFlowIndicateConnectRequests;
    rules.push_back(rule);
  }
  double rules_ms = 0, moves_ms = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    FlowStatus status = FlowStatus::fail;
    b.spaces.host->run([&] { status = b.divert->set_rules(rules); });
    const auto ruled = std::chrono::steady_clock::now();
    for (const auto& process : processes) b.choose(process->pid(), true);
    b.divert->scan_now();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    rules_ms += std::chrono::duration<double, std::milli>(ruled - start).count();
    moves_ms += std::chrono::duration<double, std::milli>(end - ruled).count();
    if (status != FlowStatus::success || b.divert->steered_processes().size() != 20) {
      state.SkipWithError("the game was not selected");
      return;
    }
    state.PauseTiming();
    for (const auto& process : processes) b.choose(process->pid(), false);
    b.divert->scan_now();
    state.ResumeTiming();
  }
  // The rules into the table, and a scan that moves the 20 processes.
  state.counters["rules_ms"] = rules_ms / static_cast<double>(state.iterations());
  state.counters["moves_ms"] = moves_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SelectGameWith20ProcessesAnd500Rules)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_bench.reset();
  return 0;
}
