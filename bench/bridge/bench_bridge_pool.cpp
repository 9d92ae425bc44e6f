// A bridge pool against the same echo reached directly over loopback, measured side by side in one
// run: round trips of game-like UDP traffic, bulk TCP throughput, and the heap allocations of the
// library's thread per packet. BM_UdpPoolPingPong is also the workload that
// scripts/bench-bridge-cpu runs under callgrind for the instructions per packet.
// BM_TcpReceiveDrain times the TCP receive buffer's drain loop alone, by bytes per read.
//
// Own flags (taken out before Google Benchmark reads the rest):
//   --vq_udp_packets=N   ticks per path of each UDP traffic benchmark (default 1280, which is
//                        10 s at 128 Hz; the burst benchmark sends 16 packets a tick)
//   --vq_ping_packets=N  measured packets of BM_UdpPoolPingPong (default 5000)
//   --vq_tcp_mib=N       MiB per path and round of BM_TcpBulk (default 32)
//   --vq_udp_paths=L     paths of BM_UdpGameTraffic, any of "pool,relay,direct" (default all): with
//                        one path the threads' sleeps and CPU per packet are that path's alone
//   --vq_setup=S         pools "started" as the program starts them, "attached" by hand to a
//                        testbed bridge (data path only, no pool timer), or "both" (default)
//   --vq_udp_routes=N    UDP bridge sockets of the UDP benchmarks' pool (default 2, as the
//                        service gives a game; 1 shows what the second copy and its
//                        confirmations cost)
//   --vq_udp_bridges=T   transport of those bridge sockets, "udp" (default) or "tcp" (a game's
//                        datagrams over TCP streams to its bridges)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VQ_CALLGRIND_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define VQ_CALLGRIND_TOGGLE() \
  do {                        \
  } while (0)
#endif

#include "bench/bridge/pool_bench_support.h"
#include "libvelquor/base/buffer.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"

