#pragma once

// A loopback world for bridge-pool tests and benchmarks: an API object with a hand-made network
// map whose bridges are in-process testbed bridge peers on 127.0.0.1, TCP and UDP echo servers as
// the games' destinations, and a recorder of the program callbacks and log lines. The pools run on
// `io`, driven by the calling thread through run_until(); the peers and echo servers run on their
// own thread. Free of GoogleTest so that benchmarks can use it.
//
// Link: vq_core velquor_testbed_bridge_peer (and Boost::system).

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "libvelquor/api/api.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/outbound_packet.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "tools/testbed/bridge/bridge_peer.h"

namespace libvelquor::pool_testing {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

inline constexpr uint32_t kLoopbackV4 = 0x7F000001;  // host order
inline constexpr CredentialsIv kTestIv = {0x3a, 0x91, 0x07, 0xc4, 0x5e, 0x22, 0xb8, 0x6d,
                                          0x10, 0xf3, 0x49, 0xae, 0x81, 0x5c, 0x37, 0xe2};

// ---------------------------------------------------------------------------------------------
// What the program hears from the pools.

struct PoolEvents {
  std::string payload;                 // downstream payload, concatenated
  std::vector<std::string> datagrams;  // each payload callback on its own
  int fin = 0;
  int rst = 0;
  int close_initiated = 0;
  int closed = 0;
  std::vector<bool> buffer_states;
  std::vector<std::string> rejections;
  std::vector<Ping> pings;
};

struct SocketCreatedRecord {
  const BridgePool* pool = nullptr;
  std::weak_ptr<BridgePoolSocket> socket;
  const BridgePoolSocket* address = nullptr;
  Route route;
  int32_t protocol = 0;
  uint8_t ip_version = 0;
  bool transport_open = false;  // at the moment of the callback
};

struct LostRecord {
  const BridgePool* pool = nullptr;
  const BridgePoolSocket* socket = nullptr;
  uint64_t number = 0;
};

class EventRecorder {
 public:
  // Socket deletion runs on any thread; everything else on the pools' thread. One lock for all.
  mutable std::mutex mutex;
  std::map<const BridgePool*, PoolEvents> pools;
  std::vector<SocketCreatedRecord> created;
  std::vector<const BridgePoolSocket*> closed_sockets;
  std::atomic<int> deleted_sockets{0};
  std::vector<LostRecord> lost;
  std::vector<std::string> lines;  // warning and error lines, debug lines when kept
  bool keep_debug_lines = true;
  std::size_t max_lines = 200000;
  // Hooks a test may set; called without the lock.
  std::function<void(const BridgePoolSocketStartupInfo&)> on_socket_created;
  std::function<void(BridgePool&, bool)> on_buffer_state;

  PoolEvents snapshot(const BridgePool* pool) const {
    std::lock_guard lock(mutex);
    const auto found = pools.find(pool);
    return found == pools.end() ? PoolEvents{} : found->second;
  }
  template <typename Function>
  auto with(const BridgePool* pool, Function&& function) {
    std::lock_guard lock(mutex);
    return function(pools[pool]);
  }
  bool logged(const std::string& part) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }
  std::size_t count_lines(const std::string& part) const {
    std::lock_guard lock(mutex);
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }
  std::vector<std::string> lines_with(const std::string& part) const {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) out.push_back(line);
    }
    return out;
  }
  std::vector<SocketCreatedRecord> created_for(const BridgePool* pool) const {
    std::lock_guard lock(mutex);
    std::vector<SocketCreatedRecord> out;
    for (const auto& record : created) {
      if (record.pool == pool) out.push_back(record);
    }
    return out;
  }
  void add_line(const char* line) {
    std::lock_guard lock(mutex);
    if (lines.size() < max_lines) lines.emplace_back(line);
  }
};

inline EventRecorder*& current_recorder() {
  static EventRecorder* recorder = nullptr;
  return recorder;
}

