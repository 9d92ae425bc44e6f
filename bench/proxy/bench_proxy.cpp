// The local proxy's cost on top of a bridge pool, side by side in one run, over the routing
// library logged in to velquor-testbed (its bridges on loopback, its final server mapped onto a
// loopback echo peer):
// - game-like UDP, 128-byte datagrams at 128 Hz alone and in bursts of 8, the five paths in turn
//   every tick: straight to the echo peer, through one plain user-space relay hop (this
//   machine's floor for an extra hop), through a pool with 2 UDP bridges driven directly, from a
//   game of the simulated flow-filter driver through the capture, the local server and such a
//   pool, and straight to the echo peer from the library's I/O thread with the pool path's
//   hand-over to that thread; p50/p99 of the round trip in microseconds, the local proxy's added
//   latency (flow over pool) and the pool's (pool over direct, and over the hand-over alone) as
//   multiples of a relay hop's (relay over direct);
// - bulk TCP (4 MiB echoed) through a pool driven directly and through the local server from a
//   game of the simulated driver, in MB/s of echoed bytes;
// - datagrams per second from the driver's threads into the upstream queue with nobody taking
//   them out, and the count dropped at the queue's bound.
// Run by hand: build/bench/proxy/bench_proxy.
#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "client/apps/proxy_rule.h"
#include "client/proxy/local_server.h"
#include "libvelquor/api/api.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/proxy/routing_library_fixture.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using H = CaptureHarness;

const asio::ip::address kServer = asio::ip::make_address("11.0.0.2");
constexpr std::uint16_t kServerTcp = 7000;
constexpr std::uint16_t kServerUdp = 7001;
constexpr std::size_t kDatagram = 128;
constexpr auto kTick = std::chrono::microseconds(1000000 / 128);
constexpr std::size_t kBulk = 4 << 20;

// The library, the testbed, the echo peers and one game, made once.
struct World {
  World() : library(mapped()) {
    harness.driver = DivertDriver::NetFilterSdk;
    game = harness.add_app(kGameId, "proxify { file: game.exe; }", true);
    harness.env.map->add_fs(kFinalServerId, 4, "fra", "eu", false);
    harness.env.map->routes_per_fs[kFinalServerId] = 2;
    game->set_allowed_fs({libvelquor::FinalServerID(kFinalServerId)});
    game->switch_to_static_fs(libvelquor::FinalServerID(kFinalServerId));
    game->set_routes_for_tcp_connection(1, 0);
    game->set_routes_for_udp_connection(0, 2);
    rule->type = ProxyRule::Proxify;
    owner.pid = H::kGamePid;
    owner.name = "game.exe";
  }
  velquor_test::TestbedProcess::Options mapped() {
    velquor_test::TestbedProcess::Options options;
    options.extra_args = {"--map-destination",
                          kServer.to_string() + ":" + std::to_string(kServerTcp) +
                              "=127.0.0.1:" + std::to_string(peers.tcp_port()),
                          "--map-destination",
                          kServer.to_string() + ":" + std::to_string(kServerUdp) +
                              "=127.0.0.1:" + std::to_string(peers.udp_port())};
    return options;
  }

  EchoPeers peers;
  RoutingLibrary library;
  H harness;
  App* game = nullptr;
  std::shared_ptr<ProxyRule> rule = std::make_shared<ProxyRule>();
  ProxyConnOwner owner;
};

World& world() {
  static World instance;
  return instance;
}

// False (and the benchmark skipped) when the library could not log in to the testbed.
bool ready(benchmark::State& state) {
  if (world().library.logged_in && world().library.pinged) return true;
  state.SkipWithError(("routing library not ready: " + world().library.failure).c_str());
  return false;
}