// ---- heap allocations, counted per thread -------------------------------------------------------
// Only the thread that counts (the benchmark's, which is the library's I/O thread here) adds up:
// the bridge and echo threads of the far end allocate as they like.
namespace {
thread_local bool t_count_allocations = false;
thread_local uint64_t t_allocations = 0;

void* counted_allocation(std::size_t size) {
  if (t_count_allocations) ++t_allocations;
  void* pointer = std::malloc(size == 0 ? 1 : size);
  if (pointer == nullptr) throw std::bad_alloc();
  return pointer;
}
void* counted_aligned_allocation(std::size_t size, std::align_val_t alignment) {
  if (t_count_allocations) ++t_allocations;
  const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  void* pointer = nullptr;
  if (posix_memalign(&pointer, align, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
  return pointer;
}
}  // namespace

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return counted_allocation(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return counted_allocation(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return counted_aligned_allocation(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return counted_aligned_allocation(size, alignment);
}
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept {
  std::free(pointer);
}

namespace {

using namespace vq_bench;
using libvelquor::BridgeProtocol;
using namespace std::chrono_literals;

constexpr std::size_t kGamePacketSize = 128;
constexpr auto kTickPeriod = std::chrono::nanoseconds(1'000'000'000 / 128);
constexpr std::size_t kWarmUpPackets = 64;

struct Options {
  uint64_t udp_packets = 1280;
  uint64_t ping_packets = 5000;
  uint64_t tcp_mib = 32;
  uint64_t udp_routes = 2;
  BridgeProtocol udp_bridges = BridgeProtocol::UDP;
  std::string setup = "both";  // started, attached or both
  std::string udp_paths = "pool,relay,direct";
} g_options;

bool runs_path(std::string_view path) {
  return g_options.udp_paths.find(path) != std::string::npos;
}

class AllocationWindow {
 public:
  AllocationWindow() {
    t_allocations = 0;
    t_count_allocations = true;
  }
  ~AllocationWindow() { t_count_allocations = false; }
  uint64_t count() const { return t_allocations; }
};

// A game packet: the packet number in the first 8 bytes, the path in the 9th, filler after.
struct GamePacket {
  enum Path : uint8_t { kPool = 0, kDirect = 1, kRelay = 2 };

  std::array<uint8_t, kGamePacketSize> bytes{};

  GamePacket() {
    for (std::size_t i = 16; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  }
  void set(uint64_t number, Path path) {
    std::memcpy(bytes.data(), &number, sizeof(number));
    bytes[8] = path;
  }
  static bool parse(const uint8_t* data, std::size_t size, uint64_t& number, Path& path) {
    if (size != kGamePacketSize) return false;
    std::memcpy(&number, data, sizeof(number));
    path = static_cast<Path>(data[8]);
    return true;
  }
};

// The game's side of the three paths on the library's thread: a UDP pool, a UDP socket connected
// to the same echo, and one connected to a plain relay hop in front of that echo.
class UdpGame : public PoolSink {
 public:
  UdpGame(PoolSetup setup, const EchoServers& echo)
      : bench_pool_(setup, 4,
                    std::vector<BridgeProtocol>(g_options.udp_routes, g_options.udp_bridges),
                    echo.udp_port()),
        io_(bench_pool_.io()),
        direct_(*io_),
        relay_hop_(echo.udp_port()),
        relay_(*io_) {
    current_sink() = this;
    direct_.connect(
        asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), echo.udp_port()));
    relay_.connect(
        asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), relay_hop_.port()));
    receive_direct();
    receive_relay();
  }
  asio::io_context& io() { return *io_; }
  ~UdpGame() override {
    boost::system::error_code ignored;
    direct_.close(ignored);
    relay_.close(ignored);
    io_->restart();
    io_->poll();
    current_sink() = nullptr;
  }

  void reset(std::size_t capacity) {
    pool_rtt.reset(capacity);
    direct_rtt.reset(capacity);
    relay_rtt.reset(capacity);
    send_durations_.clear();
    send_durations_.reserve(capacity);
    failures = 0;
  }

  void send_pool() {
    packet_.set(pool_rtt.stamp(), GamePacket::kPool);
    const int64_t start = now_ns();
    if (bench_pool_.pool().send_payload(packet_.bytes.data(), packet_.bytes.size()) != 0) {
      ++failures;
    }
    if (send_durations_.size() < send_durations_.capacity()) {
      send_durations_.push_back(now_ns() - start);
    }
  }
  // Time the game's thread spends inside send_payload (both bridge sockets' writes included),
  // nearest-rank percentile in microseconds.
  double send_percentile_us(double p) {
    if (send_durations_.empty()) return 0;
    std::sort(send_durations_.begin(), send_durations_.end());
    const auto rank = static_cast<std::size_t>(
        p / 100.0 * static_cast<double>(send_durations_.size()) + 0.999999);
    return static_cast<double>(
               send_durations_[std::clamp<std::size_t>(rank, 1, send_durations_.size()) - 1]) /
           1000.0;
  }
  void send_direct() {
    packet_.set(direct_rtt.stamp(), GamePacket::kDirect);
    boost::system::error_code error;
    direct_.send(asio::buffer(packet_.bytes), 0, error);
    if (error) ++failures;
  }
  void send_relay() {
    packet_.set(relay_rtt.stamp(), GamePacket::kRelay);
    boost::system::error_code error;
    relay_.send(asio::buffer(packet_.bytes), 0, error);
    if (error) ++failures;
  }
  bool all_answered() const {
    return pool_rtt.answered() == pool_rtt.sent() && direct_rtt.answered() == direct_rtt.sent() &&
           relay_rtt.answered() == relay_rtt.sent();
  }

  void on_payload(const uint8_t* data, std::size_t size) override { received(data, size); }

  RttRecorder pool_rtt;
  RttRecorder direct_rtt;
  RttRecorder relay_rtt;
  uint64_t failures = 0;

 private:
  void received(const uint8_t* data, std::size_t size) {
    uint64_t number = 0;
    GamePacket::Path path{};
    if (!GamePacket::parse(data, size, number, path)) return;
    switch (path) {
      case GamePacket::kPool:
        pool_rtt.received(number);
        break;
      case GamePacket::kDirect:
        direct_rtt.received(number);
        break;
      case GamePacket::kRelay:
        relay_rtt.received(number);
        break;
    }
  }
  void receive_relay() {
    relay_.async_receive(asio::buffer(relay_buffer_),
                         [this](const boost::system::error_code& error, std::size_t size) {
                           if (error) return;
                           received(relay_buffer_.data(), size);
                           receive_relay();
                         });
  }
  void receive_direct() {
    direct_.async_receive(asio::buffer(direct_buffer_),
                          [this](const boost::system::error_code& error, std::size_t size) {
                            if (error) return;
                            received(direct_buffer_.data(), size);
                            receive_direct();
                          });
  }

  BenchPool bench_pool_;
  std::shared_ptr<asio::io_context> io_;
  asio::ip::udp::socket direct_;
  std::array<uint8_t, 2048> direct_buffer_{};
  UdpRelay relay_hop_;
  asio::ip::udp::socket relay_;
  std::array<uint8_t, 2048> relay_buffer_{};
  GamePacket packet_;
  std::vector<int64_t> send_durations_;
};

void warm_up(UdpGame& game, asio::io_context& io) {
  game.reset(kWarmUpPackets);
  for (std::size_t i = 0; i < kWarmUpPackets; ++i) {
    game.send_pool();
    game.send_direct();
    game.send_relay();
    run_until(
        io, [&] { return game.all_answered(); }, 2s);
  }
}

void report_rtts(benchmark::State& state, UdpGame& game) {
  const double pool_p50 = game.pool_rtt.percentile_us(50);
  const double pool_p99 = game.pool_rtt.percentile_us(99);
  const double direct_p50 = game.direct_rtt.percentile_us(50);
  const double direct_p99 = game.direct_rtt.percentile_us(99);
  state.counters["pool_p50_us"] = pool_p50;
  state.counters["pool_p99_us"] = pool_p99;
  state.counters["direct_p50_us"] = direct_p50;
  state.counters["direct_p99_us"] = direct_p99;
  state.counters["added_p50_us"] = pool_p50 - direct_p50;
  state.counters["added_p99_us"] = pool_p99 - direct_p99;
  // The plain relay hop: its added p99 is the floor; the pool's target is at most twice it.
  const double relay_added_p99 = game.relay_rtt.percentile_us(99) - direct_p99;
  state.counters["relay_p50_us"] = game.relay_rtt.percentile_us(50);
  // The same at the median: what the pool adds over the direct path against what the hop adds.
  const double relay_added_p50 = game.relay_rtt.percentile_us(50) - direct_p50;
  state.counters["relay_added_p50_us"] = relay_added_p50;
  state.counters["pool_over_relay_p50"] =
      relay_added_p50 > 0 ? (pool_p50 - direct_p50) / relay_added_p50 : 0;
  state.counters["relay_added_p99_us"] = relay_added_p99;
  state.counters["pool_over_relay_p99"] =
      relay_added_p99 > 0 ? (pool_p99 - direct_p99) / relay_added_p99 : 0;
  state.counters["pool_lost"] =
      static_cast<double>(game.pool_rtt.sent() - game.pool_rtt.answered());
  state.counters["direct_lost"] =
      static_cast<double>(game.direct_rtt.sent() - game.direct_rtt.answered());
  state.counters["packets"] = static_cast<double>(game.pool_rtt.sent());
  state.counters["send_payload_p50_us"] = game.send_percentile_us(50);
  state.counters["send_payload_p99_us"] = game.send_percentile_us(99);
  if (game.failures != 0) state.SkipWithError("a send failed");
}

// Per thread and game packet of each path (with --vq_udp_paths naming one path, the figures are
// that path's): how often the thread went to sleep, which is how often something had to wake it,
// and its CPU time and time spent waiting for a CPU in microseconds. The game's thread also
// sleeps until each third of a tick, three sleeps a tick that no packet causes.
void report_schedule(benchmark::State& state, const std::map<std::string, ThreadSchedule>& threads,
                     double packets) {
  if (packets <= 0) return;
  for (const auto& [name, figures] : threads) {
    if (name != "game" && name.rfind("vq-", 0) != 0) continue;
    const std::string role = name == "game" ? name : name.substr(3);
    state.counters[role + "_sleeps"] = static_cast<double>(figures.sleeps) / packets;
    state.counters[role + "_cpu_us"] = static_cast<double>(figures.cpu_ns) / 1000.0 / packets;
    state.counters[role + "_runq_us"] = static_cast<double>(figures.runqueue_ns) / 1000.0 / packets;
    // System calls: all, and the sends, receives and waits among them.
    const SyscallFigures& calls = figures.syscalls;
    for (const auto& [suffix, count] : {std::pair{"_syscalls", calls.total},
                                        {"_sends", calls.sends},
                                        {"_receives", calls.receives},
                                        {"_waits", calls.waits}}) {
      if (count >= 0) state.counters[role + suffix] = static_cast<double>(count) / packets;
    }
  }
}

// 128-byte datagrams at 128 Hz in bursts of `burst` back-to-back packets (1: one packet a tick).
// Each tick gives every path a third of it: a path sends its burst at the start of its third, so
// the paths never queue behind each other, and the order rotates from tick to tick, so that each
// path follows each of the others as often (what ran just before, and how long a thread slept,
// shapes a round trip as much as the path itself). One iteration is one tick.
void BM_UdpGameTraffic(benchmark::State& state, PoolSetup setup, std::size_t burst) {
  EchoServers echo;
  UdpGame game(setup, echo);
  asio::io_context* io = &game.io();
  warm_up(game, *io);

  game.reset(static_cast<std::size_t>(state.max_iterations) * burst);
  const bool pool = runs_path("pool");
  const bool relay = runs_path("relay");
  const bool direct = runs_path("direct");
  const std::array<std::pair<bool, void (UdpGame::*)()>, 3> paths = {
      {{pool, &UdpGame::send_pool},
       {relay, &UdpGame::send_relay},
       {direct, &UdpGame::send_direct}}};
  const ScheduleWindow schedule;
  auto tick = Clock::now() + kTickPeriod;
  std::size_t rotation = 0;
  for (auto _ : state) {
    for (std::size_t third = 0; third < paths.size(); ++third) {
      run_until_time(*io, tick + kTickPeriod * third / 3);
      const auto& [runs, send] = paths[(rotation + third) % paths.size()];
      for (std::size_t i = 0; runs && i < burst; ++i) (game.*send)();
    }
    rotation = (rotation + 1) % paths.size();
    tick += kTickPeriod;
  }
  run_until(
      *io, [&] { return game.all_answered(); }, 2s);
  report_rtts(state, game);
  report_schedule(state, schedule.stop(), static_cast<double>(state.iterations() * burst));
}

// One packet at a time through the pool only: the steady state of the library's data path
// (upstream data over both bridges, their confirmations, the two echoed copies and the four
// confirmations they get). Counts the heap allocations and the system calls of each thread per
// packet and brackets the measured packets for callgrind.
void BM_UdpPoolPingPong(benchmark::State& state, PoolSetup setup) {
  EchoServers echo;
  UdpGame game(setup, echo);
  asio::io_context* io = &game.io();
  for (int round = 0; round < 4; ++round) warm_up(game, *io);

  game.reset(static_cast<std::size_t>(state.max_iterations));
  uint64_t allocations = 0;
  CpuWindow::Result cpu;
  std::map<std::string, ThreadSchedule> threads;
  {
    const ScheduleWindow schedule;
    const CpuWindow cpu_window;
    AllocationWindow window;
    VQ_CALLGRIND_TOGGLE();
    for (auto _ : state) {
      const std::size_t before = game.pool_rtt.answered();
      game.send_pool();
      // Both copies of the echo and every confirmation are in by the next packet's turn often
      // enough; a packet that is not answered in time is counted as lost.
      if (!run_until(
              *io, [&] { return game.pool_rtt.answered() > before; }, 2s))
        continue;
    }
    VQ_CALLGRIND_TOGGLE();
    allocations = window.count();
    cpu = cpu_window.stop();
    threads = schedule.stop();
  }
  const double packets = static_cast<double>(state.iterations());
  report_schedule(state, threads, packets);
  state.counters["allocs_per_packet"] = static_cast<double>(allocations) / packets;
  state.counters["lib_cpu_us_per_packet"] = cpu.library * 1e6 / packets;
  state.counters["far_end_cpu_us_per_packet"] = cpu.far_end * 1e6 / packets;
  state.counters["p50_us"] = game.pool_rtt.percentile_us(50);
  state.counters["p99_us"] = game.pool_rtt.percentile_us(99);
  state.counters["lost"] = static_cast<double>(game.pool_rtt.sent() - game.pool_rtt.answered());
  state.SetItemsProcessed(state.iterations());
  if (game.failures != 0) state.SkipWithError("a send failed");
}

// ---- bulk TCP
// ------------------------------------------------------------------------------------

constexpr std::size_t kBulkChunk = 16 * 1024;
constexpr uint64_t kBulkWindow = 4u << 20;  // bytes in flight per path, sent but not echoed

// The game's side of a TCP pool: writes chunks while the pool accepts them and the window allows,
// counts what comes back.
class BulkPoolGame : public PoolSink {
 public:
  BulkPoolGame(PoolSetup setup, const EchoServers& echo,
               const velquor_testbed::BridgePeerConfig& peer_config)
      : bench_pool_(setup, 2, {BridgeProtocol::TCP}, echo.tcp_port(), peer_config),
        io_(bench_pool_.io()) {
    chunk_.resize(kBulkChunk, 0x5A);
    current_sink() = this;
  }
  ~BulkPoolGame() override { current_sink() = nullptr; }

  void start(uint64_t total) {
    total_ = total;
    sent_ = 0;
    received_ = 0;
    pump();
  }
  bool done() const { return received_ >= total_; }
  asio::io_context& io() { return *io_; }
  uint64_t chunks() const { return chunks_; }
  // How often the pool has paused the game's writes (too much upstream unconfirmed).
  uint64_t pauses() const { return pauses_; }
  int error() const { return error_; }

  void on_payload(const uint8_t*, std::size_t size) override {
    received_ += size;
    schedule_pump();
  }
  void on_upstream_ready(bool ready) override {
    paused_ = !ready;
    if (!ready) ++pauses_;
    if (ready) schedule_pump();
  }

 private:
  // The program answers the pool's callbacks later on its thread, never from inside them.
  void schedule_pump() {
    if (pump_scheduled_) return;
    pump_scheduled_ = true;
    asio::post(*io_, [this] {
      pump_scheduled_ = false;
      pump();
    });
  }
  void pump() {
    while (!paused_ && error_ == 0 && sent_ < total_ && sent_ - received_ < kBulkWindow) {
      const std::size_t size =
          static_cast<std::size_t>(std::min<uint64_t>(kBulkChunk, total_ - sent_));
      error_ = bench_pool_.pool().send_payload(chunk_.data(), size);
      sent_ += size;
      ++chunks_;
    }
  }

  BenchPool bench_pool_;
  std::shared_ptr<asio::io_context> io_;
  std::vector<uint8_t> chunk_;
  uint64_t total_ = 0;
  uint64_t sent_ = 0;
  uint64_t received_ = 0;
  uint64_t chunks_ = 0;
  uint64_t pauses_ = 0;
  bool paused_ = false;
  bool pump_scheduled_ = false;
  int error_ = 0;
};

// The same over a plain loopback TCP connection to the echo, or, with `frame_payload`, through a
// plain framed relay (TcpFrameRelay): the game frames what it sends as the pool does into data
// packets, `frame_payload` bytes each, and reads frames back.
class BulkStreamGame {
 public:
  BulkStreamGame(asio::io_context& io, uint16_t echo_port, std::size_t frame_payload = 0)
      : socket_(io) {
    std::vector<uint8_t> payload(kBulkChunk, 0x5A);
    uint16_t port = echo_port;
    if (frame_payload != 0) {
      relay_ = std::make_unique<TcpFrameRelay>(echo_port, frame_payload);
      port = relay_->port();
      append_frames(block_, payload.data(), payload.size(), frame_payload);
    } else {
      block_ = std::move(payload);
    }
    socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
    socket_.set_option(asio::ip::tcp::no_delay(true));
    read();
  }
  ~BulkStreamGame() {
    boost::system::error_code ignored;
    socket_.close(ignored);
  }

  // Whole blocks of kBulkChunk payload bytes.
  void start(uint64_t total) {
    total_ = total;
    sent_ = 0;
    received_ = 0;
    write();
  }
  bool done() const { return received_ >= total_; }
  bool failed() const { return failed_; }

 private:
  void write() {
    if (writing_ || failed_ || sent_ >= total_ || sent_ - received_ >= kBulkWindow) return;
    writing_ = true;
    asio::async_write(socket_, asio::buffer(block_),
                      [this](const boost::system::error_code& error, std::size_t) {
                        writing_ = false;
                        if (error) {
                          failed_ = true;
                          return;
                        }
                        sent_ += kBulkChunk;
                        write();
                      });
  }
  void read() {
    socket_.async_read_some(
        asio::buffer(buffer_), [this](const boost::system::error_code& error, std::size_t size) {
          if (error) {
            if (error != asio::error::operation_aborted) failed_ = true;
            return;
          }
          if (relay_) {
            frames_.feed(buffer_.data(), size,
                         [this](const uint8_t*, std::size_t length) { received_ += length; });
          } else {
            received_ += size;
          }
          write();
          read();
        });
  }

  std::unique_ptr<TcpFrameRelay> relay_;
  asio::ip::tcp::socket socket_;
  std::vector<uint8_t> block_;
  FrameReader frames_;
  std::array<uint8_t, 65536> buffer_{};
  uint64_t total_ = 0;
  uint64_t sent_ = 0;
  uint64_t received_ = 0;
  bool writing_ = false;
  bool failed_ = false;
};

void add(CpuWindow::Result& sum, const CpuWindow::Result& part) {
  sum.wall += part.wall;
  sum.library += part.library;
  sum.far_end += part.far_end;
}

// What each thread role ("game", "bridge", "echo", "relay") did over the rounds of one path: its
// CPU time, sleeps and system calls.
struct RoleFigures {
  uint64_t cpu_ns = 0;
  uint64_t sleeps = 0;
  SyscallFigures syscalls{0, 0, 0, 0};
};
using RoleCpu = std::map<std::string, RoleFigures>;
void add(RoleCpu& sum, const std::map<std::string, ThreadSchedule>& threads) {
  for (const auto& [name, figures] : threads) {
    if (name != "game" && name.rfind("vq-", 0) != 0) continue;
    RoleFigures& role = sum[name == "game" ? name : name.substr(3)];
    role.cpu_ns += figures.cpu_ns;
    role.sleeps += figures.sleeps;
    role.syscalls += figures.syscalls;
  }
}
// How busy each thread was while one path ran: the far end's figure split by thread, so that a
// thread at 100 % (the one that bounds the rate) shows as such. Threads of other paths idle.
// Beside it, each busy thread's CPU time, system calls (all, and the sends, receives and waits
// among them) and sleeps per MiB echoed: what a path costs its threads whatever the rate, which
// swings from round to round with the machine's load.
void report_busy(benchmark::State& state, const std::string& path, const RoleCpu& roles,
                 double wall_seconds, double mib) {
  if (wall_seconds <= 0) return;
  for (const auto& [role, figures] : roles) {
    if (figures.cpu_ns == 0) continue;
    const std::string name = path + "_" + role;
    state.counters[name + "_busy_pct"] =
        100.0 * static_cast<double>(figures.cpu_ns) * 1e-9 / wall_seconds;
    if (mib <= 0) continue;
    state.counters[name + "_cpu_us_per_MiB"] = static_cast<double>(figures.cpu_ns) / 1000.0 / mib;
    state.counters[name + "_sleeps_per_MiB"] = static_cast<double>(figures.sleeps) / mib;
    const SyscallFigures& calls = figures.syscalls;
    for (const auto& [suffix, count] : {std::pair{"_syscalls_per_MiB", calls.total},
                                        {"_sends_per_MiB", calls.sends},
                                        {"_receives_per_MiB", calls.receives},
                                        {"_waits_per_MiB", calls.waits}}) {
      if (count >= 0) state.counters[name + suffix] = static_cast<double>(count) / mib;
    }
  }
}

// Echoed bytes per second through one pool over one TCP bridge against a direct loopback TCP
// connection to the same echo and a plain framed relay of the bridge's packet size, alternating
// round by round. `bridge_chunk`: payload bytes per data
// packet the bridge sends downstream.
void BM_TcpBulk(benchmark::State& state, PoolSetup setup, std::size_t bridge_chunk) {
  velquor_testbed::BridgePeerConfig config;
  config.downstream_chunk = bridge_chunk;
  config.max_unconfirmed_downstream = 1024;
  EchoServers echo;
  BulkPoolGame pool_game(setup, echo, config);
  asio::io_context* io = &pool_game.io();
  BulkStreamGame direct_game(*io, echo.tcp_port());
  BulkStreamGame relay_game(*io, echo.tcp_port(), bridge_chunk);
  const uint64_t total = g_options.tcp_mib << 20;

  // Warm-up round of each, 1/8 of the size.
  pool_game.start(total / 8);
  run_until(
      *io, [&] { return pool_game.done() || pool_game.error() != 0; }, 60s);
  direct_game.start(total / 8);
  run_until(
      *io, [&] { return direct_game.done() || direct_game.failed(); }, 60s);
  relay_game.start(total / 8);
  run_until(
      *io, [&] { return relay_game.done() || relay_game.failed(); }, 60s);

  CpuWindow::Result pool_cpu;
  CpuWindow::Result direct_cpu;
  CpuWindow::Result relay_cpu;
  RoleCpu pool_threads;
  RoleCpu relay_threads;
  // Rate of each round in MiB/s; direct alone swings a lot, so the medians are the figures.
  std::vector<double> pool_rounds;
  std::vector<double> direct_rounds;
  std::vector<double> relay_rounds;
  const double round_mib = static_cast<double>(total) / (1024.0 * 1024.0);
  uint64_t allocations = 0;
  const uint64_t chunks_before = pool_game.chunks();
  const uint64_t pauses_before = pool_game.pauses();
  for (auto _ : state) {
    {
      const ScheduleWindow schedule;
      const CpuWindow cpu_window;
      AllocationWindow window;
      pool_game.start(total);
      if (!run_until(
              *io, [&] { return pool_game.done() || pool_game.error() != 0; }, 120s) ||
          pool_game.error() != 0) {
        state.SkipWithError("the pool did not echo everything");
        break;
      }
      allocations += window.count();
      const CpuWindow::Result round = cpu_window.stop();
      pool_rounds.push_back(round_mib / round.wall);
      add(pool_cpu, round);
      add(pool_threads, schedule.stop());
    }
    const CpuWindow cpu_window;
    direct_game.start(total);
    if (!run_until(
            *io, [&] { return direct_game.done() || direct_game.failed(); }, 120s) ||
        direct_game.failed()) {
      state.SkipWithError("the direct connection did not echo everything");
      break;
    }
    const CpuWindow::Result direct_round = cpu_window.stop();
    direct_rounds.push_back(round_mib / direct_round.wall);
    add(direct_cpu, direct_round);
    const ScheduleWindow relay_schedule;
    const CpuWindow relay_window;
    relay_game.start(total);
    if (!run_until(
            *io, [&] { return relay_game.done() || relay_game.failed(); }, 120s) ||
        relay_game.failed()) {
      state.SkipWithError("the framed relay did not echo everything");
      break;
    }
    const CpuWindow::Result relay_round = relay_window.stop();
    relay_rounds.push_back(round_mib / relay_round.wall);
    add(relay_cpu, relay_round);
    add(relay_threads, relay_schedule.stop());
  }
  const double mib =
      static_cast<double>(total) * static_cast<double>(state.iterations()) / (1024.0 * 1024.0);
  const double pool_rate = pool_cpu.wall > 0 ? mib / pool_cpu.wall : 0;
  const double direct_rate = direct_cpu.wall > 0 ? mib / direct_cpu.wall : 0;
  state.counters["pool_MiBps"] = pool_rate;
  state.counters["direct_MiBps"] = direct_rate;
  // How busy the library's thread and the far end (bridge and echo threads together) were while
  // each path ran: which side bounds the rate.
  if (pool_cpu.wall > 0) {
    state.counters["pool_lib_busy_pct"] = 100.0 * pool_cpu.library / pool_cpu.wall;
    state.counters["pool_far_end_busy_pct"] = 100.0 * pool_cpu.far_end / pool_cpu.wall;
  }
  // The rate at which the library's thread alone would be saturated (the testbed bridge, one
  // thread, is usually the first to be): a projection, not a measurement.
  if (pool_cpu.library > 0) {
    state.counters["pool_lib_limit_MiBps"] = mib / pool_cpu.library;
  }
  if (direct_cpu.wall > 0) {
    state.counters["direct_lib_busy_pct"] = 100.0 * direct_cpu.library / direct_cpu.wall;
  }
  state.counters["pool_pct_of_direct"] = direct_rate > 0 ? 100.0 * pool_rate / direct_rate : 0;
  const auto median = [](std::vector<double> rates) {
    if (rates.empty()) return 0.0;
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
  };
  const double pool_median = median(pool_rounds);
  const double direct_median = median(direct_rounds);
  state.counters["pool_median_MiBps"] = pool_median;
  state.counters["direct_median_MiBps"] = direct_median;
  state.counters["pool_pct_of_direct_median"] =
      direct_median > 0 ? 100.0 * pool_median / direct_median : 0;
  // The figure against its target: the pool's rate as a share of the framed relay's, from the
  // medians of the interleaved rounds.
  const double relay_median = median(relay_rounds);
  state.counters["relay_median_MiBps"] = relay_median;
  state.counters["pool_over_relay_median"] = relay_median > 0 ? pool_median / relay_median : 0;
  report_busy(state, "pool", pool_threads, pool_cpu.wall, mib);
  report_busy(state, "relay", relay_threads, relay_cpu.wall, mib);
  // The plain two-hop relay of frames of the bridge's packet size: the game's thread frames and
  // unframes, the relay's thread (far end, with the echo) unframes and frames.
  if (relay_cpu.wall > 0) {
    state.counters["relay_MiBps"] = mib / relay_cpu.wall;
    state.counters["relay_game_busy_pct"] = 100.0 * relay_cpu.library / relay_cpu.wall;
    state.counters["relay_far_end_busy_pct"] = 100.0 * relay_cpu.far_end / relay_cpu.wall;
    state.counters["pool_pct_of_relay"] = 100.0 * pool_rate / (mib / relay_cpu.wall);
  }
  const uint64_t chunks = pool_game.chunks() - chunks_before;
  state.counters["pool_pauses_per_MiB"] =
      mib > 0 ? static_cast<double>(pool_game.pauses() - pauses_before) / mib : 0;
  state.counters["allocs_per_chunk"] =
      chunks != 0 ? static_cast<double>(allocations) / static_cast<double>(chunks) : 0;
}

// ---- TCP receive buffer
// --------------------------------------------------------------------------

// How a TCP bridge socket's receive buffer is drained after one read: take the packet at the front
// of the unread bytes, handle it, step past it, then move the rest down once (erase_front), as
// the pool's TCP receive path does.
// range(0): bytes that one read delivered (data packets with 1,200 bytes of payload each). The
// time per packet grows with the bytes of the read, since every packet moves what follows it.
void BM_TcpReceiveDrain(benchmark::State& state) {
  namespace pp = libvelquor::proxy_protocol;
  const auto read_size = static_cast<std::size_t>(state.range(0));
  const std::vector<uint8_t> payload(1200, 0x5A);
  std::vector<uint8_t> stream;
  uint64_t number = 1;
  while (stream.size() < read_size) {
    pp::PacketBufferWriter writer(payload.size() + pp::kReserveDataOverhead);
    writer.add_uint_field(pp::field_id::message_id, pp::message_code::data);
    writer.add_u8_field(pp::field_id::fs_marker, pp::kFsMarker);
    writer.add_u64_field(pp::field_id::packet_number, number++);
    writer.add_bytes_field(pp::field_id::payload, payload.data(), payload.size());
    writer.add_u8_field(pp::field_id::need_confirmation, 1);
    stream.insert(stream.end(), writer.data(), writer.data() + writer.size());
  }
  libvelquor::Buffer buffer(stream.size());
  uint64_t packets = 0;
  uint64_t checksum = 0;
  for (auto _ : state) {
    buffer.clear();
    buffer.append(stream.data(), stream.size());
    std::size_t consumed = 0;
    for (;;) {
      const auto extracted = pp::PacketBuffer::extract_packet(
          libvelquor::BufferView(buffer.data() + consumed, buffer.size() - consumed));
      const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted);
      if (packet == nullptr) break;
      checksum +=
          pp::PacketBuffer::find_field(
              libvelquor::BufferView(buffer.data() + consumed, packet->size), pp::field_id::payload)
              .size();
      consumed += packet->size;
      ++packets;
    }
    if (consumed > 0 && pp::PacketBuffer::erase_front(buffer, consumed)) {
      state.SkipWithError("erase_front refused a consumed run");
      break;
    }
  }
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(static_cast<int64_t>(packets));
  state.SetBytesProcessed(static_cast<int64_t>(stream.size()) * state.iterations());
}
BENCHMARK(BM_TcpReceiveDrain)->Arg(16 << 10)->Arg(256 << 10)->Arg(1 << 20);

bool take_flag(std::string_view argument, std::string_view name, uint64_t& value) {
  if (argument.substr(0, name.size()) != name) return false;
  value = std::strtoull(std::string(argument.substr(name.size())).c_str(), nullptr, 10);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Own flags first; the rest is Google Benchmark's.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (i > 0 && (take_flag(argument, "--vq_udp_packets=", g_options.udp_packets) ||
                  take_flag(argument, "--vq_ping_packets=", g_options.ping_packets) ||
                  take_flag(argument, "--vq_tcp_mib=", g_options.tcp_mib) ||
                  take_flag(argument, "--vq_udp_routes=", g_options.udp_routes))) {
      continue;
    }
    if (i > 0 && argument.substr(0, 15) == "--vq_udp_paths=") {
      g_options.udp_paths = std::string(argument.substr(15));
      continue;
    }
    if (i > 0 && argument.substr(0, 17) == "--vq_udp_bridges=") {
      g_options.udp_bridges =
          argument.substr(17) == "tcp" ? BridgeProtocol::TCP : BridgeProtocol::UDP;
      continue;
    }
    if (i > 0 && argument.substr(0, 11) == "--vq_setup=") {
      g_options.setup = std::string(argument.substr(11));
      continue;
    }
    rest.push_back(argv[i]);
  }
  g_options.udp_packets = std::max<uint64_t>(g_options.udp_packets, 16);
  g_options.ping_packets = std::max<uint64_t>(g_options.ping_packets, 1);
  g_options.tcp_mib = std::max<uint64_t>(g_options.tcp_mib, 1);
  g_options.udp_routes = std::clamp<uint64_t>(g_options.udp_routes, 1, 2);
  int rest_count = static_cast<int>(rest.size());

  struct NamedSetup {
    const char* name;
    PoolSetup setup;
  };
  std::vector<NamedSetup> setups;
  if (g_options.setup != "attached") setups.push_back({"started", PoolSetup::started});
  if (g_options.setup != "started") setups.push_back({"attached", PoolSetup::attached});
  for (const auto& [name, setup] : setups) {
    const std::string tag = std::string("/") + name;
    benchmark::RegisterBenchmark(("BM_UdpGameTraffic" + tag + "/128Hz").c_str(), BM_UdpGameTraffic,
                                 setup, std::size_t{1})
        ->Iterations(static_cast<benchmark::IterationCount>(g_options.udp_packets))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_UdpGameTraffic" + tag + "/burst16").c_str(),
                                 BM_UdpGameTraffic, setup, std::size_t{16})
        ->Iterations(static_cast<benchmark::IterationCount>(g_options.udp_packets))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_UdpPoolPingPong" + tag).c_str(), BM_UdpPoolPingPong, setup)
        ->Iterations(static_cast<benchmark::IterationCount>(g_options.ping_packets))
        ->Unit(benchmark::kMicrosecond);
    for (const std::size_t chunk : {std::size_t{1200}, std::size_t{16384}}) {
      benchmark::RegisterBenchmark(
          ("BM_TcpBulk" + tag + "/bridge_chunk:" + std::to_string(chunk)).c_str(), BM_TcpBulk,
          setup, chunk)
          ->Iterations(5)
          ->Unit(benchmark::kMillisecond);
    }
  }

  benchmark::Initialize(&rest_count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(rest_count, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