namespace callbacks {

inline void debug_line(const char* line) {
  if (auto* r = current_recorder(); r != nullptr && r->keep_debug_lines) r->add_line(line);
}
inline void other_line(const char* line) {
  if (auto* r = current_recorder()) r->add_line(line);
}
inline void rejected(BridgePool& pool, const char* reason) {
  if (auto* r = current_recorder())
    r->with(&pool, [&](PoolEvents& e) { e.rejections.push_back(reason); });
}
inline void socket_created(const BridgePoolSocketStartupInfo* info) {
  auto* r = current_recorder();
  if (r == nullptr || info == nullptr) return;
  SocketCreatedRecord record;
  record.pool = info->pool.get();
  record.socket = info->socket;
  record.address = info->socket.get();
  record.route = info->route;
  record.protocol = info->protocol;
  record.ip_version = info->ip_version;
  if (auto* tcp = info->socket->as_nullable_tcp()) record.transport_open = tcp->is_open();
  if (auto* udp = info->socket->as_nullable_udp()) record.transport_open = udp->is_open();
  {
    std::lock_guard lock(r->mutex);
    r->created.push_back(record);
  }
  if (r->on_socket_created) r->on_socket_created(*info);
}
inline void socket_closed(const std::shared_ptr<BridgePoolSocket>& socket) {
  if (auto* r = current_recorder()) {
    std::lock_guard lock(r->mutex);
    r->closed_sockets.push_back(socket.get());
  }
}
inline void socket_deleted(BridgePoolSocket*) {
  if (auto* r = current_recorder()) ++r->deleted_sockets;
}
inline void buffer_state(BridgePool& pool, bool ready) {
  auto* r = current_recorder();
  if (r == nullptr) return;
  r->with(&pool, [&](PoolEvents& e) { e.buffer_states.push_back(ready); });
  if (r->on_buffer_state) r->on_buffer_state(pool, ready);
}
inline void payload(BridgePool& pool, const uint8_t* data, std::size_t size) {
  if (auto* r = current_recorder()) {
    r->with(&pool, [&](PoolEvents& e) {
      e.payload.append(reinterpret_cast<const char*>(data), size);
      e.datagrams.emplace_back(reinterpret_cast<const char*>(data), size);
    });
  }
}
inline void fin(BridgePool& pool) {
  if (auto* r = current_recorder()) r->with(&pool, [](PoolEvents& e) { ++e.fin; });
}
inline void rst(BridgePool& pool) {
  if (auto* r = current_recorder()) r->with(&pool, [](PoolEvents& e) { ++e.rst; });
}
inline void ping(BridgePool& pool, Ping rtt) {
  if (auto* r = current_recorder()) r->with(&pool, [&](PoolEvents& e) { e.pings.push_back(rtt); });
}
inline void close_initiated(BridgePool& pool) {
  if (auto* r = current_recorder()) r->with(&pool, [](PoolEvents& e) { ++e.close_initiated; });
}
inline void closed(BridgePool& pool) {
  if (auto* r = current_recorder()) r->with(&pool, [](PoolEvents& e) { ++e.closed; });
}

}  // namespace callbacks

// ---------------------------------------------------------------------------------------------
// Destinations.

// Echoes every byte of every accepted connection; a FIN is answered with a FIN once all echoed
// bytes are written. Runs on the given io_context; queries are thread-safe.
class TcpEchoServer : public std::enable_shared_from_this<TcpEchoServer> {
 public:
  struct Connection {
    explicit Connection(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    std::array<uint8_t, 65536> buffer{};
    std::vector<uint8_t> received;
    std::deque<std::vector<uint8_t>> out;
    bool writing = false;
    bool eof = false;
    bool reset = false;  // the peer reset or the read failed otherwise
    bool shut = false;
  };

  explicit TcpEchoServer(asio::io_context& io)
      : io_(io), acceptor_(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}

  void start() { accept(); }
  uint16_t port() const { return acceptor_.local_endpoint().port(); }

  std::size_t connection_count() const {
    std::lock_guard lock(mutex_);
    return connections_.size();
  }
  std::vector<uint8_t> received(std::size_t index = 0) const {
    std::lock_guard lock(mutex_);
    return index < connections_.size() ? connections_[index]->received : std::vector<uint8_t>{};
  }
  std::size_t received_size(std::size_t index = 0) const {
    std::lock_guard lock(mutex_);
    return index < connections_.size() ? connections_[index]->received.size() : 0;
  }
  bool eof(std::size_t index = 0) const {
    std::lock_guard lock(mutex_);
    return index < connections_.size() && connections_[index]->eof;
  }
  bool reset(std::size_t index = 0) const {
    std::lock_guard lock(mutex_);
    return index < connections_.size() && connections_[index]->reset;
  }
  // Resets every connection (RST towards the bridge peer).
  void reset_all() {
    asio::post(io_, [self = shared_from_this()] {
      std::lock_guard lock(self->mutex_);
      for (auto& connection : self->connections_) {
        boost::system::error_code ignored;
        connection->socket.set_option(asio::socket_base::linger(true, 0), ignored);
        connection->socket.close(ignored);
      }
    });
  }
  void stop() {
    asio::post(io_, [self = shared_from_this()] {
      std::lock_guard lock(self->mutex_);
      boost::system::error_code ignored;
      self->acceptor_.close(ignored);
      for (auto& connection : self->connections_) connection->socket.close(ignored);
    });
  }

