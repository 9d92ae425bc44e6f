#pragma once

// The routing library as the program runs it, logged in to velquor-testbed with the demo
// account: the host with its I/O thread, the network map with measured routes, and loopback
// echo peers that the testbed's bridges open for the pools.

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client/host/client_base.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/network_map/ping_session.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace proxy_test {

namespace asio = boost::asio;
using namespace std::chrono_literals;

// Polls `done` until it holds; false after `limit` (a guard against hangs, not a timing check).
template <typename Predicate>
bool wait_for(Predicate done, std::chrono::milliseconds limit = 60s) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Echo peers on a thread of their own. TCP: every byte read is written back; at the client's
// end of stream the rest is written and then the peer ends its side too.
class EchoPeers {
 public:
  EchoPeers()
      : tcp_acceptor_(context_, {asio::ip::address_v4::loopback(), 0}),
        udp_socket_(context_, {asio::ip::address_v4::loopback(), 0}) {
    accept();
    receive();
    thread_ = std::thread([this] { context_.run(); });
  }
  ~EchoPeers() {
    context_.stop();
    thread_.join();
  }
  std::uint16_t tcp_port() const { return tcp_port_; }
  std::uint16_t udp_port() const { return udp_port_; }
  int tcp_accepted() const { return accepted_.load(); }
  // The bytes the peers read: TCP payload, and UDP datagrams' payload.
  std::uint64_t tcp_bytes() const { return tcp_bytes_.load(); }
  std::uint64_t udp_bytes() const { return udp_bytes_.load(); }

 private:
  void accept() {
    tcp_acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket s) {
      if (error) return;
      ++accepted_;
      auto socket = std::make_shared<asio::ip::tcp::socket>(std::move(s));
      echo(socket, std::make_shared<std::array<char, 65536>>());
      accept();
    });
  }
  void echo(std::shared_ptr<asio::ip::tcp::socket> socket,
            std::shared_ptr<std::array<char, 65536>> buffer) {
    socket->async_read_some(
        asio::buffer(*buffer), [=, this](boost::system::error_code error, std::size_t size) {
          if (error) {
            boost::system::error_code ignored;
            socket->shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            return;
          }
          tcp_bytes_ += size;
          asio::async_write(*socket, asio::buffer(buffer->data(), size),
                            [=, this](boost::system::error_code e, std::size_t) {
                              if (!e) echo(socket, buffer);
                            });
        });
  }
  void receive() {
    udp_socket_.async_receive_from(asio::buffer(udp_buffer_), udp_sender_,
                                   [this](boost::system::error_code error, std::size_t size) {
                                     if (error) return;
                                     udp_bytes_ += size;
                                     boost::system::error_code ignored;
                                     udp_socket_.send_to(asio::buffer(udp_buffer_.data(), size),
                                                         udp_sender_, 0, ignored);
                                     receive();
                                   });
  }

  asio::io_context context_;
  asio::ip::tcp::acceptor tcp_acceptor_;
  asio::ip::udp::socket udp_socket_;
  const std::uint16_t tcp_port_ = tcp_acceptor_.local_endpoint().port();
  const std::uint16_t udp_port_ = udp_socket_.local_endpoint().port();
  std::array<char, 65536> udp_buffer_{};
  asio::ip::udp::endpoint udp_sender_;
  std::atomic<int> accepted_{0};
  std::atomic<std::uint64_t> tcp_bytes_{0};
  std::atomic<std::uint64_t> udp_bytes_{0};
  std::thread thread_;
};

// The testbed's game (id 5000), its final server (100), and the demo account.
inline constexpr std::uint32_t kGameId = 5000;
inline constexpr std::int32_t kFinalServerId = 100;

// The credentials IV of the data set at `path` (the testbed's bridges use it).
inline libvelquor::CredentialsIv data_set_iv(
    const std::string& path = velquor_test::TestbedProcess::default_data_path()) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  // "bridge_credentials_iv": "<32 hex digits>"
  const std::string data = text.str();
  const auto key = data.find("\"bridge_credentials_iv\"");
  const auto open = data.find('"', data.find(':', key) + 1);
  const std::string hex = data.substr(open + 1, 32);
  libvelquor::CredentialsIv iv{};
  for (std::size_t i = 0; i < iv.size(); ++i) {
    iv[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
  }
  return iv;
}

// The host, started and logged in, with routes to the testbed's bridges measured.
class RoutingLibrary {
 public:
  explicit RoutingLibrary(velquor_test::TestbedProcess::Options options = {})
      : testbed(std::move(options)) {
    host = std::make_shared<ClientBase>(stop_events, priority);
    const std::string ws = "localhost:" + std::to_string(testbed.https_ports().front());
    if (!host->init({.ws = ws})) return;
    host->api->set_bridge_credentials_iv(data_set_iv());
    login();
    if (logged_in) ping();
  }
  ~RoutingLibrary() { host->stop(); }

  // Runs `task` on the I/O thread and waits for it.
  template <typename Task>
  void on_io(Task&& task) {
    host->run_and_wait(std::forward<Task>(task));
  }

  velquor_test::TestbedProcess testbed;
  SimStopEvents stop_events;
  SimThreadPriority priority;
  std::shared_ptr<ClientBase> host;
  bool logged_in = false;
  bool pinged = false;
  std::string failure;

 private:
  void login() {
    options_.email = "demo@velquor.test";
    options_.credentials = libvelquor::PlainPassword{"testbed-demo-password"};
    options_.hwid = "proxy-test-hwid";
    auto done = std::make_shared<std::promise<std::string>>();
    auto api = host->api;
    host->post([api, done, this] {
      asio::co_spawn(*api->get_io_context(), api->start(options_),
                     [done](std::exception_ptr e, libvelquor::Error error) {
                       if (e) {
                         done->set_value("exception");
                       } else {
                         done->set_value(error ? error.c_str() : "");
                       }
                     });
    });
    auto future = done->get_future();
    if (future.wait_for(90s) != std::future_status::ready) {
      failure = "login timed out";
      return;
    }
    failure = future.get();
    logged_in = failure.empty();
  }

  void ping() {
    // Loopback has no ICMP here: the client's pings to the bridges go over TCP and UDP.
    libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::tcp_and_udp;
    libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::ipv4_only;
    static std::atomic<int> ping_done{-1};
    ping_done = -1;
    libvelquor::Error started;
    on_io([&] {
      libvelquor::PingRoutesOptions ping;
      ping.on_done = [](int code, const libvelquor::VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC*,
                        VELQUOR_USER_DATA) { ping_done = code; };
      started = host->api->get_nullable_network_map()->ping_routes(ping);
    });
    if (started) {
      failure = started.c_str();
      return;
    }
    pinged = wait_for([] { return ping_done.load() >= 0; }, 90s) && ping_done.load() == 0;
    if (!pinged) failure = "routes were not pinged";
  }

  libvelquor::StartupOptions options_;
};

}  // namespace proxy_test
