/*
 * Times the traffic shaper and the process monitor's model against simulated parts of the platform
 * and reports percentiles or achieved-to-limit ratios as counters. A made-up machine supplies the
 * process tree and image paths from which endpoints get their shaping class. The rate and latency
 * benchmarks build a shaper over simulated flow controls, bind an endpoint id to a pid, then move
 * bytes under that same id, so the id is what ties traffic to a rule. Shapers only borrow the
 * machine, so it is declared before them and destroyed after them.
 */
#include <benchmark/benchmark.h>

#include <QString>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "client/platform/sim/sim_flow_controls.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/shaper/shaper_environment.h"
#include "client/shaper/shaper_host.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_model.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// `processes` processes in `classes` classes: each class is a launcher the shell started, the
// other processes are its children.
class Machine : public ShaperEnvironment {
 public:
  // The two fixed processes are not counted in `processes`. Machine(300, 100) makes launchers 1000
  // to 1099 and workers 1100 to 1299; for p = 250 that is pid 1250, path /opt/app50/worker250,
  // parent 1050. `classes` must be above zero whenever there are workers, because it is the
  // divisor below. Pids stay contiguous from 1000, which the benchmarks rely on when they compute
  // a pid.
  Machine(int processes, int classes) {
    add(1, 0, "/usr/bin/velquor");
    add(2, 0, "/usr/bin/shell");
    for (int c = 0; c < classes; ++c) {
      add(1000 + c, 2, QStringLiteral("/opt/app%1/launcher").arg(c));
    }
    // Starts at `classes` because the launchers already took the first pids, so launchers and
    // workers together make `processes`.
    for (int p = classes; p < processes; ++p) {
      const int owner = 1000 + p % classes;
      add(1000 + p, owner, QStringLiteral("/opt/app%1/worker%2").arg(p % classes).arg(p));
    }
  }
  // Fills both maps together, so each listed process also has a path; its name is the last path
  // section, "launcher" for /opt/app3/launcher. Adding a pid again replaces its entry.
  void add(std::uint32_t pid, std::uint32_t parent, const QString& path) {
    processes_[pid] = RunningProcess{pid, parent, path.section('/', -1)};
    paths_[pid] = path;
  }
  RunningProcesses running_processes() override { return processes_; }
  // A pid that was never added gives an empty string.
  QString process_image_path(std::uint32_t pid) override {
    const auto found = paths_.find(pid);
    return found == paths_.end() ? QString() : found->second;
  }
  // Must stay the pid that the constructor gives the shell and uses as the parent of each
  // launcher.
  std::uint32_t shell_process_id() override { return 2; }
  QString system_drive_root() override { return QStringLiteral("/"); }
  ShaperDriver divert_driver() override { return ShaperDriver::flow_filter; }
  std::uint32_t own_process_id() override { return 1; }

 private:
  RunningProcesses processes_;
  std::unordered_map<std::uint32_t, QString> paths_;
};

// Uses the aliasing constructor with an empty owner: the pointer is not null, but nothing is
// counted and nothing is deleted. The environment must therefore outlive every copy of the result;
// here it is a local declared ahead of the shaper.
std::shared_ptr<ShaperEnvironment> borrowed(ShaperEnvironment& environment) {
  return std::shared_ptr<ShaperEnvironment>(std::shared_ptr<void>(), &environment);
}