 private:
  void accept() {
    auto connection = std::make_shared<Connection>(io_);
    acceptor_.async_accept(connection->socket, [self = shared_from_this(),
                                                connection](boost::system::error_code error) {
      if (error) return;
      {
        std::lock_guard lock(self->mutex_);
        self->connections_.push_back(connection);
      }
      self->read(connection);
      self->accept();
    });
  }
  void read(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(
        asio::buffer(connection->buffer),
        [self = shared_from_this(), connection](boost::system::error_code error, std::size_t n) {
          std::lock_guard lock(self->mutex_);
          if (error) {
            if (error == asio::error::eof) {
              connection->eof = true;
              self->maybe_shutdown(connection);
            } else {
              connection->reset = true;
            }
            return;
          }
          connection->received.insert(connection->received.end(), connection->buffer.begin(),
                                      connection->buffer.begin() + static_cast<std::ptrdiff_t>(n));
          connection->out.emplace_back(connection->buffer.begin(),
                                       connection->buffer.begin() + static_cast<std::ptrdiff_t>(n));
          self->write(connection);
          self->read(connection);
        });
  }
  // Called with the lock held.
  void write(const std::shared_ptr<Connection>& connection) {
    if (connection->writing || connection->out.empty()) return;
    connection->writing = true;
    asio::async_write(
        connection->socket, asio::buffer(connection->out.front()),
        [self = shared_from_this(), connection](boost::system::error_code error, std::size_t) {
          std::lock_guard lock(self->mutex_);
          connection->writing = false;
          if (error) return;
          connection->out.pop_front();
          self->write(connection);
          self->maybe_shutdown(connection);
        });
  }
  void maybe_shutdown(const std::shared_ptr<Connection>& connection) {
    if (!connection->eof || connection->shut || connection->writing || !connection->out.empty()) {
      return;
    }
    connection->shut = true;
    boost::system::error_code ignored;
    connection->socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  }

  asio::io_context& io_;
  asio::ip::tcp::acceptor acceptor_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Connection>> connections_;
};

// Echoes every datagram to its sender and keeps what arrived.
class UdpEchoServer : public std::enable_shared_from_this<UdpEchoServer> {
 public:
  explicit UdpEchoServer(asio::io_context& io)
      : socket_(io, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}

  void start() { receive(); }
  uint16_t port() const { return socket_.local_endpoint().port(); }
  std::vector<std::string> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  std::size_t received_count() const {
    std::lock_guard lock(mutex_);
    return received_.size();
  }
  void stop() {
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      boost::system::error_code ignored;
      self->socket_.close(ignored);
    });
  }

 private:
  void receive() {
    socket_.async_receive_from(
        asio::buffer(buffer_), sender_,
        [self = shared_from_this()](boost::system::error_code error, std::size_t n) {
          if (error == asio::error::operation_aborted || !self->socket_.is_open()) return;
          if (!error) {
            {
              std::lock_guard lock(self->mutex_);
              self->received_.emplace_back(reinterpret_cast<const char*>(self->buffer_.data()), n);
            }
            boost::system::error_code ignored;
            self->socket_.send_to(asio::buffer(self->buffer_.data(), n), self->sender_, 0, ignored);
          }
          self->receive();
        });
  }

  asio::ip::udp::socket socket_;
  asio::ip::udp::endpoint sender_;
  std::array<uint8_t, 65536> buffer_{};
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
};

// ---------------------------------------------------------------------------------------------
// The API the pools run under.

// The API object of the tests: the real one (the network map's route search needs it), with a
// clock that a test may set by hand.
class TestApi : public API {
 public:
  using API::API;
  std::chrono::steady_clock::time_point now() const override {
    return manual_now ? *manual_now : Clock::now();
  }
  std::optional<std::chrono::steady_clock::time_point> manual_now;
};

