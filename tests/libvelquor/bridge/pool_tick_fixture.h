#pragma once

// A bridge pool driven tick by tick with a manual clock: sockets are added by hand, either
// connected to a scripted bridge end over loopback or left unconnected, and the program's
// callbacks and the library log are recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include "bridge_packets.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/process_information.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor::tick_testing {

namespace asio = boost::asio;
namespace pp = proxy_protocol;
using namespace std::chrono_literals;
using TimePoint = BridgePool::TimePoint;
using namespace bridge_packets;

// Everything the program's callbacks and the library log report during one test.
struct Events {
  std::vector<std::string> lines;
  // "initiated", "socket <n>" (n: the index of the socket in the fixture's list, or "new"),
  // "closed".
  std::vector<std::string> order;
  std::vector<bool> buffer_states;
  std::vector<std::string> payloads;
  std::vector<BridgePoolSocketStartupInfo> created;
  std::vector<std::string> rejections;
  std::vector<Ping> pings;
  std::vector<Ping> socket_rtts;
  int fin = 0;
  int rst = 0;

  std::size_t count(const std::string& part) const {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }
  bool logged(const std::string& part) const { return count(part) != 0; }
};

inline Events* g_events = nullptr;
inline std::vector<std::shared_ptr<BridgePoolSocket>>* g_sockets = nullptr;

inline void collect_line(const char* line) {
  if (g_events != nullptr) g_events->lines.emplace_back(line);
}

class ManualEnvironment : public BridgePoolEnvironment {
 public:
  explicit ManualEnvironment(std::shared_ptr<asio::io_context> io) : io_(std::move(io)) {}
  std::shared_ptr<asio::io_context> get_io_context() const override { return io_; }
  TimePoint now() const override { return clock; }
  std::shared_ptr<NetworkMap> get_nullable_network_map() const override { return map; }
  std::shared_ptr<const AppMap> get_nullable_apps() const override { return apps; }
  bool has_packet_lost_handler() const override { return lost_handler; }
  void report_packet_lost(const std::shared_ptr<BridgePool>&,
                          const std::shared_ptr<BridgePoolSocket>& socket,
                          const std::shared_ptr<OutboundPacket>& packet) override {
    lost.emplace_back(socket.get(), packet->number.value_or(0));
  }
  void release_bridge_pool_id_to_id_pool_threadsafe(BridgePoolID id) override {
    released.push_back(id.value());
  }

  // Starts at the real clock's reading: sockets stamp their construction with the real clock.
  TimePoint clock = std::chrono::steady_clock::now();
  std::shared_ptr<NetworkMap> map;
  std::shared_ptr<AppMap> apps;
  bool lost_handler = false;
  std::vector<std::pair<const BridgePoolSocket*, uint64_t>> lost;
  std::vector<uint32_t> released;

 private:
  std::shared_ptr<asio::io_context> io_;
};

// The bridge's end of one pool socket over loopback, scripted by the test.
class ScriptedBridge {
 public:
  ScriptedBridge(asio::io_context& io, BridgeProtocol protocol)
      : protocol_(protocol), tcp_(io), udp_(io) {}

  // Connects `socket` (fresh, unopened) to this end.
  void connect(BridgePoolSocket& socket, asio::io_context& io) {
    const asio::ip::address loopback = asio::ip::make_address("127.0.0.1");
    if (protocol_ == BridgeProtocol::TCP) {
      asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(loopback, 0));
      socket.as_tcp().connect(acceptor.local_endpoint());
      acceptor.accept(tcp_);
      tcp_.non_blocking(true);
    } else {
      udp_.open(asio::ip::udp::v4());
      udp_.bind(asio::ip::udp::endpoint(loopback, 0));
      socket.as_udp().connect(udp_.local_endpoint());
      udp_.connect(socket.as_udp().local_endpoint());
      udp_.non_blocking(true);
    }
  }

  void send(const std::vector<uint8_t>& bytes) {
    if (protocol_ == BridgeProtocol::TCP) {
      tcp_.non_blocking(false);
      asio::write(tcp_, asio::buffer(bytes));
      tcp_.non_blocking(true);
    } else {
      udp_.send(asio::buffer(bytes));
    }
  }

  // Reads whatever has arrived and splits it into packets.
  void drain() {
    uint8_t chunk[65536];
    boost::system::error_code error;
    for (;;) {
      const std::size_t n = protocol_ == BridgeProtocol::TCP
                                ? tcp_.read_some(asio::buffer(chunk), error)
                                : udp_.receive(asio::buffer(chunk), 0, error);
      if (error) break;
      if (protocol_ == BridgeProtocol::UDP) {
        received.push_back(Message{std::vector<uint8_t>(chunk, chunk + n)});
        continue;
      }
      stream_.insert(stream_.end(), chunk, chunk + n);
      for (;;) {
        const auto extracted =
            pp::PacketBuffer::extract_packet(BufferView(stream_.data(), stream_.size()));
        const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted);
        if (packet == nullptr) break;
        received.push_back(
            Message{std::vector<uint8_t>(stream_.begin(), stream_.begin() + packet->size)});
        stream_.erase(stream_.begin(), stream_.begin() + packet->size);
      }
    }
  }

  std::vector<Message> of(uint32_t code) const {
    std::vector<Message> result;
    for (const auto& message : received) {
      if (message.code() == code) result.push_back(message);
    }
    return result;
  }

  std::vector<Message> received;

 private:
  BridgeProtocol protocol_;
  asio::ip::tcp::socket tcp_;
  asio::ip::udp::socket udp_;
  std::vector<uint8_t> stream_;
};

class PoolTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events = &events_;
    g_sockets = &sockets_;
    velquor_log_set_debug_handler(collect_line);
    velquor_log_set_trace_handler(collect_line);
    velquor_log_set_warning_handler(collect_line);
    velquor_log_set_error_handler(collect_line);
    velquor_callback_connection_close_initiated = [](BridgePool&) {
      g_events->order.push_back("initiated");
    };
    velquor_callback_connection_closed = [](BridgePool&) { g_events->order.push_back("closed"); };
    velquor_callback_connection_socket_closed = [](const std::shared_ptr<BridgePoolSocket>& s) {
      const auto found = std::find(g_sockets->begin(), g_sockets->end(), s);
      g_events->order.push_back(found == g_sockets->end()
                                    ? std::string("socket new")
                                    : "socket " + std::to_string(found - g_sockets->begin()));
    };
    velquor_callback_connection_upstream_buffer_state_changed = [](BridgePool&, bool ready) {
      g_events->buffer_states.push_back(ready);
    };
    velquor_callback_connection_payload_received = [](BridgePool&, const uint8_t* data,
                                                      std::size_t size) {
      g_events->payloads.emplace_back(reinterpret_cast<const char*>(data), size);
    };
    velquor_callback_connection_socket_created = [](const BridgePoolSocketStartupInfo* info) {
      g_events->created.push_back(*info);
    };
    velquor_callback_connection_rejected = [](BridgePool&, const char* reason) {
      g_events->rejections.emplace_back(reason);
    };
    velquor_callback_connection_ping_measured = [](BridgePool&, Ping rtt) {
      g_events->pings.push_back(rtt);
    };
    velquor_callback_connection_socket_rtt_measured = [](const std::shared_ptr<BridgePoolSocket>&,
                                                         Ping rtt) {
      g_events->socket_rtts.push_back(rtt);
    };
    velquor_callback_connection_tcp_fin_received = [](BridgePool&) { ++g_events->fin; };
    velquor_callback_connection_tcp_rst_received = [](BridgePool&) { ++g_events->rst; };
  }

  void TearDown() override {
    reset_pool("test end");
    velquor_callback_connection_close_initiated = nullptr;
    velquor_callback_connection_closed = nullptr;
    velquor_callback_connection_socket_closed = nullptr;
    velquor_callback_connection_upstream_buffer_state_changed = nullptr;
    velquor_callback_connection_payload_received = nullptr;
    velquor_callback_connection_socket_created = nullptr;
    velquor_callback_connection_rejected = nullptr;
    velquor_callback_connection_ping_measured = nullptr;
    velquor_callback_connection_socket_rtt_measured = nullptr;
    velquor_callback_connection_tcp_fin_received = nullptr;
    velquor_callback_connection_tcp_rst_received = nullptr;
    velquor_log_set_debug_handler(nullptr);
    velquor_log_set_trace_handler(nullptr);
    velquor_log_set_warning_handler(nullptr);
    velquor_log_set_error_handler(nullptr);
    g_events = nullptr;
    g_sockets = nullptr;
  }

  // Drops the pool, its sockets and bridge ends, and what was recorded so far.
  void reset_pool(const char* reason = "reset") {
    // Pending receives hold the pool and its sockets; closing cancels them.
    if (pool_) pool_->close(reason);
    for (auto& socket : sockets_) socket->close();
    for (auto& info : events_.created) {
      if (info.socket) info.socket->close();
    }
    io_->restart();
    io_->poll();
    events_ = Events{};
    sockets_.clear();
    bridges_.clear();
    pool_.reset();
  }

  // A pool for an original connection (2 TCP, 4 UDP) with `slots` empty socket slots.
  void make_pool(int32_t protocol, std::size_t slots, DesiredRoutes routes = {0, 1, 0, 0},
                 std::shared_ptr<App> app = nullptr, std::shared_ptr<FinalServer> fs = nullptr) {
    VELQUOR_HOST_ADDRESS destination{};
    destination.version = 4;
    destination.ipv4 = 0x7F000001;
    if (!fs) fs = std::make_shared<FinalServer>();
    pool_ = std::make_shared<BridgePool>(env_, BridgePoolID(42), std::move(app), nullptr, protocol,
                                         routes, std::move(fs), destination, 27015,
                                         std::make_shared<ProcessInformation>("game.exe", 1234));
    pool_->set_socket_slot_count(slots);
  }

  // A socket connected to a scripted bridge end; ready for data unless `ready` is false (then it
  // queues what it is given until the setup request is marked sent).
  std::shared_ptr<BridgePoolSocket> add_connected_socket(BridgeProtocol protocol,
                                                         bool ready = true) {
    auto socket =
        std::make_shared<BridgePoolSocket>(io_, pool_->get_id(), protocol, Route{}, nullptr);
    bridges_.push_back(std::make_unique<ScriptedBridge>(*io_, protocol));
    bridges_.back()->connect(*socket, *io_);
    socket->set_flag(BridgePoolSocket::kIpv4);
    sockets_.push_back(socket);
    EXPECT_FALSE(pool_->add_socket(socket));
    if (ready) pool_->on_connection_setup_request_sent(socket, {}, 0);
    return socket;
  }

  // An unconnected socket of `bridge` (which need not exist in a map) on `route`.
  std::shared_ptr<BridgePoolSocket> add_idle_socket(
      int32_t bridge_id, uint8_t family = BridgePoolSocket::kIpv4, Route route = {},
      BridgeProtocol protocol = BridgeProtocol::UDP,
      std::shared_ptr<NetworkInterface> network_interface = nullptr) {
    if (route.first_bridge.value() == 0) route.first_bridge = BridgeServerID(bridge_id);
    auto socket = std::make_shared<BridgePoolSocket>(io_, pool_->get_id(), protocol, route,
                                                     std::move(network_interface));
    auto bridge = std::make_shared<BridgeServer>();
    bridge->id = BridgeServerID(bridge_id);
    socket->set_bridge(std::move(bridge));
    socket->set_flag(family);
    sockets_.push_back(socket);
    EXPECT_FALSE(pool_->add_socket(socket));
    return socket;
  }

  // Runs the I/O context until `done` holds (or gives up after a generous number of rounds).
  bool pump(const std::function<bool()>& done) {
    for (int round = 0; round < 10000; ++round) {
      io_->restart();
      io_->poll();
      for (auto& bridge : bridges_) bridge->drain();
      if (done()) return true;
      io_->restart();
      io_->run_for(2ms);
    }
    return false;
  }
  // Lets in-flight writes and reads complete.
  void settle() {
    for (int round = 0; round < 20; ++round) {
      io_->restart();
      io_->run_for(1ms);
      for (auto& bridge : bridges_) bridge->drain();
    }
  }

  ScriptedBridge& bridge(std::size_t i = 0) { return *bridges_.at(i); }

  // Whether the pool still holds `socket` in one of its slots.
  bool holds(const std::shared_ptr<BridgePoolSocket>& socket) const {
    const auto list = pool_->get_sockets();
    return std::find(list.begin(), list.end(), socket) != list.end();
  }

  Events events_;
  std::shared_ptr<asio::io_context> io_ = std::make_shared<asio::io_context>();
  std::shared_ptr<ManualEnvironment> env_ = std::make_shared<ManualEnvironment>(io_);
  std::vector<std::unique_ptr<ScriptedBridge>> bridges_;
  std::vector<std::shared_ptr<BridgePoolSocket>> sockets_;
  std::shared_ptr<BridgePool> pool_;
};

}  // namespace libvelquor::tick_testing