// The local server and the capture on the simulated flow-filter driver, for one benchmark.
struct FlowPath {
  FlowPath() {
    World& w = world();
    w.harness.blocks = std::make_shared<ProtocolControlBlocks>();
    server =
        std::make_shared<LocalServer>(DivertDriver::NetFilterSdk, w.harness.blocks, w.library.host);
    server->udp_post_receive = [flow = w.harness.flow](
                                   std::uint64_t id, const std::array<std::uint8_t, 28>& remote,
                                   const std::uint8_t* data, std::size_t size,
                                   const std::shared_ptr<std::vector<std::uint8_t>>& options) {
      flow->udp_post_receive(id, remote, {data, size},
                             options ? FlowUdpOptions(*options) : FlowUdpOptions());
    };
    const LocalServerPorts ports = server->start();
    CaptureServices services = w.harness.services();
    services.client_base = w.library.host;
    w.harness.create(std::move(services));
    w.harness.capture->set_local_tcp_server_port(ports.tcp4_port, ports.tcp6_port);
    w.harness.capture->start();
  }
  ~FlowPath() {
    World& w = world();
    w.harness.stop();
    server->stop();
    w.library.on_io([] {});
    w.harness.capture.reset();
  }
  std::shared_ptr<LocalServer> server;
};

// Waits for one datagram on `socket` for up to a second.
std::optional<std::size_t> receive_within(asio::io_context& io, asio::ip::udp::socket& socket,
                                          std::vector<std::uint8_t>& buffer) {
  std::optional<std::size_t> got;
  asio::ip::udp::endpoint sender;
  socket.async_receive_from(asio::buffer(buffer), sender,
                            [&](boost::system::error_code error, std::size_t n) {
                              if (!error) got = n;
                            });
  io.restart();
  io.run_for(std::chrono::seconds(1));
  if (!got) {
    socket.cancel();
    io.restart();
    io.run();
  }
  return got;
}

// One way of sending game datagrams and getting their echoes.
class UdpPath {
 public:
  virtual ~UdpPath() = default;
  virtual void send(const std::vector<std::uint8_t>& datagram) = 0;
  virtual bool receive() = 0;
};

class DirectPath : public UdpPath {
 public:
  explicit DirectPath(asio::ip::udp::endpoint to)
      : socket_(io_, {asio::ip::address_v4::loopback(), 0}), to_(to) {}
  void send(const std::vector<std::uint8_t>& datagram) override {
    socket_.send_to(asio::buffer(datagram), to_);
  }
  bool receive() override { return receive_within(io_, socket_, buffer_).has_value(); }

 private:
  asio::io_context io_;
  asio::ip::udp::socket socket_;
  asio::ip::udp::endpoint to_;
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(2048);
};

// A process of its own between the game and the echo peer: what it reads from the game goes to
// the peer and back.
class RelayHop {
 public:
  explicit RelayHop(asio::ip::udp::endpoint peer)
      : front_(io_, {asio::ip::address_v4::loopback(), 0}),
        back_(io_, {asio::ip::address_v4::loopback(), 0}),
        peer_(peer) {
    from_game();
    from_peer();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~RelayHop() {
    io_.stop();
    thread_.join();
  }
  asio::ip::udp::endpoint endpoint() const { return front_.local_endpoint(); }

 private:
  void from_game() {
    front_.async_receive_from(asio::buffer(up_), game_, [this](auto error, std::size_t n) {
      if (error) return;
      back_.send_to(asio::buffer(up_.data(), n), peer_, 0, error);
      from_game();
    });
  }
  void from_peer() {
    back_.async_receive(asio::buffer(down_), [this](auto error, std::size_t n) {
      if (error) return;
      front_.send_to(asio::buffer(down_.data(), n), game_, 0, error);
      from_peer();
    });
  }
  asio::io_context io_;
  asio::ip::udp::socket front_;
  asio::ip::udp::socket back_;
  asio::ip::udp::endpoint peer_;
  asio::ip::udp::endpoint game_;
  std::array<std::uint8_t, 2048> up_{};
  std::array<std::uint8_t, 2048> down_{};
  std::thread thread_;
};

// A pool of the library driven directly, its callbacks this benchmark's.
class PoolPath : public UdpPath {
 public:
  // The callbacks are this path's for its own pool; another pool's (a local server's, made while
  // this path lives) go on to the callbacks that were in place before.
  explicit PoolPath(bool tcp) : tcp_(tcp) {
    current = this;
    // On the library's thread, which calls them.
    world().library.on_io([] { install(); });
  }