struct HarnessOptions {
  // Debug lines are formatted and kept; off for bulk transfers.
  bool debug_log = true;
  std::string email = "player@example.com";
  std::string hwid = "HWID-0123456789";
  std::string asn = "AS64500";
  // None: neither the library nor the bridge peers are given one (each speaks the protocol's).
  std::optional<CredentialsIv> iv = kTestIv;
  std::string fs_alias = "fs-test-alias";
  velquor_testbed::BridgePeerConfig peer_config{};
  // When set, replaces peer_config.keep_alive_interval: how often a peer sends a keep-alive
  // request over each bridge socket (which makes a pool over UDP bridges resend what is still
  // unconfirmed); 0: never.
  std::optional<std::chrono::milliseconds> bridge_keep_alive;
};

struct BridgeOptions {
  Ping ipv4_ping = 10;  // client ping of the default interface; -1: none
  Ping ipv6_ping = -1;
  Ping fs_ping = 10;          // bridge to final server; -1: none
  bool ipv6_address = false;  // ::1 (the peers listen on IPv4 only)
  bool ipv4_address = true;
  bool high_udp_port = false;  // a second UDP port of the peer as the bridge's high port
  bool start = true;
  // Another bridge whose peer this one shares: the routes of one pool then end in one session
  // and one destination, as they do at a real final server.
  int32_t peer_of = 0;
};

struct PoolArgs {
  int32_t protocol = 2;  // 2 TCP, 4 UDP
  uint8_t tcp = 1;
  uint8_t udp = 0;
  uint8_t local = 0;
  uint8_t ipv6 = 0;
  // Destination: 127.0.0.1 and the echo server of the protocol unless set.
  std::optional<VELQUOR_HOST_ADDRESS> destination;
  std::optional<uint16_t> port;
  std::string process_name = "game.exe";
  uint32_t process_id = 4242;
};

inline VELQUOR_HOST_ADDRESS ipv4_address(uint32_t host_order) {
  VELQUOR_HOST_ADDRESS address{};
  address.version = 4;
  address.ipv4 = host_order;
  return address;
}

class PoolHarness {
 public:
  explicit PoolHarness(HarnessOptions options = {})
      : options_(std::move(options)),
        peer_work_(asio::make_work_guard(peer_io_)),
        io(std::make_shared<asio::io_context>()),
        api(std::make_shared<TestApi>(io)),
        map(std::make_shared<NetworkMap>()) {
    install_callbacks();
    api->user_email = options_.email;
    api->user_hwid = options_.hwid;
    api->user_asn = options_.asn;
    if (options_.iv) api->set_bridge_credentials_iv(*options_.iv);
    map->owner = api;
    map->io_context = io;
    map->remote_pings = std::make_shared<RemotePings>();
    api->network_map = map;

    Velquor_WebService_Protocol_L2::App message;
    message.set_id(7);
    message.set_category("game");
    app = std::make_shared<App>(&message, FinalServerMap{}, DatacenterMap{});
    auto apps = std::make_shared<AppMap>();
    (*apps)[app->id] = app;
    api->set_apps(apps);

    fs = std::make_shared<FinalServer>();
    fs->id = FinalServerID(1);
    fs->alias = options_.fs_alias;
    fs->name = "fs-1";
    map->final_servers[fs->id] = fs;

    tcp_echo = std::make_shared<TcpEchoServer>(peer_io_);
    tcp_echo->start();
    udp_echo = std::make_shared<UdpEchoServer>(peer_io_);
    udp_echo->start();
    peer_thread_ = std::thread([this] { peer_io_.run(); });
  }

  ~PoolHarness() {
    // Pools first, on this thread, so that their sockets close before the peers go.
    for (const auto& pool : pools) {
      if (pool && !pool->is_closed()) pool->close("Test harness ends");
    }
    drain();
    pools.clear();
    drain();
    for (auto& [id, peer] : peers_) peer->stop();  // twice for a shared peer: harmless
    tcp_echo->stop();
    udp_echo->stop();
    peer_work_.reset();
    peer_io_.stop();
    if (peer_thread_.joinable()) peer_thread_.join();
    peers_.clear();
    api->network_map.reset();
    uninstall_callbacks();
  }

  PoolHarness(const PoolHarness&) = delete;
  PoolHarness& operator=(const PoolHarness&) = delete;