// Sorts the caller's vector in place and takes the value at the rank rounded down, without
// interpolation. With 20 values, p = 0.50 gives index 9 (0.5 * 19 = 9.5) and p = 1.0 gives index
// 19, the maximum. `p` must lie between 0 and 1; no samples give 0.
double percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// bind -> assign -> unbind of fresh endpoints from 4 threads over 300 processes in 100 classes;
// range(0): 1 = the class-id cache answers (hit), 0 = every lookup computes the class (miss).
void BM_EndpointBinding(benchmark::State& state) {
  const bool hit = state.range(0) != 0;
  Machine machine(300, 100);
  SimFlowControls controls;
  TrafficShaperServices services;
  services.environment = borrowed(machine);
  // An hour far exceeds the length of the run, so no cached id expires during it; zero leaves an
  // entry no lifetime at all.
  services.class_id_lifetime = hit ? std::chrono::milliseconds(3'600'000) : 0ms;
  TrafficShaper shaper(services);
  shaper.set_download_limit(100000);
  shaper.set_upload_limit(100000);
  shaper.reinit_flow_controls(controls);
  shaper.set_enabled(true);
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  std::vector<double> all;
  for (auto _ : state) {
    // One vector per thread, all created before the first thread starts, so each thread appends to
    // its own without a lock.
    std::vector<std::vector<double>> samples(kThreads);
    std::vector<std::thread> threads;
    std::atomic<std::uint64_t> next{1};
    for (int t = 0; t < kThreads; ++t) {
      // `t` is captured by value because the loop goes on changing it while the threads run.
      threads.emplace_back([&, t] {
        samples[t].reserve(kPerThread);
        for (int i = 0; i < kPerThread; ++i) {
          // The atomic increment hands each id to one thread only, so no two threads work on the
          // same endpoint. Ids start again at 1 in the next iteration, after each has been
          // unbound.
          const std::uint64_t id = next++;
          // Spreads the ids over all 300 pids of the machine: id 1 goes to pid 1001, id 299 to
          // 1299 and id 300 to 1000. The 300 has to match the machine's process count.
          const std::uint32_t pid = 1000 + static_cast<std::uint32_t>(id % 300);
          const auto before = Clock::now();
          auto shaping_class = shaper.bind_endpoint(id, true, pid);
          if (shaping_class) shaper.assign_endpoint(id, true, shaping_class, true, false, nullptr);
          shaper.unbind_endpoint(id, true);
          samples[t].push_back(
              std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        }
      });
    }
    // The samples may be read only after every thread has ended.
    for (auto& thread : threads) thread.join();
    for (auto& s : samples) all.insert(all.end(), s.begin(), s.end());
  }
  state.counters["p50_us"] = percentile(all, 0.50);
  state.counters["p99_us"] = percentile(all, 0.99);
  state.SetLabel(hit ? "class-id cache hit" : "class-id cache miss");
}
BENCHMARK(BM_EndpointBinding)->Arg(1)->Arg(0)->Iterations(3)->UseRealTime();

// The page's host over one shaper.
class BenchHost : public ShaperHost {
 public:
  std::shared_ptr<TrafficShaper> traffic_shaper() const override { return shaper; }
  ShaperEnvironment& environment() override { return *env; }
  std::shared_ptr<TrafficShaper> shaper;
  // Not owned, and must be set before environment() is called, which dereferences it.
  ShaperEnvironment* env = nullptr;
};

// The process monitor's merge of one scan of 500 processes in 150 classes, on the GUI thread:
// range(0) 1 = the first merge (every row new), 0 = a steady merge (rows kept, speeds computed).
void BM_MonitorMerge(benchmark::State& state) {
  const bool first = state.range(0) != 0;
  Machine machine(500, 150);
  BenchHost host;
  host.env = &machine;
  TrafficShaperServices services;
  services.environment = borrowed(machine);
  host.shaper = std::make_shared<TrafficShaper>(services);
  // Collected once, outside the timed loop, so that the figures hold the merge alone and each
  // merge gets the same processes.
  const TrafficShaperModel::ProcessesData scan =
      TrafficShaperModel::collectProcesses(host.shaper, &machine, 1);
  std::int64_t now = 1'000'000'000;
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    // A merge fills the model, so each iteration needs a new one; a reused model would make every
    // merge after the first a steady one.
    auto model = std::make_unique<TrafficShaperModel>(host);
    // The time passed in moves on by the same step with each merge, so the untimed merge and the
    // timed one after it never carry equal times.
    if (!first) model->mergeProcesses(scan, now += 1'000'000'000);
    state.ResumeTiming();
    // Measured separately from the benchmark's own timer, because the percentiles need one figure
    // per merge.
    const auto before = Clock::now();
    model->mergeProcesses(scan, now += 1'000'000'000);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
    state.PauseTiming();
    // Destroyed while the timer is paused, so the teardown is not counted.
    model.reset();
    state.ResumeTiming();
  }
  state.counters["p50_ms"] = percentile(times, 0.50);
  state.counters["max_ms"] = percentile(times, 1.0);
  state.SetLabel(first ? "first merge (150 new rows)" : "steady merge");
}
BENCHMARK(BM_MonitorMerge)->Arg(1)->Arg(0)->Iterations(20)->UseRealTime();

// A shaper over `controls`, both global limits at `global_kbps`, shaping on; the rules give
// /opt/app<i>/launcher (the class of pid 1000 + i) the i-th rule.
std::unique_ptr<TrafficShaper> shaper_over(FlowControls& controls, ShaperEnvironment& machine,
                                           std::uint64_t global_kbps,
                                           const std::vector<ShapingRule>& rules) {
  TrafficShaperServices services;
  services.environment = borrowed(machine);
  auto shaper = std::make_unique<TrafficShaper>(services);
  shaper->set_download_limit(global_kbps);
  shaper->set_upload_limit(global_kbps);
  shaper->reinit_flow_controls(controls);
  shaper->set_enabled(true);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // The path must match the one Machine gives launcher 1000 + i, or the rule applies to none of
    // its processes. There should be no more rules than classes.
    shaper->set_rule(QStringLiteral("/opt/app%1/launcher").arg(i), rules[i], {});
  }
  return shaper;
}

// What the flow-filter path does with a new connection or socket of `pid`.
void bind(TrafficShaper& shaper, std::uint64_t id, bool tcp, std::uint32_t pid) {
  // No class means the endpoint is left unassigned.
  auto shaping_class = shaper.bind_endpoint(id, tcp, pid);
  if (shaping_class) shaper.assign_endpoint(id, tcp, shaping_class, true, false, nullptr);
}

ShapingRule limited(std::uint64_t bytes_per_second) {
  // The rule takes kilobits per second: 100'000 bytes per second become 800, and 100'000'000
  // become 800'000. Integer division turns anything below 125 bytes per second into 0.
  return {ShapingPolicy::CustomLimit, static_cast<std::uint32_t>(bytes_per_second * 8 / 1000), 0};
}

// One download flow of a class limited to range(0) bytes per second, carried for a second
// through the simulated flow controls alone (no sockets): achieved rate / limit.
void BM_AchievedRate(benchmark::State& state) {
  const std::uint64_t bytes_per_second = static_cast<std::uint64_t>(state.range(0));
  Machine machine(2, 1);
  SimFlowControls controls;
  // The global limit of 10'000'000 kbit/s is 1.25 GB/s, well above the largest class limit tested,
  // so the class limit is the one that counts.
  auto shaper = shaper_over(controls, machine, 10'000'000, {limited(bytes_per_second)});
  bind(*shaper, 1, true, 1000);
  // About a hundredth of a second's worth of the limit, kept between 1 KiB and 64 KiB: 100'000
  // gives 1000, raised to 1024; 1'000'000 gives 10'000; 10'000'000 gives 100'000, cut to 65'536.
  const std::size_t chunk = std::clamp<std::size_t>(bytes_per_second / 100, 1024, 64 * 1024);
  double ratio = 0;
  for (auto _ : state) {
    // The bucket starts full (a twentieth of a second): empty it before measuring.
    for (const auto warm = Clock::now() + 200ms; Clock::now() < warm;) {
      controls.transmit(true, 1, true, chunk);
    }
    const auto started = Clock::now();
    const auto end = started + 1s;
    std::uint64_t carried = 0;
    while (Clock::now() < end) {
      // The loop has no pacing of its own, so the ratio shows how long transmit() holds its
      // caller.
      controls.transmit(true, 1, true, chunk);
      carried += chunk;
    }
    // The time is read again because the last transmit can run past `end`; dividing by a flat
    // second would overstate the rate.
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    ratio = static_cast<double>(carried) / seconds / static_cast<double>(bytes_per_second);
  }
  state.counters["achieved_over_limit"] = ratio;
}
BENCHMARK(BM_AchievedRate)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Iterations(1)
    ->UseRealTime();

// A game flow's packets (primary class) alone and beside a bulk flow limited to 10 MB/s, in one
// run: the time each 200-byte packet spends in the flow controls.
void BM_GameLatencyBesideBulk(benchmark::State& state) {
  Machine machine(3, 2);
  SimFlowControls controls;
  // Rule 0 limits the bulk class of pid 1000 and rule 1 gives priority to the game class of pid
  // 1001; endpoints 1 and 2 are bound to them in that order.
  auto shaper = shaper_over(controls, machine, 1'000'000,
                            {limited(10'000'000), {ShapingPolicy::PrimaryPrio, 0, 0}});
  bind(*shaper, 1, true, 1000);
  bind(*shaper, 2, true, 1001);
  const auto game_packets = [&](std::chrono::milliseconds duration) {
    std::vector<double> latencies;
    const auto end = Clock::now() + duration;
    while (Clock::now() < end) {
      const auto before = Clock::now();
      controls.transmit(true, 2, true, 200);
      latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
      // The pause limits a run of one second to about 200 samples, so the 99th percentile rests on
      // the few slowest packets.
      std::this_thread::sleep_for(5ms);
    }
    return latencies;
  };
  for (auto _ : state) {
    std::vector<double> alone = game_packets(1s);
    std::atomic<bool> stop{false};
    std::thread bulk([&] {
      while (!stop) controls.transmit(true, 1, true, 64 * 1024);
    });
    std::vector<double> beside = game_packets(1s);
    // The flag has to be set before the join, as the bulk thread checks it only between transmits.
    stop = true;
    bulk.join();
    state.counters["alone_p50_ms"] = percentile(alone, 0.50);
    state.counters["alone_p99_ms"] = percentile(alone, 0.99);
    state.counters["beside_bulk_p50_ms"] = percentile(beside, 0.50);
    state.counters["beside_bulk_p99_ms"] = percentile(beside, 0.99);
  }
}
BENCHMARK(BM_GameLatencyBesideBulk)->Iterations(1)->UseRealTime();

// A download of process `pid` over a real loopback TCP connection that the simulated host made;
// a sender fills it from start() until the object ends.
class LoopbackDownload {
 public:
  // Port 0 lets the system choose a free port. The acceptor already listens once constructed, so
  // the connect can complete before accept() is called on this same thread.
  LoopbackDownload(SimFlowDivert& host, std::uint32_t pid)
      : host_(host),
        server_(context_, {boost::asio::ip::address_v4::loopback(), 0}),
        socket_(context_),
        served_(context_) {
    made_ = host.connect_tcp(pid, socket_, server_.local_endpoint());
    // Accepting after a failed connect would block with no peer to wait for.
    if (!made_.error) served_ = server_.accept();
  }
  // The order matters: the flag stops further writes, the shutdowns release a sender blocked in a
  // write because nobody reads any more, and only then can the join return. The sockets must stay
  // alive until the sender has ended. Shutdown errors are ignored, since the connection may never
  // have been made.
  ~LoopbackDownload() {
    stop_ = true;
    boost::system::error_code ignored;
    socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    served_.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    if (sender_.joinable()) sender_.join();
  }
  bool connected() const { return !made_.error; }
  FlowEndpointId id() const { return made_.id; }
  // Call it at most once per object: assigning to a thread that is still joinable ends the
  // program.
  void start() {
    sender_ = std::thread([this] {
      const std::vector<std::uint8_t> block(256 * 1024, 0x42);
      boost::system::error_code error;
      while (!stop_ && !error) boost::asio::write(served_, boost::asio::buffer(block), error);
    });
  }
  // What the process reads next, through the connection's flow controls.
  std::size_t read(std::vector<std::uint8_t>& buffer, boost::system::error_code& error) {
    return host_.receive_tcp(made_.id, socket_, buffer, error);
  }

 private:
  SimFlowDivert& host_;
  // Declared before the acceptor and sockets, which are constructed from it and must be destroyed
  // first.
  boost::asio::io_context context_;
  boost::asio::ip::tcp::acceptor server_;
  boost::asio::ip::tcp::socket socket_;
  boost::asio::ip::tcp::socket served_;
  SimFlowDivert::TcpConnect made_;
  std::atomic<bool> stop_{false};
  std::thread sender_;
};

// The same through the simulated host: a process reads a real loopback TCP download whose
// connection is bound to a class limited to range(0) bytes per second, for two seconds after a
// short warm-up: achieved rate / limit.
void BM_AchievedRateOverTcp(benchmark::State& state) {
  const std::uint64_t bytes_per_second = static_cast<std::uint64_t>(state.range(0));
  Machine machine(2, 1);
  SimFlowDivert host;
  auto shaper = shaper_over(host, machine, 10'000'000, {limited(bytes_per_second)});
  LoopbackDownload download(host, 1000);
  if (!download.connected()) {
    state.SkipWithError("no loopback connection");
    return;
  }
  // The endpoint id exists only once the connection is made, and binding comes before start() so
  // that the download's data flows under the class limit from the beginning.
  bind(*shaper, download.id(), true, 1000);
  download.start();
  std::vector<std::uint8_t> buffer(
      std::clamp<std::size_t>(bytes_per_second / 100, 1024, 256 * 1024));
  double ratio = 0;
  for (auto _ : state) {
    // An error ends both the warm-up and the measured loop early; the ratio then covers only the
    // time that passed.
    boost::system::error_code error;
    for (const auto warm = Clock::now() + 300ms; Clock::now() < warm && !error;) {
      download.read(buffer, error);
    }
    const auto started = Clock::now();
    std::uint64_t carried = 0;
    while (Clock::now() - started < 2s && !error) carried += download.read(buffer, error);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    ratio = static_cast<double>(carried) / seconds / static_cast<double>(bytes_per_second);
  }
  state.counters["achieved_over_limit"] = ratio;
}
BENCHMARK(BM_AchievedRateOverTcp)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Iterations(1)
    ->UseRealTime();

// A game's UDP round trips through the simulated host (to a loopback echo and back), alone and
// beside a TCP download of another class limited to 10 MB/s, in one run.
void BM_GameRoundTripBesideTcpBulk(benchmark::State& state) {
  namespace asio = boost::asio;
  Machine machine(3, 2);
  SimFlowDivert host;
  auto shaper = shaper_over(host, machine, 1'000'000,
                            {limited(10'000'000), {ShapingPolicy::PrimaryPrio, 0, 0}});
  LoopbackDownload download(host, 1000);
  if (!download.connected()) {
    // Returns before the echo thread is started, so there is nothing to join on this path.
    state.SkipWithError("no loopback connection");
    return;
  }
  bind(*shaper, download.id(), true, 1000);
  const FlowEndpointId game = host.open_udp(1001);
  bind(*shaper, game, false, 1001);

  asio::io_context context;
  asio::ip::udp::socket echo(context, {asio::ip::address_v4::loopback(), 0});
  std::thread echoer([&] {
    std::array<std::uint8_t, 256> room{};
    asio::ip::udp::endpoint from;
    boost::system::error_code error;
    while (true) {
      const std::size_t n = echo.receive_from(asio::buffer(room), from, 0, error);
      // An empty datagram is the signal to end; the pings carry 200 bytes and so never trigger it.
      if (error || n == 0) break;
      echo.send_to(asio::buffer(room.data(), n), from, 0, error);
    }
  });
  const auto round_trips = [&](std::chrono::milliseconds duration) {
    std::vector<double> times;
    const std::vector<std::uint8_t> ping(200, 0x01);
    for (const auto end = Clock::now() + duration; Clock::now() < end;) {
      const auto before = Clock::now();
      host.send_udp(game, echo.local_endpoint(), ping);
      // A ping without a reply adds no sample, so the percentiles cover answered round trips only.
      if (!host.receive_udp(game, 2s)) continue;
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
      std::this_thread::sleep_for(5ms);
    }
    return times;
  };
  for (auto _ : state) {
    std::vector<double> alone = round_trips(1s);
    // Started only after the run alone, which thus sees the connection open but idle. As start()
    // may run once per download, this benchmark has to stay at one iteration.
    download.start();
    std::atomic<bool> stop{false};
    // Needs no atomic: only the reader writes it, and it is read after the join.
    std::uint64_t bulk_bytes = 0;
    std::thread reader([&] {
      std::vector<std::uint8_t> buffer(64 * 1024);
      boost::system::error_code error;
      while (!stop && !error) bulk_bytes += download.read(buffer, error);
    });
    const auto bulk_started = Clock::now();
    std::vector<double> beside = round_trips(2s);
    // Taken before the reader is stopped, so the wait for its last read does not lengthen the
    // interval.
    const double bulk_seconds = std::chrono::duration<double>(Clock::now() - bulk_started).count();
    stop = true;
    reader.join();
    state.counters["alone_p50_ms"] = percentile(alone, 0.50);
    state.counters["alone_p99_ms"] = percentile(alone, 0.99);
    state.counters["beside_bulk_p50_ms"] = percentile(beside, 0.50);
    state.counters["beside_bulk_p99_ms"] = percentile(beside, 0.99);
    // In millions of bytes per second, to be compared with the class limit of 10.
    state.counters["bulk_MBps"] = static_cast<double>(bulk_bytes) / bulk_seconds / 1e6;
  }
  boost::system::error_code ignored;
  // Sends the empty datagram to the echo socket's own address, which wakes the blocked receive and
  // ends the thread. Without it the join below would wait forever. The buffer has size zero, so
  // the address given is not read.
  echo.send_to(asio::buffer(&ignored, 0), echo.local_endpoint(), 0, ignored);
  echoer.join();
  host.close_udp(game);
}
BENCHMARK(BM_GameRoundTripBesideTcpBulk)->Iterations(1)->UseRealTime();

}  // namespace