 private:
  static bool ours(const libvelquor::BridgePool& pool) {
    return current != nullptr && &pool == current->pool_.get();
  }
  static void install() {
    previous_ = Callbacks{velquor_callback_connection_rejected,
                          velquor_callback_connection_payload_received,
                          velquor_callback_connection_upstream_buffer_state_changed,
                          velquor_callback_connection_ping_measured,
                          velquor_callback_connection_tcp_fin_received,
                          velquor_callback_connection_close_initiated,
                          velquor_callback_connection_closed};
    velquor_callback_connection_rejected = [](libvelquor::BridgePool& pool, const char* reason) {
      if (!ours(pool) && previous_.rejected != nullptr) previous_.rejected(pool, reason);
    };
    velquor_callback_connection_payload_received = [](libvelquor::BridgePool& pool,
                                                      const std::uint8_t* data, std::size_t size) {
      if (ours(pool)) {
        current->arrived(size);
      } else if (previous_.payload != nullptr) {
        previous_.payload(pool, data, size);
      }
    };
    velquor_callback_connection_upstream_buffer_state_changed = [](libvelquor::BridgePool& pool,
                                                                   bool ready) {
      if (ours(pool)) {
        current->ready_ = ready;
        if (ready) current->pump();
      } else if (previous_.buffer_state != nullptr) {
        previous_.buffer_state(pool, ready);
      }
    };
    velquor_callback_connection_ping_measured = [](libvelquor::BridgePool& pool,
                                                   libvelquor::Ping rtt) {
      if (!ours(pool) && previous_.ping != nullptr) previous_.ping(pool, rtt);
    };
    velquor_callback_connection_tcp_fin_received = [](libvelquor::BridgePool& pool) {
      if (!ours(pool) && previous_.fin != nullptr) previous_.fin(pool);
    };
    velquor_callback_connection_close_initiated = [](libvelquor::BridgePool& pool) {
      if (!ours(pool) && previous_.close_initiated != nullptr) previous_.close_initiated(pool);
    };
    velquor_callback_connection_closed = [](libvelquor::BridgePool& pool) {
      if (!ours(pool) && previous_.closed != nullptr) previous_.closed(pool);
    };
  }
  static void restore() {
    velquor_callback_connection_rejected = previous_.rejected;
    velquor_callback_connection_payload_received = previous_.payload;
    velquor_callback_connection_upstream_buffer_state_changed = previous_.buffer_state;
    velquor_callback_connection_ping_measured = previous_.ping;
    velquor_callback_connection_tcp_fin_received = previous_.fin;
    velquor_callback_connection_close_initiated = previous_.close_initiated;
    velquor_callback_connection_closed = previous_.closed;
  }

 public:
  ~PoolPath() override {
    auto pool = pool_;
    if (pool) world().library.on_io([pool] { pool->close("bench over"); });
    world().library.on_io([] { restore(); });
    current = nullptr;
  }
  void send(const std::vector<std::uint8_t>& datagram) override {
    World& w = world();
    auto copy = std::make_shared<std::vector<std::uint8_t>>(datagram);
    if (!pool_) {
      VELQUOR_HOST_ADDRESS destination;
      address_to_host_address(kServer, destination);
      auto args = LocalServer::make_connection_args(*w.game, *w.rule, tcp_, destination,
                                                    tcp_ ? kServerTcp : kServerUdp, w.owner);
      w.library.on_io([&] {
        auto made = w.library.host->api->create_bridge_pool(*args);
        if (auto* pool = std::get_if<std::shared_ptr<libvelquor::BridgePool>>(&made)) {
          pool_ = *pool;
          pool_->start(copy->data(), copy->size());
        }
      });
      return;
    }
    w.library.host->post([pool = pool_, copy] { pool->send_payload(copy->data(), copy->size()); });
  }
  bool receive() override {
    std::unique_lock lock(mutex_);
    if (!cv_.wait_for(lock, std::chrono::seconds(1), [&] { return !arrivals_.empty(); })) {
      return false;
    }
    arrivals_.pop_front();
    return true;
  }