  // Runs the pools' io_context on this thread until `done` holds or `timeout` passes.
  bool run_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
      if (Clock::now() >= deadline) return false;
      if (io->stopped()) io->restart();
      if (io->run_one_for(5ms) == 0) std::this_thread::sleep_for(1ms);
      io->poll();
    }
    return true;
  }
  // Runs ready handlers only.
  void drain() {
    for (int i = 0; i < 5; ++i) {
      if (io->stopped()) io->restart();
      io->poll();
    }
  }

  // A bridge peer on loopback, entered into the map with its pings.
  velquor_testbed::BridgePeer& add_bridge(int32_t id, BridgeOptions bridge_options = {}) {
    std::shared_ptr<velquor_testbed::BridgePeer> peer;
    if (bridge_options.peer_of != 0) {
      peer = peers_.at(bridge_options.peer_of);
    } else {
      velquor_testbed::BridgePeerConfig config = options_.peer_config;
      if (options_.iv) config.credentials_iv = *options_.iv;
      if (options_.bridge_keep_alive) config.keep_alive_interval = *options_.bridge_keep_alive;
      if (bridge_options.high_udp_port) config.extra_udp_ports = {0};
      peer = std::make_shared<velquor_testbed::BridgePeer>(peer_io_, config);
      if (bridge_options.start) peer->start();
    }
    auto server = std::make_shared<BridgeServer>();
    server->id = BridgeServerID(id);
    server->name = "bs-" + std::to_string(id);
    if (bridge_options.ipv4_address) server->ipv4 = kLoopbackV4;
    if (bridge_options.ipv6_address) server->ipv6[15] = 1;
    server->tcp_port = Port(peer->tcp_port());
    server->udp_port = Port(peer->udp_port());
    if (bridge_options.high_udp_port && !peer->extra_udp_ports().empty()) {
      server->high_udp_port = Port(peer->extra_udp_ports().at(0));
    }
    DualStackPing ping;
    ping.ipv4_valid = bridge_options.ipv4_ping >= 0;
    ping.ipv4 = std::max<Ping>(bridge_options.ipv4_ping, 0);
    ping.ipv6_valid = bridge_options.ipv6_ping >= 0;
    ping.ipv6 = std::max<Ping>(bridge_options.ipv6_ping, 0);
    if (ping.ipv4_valid || ping.ipv6_valid) server->client_pings[NetworkInterfaceID(0)] = ping;
    map->bridges[server->id] = server;
    if (bridge_options.fs_ping >= 0) {
      map->remote_pings->m_final_to_bridge.map[fs->id][server->id] = bridge_options.fs_ping;
    }
    peers_[id] = peer;
    return *peer;
  }
  velquor_testbed::BridgePeer& peer(int32_t id) { return *peers_.at(id); }
  BridgeServer& bridge(int32_t id) { return *map->bridges.at(BridgeServerID(id)); }
  void bridge_to_bridge(int32_t from, int32_t to, Ping ping) {
    map->remote_pings->m_bridge_to_bridge.map[BridgeServerID(from)][BridgeServerID(to)] = ping;
  }

  // A pool as the API's create_bridge_pool builds it (not started).
  std::shared_ptr<BridgePool> create_pool(const PoolArgs& args = {}) {
    const auto pool_id = api->take_bridge_pool_id_from_id_pool_threadsafe();
    VELQUOR_HOST_ADDRESS destination = args.destination.value_or(ipv4_address(kLoopbackV4));
    const uint16_t port =
        args.port.value_or(args.protocol == 4 ? udp_echo->port() : tcp_echo->port());
    auto pool = std::make_shared<BridgePool>(
        api, pool_id.value(), app, nullptr, args.protocol,
        DesiredRoutes{args.tcp, args.udp, args.local, args.ipv6}, fs, destination, port,
        std::make_shared<ProcessInformation>(args.process_name, args.process_id));
    pools.push_back(pool);
    return pool;
  }
  // Creates and starts a pool; the start's code in `code`.
  std::shared_ptr<BridgePool> start_pool(const PoolArgs& args, const std::string& first_payload,
                                         int* code = nullptr) {
    auto pool = create_pool(args);
    const int result =
        pool->start(reinterpret_cast<const uint8_t*>(first_payload.data()), first_payload.size());
    if (code != nullptr) *code = result;
    return pool;
  }

  // Every socket of the pool has been accepted by its bridge.
  bool wait_accepted(const std::shared_ptr<BridgePool>& pool, std::size_t count,
                     std::chrono::milliseconds timeout = 20s) {
    return run_until(
        [&] {
          std::size_t accepted = 0;
          for (const auto& socket : pool->get_sockets()) {
            if (socket->has_flag(BridgePoolSocket::kAccepted)) ++accepted;
          }
          return accepted >= count;
        },
        timeout);
  }

  PoolEvents events_of(const std::shared_ptr<BridgePool>& pool) const {
    return events.snapshot(pool.get());
  }

  // The testbed session of a pool at one peer.
  std::optional<velquor_testbed::SessionSnapshot> session(int32_t bridge_id,
                                                          const std::shared_ptr<BridgePool>& pool) {
    return peer(bridge_id).session(pool->get_session_gid());
  }

  // Feeds `data` upstream as a game does: while the pool takes more, in chunks of `chunk` bytes.
  // Call step() repeatedly (e.g. from a run_until predicate); true once everything is in.
  class UpstreamFeeder {
   public:
    UpstreamFeeder(std::shared_ptr<BridgePool> pool, const std::vector<uint8_t>& data,
                   std::size_t chunk)
        : pool_(std::move(pool)), data_(data), chunk_(chunk) {}
    bool step() {
      while (offset_ < data_.size() && !pool_->is_closed() &&
             (pool_->get_flags() & BridgePool::kUpstreamPaused) == 0) {
        const std::size_t size = std::min(chunk_, data_.size() - offset_);
        if (pool_->send_payload(data_.data() + offset_, size) != 0) return false;
        offset_ += size;
      }
      return offset_ == data_.size();
    }
    std::size_t offset() const { return offset_; }

   private:
    std::shared_ptr<BridgePool> pool_;
    const std::vector<uint8_t>& data_;
    std::size_t chunk_;
    std::size_t offset_ = 0;
  };

  EventRecorder events;
  std::vector<std::shared_ptr<BridgePool>> pools;

 private:
  void install_callbacks() {
    events.keep_debug_lines = options_.debug_log;
    current_recorder() = &events;
    velquor_log_set_debug_handler(options_.debug_log ? &callbacks::debug_line : nullptr);
    velquor_log_set_trace_handler(options_.debug_log ? &callbacks::debug_line : nullptr);
    velquor_log_set_warning_handler(&callbacks::other_line);
    velquor_log_set_error_handler(&callbacks::other_line);
    velquor_callback_connection_rejected = &callbacks::rejected;
    velquor_callback_connection_socket_created = &callbacks::socket_created;
    velquor_callback_connection_socket_closed = &callbacks::socket_closed;
    velquor_callback_connection_socket_deleted = &callbacks::socket_deleted;
    velquor_callback_connection_upstream_buffer_state_changed = &callbacks::buffer_state;
    velquor_callback_connection_payload_received = &callbacks::payload;
    velquor_callback_connection_tcp_fin_received = &callbacks::fin;
    velquor_callback_connection_tcp_rst_received = &callbacks::rst;
    velquor_callback_connection_ping_measured = &callbacks::ping;
    velquor_callback_connection_close_initiated = &callbacks::close_initiated;
    velquor_callback_connection_closed = &callbacks::closed;
    api->on_packet_lost = [this](const std::shared_ptr<BridgePool>& pool,
                                 const std::shared_ptr<BridgePoolSocket>& socket,
                                 const std::shared_ptr<OutboundPacket>& packet) {
      std::lock_guard lock(events.mutex);
      events.lost.push_back(LostRecord{pool.get(), socket.get(), packet->number.value_or(0)});
    };
  }
  void uninstall_callbacks() {
    velquor_callback_connection_rejected = nullptr;
    velquor_callback_connection_socket_created = nullptr;
    velquor_callback_connection_socket_closed = nullptr;
    velquor_callback_connection_socket_deleted = nullptr;
    velquor_callback_connection_upstream_buffer_state_changed = nullptr;
    velquor_callback_connection_payload_received = nullptr;
    velquor_callback_connection_tcp_fin_received = nullptr;
    velquor_callback_connection_tcp_rst_received = nullptr;
    velquor_callback_connection_ping_measured = nullptr;
    velquor_callback_connection_close_initiated = nullptr;
    velquor_callback_connection_closed = nullptr;
    current_recorder() = nullptr;
  }

  HarnessOptions options_;
  asio::io_context peer_io_;
  asio::executor_work_guard<asio::io_context::executor_type> peer_work_;
  std::map<int32_t, std::shared_ptr<velquor_testbed::BridgePeer>> peers_;
  std::thread peer_thread_;

 public:
  // Declared after the peers' context so that they go first.
  std::shared_ptr<asio::io_context> io;
  std::shared_ptr<TestApi> api;
  std::shared_ptr<NetworkMap> map;
  std::shared_ptr<App> app;
  std::shared_ptr<FinalServer> fs;
  std::shared_ptr<TcpEchoServer> tcp_echo;
  std::shared_ptr<UdpEchoServer> udp_echo;
};

}  // namespace libvelquor::pool_testing
