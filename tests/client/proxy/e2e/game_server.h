#pragma once

// The game's server of the end-to-end tests, and the testbed whose final server reaches that
// server's address through a map onto the echo peers.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "tests/client/proxy/routing_library_fixture.h"

namespace proxy_test {

// The game's server itself: answers "direct:" and what it read once the client ended its side,
// and "direct-udp:" and each datagram. Its thread starts with `run`.
class GameServer {
 public:
  GameServer(const asio::ip::address& address, std::uint16_t tcp_port, std::uint16_t udp_port)
      : acceptor_(context_, {address, tcp_port}), udp_(context_, {address, udp_port}) {
    accept();
    receive();
  }
  ~GameServer() {
    context_.stop();
    if (thread_.joinable()) thread_.join();
  }
  void run() {
    thread_ = std::thread([this] { context_.run(); });
  }
  asio::ip::tcp::endpoint tcp() const { return acceptor_.local_endpoint(); }
  asio::ip::udp::endpoint udp() const { return udp_.local_endpoint(); }
  // What reached the server itself (nothing of a routed game's flows should).
  std::uint64_t tcp_bytes() const { return tcp_bytes_.load(); }
  std::uint64_t udp_bytes() const { return udp_bytes_.load(); }
  int tcp_accepted() const { return accepted_.load(); }

 private:
  void accept() {
    acceptor_.async_accept([this](boost::system::error_code error, asio::ip::tcp::socket s) {
      if (error) return;
      ++accepted_;
      auto socket = std::make_shared<asio::ip::tcp::socket>(std::move(s));
      read(socket, std::make_shared<std::string>());
      accept();
    });
  }
  void read(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<std::string> text) {
    auto buffer = std::make_shared<std::array<char, 4096>>();
    socket->async_read_some(
        asio::buffer(*buffer), [=, this](boost::system::error_code error, std::size_t n) {
          text->append(buffer->data(), n);
          tcp_bytes_ += n;
          if (!error) return read(socket, text);
          auto answer = std::make_shared<std::string>("direct:" + *text);
          asio::async_write(*socket, asio::buffer(*answer),
                            [socket, answer](boost::system::error_code, std::size_t) {
                              boost::system::error_code ignored;
                              socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                            });
        });
  }
  void receive() {
    udp_.async_receive_from(
        asio::buffer(buffer_), sender_, [this](boost::system::error_code error, std::size_t n) {
          if (error) return;
          udp_bytes_ += n;
          const std::string answer = "direct-udp:" + std::string(buffer_.data(), n);
          boost::system::error_code ignored;
          udp_.send_to(asio::buffer(answer), sender_, 0, ignored);
          receive();
        });
  }

  asio::io_context context_;
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::udp::socket udp_;
  std::array<char, 4096> buffer_{};
  asio::ip::udp::endpoint sender_;
  std::atomic<std::uint64_t> tcp_bytes_{0};
  std::atomic<std::uint64_t> udp_bytes_{0};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

// A testbed whose final server reaches the game's server (`server`, its TCP and UDP ports)
// through the echo peers.
inline velquor_test::TestbedProcess::Options mapped_testbed(const EchoPeers& peers,
                                                            const std::string& server,
                                                            std::uint16_t tcp_port,
                                                            std::uint16_t udp_port) {
  velquor_test::TestbedProcess::Options options;
  options.extra_args = {
      "--map-destination",
      server + ":" + std::to_string(tcp_port) + "=127.0.0.1:" + std::to_string(peers.tcp_port()),
      "--map-destination",
      server + ":" + std::to_string(udp_port) + "=127.0.0.1:" + std::to_string(peers.udp_port())};
  return options;
}

}  // namespace proxy_test