  // TCP: `total` bytes up in 64 KiB chunks while the pool takes them; true once all came back.
  bool bulk(std::size_t total) {
    data_ = std::vector<std::uint8_t>(64 << 10, 0x5a);
    remaining_ = total;
    received_ = 0;
    send(std::vector<std::uint8_t>(data_.begin(), data_.end()));
    remaining_ -= data_.size();
    world().library.host->post([this] { pump(); });
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(120), [&] { return received_ >= total; });
  }

 private:
  void arrived(std::size_t size) {
    std::lock_guard lock(mutex_);
    received_ += size;
    if (!tcp_) arrivals_.push_back(size);
    cv_.notify_all();
  }
  // I/O thread.
  void pump() {
    while (ready_ && remaining_ > 0 && pool_) {
      const std::size_t n = std::min(remaining_, data_.size());
      pool_->send_payload(data_.data(), n);
      remaining_ -= n;
    }
  }

  static inline PoolPath* current = nullptr;
  struct Callbacks {
    decltype(velquor_callback_connection_rejected) rejected;
    decltype(velquor_callback_connection_payload_received) payload;
    decltype(velquor_callback_connection_upstream_buffer_state_changed) buffer_state;
    decltype(velquor_callback_connection_ping_measured) ping;
    decltype(velquor_callback_connection_tcp_fin_received) fin;
    decltype(velquor_callback_connection_close_initiated) close_initiated;
    decltype(velquor_callback_connection_closed) closed;
  };
  static inline Callbacks previous_{};
  const bool tcp_;
  std::shared_ptr<libvelquor::BridgePool> pool_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::size_t> arrivals_;
  std::size_t received_ = 0;
  std::vector<std::uint8_t> data_;
  std::size_t remaining_ = 0;
  bool ready_ = true;
};

// The echo peer reached straight from the library's I/O thread, with the same hand-over as the
// pool path: the send is posted to that thread, the answer comes back through a condition
// variable. What it adds over the direct path is the cost of crossing to the library's thread and
// back, which the pool path pays besides its own.
class HandoffPath : public UdpPath {
 public:
  explicit HandoffPath(asio::ip::udp::endpoint to) : to_(to) {
    world().library.on_io([this] {
      socket_ = std::make_unique<asio::ip::udp::socket>(
          *world().library.host->api->get_io_context(),
          asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), 0));
      read();
    });
  }
  ~HandoffPath() override {
    world().library.on_io([this] {
      boost::system::error_code ignored;
      socket_->close(ignored);
    });
    // The cancelled read has run by the time a second task does.
    world().library.on_io([this] { socket_.reset(); });
  }
  void send(const std::vector<std::uint8_t>& datagram) override {
    auto copy = std::make_shared<std::vector<std::uint8_t>>(datagram);
    world().library.host->post([this, copy] {
      boost::system::error_code ignored;
      socket_->send_to(asio::buffer(*copy), to_, 0, ignored);
    });
  }
  bool receive() override {
    std::unique_lock lock(mutex_);
    if (!cv_.wait_for(lock, std::chrono::seconds(1), [&] { return arrivals_ > 0; })) return false;
    --arrivals_;
    return true;
  }

 private:
  // I/O thread.
  void read() {
    socket_->async_receive(asio::buffer(buffer_),
                           [this](const boost::system::error_code& error, std::size_t) {
                             if (error) return;
                             {
                               std::lock_guard lock(mutex_);
                               ++arrivals_;
                             }
                             cv_.notify_all();
                             read();
                           });
  }

  asio::ip::udp::endpoint to_;
  std::unique_ptr<asio::ip::udp::socket> socket_;
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(2048);
  std::mutex mutex_;
  std::condition_variable cv_;
  std::size_t arrivals_ = 0;
};

class FlowUdpPath : public UdpPath {
 public:
  FlowUdpPath() : socket_(world().harness.flow->open_udp(H::kGamePid)) {}
  ~FlowUdpPath() override { world().harness.flow->close_udp(socket_); }
  void send(const std::vector<std::uint8_t>& datagram) override {
    world().harness.flow->send_udp(socket_, {kServer, kServerUdp}, datagram);
  }
  bool receive() override {
    return world().harness.flow->receive_udp(socket_, std::chrono::seconds(1)).has_value();
  }

 private:
  FlowPath path_;
  FlowEndpointId socket_;
};

enum PathKind { kDirect, kRelay, kPool, kFlow, kHandoff, kPathCount };
constexpr const char* kPathNames[kPathCount] = {"direct", "relay", "pool", "flow", "handoff"};

double quantile(std::vector<double>& rtts, double q) {
  if (rtts.empty()) return 0.0;
  std::sort(rtts.begin(), rtts.end());
  return rtts[static_cast<std::size_t>(q * static_cast<double>(rtts.size() - 1))];
}

// All four paths in one run, interleaved: each tick every path sends its burst and takes its
// echoes in turn, the order rotating from tick to tick, so that every path meets the machine as
// the others do and their differences can be read. One iteration is one tick. Reports each
// path's p50/p99 and the local proxy's added latency (flow over pool) against a relay hop's
// (relay over direct).
void BM_GameUdp(benchmark::State& state) {
  if (!ready(state)) return;
  World& w = world();
  const auto burst = static_cast<std::size_t>(state.range(0));
  const asio::ip::udp::endpoint echo(asio::ip::address_v4::loopback(), w.peers.udp_port());
  RelayHop relay(echo);
  // The flow path's local server takes the library's callbacks first; the pool path hands it
  // the other pools' events.
  std::unique_ptr<UdpPath> paths[kPathCount];
  paths[kFlow] = std::make_unique<FlowUdpPath>();
  paths[kDirect] = std::make_unique<DirectPath>(echo);
  paths[kRelay] = std::make_unique<DirectPath>(relay.endpoint());
  paths[kPool] = std::make_unique<PoolPath>(false);
  paths[kHandoff] = std::make_unique<HandoffPath>(echo);
  const std::vector<std::uint8_t> datagram(kDatagram, 0x42);
  // The first exchange of each builds its pool.
  for (auto& path : paths) {
    path->send(datagram);
    if (!path->receive()) {
      state.SkipWithError("no echo");
      return;
    }
  }
  std::vector<double> rtts[kPathCount];
  std::size_t lost[kPathCount] = {};
  std::size_t tick = 0;
  auto next = Clock::now();
  for (auto _ : state) {
    std::this_thread::sleep_until(next);
    next += kTick;
    for (std::size_t k = 0; k < kPathCount; ++k) {
      const std::size_t kind = (tick + k) % kPathCount;
      UdpPath& path = *paths[kind];
      const auto sent = Clock::now();
      for (std::size_t i = 0; i < burst; ++i) path.send(datagram);
      for (std::size_t i = 0; i < burst; ++i) {
        if (!path.receive()) {
          ++lost[kind];
          continue;
        }
        rtts[kind].push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
      }
    }
    ++tick;
  }
  double p50[kPathCount] = {};
  for (std::size_t kind = 0; kind < kPathCount; ++kind) {
    p50[kind] = quantile(rtts[kind], 0.50);
    state.counters[std::string(kPathNames[kind]) + "_p50_us"] = p50[kind];
    state.counters[std::string(kPathNames[kind]) + "_p99_us"] = quantile(rtts[kind], 0.99);
    state.counters[std::string(kPathNames[kind]) + "_lost"] = static_cast<double>(lost[kind]);
  }
  const double hop = p50[kRelay] - p50[kDirect];
  state.counters["proxy_added_over_relay_hop"] = hop > 0 ? (p50[kFlow] - p50[kPool]) / hop : 0.0;
  // The pool's own figure, as bench_bridge_pool gives it: what it adds over the direct path as a
  // multiple of what the relay hop adds. The pool is driven from this thread through the library's
  // I/O thread, the relay hop from this thread alone; without that hand-over (the handoff path's
  // cost over the direct one) the figure compares like with like.
  state.counters["handoff_added_us"] = p50[kHandoff] - p50[kDirect];
  state.counters["pool_over_relay_hop"] = hop > 0 ? (p50[kPool] - p50[kDirect]) / hop : 0.0;
  state.counters["pool_less_handoff_over_relay_hop"] =
      hop > 0 ? (p50[kPool] - p50[kHandoff]) / hop : 0.0;
  state.counters["flow_over_relay"] = p50[kRelay] > 0 ? p50[kFlow] / p50[kRelay] : 0.0;
}
BENCHMARK(BM_GameUdp)->ArgName("burst")->Arg(1)->Arg(8)->Iterations(1024)->UseRealTime();

void BM_TcpBulk(benchmark::State& state) {
  if (!ready(state)) return;
  World& w = world();
  const bool through_local_server = state.range(0) != 0;
  // The local server and the capture are made once; each round makes its pool (either way) and
  // its game connection.
  std::optional<FlowPath> path;
  if (through_local_server) path.emplace();
  std::size_t echoed = 0;
  for (auto _ : state) {
    if (!through_local_server) {
      PoolPath pool(true);
      if (!pool.bulk(kBulk)) {
        state.SkipWithError("pool did not echo everything");
        return;
      }
      echoed += kBulk;
      continue;
    }
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    if (w.harness.flow->connect_tcp(H::kGamePid, socket, {kServer, kServerTcp}).error) {
      state.SkipWithError("connect failed");
      return;
    }
    auto writer = std::async(std::launch::async, [&] {
      const std::vector<std::uint8_t> chunk(64 << 10, 0x5a);
      for (std::size_t sent = 0; sent < kBulk; sent += chunk.size()) {
        asio::write(socket, asio::buffer(chunk));
      }
    });
    std::vector<std::uint8_t> buffer(64 << 10);
    std::size_t got = 0;
    boost::system::error_code error;
    while (got < kBulk && !error) got += socket.read_some(asio::buffer(buffer), error);
    writer.get();
    echoed += got;
  }
  state.counters["MB_per_s"] =
      benchmark::Counter(static_cast<double>(echoed) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TcpBulk)->ArgName("local_server")->Arg(0)->Arg(1)->Iterations(8)->UseRealTime();

// Datagrams of one game socket from the driver's threads into the upstream queue, which nobody
// empties: the rate of the capture's send handler and the drops at the bound.
void BM_DriverDatagramRate(benchmark::State& state) {
  if (!ready(state)) return;
  World& w = world();
  w.harness.blocks = std::make_shared<ProtocolControlBlocks>();
  w.harness.create();
  w.harness.capture->start();
  const FlowEndpointId socket = w.harness.flow->open_udp(H::kGamePid);
  const std::vector<std::uint8_t> datagram(kDatagram, 0x42);
  std::size_t sent = 0;
  for (auto _ : state) {
    {
      // Room again for the next round.
      std::lock_guard lock(w.harness.blocks->upstream_mutex);
      w.harness.blocks->upstream_datagrams.clear();
    }
    for (int i = 0; i < 4096; ++i) {
      w.harness.flow->send_udp(socket, {kServer, kServerUdp}, datagram);
    }
    w.harness.flow->wait_until_idle();
    sent += 4096;
  }
  state.counters["datagrams_per_s"] =
      benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate);
  state.counters["dropped_at_bound"] =
      static_cast<double>(w.harness.capture->dropped_upstream_datagrams());
  w.harness.flow->close_udp(socket);
  w.harness.stop();
  w.harness.capture.reset();
}
BENCHMARK(BM_DriverDatagramRate)->Iterations(20)->UseRealTime();

}  // namespace
